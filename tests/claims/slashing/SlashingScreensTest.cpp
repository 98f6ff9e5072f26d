// The slashing widgets over the sample database: the pharmacy's entry (refusing an unknown claim,
// storing the case type, clearing only the pharmacy's rows), the slashing screen's clicks, and
// the compensable-medicine list with its search.
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/frmSlashingInfo.h"
#include "claims/computation/slashing/frmVwCompenseMed.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace claims::slashing;
using testing_support::DbTest;

namespace {

const QString kClaim = QStringLiteral("2400306"); // a sample admission with drugs, laboratory and OR charges

class SlashingScreensTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The hospital's settings as at start-up, whatever a test before left in them (an access
        // code asked for would wait for a supervisor no test answers).
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        db_->loadSample({QStringLiteral("sample-pass-1")});
        suite::resetLibraries();
        suite::libraries().useConnection(&conn());
        // The claim without its saved computation: the screens start in saving mode.
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?"), {kClaim});
    }
    void TearDown() override
    {
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        DbTest::TearDown();
    }
    int count(const QString &sql) { return conn().scalar(sql).toInt(); }
    // The screen's first drugs row (-1 without one).
    static int firstDrug(SlashingScreen &s)
    {
        for (int r = 0; r < s.logic().rows().size(); ++r)
            if (s.logic().rows()[r].position == QLatin1String("2"))
                return r;
        return -1;
    }
    // the work rows of the claim under test (the sample holds other claims' rows too)
    int claimRows(const QString &where)
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND ") + where, {kClaim}).toInt();
    }
};

TEST_P(SlashingScreensTest, PharmacyEntryRefusesAnUnknownClaimAndOpensThePharmacysScreen)
{
    ui::ScriptedPrompt prompt;
    frmSlashingInfo unknown(conn());
    unknown.setIdNum(QStringLiteral("9999999"));
    bool opened = false;
    unknown.showScreen = [&](SlashingScreen &) { opened = true; };
    unknown.load();
    unknown.cmdSlashing->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompt.texts(), QStringList{"The patient of this claim was not found. Slashing cannot proceed."});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatientCase")), 0);

    frmSlashingInfo w(conn());
    w.setIdNum(kClaim);
    w.load();
    EXPECT_FALSE(w.lblPatInfo[0]->text().trimmed().isEmpty());
    EXPECT_EQ(w.lblPatInfo[3]->text(), " " + kClaim);
    EXPECT_TRUE(w.optOrdinary->isChecked());
    w.optIntensive->setChecked(true);

    QString department, claim, caseType;
    int pharmacyRows = -1;
    w.showScreen = [&](SlashingScreen &s) {
        department = s.logic().Department;
        claim = s.logic().IdNum;
        caseType = s.logic().CaseType;
        s.logic().load();
        for (int r = 0; r < s.logic().rows().size(); ++r)
            EXPECT_EQ(s.logic().hidden(r), !s.logic().rows()[r].pharmacy());
        s.cmdActivate->click();
        pharmacyRows = claimRows(QStringLiteral("LocationID = '20'"));
        s.cmdExit->click();
    };
    w.cmdSlashing->click();
    EXPECT_EQ(department, "PHARMA");
    EXPECT_EQ(claim, kClaim);
    EXPECT_EQ(caseType, "I");
    EXPECT_GT(pharmacyRows, 0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT CaseType FROM Medicare..tbMedPatientCase WHERE IDNum = ?"), {kClaim}).toString(), "I");

    // Refreshing clears the pharmacy's rows only.
    const int billingRows = claimRows(QStringLiteral("LocationID <> '20'"));
    ASSERT_GT(billingRows, 0);
    w.ChkRecompute->setChecked(true);
    int rowsWhenOpened = -1;
    w.showScreen = [&](SlashingScreen &) { rowsWhenOpened = claimRows(QStringLiteral("LocationID = '20'")); };
    w.cmdSlashing->click();
    EXPECT_EQ(rowsWhenOpened, 0);
    EXPECT_EQ(claimRows(QStringLiteral("LocationID <> '20'")), billingRows);
}

// The base screen from the clerk's clicks: ACTIVATE, a double-click that slashes a drug, Close.
TEST_P(SlashingScreensTest, BaseScreenActivatesSlashesAndCloses)
{
    ui::ScriptedPrompt prompt;
    SlashingEnvironment env;
    env.employeeCode = QStringLiteral("CLERK09");
    env.initial = QStringLiteral("C9");
    SlashingScreen s(Profile::Base, conn(), env);
    s.logic().IdNum = kClaim;
    s.logic().load();
    EXPECT_FALSE(s.cmdExit->isEnabled());
    EXPECT_EQ(s.sbMode->text(), "Saving Mode...");
    const QString before = s.lblTotal1->text();
    s.cmdActivate->click();
    EXPECT_TRUE(s.cmdExit->isEnabled());
    const int drug = firstDrug(s);
    ASSERT_GE(drug, 0);
    emit s.grdCompensable->cellDoubleClicked(drug, 1);
    EXPECT_NE(s.lblTOTAL->text(), "0.00");
    EXPECT_NE(s.lblTotal1->text(), before);
    EXPECT_EQ(s.grdCompensable->item(drug, 0)->toolTip(), "Non Compensable");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE UserID = 'CLERK09' AND isCompensable = 1")), 1);
    s.cmdExit->click();
    EXPECT_FALSE(s.ViewingOnly());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// A window that records the buttons the close steps set.
class ButtonsHost : public SlashingHost {
public:
    bool isInPatientWindow() const override { return true; }
    QString computeCell(int, int) const override { return {}; }
    void setComputeCell(int, int, const QString &) override {}
    void recalculate() override {}
    void setSaveEnabled(bool e) override { save = e; }
    void setPrint34Enabled(bool e) override { print34 = e; }
    void setDistributeEnabled(bool e) override { distribute = e; }
    void setRecomputeChecked(bool) override {}
    bool save = true, print34 = true, distribute = true;
};

// The late-charges screen's legend: "Legend:" with the picture of each mark beside its meaning,
// the very pictures the rows show (a slashed drug its cross, the others their check); the other
// screens keep their one-line hint. Each button of its panel says what it does, in its caption
// and its tool tip ("Patient Diagnosis" among them).
TEST_P(SlashingScreensTest, LateChargesLegendShowsTheMarksOfTheRows)
{
    ui::ScriptedPrompt prompt;
    SlashingEnvironment env;
    env.employeeCode = QStringLiteral("CLERK09");
    SlashingScreen late(Profile::LateCharges, conn(), env);
    late.logic().IdNum = kClaim;
    late.logic().load();
    late.show();
    late.cmdActivate->click();
    const int drug = firstDrug(late);
    const int last = int(late.logic().rows().size()) - 1, other = last == drug ? last - 1 : last;
    ASSERT_GE(drug, 0);
    ASSERT_GE(other, 0);
    emit late.grdCompensable->cellDoubleClicked(drug, 1);
    ASSERT_TRUE(late.imgCheck && late.imgCross);
    QStringList captions;
    for (const QLabel *label : late.findChildren<QLabel *>())
        if (label->isVisible())
            captions << label->text();
    for (const char *caption : {"Legend:", "Compensable", "Non Compensable", "Double Click the selected Items to tag Non-Compensable  Item"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_TRUE(late.imgCheck->isVisible());
    EXPECT_TRUE(late.imgCross->isVisible());
    EXPECT_EQ(late.imgCross->text(), late.grdCompensable->item(drug, 0)->text());
    EXPECT_EQ(late.imgCheck->text(), late.grdCompensable->item(other, 0)->text());
    EXPECT_NE(late.imgCheck->text(), late.imgCross->text());
    EXPECT_EQ(late.cmdDx->text(), QStringLiteral("Patient Diagnosis"));
    EXPECT_EQ(late.cmdDx->toolTip(), QStringLiteral("Patient Diagnosis"));
    for (const QPushButton *button : late.picButton->findChildren<QPushButton *>())
        if (button->isVisible()) {
            EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
            EXPECT_EQ(button->toolTip(), button->text()) << button->objectName().toStdString();
        }

    SlashingScreen base(Profile::Base, conn(), env);
    EXPECT_EQ(base.imgCheck, nullptr);
    EXPECT_EQ(base.imgCross, nullptr);
}

// Escape runs the close steps as Close does: the late-charges screen asks about the slashing not
// yet saved and saves it on Yes; a screen viewing another clerk's computation locks the window's
// Save, Part 3 and 4 and Distribute.
TEST_P(SlashingScreensTest, EscapeRunsTheCloseStepsOnEveryScreen)
{
    ui::ScriptedPrompt prompt;
    SlashingEnvironment env;
    env.employeeCode = QStringLiteral("CLERK09");
    env.validate = [](const QString &) { return true; };
    ButtonsHost host;
    host.save = host.print34 = false;
    SlashingScreen late(Profile::LateCharges, conn(), env);
    late.logic().IdNum = kClaim;
    late.logic().setHost(&host);
    late.logic().load();
    late.show();
    late.cmdActivate->click();
    const int drug = firstDrug(late);
    ASSERT_GE(drug, 0);
    emit late.grdCompensable->cellDoubleClicked(drug, 1);
    ASSERT_FALSE(late.logic().isSaved());
    prompt.answer(ui::Prompt::Answer::Yes);
    QTest::keyClick(&late, Qt::Key_Escape);
    EXPECT_FALSE(late.isVisible());
    EXPECT_TRUE(prompt.asked(QStringLiteral("Changes have been made! Do you want to save it?")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE UserID = 'CLERK09' AND isCompensable = 1")), 1);
    EXPECT_TRUE(host.save);
    EXPECT_TRUE(host.print34);

    conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID) VALUES (?, 'OTHER')"), {kClaim});
    for (Profile profile : {Profile::Base, Profile::LateCharges}) {
        ButtonsHost viewing;
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes); // view the other clerk's slashing
        SlashingScreen s(profile, conn(), env);
        s.logic().IdNum = kClaim;
        s.logic().setHost(&viewing);
        s.logic().load();
        ASSERT_TRUE(s.ViewingOnly());
        s.show();
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
        EXPECT_FALSE(viewing.save);
        EXPECT_FALSE(viewing.print34);
    }
}

// The road of a clerk: slash a drug in the slashing screen, save the computation, then distribute
// the PhilHealth amounts over the compensable items and save: every share the dialog showed is
// stored on its item, each category's items share its budget, and the statement of account shows it.
TEST_P(SlashingScreensTest, SlashedClaimDistributesItsBudgetAndStoresTheSharesItShowed)
{
    ui::ScriptedPrompt prompt;
    SlashingEnvironment env;
    env.employeeCode = QStringLiteral("CLERK09");
    SlashingScreen slashing(Profile::Base, conn(), env);
    slashing.logic().IdNum = kClaim;
    slashing.logic().load();
    slashing.cmdActivate->click();
    const int drug = firstDrug(slashing);
    ASSERT_GE(drug, 0);
    emit slashing.grdCompensable->cellDoubleClicked(drug, 1);
    slashing.cmdExit->click();

    // The computation's save: the compensable drugs less 1.00 and the compensable others.
    const auto compensable = [&](const char *position) {
        return shared::Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(Amount) FROM Medicare..Medic_Compensable WHERE IDNum = ? "
                                                                       "AND isCompensable = 0 AND Position = ?"),
                                                        {kClaim, QString::fromLatin1(position)}));
    };
    const shared::Money drugs = compensable("2") - shared::Money::fromPesos(1), others = compensable("3");
    ASSERT_TRUE(drugs.isPositive());
    ASSERT_TRUE(others.isPositive());
    // the claim is in a transmittal: the clerk agrees to its PhilHealth parts changing
    prompt.answer(ui::Prompt::Answer::Yes);
    ASSERT_TRUE(suite::ClaimLib().Amounts.Computation.Save(kClaim, QString(), {}, {}, {}, {}, {}, drugs, others, {}, {}, {}, {}, {},
                                                           QStringLiteral("CLERK09"), 0, 1, 0, QString(), true));

    claims::computation::dialogs::frmPHICAmountNew distribution(conn(), claims::computation::computationSiteRules(shared::hospital()));
    distribution.setIdNum(kClaim);
    distribution.Form_Load();
    distribution.cmdDistribute_Click();
    prompt.answer(ui::Prompt::Answer::Yes); // "Successfully saved! Do you want to exit?"
    distribution.cmdSave_Click();
    EXPECT_TRUE(prompt.asked(QStringLiteral("Successfully saved! Do you want to exit?"))) << prompt.texts().join('|').toStdString();

    const auto &items = distribution.logic.items();
    ASSERT_FALSE(items.isEmpty());
    shared::Money given[5];
    for (const auto &it : items) {
        const shared::Money stored = shared::Money::fromVariant(
            conn().scalar(QStringLiteral("SELECT PHICAmount FROM Medicare..Medic_Compensable WHERE IDNum = ? AND Code = ? AND RevenueID = ? "
                                         "AND COALESCE(RefNum, '') = ? AND isCompensable = 0"),
                          {kClaim, it.itemId, it.revenue, it.refNum}));
        EXPECT_EQ(stored, it.phic) << it.itemId.toStdString();
        given[it.category.toInt()] += it.phic;
    }
    EXPECT_EQ(given[2], drugs);
    EXPECT_EQ(given[3], others);
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar(QStringLiteral("SELECT Amount FROM Medicare..tbmedsoa WHERE idnum = ? AND Category = '2' "
                                                                      "AND ItemID IS NULL"),
                                                       {kClaim})),
              drugs);
}

TEST_P(SlashingScreensTest, CompensableMedicineListSearchesByIdOrDescription)
{
    frmVwCompenseMed w(conn());
    w.load();
    ASSERT_GE(w.grdCompenseMed->rowCount(), 3);
    EXPECT_EQ(w.grdCompenseMed->item(0, 0)->text(), " 1");
    w.txtSearch->setText(QStringLiteral("CEF"));
    ASSERT_GE(w.grdCompenseMed->currentRow(), 0);
    EXPECT_TRUE(w.grdCompenseMed->item(w.grdCompenseMed->currentRow(), 2)->text().startsWith("CEF"));
    const int row = w.grdCompenseMed->currentRow();
    w.search(QStringLiteral("12345")); // numeric: item IDs, none match
    EXPECT_EQ(w.grdCompenseMed->currentRow(), row);
    w.search(QString());
    EXPECT_EQ(w.grdCompenseMed->currentRow(), 0);
    EXPECT_TRUE(w.lblMissing->isHidden());

    // A database without PhilHealth's list says where it comes from instead of an empty grid alone.
    conn().execute("DELETE FROM Medicare..tbMedCompensableMed");
    w.load();
    EXPECT_EQ(w.grdCompenseMed->rowCount(), 0);
    EXPECT_FALSE(w.lblMissing->isHidden());
    EXPECT_TRUE(w.lblMissing->text().contains("PhilHealth's list of compensable medicines (Medicare..tbMedCompensableMed)")) << w.lblMissing->text().toStdString();
}

INSTANTIATE_DB_TEST(SlashingScreensTest);

} // namespace
