/*
 * Keeps the member and employer records a claim screen showed, so that a save can tell whether
 * either was changed elsewhere or would be overwritten with boxes read for another number. Showing
 * a number reads its record into a shared state and notes it in a db::LoadedRows, which reads both
 * records again when a save checks. Inside the save's transaction the order is lockUnchanged, then
 * writeShown around the writes, then noteSaved, which makes the stored result the next basis of
 * comparison. Noted and stored records come from the same two readers, so they are formatted alike
 * and compare as text.
 */
#include "platform/suite/MemberRows.h"

#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"
#include "platform/suite/MemberNumber.h"

#include <algorithm>
#include <optional>

namespace suite {

namespace {

// The locks every writer of the rows takes (the member and employer deletions take one each).
const QString kMemberLock = QStringLiteral("Medicare..tbMedMember");
const QString kEmployerLock = QStringLiteral("Medicare..tbMedEmployer");

// Case and outer blanks are ignored; a code other than M or F reads as empty text, the same as no
// code.
QString sexText(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("M") ? QStringLiteral("male") : c == QLatin1String("F") ? QStringLiteral("female") : QString();
}

// A value that is no valid date and one not after db::unsetDate() both give empty text, so the two
// compare as equal. The time of day is dropped.
QString dateText(const QVariant &value)
{
    const QDateTime d = db::toDateTime(value);
    return d.isValid() && d.date() > db::unsetDate() ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

std::optional<db::ShownRecord> memberRecord(db::Connection &c, const QString &number)
{
    // The look-up uses the number as the master keeps it: "020004751281" finds the row under
    // "02-000475128-1", unless a row is kept under exactly the typed text.
    const QString stored = memberNumberAsKept(c, number);
    if (stored.isEmpty())
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, BirthDate, "
                                                   "EmployerNum, MemberSex FROM Medicare..tbMedMember WHERE MemberNumber = ?"),
                                    {stored});
    if (rs.isEmpty())
        return std::nullopt;
    // The key carries the resolved number, not the typed one, so that two forms of one number give
    // records with the same key.
    db::ShownRecord r{QStringLiteral("Member %1").arg(stored), {}};
    r.add(QStringLiteral("the member type"), rs.text("MemberType").trimmed())
        .add(QStringLiteral("the last name"), rs.text("LastName").trimmed())
        .add(QStringLiteral("the first name"), rs.text("FirstName").trimmed())
        .add(QStringLiteral("the middle name"), rs.text("MiddleName").trimmed())
        .add(QStringLiteral("the street"), rs.text("Street").trimmed())
        .add(QStringLiteral("the barangay"), rs.text("Barangay").trimmed())
        .add(QStringLiteral("the zip code"), rs.text("ZipCode").trimmed())
        .add(QStringLiteral("the birth date"), dateText(rs.value("BirthDate")))
        .add(QStringLiteral("the employer number"), rs.text("EmployerNum").trimmed())
        .add(QStringLiteral("the sex"), sexText(rs.text("MemberSex")));
    return r;
}

std::optional<db::ShownRecord> employerRecord(db::Connection &c, const QString &number)
{
    // An employer number is only trimmed, with no other forms tried: "12-345" and "12345" are two
    // employers.
    const QString key = number.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    const db::Recordset rs =
        c.open(QStringLiteral("SELECT EmployerName, EmployerAddress, ContactNum FROM Medicare..tbMedEmployer WHERE EmployerNum = ?"), {key});
    if (rs.isEmpty())
        return std::nullopt;
    db::ShownRecord r{QStringLiteral("Employer %1").arg(key), {}};
    r.add(QStringLiteral("the name"), rs.text("EmployerName").trimmed())
        .add(QStringLiteral("the address"), rs.text("EmployerAddress").trimmed())
        .add(QStringLiteral("the contact number"), rs.text("ContactNum").trimmed());
    return r;
}

} // namespace

// The member comes before the employer, the order in which Shown::composed builds the noted list
// it is compared with.
db::ShownRows shownMemberRows(db::Connection &c, const QString &memberNumber, const QString &employerNumber)
{
    db::ShownRows rows;
    if (auto m = memberRecord(c, memberNumber))
        rows << *m;
    if (auto e = employerRecord(c, employerNumber))
        rows << *e;
    return rows;
}

QStringList changedStoredRecords(const db::ShownRows &before, const db::ShownRows &after)
{
    // Only `after` is filtered, by key. A record that is gone from it stays in `before`, so its
    // absence still reaches the comparison.
    db::ShownRows kept;
    for (const db::ShownRecord &r : after)
        if (std::any_of(before.begin(), before.end(), [&r](const db::ShownRecord &b) { return b.key == r.key; }))
            kept << r;
    return db::describeChanges(before, kept);
}

// The numbers shown and their records as read for the screen; `rows` compares them with what is
// stored when a save checks.
struct MemberRows::Shown {
    // The numbers as the screen passed them, neither trimmed nor resolved; the readers and the
    // shows... methods do that at each use.
    QString member, employer;
    // Empty for a blank number and for one nobody has; the noted flags below tell these from a
    // record never looked up.
    std::optional<db::ShownRecord> memberShown, employerShown;
    bool noted = false;
    // Which kind of record a screen noted (a number, found or not).
    bool memberNoted = false, employerNoted = false;
    // Its reader takes `member` and `employer` at the time of the check, so these must change
    // together with what was noted.
    db::LoadedRows rows;

    db::ShownRows composed() const
    {
        db::ShownRows out;
        if (memberShown)
            out << *memberShown;
        if (employerShown)
            out << *employerShown;
        return out;
    }
    // Call it after the numbers and records are set, since it notes the records as they stand at
    // that moment.
    void note()
    {
        noted = true;
        rows.note(composed());
    }
};

MemberRows::MemberRows() : shown_(std::make_shared<Shown>())
{
    // The reader is stored inside Shown itself, so it captures a plain pointer: a shared_ptr would
    // make Shown own itself and never be freed.
    Shown *s = shown_.get();
    s->rows = db::LoadedRows(QStringLiteral("the member's record"), QString(),
                             [s](db::Connection &c) { return shownMemberRows(c, s->member, s->employer); });
}

// Only the member is read anew. The employer is noted again as it was read earlier, so a change
// made to it since then is still found at the save.
void MemberRows::showMember(db::Connection &c, const QString &memberNumber)
{
    shown_->member = memberNumber;
    shown_->memberShown = memberRecord(c, memberNumber);
    shown_->memberNoted = true;
    shown_->note();
}

void MemberRows::showEmployer(db::Connection &c, const QString &employerNumber)
{
    shown_->employer = employerNumber;
    shown_->employerShown = employerRecord(c, employerNumber);
    shown_->employerNoted = true;
    shown_->note();
}

void MemberRows::forget()
{
    shown_->member.clear();
    shown_->employer.clear();
    shown_->memberShown.reset();
    shown_->employerShown.reset();
    shown_->noted = shown_->memberNoted = shown_->employerNoted = false;
    shown_->rows.forget();
}

// Unlike after forget alone, both kinds count as noted, so writeShown checks a number typed into
// the empty boxes.
void MemberRows::showNone()
{
    forget();
    shown_->memberNoted = shown_->employerNoted = true;
    shown_->note();
}

bool MemberRows::showsMember(db::Connection &c, const QString &memberNumber) const
{
    if (!shown_->memberNoted)
        return false;
    // Both numbers are resolved now, so a number retyped without its dashes still counts as the
    // one shown.
    return memberNumberAsKept(c, memberNumber) == memberNumberAsKept(c, shown_->member);
}

bool MemberRows::showsEmployer(const QString &employerNumber) const
{
    return shown_->employerNoted && employerNumber.trimmed() == shown_->employer.trimmed();
}

void MemberRows::writeShown(db::Connection &c, const QString &memberNumber, const QString &employerNumber,
                            const std::function<void()> &writes) const
{
    // The stored records of the numbers the screen does not show, before the writes.
    const bool memberUnshown = shown_->memberNoted && !memberNumber.trimmed().isEmpty() && !showsMember(c, memberNumber);
    const bool employerUnshown = shown_->employerNoted && !employerNumber.trimmed().isEmpty() && !showsEmployer(employerNumber);
    // For a number nobody has this stays empty, and the comparison after the writes is skipped.
    const std::optional<db::ShownRecord> member = memberUnshown ? memberRecord(c, memberNumber) : std::nullopt;
    const std::optional<db::ShownRecord> employer = employerUnshown ? employerRecord(c, employerNumber) : std::nullopt;
    writes();
    // The contents decide, not the fact of writing: if the stored street is "Mabini St" and the
    // boxes write "Rizal St", the records differ and the throw undoes the save; writing equal
    // values passes.
    if (member && memberRecord(c, memberNumber) != member)
        throw NotShownError(NotShownError::Kind::Member, memberNumber.trimmed());
    if (employer && employerRecord(c, employerNumber) != employer)
        throw NotShownError(NotShownError::Kind::Employer, employerNumber.trimmed());
}

NotShownError::NotShownError(Kind kind, const QString &number)
    : db::Error(kind == Kind::Member ? QStringLiteral("The member's boxes do not show the record of PhilHealth # %1, so nothing was saved: "
                                                      "look the number up (Enter or Tab in its box), check the boxes and save again.")
                                           .arg(number)
                                     : QStringLiteral("The employer's boxes do not show the record of Employer # %1, so nothing was saved: "
                                                      "look the number up (Enter or Tab in its box), check the boxes and save again.")
                                           .arg(number)),
      kind_(kind), number_(number)
{
}

void MemberRows::lockUnchanged(db::Connection &c) const
{
    // Both locks come before the comparison, so that no writer taking them can change a row
    // between the check and the save's writes. Code that takes both should keep this order, member
    // first, or two saves could wait for each other.
    db::lockKey(c, db::lockKeyOf(kMemberLock));
    db::lockKey(c, db::lockKeyOf(kEmployerLock));
    shown_->rows.lockUnchanged(c);
}

void MemberRows::noteSaved(db::Connection &c, const QString &memberNumber, const QString &employerNumber)
{
    Shown *s = shown_.get();
    // Registered before the state changes, with copies of the old values. Holding shown_ keeps the
    // state alive until the rollback, even if the screen's MemberRows is gone by then.
    c.onRollback([keep = shown_, member = s->member, employer = s->employer, memberShown = s->memberShown, employerShown = s->employerShown,
                  noted = s->noted, memberNoted = s->memberNoted, employerNoted = s->employerNoted] {
        keep->member = member;
        keep->employer = employer;
        keep->memberShown = memberShown;
        keep->employerShown = employerShown;
        keep->noted = noted;
        keep->memberNoted = memberNoted;
        keep->employerNoted = employerNoted;
        // `rows` is not among the copies; it is rebuilt from the restored records, or emptied if
        // nothing had been noted.
        if (noted)
            keep->rows.note(keep->composed());
        else
            keep->rows.forget();
    });
    s->member = memberNumber;
    s->employer = employerNumber;
    // Read back from the database rather than taken from the boxes, so the next check compares
    // with what was really stored, including a row this save has just added.
    s->memberShown = memberRecord(c, memberNumber);
    s->employerShown = employerRecord(c, employerNumber);
    s->memberNoted = s->employerNoted = true;
    s->note();
}

} // namespace suite
