// The payment, receivable and claim reports against the ledger, on both backends: a small hospital
// month whose claims are written as the program writes them (the computation's procedures, claim
// form 2 through the claim object, the entry screen's procedure lines, the transmittal procedures,
// the payment window's store, the doctors' payment dialog's store, the refund procedure; only the
// admissions, bills and reference rows of the other modules by hand). Each report's printed figures
// are compared with SQL written from the base tables.
#include "LedgerFixture.h"
#include "platform/report/Render.h"

using namespace ledger_test;
using namespace shared::money_literals;
using shared::Money;
using testing_support::printedAmounts;
using testing_support::printedInRow;
using testing_support::printedTotal;

namespace {

class LedgerReportsTest : public LedgerFixture {};

// A yearly aging puts each claim's whole balance in the bucket of its age, so the buckets of every
// row add up to its balance; a claim not yet transmitted on the aging day (2401, discharged 20
// December, transmitted in January) ages from its discharge: 11 days. It is the receivables as
// they stood at the year's end, which it names: the payments of the next year (2401's) do not
// count, and the direct filer, whom PhilHealth pays himself, is none of them.
TEST_P(LedgerReportsTest, YearlyAgingPutsEveryBalanceInABucketAsOfTheYearsEnd)
{
    struct Case {
        const char *what;
        int code, type;
        bool second;
        const char *memberType; // "": every type
        bool openOnly;          // the claims that still carry a balance
    };
    const Case cases[] = {{"All Patients, Yearly", 10, 1, false, "", false},
                          {"by Member Type, Yearly", 11, 1, false, "1", false},
                          {"aging by year of discharge (second window 21)", 21, 1, true, "1", true}};
    const QStringList buckets = {"0-30", "31-60", "61-90", "91-120", "Over 120"};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, "01/01/2024", "12/31/2024");
        r.YearNumber = 2024;
        r.MedicType = QString::fromLatin1(k.memberType);
        const report::Document &doc = run(r, k.second);
        const QVector<double> balances = printedAmounts(doc, "Balance", report::SectionKind::Detail);
        ASSERT_FALSE(balances.isEmpty());
        QVector<double> bucketSums(balances.size(), 0.0);
        for (const QString &b : buckets) {
            const QVector<double> column = printedAmounts(doc, b, report::SectionKind::Detail);
            ASSERT_EQ(column.size(), balances.size()) << b.toStdString();
            for (int i = 0; i < column.size(); ++i)
                bucketSums[i] += column[i];
        }
        for (int i = 0; i < balances.size(); ++i)
            EXPECT_NEAR(bucketSums[i], balances[i], 0.005) << "row " << i + 1;
        EXPECT_NEAR(printedInRow(doc, "2401", "0-30"), printedInRow(doc, "2401", "Balance"), 0.005);
        const QString atYearEnd = balanceOf(QStringLiteral("2025-01-01"));
        EXPECT_NEAR(printedInRow(doc, "2401", "Balance"), sql(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient p WHERE p.IDNum = '2401'").arg(atYearEnd)), 0.005);
        EXPECT_NEAR(printedInRow(doc, "2401", "Balance"), 4600.0, 0.005); // 3,600.00 and the doctor's 1,000.00, paid only in 2025
        EXPECT_TRUE(printedRow(doc, "2409D").isEmpty());
        EXPECT_TRUE(viewer_test::texts(doc).join('|').contains(QStringLiteral("as of 12/31/2024"))) << viewer_test::texts(doc).join('|').toStdString();
        const double expected =
            sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ? AND (? = '' OR p.MemberType = ?) AND %2%3")
                    .arg(atYearEnd, QLatin1String(kReceivable), k.openOnly ? QStringLiteral(" AND (%1) > 0").arg(atYearEnd) : QString()),
                {QDateTime(QDate(2024, 1, 1), {}), QDateTime(QDate(2025, 1, 1), {}), k.memberType, k.memberType});
        ASSERT_TRUE(printedTotal(doc, "Balance").has_value());
        EXPECT_NEAR(*printedTotal(doc, "Balance"), expected, 0.005);
        double bucketTotal = 0;
        for (const QString &b : buckets)
            bucketTotal += printedTotal(doc, b).value_or(0);
        EXPECT_NEAR(bucketTotal, expected, 0.005);
    }
}

// An aging as of a day shows the claims as they stood that day: 2401, discharged on 20 December
// and transmitted on 10 January, was not yet transmitted on 31 December, so no aging of that day
// prints its transmittal date (as none counts its January payments); it ages from its discharge,
// 11 days. The aging of 31 January prints the transmittal.
TEST_P(LedgerReportsTest, AnAgingAsOfADayPrintsNoTransmittalMadeAfterIt)
{
    struct Case {
        const char *what;
        int code, type;
        const reports::ReportCatalogue &window;
        const char *start, *end;
        bool transmitted; // 2401 was transmitted by the aging's day
    };
    const auto &first = reports::ReportCatalogue::instance(), &second = reports::ReportCatalogue::second(), &third = reports::ReportCatalogue::third();
    const Case cases[] = {
        {"Aging by range (5/5)", 5, 5, first, "12/01/2024", "12/31/2024", false},
        {"Aging of every type by range (9)", 9, 0, first, "12/01/2024", "12/31/2024", false},
        {"All patients, yearly (10/1)", 10, 1, first, "01/01/2024", "12/31/2024", false},
        {"Unpaid by discharge date (second window 11/1)", 11, 1, second, "12/01/2024", "12/31/2024", false},
        {"Unpaid claims, new format (third window 11)", 11, 0, third, "12/01/2024", "12/31/2024", false},
        {"Aging by range, as of 31 January (5/5)", 5, 5, first, "12/01/2024", "01/31/2025", true},
    };
    const QString sent = mdy(db::toDateTime(conn().scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = '2401'")).date());
    ASSERT_EQ(sent, "01/10/2025");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, QString::fromLatin1(k.start), QString::fromLatin1(k.end));
        r.YearNumber = 2024;
        r.MedicType = QStringLiteral("1");
        const report::Document &doc = run(r, k.window);
        const QVector<const report::DrawOp *> row = printedRow(doc, "2401");
        ASSERT_FALSE(row.isEmpty()) << viewer_test::texts(doc).join('|').toStdString();
        QStringList texts;
        for (const report::DrawOp *op : row)
            texts << op->text.trimmed();
        EXPECT_EQ(texts.contains(sent), k.transmitted) << texts.join('|').toStdString();
    }
}

// Possible Medicare Benefit (code 53) by the dialogs' patient-type codes: 0 or 4 both patient
// types, 1 or 5 in-patients (no direct filer), 2 or 6 out-patients, 3 day surgery; 4 to 6 every
// membership type, 0 to 3 the one numbered. The claims are the period's unpaid ones, each with
// its hospital part (the direct filer's as his claim form 2 claims it).
TEST_P(LedgerReportsTest, PossibleBenefitFollowsThePatientTypeAndViewAll)
{
    struct Case {
        const char *code, *memberType;
        const char *where; // the claims of the case, on tbMedPatient p
    };
    const Case cases[] = {
        {"0", "1", "p.MemberType = '1'"},
        {"1", "1", "p.MemberType = '1' AND p.IDNum NOT LIKE '%B' AND p.IDNum NOT LIKE '%D'"},
        {"2", "1", "p.MemberType = '1' AND p.IDNum LIKE '%B'"},
        {"3", "2", "p.MemberType = '2' AND p.IDNum LIKE '%B' AND EXISTS (SELECT 1 FROM Medicare..tbMedDiagnosis x WHERE x.IDNum = p.IDNum AND x.RVSCode <> '')"},
        {"4", "1", "1 = 1"},
        {"5", "1", "p.IDNum NOT LIKE '%B' AND p.IDNum NOT LIKE '%D'"},
        {"6", "1", "p.IDNum LIKE '%B'"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string("code ") + k.code);
        reports::ReportRequest r = request(53, 0);
        r.Title = QString::fromLatin1(k.code);
        r.MedicType = QString::fromLatin1(k.memberType);
        const report::Document &doc = run(r);
        const QString unpaid = QStringLiteral("FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ? AND %1 "
                                              "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)")
                                   .arg(QLatin1String(k.where));
        const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})};
        const int claims = conn().scalar(QStringLiteral("SELECT COUNT(*) ") + unpaid, period).toInt();
        EXPECT_GT(claims, 0);
        EXPECT_EQ(doc.recordCount, claims);
        EXPECT_NEAR(printedTotal(doc, "Benefit").value_or(-1),
                    sql(QStringLiteral("SELECT SUM(%1) ").arg(QLatin1String(kHospitalPartOf)) + unpaid, period),
                    0.005);
    }
}

// The logbook's second part (codes 25 and 6) prints each claim's payment status as the base tables
// give it; a direct filer's claim, which PhilHealth pays the member, is no unpaid claim of the
// hospital's: "DIRECT FILING", but at a site that takes the payments of direct filers (TWQ), where
// it is the hospital's to collect like any other.
TEST_P(LedgerReportsTest, TheLogbookPrintsADirectFilersClaimAsTheMembersToCollect)
{
    struct Case {
        const char *what;
        int code, type;
        const char *site; // the hospital's site code as its record holds it
        const char *directFiler;
    };
    const Case cases[] = {{"LogBook (Second Part), code 25", 25, 2, "SAMPLE", "DIRECT FILING"},
                          {"LogBook (Second Part), code 6", 6, 2, "SAMPLE", "DIRECT FILING"},
                          {"LogBook (Second Part), code 25, TWQ", 25, 2, "TWQ", "UNPAID"}};
    // Each claim's status from the base tables: what PhilHealth owes on it against what it paid
    // (the payment rows' net and tax, the doctors' payments).
    const QString claimed = QStringLiteral("(SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a "
                                           "WHERE a.IDNum = p.IDNum) + (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)");
    const QString received = QStringLiteral("%1 + %2").arg(QLatin1String(kNetPaidOf), QLatin1String(kTaxOf));
    const db::Recordset claims = conn().open(QStringLiteral("SELECT p.IDNum, %1 AS Claimed, %2 AS Received FROM Medicare..tbMedPatient p "
                                                            "WHERE p.dcrdate >= ? AND p.dcrdate < ?")
                                                 .arg(claimed, received),
                                             {QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})});
    ASSERT_GT(claims.RecordCount(), 3);
    conn().execute("INSERT INTO Patient_Data..tbHospitalInfo (Company, ClientName) VALUES ('LEDGER HOSPITAL', 'SAMPLE')");
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        conn().execute("UPDATE Patient_Data..tbHospitalInfo SET ClientName = ?", {QString::fromLatin1(k.site)});
        reports::ReportRequest r = request(k.code, k.type);
        r.Month = QStringLiteral("November 2024");
        const report::Document &doc = run(r);
        for (int i = 0; i < claims.RecordCount(); ++i) {
            const QString id = claims.valueAt(i, 0).toString();
            SCOPED_TRACE(id.toStdString());
            const Money owed = Money::fromVariant(claims.valueAt(i, 1)), paid = Money::fromVariant(claims.valueAt(i, 2));
            const QString status = id.endsWith('D') ? QString::fromLatin1(k.directFiler)
                                   : paid.isZero()  ? QStringLiteral("UNPAID")
                                   : paid < owed    ? QStringLiteral("UNDERPAID")
                                   : paid == owed   ? QStringLiteral("FULLY PAID")
                                                    : QStringLiteral("OVERPAID");
            EXPECT_EQ(testing_support::printedTextInRow(doc, id, QStringLiteral("Status")).trimmed(), status);
        }
    }
}

// A direct filer is never computed: every report of the claims' ledger prints his hospital part as
// the direct filing claims it on claim form 2 (its five lines, the outside medicines' included)
// beside his doctor's PhilHealth fee, and totals it with the computed claims' parts: the logbook's
// second part (codes 25 and 6), the membership reports (third window 6 and 7), the lists of claims
// (16, 19, 20), the account status (54) where the hospital collects his claim, and the deductions
// the daily dialogs gather (29, 12), beside the charges his claim
// form 2 states.
TEST_P(LedgerReportsTest, ADirectFilersHospitalPartIsWhatHisClaimFormClaims)
{
    struct Case {
        const char *what;
        int code, type;
        const reports::ReportCatalogue &window;
        const char *hospital, *fees, *claimed; // the headings of his hospital part, doctor's fee and claim ("": none)
        const char *feeder = "";              // the dialog's procedure that gathers the report's rows
        const char *charges = "";             // the heading of his charges beside them ("": none)
        const char *site = "";                // the site the report is printed at ("": the fixture's)
    };
    const auto &first = reports::ReportCatalogue::instance(), &third = reports::ReportCatalogue::third();
    const Case cases[] = {
        {"LogBook (Second Part), code 25", 25, 2, first, "Hospital", "Prof. fees", "Claimed"},
        {"LogBook (Second Part), code 6", 6, 2, first, "Hospital", "Prof. fees", "Claimed"},
        {"Membership report (third window 6)", 6, 0, third, "Hospital", "Prof. fees", "Claimed"},
        {"Membership details (third window 7)", 7, 0, third, "Hospital", "Prof. fees", "Claimed"},
        {"Patients with claims (16)", 16, 0, first, "", "", "Claimed"},
        {"Patients with claims, formatted (19)", 19, 0, first, "", "", "Claimed"},
        {"DOH report (20)", 20, 0, first, "", "", "Claimed"},
        {"Medicare deductions-claims (29/1)", 29, 1, first, "Hospital ded.", "PF ded.", "Total ded.", "Medicare..MedicRep_DailyMedicare", "Charges"},
        {"Daily Medicare deductions (12)", 12, 0, first, "Hospital ded.", "PF ded.", "Total ded.", "Medicare..MedicRep_DailyMedicareActual", "Charges"},
        // the account status lists a direct filer where the hospital collects his claim
        {"Account status, every claim (54)", 54, 0, first, "", "", "Claimed", "", "", "TWQ"},
    };
    const QString direct = QStringLiteral("2409D");
    const double hospital = sql("SELECT MedRoomBoard + MedDrugs + MedOthers + MedOR + MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", {direct});
    const double fees = sql("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {direct});
    ASSERT_NEAR(hospital, 3750.0, 0.005); // 2,000.00 + 1,000.00 + 500.00 + the outside medicines' 250.00
    ASSERT_NEAR(fees, 600.0, 0.005);
    const double charges = sql("SELECT ActualRoomBoard + ActualDrugs + ActualOthers + ActualOR + ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", {direct});
    ASSERT_NEAR(charges, 7800.0, 0.005);
    const double november = sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ?").arg(QLatin1String(kHospitalPartOf)),
                                {QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})});
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type);
        r.Month = QStringLiteral("November 2024");
        if (*k.feeder)
            conn().call(QString::fromLatin1(k.feeder), {r.StartDate, r.EndDate, kClerk});
        const QString site = shared::hospital().ClientName;
        if (*k.site)
            shared::hospital().ClientName = QString::fromLatin1(k.site);
        const report::Document &doc = run(r, k.window);
        shared::hospital().ClientName = site;
        // CLAIMS_REPORT_DUMP names a folder to write the pages to, to look at them
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(doc, QStringLiteral("%1/direct-filer-%2-%3.pdf").arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP")).arg(k.code).arg(k.type));
        ASSERT_FALSE(printedRow(doc, direct).isEmpty()) << viewer_test::texts(doc).join('|').toStdString();
        EXPECT_NEAR(printedInRow(doc, direct, k.claimed), hospital + fees, 0.005);
        if (*k.charges)
            EXPECT_NEAR(printedInRow(doc, direct, k.charges), charges, 0.005);
        if (*k.hospital) {
            EXPECT_NEAR(printedInRow(doc, direct, k.hospital), hospital, 0.005);
            EXPECT_NEAR(printedInRow(doc, direct, k.fees), fees, 0.005);
            // the report's own total (the membership report's summary by type follows it)
            double total = -1;
            const auto box = testing_support::headingBox(doc, QString::fromLatin1(k.hospital));
            ASSERT_TRUE(box.has_value());
            for (const auto &page : doc.pages)
                for (const report::DrawOp &op : page)
                    if (op.band >= 0 && doc.bands[op.band].kind == report::SectionKind::ReportFooter && doc.bands[op.band].level == 0
                        && testing_support::isPrintedAmount(op) && testing_support::under(op, *box))
                        total = op.value.toDouble();
            EXPECT_NEAR(total, november, 0.005);
        }
    }
}

// With "View All Member Type" the dialogs send "ALL" and the number of the type left selected:
// the report lists every type; with a type chosen, that type only.
TEST_P(LedgerReportsTest, AllMemberTypesListsEveryTypeAndOneTypeOnlyItsOwn)
{
    struct Case {
        const char *what;
        int code, type;
        bool second;
        const char *heading;
        QString sum;       // over the claims of the report, on tbMedPatient p
        QString where;     // which claims the report lists
    };
    const Case cases[] = {
        // the receivables transmitted in November with a balance, as they stood at its end
        {"Claims in Progress", 9, 15, true, "Balance", balanceOf(QStringLiteral("2024-12-01")),
         QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND (%1) > 0 AND %2").arg(balanceOf(QStringLiteral("2024-12-01")), QLatin1String(kReceivable))},
        {"Monthly Summary Report - PhilHealth", 5, 13, false, "Claimed",
         "(SELECT SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
         "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)",
         QStringLiteral("p.dcrdate >= ? AND p.dcrdate < ? AND %1").arg(QLatin1String(kReceivable))},
        {"General Ledger", 5, 10, false, "Balance", balanceOf(), QStringLiteral("p.dcrdate >= ? AND p.dcrdate < ? AND %1").arg(QLatin1String(kReceivable))},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (const bool all : {true, false}) {
            reports::ReportRequest r = request(k.code, k.type);
            r.MedicType = QStringLiteral("1");
            r.Agency = all ? QStringLiteral("ALL") : QStringLiteral("SSS");
            const report::Document &doc = run(r, k.second);
            const double expected = sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE %2 %3")
                                            .arg(k.sum, k.where, all ? QString() : QStringLiteral("AND p.MemberType = '1'")),
                                        {QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})});
            EXPECT_NEAR(printedTotal(doc, k.heading).value_or(-1), expected, 0.005) << (all ? "ALL" : "SSS");
        }
    }
}

// The summaries and lists of claims, payments and balances print what was paid net of the tax
// PhilHealth withheld (the hospital's withholding from a doctor's fee stays in Paid), that tax,
// and the part of the refunds the balance nets
// (the 200.00 refunded of 2403's overpayment), so each line adds across: Claimed - Paid - Tax +
// Refunded = Balance (where Paid counts the tax, Claimed - Paid + Refunded). Each figure is the
// base tables', over the claims the hospital collects. The account and payment status lists, and
// those the status dialogs fill, print the same way; an unpaid claim's balance nets no refund
// (nothing was paid to give back), so the unpaid lists print none and add across as Claimed - Paid
// = Balance.
TEST_P(LedgerReportsTest, SummariesAddAcrossClaimedPaidTaxRefundedAndBalance)
{
    using K = report::SectionKind;
    struct Case {
        const char *what;
        int code, type;
        const reports::ReportCatalogue &window;
        QString start, end;
        QStringList claimed; // the headings that add up to the claim
        const char *tax;     // "": Paid counts the tax withheld
        bool oneType;        // the SSS claims only
        QVector<K> lines;    // the bands whose lines add across
        QStringList feeders = {}; // the status dialog's feeders, run first for the clerk
        QString where = {};       // the claims of the list's status, beside the period's
        bool refunds = true;      // prints the refunds the balances net
        const char *basis = "dcrdate"; // the day that puts a claim in the period
    };
    const auto &first = reports::ReportCatalogue::instance(), &second = reports::ReportCatalogue::second(), &third = reports::ReportCatalogue::third();
    const QStringList claimed{"Claimed"}, parts{"Hospital", "Prof. fees"};
    const Case cases[] = {
        {"Monthly Summary Report - PhilHealth (5/13)", 5, 13, first, "11/01/2024", "12/31/2024", claimed, "Tax", true, {K::GroupFooter, K::ReportFooter}},
        {"Claims Register Summary (second window 16)", 16, 0, second, "11/2024", "12/2024", claimed, "Tax", true, {K::GroupFooter, K::ReportFooter}},
        {"Deduction and payment summary (second window 14)", 14, 0, second, "11/01/2024", "12/31/2024", parts, "Tax", false,
         {K::Detail, K::GroupFooter, K::ReportFooter}},
        {"Deductions and payment list (third window 3)", 3, 0, third, "11/01/2024", "12/31/2024", {"Deduction"}, "Tax", false, {K::Detail, K::ReportFooter}},
        {"General Ledger (5/10)", 5, 10, first, "11/01/2024", "12/31/2024", parts, "Tax", true, {K::Detail, K::GroupFooter, K::ReportFooter}},
        {"Medicare Receivable (5/21)", 5, 21, first, "11/01/2024", "12/31/2024", claimed, "", false, {K::Detail, K::GroupFooter, K::ReportFooter}},
        {"Summary LogBook (26)", 26, 0, first, "11/01/2024", "12/31/2024", claimed, "", false, {K::GroupFooter, K::ReportFooter}},
        {"Monthly PHIC Report (second window 12)", 12, 0, second, "11/01/2024", "12/31/2024", parts, "Tax", false, {K::GroupFooter, K::ReportFooter}},
        {"Overpaid claims (5/2)", 5, 2, first, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter},
         {"Medicare..MedicRep_GetOverPaid"}, "%1 < 0"},
        {"Account status, overpaid (54/4)", 54, 4, first, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter}, {}, "%1 < 0"},
        {"Payment status, overpaid (54/6)", 54, 6, first, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter}, {}, "%1 < 0"},
        {"Updated overpaid claims (5/2)", 5, 2, first, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter},
         {"Medicare..MedicRep_GetOverPaidUpdated"}, "%1 < 0", true, "TransDate"},
        {"Payment status, every status (5/0)", 5, 0, first, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter},
         {"Medicare..MedicRep_GetUnderPaid", "Medicare..MedicRep_GetOverPaid", "Medicare..MedicRep_GetFullyPaid", "Medicare..MedicRep_GetUnPaid"},
         "%2 > 0"},
        {"Unpaid report (second window 6)", 6, 0, second, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter},
         {"Medicare..MedicRep_GetUnPaid"}, "%2 > 0 AND %2 = %1", false},
        {"Unpaid report (second window 7)", 7, 0, second, "11/01/2024", "12/31/2024", claimed, "", true, {K::Detail, K::ReportFooter},
         {"Medicare..MedicRep_GetUnPaid"}, "%2 > 0 AND %2 = %1", false},
    };
    const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2025, 1, 1), {})};
    const QString claimOf = QStringLiteral("((SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
                                           "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum))");
    const QString left = QStringLiteral("(%1 - (%2) - (%3))").arg(claimOf, QLatin1String(kNetPaidOf), QLatin1String(kTaxOf));
    const QString refunded = QStringLiteral("CASE WHEN %1 < 0 THEN COALESCE(p.TotalRefunded, 0) ELSE 0 END").arg(left);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, k.start, k.end);
        r.MedicType = QStringLiteral("1");
        r.Agency = QStringLiteral("SSS");
        for (const QString &feeder : k.feeders)
            conn().call(feeder, {r.StartDate, r.EndDate, r.MedicType, kClerk});
        const report::Document &doc = run(r, k.window);
        const bool taxApart = *k.tax != 0;
        for (const K kind : k.lines) {
            const QVector<double> paid = printedAmounts(doc, "Paid", kind), tax = printedAmounts(doc, k.tax, kind),
                                  refund = printedAmounts(doc, "Refunded", kind), balance = printedAmounts(doc, "Balance", kind);
            ASSERT_FALSE(balance.isEmpty()) << int(kind);
            ASSERT_EQ(paid.size(), balance.size());
            ASSERT_EQ(refund.size(), k.refunds ? balance.size() : 0);
            ASSERT_EQ(tax.size(), taxApart ? balance.size() : 0);
            QVector<double> claim(balance.size(), 0.0);
            for (const QString &heading : k.claimed) {
                const QVector<double> part = printedAmounts(doc, heading, kind);
                ASSERT_EQ(part.size(), balance.size()) << heading.toStdString();
                for (int i = 0; i < part.size(); ++i)
                    claim[i] += part[i];
            }
            for (int i = 0; i < balance.size(); ++i)
                EXPECT_NEAR(claim[i] - paid[i] - (taxApart ? tax[i] : 0.0) + (k.refunds ? refund[i] : 0.0), balance[i], 0.005)
                    << "band " << int(kind) << " line " << i + 1;
        }
        QString claims = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.%3 >= ? AND p.%3 < ? AND %1%2")
                             .arg(QLatin1String(kReceivable), k.oneType ? QStringLiteral(" AND p.MemberType = '1'") : QString(), QLatin1String(k.basis));
        if (!k.where.isEmpty())
            claims += QStringLiteral(" AND ") + QString(k.where).replace(QLatin1String("%1"), left).replace(QLatin1String("%2"), claimOf);
        const QString paid = taxApart ? QString::fromLatin1(kNetPaidOf) : QStringLiteral("%1 + %2").arg(QLatin1String(kNetPaidOf), QLatin1String(kTaxOf));
        EXPECT_NEAR(printedTotal(doc, "Paid").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(paid) + claims, period), 0.005);
        if (taxApart)
            EXPECT_NEAR(printedTotal(doc, k.tax).value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kTaxOf)) + claims, period), 0.005);
        if (k.refunds) {
            EXPECT_NEAR(printedTotal(doc, "Refunded").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(refunded) + claims, period), 0.005);
            EXPECT_NEAR(printedTotal(doc, "Refunded").value_or(-1), 200.0, 0.005); // 2403's, refunded on 5 December
        } else {
            EXPECT_NEAR(sql(QStringLiteral("SELECT COALESCE(SUM(%1), 0)").arg(refunded) + claims, period), 0.0, 0.005);
        }
        EXPECT_NEAR(printedTotal(doc, "Balance").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(balanceOf()) + claims, period), 0.005);
    }
}

// The refundable (24/1) and the underpayment schedule (24/3) of a receipt take each claim paid under
// it as the payment windows do: PhilHealth's share on claim form 2, what every receipt paid it (the
// tax withheld counted) and what was refunded. OR-1 paid 2402 in full and 2403 500.00 too much,
// 200.00 of which went back: 300.00 to refund. OR-2 paid part of 2401, OR-3 more of it: either
// receipt's schedule shows the 600.00 still owed, not what the one receipt left.
TEST_P(LedgerReportsTest, ReceiptSchedulesJudgeEachClaimByAllItsReceipts)
{
    const QString claimed = QStringLiteral("(SELECT c.MedRoomBoard + c.MedDrugs + c.MedOthers + c.MedOR + c.MedOutside FROM Medicare..tbMedClaim c WHERE c.IDNum = p.IDNum)");
    const QString paid = QStringLiteral("(SELECT SUM(y.Amount + y.Tax) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)");
    const QString left = QStringLiteral("(%1 - %2)").arg(claimed, paid);
    const QString balance = QStringLiteral("(CASE WHEN %1 < 0 THEN %1 + p.TotalRefunded ELSE %1 END)").arg(left);
    const struct Case {
        int type;
        const char *receipt, *column;
        QString figure; // of a claim, from the base tables
        const char *claim;
        double owed;    // what that claim prints in the column
    } cases[] = {
        {1, "OR-1", "Refundable", QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(balance), "2403", 300.0},
        {1, "OR-2", "Refundable", QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(balance), "2401", 0.0},
        {3, "OR-1", "Underpayment", QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(balance), "2403", 0.0},
        {3, "OR-2", "Underpayment", QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(balance), "2401", 600.0},
        {3, "OR-3", "Underpayment", QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(balance), "2401", 600.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string("24/") + std::to_string(k.type) + " " + k.receipt);
        reports::ReportRequest r = request(24, k.type);
        r.ORNumber = QString::fromLatin1(k.receipt);
        const report::Document &doc = run(r);
        const QString onReceipt =
            QStringLiteral(" FROM Medicare..tbMedPatient p WHERE EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum AND y.ORNumber = '%1')").arg(k.receipt);
        EXPECT_EQ(doc.recordCount, conn().scalar(QStringLiteral("SELECT COUNT(*)") + onReceipt).toInt());
        EXPECT_NEAR(printedTotal(doc, k.type == 1 ? "Claimed" : "PhilHealth Share").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(claimed) + onReceipt), 0.005);
        EXPECT_NEAR(printedTotal(doc, "Paid").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(paid) + onReceipt), 0.005);
        EXPECT_NEAR(printedTotal(doc, k.column).value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(k.figure) + onReceipt), 0.005);
        EXPECT_NEAR(printedInRow(doc, k.claim, k.column), k.owed, 0.005);
    }
}

// Monitoring of paid and unpaid claims (82) counts the tax withheld as paid: the fully paid claim
// owes nothing, the overpaid one -300.00 as everywhere else (500.00 overpaid less the 200.00
// refunded, which is printed beside it); the balance column is totalled, over the claims the
// hospital collects.
TEST_P(LedgerReportsTest, PaidAndUnpaidMonitoringCountsTheTaxAsPaid)
{
    const report::Document &doc = run(request(82, 0));
    const QString benefit = QStringLiteral("(SELECT a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum)");
    const QString paid = QStringLiteral("(SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)");
    const QString sent = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.TransDate >= ? AND p.TransDate < ? AND %1").arg(QLatin1String(kReceivable));
    const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})};
    EXPECT_NEAR(printedTotal(doc, "Paid").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(paid) + sent, period), 0.005);
    const QString left = QStringLiteral("(%1 - %2)").arg(benefit, paid);
    EXPECT_NEAR(printedTotal(doc, "Balance").value_or(-1),
                sql(QStringLiteral("SELECT SUM(CASE WHEN %1 < 0 THEN %1 + p.TotalRefunded ELSE %1 END)").arg(left) + sent, period), 0.005);
    EXPECT_NEAR(printedInRow(doc, "2402", "Balance"), 0.0, 0.005);
    EXPECT_NEAR(printedInRow(doc, "2403", "Balance"), -300.0, 0.005); // 500.00 overpaid, 200.00 of it refunded
    // the refund the balance nets stands beside it, so each line adds across
    EXPECT_NEAR(printedInRow(doc, "2403", "Refunded"), 200.0, 0.005);
    EXPECT_NEAR(printedTotal(doc, "Refunded").value_or(-1),
                sql(QStringLiteral("SELECT SUM(CASE WHEN %1 < 0 THEN p.TotalRefunded ELSE 0 END)").arg(left) + sent, period), 0.005);
    for (const report::SectionKind kind : {report::SectionKind::Detail, report::SectionKind::ReportFooter}) {
        const QVector<double> benefits = printedAmounts(doc, "Benefit", kind), paids = printedAmounts(doc, "Paid", kind),
                              refunds = printedAmounts(doc, "Refunded", kind), balances = printedAmounts(doc, "Balance", kind);
        ASSERT_FALSE(balances.isEmpty());
        ASSERT_EQ(benefits.size(), balances.size());
        ASSERT_EQ(paids.size(), balances.size());
        ASSERT_EQ(refunds.size(), balances.size());
        for (int i = 0; i < balances.size(); ++i)
            EXPECT_NEAR(benefits[i] - paids[i] + refunds[i], balances[i], 0.005) << "line " << i + 1;
    }
}

// The breakdown of withholding tax (second window 25) is a summary of the payments of its period,
// whenever their claims were discharged: the November claims paid on 1 December fall in December,
// 2401 (discharged in December) in January and February. It counts the tax withheld from the
// doctors' fees as well as the hospital's: Gross - Tax = Net; of one membership type, or every
// one with "View All Member Type".
TEST_P(LedgerReportsTest, WithholdingTaxSummarisesThePaymentsOfItsPeriod)
{
    struct Case {
        const char *start, *end, *from, *to;
        const char *agency, *type;
        QStringList claims;
    };
    const Case cases[] = {{"11/01/2024", "11/30/2024", "2024-11-01", "2024-12-01", "ALL", "1", {}},
                          {"12/01/2024", "12/31/2024", "2024-12-01", "2025-01-01", "ALL", "1", {"2402", "2403"}},
                          {"12/01/2024", "12/31/2024", "2024-12-01", "2025-01-01", "GSIS", "2", {"2402"}},
                          {"01/01/2025", "02/28/2025", "2025-01-01", "2025-03-01", "ALL", "1", {"2401"}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.start) + " " + k.agency);
        reports::ReportRequest r = request(25, 20, QString::fromLatin1(k.start), QString::fromLatin1(k.end));
        r.Agency = QString::fromLatin1(k.agency);
        r.MedicType = QString::fromLatin1(k.type);
        const report::Document &doc = run(r, true);
        QStringList listed;
        for (const QString &id : {"2401", "2402", "2403", "2404B", "2405B", "2406", "2407", "2408", "2409D"})
            if (!testing_support::printedRow(doc, id).isEmpty())
                listed << id;
        EXPECT_EQ(listed, k.claims);
        // the payments dated in the period, the hospital's and the doctors'
        const QString type = QString::fromLatin1(k.agency) == QLatin1String("ALL") ? QString() : QStringLiteral(" AND p.MemberType = '%1'").arg(k.type);
        const QString hospital = QStringLiteral(" FROM Medicare..tbMedPayment y JOIN Medicare..tbMedPatient p ON p.IDNum = y.IDNum WHERE y.DatePaid >= '%1' "
                                                "AND y.DatePaid < '%2'%3").arg(k.from, k.to, type);
        const QString doctors = QStringLiteral(" FROM Medicare..tbMedDoctors d JOIN Medicare..tbMedPatient p ON p.IDNum = d.IDNum WHERE d.DatePaid >= '%1' "
                                               "AND d.DatePaid < '%2'%3").arg(k.from, k.to, type);
        const double tax = sql(QStringLiteral("SELECT COALESCE(SUM(y.Tax), 0)") + hospital);
        const double gross = sql(QStringLiteral("SELECT COALESCE(SUM(y.Amount + y.Tax), 0)") + hospital) + sql(QStringLiteral("SELECT COALESCE(SUM(d.Payment), 0)") + doctors);
        if (k.claims.isEmpty()) {
            EXPECT_EQ(doc.recordCount, 0);
            EXPECT_NEAR(gross, 0.0, 0.005);
            continue;
        }
        EXPECT_NEAR(printedTotal(doc, "Tax withheld").value_or(-1), tax, 0.005);
        EXPECT_NEAR(printedTotal(doc, "Gross").value_or(-1), gross, 0.005);
        EXPECT_NEAR(printedTotal(doc, "Net").value_or(-1), gross - tax, 0.005);
    }
    // December: 51.00 withheld by PhilHealth from the hospital's payment of 2402; the 80.00 the
    // hospital withheld from its doctor's fee is no tax of PhilHealth's
    reports::ReportRequest december = request(25, 20, QStringLiteral("12/01/2024"), QStringLiteral("12/31/2024"));
    december.Agency = QStringLiteral("ALL");
    EXPECT_NEAR(printedTotal(run(december, true), "Tax withheld").value_or(-1), 51.0, 0.005);
}

// The hemodialysis ledger (39/1 and second window 19) takes a session's charges from the visit's
// own bill and names the patient from the master when the claim names nobody.
TEST_P(LedgerReportsTest, HemodialysisLedgerChargesTheSessionsBillAndNamesThePatient)
{
    const double charges = sql("SELECT SUM(Amount) FROM Billing..tbBillOPDailyOut WHERE IDNum = '2404B'");
    EXPECT_NEAR(charges, 3000.0, 0.005);
    const QString name = conn().scalar("SELECT m.LastName FROM Patient_Data..tbMaster m JOIN Patient_Data..tbOutPatient v ON v.HospNum = m.HospNum "
                                       "WHERE v.IDNum = '2404B'")
                             .toString();
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second window 19" : "code 39/1");
        reports::ReportRequest r = request(second ? 19 : 39, 1);
        r.IdNum = QStringLiteral("2404B");
        r.strtype = QStringLiteral("1");
        const report::Document &doc = run(r, second);
        EXPECT_EQ(doc.recordCount, 1);
        EXPECT_NEAR(printedTotal(doc, "Charges").value_or(-1), charges, 0.005);
        EXPECT_NEAR(printedInRow(doc, "2404B", "Patient"), charges - sql("SELECT MedOthers FROM Medicare..tbMedActual WHERE IDNum = '2404B'"), 0.005);
        EXPECT_TRUE(viewer_test::texts(doc).join('|').contains(name + QStringLiteral(", JUAN"))) << viewer_test::texts(doc).join('|').toStdString();
    }
}

// The transmittal summary (79) describes a procedure by the operation the claim names for it,
// not by the claim's diagnosis.
TEST_P(LedgerReportsTest, TransmittalSummaryDescribesAProcedureByItsOperation)
{
    const report::Document &doc = run(request(79, 0));
    const QString operation = conn().scalar("SELECT RelatedOperation FROM Medicare..tbMedDiagnosis WHERE RVSCode = '44950'").toString();
    ASSERT_EQ(operation, "APPENDECTOMY");
    QStringList row;
    for (const report::DrawOp *op : testing_support::printedRow(doc, "44950"))
        row << op->text;
    EXPECT_TRUE(row.contains(operation)) << row.join('|').toStdString();
    EXPECT_FALSE(row.contains("ACUTE APPENDICITIS"));
}

// The summarized statements (57, 58) let the HMO cover no more than the discount and PhilHealth
// leave of a category: its laboratory of 455.00 less PhilHealth's 318.50 leaves 136.50 for an HMO
// line of 150.00, so the patient's excess is never negative, and the footer's HMO total agrees,
// whichever statement is printed first.
TEST_P(LedgerReportsTest, SummarizedStatementsLetTheHmoCoverOnlyWhatPhilHealthLeaves)
{
    conn().execute("INSERT INTO Billing..tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES ('2408', 'I-2', 'LB', 150)");
    const Money covered = Money::fromVariant(conn().scalar("SELECT SUM(HMO) FROM Billing..tbBillHMOChargesDetailed WHERE IDNum = '2408'"));
    const Money left = Money::fromVariant(conn().scalar("SELECT SUM(Amount - COALESCE(Discount, 0)) FROM Billing..tbBillDailyBill WHERE IDNum = '2408'"))
                       - Money::fromVariant(conn().scalar("SELECT MedOthers FROM Medicare..tbMedActual WHERE IDNum = '2408'"));
    const double hmo = pesos(std::min(covered, left));
    EXPECT_NEAR(hmo, 136.50, 0.005);
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type ? "code 58/1" : "code 57");
        reports::ReportRequest r = request(type ? 58 : 57, type);
        r.IdNum = QStringLiteral("2408");
        const report::Document &doc = run(r);
        EXPECT_NEAR(printedTotal(doc, "HMO").value_or(-1), hmo, 0.005);
        for (const double excess : printedAmounts(doc, "Excess", report::SectionKind::Detail))
            EXPECT_GE(excess, 0.0);
        EXPECT_NEAR(printedTotal(doc, "Excess").value_or(-1), 455.0 - 318.50 - hmo, 0.005);
        // the footer totals the HMO column it prints, code 57 (run first) as well as 58
        EXPECT_TRUE(viewer_test::texts(doc).contains(QStringLiteral("Total HMO: 136.50"))) << viewer_test::texts(doc).join('|').toStdString();
    }
}

INSTANTIATE_DB_TEST(LedgerReportsTest);

} // namespace
