/*
 * Gives the main window two transmittal commands, each running a fresh modal dialog that is
 * destroyed when it closes.
 */
#include "startup/TransmittalCommands.h"

#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "shared/ActivityLog.h"
#include "startup/frmMedicare.h"

namespace startup {

void plugTransmittalWindows(frmMedicare &window)
{
    // Captured as a pointer by value, so the commands stay usable after this function returns, as
    // long as the window exists.
    QWidget *parent = &window;
    window.setCommand(QStringLiteral("mnuTransmittalReport"), [parent] {
        shared::SaveLog(QStringLiteral("Open Transmittal Report"));
        claims::transmittal::frmTransmittalReport dialog(parent);
        dialog.exec();
    });
    window.setCommand(QStringLiteral("mnuTBDotsTransmittalReport"), [parent] {
        claims::transmittal::frmTransmittalTBDots dialog(parent);
        dialog.exec();
    });
}

} // namespace startup
