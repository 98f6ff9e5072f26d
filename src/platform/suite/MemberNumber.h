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
// aside, ASCII or fullwidth: shared::isNumberSeparator). A digit of another script (a fullwidth
// "１") is read as its ASCII digit (shared::asciiDigits).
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
// for every form a row may keep a member's number in: the number with or without its dashes,
// blanks and slashes, its digits in any script (rows written before every screen read the number
// as stored keep it as typed, "190765432108"). Bind `value` to its one "?".
struct MemberNumberMatch {
    QString condition;
    QString value;
};
MemberNumberMatch memberNumberMatch(const QString &column, const QString &number);

// The key every form of a number shares: the text without its dashes, blanks and slashes (of any
// kind: a tab, a no-break space, the fullwidth forms), its digits in ASCII (shared::numberDigits).
// The member master, the claims and claim form 1 keep it beside the number, in the column
// kMemberDigits, which the database keeps as the database function kMemberNumberDigits gives it
// (db::schema::Column::keptAs) and indexes, so that every form of one number, one stored in the
// digits of another script included, is found by an indexed look-up.
QString memberNumberDigits(const QString &text);
inline constexpr const char *kMemberNumberDigits = "NumberDigits(MemberNumber)";
inline constexpr const char *kMemberDigits = "MemberDigits";

// The key of `table` (Medicare's, named by the caller's code) to look its member numbers up by:
// its kMemberDigits column where it keeps one, else the function over its MemberNumber.
QString memberDigitsOf(const QString &table);

// Two records under one number: where an earlier version stored a number in two forms with
// different member records, both are kept whole, the one not in the 2-9-1 form under the number
// as it was stored (blanks at its start or end included), where the claims filed with it point.
// The number the member master keeps the member of `typed` under, among `forms` (the member rows
// under every form of its digits): the text itself where a row is kept under exactly it; else the
// row whose number, its digits in ASCII, is the text with its digits in ASCII (an earlier version
// may have stored either in the digits of another script); else the same trimmed; else, for a
// number not in the 2-9-1 form, the row kept apart under it with blanks at its start or end (the
// first in the order of the numbers where several are); else memberNumberAsStored(typed).
QString memberNumberAmong(const QStringList &forms, const QString &typed);

// The member rows under every form of the digits of `text`, in the order of the numbers (indexed
// look-ups): by the kept key, and on SQLite also each row the sqlite3 tool wrote since the last
// start, whose key is still empty (db::schema::keepDerivedColumns), so that no writer's row is
// missed.
QStringList memberForms(db::Connection &c, const QString &text);

// memberNumberAmong over the member master. Every look-up of a member's record and every save of
// a claim's member number reads the number here, so that a claim keeps its member.
QString memberNumberAsKept(db::Connection &c, const QString &typed);

// The rows of `table` (Medicare's, named by the caller's code, never by input; its member column
// is MemberNumber) that name the member kept under `kept`: each row whose number, read as
// memberNumberAsKept reads it, is `kept`, whichever program wrote it (as memberForms finds them).
// Each as the value of `idColumn`, in its order.
QStringList rowsNamingMember(db::Connection &c, const QString &table, const QString &idColumn, const QString &kept);

// The claims whose claim form 1 names the member that `number` names (memberNumberAsKept reads
// it): his own, never those of another member whose number reads alike. In their order.
QStringList claimsOfMember(db::Connection &c, const QString &number);

// The members kept apart, each with the member under the number's 2-9-1 form and the claims
// (tbMedPatient) that name each, in the order of the numbers. One read of the member master and
// indexed look-ups of the claims by the numbers' digits, whatever the number of pairs.
struct MemberKeptApart {
    QString keptUnder, keptName, storedAs, storedName;
    QStringList keptClaims, storedClaims;
};
QVector<MemberKeptApart> membersKeptApart(db::Connection &c);

} // namespace suite
