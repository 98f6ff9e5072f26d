#include "platform/suite/MemberNumber.h"

#include "platform/db/Connection.h"
#include "platform/db/Digits.h"
#include "platform/db/Schema.h"

#include <QHash>

#include <optional>

namespace suite {

namespace {

// The digits of a number written with dashes, blanks or slashes between them; -1 when the text
// holds anything else.
int digitCount(const QString &text)
{
    const QString ascii = shared::asciiDigits(text);
    int digits = 0;
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        char32_t point = ascii[i].unicode();
        if (ascii[i].isHighSurrogate() && i + 1 < ascii.size() && ascii[i + 1].isLowSurrogate())
            point = QChar::surrogateToUcs4(ascii[i], ascii[++i]);
        if (point >= u'0' && point <= u'9')
            ++digits;
        else if (!shared::isNumberSeparator(point))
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
    return {QStringLiteral("NumberDigits(COALESCE(%1, '')) = ?").arg(column), memberNumberDigits(number)};
}

QString memberNumberDigits(const QString &text) { return shared::numberDigits(text); }

QString memberDigitsOf(const QString &table)
{
    if (const db::schema::Table *t = db::schema::findTable(QStringLiteral("Medicare"), table))
        for (const db::schema::Column &col : t->columns)
            if (col.name.compare(QLatin1String(kMemberDigits), Qt::CaseInsensitive) == 0)
                return QLatin1String(kMemberDigits);
    return QLatin1String(kMemberNumberDigits);
}

QString memberNumberAmong(const QStringList &forms, const QString &typed)
{
    // A form is compared with its digits made ASCII, as the text is: a number an earlier version
    // stored in the digits of another script is the text that names it.
    const auto formOf = [&](const auto &matches) -> std::optional<QString> {
        for (const QString &form : forms)
            if (matches(shared::asciiDigits(form)))
                return form;
        return std::nullopt;
    };
    if (forms.contains(typed))
        return typed;
    const QString text = shared::asciiDigits(typed);
    const QString stored = memberNumberAsStored(text);
    if (const auto form = formOf([&](const QString &f) { return f == text; }))
        return *form;
    const QString trimmed = text.trimmed();
    if (const auto form = formOf([&](const QString &f) { return f == trimmed; }))
        return *form;
    if (trimmed != stored)
        if (const auto form = formOf([&](const QString &f) { return f.trimmed() == trimmed; }))
            return *form;
    return stored;
}

namespace {

// The rows of `table` (Medicare's, named by the caller's code) whose member number has `digits`,
// each as `columns` (the number last), ordered by `order` (one of them). By the kept key, and on SQLite
// also the rows whose key is empty (rows the sqlite3 tool wrote, which the next start fills; few,
// read through their own index), whose digits are taken here.
QVector<QVariantList> rowsWithDigits(db::Connection &c, const QString &table, const QString &columns, const QString &order, const QString &digits)
{
    const QString key = memberDigitsOf(table);
    const bool unkeptToo = c.backend() == db::Backend::SQLite && key == QLatin1String(kMemberDigits);
    QString sql = QStringLiteral("SELECT %1 FROM Medicare..%2 WHERE %3 = ?").arg(columns, table, key);
    if (unkeptToo)
        sql += QStringLiteral(" UNION ALL SELECT %1 FROM Medicare..%2 WHERE %3 IS NULL AND MemberNumber IS NOT NULL").arg(columns, table, key);
    sql += QStringLiteral(" ORDER BY ") + order;
    QVector<QVariantList> out;
    for (const QVariantList &r : c.open(sql, {digits}).rows())
        if (!unkeptToo || memberNumberDigits(db::valueText(r.last())) == digits)
            out << r;
    return out;
}

} // namespace

QStringList memberForms(db::Connection &c, const QString &text)
{
    const QString digits = memberNumberDigits(text);
    QStringList out;
    if (digits.isEmpty())
        return out;
    for (const QVariantList &r : rowsWithDigits(c, QStringLiteral("tbMedMember"), QStringLiteral("MemberNumber"), QStringLiteral("MemberNumber"), digits))
        out << db::valueText(r.value(0));
    return out;
}

QString memberNumberAsKept(db::Connection &c, const QString &typed)
{
    // A number typed in its one form is kept under it, whatever rows the master holds (no number
    // is the empty text, never NULL).
    if (typed == memberNumberAsStored(typed))
        return typed.isNull() ? QStringLiteral("") : typed;
    return memberNumberAmong(memberForms(c, typed), typed);
}

QStringList rowsNamingMember(db::Connection &c, const QString &table, const QString &idColumn, const QString &kept)
{
    QStringList out;
    const QString digits = memberNumberDigits(kept);
    if (digits.isEmpty())
        return out;
    const QStringList forms = memberForms(c, kept);
    for (const QVariantList &r : rowsWithDigits(c, table, idColumn + QStringLiteral(", MemberNumber"), idColumn, digits))
        if (memberNumberAmong(forms, db::valueText(r.value(1))) == kept)
            out << db::valueText(r.value(0)).trimmed();
    out.removeDuplicates();
    return out;
}

QStringList claimsOfMember(db::Connection &c, const QString &number)
{
    return rowsNamingMember(c, QStringLiteral("tbMedForm1"), QStringLiteral("IDNum"), memberNumberAsKept(c, number));
}

namespace {
QString memberName(const QVariantList &r)
{
    QString name = db::valueText(r.value(1)).trimmed();
    const QString given = QStringList{db::valueText(r.value(2)).trimmed(), db::valueText(r.value(3)).trimmed()}.join(QLatin1Char(' ')).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}

// Values bound in one statement at most: well under what either backend takes.
constexpr int kBoundAtOnce = 500;
} // namespace

QVector<MemberKeptApart> membersKeptApart(db::Connection &c)
{
    // The member master once: its numbers by their digits, and each record's name.
    const db::Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName FROM Medicare..tbMedMember "
                                                   "WHERE MemberNumber IS NOT NULL ORDER BY MemberNumber"));
    QHash<QString, QString> names;
    QHash<QString, QStringList> formsOf; // digits -> the numbers under them, in order
    QVector<MemberKeptApart> out;
    QStringList numbers, digitsOfRow;
    numbers.reserve(rs.rows().size());
    digitsOfRow.reserve(rs.rows().size());
    names.reserve(rs.rows().size());
    formsOf.reserve(rs.rows().size());
    for (const QVariantList &r : rs.rows()) {
        numbers << db::valueText(r.value(0));
        digitsOfRow << memberNumberDigits(numbers.last());
        names.insert(numbers.last(), memberName(r));
        formsOf[digitsOfRow.last()] << numbers.last();
    }
    // A pair: a record kept under a complete number not in its 2-9-1 form, beside another record
    // of the same digits (one left alone is no longer a pair).
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString &number = numbers[i];
        if (formsOf.value(digitsOfRow[i]).size() < 2 || !isCompleteMemberNumber(number))
            continue;
        const QString stored = memberNumberAsStored(number);
        if (stored != number)
            out.append({number, names.value(number), stored, {}, {}, {}});
    }
    if (out.isEmpty())
        return out;
    QStringList digits;
    QHash<QString, QVector<int>> pairsOfDigits;
    for (int i = 0; i < out.size(); ++i) {
        MemberKeptApart &p = out[i];
        p.storedName = names.value(p.storedAs);
        const QString d = memberNumberDigits(p.keptUnder);
        if (!pairsOfDigits.contains(d))
            digits << d;
        pairsOfDigits[d] << i;
    }
    // The claims under those digits, by an indexed look-up of a batch of them at a time; each
    // claim goes to the member its number names.
    for (qsizetype from = 0; from < digits.size(); from += kBoundAtOnce) {
        const QStringList batch = digits.mid(from, kBoundAtOnce);
        QVariantList values;
        for (const QString &d : batch)
            values << d;
        const QString marks = QStringList(batch.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        const db::Recordset claims = c.open(QStringLiteral("SELECT IDNum, MemberNumber FROM Medicare..tbMedPatient WHERE %1 IN (%2)")
                                                .arg(QLatin1String(kMemberDigits), marks),
                                            values);
        for (const QVariantList &r : claims.rows()) {
            const QString stored = db::valueText(r.value(1));
            const QString d = memberNumberDigits(stored);
            const QString member = memberNumberAmong(formsOf.value(d), stored);
            const QString id = db::valueText(r.value(0)).trimmed();
            for (const int i : pairsOfDigits.value(d)) {
                if (member == out[i].keptUnder)
                    out[i].keptClaims << id;
                else if (member == out[i].storedAs)
                    out[i].storedClaims << id;
            }
        }
    }
    for (MemberKeptApart &p : out) {
        p.keptClaims.sort();
        p.keptClaims.removeDuplicates();
        p.storedClaims.sort();
        p.storedClaims.removeDuplicates();
    }
    return out;
}

} // namespace suite
