// The dialogs of one day (frmReportDate), one month (frmReportByMonth) and a range of months by
// member type (frmReportMonthMember).
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// OK (Enter) and Cancel (Escape).
void okCancel(DialogForm &form)
{
    // Enter presses OK, whose Generate role runs generate; Cancel has the Close role and builds no
    // run.
    Control ok = button(QStringLiteral("cmdOptions_0"), QStringLiteral("&OK"), ButtonRole::Generate, 0);
    ok.isDefault = true;
    form.add(ok);
    form.add(button(QStringLiteral("cmdOptions_1"), QStringLiteral("&Cancel"), ButtonRole::Close));
}

// Chooses its report by a letter, A to H, instead of a number. Some letters share a report and
// differ by one setting: A and B use code 42, while D, E and H use code 67.
class ReportDateDialog : public ReportDialog {
public:
    ReportDateDialog() : ReportDialog(QStringLiteral("frmReportDate"), QStringLiteral("Report Date Entry"))
    {
        // The default is empty text, which matches no letter, so a caller that sets no letter gets
        // a run with nothing filled in.
        declare(QStringLiteral("ReportType"), QString());
        // The last argument leaves out the limit at today, so a later day can be chosen.
        form.add(picker(QStringLiteral("dtpReportDate"), QString(), QStringLiteral("Report Date"), false));
        okCancel(form);
        addDescription(3000, 1740);
    }

    void loadOwn() override
    {
        if (text(QStringLiteral("ReportType")) == QLatin1String("A"))
            form.caption = QStringLiteral("Filed Medicare Claims");
    }

    ReportRun generate(int) override
    {
        const QString letter = text(QStringLiteral("ReportType"));
        const QString dayText = day(QStringLiteral("dtpReportDate"));
        ReportRun run;
        if (letter == QLatin1String("A") || letter == QLatin1String("B")) {
            run.window = kMain;
            run.set(QStringLiteral("StartDate"), dayText).set(QStringLiteral("strtype"), letter == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2"));
            run.set(QStringLiteral("WhatReport"), 42);
        } else if (letter == QLatin1String("C")) {
            // The feeder procedure and the report must get the same day text, so that the report
            // covers the day its feeder was run for.
            run.feeders.append({QStringLiteral("Patient_Data..sp_Adm_DailyDischarges"), {dayText}});
            run.window = kMain;
            run.set(QStringLiteral("StartDate"), dayText).set(QStringLiteral("WhatReport"), 43);
        } else if (letter == QLatin1String("D") || letter == QLatin1String("E") || letter == QLatin1String("H")) {
            run.window = kMain;
            // D gives 1, E gives 2 and H gives 3. The report takes a period, so the single day is
            // sent as both its start and its end.
            run.set(QStringLiteral("ReportType"), letter == QLatin1String("D") ? 1 : letter == QLatin1String("E") ? 2 : 3);
            run.set(QStringLiteral("WhatReport"), 67).set(QStringLiteral("StartDate"), dayText).set(QStringLiteral("EndDate"), dayText);
        } else if (letter == QLatin1String("F")) {
            run = viewerRun(kThird, 12);
            run.set(QStringLiteral("StartDate"), dayText);
        } else if (letter == QLatin1String("G")) {
            // the transaction logs of the day
            run = viewerRun(kThird, 22);
            run.set(QStringLiteral("StartDate"), dayText);
        }
        return run;
    }
};

// Asks for one day and reports on its month. Numbers 1 and 2 send the chosen day itself, numbers 3
// and 4 the first and last day of its month.
class ReportByMonthDialog : public ReportDialog {
public:
    ReportByMonthDialog() : ReportDialog(QStringLiteral("frmReportByMonth"), QStringLiteral("Monthly Report"))
    {
        declare(QStringLiteral("PatientType"), QString());
        form.add(picker(QStringLiteral("dtpReportMonth"), QString(), QStringLiteral("Report Month"), false));
        okCancel(form);
        addDescription(2970, 1755);
    }

    void loadOwn() override
    {
        captionFrom({{1, "Details of Monthly Transmittal"}, {2, "Summary of Monthly Transmittal by Month of Discharged"}});
    }

    ReportRun generate(int) override
    {
        const QDate chosen = form[QStringLiteral("dtpReportMonth")].date;
        const QDate first(chosen.year(), chosen.month(), 1);
        // The last day is found by stepping to the first of the next month and back one day, so
        // month lengths and leap years need no table: 02/15/2024 gives 02/01/2024 and 02/29/2024.
        const QString firstDay = first.toString(QStringLiteral("MM/dd/yyyy")), lastDay = first.addMonths(1).addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
        ReportRun run;
        switch (reportType()) {
        case 1:
        case 2:
            // the transmittal report of the month of the day chosen, given the day itself
            run.window = kMain;
            run.set(QStringLiteral("StartDate"), chosen.toString(QStringLiteral("MM/dd/yyyy"))).set(QStringLiteral("ReportType"), reportType());
            run.set(QStringLiteral("WhatReport"), 50);
            break;
        case 3:
        case 4:
            // Number 3 opens code 52 in the main window and number 4 opens code 14 in the second;
            // the window and the code are chosen separately, so the two conditions must agree.
            run.window = reportType() == 3 ? kMain : kSecond;
            run.set(QStringLiteral("StartDate"), firstDay).set(QStringLiteral("EndDate"), lastDay);
            run.set(QStringLiteral("WhatReport"), reportType() == 3 ? 52 : 14);
            break;
        default:
            return {};
        }
        run.hourglass = false;
        return run;
    }
};

// Reports on a range of months by member type: number 1 gives code 16 and number 2 code 34, both
// in the second window.
class ReportMonthMemberDialog : public ReportDialog {
public:
    ReportMonthMemberDialog() : ReportDialog(QStringLiteral("frmReportMonthMember"), QStringLiteral("Monthly Receivable"))
    {
        addPeriod();
        addMemberTypes(true, false);
        form.add(frame(QStringLiteral("Frame2"), QStringLiteral("&Starting Number")));
        form.add(box(QStringLiteral("txtNumber"), QStringLiteral("Frame2"), QString(), true));
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("&Generate"), 0);
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Part &2"), 1);
        addClose();
        addDescription(4755, 3315);
    }

    void loadOwn() override
    {
        // A visible description keeps the form as it is, so the visibility of frmDescription must
        // be settled before this runs. A name the form lacks throws, so the constructor's builders
        // must have added both frames.
        if (!form[QStringLiteral("frmDescription")].visible && reportType() == 2) {
            form[QStringLiteral("Frame1")].visible = false;
            form.caption = QStringLiteral("Summary of Philhealth Claims");
        }
        form[QStringLiteral("txtNumber")].text = QStringLiteral("1");
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        if (type != 1 && type != 2)
            return {};
        // Only the month and year are sent: 03/15/2024 becomes 03/2024, so the day chosen has no
        // effect.
        const auto month = [&](const char *p) { return form[QString::fromLatin1(p)].date.toString(QStringLiteral("MM/yyyy")); };
        ReportRun run = viewerRun(kSecond, type == 1 ? 16 : 34);
        run.set(QStringLiteral("StartDate"), month("dpStart")).set(QStringLiteral("EndDate"), month("dpEnd"));
        // Number 1 alone sends the member type's number; Agency carries its name for both.
        if (type == 1)
            run.set(QStringLiteral("MedicType"), memberTypeNumber());
        run.set(QStringLiteral("Agency"), memberTypeName());
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportDate() { return std::make_unique<ReportDateDialog>(); }
std::unique_ptr<ReportDialog> makeReportByMonth() { return std::make_unique<ReportByMonthDialog>(); }
std::unique_ptr<ReportDialog> makeReportMonthMember() { return std::make_unique<ReportMonthMemberDialog>(); }

} // namespace reports::catalogue
