#pragma once
#include "reports/catalogue/ReportRun.h"
#include "reports/viewer/ReportRequest.h"

namespace reports::catalogue {

// Sets one request property of a report window by its name ("WhatReport", "StartDate"); false
// for a name the report windows do not have.
bool setRequestProperty(ReportRequest &request, const QString &name, const QVariant &value);

// A request made of properties in order; throws std::invalid_argument naming an unknown one.
ReportRequest requestOf(const Settings &properties);

} // namespace reports::catalogue
