// Every report and list that prints a claim's benefit (PhilHealth's part of the hospital's
// charges) reads it one way, on both backends: a computed claim's from its computation, a direct
// filer's, never computed, as his claim form 2 claims it. Each is compared with SQL written from
// the base tables for a computed claim and a direct filer of the ledger's hospital month, to which
// a direct filer not yet transmitted is added; the transmitted one (2409D) is paid 1,000.00 where
// the hospital takes the direct filers' payments (TWQ), as the payment window stores it, and
// PhilHealth's receipt of the transmitted claims is recorded through the follow-up list.
#include "LedgerFixture.h"
#include "claims/transmittal/DeferredClaimsLogic.h"
#include "claims/transmittal/ViewTransmittalLogic.h"
#include "payments/PaymentSiteRules.h"
#include "platform/report/Render.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "shared/Receivables.h"

using namespace ledger_test;
using namespace shared::money_literals;
using shared::Money;

namespace {

// A direct filer discharged in November and not yet transmitted, of the second membership type.
const MonthClaim kUnsentDirectFiler = {"2410D", "H-10", "JACINTO", 2, {2024, 11, 17}, {2024, 11, 21},
                                       {2500_php, 1800_php, 700_php, 0_php}, {1500_php, 900_php, 400_php, 0_php}, 2000_php, 800_php, {},
                                       false, "PNEUMONIA", "J18.9", "", "", 300_php, 100_php};

// A claim's charges from the base tables, read as its hospital part is (kHospitalPartOf).
const char *const kChargesOf =
    "(CASE WHEN p.IDNum LIKE '%D' THEN (SELECT COALESCE(SUM(c.ActualRoomBoard + c.ActualDrugs + c.ActualOthers + c.ActualOR + c.ActualOutside), 0) "
    "FROM Medicare..tbMedClaim c WHERE c.IDNum = p.IDNum) "
    "ELSE (SELECT COALESCE(SUM(a.ActualRoomBoard + a.ActualDrug + a.ActualOthers + a.ActualOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) END)";
const char *const kFeesOf = "(SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)";
const char *const kPaidOf = "(SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)";

class BenefitReportsTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(kUnsentDirectFiler);
        // TWQ takes PhilHealth's payment of 2409D: the clerk types the room and board (a direct
        // filer has no computation to allocate) under the receipt OR-9.
        payments::PaymentStore twq(conn(), payments::paymentSiteRules(QStringLiteral("TWQ")));
        const QDateTime paid(QDate(2024, 12, 2), QTime(0, 0));
        conn().transaction([&] {
            const int order = twq.insertPayment({"2409D", 980_php, "OR-9", 20_php, paid, kClerk});
            twq.updateAllocation("2409D", "OR-9", {1000_php, Money(), Money(), Money()}, 20_php, paid, kClerk, order, QStringLiteral("APV-9"));
        });
        // PhilHealth received the claims transmitted on 20 and 28 November on the 29th.
        for (const QDate sent : {QDate(2024, 11, 20), QDate(2024, 11, 28)}) {
            claims::transmittal::ViewTransmittalLogic received(conn());
            received.loadReceipt(sent, QStringLiteral("1"));
            received.selectAll(true);
            ASSERT_GT(received.save(QDateTime(QDate(2024, 11, 29), QTime(9, 0))), 0);
        }
    }
};

enum class Window { First, Second, Third };

// How the request names the claims: the month, or the one day of the claim (admission or transmittal).
enum class Dates { Month, AdmissionDay, TransmittalDay };

struct Case {
    const char *what;
    int code, type;
    Window window;
    const char *heading; // the column of the benefit
    const char *listed;  // the claims the report lists, on tbMedPatient p
    const char *computed, *direct; // a computed claim and a direct filer it prints on a line of their own ("": it prints groups)
    bool fees = false;             // the benefit printed counts the doctors' PhilHealth fees
    const char *site = "";         // the site it is printed at ("": the fixture's)
    Dates dates = Dates::Month;
    const char *title = "";        // the request's Title (a caption or a patient-type code)
    const char *other = "";        // the request's PatientType, ORNumber or report date, as the code reads it
    const char *balance = "";      // the column of the balance (benefit - paid + refunded)
    const char *charges = "";      // the column of the charges the benefit is taken from
};

const char *const kNovember = "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01'";
const char *const kUnsent = "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND p.TransDate IS NULL";
const char *const kSent = "p.TransDate >= '2024-11-01' AND p.TransDate < '2024-12-01'";

TEST_P(BenefitReportsTest, EveryReportThatPrintsAClaimsBenefitReadsADirectFilersFromHisClaimForm)
{
    const Case cases[] = {
        {"Untagged claims (47)", 47, 0, Window::First, "Benefit", "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND p.TransmittalNum IS NULL",
         "2408", "2410D", false, "", Dates::Month, "UNTAGGED CLAIMS"},
        {"Untransmitted claims, in-patients (49/1)", 49, 1, Window::First, "Benefit",
         "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND p.TransDate IS NULL AND p.IDNum NOT LIKE '%B'", "2408", "2410D", false, "",
         Dates::Month, "1"},
        {"Unprinted claims, in-patients (49)", 49, 0, Window::First, "Benefit",
         "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND COALESCE(p.Form2PrintCount, 0) = 0 AND p.IDNum NOT LIKE '%B'", "2406", "2409D",
         false, "", Dates::Month, "1"},
        {"Possible benefit, every claim (53)", 53, 0, Window::First, "Benefit",
         "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)", "2408",
         "2410D", false, "", Dates::Month, "4"},
        {"Lapsing scheduler (59)", 59, 0, Window::First, "Benefit", kUnsent, "2408", "2410D"},
        {"Lapsing scheduler, detailed (63)", 63, 0, Window::First, "Benefit", kUnsent, "2408", "2410D"},
        {"Not yet transmitted (70/1)", 70, 1, Window::First, "Benefit", kUnsent, "2408", "2410D"},
        {"Filed claims of a day (42)", 42, 0, Window::First, "Benefit", "p.AdmDate >= '2024-11-17' AND p.AdmDate < '2024-11-18'", "", "2410D", false, "",
         Dates::AdmissionDay},
        {"Filed claims of a day, a computed claim (42)", 42, 0, Window::First, "Benefit", "p.AdmDate >= '2024-11-21' AND p.AdmDate < '2024-11-22'", "2406",
         "", false, "", Dates::AdmissionDay},
        {"Monthly transmittal report, details (50/1)", 50, 1, Window::First, "Benefit", kSent, "2406", "2409D"},
        {"Monthly transmittal report, summary (50/2)", 50, 2, Window::First, "Benefit", kSent, "", ""},
        {"Transmittal list summary (50/3)", 50, 3, Window::First, "Benefit", kSent, "", ""},
        {"Monthly statistic report (52)", 52, 0, Window::First, "PhilHealth", kNovember, "", "", false, "", Dates::Month, "", "", "", "Actual charges"},
        {"Classification of claims (71)", 71, 0, Window::First, "Benefit", kNovember, "", ""},
        {"Transmittal summary (79)", 79, 0, Window::First, "Benefit", kSent, "", ""},
        {"Processed claims of the month (80)", 80, 0, Window::First, "Benefit", kSent, "2406", "2409D", false, "", Dates::Month, "", "11/01/2024"},
        {"Received claims of the month (81)", 81, 0, Window::First, "Benefit", "p.PHICReceived >= '2024-11-01' AND p.PHICReceived < '2024-12-01'", "2406",
         "2409D", false, "", Dates::Month, "", "11/01/2024"},
        {"Paid and unpaid at TWQ (82)", 82, 0, Window::First, "Benefit", kSent, "2406", "2409D", false, "TWQ", Dates::Month, "", "", "Balance"},
        {"PhilHealth deduction and payment of a receipt, TWQ (second window 15)", 15, 0, Window::Second, "PHIC Deduction",
         "p.IDNum IN (SELECT y.IDNum FROM Medicare..tbMedPayment y WHERE y.ORNumber = 'OR-9')", "", "2409D", false, "TWQ", Dates::Month, "", "OR-9"},
        {"PhilHealth deduction and payment of a receipt (second window 15)", 15, 0, Window::Second, "PHIC Deduction",
         "p.IDNum IN (SELECT y.IDNum FROM Medicare..tbMedPayment y WHERE y.ORNumber = 'OR-1')", "2402", "", false, "", Dates::Month, "", "OR-1"},
        {"Availments of direct filers (third window 20, type 2)", 20, 0, Window::Third, "Benefit", "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND p.IDNum LIKE '%D'",
         "", "2410D", false, "", Dates::Month, "", "2"},
        {"Availments of hemodialysis (third window 20, type 5)", 20, 0, Window::Third, "Benefit", "p.IDNum = '2404B'", "2404B", "", false, "", Dates::Month,
         "", "5"},
        {"Summary of credit memos (third window 2)", 2, 0, Window::Third, "Hospital", "p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01' AND p.isCreditMemo = 1",
         "2406", "2410D"},
        {"Transmittal summary of a day (third window 24)", 24, 0, Window::Third, "Claimed", "p.TransDate >= '2024-11-20' AND p.TransDate < '2024-11-21'", "",
         "2409D", true, "", Dates::TransmittalDay},
        {"Transmittal summary of a day, a computed claim (third window 24)", 24, 0, Window::Third, "Claimed",
         "p.TransDate >= '2024-11-28' AND p.TransDate < '2024-11-29'", "2406", "", true, "", Dates::TransmittalDay},
    };
    // Each claim's printed benefit, from the base tables.
    const auto benefitOf = [&](const QString &id, bool fees) {
        return sql(QStringLiteral("SELECT %1%2 FROM Medicare..tbMedPatient p WHERE p.IDNum = ?").arg(QLatin1String(kHospitalPartOf), fees ? QStringLiteral(" + ") + kFeesOf : QString()),
                   {id});
    };
    ASSERT_NEAR(benefitOf("2409D", false), 3750.0, 0.005); // 2,000.00 + 1,000.00 + 500.00 and the outside medicines' 250.00
    ASSERT_NEAR(benefitOf("2410D", false), 2900.0, 0.005); // 1,500.00 + 900.00 + 400.00 + 100.00
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum LIKE '%D'").toInt(), 0) << "a direct filer is never computed";
    // two claims flagged for a credit memo as an earlier version stored the flag (no window of
    // this one writes it)
    conn().execute("UPDATE Medicare..tbMedPatient SET isCreditMemo = 1 WHERE IDNum IN ('2406', '2410D')");
    const auto &first = reports::ReportCatalogue::instance(), &second = reports::ReportCatalogue::second(), &third = reports::ReportCatalogue::third();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const QString computed = QString::fromLatin1(k.computed), direct = QString::fromLatin1(k.direct);
        const QString one = direct.isEmpty() ? computed : direct;
        QString start = QStringLiteral("11/01/2024"), end = QStringLiteral("11/30/2024");
        if (k.dates != Dates::Month) {
            const char *column = k.dates == Dates::AdmissionDay ? "AdmDate" : "TransDate";
            start = end = mdy(db::toDateTime(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {one})).date());
        }
        reports::ReportRequest r = request(k.code, k.type, start, end);
        r.Title = QString::fromLatin1(k.title);
        r.PatientType = QString::fromLatin1(k.other);
        r.ORNumber = QString::fromLatin1(k.other);
        reports::frmReportOR().ReportDate = QString::fromLatin1(k.other);
        const QString site = shared::hospital().ClientName;
        if (*k.site)
            shared::hospital().ClientName = QString::fromLatin1(k.site);
        const report::Document &doc = run(r, k.window == Window::First ? first : k.window == Window::Second ? second : third);
        shared::hospital().ClientName = site;
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(doc, QStringLiteral("%1/benefit-%2-%3-%4.pdf").arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP")).arg(int(k.window) + 1).arg(k.code).arg(one.isEmpty() ? QString::number(k.type) : one));

        // the claims it lists, a direct filer among them wherever it lists any
        const QString listed = QStringLiteral("FROM Medicare..tbMedPatient p WHERE %1").arg(QLatin1String(k.listed));
        ASSERT_GT(conn().scalar(QStringLiteral("SELECT COUNT(*) ") + listed).toInt(), 0);
        for (const QString &id : {computed, direct}) {
            if (id.isEmpty())
                continue;
            SCOPED_TRACE(id.toStdString());
            ASSERT_FALSE(testing_support::printedRow(doc, id).isEmpty()) << viewer_test::texts(doc).join('|').toStdString();
            EXPECT_NEAR(printedInRow(doc, id, k.heading), benefitOf(id, k.fees), 0.005);
            if (*k.balance)
                EXPECT_NEAR(printedInRow(doc, id, k.balance),
                            sql(QStringLiteral("SELECT %1 - %2 + COALESCE(p.TotalRefunded, 0) FROM Medicare..tbMedPatient p WHERE p.IDNum = ?")
                                    .arg(QLatin1String(kHospitalPartOf), QLatin1String(kPaidOf)),
                                {id}),
                            0.005);
        }
        const QString benefit = k.fees ? QStringLiteral("%1 + %2").arg(QLatin1String(kHospitalPartOf), QLatin1String(kFeesOf)) : QString::fromLatin1(kHospitalPartOf);
        ASSERT_TRUE(printedTotal(doc, k.heading).has_value()) << viewer_test::texts(doc).join('|').toStdString();
        EXPECT_NEAR(*printedTotal(doc, k.heading), sql(QStringLiteral("SELECT SUM(%1) ").arg(benefit) + listed), 0.005);
        if (*k.charges) {
            ASSERT_TRUE(printedTotal(doc, k.charges).has_value());
            EXPECT_NEAR(*printedTotal(doc, k.charges), sql(QStringLiteral("SELECT SUM(%1) ").arg(QLatin1String(kChargesOf)) + listed), 0.005);
        }
    }
    reports::frmReportOR().ReportDate.clear();
    EXPECT_NEAR(sql("SELECT COALESCE(SUM(Amount + Tax), 0) FROM Medicare..tbMedPayment WHERE IDNum = '2409D'"), 1000.0, 0.005);
}

// The lists of claims that judge or show a claim's benefit: the claims returned to the hospital
// (the main window's notice and the deferred claims window) show it; the purging list judges by
// it whether PhilHealth paid a claim in full, below or beyond it. A direct filer paid 1,000.00 of
// his 3,750.00 and his doctor's 600.00 is paid below his benefit, not beyond it.
TEST_P(BenefitReportsTest, TheClaimListsJudgeADirectFilerByHisClaimForm)
{
    claims::transmittal::DeferredClaimsLogic returned(conn());
    for (const char *id : {"2406", "2409D"}) {
        returned.LoadReturn(QString::fromLatin1(id));
        returned.UpdateRTH(QString::fromLatin1(id), QDate(2024, 12, 10), QStringLiteral("INCOMPLETE ATTACHMENTS"), QStringLiteral("LACKING"));
    }
    const db::Recordset rth = conn().call("Medicare..Medic_CheckRTHClaims");
    ASSERT_EQ(rth.RecordCount(), 2);
    for (int r = 0; r < rth.RecordCount(); ++r) {
        const QString id = rth.valueAt(r, rth.fieldIndex("IDNum")).toString();
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(rth.valueAt(r, rth.fieldIndex("Claims")).toString(),
                  Money::fromVariant(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient p WHERE p.IDNum = ?").arg(QLatin1String(kHospitalPartOf)), {id}))
                      .display());
    }

    // the purging list's categories: 1 fully paid, 2 paid beyond the benefit, 3 paid below it
    const auto listedIn = [&](int category) {
        QStringList ids;
        const db::Recordset rs = conn().call("Medicare..Medic_PatientLoadForPurging", {"11/01/2024", "11/30/2024", category, ""});
        for (int r = 0; r < rs.RecordCount(); ++r)
            ids << rs.valueAt(r, rs.fieldIndex("IDNum")).toString();
        return ids;
    };
    const db::Recordset standing = conn().open(QStringLiteral("SELECT p.IDNum, %1 + %2 AS Claimed, %3 + (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d "
                                                             "WHERE d.IDNum = p.IDNum) AS Received FROM Medicare..tbMedPatient p WHERE %4 AND %5")
                                                   .arg(QLatin1String(kHospitalPartOf), QLatin1String(kFeesOf), QLatin1String(kPaidOf), QLatin1String(kNovember),
                                                        shared::anyPaymentCondition(QStringLiteral("p.IDNum"))));
    ASSERT_GT(standing.RecordCount(), 1);
    const QStringList full = listedIn(1), over = listedIn(2), under = listedIn(3);
    bool direct = false;
    for (int r = 0; r < standing.RecordCount(); ++r) {
        const QString id = standing.valueAt(r, 0).toString();
        SCOPED_TRACE(id.toStdString());
        direct = direct || id == QLatin1String("2409D");
        const Money claimed = Money::fromVariant(standing.valueAt(r, 1)), received = Money::fromVariant(standing.valueAt(r, 2));
        EXPECT_EQ(full.contains(id), received == claimed);
        EXPECT_EQ(over.contains(id), received > claimed);
        EXPECT_EQ(under.contains(id), received < claimed);
    }
    EXPECT_TRUE(direct) << "the direct filer paid at TWQ is among the paid claims";
    EXPECT_TRUE(under.contains(QStringLiteral("2409D")));
}

INSTANTIATE_DB_TEST(BenefitReportsTest);

} // namespace
