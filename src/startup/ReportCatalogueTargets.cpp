/*
 * Fills two registries that map a window name to a function opening that window. Nothing opens
 * during registration: an opener runs later, when its name is requested, builds the window on the
 * stack, copies in the settings it needs and blocks in exec() until the window closes. Two
 * main-window names are forwarded to the catalogue's registry, so both menus reach the same
 * dialogs.
 */
#include "startup/ReportCatalogueTargets.h"

#include "admin/UserSetting.h"
#include "claims/transmittal/frmGenerateQO.h"
#include "claims/transmittal/frmStatusofClaims.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmOREntry.h"
#include "payments/frmORList.h"
#include "platform/db/Connection.h"
#include "reports/catalogue/CatalogueTargets.h"
#include "reports/catalogue/frmMonthlySummary.h"
#include "reports/catalogue/frmReportList.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "startup/Targets.h"

#include <QDate>

namespace startup {

namespace {

using reports::catalogue::CatalogueTargets;
using reports::catalogue::settingValue;

// Looked up each time a window opens, so registration needs no connection; the default connection
// must be set before an opener that uses it runs.
db::Connection &conn() { return *db::defaultConnection(); }

// A window of the main window's menus that is one of the catalogue's dialogs: the same opening.
void openCatalogueDialog(TargetCall &call)
{
    // The two registries have separate call types, so the request is repacked; the target name
    // passes unchanged and must be one the catalogue can open.
    reports::catalogue::TargetCall dialog{call.target, call.properties, call.parent};
    CatalogueTargets::open(dialog);
}

} // namespace

void registerReportCatalogueTargets()
{
    Targets::registerOpener(QStringLiteral("frmReportList"), [](TargetCall &call) {
        reports::catalogue::frmReportList w([](reports::catalogue::ReportListMenu &) { admin::UserRights().ApplyAll(); }, call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmMonthlySummary"), [](TargetCall &call) {
        // Site name and date are read at opening, so a program left running past midnight passes
        // the new day.
        reports::catalogue::frmMonthlySummary w(conn(), shared::hospital().ClientName, QDate::currentDate(), call.parent);
        w.exec();
    });
    Targets::registerOpener(QStringLiteral("frmReportFinancial"), &openCatalogueDialog);
    Targets::registerOpener(QStringLiteral("frmReportOthers"), &openCatalogueDialog);

    CatalogueTargets::registerOpener(QStringLiteral("frmORList"), [](reports::catalogue::TargetCall &call) {
        frmORList w(conn(), payments::paymentSiteRules(shared::hospital().ClientName), call.parent);
        // These fields must be set before exec(), which returns only after the window has closed.
        w.DescriptionType = settingValue(call.settings, QStringLiteral("DescriptionType")).toInt();
        w.ReportType = settingValue(call.settings, QStringLiteral("ReportType")).toInt();
        w.exec();
    });
    CatalogueTargets::registerOpener(QStringLiteral("frmOREntry"), [](reports::catalogue::TargetCall &call) {
        frmOREntry w(call.parent);
        w.ReportType = settingValue(call.settings, QStringLiteral("ReportType")).toInt();
        w.exec();
    });
    CatalogueTargets::registerOpener(QStringLiteral("frmMedPaymentByPatient"), [](reports::catalogue::TargetCall &call) {
        frmMedPaymentByPatient w(conn(), shared::signedInEmployeeCode(), call.parent);
        const auto value = [&](const char *name) { return settingValue(call.settings, QString::fromLatin1(name)); };
        w.ReportType = value("ReportType").toString();
        w.FromReport = value("FromReport").toBool();
        // FromReport decides whether the filters count: when it is false, the types, dates and
        // ViewAll in the call are ignored and the window keeps its own initial values.
        if (w.FromReport) {
            w.PatientType = value("PatientType").toString();
            w.MedType = value("MedType").toString();
            w.StartDate = value("StartDate").toDate();
            w.EndDate = value("EndDate").toDate();
            w.ViewAll = value("ViewAll").toBool();
        }
        w.exec();
    });
    CatalogueTargets::registerOpener(QStringLiteral("frmGenerateQO"), [](reports::catalogue::TargetCall &call) {
        frmGenerateQO w(conn(), call.parent);
        w.exec();
    });
    CatalogueTargets::registerOpener(QStringLiteral("frmStatusofClaims"), [](reports::catalogue::TargetCall &call) {
        frmStatusofClaims w(conn(), call.parent);
        // The period is handed over as text here, while frmMedPaymentByPatient takes its dates
        // converted with toDate().
        w.StartDate = settingValue(call.settings, QStringLiteral("StartDate")).toString();
        w.EndDate = settingValue(call.settings, QStringLiteral("EndDate")).toString();
        w.exec();
    });
}

} // namespace startup
