// The slashing widgets over the sample database: the pharmacy's entry (refusing an unknown claim,
// storing the case type, clearing only the pharmacy's rows), the slashing screen's clicks, and
// the compensable-medicine list with its search.
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/frmSlashingInfo.h"
#include "claims/computation/slashing/frmVwCompenseMed.h"

#include "platform/db/Connection.h"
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

using namespace claims::slashing;
using testing_support::DbTest;

namespace {

const QString kClaim = QStringLiteral("2400306"); // a sample admission with drugs, laboratory and OR charges

class SlashingScreensTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        server::loadSampleData(conn(), {QStringLiteral("sample-pass-1")});
        suite::resetLibraries();
        suite::libraries().useConnection(&conn());
        // The claim without its saved computation: the screens start in saving mode.
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?"), {kClaim});
    }
    void TearDown() override
    {
        suite::resetLibraries();
        DbTest::TearDown();
    }
    int count(const QString &sql) { return conn().scalar(sql).toInt(); }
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
    int drug = -1;
    for (int r = 0; r < s.logic().rows().size() && drug < 0; ++r)
        if (s.logic().rows()[r].position == QLatin1String("2"))
            drug = r;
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
}

INSTANTIATE_DB_TEST(SlashingScreensTest);

} // namespace
