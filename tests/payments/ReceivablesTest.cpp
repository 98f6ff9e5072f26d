// Receivables and balances on the hospital month of LedgerFixture.h, on both backends: one balance
// rule on every list and report (an overpayment nets what was refunded of it), the receivable
// reports without the claims the hospital does not collect (a direct filer's, but at TWQ), and the
// "Updated" status lists of every membership type when the clerk asks for all of them. Each printed
// figure is compared with SQL written from the base tables.
#include "LedgerFixture.h"

#include "claims/entry/caserate/EntryCaseRateLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentListLogic.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/CatalogueFixture.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "reports/catalogue/ReportRunner.h"
#include "reports/catalogue/RequestProperties.h"

using namespace ledger_test;

namespace {

class ReceivablesTest : public LedgerFixture {
protected:
    // The hospital's own record, as the hospital information keeps it for the site.
    void atSite(const QString &site)
    {
        conn().execute("DELETE FROM Patient_Data..tbHospitalInfo");
        conn().execute("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, ClientName) VALUES ('SAMPLE GENERAL HOSPITAL', '1 Sample Street', ?)",
                       {site});
        shared::hospital().ClientName = site;
    }

    // A report that prints a claim's balance, and the feeder the status dialogs run first for the
    // clerk.
    struct BalanceReport {
        const char *what;
        int code, type;
        bool second;
        const char *feeder;
    };
    // Each report prints the claim with the balance expected of it.
    void expectBalance(const char *claim, double expected, std::initializer_list<BalanceReport> printed)
    {
        for (const BalanceReport &k : printed) {
            SCOPED_TRACE(k.what);
            reports::ReportRequest r = request(k.code, k.type);
            r.Agency = QStringLiteral("ALL");
            r.MedicType = QStringLiteral("1");
            if (k.feeder)
                conn().call(QString::fromLatin1(k.feeder), {r.StartDate, r.EndDate, r.MedicType, kClerk});
            const report::Document &doc = run(r, k.second);
            ASSERT_FALSE(printedRow(doc, claim).isEmpty()) << viewer_test::texts(doc).join('|').toStdString();
            EXPECT_NEAR(printedInRow(doc, claim, "Balance"), expected, 0.005);
        }
    }
};

// The overpaid claim 2403 (500.00 too much, 200.00 of it refunded) owes -300.00 on every list and
// report that shows its balance: what is left of the claim less what went back.
TEST_P(ReceivablesTest, AnOverpaidClaimsBalanceNetsItsRefundEverywhere)
{
    const double expected = sql(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient p WHERE p.IDNum = '2403'").arg(balanceOf()));
    EXPECT_NEAR(expected, -300.0, 0.005);
    expectBalance("2403", expected,
                  {{"General Ledger", 5, 10, false, nullptr},
                   {"Medicare Receivable", 5, 21, false, nullptr},
                   {"Account status, overpaid", 54, 4, false, nullptr},
                   {"Payment status, overpaid", 54, 6, false, nullptr},
                   {"Updated overpaid claims", 5, 2, false, "Medicare..MedicRep_GetOverPaidUpdated"},
                   {"Overpaid claims", 5, 2, false, "Medicare..MedicRep_GetOverPaid"}});

    // the payment status list (by patient), whose "Excess/Credit Bal" is the balance with its sign
    // turned, and the claim's payment list
    conn().call("Medicare..MedicRep_GetPaymentOverPaid", {"11/01/2024", "11/30/2024", "1", kClerk, "1"});
    EXPECT_NEAR(sql("SELECT Balance FROM Medicare..Medic_Underpaid WHERE IDnum = '2403'"), -expected, 0.005);
    const payments::PaymentSiteRules rules = payments::paymentSiteRules(QStringLiteral("SAMPLE"));
    payments::PaymentListLogic list(conn(), rules, kClerk);
    list.IdNum = QStringLiteral("2403");
    list.load();
    EXPECT_EQ(list.status, payments::PaymentListLogic::Status::OverPaid);
    EXPECT_EQ(list.balance, -300_php);
}

// The direct filer 2409D is the member's to collect from PhilHealth: no aging, ledger, receivable
// total, claims-in-progress list, account status, doctors' receivable, payment status list (the
// "UnPaid" list of the first window and the second's, updated or not), monthly summary or
// register, deductions and payments list or claims-without-payments list counts it, but at TWQ,
// where the hospital takes the payments for direct filers. The printed totals are the base tables'
// over the claims the hospital collects.
TEST_P(ReceivablesTest, ReceivablesLeaveOutDirectFilersButAtTwq)
{
    const QString november = QStringLiteral("p.dcrdate >= '2024-11-01' AND p.dcrdate < '2024-12-01'");
    const QString unpaid = QStringLiteral(" AND p.MemberType = '1' AND (%1) + (%2) = 0").arg(QLatin1String(kNetPaidOf), QLatin1String(kTaxOf));
    const struct Case {
        const char *what;
        int code, type;
        int window; // 1 first, 2 second, 3 third
        const char *agency;
        QString balance; // of a claim, as the report counts it; empty: the report prints no balance
        QString where;   // the claims the report lists, direct filers included
        const char *category = "";
        const char *feeder = nullptr; // run first for the clerk, as the status dialogs do
        bool listsClaims = true;      // false: a line per month or type, no claim
        const char *start = "11/01/2024", *end = "11/30/2024";
    } cases[] = {
        {"Aging, all patients, yearly", 10, 1, 1, "ALL", balanceOf(QStringLiteral("2025-01-01")), QStringLiteral("p.dcrdate >= '2024-01-01' AND p.dcrdate < '2025-01-01'")},
        {"Aging by range", 5, 5, 1, "ALL", balanceOf(QStringLiteral("2024-12-01")),
         QStringLiteral("%1 AND p.MemberType = '1' AND %2 > 0").arg(november, balanceOf(QStringLiteral("2024-12-01")))},
        {"General Ledger", 5, 10, 1, "ALL", balanceOf(), november},
        {"Receivable total, all types", 5, 9, 1, "ALL", balanceOf(), QStringLiteral("%1 AND %2 > 0").arg(november, balanceOf()), "", nullptr, false},
        {"Receivable total, one type", 5, 9, 1, "SSS", balanceOf(), QStringLiteral("%1 AND p.MemberType = '1' AND %2 > 0").arg(november, balanceOf())},
        {"Medicare Receivable", 5, 21, 1, "ALL", balanceOf(), november},
        {"Claims in Progress", 9, 15, 2, "ALL", balanceOf(QStringLiteral("2024-12-01")),
         QStringLiteral("p.TransDate >= '2024-11-01' AND p.TransDate < '2024-12-01' AND %1 > 0").arg(balanceOf(QStringLiteral("2024-12-01")))},
        {"Account status, unpaid", 54, 1, 1, "ALL", balanceOf(), november + unpaid},
        // by doctor, each fee line with its claim; the hemodialysis sessions have their own variant
        {"Doctors receivable", 5, 11, 1, "ALL",
         QStringLiteral("(SELECT COALESCE(SUM(d.MedicarePF - d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)"),
         QStringLiteral("%1 AND p.MemberType = '1' AND NOT EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient o WHERE o.IDNum = p.IDNum AND o.IsHemodialysis = 1)")
             .arg(november),
         "1"},
        {"Payment status, unpaid (first window 5/4)", 5, 4, 1, "ALL", balanceOf(), november + unpaid, "", "Medicare..MedicRep_GetUnPaid"},
        {"Unpaid report (second window 6)", 6, 0, 2, "ALL", balanceOf(), november + unpaid, "", "Medicare..MedicRep_GetUnPaid"},
        {"Updated unpaid report (second window 6)", 6, 0, 2, "ALL", balanceOf(),
         QStringLiteral("p.TransDate >= '2024-11-01' AND p.TransDate < '2024-12-01'") + unpaid, "", "Medicare..MedicRep_GetUnPaidUpdated"},
        {"Monthly summary (first window 5/13)", 5, 13, 1, "ALL", balanceOf(), november, "", nullptr, false},
        {"Deductions and payments summary (second window 14)", 14, 0, 2, "ALL", balanceOf(), november},
        {"Claims register summary (second window 16)", 16, 0, 2, "SSS", balanceOf(), november + QStringLiteral(" AND p.MemberType = '1'"), "", nullptr,
         false, "11/2024", "11/2024"},
        {"Monthly PHIC report (second window 12)", 12, 0, 2, "ALL", balanceOf(), november, "", nullptr, false},
        {"Summary logbook (26)", 26, 0, 1, "ALL", balanceOf(), november, "", nullptr, false},
        {"Deductions and payment list (third window 3)", 3, 0, 3, "ALL", balanceOf(), november},
        {"Monitoring of PHIC claims (third window 26)", 26, 0, 3, "ALL", balanceOf(), november},
        {"Claims without payments (second window 28)", 28, 0, 2, "ALL", QString(), QString()},
        {"Monitoring of paid and unpaid (82)", 82, 0, 1, "ALL", QString(), QString()},
    };
    for (const char *site : {"SAMPLE", "TWQ"}) {
        atSite(QString::fromLatin1(site));
        const bool collected = QLatin1String(site) == QLatin1String("TWQ");
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(site) + ": " + k.what);
            reports::ReportRequest r = request(k.code, k.type, QString::fromLatin1(k.start), QString::fromLatin1(k.end));
            r.YearNumber = 2024;
            r.Agency = QString::fromLatin1(k.agency);
            r.MedicType = QStringLiteral("1");
            r.Category = QString::fromLatin1(k.category);
            if (k.feeder)
                conn().call(QString::fromLatin1(k.feeder), {r.StartDate, r.EndDate, r.MedicType, kClerk});
            const report::Document &doc = run(r, k.window == 3   ? reports::ReportCatalogue::third()
                                                 : k.window == 2 ? reports::ReportCatalogue::second()
                                                                 : reports::ReportCatalogue::instance());
            if (k.listsClaims)
                EXPECT_EQ(!printedRow(doc, "2409D").isEmpty(), collected) << viewer_test::texts(doc).join('|').toStdString();
            if (k.balance.isEmpty())
                continue;
            const double expected = sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE %2%3")
                                            .arg(k.balance, k.where, collected ? QString() : QStringLiteral(" AND ") + QLatin1String(kReceivable)));
            EXPECT_NEAR(printedTotal(doc, "Balance").value_or(-1), expected, 0.005);
        }
    }
}

// The "Updated" status lists (first window 5, second window 6 for the unpaid) with "View All Member
// Type" ticked list every type's claims under "ALL", whichever type was left selected: the clerk
// leaves GSIS selected, and the SSS claims 2401 (underpaid), 2403 (overpaid) and 2406 (unpaid) are
// listed with the GSIS ones; the direct filer 2409D is not the hospital's to collect. The
// transmittals of November to January.
TEST_P(ReceivablesTest, UpdatedStatusListsOfAllMemberTypesListEveryTypesClaims)
{
    using namespace reports::catalogue;
    const QString claimed = QStringLiteral("((SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
                                           "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum))");
    const QString received = QStringLiteral("((SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                                            "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum))");
    const struct Case {
        const char *item;
        QString status; // on tbMedPatient p
        QStringList claims;
    } cases[] = {
        {"mnuUnderpaidUpdated", QStringLiteral("%1 > 0 AND %1 < %2").arg(received, claimed), {"2401"}},
        {"mnuOverPaidUpdated", QStringLiteral("%1 > %2").arg(received, claimed), {"2403"}},
        {"mnuFullyPaidUpdated", QStringLiteral("%1 > 0 AND %1 = %2").arg(received, claimed), {"2402"}},
        {"mnuUpaidUpdated", QStringLiteral("%1 = 0").arg(received), {"2406", "2407"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.item);
        const CatalogueCommand command = catalogueCommand(QString::fromLatin1(k.item), shared::hospital().ClientName);
        DialogContext context = catalogue_test::testContext(&conn());
        context.today = QDate(2025, 3, 1);
        context.memberTypes = {QStringLiteral("SSS"), QStringLiteral("GSIS")};
        auto dialog = prepareReportDialog(command.target, command.settings, context);
        dialog->form.choose(QStringLiteral("cmbType"), 1);
        dialog->form[QStringLiteral("chkViewAll")].checked = true;
        dialog->form[QStringLiteral("dpStart")].date = QDate(2024, 11, 1);
        dialog->form[QStringLiteral("dpEnd")].date = QDate(2025, 1, 31);
        catalogue_test::RecordingTargets windows;
        QStringList listed;
        double balance = -1;
        int rows = -1;
        windows.onOpen = [&](TargetCall &call) {
            const bool second = call.target == QLatin1String("frmView2");
            const report::Document &doc = run(requestOf(call.settings), second);
            rows = doc.recordCount;
            for (const QString id : {"2401", "2402", "2403", "2404B", "2405B", "2406", "2407", "2408", "2409D"})
                if (!printedRow(doc, id).isEmpty())
                    listed << id;
            balance = printedTotal(doc, "Balance").value_or(-1);
        };
        runReport(dialog->generate(0), conn(), dialog->form.caption);
        const QString where = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.TransDate >= '2024-11-01' AND p.TransDate < '2025-02-01' AND %1 > 0 AND %2 AND %3")
                                  .arg(claimed, k.status, QLatin1String(kReceivable));
        EXPECT_EQ(listed, k.claims);
        EXPECT_EQ(rows, conn().scalar(QStringLiteral("SELECT COUNT(*)") + where).toInt());
        EXPECT_NEAR(balance, sql(QStringLiteral("SELECT SUM(%1)").arg(balanceOf()) + where), 0.005);
    }
}

INSTANTIATE_DB_TEST(ReceivablesTest);

// A case-rate claim, 2410: PhilHealth pays the doctor's fee with the hospital's payment, under one
// receipt. The doctor's payment is recorded first (the doctors' dialog), then the hospital's by the
// payment window, whose tax covers the doctor's payment too while its net is the hospital's part
// alone; paid so, the claim is fully paid on the payment list and on every list and report that
// judges it, the receipt used up.
class CaseRateReceivablesTest : public ReceivablesTest {
protected:
    void SetUp() override
    {
        ReceivablesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db::Connection &c = conn();
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('31', 'PNEUMONIA', 1, 1, 6000, 1800)");
        store({"2410", "H-10", "JACINTO", 1, {2024, 11, 10}, {2024, 11, 13}, {3000_php, 2000_php, 1000_php, 0_php}, {2100_php, 1400_php, 700_php, 0_php},
               2500_php, 1800_php, {2024, 11, 20}});
        claims::entry::EntryCaseRateLogic entry(c, {});
        claims::entry::EntryData d;
        d.IdNum = QStringLiteral("2410");
        d.cmbPackageID[0] = QStringLiteral("31");
        entry.SavePackage(d);
        // the cashier's receipt of PhilHealth's cheque: the hospital's part and the doctor's fee,
        // less 2 % of the whole
        c.execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR-4', 'PH', 'PHIC', 5880)");
        payDoctor("2410", "OR-4", 1800_php, 0_php, {2024, 12, 3});
        ui::ScriptedPrompt prompt;
        payments::PaymentEntryLogic e(c, payments::paymentSiteRules(QString()), kClerk);
        e.IdNum = QStringLiteral("2410");
        e.DatePaid = QDateTime(QDate(2024, 12, 3), QTime(0, 0));
        e.load(true);
        e.receiptTyped(QStringLiteral("OR-4"));
        ASSERT_TRUE(e.confirmReceipt());
        e.setCategories({2100_php, 1400_php, 700_php, 0_php});
        e.operatingRoomEntered();
        ASSERT_EQ(e.tax, 120_php); // 2 % of 4,200.00 and 1,800.00
        ASSERT_EQ(e.payment, 4080_php);
        ASSERT_EQ(e.orAmountBox, 0_php);
        prompt.answer(ui::Prompt::Answer::No); // no re-receipt of the day's payments
        ASSERT_EQ(e.save(), payments::PaymentEntryLogic::SaveResult::Saved);
    }
};

TEST_P(CaseRateReceivablesTest, ACaseRateClaimPaidWithItsDoctorsFeesIsFullyPaidEverywhere)
{
    // From the base tables: the claim is the hospital's part and the doctor's PhilHealth fee; it
    // received the hospital's payment (the tax withheld counted) and the doctor's, each once.
    const QString claimed = QStringLiteral("(SELECT SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
                                           "+ (SELECT SUM(d.MedicarePF) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)");
    const QString received = QStringLiteral("(SELECT SUM(y.Amount + y.Tax) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                                            "+ (SELECT SUM(d.Payment) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)");
    const double expected = sql(QStringLiteral("SELECT %1 - (%2) FROM Medicare..tbMedPatient p WHERE p.IDNum = '2410'").arg(claimed, received));
    EXPECT_NEAR(expected, 0.0, 0.005);
    EXPECT_NEAR(sql("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE IDNum = '2410'"), 4080.0, 0.005);

    // the claim's payment list: the hospital's claim with the doctor's fee, and everything paid
    const payments::PaymentSiteRules rules = payments::paymentSiteRules(QStringLiteral("SAMPLE"));
    payments::PaymentListLogic list(conn(), rules, kClerk);
    list.IdNum = QStringLiteral("2410");
    list.load();
    EXPECT_NEAR(pesos(list.BillingMedicareAmount),
                sql(QStringLiteral("SELECT (SELECT MedRoomBoard + MedDrugs + MedOthers + MedOR + MedOutside FROM Medicare..tbMedClaim c WHERE c.IDNum = p.IDNum) "
                                   "+ (SELECT SUM(d.MedicarePF) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) FROM Medicare..tbMedPatient p "
                                   "WHERE p.IDNum = '2410'")),
                0.005);
    EXPECT_NEAR(pesos(list.MedicarePaymentAmount), sql(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient p WHERE p.IDNum = '2410'").arg(received)), 0.005);
    EXPECT_EQ(list.status, payments::PaymentListLogic::Status::FullyPaid);
    EXPECT_EQ(list.balance, 0_php);
    EXPECT_FALSE(list.newEnabled);

    // the receipt's schedules judge the claim as the payment list does
    const db::Recordset receipt = conn().call("Medicare..MedicRep_ClaimsOfReceipt", {"OR-4", ""});
    ASSERT_EQ(receipt.RecordCount(), 1);
    EXPECT_EQ(receipt.money("Claimed"), list.BillingMedicareAmount);
    EXPECT_EQ(receipt.money("Balance"), 0_php);

    // the payment status list (by patient) lists it among the fully paid
    conn().call("Medicare..MedicRep_GetPaymentFullyPaidAll", {"11/01/2024", "11/30/2024", "1", kClerk});
    EXPECT_NEAR(sql("SELECT Payments FROM Medicare..Medic_Underpaid WHERE IDnum = '2410'"), sql(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient p "
                                                                                                                "WHERE p.IDNum = '2410'").arg(received)),
                0.005);
    EXPECT_NEAR(sql("SELECT Balance FROM Medicare..Medic_Underpaid WHERE IDnum = '2410'"), expected, 0.005);
    // and so does the purging window's list of fully paid claims
    const db::Recordset fullyPaid = conn().call("Medicare..Medic_PatientLoadForPurging", {"11/01/2024", "11/30/2024", 1, ""});
    QStringList purgeable;
    for (int r = 0; r < fullyPaid.RecordCount(); ++r)
        purgeable << fullyPaid.valueAt(r, 1).toString();
    EXPECT_TRUE(purgeable.contains("2410")) << purgeable.join(',').toStdString();

    expectBalance("2410", expected,
                  {{"General Ledger", 5, 10, false, nullptr},
                   {"Medicare Receivable", 5, 21, false, nullptr},
                   {"Account status, fully paid", 54, 3, false, nullptr},
                   {"Payment status, fully paid", 54, 7, false, nullptr},
                   {"Fully paid claims", 5, 3, false, "Medicare..MedicRep_GetFullyPaid"},
                   {"Updated fully paid claims", 5, 3, false, "Medicare..MedicRep_GetFullyPaidUpdated"},
                   {"Paid and unpaid monitoring", 82, 0, false, nullptr}});
}

INSTANTIATE_DB_TEST(CaseRateReceivablesTest);

} // namespace
