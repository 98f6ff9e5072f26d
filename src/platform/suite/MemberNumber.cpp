#include "platform/suite/MemberNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/Digits.h"

#include <QHash>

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

namespace {
// The complete numbers kept apart whose digits are `digits`.
QStringList keptApartForms(db::Connection &c, const QString &digits)
{
    QStringList out;
    const db::Recordset rs = c.open(QStringLiteral("SELECT MemberNumber FROM Medicare..tbMedMember WHERE REPLACE(REPLACE(MemberNumber, '-', ''), ' ', '') = ?"),
                                    {digits});
    for (const QVariantList &r : rs.rows()) {
        const QString number = db::valueText(r.value(0));
        if (number != memberNumberAsStored(number))
            out << number;
    }
    return out;
}

QString memberName(const db::Recordset &rs, int r)
{
    QString name = db::valueText(rs.valueAt(r, 1)).trimmed();
    const QString given = QStringList{db::valueText(rs.valueAt(r, 2)).trimmed(), db::valueText(rs.valueAt(r, 3)).trimmed()}.join(QLatin1Char(' ')).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}
} // namespace

QString memberNumberAsKept(db::Connection &c, const QString &typed)
{
    const QString stored = memberNumberAsStored(typed);
    const QString text = shared::asciiDigits(typed).trimmed();
    if (stored == text)
        return stored;
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {text}).toInt() > 0 ? text : stored;
}

MemberRowsMatch memberRowsMatch(db::Connection &c, const QString &column, const QString &number)
{
    const QString kept = memberNumberAsKept(c, number);
    if (!isCompleteMemberNumber(kept) || kept != memberNumberAsStored(kept))
        return {column + QStringLiteral(" = ?"), {kept}};
    const MemberNumberMatch any = memberNumberMatch(column, kept);
    MemberRowsMatch out{any.condition, {any.value}};
    for (const QString &apart : keptApartForms(c, any.value)) {
        out.condition += QStringLiteral(" AND COALESCE(%1, '') <> ?").arg(column);
        out.values << apart;
    }
    return out;
}

QVector<MemberKeptApart> membersKeptApart(db::Connection &c)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                                   "WHERE MemberNumber IS NOT NULL ORDER BY MemberNumber"));
    QHash<QString, QString> names;
    for (int r = 0; r < rs.RecordCount(); ++r)
        names.insert(db::valueText(rs.valueAt(r, 0)), memberName(rs, r));
    const auto claims = [&](const QString &number) {
        const MemberRowsMatch m = memberRowsMatch(c, QStringLiteral("MemberNumber"), number);
        const db::Recordset named = c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE %1 ORDER BY IDNum").arg(m.condition), m.values);
        QStringList out;
        for (const QVariantList &row : named.rows())
            out << db::valueText(row.value(0)).trimmed();
        return out;
    };
    QVector<MemberKeptApart> out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString number = db::valueText(rs.valueAt(r, 0));
        const QString stored = memberNumberAsStored(number);
        if (!isCompleteMemberNumber(number) || stored == number)
            continue;
        out.append({number, memberName(rs, r), stored, names.value(stored), claims(number), claims(stored)});
    }
    return out;
}

} // namespace suite
