#include "platform/suite/MemberNumber.h"

namespace suite {

bool isCompleteMemberNumber(const QString &text)
{
    int digits = 0;
    for (const QChar ch : text) {
        if (ch.isDigit())
            ++digits;
        else if (ch != QLatin1Char('-') && ch != QLatin1Char(' '))
            return false;
    }
    return digits == 12;
}

QString memberNumberAsStored(const QString &typed)
{
    const QString text = typed.trimmed();
    if (!isCompleteMemberNumber(text))
        return text;
    QString digits;
    for (const QChar ch : text)
        if (ch.isDigit())
            digits += ch;
    return digits.left(2) + QLatin1Char('-') + digits.mid(2, 9) + QLatin1Char('-') + digits.mid(11);
}

QString memberNumberRefusal(const QString &text, const QString &caption)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || isCompleteMemberNumber(typed))
        return {};
    const QString shown = typed.size() > 30 ? typed.left(27) + QStringLiteral("...") : typed;
    return QStringLiteral("%1: \"%2\" is not a PhilHealth number. Type its 12 digits, such as 19-089912345-0.").arg(caption, shown);
}

MemberNumberMatch memberNumberMatch(const QString &column, const QString &number)
{
    const QString stored = memberNumberAsStored(number);
    if (!isCompleteMemberNumber(stored))
        return {column + QStringLiteral(" = ?"), stored};
    QString digits = stored;
    digits.remove(QLatin1Char('-'));
    return {QStringLiteral("REPLACE(REPLACE(COALESCE(%1, ''), '-', ''), ' ', '') = ?").arg(column), digits};
}

} // namespace suite
