/*
 * Carries out a ReportRun in a fixed order: feeder calls, the window with its read-back values,
 * clean-up calls, then the optional hand-over question. Two scope objects look after shared state,
 * Hourglass the application's cursor and HandBack the dialog values. Failures are held back until
 * the clean-up has been tried, then shown once. The result is true only when the hand-over window
 * was opened or, without a hand-over, when the run has closesDialog set.
 */
#include "reports/catalogue/ReportRunner.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/CatalogueTargets.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/MonthlySummary.h"
#include "shared/dialogs/PickerGrid.h"

#include <QApplication>
#include <QHash>

namespace reports::catalogue {

namespace {

// The hourglass for as long as it lives.
class Hourglass {
public:
    explicit Hourglass(bool on) : on_(on)
    {
        if (on_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Hourglass() { end(); }
    // Qt stacks override cursors, so each set needs exactly one restore. Clearing on_ makes a
    // second end(), or the destructor after it, harmless.
    void end()
    {
        if (on_)
            QApplication::restoreOverrideCursor();
        on_ = false;
    }

private:
    bool on_;
};

void call(db::Connection &c, const ProcedureCall &p) { c.call(p.name, QVariantList(p.args.begin(), p.args.end())); }

// The values a report window reads back from the dialog that opened it.
void handBack(const Settings &values)
{
    for (const auto &[name, value] : values) {
        if (name == QLatin1String("frmReportOR.ReportDate"))
            frmReportOR().ReportDate = value.toString();
        else if (name == QLatin1String("frmReportOR.SectionID"))
            frmReportOR().SectionID = value.toString();
        else if (name == QLatin1String("frmReportPatientType.Combo1"))
            frmReportPatientType().Combo1 = value.toString();
        else if (name.startsWith(QLatin1String("MonthlySummary."))) {
            MonthlySummary &m = clsSummary();
            const QHash<QString, QString *> fields = {{QStringLiteral("Month"), &m.Month},         {QStringLiteral("PrevMonth"), &m.PrevMonth},
                                                      {QStringLiteral("Admitted"), &m.Admitted},   {QStringLiteral("NHIP"), &m.NHIP},
                                                      {QStringLiteral("Discharged"), &m.Discharged}, {QStringLiteral("Remaining"), &m.Remaining},
                                                      {QStringLiteral("Director"), &m.Director},   {QStringLiteral("TotalDischarges"), &m.TotalDischarges}};
            // 15 is the length of "MonthlySummary.", so "MonthlySummary.NHIP" leaves "NHIP". A
            // name not in the table gives a null pointer and is skipped.
            if (QString *field = fields.value(name.mid(15)))
                *field = value.toString();
        }
    }
}

// The handed-back values serve the one window the run opens: cleared once it closes, so that no
// later report reads a previous dialog's choices.
class HandBack {
public:
    explicit HandBack(const Settings &values) : used_(!values.isEmpty()) { handBack(values); }
    ~HandBack()
    {
        // A run that handed nothing back must not wipe values which an outer run still uses.
        if (!used_)
            return;
        frmReportOR() = {};
        frmReportPatientType() = {};
        clsSummary() = {};
    }
    HandBack(const HandBack &) = delete;
    HandBack &operator=(const HandBack &) = delete;

private:
    bool used_;
};

} // namespace

bool runReport(const ReportRun &run, db::Connection &connection, const QString &what, QWidget *parent)
{
    if (run.isEmpty())
        return false;
    Hourglass hourglass(run.hourglass);
    std::exception_ptr error;
    try {
        for (const ProcedureCall &f : run.feeders)
            call(connection, f);
        HandBack values(run.readBack);
        if (!run.window.isEmpty()) {
            // the data is ready: the clerk works in the window with the normal pointer
            hourglass.end();
            TargetCall target{run.window, run.properties, parent};
            CatalogueTargets::open(target);
        }
    } catch (...) {
        // Kept instead of shown at once: a failed feeder skips the window, but the clean-up calls
        // below must still run.
        error = std::current_exception();
    }
    try {
        for (const ProcedureCall &c : run.cleanups)
            call(connection, c);
    } catch (...) {
        // The first error wins, as a failed clean-up may only follow from it. A failing clean-up
        // also skips those after it.
        if (!error)
            error = std::current_exception();
    }
    hourglass.end();
    if (error) {
        ui::reportHandlerError(error, what, parent);
        return false;
    }
    if (run.handOver) {
        // Any answer but Yes returns false, even if closesDialog is set.
        if (ui::Prompt::message(run.handOver->question, shared::dialogs::programTitle(), ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo,
                                ui::Prompt::Answer::Yes, parent)
            != ui::Prompt::Answer::Yes)
            return false;
        TargetCall list{run.handOver->window, run.handOver->properties, parent};
        CatalogueTargets::open(list);
        return true;
    }
    return run.closesDialog;
}

} // namespace reports::catalogue
