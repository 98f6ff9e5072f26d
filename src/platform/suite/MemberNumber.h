#pragma once
#include <QString>

// The one reader of a PhilHealth member number. Every screen, look-up and save that takes a
// member number reads it here, so that a number typed with or without its dashes names the same
// member, and the member master never gets a second row for one member.
namespace suite {

// A PhilHealth number is complete when it holds its twelve digits (dashes and blanks aside).
bool isCompleteMemberNumber(const QString &text);

// The form a member number is stored and looked up in: a complete number as 2-9-1 digits
// ("020004751281" and "0200-0475-1281" give "02-000475128-1"); any other text trimmed, as typed.
QString memberNumberAsStored(const QString &typed);

// Why a box's text is no PhilHealth number, naming the box by its `caption`; empty for a blank
// text or a complete number.
QString memberNumberRefusal(const QString &text, const QString &caption);

// A condition on a member-number column (named by the caller's code, never by input) that holds
// for every form a row may keep a member's number in: a complete number with or without its
// dashes and blanks (rows written before every screen read the number as stored keep it as
// typed, "190765432108"), any other number as stored. Bind `value` to its one "?".
struct MemberNumberMatch {
    QString condition;
    QString value;
};
MemberNumberMatch memberNumberMatch(const QString &column, const QString &number);

} // namespace suite
