// The roads the README tells a clerk to take on the sample database, each walked from the main
// window with its real commands and windows (keys, clicks, the modal windows the commands open):
// the sample's example (TORRES on "4. Computed", Data Entry, Print Charges, Print Form 2, Save),
// a claim not computed yet at the sample hospital (no Data Entry before it is computed: claim form
// 1, the computation, then claim form 2 from "4. Computed") and at a QJ site (Data Entry from the
// list its patient is on), a case rate picked again on a computed claim and stored by the
// computation's Save, and Delete Member's list of the members to reconcile.
#include "admin/records/frmDeleteMember.h"
#include "admin/records/MembersToReconcile.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/Report.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView.h"
#include "support/PrintedTexts.h"
#include "startup/PatientLists.h"
#include "SampleFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using claims::computation::ComputationWindow;
using claims::computation::dialogs::frmLookUp;

// Runs `step` on the window of type W once `command` has shown it modally; the window is closed
// afterwards if the step left it open. False when no such window came.
template <class W>
bool onModal(const std::function<void()> &command, const std::function<void(W &)> &step)
{
    bool drove = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        poll.stop();
        drove = true;
        step(*w);
        if (w->isVisible())
            w->reject();
    });
    poll.start();
    command();
    poll.stop();
    return drove;
}

class ReadmeRoadsTest : public testing_support::SampleWithReportsTest {
protected:
    void TearDown() override
    {
        claims::printing::resetForm2PrintSeams();
        SampleWithReportsTest::TearDown();
    }
    // The main menu's item, as the clerk finds it.
    QAction *item(const char *name) const { return window_->menuItem(QLatin1String(name)); }
    bool offered(const char *name) const { return item(name) && item(name)->isEnabled(); }
    std::function<void()> menu(const char *name)
    {
        return [this, name] {
            ASSERT_TRUE(offered(name)) << name << " is greyed";
            item(name)->trigger();
        };
    }
    // The claim's row selected on a list (on "3. Discharge" its confinement in the lower list),
    // the list filled by its Search button; false when the list does not show it.
    bool selectClaim(int tab, const QString &claim)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        if (tab == startup::TabComputed)
            window_->chkRecent->setChecked(false);
        // The claim's number in the search box (on "3. Discharge" the patient's last name).
        window_->txtSearch[tab]->clear();
        QTest::keyClicks(window_->txtSearch[tab], tab == startup::TabDischarge ? text("SELECT m.LastName FROM Patient_Data..tbPatient p JOIN "
                                                                                      "Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?",
                                                                                      claim)
                                                                               : claim);
        window_->cmdSearch[tab]->click();
        auto *model = window_->listModel(tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
            window_->listClicked();
            if (tab == startup::TabDischarge && window_->flexMSHSubList->model()) {
                QAbstractItemModel *sub = window_->flexMSHSubList->model();
                for (int s = 0; s < sub->rowCount(); ++s) {
                    window_->flexMSHSubList->setCurrentIndex(sub->index(s, 0));
                    window_->subListClicked();
                    if (window_->selection().tabClaim() == claim)
                        return true;
                }
                continue;
            }
            if (window_->selection().tabClaim() == claim)
                return true;
        }
        return false;
    }
    // A cell of claim form 2's diagnosis grid typed as the clerk types it: its tab in front, a
    // click, the text, Enter.
    static void typeCell(frmEntryACR &form, int row, int col, const QString &value)
    {
        form.stMed->setCurrentIndex(1); // "&2. Diagnosis"
        ui::EntryGrid *g = form.geDx;
        const QModelIndex at = g->model()->index(g->modelRow(row), col);
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
        QTest::keyClicks(g, value.left(1));
        QWidget *editor = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(g);
        QTest::keyClicks(editor, value.mid(1));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Return);
    }
    // Claim form 2 of a claim never entered, its final diagnosis typed where none came with the
    // admission, saved.
    static void enterDiagnosisAndSave(frmEntryACR &form)
    {
        if (form.geDx->TextMatrix(1, 1).trimmed().isEmpty()) {
            typeCell(form, 1, 1, QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
            typeCell(form, 1, 2, QStringLiteral("J18.9"));
        }
        form.cmdSave->click();
    }
    QString text(const char *sql, const QString &claim) { return db::valueText(conn().scalar(QString::fromLatin1(sql), {claim})).trimmed(); }
    // The case-rate picker over the computation window: the code searched by its ICD code, its row
    // chosen, Select.
    static void pickCaseRate(ComputationWindow &w, const QString &code)
    {
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto *lookUp = qobject_cast<frmLookUp *>(QApplication::activeModalWidget());
            if (!lookUp)
                return;
            lookUp->optSearchType[1]->click(); // by ICD code
            QTest::keyClicks(lookUp->txtSearch, code);
            for (int r = 0; r < lookUp->flxPackage->rowCount(); ++r)
                if (lookUp->flxPackage->item(r, 1) && lookUp->flxPackage->item(r, 1)->text().trimmed() == code) {
                    lookUp->flxPackage->setCurrentCell(r, 1);
                    break;
                }
            picked = true;
            lookUp->cmdOptions[1]->click();
        });
        w.cmdLookPackage[0]->click();
        EXPECT_TRUE(picked) << "the case-rate look-up opened";
    }
    // A claim with claim form 1, neither computed nor entered: a confined patient's of the sample.
    QString notComputed()
    {
        return db::valueText(conn().scalar("SELECT p.IDNum FROM Patient_Data..tbPatient p JOIN Medicare..tbMedForm1 f ON f.IDNum = p.IDNum "
                                           "WHERE NOT EXISTS (SELECT 1 FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
                                           "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPatient c WHERE c.IDNum = p.IDNum) ORDER BY p.IDNum LIMIT 1"))
            .trimmed();
    }
    // The list a claim's patient is on: "1. In-Patient" while confined, else "3. Discharge".
    int listOf(const QString &claim)
    {
        return conn().scalar("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE IDNum = ? AND DcrDate IS NULL", {claim}).toInt() > 0 ? startup::TabInPatient
                                                                                                                                   : startup::TabDischarge;
    }
};

// Sign in as CLERK01, "4. Computed", TORRES and Enter, Data Entry: claim form 2 of Elmer Torres with
// his member, charges, diagnosis and doctor; Print Charges shows his statement of account; "Print
// Form 2" stores the claim and shows claim form 2; Save stores it at once.
TEST_P(ReadmeRoadsTest, TheSamplesExampleFindsTorresPrintsHisChargesAndForm2AndSaves)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    window_->ssTabMed->setCurrentIndex(startup::TabComputed);
    QTest::keyClicks(window_->txtSearch[startup::TabComputed], QStringLiteral("TORRES"));
    QTest::keyClick(window_->txtSearch[startup::TabComputed], Qt::Key_Return);
    ASSERT_EQ(window_->listModel(startup::TabComputed)->rowCount(), 1) << "TORRES, computed today, is listed";
    EXPECT_EQ(window_->listModel(startup::TabComputed)->cellText(0, 1), "2400302");
    window_->flexMSHList[startup::TabComputed]->setCurrentIndex(window_->listModel(startup::TabComputed)->index(0, 0));
    window_->listClicked();

    QStringList statement;
    QVector<std::shared_ptr<report::Report>> sheets;
    claims::printing::form2PrintSeams().showSheet = [&](const std::shared_ptr<report::Report> &sheet, const QString &, int) {
        sheets << sheet;
        return true;
    };
    EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &form) {
        using claims::entry::PatInfo;
        EXPECT_EQ(form.txtPatInfo[PatInfo::LastName]->text(), "TORRES");
        EXPECT_EQ(form.txtMemNumber->text(), "19-076543210-8");
        EXPECT_EQ(form.geDx->TextMatrix(1, 2), "J18.9");
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001");
        EXPECT_GT(shared::Money::readOrZero(form.geCharges->TextMatrix(1, 1)), shared::Money()) << "room and board";
        // Print Charges: the statement of account in the report window.
        EXPECT_TRUE(onModal<reports::frmView>([&] { form.cmdCharges->click(); },
                                              [&](reports::frmView &view) { statement = testing_support::printedTexts(view.currentReport()->document()); }));
        // Print Form 2: the claim stored, claim form 2's sheet shown.
        prompt.clear();
        form.cmdPrintClaim->click();
        if (form.isVisible() && form.fraPrint->isVisible())
            form.cmdPrint->click();
    }));
    EXPECT_TRUE(statement.contains("TORRES, ELMER SALAZAR")) << statement.join('|').toStdString();
    EXPECT_FALSE(sheets.isEmpty()) << "claim form 2 shown to print: " << prompt.texts().join('|').toStdString();
    if (!sheets.isEmpty())
        EXPECT_TRUE(testing_support::printedTexts(sheets.first()->document()).contains("TORRES")) << "claim form 2 of Elmer Torres";
    EXPECT_GT(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '2400302' AND Remarks LIKE 'Print Claim Form 2%'").toInt(), 0);

    // Save stores the claim at once and closes the screen.
    prompt.clear();
    EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &form) {
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '2400302' AND Remarks = 'Data Entry/CF2: Save 2400302 Data'").toInt(), 1);
}

// At the sample hospital Data Entry is greyed on lists 1 to 3: a claim not computed yet gets its
// claim form 2 once it is computed. Automatic Computation from the list its patient is on (the
// claim has its claim form 1), a case rate picked, Save; then "4. Computed", Data Entry: claim form
// 2 starts from the admission and the computation, and Save stores it.
TEST_P(ReadmeRoadsTest, AtTheSampleHospitalAClaimNotComputedYetGetsItsClaimForm2OnceComputed)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    const QString claim = notComputed();
    ASSERT_FALSE(claim.isEmpty()) << "the sample has a claim with claim form 1, not computed";
    for (const int tab : {startup::TabInPatient, startup::TabOutPatient, startup::TabDischarge}) {
        window_->ssTabMed->setCurrentIndex(tab);
        EXPECT_FALSE(offered("mnuMedicareDataEntry")) << "list " << tab + 1;
    }
    ASSERT_TRUE(selectClaim(listOf(claim), claim));
    EXPECT_FALSE(offered("mnuMedicareDataEntry"));
    EXPECT_TRUE(onModal<ComputationWindow>(menu("mnuAutomaticComputation"), [&](ComputationWindow &w) {
        pickCaseRate(w, text("SELECT COALESCE(ICDCode, '') FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ?", claim).isEmpty()
                            ? QStringLiteral("J18.9")
                            : text("SELECT ICDCode FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ?", claim));
        ASSERT_TRUE(w.cmdSave->isEnabled()) << prompt.texts().join('|').toStdString();
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    ASSERT_FALSE(text("SELECT COALESCE(FirstICDRVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?", claim).isEmpty()) << "computed";

    ASSERT_TRUE(selectClaim(startup::TabComputed, claim)) << "on \"4. Computed\" once computed";
    prompt.clear();
    EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &form) {
        EXPECT_EQ(form.txtPatInfo[claims::entry::PatInfo::AdmissionNo]->text().trimmed(), claim);
        EXPECT_FALSE(form.txtPatInfo[claims::entry::PatInfo::LastName]->text().isEmpty()) << "started from the admission";
        enterDiagnosisAndSave(form);
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt(), 1) << "claim form 2 stored";
}

// At a QJ site Data Entry also acts on lists 1 to 3: the claim form 2 of a claim not computed yet
// opens from the list its patient is on, and Save stores it.
TEST_P(ReadmeRoadsTest, AtAQJSiteDataEntryOpensAClaimNotComputedYetFromItsList)
{
    conn().execute("UPDATE Patient_Data..tbHospitalInfo SET ClientName = 'QJ'");
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    const QString claim = notComputed();
    ASSERT_FALSE(claim.isEmpty());
    ASSERT_TRUE(selectClaim(listOf(claim), claim));
    EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &form) {
        EXPECT_EQ(form.txtPatInfo[claims::entry::PatInfo::AdmissionNo]->text().trimmed(), claim);
        enterDiagnosisAndSave(form);
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt(), 1) << "claim form 2 stored";
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toInt(), 0) << "not computed";
}

// A case rate picked again on a computed claim (2400307: "..." of the first case rate, I10, Select,
// OK to the doctors' fees re-split) opens Save, and Save stores it: the computation and claim form
// 2 hold the new case rate.
TEST_P(ReadmeRoadsTest, ACaseRatePickedAgainOnAComputedClaimIsStoredBySave)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400307");
    ASSERT_NE(text("SELECT COALESCE(FirstICDRVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?", claim), "I10");
    ASSERT_TRUE(selectClaim(startup::TabComputed, claim));
    EXPECT_TRUE(onModal<ComputationWindow>(menu("mnuAutomaticComputation"), [&](ComputationWindow &w) {
        EXPECT_FALSE(w.cmdSave->isEnabled()) << "a computed claim opens with Save shut";
        prompt.answer(ui::Prompt::Answer::Ok);  // the doctors' fees shared out of the new case rate's
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2's fees alike
        pickCaseRate(w, QStringLiteral("I10"));
        EXPECT_TRUE(w.cmdSave->isEnabled()) << "the case rate picked is stored by Save: " << prompt.texts().join('|').toStdString();
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(text("SELECT COALESCE(FirstICDRVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?", claim), "I10");
    EXPECT_EQ(text("SELECT COALESCE(FirstICDRVS, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim), "I10");
    // Opened again, the window shows the stored case rate with Save shut until another pick.
    ASSERT_TRUE(selectClaim(startup::TabComputed, claim));
    EXPECT_TRUE(onModal<ComputationWindow>(menu("mnuAutomaticComputation"), [&](ComputationWindow &w) {
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_EQ(w.logic().claim().caseRates[0].code.trimmed(), "I10");
    }));
}

// Data Entry > Delete Member > Members to Reconcile lists a member number kept in two forms by
// two members' records (as an earlier version could store them), with the claims naming each.
TEST_P(ReadmeRoadsTest, DeleteMemberListsTheMembersToReconcile)
{
    // Elmer Torres's number as an earlier version also stored it, digits only, for another
    // person, named by a claim.
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName) "
                   "VALUES ('190765432108', '1', 'TORRES', 'ELMO', 'SALAS')");
    conn().execute("UPDATE Medicare..tbMedPatient SET MemberNumber = '190765432108' WHERE IDNum = '2300301'");
    testing_support::signInAs(QStringLiteral("SUP01"));
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    QStringList listed;
    EXPECT_TRUE(onModal<admin::frmDeleteMember>(menu("mnuDeleteMember"), [&](admin::frmDeleteMember &w) {
        ASSERT_TRUE(w.cmdReconcile->isVisible());
        EXPECT_TRUE(onModal<admin::frmMembersToReconcile>([&] { w.cmdReconcile->click(); }, [&](admin::frmMembersToReconcile &list) {
            for (int r = 0; r < list.flexPairs->rowCount(); ++r)
                for (int c = 0; c < list.flexPairs->columnCount(); ++c)
                    if (list.flexPairs->item(r, c))
                        listed << list.flexPairs->item(r, c)->text();
        }));
    }));
    const QString all = listed.join('|');
    EXPECT_TRUE(all.contains("19-076543210-8") && all.contains("190765432108") && all.contains("2300301")) << all.toStdString();
}

INSTANTIATE_DB_TEST(ReadmeRoadsTest);

} // namespace
