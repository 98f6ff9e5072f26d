/*
 * Connects the main window's follow-up menu items and notice buttons to their dialogs.
 * plugFollowUpCommands only stores lambdas in the window; when one is called it builds its dialog
 * on the stack and runs it modally. The commands for a single claim take it from the window's
 * GetIDNUM at that moment, and the default connection is likewise fetched at the time of use.
 */
#include "startup/FollowUpCommands.h"

#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"
#include "claims/transmittal/frmCancellation.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmNearlyElapsedClaims.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "startup/DataEntryRouter.h"
#include "startup/frmMedicare.h"

namespace startup {

namespace {
db::Connection &conn() { return *db::defaultConnection(); }

// A claim counts as transmitted when TransDate holds a valid date after the year 1900. SQL Server
// turns an empty string into 1900-01-01, so that date gives false, while 2015-03-02 gives true.
bool isTransmitted(const QString &idNum)
{
    const QVariant sent = conn().scalar(QStringLiteral("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    const QDateTime d = db::toDateTime(sent);
    return d.isValid() && d.date().year() > 1900;
}
} // namespace

void plugFollowUpCommands(frmMedicare &window, std::function<void()> transmittalReport)
{
    frmMedicare *w = &window;
    // Copied into the commands below, since they run after this function has returned. It holds a
    // plain pointer, so the window must outlive the commands.
    auto viewTransmittal = [w](const char *viewType) {
        frmViewTransmittal dialog(conn(), w);
        dialog.setViewType(QString::fromLatin1(viewType));
        dialog.exec();
    };
    window.setCommand(QStringLiteral("mnuPHICReceived"), [w] {
        const QString id = w->GetIDNUM().trimmed();
        if (id.isEmpty())
            return;
        frmPHICReceived dialog(conn(), w);
        dialog.setIdNum(id);
        dialog.exec();
    });
    window.setCommand(QStringLiteral("mnuPHICBatchReceived"), [viewTransmittal] { viewTransmittal("Tagging"); });
    window.setCommand(QStringLiteral("mnuTransmittedClaims"), [viewTransmittal] { viewTransmittal("View"); });
    window.setCommand(QStringLiteral("mnuF1Cancellation"), [w] {
        frmCancellation dialog(conn(), shared::hospital().ClientName, shared::signedInEmployeeCode(), w);
        dialog.exec();
    });
    window.setCommand(QStringLiteral("mnuRTHClaims"), [w] {
        const QString id = w->GetIDNUM().trimmed();
        if (id.isEmpty())
            return;
        // Checked before the dialog is built, so a claim not yet transmitted gets only the
        // message.
        if (!isTransmitted(id)) {
            ui::Prompt::info(QStringLiteral("Patient claim was not yet transmitted!"), QStringLiteral("MESSAGE"), w);
            return;
        }
        frmDeferredClaims dialog(conn(), w);
        dialog.setIdNum(id);
        dialog.exec();
    });
    window.setCommand(QStringLiteral("mnuBatchUpdate"), [w] {
        frmBatchUpdateDeniedClaims dialog(conn(), shared::signedInEmployeeCode(), QDate::currentDate(), w);
        dialog.exec();
    });
    window.windows.nearlyElapsedClaims = [w, transmittalReport] {
        frmNearlyElapsedClaims dialog(conn(), w);
        dialog.windows.dataEntry = [&dialog](const QString &id) {
            DataEntryRequest request;
            request.claimId = id;
            request.directFiler = id.trimmed().endsWith(QLatin1Char('D'));
            DataEntryRouter::run(request, &dialog);
        };
        // An empty function is not assigned, so the dialog keeps whatever it does by default.
        if (transmittalReport)
            dialog.windows.transmittalReport = transmittalReport;
        dialog.exec();
    };
    window.windows.rthList = [w] {
        frmRTHList dialog(conn(), w);
        dialog.exec();
    };
}

} // namespace startup
