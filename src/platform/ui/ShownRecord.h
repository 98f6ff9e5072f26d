#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;
class QObject;

namespace ui {

// The boxes in which a window shows one record (a member's names, address, birth date and sex, his
// employer; an employer's name and address), with what the record put in each. A look-up that finds
// no record under the number typed over it empties only the boxes that still show what the record
// shown before put there: what the clerk typed (before the number or after, a correction of the
// number included) stays, and the clerk is told which boxes were emptied.
//
// How a window uses it:
//   - add each box once, by the name its label gives it;
//   - noteShown() once the boxes show a record (loaded, or filled by the number's look-up);
//     showing(fill) around code that puts a record's values in some of them again (a reload of
//     values collected from the boxes, a copy of the patient's details): a box it leaves as it
//     was keeps its mark;
//   - emptyStillShown() where the look-up finds nobody, and tell the clerk with emptiedNotice();
//     replaceStillShown(fill) there instead when the number is that of a record the window shows
//     itself (the patient who is the member).
// A box the clerk typed in (a keystroke, a click, a date typed since the box was shown) is his,
// whatever it says, even the text the record put there.
class ShownRecord {
public:
    struct Box {
        QString name;                   // as its label names it ("Last Name")
        const QObject *widget;          // the control (one of the box's own, for a group of options)
        std::function<QString()> text;  // what it shows, as text
        std::function<void()> clear;    // empties it
    };
    ShownRecord() = default;
    ShownRecord(const ShownRecord &) = delete;
    ShownRecord &operator=(const ShownRecord &) = delete;

    // The clerk's edits of the box are watched: a line edit's typing, a button's click, a date
    // changed while its box has the focus.
    void add(Box box);
    void add(const QString &name, QLineEdit *box);

    // The boxes, as they stand, show the record.
    void noteShown();
    // Runs `fill`, which puts a record's values in the boxes: each box whose text it changes now
    // shows the record; the others keep what they were marked with.
    void showing(const std::function<void()> &fill);
    // No box shows a record (the boxes were emptied for another patient).
    void forget();

    // What the record put in the box when it was shown; empty when none.
    QString shownText(const QObject *widget) const;
    // "DELA CRUZ, JUAN PEREZ" as the record put it in the three name boxes; `none` where they
    // showed nothing.
    QString shownName(const QObject *last, const QObject *first, const QObject *middle, const QString &none) const;
    // What the record put in `box`; `none` where it showed nothing.
    QString shownOr(const QObject *box, const QString &none) const;

    struct Emptied {
        QStringList emptied; // the boxes that still showed the record, now empty
        QStringList kept;    // the boxes the clerk typed over, as they stand
        bool any() const { return !emptied.isEmpty(); }
    };
    // Some box still shows what the record put there (not typed in since).
    bool anyStillShown() const;
    // Empties each box whose text is still what the record put there (blanks aside); a box the
    // clerk typed in keeps it. No box shows a record afterwards.
    Emptied emptyStillShown();
    // Empties the boxes that still show the record, then runs `fill`, which puts another record's
    // values in the empty boxes: the boxes it fills show that record. `emptied` names the boxes
    // whose text changed.
    Emptied replaceStillShown(const std::function<void()> &fill);

private:
    std::vector<Box> boxes_;
    std::vector<QString> shown_;
    std::vector<bool> typed_; // typed in since the box was shown
    bool filling_ = false;
    QObject guard_;           // ends the watching of the boxes with the record
    Emptied emptyMarked();
};

// What the clerk is told of boxes a look-up emptied: "<why> <boxes> still showed <whose> and
// <is/are> emptied. What you typed stays: <boxes>." (`why`: "PhilHealth # ... is a new member.").
QString emptiedNotice(const QString &why, const QString &whose, const ShownRecord::Emptied &e);
// Of boxes replaced: "<why> <boxes> still showed <whose> and now show <what>. What you typed stays: ...".
QString replacedNotice(const QString &why, const QString &whose, const QString &what, const ShownRecord::Emptied &e);

} // namespace ui
