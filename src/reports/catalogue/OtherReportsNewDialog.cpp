// frmReportOthersNew: the newer deductions, payment-performance, unpaid, underpaid, unallocated
// payment and yearly aging reports, with the member type.
#include "reports/catalogue/Dialogs.h"

namespace reports::catalogue {

namespace {

// Serves fifteen report types from one set of controls: the ReportType property, set before
// load(), selects both the caption and the branch of generate(). The member type is sent by types
// 12 and 15 only; the other branches leave the list unread.
class OtherReportsNewDialog : public ReportDialog {
public:
    OtherReportsNewDialog() : ReportDialog(QStringLiteral("frmReportOthersNew"), QStringLiteral("Medicare Logbook"))
    {
        addMemberTypes(true, false);
        addPeriod();
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Report"), 1);
        addClose();
        addDescription(3165, 1905);
    }

    void loadOwn() override
    {
        // Types missing from this table, such as 7 or 13 to 15, keep the constructor's caption.
        captionFrom({{1, "Medicare Deductions/Claims"},
                     {8, "Claims Payment Performance"},
                     {9, "UNPAID REPORT BY DISCHARGED DATE"},
                     {10, "UNDERPAID REPORT BY DISCHARGED DATE"},
                     {11, "UNALLOCATED PAYMENT REPORT"},
                     {12, "REPORT ON UNCLAIMED REFUNDS"}});
    }

    // The button index is ignored, because the window has a single Generate button and ReportType
    // alone decides the request.
    ReportRun generate(int) override
    {
        const int type = reportType();
        const QString emp = context().employeeCode;
        ReportRun run;
        // Both helpers hold run by reference and write into whatever it contains at that moment.
        // Call them after the viewerRun() assignment, which replaces the whole object and would
        // drop settings made earlier.
        const auto period = [&] { run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end()); };
        const auto title = [&](const char *t) { run.set(QStringLiteral("Title"), QString::fromLatin1(t)); };
        if (type >= 1 && type <= 6) {
            // the daily deductions: all patients (1, 2), in-patients (3, 5) or out-patients (4, 6)
            static const char *const feeders[] = {"Medicare..MedicRep_DailyMedicareNew", "Medicare..MedicRep_IPDailyMedicareNew",
                                                  "Medicare..MedicRep_OPDailyMedicareNew"};
            // Picks the position in feeders: type 2 gives 0, type 5 gives 1 and type 6 gives 2.
            const int which = type <= 2 ? 0 : (type == 3 || type == 5) ? 1 : 2;
            run = viewerRun(kMain, 29);
            run.feeders.append({QString::fromLatin1(feeders[which]), {start(), end(), emp}});
            run.set(QStringLiteral("UserID"), emp);
            period();
            run.set(QStringLiteral("ReportType"), type);
            // Takes the same employee code as the feeder above, so the two calls must keep
            // agreeing on it.
            run.cleanups.append({QStringLiteral("Medicare..MedicRep_DeleteDailyMedicare"), {emp}});
            return run;
        }
        switch (type) {
        case 7:
            run = viewerRun(kMain, 13);
            period();
            run.set(QStringLiteral("ReportType"), 7);
            break;
        case 8:
            run = viewerRun(kSecond, 10);
            period();
            title("Claims Payment Performance");
            break;
        case 9:
        case 10:
        case 11:
            run = viewerRun(kSecond, 11);
            // The report counts these three from 1, so types 9, 10 and 11 are sent as 1, 2 and 3.
            run.set(QStringLiteral("ReportType"), type - 8);
            period();
            title(type == 9 ? "UNPAID REPORT BY DISCHARGED DATE" : type == 10 ? "UNDERPAID REPORT BY DISCHARGED DATE" : "UNALLOCATED PAYMENT REPORT");
            break;
        case 12:
            run = viewerRun(kSecond, 18);
            period();
            title("REPORT ON UNCLAIMED REFUNDS");
            run.set(QStringLiteral("MedicType"), memberTypeNumber());
            break;
        case 13:
            run = viewerRun(kSecond, 27);
            period();
            title("UNPRINTED CLAIM FORM 2");
            break;
        case 14:
            run = viewerRun(kThird, 11);
            period();
            title("UNPAID CLAIMS REPORT(New Format)");
            break;
        case 15:
            run = viewerRun(kThird, 17);
            // A fixed 1 goes to the report here, not the dialog's own type 15.
            run.set(QStringLiteral("ReportType"), 1);
            period();
            run.set(QStringLiteral("MemberType"), memberTypeNumber());
            title("AGING BY YEAR");
            break;
        default:
            // Reached by the undeclared types, including the default 0; the empty run makes
            // Generate do nothing.
            return {};
        }
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportOthersNew() { return std::make_unique<OtherReportsNewDialog>(); }

} // namespace reports::catalogue
