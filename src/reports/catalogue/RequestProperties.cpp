/*
 * Turns lists of named report settings into the typed request a report window reads. A table maps
 * each property name to a setter that converts the QVariant to the field's own type;
 * setRequestProperty looks a name up there, and requestOf feeds a whole list through it in order.
 * viewerRun starts such a list with the report code, and settingValue reads one value back out of
 * a list.
 */
#include "reports/catalogue/RequestProperties.h"

#include <QHash>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace reports::catalogue {

namespace {

using Setter = std::function<void(ReportRequest &, const QVariant &)>;

// Wraps one field as a setter. The pointer to member is captured by value, so the setter can stay
// in the static table and work on whichever request it is given.
template <typename T>
Setter member(T ReportRequest::*field)
{
    return [field](ReportRequest &r, const QVariant &v) {
        // The field's type picks the conversion at compile time. A value that does not convert
        // gives 0 in the toInt branch, so a text such as "abc" is stored as 0 without an error.
        if constexpr (std::is_same_v<T, QString>)
            r.*field = v.toString();
        else if constexpr (std::is_same_v<T, bool>)
            r.*field = v.toBool();
        else
            r.*field = v.toInt();
    };
}

// The properties the report dialogs set, by name.
const QHash<QString, Setter> &setters()
{
    // Built on the first call and shared afterwards. The keys must match the caller's spelling
    // exactly, case included: "strtype" is found, "StrType" is not.
    static const QHash<QString, Setter> table = {
        {QStringLiteral("WhatReport"), member(&ReportRequest::WhatReport)},
        {QStringLiteral("ReportType"), member(&ReportRequest::ReportType)},
        {QStringLiteral("StartDate"), member(&ReportRequest::StartDate)},
        {QStringLiteral("EndDate"), member(&ReportRequest::EndDate)},
        {QStringLiteral("UserID"), member(&ReportRequest::UserID)},
        {QStringLiteral("Title"), member(&ReportRequest::Title)},
        {QStringLiteral("CaptionName"), member(&ReportRequest::CaptionName)},
        {QStringLiteral("Month"), member(&ReportRequest::Month)},
        {QStringLiteral("IdNum"), member(&ReportRequest::IdNum)},
        {QStringLiteral("strtype"), member(&ReportRequest::strtype)},
        {QStringLiteral("PatientType"), member(&ReportRequest::PatientType)},
        {QStringLiteral("PatientName"), member(&ReportRequest::PatientName)},
        {QStringLiteral("MedicType"), member(&ReportRequest::MedicType)},
        {QStringLiteral("MemberType"), member(&ReportRequest::MemberType)},
        {QStringLiteral("Agency"), member(&ReportRequest::Agency)},
        {QStringLiteral("Category"), member(&ReportRequest::Category)},
        {QStringLiteral("CompanyID"), member(&ReportRequest::CompanyID)},
        {QStringLiteral("Company"), member(&ReportRequest::Company)},
        {QStringLiteral("PrepareBy"), member(&ReportRequest::PrepareBy)},
        {QStringLiteral("CheckedBy"), member(&ReportRequest::CheckedBy)},
        {QStringLiteral("FinanceReport"), member(&ReportRequest::FinanceReport)},
        {QStringLiteral("FinancialReportFormat"), member(&ReportRequest::FinancialReportFormat)},
        {QStringLiteral("YearNumber"), member(&ReportRequest::YearNumber)},
        {QStringLiteral("StartCount"), member(&ReportRequest::StartCount)},
        {QStringLiteral("PageCount"), member(&ReportRequest::PageCount)},
        {QStringLiteral("PreviousMonth"), member(&ReportRequest::PreviousMonth)},
        {QStringLiteral("Signatory"), member(&ReportRequest::Signatory)},
        {QStringLiteral("RevenueID"), member(&ReportRequest::RevenueID)},
    };
    return table;
}

} // namespace

QVariant settingValue(const Settings &settings, const QString &name)
{
    // Searched from the back, so of two settings with the same name the later one counts, as it
    // does when requestOf applies them in order.
    for (auto it = settings.crbegin(); it != settings.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

ReportRun viewerRun(const QString &window, int code)
{
    ReportRun run;
    run.window = window;
    run.set(QStringLiteral("WhatReport"), code);
    return run;
}

bool setRequestProperty(ReportRequest &request, const QString &name, const QVariant &value)
{
    const auto it = setters().constFind(name);
    if (it == setters().constEnd())
        return false;
    it.value()(request, value);
    return true;
}

ReportRequest requestOf(const Settings &properties)
{
    ReportRequest request;
    // One unknown name throws, and the partly filled request is dropped.
    for (const auto &[name, value] : properties)
        if (!setRequestProperty(request, name, value))
            throw std::invalid_argument("The report windows have no property " + name.toStdString() + ".");
    return request;
}

} // namespace reports::catalogue
