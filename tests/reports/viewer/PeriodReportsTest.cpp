// Report codes 5 to 22 and 25 to 36: which file, caption, typed parameters, subreports and log-on
// database each request gets; the requests that open nothing; the statements the window runs
// (bound values); and the claim ledger the period reports read.
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "platform/suite/Suite.h"
#include "reports/viewer/MonthlySummary.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/SOAFooter.h"
#include "reports/viewer/frmView.h"
#include "platform/db/Money.h"

#include <QDirIterator>
#include <QLocale>

using viewer_test::ViewerFixture;

namespace {

using viewer_test::filled;
using viewer_test::texts;

using reports::ReportRequest;

// Adds the site folders to the base fixture and clears the program-wide state these tests change:
// the footer prompt, the monthly summary holder and the suite libraries. A test that changes
// further shared state has to restore it here or in its own body.
class PeriodReportsTest : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        if (IsSkipped())
            return;
        // The base copies only the files directly under reports, so the cases that expect a file
        // in REPORTS/SAWLU need this second copy.
        copySiteFolders();
        suite::resetLibraries();
    }
    void TearDown() override
    {
        // The statement ledger test registers a prompt that lives on its own stack, so the pointer
        // must be dropped once the test body has ended.
        reports::setSOAFooterPrompt(nullptr);
        reports::clsSummary() = reports::MonthlySummary();
        suite::resetLibraries();
        // The base comes last because it ends the database test that the fixture is built on.
        ViewerFixture::TearDown();
    }

    ReportRequest request(int code, int type) const { return viewer_test::marchRequest(code, type); }

    // How many logbook rows of kind "P" the user holds.
    int logRows(const QString &user)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepLogBook WHERE UserID = ? AND Kind = 'P'", {user}).toInt();
    }
};

TEST_P(PeriodReportsTest, EachRequestOpensItsFileWithItsCaptionParametersAndDatabase)
{
    struct Case {
        int code, type;
        const char *site;
        std::function<void(ReportRequest &)> adjust;
        const char *caption; // "" : the window keeps its own caption
        const char *path;    // under REPORTS/
        std::vector<std::pair<const char *, QVariant>> params; // invalid QVariant: left unfilled
        // The comparison is case-sensitive, so MEDICARE, expected for code 34 type 3, is a
        // different name from this default.
        const char *database = "Medicare";
    };
    // An invalid QVariant equals what filled() returns for a declared parameter without a value.
    // It differs both from an empty text, which is a value, and from the "<not declared>" text for
    // a name the file lacks.
    const QVariant unfilled;
    // The rows pin down how typed texts are turned into values. A start count of "12a" gives 12.0
    // and an empty one 0.0, while code 34 type 3 takes one off both counts: page "0" gives -1.0
    // and start "1" gives 0.0. Letter case matters in the choice of file: agency "All" and "ALL"
    // open different ones, and site "sawlu" does not get the SAWLU folder's file. For code 20 the
    // signed-in clerk's name replaces the PrepareBy the request brings.
    const Case cases[] = {
        {5, 0, "", nullptr, "", "Under.rpt", {{"REPORTTYPE", "0"}, {"STRUSERID", "E042"}, {"PREPAREDBY", "CLERK, ANA"}}},
        {5, 4, "", nullptr, "UnPaid Report", "Under.rpt", {{"REPORTTYPE", "4"}}},
        {5, 8, "", [](ReportRequest &r) { r.MedicType = "2"; }, "", "PaymentDeniedAll.rpt", {{"@MEDTYPE", "2"}, {"HOSPITALNAME", "SAMPLE GENERAL HOSPITAL"}}},
        {5, 9, "", [](ReportRequest &r) { r.Agency = "All"; }, "", "ReceivableTotal.rpt", {{"TITLE", "All"}}},
        {5, 9, "", [](ReportRequest &r) { r.Agency = "ALL"; }, "", "ReceivableTotal_ALL.rpt", {{"TITLE", "ALL"}}},
        {5, 11, "", [](ReportRequest &r) { r.Category = "1"; r.CompanyID = "D1"; r.PatientName = "I"; }, "", "DoctorsReceivable_PerDoctor.rpt",
         {{"@DOCTORID", "D1"}, {"@PATIENTTYPE", "I"}}},
        {5, 14, "", [](ReportRequest &r) { r.Category = "2"; }, "", "DoctorsReceivableHemo.rpt", {}},
        {5, 21, "", nullptr, "Medicare Receivable", "Dailymedicarereceivable.rpt", {{"@STARTDATE", "03/01/2024"}}},
        {6, 2, "", [](ReportRequest &r) { r.Month = "March 2024"; }, "LogBook (Second Part)", "LogBook2.rpt", {{"MONTH", "March 2024"}, {"@USERID", "E042"}}},
        {7, 0, "", [](ReportRequest &r) { r.StartCount = "12a"; }, "Operating Room Logbook", "ORLogBook.rpt", {{"STARTCOUNT", 12.0}, {"USERID", "E042"}}},
        {7, 2, "", [](ReportRequest &r) { r.StartCount = ""; }, "X-Ray Logbook", "XrayLogBook.rpt", {{"STARTCOUNT", 0.0}}},
        {8, 0, "QELT", [](ReportRequest &r) { r.HospNum = "H-77"; r.PatientName = "DELA CRUZ"; }, "Form 3 and 4 (Old Format)", "Part3And4_Old.rpt",
         {{"IDNUM", "1001"}, {"PATIENTNAME", "DELA CRUZ"}, {"HOSPNUMBER", unfilled}, {"ACCOUNTNUM", unfilled}}},
        {10, 4, "", [](ReportRequest &r) { r.YearNumber = 2024; }, "", "AgingReportAllByYearGroupedSummary.rpt", {{"@INTYEAR", QVariant::fromValue(qint16(2024))}}},
        {11, 2, "", [](ReportRequest &r) { r.MedicType = "3"; r.YearNumber = 2024; }, "", "AgingReportByTransYear.rpt", {{"@STRMEMBERTYPE", "3"}}},
        {13, 0, "", nullptr, "Payment Summary", "PaymentSummary.rpt", {{"@MEMBERTYPE", ""}, {"MEMBERTITLE", ""}}},
        {14, 0, "SAWLU", [](ReportRequest &r) { r.StartDate = "2024/03/01"; }, "Mandatory Monthly Hospital Report (Front Portion)",
         "SAWLU/MandatoryReportNewFrontNew.rpt", {{"@STARTDATE", QDate(2024, 3, 1)}}},
        {14, 0, "sawlu", [](ReportRequest &r) { r.StartDate = "2024/03/01"; }, "Mandatory Monthly Hospital Report (Front Portion)", "MandatoryReportNewFrontNew.rpt", {}},
        {17, 0, "", [](ReportRequest &r) { r.CompanyID = "C0001"; }, "Refundable Per Company", "ReportRefundablePerCompanyRefunded.rpt", {{"@ACCOUNTNUM", "C0001"}}},
        {18, 1, "", [](ReportRequest &r) { r.CompanyID = "H-77"; }, "Refundable Personal", "ReportRefundablePersonal.rpt", {{"@HOSPNUM", "H-77"}}},
        {20, 0, "", [](ReportRequest &r) { r.PrepareBy = "EARLIER"; }, "DOH REPORT", "MedicareYearlyClassification.rpt", {{"PREPAREDBY", "CLERK, ANA"}}},
        {22, 0, "", nullptr, "PHIC UNDERPAYMENT", "UnpaidPHICUnderPayment.rpt", {{"@ACCOUNTNUM", ""}, {"COMPANYNAME", ""}, {"ADDRESS", "1 Sample Street, Sample City"}}},
        {25, 1, "ZELQA", nullptr, "LogBook (First Part)", "LogBook.rpt", {{"@STARTDATE", "03/01/2024"}, {"STARTDATE", unfilled}, {"STARTCOUNT", 0.0}}},
        {25, 1, "QELT", nullptr, "LogBook (First Part)", "LogBook.rpt", {{"STARTDATE", "03/01/2024"}, {"@STARTDATE", unfilled}}},
        {26, 0, "WIB", [](ReportRequest &r) { r.PreviousMonth = 3; r.Signatory = "DR. SIGN"; }, "Summary LogBook", "Summary_LogBook.rpt",
         {{"CURRENTDISCH", 0}, {"SIGNATORY", "DR. SIGN"}, {"PREVIOUSMONTH", 3}}},
        {26, 0, "", nullptr, "Summary LogBook", "Summary_LogBook.rpt", {{"CURRENTDISCH", unfilled}, {"SIGNATORY", unfilled}, {"@USERID", unfilled}}},
        {29, 4, "", [](ReportRequest &r) { r.UserID = "E042"; }, "Medicare Deductions-Claims Report", "DailyMedicare.rpt", {{"@STRUSERID", "E042"}}},
        {29, 5, "", nullptr, "Medicare Deductions-Claims Report", "Summary_DailyMedicare.rpt", {}},
        {31, 0, "", [](ReportRequest &r) { r.CompanyID = "D1"; }, "Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealthPerDoctor.rpt", {{"@DOCTORID", "D1"}}},
        {34, 3, "", [](ReportRequest &r) { r.PageCount = "0"; r.StartCount = "1"; }, "Admission Logbook", "DailyAdmissionLogbook.rpt",
         {{"PAGESTART", -1.0}, {"CASESTART", 0.0}}, "MEDICARE"},
        {34, 2, "", nullptr, "Emergency Room Logbook", "PHICLogbook_EmergencyRoom.rpt", {{"PAGESTART", "<not declared>"}}, "REPORTS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 type %2 site %3").arg(c.code).arg(c.type).arg(c.site).toStdString());
        // The site is set for each case, the empty one included, so that no case runs under the
        // site of the one before. It has to be in place before the report is opened, since the
        // file and the parameters depend on it.
        shared::hospital().ClientName = QString::fromLatin1(c.site);
        ReportRequest r = request(c.code, c.type);
        if (c.adjust)
            c.adjust(r);
        // This calls the loading step without a window, so the caption checked below is the one
        // the step hands over, empty where the window would keep its own.
        reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
        EXPECT_EQ(loaded.caption, QString::fromLatin1(c.caption));
        // Both paths are cleaned so that a doubled separator or a dot segment does not count as a
        // difference.
        EXPECT_EQ(QDir::cleanPath(loaded.report->definition().path), QDir::cleanPath(reportFolder() + "/" + c.path));
        EXPECT_EQ(loaded.state.databaseName, QString::fromLatin1(c.database));
        for (const auto &[name, expected] : c.params) {
            const QVariant got = filled(*loaded.report, name);
            EXPECT_EQ(got, expected) << name << ": " << got.toString().toStdString();
            // texts stay texts, numbers numbers and dates dates (the file gives the width)
            if (expected.typeId() == QMetaType::QString || expected.typeId() == QMetaType::QDate || expected.typeId() == QMetaType::Double) {
                // QVariant equality converts between number types, so an int 12 would pass for
                // 12.0; the type is therefore compared as well. Integers are left out of this
                // check and are compared by value alone.
                EXPECT_EQ(got.typeId(), expected.typeId()) << name;
            }
        }
    }
}

TEST_P(PeriodReportsTest, MandatoryReportReadsTheProfileAndPutsTheSiteSubreportInSlot3)
{
    // The category is taken as it stands, not trimmed: " 1" leaves the parameter unfilled, whereas
    // "2" becomes "Level 2".
    suite::ClaimLib().Hospital.setCategory(QStringLiteral(" 1"));
    ReportRequest r = request(14, 0);
    r.StartDate = QStringLiteral("2024/03/01");
    reports::LoadedReport front = reports::openRequestedReport(r, conn());
    EXPECT_FALSE(filled(*front.report, "CATEGORY").isValid()) << "a category with a blank is no level";
    suite::ClaimLib().Hospital.setCategory(QStringLiteral("2"));
    front = reports::openRequestedReport(r, conn());
    EXPECT_EQ(filled(*front.report, "CATEGORY"), QVariant("Level 2"));

    // The site decides only which file sits in index 2, the third slot: SAWLU gets the drugs list
    // and QELT the sterilization one. The other slots must be filled for both.
    for (const char *site : {"SAWLU", "QELT"}) {
        shared::hospital().ClientName = QString::fromLatin1(site);
        r = request(15, 0);
        r.Title = QStringLiteral("DR. ADMIN - Director");
        reports::LoadedReport back = reports::openRequestedReport(r, conn());
        // A null slot has to end the test here, because the next line dereferences it.
        ASSERT_NE(back.subreports[2], nullptr);
        EXPECT_EQ(back.subreports[2]->fileName(), QString::fromLatin1(shared::hospital().ClientName == "SAWLU" ? "Top5Drugs.rpt" : "SurgicalSterilization.rpt"));
        for (report::Report *sub : back.subreports)
            ASSERT_NE(sub, nullptr);
        EXPECT_EQ(filled(*back.report, "ADMINISTRATOR"), QVariant("DR. ADMIN - Director"));
        EXPECT_TRUE(back.entry->groupTreeHidden);
    }
}

// Code 14's start date is read as the window writes it, whatever the locale; a text that is no
// date stops the load and names the text.
TEST_P(PeriodReportsTest, MandatoryStartDateIsParsedExplicitly)
{
    // A default-constructed QLocale copies the current default, which is put back below so that
    // the later checks and tests do not run under the German one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ReportRequest r = request(14, 0);
    r.StartDate = QStringLiteral("2024/03/01");
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    EXPECT_EQ(filled(*loaded.report, "@STARTDATE"), QVariant(QDate(2024, 3, 1)));
    QLocale::setDefault(before);

    // Month 13 and day 45 do not exist, so the text has the right shape but is no date.
    r.StartDate = QStringLiteral("2024/13/45");
    // A try block is used in place of EXPECT_THROW because the message has to be read: it must
    // quote the rejected text.
    try {
        reports::openRequestedReport(r, conn());
        FAIL() << "a bad date was accepted";
    } catch (const report::Error &e) {
        EXPECT_TRUE(e.message().contains("2024/13/45")) << e.message().toStdString();
    }
}

TEST_P(PeriodReportsTest, RequestsThatOpenNoFileNameCodeVariantAndClaim)
{
    // The pairs are variants without a file, except code 21, which is asked for a claim that was
    // never seeded; the same code opens for claim 1001 in the statement ledger test.
    const std::pair<int, int> none[] = {{5, 15}, {5, 20}, {5, 22}, {10, 2}, {29, 7}, {34, 4}, {21, 1}};
    for (const auto &[code, type] : none) {
        SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(type));
        ReportRequest r = request(code, type);
        r.IdNum = code == 21 ? QStringLiteral("NO-SUCH") : QStringLiteral("1001");
        ui::ScriptedPrompt prompts;
        reports::frmView view;
        // Assigning through the base reference copies only the request fields into the window and
        // leaves the rest of it as constructed.
        static_cast<ReportRequest &>(view) = r;
        EXPECT_FALSE(view.load());
        // Exactly one message may appear. The size is asserted first because first() on an empty
        // list is not allowed.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(prompts.texts().first(), QStringLiteral("Report code %1, variant %2 (claim \"%3\") has no report to open.").arg(code).arg(type).arg(r.IdNum));
    }
}

// The logbook statement binds its values: a quote in the employee code is a value, and only
// that user's earlier rows are replaced.
TEST_P(PeriodReportsTest, LogBookStatementBindsItsValuesAndReplacesOnlyTheUsersRows)
{
    // One row belongs to the user about to sign in and one to somebody else. After the load the
    // first must be gone, replaced by a row for claim 1001, and the second must still be there.
    conn().execute("INSERT INTO Medicare..tbMedRepLogBook (UserID, Kind, LineNo, IDNum) VALUES ('O''BRIEN', 'P', 1, 'OLD'), ('OTHER', 'P', 1, 'KEEP')");
    auto user = std::make_unique<suite::UserAccount>(&conn());
    suite::UserInfo info;
    info.EmployeeID = QStringLiteral("O'BRIEN");
    user->signInAs(info);
    // This takes the place of the clerk E042 whom the base signed in; the logbook rows are written
    // under the employee code of the active user.
    suite::setActiveUser(std::move(user));
    shared::hospital().ClientName = QStringLiteral("TWQ");
    reports::openRequestedReport(request(25, 1), conn());
    EXPECT_EQ(logRows("O'BRIEN"), 1);
    EXPECT_EQ(conn().scalar("SELECT IDNum FROM Medicare..tbMedRepLogBook WHERE UserID = ?", {"O'BRIEN"}).toString(), "1001");
    EXPECT_EQ(logRows("OTHER"), 1);

    // The second part and the other sites run no statement.
    conn().execute("DELETE FROM Medicare..tbMedRepLogBook");
    // The table has just been emptied, so a statement run by one of the next three loads would
    // show up as a row. The site is still TWQ for this one, which leaves the variant as the only
    // difference from the load that did write.
    reports::openRequestedReport(request(25, 2), conn());
    shared::hospital().ClientName = QStringLiteral("QELT");
    reports::openRequestedReport(request(25, 1), conn());
    reports::openRequestedReport(request(26, 0), conn());
    EXPECT_EQ(logRows("O'BRIEN"), 0);
    shared::hospital().ClientName = QStringLiteral("WIB");
    // The same code 26 request that wrote nothing at QELT writes its row at WIB, so here the site
    // makes the difference.
    reports::openRequestedReport(request(26, 0), conn());
    EXPECT_EQ(logRows("O'BRIEN"), 1);

    // A date that is not one stops the load with the procedure's name.
    ReportRequest bad = request(26, 0);
    // The whole text travels as one bound value. It cannot be read as a date, so the load ends in
    // a database error and the part after the quote is never run as SQL.
    bad.StartDate = QStringLiteral("03/01/2024'); DROP TABLE x; --");
    EXPECT_THROW(reports::openRequestedReport(bad, conn()), db::Error);
}

// Code 8 at TWQ: a claim still confined prints a blank discharge, not the unset date.
TEST_P(PeriodReportsTest, OldFormatClaimFormLeavesAMissingDischargeBlank)
{
    // Only the Patient_Data row loses its discharge; the Medicare row still holds 14 March. A
    // blank DCRDATE therefore also shows which of the two tables the form reads.
    conn().execute("UPDATE Patient_Data..tbPatient SET DcrDate = NULL WHERE IDNum = '1001'");
    shared::hospital().ClientName = QStringLiteral("TWQ");
    ReportRequest r = request(8, 0);
    // The padded number still finds the claim, as the admission date and account show, yet IDNUM
    // below keeps the blanks as typed.
    r.IdNum = QStringLiteral(" 1001 ");
    r.TotalPF = QStringLiteral("2,400.00");
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    EXPECT_EQ(filled(*loaded.report, "ADMDATE"), QVariant("03/10/2024 08:15 am"));
    // An empty text is expected here, not an invalid QVariant: the parameter is filled with a
    // blank and not left open.
    EXPECT_EQ(filled(*loaded.report, "DCRDATE"), QVariant(""));
    EXPECT_EQ(filled(*loaded.report, "ACCOUNTNUM"), QVariant("ACC-9"));
    EXPECT_EQ(filled(*loaded.report, "IDNUM"), QVariant(" 1001 "));
    EXPECT_EQ(filled(*loaded.report, "TOTALPF"), QVariant("2,400.00"));
    // Rendering is tried as well, because filled parameters alone do not show that the pages can
    // be built.
    EXPECT_NO_THROW(loaded.report->document());
}

// The site folder is REPORTS/<site> for the viewer and the start-up alike; a site code that is
// not a plain name never leads out of REPORTS.
TEST_P(PeriodReportsTest, SiteFolderComesOnlyFromAPlainSiteName)
{
    // The names cover a step up with and without a following folder, and both kinds of path
    // separator.
    for (const char *site : {"../SAMPLE", "..", "A/B", "A\\B"}) {
        SCOPED_TRACE(site);
        shared::hospital().ClientName = QString::fromLatin1(site);
        // The two functions refuse such a name in different ways: the viewer throws, while the
        // start-up's path falls back to REPORTS itself. Callers of the second get no sign that the
        // site was ignored.
        EXPECT_THROW(reports::siteReportFolder(), report::Error);
        EXPECT_EQ(QDir::cleanPath(shared::siteReportPath(folder_.path(), QString::fromLatin1(site))), QDir::cleanPath(reportFolder()));
    }
    shared::hospital().ClientName = QStringLiteral("SAWLU");
    EXPECT_EQ(QDir::cleanPath(reports::siteReportFolder()), QDir::cleanPath(shared::siteReportPath(folder_.path(), "SAWLU")));
    EXPECT_EQ(QDir::cleanPath(reports::siteReportFolder()), QDir::cleanPath(reportFolder() + "/SAWLU"));
}

TEST_P(PeriodReportsTest, StatementLedgerAsksTheFooterAndReadsTheBillingSide)
{
    // Stands in for the dialog that asks for the footer: it records which claim it was asked about
    // and answers with a fixed text, so the test can check both directions.
    struct Footer : reports::SOAFooterPrompt {
        QString asked;
        QString askFooter(const QString &idNum) override
        {
            asked = idNum;
            return QStringLiteral("Please settle at the cashier.");
        }
    } footer;
    reports::setSOAFooterPrompt(&footer);
    ReportRequest r = request(21, 2);
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    // Pointing the tables at their database is a step of its own after opening, and the table
    // locations checked below are read after it.
    reports::pointTablesAtDatabase(loaded);
    EXPECT_EQ(footer.asked, "1001");
    EXPECT_EQ(loaded.entry->file, "SOA_CompleteDepartmental.rpt");
    EXPECT_EQ(filled(*loaded.report, "FOOTER"), QVariant("Please settle at the cashier."));
    EXPECT_EQ(filled(*loaded.report, "ACCOUNTNUM"), QVariant("ACC-9"));
    EXPECT_EQ(filled(*loaded.report, "@ACCOUNTNUM"), QVariant("ACC-9"));
    EXPECT_EQ(filled(*loaded.report, "PXNAME"), QVariant("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(filled(*loaded.report, "ADMDATE"), QVariant("03/10/2024"));
    // Slots 0 and 1 hold the subreports of this statement, each with its own copy of the account
    // parameter; the third slot stays empty.
    for (int slot : {0, 1}) {
        ASSERT_NE(loaded.subreports[slot], nullptr);
        EXPECT_EQ(filled(*loaded.subreports[slot], "@ACCOUNTNUM"), QVariant("ACC-9"));
        for (report::DatabaseTable *t : loaded.subreports[slot]->DatabaseTables())
            EXPECT_TRUE(t->Location().startsWith("BILLING.")) << t->Location().toStdString();
    }
    EXPECT_EQ(loaded.subreports[2], nullptr);
    // What the patient owes: the bill 7,700.50 less the benefit 6,000.00, plus the doctor's 600.00
    // the patient pays, added from the two subreports' passed-back totals.
    const QStringList shown = texts(loaded.report->document());
    // 7,700.50 is the sum of the seeded bill lines: 4,000 + 2,000.50 + 500 + 1,200.
    EXPECT_TRUE(shown.contains("7,700.50")) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("2,300.50")) << shown.join('|').toStdString();
}

// The laboratory logbook numbers the user's rows from the start number the dialog gives.
TEST_P(PeriodReportsTest, LogbookLinesAreNumberedFromTheStartCount)
{
    // This is a second laboratory line beside the seeded one of 1,200, which makes two rows and
    // the total of 1,500.00 checked at the end.
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES ('1001', 'L2', 'LB', 300, 1)");
    // The rows are built for two users. If the report did not filter by user, it would count four
    // records and not two.
    conn().call("Medicare..MedicRep_LabLogBook", {"03/01/2024", "03/31/2024", "E042"});
    conn().call("Medicare..MedicRep_LabLogBook", {"03/01/2024", "03/31/2024", "OTHER"});
    ReportRequest r = request(7, 1);
    // Two rows numbered from 41 are 41 and 42, so a 43 would mean a row too many.
    r.StartCount = QStringLiteral("41");
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    const report::Document &doc = loaded.report->document();
    EXPECT_EQ(doc.recordCount, 2) << "only the user's own rows";
    const QStringList shown = texts(doc);
    EXPECT_TRUE(shown.contains("41") && shown.contains("42") && !shown.contains("43")) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("1,500.00")) << shown.join('|').toStdString();
}

TEST_P(PeriodReportsTest, MonthlySummaryTakesTheHoldersTexts)
{
    // The texts for code 35 come from this shared holder and not from the request. Fields not set
    // here stay empty and are still passed on, as ADMITTED shows.
    reports::clsSummary().Month = QStringLiteral("MARCH 2024");
    reports::clsSummary().Director = QStringLiteral("DR. DIRECTOR");
    reports::LoadedReport loaded = reports::openRequestedReport(request(35, 0), conn());
    EXPECT_EQ(filled(*loaded.report, "MONTH"), QVariant("MARCH 2024"));
    EXPECT_EQ(filled(*loaded.report, "DIRECTOR"), QVariant("DR. DIRECTOR"));
    EXPECT_EQ(filled(*loaded.report, "ADMITTED"), QVariant(""));
}

// The claim ledger: each claim's status by what was received against what was claimed, to the
// centavo, and the filters the reports use.
TEST_P(PeriodReportsTest, ClaimLedgerClassifiesPaymentsToTheCentavo)
{
    // 1001: claimed 6,000.00 hospital + 2,400.00 fee = 8,400.00.
    // The hospital's receipts pay its share; what PhilHealth paid the doctor is on the fee line.
    struct Case {
        const char *payments; // amount, tax
        const char *doctorPaid;
        int status;
        const char *balance;
    };
    // The statuses follow from received against claimed 8,400.00: nothing received is 4, less is
    // 1, more is 2 and equal is 3. Tax counts as received, so 8,232 + 168 settles the claim, and
    // so does 5,880 + 120 + 2,400 with the doctor's part. One centavo either way changes the
    // status: 6,000 + 2,399.99 leaves 0.01 and status 1. A payment to the doctor alone already
    // makes it 1, with 6,000 open.
    const Case cases[] = {{"", "0", 4, "8400.00"},           {"8399.99,0", "0", 1, "0.01"},       {"8232.00,168.00", "0", 3, "0.00"},
                          {"8400.01,0", "0", 2, "-0.01"},     {"5880.00,120.00", "2400.00", 3, "0.00"}, {"6000.00,0", "2399.99", 1, "0.01"},
                          {"", "2400.00", 1, "6000.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.payments) + " / doctor " + c.doctorPaid);
        // The receipt of the case before has to go first, or the amounts would add up from case to
        // case.
        conn().execute("DELETE FROM Medicare..tbMedPayment");
        conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = ? WHERE IDNum = '1001'", {shared::Money::readOrZero(QString::fromLatin1(c.doctorPaid)).toVariant()});
        // Skipping empty parts turns "" into an empty list, so those cases insert no receipt at
        // all, which is not the same as a receipt of zero.
        const QStringList parts = QString::fromLatin1(c.payments).split(',', Qt::SkipEmptyParts);
        // The receipt is dated 2 April while the ledger is asked for March, and it still counts:
        // the period picks claims, not receipts.
        if (!parts.isEmpty())
            conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', 1, 'OR1', ?, ?, ?)",
                           {QDateTime(QDate(2024, 4, 2), QTime(0, 0)), shared::Money::readOrZero(parts[0]).toVariant(), shared::Money::readOrZero(parts[1]).toVariant()});
        const db::Recordset rs = conn().call("Medicare..MedicRep_ClaimLedger", {"03/01/2024", "03/31/2024", "", "D", "", ""});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.toInt("Status"), c.status);
        EXPECT_EQ(rs.money("Claimed"), shared::Money::readOrZero(QStringLiteral("8400.00")));
        EXPECT_EQ(rs.money("Balance"), shared::Money::readOrZero(QString::fromLatin1(c.balance)));
        // The filter keeps status 1 alone. A claim with nothing received, status 4, is not listed
        // as underpaid.
        const int underpaid = conn().call("Medicare..MedicRep_ClaimLedger", {"03/01/2024", "03/31/2024", "", "D", "UNDERPAID", ""}).RecordCount();
        EXPECT_EQ(underpaid, c.status == 1 ? 1 : 0);
    }
    // Another period, membership type or account keeps nothing.
    EXPECT_EQ(conn().call("Medicare..MedicRep_ClaimLedger", {"04/01/2024", "04/30/2024", "", "D", "", ""}).RecordCount(), 0);
    // The last argument is matched against the account number; ACC-9 is the one seeded for the
    // claim.
    EXPECT_EQ(conn().call("Medicare..MedicRep_ClaimLedger", {"03/01/2024", "03/31/2024", "", "D", "", "C0001"}).RecordCount(), 0);
    EXPECT_EQ(conn().call("Medicare..MedicRep_ClaimLedger", {"03/01/2024", "03/31/2024", "", "D", "", "ACC-9"}).RecordCount(), 1);
    // An empty start date is an error and does not mean an open range.
    EXPECT_THROW(conn().call("Medicare..MedicRep_ClaimLedger", {"", "03/31/2024", "", "D", "", ""}), db::Error);
}

// The windows that ask for code 13 set neither MedicType nor Agency: since a closed window puts
// its request back to the defaults, an earlier request's values never reach it.
TEST_P(PeriodReportsTest, PaymentSummaryDoesNotInheritAnEarlierRequestsMembershipType)
{
    ui::ScriptedPrompt prompts;
    // One window serves both requests, because the point is what remains in it between them.
    reports::frmView view;
    view.WhatReport = 24;
    view.ReportType = 1;
    view.MedicType = QStringLiteral("2");
    view.Agency = QStringLiteral("GSIS");
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    // Closing resets the request fields, so everything code 13 needs is set again below. Without
    // the reset, the type "2" and the agency "GSIS" would reach the two parameters checked at the
    // end.
    view.reject(); // the window closes
    view.WhatReport = 13;
    view.StartDate = QStringLiteral("03/01/2024");
    view.EndDate = QStringLiteral("03/31/2024");
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    // Both parameters must be filled with an empty text; an unfilled one would give an invalid
    // QVariant and fail.
    EXPECT_EQ(filled(*view.currentReport(), "@MEMBERTYPE"), QVariant(""));
    EXPECT_EQ(filled(*view.currentReport(), "MEMBERTITLE"), QVariant(""));
}

INSTANTIATE_DB_TEST(PeriodReportsTest);

} // namespace
