// Report codes 59 and 63 (the lapsing scheduler, summary and detail) and 61 (claim form parts
// of one claim by its admission date).
#include "platform/db/Connection.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDate>

namespace reports {

namespace {

ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
RequestValue text(QString ReportRequest::*member) { return [member](const ReportRequest &r) { return QVariant(r.*member); }; }

// Chooses the parts by the claim's admission date; at TWEP the package of the requested claim
// chooses between the package form and the old one, and those forms carry the signatory.
void prepareParts(const ReportRequest &r, LoadState &state, db::Connection &)
{
    // An empty admission and one not written month first, as in 03/05/2014, both give an invalid
    // date and stop the print.
    const QString admission = viewerServices().GetAdmissionDate(r.IdNum);
    const QDate admitted = QDate::fromString(admission, QStringLiteral("MM/dd/yyyy"));
    if (!admitted.isValid())
        throw db::Error(QStringLiteral("Claim %1 has no admission date: its claim form parts cannot be printed.").arg(r.IdNum.trimmed()));
    const QDate from = shared::hospital().FormsImplementationDate.date();
    // An admission on the implementation date already counts as after, and without such a date
    // every claim does.
    if (from.isValid() && admitted < from) {
        state.form = QStringLiteral("before");
        // Leaves before the TWEP branch, so an older claim gets neither the package look-up nor a
        // signatory at any site.
        return;
    }
    state.form = QStringLiteral("after");
    if (shared::hospital().ClientName != QLatin1String("TWEP"))
        return;
    // Replaces the "after" set above: with a package the claim prints Part2And3.rpt, without one
    // Part2And3_OLD.rpt.
    state.form = viewerServices().HasCaseRatePackage(r.IdNum) ? QStringLiteral("after-package") : QStringLiteral("after-nopackage");
    const auto signatory = viewerServices().ReportSignatory();
    // Stored as finished values, since the look-up has already been made for this load.
    state.preparedParameters.append({QStringLiteral("SIGNATORY"), signatory.first});
    state.preparedParameters.append({QStringLiteral("CAPACITY"), signatory.second});
}

} // namespace

void addClaimFormPartCodes(ReportCatalogue &c)
{
    // Both lapsing reports take the request's period and differ in code, caption and file.
    auto lapsing = [&](int code, const char *caption, const char *file) {
        ReportEntry e;
        e.code = code;
        e.caption = QString::fromLatin1(caption);
        e.file = QString::fromLatin1(file);
        e.hospitalTexts = true;
        e.parameters = {param("@STARTDATE", text(&ReportRequest::StartDate)), param("@ENDDATE", text(&ReportRequest::EndDate))};
        c.add(e);
    };
    lapsing(59, "PHIC LAPSING SCHEDULER", "PHICLapsingScheduler.rpt");
    lapsing(63, "PHIC LAPSING SCHEDULER DETAILED", "PHICLapsingDetailed.rpt");

    // One list for all four layouts; SIGNATORY and CAPACITY are missing from it because
    // prepareParts adds them at TWEP alone.
    const QVector<ParameterValue> parts = {param("@STRIDNUM", text(&ReportRequest::IdNum)), param("@STRUSERID", text(&ReportRequest::UserID)),
                                           param("PATIENTNAME", text(&ReportRequest::PatientName)), param("IDNUM", text(&ReportRequest::IdNum)),
                                           param("TOTALDEDUCTION", text(&ReportRequest::TotalDeduction)),
                                           param("TOTALPF", text(&ReportRequest::TotalPF))};
    auto part = [&](const char *form, const char *caption, const char *file) {
        ReportEntry e;
        e.code = 61;
        e.form = QString::fromLatin1(form);
        e.caption = QString::fromLatin1(caption);
        e.file = QString::fromLatin1(file);
        e.hospitalTexts = true;
        e.parameters = parts;
        c.add(e);
    };
    // These form texts must equal the ones prepareParts writes into the state, or the chosen
    // variant finds no entry.
    part("before", "Form 3 and 4", "Part3And4New.rpt");
    part("after", "Form 2 and 3", "Part2And3.rpt");
    // Opens the same file as "after"; it is a separate entry because TWEP claims arrive under this
    // form text.
    part("after-package", "Form 2 and 3", "Part2And3.rpt");
    part("after-nopackage", "Form 2 and 3", "Part2And3_OLD.rpt");
    // Without this the form text would not be set from the admission date, and nothing would
    // choose among the four parts.
    c.setPreparation(61, prepareParts);
}

} // namespace reports
