/*
 * Turns a report request into an opened report with its parameters filled, then points its tables
 * at the database they are to read. A catalogue row, chosen by code, variant, site and the form
 * the preparation left in LoadState, decides the file, caption, values and subreports. The same
 * LoadState goes from the preparation through the filling and out inside LoadedReport, where
 * pointTablesAtDatabase takes the database name from it. That last step needs a LoadedReport from
 * openRequestedReport and is left to the caller.
 */
#include "reports/viewer/ReportLoad.h"

#include "platform/db/Connection.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/TypedInput.h"
#include "reports/viewer/ClaimFormParameters.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace reports {

namespace {

// Walks the designed parameters, not the rows, so a row whose name the report lacks is ignored.
// Only the designed name is trimmed and put in capitals here; a row's name must already have that
// form to match.
void fill(report::Report &rpt, const QVector<ParameterValue> &values, const ReportRequest &request, const LoadState &state)
{
    for (report::ParameterFieldDefinition *def : rpt.ParameterFields()) {
        const QString name = def->ParameterFieldName().trimmed().toUpper();
        for (const ParameterValue &v : values)
            if (v.name == name && (!v.applies || v.applies())) {
                if (v.fromState) {
                    const QVariant value = v.fromState(request, state);
                    if (value.isValid())
                        def->SetCurrentValue(value);
                } else {
                    def->SetCurrentValue(v.value(request));
                }
                // The first applicable row of a name wins, so rows for different sites can share a
                // name and differ in `applies`. The search also ends when fromState gave an
                // invalid value: a later row of that name is no fallback.
                break;
            }
    }
}

// Replaces what stands before the first dot of each location: with database "Billing",
// "Medicare.dbo.Claims" has its dot at 8 and becomes "Billing.dbo.Claims". When a location without
// a dot throws, the tables before it in the list have already been changed.
void repoint(report::Report &rpt, const QString &database, const QString &server, const QString &user, const QString &password)
{
    for (report::DatabaseTable *t : rpt.DatabaseTables()) {
        const QString loc = t->Location();
        const int dot = int(loc.indexOf('.'));
        if (dot < 0)
            throw report::Error(QStringLiteral("The table %1 of %2 has the location \"%3\", which has no \".\".").arg(t->Name(), rpt.fileName(), loc));
        t->setLocation(database + loc.mid(dot));
        t->SetLogOnInfo(server, database, user, password);
    }
}

} // namespace

report::Error noReportFor(const ReportRequest &request)
{
    return report::Error(QStringLiteral("Report code %1, variant %2 (claim \"%3\") has no report to open.")
                             .arg(request.WhatReport)
                             .arg(request.ReportType)
                             .arg(request.IdNum.trimmed()));
}

QString reportPath(const ReportEntry &entry)
{
    // A site's own copy of a site report comes first; a site without one (every site but those
    // that keep their own layouts) prints the copy the program ships in the common folder.
    if (entry.folder == ReportFolder::Site) {
        // siteReportFolder() throws on a site code that names no folder, so it is asked only for a
        // site row; a common report does not depend on the code.
        const QString own = QDir(siteReportFolder()).filePath(entry.file);
        if (QFileInfo::exists(own))
            return own;
    }
    return QDir(commonReportFolder()).filePath(entry.file);
}

LoadedReport openRequestedReport(const ReportRequest &request, db::Connection &connection)
{
    return openRequestedReport(request, connection, ReportCatalogue::instance());
}

LoadedReport openRequestedReport(const ReportRequest &request, db::Connection &connection, const ReportCatalogue &cat)
{
    LoadedReport out;
    if (!cat.knows(request.WhatReport))
        throw report::Error(QStringLiteral("There is no report with the code %1.").arg(request.WhatReport));
    // Copied before the refresh and the preparation, so that hasVariant and find judge the same
    // site.
    const QString site = shared::hospital().ClientName;
    if (!cat.hasVariant(request.WhatReport, request.ReportType, site))
        throw noReportFor(request);
    // every page prints the hospital's name and address as they are now
    shared::RefreshHospitalTexts(connection);
    if (const Preparation *prep = cat.preparation(request.WhatReport))
        (*prep)(request, out.state, connection);
    // Must follow the preparation, which may set state.form. The result can still be null after
    // hasVariant agreed, because hasVariant ignores the form.
    const ReportEntry *e = cat.find(request.WhatReport, request.ReportType, site, out.state.form);
    // a code whose rows are chosen only by a text (a list's text, a type written as text), not by
    // the variant number, names that text
    const auto ofCode = [&](auto pred) {
        return std::any_of(cat.entries().begin(), cat.entries().end(),
                           [&](const ReportEntry &x) { return x.code == request.WhatReport && pred(x); });
    };
    const bool byText = ofCode([](const ReportEntry &x) { return !x.form.isEmpty(); })
                        && !ofCode([](const ReportEntry &x) { return x.reportType != kAnyType; });
    if (!e && byText)
        throw report::Error(QStringLiteral("Report code %1 has no report for the variant \"%2\".").arg(request.WhatReport).arg(out.state.form));
    if (!e)
        throw noReportFor(request);
    // Points into the catalogue's own vector, so the catalogue must outlive the LoadedReport and
    // take no new rows while one is in use.
    out.entry = e;
    out.caption = e->caption.isEmpty() ? out.state.caption : e->caption;
    // A date the report selects by is checked before the report opens: refused with the report's
    // name, never run with a blank or broken date.
    for (const ParameterValue &v : e->parameters) {
        // A fromState row is passed over even if it names a date, since fill would not use its
        // `value`.
        if (v.date.isEmpty() || (v.applies && !v.applies()) || v.fromState)
            continue;
        const QVariant value = v.value(request);
        // A date value is written out as text so that dates and typed texts go through the same
        // reader: 5 March 2024 becomes "03/05/2024", and an invalid date becomes an empty text.
        const QString text = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime
                                 ? value.toDate().toString(QStringLiteral("MM/dd/yyyy"))
                                 : value.toString();
        const auto date = ui::readDate(text, QStringLiteral("%1, %2").arg(out.caption.trimmed(), v.date), ui::BlankIs::Refused);
        if (!date)
            throw report::Error(date.refusal);
    }
    // The row's database name overrides one set by the preparation; with neither, LoadState's
    // "Medicare" stands.
    if (!e->databaseName.isEmpty())
        out.state.databaseName = e->databaseName;

    out.report = report::Report::open(reportPath(*e));
    out.report->setConnection(&connection);
    if (e->hospitalTexts) {
        out.report->setHospitalNameText(shared::hospital().HospitalName);
        if (!e->hospitalNameOnly)
            out.report->setHospitalAddressText(shared::hospital().HospitalAddress);
    }
    if (e->dateSignedStamp) {
        const QDate signedOn = QDate::fromString(request.DateSigned.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (!signedOn.isValid())
            throw report::Error(QStringLiteral("The date signed \"%1\" is not a date.").arg(request.DateSigned));
        out.report->setDateSignedStamp(signedOn);
    }
    fill(*out.report, e->parameters, request, out.state);
    // Comes after fill, so a prepared value replaces the row's value of the same name. It reaches
    // the main report only; subreports get just their own rows.
    for (report::ParameterFieldDefinition *def : out.report->ParameterFields()) {
        const QString name = def->ParameterFieldName().trimmed().toUpper();
        for (const auto &p : out.state.preparedParameters)
            if (p.first == name) {
                def->SetCurrentValue(p.second);
                break;
            }
    }
    if (e->claimForm != ClaimFormParameters::None) {
        ClaimFormTexts t;
        t.fullSet = e->claimForm == ClaimFormParameters::Full;
        t.admissionDate = out.state.admissionDate;
        t.confinement = out.state.confinement;
        t.admissionTime = out.state.admissionTime;
        t.dischargeTime = out.state.dischargeTime;
        t.accountNumber = out.state.accountNumber;
        fillClaimFormParameters(*out.report, request, t);
    }
    for (const SubreportEntry &s : e->subreports) {
        report::Report *sub = out.report->OpenSubreport(s.name);
        // A subreport with a slot outside 1 to 7 is still opened and filled, but not kept, so
        // pointTablesAtDatabase does not reach it.
        if (s.slot >= 1 && s.slot <= 7)
            out.subreports[s.slot - 1] = sub;
        fill(*sub, s.parameters, request, out.state);
        if (s.caseLogOn) {
            // Uses the active user's own database, not state.databaseName. For a kept slot this
            // holds until pointTablesAtDatabase sets the same tables again.
            suite::UserAccount *user = suite::ActiveUser();
            const QString database = user ? user->Database() : QStringLiteral("Medicare");
            repoint(*sub, database, user ? user->ServerName() : QString(), user ? user->UserID() : QString(), QString());
        }
    }
    return out;
}

// Without an active user the log-on values are blank rather than an error. Slots that no subreport
// took are null and skipped.
void pointTablesAtDatabase(LoadedReport &loaded)
{
    if (!loaded.report)
        throw report::Error(QStringLiteral("There is no report to show."));
    suite::UserAccount *user = suite::ActiveUser();
    const QString server = user ? user->ServerName() : QString();
    const QString userId = user ? user->UserID() : QString();
    const QString password = user ? user->ServerPassword() : QString();
    repoint(*loaded.report, loaded.state.databaseName, server, userId, password);
    for (report::Report *sub : loaded.subreports)
        if (sub)
            repoint(*sub, loaded.state.databaseName, server, userId, password);
}

// The stem "Claims" on 5 March 2024 gives "Claims03052024.xlsx", so a second copy of the same stem
// on that day has the same path.
QString offeredExportPath(const QString &stem, const QDate &day)
{
    return QDir(viewerServices().outputFolder()).filePath(report::safeFileName(stem) + day.toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx"));
}

} // namespace reports
