// frmReportOthers: the period dialog behind most monitoring, payment, lapsing, availment and
// transmittal reports, the claim-status list and the hemodialysis ledger: report types 1 to 47
// except 33, each one request to one of the three report windows.
#include "reports/catalogue/Dialogs.h"

#include <algorithm>

namespace reports::catalogue {

namespace {

// What a report type asks: the window and code, and its properties besides the period.
struct OtherReport {
    int type;
    // A pointer to the window's name, not a copy. The table then needs only the address, whether
    // or not the string has been constructed yet; the text is read when a report is generated.
    const QString *window;
    int code;
};

// Types 12 and 33 have no row: generate handles 12 before it searches here, and 33 ends in an
// empty run. Types may share a window and code, such as 13, 15, 16 and 17, and are then told apart
// by the properties set in generate.
const OtherReport kReports[] = {
    {1, &kSecond, 31},  {2, &kSecond, 31},  {3, &kMain, 9},     {4, &kMain, 12},    {5, &kMain, 13},    {6, &kMain, 16},
    {7, &kMain, 19},    {8, &kMain, 28},    {9, &kMain, 32},    {10, &kMain, 33},   {11, &kMain, 36},   {13, &kMain, 49},
    {14, &kMain, 47},   {15, &kMain, 49},   {16, &kMain, 49},   {17, &kMain, 49},   {18, &kMain, 50},   {19, &kMain, 59},
    {20, &kMain, 63},   {21, &kMain, 68},   {22, &kMain, 68},   {23, &kMain, 68},   {24, &kMain, 70},   {25, &kMain, 70},
    {26, &kMain, 71},   {27, &kSecond, 12}, {28, &kSecond, 5},  {29, &kSecond, 19}, {30, &kSecond, 20}, {31, &kSecond, 21},
    {32, &kThird, 1},   {34, &kThird, 2},   {35, &kThird, 3},   {36, &kThird, 4},   {37, &kThird, 5},   {38, &kThird, 6},
    {39, &kThird, 7},   {40, &kThird, 8},   {41, &kThird, 10},  {42, &kSecond, 32}, {43, &kThird, 20},  {44, &kThird, 21},
    {45, &kThird, 25},  {46, &kThird, 26},  {47, &kMain, 79},
};

// generate looks up the window and code in kReports, then its switch adds the properties a type
// needs beyond the period. A new type needs a row in the table, and a case only if it takes more
// than the two dates.
class OtherReportsDialog : public ReportDialog {
public:
    OtherReportsDialog() : ReportDialog(QStringLiteral("frmReportOthers"), QStringLiteral("Medicare Logbook"))
    {
        declareClaimProperties();
        addPeriod();
        form.add(frame(QStringLiteral("fraType"), QStringLiteral("Type"), QStringLiteral("Period")));
        Control type = list(QStringLiteral("cmbType"), QStringLiteral("fraType"), QString(), true);
        type.items = QStringList{QStringLiteral("INPATIENT"), QStringLiteral("ER/ HEMO")};
        // The text is set along with the items, so the list starts with an entry showing. Its
        // position is used by types 38 to 40 only.
        type.text = QStringLiteral("INPATIENT");
        form.add(type);
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Report"), 1);
        addClose();
        addDescription(5280, 3030);
    }

    void loadOwn() override
    {
        // Hiding the frame leaves its list in place with "INPATIENT" as its text, so generate can
        // read it at this site too.
        if (context().site == QLatin1String("GUX"))
            form[QStringLiteral("fraType")].visible = false;
        captionOfDateRangeReports();
        captionFrom({{45, "Monitoring of Refiled RTH"}});
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        const QString emp = context().employeeCode;
        if (type == 12) {
            // the claim-status list of the period; the dialog closes after it
            ReportRun run;
            // This run names its window directly and has no report code, since the list is not one
            // of the three report windows in the table.
            run.window = QStringLiteral("frmStatusofClaims");
            run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end());
            run.hourglass = false;
            run.closesDialog = true;
            return run;
        }
        // The result must be tested against the end before use: a type missing from the table
        // gives an empty run.
        const auto it = std::find_if(std::begin(kReports), std::end(kReports), [&](const OtherReport &r) { return r.type == type; });
        if (it == std::end(kReports))
            return {};
        ReportRun run = viewerRun(*it->window, it->code);
        // Captures run by reference, so each call writes into the run being built. Every case must
        // call it itself, as nothing adds the dates afterwards.
        const auto period = [&] { run.set(QStringLiteral("StartDate"), start()).set(QStringLiteral("EndDate"), end()); };
        switch (type) {
        case 1:
        case 2:
        case 4:
        case 47:
            run.set(QStringLiteral("UserID"), emp);
            period();
            break;
        case 13:
        case 15:
        case 16:
        case 17:
            // Two choices spread over four types. Types 13 and 17 are the untransmitted claims
            // (ReportType 1), 15 and 16 the unprinted ones (2); Title is "1" for 13 and 15 and "2"
            // for 16 and 17.
            run.set(QStringLiteral("ReportType"), type == 13 || type == 17 ? 1 : 2)
                .set(QStringLiteral("CaptionName"), type == 13 || type == 17 ? QStringLiteral("UNTRANSMITTED CLAIMS") : QStringLiteral("UNPRINTED CLAIMS"))
                .set(QStringLiteral("Title"), type == 13 || type == 15 ? QStringLiteral("1") : QStringLiteral("2"));
            period();
            break;
        case 14:
            run.set(QStringLiteral("Title"), QStringLiteral("UNTAGGED CLAIMS"));
            period();
            break;
        case 18:
            run.set(QStringLiteral("ReportType"), 3);
            period();
            break;
        case 21:
        case 22:
        case 23:
            // Types 21, 22 and 23 become report types 1, 2 and 3.
            run.set(QStringLiteral("ReportType"), type - 20);
            period();
            // Month is given the same value as the end date here, not a month's name as in the
            // logbooks.
            run.set(QStringLiteral("Month"), end());
            break;
        case 24:
        case 25:
            // Types 24 and 25 become report types 1 and 2.
            run.set(QStringLiteral("ReportType"), type - 23);
            period();
            break;
        case 28:
            run.set(QStringLiteral("Title"), QStringLiteral("UNRECEIVED CLAIMS"));
            period();
            break;
        case 29:
            run.set(QStringLiteral("IdNum"), text(QStringLiteral("IdNum"))).set(QStringLiteral("strtype"), QStringLiteral("1"));
            period();
            run.set(QStringLiteral("Title"), QStringLiteral("HEMODIALYSIS REPORTS"));
            break;
        case 38:
        case 39:
        case 40:
            // Sends the position of the chosen entry as a number, not its text, so reordering the
            // list's items would change what these reports receive.
            run.set(QStringLiteral("ReportType"), form.position(QStringLiteral("cmbType")).toInt());
            period();
            break;
        case 43:
            // The property is read as a number and sent as text.
            run.set(QStringLiteral("PatientType"), QString::number(number(QStringLiteral("PatientType"))));
            period();
            break;
        // Types that reach this take the period alone; their window and code already say which
        // report is meant.
        default:
            period();
        }
        if (type == 1 || type == 4) {
            // These two types have rows prepared for them, each by its own procedure, while one
            // delete procedure serves both. The employee code goes to the fill and to the cleanup
            // alike, and is also the UserID set above.
            run.feeders.append({type == 1 ? QStringLiteral("MedicRep_DailyMedicare") : QStringLiteral("MedicRep_DailyMedicareActual"), {start(), end(), emp}});
            run.cleanups.append({QStringLiteral("MedicRep_DeleteDailyMedicare"), {emp}});
        }
        // Set last and for every type from the table; types 24, 25 and 32 run without the
        // hourglass.
        run.hourglass = type != 24 && type != 25 && type != 32;
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportOthers() { return std::make_unique<OtherReportsDialog>(); }

} // namespace reports::catalogue
