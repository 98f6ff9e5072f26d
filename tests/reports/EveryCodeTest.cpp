// Every row of every report catalogue, on the sample database: the row's request goes through the
// real load (preparation, file, parameters, subreports, the tail's table step), the report is run,
// paged and written to PDF, and the file declares every parameter and subreport the row fills.
//
// A request starts from the defaults of `baseRequest` (the sample claim, the sample clerk, a
// period around the sample month); the table `kRequests` adds what a code needs, one line per
// code (or per code and prepared form). A row that the request does not reach (the preparation
// chose another row) fails and names the row, so a new row always comes with its line.
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/ReportFiles.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <QTemporaryDir>

using testing_support::DbTest;

namespace {

using reports::ReportRequest;

// What the sample database holds that requests refer to.
struct Sample {
    QString idNum;       // a computed, paid claim
    QString hospNum;     // its patient
    QString userId;      // the sample clerk's employee code
    QString orNumber;    // the receipt of that claim's payment
    QString apvNumber;   // its voucher
    QString memberType;  // its membership type
    QDate paidOn;
    QDate today;
    QDate form1On;     // the last claim form 1 of a claim
    QDate operatedOn;  // the first operation of a claim
    QDate wardPaidOn;  // a day a ward patient's claim was paid
    QDate loggedOn;    // the last day of the activity log
    QDate dischargedOn; // the sample claim's discharge
};

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

ReportRequest baseRequest(const Sample &s, int code, int reportType)
{
    ReportRequest r;
    r.WhatReport = code;
    r.ReportType = reportType;
    r.IdNum = s.idNum;
    r.HospNum = s.hospNum;
    r.UserID = s.userId;
    r.StartDate = mdy(s.today.addDays(-400));
    r.EndDate = mdy(s.today.addDays(1));
    r.ReportDate = mdy(s.paidOn);
    r.Month = mdy(QDate(s.today.year(), s.today.month(), 1));
    r.YearNumber = s.today.year();
    r.DateSigned = mdy(s.today);
    r.ORNumber = s.orNumber;
    r.APVNumber = s.apvNumber;
    r.Title = QStringLiteral("SAMPLE REPORT");
    r.Signatory = QStringLiteral("MARIA SAMPLE SANTOS");
    r.OffCap = QStringLiteral("Billing Supervisor");
    return r;
}

// How a request for a code is made on the sample. `form` narrows a line to the catalogue rows
// of that prepared form, `window` to one window's catalogue (none: every window's rows of the
// code). `rows`: the sample holds detail rows for the code's report. A line may also set the
// settings or the viewer's services its preparation reads (both are put back before every row).
enum Rows { WithRows, NoRows, FileNotYetWritten };
struct CodeRequest {
    int code;
    QString form;
    std::function<void(ReportRequest &, const Sample &)> adjust;
    Rows rows = WithRows;
    const char *window = nullptr;
};

QString monthOf(const QDate &d) { return d.toString(QStringLiteral("MM/yyyy")); }

const QVector<CodeRequest> &requests()
{
    static const QVector<CodeRequest> table = {
        // code 1 reads the charge rows the computation window prepares for its user: none here
        {1, {}, nullptr, NoRows},
        {2, QStringLiteral("before"), [](ReportRequest &, const Sample &) { shared::hospital().FormsImplementationDate = QDateTime(QDate(2999, 1, 1), {}); }},
        // the sample's packages have text identifiers, which the TWEP test does not count
        {2, QStringLiteral("after-package"), [](ReportRequest &, const Sample &) { reports::viewerServices().HasCaseRatePackage = [](const QString &) { return true; }; }},
        {3, QStringLiteral("direct"), [](ReportRequest &r, const Sample &) { r.Direct = true; }, NoRows},
        {3, QStringLiteral("refiled"), [](ReportRequest &r, const Sample &) { r.Refiled = true; }, NoRows},
        {3, {}, nullptr, NoRows},
        {4, QStringLiteral("medical"), [](ReportRequest &r, const Sample &) { r.CaseTypeName = QStringLiteral("Medical"); }, NoRows},
        // the GUX hospital-bill letters come with that site's folder
        {4, QStringLiteral("hb"), [](ReportRequest &r, const Sample &) { r.iswHB = 1; }, NoRows},
        {4, QStringLiteral("hb-refiled"), [](ReportRequest &r, const Sample &) { r.iswHB = 1; r.Refiled = true; }, NoRows},
        {4, QStringLiteral("direct"), [](ReportRequest &r, const Sample &) { r.Direct = true; }, NoRows},
        {4, QStringLiteral("refiled"), [](ReportRequest &r, const Sample &) { r.Refiled = true; }, NoRows},
        {4, {}, nullptr, NoRows},
        // code 5 reads the sample clerk's payment-status rows (types 1 to 4, all of them for 0)
        {5, QStringLiteral("under"), [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {5, QStringLiteral("all"), [](ReportRequest &r, const Sample &) { r.Agency = QStringLiteral("ALL"); }},
        {5, QStringLiteral("perdoctor"), [](ReportRequest &r, const Sample &) { r.Category = QStringLiteral("1"); r.PatientName = QStringLiteral("A"); }},
        {5, QStringLiteral("totals"), [](ReportRequest &r, const Sample &) { r.PatientName = QStringLiteral("A"); }},
        {7, {}, [](ReportRequest &r, const Sample &) { r.StartCount = QStringLiteral("1"); }},
        // one line serves both windows' code 13: the TB-DOTS letter has no sample claim
        {13, {}, nullptr, NoRows},
        // the mandatory report's statistics are stored for last month, which the window passes as yyyy/mm/dd
        {14, {}, [](ReportRequest &r, const Sample &s) {
             r.StartDate = QDate(s.today.year(), s.today.month(), 1).addMonths(-1).toString(QStringLiteral("yyyy/MM/dd"));
         }},
        {21, {}, [](ReportRequest &r, const Sample &) { r.IdNum = QStringLiteral("7001"); }},
        {22, {}, [](ReportRequest &r, const Sample &) { r.CompanyID = QString(); }},
        {29, {}, [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {12, {}, [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {34, {}, [](ReportRequest &r, const Sample &) { r.StartCount = QStringLiteral("1"); r.PageCount = QStringLiteral("1"); }},
        // the monthly summary prints the holder's texts; it has no table
        {35, {}, nullptr},
        // the sample has no underpayment letter
        {23, {}, nullptr, NoRows},
        {24, QStringLiteral("voucher"), [](ReportRequest &r, const Sample &) { r.PaymentByAPV = true; }},
        // the quality-objective months are generated by their window
        {51, {}, nullptr, NoRows},
        {92, {}, [](ReportRequest &r, const Sample &s) { r.MedicType = s.memberType; }},
        // the pharmacy work rows exist only once a clerk has opened a slashing screen
        {60, {}, nullptr, NoRows},
        // codes 37 to 93
        {37, QStringLiteral("1"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("1"); }},
        {37, QStringLiteral("2"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("2"); }},
        {37, QStringLiteral("3"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("3"); }},
        {37, QStringLiteral("4"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("4"); }},
        {37, QStringLiteral("5"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("5"); }},
        {40, {}, [](ReportRequest &r, const Sample &) { r.strtype = QStringLiteral("1"); }},
        // the day of the last claim form 1; in-patients discharged yesterday
        {42, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.form1On); r.strtype = QStringLiteral("1"); }},
        {43, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.today.addDays(-1)); }},
        // the month of today's transmittals
        {50, {}, [](ReportRequest &r, const Sample &s) { if (r.ReportType != 3) r.StartDate = mdy(s.today); }},
        {61, QStringLiteral("before"), [](ReportRequest &, const Sample &) { shared::hospital().FormsImplementationDate = QDateTime(QDate(2999, 1, 1), {}); }},
        {61, QStringLiteral("after-package"), [](ReportRequest &, const Sample &) {
             shared::hospital().ClientName = QStringLiteral("TWEP");
             reports::viewerServices().HasCaseRatePackage = [](const QString &) { return true; };
         }},
        {61, QStringLiteral("after-nopackage"), [](ReportRequest &, const Sample &) {
             shared::hospital().ClientName = QStringLiteral("TWEP");
             reports::viewerServices().HasCaseRatePackage = [](const QString &) { return false; };
         }},
        {65, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.operatedOn), QString()}; }},
        {69, {}, [](ReportRequest &r, const Sample &) { r.RevenueID = QStringLiteral("LB"); }},
        // the blank forms print no claim
        {74, {}, nullptr, NoRows},
        {86, {}, [](ReportRequest &r, const Sample &) { r.DocCount1 = 1; }},
        {80, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.today), QString()}; }},
        {81, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.today.addDays(-1)), QString()}; }},
        {87, QStringLiteral("Inpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Inpatient"); }},
        // the sample pays no doctor of an out-patient visit other than dialysis
        {87, QStringLiteral("Outpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Outpatient"); }, NoRows},
        {87, QStringLiteral("Dialysis"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Dialysis"); }},
        {87, QStringLiteral("All"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("All"); }},
        {88, QStringLiteral("Inpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Inpatient"); }},
        {88, QStringLiteral("Outpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Outpatient"); }, NoRows},
        {88, QStringLiteral("Dialysis"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Dialysis"); }},
        {88, QStringLiteral("All"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("All"); }},
        {91, {}, [](ReportRequest &r, const Sample &) { if (r.ReportType == 1) r.Title = QStringLiteral("template"); }},
        // the second report window
        {8, QStringLiteral("all"), [](ReportRequest &r, const Sample &) { r.Agency = QStringLiteral("ALL"); }, WithRows, "frmView2"},
        {8, QStringLiteral("one"), nullptr, WithRows, "frmView2"},
        {16, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = monthOf(s.today.addDays(-400)); r.EndDate = monthOf(s.today); }, WithRows, "frmView2"},
        {19, {}, [](ReportRequest &r, const Sample &) { r.strtype = QStringLiteral("1"); }, WithRows, "frmView2"},
        {23, {}, nullptr, WithRows, "frmView2"},
        {33, QStringLiteral("out"), [](ReportRequest &r, const Sample &) { r.PatientType = QStringLiteral("O"); }, WithRows, "frmView2"},
        {33, QStringLiteral("in"), nullptr, WithRows, "frmView2"},
        {34, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = monthOf(s.today.addDays(-400)); r.EndDate = monthOf(s.today); }, WithRows, "frmView2"},
        // the third report window
        {12, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.wardPaidOn); }, WithRows, "frmView3"},
        {20, {}, [](ReportRequest &r, const Sample &) { r.PatientType = QStringLiteral("1"); }, WithRows, "frmView3"},
        {22, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.loggedOn); }, WithRows, "frmView3"},
        {23, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.dischargedOn); }, WithRows, "frmView3"},
        {24, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.today); }, WithRows, "frmView3"},
    };
    return table;
}

// The request line that applies to a row of a window: the window's own lines before those of
// every window, and within each its form's line before the code's line.
const CodeRequest *requestFor(const reports::ReportEntry &e, const QString &window)
{
    for (const bool own : {true, false}) {
        const CodeRequest *any = nullptr;
        for (const CodeRequest &c : requests()) {
            if (c.code != e.code || (own ? c.window == nullptr || window != QLatin1String(c.window) : c.window != nullptr))
                continue;
            if (!c.form.isEmpty() && c.form == e.form)
                return &c;
            if (c.form.isEmpty() && !any)
                any = &c;
        }
        if (any)
            return any;
    }
    return nullptr;
}

struct CatalogueRow {
    QString window;
    const reports::ReportCatalogue *catalogue;
    int index;
};

QString describe(const reports::ReportEntry &e)
{
    return QStringLiteral("code %1 type %2 site \"%3\" form \"%4\" file %5").arg(e.code).arg(e.reportType).arg(e.site, e.form, e.file);
}

class EveryCodeTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        server::loadSampleData(conn(), {QStringLiteral("sample-pass-1")});
        ASSERT_TRUE(folder_.isValid());
        testing_support::copyReportFiles(folder_.path());
        resetServices();
        shared::session() = shared::Session{};
        suite::resetLibraries();
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("CLERK01");
        info.LastName = QStringLiteral("SAMPLE");
        info.FirstName = QStringLiteral("CLERK");
        user->signInAs(info);
        suite::setActiveUser(std::move(user));

        const db::Recordset paid = conn().open(QStringLiteral("SELECT p.IDNum, p.ORNumber, p.APVNum, p.DatePaid, t.MemberType FROM Medicare..tbMedPayment p "
                                                              "JOIN Medicare..tbMedPatient t ON t.IDNum = p.IDNum "
                                                              "WHERE p.APVNum IS NOT NULL ORDER BY p.DatePaid DESC, p.IDNum LIMIT 1"));
        ASSERT_FALSE(paid.isEmpty()) << "the sample database holds no paid claim";
        sample_.idNum = paid.text("IDNum");
        sample_.hospNum = conn().scalar(QStringLiteral("SELECT HospNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {sample_.idNum}).toString();
        sample_.orNumber = paid.text("ORNumber");
        sample_.apvNumber = paid.text("APVNum");
        sample_.memberType = paid.text("MemberType");
        sample_.paidOn = db::toDateTime(paid.value("DatePaid")).date();
        sample_.userId = QStringLiteral("CLERK01");
        sample_.today = QDate::currentDate();
        sample_.form1On = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(f.Form1Date) FROM Medicare..tbMedForm1 f "
                                                                      "JOIN Medicare..tbMedPatient p ON p.IDNum = f.IDNum"))).date();
        sample_.wardPaidOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(y.DatePaid) FROM Medicare..tbMedPayment y JOIN Patient_Data..tbPatient i "
                                                                          "ON i.IDNum = y.IDNum WHERE UPPER(COALESCE(i.RoomID, '')) LIKE 'W%'"))).date();
        sample_.loggedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(LoginPeriod) FROM Medicare..tbMedLogs"))).date();
        sample_.dischargedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {sample_.idNum})).date();
        sample_.operatedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MIN(COALESCE(d.DatePerformed, p.AdmDate)) FROM Medicare..tbMedDoctors d "
                                                                         "JOIN Medicare..tbMedPatient p ON p.IDNum = d.IDNum WHERE d.DocType IN ('S', 'A')"))).date();
    }
    void TearDown() override
    {
        reports::resetViewerServices();
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        if (db_)
            db::setDefaultConnection(&conn());
        DbTest::TearDown();
    }

    void resetServices()
    {
        reports::resetViewerServices();
        reports::frmReportOR() = {};
        reports::frmReportPatientType() = {};
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
    }

    // The sample hospital's settings, then the row's site.
    void settingsFor(const reports::ReportEntry &e)
    {
        resetServices();
        shared::hospital() = shared::HospitalSettings{};
        shared::LoadStartupValues(conn());
        if (!e.site.isEmpty())
            shared::hospital().ClientName = e.site;
        shared::hospital().SiteReportPath = reports::siteReportFolder();
    }

    // Runs one row; failures name the row.
    void runRow(const QString &window, const reports::ReportCatalogue &catalogue, const reports::ReportEntry &e)
    {
        SCOPED_TRACE(describe(e).toStdString());
        settingsFor(e);
        ReportRequest request = baseRequest(sample_, e.code, e.reportType == reports::kAnyType ? 0 : e.reportType);
        const CodeRequest *line = requestFor(e, window);
        if (line && line->adjust)
            line->adjust(request, sample_);

        if (line && line->rows == FileNotYetWritten) {
            // stays listed only while the file is missing: remove the mark when it lands
            EXPECT_THROW(reports::openRequestedReport(request, conn(), catalogue), report::Error) << "the file exists now: mark the line WithRows";
            EXPECT_FALSE(QFileInfo::exists(reports::reportPath(e)));
            return;
        }
        reports::LoadedReport loaded;
        try {
            loaded = reports::openRequestedReport(request, conn(), catalogue);
            ASSERT_EQ(loaded.entry, &e) << "the request reached " << (loaded.entry ? describe(*loaded.entry).toStdString() : std::string("no row"))
                                        << ": add a line for this row to the request table";
            reports::pointTablesAtDatabase(loaded);
        } catch (const report::Error &err) {
            FAIL() << "load: " << err.message().toStdString();
        } catch (const db::Error &err) {
            FAIL() << "load: " << err.message().toStdString();
        }

        report::Report &rpt = *loaded.report;
        for (const reports::ParameterValue &p : e.parameters)
            EXPECT_NE(rpt.parameter(p.name), nullptr) << e.file.toStdString() << " does not declare the parameter " << p.name.toStdString();
        for (const reports::SubreportEntry &s : e.subreports) {
            report::Report *sub = loaded.subreports[size_t(s.slot - 1)];
            ASSERT_NE(sub, nullptr) << "subreport " << s.name.toStdString();
            for (const reports::ParameterValue &p : s.parameters)
                EXPECT_NE(sub->parameter(p.name), nullptr) << s.name.toStdString() << " does not declare the parameter " << p.name.toStdString();
        }

        try {
            const report::Document &doc = rpt.document();
            EXPECT_GE(doc.pageCount(), 1);
            if ((!line || line->rows == WithRows) && !rpt.definition().tables.isEmpty()) {
                EXPECT_GT(doc.recordCount, 0) << "no detail row on the sample database (claim " << request.IdNum.toStdString() << ", receipt "
                                              << request.ORNumber.toStdString() << ")";
            }
            const QString pdf = folder_.filePath(QStringLiteral("code%1.pdf").arg(e.code));
            report::writePdf(doc, pdf);
            EXPECT_GT(QFileInfo(pdf).size(), 0);
        } catch (const report::Error &err) {
            ADD_FAILURE() << "run: " << err.message().toStdString();
        } catch (const db::Error &err) {
            ADD_FAILURE() << "run: " << err.message().toStdString();
        }
    }

    QTemporaryDir folder_;
    Sample sample_;
};

TEST_P(EveryCodeTest, EveryCatalogueRowOpensFillsPagesAndRendersToPdf)
{
    const std::pair<const char *, const reports::ReportCatalogue *> catalogues[] = {
        {"frmView", &reports::ReportCatalogue::instance()},
        {"frmView2", &reports::ReportCatalogue::second()},
        {"frmView3", &reports::ReportCatalogue::third()},
    };
    int rows = 0;
    for (const auto &[window, catalogue] : catalogues) {
        SCOPED_TRACE(window);
        for (const reports::ReportEntry &e : catalogue->entries()) {
            runRow(QString::fromLatin1(window), *catalogue, e);
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

// Every line of the request table reaches a row, so a stale line shows.
TEST(EveryCodeRequests, EveryLineNamesACatalogueRow)
{
    for (const CodeRequest &c : requests()) {
        bool found = false;
        const std::pair<const char *, const reports::ReportCatalogue *> catalogues[] = {
            {"frmView", &reports::ReportCatalogue::instance()}, {"frmView2", &reports::ReportCatalogue::second()}, {"frmView3", &reports::ReportCatalogue::third()}};
        for (const auto &[window, cat] : catalogues)
            for (const reports::ReportEntry &e : cat->entries())
                found = found || (e.code == c.code && (c.form.isEmpty() || e.form == c.form) && (!c.window || QLatin1String(c.window) == QLatin1String(window)));
        EXPECT_TRUE(found) << "code " << c.code << " form " << c.form.toStdString() << " window " << (c.window ? c.window : "any");
    }
}

} // namespace

INSTANTIATE_DB_TEST(EveryCodeTest);
