#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"
#include "platform/db/Error.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RecordsetModel.h"
#include "server/demo/patients.h"
#include "shared/HospitalSettings.h"
#include "shared/ProgramVersion.h"
#include "shared/Session.h"
#include "startup/MainMenuTree.h"
#include "startup/frmMedicare.h"
#include "startup/Targets.h"
#include "support/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace startup;
using namespace shared::money_literals;
using Answer = ui::Prompt::Answer;

namespace {

class frmMedicareTest : public testing_support::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        server::demo::seedSamplePatientLists(conn());
        shared::hospital().ClientName = QStringLiteral("GEN");
    }
    void TearDown() override
    {
        window_.reset();
        ProgramStateTest::TearDown();
    }
    frmMedicare &open(const StartupSiteRules &site = {})
    {
        window_ = std::make_unique<frmMedicare>(site);
        window_->onUnload = [this] { ++unloads_; };
        return *window_;
    }
    static void allRights(shared::Session &s)
    {
        s.RightDataEntry = s.RightAutomaticComputation = s.RightPaymentEntry = s.RightSOAComplete = s.RightClaimForm34 = s.RightClaimForm2 =
            s.RightReasonUnderpayment = s.RightIndividualTagging = s.RightForm1Entry = s.RightTransmittalReport = true;
    }
    static void selectRow(QTableView *grid, int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }
    static int rowOf(frmMedicare &w, int tab, const QString &id)
    {
        const ui::RecordsetModel *m = w.listModel(tab);
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->cellText(r, claimColumn(tab)) == id)
                return r;
        return -1;
    }
    std::unique_ptr<frmMedicare> window_;
    int unloads_ = 0;
};

TEST_P(frmMedicareTest, FrameMenusAndLoadState)
{
    // A hospital whose keyed switch "2" is missing (every new database has it on).
    conn().execute("DELETE FROM Medicare..tbMedSwitch WHERE IDKey = '2'");
    frmMedicare &w = open();
    ASSERT_EQ(w.ssTabMed->count(), 5);
    EXPECT_EQ(w.ssTabMed->tabText(2), "&3. Discharge");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.findChild<QTableView *>(QStringLiteral("flexMSHList_%1").arg(i)), w.flexMSHList[i]);
        EXPECT_FALSE(w.cmdSearch[i]->isEnabled());
        EXPECT_EQ(w.txtSearch[i]->maxLength(), 15);
        EXPECT_EQ(w.frmMain[i]->isEnabled(), i == 0);
        // Not filled at load: the header and one empty row.
        EXPECT_EQ(w.listModel(i)->rowCount(), 1);
        EXPECT_TRUE(w.listModel(i)->isEmptyList());
    }
    EXPECT_NE(w.findChild<QTableView *>("flexMSHSubList"), nullptr);
    EXPECT_EQ(w.listModel(0)->headerData(4, Qt::Horizontal).toString(), "Admission #");

    // Every item of the tree is there with its caption; the shortcuts are Ctrl+N, F1 and F2.
    int separators = 0;
    for (const MainMenuItem &m : mainMenuTree()) {
        QAction *a = w.menuItem(QString::fromLatin1(m.name));
        ASSERT_NE(a, nullptr) << m.name;
        EXPECT_EQ(w.findChild<QAction *>(QString::fromLatin1(m.name)), a) << m.name;
        if (m.isSeparator())
            ++separators;
        else
            EXPECT_EQ(a->text(), QString::fromUtf8(m.caption));
    }
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(w.menuItem("mnuDirect")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w.menuItem("mnuForm1")->shortcut(), QKeySequence("F1"));
    EXPECT_EQ(w.menuItem("mnuF1Cancellation")->shortcut(), QKeySequence("F2"));
    EXPECT_FALSE(w.isMenuItemVisible("mnuFeeAdjustment"));
    EXPECT_FALSE(w.isMenuItemVisible("mnuViewResults"));
    EXPECT_FALSE(w.isMenuItemVisible("mnuUnclaim")); // the keyed switch "2" is missing
    EXPECT_FALSE(w.menuItem("mnuReason")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuPHICReceived")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuAutoSearch")->isChecked());
    EXPECT_EQ(w.windowTitle(), "ZORVIC PhilHealth v." + shared::programVersion());
    EXPECT_TRUE(w.cmdPrintCM->isHidden());
    EXPECT_EQ(w.cmbType->itemText(0), "ALL");
    EXPECT_EQ(w.cmbType->currentIndex(), 0);
    EXPECT_EQ(w.cmbType->count(), suite::MembershipTypeLib().Types().Count() + 1);
    EXPECT_FALSE(w.chkHemo->isEnabled());
    EXPECT_TRUE(w.chkRecent->isChecked());
    EXPECT_FALSE(w.chkWithPayments->isChecked());
    EXPECT_TRUE(w.optCurrent->isChecked());
    EXPECT_TRUE(w.optPT[0]->isChecked());
}

TEST_P(frmMedicareTest, PrintCMShowsOnlyAtQELT)
{
    frmMedicare &w = open(startupSiteRules("QELT"));
    EXPECT_FALSE(w.cmdPrintCM->isHidden());
}

TEST_P(frmMedicareTest, ListsFillPaintAndGiveTheirClaim)
{
    frmMedicare &w = open();
    w.LoadLists(0);
    EXPECT_EQ(w.listModel(0)->rowCount(), 5);
    EXPECT_EQ(w.PatientListRecordset.RecordCount(), 5);
    const int painted = rowOf(w, 0, "2400101");
    ASSERT_GE(painted, 0);
    EXPECT_EQ(w.listModel(0)->rowColour(painted), lightBlue());
    EXPECT_FALSE(w.listModel(0)->rowColour(rowOf(w, 0, "2400104")).isValid());
    selectRow(w.flexMSHList[0], painted);
    EXPECT_EQ(w.GetIDNUM(), "2400101");

    w.ssTabMed->setCurrentIndex(3);
    w.chkRecent->setChecked(false);
    w.LoadLists(3);
    EXPECT_TRUE(w.flexMSHList[3]->isColumnHidden(kComputedFlagColumn));
    EXPECT_EQ(w.listModel(3)->rowColour(rowOf(w, 3, "2400306")), pink());
    EXPECT_EQ(w.listModel(3)->rowColour(rowOf(w, 3, "2400302")), paleBlue());
    EXPECT_EQ(w.listModel(3)->rowColour(rowOf(w, 3, "2400307")), lightYellow());
    selectRow(w.flexMSHList[3], rowOf(w, 3, "2400302"));
    w.listClicked();
    EXPECT_EQ(w.cf3IdNum, "2400302");
    EXPECT_TRUE(w.menuItem("mnuCF3MCP")->isEnabled());

    // The discharged tab: the sub-list follows the patient, the claim comes from the sub-list.
    w.ssTabMed->setCurrentIndex(2);
    w.LoadLists(2);
    ASSERT_GT(w.listModel(2)->rowCount(), 1);
    for (int r = 0; r < w.listModel(2)->rowCount(); ++r)
        if (w.listModel(2)->cellText(r, 2) == "S-000111")
            selectRow(w.flexMSHList[2], r);
    EXPECT_EQ(w.subListModel()->rowCount(), 2);
    selectRow(w.flexMSHSubList, 1);
    EXPECT_EQ(w.GetIDNUM(), "2300301");

    // A search that finds nothing: header and one empty row, no claim, boxes disabled.
    w.ssTabMed->setCurrentIndex(4);
    w.txtSearch[4]->setText("ZZZ");
    w.LoadLists(4);
    EXPECT_TRUE(w.listModel(4)->isEmptyList());
    EXPECT_EQ(w.listModel(4)->headerData(6, Qt::Horizontal).toString(), "Refiled");
    EXPECT_EQ(w.GetIDNUM(), "");
    w.listFocus();
    EXPECT_FALSE(w.chkRT->isEnabled());
}

TEST_P(frmMedicareTest, CommandsFollowTabRightsAndSite)
{
    frmMedicare &w = open(startupSiteRules("QJ"));
    // No rights: only what the rules give for nobody.
    for (int tab = 0; tab < 5; ++tab) {
        w.EnableDisableOptions(tab);
        for (int b : {3, 4, 5, 7, 9, 10, 11, 12})
            EXPECT_FALSE(w.tbButton[b]->isEnabled()) << tab << " " << b;
    }
    w.EnableDisableOptions(0);
    EXPECT_FALSE(w.tbButton[3]->isEnabled()); // QJ does not bypass the data-entry right
    allRights(shared::session());
    w.EnableDisableOptions(0);
    EXPECT_TRUE(w.tbButton[3]->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuMedicareDataEntry")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuMedicareClaim")->isEnabled());
    w.EnableDisableOptions(4);
    EXPECT_TRUE(w.tbButton[11]->isEnabled());
    EXPECT_TRUE(w.tbButton[7]->isEnabled());
    EXPECT_FALSE(w.tbButton[4]->isEnabled());
    EXPECT_FALSE(w.tbButton[5]->isEnabled());
    shared::session().RightClaimForm2 = false;
    w.EnableDisableOptions(4);
    EXPECT_FALSE(w.tbButton[11]->isEnabled());

    // Tab switch rules.
    w.ssTabMed->setCurrentIndex(4);
    EXPECT_TRUE(w.menuItem("mnuReason")->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuPHICReceived")->isEnabled());
    EXPECT_TRUE(w.frmMain[4]->isEnabled());
    EXPECT_FALSE(w.frmMain[0]->isEnabled());
    w.ssTabMed->setCurrentIndex(1);
    EXPECT_FALSE(w.menuItem("mnuReason")->isEnabled());

    // A row click on the confined list: the computation needs the right and a claim form 1.
    w.ssTabMed->setCurrentIndex(0);
    w.LoadLists(0);
    selectRow(w.flexMSHList[0], rowOf(w, 0, "2400104"));
    w.listClicked();
    EXPECT_FALSE(w.tbButton[4]->isEnabled());
    selectRow(w.flexMSHList[0], rowOf(w, 0, "2400101"));
    w.listClicked();
    EXPECT_TRUE(w.tbButton[4]->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuAutomaticComputation")->isEnabled());
    shared::session().RightAutomaticComputation = false;
    w.listClicked();
    EXPECT_FALSE(w.tbButton[4]->isEnabled());
}

TEST_P(frmMedicareTest, ToolbarRunsTheMenuCommands)
{
    allRights(shared::session());
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(4);
    int entries = 0;
    w.setCommand("mnuPaymentEntry", [&] { ++entries; });
    w.toolbarButtonClick(7);
    EXPECT_EQ(entries, 1);
    int computations = 0;
    w.setCommand("mnuAutomaticComputation", [&] { ++computations; });
    ASSERT_FALSE(w.tbButton[4]->isEnabled());
    w.toolbarButtonClick(4); // disabled on the posted tab: nothing runs
    EXPECT_EQ(computations, 0);
    // Enabled (a confined claim with its claim form 1 chosen): it runs the computation command.
    w.ssTabMed->setCurrentIndex(0);
    w.LoadLists(0);
    selectRow(w.flexMSHList[0], rowOf(w, 0, "2400101"));
    w.listClicked();
    ASSERT_TRUE(w.tbButton[4]->isEnabled());
    w.toolbarButtonClick(4);
    EXPECT_EQ(computations, 1);
    ui::ScriptedPrompt prompt;
    // Manual Posting tells where payments are posted; a separator does nothing.
    w.toolbarButtonClick(1);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("Payment Entry")) << prompt.texts().first().toStdString();
    prompt.clear();
    w.toolbarButtonClick(2);
    EXPECT_TRUE(prompt.requests().isEmpty());
    // Medicare Fee Update stays disabled and says why to the pointer; so does Individual Tagging
    // away from the posted list.
    EXPECT_FALSE(w.tbButton[5]->isEnabled());
    EXPECT_TRUE(w.tbButton[5]->toolTip().contains("not offered")) << w.tbButton[5]->toolTip().toStdString();
    EXPECT_FALSE(w.menuItem("mnuPHICReceived")->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuPHICReceived")->toolTip().contains("5. Posted")) << w.menuItem("mnuPHICReceived")->toolTip().toStdString();
    QStringList opened;
    startup::Targets::setRecorder([&](startup::TargetCall &call) { opened << call.target; });
    w.toolbarButtonClick(12);
    startup::Targets::setRecorder({});
    EXPECT_EQ(opened, QStringList{"frmTransmittalReport"});
    // Exit closes the program as the close box does: it asks first, and No keeps it open.
    w.show();
    prompt.answer(Answer::No);
    w.menuItem("mnuExit")->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure to close the Medicare program?"});
    EXPECT_TRUE(w.isVisible());
    // Build File > Employers tells where employers are kept.
    prompt.clear();
    w.runMenuCommand("mnu_Employer");
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("Delete Employer")) << prompt.texts().first().toStdString();
}

TEST_P(frmMedicareTest, SearchBoxesFiltersAndAutoSearch)
{
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(1);
    QTest::keyClicks(w.txtSearch[1], "dela'cruz");
    EXPECT_EQ(w.txtSearch[1]->text(), "DELA CRUZ");
    EXPECT_TRUE(w.cmdSearch[1]->isEnabled());
    w.txtSearch[1]->clear();
    {
        // The sixteenth key is refused naming the box by its frame's caption.
        ui::ScriptedPrompt refused;
        refused.answer(ui::Prompt::Answer::Ok);
        QTest::keyClicks(w.txtSearch[1], "1234567890123456");
        EXPECT_EQ(w.txtSearch[1]->text().size(), 15);
        ASSERT_EQ(refused.texts().size(), 1);
        EXPECT_EQ(refused.texts().first(),
                  QStringLiteral("C. Type Lastname or OPD no. to search takes at most 15 characters: \"1234567890123456\" has 16."));
    }

    w.txtSearch[1]->clear();
    for (QPushButton *b : w.cmdSearch)
        b->setEnabled(false);
    w.optMale[0]->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.cmdSearch[i]->isEnabled(), i == 1) << i;
    w.cmdSearch[1]->click();
    EXPECT_FALSE(w.cmdSearch[1]->isEnabled());
    EXPECT_EQ(w.listModel(1)->rowCount(), 1); // today's male visit

    w.runMenuCommand("mnuAutoSearch");
    EXPECT_TRUE(w.menuItem("mnuAutoSearch")->isChecked());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.cmdSearch[i]->isEnabledTo(w.frmMain[i])) << i;
    w.optAll[0]->click(); // reloads at once
    EXPECT_EQ(w.listModel(1)->rowCount(), 3);
    QTest::keyClicks(w.txtSearch[1], "mend");
    EXPECT_EQ(w.listModel(1)->cellText(0, 1), "1100201B");
    w.runMenuCommand("mnuAutoSearch");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(w.cmdSearch[i]->isEnabledTo(w.frmMain[i])) << i;

    // Enter in the search box searches.
    w.ssTabMed->setCurrentIndex(0);
    w.txtSearch[0]->setText("2400105");
    QTest::keyClick(w.txtSearch[0], Qt::Key_Return);
    EXPECT_EQ(w.listModel(0)->rowCount(), 1);
    EXPECT_EQ(w.listModel(0)->cellText(0, 4), "2400105");
}

TEST_P(frmMedicareTest, TreatmentBoxesWriteTheSelectedClaimsOwnTable)
{
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(1);
    w.optCurrent->setChecked(true);
    w.LoadLists(1);
    selectRow(w.flexMSHList[1], rowOf(w, 1, "1100201B"));
    w.listFocus();
    ASSERT_TRUE(w.chkRT->isEnabled());
    w.chkRT->click();
    EXPECT_EQ(conn().scalar("SELECT IsRadiotherapy FROM Patient_Data..tbOutPatient WHERE IDNum = '1100201B'").toInt(), 1);

    // The computed tab's out-patient claim is written to the out-patient table.
    w.ssTabMed->setCurrentIndex(3);
    w.chkRecent->setChecked(false);
    w.optInOut[1]->setChecked(true);
    w.LoadLists(3);
    selectRow(w.flexMSHList[3], rowOf(w, 3, "1100204B"));
    w.listFocus();
    w.chkChemo->click();
    EXPECT_EQ(conn().scalar("SELECT IsChemo FROM Patient_Data..tbOutPatient WHERE IDNum = '1100204B'").toInt(), 1);

    // Switching tabs unchecks the boxes and writes nothing.
    w.ssTabMed->setCurrentIndex(0);
    EXPECT_FALSE(w.chkChemo->isChecked());
    EXPECT_EQ(conn().scalar("SELECT IsChemo FROM Patient_Data..tbOutPatient WHERE IDNum = '1100204B'").toInt(), 1);

    // The discharged tab writes the confinement chosen in the sub-list.
    w.ssTabMed->setCurrentIndex(2);
    w.LoadLists(2);
    for (int r = 0; r < w.listModel(2)->rowCount(); ++r)
        if (w.listModel(2)->cellText(r, 2) == "S-000112")
            selectRow(w.flexMSHList[2], r);
    selectRow(w.flexMSHSubList, 0);
    w.subListFocus();
    w.chkHemo->click();
    EXPECT_EQ(conn().scalar("SELECT IsHemodialysis FROM Patient_Data..tbPatient WHERE IDNum = '2400304'").toInt(), 1);

    // A search that lists nobody: no claim is selected, so nothing shows ticked (and nothing is written).
    ASSERT_TRUE(w.chkHemo->isChecked());
    w.txtSearch[2]->setText(QStringLiteral("ZZNOBODY"));
    w.cmdSearch[2]->click();
    w.listFocus();
    EXPECT_FALSE(w.chkHemo->isEnabled());
    EXPECT_FALSE(w.chkHemo->isChecked());
    EXPECT_EQ(conn().scalar("SELECT IsHemodialysis FROM Patient_Data..tbPatient WHERE IDNum = '2400304'").toInt(), 1);
}

TEST_P(frmMedicareTest, DirectFilingDeletionAsksFirst)
{
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(4);
    w.optPT[2]->setChecked(true);
    w.LoadLists(4);
    ASSERT_EQ(w.listModel(4)->rowCount(), 2);
    selectRow(w.flexMSHList[4], 0);
    ui::ScriptedPrompt prompt;
    prompt.answer(Answer::No);
    w.listDoubleClicked();
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure you want to delete this record?"});
    EXPECT_EQ(w.listModel(4)->rowCount(), 2);
    prompt.answer(Answer::Yes);
    w.listDoubleClicked();
    EXPECT_EQ(w.listModel(4)->rowCount(), 1);
    EXPECT_FALSE(w.cmdSearch[4]->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '2400501D'").toInt(), 0);

    // Not a direct filer: double-clicking asks nothing and deletes nothing.
    prompt.clear();
    w.optPT[0]->setChecked(true);
    w.LoadLists(4);
    w.listDoubleClicked();
    EXPECT_TRUE(prompt.requests().isEmpty());
}

// A direct filing whose doctor has a PhilHealth payment recorded (the hospital that takes direct
// filers' payments) is not deleted from the posted list: the clerk is told, naming the doctor and
// the receipt, and the filing, its fee line and the payment stay. Taken back in the doctors'
// payment dialog, the filing goes.
TEST_P(frmMedicareTest, ADirectFilingWhoseDoctorWasPaidIsNotDeleted)
{
    const QString id = QStringLiteral("2400501D");
    {
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        claim.Doctors.Physicians.Add(1, QStringLiteral("REYES, ANA"), QStringLiteral("D7"), QStringLiteral("DAILY VISITS"), QDateTime(), 2000_php,
                                     1200_php, 800_php, {}, {});
        claim.Save();
    }
    // The cashier's receipt of PhilHealth's cheque.
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR-0501', 'PH', 'PHIC', 5000)");
    auto pay = [&](const char *amount) {
        payments::DoctorPaymentLogic dialog(conn(), payments::paymentSiteRules(QStringLiteral("TWQ")), QStringLiteral("CLERK01"));
        dialog.IDNumber = id;
        dialog.ORNumber = QStringLiteral("OR-0501");
        dialog.DatePaid = QDate(2024, 6, 3);
        dialog.load();
        ASSERT_EQ(dialog.rows.size(), 1);
        ASSERT_TRUE(dialog.confirmCell(0, payments::DoctorPaymentLogic::ColPayment, QString::fromLatin1(amount)));
        ASSERT_TRUE(dialog.save());
    };
    pay("1,200.00");
    frmMedicare &w = open();
    w.ssTabMed->setCurrentIndex(4);
    w.optPT[2]->setChecked(true);
    w.LoadLists(4);
    const int row = rowOf(w, 4, id);
    ASSERT_GE(row, 0);
    selectRow(w.flexMSHList[4], row);
    ui::ScriptedPrompt prompt;
    prompt.answer(Answer::Yes);
    emit w.flexMSHList[4]->doubleClicked(w.flexMSHList[4]->currentIndex());
    ASSERT_EQ(prompt.requests().size(), 2);
    EXPECT_EQ(prompt.requests()[0].text, "Are you sure you want to delete this record?");
    EXPECT_TRUE(prompt.requests()[1].text.contains("Dr. REYES, ANA was paid 1,200.00 by PhilHealth under OR # OR-0501 on claim 2400501D"))
        << prompt.requests()[1].text.toStdString();
    EXPECT_GE(rowOf(w, 4, id), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toInt(), 1);
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT Payment FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = 'OR-0501'", {id})),
              1200_php);

    prompt.clear();
    prompt.answer(Answer::Yes); // "... was paid 1,200.00 under OR # OR-0501 ... Do you want to take this payment back?"
    pay("0");
    prompt.clear();
    prompt.answer(Answer::Yes);
    selectRow(w.flexMSHList[4], rowOf(w, 4, id));
    emit w.flexMSHList[4]->doubleClicked(w.flexMSHList[4]->currentIndex());
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure you want to delete this record?"});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toInt(), 0);
}

// A command that fails on a database error tells the clerk which command and why, through the
// prompt; the hourglass and the progress text are gone, and the window goes on working: a menu
// command, a button and a double-click on a list.
TEST_P(frmMedicareTest, AFailingCommandIsShownAndTheWindowGoesOn)
{
    frmMedicare &w = open();
    w.show();
    bool down = true;
    PatientListSource source = claimLibraryListSource();
    const auto confined = source.confined;
    source.confined = [&](const QString &text, const db::PageRequest &page) {
        if (down)
            throw db::Error(QStringLiteral("server closed the connection unexpectedly"));
        return confined(text, page);
    };
    w.setListSource(source);
    ui::ScriptedPrompt prompt;

    w.menuItem("mnuRefresh")->trigger();
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "\"Refresh\" (frmMedicare.mnuRefresh) could not be completed.\n\n"
                                         "server closed the connection unexpectedly");
    EXPECT_EQ(prompt.requests()[0].title, "Error");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.sbPanel[1]->text(), "");
    EXPECT_TRUE(w.listModel(0)->isEmptyList());

    w.txtSearch[0]->setText("SAMPLE");
    ASSERT_TRUE(w.cmdSearch[0]->isEnabled());
    w.cmdSearch[0]->click();
    ASSERT_EQ(prompt.requests().size(), 2);
    EXPECT_TRUE(prompt.requests()[1].text.startsWith("\"Search\" (frmMedicare.cmdSearch_0) could not be completed.\n\n"));

    down = false;
    w.txtSearch[0]->clear();
    w.menuItem("mnuRefresh")->trigger();
    EXPECT_EQ(prompt.requests().size(), 2);
    EXPECT_FALSE(w.listModel(0)->isEmptyList());

    // Deleting a direct filing whose rows cannot be deleted.
    w.ssTabMed->setCurrentIndex(4);
    w.optPT[2]->setChecked(true);
    w.LoadLists(4);
    selectRow(w.flexMSHList[4], 0);
    conn().execute("DROP TABLE Medicare..tbMedDiagnosis");
    prompt.clear();
    prompt.answer(Answer::Yes);
    emit w.flexMSHList[4]->doubleClicked(w.flexMSHList[4]->currentIndex());
    ASSERT_EQ(prompt.requests().size(), 2);
    EXPECT_EQ(prompt.requests()[0].text, "Are you sure you want to delete this record?");
    EXPECT_TRUE(prompt.requests()[1].text.startsWith("frmMedicare.flexMSHList_4 could not be completed.\n\n")) << prompt.requests()[1].text.toStdString();
    EXPECT_EQ(w.listModel(4)->rowCount(), 2); // nothing was deleted
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(unloads_, 0);
}

TEST_P(frmMedicareTest, ClosingAsksAndEscapeCloses)
{
    frmMedicare &w = open();
    w.show();
    ui::ScriptedPrompt prompt;
    prompt.answer(Answer::No);
    QTest::keyClick(w.txtSearch[0], Qt::Key_Escape);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "Are you sure to close the Medicare program?");
    EXPECT_EQ(prompt.requests()[0].title, "MESSAGE");
    EXPECT_EQ(prompt.requests()[0].buttons, ui::Prompt::Buttons::YesNo);
    EXPECT_EQ(prompt.requests()[0].defaultAnswer, Answer::No); // a stray Enter keeps the program open
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(unloads_, 0);
    prompt.answer(Answer::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(unloads_, 1);
}

TEST_P(frmMedicareTest, NoticesFollowTheirSettings)
{
    {
        frmMedicare &w = open();
        EXPECT_FALSE(w.TimerRTH->isActive());
        EXPECT_FALSE(w.notificationShown());
    }
    shared::hospital().isAllowShowElapsedClaims = true;
    shared::hospital().isAllowShowRTHClaims = true;
    frmMedicare &w = open();
    EXPECT_TRUE(w.TimerRTH->isActive());
    EXPECT_EQ(w.TimerRTH->interval(), 55000);
    EXPECT_TRUE(w.notificationShown()); // two claims near the end of their filing period
    EXPECT_TRUE(w.timerImg->isActive());
    EXPECT_TRUE(shared::hospital().ServerDate.isValid());
    EXPECT_FALSE(w.rthShown()); // nothing checks before the first tick
    w.CheckRTHClaims();
    EXPECT_TRUE(w.rthShown());
    EXPECT_TRUE(w.TimerImg2->isActive());
    conn().execute("UPDATE Medicare..tbMedPatient SET isTagRTH = 0");
    w.CheckRTHClaims();
    EXPECT_FALSE(w.rthShown());
    EXPECT_FALSE(w.TimerImg2->isActive());

    // Dealing with the nearly elapsed claims and closing their window hides the notice.
    startup::Targets::setRecorder([&](startup::TargetCall &) { conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = ?", {QDateTime::currentDateTime()}); });
    w.btnNotification->click();
    startup::Targets::setRecorder({});
    EXPECT_FALSE(w.notificationShown());
    EXPECT_FALSE(w.timerImg->isActive());
}

INSTANTIATE_DB_TEST(frmMedicareTest);

} // namespace
