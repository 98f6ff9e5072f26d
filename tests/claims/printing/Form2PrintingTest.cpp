/*
 * Exercises the printing of claim form 2 from three sides: the pure helpers for barcode text and
 * report file choice, the guard that records prints and questions reprints, and whole prints run
 * without windows. The whole prints replace the printing seams with lambdas, so a print opens a
 * claim filled by the fixture and hands its sheets, report requests and blank forms to member
 * lists that the test then inspects. Database rows, the claim library and the hospital settings
 * together drive one print, so a test sets them before it calls the print function. Scripted
 * prompts answer the questions a print asks, and values are checked by their numbered position in
 * the report.
 */
#include "claims/printing/Form2Files.h"
#include "claims/printing/ReprintGuard.h"
#include "claims/printing/modBarcode.h"
#include "shared/dialogs/PickerGrid.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

// Pins the check character as 104 plus each character's value times its place, modulo 103, shifted
// up by 32. For "123" the values are 17, 18 and 19, so 104 + 17 + 36 + 57 = 214, the remainder is
// 8, and character 40 is "(". An empty text leaves 104 modulo 103 = 1, character 33, which is "!".
TEST(Form2Barcode, CheckCharactersAndTheirTables)
{
    struct Case {
        const char *text;
        QString check;
    };
    // "abc" covers lower case: 104 + 65 + 2 * 66 + 3 * 67 = 502, remainder 90, character 122, "z".
    // For "023" the sum is 104 + 16 + 36 + 57 = 213, remainder 7, character 39. The case with a
    // blank spells out its sum so that the blank's zero weight stays visible.
    const Case cases[] = {
        {"", QStringLiteral("!")},
        {"123", QStringLiteral("(")},
        {"abc", QStringLiteral("z")},
        {"023", QStringLiteral("''''")}, // check value 7 is the apostrophe, doubled twice
        {"1 3", QString(QChar(32 + ((104 + 1 * 17 + 2 * 0 + 3 * 19) % 103)))}, // a blank counts 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(modBarcode::Code128CheckChar(QString::fromLatin1(c.text)), c.check) << c.text;
    // Value 0 gives character 128, not the plain blank 32. From 1 to 94 the checks fit an offset
    // of 32 (94 gives 126), and from 95 to 106 an offset of 50 (95 gives 145, 106 gives 156). A
    // negative value gives 0.
    EXPECT_EQ(modBarcode::Code128ValueToChar(0), 128);
    EXPECT_EQ(modBarcode::Code128ValueToChar(94), 126);
    EXPECT_EQ(modBarcode::Code128ValueToChar(95), 145);
    EXPECT_EQ(modBarcode::Code128ValueToChar(106), 156);
    EXPECT_EQ(modBarcode::Code128ValueToChar(-3), 0);
    // The way back accepts two characters for value 0, the blank 32 and its replacement 128.
    // Character 127 is already treated as part of the upper range, so it gives 127 - 50 = 77.
    EXPECT_EQ(modBarcode::Code128CharToValue(128), 0);
    EXPECT_EQ(modBarcode::Code128CharToValue(127), 77);
    EXPECT_EQ(modBarcode::Code128CharToValue(32), 0);
    // start B (U+0161, code 154) + number + check + stop (U+0153, code 156)
    EXPECT_EQ(modBarcode::trackingBarcodeText("123"), QString(QChar(0x0161)) + "123(" + QChar(0x0153));
    // Without a number the text is still complete: start, the check character of the empty text,
    // stop.
    EXPECT_EQ(modBarcode::trackingBarcodeText(""), QString(QChar(0x0161)) + "!" + QChar(0x0153));
    // a number far longer than a tracking number does not overflow the sum
    EXPECT_EQ(modBarcode::Code128CheckChar(QString(2000, QChar('~'))).size(), 1);
}

// Pins the choice of report file from five inputs: the form type, the admission date, today's
// date, the settings' two limit dates and the site's rules. Both limits are inclusive, so each is
// tried on its own day and on the day before. The expected pair is the file name and whether it is
// looked for in the site's folder.
TEST(Form2Files, ReportFileByTypeAdmissionTodayAndSite)
{
    shared::HospitalSettings s;
    s.FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
    s.ACRFormsImplementationDate = QDateTime(QDate(2014, 6, 1), QTime(0, 0));
    const QDate forms(2013, 1, 1), acr(2014, 6, 1), beforeForms(2012, 12, 31), beforeAcr(2014, 5, 31), today(2024, 1, 1);
    struct Case {
        int type;
        QDate admission, today;
        const char *site;
        Form2File file;
    };
    // Today's date matters as well as the admission: an admission on the later limit, printed on
    // 2012-12-31, still takes the earliest file. Site GUX changes only the folder flag, and only
    // in the case-rate era; the file name stays the same. Type 4 has one file for both later eras
    // and sets the folder flag even at a site without rules. Type 13 has no file, which shows as
    // an empty name.
    const Case cases[] = {
        {3, acr, today, "X", {"NewClaimForm2ACR.rpt", false}},        // exactly on the limit: case-rate era
        {3, acr, today, "GUX", {"NewClaimForm2ACR.rpt", true}},
        {3, beforeAcr, today, "GUX", {"NewClaimForm2.rpt", false}},
        {3, forms, today, "X", {"NewClaimForm2.rpt", false}},          // exactly on the first limit: middle era
        {3, beforeForms, today, "X", {"NewClaimWithICD.rpt", false}},
        {3, acr, beforeForms, "X", {"NewClaimWithICD.rpt", false}},    // printed before the forms began
        {4, acr, today, "X", {"NewClaimForm2ACR_Preprinted2.rpt", true}},
        {4, forms, today, "X", {"NewClaimForm2ACR_Preprinted2.rpt", true}},
        {4, beforeForms, today, "X", {"NewClaimWithICD_PrePrinted.rpt", false}},
        {5, acr, today, "X", {"NewClaimForm2ACR.rpt", false}},
        {5, beforeAcr, today, "X", {"NewClaimForm2.rpt", false}},
        {5, beforeForms, today, "X", {"NewClaimMaternity.rpt", false}},
        {6, forms, today, "X", {"NewClaimForm2_Preprinted.rpt", false}},
        {6, beforeForms, today, "X", {"NewClaimMaternity_Preprinted.rpt", false}},
        {1, acr, today, "X", {"NewClaim.rpt", false}},
        {12, acr, today, "X", {"NewClaimForm2_3.rpt", false}},
        {13, acr, today, "X", {"", false}},
    };
    for (const Case &c : cases) {
        // The message carries type, admission and site, because many rows expect the same file
        // name and a bare mismatch would not tell which row failed.
        EXPECT_EQ(form2ReportFile(c.type, c.admission, c.today, s, printSiteRules(QString::fromLatin1(c.site))), c.file) << c.type << " " << c.admission.toString().toStdString() << " " << c.site;
    }
    // The era function takes the dates directly, and the same boundaries hold: a limit day belongs
    // to the era it opens, the day before it to the preceding one.
    EXPECT_EQ(shared::formsEra(acr, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date()), Form2Era::Current);
    EXPECT_EQ(shared::formsEra(beforeAcr, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date()), Form2Era::Middle);
    EXPECT_EQ(shared::formsEra(forms, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date()), Form2Era::Middle);
    EXPECT_EQ(shared::formsEra(beforeForms, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date()), Form2Era::Early);
    // The multi-sheet choice takes a preprinted flag in place of a form type. For these dates it
    // agrees with types 3 and 4 above, though without the site folder flag.
    EXPECT_EQ(multiSheetReportFile(false, acr, today, s), (Form2File{"NewClaimForm2ACR.rpt", false}));
    EXPECT_EQ(multiSheetReportFile(true, beforeForms, today, s), (Form2File{"NewClaimWithICD_PrePrinted.rpt", false}));
}

// A site-folder form comes from the site's own folder when the site keeps a copy there, otherwise
// from the common folder (a hospital with its own site code prints the forms the program ships);
// a common form never from a site folder, and a site code that names no folder reads none.
TEST(Form2ReportFiles, ASiteFormComesFromTheSitesFolderOrElseTheCommonOne)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // Opening a file for writing does not create its folder, so the folders have to exist before
    // the loop below.
    QDir(program.path()).mkpath("REPORTS/GUX");
    // Both files are first created in both folders and B is then removed from the site's, which
    // leaves A as the form with a site copy and B as the form without one. The files stay empty,
    // since only their presence matters here.
    for (const char *f : {"REPORTS/A.rpt", "REPORTS/GUX/A.rpt", "REPORTS/B.rpt", "REPORTS/GUX/B.rpt"})
        QFile(program.filePath(f)).open(QIODevice::WriteOnly);
    QFile::remove(program.filePath("REPORTS/GUX/B.rpt"));
    const QString common = program.filePath("REPORTS/");
    EXPECT_EQ(form2FilePath({"A.rpt", true}, program.path(), "GUX"), common + "GUX/A.rpt");
    EXPECT_EQ(form2FilePath({"B.rpt", true}, program.path(), "GUX"), common + "B.rpt");
    // HOSP01 has no folder under REPORTS, so a site form falls back to the common file just as a
    // missing site copy does.
    EXPECT_EQ(form2FilePath({"A.rpt", true}, program.path(), "HOSP01"), common + "A.rpt");
    EXPECT_EQ(form2FilePath({"A.rpt", false}, program.path(), "GUX"), common + "A.rpt");
    EXPECT_EQ(form2FilePath({"A.rpt", true}, program.path(), ".."), common + "A.rpt");
}

namespace {

// Fixture for the reprint guard on one claim, 5001. The helpers read the claim's row and the log
// straight from the database, so the tests judge what the guard stored rather than what it
// returned.
class ReprintGuardTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to stop by
        // itself before it uses the connection.
        if (IsSkipped())
            return;
        // The claim starts with both marks clear, the flag at 0 and the list of printed sheets
        // empty, so the first print of a sheet counts as new.
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, isForm2Printed, Form2Printed) VALUES ('5001', 'H1', 0, '')");
    }
    // Holds the printed sheet numbers run together, so "12" means sheets 1 and 2 and not sheet
    // twelve. COALESCE makes a null column read as empty.
    QString printedText() { return conn().scalar("SELECT COALESCE(Form2Printed, '') FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toString(); }
    bool marked() { return conn().scalar("SELECT COALESCE(isForm2Printed, 0) FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toInt() != 0; }
    int logRows()
    {
        // Counts only the rows with this exact remark, so the tests depend on the wording the
        // guard writes to the log.
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '5001' AND remarks = 'Print Claim Form 2'").toInt();
    }
    // One press of the print button: the guard's event, the printer dialog's answer, the outcome.
    bool press(const QString &sheet, bool lockedForms, bool dialogPrints, bool supervisorAccepts = false)
    {
        // A new guard is built for each press, so nothing carries over in memory between presses;
        // what a later press knows comes from the database. The callback stands for the
        // supervisor's check and returns the answer the test chose.
        ReprintGuard guard(conn(), "5001", sheet, true, lockedForms, "EMP1", [&] { return supervisorAccepts; });
        // When the guard refuses, the dialog's answer no longer counts. The guard is told the
        // outcome in both cases, because a cancelled print has to leave no record.
        const bool printed = guard.beforePrint() && dialogPrints;
        guard.afterPrint(printed);
        return printed;
    }
    ui::ScriptedPrompt prompt_;
};

} // namespace

// Walks one claim through its life: cancelled, printed, another sheet printed, then a reprint
// refused by the user, refused by the supervisor and finally accepted. The steps build on each
// other's stored marks, so their order matters.
TEST_P(ReprintGuardTest, FirstPrintsRecordAfterThePrintAndReprintsNeedASupervisor)
{
    // a print the printer dialog cancels records nothing
    EXPECT_FALSE(press("1", true, false));
    EXPECT_EQ(printedText(), "");
    EXPECT_EQ(logRows(), 0);

    // The first real print writes three things together: the sheet number in the list, the flag
    // and one log row.
    EXPECT_TRUE(press("1", true, true));
    EXPECT_EQ(printedText(), "1");
    EXPECT_TRUE(marked());
    EXPECT_EQ(logRows(), 1);

    // sheet 2 was never printed: no question
    EXPECT_TRUE(press("2", true, true));
    // The new sheet is appended to the list. Replacing the text would forget sheet 1, and its next
    // print would pass without a question.
    EXPECT_EQ(printedText(), "12");
    EXPECT_TRUE(prompt_.requests().isEmpty());

    // sheet 1 again: No keeps it unprinted
    prompt_.answer(ui::Prompt::Answer::No);
    EXPECT_FALSE(press("1", true, true));
    // Yes, and a supervisor refused
    prompt_.answer(ui::Prompt::Answer::Yes);
    EXPECT_FALSE(press("1", true, true, false));
    EXPECT_TRUE(prompt_.asked("Access Denied"));
    // Yes, and a supervisor accepted: printed, nothing recorded
    prompt_.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(press("1", true, true, true));
    // An accepted reprint leaves the list at "12", with no second "1", and the log at the two rows
    // of the first prints.
    EXPECT_EQ(printedText(), "12");
    EXPECT_EQ(logRows(), 2);
    EXPECT_TRUE(prompt_.asked("You have already printed this form! \nAre you sure do you want to print another copy?"));
}

// Shows that a sheet counts as printed only when the list names it and the flag is set, and that
// printing without locked forms neither asks nor marks anything.
TEST_P(ReprintGuardTest, BothMarksAreNeededAndWithoutLockedFormsOnlyTheLogIsWritten)
{
    // The list names sheet 1 but the flag is 0, so the sheet counts as not printed. Setting the
    // flag alone in the next update turns the answer around.
    conn().execute("UPDATE Medicare..tbMedPatient SET Form2Printed = '1', isForm2Printed = 0 WHERE IDNum = '5001'");
    EXPECT_FALSE(ReprintGuard::printedBefore(conn(), "5001", "1"));
    conn().execute("UPDATE Medicare..tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '5001'");
    EXPECT_TRUE(ReprintGuard::printedBefore(conn(), "5001", "1"));

    // Both marks are cleared again, so that what the checks below read can only come from the two
    // presses that follow.
    conn().execute("UPDATE Medicare..tbMedPatient SET Form2Printed = '', isForm2Printed = 0 WHERE IDNum = '5001'");
    EXPECT_TRUE(press("1", false, true));
    EXPECT_TRUE(press("1", false, true));
    // Without locked forms the same sheet prints twice unasked, and each print adds its own log
    // row.
    EXPECT_EQ(logRows(), 2);
    EXPECT_EQ(printedText(), "");
    EXPECT_FALSE(marked());
    EXPECT_TRUE(prompt_.requests().isEmpty());
}

// Two guards overlap on the same claim. The second must add its sheet to what the row holds when
// it records; writing back the empty list seen at the start, plus its own "2", would lose sheet 1.
// The supervisor callback can stay empty because neither sheet has been printed before.
TEST_P(ReprintGuardTest, TwoWorkstationsPrintingAtOnceKeepBothSheets)
{
    // both read the claim unprinted before either records
    ReprintGuard a(conn(), "5001", "1", true, true, "EMP1", {});
    ReprintGuard b(conn(), "5001", "2", true, true, "EMP2", {});
    ASSERT_TRUE(a.beforePrint());
    ASSERT_TRUE(b.beforePrint());
    a.afterPrint(true);
    b.afterPrint(true);
    EXPECT_EQ(printedText(), "12");
    EXPECT_EQ(logRows(), 2);
}

// Tests written with TEST_P run only once their suite is instantiated, so a new fixture of this
// kind needs such a line too.
INSTANTIATE_DB_TEST(ReprintGuardTest);

// ---- whole prints, headless ----

#include "claims/printing/Form2Fill.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/Export.h"
#include "platform/report/Layout.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/suite/Suite.h"
#include "reports/viewer/ReportRequest.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QPushButton>

namespace {

// The text of a claim form 2 file's formula "{@Options}", the tracking-number switch.
QString optionsText(const report::Report &r)
{
    // The cast is needed because the accessor for the formulas is not const; the loop only reads.
    // A report without the formula yields a marker text, so a comparison fails with a readable
    // reason instead of matching an empty string.
    for (report::FormulaFieldDefinition *f : const_cast<report::Report &>(r).FormulaFields())
        if (f->Name() == QLatin1String("{@Options}"))
            return f->Text();
    return QStringLiteral("<no {@Options}>");
}

// The phrase is 94 characters long, so three copies make 282 and the cut leaves exactly 255. It
// ends in "FOR" without a trailing blank, so trimming would not shorten it and a lost character
// shows up in the comparison.
const QString kReferral = QString("PROVINCIAL HOSPITAL OF THE NORTHERN MOUNTAIN DISTRICT, REFERRED FOR CT SCAN AND SURGICAL CARE ").repeated(3).left(255);

// Fixture for whole prints of claim 7001. SetUp stores the rows a print reads and routes the
// print's outlets into the lists below; fillClaim supplies the rest through the claim library.
// Tests adjust the members first, then seed the diagnoses, then print.
class Form2WholePrintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        suite::resetLibraries();
        installSeams();
        shared::HospitalSettings &s = shared::hospital();
        // The settings are one object shared by the whole process, so a copy is kept before the
        // first change and put back in TearDown. Otherwise the limits set here would reach later
        // tests.
        saved_ = s;
        s.FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
        s.ACRFormsImplementationDate = QDateTime(QDate(2014, 6, 1), QTime(0, 0));
        // A server date after both limits, so that a test reaches the older eras by the admission
        // date alone.
        s.ServerDate = QDateTime(QDate(2024, 4, 1), QTime(9, 0));
        s.ClientName = "DEMO";
        // Admitted on March 1, 2024, after both limits, which makes the claim current-era unless a
        // test calls admitted or updates the row.
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('7001', 'H7', ?)", {QDateTime(QDate(2024, 3, 1), QTime(8, 30))});
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, FirstICDRVS, SecondICDRVS) VALUES ('7001', 'H7', 'A91', '44950')");
        // The values are picked for what the form does to them: a referral name of the full 255
        // characters, a death at 14:05 that prints as 02:05 PM, dates with slashes, and a list of
        // 30 dates, 330 characters long, that has to be cut to 255.
        conn().execute("INSERT INTO Medicare..tbMedConfinementInfo (IDNum, isPatientReferred, NameOfReferralHCI, PatientDisposition, AccomodationType, "
                       "isHemoProcedure, HemoProcedureDates, ABPackageDayZero, DeathOfDate, IMRTProcedureDates, NCPFilterCardNo) "
                       "VALUES ('7001', 1, ?, 'E', 'P', 1, '03/02/2024, 03/04/2024', ?, ?, ?, '1234567890')",
                       {kReferral, QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 5), QTime(14, 5)), QString("03/01/2024 ").repeated(30)});
    }
    // The claim's diagnosis lines, as many as the test's claim has.
    void seedDiagnoses()
    {
        // Writes as many rows as fillClaim adds to the claim in memory, because both count to
        // diagnoses_; set it before calling this. Only the first line has a procedure code and a
        // laterality, which lets a test see whether they leak to a later sheet. A second call
        // needs the old rows deleted first, since the numbering restarts at 1.
        for (int i = 1; i <= diagnoses_; ++i)
            conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, Laterality) VALUES ('7001', ?, ?, ?, ?, ?)",
                           {QString::number(i), QStringLiteral("DIAGNOSIS %1").arg(i), QStringLiteral("A%1").arg(i), i == 1 ? "44950" : "", i == 1 ? "L" : ""});
    }
    // Replaces the outlets of a print with lambdas that record. Those holding this read the
    // members when they are called, so a test may change site_ or the claim's counts between two
    // prints without installing them again.
    void installSeams()
    {
        Form2PrintSeams &seams = form2PrintSeams();
        // The report files are taken from REPORTS under the working directory, so the tests have
        // to be started where that folder is.
        seams.programFolder = [] { return QDir::currentPath(); };
        seams.openClaim = [this](const QString &id) { return fillClaim(id); };
        seams.showSheet = [this](const std::shared_ptr<report::Report> &r, const QString &, int sheet) {
            // The shared pointer keeps each report alive after the print has returned, so its
            // positions can be read and it can still be laid out.
            sheets_.append(r);
            sheetNumbers_.append(sheet);
            return true;
        };
        // Only the sheet count is kept. It stays 0 when no multi-sheet dialog was asked for, which
        // the tests use to tell the two paths apart.
        seams.showMultiSheet = [this](const QString &, int count, bool, bool) { multiSheet_ = count; };
        seams.showReport = [this](const reports::ReportRequest &r) {
            // The numbers are kept apart from the full requests so that a test can compare the
            // order of the reports in one line. Clearing requests_ leaves shown_ as it is.
            requests_.append(r.WhatReport);
            shown_.append(r);
        };
        seams.trackingNumberSwitch = [] { return false; };
        seams.siteRules = [this] { return site_; };
        seams.part34OnEntry = [this](const QString &id) { part34_.append(id); };
        seams.showBlankForm = [this](const std::shared_ptr<report::Report> &r) { blank_.append(r); };
    }
    // A folder of this test's own claim form files over the shared positions: each prints the
    // values of a few positions and carries the tracking-number formula.
    void ownForms(QTemporaryDir &folder, const QStringList &names)
    {
        QDir(folder.path()).mkpath("REPORTS");
        // Each form written below includes the positions file by its bare name, so a copy has to
        // lie beside it.
        QFile::copy(QDir::current().filePath("REPORTS/Form2Positions.inc"), folder.filePath("REPORTS/Form2Positions.inc"));
        for (const QString &name : names) {
            QFile f(folder.filePath("REPORTS/" + name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("report \"claim form\"\ninclude \"Form2Positions.inc\"\nformula Options = {BooleanVar ShowTrackingNumber := false}\n"
                    "section reportheader height 100\n  field 0 0 300 12 {?PhysicianRow1}\nend\n");
        }
        // The folder is captured by reference, so the caller's temporary folder must live until
        // its last print.
        form2PrintSeams().programFolder = [&folder] { return folder.path(); };
    }
    void admitted(const QDate &day)
    {
        // The era follows this row. The claim that fillClaim builds keeps its admission of March
        // 1, 2024 whatever day is set here.
        conn().execute("UPDATE Patient_Data..tbPatient SET AdmDate = ? WHERE IDNum = '7001'", {QDateTime(day, QTime(9, 0))});
    }
    void TearDown() override
    {
        // The seams hold lambdas that point into this fixture, so they are reset before it goes
        // away. The settings and libraries are restored for the next test before the base class
        // ends its own part.
        resetForm2PrintSeams();
        shared::hospital() = saved_;
        suite::resetLibraries();
        DbTest::TearDown();
    }
    bool fillClaim(const QString &id)
    {
        suite::ClaimLibrary &c = suite::ClaimLib();
        // One claim library serves all prints, so it is emptied first and nothing from an earlier
        // claim remains in slots this one does not fill. What a test stored for the hospital or
        // the signatory beforehand is still expected on the forms afterwards.
        c.clear();
        c.IdNum = id;
        c.HospNum = "H7";
        // The trailing blank is deliberate test data: the form has to show "DELA CRUZ" without it.
        c.PatientLastName = "DELA CRUZ ";
        c.PatientFirstName = "JUAN";
        c.PatientMiddleName = "SANTOS";
        c.PatientAge = age_;
        c.PatientSex = "M";
        c.CaseType = "";
        c.AdmissionDateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
        // January 1, 1900 is the stored form of "not discharged"; the form must leave its boxes
        // empty rather than print that date.
        c.DischargeDateTime = discharged_ ? "03/05/2024 14:05:00" : "01/01/1900 00:00:00";
        c.Diagnosis.AdmissionDiagnosis = "FEVER";
        c.Member.MemberNumber = memberNumber_;
        // The fee of 5,000 splits into 3,000 and 2,000, three different amounts, so a swap between
        // the boxes would be noticed.
        c.Doctors.Physicians.Add(1, "DR. ANA REYES", "D01", "DAILY ROUNDS", c.AdmissionDateTime, shared::Money::fromPesos(5000),
                                 shared::Money::fromPesos(3000), shared::Money::fromPesos(2000), "1100-0001", "12/31/2025");
        c.Doctors.Physicians.Item(1).ServicesPerformed = services_;
        // Starts at 2 because the first physician was added above in full. The surgeon and
        // anesthesiologist loops start at 1, so a count of 0 gives a role nobody holds and its
        // boxes show "n/a".
        for (int i = 2; i <= physicians_; ++i)
            c.Doctors.Physicians.Add(i, QStringLiteral("DR. PHYSICIAN %1").arg(i), QStringLiteral("P%1").arg(i), "ROUNDS", c.AdmissionDateTime,
                                     shared::Money::fromPesos(1000), {}, {}, "", "");
        for (int i = 1; i <= surgeons_; ++i)
            c.Doctors.Surgeons.Add(i, QStringLiteral("S%1").arg(i), QStringLiteral("DR. SURGEON %1").arg(i), "APPENDECTOMY", c.AdmissionDateTime,
                                   shared::Money::fromPesos(1000), {}, {}, "", "");
        for (int i = 1; i <= anesthesiologists_; ++i)
            c.Doctors.Anesthesiologists.Add(i, QStringLiteral("A%1").arg(i), QStringLiteral("DR. ANESTHESIOLOGIST %1").arg(i), "GENERAL", c.AdmissionDateTime,
                                            shared::Money::fromPesos(1000), {}, {}, "", "");
        for (int i = 1; i <= diagnoses_; ++i)
            c.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("DIAGNOSIS %1").arg(i), QStringLiteral("A%1").arg(i));
        c.Amounts.Charges.SetAmounts(shared::Money::fromCentavos(100000), shared::Money::fromCentavos(50000), {}, {}, {}, shared::Money::fromCentavos(20000), {}, {},
                                     {}, {}, shared::Money::fromCentavos(120000), shared::Money::fromCentavos(50000), shared::Money::fromCentavos(30000), {}, {});
        return true;
    }
    // Positions count from 1. The result is a list because one position can be given several
    // values in a print, as 97, 100 and 108 are; comparing with a list of one also proves that
    // nothing was added twice. The cast is there only because parameterAt is not const.
    QVariantList values(const report::Report &r, int position) { return const_cast<report::Report &>(r).parameterAt(position)->currentValues(); }

    // Nine diagnoses fill one current-era sheet exactly; a tenth starts a second sheet.
    int diagnoses_ = 9;
    QString age_ = "34";
    QString memberNumber_;
    int physicians_ = 1, surgeons_ = 0, anesthesiologists_ = 0;
    QString services_ = "DAILY ROUNDS";
    bool discharged_ = true;
    QVector<reports::ReportRequest> shown_;
    QStringList part34_;
    QVector<std::shared_ptr<report::Report>> blank_;
    shared::HospitalSettings saved_;
    QVector<std::shared_ptr<report::Report>> sheets_;
    QVector<int> sheetNumbers_;
    int multiSheet_ = 0;
    PrintSiteRules site_; // what the site prints differently (none by default)
    QVector<int> requests_;
    ui::ScriptedPrompt prompt_;
};

} // namespace

// A current-era claim prints a fresh sheet for every nine diagnoses, each carrying its own: twelve
// diagnoses print 1 to 9 and 10 to 12; twenty print three sheets, the last with 19 and 20.
TEST_P(Form2WholePrintTest, EachCurrentEraSheetCarriesItsOwnNineDiagnoses)
{
    // The count comes before the seeding, and one answer is queued for each expected sheet,
    // because the question comes up again on every sheet.
    diagnoses_ = 12;
    seedDiagnoses();
    for (int i = 0; i < 2; ++i)
        prompt_.answer(ui::Prompt::Answer::Yes); // "Is it Hospital Claim?" on each sheet
    // Twelve diagnoses at nine to a sheet need two sheets. They go straight to the sheet outlet,
    // and multiSheet_ stays 0 because the claim's single physician does not call for the dialog.
    printForm2Sheets("7001", 3, false, false, false);
    ASSERT_EQ(sheets_.size(), 2) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(prompt_.requests().first().title, shared::dialogs::programTitle());
    EXPECT_EQ(sheetNumbers_, (QVector<int>{1, 2}));
    EXPECT_EQ(multiSheet_, 0);
    // Sheet n starts with diagnosis 9 * (n - 1) + 1, so the first slot holds 1 and then 10, and
    // the third slot holds 3 and then 12.
    const char *firstDiagnosis[] = {"DIAGNOSIS 1", "DIAGNOSIS 10"};
    const char *thirdDiagnosis[] = {"DIAGNOSIS 3", "DIAGNOSIS 12"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const report::Report &r = *sheets_[i];
        EXPECT_EQ(r.fileName(), "NewClaimForm2ACR.rpt");
        // Position 196 counts the sheets, while 94 stays at "1" on both: a further sheet for
        // diagnoses still shows the first doctor of each role.
        EXPECT_EQ(values(r, 196), QVariantList{QString::number(i + 1)});
        EXPECT_EQ(values(r, 94), QVariantList{"1"});
        EXPECT_EQ(values(r, 85), QVariantList{"Y"});
        EXPECT_EQ(values(r, 74), QVariantList{firstDiagnosis[i]});
        EXPECT_EQ(values(r, 76), QVariantList{thirdDiagnosis[i]});
        EXPECT_EQ(values(r, 91), QVariantList{12.0});
    }
    EXPECT_EQ(values(*sheets_[1], 79), QVariantList{"A10"});
    // The fourth slot of sheet 2 would belong to diagnosis 13, which the claim does not have, so
    // it must be empty and not repeat diagnosis 4 from sheet 1.
    EXPECT_EQ(values(*sheets_[1], 77), QVariantList{""});
    EXPECT_EQ(values(*sheets_[1], 154), QVariantList{""}); // diagnosis 1's laterality stays on sheet 1
    const report::Report &r = *sheets_[0];
    EXPECT_EQ(values(r, 18), QVariantList{"DELA CRUZ"});
    EXPECT_EQ(values(r, 29), QVariantList{"02:05 PM"});                   // expired: the time of death
    EXPECT_EQ(values(r, 112), QVariantList{kReferral});                  // 255 characters kept whole
    EXPECT_EQ(values(r, 133), QVariantList{"03-02-2024"});               // "/" becomes "-"
    EXPECT_EQ(values(r, 124), QVariantList{"03/02/2024, 03/04/2024"});   // procedure dates keep theirs
    // The 330 characters of procedure dates are cut to 255, and here the slashes are replaced,
    // unlike in the date list at position 124.
    EXPECT_EQ(values(r, 201).first().toString().size(), 255);
    EXPECT_FALSE(values(r, 201).first().toString().contains('/'));
    EXPECT_EQ(values(r, 198), QVariantList{"DIAGNOSIS 9"});
    EXPECT_EQ(values(r, 194), QVariantList{"A91"});
    EXPECT_EQ(values(r, 174), QVariantList{"44950"});
    EXPECT_EQ(values(r, 154), QVariantList{"L"});
    EXPECT_EQ(values(r, 52), QVariantList{"O"});
    EXPECT_EQ(values(r, 28), QVariantList{"4"});
    EXPECT_EQ(values(r, 45), QVariantList{"2,000.00"});
    // the doctor rows: the physician in full, the other roles empty
    EXPECT_EQ(values(r, 53), QVariantList{"DR. ANA REYES"});
    EXPECT_EQ(values(r, 58), QVariantList{"3,000.00"});
    EXPECT_EQ(values(r, 60), QVariantList{"n/a"});
    EXPECT_EQ(values(r, 100), QVariantList{"n/a"});

    // rendered to PDF and to an image: key values in their boxes, the referral fits, flags ticked
    report::Report &sheet = *sheets_[0];
    const report::Document &doc = sheet.document();
    // Stops the test here if the layout gave no single page, since the loops below read page 0
    // directly.
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.notices.isEmpty()) << doc.notices.join('\n').toStdString();
    QTemporaryDir out;
    const QString pdf = out.filePath("Form2Sample.pdf");
    report::writePdf(doc, pdf);
    // Only a rough lower bound, enough to catch an empty or nearly empty file without tying the
    // test to an exact size.
    EXPECT_GT(QFileInfo(pdf).size(), 5000);
    const QImage img = report::renderPage(doc, 0, 100);
    bool name = false, referral = false;
    int ticked = 0;
    for (const report::DrawOp &op : doc.pages[0]) {
        // Looks for the drawn text and then at its box: the patient's last name has to sit in a
        // box 150 wide, so finding the text in a box of another width does not pass.
        if (op.text == "DELA CRUZ")
            name = op.rect.width() == 150;
        if (op.text == kReferral) {
            referral = true;
            // Measures the wrapped text at the width of its box and compares it with the box's
            // height. The 0.01 absorbs rounding; more than that would mean the long referral runs
            // out of its box.
            EXPECT_LE(report::measureTextHeight(op.font, op.text, op.rect.width()), op.rect.height() + 0.01);
        }
        ticked += op.kind == report::DrawOp::Kind::Checkbox && op.checked ? 1 : 0;
    }
    EXPECT_TRUE(name);
    EXPECT_TRUE(referral);
    EXPECT_GE(ticked, 5); // referred YES, Expired, Private, Hemodialysis, hospital claim YES
    // Item 10: each doctor's accreditation, services, fees and dates, not the name alone.
    QStringList drawn;
    for (const report::DrawOp &op : doc.pages[0])
        drawn << op.text;
    for (const char *text : {"DR. ANA REYES", "PAN: 1100-0001", "Valid until 12/31/2025", "DAILY ROUNDS", "Fee 5,000.00", "PhilHealth 3,000.00",
                             "Patient 2,000.00"})
        EXPECT_TRUE(drawn.contains(QString::fromLatin1(text))) << text;

    // Twenty diagnoses: three sheets of nine, the last with diagnoses 19 and 20.
    sheets_.clear();
    // The old rows go first, because seeding starts again at number 1 and would otherwise add a
    // second line for each of the first twelve diagnoses.
    conn().execute("DELETE FROM Medicare..tbMedDiagnosis");
    diagnoses_ = 20;
    seedDiagnoses();
    prompt_.clear();
    for (int i = 0; i < 3; ++i)
        prompt_.answer(ui::Prompt::Answer::Yes);
    printForm2Sheets("7001", 3, false, false, false);
    ASSERT_EQ(sheets_.size(), 3);
    // The third sheet starts at 2 * 9 + 1 = 19 and its second slot takes 20; the ninth slot of the
    // second sheet takes 18.
    EXPECT_EQ(values(*sheets_[2], 74), QVariantList{"DIAGNOSIS 19"});
    EXPECT_EQ(values(*sheets_[2], 75), QVariantList{"DIAGNOSIS 20"});
    EXPECT_EQ(values(*sheets_[1], 198), QVariantList{"DIAGNOSIS 18"});
}

// Covers empty values: a claim still open has no discharge to print, and slots beyond its
// diagnoses stay blank. The answer No also shows that the hospital claim flag follows the prompt,
// "N" here against "Y" in the test before.
TEST_P(Form2WholePrintTest, AnUndischargedClaimLeavesItsDischargeBlankAndEachClaimStartsAfresh)
{
    discharged_ = false;
    diagnoses_ = 2;
    seedDiagnoses();
    prompt_.answer(ui::Prompt::Answer::No);
    printForm2Sheets("7001", 3, false, false, false);
    ASSERT_EQ(sheets_.size(), 1);
    // The 1900 date set by fillClaim must not show up in the discharge boxes, nor in a value
    // worked out from it.
    EXPECT_EQ(values(*sheets_[0], 25), QVariantList{""});
    EXPECT_EQ(values(*sheets_[0], 27), QVariantList{""});
    EXPECT_EQ(values(*sheets_[0], 28), QVariantList{""});
    EXPECT_EQ(values(*sheets_[0], 85), QVariantList{"N"});
    // slot 3 was never this claim's: it prints empty, whatever an earlier claim left
    EXPECT_EQ(values(*sheets_[0], 76), QVariantList{""});
    EXPECT_EQ(values(*sheets_[0], 197), QVariantList{""});
}

// The age box: an age in years prints as stored; months are counted from the registry's birth
// date to the admission; an age nobody entered of a patient without a birth date prints empty
// (never months counted from today), at OKPE too.
TEST_P(Form2WholePrintTest, AnUnknownAgePrintsEmpty)
{
    diagnoses_ = 1;
    seedDiagnoses();
    struct Case {
        const char *age;
        bool birthDate; // the registry knows 05/10/2023
        bool yearsOnly; // OKPE
        const char *printed;
    };
    // Born May 10, 2023 and admitted March 1, 2024, the patient has completed nine months, hence
    // "9M"; counted to the server date of April 1 it would be ten. At a site that prints years
    // only, a stored "5M" becomes "0", while an age nobody entered stays empty and does not turn
    // into zero.
    const Case cases[] = {
        {"34", false, false, "34"}, {"", false, false, ""},  {"0", false, false, ""}, {"", true, false, "9M"},
        {"", false, true, ""},      {"5M", false, true, "0"}, {"34", false, true, "34"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("age \"") + c.age + "\"" + (c.birthDate ? " born" : "") + (c.yearsOnly ? " OKPE" : ""));
        // Removes the birth date a former case may have stored; without this, later cases with an
        // empty age would be given months.
        conn().execute("DELETE FROM Patient_Data..tbMaster WHERE HospNum = 'H7'");
        if (c.birthDate)
            conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, BirthDate) VALUES ('H7', 'DELA CRUZ', ?)",
                           {QDateTime(QDate(2023, 5, 10), QTime(0, 0))});
        age_ = QString::fromLatin1(c.age);
        site_.ageInYearsOnly = c.yearsOnly;
        // The list is emptied for each case, so that sheets_[0] is the sheet of this case and the
        // size check counts one print.
        sheets_.clear();
        prompt_.answer(ui::Prompt::Answer::No);
        printForm2Sheets("7001", 3, false, false, false);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        EXPECT_EQ(values(*sheets_[0], 21), QVariantList{QString::fromLatin1(c.printed)});
    }
}

// The member's PhilHealth number prints in its fourteen boxes as its twelve digits, 2-9-1, in
// whichever form an earlier version stored it: a blank before it, fullwidth digits and dashes.
TEST_P(Form2WholePrintTest, TheMembersNumberPrintsItsDigitsInItsBoxes)
{
    diagnoses_ = 1;
    seedDiagnoses();
    // The same number as the other spellings, written with the wide forms of the digits and of the
    // dash, so it must be converted to plain characters and not merely trimmed.
    const QString fullwidth = QStringLiteral("\uFF11\uFF19\uFF0D\uFF10\uFF15\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF0D\uFF13");
    for (const QString &stored : {QStringLiteral(" 19-051234567-3"), QStringLiteral("19-051234567-3 "), QStringLiteral("190512345673"), fullwidth}) {
        SCOPED_TRACE(stored.toStdString());
        memberNumber_ = stored;
        sheets_.clear();
        prompt_.answer(ui::Prompt::Answer::No);
        printForm2Sheets("7001", 3, false, false, false);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        // All four spellings come out alike: 2 + 9 + 1 digits and two dashes make the fourteen
        // characters for the boxes. The spelling without dashes shows that they are put in, not
        // just kept.
        EXPECT_EQ(values(*sheets_[0], 12), QVariantList{QStringLiteral("19-051234567-3")});
    }
}

// The hospital's accreditation number prints in the twelve PAN boxes of claim form 2 and of the
// blank forms as the boxes take it: an earlier version's longer number with its dashes and blanks
// ("H92-000-999-01") as its eleven letters and digits, a number of twelve as it stands.
TEST_P(Form2WholePrintTest, TheHospitalsAccreditationPrintsInItsTwelveBoxes)
{
    diagnoses_ = 1;
    seedDiagnoses();
    // Dashes and blanks are dropped, inside the number as well as around it: H92, 000, 999 and 01
    // give 3 + 3 + 3 + 2 = 11 characters. The result is not padded to twelve.
    for (const auto &[stored, printed] : std::vector<std::pair<QString, QString>>{
             {"H92-000-999-01", "H9200099901"}, {" H92 000 999 01 ", "H9200099901"}, {"H92006017123", "H92006017123"}}) {
        SCOPED_TRACE(stored.toStdString());
        // Set before the print, whose opening of the claim clears the library; the check on
        // position 1 therefore also needs the hospital's number to outlive that clearing.
        suite::ClaimLib().Hospital.setAccreditationNumber(stored);
        sheets_.clear();
        blank_.clear();
        prompt_.answer(ui::Prompt::Answer::No);
        printForm2Sheets("7001", 3, false, false, false);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        EXPECT_EQ(values(*sheets_[0], 1), QVariantList{printed});
        // Types 1 to 3 are the blank forms that carry the hospital's data, with the number at
        // position 1 as on the claim itself. Types 4 and 5 put the signatory there and are left
        // out.
        for (int type = 1; type <= 3; ++type)
            PrintBlankForm(type);
        ASSERT_EQ(blank_.size(), 3);
        for (const auto &form : blank_)
            EXPECT_EQ(values(*form, 1), QVariantList{printed}) << form->fileName().toStdString();
    }
}

// A report file that cannot be opened must end in a message naming the file, with no sheet shown.
TEST_P(Form2WholePrintTest, AMissingReportFileIsShownNamingTheFailure)
{
    form2PrintSeams().programFolder = [] { return QStringLiteral("/nonexistent"); };
    printForm2Sheets("7001", 3, false, false, false);
    EXPECT_TRUE(sheets_.isEmpty());
    // Checked with ASSERT because the next line reads the last request, which an empty list does
    // not have.
    ASSERT_FALSE(prompt_.requests().isEmpty());
    EXPECT_TRUE(prompt_.requests().last().text.contains("NewClaimForm2ACR.rpt")) << prompt_.requests().last().text.toStdString();
}

// Checks what a middle-era sheet is sent: the barcode text with its start, check and stop
// characters, the formula for the tracking number in its plain and preprinted wording, and the
// positions that receive two values. The test's own form draws the switch as a word, so its effect
// is visible in the drawing and not just in the formula's text.
TEST_P(Form2WholePrintTest, MiddleEraSheetsCarryTheTrackingBarcodeTheSwitchAndTwoValuesAt97)
{
    // a middle-era claim form of this test's own, over the shared positions
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("REPORTS");
    QFile::copy(QDir::current().filePath("REPORTS/Form2Positions.inc"), folder.filePath("REPORTS/Form2Positions.inc"));
    QFile f(folder.filePath("REPORTS/NewClaimForm2.rpt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("report \"CF2 middle era\"\ninclude \"Form2Positions.inc\"\nformula Options = {BooleanVar ShowTrackingNumber := false}\n"
            "section reportheader height 100\n  field 0 0 300 12 {\"tracking \" & IIf(ShowTrackingNumber, \"shown\", \"hidden\")}\nend\n");
    // Closing writes the buffered text to disk; the copy on the next line reads the file from
    // there and might miss the text otherwise.
    f.close();
    QFile::copy(folder.filePath("REPORTS/NewClaimForm2.rpt"), folder.filePath("REPORTS/NewClaimForm2_Preprinted.rpt"));
    form2PrintSeams().programFolder = [&] { return folder.path(); };
    // The limit day itself, which already belongs to the middle era.
    conn().execute("UPDATE Patient_Data..tbPatient SET AdmDate = ? WHERE IDNum = '7001'", {QDateTime(QDate(2013, 1, 1), QTime(9, 0))});
    conn().execute("UPDATE Medicare..tbMedPatient SET TrackingNumber = '123' WHERE IDNum = '7001'");
    diagnoses_ = 1;
    seedDiagnoses();
    struct Case {
        bool preprinted, switchOn;
        const char *formula;
        const char *shown;
    };
    // The plain and the preprinted form get differently worded formula texts for the same switch,
    // so each is compared literally. The drawn word then proves that both wordings are understood
    // when the report is laid out.
    const Case cases[] = {
        {false, true, "BooleanVar ShowTrackingNumber:=true", "tracking shown"},
        {false, false, "BooleanVar ShowTrackingNumber:=false", "tracking hidden"},
        {true, true, "BooleanVar ShowTrackingNumber:= True as boolean", "tracking shown"},
        {true, false, "BooleanVar ShowTrackingNumber:= False as boolean", "tracking hidden"},
    };
    for (const Case &c : cases) {
        sheets_.clear();
        form2PrintSeams().trackingNumberSwitch = [&] { return c.switchOn; };
        // Types 5 and 6 lead to NewClaimForm2.rpt and its preprinted twin in this era, the two
        // files created above.
        printForm2Sheets("7001", c.preprinted ? 6 : 5, false, c.preprinted, true);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        report::Report &r = *sheets_[0];
        EXPECT_EQ(optionsText(r), c.formula);
        bool found = false;
        for (const report::DrawOp &op : r.document().pages[0])
            found = found || op.text == c.shown;
        EXPECT_TRUE(found) << c.formula;
        // 108: the print request's Boolean, then the filler's case-rate flag
        EXPECT_EQ(values(r, 108).size(), 2);
        EXPECT_EQ(values(r, 108).first(), QVariant(true));
        EXPECT_EQ(values(r, 109), QVariantList{QString(QChar(0x0161)) + "123(" + QChar(0x0153)});
        // 97: the encoder's initials, then the room class
        EXPECT_EQ(values(r, 97).size(), 2);
        EXPECT_EQ(values(r, 84), QVariantList{""});
        // Position 196 holds the sheet number on current-era forms; here it must stay unset, which
        // is not the same as an empty text.
        EXPECT_FALSE(r.parameterAt(196)->hasCurrentValue());
    }
}

// The middle era's own file draws the tracking number between the start and the check
// characters, also when the check character is the apostrophe (sent as four).
TEST_P(Form2WholePrintTest, MiddleEraBarcodeDrawsTheNumberWhateverItsCheckCharacter)
{
    admitted(QDate(2013, 1, 1));
    diagnoses_ = 1;
    seedDiagnoses();
    form2PrintSeams().trackingNumberSwitch = [] { return true; };
    // Confirms that the sample really hits the special case: 104 + 17 + 2 * 16 + 3 * 20 = 213,
    // remainder 7, character 39. The check then takes up four characters instead of one, so a form
    // that drops a fixed single character would leave apostrophes in the number.
    ASSERT_EQ(modBarcode::Code128CheckChar(QStringLiteral("104")), QStringLiteral("''''"));
    for (const char *number : {"104", "123"}) { // the check character of 104 is the apostrophe
        SCOPED_TRACE(number);
        // The number is stored before each print, because the sheet takes it from the claim's row.
        conn().execute("UPDATE Medicare..tbMedPatient SET TrackingNumber = ? WHERE IDNum = '7001'", {QString::fromLatin1(number)});
        sheets_.clear();
        prompt_.answer(ui::Prompt::Answer::Yes);
        printForm2Sheets("7001", 3, false, false, false);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        ASSERT_EQ(sheets_[0]->fileName(), "NewClaimForm2.rpt");
        // Counts the barcodes as well as comparing them; with none drawn, the comparisons inside
        // the loop would never run and the test would pass for nothing.
        int barcodes = 0;
        for (const report::DrawOp &op : sheets_[0]->document().pages[0])
            if (op.kind == report::DrawOp::Kind::Barcode) {
                ++barcodes;
                EXPECT_EQ(op.value.toString(), QString::fromLatin1(number));
                EXPECT_EQ(op.text, QString::fromLatin1(number));
            }
        EXPECT_EQ(barcodes, 1);
    }
}

// Follows an older claim through both stages: the print asks for the multi-sheet dialog instead of
// printing, and the dialog's buttons then print one sheet each. Sheet k takes the k-th physician,
// surgeon and anesthesiologist, with "n/a" where a role has fewer.
TEST_P(Form2WholePrintTest, AnOlderClaimWithManyDoctorsPrintsTheKthDoctorOfEachRoleFromTheMultiSheetDialog)
{
    QTemporaryDir folder;
    ownForms(folder, {"NewClaimForm2.rpt", "NewClaimForm2_Preprinted.rpt"});
    admitted(QDate(2013, 1, 1)); // the middle era, from its first day
    physicians_ = 2;
    surgeons_ = 1;
    anesthesiologists_ = 3;
    diagnoses_ = 1;
    seedDiagnoses();
    shared::hospital().isAllowPrintPartV = true;
    printForm2Sheets("7001", 6, false, true, true);
    // The count is the largest of the roles, here the three anesthesiologists against two
    // physicians and one surgeon. No sheet and no Part V request may appear before a button is
    // pressed.
    EXPECT_EQ(multiSheet_, 3);
    EXPECT_TRUE(sheets_.isEmpty());
    EXPECT_TRUE(requests_.isEmpty());

    frmForm2 w;
    // The claim, the count and the preprinted choice are set before Form_Load, which turns them
    // into the state of the boxes and buttons.
    w.IdNum = "7001";
    w.FormCount = 3;
    w.Preprinted = true;
    w.Form_Load();
    EXPECT_TRUE(w.chkPrePrinted->isChecked());
    EXPECT_FALSE(w.chkHideDoctor->isChecked());
    // Three sheets enable the first three buttons; the fourth has no doctors to print and stays
    // disabled.
    EXPECT_EQ((QVector<bool>{w.cmdPart[0]->isEnabled(), w.cmdPart[1]->isEnabled(), w.cmdPart[2]->isEnabled(), w.cmdPart[3]->isEnabled()}),
              (QVector<bool>{true, true, true, false}));
    w.chkPrePrinted->setChecked(false); // the box at the click decides the file
    w.chkHideDoctor->setChecked(true);
    site_ = printSiteRules("QELT");
    SetForm2Payee("Pay to the Chief");
    // The buttons count from 0 and the sheets from 1, so these two clicks print sheets 2 and 3.
    w.cmdPart[1]->click();
    w.cmdPart[2]->click();
    ASSERT_EQ(sheets_.size(), 2) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(sheetNumbers_, (QVector<int>{2, 3}));
    const report::Report &second = *sheets_[0], &third = *sheets_[1];
    // The form was loaded as preprinted, but the box was cleared before the click, so the plain
    // file is used.
    EXPECT_EQ(second.fileName(), "NewClaimForm2.rpt");
    EXPECT_EQ(values(second, 53), QVariantList{"DR. PHYSICIAN 2"});
    EXPECT_EQ(values(second, 60), QVariantList{"n/a"});
    EXPECT_EQ(values(second, 67), QVariantList{"DR. ANESTHESIOLOGIST 2"});
    EXPECT_EQ(values(second, 94), QVariantList{"2"});
    EXPECT_EQ(values(third, 53), QVariantList{"n/a"});
    EXPECT_EQ(values(third, 67), QVariantList{"DR. ANESTHESIOLOGIST 3"});
    EXPECT_EQ(values(third, 94), QVariantList{"3"});
    // the middle era's site values at QELT, with the "Hide Doctor" box of the click
    EXPECT_EQ(values(second, 112), QVariantList{"Pay to the Chief"});
    EXPECT_EQ(values(second, 119), QVariantList{true});
    EXPECT_EQ(values(second, 113), QVariantList{false});
    EXPECT_EQ(values(second, 116), QVariantList{""});
    EXPECT_EQ(optionsText(second), "BooleanVar ShowTrackingNumber:=false");
    // no stored hospital-claim flag: asked at every sheet
    EXPECT_EQ(prompt_.texts(), (QStringList{"Is it Hospital Claim?", "Is it Hospital Claim?"}));
    // Part V follows every sheet of the middle era, without the total deduction
    ASSERT_EQ(requests_, (QVector<int>{37, 37}));
    EXPECT_EQ(shown_[0].MedicType, "2");
    EXPECT_EQ(shown_[0].Title, "Y");
    EXPECT_EQ(shown_[0].TotalDeduction, "");
}

// Runs one current-era claim at two sites and checks what follows the sheet at each. The settings
// for the older forms' Part 4 and Part V are switched on, to show that the current era ignores
// them.
TEST_P(Form2WholePrintTest, CurrentEraFormsAreFollowedByTheirSitesForms)
{
    // The row stores a value in isPTB, and no hospital claim question is expected in the whole
    // test. The earliest-era test stores a row without it and is asked on each sheet.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, PackageID, isPTB) VALUES ('7001', 'ENC', '4', 'N')");
    diagnoses_ = 2;
    seedDiagnoses();
    shared::HospitalSettings &s = shared::hospital();
    s.isPart34onEntry = true;
    s.IsAllowSeparatePart45 = true; // older forms only
    s.isAllowPrintPartV = true;     // older forms only
    // TWEP: the charges, the print count (raised at every print) and Part 3 and 4 of package 4
    site_ = printSiteRules("TWEP");
    printForm2Sheets("7001", 3, false, false, false);
    printForm2Sheets("7001", 3, false, false, false);
    EXPECT_EQ(sheets_.size(), 2);
    // At this site position 94 stays unset, while the default site sends it the sheet's number.
    EXPECT_FALSE(sheets_[0]->parameterAt(94)->hasCurrentValue());
    EXPECT_EQ(part34_, (QStringList{"7001", "7001"}));
    EXPECT_TRUE(blank_.isEmpty());
    ASSERT_EQ(requests_, (QVector<int>{2, 2}));
    EXPECT_EQ(shown_[0].ReportType, 1);
    EXPECT_EQ(shown_[0].UserID, "ENC");
    // The count starts from a row that never had one and goes up by one at each of the two prints.
    EXPECT_EQ(conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = '7001'").toInt(), 2);
    // QAH: a services text too long for the form asks for the doctors' services attachment
    site_ = printSiteRules("QAH");
    // The name s refers to the shared settings, so the change already applies to the next print.
    s.isPart34onEntry = false;
    // Three copies of a 54-character phrase, 162 characters in all, more than the form takes for
    // the services.
    services_ = QString("CONSULTATION AND DAILY ROUNDS WITH BEDSIDE PROCEDURES ").repeated(3);
    requests_.clear();
    printForm2Sheets("7001", 3, false, false, false);
    // The sheets of the first site are still in the list, so the new one is the last. The 56 here
    // is a position on the form, and the 56 in the next check is a report's number; they have
    // nothing to do with each other.
    EXPECT_EQ(values(*sheets_.last(), 56), QVariantList{"SEE ATTACHED"});
    EXPECT_EQ(requests_, QVector<int>{56});
    // Both totals stay at 2: with the entry setting off no further Part 3 and 4 is started, and
    // this site does not raise the print count.
    EXPECT_EQ(part34_.size(), 2);
    EXPECT_EQ(conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = '7001'").toInt(), 2);
    EXPECT_TRUE(prompt_.texts().isEmpty()) << prompt_.texts().join('|').toStdString();
}

// Checks the whole train of papers for an earliest-era claim at one site: the form, the repeated
// form for the diagnoses, the separate Part 4 and three report requests in a fixed order. The
// second half prints a sheet the way the multi-sheet dialog does and shows where that path
// differs.
TEST_P(Form2WholePrintTest, EarliestFormsAtTwepPrintPart4PartVAttachmentsAndTheDiagnosisReprint)
{
    QTemporaryDir folder;
    ownForms(folder, {"NewClaimWithICD.rpt"});
    // The separate Part 4 is the program's own file, not a small substitute, so its two signatory
    // positions are the real ones.
    QFile::copy(QDir::current().filePath("REPORTS/ClaimNewPart4.rpt"), folder.filePath("REPORTS/ClaimNewPart4.rpt"));
    admitted(QDate(2012, 12, 31)); // the day before the middle era
    // The count starts at 5, so raising it by one (6) and setting it to 1 can be told apart
    // further down.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, PackageID, CountPrinting) VALUES ('7001', 'ENC', '2', 5)");
    conn().execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF) VALUES ('7001', 'D01', 'P', 'DR. ANA REYES', 5000, 3000)");
    suite::ClaimLib().Signatory.setName("DR. JOSE RIZAL");
    suite::ClaimLib().Signatory.setCapacity("MEDICAL DIRECTOR");
    diagnoses_ = 4;
    seedDiagnoses();
    shared::HospitalSettings &s = shared::hospital();
    site_ = printSiteRules("TWEP");
    s.IsAllowSeparatePart45 = true;
    s.isAllowPrintPartV = true;
    s.isAllowPrintOutDiagnosis = true;
    // Four diagnoses exceed the three allowed, which brings on the repeated form and the diagnosis
    // attachment.
    s.AllowedPrintOutDiagnosis = 3;
    printForm2Sheets("7001", 3, false, false, false);
    // the form, then the diagnosis re-print on the earliest file
    ASSERT_EQ(sheets_.size(), 2) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(values(*sheets_[0], 108), QVariantList{"1"});
    EXPECT_EQ(values(*sheets_[0], 109), QVariantList{"1"});
    EXPECT_EQ(sheets_[1]->fileName(), "NewClaimWithICD.rpt");
    EXPECT_EQ(values(*sheets_[1], 108), QVariantList{"1"});
    // Position 109 tells the two papers apart: "1" on the form itself and "2" on its repeat, while
    // 108 keeps the sheet's number on both.
    EXPECT_EQ(values(*sheets_[1], 109), QVariantList{"2"});
    EXPECT_EQ(values(*sheets_[1], 84), QVariantList{""});
    EXPECT_EQ(prompt_.texts(), (QStringList{"Is it Hospital Claim?", "Is it Hospital Claim?"}));
    // the separate Part 4 with the report signatory
    ASSERT_EQ(blank_.size(), 1);
    EXPECT_EQ(blank_[0]->fileName(), "ClaimNewPart4.rpt");
    EXPECT_EQ(values(*blank_[0], 1), QVariantList{"DR. JOSE RIZAL"});
    EXPECT_EQ(values(*blank_[0], 2), QVariantList{"MEDICAL DIRECTOR"});
    // Part V (in-patient), the diagnosis attachment, then Part 3 and 4; the count goes up by one
    EXPECT_EQ(requests_, (QVector<int>{37, 45, 61}));
    EXPECT_EQ(shown_[0].MedicType, "2");
    EXPECT_EQ(shown_[0].TotalPF, "3000");
    EXPECT_EQ(conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = '7001'").toInt(), 6);

    // a sheet of the multi-sheet dialog: its number at 108, no Part V for the earliest forms, the mark set to 1
    sheets_.clear();
    requests_.clear();
    // Prints sheet 2 directly, without opening the dialog. The repeat follows here too, which
    // makes two entries.
    printMultiSheet("7001", 2, false, true);
    ASSERT_EQ(sheets_.size(), 2) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(values(*sheets_[0], 108), QVariantList{"2"});
    EXPECT_FALSE(sheets_[0]->parameterAt(94)->hasCurrentValue());
    EXPECT_EQ(values(*sheets_[1], 108), QVariantList{"2"});
    EXPECT_EQ(values(*sheets_[1], 53), QVariantList{"DR. ANA REYES"}); // the re-print shows the first doctors, never hidden
    EXPECT_EQ(requests_, (QVector<int>{45, 61}));
    EXPECT_EQ(conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = '7001'").toInt(), 1);
}

// At TWEP the earliest full form carries diagnoses 8 to 14, each category's HMO and discount
// shares, and the patients' shares net of them, laid out on the program's own file.
TEST_P(Form2WholePrintTest, EarliestFormAtTwepCarriesHmoDiscountsAndDiagnosesToFourteen)
{
    admitted(QDate(2012, 12, 31));
    // Links the two revenue codes to categories 1 and 2, so that the charges stored below can be
    // added up for each category.
    conn().execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, PHICCategory) VALUES ('RB', '1'), ('PH', '2')");
    conn().execute("INSERT INTO Billing..tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES ('7001', 'R1', 'RB', 150), ('7001', 'M1', 'PH', 25.50)");
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Discount) VALUES ('7001', 'R1', 'RB', 1000, 50)");
    diagnoses_ = 14;
    seedDiagnoses();
    site_ = printSiteRules("TWEP");
    shared::hospital().AllowedPrintOutDiagnosis = 20; // no diagnosis re-print
    prompt_.answer(ui::Prompt::Answer::Yes);
    printForm2Sheets("7001", 3, false, false, false);
    ASSERT_GE(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
    report::Report &r = *sheets_[0];
    ASSERT_EQ(r.fileName(), "NewClaimWithICD.rpt");
    const struct {
        int position;
        const char *value;
    } cases[] = {
        {110, "150.00"}, {111, "25.50"}, {112, "0.00"}, {114, "175.50"}, {115, "50.00"}, {116, "0.00"}, {119, "50.00"},
        {40, "0.00"},    {41, "-25.50"}, {44, "0.00"},  {47, "-25.50"},  {96, "DIAGNOSIS 10"}, {98, "DIAGNOSIS 12"},
        {197, "DIAGNOSIS 8"}, {199, "A8"}, {103, "A10"}, {107, "A14"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(values(r, c.position), QVariantList{QString::fromLatin1(c.value)}) << c.position;
    // Position 100 receives more than one value in this form, so only the last is compared.
    EXPECT_EQ(values(r, 100).last(), "DIAGNOSIS 14"); // after the anesthesiologist's date
    EXPECT_FALSE(r.parameterAt(95)->hasCurrentValue());
    QStringList drawn;
    // The values also have to be drawn: one that was sent to a position the file does not place
    // would pass the checks above and fail here.
    for (const report::DrawOp &op : r.document().pages[0])
        drawn << op.text;
    for (const char *text : {"175.50", "50.00", "DIAGNOSIS 13", "DIAGNOSIS 14", "A14", "-25.50"})
        EXPECT_TRUE(drawn.contains(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(r.document().notices.isEmpty()) << r.document().notices.join('\n').toStdString();
    EXPECT_EQ(prompt_.requests().first().title, shared::dialogs::programTitle());
}

// Prints the same claim on plain paper and on preprinted stock. The data must fall on the same
// spot in both, while the form's own heading may appear only on the plain one.
TEST_P(Form2WholePrintTest, PrePrintedStockPrintsOnlyTheDataAtThePlainFormsPlaces)
{
    diagnoses_ = 2;
    seedDiagnoses();
    shared::hospital().ClientName = "SAMPLE";
    prompt_.answer(ui::Prompt::Answer::Yes);
    prompt_.answer(ui::Prompt::Answer::Yes);
    printForm2Sheets("7001", 3, false, false, false);
    printForm2Sheets("7001", 4, false, true, false);
    ASSERT_EQ(sheets_.size(), 2) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(sheets_[1]->fileName(), "NewClaimForm2ACR_Preprinted2.rpt");
    // Returns the box of the first drawing with exactly this text, or a null rectangle when the
    // page does not have it, so the same helper serves to test for absence.
    auto place = [](report::Report &r, const QString &text) {
        for (const report::DrawOp &op : r.document().pages[0])
            if (op.text == text)
                return op.rect;
        return QRectF();
    };
    const QRectF plain = place(*sheets_[0], "DELA CRUZ"), stock = place(*sheets_[1], "DELA CRUZ");
    // Needed before the comparison: if neither page showed the name, both rectangles would be null
    // and would compare as equal.
    EXPECT_FALSE(plain.isNull());
    EXPECT_EQ(plain, stock);
    EXPECT_FALSE(place(*sheets_[0], "PHILIPPINE HEALTH INSURANCE CORPORATION").isNull());
    EXPECT_TRUE(place(*sheets_[1], "PHILIPPINE HEALTH INSURANCE CORPORATION").isNull());
}

// Every claim form file opens, takes the 205 positions where it is a claim form 2, and lays out
// on one page without notices, with no values as with a claim's.
// The middle era's forms read the cardiologist's accreditation from the doctors' file, so the
// files are laid out on a database.
class Form2ReportFilesTest : public DbTest {};

TEST_P(Form2ReportFilesTest, EveryClaimFormFileOpensAndLaysOutOnOnePage)
{
    const QStringList forms = {"NewClaim.rpt", "NewClaim_Old.rpt", "NewClaimWithICD.rpt", "NewClaimWithICD_PrePrinted.rpt", "NewClaimForm2.rpt",
                               "NewClaimForm2_Preprinted.rpt", "NewClaimMaternity.rpt", "NewClaimMaternity_Preprinted.rpt", "NewClaimTBDots.rpt",
                               "NewClaimTBDotsPreprinted.rpt", "NewClaimForm2_2.rpt", "NewClaimForm2_Preprinted_2.rpt", "NewClaimForm2_3.rpt",
                               "NewClaimForm2_Preprinted_3.rpt", "NewClaimForm2ACR.rpt", "GUX/NewClaimForm2ACR.rpt",
                               "NewClaimForm2ACR_Preprinted2.rpt", "BlankForm2.rpt", "NewClaimWithICDBlank.rpt"};
    for (const QString &name : forms) {
        SCOPED_TRACE(name.toStdString());
        auto r = report::Report::open(QDir::current().filePath("REPORTS/" + name));
        // The prints address positions by number, so a file that declares fewer or more than 205
        // would no longer match them.
        EXPECT_EQ(r->ParameterFields().size(), 205);
        // No position has been given a value at this point, so this also proves that the layout
        // copes with an entirely empty form.
        const report::Document &doc = r->document();
        EXPECT_EQ(doc.pageCount(), 1);
        EXPECT_TRUE(doc.notices.isEmpty()) << doc.notices.join('\n').toStdString();
    }
    // These three are not claim form 2 and have their own, shorter lists of positions, so only the
    // page count is checked.
    for (const QString &name : {QStringLiteral("BlankForm4.rpt"), QStringLiteral("Part4And5.rpt"), QStringLiteral("ClaimNewPart4.rpt")}) {
        SCOPED_TRACE(name.toStdString());
        auto r = report::Report::open(QDir::current().filePath("REPORTS/" + name));
        EXPECT_EQ(r->document().pageCount(), 1);
    }
}

// Prints each kind of blank form once and the last kind twice. Types 1 to 3 are filled with the
// hospital's data, types 4 and 5 with the signatory's, and the remaining positions must stay
// unset.
TEST_P(Form2WholePrintTest, BlankFormsFillTheHospitalOrTheSignatoryOnAFreshReport)
{
    suite::ClaimLib().Hospital.setAccreditationNumber("H12345678901");
    suite::ClaimLib().Hospital.setHospitalName("SAMPLE GENERAL HOSPITAL");
    suite::ClaimLib().Hospital.setAddress("NATIONAL HIGHWAY, PARIAN, CALAMBA CITY, LAGUNA 4027");
    suite::ClaimLib().Signatory.setName("DR. JOSE RIZAL");
    suite::ClaimLib().Signatory.setCapacity("MEDICAL DIRECTOR");
    for (int type = 1; type <= 5; ++type)
        PrintBlankForm(type);
    PrintBlankForm(5);
    ASSERT_EQ(blank_.size(), 6);
    const QStringList files = {"BlankForm2.rpt", "NewClaimWithICDBlank.rpt", "BlankForm4.rpt", "Part4And5.rpt", "ClaimNewPart4.rpt"};
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        report::Report &r = *blank_[type - 1];
        EXPECT_EQ(r.fileName(), files[type - 1]);
        // Eight positions for the hospital forms, from the accreditation number to the last part
        // of the address, and two for the signatory's name and capacity.
        const int filled = type >= 4 ? 2 : 8;
        // Goes through every position the file has, so it catches a value sent too far as well as
        // one that is lacking.
        for (int p = 1; p <= r.ParameterFields().size(); ++p)
            EXPECT_EQ(r.parameterAt(p)->hasCurrentValue(), p <= filled) << p;
        if (type >= 4)
            EXPECT_EQ(values(r, 1), QVariantList{"DR. JOSE RIZAL"});
        else
            EXPECT_EQ(values(r, 3), QVariantList{"SAMPLE GENERAL HOSPITAL"});
        // The commas separate street, district, city and the rest; the last piece, "LAGUNA 4027",
        // is divided once more into province and postal code, which makes five positions from four
        // pieces.
        if (type < 4) // the address's parts, read from its one line
            for (const auto &[p, part] : std::vector<std::pair<int, QString>>{{4, "NATIONAL HIGHWAY"}, {5, "PARIAN"}, {6, "CALAMBA CITY"}, {7, "LAGUNA"}, {8, "4027"}})
                EXPECT_EQ(values(r, p), QVariantList{part}) << p;
    }
    // a second separate Part 4 is a fresh report, not the first one's values twice
    EXPECT_NE(blank_[4].get(), blank_[5].get());
    EXPECT_EQ(values(*blank_[5], 2), QVariantList{"MEDICAL DIRECTOR"});
    // Type 6 is the first number without a form, and it has to raise an error instead of printing
    // nothing in silence.
    EXPECT_THROW(PrintBlankForm(6), report::Error);
}

INSTANTIATE_DB_TEST(Form2WholePrintTest);
INSTANTIATE_DB_TEST(Form2ReportFilesTest);
