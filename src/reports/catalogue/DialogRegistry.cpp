/*
 * Keeps the one table that ties a dialog's name to its factory, and builds report dialogs from it.
 * createReportDialog only looks up and constructs; prepareReportDialog calls it and then applies
 * the caller's settings around load, so the dialog it returns is ready for use. reportDialogNames
 * reads the same table, so a name it lists is one that createReportDialog can build. A new dialog
 * needs its factory declared in Dialogs.h and a row here.
 */
#include "reports/catalogue/Dialogs.h"

#include <stdexcept>


namespace reports::catalogue {

namespace {
using Factory = std::unique_ptr<ReportDialog> (*)();
// The table is a function-local static, built on the first call and shared by later ones, so the
// reference stays valid for callers that iterate over it. Its order is the order reportDialogNames
// gives.
const QVector<QPair<QString, Factory>> &factories()
{
    static const QVector<QPair<QString, Factory>> table = {
        {QStringLiteral("frmReport"), &makeReport},
        {QStringLiteral("frmReportByYear"), &makeReportByYear},
        {QStringLiteral("frmReportAllYear"), &makeReportAllYear},
        {QStringLiteral("frmReportRangeWithDoc"), &makeReportRangeWithDoc},
        {QStringLiteral("frmReportCompany"), &makeReportCompany},
        {QStringLiteral("frmReportLogNew"), &makeReportLogNew},
        {QStringLiteral("frmReportLogOthers"), &makeReportLogOthers},
        {QStringLiteral("frmReportOthersNew"), &makeReportOthersNew},
        {QStringLiteral("frmReportOthers"), &makeReportOthers},
        {QStringLiteral("frmReportLog"), &makeReportLog},
        {QStringLiteral("frmReportDate"), &makeReportDate},
        {QStringLiteral("frmReportByMonth"), &makeReportByMonth},
        {QStringLiteral("frmReportNew"), &makeReportNew},
        {QStringLiteral("frmReportByYearNew"), &makeReportByYearNew},
        {QStringLiteral("frmReportWPatienttype"), &makeReportWPatienttype},
        {QStringLiteral("frmReportLogTWQ"), &makeReportLogTWQ},
        {QStringLiteral("frmReportMonthMember"), &makeReportMonthMember},
        {QStringLiteral("frmReportOR"), &makeReportOR},
        {QStringLiteral("frmReportFinancial"), &makeReportFinancial},
        {QStringLiteral("frmDailyReport"), &makeDailyReport},
        {QStringLiteral("frmReportPatientType"), &makeReportPatientType},
    };
    return table;
}
} // namespace

// A linear search with an exact, case-sensitive match: "frmreport" does not find "frmReport". An
// unknown name gives a null pointer, which the caller must check.
std::unique_ptr<ReportDialog> createReportDialog(const QString &name)
{
    for (const auto &[n, make] : factories())
        if (n == name)
            return make();
    return nullptr;
}

std::unique_ptr<ReportDialog> prepareReportDialog(const QString &name, const Settings &settings, const DialogContext &context)
{
    std::unique_ptr<ReportDialog> dialog = createReportDialog(name);
    if (!dialog)
        throw std::invalid_argument(name.toStdString() + " is not a report dialog.");
    // Settings go in two passes. Those that are not control settings are set first, so load
    // already finds them in place; control settings wait until load has run, so the values load
    // puts into the controls do not replace them.
    for (const auto &[setting, value] : settings)
        if (!ReportDialog::isControlSetting(setting))
            dialog->setProperty(setting, value);
    dialog->load(context);
    for (const auto &[setting, value] : settings)
        if (ReportDialog::isControlSetting(setting))
            dialog->applyControlSetting(setting, value);
    return dialog;
}

QStringList reportDialogNames()
{
    QStringList names;
    for (const auto &f : factories())
        names << f.first;
    return names;
}

} // namespace reports::catalogue
