#pragma once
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
//   - emptyStillShown() where the look-up finds nobody, and tell the clerk with emptiedNotice().
class ShownRecord {
public:
    struct Box {
        QString name;                   // as its label names it ("Last Name")
        const QObject *widget;          // the control (one of the box's own, for a group of options)
        std::function<QString()> text;  // what it shows, as text
        std::function<void()> clear;    // empties it
    };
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

    struct Emptied {
        QStringList emptied; // the boxes that still showed the record, now empty
        QStringList kept;    // the boxes the clerk typed over, as they stand
        bool any() const { return !emptied.isEmpty(); }
    };
    // Empties each box whose text is still what the record put there (blanks aside); a box the
    // clerk typed in keeps it. No box shows a record afterwards.
    Emptied emptyStillShown();

private:
    std::vector<Box> boxes_;
    std::vector<QString> shown_;
};

// What the clerk is told of boxes a look-up emptied: "<why> <boxes> still showed <whose> and
// <is/are> emptied. What you typed stays: <boxes>." (`why`: "PhilHealth # ... is a new member.").
QString emptiedNotice(const QString &why, const QString &whose, const ShownRecord::Emptied &e);

} // namespace ui
