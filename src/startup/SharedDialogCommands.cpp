/*
 * Gives the main window the handlers that open the shared dialogs modally. Two dialogs are built
 * afresh for each opening; the patient window is one shared instance, so its state carries over
 * between openings.
 */
#include "startup/SharedDialogCommands.h"

#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/frmRVS.h"
#include "startup/frmMedicare.h"

#include <QPushButton>

namespace startup {

void plugSharedDialogs(frmMedicare &window)
{
    QWidget *parent = &window;
    window.setCommand(QStringLiteral("mnuPreviousMemberAvailment"), [parent] {
        frmMemberAccount dialog(parent);
        dialog.exec();
    });
    // The patient window starts with whatever hospital number it holds.
    window.setCommand(QStringLiteral("mnuPreviousPatientAvailment"), [] { frmPatientAccount::instance().exec(); });
    window.windows.patientAccount = [](const QString &hospNum) {
        frmPatientAccount &dialog = frmPatientAccount::instance();
        // Set before exec() so the window opens on this patient; the number stays for a later
        // opening from the menu.
        dialog.HospNum = hospNum;
        dialog.exec();
    };
    // Browsed without choosing.
    window.setCommand(QStringLiteral("mnu_RUVPoints"), [parent] {
        frmRVS dialog(parent);
        dialog.cmdOK->setVisible(false);
        dialog.exec();
    });
}

} // namespace startup
