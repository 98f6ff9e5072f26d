/*
 * Connects the names of the reference-data windows to code that opens them. Each opener builds its
 * window on the stack, runs it modally and lets it go on return, so nothing is kept between two
 * openings.
 */
#include "startup/BuildFileTargets.h"

#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "admin/caserates/frmBuildICD.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "startup/Targets.h"

namespace startup {

namespace {
// The default connection must exist when an opener that uses it runs.
db::Connection &conn() { return *db::defaultConnection(); }
} // namespace

void registerBuildFileTargets()
{
    Targets::registerOpener(QStringLiteral("frmBuildICD"), [](TargetCall &call) {
        frmBuildICD w(conn(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmBuildFilesNew"), [](TargetCall &call) {
        // This window and the next take the reference file library, the client name and the
        // signed-in employee's code instead of a connection. They are read at each opening, so a
        // change of user is seen.
        frmBuildFilesNew w(suite::ReferenceFileLib(), shared::hospital().ClientName, shared::signedInEmployeeCode(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmBuildFiles"), [](TargetCall &call) {
        frmBuildFiles w(suite::ReferenceFileLib(), shared::hospital().ClientName, shared::signedInEmployeeCode(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmBuildFileLogs"), [](TargetCall &call) {
        frmBuildFileLogs w(conn(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmBuildFilePHICDoc"), [](TargetCall &call) {
        frmBuildFilePHICDoc w(conn(), call.parent);
        w.exec();
    });
}

} // namespace startup
