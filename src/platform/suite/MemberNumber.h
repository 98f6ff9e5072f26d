#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace db {
class Connection;
}

// The one reader of a PhilHealth member number. Every screen, look-up and save that takes a
// member number reads it here, so that a number typed with or without its dashes names the same
// member, and the member master never gets a second row for one member.
namespace suite {

// A PhilHealth number is complete when it holds its twelve digits (dashes, blanks and slashes
// aside). A digit of another script (a fullwidth "１") is read as its ASCII digit
// (shared::asciiDigits).
bool isCompleteMemberNumber(const QString &text);

// What a member-number box takes: the member's PhilHealth number; on the legacy screen, whose box
// is captioned by the membership type ("SSS #", "GSIS #"), also the SSS number (10 digits) or
// GSIS number (11 digits) a member of that era was known by.
enum class MemberNumberKinds { PhilHealth, PhilHealthSssGsis };

// A whole number of one of `kinds`, dashes, blanks and slashes aside.
bool isMemberNumber(const QString &text, MemberNumberKinds kinds);

// The form a member number is stored and looked up in: a complete number as 2-9-1 digits
// ("020004751281", "0200-0475-1281" and "02000475128１" give "02-000475128-1"); any other text
// trimmed, as typed, its digits in ASCII.
QString memberNumberAsStored(const QString &typed);

// Why a box's text is no member number of `kinds`, naming the box by its `caption`; empty for a
// blank text or a whole number.
QString memberNumberRefusal(const QString &text, const QString &caption, MemberNumberKinds kinds = MemberNumberKinds::PhilHealth);

// The same for a box that opened showing `opened`: a number left as it opened is kept as it is
// stored (an earlier version may have stored it in another form), whatever its form; any other
// text is read as above.
QString changedMemberNumberRefusal(const QString &text, const QString &opened, const QString &caption,
                                   MemberNumberKinds kinds = MemberNumberKinds::PhilHealth);

// A condition on a member-number column (named by the caller's code, never by input) that holds
// for every form a row may keep a member's number in: a complete number with or without its
// dashes, blanks and slashes (rows written before every screen read the number as stored keep it
// as typed, "190765432108"), any other number as stored. Bind `value` to its one "?".
struct MemberNumberMatch {
    QString condition;
    QString value;
};
MemberNumberMatch memberNumberMatch(const QString &column, const QString &number);

// Two records under one number: where an earlier version stored a number in two forms with
// different member records, both are kept whole, the one not in the 2-9-1 form under the number
// as it was stored, where the claims filed with it point. The number the member master keeps the
// member of `typed` under: that text itself (trimmed, its digits in ASCII) where a row is kept
// under exactly it, else memberNumberAsStored(typed). Every look-up of a member's record and
// every save of a claim's member number reads the number here, so that a claim keeps its member.
QString memberNumberAsKept(db::Connection &c, const QString &typed);

// A condition on a member-number column that holds for the rows naming the member kept under
// `number` (as memberNumberAsKept reads it): a member kept apart, or any text that is no complete
// number, exactly; the member under the 2-9-1 form under every form of the number but those under
// which another record is kept apart. Bind `values` in their order.
struct MemberRowsMatch {
    QString condition;
    QVariantList values;
};
MemberRowsMatch memberRowsMatch(db::Connection &c, const QString &column, const QString &number);

// The members kept apart, each with the member under the number's 2-9-1 form and the claims
// (tbMedPatient) that name each, in the order of the numbers.
struct MemberKeptApart {
    QString keptUnder, keptName, storedAs, storedName;
    QStringList keptClaims, storedClaims;
};
QVector<MemberKeptApart> membersKeptApart(db::Connection &c);

} // namespace suite
