// The ladder of upgrade steps: what adding columns cannot do, one numbered step per schema
// version, run in order by db::schema::ensure inside the upgrade's transaction on a database of
// the previous version (Schema.h says how to add one).
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Money.h"
#include "platform/suite/HospitalAddress.h"
#include "platform/suite/ClaimValues.h"
#include "platform/suite/MemberNumber.h"
#include "server/schema/MemberNumberMarks.h"
#include "shared/PackageNumbers.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"
#include "shared/lookups/ReceiptLeft.h"
#include "shared/Numbers.h"
#include "platform/db/UpgradeLog.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using db::schema::Type;
using Step = void (*)(db::Connection &);

void toVersion3(db::Connection &c);
void toVersion6(db::Connection &c);
void toVersion7(db::Connection &c);
void toVersion8(db::Connection &c);
void toVersion11(db::Connection &c);
void toVersion12(db::Connection &c);
void toVersion17(db::Connection &c);
void toVersion18(db::Connection &c);
void toVersion20(db::Connection &c);

// What a step keeps for the administrator, logged under the version the ladder gives the step.
void tell(db::Connection &c, Step step, const QString &what, const QString &claim = {})
{
    int version = 0;
    for (const db::schema::UpgradeStep &s : db::schema::upgradeSteps())
        if (s.run == step)
            version = s.version;
    db::schema::logUpgrade(c, version, what, claim);
}

// Every row of a table with every column the database holds (a site's own columns too), each with
// its address for a later change (SQLite's rowid, PostgreSQL's ctid as text), in the order of
// `orderBy` and then of storage.
struct StoredRows {
    QStringList columns; // as stored, without the address
    QVector<QVariant> address;
    QVector<QVariantList> values;
    int column(const QString &name) const
    {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

QString rowAddress(db::Connection &c) { return c.backend() == db::Backend::SQLite ? QStringLiteral("rowid") : QStringLiteral("ctid"); }

// The names are the program's own (a declared table and its columns), never input.
StoredRows storedRows(db::Connection &c, const QString &table, const QString &orderBy)
{
    const bool lite = c.backend() == db::Backend::SQLite;
    const db::Recordset rs = c.open(QStringLiteral("SELECT %1 AS upgrade_row, * FROM %2 ORDER BY %3, %4")
                                        .arg(lite ? QStringLiteral("rowid") : QStringLiteral("ctid::text"), table, orderBy,
                                             lite ? QStringLiteral("rowid") : QStringLiteral("ctid")));
    StoredRows out;
    out.columns = rs.columns().mid(1);
    // Named as declared (PostgreSQL gives them in lower case); a column not declared as stored.
    if (const db::schema::Table *declared = db::schema::findTable(table.section(QStringLiteral(".."), 0, 0), table.section(QStringLiteral(".."), 1)))
        for (QString &name : out.columns)
            for (const db::schema::Column &col : declared->columns)
                if (col.name.compare(name, Qt::CaseInsensitive) == 0)
                    name = col.name;
    for (const QVariantList &r : rs.rows()) {
        out.address << r[0];
        out.values << r.mid(1);
    }
    return out;
}

void deleteRow(db::Connection &c, const QString &table, const QVariant &address)
{
    c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, rowAddress(c)), {address});
}

// A stored value as the log names it: NULL apart from an empty text.
QString shownValue(const QVariant &v) { return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('"') + db::valueText(v) + QLatin1Char('"'); }

// Whether two rows hold the same in every column (NULL only where the other holds NULL).
bool sameRow(const QVariantList &a, const QVariantList &b)
{
    for (int i = 0; i < a.size(); ++i)
        if (a[i].isNull() != b[i].isNull() || db::valueText(a[i]) != db::valueText(b[i]))
            return false;
    return true;
}

// A row named column by column for the log: "Diagnosis "A09", ICDCode NULL".
QString describeRow(const StoredRows &rows, const QVariantList &values, const QStringList &skip = {})
{
    QStringList parts;
    for (int i = 0; i < rows.columns.size(); ++i)
        if (!skip.contains(rows.columns[i], Qt::CaseInsensitive))
            parts << rows.columns[i] + QLatin1Char(' ') + shownValue(values[i]);
    return parts.join(QStringLiteral(", "));
}

// Version 2: amounts exact on PostgreSQL. Money columns were double precision there; they become
// numeric(18,2), each value rounded to the centavo. A value that is not a number (NaN, infinity)
// becomes NULL, which reads as zero. SQLite keeps REAL: nothing changes there.
void toVersion2(db::Connection &c)
{
    if (c.backend() != db::Backend::PostgreSQL)
        return;
    for (const db::schema::Table &t : db::schema::tables()) {
        QStringList money;
        for (const db::schema::Column &col : t.columns)
            if (col.type == Type::Money && col.since < 2)
                money << col.name;
        if (!money.isEmpty())
            db::schema::changeColumnTypes(c, t.database, t.name, money,
                                          QStringLiteral("CASE WHEN %1 IN ('NaN', 'Infinity', '-Infinity') THEN NULL ELSE round(%1::numeric, 2) END"));
    }
}

// Version 3, a claim's diagnosis lines (numbered by text): a line stored twice alike is one line,
// kept once; a line whose repeats differ in any column keeps the first stored under its number and
// moves each other to the claim's next free line (after its highest number), so that every
// diagnosis entered stays on the claim. Each line merged or moved goes to the log with its claim.
// Rows without a claim or a line number are left as they are (the key does not bind them).
void oneRowPerDiagnosisLine(db::Connection &c)
{
    const QString table = QStringLiteral("Medicare..tbMedDiagnosis");
    const StoredRows rows = storedRows(c, table, QStringLiteral("IDNum, DiagID"));
    const int id = rows.column(QStringLiteral("IDNum")), line = rows.column(QStringLiteral("DiagID"));
    QHash<QString, qint64> highest; // claim -> its highest line number read as a number
    for (const QVariantList &r : rows.values)
        if (!r[id].isNull()) {
            bool number = false;
            const qint64 n = db::valueText(r[line]).trimmed().toLongLong(&number);
            if (number)
                highest[db::valueText(r[id])] = std::max(highest.value(db::valueText(r[id]), 0), n);
        }
    for (int first = 0; first < rows.values.size();) {
        int end = first + 1;
        const QVariantList &head = rows.values[first];
        while (end < rows.values.size() && !head[id].isNull() && !head[line].isNull() && sameRow({rows.values[end][id], rows.values[end][line]}, {head[id], head[line]}))
            ++end;
        QVector<int> kept{first};
        for (int r = first + 1; r < end; ++r) {
            const QString claim = db::valueText(rows.values[r][id]), number = db::valueText(rows.values[r][line]);
            const auto same = std::find_if(kept.cbegin(), kept.cend(), [&](int k) { return sameRow(rows.values[k], rows.values[r]); });
            if (same != kept.cend()) {
                deleteRow(c, table, rows.address[r]);
                tell(c, &toVersion3, QStringLiteral("claim %1, diagnosis line %2 was stored twice alike (%3); it is kept once.")
                                         .arg(claim, number, describeRow(rows, rows.values[r], {QStringLiteral("IDNum"), QStringLiteral("DiagID")})),
                     claim);
                continue;
            }
            kept << r;
            const QString next = QString::number(++highest[claim]);
            c.execute(QStringLiteral("UPDATE %1 SET DiagID = ? WHERE %2 = ?").arg(table, rowAddress(c)), {next, rows.address[r]});
            tell(c, &toVersion3, QStringLiteral("claim %1, diagnosis line %2 was stored twice with different values; the later one (%3) is now line %4.")
                                     .arg(claim, number, describeRow(rows, rows.values[r], {QStringLiteral("IDNum"), QStringLiteral("DiagID")}), next),
                 claim);
        }
        first = end;
    }
}

// Version 3: lines numbered per claim get unique keys. Two workstations saving one claim could
// store a line twice, and deleting a confinement in another hospital could renumber a row onto
// another's number. Rows that repeat a line of a claim's record are moved to the next free line
// number, so that nothing entered is lost; repeated rows of the reports' work tables, which each
// print fills afresh, are removed.
void toVersion3(db::Connection &c)
{
    const QString medicare = QStringLiteral("Medicare");
    db::schema::renumberDuplicates(c, medicare, QStringLiteral("tbMedicOutDischarges"), {QStringLiteral("IDNum"), QStringLiteral("DocID")},
                                   QStringLiteral("OrderNum"));
    db::schema::renumberDuplicates(c, medicare, QStringLiteral("tbPHICOtherHospital"), {QStringLiteral("Idnum"), QStringLiteral("MemberNumber")},
                                   QStringLiteral("OrderNum"));
    oneRowPerDiagnosisLine(c);
    db::schema::removeDuplicates(c, medicare, QStringLiteral("tbMedRepCharges"), {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("LineNo")});
    db::schema::removeDuplicates(c, medicare, QStringLiteral("tbMedRepChargesSummary"),
                                 {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("CategoryOrder")});
}

// Version 4: one category column for revenue centres. A charge's category is read from
// Build_File..tbcoRevenueCode.PHICCategory alone; a category kept only in the older
// MedicareCategory column is copied there, so that no revenue centre loses its category. The old
// column stays in databases that have it and is no longer read.
void toVersion4(db::Connection &c)
{
    if (db::schema::storedColumnType(c, QStringLiteral("Build_File"), QStringLiteral("tbcoRevenueCode"), QStringLiteral("MedicareCategory")).isEmpty())
        return;
    c.execute(QStringLiteral("UPDATE Build_File..tbcoRevenueCode SET PHICCategory = TRIM(MedicareCategory) "
                             "WHERE COALESCE(TRIM(PHICCategory), '') = '' AND COALESCE(TRIM(MedicareCategory), '') <> ''"));
}

// Version 5: the sheets of claim form 2 printed. Form2Printed counted the entry screen's saves,
// so a claim looked printed whatever was printed; the count moves to Form2PrintCount, and
// Form2Printed becomes the text of the sheet numbers printed: "1" for a claim marked printed
// (its first sheet), empty otherwise.
void toVersion5(db::Connection &c)
{
    const QString type = db::schema::storedColumnType(c, QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"), QStringLiteral("Form2Printed"));
    if (type.isEmpty() || type.contains(QLatin1String("text")) || type.contains(QLatin1String("char")))
        return;
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Form2PrintCount = COALESCE(Form2Printed, 0)"));
    db::schema::changeColumnType(c, QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"), QStringLiteral("Form2Printed"));
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Form2Printed = CASE WHEN COALESCE(isForm2Printed, 0) = 1 THEN '1' ELSE '' END"));
}

// Version 6, a payment's date: one kept only in the older PaymentDate column moves to DatePaid,
// where DatePaid is unset: NULL, an empty text or the unset date 1900-01-01 (as step 12 reads a
// blank), whichever an earlier version wrote. A DatePaid of its own stays.
void paymentDateToDatePaid(db::Connection &c)
{
    const auto unset = [](const QVariant &v) {
        const QDateTime when = db::toDateTime(v);
        return db::valueText(v).trimmed().isEmpty() || (when.isValid() && shared::isEmptyDate(when.date()));
    };
    const QString table = QStringLiteral("Medicare..tbMedPayment");
    const StoredRows rows = storedRows(c, table, QStringLiteral("IDNum"));
    const int paid = rows.column(QStringLiteral("DatePaid")), older = rows.column(QStringLiteral("PaymentDate"));
    for (int r = 0; r < rows.values.size(); ++r)
        if (unset(rows.values[r][paid]) && !unset(rows.values[r][older]))
            c.execute(QStringLiteral("UPDATE %1 SET DatePaid = PaymentDate WHERE %2 = ?").arg(table, rowAddress(c)), {rows.address[r]});
}

// Version 6: insurer payments. The allocation columns take the names the payment screens use
// (RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum); a date kept only in the older PaymentDate
// column moves to DatePaid, the one that is read; a repeated order of a claim gets the claim's
// next free one, since a payment is addressed by claim and order.
void toVersion6(db::Connection &c)
{
    const QString medicare = QStringLiteral("Medicare"), payment = QStringLiteral("tbMedPayment");
    const QStringList from{QStringLiteral("RoomBoard"), QStringLiteral("Drugs"), QStringLiteral("XrayLabOthers"), QStringLiteral("ORAmount"),
                           QStringLiteral("APVNumber")};
    const QStringList to{QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"), QStringLiteral("OthersAmt"), QStringLiteral("ORAmt"),
                         QStringLiteral("APVNum")};
    for (int i = 0; i < from.size(); ++i)
        db::schema::renameColumn(c, medicare, payment, from[i], to[i]);
    db::schema::changeColumnTypes(c, medicare, payment, to.mid(0, 4));
    if (!db::schema::storedColumnType(c, medicare, payment, QStringLiteral("PaymentDate")).isEmpty())
        paymentDateToDatePaid(c);
    db::schema::renumberDuplicates(c, medicare, payment, {QStringLiteral("IDNum")}, QStringLiteral("PaymentOrder"));
}

// Version 7: case-rate codes and terms. A procedure code may keep inactive rows and be bound to
// several packages, so tbMed_procedures loses its key on the code. The hours of stay a case rate
// requires come from the terms of its code (tbmed_CaseRateTerms, the first term in force whose
// condition the age meets) in place of the age-range table, whose reader asked for the rows of the
// code whose lower and upper ages held the age (a missing age held none) in no order and took the
// first; none, 24 hours. Every range becomes terms of its code, numbered after the code's own in
// the order of the ranges by their lower age, so that each age asks the hours it asked before: all
// ages is All; from birth to an age, Below the next; from an age to any age a patient's age can
// read, Above the one before; one age, Only; a band between two ages, Below the age after it,
// behind a term Below its first age that asks the 24 hours of no range of the ages before it
// (unless earlier terms hold them all). A row that cannot be carried so stays in the range table,
// named in the log with why: no code; a lower or upper age missing or no whole number (such as
// "5 yrs"), which the range table matched with no age; hours that are no whole number from 0 to
// the most the computation reads; no age between its lower and upper one; and two ranges of a code
// that share an age but ask different hours, which the reader gave in whatever order the database
// returned them (the same on no two backends). The table goes once it holds none. A column of the
// range table the step does not know (a site's own) is not carried: each carried row's values in
// it are named in the log before the row goes.
constexpr qint64 kAnyAge = std::numeric_limits<int>::max(); // the oldest age the reader can be asked
constexpr int kHoursWithoutTerm = 24; // the hours a case rate asks when no term holds the age
constexpr qint64 kMostHours = std::numeric_limits<qint16>::max(); // the most hours the computation reads of a term

enum Condition { kAbove = 1, kBelow = 2, kOnly = 3, kAll = 4 };

// Ages from .. to, both held; a patient's age is 0 .. kAnyAge.
using Ages = std::pair<qint64, qint64>;

// The ages a term's condition meets.
Ages agesOf(int condition, qint64 age)
{
    switch (condition) {
    case kAbove: return {std::max<qint64>(age + 1, 0), kAnyAge};
    case kBelow: return {0, std::min(age - 1, kAnyAge)};
    case kOnly: return {age, age};
    case kAll: return {0, kAnyAge};
    default: return {1, 0}; // none
    }
}

QString conditionText(int condition, const QVariant &age)
{
    switch (condition) {
    case kAbove: return QStringLiteral("above %1").arg(age.toLongLong());
    case kBelow: return QStringLiteral("below %1").arg(age.toLongLong());
    case kOnly: return QStringLiteral("only %1").arg(age.toLongLong());
    default: return QStringLiteral("all ages");
    }
}

// A stored value read as a whole number (an integer, or a real or text that is one, "48.0" too);
// none for anything else ("5 yrs", 2.5, a number past what a real holds exactly).
std::optional<qint64> wholeNumber(const QVariant &v)
{
    const QString text = db::valueText(v).trimmed();
    bool number = false;
    if (const qint64 n = text.toLongLong(&number); number)
        return n;
    const double d = text.toDouble(&number);
    constexpr double exact = 9007199254740992.0; // 2^53
    if (number && std::isfinite(d) && d == std::floor(d) && std::abs(d) <= exact)
        return qint64(d);
    return std::nullopt;
}

// Whether the held stretches of ages cover every age from .. to.
bool allHeld(QVector<Ages> held, Ages ages)
{
    std::sort(held.begin(), held.end());
    qint64 next = ages.first; // the youngest age not yet found held
    for (const Ages &h : std::as_const(held)) {
        if (next > ages.second)
            break;
        if (h.first > next)
            return false;
        next = std::max(next, h.second + 1);
    }
    return next > ages.second;
}

void stayConditionsToTerms(db::Connection &c)
{
    const QString table = QStringLiteral("Medicare..tbMedCaseRateCondition");
    const StoredRows rows = storedRows(c, table, QStringLiteral("Code, AgeFrom, AgeTo"));
    const int codeAt = rows.column(QStringLiteral("Code")), fromAt = rows.column(QStringLiteral("AgeFrom")), toAt = rows.column(QStringLiteral("AgeTo")),
              hoursAt = rows.column(QStringLiteral("Chours"));
    if (codeAt < 0 || fromAt < 0 || toAt < 0 || hoursAt < 0) {
        tell(c, &toVersion7, QStringLiteral("Medicare..tbMedCaseRateCondition lacks a column of the case-rate stay conditions (Code, AgeFrom, AgeTo, "
                                            "Chours); it is kept as it is, none of its rows carried into the case-rate terms. Enter each as a term of "
                                            "its case rate (Options > Build File > ICD/RVS, View) if it applies."));
        return;
    }
    // The site's own columns, whose values no term holds.
    const QStringList known{QStringLiteral("Code"), QStringLiteral("AgeFrom"), QStringLiteral("AgeTo"), QStringLiteral("Chours")};
    QStringList siteColumns;
    for (const QString &column : rows.columns)
        if (!known.contains(column, Qt::CaseInsensitive))
            siteColumns << column;
    const auto range = [&](int r) {
        const QVariantList &v = rows.values[r];
        return QStringLiteral("code %1, ages %2 to %3, %4 hours")
            .arg(shownValue(v[codeAt]), v[fromAt].isNull() ? QStringLiteral("(none)") : db::valueText(v[fromAt]),
                 v[toAt].isNull() ? QStringLiteral("(none)") : db::valueText(v[toAt]), v[hoursAt].isNull() ? QStringLiteral("(none)") : db::valueText(v[hoursAt]));
    };

    // Each row's code, the ages the range table matched with it and what keeps it.
    struct Range {
        int row;
        QString code;
        std::optional<Ages> ages; // none: it held no age
        std::optional<qint64> hours;
        QString why; // empty: carried
    };
    QVector<Range> all;
    for (int r = 0; r < rows.values.size(); ++r) {
        const QVariantList &v = rows.values[r];
        Range x{r, db::valueText(v[codeAt]).trimmed(), std::nullopt, wholeNumber(v[hoursAt]), {}};
        const std::optional<qint64> from = v[fromAt].isNull() ? std::nullopt : wholeNumber(v[fromAt]);
        const std::optional<qint64> to = v[toAt].isNull() ? std::nullopt : wholeNumber(v[toAt]);
        if (from && to && std::max<qint64>(*from, 0) <= std::min(*to, kAnyAge))
            x.ages = Ages{std::max<qint64>(*from, 0), std::min(*to, kAnyAge)};
        if (x.code.isEmpty())
            x.why = QStringLiteral("it names no case-rate code");
        else if (v[fromAt].isNull())
            x.why = QStringLiteral("it has no lower age, so the range table matched it with no age");
        else if (v[toAt].isNull())
            x.why = QStringLiteral("it has no upper age, so the range table matched it with no age");
        else if (!from)
            x.why = QStringLiteral("its lower age %1 is no whole number of years").arg(shownValue(v[fromAt]));
        else if (!to)
            x.why = QStringLiteral("its upper age %1 is no whole number of years").arg(shownValue(v[toAt]));
        else if (!x.ages)
            x.why = *from > *to ? QStringLiteral("its lower age is above its upper age, so it held no age")
                                : QStringLiteral("no age a patient can have lies between its lower and upper age, so it held no age");
        else if (v[hoursAt].isNull() || !x.hours)
            x.why = QStringLiteral("it holds no whole number of hours");
        else if (*x.hours < 0 || *x.hours > kMostHours)
            x.why = QStringLiteral("its hours are not from 0 to %1").arg(kMostHours);
        all << x;
    }
    // Two ranges of a code sharing an age gave that age the hours of whichever came first, in an
    // order no statement asked for: where their hours differ both stay (a row kept for another
    // reason counts, since it answered its ages too).
    const auto hoursRead = [&](const Range &x) {
        const QVariant &h = rows.values[x.row][hoursAt];
        return h.isNull() ? QString::number(kHoursWithoutTerm) : x.hours ? QString::number(*x.hours) : db::valueText(h);
    };
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j) {
            Range &a = all[i], &b = all[j];
            if (a.code.isEmpty() || a.code != b.code || !a.ages || !b.ages || hoursRead(a) == hoursRead(b))
                continue;
            const Ages common{std::max(a.ages->first, b.ages->first), std::min(a.ages->second, b.ages->second)};
            if (common.first > common.second)
                continue;
            const auto clash = [&](const Range &other) {
                return QStringLiteral("it shares ages %1 to %2 with the stay condition %3, which asks other hours, and the range table gave those "
                                      "ages the hours of whichever of the two the database returned first")
                    .arg(common.first)
                    .arg(common.second)
                    .arg(range(other.row));
            };
            const QString whyA = clash(b), whyB = clash(a);
            if (a.why.isEmpty())
                a.why = whyA;
            if (b.why.isEmpty())
                b.why = whyB;
        }
    QHash<QString, QVector<Range>> byCode;
    QStringList codes;
    for (int k = 0; k < all.size(); ++k) {
        const Range &x = all[k];
        if (x.why.isEmpty()) {
            if (!byCode.contains(x.code))
                codes << x.code;
            byCode[x.code].append(x);
            continue;
        }
        // Rows alike in every column are each named, by their place among them.
        int alike = 0, place = 0;
        for (int m = 0; m < all.size(); ++m)
            if (!all[m].why.isEmpty() && sameRow(rows.values[all[m].row], rows.values[x.row])) {
                ++alike;
                if (m <= k)
                    ++place;
            }
        tell(c, &toVersion7, QStringLiteral("the case-rate stay condition %1%2 is kept in Medicare..tbMedCaseRateCondition, not carried into the "
                                            "case-rate terms: %3. Enter it as a term of its case rate (Options > Build File > ICD/RVS, View) if it applies.")
                                 .arg(range(x.row), alike > 1 ? QStringLiteral(" (row %1 of %2 alike in every column)").arg(place).arg(alike) : QString(), x.why));
    }
    for (const QString &code : std::as_const(codes)) {
        QVector<Range> ranges = byCode.value(code);
        std::stable_sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return *a.ages < *b.ages; });
        // The ages earlier terms of the code hold (its own in force first).
        QVector<Ages> held;
        const db::Recordset own = c.open(QStringLiteral("SELECT Terms, Age FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ? AND Status = 1"), {code});
        for (const QVariantList &t : own.rows())
            if (const Ages ages = agesOf(t[0].toInt(), t[1].toLongLong()); ages.first <= ages.second)
                held << ages;
        int number = c.scalar(QStringLiteral("SELECT COALESCE(MAX(TermNum), 0) FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ?"), {code}).toInt();
        if (number > 0)
            tell(c, &toVersion7, QStringLiteral("case rate %1 already had terms of its own (1 to %2); its stay conditions follow them as terms %3 on.")
                                     .arg(code).arg(number).arg(number + 1));
        const auto addTerm = [&](int condition, const QVariant &age, qint64 hours) {
            c.execute(QStringLiteral("INSERT INTO Medicare..tbmed_CaseRateTerms (CRCode, TermNum, Age, Terms, Hours, Status) VALUES (?, ?, ?, ?, ?, 1)"),
                      {code, ++number, age, condition, hours});
            return QStringLiteral("term %1 (%2, %3 hours)").arg(number).arg(conditionText(condition, age)).arg(hours);
        };
        const QVariant noAge{QMetaType(QMetaType::Int)};
        for (const Range &r : std::as_const(ranges)) {
            const auto [from, to] = *r.ages;
            QStringList terms;
            bool band = false;
            if (from == 0 && to == kAnyAge) {
                terms << addTerm(kAll, noAge, *r.hours);
            } else if (from == to) {
                terms << addTerm(kOnly, int(from), *r.hours);
            } else if (from == 0) {
                terms << addTerm(kBelow, int(to + 1), *r.hours);
            } else if (to == kAnyAge) {
                terms << addTerm(kAbove, int(from - 1), *r.hours);
            } else {
                band = true;
                if (!allHeld(held, {0, from - 1}))
                    terms << addTerm(kBelow, int(from), kHoursWithoutTerm);
                terms << addTerm(kBelow, int(to + 1), *r.hours);
                held << Ages{0, from - 1};
            }
            // What the site kept beside the range, which no term holds.
            QStringList kept;
            for (const QString &column : std::as_const(siteColumns))
                if (const QVariant &value = rows.values[r.row][rows.column(column)]; !value.isNull())
                    kept << column + QLatin1Char(' ') + shownValue(value);
            if (band || !kept.isEmpty())
                tell(c, &toVersion7, QStringLiteral("the case-rate stay condition %1 is carried as %2%3%4.")
                                         .arg(range(r.row), terms.join(QStringLiteral(" and ")),
                                              terms.size() > 1 ? QStringLiteral(" (the first asks the younger ages the hours of a case rate without terms)")
                                                               : QString(),
                                              kept.isEmpty() ? QString()
                                                             : QStringLiteral("; the range table's own %1, which no term keeps, held %2")
                                                                   .arg(kept.size() > 1 ? QStringLiteral("columns") : QStringLiteral("column"),
                                                                        kept.join(QStringLiteral(", ")))));
            held << *r.ages;
            deleteRow(c, table, rows.address[r.row]);
        }
    }
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt() == 0)
        c.execute(QStringLiteral("DROP TABLE %1").arg(table));
}

void toVersion7(db::Connection &c)
{
    db::schema::dropPrimaryKey(c, QStringLiteral("Medicare"), QStringLiteral("tbMed_procedures"));
    if (c.tableExists(QStringLiteral("Medicare"), QStringLiteral("tbMedCaseRateCondition")))
        stayConditionsToTerms(c);
}

// Version 8: one row per employee and menu in the users' rights, and one home for the hospital's
// name and address. Two supervisors saving one clerk's rights at once could leave two rows for a
// menu (which one a sign-in read was row order); rows alike in every column become one, and of
// rows that differ the one that grants the menu stays (the right the menus and HasMenuRight gave
// while any row granted it), each such conflict named in the log with the rows that went, so that
// the unique key on (EmployeeID, MenuID) can stand. The hospital's name and address that Hospital
// Information kept in the claim library's profile move to the hospital information (Patient_Data..
// tbHospitalInfo), which every report header reads; the profile's were the ones a clerk edited. A
// name or address they replace is named in the log.
void oneRightPerMenu(db::Connection &c)
{
    const QString table = QStringLiteral("Medicare..tbMedUserSetting");
    const StoredRows rows = storedRows(c, table, QStringLiteral("EmployeeID, MenuID"));
    const int employee = rows.column(QStringLiteral("EmployeeID")), menu = rows.column(QStringLiteral("MenuID")), status = rows.column(QStringLiteral("Status"));
    for (int first = 0; first < rows.values.size();) {
        const QVariantList &head = rows.values[first];
        int end = first + 1;
        while (end < rows.values.size() && !head[employee].isNull() && !head[menu].isNull()
               && sameRow({rows.values[end][employee], rows.values[end][menu]}, {head[employee], head[menu]}))
            ++end;
        if (end - first > 1) {
            int kept = first;
            for (int r = first; r < end; ++r)
                if (db::valueBool(rows.values[r][status]) && !db::valueBool(rows.values[kept][status]))
                    kept = r;
            QStringList differing;
            for (int r = first; r < end; ++r) {
                if (r == kept)
                    continue;
                if (!sameRow(rows.values[r], rows.values[kept]))
                    differing << describeRow(rows, rows.values[r], {QStringLiteral("EmployeeID"), QStringLiteral("MenuID")});
                deleteRow(c, table, rows.address[r]);
            }
            if (!differing.isEmpty())
                tell(c, &toVersion8, QStringLiteral("the rights of user %1 for menu %2 were stored in rows that differ; the row kept is %3 (%4 the menu); "
                                                    "the rows removed were: %5. Check the user's rights in Options > User Setting.")
                                         .arg(db::valueText(head[employee]), db::valueText(head[menu]),
                                              describeRow(rows, rows.values[kept], {QStringLiteral("EmployeeID"), QStringLiteral("MenuID")}),
                                              db::valueBool(rows.values[kept][status]) ? QStringLiteral("granting") : QStringLiteral("not granting"),
                                              differing.join(QStringLiteral("; "))));
        }
        first = end;
    }
}

void hospitalNameFromProfile(db::Connection &c)
{
    const db::Recordset profile = c.open(QStringLiteral("SELECT HospitalName, Address FROM Medicare..tbMedHospitalProfile LIMIT 1"));
    const QString name = profile.text("HospitalName").trimmed(), address = profile.text("Address").trimmed();
    if (name.isEmpty() && address.isEmpty())
        return;
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbHospitalInfo")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1) VALUES (?, ?)"),
                  {profile.text("HospitalName"), profile.text("Address")});
    const db::Recordset info = c.open(QStringLiteral("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo"));
    const auto replace = [&](const QString &column, const QString &what, const QString &now) {
        QStringList replaced;
        for (const QVariantList &r : info.rows()) {
            const QString before = db::valueText(r[column == QLatin1String("Company") ? 0 : 1]);
            if (!before.trimmed().isEmpty() && before != now && !replaced.contains(before))
                replaced << before;
        }
        c.execute(QStringLiteral("UPDATE Patient_Data..tbHospitalInfo SET %1 = ?").arg(column), {now});
        for (const QString &before : std::as_const(replaced))
            tell(c, &toVersion8, QStringLiteral("the hospital's %1 in the hospital information, \"%2\", is replaced by \"%3\", the %1 Hospital Information "
                                                "kept in the claim profile.")
                                     .arg(what, before, now));
    };
    if (!name.isEmpty())
        replace(QStringLiteral("Company"), QStringLiteral("name"), profile.text("HospitalName"));
    if (!address.isEmpty())
        replace(QStringLiteral("Address1"), QStringLiteral("address"), profile.text("Address"));
}

void toVersion8(db::Connection &c)
{
    oneRightPerMenu(c);
    hospitalNameFromProfile(c);
}

// Version 9: the hospital's address in one line. Claim forms printed the address from the
// profile's street, barangay, municipality, province and zip code, which Hospital Information
// never changed; they now read the parts from the one line it edits (Patient_Data..
// tbHospitalInfo.Address1). Where that line is empty, it becomes the profile's parts joined, so
// that a hospital whose address was only in its parts prints it as before.
void toVersion9(db::Connection &c)
{
    if (!c.scalar(QStringLiteral("SELECT COALESCE(MAX(TRIM(Address1)), '') FROM Patient_Data..tbHospitalInfo")).toString().isEmpty())
        return;
    const db::Recordset profile = c.open(QStringLiteral("SELECT Address, Street, Barangay, Municipality, Province, ZipCode "
                                                        "FROM Medicare..tbMedHospitalProfile LIMIT 1"));
    QString line = profile.text("Address").trimmed();
    if (line.isEmpty())
        line = suite::joinAddress({profile.text("Street"), profile.text("Barangay"), profile.text("Municipality"), profile.text("Province"),
                                   profile.text("ZipCode")});
    if (line.isEmpty())
        return;
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbHospitalInfo")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbHospitalInfo (Address1) VALUES (?)"), {line});
    else
        c.execute(QStringLiteral("UPDATE Patient_Data..tbHospitalInfo SET Address1 = ?"), {line});
}

// Version 10: a payment row holds the hospital's part alone (shared/Receivables.h). The payment
// entry used to add the doctors' payments of a case-rate claim to its net amount, while the doctors'
// fee lines recorded them too, so that they counted twice (and once more on each further receipt).
// Such a row is told by its figures: its Amount + Tax exceeds its four categories by exactly the
// doctors' payments of the claim. That excess leaves its Amount; the tax stays (PhilHealth withheld
// it of the doctors' fees too). A row posted without the doctors' payments (automatic allocation,
// the batch window) does not match and is kept as it is.
void toVersion10(db::Connection &c)
{
    const db::Recordset rs = c.open(QStringLiteral(
        "SELECT p.IDNum, p.PaymentOrder, COALESCE(p.Amount, 0) + COALESCE(p.Tax, 0) AS Gross, "
        "COALESCE(p.RoomBoardAmt, 0) + COALESCE(p.DrugAmt, 0) + COALESCE(p.OthersAmt, 0) + COALESCE(p.ORAmt, 0) AS Categories, "
        "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) AS Doctors, "
        "(SELECT MAX(a.PackageID) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) AS PackageID "
        "FROM Medicare..tbMedPayment p"));
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const shared::Money gross = shared::Money::fromVariant(rs.valueAt(r, 2)), categories = shared::Money::fromVariant(rs.valueAt(r, 3)),
                            doctors = shared::Money::fromVariant(rs.valueAt(r, 4));
        if (!shared::isCaseRatePackage(db::valueText(rs.valueAt(r, 5))) || !categories.isPositive() || !doctors.isPositive() || gross - categories != doctors)
            continue;
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPayment SET Amount = COALESCE(Amount, 0) - ? WHERE IDNum = ? AND PaymentOrder = ?"),
                  {doctors.toVariant(), rs.valueAt(r, 0), rs.valueAt(r, 1)});
    }
}

// Version 11, the hospital's address: claim form 2 and the mandatory report print the address's
// parts as the hospital keeps them (the profile's Street, Barangay, Municipality, Province,
// ZipCode), no longer split from the one line, which a line written without commas left without
// city and province. A kept part is never replaced or cut: the line fills only the parts that are
// empty, and only where it names them without doubt and agrees with those kept
// (suite::fillAddressParts); a line and parts that disagree are left for the administrator, whom
// Hospital Information shows both.
void keepAddressParts(db::Connection &c)
{
    const db::Recordset profile = c.open(QStringLiteral("SELECT Street, Barangay, Municipality, Province, ZipCode FROM Medicare..tbMedHospitalProfile LIMIT 1"));
    if (profile.isEmpty())
        return; // the parts are read from the line
    const suite::AddressParts kept{profile.text("Street"), profile.text("Barangay"), profile.text("Municipality"), profile.text("Province"),
                                   profile.text("ZipCode")};
    const suite::AddressParts filled =
        suite::fillAddressParts(kept, c.scalar(QStringLiteral("SELECT COALESCE(MAX(Address1), '') FROM Patient_Data..tbHospitalInfo")).toString());
    // Only a part that was empty is written: the others keep what they hold, NULL included.
    const std::pair<const char *, const QString *> filledParts[] = {{"Street", &filled.street},
                                                                    {"Barangay", &filled.barangay},
                                                                    {"Municipality", &filled.municipality},
                                                                    {"Province", &filled.province},
                                                                    {"ZipCode", &filled.zipCode}};
    for (const auto &[column, now] : filledParts)
        if (*now != profile.text(QString::fromLatin1(column)).trimmed())
            c.execute(QStringLiteral("UPDATE Medicare..tbMedHospitalProfile SET %1 = ?").arg(QString::fromLatin1(column)), {*now});
}

// Version 11, the printed signatory: an older version set the report signatory to a signatory's
// name and capacity whichever way its state was switched, and kept them when that signatory was
// edited, so that deleting it later did not stop it printing. The printed signatory is tied to
// the code of the listed signatory with its name and capacity (the active one where several
// have them), the names compared as step 12 compares a member's (blanks run together, letters in
// any case). One that no listed signatory has (the list edited since, or never listed) is kept as
// it prints, untied, and named in the log for the administrator to pick the signatory again.
QString sameName(const QString &text) { return text.simplified().toUpper(); }

void tieReportSignatory(db::Connection &c)
{
    const db::Recordset printed = c.open(QStringLiteral("SELECT Name, Capacity, COALESCE(SignatoryID, '') AS SignatoryID FROM Medicare..tbMedReportSignatory"));
    if (printed.RecordCount() != 1 || !printed.text("SignatoryID").trimmed().isEmpty())
        return;
    const db::Recordset listed = c.open(QStringLiteral("SELECT SignatoryID, Name, Designation, COALESCE(Active, 0) AS Active FROM Medicare..tbMedSignatory"));
    QStringList same, active;
    for (int r = 0; r < listed.RecordCount(); ++r) {
        if (sameName(db::valueText(listed.valueAt(r, 1))) != sameName(printed.text("Name"))
            || sameName(db::valueText(listed.valueAt(r, 2))) != sameName(printed.text("Capacity")))
            continue;
        same << db::valueText(listed.valueAt(r, 0)).trimmed();
        if (db::valueBool(listed.valueAt(r, 3)))
            active << same.last();
    }
    if (same.size() == 1 || active.size() == 1) {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedReportSignatory SET SignatoryID = ?"), {same.size() == 1 ? same.first() : active.first()});
        return;
    }
    const QString who = QStringLiteral("\"%1\", \"%2\"").arg(printed.text("Name"), printed.text("Capacity"));
    if (same.isEmpty())
        tell(c, &toVersion11, QStringLiteral("the signatory the claim papers print, %1, is not on the list of signatories; the papers keep printing it. "
                                             "Pick the signatory to print in Options > Build File > Signatories.")
                                  .arg(who));
    else
        tell(c, &toVersion11, QStringLiteral("the signatory the claim papers print, %1, is listed %2 times (codes %3), none of them alone active; the "
                                             "papers keep printing it. Pick the signatory to print in Options > Build File > Signatories.")
                                  .arg(who)
                                  .arg(same.size())
                                  .arg(same.join(QStringLiteral(", "))));
}

void toVersion11(db::Connection &c)
{
    keepAddressParts(c);
    tieReportSignatory(c);
}

// Version 12: one form of a member's number. An earlier version stored a new member's twelve
// digits as typed ("190899123450") where the screens look a member up in the 2-9-1 form
// ("19-089912345-0"), so that his claims opened without him and a plain save blanked him. Every
// complete number the program's own tables keep takes the form suite::memberNumberAsStored gives,
// so that every screen, list and report that joins on it finds him. Where one number has rows
// under several forms, a merge never takes values from two records into one row: a row that says
// nothing another does not (the same values, or blanks where the other has them) becomes that
// other's one row; records that disagree stay whole, the one under the 2-9-1 form (else the
// first) under that form, each other under the number as it was stored, where the claims filed
// with it keep pointing (suite::memberNumberAsKept). Rows are compared in every column they hold (a
// site's own columns too, which the program does not declare), and a record's row is renamed in
// place, so that it keeps every value it holds. Rows are told apart by their address, never by
// their number, since a member table without its key may hold one text in several rows: rows
// alike are kept once; records that differ under one text are kept apart as above (those that
// stay under the very text, which nothing tells apart, are logged as such), and the claims filed
// with that text keep naming the record kept under it. Each pair kept apart goes to the activity log, and
// the administrator is shown them after he signs in. A confinement in another hospital
// moved onto a line its claim already has under the new form gets the next free line. The
// patient registry's numbers (Patient_Data) are the registry's: every reader here takes them
// through the same reader.
QString storedMemberForm(const QVariant &value)
{
    const QString text = db::valueText(value);
    return suite::isCompleteMemberNumber(text) ? suite::memberNumberAsStored(text) : text;
}

// Blank: no value, empty text, or the unset date.
bool isBlankValue(const QVariant &v)
{
    const QString text = db::valueText(v).trimmed();
    return text.isEmpty() || text.startsWith(QLatin1String("1900-01-01"));
}

QString comparable(const QVariant &v) { return db::valueText(v).simplified().toUpper(); }

// Whether record `a` says nothing that `b` does not: each value `a` holds, `b` holds the same.
bool saysNoMore(const QVariantList &a, const QVariantList &b)
{
    for (int i = 0; i < a.size(); ++i)
        if (!isBlankValue(a[i]) && (isBlankValue(b[i]) || comparable(a[i]) != comparable(b[i])))
            return false;
    return true;
}

// A member row's name for the log: "DELA CRUZ, JUAN".
QString memberName(const StoredRows &rows, const QVariantList &values)
{
    const int last = rows.column(QStringLiteral("LastName")), given = rows.column(QStringLiteral("FirstName"));
    QStringList parts;
    for (const int i : {last, given})
        if (i >= 0 && !db::valueText(values[i]).trimmed().isEmpty())
            parts << db::valueText(values[i]).trimmed();
    return parts.join(QStringLiteral(", "));
}

// A stored member number as the log names it: a character that shows nothing (a byte-order mark, a
// zero-width space, a soft hyphen) or a blank other than a space written as its code ("<U+FEFF>"),
// and the number between quotes where a blank opens or ends it, so that the administrator reads
// what is stored; a plain number as it is.
QString loggedNumber(const QString &number)
{
    QString out;
    for (const char32_t point : number.toUcs4()) {
        const bool shown = QChar::isPrint(point) && (point == U' ' || !QChar::isSpace(point));
        out += shown ? QString::fromUcs4(&point, 1) : QStringLiteral("<U+%1>").arg(uint(point), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out.startsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char(' ')) ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

// Makes one row of each record of a number, as above; returns the number each stored text is kept
// under now (the texts not named keep their stored form).
QHash<QString, QString> mergeMemberRows(db::Connection &c)
{
    // Every column the member rows hold (a site's own too), but the number and what is kept from it.
    const QString table = QStringLiteral("Medicare..tbMedMember");
    const StoredRows all = storedRows(c, table, QStringLiteral("MemberNumber"));
    const db::schema::Table *declared = db::schema::findTable(QStringLiteral("Medicare"), QStringLiteral("tbMedMember"));
    const int numberAt = all.column(QStringLiteral("MemberNumber"));
    QVector<int> compared;
    for (int i = 0; i < all.columns.size(); ++i) {
        const bool kept = declared && std::any_of(declared->columns.cbegin(), declared->columns.cend(), [&](const db::schema::Column &col) {
                              return !col.keptAs.isEmpty() && col.name.compare(all.columns[i], Qt::CaseInsensitive) == 0;
                          });
        if (i != numberAt && !kept)
            compared << i;
    }
    QVector<int> present; // the rows with a number
    for (int r = 0; r < all.values.size(); ++r)
        if (!all.values[r][numberAt].isNull())
            present << r;
    const auto number = [&](int r) { return db::valueText(all.values[present[r]][numberAt]); };
    const auto record = [&](int r) {
        QVariantList out;
        for (const int i : std::as_const(compared))
            out << all.values[present[r]][i];
        return out;
    };
    QHash<QString, QVector<int>> byForm; // stored form -> its rows
    QStringList forms;
    for (int r = 0; r < present.size(); ++r) {
        const QString stored = storedMemberForm(all.values[present[r]][numberAt]);
        if (!byForm.contains(stored))
            forms << stored;
        byForm[stored].append(r);
    }
    QHash<QString, QString> keptUnder;
    for (const QString &stored : std::as_const(forms)) {
        QVector<int> rows = byForm.value(stored);
        if (rows.size() == 1 && number(rows.first()) == stored)
            continue;
        // The row under the 2-9-1 form first, so that of two that say the same it is the one kept;
        // the others in the order of their numbers (the same on every backend).
        std::sort(rows.begin(), rows.end(), [&](int a, int b) { return number(a) < number(b); });
        std::stable_partition(rows.begin(), rows.end(), [&](int r) { return number(r) == stored; });
        // A record is a row that no other says more than, nor the same before it.
        QVector<int> records;
        for (int i = 0; i < rows.size(); ++i) {
            bool heldElsewhere = false;
            for (int j = 0; j < rows.size() && !heldElsewhere; ++j)
                heldElsewhere = j != i && saysNoMore(record(rows[i]), record(rows[j])) && (j < i || !saysNoMore(record(rows[j]), record(rows[i])));
            if (!heldElsewhere)
                records << rows[i];
        }
        // Each row joins the one record that holds what it says; one that two disagreeing records
        // hold is a record of its own, since neither can be told to be its member.
        QVector<QVector<int>> groups;
        for (const int r : std::as_const(records))
            groups.append({r});
        for (const int r : std::as_const(rows)) {
            if (records.contains(r))
                continue;
            QVector<int> holders;
            for (int g = 0; g < records.size(); ++g)
                if (saysNoMore(record(r), record(records[g])))
                    holders << g;
            if (holders.size() == 1)
                groups[holders.first()].append(r);
            else
                groups.append({r});
        }
        // The record under the 2-9-1 form (else the first) takes that form.
        int first = 0;
        for (int g = 0; g < groups.size(); ++g)
            for (const int r : std::as_const(groups[g]))
                if (number(r) == stored)
                    first = g;
        // A row is deleted or renamed by its address, never by its number: a member table without
        // its key may hold one text in several rows, alike or not.
        QStringList keys;                   // each key a record is kept under, in order
        QHash<QString, QStringList> namesUnder; // key -> the names of the records kept under it
        for (int g = 0; g < groups.size(); ++g) {
            const int kept = groups[g].first();
            const QString key = g == first ? stored : number(kept);
            // A text several records were stored under stays with the record kept under it, so
            // that the claims filed with it keep naming a member.
            for (const int r : std::as_const(groups[g]))
                if (!keptUnder.contains(number(r)) || key == number(r))
                    keptUnder.insert(number(r), key);
            if (!namesUnder.contains(key))
                keys << key;
            namesUnder[key] << memberName(all, all.values[present[kept]]);
            // The record's row stays whole, every column it holds, under its key; the rows that
            // say no more than it go.
            for (const int r : std::as_const(groups[g]))
                if (r != kept)
                    deleteRow(c, table, all.address[present[r]]);
            if (number(kept) != key)
                c.execute(QStringLiteral("UPDATE %1 SET MemberNumber = ? WHERE %2 = ?").arg(table, rowAddress(c)), {key, all.address[present[kept]]});
        }
        // Once: a step run again (a killed program started again) finds the lines logged.
        const auto logOnce = [&](const QString &remark) {
            if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = ?"), {remark}).toInt() == 0)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (userid, remarks, loginperiod, IDNum) VALUES ('', ?, ?, '')"),
                          {remark, c.serverNow()});
        };
        for (const QString &key : std::as_const(keys)) {
            if (key != stored)
                logOnce(QStringLiteral("Member %1 kept apart from member %2: two different records under one number, to reconcile")
                            .arg(loggedNumber(key), loggedNumber(stored)));
            // Records stored under the very same text, which nothing tells apart: each is kept as it
            // was, under that text, and named to the administrator after the upgrade.
            const QStringList names = namesUnder.value(key);
            if (names.size() > 1)
                tell(c, &toVersion12,
                     QStringLiteral("Member %1 is %2 different records stored under the one number (%3), each kept whole under it: to reconcile")
                         .arg(loggedNumber(key))
                         .arg(names.size())
                         .arg(names.join(QStringLiteral("; "))));
        }
    }
    return keptUnder;
}

// The numbers of a column not as the member rows keep them now, each with the number kept.
QVector<std::pair<QString, QString>> membersToRewrite(db::Connection &c, const QString &table, const QHash<QString, QString> &keptUnder)
{
    QVector<std::pair<QString, QString>> out;
    const db::Recordset rs = c.open(QStringLiteral("SELECT DISTINCT MemberNumber FROM Medicare..%1 WHERE MemberNumber IS NOT NULL ORDER BY MemberNumber").arg(table));
    for (const QVariantList &r : rs.rows()) {
        const QString old = db::valueText(r[0]);
        const QString now = keptUnder.value(old, storedMemberForm(old));
        if (now != old)
            out.append({old, now});
    }
    return out;
}

// Version 13, the hospital's PhilHealth code: Hospital Information keeps the accreditation number
// in the profile (Medicare..tbMedHospitalProfile.AccreditationNumber), and every reader now reads
// it there: the claim forms, the reports, the electronic claim file and the online checks, which
// read Medicare..tbMedHospital.HospitalCode before. A code kept only in that column moves to the
// profile; where both hold one, the profile's (the one the clerk sees and edits) stays. The old
// column is no longer read.
void oneHospitalCode(db::Connection &c)
{
    const QString code = c.scalar(QStringLiteral("SELECT COALESCE(MAX(TRIM(HospitalCode)), '') FROM Medicare..tbMedHospital")).toString();
    if (code.isEmpty())
        return;
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospitalProfile")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedHospitalProfile (AccreditationNumber) VALUES (?)"), {code});
    else
        c.execute(QStringLiteral("UPDATE Medicare..tbMedHospitalProfile SET AccreditationNumber = ? WHERE COALESCE(TRIM(AccreditationNumber), '') = ''"),
                  {code});
}

// Version 13, package 1: it means "no case rate" wherever a claim's package is read, but on a
// database made without the sample the case-rate maintenance gave number 1 to the hospital's first
// case rate, whose claims then computed nothing. Such a package (any package 1 but the "NONE" row
// without amounts) takes the next free number, with the codes bound to it and the newborn package
// setting that names it; package 1 becomes "no case rate" again (installed at start-up). Claims
// stored with package 1 were computed as claims without a case rate and keep it: a recompute
// finds the case rate of their code.
void packageOneIsNoCaseRate(db::Connection &c)
{
    const db::Recordset one = c.open(QStringLiteral("SELECT COALESCE(TRIM(UPPER(Package)), '') AS Package, COALESCE(Amount, 0) AS Amount, "
                                                    "COALESCE(PF, 0) AS PF FROM Medicare..tbMedPackage WHERE PackageID = '1'"));
    if (one.isEmpty())
        return;
    if (one.text(QStringLiteral("Package")) == QLatin1String("NONE") && one.money(QStringLiteral("Amount")).isZero()
        && one.money(QStringLiteral("PF")).isZero())
        return;
    const QString next = QString::number(shared::nextPackageNumber(c));
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET PackageID = ? WHERE PackageID = '1'"), {next});
    c.execute(QStringLiteral("UPDATE Medicare..tbMed_MedicalCaseRates SET PackageID = ? WHERE PackageID = '1'"), {next});
    c.execute(QStringLiteral("UPDATE Medicare..tbMed_procedures SET PackageID = ? WHERE PackageID = '1'"), {next});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET NewBornPackageID = ? WHERE TRIM(NewBornPackageID) = '1'"), {next});
}

void toVersion12(db::Connection &c)
{
    const QHash<QString, QString> keptUnder = mergeMemberRows(c);
    for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbMedQualityObjective"})
        for (const auto &[old, now] : membersToRewrite(c, QString::fromLatin1(table), keptUnder))
            c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberNumber = ? WHERE MemberNumber = ?").arg(QLatin1String(table)), {now, old});
    // Confinements in other hospitals are numbered per claim and member: a line taken under the
    // new form moves to the claim's next free line first.
    for (const auto &[old, now] : membersToRewrite(c, QStringLiteral("tbPHICOtherHospital"), keptUnder)) {
        const db::Recordset lines = c.open(QStringLiteral("SELECT o.Idnum, o.OrderNum FROM Medicare..tbPHICOtherHospital o WHERE o.MemberNumber = ? "
                                                          "AND o.Idnum IS NOT NULL AND EXISTS (SELECT 1 FROM Medicare..tbPHICOtherHospital n "
                                                          "WHERE n.Idnum = o.Idnum AND n.MemberNumber = ? AND n.OrderNum = o.OrderNum) ORDER BY o.Idnum, o.OrderNum"),
                                           {old, now});
        for (const QVariantList &l : lines.rows()) {
            const int free = c.scalar(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) + 1 FROM Medicare..tbPHICOtherHospital "
                                                     "WHERE Idnum = ? AND MemberNumber IN (?, ?)"),
                                      {l[0], old, now})
                                 .toInt();
            c.execute(QStringLiteral("UPDATE Medicare..tbPHICOtherHospital SET OrderNum = ? WHERE Idnum = ? AND MemberNumber = ? AND OrderNum = ?"),
                      {free, l[0], old, l[1]});
        }
        c.execute(QStringLiteral("UPDATE Medicare..tbPHICOtherHospital SET MemberNumber = ? WHERE MemberNumber = ?"), {now, old});
    }
}

void toVersion13(db::Connection &c)
{
    oneHospitalCode(c);
    packageOneIsNoCaseRate(c);
}

// Version 14: one number per official receipt. An earlier version looked a receipt typed without
// its "OR" ("7005") up as the cashier spells it ("OR7005"; at site QELT "OR7005N") but counted
// what it carried, and stored the payment, under the number as typed, so that one receipt's
// payments lay under two numbers and it was charged past its amount. A payment row's or a
// doctor's payment's receipt number that the site's look-up finds under another spelling takes
// that spelling, so that every window, list and report counts the receipt's payments under its
// one number; a number the look-up does not find stays as stored.
void oneReceiptNumber(db::Connection &c)
{
    const QString site = shared::storedClientName(c);
    const QString account = c.scalar(QStringLiteral("SELECT COALESCE(MAX(AccountNum), '') FROM Medicare..tbMedHospital")).toString();
    const std::pair<const char *, const char *> columns[] = {{"tbMedPayment", "ORNumber"}, {"tbMedDoctors", "ornumber"}};
    for (const auto &[table, column] : columns) {
        const db::Recordset stored = c.open(QStringLiteral("SELECT DISTINCT %1 FROM Medicare..%2 WHERE COALESCE(TRIM(%1), '') <> '' ORDER BY %1")
                                                .arg(QLatin1String(column), QLatin1String(table)));
        for (const QVariantList &r : stored.rows()) {
            const QString number = db::valueText(r[0]);
            const std::optional<shared::CashierReceipt> receipt = shared::cashierReceipt(c, site, account, number);
            if (receipt && receipt->number != number)
                c.execute(QStringLiteral("UPDATE Medicare..%1 SET %2 = ? WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                          {receipt->number, number});
        }
    }
}

void toVersion14(db::Connection &c) { oneReceiptNumber(c); }

// Version 15: the member number's digits are indexed by the database function NumberDigits, which
// also reads a digit of another script as its ASCII digit (suite::memberNumberDigits), so that a
// number an earlier version stored in fullwidth digits is found under its digits as any other
// form is. The indexes of the earlier expression, which read such a number as other text, go; the
// new ones are made after the steps.
void toVersion15(db::Connection &c)
{
    for (const char *table : {"tbmedpatient", "tbmedmember"})
        c.execute(QStringLiteral("DROP INDEX IF EXISTS Medicare.ix_%1_replace_replace_replace_membernumber").arg(QLatin1String(table)));
}

// Version 16: the member number's digits are kept in a plain column beside the number
// (MemberDigits, which the program's connection keeps as NumberDigits gives it, now folding every
// dash and blank: a tab, a no-break space), indexed as any column, so that the ordinary sqlite3
// tool, which has no NumberDigits, checks, compacts, dumps and restores the files whole. The
// indexes over the function go; the column is filled and indexed after the steps.
void toVersion16(db::Connection &c)
{
    for (const char *table : {"tbmedpatient", "tbmedmember"})
        c.execute(QStringLiteral("DROP INDEX IF EXISTS Medicare.ix_%1_numberdigits_membernumber").arg(QLatin1String(table)));
}

// Version 17: what was bought or done outside has one home, claim form 2's row e
// (tbMedClaim: its actual charge, PhilHealth's and the patient's part, and LabOutside, the part
// of it that is examinations). An earlier version kept the current screen's two boxes of
// purchases and examinations apart in the computation's row (tbMedActual.DrugsOutside and
// LabOutside), which the older screens never wrote and the claim file read, and made claim form
// 2's row only when its rows a to d changed. Every claim's boxes move: a claim without claim form
// 2's row gets one holding row e alone (its rows a to d are none, as they read before), and a row
// e that holds no actual charge takes the two boxes as it (all of it the patient's, PhilHealth's
// part as stored); a row e of its own stays, with as much of it examinations as the box said
// (never more than row e), named in the log wherever that moves its examinations part or the boxes
// said another total. A box below 0.00 is no purchase: it is not carried into row e, and the log
// keeps what it held, since the two boxes then follow row e as every claim's do (the computation's
// two columns hold row e's parts).
void outsideInRowE(db::Connection &c, Step step)
{
    const db::Recordset boxes = c.open(QStringLiteral("SELECT a.IDNum, COALESCE(a.DrugsOutside, 0) AS Drugs, COALESCE(a.LabOutside, 0) AS Lab, "
                                                      "COALESCE(m.ActualOutside, 0) AS Actual, COALESCE(m.MedOutside, 0) AS Med, "
                                                      "CASE WHEN m.IDNum IS NULL THEN 0 ELSE 1 END AS HasRow, COALESCE(m.LabOutside, 0) AS RowLab "
                                                      "FROM Medicare..tbMedActual a "
                                                      "LEFT JOIN Medicare..tbMedClaim m ON m.IDNum = a.IDNum "
                                                      "WHERE a.IDNum IS NOT NULL AND (COALESCE(a.DrugsOutside, 0) <> 0 OR COALESCE(a.LabOutside, 0) <> 0)"));
    const shared::Money none;
    for (int r = 0; r < boxes.RecordCount(); ++r) {
        const QVariant id = boxes.valueAt(r, 0);
        const QString claim = db::valueText(id);
        const shared::Money drugs = shared::Money::fromVariant(boxes.valueAt(r, 1)), lab = shared::Money::fromVariant(boxes.valueAt(r, 2));
        const shared::Money actual = shared::Money::fromVariant(boxes.valueAt(r, 3)), med = shared::Money::fromVariant(boxes.valueAt(r, 4));
        const bool hasRow = boxes.valueAt(r, 5).toInt() == 1;
        const shared::Money rowLab = shared::Money::fromVariant(boxes.valueAt(r, 6));
        const shared::Money outside = std::max(drugs, none) + std::max(lab, none);
        if (drugs.isNegative() || lab.isNegative())
            tell(c, step, QStringLiteral("claim %1: the purchases box held %2 and the examinations box %3; an amount below 0.00 is no purchase: "
                                         "it is not carried into claim form 2's row e, and the two boxes now hold row e's parts as every claim's "
                                         "do. Enter what was bought or done outside on claim form 2.")
                              .arg(claim, drugs.display(), lab.display()),
                 claim);
        if (!hasRow) {
            if (outside.isZero())
                continue;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside, MedOutside, PatientOutside, LabOutside) VALUES (?, ?, 0, ?, ?)"),
                      {id, outside.toVariant(), outside.toVariant(), std::max(lab, none).toVariant()});
            tell(c, step, QStringLiteral("claim %1: the purchases %2 and examinations %3 of the current screen's boxes are now claim form 2's row e "
                                         "(%4, the patient's).")
                              .arg(claim, std::max(drugs, none).display(), std::max(lab, none).display(), outside.display()),
                 claim);
        } else if (actual.isZero()) {
            if (outside.isZero())
                continue;
            const shared::Money patient = std::max(outside - med, none);
            c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET ActualOutside = ?, PatientOutside = ?, LabOutside = ? WHERE IDNum = ?"),
                      {outside.toVariant(), patient.toVariant(), std::max(lab, none).toVariant(), id});
            tell(c, step, QStringLiteral("claim %1: the purchases %2 and examinations %3 of the current screen's boxes are now claim form 2's row e, "
                                         "which held no actual charge (%4: PhilHealth's part %5 as it stood, the patient's %6).")
                              .arg(claim, std::max(drugs, none).display(), std::max(lab, none).display(), outside.display(), med.display(), patient.display()),
                 claim);
        } else {
            const shared::Money examinations = std::clamp(lab, none, actual);
            if (outside == actual && examinations == rowLab)
                continue;
            c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET LabOutside = ? WHERE IDNum = ?"), {examinations.toVariant(), id});
            tell(c, step, QStringLiteral("claim %1: the current screen's boxes held purchases %2 and examinations %3 (%4), claim form 2's row e "
                                         "%5 with %6 of it examinations; row e stays, with %7 of it examinations.")
                              .arg(claim, drugs.display(), lab.display(), outside.display(), actual.display(), rowLab.display(), examinations.display()),
                 claim);
        }
    }
    // The computation's two parts follow row e.
    const db::Recordset rows = c.open(QStringLiteral("SELECT a.IDNum, COALESCE(m.ActualOutside, 0) - COALESCE(m.LabOutside, 0) AS Drugs, "
                                                     "COALESCE(m.LabOutside, 0) AS Lab FROM Medicare..tbMedActual a JOIN Medicare..tbMedClaim m ON m.IDNum = a.IDNum "
                                                     "WHERE COALESCE(a.DrugsOutside, 0) <> COALESCE(m.ActualOutside, 0) - COALESCE(m.LabOutside, 0) "
                                                     "OR COALESCE(a.LabOutside, 0) <> COALESCE(m.LabOutside, 0)"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET DrugsOutside = ?, LabOutside = ? WHERE IDNum = ?"),
                  {rows.valueAt(r, 1), rows.valueAt(r, 2), rows.valueAt(r, 0)});
}

void toVersion17(db::Connection &c) { outsideInRowE(c, &toVersion17); }

// Version 18: the purchases a database upgraded to version 17 before that step moved every
// claim's still hold in the current screen's two boxes (a claim that had no claim form 2 row, whose
// boxes the step left where they were) become the claim's row e, as step 17 now moves them. A
// claim whose boxes follow its row e has nothing to move.
void toVersion18(db::Connection &c) { outsideInRowE(c, &toVersion18); }

// Version 19: an invisible format character in a member number (a byte-order mark, a zero-width
// space, a soft hyphen, a word joiner) is read as the blank it stands for, by the digits key and by
// the number's one form (suite::memberNumberAsStored); the key is kept by triggers of the files
// that a start reads instead of every row. A number that opens with a byte-order mark, which
// PostgreSQL's client library drops from what it reads and SQLite from what a statement binds, is
// stored with a blank there; then the forms of one number
// merge as in version 12, where they now agree, and stay apart where they do not. The keys are set
// again after the steps.
void toVersion19(db::Connection &c)
{
    server::schema::leadingMarksAsBlanks(c);
    toVersion12(c);
}

// Version 20: every value a claim keeps in more than one table (suite::claim_values) stands in its
// followers as its leading home holds it. An earlier version's saves left some followers as they
// were (the split case rates' row kept no case-rate codes), which the claim's next save then wrote,
// edited or not. Each value whose keeper is the same whichever window saves (the followers take
// the leader's) is brought in line on every claim by that keeper, as a save does; a follower that
// held a value of its own, which the leader's replaces, is named in the log with the claim. (A
// doctor's fee and row e, whose homes follow one another by the window that saves, after its
// question, are kept by their saves.)

// A follower's rows of every claim: each row's values as the log names them, in one order, and
// whether any of them holds a value (not blank).
struct FollowerRows {
    QHash<QString, QStringList> rows;
    QSet<QString> holding;
};

FollowerRows followerRows(db::Connection &c, const QString &table, const QStringList &columns)
{
    FollowerRows out;
    // The names are the list's declared ones, never input.
    const db::Recordset rs = c.open(QStringLiteral("SELECT TRIM(IDNum) AS IDNum, %1 FROM %2 WHERE IDNum IS NOT NULL").arg(columns.join(QStringLiteral(", ")), table));
    for (const QVariantList &r : rs.rows()) {
        const QString claim = db::valueText(r[0]);
        QStringList cells;
        for (int i = 1; i < r.size(); ++i) {
            cells << shownValue(r[i]);
            if (!isBlankValue(r[i]))
                out.holding.insert(claim);
        }
        out.rows[claim] << cells.join(QStringLiteral(", "));
    }
    for (QStringList &rows : out.rows)
        rows.sort();
    return out;
}

void claimValuesInLine(db::Connection &c)
{
    using namespace suite::claim_values;
    struct Follower {
        QString value, table;
        QStringList columns;
        FollowerRows before;
    };
    QVector<Keeper> keepers;
    QVector<Follower> followers;
    for (const ClaimValue &v : claimValues()) {
        // One keeper for every window that writes the value (the sample's maker is no window); a
        // window that keeps the homes its own way (a doctor's fee, which the computation's doctors'
        // grid writes the other way round) leaves the value to the saves, which ask first.
        Keeper keeper = nullptr;
        bool one = true;
        for (const Follow &f : v.writers) {
            if (f.writer == Writer::SampleMaker)
                continue;
            one = one && f.keeper && (!keeper || keeper == f.keeper);
            keeper = f.keeper ? f.keeper : keeper;
        }
        if (!keeper || !one)
            continue;
        if (!keepers.contains(keeper))
            keepers << keeper;
        for (const Home &h : v.followers) {
            const db::schema::Table *declared = db::schema::findTable(h.table.section(QStringLiteral(".."), 0, 0), h.table.section(QStringLiteral(".."), 1));
            bool keyed = false;
            for (const db::schema::Column &col : declared ? declared->columns : QVector<db::schema::Column>{})
                keyed = keyed || col.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0;
            if (keyed)
                followers.append({v.what, h.table, h.columns, followerRows(c, h.table, h.columns)});
        }
    }
    const db::Recordset claims = c.open(QStringLiteral("SELECT TRIM(IDNum) FROM Medicare..tbMedPatient WHERE IDNum IS NOT NULL "
                                                       "UNION SELECT TRIM(IDNum) FROM Medicare..tbMedActual WHERE IDNum IS NOT NULL ORDER BY 1"));
    for (const QVariantList &r : claims.rows())
        if (const QString claim = db::valueText(r[0]); !claim.isEmpty())
            for (const Keeper keeper : std::as_const(keepers))
                keeper(c, claim);
    // What a follower held of its own before its leader's took its place.
    for (const Follower &f : std::as_const(followers)) {
        const FollowerRows now = followerRows(c, f.table, f.columns);
        QStringList replaced;
        for (const QString &claim : f.before.holding)
            if (now.rows.value(claim) != f.before.rows.value(claim))
                replaced << claim;
        replaced.sort();
        for (const QString &claim : std::as_const(replaced))
            tell(c, &toVersion20, QStringLiteral("claim %1: %2, kept in line with its leading home: %3 (%4) held %5, now %6.")
                                      .arg(claim, f.value, f.table, f.columns.join(QStringLiteral(", ")), f.before.rows.value(claim).join(QStringLiteral("; ")),
                                           now.rows.value(claim).join(QStringLiteral("; "))),
                 claim);
    }
}

void toVersion20(db::Connection &c) { claimValuesInLine(c); }

const db::schema::UpgradeLadder kLadder{
    {2, "money columns exact to the centavo", &toVersion2},
    {3, "unique keys on the lines of a claim", &toVersion3},
    {4, "one category column for revenue centres", &toVersion4},
    {5, "the sheets of claim form 2 printed as text", &toVersion5},
    {6, "insurer payment columns named as the screens use them, repeated orders renumbered", &toVersion6},
    {7, "procedure codes keyed by code and package, case-rate terms in place of age ranges", &toVersion7},
    {8, "one row per employee and menu in the users' rights, the hospital's name and address in the hospital information", &toVersion8},
    {9, "the hospital's address in one line, its parts read from it", &toVersion9},
    {10, "a case-rate claim's payment rows without the doctors' payments their fee lines record", &toVersion10},
    {11, "the address's parts claim form 2 prints kept as such, the printed signatory tied to its code", &toVersion11},
    {12, "one form of a member's number in every table of the program's own", &toVersion12},
    {13, "the hospital's PhilHealth code in the profile alone, package 1 no case rate", &toVersion13},
    {14, "one number per official receipt in the payment rows and the doctors' payments", &toVersion14},
    {15, "the member number's digits indexed with the digits of every script read as ASCII digits", &toVersion15},
    {16, "the member number's digits kept in a plain indexed column, every dash and blank folded", &toVersion16},
    {17, "what was bought or done outside in claim form 2's row e alone, its examinations part beside it", &toVersion17},
    {18, "the purchases still in the current screen's two boxes moved into claim form 2's row e", &toVersion18},
    {19, "invisible format characters in member numbers read as blanks, the digits key kept by the files' own triggers", &toVersion19},
    {20, "every value a claim keeps in more than one table in line with its leading home", &toVersion20},
};

} // namespace
