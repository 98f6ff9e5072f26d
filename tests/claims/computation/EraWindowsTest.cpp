// Each era's computation windows driven as a clerk drives them: keys typed into the doctors grid,
// Enter, clicks on other cells, the window activated again after a dialog, Save; and the controls
// each era's window shows.
#include "ComputationFixture.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "platform/ui/EntryGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using claims::computation::fees::ColActual;
using claims::computation::fees::ColCode;
using claims::computation::fees::ColName;
using claims::computation::fees::ColPhilHealth;

// The fixture's claims with two doctors on each: DR1 a surgeon (Actual 10,000.00, PhilHealth
// 850.00) and DR2 a physician without an Actual fee (PhilHealth 850.00); the clerk may type the
// Actual fee; the relative unit value is worth 1,000.00 a unit.
class EraWindowsTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('DR1', 'CRUZ', 'ANA'), ('DR2', 'REYES', 'JOSE')");
        c.execute("INSERT INTO Medicare..tbMedHospital (PCF) VALUES (1000)");
        c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) VALUES "
                  "(1, 'A', 300, 900, 1500, 700)");
        settings.isAllowUpdateDoctorPF = true;
        settings.PCF = 1000.00_php;
        applySettings();
        claims::doctors::setDoctorLookup(&lookup);
    }
    void TearDown() override
    {
        claims::doctors::setDoctorLookup(nullptr);
        ComputationLogicTest::TearDown();
    }
    void feeLines(const QString &claim)
    {
        conn().execute("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim});
        conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES "
                       "(?, 'DR1', 'S', 10000, 850, 1), (?, 'DR2', 'P', 0, 850, 2)",
                       {claim, claim});
    }
    std::unique_ptr<ComputationWindow> show(const EraWindow &w)
    {
        auto win = std::make_unique<ComputationWindow>(computationProfile(w.era, w.kind), site);
        win->setIdNum(claimOf(w));
        win->load();
        win->show();
        QApplication::setActiveWindow(win.get());
        return win;
    }
    static int rowOf(ui::EntryGrid *g, const char *code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, ColCode) == QLatin1String(code))
                return r;
        return -1;
    }
    static void click(ui::EntryGrid *g, int row, int col)
    {
        const QRect cell = g->visualRect(g->model()->index(g->modelRow(row), col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The clerk clicks a cell, types the text key by key and presses Enter.
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        click(g, row, col);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    Money stored(const QString &claim, const char *doctor, const char *column)
    {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?").arg(QLatin1String(column)),
                                                {claim, QString::fromLatin1(doctor)}));
    }
    claims::doctors::MasterDoctorLookup lookup{nullptr};
};

// Fees the clerk typed survive a visit to the Code cell and back out of it; a code typed again
// and entered fills the row once, and moving on keeps the Enter key's zero-actual rule (the older
// in-patient grids: a doctor without an Actual fee takes the PhilHealth fee). Save stores what
// the grid shows.
TEST_P(EraWindowsTest, LeavingTheCodeCellKeepsTheRow)
{
    struct Case {
        EraWindow w;
        bool zeroActualRule;
    } cases[] = {{kPre, true}, {kPreOP, false}, {k2009, true}, {k2009OP, false}, {kACR, false}, {kACROP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        const QString claim = claimOf(c.w);
        feeLines(claim);
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(g, "DR1"), physician = rowOf(g, "DR2");
        ASSERT_GT(surgeon, 0);
        ASSERT_GT(physician, 0);
        // The clerk lowers the surgeon's fees: the Actual fee, and the PhilHealth fee where the
        // grid takes it (not the case-share grid, where it is the sum of the shares).
        type(g, surgeon, ColActual, QStringLiteral("8000"));
        const bool typesPhilHealth = !g->isColumnLocked(ColPhilHealth);
        if (typesPhilHealth)
            type(g, surgeon, ColPhilHealth, QStringLiteral("5000"));
        const QString philHealth = g->TextMatrix(surgeon, ColPhilHealth);
        click(g, surgeon, ColCode);
        click(g, physician, ColName);
        EXPECT_EQ(g->TextMatrix(surgeon, ColActual), QStringLiteral("8000.00"));
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), typesPhilHealth ? QStringLiteral("5000.00") : philHealth);
        // The physician's code typed over itself and entered, then a click elsewhere.
        type(g, physician, ColCode, QStringLiteral("DR2"));
        click(g, surgeon, ColName);
        EXPECT_EQ(g->TextMatrix(physician, ColActual), c.zeroActualRule ? QStringLiteral("850.00") : QStringLiteral("0.00"));
        const Money surgeonPhilHealth = Money::readOrZero(g->TextMatrix(surgeon, ColPhilHealth));
        ASSERT_TRUE(win->cmdSave->isEnabled());
        win->cmdSave->click();
        EXPECT_EQ(stored(claim, "DR1", "ActualPF"), 8000.00_php);
        EXPECT_EQ(stored(claim, "DR1", "MedicarePF"), surgeonPhilHealth);
        EXPECT_EQ(stored(claim, "DR2", "ActualPF"), c.zeroActualRule ? 850.00_php : 0.00_php);
    }
}

// The window activated again (a dialog or message closed over it) shows the claim's recorded RVS
// again in the oldest windows, and keeps the clerk's pick in the 2009 windows, whose reload
// belongs to the first activation; no activation shares the fees again over a fee the clerk
// typed. Save stores what the window shows.
TEST_P(EraWindowsTest, ActivationKeepsTypedFees)
{
    struct Case {
        EraWindow w;
        const char *rvsAfter;
    } cases[] = {{kPre, "47562"}, {kPreOP, "47562"}, {k2009, "44950"}, {k2009OP, "44950"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        const QString claim = claimOf(c.w);
        feeLines(claim);
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedDrug, RUV, RVS) VALUES (?, 'O', 100, 20, '47562')", {claim});
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(g, "DR1");
        win->Form_Activate();
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), QStringLiteral("850.00")) << "an activation shares no fee";
        // The clerk's pick (20 units of 1,000.00) shares the surgeon's fee; then he lowers it.
        win->pickRVS = [] { return std::make_optional(std::make_pair(QStringLiteral("44950"), 20.0)); };
        win->cmdRUV->click();
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), QStringLiteral("10000.00"));
        type(g, surgeon, ColPhilHealth, QStringLiteral("8000"));
        win->Form_Activate();
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), QStringLiteral("8000.00"));
        EXPECT_EQ(win->lblRVS->text().trimmed(), QString::fromLatin1(c.rvsAfter));
        ASSERT_TRUE(win->cmdSave->isEnabled());
        win->cmdSave->click();
        EXPECT_EQ(stored(claim, "DR1", "MedicarePF"), 8000.00_php);
        EXPECT_EQ(conn().scalar("SELECT RVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toString().trimmed(), QString::fromLatin1(c.rvsAfter));
    }
}

// The controls of each era's window: "Maximize" only with the hospital's option; the case-rate
// windows' own tools (days consumed, confinement history, the fee note) only in the current
// era; the 90-day notice's "Details" button (none in the oldest windows, the benefits list shown
// and hidden again in the 2009 windows); the captions of the member's account and the PhilHealth
// items; the header's values whole; the days' down arrow never below the days shown when they
// are under 2.
TEST_P(EraWindowsTest, ControlsOfEachEra)
{
    struct Case {
        EraWindow w;
        bool caseRateTools;
        bool details;
        bool detailsToggleList;
        const char *itemsCaption;
    } cases[] = {{kPre, false, false, false, "&Medicare Items"}, {kPreOP, false, false, false, "&Medicare Items"},
                 {k2009, false, true, true, "&Medicare Items"},  {k2009OP, false, true, true, "&Medicare Items"},
                 {kACR, true, true, false, "&Philhealth Items"}, {kACROP, true, true, false, "&Philhealth Items"}};
    for (bool maximize : {false, true}) {
        settings.isAllowMaximize = maximize;
        applySettings();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.w.name) + (maximize ? " with Maximize" : ""));
            ScriptedPrompt prompt;
            auto win = show(c.w);
            EXPECT_EQ(win->chkMaximize->isVisible(), maximize);
            EXPECT_EQ(win->txtConsumed->isVisible(), c.caseRateTools);
            EXPECT_EQ(win->cmdDetails->isVisible(), c.caseRateTools);
            EXPECT_EQ(win->cmdMedItems->text(), QString::fromLatin1(c.itemsCaption));
            // The header shows each value whole.
            for (const QLabel *value : win->lblPatInfo)
                if (value && value->isVisible()) {
                    EXPECT_GE(value->width(), value->sizeHint().width()) << value->objectName().toStdString() << ": " << value->text().toStdString();
                }
            QStringList captions;
            for (const QLabel *label : win->findChildren<QLabel *>())
                captions << label->text();
            EXPECT_TRUE(captions.contains(QStringLiteral("Account #")));
            EXPECT_FALSE(captions.contains(QStringLiteral("Company")));
            win->applyLayout(NoticeLayout::NinetyDay);
            EXPECT_TRUE(win->Picture1->isVisible());
            EXPECT_EQ(win->cmdDetails1->isVisible(), c.details);
            if (c.detailsToggleList) {
                win->cmdDetails1->click();
                EXPECT_TRUE(win->fraBenefitsLeft->isVisible());
                win->cmdDetails1->click();
                EXPECT_FALSE(win->fraBenefitsLeft->isVisible());
            }
            if (win->txtDays) {
                win->txtDays->setText(QStringLiteral("0"));
                win->findChild<QToolButton *>(QStringLiteral("UpDown_Down"))->click();
                EXPECT_EQ(win->txtDays->text(), QStringLiteral("0"));
            }
            win->hide();
        }
    }
}

INSTANTIATE_DB_TEST(EraWindowsTest);

} // namespace
