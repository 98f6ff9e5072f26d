/*
 * Gives the main window's case-rate command a modal look-up dialog, switched to browse mode before
 * it is shown.
 */
#include "startup/CaseRateCommands.h"

#include "claims/computation/dialogs/frmLookUp.h"
#include "startup/frmMedicare.h"

namespace startup {

void plugCaseRateDialogs(frmMedicare &window)
{
    QWidget *parent = &window;
    window.setCommand(QStringLiteral("mnuPHICCaseRates"), [parent] {
        claims::computation::dialogs::frmLookUp dialog(parent);
        dialog.setBrowseMode();
        dialog.exec();
    });
}

} // namespace startup
