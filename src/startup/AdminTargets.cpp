/*
 * Connects the names of the administrator's windows to code that opens them. Registering only
 * stores the openers; a window is built when its target is called, lives on the stack and is gone
 * once exec returns. Connection, settings and user are therefore read at each opening, not at
 * registration.
 */
#include "startup/AdminTargets.h"

#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "admin/menus/frmUserSetting.h"
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSearchLogs.h"
#include "admin/records/frmSignatory.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "shared/HospitalSettings.h"
#include "startup/Targets.h"

#include <QDate>

namespace startup {

namespace {
// Dereferences the default connection, so one must exist by the time a window is opened;
// registering alone does not need it.
db::Connection &conn() { return *db::defaultConnection(); }
} // namespace

void registerAdminTargets()
{
    Targets::registerOpener(QStringLiteral("frmUserSetting"), [](TargetCall &call) {
        admin::frmUserSetting w(conn(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmHospInfo"), [](TargetCall &call) {
        admin::frmHospInfo w(conn(), suite::ClaimLib().Hospital, shared::hospital(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmPurging"), [](TargetCall &call) {
        // Without an active user the window gets an empty employee code. The date is the day of
        // opening, even when the program has been running since the day before.
        const suite::UserAccount *user = suite::ActiveUser();
        admin::frmPurging w(conn(), user ? user->EmployeeCode() : QString(), QDate::currentDate(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmSignatory"), [](TargetCall &call) {
        admin::frmSignatory w(conn(), suite::ClaimLib().Signatory, call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmDeleteMember"), [](TargetCall &call) {
        admin::frmDeleteMember w(conn(), call.parent);
        // The delete type has to be set before exec, which blocks until the window is closed.
        w.setDeleteType(call.property(QStringLiteral("DeleteType")).toBool());
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmSearchLogs"), [](TargetCall &call) {
        admin::frmSearchLogs w(conn(), call.parent);
        w.exec();
    });
}

} // namespace startup
