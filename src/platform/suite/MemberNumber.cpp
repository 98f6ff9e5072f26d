#include "platform/suite/MemberNumber.h"

#include "platform/db/Digits.h"

namespace suite {

namespace {

// The digits of a number written with dashes, blanks or slashes between them; -1 when the text
// holds anything else.
int digitCount(const QString &text)
{
    int digits = 0;
    for (const QChar ch : shared::asciiDigits(text)) {
        if (shared::isAsciiDigit(ch))
            ++digits;
        else if (ch != QLatin1Char('-') && ch != QLatin1Char(' ') && ch != QLatin1Char('/'))
            return -1;
    }
    return digits;
}

} // namespace

bool isCompleteMemberNumber(const QString &text) { return digitCount(text) == 12; }

bool isMemberNumber(const QString &text, MemberNumberKinds kinds)
{
    const int digits = digitCount(text);
    return digits == 12 || (kinds == MemberNumberKinds::PhilHealthSssGsis && (digits == 10 || digits == 11));
}

QString memberNumberAsStored(const QString &typed)
{
    const QString text = shared::asciiDigits(typed).trimmed();
    if (!isCompleteMemberNumber(text))
        return text;
    QString digits;
    for (const QChar ch : text)
        if (shared::isAsciiDigit(ch))
            digits += ch;
    return digits.left(2) + QLatin1Char('-') + digits.mid(2, 9) + QLatin1Char('-') + digits.mid(11);
}

QString memberNumberRefusal(const QString &text, const QString &caption, MemberNumberKinds kinds)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || isMemberNumber(typed, kinds))
        return {};
    const QString shown = typed.size() > 30 ? typed.left(27) + QStringLiteral("...") : typed;
    if (kinds == MemberNumberKinds::PhilHealthSssGsis)
        return QStringLiteral("%1: \"%2\" is not a member number. Type the member's PhilHealth number (12 digits, such as 19-089912345-0), "
                              "SSS number (10 digits) or GSIS number (11 digits).")
            .arg(caption, shown);
    return QStringLiteral("%1: \"%2\" is not a PhilHealth number. Type its 12 digits, such as 19-089912345-0.").arg(caption, shown);
}

QString changedMemberNumberRefusal(const QString &text, const QString &opened, const QString &caption, MemberNumberKinds kinds)
{
    if (memberNumberAsStored(text) == memberNumberAsStored(opened))
        return {};
    return memberNumberRefusal(text, caption, kinds);
}

MemberNumberMatch memberNumberMatch(const QString &column, const QString &number)
{
    const QString stored = memberNumberAsStored(number);
    if (!isCompleteMemberNumber(stored))
        return {column + QStringLiteral(" = ?"), stored};
    QString digits = stored;
    digits.remove(QLatin1Char('-'));
    return {QStringLiteral("REPLACE(REPLACE(REPLACE(COALESCE(%1, ''), '-', ''), ' ', ''), '/', '') = ?").arg(column), digits};
}

} // namespace suite
