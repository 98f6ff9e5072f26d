// The logbook dialogs: the laboratory, X-ray and operating-room logbooks (frmReportLog), the
// admission and emergency-room logbooks (frmReportLogNew) and the Medicare logbook with its
// previous-month count (frmReportLogOthers).
#include "reports/catalogue/Dialogs.h"

#include "platform/db/Connection.h"
#include "shared/Numbers.h"

#include <QLocale>

namespace reports::catalogue {

namespace {

// The month text of a logbook: a blank, the end date's month name, a blank and its year
// (" March 2024").
QString monthText(const QDate &end)
{
    // The locale is fixed to English so that the month's name does not change with the language of
    // the workstation.
    return QLatin1Char(' ') + QLocale(QLocale::English).standaloneMonthName(end.month()) + QLatin1Char(' ') + end.toString(QStringLiteral("yyyy"));
}

// The frame "&Starting Number" with its digits-only box.
void startingNumberFrame(DialogForm &form)
{
    // The box must keep the name "txtNumber": the dialogs below set and read it by that name.
    form.add(frame(QStringLiteral("Frame1"), QStringLiteral("&Starting Number")));
    form.add(box(QStringLiteral("txtNumber"), QStringLiteral("Frame1"), QString(), true));
}

// The name of the figure that is passed to startingNumber along with its box and upper limit.
const QString kStartingNumber = QStringLiteral("Starting Number");

// The report type picks the logbook: 1 laboratory, 2 X-ray, 3 operating room. The three share one
// viewer request and differ in the procedures that fill the rows for the report beforehand.
class AncillaryLogbookDialog : public ReportDialog {
public:
    AncillaryLogbookDialog() : ReportDialog(QStringLiteral("frmReportLog"), QStringLiteral("Medicare Logbook"))
    {
        startingNumberFrame(form);
        addPeriod();
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        addDescription(5385, 3390);
    }

    void loadOwn() override
    {
        const int type = reportType();
        // Any type other than 1 and 2 shows the operating-room caption, while generate adds that
        // logbook's procedure for type 3 only.
        form.caption = type == 1 ? QStringLiteral("Laboratory Logbook") : type == 2 ? QStringLiteral("X-Ray Logbook") : QStringLiteral("Operating Logbook");
        form[QStringLiteral("txtNumber")].text = QStringLiteral("1");
    }

    ReportRun generate(int) override
    {
        // Checked before anything is assembled: a refused number returns an empty run, so no
        // procedure is queued for it.
        const std::optional<QString> count = startingNumber(QStringLiteral("txtNumber"), kStartingNumber, kLastLogbookNumber);
        if (!count)
            return {};
        const int type = reportType();
        const QString emp = context().employeeCode;
        ReportRun run = viewerRun(kMain, 7);
        // The laboratory and X-ray rows are cleared before they are filled; they stay after the
        // report until the same logbook is run again.
        if (type == 1) {
            // The order matters: the delete must come before the fill, or it would remove the rows
            // just made. Both carry the employee code, the delete as its only argument.
            run.feeders.append({QStringLiteral("MedicRep_DeleteLabLogBook"), {emp}});
            run.feeders.append({QStringLiteral("MedicRep_LabLogBook"), {start(), end(), emp}});
        } else if (type == 2) {
            run.feeders.append({QStringLiteral("MedicRep_DeleteXrayLogBook"), {emp}});
            run.feeders.append({QStringLiteral("MedicRep_XrayLogBook"), {start(), end(), emp}});
        } else if (type == 3) {
            run.feeders.append({QStringLiteral("Medicare.dbo.MedicRep_OrLogBook"), {start(), end(), emp}});
        }
        // The month text comes from the end date alone: a period from 28 February to 5 March 2024
        // is headed " March 2024".
        run.set(QStringLiteral("ReportType"), type)
            .set(QStringLiteral("StartCount"), *count)
            .set(QStringLiteral("Month"), monthText(form[QStringLiteral("dpEnd")].date))
            .set(QStringLiteral("StartDate"), start())
            .set(QStringLiteral("EndDate"), end());
        return run;
    }
};

// Both logbooks go to the same viewer code and are told apart by the ReportType property. No
// procedure is queued here, so the request consists of its properties alone.
class AdmissionLogbookDialog : public ReportDialog {
public:
    AdmissionLogbookDialog() : ReportDialog(QStringLiteral("frmReportLogNew"), QStringLiteral("Medicare Logbook"))
    {
        addPeriod();
        startingNumberFrame(form);
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        addDescription(5295, 3270);
    }

    void loadOwn() override
    {
        captionFrom({{1, "ADMISSION LOGBOOK"}, {2, "EMERGENCY ROOM LOGBOOK"}});
        // Numbering starts at 1 unless the clerk, or a control setting applied after load, changes
        // it.
        form[QStringLiteral("txtNumber")].text = QStringLiteral("1");
    }

    ReportRun generate(int) override
    {
        const std::optional<QString> count = startingNumber(QStringLiteral("txtNumber"), kStartingNumber, kLastLogbookNumber);
        if (!count)
            return {};
        // The report type is passed on as it is, without a range check.
        ReportRun run = viewerRun(kMain, 34);
        run.set(QStringLiteral("ReportType"), reportType())
            .set(QStringLiteral("StartCount"), *count)
            .set(QStringLiteral("Month"), monthText(form[QStringLiteral("dpEnd")].date))
            .set(QStringLiteral("StartDate"), start())
            .set(QStringLiteral("EndDate"), end());
        return run;
    }
};

// Type 1 runs without a previous-month count; other types need one. The count is proposed from the
// database, may be typed over, and is checked only when the report is generated.
class MedicareLogbookDialog : public ReportDialog {
public:
    MedicareLogbookDialog() : ReportDialog(QStringLiteral("frmReportLogOthers"), QStringLiteral("Medicare Logbook"))
    {
        addPeriod();
        startingNumberFrame(form);
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("&Previous Month")));
        form.add(box(QStringLiteral("txtPrevious"), QStringLiteral("Frame2")));
        // The last argument is the index that generate receives, which is how one method serves
        // both buttons.
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("Generate"), 0);
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Part &2"), 1);
        addClose();
        addDescription(6120, 4095);
    }

    // The patients carried over into the month of the day, as a whole number; "0" when the
    // procedure answers no row.
    QString remainingPreviousMonth(const QDate &day) const
    {
        // The day travels as text in month/day/year order, so 5 March 2024 is sent as
        // "03/05/2024".
        const db::Recordset rs = context().connection->call(QStringLiteral("MEDICARE..Medic_GetRemainingPreviousMonth"),
                                                            {day.toString(QStringLiteral("MM/dd/yyyy"))});
        if (rs.RecordCount() == 0)
            return QStringLiteral("0");
        // Rounded before the cast, because the cast alone would simply drop a fraction. Going
        // through qint64 makes the text plain digits, without a decimal point or an exponent.
        return QString::number(qint64(shared::roundHalfAway(shared::val(rs.value(QStringLiteral("No. PrevMonth"))))));
    }

    void loadOwn() override
    {
        form[QStringLiteral("txtNumber")].text = QStringLiteral("1");
        // The first proposal is for today's date; changed replaces it once a start date is chosen.
        // This queries the database, so the context's connection must be usable when the dialog
        // loads.
        form[QStringLiteral("txtPrevious")].text = remainingPreviousMonth(context().today);
    }

    void changed(const QString &control) override
    {
        // A new start date overwrites the count, including one the clerk typed. A change of the
        // end date leaves it as it is.
        if (control == QLatin1String("dpStart"))
            form[QStringLiteral("txtPrevious")].text = remainingPreviousMonth(form[QStringLiteral("dpStart")].date);
    }

    ReportRun generate(int index) override
    {
        ReportRun run;
        // Type 1 never reads the previous-month box, so whatever stands there cannot stop its
        // report.
        if (reportType() == 1) {
            run = viewerRun(kMain, 25);
        } else {
            // the count the clerk may have typed over: a whole number of patients the report's
            // 16-bit figure holds
            const std::optional<qint64> previous = typedCount(QStringLiteral("txtPrevious"), QStringLiteral("Previous Month"), 0, 32767, ui::BlankIs::Refused);
            if (!previous)
                return {};
            run = viewerRun(kMain, 26);
            run.set(QStringLiteral("PreviousMonth"), int(*previous));
        }
        // "Generate" asks for the first part, "Generate Part 2" for the second.
        run.set(QStringLiteral("ReportType"), index == 0 ? 1 : 2);
        // Checked after the previous-month count, so if both are wrong the clerk hears about that
        // one first. A refusal here discards the run built so far.
        const std::optional<QString> count = startingNumber(QStringLiteral("txtNumber"), kStartingNumber, kLastLogbookNumber);
        if (!count)
            return {};
        run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end()).set(QStringLiteral("StartCount"), *count);
        // The signatory is optional: without a provider the property is still set, to an empty
        // text.
        run.set(QStringLiteral("Signatory"), context().signatoryName ? context().signatoryName().toUpper() : QString());
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportLog() { return std::make_unique<AncillaryLogbookDialog>(); }
std::unique_ptr<ReportDialog> makeReportLogNew() { return std::make_unique<AdmissionLogbookDialog>(); }
std::unique_ptr<ReportDialog> makeReportLogOthers() { return std::make_unique<MedicareLogbookDialog>(); }

} // namespace reports::catalogue
