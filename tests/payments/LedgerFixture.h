#pragma once
// A small hospital month whose claims are written as the program writes them (the computation's
// procedures, claim form 2 through the claim object, the entry screen's procedure lines, the
// transmittal procedures, the payment window's store, the doctors' payment dialog's store, the
// refund procedure; only the admissions, bills and reference rows of the other modules by hand),
// for the tests that compare a report's printed figures with SQL written from the base tables: a
// fully paid claim, an overpaid one with part of it refunded, a claim paid over two receipts, a
// direct filer, and payments made in a later month and year than the discharge.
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

namespace ledger_test {

using namespace shared::money_literals;
using shared::Money;
using testing_support::printedAmounts;
using testing_support::printedInRow;
using testing_support::printedRow;
using testing_support::printedTotal;

inline const QString kClerk = QStringLiteral("E042");

inline QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }
inline double pesos(Money m) { return double(m.centavos()) / 100.0; }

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
    Money outside = {}, outsideBenefit = {}; // medicines bought and tests done outside during the stay (claim form 2's line e)
};

inline const MonthClaim kClaims[] = {
    // discharged in December, transmitted after the year's end, paid in part over two receipts of
    // the next year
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
    // a direct filer: the member paid the hospital and his doctor and files the claim himself;
    // transmitted, unpaid
    {"2409D", "H-09", "IBARRA", 1, {2024, 11, 10}, {2024, 11, 14}, {4000_php, 2000_php, 1000_php, 0_php}, {2000_php, 1000_php, 500_php, 0_php}, 1500_php,
     600_php, {2024, 11, 20}, false, "PNEUMONIA", "J18.9", "", "", 800_php, 250_php},
};

// The hospital month, its claims written as the program writes them.
class LedgerFixture : public viewer_test::ViewerFixture {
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
        c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the fixture's own two types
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
        // 2401, discharged in December, is paid 3,000.00 of its 3,600.00 in the next year, over the
        // receipts OR-2 of 15 January and OR-3 of 10 February
        pay("2401", "OR-2", 2000_php, 40_php, {2025, 1, 15});
        pay("2401", "OR-3", 1000_php, 20_php, {2025, 2, 10});
    }

    // The claim as the program's windows leave it.
    void store(const MonthClaim &k)
    {
        db::Connection &c = conn();
        const QString id = QString::fromLatin1(k.id);
        const bool visit = id.endsWith('B'), direct = id.endsWith('D');
        const QDateTime in(k.admitted, QTime(8, 0)), out(k.discharged, QTime(visit ? 15 : 11, 0));
        // the admission desk's and the billing's rows (a direct filer has neither)
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES (?, ?, 'JUAN', ?)",
                  {k.hospNum, *k.lastName ? QString::fromLatin1(k.lastName) : QStringLiteral("HERRERA"), QDateTime(QDate(1970, 5, 1), QTime(0, 0))});
        if (!direct)
            c.execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AdmDate, DcrDate, IsHemodialysis) VALUES (?, ?, ?, ?, ?)")
                      .arg(visit ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient"),
                  {id, k.hospNum, in, out, k.hemodialysis ? 1 : 0});
        const char *revenues[] = {"RB", "PH", k.hemodialysis ? "KS" : "LB", "OR"};
        for (int i = 0; i < 4 && !direct; ++i)
            if (k.actual[size_t(i)].isPositive())
                c.execute(QStringLiteral("INSERT INTO %1 (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)")
                              .arg(visit ? "Billing..tbBillOPDailyOut" : "Billing..tbBillDailyBill"),
                          {id, QStringLiteral("I-%1").arg(i), QString::fromLatin1(revenues[i]), k.actual[size_t(i)].toVariant()});

        // the computation window's save; a direct filing is never computed: its claim is what the
        // direct filing screen stores on claim form 2
        if (!direct) {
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
        }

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
        claim.Amounts.Charges.SetAmounts(b[0], b[1], b[2], b[3], k.outsideBenefit, a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3],
                                         k.outside - k.outsideBenefit, a[0], a[1], a[2], a[3], k.outside);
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
        return run(r, second ? reports::ReportCatalogue::second() : reports::ReportCatalogue::instance());
    }
    // The report of the window whose catalogue is given (ReportCatalogue::third() for the third).
    const report::Document &run(const reports::ReportRequest &r, const reports::ReportCatalogue &window)
    {
        loaded_ = reports::openRequestedReport(r, conn(), window);
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    double sql(const QString &statement, const QVariantList &params = {}) { return pesos(Money::fromVariant(conn().scalar(statement, params))); }

    reports::LoadedReport loaded_;
};

inline reports::ReportRequest request(int code, int type, const QString &start = QStringLiteral("11/01/2024"), const QString &end = QStringLiteral("11/30/2024"))
{
    reports::ReportRequest r;
    r.WhatReport = code;
    r.ReportType = type;
    r.StartDate = start;
    r.EndDate = end;
    r.UserID = kClerk;
    return r;
}

// A claim's hospital part, from the base tables: a computed claim's PhilHealth shares; a direct
// filer, never computed, claims his on claim form 2 (its five lines).
inline const char *const kHospitalPartOf =
    "(CASE WHEN p.IDNum LIKE '%D' THEN (SELECT COALESCE(SUM(c.MedRoomBoard + c.MedDrugs + c.MedOthers + c.MedOR + c.MedOutside), 0) "
    "FROM Medicare..tbMedClaim c WHERE c.IDNum = p.IDNum) "
    "ELSE (SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) END)";

// What a claim still owes, from the base tables: PhilHealth's share and the doctors' fees it
// covers, less what PhilHealth paid the hospital and the doctors (their tax withheld included),
// plus what was refunded. Given a day ("2025-01-01"), what it owed at the
// start of that day: only the payments and the refund dated before it count.
inline QString balanceOf(const QString &before = {})
{
    const QString paid = before.isEmpty() ? QString() : QStringLiteral(" AND y.DatePaid < '%1'").arg(before);
    const QString doctors = before.isEmpty() ? QString() : QStringLiteral(" AND d.DatePaid < '%1'").arg(before);
    const QString left =
        QStringLiteral("(%3 "
                       "+ (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) "
                       "- (SELECT COALESCE(SUM(y.Amount + y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum%1) "
                       "- (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum%2))")
            .arg(paid, doctors, QLatin1String(kHospitalPartOf));
    const QString refunded = before.isEmpty() ? QStringLiteral("COALESCE(p.TotalRefunded, 0)")
                                              : QStringLiteral("(CASE WHEN p.RefundDate < '%1' THEN COALESCE(p.TotalRefunded, 0) ELSE 0 END)").arg(before);
    return QStringLiteral("(%1 + %2)").arg(left, refunded);
}
// The claims the hospital collects: every claim but a direct filer's (at every site but TWQ).
inline const char *const kReceivable = "p.IDNum NOT LIKE '%D'";
// What PhilHealth paid net (the hospital's cash and the doctors' payments), and the tax it withheld
// (on the payment rows). What the hospital withholds from a doctor's fee (d.WTax) is neither.
inline const char *const kNetPaidOf = "(SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) "
                               "+ (SELECT COALESCE(SUM(d.Payment), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum)";
inline const char *const kTaxOf = "(SELECT COALESCE(SUM(y.Tax), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)";


} // namespace ledger_test
