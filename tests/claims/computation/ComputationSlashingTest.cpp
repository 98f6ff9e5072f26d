// The computation window's Slashing command over the sample database: it opens the real
// slashing screen for the hospital's slashing form, and the screen's slashed totals come back
// into the window that opened it.
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/slashing/SlashingScreen.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTableWidget>

using namespace claims::computation;
using claims::slashing::SlashingScreen;
using shared::Money;
using testing_support::DbTest;

namespace {

const QString kClaim = QStringLiteral("2400306"); // a sample admission with drugs, laboratory and OR charges

class ComputationSlashingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db_->loadSample({QStringLiteral("sample-pass-1")});
        suite::resetLibraries();
        suite::libraries().useConnection(&conn());
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?"), {kClaim});
        shared::hospital() = shared::HospitalSettings{};
        settings.isAllowSlashing = true;
        applySettings();
        shared::session().UserValidated = true;
    }
    void TearDown() override
    {
        suite::resetLibraries();
        DbTest::TearDown();
    }
    // The site's rules the window is given, from the test's own settings.
    void applySettings() { site = computationSiteRules(settings); }
    shared::HospitalSettings settings;
    ComputationSiteRules site;

    // The drugs still compensable in the work rows after slashing.
    Money compensableDrugs()
    {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT COALESCE(SUM(Amount),0) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? "
                                                               "AND Position = '2' AND isCompensable = 0"),
                                                {kClaim}));
    }
};

TEST_P(ComputationSlashingTest, SlashedTotalsComeBackIntoTheOpeningWindow)
{
    struct Case {
        const char *form;
        bool viewOnly;
    };
    for (const Case &c : {Case{"1", false}, Case{"3", false}, Case{"1", true}}) {
        SCOPED_TRACE(std::string(c.form) + (c.viewOnly ? " viewing" : ""));
        conn().execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable"));
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?"), {kClaim});
        // Viewing: another clerk saved the computation, and the clerk chooses to view it.
        if (c.viewOnly)
            conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, UserID) VALUES (?, 'OTHER')"), {kClaim});
        settings.SlashingForm = QString::fromLatin1(c.form);
        applySettings();
        ui::ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        frmMedComputationACR w(site);
        w.setIdNum(kClaim);
        w.load();
        auto *grid = w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"));
        ASSERT_TRUE(grid);
        ASSERT_TRUE(w.cmdSlashing->isEnabled());
        const QString drugsBefore = grid->TextMatrix(2, 4);
        QString claim, patientType;
        Money slashed;
        w.showSlashingScreen = [&](SlashingScreen &s) {
            claim = s.logic().IdNum;
            patientType = s.logic().PatientType;
            s.logic().load();
            if (!c.viewOnly) {
                s.cmdActivate->click();
                for (int r = 0; r < s.logic().rows().size(); ++r)
                    if (s.logic().rows()[r].position == QLatin1String("2")) {
                        slashed = s.logic().rows()[r].amount;
                        emit s.grdCompensable->cellDoubleClicked(r, 1);
                        break;
                    }
            }
            s.cmdExit->click();
        };
        w.cmdSlashing->click();
        EXPECT_EQ(claim, kClaim);
        EXPECT_EQ(patientType, QStringLiteral("INPATIENT"));
        if (c.viewOnly) {
            // A screen opened for viewing writes nothing back and closes Save and Part 3 and 4.
            EXPECT_EQ(grid->TextMatrix(2, 4), drugsBefore);
            EXPECT_FALSE(w.cmdSave->isEnabled());
            EXPECT_FALSE(w.cmdPrint34->isEnabled());
        } else {
            ASSERT_TRUE(slashed.isPositive());
            // The drugs row's Actual column holds the drugs left compensable.
            EXPECT_EQ(Money::readOrZero(grid->TextMatrix(2, 4)), compensableDrugs());
            EXPECT_NE(grid->TextMatrix(2, 4), drugsBefore);
            EXPECT_TRUE(w.cmdSave->isEnabled());
        }
    }
}

INSTANTIATE_DB_TEST(ComputationSlashingTest);

} // namespace
