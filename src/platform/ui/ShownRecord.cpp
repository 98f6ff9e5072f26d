#include "platform/ui/ShownRecord.h"

#include <QLineEdit>

namespace ui {

namespace {

// "A", "A and B", "A, B and C".
QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

} // namespace

void ShownRecord::add(Box box)
{
    boxes_.push_back(std::move(box));
    shown_.emplace_back();
}

void ShownRecord::add(const QString &name, QLineEdit *box)
{
    add(Box{name, box, [box] { return box->text(); }, [box] { box->clear(); }});
}

void ShownRecord::noteShown()
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        shown_[i] = boxes_[i].text().trimmed();
}

void ShownRecord::showing(const std::function<void()> &fill)
{
    std::vector<QString> before;
    before.reserve(boxes_.size());
    for (const Box &b : boxes_)
        before.push_back(b.text());
    fill();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (const QString now = boxes_[i].text(); now != before[i])
            shown_[i] = now.trimmed();
}

void ShownRecord::forget()
{
    for (QString &s : shown_)
        s.clear();
}

QString ShownRecord::shownText(const QObject *widget) const
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].widget == widget)
            return shown_[i];
    return {};
}

ShownRecord::Emptied ShownRecord::emptyStillShown()
{
    Emptied out;
    // Read every box first: emptying one may empty another that follows it (a zip code's place).
    std::vector<QString> now;
    now.reserve(boxes_.size());
    for (const Box &b : boxes_)
        now.push_back(b.text().trimmed());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (shown_[i].isEmpty() || now[i].isEmpty())
            continue;
        if (now[i] == shown_[i]) {
            boxes_[i].clear();
            out.emptied << boxes_[i].name;
        } else {
            out.kept << boxes_[i].name;
        }
    }
    forget();
    return out;
}

QString emptiedNotice(const QString &why, const QString &whose, const ShownRecord::Emptied &e)
{
    QString text = QStringLiteral("%1 %2 still showed %3 and %4 emptied.")
                       .arg(why, listed(e.emptied), whose, e.emptied.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    if (!e.kept.isEmpty())
        text += QStringLiteral(" What you typed stays: %1.").arg(listed(e.kept));
    return text;
}

} // namespace ui
