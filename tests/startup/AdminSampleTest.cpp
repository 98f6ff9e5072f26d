// The administrator's windows from the main window on the sample database: the supervisor
// withdraws the clerk's rights, saves the hospital information, purges a tagged claim, adds and
// activates a signatory, deletes an unused member and prints a claim's activity log.
#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "admin/menus/frmUserSetting.h"
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSearchLogs.h"
#include "admin/records/frmSignatory.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "startup/PatientLists.h"
#include "SampleFixture.h"
#include "support/GridColumnsCheck.h"
#include "support/ProgramReportFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using ui::Prompt;

// Runs `step` once on the window of type W as soon as it is the active modal window.
template <class W>
void onModal(QTimer &timer, std::function<void(W &)> step)
{
    // The timer must be running before the command that opens the window, because that command
    // waits in the window's own event loop until it closes. The ticks arrive inside that loop,
    // every 20 ms.
    timer.setInterval(20);
    // The timer is held by reference and `step` by copy, so the caller's timer and whatever `step`
    // captures by reference must outlive the menu command. The connection ends with the timer.
    QObject::connect(&timer, &QTimer::timeout, [&timer, step] {
        // With no modal window, or one of another type, the cast gives null and polling goes on.
        // If W never opens, `step` never runs, so a test needs a check on something `step` sets.
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            // Stopped before `step` runs: a step may open a further modal window whose event loop
            // would let this timer fire again and repeat the step inside itself.
            timer.stop();
            step(*w);
        }
    });
    timer.start();
}

// Answers the first row whose text in `column` equals `text` exactly, or -1 when there is none.
// Cells without an item are passed over, as item() gives null for them.
int rowWith(const QTableWidget *grid, int column, const QString &text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text() == text)
            return r;
    return -1;
}

// Holds what the administrator tests share: choosing who signs in, triggering a menu item and
// reading two of the clerk's rights off the main window. The helpers use window_, so
// startProgram() must have succeeded first. A window opened from the menu blocks the test, so its
// steps are set up with onModal before the trigger.
class AdminSampleTest : public testing_support::SampleTest {
protected:
    void signInAs(const QString &user)
    {
        // Set before startProgram(), which then signs in through this function. `user` is captured
        // by value because the function runs after signInAs has returned.
        suite::UserAccount::setSignIn([user](suite::UserStore &store, const QString &dept) {
            return store.verifyUser(user, testing_support::kSamplePassword, dept);
        });
    }
    // Opens the computation of a current-era discharged claim with its claim form 1 and answers
    // whether its Recompute is enabled (1) or not (0); -1 when no computation window opened.
    int recomputeOfADischargedClaim()
    {
        ui::ScriptedPrompt prompt;
        window_->ssTabMed->setCurrentIndex(startup::TabDischarge);
        window_->LoadLists(startup::TabDischarge);
        auto *model = window_->listModel(startup::TabDischarge);
        bool found = false;
        // Each row is made current before its claim is read from the selection. The loop stops as
        // soon as `found` is set, which leaves the matching claim selected for the menu command
        // below.
        for (int r = 0; r < model->rowCount() && !found; ++r) {
            window_->flexMSHList[startup::TabDischarge]->setCurrentIndex(model->index(r, 0));
            const QString c = window_->selection().tabClaim();
            const QDateTime admitted = db::toDateTime(conn().scalar("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = ?", {c}));
            const bool form1 = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = ?", {c}).toInt() > 0;
            // A claim admitted on 28 February 2019 is passed over; one admitted on 1 March 2019 is
            // taken if it has a claim form 1. A missing admission date also rules a claim out.
            found = admitted.isValid() && admitted.date() >= QDate(2019, 3, 1) && form1;
        }
        if (!found)
            return -1;
        // Keeps -1 unless the computation window becomes the active modal window.
        int recompute = -1;
        QTimer closer;
        // Unlike onModal, this timer keeps running after its first hit, so dialogs before or after
        // the computation are closed too. Any left open would keep the menu command from
        // returning.
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *c = qobject_cast<claims::computation::ComputationWindow *>(modal)) {
                // Read before reject(), while the window still stands as the program set it up for
                // this claim.
                recompute = c->cmdRecompute->isEnabled() ? 1 : 0;
                c->reject();
            } else if (auto *other = qobject_cast<QDialog *>(modal)) {
                other->reject();
            }
        });
        closer.start();
        window_->runMenuCommand(QStringLiteral("mnuAutomaticComputation"));
        return recompute;
    }
    bool paymentEntryOnThePostedList()
    {
        window_->ssTabMed->setCurrentIndex(startup::TabPosted);
        return window_->menuItem("mnuPaymentEntry")->isEnabled();
    }
    void trigger(const char *item)
    {
        QAction *a = window_->menuItem(QLatin1String(item));
        // A failed ASSERT leaves this helper but not the test that called it, so the tests go on
        // to check that their window was really driven.
        ASSERT_TRUE(a) << item;
        a->trigger();
    }
};

TEST_P(AdminSampleTest, WithdrawnRightsTakeEffectWhenTheClerkSignsIn)
{
    signInAs("CLERK01");
    ASSERT_TRUE(startProgram());
    // Both rights are seen to work before they are withdrawn. Otherwise the disabled state at the
    // end could have come from the sample data and not from the supervisor's change.
    EXPECT_TRUE(paymentEntryOnThePostedList());
    EXPECT_EQ(recomputeOfADischargedClaim(), 1);

    delete window_.data();
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    bool drove = false;
    QTimer timer;
    onModal<admin::frmUserSetting>(timer, [&](admin::frmUserSetting &w) {
        drove = true;
        // The employee is chosen first, so that the grids below hold the clerk's rights and the
        // save is made for the clerk.
        w.chooseEmployee(rowWith(w.grdUsers, 1, "CLERK01"));
        const std::pair<int, const char *> withdrawn[] = {{admin::GroupFile, "13"}, {admin::GroupSpecialButtons, "211"}};
        for (const auto &[group, code] : withdrawn) {
            QTableWidget *grid = w.grids[group];
            const int row = rowWith(grid, 1, QLatin1String(code));
            // The row is found by its code in column 1, but the click lands on column 0. It goes
            // to the viewport because visualItemRect answers in viewport coordinates. The click
            // changes the present state, so it withdraws a right only if the clerk held it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
        }
        w.cmdSave->click();
    });
    trigger("mnuUserSetting");
    ASSERT_TRUE(drove);
    // The stored right is checked before the clerk signs in again, which separates a failed save
    // from a program start that ignores it.
    EXPECT_FALSE(shared::HasMenuRight(conn(), "CLERK01", "211"));

    // The clerk signs in: Payment Entry is disabled, and so is the computation's Recompute.
    delete window_.data();
    signInAs("CLERK01");
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(paymentEntryOnThePostedList());
    EXPECT_FALSE(shared::session().RightPaymentEntry);
    EXPECT_EQ(recomputeOfADischargedClaim(), 0);
}

TEST_P(AdminSampleTest, HospitalInformationIsUsedAtOnce)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    ui::ScriptedPrompt prompt;
    QTimer timer;
    onModal<admin::frmHospInfo>(timer, [](admin::frmHospInfo &w) {
        // The window must open with the stored account name, checked before anything is changed.
        EXPECT_EQ(w.txtHospInfo[admin::frmHospInfo::AccountName]->text(), "SAMPLE GENERAL HOSPITAL (OWN ACCOUNT)");
        w.txtHospInfo[admin::frmHospInfo::PCF]->setText("2,500.75");
        w.txtHospInfo[admin::frmHospInfo::Administrator]->setText("DR. NEW SAMPLE ADMIN");
        w.cmdSave->click();
    });
    trigger("mnuHospitalInfo");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
    // "2,500.75" is typed with its thousands comma and must be read as 2,500 × 100 + 75 = 250,075
    // centavos. The shared hospital record is read without a new start of the program, which is
    // what shows the save took effect at once.
    EXPECT_EQ(shared::hospital().PCF, shared::Money::fromCentavos(250075));
    EXPECT_EQ(shared::hospital().HospitalAdministrator, "DR. NEW SAMPLE ADMIN");
}

TEST_P(AdminSampleTest, PurgingRemovesATaggedSampleClaim)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    ui::ScriptedPrompt prompt;
    QString purged;
    QTimer timer;
    onModal<admin::frmPurging>(timer, [&](admin::frmPurging &w) {
        // The start date is moved back before the search, so that the sample's older claims fall
        // within it.
        w.DTstart->setDate(QDate(2000, 1, 1));
        w.cmdSearch->click();
        ASSERT_GE(w.gridPurging->rowCount(), 4); // a tagged claim of each category
        w.gridPurging->setCurrentCell(0, 2);
        // The claim number is copied before the deletion, since the row cannot be relied on
        // afterwards. The Yes is also given beforehand, because the click on Delete asks its
        // question before it returns.
        purged = w.gridPurging->item(0, 2)->text();
        prompt.answer(Prompt::Answer::Yes);
        w.cmdDelete->click();
        w.cmdClose->click();
    });
    trigger("mnuPurging");
    ASSERT_FALSE(purged.isEmpty());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {purged}).toInt(), 0);
    // Text 0 is the question and text 1 the result. value(1) gives an empty string if fewer texts
    // came, so the check fails without reading past the end.
    EXPECT_TRUE(prompt.texts().value(1).endsWith(" was successfully deleted")) << prompt.texts().join('|').toStdString();
}

TEST_P(AdminSampleTest, ASignatoryAddedAndActivatedIsPrinted)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    QTimer timer;
    onModal<admin::frmSignatory>(timer, [](admin::frmSignatory &w) {
        // Replaces the way the entry window is shown: it is filled and saved within this call,
        // with no second modal loop to drive. The answer tells the list whether something was
        // saved.
        w.showEntry = [](admin::frmEntrySignatory &entry) {
            entry.show();
            entry.txtSignatory[0]->setText("DR. NEW SAMPLE SIGNATORY");
            entry.txtSignatory[1]->setText("OFFICER IN CHARGE");
            entry.txtSignatoryEmpCode->setText("SG09");
            entry.cmdSave->click();
            return entry.Updated();
        };
        w.cmdAdd->click();
        const int row = rowWith(w.flexMSHList, 3, "SG09");
        ASSERT_GE(row, 0);
        w.toggleAt(row, 2);
        // The row is looked up again after the toggle, as the list may have been filled anew in
        // another order.
        EXPECT_EQ(w.flexMSHList->item(rowWith(w.flexMSHList, 3, "SG09"), 2)->text(), "X");
        w.Command1->click();
    });
    trigger("mnuSignatories");
    EXPECT_EQ(suite::ClaimLib().Signatory.Name(), "DR. NEW SAMPLE SIGNATORY");
    // Activating the new signatory must make the former one inactive, leaving a single active row.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory WHERE Active = 1").toInt(), 1);
}

// The sample's printed signatory (stored before codes were kept with it) made inactive, renamed and
// deleted: the papers print the hospital's administrator, not the deleted signatory.
TEST_P(AdminSampleTest, TheSamplesSignatoryMadeInactiveEditedAndDeletedPrintsNowhere)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    const db::Recordset active = conn().open("SELECT SignatoryID, Name FROM Medicare..tbMedSignatory WHERE Active = 1");
    ASSERT_EQ(active.RecordCount(), 1);
    const QString code = active.text("SignatoryID");
    ASSERT_EQ(suite::ClaimLib().Signatory.Name(), active.text("Name"));
    ui::ScriptedPrompt prompt;
    QTimer timer;
    onModal<admin::frmSignatory>(timer, [&](admin::frmSignatory &w) {
        // The steps run in order on one signatory: made inactive, renamed, deleted. Its row is
        // found by code each time, because the name changes and the list may be refilled between
        // steps.
        w.toggleAt(rowWith(w.flexMSHList, 3, code), 2);
        w.flexMSHList->setCurrentCell(rowWith(w.flexMSHList, 3, code), 0);
        w.showEntry = [](admin::frmEntrySignatory &entry) {
            entry.show();
            entry.txtSignatory[0]->setText(entry.txtSignatory[0]->text() + " JR.");
            entry.cmdSave->click();
            return entry.Updated();
        };
        w.cdmEdit->click();
        w.flexMSHList->setCurrentCell(rowWith(w.flexMSHList, 3, code), 0);
        prompt.answer(Prompt::Answer::Yes);
        w.cmdDelete->click();
        w.Command1->click();
    });
    trigger("mnuSignatories");
    // The whole list is compared, so this also proves that making inactive and editing asked
    // nothing and that the deletion asked once.
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure to delete?"});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory WHERE SignatoryID = ?", {code}).toInt(), 0);
    EXPECT_EQ(suite::ClaimLib().Signatory.Name(), conn().scalar("SELECT Administrator FROM Medicare..tbMedHospital").toString());
}

// The member search finds a number however its dashes were typed, and the list's headings read
// as captions before any search.
TEST_P(AdminSampleTest, DeleteMemberFindsANumberTypedWithoutDashes)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    // The ordering makes the same member come up on every run. A 14-character number with two
    // dashes leaves 12 digits to type.
    const QString stored = conn().scalar("SELECT MemberNumber FROM Medicare..tbMedMember WHERE LENGTH(MemberNumber) = 14 ORDER BY MemberNumber").toString();
    ASSERT_FALSE(stored.isEmpty());
    QString digits = stored;
    digits.remove('-');
    QTimer members;
    QStringList headings;
    QList<QStringList> found;
    onModal<admin::frmDeleteMember>(members, [&](admin::frmDeleteMember &w) {
        for (int c = 0; c < w.flexMSHList->columnCount(); ++c)
            headings << (w.flexMSHList->horizontalHeaderItem(c) ? w.flexMSHList->horizontalHeaderItem(c)->text() : QString());
        // Three searches: all digits without dashes, the first five digits as a partial number,
        // and the number as stored.
        for (const QString &typed : {digits, digits.left(5), stored}) {
            // Cleared each time, since keyClicks adds to the text already in the box.
            w.txtSearch->clear();
            QTest::keyClicks(w.txtSearch, typed);
            QStringList numbers;
            for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
                if (w.flexMSHList->item(r, 0))
                    numbers << w.flexMSHList->item(r, 0)->text().trimmed();
            found << numbers;
        }
        w.cmdClose->click();
    });
    trigger("mnuDeleteMember");
    EXPECT_EQ(headings, (QStringList{"Member #", "Name of Member"}));
    // Without three results the loop below would have too little to check, and with none it would
    // pass unnoticed.
    ASSERT_EQ(found.size(), 3);
    for (const QStringList &numbers : found)
        EXPECT_TRUE(numbers.contains(stored)) << numbers.join(", ").toStdString();
}

TEST_P(AdminSampleTest, AnUnusedMemberIsDeletedAndALogPrints)
{
    signInAs("SUP01");
    ASSERT_TRUE(startProgram());
    ui::ScriptedPrompt prompt;
    QTimer members;
    onModal<admin::frmDeleteMember>(members, [&](admin::frmDeleteMember &w) {
        EXPECT_EQ(w.windowTitle(), "Delete Member");
        // Typed in small letters although the name is stored in capitals, so the search must
        // ignore case. The first row found is the one deleted.
        QTest::keyClicks(w.txtSearch, "sampledupe");
        w.flexMSHList->setCurrentCell(0, 0);
        prompt.answer(Prompt::Answer::Yes);
        w.cmdDelete->click();
        w.cmdClose->click();
    });
    trigger("mnuDeleteMember");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE LastName = 'SAMPLEDUPE'").toInt(), 0);

    // Options > Logs: the claim with the sample activity prints as report 93.
    const testing_support::ProgramReportFolder folder;
    const QString claim = conn().scalar("SELECT IDNum FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Computation' AND UserID = 'CLERK01'").toString();
    ASSERT_FALSE(claim.isEmpty());
    QString viewed;
    int rows = 0;
    QTimer logs, viewer;
    // Set up before the logs window's steps, because the click on Print there opens the viewer on
    // top and waits. This timer closes the viewer, which lets those steps continue.
    onModal<reports::frmView>(viewer, [&](reports::frmView &v) {
        viewed = v.windowTitle();
        // Despite its name, `rows` is a flag: 1 when the viewer held a report, 0 when it opened
        // empty or never opened.
        rows = v.currentReport() ? 1 : 0;
        v.reject();
    });
    onModal<admin::frmSearchLogs>(logs, [&](admin::frmSearchLogs &w) {
        // Opened, it lists every claim with whole claim numbers (0800512, 2400…).
        ASSERT_GT(w.flxPatList->rowCount(), 1);
        testing_support::expectWholeColumns(w.flxPatList, "list of patients");
        // Switched to searching by code before the claim number goes in, so that row 0 is the
        // claim looked for; the label check then confirms it.
        w.chkByCode->setChecked(true);
        w.txtSearch->setText(claim);
        w.loadRow(0);
        EXPECT_EQ(w.lblIDNum->text(), claim);
        EXPECT_TRUE(w.txtLogs->toPlainText().contains("CLERK01  Click Save Computation"));
        w.cmdPrint->click();
        w.close();
    });
    trigger("mnu_PatientLogs");
    reports::resetViewerServices();
    EXPECT_EQ(viewed, "Patient Logs");
    EXPECT_EQ(rows, 1);
}

// Parameterised tests do not run until they are instantiated.
INSTANTIATE_DB_TEST(AdminSampleTest);

} // namespace
