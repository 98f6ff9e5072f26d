// The second and third report windows' codes: for each request (code, variant, site, request
// values) the caption, the file and its folder, the typed parameters, the subreports and how many
// times the Excel copy is offered; and the windows' own captions and load errors.
#include "ViewerFixture.h"

#include "platform/suite/Suite.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"

#include <QApplication>

using viewer_test::ViewerFixture;

namespace {

using reports::ReportRequest;
using viewer_test::filled;

// Both catalogues are tested through tables of cases. A table goes to runCases, which opens each
// request directly without a window; only the failure test builds the windows themselves, since
// captions, prompts and the pointer belong to them.
class OtherViewerCodesTest : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // copying below would go on in a skipped test.
        if (IsSkipped())
            return;
        copySiteFolders();
        // QJ, VLQ and GUX keep their own copies of the site reports; the sample site keeps none
        const QDir common(reportFolder());
        // Each file marked for the site folder is copied from the common folder into the three
        // sites' own folders. That is why code 33 is expected under VLQ/ for VLQ but in the common
        // folder for SAMPLE. QFile::copy does not overwrite, so a file listed more than once, or
        // already there, keeps its first copy.
        for (const char *site : {"QJ", "VLQ", "GUX"}) {
            QDir().mkpath(reportFolder() + "/" + site);
            for (const reports::ReportCatalogue *c : {&reports::ReportCatalogue::second(), &reports::ReportCatalogue::third()})
                for (const reports::ReportEntry &e : c->entries())
                    if (e.folder == reports::ReportFolder::Site)
                        QFile::copy(common.filePath(e.file), reportFolder() + "/" + site + "/" + e.file);
        }
        // The library state is shared by the whole process and the second window's test writes the
        // hospital's address into it, so it is reset both before and after each test.
        suite::resetLibraries();
        // Replaces the signatory lookup with a fixed pair. In the code 26 cases the first text is
        // expected as SIGNATORY and the second as CAPACITY.
        reports::viewerServices().ReportSignatory = [] { return std::pair<QString, QString>(QStringLiteral("DR. SIGN"), QStringLiteral("Medical Director")); };
    }
    void TearDown() override
    {
        suite::resetLibraries();
        ViewerFixture::TearDown();
    }

    ReportRequest request(int code, int type) const { return viewer_test::marchRequest(code, type); }
};

// One request and what opening it must give. Only the parameters listed are compared, so an empty
// list checks none, whereas an empty subreport list does check that no subreport was opened.
struct Case {
    int window; // 2 or 3
    int code, type;
    const char *site;
    // May be null. It runs after the site is set and may change the shared hospital settings as
    // well as the request; such changes stay in force for the cases that follow in the table.
    std::function<void(ReportRequest &)> adjust;
    const char *caption; // "": the window keeps its design caption
    const char *path;    // under REPORTS/
    // The text "<not declared>" is expected where the file has no such parameter at all, which
    // differs from a declared parameter left unfilled.
    std::vector<std::pair<const char *, QVariant>> params; // invalid QVariant: left unfilled
    std::vector<const char *> subreports = {};              // slots 1.. in order
    int offers = 0;
};

// Opens each request in table order and compares the result. Of the hospital settings it sets only
// ClientName for each case; the rest carry over, so a case that depends on IsAllowPart23Signatory
// or FormsImplementationDate has to set it itself, and moving cases about can change what they
// test.
void runCases(const std::vector<Case> &cases, const QString &reportFolder, db::Connection &c)
{
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("window %1 code %2 type %3 site %4").arg(k.window).arg(k.code).arg(k.type).arg(k.site).toStdString());
        // Set before the request is opened, because the site decides the folder, and at KUVA the
        // USERNAME parameter; the count of Excel offers at the end reads it again.
        shared::hospital().ClientName = QString::fromLatin1(k.site);
        const reports::ReportCatalogue &catalogue = k.window == 2 ? reports::ReportCatalogue::second() : reports::ReportCatalogue::third();
        ReportRequest r = viewer_test::marchRequest(k.code, k.type);
        if (k.adjust)
            k.adjust(r);
        reports::LoadedReport loaded;
        // A report error is recorded as a failure of this case and the loop goes on, so one file
        // that does not open does not hide the results of the others.
        try {
            loaded = reports::openRequestedReport(r, c, catalogue);
        } catch (const report::Error &e) {
            ADD_FAILURE() << e.message().toStdString();
            continue;
        }
        EXPECT_EQ(loaded.caption, QString::fromLatin1(k.caption));
        // Both paths are cleaned first, so doubled separators or "." parts make no difference; the
        // folder and the file name still have to match.
        EXPECT_EQ(QDir::cleanPath(loaded.report->definition().path), QDir::cleanPath(reportFolder + "/" + k.path));
        for (const auto &[name, expected] : k.params) {
            const QVariant got = filled(*loaded.report, name);
            EXPECT_EQ(got, expected) << name << ": " << got.toString().toStdString();
            // texts stay texts (a number reaches the file as the file's number)
            if (expected.typeId() == QMetaType::QString)
                EXPECT_EQ(got.typeId(), expected.typeId()) << name;
        }
        // All seven slots are looked at, not just the expected ones, so a subreport opened in
        // excess fails the case. With the two names of code 24, slots 0 and 1 must be filled and
        // slots 2 to 6 null.
        for (size_t slot = 0; slot < 7; ++slot) {
            if (slot < k.subreports.size()) {
                // This fatal check returns from runCases, so the remaining cases of the table are
                // not run after it fails; the next line would otherwise use a null pointer.
                ASSERT_NE(loaded.subreports[slot], nullptr) << k.subreports[slot];
                // Letter case is ignored because the names are not spelled alike: the table itself
                // has both .RPT and .rpt.
                EXPECT_EQ(loaded.subreports[slot]->name().compare(QString::fromLatin1(k.subreports[slot]), Qt::CaseInsensitive), 0);
            } else {
                EXPECT_EQ(loaded.subreports[slot], nullptr);
            }
        }
        // Only the number of offers is worked out here, from the request as adjusted and the site;
        // no export is made.
        EXPECT_EQ(catalogue.exportOffers(r, shared::hospital().ClientName), k.offers);
    }
}

TEST_P(OtherViewerCodesTest, SecondWindowRequestsOpenTheirFilesWithTheirParameters)
{
    // A default-constructed QVariant is invalid, which is how the tables say that a parameter must
    // be left without a value.
    const QVariant unfilled;
    // Code 38 takes this address apart: "LIPA CITY" is expected as the municipality and "BATANGAS"
    // as the province, without the 4217 that follows it. Changing the text means changing those
    // two expectations.
    suite::ClaimLib().Hospital.setAddress(QStringLiteral("P. BURGOS STREET, LIPA CITY, BATANGAS 4217"));
    suite::ClaimLib().Hospital.setAccreditationNumber(QStringLiteral("H-0451"));
    // Several cases come in pairs that differ in one value to fix a boundary. For code 26, a forms
    // date of 10 March 2024 fills SIGNATORY and 11 March leaves it empty, so the signatory appears
    // when the claim's date is on or after the forms date. For code 28, VLQ gives two offers and
    // the unnamed site one. The IsAllowPart23Signatory and forms date set by the code 26 cases
    // remain for the cases after them.
    const std::vector<Case> cases = {
        // only the exact "ALL" chooses the report of every membership type
        {2, 8, 0, "", [](ReportRequest &r) { r.Agency = "ALL"; }, "", "UnderPaidReportAll.rpt", {{"AGENCY", "ALL"}, {"@STRSTARTDATE", "03/01/2024"}}},
        {2, 8, 0, "", [](ReportRequest &r) { r.Agency = "All"; r.MedicType = "2"; }, "", "UnderPaidReport.rpt", {{"AGENCY", "All"}, {"@STRMEDTYPE", "2"}}},
        {2, 11, 0, "", [](ReportRequest &r) { r.Title = "UNALLOCATED PAYMENT REPORT"; }, "UNALLOCATED PAYMENT REPORT", "UnAllocatedPayment.rpt",
         {{"@STARTDATE", "03/01/2024"}, {"@ENDDATE", "03/31/2024"}}},
        {2, 11, 3, "", nullptr, "", "UnAllocatedPayment.rpt", {}},
        {2, 11, 1, "", [](ReportRequest &r) { r.Title = "UNPAID REPORT BY DISCHARGED DATE"; }, "UNPAID REPORT BY DISCHARGED DATE", "UnPaidByDcrDate.rpt", {}},
        {2, 11, 2, "", nullptr, "", "UnderPaidByDcrDate.rpt", {}},
        // the ledger type is rewritten: 2 stays radiotherapy, any other number becomes hemodialysis
        {2, 19, 0, "", [](ReportRequest &r) { r.strtype = "2"; }, "RADIOTHERAPY PATIENT LEDGER", "MedicHemoReport.rpt", {{"@TYPE", "2"}, {"@IDNUM", "1001"}}},
        {2, 19, 0, "", [](ReportRequest &r) { r.strtype = "7"; }, "HEMODIALYSIS PATIENT LEDGER", "MedicHemoReport.rpt", {{"@TYPE", "1"}}},
        // the signatory signs from the forms' date on, where the hospital allows it; USERNAME at KUVA only
        {2, 26, 0, "KUVA", [](ReportRequest &r) { r.UserID = "E042"; r.PatientName = "DELA CRUZ, JUAN"; shared::hospital().IsAllowPart23Signatory = true; },
         "Form 3 and 4", "Part3And4.rpt",
         {{"USERNAME", "CLERK, ANA"}, {"SIGNATORY", "DR. SIGN"}, {"CAPACITY", "Medical Director"}, {"@STRUSERID", "E042"}, {"PATIENTNAME", "DELA CRUZ, JUAN"}}},
        {2, 26, 0, "", [](ReportRequest &) { shared::hospital().IsAllowPart23Signatory = true; shared::hospital().FormsImplementationDate = QDateTime(QDate(2024, 3, 10), {}); },
         "Form 3 and 4", "Part3And4.rpt", {{"USERNAME", unfilled}, {"SIGNATORY", "DR. SIGN"}}},
        {2, 26, 0, "", [](ReportRequest &) { shared::hospital().IsAllowPart23Signatory = true; shared::hospital().FormsImplementationDate = QDateTime(QDate(2024, 3, 11), {}); },
         "Form 3 and 4", "Part3And4.rpt", {{"SIGNATORY", unfilled}, {"CAPACITY", unfilled}}},
        {2, 26, 0, "", [](ReportRequest &) { shared::hospital().IsAllowPart23Signatory = false; }, "Form 3 and 4", "Part3And4.rpt", {{"SIGNATORY", unfilled}}},
        {2, 29, 1, "", nullptr, "Letter", "RTHLetter.rpt", {{"@STRIDNO", "1001"}}},
        {2, 29, 2, "", nullptr, "Letter", "DeniedLetter.rpt", {}},
        // the registry by exact "O", from the site folder (the common one for a site without its
        // own copy), offered as an Excel copy everywhere (twice at VLQ)
        {2, 33, 0, "SAMPLE", [](ReportRequest &r) { r.PatientType = "O"; }, "PATIENT ADMISSION REGISTRY", "PxAdmissionRegistryOut.rpt", {{"@PATIENTTYPE", "O"}}, {}, 1},
        {2, 33, 0, "SAMPLE", [](ReportRequest &r) { r.PatientType = "o"; }, "PATIENT ADMISSION REGISTRY", "PxAdmissionRegistry.rpt", {}, {}, 1},
        {2, 33, 0, "VLQ", [](ReportRequest &r) { r.PatientType = "O"; }, "PATIENT ADMISSION REGISTRY", "VLQ/PxAdmissionRegistryOut.rpt", {}, {}, 2},
        {2, 28, 0, "VLQ", nullptr, "Claims Without Payments", "ClaimsWithoutPayments.rpt", {}, {}, 2},
        {2, 28, 0, "", nullptr, "Claims Without Payments", "ClaimsWithoutPayments.rpt", {}, {}, 1},
        {2, 12, 0, "GUX", nullptr, "Monthly PHIC Report", "MonthlyPHICReport.rpt", {{"@STARTDATE", "03/01/2024"}}, {}, 1},
        {2, 12, 0, "QJ", nullptr, "Monthly PHIC Report", "MonthlyPHICReport.rpt", {}, {}, 0},
        {2, 3, 0, "VLQ", nullptr, "New Claim Part V", "ClaimNewPart5.rpt", {}, {}, 1},
        // the caption passes as TITLE; the period as it arrives
        {2, 35, 0, "QJ", nullptr, "PHILHEALTH REMITTANCE OF DOCTORS", "QJ/PhilhealthRemittancePerDoctor.rpt",
         {{"TITLE", "PHILHEALTH REMITTANCE OF DOCTORS"}, {"STARTDATE", "03/01/2024"}, {"HOSPITALNAME", "SAMPLE GENERAL HOSPITAL"}}},
        {2, 16, 0, "", [](ReportRequest &r) { r.StartDate = "03/2024"; r.EndDate = "04/2024"; r.Agency = "SSS"; r.MedicType = "1"; }, "Claims Register Summary",
         "ClaimsRegisterSummary.rpt", {{"TITLE", "SSS"}, {"@STARTMONTH", "03/2024"}, {"@MEMBERTYPE", "1"}}},
        // codes 6 and 7 spell the agency differently
        {2, 6, 4, "", [](ReportRequest &r) { r.Agency = "GSIS"; }, "", "UnpaidReport.rpt",
         {{"@AGENCY", "GSIS"}, {"AGENCY", unfilled}, {"REPORTTYPE", "4"}, {"STRUSERID", "E042"}, {"PREPAREDBY", "CLERK, ANA"}}},
        {2, 7, 0, "", [](ReportRequest &r) { r.Agency = "GSIS"; }, "", "UnpaidReport.rpt", {{"@AGENCY", unfilled}, {"AGENCY", "GSIS"}}},
        {2, 21, 1, "", nullptr, "", "AgingReportByYear.rpt", {{"@STARTDATE", "03/01/2024"}}},
        {2, 21, 0, "", nullptr, "", "AgingReportByTransYear.rpt", {{"@ENDDATE", "03/31/2024"}, {"@INTYEAR", unfilled}}},
        {2, 38, 0, "", nullptr, "Claim Form 2 (ACR) - Front", "BlankNewClaimForm2ACR.rpt", {{"HOSPITAL PROVINCE", "BATANGAS"}, {"HOSPITALMUNICIPALITY", "LIPA CITY"}, {"ACCREDITNUM", "H-0451"}}},
        {2, 40, 0, "", nullptr, "", "ReturnedToHospital.rpt", {{"@STARTDATE", "03/01/2024"}}},
    };
    runCases(cases, reportFolder(), conn());
}

// A waiver request as the direct filing screen sends it.
void waiver(ReportRequest &r, const char *kind)
{
    // The blanks around the claim number must survive: the waiver cases expect @STRIDNUM to be "
    // 1001 ", unlike the denied letter, which is found with blanks around its number.
    r.IdNum = QStringLiteral(" 1001 ");
    r.WaiverType = QString::fromLatin1(kind);
    // 125050 centavos are 1250.50, expected in AMOUNTVARIOUSOR as the number 1250.5 and not as a
    // formatted text.
    r.AmountVariousOR = shared::Money::fromCentavos(125050);
    r.RefNum = QStringLiteral("OR-77");
    // Two dates in one text cannot be read as a single date, so TRANSDATE has to reach the file as
    // the text it is.
    r.TransDate = QStringLiteral("03/02 & 03/09/2024");
    // Session and examination are filled for every kind of waiver, so that the cases can show that
    // a file without the parameter still opens.
    r.Session = QStringLiteral("2");
    r.ExamNameVarious = QStringLiteral("CYSTOSCOPY");
}

TEST_P(OtherViewerCodesTest, ThirdWindowRequestsOpenTheirFilesWithTheirParameters)
{
    const QVariant unfilled;
    // Code 13 expects this name back as its MSSD parameter, so the cover letter has to read it
    // from the hospital table; the request does not carry it.
    conn().execute("UPDATE Medicare..tbMedHospital SET MSSD = 'MS. SOCIAL WORKER'");
    // Codes 6 and 7 expect @TYPE as a 16-bit integer holding the report type, while code 20
    // expects its @TYPE as the text of the patient type. The waiver cases with code "CO" differ in
    // type, 2 and 1, and open the chemotherapy and the confinement file, which shows that the code
    // does not choose the file. DATEHEADING is compared with today's date, so it has no fixed
    // value here.
    const std::vector<Case> cases = {
        {3, 6, 2, "", nullptr, "Summary of Patients with Operations", "Membership.rpt",
         {{"@TYPE", QVariant::fromValue(qint16(2))}, {"@STARTDATE", "03/01/2024"}}, {"MemberSummary"}},
        {3, 7, 0, "", nullptr, "Summary of Patients with Operations", "MembershipDetails.rpt", {{"@TYPE", QVariant::fromValue(qint16(0))}}},
        {3, 10, 0, "", nullptr, "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", {{"@STRSTARTDATE", "03/01/2024"}, {"@STARTDATE", "<not declared>"}}},
        {3, 12, 0, "", nullptr, "SERVICE PATIENTS", "ServicePatients.rpt", {{"@PAYMENTDATE", "03/01/2024"}}},
        {3, 13, 0, "", nullptr, "COVER LETTER OF SERVICE PATIENTS", "CoverLetterServicePatient.rpt",
         {{"DATEHEADING", QDate::currentDate().toString("MM/dd/yyyy")}, {"MSSD", "MS. SOCIAL WORKER"}}},
        {3, 17, 1, "", [](ReportRequest &r) { r.MemberType = "3"; }, "", "AgingReportByYear.rpt", {{"@STRMEMBERTYPE", "3"}}},
        {3, 17, 2, "", nullptr, "", "AgingReportByTransYear.rpt", {}},
        {3, 20, 0, "", [](ReportRequest &r) { r.PatientType = "5"; }, "Availments per Patient Type", "ListOfPatientsPerAvailment.rpt", {{"@TYPE", "5"}}},
        {3, 21, 0, "QJ", nullptr, "Departmental Income Report", "QJ/MonthlyDepartmentalReceivable.rpt", {{"@ENDDATE", "03/31/2024"}}},
        {3, 23, 0, "SAMPLE", nullptr, "Daily Summary of PhilHealth Claims", "Daily Summary PHIC Claims.rpt",
         {{"@DATE", "03/01/2024"}, {"TITLE", "Daily Summary of PhilHealth Claims"}, {"USERNAME", "CLERK, ANA"}}},
        {3, 24, 0, "SAMPLE", nullptr, "TRANSMITTAL SUMMARY", "TransmittalSummaryPerTransDate.rpt", {{"@STARTDATE", "03/01/2024"}},
         {"TransmittalSummaryPerTransDatePart1.RPT", "TransmittalSummaryPerTransDatePart2.rpt"}},
        // the waivers: the kind (ReportType) chooses the file whatever the waiver code; the claim
        // goes untrimmed, the receipt type as a Boolean, the amount as a number; the sessions only
        // reach the CAPD waiver and the examinations only the OPD waiver
        {3, 14, 2, "", [](ReportRequest &r) { waiver(r, "CO"); }, "CHEMOTHERAPY WAIVER", "WaiverCHEMO.rpt",
         {{"@WAIVERTYPE", "CO"}, {"@STRIDNUM", " 1001 "}, {"@ISSINGLEOR", false}, {"AMOUNTVARIOUSOR", 1250.5}, {"REFNUM", "OR-77"},
          {"TRANSDATE", "03/02 & 03/09/2024"}, {"DATEHEADING", QDate::currentDate().toString("MM/dd/yyyy")}, {"SESSION", "<not declared>"},
          {"EXAMNAMEVARIOUS", "<not declared>"}}},
        {3, 14, 1, "GUX", [](ReportRequest &r) { waiver(r, "CO"); r.isSingleOR = true; }, "CONFINEMENT WAIVER", "WaiverConfinement.rpt",
         {{"@ISSINGLEOR", true}, {"SESSION", "<not declared>"}}},
        {3, 14, 3, "", [](ReportRequest &r) { waiver(r, "CA"); }, "CAPD WAIVER", "WaiverCAPD.rpt", {{"SESSION", "2"}, {"EXAMNAMEVARIOUS", "<not declared>"}}},
        {3, 14, 4, "", [](ReportRequest &r) { waiver(r, "OPD"); }, "OPD WAIVER", "WaiverOPD.rpt",
         {{"EXAMNAMEVARIOUS", "CYSTOSCOPY"}, {"SESSION", "<not declared>"}, {"@WAIVERTYPE", "OPD"}}},
        // the Excel copy: every code at VLQ, code 5 of type 4 at YOKRA
        {3, 26, 0, "VLQ", nullptr, "Monitoring of PHIC Claims", "VLQ/MonitoringOfPHICClaims.rpt", {}, {}, 1},
        {3, 5, 4, "YOKRA", nullptr, "Summary of Patients with Operations", "OR_Report.rpt", {}, {}, 1},
        {3, 5, 3, "YOKRA", nullptr, "Summary of Patients with Operations", "OR_Report.rpt", {}, {}, 0},
    };
    runCases(cases, reportFolder(), conn());

    // Code 11 gets the hospital's name and not its address; codes 1 to 8 get neither.
    shared::hospital().ClientName.clear();
    // The table's last case leaves the site at YOKRA; with the name cleared, these direct openings
    // run for no particular site.
    ReportRequest r = request(11, 0);
    reports::LoadedReport unpaid = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::third());
    EXPECT_EQ(unpaid.report->HospitalNameText(), "SAMPLE GENERAL HOSPITAL");
    EXPECT_TRUE(unpaid.report->HospitalAddressText().isEmpty());
    // Code 1 stands for the range that gets neither text, so an empty name is the expected result
    // here.
    reports::LoadedReport direct = reports::openRequestedReport(request(1, 0), conn(), reports::ReportCatalogue::third());
    EXPECT_TRUE(direct.report->HospitalNameText().isEmpty());
    // the membership summary gets the same three values as its report
    r = request(6, 3);
    // The subreport is checked by itself because its parameters are filled apart from the main
    // report's. Type 3 is used, where the table's case had 2, and must arrive as a 16-bit 3.
    reports::LoadedReport members = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::third());
    EXPECT_EQ(filled(*members.subreports[0], "@TYPE"), QVariant::fromValue(qint16(3)));
    EXPECT_EQ(filled(*members.subreports[0], "@ENDDATE"), QVariant("03/31/2024"));
}

// Each window's own caption and load error; a failed load puts the pointer back.
TEST_P(OtherViewerCodesTest, FailedLoadsTellTheWindowsOwnMessageAndKeepTheDesignCaption)
{
    // The caption is compared both before and after the load, so it must be the window's design
    // caption and must outlast the failure.
    struct Failure {
        int window, code;
        std::function<void(ReportRequest &)> adjust;
        QString message; // the start of the message
        QString caption;
    };
    // This opening sentence belongs to the second window only; the third window's messages start
    // directly with the reason.
    const QString edp = QStringLiteral("Unable to open the report! Please contact EDP personell for assistance. ");
    // The failures arise at different stages: a code missing from the catalogue, a ledger type
    // that is not a number, a claim that is not found, and a variant with no file. Code 14 fails
    // here because its request is made with type 0.
    const Failure failures[] = {
        {2, 41, nullptr, edp + "There is no report with the code 41.", "Form1"},
        {2, 0, nullptr, edp + "There is no report with the code 0.", "Form1"},
        {2, 19, [](ReportRequest &r) { r.strtype = ""; }, edp + "The ledger type \"\" is not a number.", "Form1"},
        {2, 26, [](ReportRequest &r) { r.IdNum = "NO-SUCH"; }, edp + "Claim NO-SUCH has no admission date", "Form1"},
        {3, 27, nullptr, "There is no report with the code 27.", "frmView"},
        // a waiver kind outside 1 to 4 opens nothing and keeps the design caption
        {3, 14, nullptr, "Report code 14, variant 0 (claim \"1001\") has no report to open.", "frmView"},
    };
    for (const Failure &f : failures) {
        SCOPED_TRACE(std::to_string(f.window) + "/" + std::to_string(f.code));
        // Held through the common base, so that the same steps and checks serve both windows.
        std::unique_ptr<reports::frmView> view;
        if (f.window == 2)
            view = std::make_unique<reports::frmView2>();
        else
            view = std::make_unique<reports::frmView3>();
        EXPECT_EQ(view->windowTitle(), f.caption);
        ReportRequest r = request(f.code, 0);
        if (f.adjust)
            f.adjust(r);
        // The window is itself a ReportRequest. Assigning through that base replaces all the
        // request values at once and leaves the rest of the window alone; it has to happen before
        // load reads them.
        static_cast<ReportRequest &>(*view) = r;
        // Has to exist before the load, so that the error message is recorded here and can be
        // examined afterwards.
        ui::ScriptedPrompt prompts;
        EXPECT_FALSE(view->load());
        // Exactly one message is allowed, so an error told twice fails as well; the check is fatal
        // because the next lines read the first entry.
        ASSERT_EQ(prompts.requests().size(), 1);
        EXPECT_TRUE(prompts.requests()[0].text.startsWith(f.message)) << prompts.requests()[0].text.toStdString();
        // The windows differ in the icon too: the second shows its message as information, the
        // third without an icon.
        EXPECT_EQ(prompts.requests()[0].icon, f.window == 2 ? ui::Prompt::Icon::Information : ui::Prompt::Icon::None);
        EXPECT_EQ(view->windowTitle(), f.caption);
        // Qt keeps override cursors on a stack and returns null only when it is empty, so each
        // cursor set during the load must have been restored, on the failing path too.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

INSTANTIATE_DB_TEST(OtherViewerCodesTest);

} // namespace
