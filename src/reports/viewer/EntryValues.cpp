/*
 * Supplies the small building blocks from which the code families put together their catalogue
 * rows. Each parameter pairs a report parameter name with a function, and that function reads the
 * request, the signed-in user or the hospital settings only when the value is asked for. This
 * matters because the catalogues are built once and then serve every later request, whoever is
 * signed in. The row helpers take a row by value and return the changed copy, so calls can be
 * nested.
 */
#include "reports/viewer/EntryValues.h"

#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "shared/HospitalSettings.h"

namespace reports::values {

namespace {

// Gives an empty text when nobody is signed in, so the three name variants below need no check of
// their own.
QString employeeName()
{
    const suite::UserAccount *u = suite::ActiveUser();
    return u ? u->EmployeeName() : QString();
}

} // namespace

ParameterValue text(const char *name, QString ReportRequest::*member)
{
    return {QString::fromLatin1(name), [member](const ReportRequest &r) { return QVariant(r.*member); }};
}

ParameterValue startDate(const char *name) { return text(name, &ReportRequest::StartDate); }
ParameterValue endDate(const char *name) { return text(name, &ReportRequest::EndDate); }
QVector<ParameterValue> period(const char *from, const char *to) { return {startDate(from), endDate(to)}; }

ParameterValue value(const char *name, RequestValue v) { return {QString::fromLatin1(name), std::move(v)}; }

// The request function is left empty on purpose: the value comes from the load state, which the
// code's preparation must have filled first.
ParameterValue fromState(const char *name, StateValue v)
{
    ParameterValue p{QString::fromLatin1(name), {}};
    p.fromState = std::move(v);
    return p;
}

// The text is copied into the function, since the reference may be gone when the value is read.
ParameterValue fixed(const char *name, const QString &text)
{
    return {QString::fromLatin1(name), [text](const ReportRequest &) { return QVariant(text); }};
}

// Replaces any condition the parameter already carried; two calls do not combine their lists.
ParameterValue atSites(ParameterValue p, const QStringList &sites)
{
    p.applies = [sites] { return sites.contains(shared::hospital().ClientName); };
    return p;
}

RequestValue userName()
{
    return [](const ReportRequest &) { return QVariant(employeeName().trimmed()); };
}

RequestValue userNameAsHeld()
{
    return [](const ReportRequest &) { return QVariant(employeeName()); };
}

RequestValue userNameUpper()
{
    return [](const ReportRequest &) { return QVariant(employeeName().toUpper()); };
}

RequestValue userCode()
{
    return [](const ReportRequest &) {
        const suite::UserAccount *u = suite::ActiveUser();
        return QVariant(u ? u->EmployeeCode() : QString());
    };
}

RequestValue hospitalName()
{
    return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalName); };
}

RequestValue hospitalAddress()
{
    return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalAddress); };
}

RequestValue reportTypeText()
{
    return [](const ReportRequest &r) { return QVariant(QString::number(r.ReportType)); };
}

ReportEntry entry(int code, const QString &caption, const QString &file, bool hospitalTexts, QVector<ParameterValue> parameters, ReportFolder folder)
{
    ReportEntry e;
    e.code = code;
    e.caption = caption;
    e.file = file;
    e.hospitalTexts = hospitalTexts;
    e.parameters = std::move(parameters);
    e.folder = folder;
    return e;
}

// Register the typed row ahead of a general row of the same code, because the lookup takes the
// first that fits.
ReportEntry ofType(ReportEntry e, int reportType)
{
    e.reportType = reportType;
    return e;
}

ReportEntry ofForm(ReportEntry e, const QString &form)
{
    e.form = form;
    return e;
}

// Takes the code's single preparation slot, so a code that needs other preparation must set the
// caption there itself.
void captionFromTitle(ReportCatalogue &catalogue, int code)
{
    catalogue.setPreparation(code, [](const ReportRequest &r, LoadState &state, db::Connection &) { state.caption = r.Title; });
}

} // namespace reports::values
