// Totals against the rows they add up, on the sample database. In every report of the table each
// amount of a group or report footer that stands in a column of amounts is the sum of the rows its
// section shows; its grand totals are the database's sums over the same claims or payments; and
// the aging buckets of each claim add up to its balance, an overpaid claim's negative one
// included.
#include "SampleReportsFixture.h"

#include "platform/db/Money.h"
#include "platform/report/Report.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using reports::ReportRequest;
using shared::Money;

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

bool isAmount(const report::DrawOp &op)
{
    const int t = op.value.typeId();
    return op.kind == report::DrawOp::Kind::Text && op.fromData && (t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong);
}

// A column of the page: where its texts stand across.
QPair<int, int> columnOf(const report::DrawOp &op) { return {qRound(op.rect.left() * 2), qRound(op.rect.width() * 2)}; }

// The ops of each band of the main report, in the order the bands were laid out.
QVector<QVector<const report::DrawOp *>> opsByBand(const report::Document &doc)
{
    QVector<QVector<const report::DrawOp *>> out(doc.bands.size());
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.band >= 0 && doc.bands[op.band].level == 0)
                out[op.band].append(&op);
    return out;
}

// Footer amounts that are not the sum of the detail amounts of their column in their section (a
// group footer: the rows since the group's header; the report footer: every row).
QStringList totalsThatDisagree(const report::Document &doc)
{
    QStringList out;
    QHash<QPair<int, int>, double> group, report;
    const auto bands = opsByBand(doc);
    for (int b = 0; b < bands.size(); ++b) {
        const report::SectionKind kind = doc.bands[b].kind;
        if (kind == report::SectionKind::GroupHeader)
            group.clear();
        for (const report::DrawOp *op : bands[b]) {
            if (!isAmount(*op))
                continue;
            const double v = op->value.toDouble();
            if (kind == report::SectionKind::Detail) {
                group[columnOf(*op)] += v;
                report[columnOf(*op)] += v;
            } else if (kind == report::SectionKind::GroupFooter || kind == report::SectionKind::ReportFooter) {
                const auto &sums = kind == report::SectionKind::GroupFooter ? group : report;
                const auto s = sums.constFind(columnOf(*op));
                if (s != sums.constEnd() && std::abs(s.value() - v) > 0.005)
                    out << QStringLiteral("%1 prints %2 over rows that add up to %3").arg(op->source, op->text).arg(s.value(), 0, 'f', 2);
            }
        }
    }
    return out;
}

// The amounts the report footers print.
QVector<double> grandTotals(const report::Document &doc)
{
    QVector<double> out;
    const auto bands = opsByBand(doc);
    for (int b = 0; b < bands.size(); ++b)
        if (doc.bands[b].kind == report::SectionKind::ReportFooter)
            for (const report::DrawOp *op : bands[b])
                if (isAmount(*op))
                    out << op->value.toDouble();
    return out;
}

double amount(Money m) { return double(m.centavos()) / 100.0; }

// The sum of a column of the claim ledger feeder over the rows a filter keeps (and, when given,
// of one payment status: 1 under-, 2 over-, 3 fully paid, 4 unpaid).
double ledgerSum(db::Connection &c, const ReportRequest &r, const char *filter, const char *column, int status = -1)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..MedicRep_ClaimLedger"),
                                    {r.StartDate, r.EndDate, QString(), QStringLiteral("D"), QLatin1String(filter), QString(), QString()});
    Money sum;
    for (int row = 0; row < rs.RecordCount(); ++row)
        if (status < 0 || rs.valueAt(row, QStringLiteral("Status")).toInt() == status)
            sum += Money::fromVariant(rs.valueAt(row, QLatin1String(column)));
    return amount(sum);
}

double sqlSum(db::Connection &c, const QString &sql, const QVariantList &params) { return amount(Money::fromVariant(c.scalar(sql, params))); }

class ReportTotalsTest : public testing_support::SampleReportsFixture {
protected:
    // The request of a code on the sample: every claim and payment of the sample's months.
    ReportRequest request(int code, int type)
    {
        ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.UserID = QStringLiteral("CLERK01");
        const QDate today = conn().serverToday();
        r.StartDate = mdy(today.addDays(-400));
        r.EndDate = mdy(today);
        r.ORNumber = conn().scalar(QStringLiteral("SELECT MIN(ORNumber) FROM Medicare..tbMedPayment WHERE Tax > 0")).toString(); // a receipt with tax withheld
        r.FinancialReportFormat = QStringLiteral("NEW");
        return r;
    }

    // `prepare` sets what the requesting window leaves for the viewer to read back.
    const report::Document &run(const ReportRequest &r, const std::function<void()> &prepare = {})
    {
        reports::ReportEntry any;
        any.code = r.WhatReport;
        settingsFor(any);
        if (prepare)
            prepare();
        loaded_ = reports::openRequestedReport(r, conn());
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    reports::LoadedReport loaded_;
};

TEST_P(ReportTotalsTest, FooterTotalsAreTheSumsOfTheRowsShownAndOfTheDatabase)
{
    struct Case {
        int code, type;
        std::function<void(ReportRequest &)> adjust;
        // amounts the report footer must print, from the database
        std::function<QVector<double>(db::Connection &, const ReportRequest &)> expected;
    };
    const auto payments = [](const char *column, const char *where) {
        return [column, where](db::Connection &c, const ReportRequest &r) -> double {
            return sqlSum(c, QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPayment WHERE %2").arg(QLatin1String(column), QLatin1String(where)),
                          QString(QLatin1String(where)).contains(QLatin1String("ORNumber"))
                              ? QVariantList{r.ORNumber}
                              : QVariantList{QDateTime(QDate::fromString(r.StartDate, QStringLiteral("MM/dd/yyyy")), QTime(0, 0)),
                                             QDateTime(QDate::fromString(r.EndDate, QStringLiteral("MM/dd/yyyy")).addDays(1), QTime(0, 0))});
        };
    };
    const char *period = "DatePaid >= ? AND DatePaid < ?";
    const char *receipt = "ORNumber = ?";
    const Case cases[] = {
        // the registers: every amount column of every receipt and of the whole period
        {92, 2, nullptr, [&](db::Connection &c, const ReportRequest &r) {
             return QVector<double>{payments("RoomBoardAmt", period)(c, r), payments("DrugAmt", period)(c, r), payments("Tax", period)(c, r),
                                    payments("Amount", period)(c, r)};
         }},
        {92, 3, nullptr, [&](db::Connection &c, const ReportRequest &r) { return QVector<double>{payments("Tax", receipt)(c, r), payments("Amount", receipt)(c, r)}; }},
        {27, 0, nullptr, [&](db::Connection &c, const ReportRequest &r) { return QVector<double>{payments("OthersAmt", receipt)(c, r), payments("Amount", receipt)(c, r)}; }},
        // the account states, filtered in the query: the totals count only the state's claims
        {54, 4, nullptr, [](db::Connection &c, const ReportRequest &r) { return QVector<double>{ledgerSum(c, r, "", "Claimed", 2)}; }},
        {54, 2, nullptr, [](db::Connection &c, const ReportRequest &r) { return QVector<double>{ledgerSum(c, r, "", "Claimed", 1)}; }},
        {54, 11, nullptr, nullptr},
        // unclaimed refunds: what is still due, never below nothing
        {76, 0, [](ReportRequest &r) { r.FinanceReport = QStringLiteral("R"); },
         [](db::Connection &c, const ReportRequest &r) { return QVector<double>{ledgerSum(c, r, "REFUNDABLE", "Refundable")}; }},
        {76, 0, [](ReportRequest &r) { r.FinanceReport = QStringLiteral("A"); },
         [](db::Connection &c, const ReportRequest &r) { return QVector<double>{ledgerSum(c, r, "", "Refundable"), ledgerSum(c, r, "", "Claimed")}; }},
        // aging by year of discharge, overpaid claims included
        {10, 1, [](ReportRequest &r) { r.YearNumber = QDate::fromString(r.EndDate, QStringLiteral("MM/dd/yyyy")).addMonths(-1).year(); }, nullptr},
        {5, 1, nullptr, nullptr},
        {24, 2, [](ReportRequest &r) { r.PaymentByAPV = false; }, [&](db::Connection &c, const ReportRequest &r) { return QVector<double>{payments("Amount", receipt)(c, r)}; }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 type %2").arg(k.code).arg(k.type).toStdString());
        ReportRequest r = request(k.code, k.type);
        if (k.adjust)
            k.adjust(r);
        const report::Document &doc = run(r);
        EXPECT_GT(doc.recordCount, 0);
        const QStringList wrong = totalsThatDisagree(doc);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
        if (!k.expected)
            continue;
        const QVector<double> printed = grandTotals(doc);
        for (double want : k.expected(conn(), r)) {
            EXPECT_NE(want, 0.0) << "the sample should give the total something to add";
            EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](double v) { return std::abs(v - want) < 0.005; }))
                << "no grand total of " << want;
        }
        // the unclaimed refunds are never below nothing
        if (k.code == 76)
            for (const auto &page : doc.pages)
                for (const report::DrawOp &op : page)
                    EXPECT_FALSE(isAmount(op) && op.value.toDouble() < -0.004) << op.source.toStdString() << " " << op.text.toStdString();
    }
}

// The grand total of a list says what it is and totals every column of amounts and counts the
// list prints: no figure without its label, no column left without its total; where the label
// counts the claims, it counts those the list prints.
TEST_P(ReportTotalsTest, GrandTotalsAreLabelledAndTotalEveryColumn)
{
    const struct Case {
        int code, type;
        const char *patientType = nullptr; // the doctors' fee summaries' patient type (87, 88)
        bool countsClaims = false;         // the label counts the claims whose numbers the rows print first
    } cases[] = {{50, 2}, {50, 3}, {52, 0}, {68, 3}, {32, 0}, {55, 0}, {71, 0}, {66, 0}, {68, 2, nullptr, true}, {79, 0},
                 {87, 0, "Inpatient"}, {87, 0, "Outpatient"}, {87, 0, "Dialysis"}, {87, 0, "All"},
                 {88, 0, "Inpatient", true}, {88, 0, "Outpatient", true}, {88, 0, "Dialysis", true}, {88, 0, "All", true}};
    static const QRegularExpression claimCount(QStringLiteral("\\((\\d+) claims?\\)"));
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 type %2 %3").arg(k.code).arg(k.type).arg(QLatin1String(k.patientType ? k.patientType : "")).toStdString());
        ReportRequest r = request(k.code, k.type);
        if (k.code == 50 && k.type == 2)
            r.StartDate = mdy(conn().serverToday());
        if (k.code == 55 || k.code == 66)
            r.IdNum = conn().scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedPayment")).toString();
        if (k.code == 79)
            r.Title = QStringLiteral("TRANSMITTAL SUMMARY");
        const report::Document &doc = run(r, [&] {
            if (k.patientType)
                reports::frmReportPatientType().Combo1 = QLatin1String(k.patientType);
        });
        ASSERT_GT(doc.recordCount, 0);
        QSet<QPair<int, int>> rows, totals;
        QSet<QString> claims; // the claim numbers the rows print first
        QString label;
        const auto bands = opsByBand(doc);
        for (int b = 0; b < bands.size(); ++b) {
            const report::SectionKind kind = doc.bands[b].kind;
            for (const report::DrawOp *op : bands[b]) {
                // the rows, or the group lines of a summary that prints no detail
                if ((kind == report::SectionKind::Detail || kind == report::SectionKind::GroupFooter) && isAmount(*op))
                    rows.insert(columnOf(*op));
                if (kind == report::SectionKind::ReportFooter && isAmount(*op))
                    totals.insert(columnOf(*op));
                if (kind == report::SectionKind::ReportFooter && op->text.contains(QLatin1String("TOTAL")))
                    label = op->text;
            }
            if (kind == report::SectionKind::Detail && !bands[b].isEmpty())
                claims.insert(bands[b].first()->text);
        }
        EXPECT_FALSE(label.isEmpty()) << "the grand total has no label";
        if (k.countsClaims) {
            const QRegularExpressionMatch counted = claimCount.match(label);
            EXPECT_TRUE(counted.hasMatch()) << label.toStdString();
            EXPECT_EQ(counted.captured(1).toInt(), claims.size()) << label.toStdString();
        }
        for (const auto &column : rows)
            EXPECT_TRUE(totals.contains(column)) << "the column at " << column.first / 2.0 << " pt has no total";
        const QStringList wrong = totalsThatDisagree(doc);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    }
}

// Each claim's aging buckets add up to its balance: an overpaid claim's negative balance lies in
// the bucket of its age, in the feeder and on the page.
TEST_P(ReportTotalsTest, AgingBucketsAddUpToTheBalanceOfAnOverpaidClaimToo)
{
    ReportRequest r = request(10, 1);
    r.YearNumber = conn().serverToday().addMonths(-1).year();
    const db::Recordset ledger = conn().call(QStringLiteral("Medicare..MedicRep_ClaimLedger"), {r.StartDate, r.EndDate, QString(), QStringLiteral("D"),
                                                                                                QString(), QString(), QString()});
    int overpaid = 0;
    for (int row = 0; row < ledger.RecordCount(); ++row) {
        Money buckets;
        for (const char *b : {"Age30", "Age60", "Age90", "Age120", "AgeOver120"})
            buckets += Money::fromVariant(ledger.valueAt(row, QLatin1String(b)));
        const Money balance = Money::fromVariant(ledger.valueAt(row, QStringLiteral("Balance")));
        EXPECT_EQ(buckets, balance) << ledger.valueAt(row, QStringLiteral("IDNum")).toString().toStdString();
        overpaid += balance.isNegative() ? 1 : 0;
    }
    EXPECT_GT(overpaid, 0) << "the sample holds an overpaid claim";

    // on the page: the columns under the bucket headings add up to the one under "Balance"
    const report::Document &doc = run(r);
    const auto bands = opsByBand(doc);
    QSet<QPair<int, int>> bucketColumns;
    QPair<int, int> balanceColumn{-1, -1};
    for (int b = 0; b < bands.size(); ++b)
        if (doc.bands[b].kind == report::SectionKind::PageHeader)
            for (const report::DrawOp *op : bands[b]) {
                if (QStringList{"0-30", "31-60", "61-90", "91-120", "Over 120"}.contains(op->text))
                    bucketColumns.insert(columnOf(*op));
                if (op->text == QLatin1String("Balance"))
                    balanceColumn = columnOf(*op);
            }
    ASSERT_EQ(bucketColumns.size(), 5);
    int rows = 0, negative = 0;
    for (int b = 0; b < bands.size(); ++b) {
        if (doc.bands[b].kind != report::SectionKind::Detail)
            continue;
        double buckets = 0, balance = 0;
        for (const report::DrawOp *op : bands[b]) {
            if (!isAmount(*op))
                continue;
            if (bucketColumns.contains(columnOf(*op)))
                buckets += op->value.toDouble();
            else if (columnOf(*op) == balanceColumn)
                balance = op->value.toDouble();
        }
        EXPECT_NEAR(buckets, balance, 0.005) << "row " << rows + 1;
        ++rows;
        negative += balance < -0.004 ? 1 : 0;
    }
    EXPECT_GT(rows, 0);
    // the aging stands at the year's end: the sample's overpayments (made yesterday) show when
    // they were made in that year
    if (conn().serverToday().addDays(-1).year() == r.YearNumber)
        EXPECT_GT(negative, 0) << "the report lists the overpaid claim";
    const QStringList wrong = totalsThatDisagree(doc);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

} // namespace

INSTANTIATE_DB_TEST(ReportTotalsTest);
