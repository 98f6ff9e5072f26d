#pragma once
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QAbstractItemView;

// Small helpers shared by several screens.
namespace shared {

// Resets the text colour of a list grid's current cell to the system window-text colour; a grid
// without rows is left alone. The flag and colour of the callers have no effect.
void SetGridHighlight(QAbstractItemView *grid, bool highlight, const QColor &colour);

// The months of age beyond the whole years at the reference date, as "<n>M".
QString ComputeAgeMonths(const QString &birthDate, const QString &referenceDate);

// The claim form 2 print texts.
QString GetForm2TransactionDates();
void SetForm2TransactionDates(const QString &text);
QString GetForm2PayOption();
void SetForm2PayOption(const QString &text);
QString GetForm2Payee();
void SetForm2Payee(const QString &text);
// The transaction-dates text of a direct filing: "03/01, 03/05 & 03/09/2024".
QString BuildForm2TransactionDates(const QList<QDate> &dates);

// A report's description and name as stored (a missing one reads "0").
struct ReportDescription {
    QString description;
    QString name;
};
// The report's description and name, nothing when the report has no row. Read apart, so a
// description or name that holds a "-" ("The in-patients discharged ...") stays whole.
std::optional<ReportDescription> reportDescription(const QString &reportNumber);
// "<Description>-<Name>" of a report, or "0" when the report has no row.
QString LoadReportDescription(const QString &reportNumber);

} // namespace shared
