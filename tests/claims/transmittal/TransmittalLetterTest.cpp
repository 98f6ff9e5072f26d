// The transmittal letters: the file each code opens by site and options, the parameters by
// site, a rendered letter listing its claims, and the second window's TB-DOTS letter.
#include "TransmittalFixture.h"

#include "claims/transmittal/TransmittalTBDots.h"

#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView2.h"
#include "support/ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace transmittal_test;

namespace {

// Gives each test a temporary program folder with the report files, so that letters are really
// opened and rendered. The viewer services and the active user are global, so SetUp points them at
// this fixture and TearDown clears them again.
class TransmittalLetterTest : public TransmittalFixture {
protected:
    void SetUp() override
    {
        TransmittalFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder_.isValid());
        // The report files with the site folders: SAMPLE's, and copies of it for the sites tried.
        testing_support::copyReportFiles(folder_.path());
        // GUX and KUVA get a full copy of SAMPLE's folder, so a wrong site folder shows up in the
        // path of the opened report. QELT gets none, and its cases below expect files directly
        // under REPORTS.
        for (const char *site : {"GUX", "KUVA"}) {
            QDir().mkpath(folder_.filePath(QStringLiteral("REPORTS/") + site));
            for (const QString &f : QDir(folder_.filePath("REPORTS/SAMPLE")).entryList(QDir::Files))
                QFile::copy(folder_.filePath("REPORTS/SAMPLE/" + f), folder_.filePath(QStringLiteral("REPORTS/") + site + "/" + f));
        }
        // A renamed copy of the ordinary letter is enough here, because the case that uses it
        // checks only which file is opened.
        QFile::copy(folder_.filePath("REPORTS/SAMPLE/Transmittal5.rpt"), folder_.filePath("REPORTS/GUX/Transmittal5withHB.rpt"));
        reports::resetViewerServices();
        // Both callbacks capture this fixture, so they must be gone before it is destroyed;
        // TearDown resets the services for that reason.
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("E01");
        info.LastName = QStringLiteral("CLERK");
        info.FirstName = QStringLiteral("ANA");
        user->signInAs(info);
        // The account is handed over with std::move, so it outlives SetUp. Its name is what the
        // USERNAME parameter shows later, as "CLERK, ANA".
        suite::setActiveUser(std::move(user));
    }
    void TearDown() override
    {
        // The account was given the address of the connection, so it is released before the base
        // TearDown runs. googletest calls TearDown after a skipped SetUp too, so nothing here may
        // rely on the setup having finished.
        suite::setActiveUser(nullptr);
        reports::resetViewerServices();
        TransmittalFixture::TearDown();
    }
    QTemporaryDir folder_;
};

TEST_P(TransmittalLetterTest, EachCodeOpensTheLetterOfItsSiteAndOptions)
{
    struct Case {
        const char *site;
        int code;
        bool direct, refiled;
        const char *caseType;
        int withHB;
        const char *file; // relative to REPORTS
    };
    // The rows also fix which option wins. At SAMPLE code 3, direct printing beats refiling: with
    // both set, the long paper letter directly under REPORTS is opened. At QELT the case type
    // decides: "Medical" gives the medical letter even with both flags set, while "MEDICAL" in
    // capitals gives the surgical one.
    const Case cases[] = {
        {"SAMPLE", 3, false, false, "", 0, "SAMPLE/Transmittal3.rpt"},
        {"SAMPLE", 3, false, true, "", 0, "SAMPLE/Transmittal3Refiled.rpt"},
        {"SAMPLE", 3, true, true, "", 0, "Transmittal3LongPaper.rpt"},
        {"SAMPLE", 4, false, false, "", 0, "SAMPLE/Transmittal5.rpt"},
        {"SAMPLE", 4, true, false, "", 0, "SAMPLE/Transmittal5Direct.rpt"},
        {"KUVA", 4, false, true, "", 0, "KUVA/Transmittal5Refiled.rpt"},
        {"QELT", 4, true, true, "Medical", 0, "Transmittal5Medical.rpt"},
        {"QELT", 4, false, false, "MEDICAL", 0, "Transmittal5Surgical.rpt"},
        {"GUX", 4, true, false, "", 1, "GUX/Transmittal5withHB.rpt"},
        {"GUX", 4, false, false, "", 0, "GUX/Transmittal5.rpt"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.site) + " " + k.file);
        shared::hospital().ClientName = QLatin1String(k.site);
        ui::ScriptedPrompt prompts;
        reports::frmView view;
        view.WhatReport = k.code;
        view.Refiled = k.refiled;
        view.CaseTypeName = QLatin1String(k.caseType);
        view.iswHB = k.withHB;
        view.DateSigned = "01/15/2015";
        // Loaded without Direct (which prints at once); the choice is the preparation's.
        reports::LoadState state;
        // The window is itself a report request, so this copies only its request part. Direct is
        // then set on the copy, and the window is never loaded.
        reports::ReportRequest r = view;
        r.Direct = k.direct;
        const reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
        // Taking the path relative to REPORTS removes the temporary folder's name, which differs
        // in each run, and leaves the site folder visible.
        EXPECT_EQ(QDir(folder_.filePath("REPORTS")).relativeFilePath(loaded.report->path()), QLatin1String(k.file));
        EXPECT_EQ(loaded.caption, "TRANSMITTAL REPORT");
        // The date text is read as month/day/year, so "01/15/2015" becomes 15 January.
        EXPECT_EQ(loaded.report->DateSignedStamp(), QDate(2015, 1, 15));
    }
}

TEST_P(TransmittalLetterTest, ParametersFollowTheSite)
{
    // Gives "<unset>" both when the report has no such parameter and when it has one without a
    // value, so the checks below do not tell these two apart.
    auto param = [](const reports::LoadedReport &l, const char *name) {
        report::ParameterFieldDefinition *p = l.report->parameter(QLatin1String(name));
        return p && p->hasCurrentValue() ? p->currentValue().toString() : QStringLiteral("<unset>");
    };
    reports::ReportRequest r;
    r.WhatReport = 3;
    r.MedicType = "SSS";
    r.CaseTypeName = "Medical";
    r.PatientType = "1";
    r.TransmittalNum = "12";
    r.UserID = "E01";
    r.DateSigned = "01/15/2015";
    shared::hospital().ClientName = "KUVA";
    QDir().mkpath(folder_.filePath("REPORTS/KUVA"));
    auto kuva = reports::openRequestedReport(r, conn());
    EXPECT_EQ(param(kuva, "MEDICTYPE"), "SSS");
    EXPECT_EQ(param(kuva, "CASETYPENAME"), "<unset>");
    EXPECT_EQ(param(kuva, "TRANSMITTALNUM"), "12");
    EXPECT_EQ(param(kuva, "USERNAME"), "CLERK, ANA");
    EXPECT_EQ(param(kuva, "@STRUSERID"), "E01");
    EXPECT_EQ(param(kuva, "REFILED"), "<unset>");
    shared::hospital().ClientName = "SAMPLE";
    shared::hospital().isAllowTransmittalRefiled = true;
    auto sample = reports::openRequestedReport(r, conn());
    // The request still holds number 12; only the site changed, so SAMPLE is expected not to pass
    // it on. REFILED gets a value here, with isAllowTransmittalRefiled switched on, and that value
    // is the request's own "false".
    EXPECT_EQ(param(sample, "TRANSMITTALNUM"), "<unset>");
    EXPECT_EQ(param(sample, "REFILED"), "false");
    r.DateSigned = "not a date";
    // An unreadable signing date must make the opening fail, not produce a letter with a wrong or
    // missing date.
    EXPECT_ANY_THROW(reports::openRequestedReport(r, conn()));
}

TEST_P(TransmittalLetterTest, AGeneratedLetterListsItsClaims)
{
    claim("123");
    claim("124");
    claim("125"); // recorded by another user: not on this letter
    stage("123");
    stage("124");
    screen_->opt.typeIndex = 0;
    screen_->opt.typeText = "SSS";
    screen_->opt.transDate = QDate(2015, 1, 15);
    screen_->opt.patientClassOption = 0;
    batchOf({"123", "124"});
    // Recorded for the same day and with the same arguments apart from the user, so only the user
    // id can keep 125 off the letter.
    conn().call("Medic_InsertTransmittal", {"125", "E09", "01/15/2015", false, 1});
    QStringList printed;
    windows_.onLayOut = [&](const reports::ReportRequest &request) {
        reports::frmView view;
        // The cast assigns just the request part, so the window gets the letter's parameters and
        // keeps its own state.
        static_cast<reports::ReportRequest &>(view) = request;
        ui::ScriptedPrompt prompts;
        // A failed ASSERT leaves only this lambda, not the test. The list then stays empty and the
        // contains() checks below fail as well.
        ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
        for (const auto &page : view.currentReport()->document().pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text)
                    printed << op.text;
    };
    screen_->generate();
    EXPECT_TRUE(printed.contains("123"));
    EXPECT_TRUE(printed.contains("124"));
    EXPECT_FALSE(printed.contains("125"));
    EXPECT_TRUE(printed.contains("Transmittal Letter (SSS Members)"));
    EXPECT_TRUE(printed.contains("MARIA SANTOS"));
    EXPECT_TRUE(printed.contains("PHILHEALTH REGIONAL OFFICE IV-A"));
    // contains() on a string list compares whole entries, so the "12" of the transmittal number
    // cannot pass for the count "2".
    EXPECT_TRUE(printed.contains("2")); // the count
    EXPECT_TRUE(printed.contains("12")); // the number drawn
}

TEST_P(TransmittalLetterTest, TheSecondWindowOpensTheTbDotsLetter)
{
    claim("1101");
    conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '1101'");
    // Recorded directly through the procedure, without a screen, because the letter reads the
    // recorded rows. The request's UserID has to match the E01 given here.
    conn().call("Medic_InsertTransmittal", {"1101", "E01", "01/15/2015", false, 1});
    ui::ScriptedPrompt prompts;
    reports::frmView2 view;
    EXPECT_EQ(view.objectName(), "frmView2");
    view.WhatReport = 13;
    view.Title = "Transmittal Letter";
    view.Signatory = "MARIA SANTOS";
    view.OffCap = "Administrator";
    view.UserID = "E01";
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(view.windowTitle(), "TRANSMITTAL REPORT");
    EXPECT_EQ(view.currentReport()->fileName(), "TransmittalTBDots.rpt");
    QStringList printed;
    for (const auto &page : view.currentReport()->document().pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text)
                printed << op.text;
    EXPECT_TRUE(printed.contains("1101"));
    EXPECT_TRUE(printed.contains("Administrator"));
    // frmView does not know the second window's codes, nor frmView2 the first's.
    reports::frmView first;
    first.WhatReport = 13;
    EXPECT_FALSE(first.load());
}

// The TB-DOTS letter lists each TB-DOTS claim its window transmitted for the letter's date, once:
// not a claim of an earlier TB-DOTS letter, not a claim the transmittal screen sent the same day,
// and not the refiling another window recorded for one of its claims.
TEST_P(TransmittalLetterTest, TheTbDotsLetterListsTheTbDotsClaimsOfItsDateOnce)
{
    for (const char *id : {"1101", "1102", "1103", "1104"})
        claim(id);
    conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum IN ('1101', '1102', '1103')");
    TransmittalTBDots window(conn(), *claims_, windows_);
    window.employeeCode = "E01";
    window.open();
    // Plays one round at the window: set the date, load that day's list, enter the claims one by
    // one, generate. The list is loaded before the claims are added, so they join the batch of
    // that date.
    const auto transmit = [&](const QDate &day, std::initializer_list<const char *> ids) {
        window.transDate = day;
        window.LoadList(day);
        for (const char *id : ids) {
            window.txtAdmNum = QLatin1String(id);
            window.add();
        }
        window.generate();
    };
    ui::ScriptedPrompt prompts;
    // Runs before the layout callback is installed, so the letter for 10 January is not collected.
    // 1103 serves as a TB-DOTS claim that differs from the expected ones only by its date.
    transmit(QDate(2015, 1, 10), {"1103"});
    // the same day: the screen transmits 1104, the batch window records a refiling of 1101
    conn().call("Medic_UpdateTransmittal", {"1104", "E01", "01/15/2015", false, 1, "O"});
    conn().call("Medic_InsertTransmittal", {"1104", "E01", "01/15/2015", false, 1});
    // This row shares the claim, user and date with the one the window records for 1101; only the
    // refiling flag differs. A letter that ignored the flag would list 1101 twice.
    conn().call("Medic_InsertTransmittal", {"1101", "E01", "01/15/2015", true, 1});
    QStringList printed; // the letter's data texts
    QVector<double> counted; // the numbers of its footer
    windows_.onLayOut = [&](const reports::ReportRequest &request) {
        reports::frmView2 view;
        static_cast<reports::ReportRequest &>(view) = request;
        ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
        printed.clear();
        counted.clear();
        const report::Document &doc = view.currentReport()->document();
        for (const auto &page : doc.pages)
            for (const report::DrawOp &op : page) {
                // Fixed labels of the report are passed over, so only texts that come from data
                // can count as a listed claim.
                if (op.kind != report::DrawOp::Kind::Text || !op.fromData)
                    continue;
                printed << op.text;
                const int type = op.value.typeId();
                // The band index is checked before it is used, since a negative one belongs to no
                // band. Only numeric values in the report footer are kept, which leaves out the
                // claim ids and any footer text.
                if (op.band >= 0 && doc.bands[op.band].kind == report::SectionKind::ReportFooter
                    && (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double))
                    counted << op.value.toDouble();
            }
    };
    transmit(QDate(2015, 1, 15), {"1101", "1102"});
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();

    // The expected list comes from the tables by the rule the letter has to follow: this user,
    // this date, not refiled, flagged as TB-DOTS. The date is bound as midnight.
    const db::Recordset expected = conn().open("SELECT DISTINCT t.IDNum FROM Medicare..tbMedTransmittal t JOIN Medicare..tbMedPatient p ON p.IDNum = t.IDNum "
                                               "WHERE t.UserID = 'E01' AND t.TransDate = ? AND t.isRefiled = 0 AND p.isTBDotsPatient = 1 ORDER BY 1",
                                               {QDateTime(QDate(2015, 1, 15), QTime(0, 0))});
    QStringList claims;
    for (int r = 0; r < expected.RecordCount(); ++r)
        claims << expected.valueAt(r, 0).toString();
    // Pins the query's own result, so that the letter and the query cannot agree on the same wrong
    // list.
    ASSERT_EQ(claims, (QStringList{"1101", "1102"}));
    // All four ids are looked for, so an unwanted 1103 or 1104 would appear here. Repeats are
    // kept, which makes a claim printed twice fail the comparison, and the order has to match too.
    QStringList listed;
    for (const QString &t : printed)
        if (QStringList{"1101", "1102", "1103", "1104"}.contains(t))
            listed << t;
    EXPECT_EQ(listed, claims);
    // The footer must hold exactly one number, 2 for the claims 1101 and 1102; a second number or
    // a count that includes the refiling would fail.
    EXPECT_EQ(counted, QVector<double>{double(claims.size())}) << printed.join('|').toStdString(); // "Number of claims:"
}

INSTANTIATE_DB_TEST(TransmittalLetterTest);

} // namespace
