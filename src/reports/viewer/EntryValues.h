#pragma once
// Builders of the catalogue rows' parameter values, shared by the code families of the second and
// third report windows.
#include "reports/viewer/ReportCatalogue.h"

#include <QStringList>

namespace reports::values {

// A request property passed as it stands.
ParameterValue text(const char *name, QString ReportRequest::*member);
ParameterValue value(const char *name, RequestValue v);
// The request's StartDate and EndDate under a parameter name, and the two as "@STARTDATE" and
// "@ENDDATE".
ParameterValue startDate(const char *name);
ParameterValue endDate(const char *name);
QVector<ParameterValue> period(const char *from = "@STARTDATE", const char *to = "@ENDDATE");
// A value that the code's preparation found (an invalid QVariant leaves the parameter unfilled).
ParameterValue fromState(const char *name, StateValue v);
// A fixed text.
ParameterValue fixed(const char *name, const QString &text);
// Filled only at the sites named (exact client site codes).
ParameterValue atSites(ParameterValue p, const QStringList &sites);

// The signed-in user: the name without surrounding blanks, the name as the account holds it, the
// name in capitals, the employee code as the account holds it.
RequestValue userName();
RequestValue userNameAsHeld();
RequestValue userNameUpper();
RequestValue userCode();
RequestValue hospitalName();
RequestValue hospitalAddress();
// ReportType as its decimal text.
RequestValue reportTypeText();

// A row of the Reports folder (or the site folder) with its caption, file, hospital texts and
// parameters; an empty caption leaves the window's.
ReportEntry entry(int code, const QString &caption, const QString &file, bool hospitalTexts, QVector<ParameterValue> parameters,
                  ReportFolder folder = ReportFolder::Common);
ReportEntry ofType(ReportEntry e, int reportType);
ReportEntry ofForm(ReportEntry e, const QString &form);

// The preparation of a code whose caption is the request's Title.
void captionFromTitle(ReportCatalogue &catalogue, int code);

} // namespace reports::values
