/*
 * Fetches, totals and checks the figures of the monthly summary and turns them into a print
 * request, with no window of its own. The text members are the shared state: generate fills them
 * from the database, the clerk may change them, and total, remaining and print read them back
 * through figure. A new date clears the figures and disables printing until generate succeeds
 * again. The first figure refused stops the step at hand, and its box is named in refused.
 */
#include "reports/catalogue/MonthlySummaryLogic.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QLocale>

namespace reports::catalogue {

namespace {
// One procedure answers all the categories; its second argument selects the category.
const QString kProcedure = QStringLiteral("Medicare.dbo.MedicRep_MonthlySummaryActivity");
// The boxes as the clerk reads their labels.
const QString kPrevious = QStringLiteral("Number of Patients Remaining Forwarded From Previous month");
const QString kAdmitted = QStringLiteral("Number of Patients Admitted For The Month");
const QString kDischarged = QStringLiteral("Number of Patients Discharge For The Month");
const QString kRemaining = QStringLiteral("Number of Patients Remaining To Be Forwarded To The Succceeding Month");
} // namespace

void MonthlySummaryLogic::ClearText()
{
    // Works through pointers to the members, so the loop writes the boxes themselves and not
    // copies.
    for (QString *box : {&txtAdmitted, &txtDischaged, &txtPrevMo, &txtRemaining, &txtTotalDischaged, &txtNHIP})
        *box = QStringLiteral("0");
}

void MonthlySummaryLogic::dateChanged(const QDate &day)
{
    date = day;
    ClearText();
    printEnabled = false;
    progressValue = 0;
}

bool MonthlySummaryLogic::GenerateData(const QString &day)
{
    // Category 1 may answer several rows: the last one's figure stays, the progress follows the walk.
    const db::Recordset nhip = c_.call(kProcedure, {day, QStringLiteral("1")});
    // At least 1, so the progress range is never empty. With three rows the value runs 1, 2, 3;
    // with none, the line after the loop moves it straight to 1 of 1.
    progressMaximum = std::max(1, nhip.RecordCount());
    for (int r = 0; r < nhip.RecordCount(); ++r) {
        progressValue = r + 1;
        txtNHIP = db::valueText(nhip.valueAt(r, nhip.fieldIndex(QStringLiteral("PHICBenefit"))));
    }
    progressValue = progressMaximum;
    // Ties each remaining category to the column it answers and the box that takes it. A new
    // category needs only a row here.
    const struct {
        const char *category, *column;
        QString *box;
    } others[] = {{"2", "No. Admitted", &txtAdmitted}, {"3", "No. Discharge", &txtDischaged}, {"4", "No. Remaining", &txtRemaining}, {"5", "No. PrevMonth", &txtPrevMo}};
    for (const auto &o : others) {
        const db::Recordset rs = c_.call(kProcedure, {day, QString::fromLatin1(o.category)});
        // Only the first row counts. A category without rows leaves its box untouched, which is
        // why generate clears the boxes beforehand.
        if (rs.RecordCount() > 0)
            *o.box = db::valueText(rs.valueAt(0, rs.fieldIndex(QLatin1String(o.column))));
    }
    // Only category 1 decides the result; the other boxes have been filled by now even when this
    // is false.
    return nhip.RecordCount() > 0;
}

std::optional<qint64> MonthlySummaryLogic::figure(const QString &text, const char *box, const QString &field)
{
    const auto n = ui::readCount(text, field);
    if (n)
        return *n;
    // The clerk is told here, so callers just stop and must not warn again.
    ui::Prompt::warning(n.refusal);
    refused = QString::fromLatin1(box);
    return std::nullopt;
}

bool MonthlySummaryLogic::total()
{
    const auto nhip = figure(txtNHIP, "txtNHIP", QStringLiteral("A. NHIP"));
    // The second figure is read only if the first was accepted, so one attempt brings up one
    // message at most.
    const auto nonNhip = nhip ? figure(txtDischaged, "txtDischaged", QStringLiteral("B. NON - NHIP")) : std::nullopt;
    if (!nonNhip)
        return false;
    // NHIP 12 and non-NHIP 30 give "42".
    txtTotalDischaged = QString::number(*nhip + *nonNhip);
    return true;
}

bool MonthlySummaryLogic::generate()
{
    // Cleared and disabled before the query, so a failure cannot leave last month's figures ready
    // to print. Print is enabled only after both the data and the total have succeeded.
    ClearText();
    printEnabled = false;
    if (!GenerateData(date.toString(QStringLiteral("MM/dd/yyyy"))))
        return false;
    if (!total())
        return false;
    printEnabled = true;
    return true;
}

bool MonthlySummaryLogic::remaining()
{
    const auto admitted = figure(txtAdmitted, "txtAdmitted", kAdmitted);
    const auto previous = admitted ? figure(txtPrevMo, "txtPrevMo", kPrevious) : std::nullopt;
    const auto discharged = previous ? figure(txtTotalDischaged, "txtTotalDischaged", kDischarged) : std::nullopt;
    if (!discharged)
        return false;
    // With 50 admitted, 10 carried over and 42 discharged, 18 remain. The discharges come from the
    // total box, so total must have run for the current figures.
    txtRemaining = QString::number(*admitted + *previous - *discharged);
    return true;
}

ReportRun MonthlySummaryLogic::print()
{
    // The figures are checked as Enter checks them and the total follows the clerk's corrections
    // of the two discharge figures, so the report prints only whole numbers that add up.
    if (!figure(txtPrevMo, "txtPrevMo", kPrevious) || !figure(txtAdmitted, "txtAdmitted", kAdmitted) || !total()
        || !figure(txtRemaining, "txtRemaining", kRemaining))
        return {};
    ReportRun run = viewerRun(QStringLiteral("frmView"), 35);
    // Upper case and without a leading blank, as in "MARCH 2024".
    const QString month = (QLocale(QLocale::English).standaloneMonthName(date.month()) + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy"))).toUpper();
    // The figures are not set as properties of the run but handed over under the names by which
    // the report reads them back.
    run.readBack = {{QStringLiteral("MonthlySummary.Month"), month},
                    {QStringLiteral("MonthlySummary.PrevMonth"), txtPrevMo},
                    {QStringLiteral("MonthlySummary.Admitted"), txtAdmitted},
                    {QStringLiteral("MonthlySummary.NHIP"), txtNHIP},
                    {QStringLiteral("MonthlySummary.Discharged"), txtDischaged},
                    {QStringLiteral("MonthlySummary.Remaining"), txtRemaining},
                    {QStringLiteral("MonthlySummary.Director"), txtDirector},
                    {QStringLiteral("MonthlySummary.TotalDischarges"), txtTotalDischaged}};
    run.hourglass = false;
    return run;
}

QString MonthlySummaryLogic::directorCaption(const QString &site)
{
    return site == QLatin1String("BRIQ") ? QStringLiteral("Hospital Administrator:") : QStringLiteral("Medical Director:");
}

} // namespace reports::catalogue
