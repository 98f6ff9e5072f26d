// Report codes 37 to 93: every variant opens its file with real rows, prints and exports; the
// variants and parameters that carry rules; the statements the codes run, in order and bound,
// and none on a refused request.
#include "TestPaths.h"
#include "ViewerFixture.h"

#include "platform/db/Procedures.h"
#include "platform/report/Report.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"
#include "server/demo/SampleData.h"
#include "shared/HospitalSettings.h"

#include <QFileInfo>

using namespace reports;
using viewer_test::ViewerFixture;

namespace {

// Joins the non-empty texts of all pages in drawing order with a bar between them. A test can thus
// ask for neighbours: "HEMODIALYSIS|7,700.50" is found only when the amount is drawn directly
// after the caption.
QString pageText(const report::Document &doc)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                out << op.text;
    return out.join(QLatin1Char('|'));
}

// Gives an invalid QVariant both when the report has no such parameter and when it has no current
// value. Turned into a string that is empty, the same as a blank value, so use isValid where the
// difference matters.
QVariant parameterValue(report::Report &r, const char *name)
{
    report::ParameterFieldDefinition *p = r.parameter(QLatin1String(name));
    return p && p->hasCurrentValue() ? p->currentValue() : QVariant();
}

// Records the calls of some stored procedures (name and arguments) and lets them run.
class ProcedureSpy {
public:
    // Replaces each named procedure in the shared registry by one that notes the call and passes
    // it on. The replacements hold this object's address, so it must stay where it is until its
    // destructor puts the procedures back.
    explicit ProcedureSpy(const QStringList &names)
    {
        for (const QString &name : names) {
            const db::Procedure *p = db::findProcedure(name);
            db::Procedure original = p ? *p : db::Procedure();
            originals_.append({name, original});
            // The lambda keeps its own copy of the procedure; looking it up by name at call time
            // would find the lambda itself and never end.
            db::registerProcedure(name, [this, name, original](db::Connection &c, const QVariantList &args) {
                QStringList shown;
                for (const QVariant &a : args)
                    shown << a.toString();
                // Noted before the procedure runs, so a call that throws is still recorded. An
                // empty or null argument leaves nothing between its commas, as in
                // "(1001,,N,E042)".
                calls_ << name + QLatin1Char('(') + shown.join(QLatin1Char(',')) + QLatin1Char(')');
                // A name that had no procedure answers with an empty recordset.
                return original ? original(c, args) : db::Recordset();
            });
        }
    }
    // The registry outlives the test, and a replacement left in it would write into a destroyed
    // spy.
    ~ProcedureSpy()
    {
        for (const auto &[name, original] : originals_)
            db::registerProcedure(name, original);
    }
    QStringList calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    QVector<QPair<QString, db::Procedure>> originals_;
    QStringList calls_;
};

// The procedures that the claim form and statement codes run before their report opens. An empty
// call list shows that a refused request reached none of them.
const QStringList kWriters = {QStringLiteral("Medicare..Medic_InsertDocDumpTable"), QStringLiteral("Medicare..Medic_SaveDiscount"),
                              QStringLiteral("Medicare..Medic_SaveHMO"), QStringLiteral("BILLING..sp_TIRV_LoadSOA"),
                              QStringLiteral("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT"), QStringLiteral("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT_XML")};

// The sample claim 1001 of the fixture, transmitted and paid, with an out-patient dialysis claim
// (1002B) and an out-patient visit (1003B), in the sample site's folder.
class CatalogueCodesTest : public ViewerFixture {
protected:
    // The hospital settings and the dialog values are shared by the whole program, so they are set
    // afresh for every test, after the base set-up and before the extra rows.
    void SetUp() override
    {
        ViewerFixture::SetUp();
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        // The very day claim 1001 was admitted, so the claim stands on the edge and still counts
        // as under the all-case-rate forms. A later test moves the date one day on to have it
        // refused.
        shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
        frmReportOR() = {QStringLiteral("03/01/2024"), QString()};
        frmReportPatientType() = {QStringLiteral("Inpatient")};
        if (withClaim_)
            seedMore();
    }
    // The dialogs' values would otherwise carry over into the next test.
    void TearDown() override
    {
        frmReportOR() = {};
        frmReportPatientType() = {};
        ViewerFixture::TearDown();
    }
    // Completes the rows the base set-up wrote for claim 1001, so it can run only after it. The
    // updates name the claim, while the inserts add what the lists need beside it.
    void seedMore()
    {
        db::Connection &c = conn();
        const QDateTime paid(QDate(2024, 3, 28), QTime(10, 0));
        // Transmitted on 20 March, received on the 25th and paid on the 28th: the dates follow
        // each other and all fall in the period the requests ask for.
        c.execute("UPDATE Medicare..tbMedPatient SET TransDate = ?, PHICReceived = ?, TransmittalNum = 'T-1', MemberNumber = 'M-1', MemberType = '1', "
                  "CaseType = 'A', PatientAge = '40' WHERE IDNum = '1001'",
                  {QDateTime(QDate(2024, 3, 20), QTime(9, 0)), QDateTime(QDate(2024, 3, 25), QTime(9, 0))});
        c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES ('M-1', '1', 'DELA CRUZ', 'JUAN')");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H-77', 'DELA CRUZ', 'JUAN'), ('H-78', 'SANTOS', 'ROSA')");
        // All three treatments are set on the one stay, so that codes 39 and 40 find it under each
        // of their programmes 1 to 3.
        c.execute("UPDATE Patient_Data..tbPatient SET MedicareType = 'NHIP', IsHemodialysis = ?, IsRadiotherapy = ?, IsChemo = ?, AttendingDoctor1 = 'D1' "
                  "WHERE IDNum = '1001'",
                  {true, true, true});
        c.execute("UPDATE Medicare..tbMedActual SET FirstCaseRate = 6000, SecondCaseRate = 3000 WHERE IDNum = '1001'");
        c.execute("UPDATE Medicare..tbMedDoctors SET Payment = 2400, DatePaid = ?, ornumber = 'OR-5', DatePerformed = ? WHERE IDNum = '1001'",
                  {paid, QDateTime(QDate(2024, 3, 11), QTime(9, 0))});
        // A second doctor's row, of type S, beside the one the fixture wrote. Its service is the
        // text that code 65 must print.
        c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, ServicePerformed, DatePerformed) VALUES ('1001', 'D1', 'S', 'Appendectomy', ?)",
                  {QDateTime(QDate(2024, 3, 11), QTime(13, 0))});
        c.execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', 1, 'OR-5', ?, 5000, 0)", {paid});
        c.execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber, Form1Date) VALUES ('1001', 'M-1', ?)", {QDateTime(QDate(2024, 3, 10), QTime(9, 0))});
        c.execute("INSERT INTO Medicare..tbMedLogs (userid, remarks, loginperiod, IDNum) VALUES ('E042', 'Print Claim Form 2', ?, '1001')", {paid});
        // Two visits of one patient on one day: 1002B is dialysis and pays 500, 1003B is not and
        // pays 300. Neither gets a transmittal date, which leaves them for the lists of claims not
        // yet transmitted.
        for (const auto &[id, hemo, pay] : {std::tuple{"1002B", true, 500}, std::tuple{"1003B", false, 300}}) {
            c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, IsHemodialysis) VALUES (?, 'H-78', ?, ?, 'NHIP', ?)",
                      {id, QDateTime(QDate(2024, 3, 12), QTime(8, 0)), QDateTime(QDate(2024, 3, 12), QTime(12, 0)), hemo});
            c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, dcrdate) VALUES (?, 'H-78', 'SANTOS', 'ROSA', ?, ?)",
                      {id, QDateTime(QDate(2024, 3, 12), QTime(8, 0)), QDateTime(QDate(2024, 3, 12), QTime(12, 0))});
            c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, Payment, DatePaid) VALUES (?, 'D1', 'P', ?, ?, ?)",
                      {id, pay, pay, paid});
        }
    }

    // Filled by position in the table below: code, type, text, file, printed. The code goes to
    // WhatReport and the type to ReportType. The printed text is searched in the joined page text,
    // so it may span neighbouring texts with a bar.
    struct Request {
        int code;
        int type = 0;
        QString text;     // MedicType of code 37, the patient-type list of 87 and 88
        const char *file; // expected file
        const char *printed; // a text the pages must show
    };
    // Opens, renders, prints and exports one request; returns the window's report.
    std::shared_ptr<report::Report> run(const Request &r, frmView &view)
    {
        // Put in front of each failure, since one test runs the whole table and the line number
        // alone would not tell which request failed.
        const std::string what = std::to_string(r.code) + "/" + std::to_string(r.type) + " " + r.text.toStdString();
        ui::ScriptedPrompt prompts;
        view.WhatReport = r.code;
        view.ReportType = r.type;
        // Code 37 picks its variant by this text and not by the report type, while codes 87 and 88
        // take theirs from the patient-type dialog set on the next line.
        view.MedicType = r.code == 37 ? r.text : QStringLiteral("1");
        frmReportPatientType().Combo1 = r.code == 87 || r.code == 88 ? r.text : QStringLiteral("Inpatient");
        // Each request gets the same full set of values, so the table needs to give only what
        // selects the variant. The exceptions follow further down.
        view.IdNum = QStringLiteral("1001");
        view.UserID = QStringLiteral("E042");
        view.StartDate = QStringLiteral("03/01/2024");
        view.EndDate = QStringLiteral("03/31/2024");
        view.Title = QStringLiteral("1");
        view.PatientName = QStringLiteral("DELA CRUZ, JUAN");
        view.DocCount1 = 1;
        view.RevenueID = QStringLiteral("LB");
        view.PageCount = QStringLiteral("1");
        view.StartCount = QStringLiteral("1");
        view.FinanceReport = QStringLiteral("A");
        view.CompanyID = QStringLiteral("PERSONAL");
        view.TotalPF = QStringLiteral("2,400.00");
        view.TotalDeduction = QStringLiteral("6,000.00");
        view.Agency = QStringLiteral("PHILHEALTH");
        view.ORNumber = QStringLiteral("OR-5");
        // the requests whose rows lie elsewhere than the fixture's period and type
        if (r.code == 42) {
            // The day of the claim form 1 row seeded for claim 1001.
            view.StartDate = QStringLiteral("03/10/2024");
            view.strtype = QStringLiteral("1");
        }
        if (r.code == 43)
            view.StartDate = QStringLiteral("03/14/2024");
        // For this code the company field carries a doctor's code: D1 is the doctor on the seeded
        // rows.
        if (r.code == 46)
            view.CompanyID = QStringLiteral("D1");
        if (r.code == 49)
            view.Title = QStringLiteral("2");
        if (r.code == 53) {
            view.MedicType.clear();
            view.Title = QStringLiteral("2"); // the dialogs' code of the out-patients
        }
        // EXPECT and not ASSERT, because ASSERT can be used only in a function returning void. The
        // null check below does the stopping, and the caller goes on to the next request.
        EXPECT_TRUE(view.load()) << what << " " << prompts.texts().join('|').toStdString();
        auto rpt = view.currentReport();
        if (!rpt)
            return rpt;
        EXPECT_EQ(rpt->fileName(), QString::fromLatin1(r.file)) << what;
        const report::Document &doc = rpt->document();
        EXPECT_GE(doc.pageCount(), 1) << what;
        const QString text = pageText(doc);
        EXPECT_TRUE(text.contains(QString::fromLatin1(r.printed))) << what << " " << text.left(3000).toStdString();
        const QString base = folder_.filePath(QStringLiteral("code%1-%2").arg(r.code).arg(r.type));
        view.CRViewer1->exportTo(report::ExportOptions::Excel, base + ".xlsx");
        EXPECT_GT(QFileInfo(base + ".xlsx").size(), 0) << what;
        // Printing also writes to the activity log, which the test reads once all requests are
        // done.
        EXPECT_TRUE(view.printReport()) << what;
        return rpt;
    }
};

// Every variant of the codes, on the fixture's claim and period.
const char *kName = "DELA CRUZ";
// Blank forms carry no patient, so the form's own heading is looked for in place of a name.
const char *kForm = "PHILIPPINE HEALTH INSURANCE CORPORATION";

// Walks one table of requests and lets each run to its end. A failing one is reported with its
// code and variant, and the others still run.
TEST_P(CatalogueCodesTest, EveryVariantOpensPrintsAndExportsWithRealRows)
{
    // Some expected amounts are sums of the seeded rows: code 87 for "All" prints 3,200.00, which
    // is 2,400 for the in-patient claim, 500 for the dialysis and 300 for the out-patient visit.
    // Code 54, variant 5, shows 7,400.00, the 5,000 payment and the doctor's 2,400.
    const QVector<Request> requests = {
        {37, 0, "1", "Part5.rpt", kName}, {37, 0, "2", "Part5new.rpt", kName}, {37, 0, "3", "Part5_Blank.rpt", kForm},
        {37, 0, "4", "Part5newPreprinted.rpt", kName}, {37, 0, "5", "Part4And5.rpt", "Claim 1001"},
        {38, 0, "", "NewClaimForm3.rpt", "Daily visits"},
        {39, 1, "", "MedicHemoReport.rpt", "HEMODIALYSIS|7,700.50"}, {39, 2, "", "MedicHemoReport.rpt", "RADIOTHERAPY|7,700.50"},
        {39, 3, "", "MedicHemoReport.rpt", "CHEMOTHERAPY|7,700.50"},
        {40, 1, "", "MedicHemoPatientReport.rpt", "1001"}, {40, 2, "", "MedicHemoPatientReport.rpt", "1001"}, {40, 3, "", "MedicHemoPatientReport.rpt", "1001"},
        {42, 0, "", "Form1Rep.rpt", kName}, {43, 0, "", "DailyDischargeList.rpt", "H-77"}, {44, 0, "", "PartialPart3And4.rpt", "REYES, MARIA"},
        {45, 0, "", "NewClaimDiagnosis.rpt", "PNEUMONIA"}, {46, 0, "", "NewClaimServices.rpt", "Daily visits"}, {47, 0, "", "UntaggedClaims.rpt", "SANTOS"},
        {48, 0, "", "NewClaimDischarges.rpt", "Daily visits"}, {49, 1, "", "UntransmittedClaims.rpt", "SANTOS"}, {49, 2, "", "UnPrintedClaims.rpt", "1003B"},
        {50, 1, "", "MonthlyTransmittalRepDetails.rpt", kName}, {50, 2, "", "MonthlyTransmittalRepSummary.rpt", "6,000.00"},
        {50, 3, "", "MonthlyTransmittalListSummary.rpt", "T-1"}, {50, 0, "", "MonthlyTransmittalListSummary.rpt", "T-1"},
        {52, 0, "", "rptMonthlyStatistic.rpt", "6,000.00"}, {53, 0, "", "UnpaidCharges.rpt", "SANTOS"},
        {54, 1, "", "rptReceivableStatus.rpt", "UNPAID ACCOUNTS"}, {54, 2, "", "rptReceivableStatus.rpt", kName}, {54, 5, "", "rptPaymentStatus.rpt", "7,400.00"},
        {56, 0, "", "NewClaimServicePerformed.rpt", "Daily visits"},
        {57, 0, "", "SOA_Summarized_Columns_PHIC.rpt", "DRUGS AND MEDICINES"},
        {58, 1, "", "SOA_Summarized_Columns_PHIC_New.rpt", "ROOM AND BOARD"}, {58, 2, "", "SOA_Summarized_Columns_PHIC.rpt", "2,500.50"},
        {58, 3, "", "SOA_Summarized_Columns_PHIC_New_preprinted.rpt", "2,500.50"}, {58, 4, "", "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt", "PhilHealth 2nd"},
        {58, 5, "", "SOA_Summarized_Columns_PHIC_SPLIT.rpt", "1,000.00"}, {58, 6, "", "SOA_Summarized_Columns_PHIC_SPLIT_XML.rpt", "Total HMO"},
        {59, 0, "", "PHICLapsingScheduler.rpt", "SANTOS"}, {61, 0, "", "Part2And3.rpt", "REYES"}, {63, 0, "", "PHICLapsingDetailed.rpt", "1002B"},
        {64, 1, "", "NewClaimForm3_Front.rpt", kName}, {64, 2, "", "NewClaimForm3_Back.rpt", "Daily visits"}, {64, 3, "", "NewClaimForm3MCP.rpt", kName},
        {64, 4, "", "NewClaimForm3NonMCP.rpt", kName}, {64, 6, "", "NewClaimForm3PCR_2013.rpt", "Daily visits"}, {64, 7, "", "NewClaimForm3MCP_2013.rpt", "Daily visits"},
        {65, 0, "", "MonthlyReportOperation.rpt", "Appendectomy"}, {66, 0, "", "MedicareItemsDetailed.rpt", "2,000.50"},
        {67, 1, "", "DailyMedicareCensus.rpt", "1001"}, {67, 2, "", "DailyMedicareCensusOP.rpt", "1003B"}, {67, 3, "", "DailyMedicareCensusHEMO.rpt", "1002B"},
        {68, 1, "", "PaymentSummaryReport.rpt", "OR-5"}, {68, 2, "", "PaymentSummaryReportForDoctors.rpt", "2,400.00"},
        {68, 3, "", "PaymentSummaryReportForDoctorsAll.rpt", "SANTOS"}, {69, 1, "", "MedicDailyReportsLogbook_Laboratory.rpt", "L1"},
        {70, 1, "", "NotYetTransmitted.rpt", "SANTOS"}, {70, 2, "", "NotYetTransmitted_byDoctor.rpt", "REYES"}, {71, 0, "", "MedicareClaimsClassification.rpt", "6,000.00"},
        {72, 0, "", "Part3And4NewBorn.rpt", kName}, {73, 0, "", "Part3And4ACR.rpt", "REYES, MARIA"}, {74, 0, "", "Part3And4ACR_Blank.rpt", kForm},
        {75, 0, "", "Financial_Report_Unclaimed_Refunds.rpt", kName}, {76, 0, "", "Financial_Report_Unclaimed_Refunds_ByDcrDate.rpt", kName},
        {77, 0, "", "Financial_Report_Unclaimed_Refunds_ByAccount.rpt", "SANTOS"}, {78, 0, "", "Part3And4ACRPreprinted.rpt", "REYES, MARIA"},
        {79, 0, "", "TransmittalSummaryPerDate.rpt", "J18.9"}, {80, 0, "", "MonthlyMonitoringOfPhilhealthProcessedClaims.rpt", kName},
        {81, 0, "", "MonthlyMonitoringOfPhilhealthReceivedClaims.rpt", kName}, {82, 0, "", "PaidUnpaidMonitoring.rpt", "PAID"},
        {85, 0, "", "CSFPartIVandV.rpt", kName}, {86, 1, "", "CSFComplete_Blank.rpt", kForm}, {86, 2, "", "CSFComplete.rpt", "REYES, MARIA"},
        {86, 3, "", "CSF_Prt1235Pre-printed.rpt", kName}, {86, 4, "", "CSF_ICDRVSPre-printed.rpt", "J18.9"}, {86, 5, "", "CSF_CompletePre-printed.rpt", "REYES, MARIA"},
        {87, 0, "Inpatient", "PaymentSummaryPF_Inpatient.rpt", "2,400.00"}, {87, 0, "Outpatient", "PaymentSummaryPF_Outpatient.rpt", "300.00"},
        {87, 0, "Dialysis", "PaymentSummaryPF_Hemo.rpt", "500.00"}, {87, 0, "All", "PaymentSummaryPF_All.rpt", "3,200.00"},
        {88, 0, "Inpatient", "PaymentSummaryPFDetailed_Inpatient.rpt", kName}, {88, 0, "Outpatient", "PaymentSummaryPFDetailed_Outpatient.rpt", "1003B"},
        {88, 0, "Dialysis", "PaymentSummaryPFDetailed_Hemo.rpt", "1002B"}, {88, 0, "All", "PaymentSummaryPFDetailed_All.rpt", "1002B"},
        {89, 1, "", "CourseInTheWard.rpt", "Daily visits"}, {90, 1, "", "ClaimForm4Page1.rpt", "Daily visits"}, {90, 2, "", "ClaimForm4Page2.rpt", "P1"},
        {90, 3, "", "CourseInTheWard_CF4.rpt", "Daily visits"}, {90, 4, "", "DrugsandMeds_CF4.rpt", "2,000.50"},
        {91, 1, "", "ClaimForm1ACR_Template.rpt", "Name of member"}, {91, 2, "", "ClaimForm1ACR.rpt", kName}, {93, 0, "", "PatientLogs.rpt", "Print Claim Form 2"},
    };
    for (const Request &r : requests) {
        // A new window each time, so that a field set for one code, such as the type text of 42,
        // cannot reach the next.
        frmView view;
        run(r, view);
    }
    // the prints of the claim forms and statements are in the activity log
    const db::Recordset logged = conn().open("SELECT remarks FROM Medicare..tbMedLogs WHERE userid = 'E042'");
    QStringList remarks;
    for (int i = 0; i < logged.RecordCount(); ++i)
        remarks << logged.valueAt(i, 0).toString();
    // The list is searched for whole remarks: the one ending in "Complete" is not met by the one
    // ending in "Complete - Preprinted".
    for (const char *printed : {"Print SOA Complete Version 1", "PHIC Summary Version 2", "Print Claim Form III - Rev 2013 PartI",
                                "Print Claim Form II ACR Part III&IV Complete", "Print Claim Form II ACR Part III&IV Complete - Preprinted",
                                "Print Claim Signature Form - Complete PrePrinted", "Print Claim Form 4 Drugs and Medicines", "Print Patient's Logs"})
        EXPECT_TRUE(remarks.contains(QString::fromLatin1(printed))) << printed;
}

// A variant or list text that opens no file says so once, naming the code and the variant, and
// writes nothing.
TEST_P(CatalogueCodesTest, AVariantThatOpensNothingSaysSoAndWritesNothing)
{
    // Set up after the fixture has seeded its rows, so it records only what the requests below
    // call.
    ProcedureSpy spy(kWriters);
    // The text stands in for the variant where a code picks by text (37, 87, 88). There the
    // message quotes the text; for the other codes it gives the variant number and the claim.
    struct Case {
        int code, type;
        QString text, message;
    } cases[] = {
        {37, 0, "6", "Report code 37 has no report for the variant \"6\"."},
        {37, 0, "", "Report code 37 has no report for the variant \"\"."},
        {68, 4, "", "Report code 68, variant 4 (claim \"1001\") has no report to open."},
        {86, 6, "", "Report code 86, variant 6 (claim \"1001\") has no report to open."},
        {89, 2, "", "Report code 89, variant 2 (claim \"1001\") has no report to open."},
        {90, 5, "", "Report code 90, variant 5 (claim \"1001\") has no report to open."},
        {91, 3, "", "Report code 91, variant 3 (claim \"1001\") has no report to open."},
        {92, 4, "", "Report code 92, variant 4 (claim \"1001\") has no report to open."},
        {58, 7, "", "Report code 58, variant 7 (claim \"1001\") has no report to open."},
        {87, 0, "ALL", "Report code 87 has no report for the variant \"ALL\"."},
        {88, 0, " All", "Report code 88 has no report for the variant \" All\"."},
    };
    // The refused texts "ALL" and " All" show that the match is exact: neither case nor a leading
    // blank is forgiven.
    for (const Case &k : cases) {
        // A new recorder for each case, so that the comparison with a list of one also proves that
        // nothing was said twice.
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = k.code;
        view.ReportType = k.type;
        view.IdNum = QStringLiteral("1001");
        view.UserID = QStringLiteral("E042");
        view.MedicType = k.text;
        // Both places get the text, since code 37 reads the window's field and codes 87 and 88
        // read the dialog's.
        frmReportPatientType().Combo1 = k.text;
        EXPECT_FALSE(view.load()) << k.code;
        EXPECT_EQ(prompts.texts(), QStringList{k.message}) << k.code;
        EXPECT_EQ(view.currentReport(), nullptr);
        // The window still has its design name: a refused request sets no caption.
        EXPECT_EQ(view.windowTitle(), "Form1") << k.code;
    }
    // Checked twice over: the spy shows that none of the writing procedures was called, and the
    // two counts that no rows came in by another way.
    EXPECT_TRUE(spy.calls().isEmpty()) << spy.calls().join(' ').toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDocDump").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Billing..tbBillSOASummary").toInt(), 0);
}

// The reports that select by a date refuse one that is not a date with their own message, before
// anything runs (on PostgreSQL the server's raw message showed; on SQLite a blank date ran).
TEST_P(CatalogueCodesTest, TheDateReportsRefuseABadDateWithTheirOwnMessage)
{
    ProcedureSpy spy(kWriters);
    // The common ending of the message for a date that was typed but is wrong. A blank date gets
    // another message, without it.
    const QString rule = QStringLiteral(" is not a valid date. Type it as mm/dd/yyyy, with a year from 1900 to 9999.");
    // A day that does not exist, a year below 1900, a year above 9999, and a blank. With six
    // reports each that makes 24 refused requests.
    for (const char *bad : {"02/30/2025", "01/01/0001", "01/01/10000", ""}) {
        // The two flags say where the bad date goes: endDate puts it in the last day, month in the
        // operating-room dialog, and with neither set it is the start date.
        struct Case {
            int code, type;
            bool endDate, month;
            const char *says;
        } cases[] = {
            {50, 1, false, false, "MONTHLY TRANSMITTAL REPORT, start date"}, {50, 0, false, false, "MONTHLY TRANSMITTAL REPORT, start date"},
            {50, 3, true, false, "MONTHLY TRANSMITTAL REPORT, end date"},   {65, 0, false, true, "Monthly Reports Operation, month"},
            {80, 0, false, true, "Monthly Monitoring Of Philhealth Processed Claims, month"},
            {81, 0, false, true, "Monthly Monitoring Of Philhealth Received Claims, month"},
        };
        for (const Case &k : cases) {
            ui::ScriptedPrompt prompts;
            frmView view;
            view.WhatReport = k.code;
            view.ReportType = k.type;
            view.IdNum = QStringLiteral("1001");
            view.UserID = QStringLiteral("E042");
            // Only the date under test is bad. For code 50, variant 3, the start stays 03/01/2024
            // while the end becomes 02/30/2025, so the message can be about the end date alone.
            view.StartDate = k.endDate || k.month ? QStringLiteral("03/01/2024") : QString::fromLatin1(bad);
            view.EndDate = k.endDate ? QString::fromLatin1(bad) : QStringLiteral("03/31/2024");
            // Set in every round, because the dialog's value is shared and a bad month would
            // otherwise reach the next case.
            frmReportOR() = {k.month ? QString::fromLatin1(bad) : QStringLiteral("03/01/2024"), QString()};
            EXPECT_FALSE(view.load()) << k.code << " " << bad;
            // Looks at the first character, so only the blank date takes the second form. For
            // 02/30/2025 the first gives: MONTHLY TRANSMITTAL REPORT, start date: "02/30/2025" is
            // not a valid date, and so on.
            const QString expected = *bad ? QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(k.says), QString::fromLatin1(bad)) + rule
                                          : QStringLiteral("%1: please type a date as mm/dd/yyyy.").arg(QString::fromLatin1(k.says));
            EXPECT_EQ(prompts.texts(), QStringList{expected}) << k.code << " " << bad;
            EXPECT_EQ(view.currentReport(), nullptr);
        }
    }
    EXPECT_TRUE(spy.calls().isEmpty()) << spy.calls().join(' ').toStdString();
}

// The statements of the claim-form and statement codes, in their order, with the request's values
// bound; the refused requests (no patient row, admitted before the all-case-rate forms, no
// admission date) write nothing and name the claim.
TEST_P(CatalogueCodesTest, ClaimCodesRunTheirStatementsInOrderAndNoneWhenRefused)
{
    ProcedureSpy spy(kWriters);
    // A user code with an apostrophe would break a statement pasted together from text, so it
    // shows whether the value is bound.
    const QString quote = QStringLiteral("O'NEIL");
    // Clears the spy before each load, so that calls() afterwards holds this request's calls
    // alone, and returns whether the load succeeded together with the messages it gave.
    auto request = [&](int code, int type, const QString &idNum) {
        spy.clear();
        auto prompts = std::make_unique<ui::ScriptedPrompt>();
        frmView view;
        view.WhatReport = code;
        view.ReportType = type;
        view.IdNum = idNum;
        view.UserID = quote;
        const bool ok = view.load();
        return std::make_pair(ok, prompts->texts());
    };
    // the employee code of the signed-in user goes to the billing statement
    EXPECT_TRUE(request(57, 0, "1001").first);
    // The request's user is O'NEIL, yet the last argument is E042. The third is N here, where the
    // complete statements of code 58 pass Y.
    EXPECT_EQ(spy.calls(), QStringList{"BILLING..sp_TIRV_LoadSOA(1001,,N,E042)"});
    const std::pair<int, const char *> complete[] = {{1, "BILLING..sp_TIRV_LoadSOA"}, {4, "BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT"}, {6, "BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT_XML"}};
    for (const auto &[type, procedure] : complete) {
        EXPECT_TRUE(request(58, type, "1001").first);
        // The order matters to the comparison: the discount and the HMO share are saved first, and
        // the billing procedure that builds the statement comes last.
        EXPECT_EQ(spy.calls(), (QStringList{"Medicare..Medic_SaveDiscount(1001)", "Medicare..Medic_SaveHMO(1001)", QString::fromLatin1(procedure) + "(1001,,Y,E042)"}));
    }
    // The three codes prepare the doctors through the same procedure, for the claim and the
    // requesting user.
    for (int code : {73, 78, 86}) {
        EXPECT_TRUE(request(code, 2, "1001").first) << code;
        EXPECT_EQ(spy.calls(), QStringList{"Medicare..Medic_InsertDocDumpTable(1001," + quote + ")"}) << code;
    }
    // a quote in the user's code is a value, not a statement: the rows are the user's
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDocDump WHERE UserID = ?", {quote}).toInt(), 2);

    // No patient row has this number. The refusal must come before the discount and HMO saves,
    // which would otherwise leave rows for a claim that does not exist.
    const auto noPatient = request(58, 1, "9999");
    EXPECT_FALSE(noPatient.first);
    EXPECT_EQ(noPatient.second, QStringList{"Claim 9999 has no patient record: its statement of account cannot be printed."});
    EXPECT_TRUE(spy.calls().isEmpty());
    EXPECT_FALSE(request(57, 0, "9999").first);
    EXPECT_TRUE(spy.calls().isEmpty());

    // admitted the day before the all-case-rate forms; and a claim without an admission
    shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2024, 3, 11), QTime(0, 0));
    // The earlier prints left rows here. They are removed so that the count of 0 below speaks for
    // the refused requests.
    conn().execute("DELETE FROM Medicare..tbMedDocDump");
    for (int code : {73, 78}) {
        const auto before = request(code, 0, "1001");
        EXPECT_FALSE(before.first);
        EXPECT_EQ(before.second, QStringList{"Claim 1001 was admitted before the all-case-rate forms (03/11/2024): Form 3 and 4 is not printed."});
        // Claim 7777 has no patient row and so no admission date to compare, which has a message
        // of its own.
        const auto none = request(code, 0, "7777");
        EXPECT_EQ(none.second, QStringList{"Claim 7777 has no admission date: Form 3 and 4 cannot be printed."});
    }
    EXPECT_TRUE(spy.calls().isEmpty());
    // The spy was cleared at the start of each request and holds the last one's calls, while this
    // count covers all four refused requests.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDocDump").toInt(), 0);
    const auto parts = request(61, 0, "7777");
    EXPECT_EQ(parts.second, QStringList{"Claim 7777 has no admission date: its claim form parts cannot be printed."});
}

// The parameters and captions the codes' rules give.
TEST_P(CatalogueCodesTest, ParametersAndCaptionsFollowTheCodesRules)
{
    // The caller's settings are applied after the common ones and before the load, so they can
    // override them. The window is returned and not just its report; in a call written inline it
    // lives until the end of that statement, long enough to read a parameter.
    auto open = [&](int code, int type, const std::function<void(frmView &)> &set = {}) {
        ui::ScriptedPrompt prompts;
        auto view = std::make_unique<frmView>();
        view->WhatReport = code;
        view->ReportType = type;
        view->IdNum = QStringLiteral("1001");
        view->UserID = QStringLiteral("E042");
        // The default argument is an empty function, and calling that would throw.
        if (set)
            set(*view);
        EXPECT_TRUE(view->load()) << code << " " << prompts.texts().join('|').toStdString();
        return view;
    };
    // 37: a grouped amount is read whole and passed as a Double
    auto part5 = open(37, 0, [](frmView &v) {
        v.MedicType = "2";
        v.TotalDeduction = "1,234.50";
        v.TotalPF = "0";
    });
    EXPECT_EQ(parameterValue(*part5->currentReport(), "TOTALCASHMEDS"), QVariant(1234.5));
    // The type is checked apart from the value, because a whole number 0 would compare equal to
    // 0.0.
    EXPECT_EQ(parameterValue(*part5->currentReport(), "TOTALPF").typeId(), QMetaType::Double);
    EXPECT_EQ(parameterValue(*part5->currentReport(), "TOTALPF").toDouble(), 0.0);
    // 39 and 40: a programme outside 1 to 3 names no caption (the window shows its report's own
    // title, not its design name "Form1") and keeps the request's type text
    auto ledger = open(39, 0, [](frmView &v) { v.strtype = "2"; });
    // Variant 0 lies outside the programmes, so the type text 2 stays as the parameter. With
    // variant 3 on code 40 below, the variant itself becomes the type.
    EXPECT_EQ(ledger->windowTitle(), "PATIENT LEDGER");
    EXPECT_EQ(parameterValue(*ledger->currentReport(), "@TYPE").toString(), "2");
    EXPECT_EQ(parameterValue(*open(40, 3)->currentReport(), "@TYPE").toString(), "3");
    // 50: only the date-range list reads the last day
    auto monthly = open(50, 0, [](frmView &v) {
        v.StartDate = "03/01/2024";
        v.EndDate = "03/31/2024";
    });
    EXPECT_EQ(parameterValue(*monthly->currentReport(), "@STARTDATE").toString(), "03/01/2024");
    // The request does give an end date; that the parameter has no value shows it was not passed
    // on.
    EXPECT_FALSE(parameterValue(*monthly->currentReport(), "@ENDDATE").isValid());
    // 54: the sign blank before the variant, and the payment states, which name no caption, show
    // their report's title
    auto status = open(54, 7);
    // The number is written with a place for its sign: 7 becomes a blank and a 7, while -1,
    // further down, fills that place with the minus.
    EXPECT_EQ(parameterValue(*status->currentReport(), "REPORTTYPE").toString(), " 7");
    EXPECT_EQ(status->windowTitle(), "PAYMENT STATUS");
    // The aging reports of the second window (21) and of the third (17) name no caption either:
    // the window shows the report's title, not its design name ("Form1", "frmView").
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        ui::ScriptedPrompt prompts;
        reports::frmView2 second;
        reports::frmView3 third;
        // Walks both windows through their common base, so the same settings and checks serve
        // each. The code is chosen by window: 21 for the second and 17 for the third.
        for (frmView *aging : {static_cast<frmView *>(&second), static_cast<frmView *>(&third)}) {
            aging->WhatReport = aging == &second ? 21 : 17;
            aging->ReportType = type;
            aging->StartDate = QStringLiteral("03/01/2024");
            aging->EndDate = QStringLiteral("03/31/2024");
            aging->MemberType = QStringLiteral("1");
            EXPECT_TRUE(aging->load()) << prompts.texts().join('|').toStdString();
            EXPECT_EQ(aging->windowTitle(), "PhilHealth Aging Report") << aging->WhatReport;
        }
    }
    EXPECT_EQ(parameterValue(*open(54, -1)->currentReport(), "REPORTTYPE").toString(), "-1");
    // 57 and 58 read different columns of the patient row
    conn().execute("INSERT INTO Patient_Data..tbRoom (RoomID, RoomClass, RoomRate) VALUES ('W-201', 'WARD', 850)");
    // Opened after the room row is in, for the 850 of code 58 is read from it.
    auto short57 = open(57, 0), full58 = open(58, 2);
    // Code 57 shows the room's class and the doctor's code (WARD, D1); code 58 shows the room's
    // number and the doctor's name (W-201, REYES, MARIA).
    for (const char *name : {"ROOM", "RATE", "DOCTOR", "CASETYPE"})
        EXPECT_NE(parameterValue(*short57->currentReport(), name), parameterValue(*full58->currentReport(), name)) << name;
    EXPECT_EQ(parameterValue(*short57->currentReport(), "ROOM").toString(), "WARD");
    EXPECT_EQ(parameterValue(*full58->currentReport(), "ROOM").toString(), "W-201");
    EXPECT_EQ(parameterValue(*full58->currentReport(), "RATE").toString(), "850");
    EXPECT_EQ(parameterValue(*short57->currentReport(), "DOCTOR").toString(), "D1");
    EXPECT_EQ(parameterValue(*full58->currentReport(), "DOCTOR").toString(), "REYES, MARIA");
    EXPECT_EQ(parameterValue(*full58->currentReport(), "CASETYPE").toString(), "A");
    EXPECT_EQ(parameterValue(*short57->currentReport(), "FORWARDEDBALANCE"), QVariant(qlonglong(0)));
    // 61: admitted on the forms' date opens the newer parts; at TWEP the requested claim's package decides
    shared::hospital().FormsImplementationDate = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    // The date is set to the claim's own admission day, so this checks the edge: that day already
    // belongs to the newer forms.
    EXPECT_EQ(open(61, 0)->windowTitle(), "Form 2 and 3");
    shared::hospital().ClientName = "TWEP";
    viewerServices().ReportSignatory = [] { return std::make_pair(QStringLiteral("DR. SIGN"), QStringLiteral("DIRECTOR")); };
    QStringList asked;
    // Notes which claim is asked about before answering yes. The check below wants exactly one
    // question, and about claim 1001.
    viewerServices().HasCaseRatePackage = [&](const QString &id) {
        asked << id;
        return true;
    };
    auto twep = open(61, 0);
    EXPECT_EQ(twep->currentReport()->fileName(), "Part2And3.rpt");
    EXPECT_EQ(asked, QStringList{"1001"});
    EXPECT_EQ(parameterValue(*twep->currentReport(), "SIGNATORY").toString(), "DR. SIGN");
    // Put back at once, since the site's name steers the choice of forms in the sections that
    // follow.
    shared::hospital().ClientName = "SAMPLE";
    // 64: the back for every other variant
    for (int type : {0, 2, 5})
        EXPECT_EQ(open(64, type)->currentReport()->fileName(), "NewClaimForm3_Back.rpt") << type;
    // 67: the census hides the group tree; its footer counts the admissions by day and membership type
    auto census = open(67, 1, [](frmView &v) {
        v.StartDate = "03/01/2024";
        v.EndDate = "03/31/2024";
    });
    EXPECT_FALSE(census->CRViewer1->GroupTreeShown());
    const QString censusText = pageText(census->currentReport()->document());
    // Three neighbouring texts of the footer: the admission day, then two counts of 1.
    EXPECT_TRUE(censusText.contains("03/10/2024|1|1")) << censusText.toStdString();
    EXPECT_TRUE(open(70, 1)->CRViewer1->GroupTreeShown());
    // 69: the numbers typed, less one, as Doubles
    auto logbook = open(69, 2, [](frmView &v) {
        v.PageCount = "1";
        v.StartCount = "25";
    });
    // Page 1 becomes 0 and case 25 becomes 24, so the report that adds one while counting starts
    // at the number typed.
    EXPECT_EQ(parameterValue(*logbook->currentReport(), "PAGESTART"), QVariant(0.0));
    EXPECT_EQ(parameterValue(*logbook->currentReport(), "CASESTART"), QVariant(24.0));
    EXPECT_EQ(parameterValue(*logbook->currentReport(), "@OPTION"), QVariant(2.0));
    // Nothing was typed here: a blank counts as 0, and less one that gives -1.
    EXPECT_EQ(parameterValue(*open(69, 1)->currentReport(), "PAGESTART"), QVariant(-1.0));
    // 73: admitted on the all-case-rate date prints
    EXPECT_EQ(open(73, 0)->currentReport()->fileName(), "Part3And4ACR.rpt");
    // 79: the caption as title, the user in capitals, the subreports in slots 5 and 4
    auto summary = open(79, 0);
    EXPECT_EQ(parameterValue(*summary->currentReport(), "TITLE").toString(), "TRANSMITTAL SUMMARY");
    // The name comes from the signed-in user and not from the code in the request.
    EXPECT_EQ(parameterValue(*summary->currentReport(), "USERNAME").toString(), suite::ActiveUser()->EmployeeName().toUpper());
    // Slots count from 1 and the array from 0, so slot 5 is index 4 and slot 4 is index 3. The
    // assertion stops the test before a missing subreport is used.
    ASSERT_NE(summary->loaded().subreports[4], nullptr);
    EXPECT_EQ(summary->loaded().subreports[4]->fileName(), "TransSummaryICD.rpt");
    EXPECT_EQ(summary->loaded().subreports[3]->fileName(), "TransSummaryRVS.rpt");
    // 65: the month of the operating-room dialog, not the request's dates
    frmReportOR() = {QStringLiteral("02/01/2024"), QStringLiteral("OR")};
    auto operations = open(65, 0, [](frmView &v) { v.StartDate = "03/01/2024"; });
    EXPECT_EQ(parameterValue(*operations->currentReport(), "@DATE").toString(), "02/01/2024");
    EXPECT_EQ(parameterValue(*operations->currentReport(), "@SECTIONID").toString(), "OR");
    // 86: the positions as integers, and again through the position step
    auto csf = open(86, 2, [](frmView &v) {
        v.DocCount1 = 1;
        v.DocCount2 = 2;
        v.DocCount3 = 3;
    });
    EXPECT_EQ(parameterValue(*csf->currentReport(), "@DOCPOSITION2"), QVariant(qlonglong(2)));
    EXPECT_EQ(parameterValue(*csf->currentReport(), "@SURGEONPOSITION"), QVariant(qlonglong(2)));
    // 44: at QJ the confinement is the account number; at GUX nothing is read and the texts are empty
    shared::hospital().ClientName = "QJ";
    auto qj = open(44, 0);
    EXPECT_EQ(parameterValue(*qj->currentReport(), "ACCOUNTNUM").toString(), "1001");
    EXPECT_EQ(parameterValue(*qj->currentReport(), "CONFINEMENT").toString(), "1001");
    EXPECT_EQ(parameterValue(*qj->currentReport(), "ADMDATE").toString(), "03/10/2024 08:15 am");
    shared::hospital().ClientName = "GUX";
    // The hospital number is given in the request because this site reads no patient row that
    // could supply it.
    auto gux = open(44, 0, [](frmView &v) { v.HospNum = "H-77"; });
    EXPECT_EQ(parameterValue(*gux->currentReport(), "HOSPNUMBER").toString(), "H-77");
    for (const char *name : {"ACCOUNTNUM", "CONFINEMENT", "ADMDATE", "DCRDATE"})
        EXPECT_EQ(parameterValue(*gux->currentReport(), name).toString(), QString()) << name;
    // a null discharge prints blank
    conn().execute("UPDATE Patient_Data..tbPatient SET DcrDate = NULL WHERE IDNum = '1001'");
    // Back to a site that reads the row. At the other one the discharge is blank whatever the row
    // holds, and the check would prove nothing.
    shared::hospital().ClientName = "QJ";
    EXPECT_EQ(parameterValue(*open(44, 0)->currentReport(), "DCRDATE").toString(), QString());
}

// The course in the ward continues over pages, each later page naming the claim; code 75 offers
// the Excel copy at every site, code 76 does not.
TEST_P(CatalogueCodesTest, CourseInTheWardContinuesAndOnlyCode75OffersExcel)
{
    // Ninety visits spread over five days, 10 to 14 March, numbered 1 to 90 in their order. They
    // are more than one page holds, which is what makes the report continue.
    for (int day = 0; day < 90; ++day)
        conn().execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, ServicePerformed, DatePerformed, OrderNum) VALUES ('1001', 'D1', 'P', ?, ?, ?)",
                       {QStringLiteral("Rounds, day %1").arg(day + 1), QDateTime(QDate(2024, 3, 10).addDays(day % 5), QTime(8, 0)), day + 1});
    for (const auto &[code, type] : {std::pair{89, 1}, std::pair{90, 3}}) {
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = code;
        view.ReportType = type;
        view.IdNum = "1001";
        view.UserID = "E042";
        ASSERT_TRUE(view.load()) << code;
        const report::Document &doc = view.currentReport()->document();
        // The page count is checked first, since without a second page there is no continuation
        // line to look for.
        ASSERT_GE(doc.pageCount(), 2) << code;
        const QString text = pageText(doc);
        // The visit with the highest number: if it prints, the continuation did not cut the list
        // short.
        EXPECT_TRUE(text.contains("Rounds, day 90")) << code;
        EXPECT_TRUE(text.contains("1001, continued")) << code;
    }
    for (const auto &[code, offers] : {std::pair{75, 1}, std::pair{76, 0}}) {
        ui::ScriptedPrompt prompts;
        // Queued before the load, so that the question about exporting, where it comes, is
        // answered with no and nothing is written.
        prompts.answer(ui::Prompt::Answer::No);
        frmView view;
        view.WhatReport = code;
        view.StartDate = "03/01/2024";
        view.EndDate = "03/31/2024";
        ASSERT_TRUE(view.load()) << code;
        // Counted and not only looked for: code 75 must ask exactly once and code 76 not at all.
        EXPECT_EQ(int(prompts.texts().count("Do you wish to export the report?")), offers) << code;
    }
}

// A claim form prints the doctors of the print just prepared for the requesting user, not those
// another user's earlier print of the claim left.
TEST_P(CatalogueCodesTest, AClaimFormPrintsTheDoctorsItsOwnPrintPrepared)
{
    // Another user's print, made while the claim still had its first doctor. Its rows stay in the
    // table and hold the name that must not appear later.
    conn().call("Medicare..Medic_InsertDocDumpTable", {"1001", "ZZ9"});
    // Dated back to 20 March, so that it is plainly the older of the two prints.
    conn().execute("UPDATE Medicare..tbMedDocDump SET PreparedOn = ? WHERE UserID = 'ZZ9'", {QDateTime(QDate(2024, 3, 20), QTime(9, 0))});
    // the claim's physician and surgeon changed since that print
    conn().execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, PhilHealthNum) VALUES ('D2', 'LIM', 'ANTON', '1100-0412764-4')");
    // Changes every doctor's row of the claim. From here on the first doctor's name can come only
    // from the rows of the older print.
    conn().execute("UPDATE Medicare..tbMedDoctors SET DocCode = 'D2' WHERE IDNum = '1001'");
    for (int code : {73, 78, 86}) {
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = code;
        // Code 86 needs this variant for its complete form; 73 and 78 are run with the same one.
        view.ReportType = 2;
        view.IdNum = "1001";
        view.UserID = "E042";
        view.DocCount1 = 1;
        ASSERT_TRUE(view.load()) << code << " " << prompts.texts().join('|').toStdString();
        const QString text = pageText(view.currentReport()->document());
        EXPECT_TRUE(text.contains("LIM, ANTON")) << code << " " << text.toStdString();
        // Would fail if the form chose the prepared rows by claim alone, for those of the other
        // user name this doctor.
        EXPECT_FALSE(text.contains("REYES, MARIA")) << code;
        // the accreditation number fills the form's twelve cells, its dashes left to the form
        EXPECT_TRUE(text.contains("110004127644")) << code;
    }
}

// Gives the tests above their backends to run on; a TEST_P suite without this has no parameter and
// runs nothing.
INSTANTIATE_DB_TEST(CatalogueCodesTest);

} // namespace
