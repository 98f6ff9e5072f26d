/*
 * Runs the main menu and toolbar commands against a seeded test database and checks which screen
 * each one would open, with which properties, messages and log rows. The fixture puts a recorder
 * in front of the target openers, so a command normally ends as a line of text in a list instead
 * of a window. Some tests drive a real main window, going from selected row to command to recorded
 * call, while others pass hand-made selections straight to the command functions. Two tests put
 * the default openers back to check availability and the real report viewer. Session, hospital
 * settings, openers and handlers are program-wide state, so they have to be reset around each
 * test.
 */
#include "TestPaths.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/suite/SuiteComponents.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RecordsetModel.h"
#include "server/demo/patients.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/MainCommands.h"
#include "startup/MainMenuTree.h"
#include "startup/Targets.h"
#include "startup/frmMedicare.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include "platform/db/Error.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

using testing_support::DbTest;
using namespace startup;

namespace {

// Turns a call into one comparable line: target, optional method, properties in braces and a
// trailing mark for modeless calls. A modal frmView with WhatReport 74 becomes
// "frmView{WhatReport=74}". Values go through toString, so a false boolean reads "false". The
// expected strings in the tests depend on this exact format.
QString describe(const TargetCall &call)
{
    QStringList props;
    // Properties are written in the order the container yields them and are not sorted, so a
    // command that sets the same values in another order fails the comparison.
    for (const auto &[name, value] : call.properties)
        props << name + QLatin1Char('=') + value.toString();
    QString text = call.target;
    if (!call.method.isEmpty())
        text += QLatin1Char('.') + call.method;
    text += QLatin1Char('{') + props.join(QLatin1Char(';')) + QLatin1Char('}');
    // Only the modeless case is marked; an expected string without the suffix therefore also
    // asserts that the call is modal.
    if (!call.modal)
        text += QStringLiteral(" modeless");
    return text;
}

// The items whose click runs a command (no separators, no submenus), in the tree's order.
QStringList leafItems()
{
    // Two passes are needed because an item does not say that it is a submenu: it is one only if
    // some other item names it as parent, and that item may come anywhere in the tree.
    QSet<QString> parents;
    for (const MainMenuItem &m : mainMenuTree())
        if (m.parent)
            parents.insert(QString::fromLatin1(m.parent));
    QStringList leaves;
    for (const MainMenuItem &m : mainMenuTree())
        if (!m.isSeparator() && !parents.contains(QString::fromLatin1(m.name)))
            leaves << QString::fromLatin1(m.name);
    return leaves;
}

// Fixture shared by the tests here. It owns the window and the list of recorded calls, and
// rebuilds the program-wide state before each test, so tests do not depend on the order they run
// in.
class MainCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the seeding below already uses conn().
        DbTest::SetUp();
        suite::resetLibraries();
        server::demo::seedSamplePatientLists(conn());
        // Assigning a fresh Session wipes whatever an earlier test left, such as CurrentIdNum or
        // SelectedIdNum, before the rights are granted.
        shared::session() = shared::Session{};
        auto &s = shared::session();
        // These rights are all granted so that a missing one cannot be the reason a command opens
        // nothing.
        s.RightDataEntry = s.RightAutomaticComputation = s.RightPaymentEntry = s.RightSOAComplete = s.RightClaimForm34 = s.RightClaimForm2 =
            s.RightReasonUnderpayment = s.RightIndividualTagging = s.RightForm1Entry = s.RightTransmittalReport = true;
        shared::hospital() = shared::HospitalSettings{};
        shared::hospital().ClientName = QStringLiteral("GEN");
        shared::hospital().FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
        shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2019, 3, 1), QTime(0, 0));
        // The server date, May 2024, lies after both form dates set above, January 2013 and March
        // 2019. The saved-entry test expects frmMedComputationACR under these settings.
        shared::hospital().ServerDate = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
        // The recorder captures this fixture, so it must not outlive it; TearDown removes it
        // before anything else. A test that needs other behaviour installs its own recorder or
        // restores the default openers.
        Targets::setRecorder([this](TargetCall &call) { calls << describe(call); });
    }
    void TearDown() override
    {
        Targets::restoreDefaults();
        // The window is destroyed while the database fixture is still up, since DbTest::TearDown
        // comes last.
        window_.reset();
        shared::session() = shared::Session{};
        shared::hospital() = shared::HospitalSettings{};
        suite::resetLibraries();
        DbTest::TearDown();
    }
    // Builds a fresh main window, replacing an earlier one, and loads its lists. It leaves the
    // last tab, 4, current, so a test should pick its own tab and row afterwards.
    frmMedicare &open()
    {
        window_ = std::make_unique<frmMedicare>();
        // An empty handler takes the place of the window's unload action, so destroying or closing
        // the window in a test has no further effect through it.
        window_->onUnload = [] {};
        // Printer setup is a window hook and not a target, so it is recorded here by hand; that is
        // why "printer setup" in the expected table has no braces.
        window_->windows.printerSetup = [this] { calls << QStringLiteral("printer setup"); };
        for (int tab = 0; tab < 5; ++tab) {
            // The tab is made current before its list is loaded, so that both agree on the tab
            // during loading.
            window_->ssTabMed->setCurrentIndex(tab);
            window_->LoadLists(tab);
        }
        return *window_;
    }
    // Counts log rows whose remark matches exactly. The count covers the whole test so far, so
    // expectations grow with each command run.
    int logs(const QString &remarks)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = ?", {remarks}).toInt();
    }
    std::unique_ptr<frmMedicare> window_;
    // Descriptions of the recorded calls, oldest first. Nothing empties it between commands; a
    // test clears it itself before an exact comparison.
    QStringList calls;
};

// Every item of the tree on every tab: the window table's targets with their properties in
// order, the row commands' claims, the messages and log rows; no item falls through to "not
// available yet" while every target answers.
TEST_P(MainCommandsTest, MenuTreeWalk)
{
    frmMedicare &w = open();
    // Items whose expected call is the same on each tab and does not depend on the selected row.
    // Several share a target and differ only in a property, such as the two frmDeleteMember items
    // with DeleteType true and false.
    const QHash<QString, QString> windowTable = {
        {"mnuF1Cancellation", "frmCancellation{}"},
        {"mnuPHICBatchReceived", "frmViewTransmittal{ViewType=Tagging}"},
        {"mnuTransmittedClaims", "frmViewTransmittal{ViewType=View}"},
        {"mnuTransmittalReport", "frmTransmittalReport{}"},
        {"mnuTBDotsTransmittalReport", "frmTransmittalTBDots{}"},
        {"mnuBatchPayment", "frmPaymentBatchEntry{}"},
        {"mnuPettyCashVoucher", "frmPettyCash{}"},
        {"mnuBatchPrinting", "frmContinuousPrint{}"},
        {"mnuReprintP34", "frmFiledClaimsPrint{}"},
        {"mnuPreviousMemberAvailment", "frmMemberAccount{}"},
        {"mnuPreviousPatientAvailment", "frmPatientAccount{}"},
        {"mnu_RUVPoints", "frmRVS{cmdOk.Visible=false}"},
        {"mnuPHICCaseRates", "frmLookUp{cmdOptions(1).Visible=false;cmdOptions(0).Caption=Close;Width=13080;strCase=5}"},
        {"mnuCompenseMed", "frmVwCompenseMed{}"},
        {"mnuMMHR", "frmMandatory{}"},
        {"mnuSummary", "frmMonthlySummary{}"},
        {"mnuReportAndLogBooks", "frmReportList{}"},
        {"mnuUnclaimedRefunds", "frmReportFinancial{ReportType=11;Width=8115;Frame1.Enabled=false}"},
        {"mnuFinancialReport_DcrDate", "frmReportFinancial{ReportType=12;Width=8115;Frame1.Enabled=false}"},
        {"mnuAccount", "frmReportFinancial{ReportType=13;Width=8115}"},
        {"mnuPurging", "frmPurging{}"},
        {"mnuDeleteMember", "frmDeleteMember{DeleteType=true}"},
        {"mnuDeleteEmployer", "frmDeleteMember{DeleteType=false}"},
        {"mnuBuildCaseRates", "frmBuildICD{}"},
        {"mnuBuildICDRVS", "frmBuildICD{}"},
        {"mnuBuildFilesClassification", "frmBuildFiles{}"},
        {"mnuBuildFileLogs", "frmBuildFileLogs{}"},
        {"mnuBF_PHICAccreOfDr", "frmBuildFilePHICDoc{}"},
        {"mnuSignatories", "frmSignatory{}"},
        {"mnu_PatientLogs", "frmSearchLogs{}"},
        {"mnuHospitalInfo", "frmHospInfo{}"},
        {"mnuBatchUpdate", "frmBatchUpdateDeniedClaims{}"},
        {"mnuPatientXML", "PatientXMLFile{}"},
        {"mnuPrinterSetup", "printer setup"},
    };
    // Items with their own tests below, or that change the window only.
    const QSet<QString> elsewhere = {"mnuLock", "mnuRefresh", "mnuAutoSearch", "mnuUserSetting", "mnuMedicareDataEntry", "mnuAutomaticComputation"};
    ui::ScriptedPrompt prompt;
    // An entry screen made another claim current: the row commands print the selected row's.
    shared::session().CurrentIdNum = QStringLiteral("1104001B");
    const suite::ReportSignatory &signatory = suite::ClaimLib().Signatory;
    // The selection is read once per tab and the expected strings are built from it, so the walk
    // assumes that the commands it runs leave the selected row alone. Items that change the window
    // are kept out through the set above.
    for (int tab = 0; tab < 5; ++tab) {
        w.ssTabMed->setCurrentIndex(tab);
        const Selection s = w.selection();
        const QString claim = s.tabClaim();
        const QString posted = s.cell(ListPosted, 4);
        // The claim comes from column 1 of the computed list on tab 3 and column 4 of the posted
        // list on tab 4. On tabs 0 to 2 it stays empty, so the maternity branch below does not
        // apply there.
        const QString computedOrPosted = tab == 3 ? s.cell(ListComputed, 1) : tab == 4 ? posted : QString();
        for (const QString &item : leafItems()) {
            if (elsewhere.contains(item))
                continue;
            // Calls and prompts are emptied for each item, so the exact comparisons below see one
            // command's effects only.
            calls.clear();
            prompt.clear();
            w.runMenuCommand(item);
            const std::string at = item.toStdString() + " on tab " + std::to_string(tab);
            // This check stands before the branches, so it also covers items whose calls are not
            // compared further down.
            for (const QString &t : prompt.texts())
                EXPECT_FALSE(t.endsWith("is not available yet.")) << at << ": " << t.toStdString();
            if (windowTable.contains(item)) {
                EXPECT_EQ(calls, QStringList{windowTable.value(item)}) << at;
                continue;
            }
            // Each branch pairs an item with the condition under which it opens something. When
            // the condition fails, the item usually drops to the final continue and its calls are
            // not compared. Only mnuPart4and5 has a second, empty branch, which makes an empty row
            // assert that nothing opened.
            QStringList expected;
            if (item == "mnuDirect")
                // An admission or a visit never opens as a direct filing: a new filing starts.
                expected << "frmDirect{IdNum=" + (claim.trimmed().endsWith('D') ? claim.trimmed() : QStringLiteral("NEW")) + "}";
            else if (item == "mnuForm1")
                expected << "frmForm1Entry{} modeless";
            else if (item == "mnuMaternityEntry" && !computedOrPosted.isEmpty())
                expected << "frmMaternity{IdNum=" + computedOrPosted + "}";
            else if (item == "mnuSlashing" && !claim.isEmpty())
                expected << "frmSlashingInfo{IdNum=" + claim + "}";
            else if (item == "mnuPHICReceived" && !posted.isEmpty())
                expected << "frmPHICReceived{IdNum=" + posted + "}";
            else if (item == "mnuPaymentEntry" && tab == 4 && !posted.trimmed().endsWith('D') && !posted.isEmpty())
                expected << "frmPaymentList{IdNum=" + posted.trimmed() + "}";
            else if (item == "mnuReason" && tab == 4 && !posted.trimmed().endsWith('D') && !posted.trimmed().isEmpty())
                expected << "frmReason{IdNum=" + posted.trimmed() + "}";
            else if (item == "mnuHemoLedger" && !claim.isEmpty())
                expected << "frmReportOthers{IdNum=" + claim + ";strtype=1;ReportType=29}";
            else if (item == "mnuChemoLedger" && !claim.isEmpty())
                expected << "frmView{IdNum=" + claim + ";ReportType=3;WhatReport=39} modeless";
            else if (item == "mnuRadioLedger" && !claim.isEmpty())
                expected << "frmView{IdNum=" + claim + ";ReportType=2;WhatReport=39} modeless";
            else if (item == "mnu_CF1_Template")
                expected << "frmView{WhatReport=91;ReportType=1;UserID=;IdNum=" + claim + ";PatientName=" + s.tabName() + "}";
            else if (item == "mnu_CSFBlank")
                expected << "frmLoadSignatory{TempPatientName=" + s.tabName() + ";TempIDNum=" + claim + ";UserID=;ReportType=1}";
            else if (item == "mnuPHICSummaryVer1" && !claim.isEmpty())
                expected << "frmView{IdNum=" + claim + ";WhatReport=58;ReportType=2} modeless";
            else if (item == "mnuSOAMaternity" && !claim.isEmpty())
                expected << "frmView{WhatReport=58;ReportType=1;IdNum=" + claim + "}";
            else if (item == "mnuCSF_123" && !claim.isEmpty())
                expected << "frmView{WhatReport=86;ReportType=3;IdNum=" + claim + "}";
            else if (item == "mnuACRFormatBlank")
                expected << "frmView{WhatReport=74}";
            else if (item == "mnuCF3MCP" && !s.cell(ListComputed, 1).isEmpty())
                expected << "frmView{ReportType=3;WhatReport=64;IdNum=" + s.cell(ListComputed, 1).trimmed() + "}";
            else if ((item == "mnuCF4Page1" || item == "mnuCF4Page2") && !claim.isEmpty()) // the posted list's claim too
                expected << "frmView{WhatReport=90;UserID=;IdNum=" + claim + ";ReportType=" + (item == "mnuCF4Page1" ? "1" : "2") + "}";
            else if (item == "mnuPartVBlank")
                expected << "frmView2{WhatReport=3}";
            else if (item == "mnuPart4and5" && !claim.trimmed().isEmpty())
                expected << "frmView{MedicType=5;IdNum=" + claim.trimmed() + ";Signatory=" + signatory.Name().toUpper() + ";OffCap=" + signatory.Capacity() +
                                ";WhatReport=37}";
            else if (item == "mnuPart4and5") {
                // no row, no form
            }
            else
                continue; // printed items that need a computed claim: the print tests
            // For mnuDirect, a selected claim "2400901D" must give frmDirect{IdNum=2400901D},
            // while "2400777 " has no final D after trimming and must give frmDirect{IdNum=NEW}.
            EXPECT_EQ(calls, expected) << at;
            // Status text and pointer are back after every command.
            EXPECT_EQ(w.sbPanel[frmMedicare::StatusProgress]->text(), QString()) << at;
        }
    }
    // The log rows: Payment Entry on every tab, claim form 1 on every tab, the two window items.
    EXPECT_EQ(logs("Open Payment Entry"), 5);
    // One row for each of the five tabs. The same total for Payment Entry shows that it is logged
    // even on tabs where no payment screen opens.
    EXPECT_EQ(logs("Open PhilHealth Form1 Entry"), 5);
    EXPECT_EQ(logs("Open Transmittal Report"), 5);
    EXPECT_EQ(logs("Open Batch Payment Entry"), 5);
    // The toolbar's buttons run the same commands.
    w.ssTabMed->setCurrentIndex(4);
    // The last menu item's calls may still be in the list, so it is emptied before the toolbar
    // check.
    calls.clear();
    w.toolbarButtonClick(frmMedicare::ToolTransmittalReport);
    EXPECT_EQ(calls, QStringList{"frmTransmittalReport{}"});
    // Five rows from the walk plus one from the button.
    EXPECT_EQ(logs("Open Transmittal Report"), 6);
}

// The refusals and the mended selected-row commands.
TEST_P(MainCommandsTest, RowCommandChecksAndMessages)
{
    // The selection is filled by hand and no window is opened, so the commands see exactly these
    // cells.
    Selection s;
    s.tab = 4;
    // The claim number is the fifth cell, index 4, and its final D makes this row a direct filer.
    s.row[ListPosted] = {"LIM, JOSE", "", "", "", "2400901D"};
    ui::ScriptedPrompt prompt;
    // A default host carries the ordinary site rules, under which both posting commands refuse a
    // direct filer.
    const CommandHost host;
    MainCommands::PaymentEntry(s, host);
    MainCommands::ReasonForUnderpayment(s, host);
    EXPECT_EQ(prompt.texts(), (QStringList{"You can't post payments for direct filers.", "You can't post reason for direct filers."}));
    EXPECT_TRUE(calls.isEmpty());
    // Reason for Underpayment on an empty row says so.
    Selection emptyRow;
    emptyRow.tab = 4;
    prompt.clear();
    MainCommands::ReasonForUnderpayment(emptyRow, host);
    EXPECT_EQ(prompt.texts(), QStringList{"Please select the patient's claim first."});
    EXPECT_TRUE(calls.isEmpty());
    CommandHost twq;
    // The same row is used again, so the site rules alone account for the different outcome: under
    // TWQ the direct filer's payment list opens without a message.
    twq.site = startupSiteRules(QStringLiteral("TWQ"));
    prompt.clear();
    MainCommands::PaymentEntry(s, twq);
    EXPECT_EQ(calls, QStringList{"frmPaymentList{IdNum=2400901D}"});
    EXPECT_TRUE(prompt.texts().isEmpty());

    // Returned claims: only a transmitted claim opens.
    calls.clear();
    s.tab = 3;
    // The trailing blank is deliberate test data. The database row holds "2400777", so the lookup
    // has to cope with the blank, while the opened screens are expected to receive the cell text
    // with the blank kept.
    s.row[ListComputed] = {"CRUZ, PEDRO", "2400777 "};
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum) VALUES ('2400777')");
    MainCommands::ReturnedClaims(s, host);
    EXPECT_EQ(prompt.texts(), QStringList{"Patient claim was not yet transmitted!"});
    // The transmission date is the only thing changed between the two calls, so it alone decides
    // whether the claim opens or is refused.
    conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = ? WHERE IDNum = '2400777'", {QDateTime(QDate(2024, 2, 1), QTime(0, 0))});
    MainCommands::ReturnedClaims(s, host);
    EXPECT_EQ(calls, QStringList{"frmDeferredClaims{IdNum=2400777 }"});

    // Slashing logs the claim it opens, not the program's current claim.
    calls.clear();
    // A decoy: if the command took the claim from the session, the log row would carry OTHER. The
    // log query also expects the number without its trailing blank.
    shared::session().CurrentIdNum = QStringLiteral("OTHER");
    MainCommands::Slashing(s, host);
    EXPECT_EQ(calls, QStringList{"frmSlashingInfo{IdNum=2400777 }"});
    EXPECT_EQ(conn().scalar("SELECT IDNum FROM Medicare..tbMedLogs WHERE Remarks = 'Open Slashing for Pharmacy'").toString(), "2400777");

    // CF4 entry and exam results on an empty row open nothing, whatever claim was selected last.
    QStringList started;
    // The handlers stand in for the suite's own screens and write their fields to a local list by
    // reference. They must be removed before this test returns.
    suite::clsCF4::setHandler([&](const suite::clsCF4 &e) {
        started << e.IdNum + "|" + e.StationID + "|" + e.Title + "|" + QString::number(e.nonmodal);
        return true;
    });
    suite::PatientResultsViewer::setHandler([&](const suite::PatientResultsViewer &v) {
        started << v.mvarIDNum + "|" + v.mvarHospNum;
        return true;
    });
    // This remembered claim is the trap for the empty row: neither command may fall back on it,
    // and neither may overwrite it.
    shared::session().SelectedIdNum = QStringLiteral("2400001");
    Selection empty;
    empty.tab = 1;
    empty.row[ListOutPatients] = {"", ""};
    MainCommands::CF4Entry(empty, host);
    MainCommands::ExamResults(empty, host);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(shared::session().SelectedIdNum, "2400001");
    // The results viewer needs a hospital number that the selected row does not hold. With this
    // patient row in place it is expected to receive H77.
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum) VALUES ('2400777', 'H77')");
    MainCommands::CF4Entry(s, host);
    MainCommands::ExamResults(s, host);
    // The parts are claim, station, title and the nonmodal flag, where 0 means modal. The title
    // uses the trimmed claim followed by the name, although the claim itself keeps its blank.
    EXPECT_EQ(started, (QStringList{"2400777 |PHIC|CF4 Entries - 2400777 CRUZ, PEDRO|0", "2400777 |H77"}));
    // Removing the handlers ends the references to the local list, and also sets up the next
    // check: without a handler, CF4 entry must answer with a message.
    suite::clsCF4::setHandler({});
    suite::PatientResultsViewer::setHandler({});
    prompt.clear();
    MainCommands::CF4Entry(s, host);
    EXPECT_EQ(prompt.texts(), QStringList{"The Claim Form 4 entry of the suite is not installed on this workstation."});
}

// With the program's own openers every target of the table opens its screen; a report code the
// catalogue does not know, or a target without an opener, says "not available yet" with its name.
TEST_P(MainCommandsTest, OnlyMissingTargetsSayNotAvailable)
{
    // SetUp left the recorder in place; the default openers have to be back before availability
    // means anything.
    Targets::restoreDefaults();
    // The targets expected to have an opener. A target added with an opener must be entered here
    // too.
    const QSet<QString> served = {"frmView", "frmEntryACR", "frmEntry", "frmOldEntry", "frmDirect", "frmMaternity", "frmForm1Entry", "PrintForm2", "frmMemberAccount", "frmPatientAccount", "frmRVS", "frmUserSetting", "PatientXMLFile",
                                    "frmPHICReceived", "frmViewTransmittal", "frmCancellation", "frmDeferredClaims", "frmBatchUpdateDeniedClaims",
                                    "frmNearlyElapsedClaims", "frmRTHList", "frmTransmittalReport", "frmTransmittalTBDots",
                                    "frmMedComputationACR", "frmMedComputationOPACR", "frmMedComputationNew", "frmMedComputationOPNew", "frmMedComputation", "frmMedComputationOP",
                                    "frmSlashingInfo", "frmVwCompenseMed",
                                    "PrintBlankForm", "frmContinuousPrint", "frmFiledClaimsPrint", "frmClaimForm3", "frmLoadSignatory",
                                    "frmPaymentBatchEntry", "frmPaymentList", "frmReason", "frmPettyCash", "frmLookUp", "frmView2", "frmView3", "frmMandatory",
                                    "frmPurging", "frmDeleteMember", "frmSignatory", "frmSearchLogs", "frmHospInfo",
                                    "frmBuildICD", "frmBuildFilesNew", "frmBuildFiles", "frmBuildFileLogs", "frmBuildFilePHICDoc",
                                    "frmReportList", "frmMonthlySummary", "frmReportFinancial", "frmReportOthers"};
    // Compares in both directions: a listed name must be available, and a name that is not in the
    // set must be unavailable.
    for (const QString &t : Targets::names())
        EXPECT_EQ(Targets::available(t), served.contains(t)) << t.toStdString();
    ui::ScriptedPrompt prompt;
    TargetCall call;
    call.target = QStringLiteral("frmView");
    // a code the catalogue has no report for (84 has none)
    call.caption = QStringLiteral("Reports > Report 84");
    // The target frmView does have an opener, so this case shows that the report code can still
    // make a call unavailable. The message then uses the caption carried by the call.
    call.set(QStringLiteral("WhatReport"), 84);
    Targets::open(call);
    EXPECT_EQ(prompt.texts(), QStringList{"\"Reports > Report 84\" is not available yet."});
    prompt.clear();
    // Every target of the table has its screen now: a target whose opener is taken away says it.
    TargetCall missing;
    missing.target = QStringLiteral("frmDirect");
    // Registering an empty opener removes the existing one. This call carries no caption of its
    // own, so the message is expected to use the target's general caption.
    Targets::registerOpener(missing.target, {});
    EXPECT_FALSE(Targets::available(missing.target));
    Targets::open(missing);
    EXPECT_EQ(prompt.texts(), QStringList{"\"" + Targets::caption(missing.target) + "\" is not available yet."});
    // A registered opener replaces the message.
    int opened = 0;
    Targets::registerOpener(missing.target, [&](TargetCall &) { ++opened; });
    Targets::open(missing);
    EXPECT_EQ(opened, 1);
    // The prompts were not cleared since the previous message, so a size of 1 means that the
    // second open added none.
    EXPECT_EQ(prompt.texts().size(), 1);
    // The registered opener refers to the local counter, so it is dropped while that counter still
    // exists.
    Targets::restoreDefaults();
}

INSTANTIATE_DB_TEST(MainCommandsTest);

} // namespace

namespace {

// The window wires the commands: a saved computation takes the row out of the confined list, and
// a failing print is shown by the one guard with the status text, the pointer and the statement's
// work rows put back.
TEST_P(MainCommandsTest, WindowAppliesSavedEntryAndGuardsFailures)
{
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(0);
    const int before = w.listModel(0)->rowCount();
    // At least two rows are needed: one to be removed and one for the selection to move to.
    ASSERT_GT(before, 1);
    w.flexMSHList[0]->setCurrentIndex(w.listModel(0)->index(0, 0));
    const QString first = w.selection().tabClaim();
    ASSERT_FALSE(first.isEmpty());
    // The call is passed by reference, so a recorder can answer as the screen would. Setting
    // SavedEntry tells the window that the computation was saved, which is its cue to take the row
    // out.
    Targets::setRecorder([this](TargetCall &call) {
        calls << describe(call);
        call.results["SavedEntry"] = true;
    });
    ui::ScriptedPrompt prompt;
    w.runMenuCommand("mnuAutomaticComputation");
    EXPECT_EQ(calls, QStringList{"frmMedComputationACR{IdNum=" + first + "}"});
    EXPECT_EQ(w.listModel(0)->rowCount(), before - 1);
    // The selection must no longer point at the removed claim, or the next command would act on a
    // row that is gone.
    EXPECT_NE(w.selection().tabClaim(), first);

    // Replaces the first recorder with one that fails in the middle of opening, after the command
    // has begun its work.
    Targets::setRecorder([](TargetCall &) { throw db::Error(QStringLiteral("the report server went away")); });
    w.toolbarButtonClick(frmMedicare::ToolStatementOfAccounts);
    // An assertion that stops the test, because the next line reads element 0. The same prompt
    // object covers the saved computation above, so one request in total also means that step
    // showed nothing.
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.endsWith("the report server went away"));
    EXPECT_EQ(w.sbPanel[frmMedicare::StatusProgress]->text(), QString());
    // Qt returns null only when no override cursor is left on its stack, so a wait cursor that was
    // set but not restored would be caught here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepCharges").toInt(), 0);
}

} // namespace

namespace {

// With the program's own openers the statement of accounts reaches the report viewer with its
// code, claim and user.
TEST_P(MainCommandsTest, StatementOpensTheReportViewer)
{
    // The real viewer has to open, so the recorder from SetUp is taken out first.
    Targets::restoreDefaults();
    QTemporaryDir folder;
    QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
    QDir().mkpath(folder.filePath("REPORTS"));
    // The report files are copied into a temporary program folder, so the viewer reads and writes
    // there and the source tree stays untouched.
    for (const QString &f : src.entryList(QDir::Files))
        QFile::copy(src.filePath(f), folder.filePath("REPORTS/" + f));
    reports::resetViewerServices();
    // Both services hold a reference to the local folder object, so they must be reset before the
    // test returns.
    reports::viewerServices().programFolder = [&folder] { return folder.path(); };
    reports::viewerServices().outputFolder = [&folder] { return folder.path(); };
    auto account = std::make_unique<suite::UserAccount>(&conn());
    suite::UserInfo user;
    user.EmployeeID = QStringLiteral("CLERK9");
    account->signInAs(user);
    // Ownership of the account moves to the suite here. The account was built on this test's
    // connection, which is why the active user is cleared again at the end.
    suite::setActiveUser(std::move(account));
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(0);
    w.flexMSHList[0]->setCurrentIndex(w.listModel(0)->index(0, 0));
    const QString claim = w.selection().tabClaim();
    ASSERT_FALSE(claim.isEmpty());
    ui::ScriptedPrompt prompt;
    QString title, idNum;
    int code = 0;
    QTimer closer;
    // A modal viewer holds up the toolbar call until it is closed, so the check has to run from a
    // timer inside the viewer's event loop. Each tick looks for an active modal frmView and does
    // nothing until there is one.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *view = qobject_cast<reports::frmView *>(QApplication::activeModalWidget());
        if (!view)
            return;
        // Stopped first, so that no later tick handles the view a second time.
        closer.stop();
        // The values are copied before closing, because the view may no longer exist once the
        // toolbar call returns.
        title = view->windowTitle();
        code = view->WhatReport;
        idNum = view->IdNum;
        view->close();
    });
    // Must start before the click below, since that call does not return while the viewer is open.
    closer.start(20);
    w.toolbarButtonClick(frmMedicare::ToolStatementOfAccounts);
    // If no viewer ever appeared, the code would still be 0 and the claim empty, so these checks
    // also prove that it opened.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(idNum, claim);
    EXPECT_EQ(title, "Statement of Accounts");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(" | ").toStdString();
    // The statement's work rows must be gone after a normal run too. On failure the message shows
    // a leftover row's claim and user; COALESCE is needed because joining text with a NULL user
    // would make the whole result NULL.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepCharges").toInt(), 0)
        << conn().scalar("SELECT IDNum || '/' || COALESCE(UserID, 'NULL') FROM Medicare..tbMedRepCharges").toString().toStdString();
    suite::setActiveUser(nullptr);
    // Drops the lambdas that refer to the temporary folder before that folder is destroyed at the
    // end of the test.
    reports::resetViewerServices();
}

} // namespace
