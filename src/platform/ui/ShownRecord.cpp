/*
 * Tracks, for each registered box, the trimmed text a record put there and whether the user has
 * edited it since. Three vectors run in parallel, one index per box: add() extends them,
 * noteShown() and showing() record texts and reset the edit marks, and emptyMarked() compares them
 * with the present texts to decide what to clear. The notices at the end turn the resulting name
 * lists into sentences.
 */
#include "platform/ui/ShownRecord.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace ui {

namespace {

// "A", "A and B", "A, B and C".
QString listed(const QStringList &names)
{
    // value(0) gives an empty string for an empty list, where last() would need at least one name.
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

} // namespace

void ShownRecord::add(Box box)
{
    const std::size_t i = boxes_.size();
    auto *widget = const_cast<QObject *>(box.widget);
    // The index is captured, not a pointer, since the vectors may move their elements as boxes are
    // added. It is the position the three appends below give this box, so the vectors must grow
    // together.
    const auto typed = [this, i] {
        if (!filling_)
            typed_[i] = true;
    };
    // textEdited and clicked stay silent when code calls setText or setChecked, but
    // dateTimeChanged also fires for changes made by code, so a date counts as typed only while
    // its box has the focus.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        QObject::connect(line, &QLineEdit::textEdited, &guard_, typed);
    else if (auto *date = qobject_cast<QDateTimeEdit *>(widget))
        QObject::connect(date, &QDateTimeEdit::dateTimeChanged, &guard_, [date, typed] {
            if (date->hasFocus())
                typed();
        });
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QObject::connect(button, &QAbstractButton::clicked, &guard_, typed);
    boxes_.push_back(std::move(box));
    shown_.emplace_back();
    typed_.push_back(false);
}

void ShownRecord::add(const QString &name, QLineEdit *box)
{
    add(Box{name, box, [box] { return box->text(); }, [box] { box->clear(); }});
}

void ShownRecord::noteShown()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        shown_[i] = boxes_[i].text().trimmed();
        typed_[i] = false;
    }
}

void ShownRecord::showing(const std::function<void()> &fill)
{
    std::vector<QString> before;
    before.reserve(boxes_.size());
    for (const Box &b : boxes_)
        before.push_back(b.text());
    filling_ = true;
    fill();
    filling_ = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (const QString now = boxes_[i].text(); now != before[i]) {
            shown_[i] = now.trimmed();
            typed_[i] = false;
        }
}

void ShownRecord::forget()
{
    for (QString &s : shown_)
        s.clear();
    typed_.assign(typed_.size(), false);
}

QString ShownRecord::shownText(const QObject *widget) const
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].widget == widget)
            return shown_[i];
    return {};
}

QString ShownRecord::shownName(const QObject *last, const QObject *first, const QObject *middle, const QString &none) const
{
    const QString family = shownText(last);
    // The trim removes the blank that join leaves when a part is missing: "JUAN" with no middle
    // name gives "JUAN " and then "JUAN".
    const QString given = QStringList{shownText(first), shownText(middle)}.join(QLatin1Char(' ')).trimmed();
    if (family.isEmpty() && given.isEmpty())
        return none;
    return given.isEmpty() || family.isEmpty() ? family + given : family + QStringLiteral(", ") + given;
}

QString ShownRecord::shownOr(const QObject *box, const QString &none) const
{
    const QString text = shownText(box);
    return text.isEmpty() ? none : text;
}

bool ShownRecord::anyStillShown() const
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!typed_[i] && !shown_[i].isEmpty() && boxes_[i].text().trimmed() == shown_[i])
            return true;
    return false;
}

ShownRecord::Emptied ShownRecord::emptyStillShown()
{
    Emptied out = emptyMarked();
    forget();
    return out;
}

// Clearing and filling both run inside showing(), so neither marks a box as typed. A box cleared
// of "MANILA" and filled with "MANILA" again is dropped from the emptied list; one left blank or
// given another text stays in it. Boxes are matched by name here, so names must be distinct.
ShownRecord::Emptied ShownRecord::replaceStillShown(const std::function<void()> &fill)
{
    std::vector<QString> before;
    before.reserve(boxes_.size());
    for (const Box &b : boxes_)
        before.push_back(b.text().trimmed());
    Emptied out;
    showing([&] {
        out = emptyMarked();
        fill();
    });
    QStringList changed;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (out.emptied.contains(boxes_[i].name) && boxes_[i].text().trimmed() != before[i])
            changed << boxes_[i].name;
    out.emptied = changed;
    return out;
}

ShownRecord::Emptied ShownRecord::emptyMarked()
{
    Emptied out;
    // Read every box first: emptying one may empty another that follows it (a zip code's place).
    std::vector<QString> now;
    now.reserve(boxes_.size());
    for (const Box &b : boxes_)
        now.push_back(b.text().trimmed());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A box the record left blank, or one that is blank now, goes in neither list. With "1000"
        // both recorded and present, an unedited box is emptied and an edited one is kept. The
        // test uses the texts read beforehand, so a box blanked by an earlier clear() is still
        // reported as emptied.
        if (shown_[i].isEmpty() || now[i].isEmpty())
            continue;
        if (!typed_[i] && now[i] == shown_[i]) {
            boxes_[i].clear();
            out.emptied << boxes_[i].name;
        } else {
            out.kept << boxes_[i].name;
        }
    }
    return out;
}

QString emptiedNotice(const QString &why, const QString &whose, const ShownRecord::Emptied &e)
{
    // The four texts go into one arg() call, which replaces all markers in a single pass, so a
    // "%1" inside a text is not expanded again. The emptied list supplies the subject of the
    // sentence; check any() before calling.
    QString text = QStringLiteral("%1 %2 still showed %3 and %4 emptied.")
                       .arg(why, listed(e.emptied), whose, e.emptied.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    if (!e.kept.isEmpty())
        text += QStringLiteral(" What you typed stays: %1.").arg(listed(e.kept));
    return text;
}

QString replacedNotice(const QString &why, const QString &whose, const QString &what, const ShownRecord::Emptied &e)
{
    QString text = QStringLiteral("%1 %2 still showed %3 and now show %4.").arg(why, listed(e.emptied), whose, what);
    if (!e.kept.isEmpty())
        text += QStringLiteral(" What you typed stays: %1.").arg(listed(e.kept));
    return text;
}

} // namespace ui
