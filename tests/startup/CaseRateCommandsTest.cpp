/*
 * Seeds one case rate, opens the picker through the main window's menu command, and reads the
 * modal dialog from a timer callback that also closes it. The texts gathered there are compared
 * once the command returns.
 */
#include "claims/computation/dialogs/frmLookUp.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/frmMedicare.h"
#include "support/ProgramState.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace startup;

namespace {

class CaseRateCommandsTest : public testing_support::ProgramStateTest {};

// "PHIC Case Rates" lists the case rates in the picker's browse mode, which only closes.
TEST_P(CaseRateCommandsTest, PhicCaseRatesBrowsesTheCaseRates)
{
    ui::ScriptedPrompt prompt;
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, isAllowSecondCR) "
                   "VALUES ('7', 'DENGUE PACKAGE', 1, 1, 10000, 3000, 1)");
    // PackageID '7' ties this code to the package above; the picker's row is expected to show this
    // description, DENGUE FEVER, and not DENGUE PACKAGE.
    conn().execute("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES ('A90', 'DENGUE FEVER', '7', 1)");
    frmMedicare window;
    QStringList seen;
    // Queued before the command because the modal dialog blocks it; the callback runs inside the
    // dialog's own event loop. A failed ASSERT leaves only the lambda, so `seen` stays empty and
    // the comparison below fails too.
    QTimer::singleShot(0, [&seen] {
        auto *w = qobject_cast<claims::computation::dialogs::frmLookUp *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->cmdOptions[1]->isVisibleTo(w));
        seen << w->cmdOptions[0]->text() << w->flxPackage->item(0, 1)->text() << w->flxPackage->item(0, 2)->text();
        // Ends the modal loop so that runMenuCommand can return; without it the test would hang.
        w->cmdOptions[0]->click();
    });
    window.runMenuCommand("mnuPHICCaseRates");
    EXPECT_EQ(seen, QStringList({"Close", "A90", "DENGUE FEVER"}));
    EXPECT_TRUE(prompt.requests().isEmpty());
}

INSTANTIATE_DB_TEST(CaseRateCommandsTest);

} // namespace
