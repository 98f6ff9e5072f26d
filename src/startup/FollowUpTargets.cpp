/*
 * Registers one opener for each follow-up window, so that other code can open these windows by
 * target name without including their headers. Each opener builds its dialog on the stack over
 * call.parent and blocks in exec until it closes. The client name, the employee code and the
 * current date are read when a window opens, not at registration.
 */
#include "startup/FollowUpTargets.h"

#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"
#include "claims/transmittal/frmCancellation.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmNearlyElapsedClaims.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "platform/db/Connection.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "startup/DataEntryRouter.h"
#include "startup/Targets.h"

#include <QDate>

namespace startup {

namespace {
db::Connection &conn() { return *db::defaultConnection(); }
} // namespace

void registerFollowUpTargets()
{
    Targets::registerOpener(QStringLiteral("frmPHICReceived"), [](TargetCall &call) {
        frmPHICReceived dialog(conn(), call.parent);
        dialog.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmViewTransmittal"), [](TargetCall &call) {
        frmViewTransmittal dialog(conn(), call.parent);
        // The caller picks the mode: the window table in MainCommands.cpp passes "Tagging" or
        // "View" under this property name, so the name must match on both sides.
        dialog.setViewType(call.property(QStringLiteral("ViewType")).toString());
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmCancellation"), [](TargetCall &call) {
        frmCancellation dialog(conn(), claims::transmittal::transmittalSiteRules(shared::hospital().ClientName), shared::signedInEmployeeCode(), call.parent);
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmDeferredClaims"), [](TargetCall &call) {
        frmDeferredClaims dialog(conn(), call.parent);
        dialog.setIdNum(call.property(QStringLiteral("IdNum")).toString());
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmBatchUpdateDeniedClaims"), [](TargetCall &call) {
        frmBatchUpdateDeniedClaims dialog(conn(), shared::signedInEmployeeCode(), QDate::currentDate(), call.parent);
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmNearlyElapsedClaims"), [](TargetCall &call) {
        frmNearlyElapsedClaims dialog(conn(), call.parent);
        // The local dialog can be captured by reference because it lives until exec below returns.
        // The request sends a claim ending in "D" to the direct filing screen and any other by its
        // era.
        dialog.windows.dataEntry = [&dialog](const QString &id) {
            DataEntryRouter::run(nearlyElapsedRequest(id), startupSiteRules(shared::hospital().ClientName), &dialog);
        };
        dialog.windows.transmittalReport = [&dialog] {
            TargetCall transmittal;
            transmittal.target = QStringLiteral("frmTransmittalReport");
            // The list is the parent, so the report opens over the modal list.
            transmittal.parent = &dialog;
            Targets::open(transmittal);
        };
        dialog.exec();
    });
    Targets::registerOpener(QStringLiteral("frmRTHList"), [](TargetCall &call) {
        frmRTHList dialog(conn(), call.parent);
        dialog.exec();
    });
}

} // namespace startup
