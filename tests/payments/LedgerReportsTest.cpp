// The payment, receivable and claim reports against the ledger, on both backends: a small hospital
// month whose claims are written as the program writes them (the computation's procedures, claim
// form 2 through the claim object, the entry screen's procedure lines, the transmittal procedures,
// the payment window's store, the doctors' payment dialog's store, the refund procedure; only the
// admissions, bills and reference rows of the other modules by hand). Each report's printed figures
// are compared with SQL written from the base tables.
#include "claims/entry/EntryACRLogic.h"
#include "payments/AdditionalClass.h"
#include "payments/PaymentRecord.h"
#include "platform/db/ComputationCalls.h"
#include "platform/suite/ClaimLibrary.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "support/PrintedFigures.h"
#include "reports/viewer/ViewerFixture.h"

#include <cmath>

using namespace shared::money_literals;
using shared::Money;
using testing_support::printedAmounts;
using testing_support::printedInRow;
using testing_support::printedTotal;

namespace {

const QString kClerk = QStringLiteral("E042");

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }
double pesos(Money m) { return double(m.centavos()) / 100.0; }

// One claim of the month: its stay, its bill and computation by category (room and board, drugs,
// X-ray/laboratory/others, operating room), its physician's fee, and how far it has gone.
struct MonthClaim {
    const char *id, *hospNum;
    const char *lastName; // "": the claim names nobody, the patient master does
    int memberType;
    QDate admitted, discharged;
    std::array<Money, 4> actual, benefit;
    Money fee, feeBenefit;
    QDate transmitted;
    bool hemodialysis = false;
    const char *diagnosis = "PNEUMONIA", *icd = "J18.9";
    const char *rvs = "", *operation = "";
};

const MonthClaim kClaims[] = {
    // discharged in December, transmitted after the year's end
    {"2401", "H-01", "ABAD", 1, {2024, 12, 15}, {2024, 12, 20}, {3000_php, 2000_php, 0_php, 0_php}, {2400_php, 1200_php, 0_php, 0_php}, 1500_php, 1000_php,
     {2025, 1, 10}},
    // fully paid, the tax withheld from the hospital's and the doctor's payments
    {"2402", "H-02", "BUENO", 2, {2024, 11, 1}, {2024, 11, 5}, {2000_php, 1000_php, 500_php, 0_php}, {1600_php, 600_php, 350_php, 0_php}, 1200_php, 800_php,
     {2024, 11, 15}},
    // overpaid by 500.00, 200.00 of it refunded
    {"2403", "H-03", "CRUZ", 1, {2024, 11, 4}, {2024, 11, 8}, {1500_php, 0_php, 0_php, 0_php}, {1000_php, 0_php, 0_php, 0_php}, 0_php, 0_php, {2024, 11, 18}},
    // a hemodialysis session billed on the out-patient bill; the claim names nobody
    {"2404B", "H-04", "", 1, {2024, 11, 12}, {2024, 11, 12}, {0_php, 0_php, 3000_php, 0_php}, {0_php, 0_php, 2250_php, 0_php}, 350_php, 350_php, {},
     true, "END-STAGE RENAL DISEASE", "N18.5"},
    // a day surgery: an out-patient visit with an operation
    {"2405B", "H-05", "ESPINO", 2, {2024, 11, 20}, {2024, 11, 20}, {0_php, 500_php, 0_php, 6000_php}, {0_php, 300_php, 0_php, 4000_php}, 5000_php, 3000_php,
     {}, false, "SENILE CATARACT", "H25.1", "66984", "PHACOEMULSIFICATION"},
    // an appendectomy, transmitted and unpaid
    {"2406", "H-06", "FLORES", 1, {2024, 11, 21}, {2024, 11, 24}, {1200_php, 0_php, 0_php, 8000_php}, {900_php, 0_php, 0_php, 6000_php}, 4000_php,
     2400_php, {2024, 11, 28}, false, "ACUTE APPENDICITIS", "K35.8", "44950", "APPENDECTOMY"},
    // transmitted and unpaid, of the second type
    {"2407", "H-07", "GARCIA", 2, {2024, 11, 20}, {2024, 11, 22}, {1000_php, 0_php, 0_php, 0_php}, {800_php, 0_php, 0_php, 0_php}, 0_php, 0_php,
     {2024, 11, 25}},
    // an HMO covers part of its laboratory
    {"2408", "H-08", "HIZON", 1, {2024, 11, 24}, {2024, 11, 26}, {0_php, 0_php, 455_php, 0_php}, {0_php, 0_php, 318.50_php, 0_php}, 0_php, 0_php, {}},
};

class LedgerReportsTest : public viewer_test::ViewerFixture {
protected:
    void SetUp() override
    {
        withClaim_ = false;
        ViewerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        copySiteFolders();
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        shared::hospital().SiteReportPath = reports::siteReportFolder();
        db::Connection &c = conn();
        // reference rows of the build files
        c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName) VALUES (1, 'SSS'), (2, 'GSIS')");
        c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES ('RB', 'ROOM', '1'), ('PH', 'PHARMACY', '2'), "
                  "('LB', 'LABORATORY', '3'), ('KS', 'DIALYSIS', '3'), ('OR', 'OPERATING ROOM', '4')");
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'REYES', 'MARIA')");
        for (const MonthClaim &k : kClaims)
            store(k);
        // The receipt OR-1 of 1 December pays 2402 in full (2 % withheld) and 2403 500.00 too much;
        // the doctor of 2402 is paid his share, 10 % withheld; 200.00 of 2403 goes back.
        pay("2402", "OR-1", 2550_php, 51_php, {2024, 12, 1});
        pay("2403", "OR-1", 1500_php, 0_php, {2024, 12, 1});
        payDoctor("2402", "OR-1", 800_php, 80_php, {2024, 12, 1});
        c.call("Medicare..Medic_UpdatePaymentRefund", {"2403", 1, "12/05/2024", (200_php).toVariant(), "V-1", "", Money().toVariant()});
    }

    // The claim as the program's windows leave it.
    void store(const MonthClaim &k)
    {
        db::Connection &c = conn();
        const QString id = QString::fromLatin1(k.id);
        const bool visit = id.endsWith('B');
        const QDateTime in(k.admitted, QTime(8, 0)), out(k.discharged, QTime(visit ? 15 : 11, 0));
        // the admission desk's and the billing's rows
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES (?, ?, 'JUAN', ?)",
                  {k.hospNum, *k.lastName ? QString::fromLatin1(k.lastName) : QStringLiteral("HERRERA"), QDateTime(QDate(1970, 5, 1), QTime(0, 0))});
        c.execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AdmDate, DcrDate, IsHemodialysis) VALUES (?, ?, ?, ?, ?)")
                      .arg(visit ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient"),
                  {id, k.hospNum, in, out, k.hemodialysis ? 1 : 0});
        const char *revenues[] = {"RB", "PH", k.hemodialysis ? "KS" : "LB", "OR"};
        for (int i = 0; i < 4; ++i)
            if (k.actual[size_t(i)].isPositive())
                c.execute(QStringLiteral("INSERT INTO %1 (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)")
                              .arg(visit ? "Billing..tbBillOPDailyOut" : "Billing..tbBillDailyBill"),
                          {id, QStringLiteral("I-%1").arg(i), QString::fromLatin1(revenues[i]), k.actual[size_t(i)].toVariant()});

        // the computation window's save
        db::calls::ComputedAmounts amounts;
        for (size_t i = 0; i < 4; ++i) {
            amounts.actual[i] = k.actual[i];
            amounts.philHealth[i] = k.benefit[i];
            amounts.patient[i] = k.actual[i] - k.benefit[i];
        }
        db::calls::SaveActualComputation computation{id, k.hospNum, amounts, kClerk};
        computation.patientType = visit ? 2 : 1;
        c.call("Medicare..Medic_SaveActualComputation_New", computation.toArgs());
        if (k.fee.isPositive())
            c.call("Medic_SaveDoctorPF", db::calls::SaveDoctorPF{id, "D1", k.feeBenefit, kClerk, "P", k.fee}.toArgs());

        // claim form 2
        suite::ClaimLibrary claim(&c);
        claim.Open(id);
        claim.HospNum = k.hospNum;
        claim.PatientLastName = QString::fromLatin1(k.lastName);
        claim.PatientFirstName = *k.lastName ? QStringLiteral("JUAN") : QString();
        claim.AdmissionDateTime = in;
        claim.DischargeDateTime = out.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
        claim.Member.MemberNumber = QStringLiteral("M-") + id;
        claim.Member.MemberType = QString::number(k.memberType);
        claim.Diagnosis.FinalDiagnoses.Add(1, QString::fromLatin1(k.diagnosis), QString::fromLatin1(k.icd));
        if (k.fee.isPositive())
            claim.Doctors.Physicians.Add(1, QStringLiteral("REYES, MARIA"), QStringLiteral("D1"), QStringLiteral("DAILY VISITS"), in, k.fee, k.feeBenefit,
                                         k.fee - k.feeBenefit, {}, {});
        const auto &a = k.actual;
        const auto &b = k.benefit;
        claim.Amounts.Charges.SetAmounts(b[0], b[1], b[2], b[3], Money(), a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3], Money(), a[0], a[1], a[2], a[3],
                                         Money());
        claim.Audit.User.EmployeeCode = kClerk;
        claim.Save();
        // the entry screen's operation on the diagnosis line
        if (*k.rvs) {
            claims::entry::EntryACRLogic entry(c, {});
            claims::entry::EntryACRData d;
            d.IdNum = id;
            d.geDx.setCols(10);
            d.geDx.setRows(2);
            const QString cells[] = {"1", k.diagnosis, k.icd, k.rvs, k.operation, mdy(k.admitted)};
            for (int col = 0; col < 6; ++col)
                d.geDx.setTextMatrix(1, col, cells[col]);
            entry.SaveDiagnosis(d);
        }
        // the transmittal window
        if (k.transmitted.isValid()) {
            claim.PrepareTransmittal(kClerk, mdy(k.transmitted));
            c.call("Medic_UpdateTransmittal", {id, kClerk, mdy(k.transmitted), false, 1, "O"});
            c.call("Medic_InsertTransmittal", {id, kClerk, mdy(k.transmitted), false, 1});
        }
    }

    // The payment window's save of a receipt's payment, its gross spread by the claim's shares.
    void pay(const QString &id, const QString &receipt, Money gross, Money tax, const QDate &day)
    {
        payments::PaymentStore store(conn(), payments::paymentSiteRules(QString()));
        const QDateTime when(day, QTime(0, 0));
        conn().transaction([&] {
            const int order = store.insertPayment({id, gross - tax, receipt, tax, when, kClerk});
            const auto shares = store.GetPaymentAllocation(id);
            ASSERT_TRUE(shares.has_value());
            const QVector<Money> parts = gross.split({shares->roomBoard, shares->drugs, shares->others, shares->operatingRoom});
            store.updateAllocation(id, receipt, {parts[0], parts[1], parts[2], parts[3]}, tax, when, kClerk, order, QStringLiteral("APV-1"));
        });
    }

    // The doctors' payment dialog's save.
    void payDoctor(const QString &id, const QString &receipt, Money payment, Money tax, const QDate &day)
    {
        payments::AdditionalClass(&conn()).storePaymentDoctor({id, receipt, "D1", payment, day, tax, payment - tax, Money(), payment, 10, kClerk},
                                                              payments::paymentSiteRules(QString()));
    }

    const report::Document &run(const reports::ReportRequest &r, bool second = false)
    {
        loaded_ = reports::openRequestedReport(r, conn(), second ? reports::ReportCatalogue::second() : reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    double sql(const QString &statement, const QVariantList &params = {}) { return pesos(Money::fromVariant(conn().scalar(statement, params))); }

    reports::LoadedReport loaded_;
};

reports::ReportRequest request(int code, int type, const QString &start = QStringLiteral("11/01/2024"), const QString &end = QStringLiteral("11/30/2024"))
{
    reports::ReportRequest r;
    r.WhatReport = code;
    r.ReportType = type;
    r.StartDate = start;
    r.EndDate = end;
    r.UserID = kClerk;
    return r;
}

// What a claim still owes, from the base tables: PhilHealth's share and the doctors' fees it
// covers, less what PhilHealth paid the hospital and the doctors (their tax withheld included).
const char *const kBalanceOf =
    "(SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
    "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) "
    "- (SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
    "- (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)";
// What was paid net, and the tax withheld, hospital's and doctors'.
const char *const kNetPaidOf = "(SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                               "+ (SELECT COALESCE(SUM(d.Payment - d.WTax), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)";
const char *const kTaxOf = "(SELECT COALESCE(SUM(y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                           "+ (SELECT COALESCE(SUM(d.WTax), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)";

// A yearly aging puts each claim's whole balance in the bucket of its age, so the buckets of every
// row add up to its balance; a claim not yet transmitted on the aging day (2401, discharged 20
// December, transmitted in January) ages from its discharge: 11 days.
TEST_P(LedgerReportsTest, YearlyAgingPutsEveryBalanceInABucketAndAgesAClaimNotYetTransmittedFromItsDischarge)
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
        EXPECT_GT(printedInRow(doc, "2401", "Balance"), 0);
        const double expected = sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ? AND (? = '' OR p.MemberType = ?)%2")
                                        .arg(QLatin1String(kBalanceOf), k.openOnly ? QStringLiteral(" AND (%1) > 0").arg(QLatin1String(kBalanceOf)) : QString()),
                                    {QDateTime(QDate(2024, 1, 1), {}), QDateTime(QDate(2025, 1, 1), {}), k.memberType, k.memberType});
        ASSERT_TRUE(printedTotal(doc, "Balance").has_value());
        EXPECT_NEAR(*printedTotal(doc, "Balance"), expected, 0.005);
        double bucketTotal = 0;
        for (const QString &b : buckets)
            bucketTotal += printedTotal(doc, b).value_or(0);
        EXPECT_NEAR(bucketTotal, expected, 0.005);
    }
}

// Possible Medicare Benefit (code 53) by the dialogs' patient-type codes: 0 or 4 both patient
// types, 1 or 5 in-patients, 2 or 6 out-patients, 3 day surgery; 4 to 6 every membership type,
// 0 to 3 the one numbered. The claims are the period's unpaid ones.
TEST_P(LedgerReportsTest, PossibleBenefitFollowsThePatientTypeAndViewAll)
{
    struct Case {
        const char *code, *memberType;
        const char *where; // the claims of the case, on tbMedPatient p
    };
    const Case cases[] = {
        {"0", "1", "p.MemberType = '1'"},
        {"1", "1", "p.MemberType = '1' AND p.IDNum NOT LIKE '%B'"},
        {"2", "1", "p.MemberType = '1' AND p.IDNum LIKE '%B'"},
        {"3", "2", "p.MemberType = '2' AND p.IDNum LIKE '%B' AND EXISTS (SELECT 1 FROM Medicare..tbMedDiagnosis x WHERE x.IDNum = p.IDNum AND x.RVSCode <> '')"},
        {"4", "1", "1 = 1"},
        {"5", "1", "p.IDNum NOT LIKE '%B'"},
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
                    sql(QStringLiteral("SELECT SUM((SELECT a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum)) ") + unpaid,
                        period),
                    0.005);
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
        const char *sum;   // over the claims of the report, on tbMedPatient p
        QString where;     // which claims the report lists
    };
    const Case cases[] = {
        {"Claims in Progress", 9, 15, true, "Balance", kBalanceOf,
         QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND (%1) > 0").arg(QLatin1String(kBalanceOf))},
        {"Breakdown of Withholding Tax", 25, 20, true, "Tax withheld", kTaxOf, "p.dcrdate >= ? AND p.dcrdate < ?"},
        {"Monthly Summary Report - PhilHealth", 5, 13, false, "Claimed",
         "(SELECT SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
         "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)",
         "p.dcrdate >= ? AND p.dcrdate < ?"},
        {"General Ledger", 5, 10, false, "Balance", kBalanceOf, "p.dcrdate >= ? AND p.dcrdate < ?"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (const bool all : {true, false}) {
            reports::ReportRequest r = request(k.code, k.type);
            r.MedicType = QStringLiteral("1");
            r.Agency = all ? QStringLiteral("ALL") : QStringLiteral("SSS");
            const report::Document &doc = run(r, k.second);
            const double expected = sql(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedPatient p WHERE %2 %3")
                                            .arg(QLatin1String(k.sum), k.where, all ? QString() : QStringLiteral("AND p.MemberType = '1'")),
                                        {QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})});
            EXPECT_NEAR(printedTotal(doc, k.heading).value_or(-1), expected, 0.005) << (all ? "ALL" : "SSS");
        }
    }
}

// The claims register summary and the monthly summary print what was paid net of the tax withheld
// (the hospital's and the doctors'), the tax, and a balance that is what remains of the claim:
// Claimed - Paid - Tax = Balance on every line, and each figure is the ledger's.
TEST_P(LedgerReportsTest, RegisterAndMonthlySummaryReconcileClaimedPaidTaxAndBalance)
{
    struct Case {
        const char *what;
        int code, type;
        bool second;
        QString start, end;
    };
    const Case cases[] = {{"Claims Register Summary", 16, 0, true, "11/2024", "12/2024"},
                          {"Monthly Summary Report - PhilHealth", 5, 13, false, "11/01/2024", "12/31/2024"}};
    const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2025, 1, 1), {})};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        reports::ReportRequest r = request(k.code, k.type, k.start, k.end);
        r.MedicType = QStringLiteral("2");
        r.Agency = QStringLiteral("GSIS");
        const report::Document &doc = run(r, k.second);
        const QString types = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ? AND p.MemberType = '2'");
        for (const report::SectionKind kind : {report::SectionKind::GroupFooter, report::SectionKind::ReportFooter}) {
            const QVector<double> claimed = printedAmounts(doc, "Claimed", kind), paid = printedAmounts(doc, "Paid", kind),
                                  tax = printedAmounts(doc, "Tax", kind), balance = printedAmounts(doc, "Balance", kind);
            ASSERT_FALSE(claimed.isEmpty());
            ASSERT_EQ(paid.size(), claimed.size());
            ASSERT_EQ(tax.size(), claimed.size());
            ASSERT_EQ(balance.size(), claimed.size());
            for (int i = 0; i < claimed.size(); ++i)
                EXPECT_NEAR(claimed[i] - paid[i] - tax[i], balance[i], 0.005) << "line " << i + 1;
        }
        EXPECT_NEAR(printedTotal(doc, "Paid").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kNetPaidOf)) + types, period), 0.005);
        EXPECT_NEAR(printedTotal(doc, "Tax").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kTaxOf)) + types, period), 0.005);
        EXPECT_NEAR(printedTotal(doc, "Balance").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kBalanceOf)) + types, period), 0.005);
        EXPECT_GT(printedTotal(doc, "Tax").value_or(0), 0);
    }
}

// Medicare Refundable (24/1) takes the claim as the payment windows do (PhilHealth's share on
// claim form 2): the fully paid claim has nothing to refund, the overpaid one its overpayment less
// what went back; Claimed and Refundable are totalled.
TEST_P(LedgerReportsTest, RefundablePerReceiptTakesTheClaimAsThePaymentWindowsDo)
{
    reports::ReportRequest r = request(24, 1);
    r.ORNumber = QStringLiteral("OR-1");
    const report::Document &doc = run(r);
    const QString claimed = QStringLiteral("(SELECT c.MedRoomBoard + c.MedDrugs + c.MedOthers + c.MedOR + c.MedOutside FROM Medicare..tbMedClaim c WHERE c.IDNum = p.IDNum)");
    const QString paid = QStringLiteral("(SELECT SUM(y.Amount + y.Tax) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum AND y.ORNumber = 'OR-1')");
    const QString onReceipt = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum AND y.ORNumber = 'OR-1')");
    EXPECT_NEAR(printedTotal(doc, "Claimed").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(claimed) + onReceipt), 0.005);
    const QString due = QStringLiteral("%1 - %2 - p.TotalRefunded").arg(paid, claimed);
    const double refundable = sql(QStringLiteral("SELECT SUM(CASE WHEN %1 > 0 THEN %1 ELSE 0 END)").arg(due) + onReceipt);
    EXPECT_NEAR(refundable, 300.0, 0.005);
    EXPECT_NEAR(printedTotal(doc, "Refundable").value_or(-1), refundable, 0.005);
    EXPECT_NEAR(printedInRow(doc, "2402", "Refundable"), 0.0, 0.005);
}

// Monitoring of paid and unpaid claims (82) counts the tax withheld as paid: the fully paid claim
// owes nothing, the overpaid one -500.00 as everywhere else; the balance column is totalled.
TEST_P(LedgerReportsTest, PaidAndUnpaidMonitoringCountsTheTaxAsPaid)
{
    const report::Document &doc = run(request(82, 0));
    const QString benefit = QStringLiteral("(SELECT a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum)");
    const QString paid = QStringLiteral("(SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)");
    const QString sent = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.TransDate >= ? AND p.TransDate < ?");
    const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})};
    EXPECT_NEAR(printedTotal(doc, "Paid").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(paid) + sent, period), 0.005);
    EXPECT_NEAR(printedTotal(doc, "Balance").value_or(-1), sql(QStringLiteral("SELECT SUM(%1 - %2)").arg(benefit, paid) + sent, period), 0.005);
    EXPECT_NEAR(printedInRow(doc, "2402", "Balance"), 0.0, 0.005);
    EXPECT_NEAR(printedInRow(doc, "2403", "Balance"), -500.0, 0.005);
}

// The breakdown of withholding tax (second window 25) counts the tax withheld from the doctors'
// fees as well as the hospital's: Gross - Tax = Net, each the ledger's.
TEST_P(LedgerReportsTest, WithholdingTaxCountsTheDoctorsTax)
{
    reports::ReportRequest r = request(25, 20);
    r.Agency = QStringLiteral("ALL");
    const report::Document &doc = run(r, true);
    const QString paidClaims = QStringLiteral(" FROM Medicare..tbMedPatient p WHERE p.dcrdate >= ? AND p.dcrdate < ? "
                                              "AND EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)");
    const QVariantList period{QDateTime(QDate(2024, 11, 1), {}), QDateTime(QDate(2024, 12, 1), {})};
    const double tax = sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kTaxOf)) + paidClaims, period);
    EXPECT_NEAR(tax, 131.0, 0.005); // 51.00 from the hospital, 80.00 from the doctor
    EXPECT_NEAR(printedTotal(doc, "Tax withheld").value_or(-1), tax, 0.005);
    EXPECT_NEAR(printedTotal(doc, "Net").value_or(-1), sql(QStringLiteral("SELECT SUM(%1)").arg(QLatin1String(kNetPaidOf)) + paidClaims, period), 0.005);
    EXPECT_NEAR(printedTotal(doc, "Gross").value_or(-1) - printedTotal(doc, "Tax withheld").value_or(-1), printedTotal(doc, "Net").value_or(0), 0.005);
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
// line of 150.00, so the patient's excess is never negative, and the footer's HMO total agrees.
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
        if (type)
            EXPECT_TRUE(viewer_test::texts(doc).contains(QStringLiteral("Total HMO: 136.50"))) << viewer_test::texts(doc).join('|').toStdString();
    }
}

INSTANTIATE_DB_TEST(LedgerReportsTest);

} // namespace
