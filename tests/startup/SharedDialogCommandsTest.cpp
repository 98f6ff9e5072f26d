/*
 * Opens the shared dialogs through the main window's menu commands and through a target call, and
 * checks which ones came up and in what order. Each opening blocks in a modal loop, so a closer is
 * queued first; it notes the dialog's object name and closes it, which lets the blocked call
 * return.
 */
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/frmRVS.h"
#include "startup/Targets.h"
#include "startup/frmMedicare.h"
#include "support/ProgramState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace startup;

namespace {

class SharedDialogCommandsTest : public testing_support::ProgramStateTest {};

// The main window's items open the shared windows instead of saying they are not available.
TEST_P(SharedDialogCommandsTest, MenuItemsOpenTheSharedWindows)
{
    ui::ScriptedPrompt prompt;
    frmMedicare window;
    QStringList opened;
    auto closeModal = [&opened] {
        // The zero-delay timer fires inside the dialog's own event loop. It has to be queued
        // before the opening call, which would otherwise not return.
        QTimer::singleShot(0, [&opened] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            opened << w->objectName();
            if (auto *rvs = qobject_cast<frmRVS *>(w)) {
                EXPECT_FALSE(rvs->cmdOK->isVisibleTo(rvs));
            }
            if (auto *account = qobject_cast<frmPatientAccount *>(w))
                opened << account->txtSearch->text();
            w->close();
        });
    };
    closeModal();
    window.runMenuCommand("mnu_RUVPoints");
    closeModal();
    window.runMenuCommand("mnuPreviousMemberAvailment");
    closeModal();
    TargetCall account; // the patient lists' double-click
    account.target = QStringLiteral("frmPatientAccount");
    account.set(QStringLiteral("HospNum"), QStringLiteral("900001"));
    Targets::open(account);
    closeModal();
    window.runMenuCommand("mnuPreviousPatientAvailment"); // keeps the number of the last showing
    // A patient account adds its name and its search text, so four openings give six entries.
    EXPECT_EQ(opened, QStringList({"frmRVS", "frmMemberAccount", "frmPatientAccount", "900001", "frmPatientAccount", "900001"}));
    EXPECT_TRUE(prompt.requests().isEmpty());
}

INSTANTIATE_DB_TEST(SharedDialogCommandsTest);

} // namespace
