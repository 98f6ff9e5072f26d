// The catalogue on the sample database, as the clerk runs it: the dialogs' requests for the sample
// month reach reports that show the sample's rows, on both backends.
#include "CatalogueFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "reports/catalogue/Dialogs.h"
#include "reports/catalogue/ReportListTree.h"
#include "reports/catalogue/MonthlySummaryLogic.h"
#include "reports/catalogue/ReportRunner.h"
#include "reports/catalogue/RequestProperties.h"
#include "reports/viewer/MonthlySummary.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "support/ReportFiles.h"
#include "support/TestDatabase.h"

#include <QLocale>
#include <QSet>
#include <QTemporaryDir>

using namespace catalogue_test;

namespace {

class SampleCatalogueTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        db_->loadSample({QStringLiteral("sample-pass-1")});
        ASSERT_TRUE(folder_.isValid());
        testing_support::copyReportFiles(folder_.path());
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        shared::hospital() = shared::HospitalSettings{};
        shared::LoadStartupValues(conn());
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("CLERK01");
        user->signInAs(info);
        suite::setActiveUser(std::move(user));
        const QDate today = conn().serverToday();
        first_ = QDate(today.year(), today.month(), 1).addMonths(-1);
        last_ = first_.addMonths(1).addDays(-1);
    }
    void TearDown() override
    {
        reports::resetViewerServices();
        suite::setActiveUser(nullptr);
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }

    DialogContext context()
    {
        DialogContext c = DialogContext::program();
        c.today = conn().serverToday();
        return c;
    }

    // Runs the item's command for the sample month and answers how many detail rows its report
    // shows while its window would be open.
    int rowsOf(const char *item, const std::function<void(ReportDialog &)> &adjust = {})
    {
        const CatalogueCommand command = reports::catalogue::catalogueCommand(item, shared::hospital().ClientName);
        auto d = prepareReportDialog(command.target, command.settings, context());
        for (const char *p : {"dpStart", "dpEnd"})
            if (d->form.has(p))
                d->form[p].date = QString::fromLatin1(p) == QLatin1String("dpStart") ? first_ : last_;
        if (adjust)
            adjust(*d);
        int rows = -1;
        RecordingTargets windows;
        windows.onOpen = [&](TargetCall &call) {
            reports::LoadedReport loaded = reports::openRequestedReport(requestOf(call.settings), conn(), catalogueOf(call.target));
            reports::pointTablesAtDatabase(loaded);
            rows = loaded.report->document().recordCount;
        };
        runReport(d->generate(0), conn(), d->form.caption);
        return rows;
    }

    // Every reachable command at a site, each Generate button of its dialog pressed as the dialog
    // opens: `asked` gets what the command or the button asks a window for.
    using Asked = std::function<void(const QString &what, const QString &window, const Settings &properties)>;
    void everyRequest(const QString &site, const Asked &asked)
    {
        const QStringList dialogs = reportDialogNames();
        for (const QString &item : reachableCommands()) {
            const CatalogueCommand command = reports::catalogue::catalogueCommand(item, site);
            asked(item, command.target, command.settings);
            if (!dialogs.contains(command.target))
                continue;
            auto d = prepareReportDialog(command.target, command.settings, context());
            for (const Control &c : d->form.controls)
                if (c.role == ButtonRole::Generate && c.visible && c.enabled) {
                    const ReportRun run = d->generate(c.generateIndex);
                    asked(item + QLatin1Char('/') + c.name, run.window, run.properties);
                }
        }
    }

    static const reports::ReportCatalogue &catalogueOf(const QString &window)
    {
        return window == QLatin1String("frmView2")   ? reports::ReportCatalogue::second()
               : window == QLatin1String("frmView3") ? reports::ReportCatalogue::third()
                                                     : reports::ReportCatalogue::instance();
    }

    QTemporaryDir folder_;
    QDate first_, last_;
};

} // namespace

TEST_P(SampleCatalogueTest, TheClerksReportsShowTheSampleMonth)
{
    EXPECT_GT(rowsOf("mnuUnderPaid", [](ReportDialog &d) { d.form["chkViewAll"].checked = true; }), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_Underpaid WHERE UserID = 'CLERK01'").toInt(), 0); // cleaned up
    EXPECT_GT(rowsOf("mnuMedicareLogBook"), 0);
    // the census of a day on which the sample admitted a PhilHealth in-patient
    const QDate admitted = db::toDateTime(conn().scalar("SELECT MAX(AdmDate) FROM Patient_Data..tbPatient WHERE COALESCE(MedicareType, '') <> ''")).date();
    EXPECT_GT(rowsOf("mnuDailyMedCensusIP", [&](ReportDialog &d) { d.form["dtpReportDate"].date = admitted; }), 0);

    // By account: the companies of the sample, an account cut from the entry's end.
    auto financial = prepareReportDialog("frmReportFinancial", {{"ReportType", 13}}, context());
    ASSERT_FALSE(financial->form["cboCompany"].items.isEmpty());
    financial->form.choose("cboCompany", 0);
    EXPECT_FALSE(financial->generate(0).property("CompanyID").toString().isEmpty());

    // The monthly summary of the sample month, printed through report 35.
    MonthlySummaryLogic summary(conn());
    summary.dateChanged(first_.addDays(3));
    ASSERT_TRUE(summary.generate());
    EXPECT_GT(summary.txtNHIP.toInt(), 0);
    EXPECT_GT(summary.txtDischaged.toInt(), 0); // the sample's stays without a claim
    QString printedNhip;
    QStringList printed;
    RecordingTargets windows;
    windows.onOpen = [&](TargetCall &call) {
        EXPECT_EQ(call.target, "frmView");
        reports::LoadedReport loaded = reports::openRequestedReport(requestOf(call.settings), conn());
        printedNhip = loaded.report->parameter("NHIP") ? loaded.report->parameter("NHIP")->currentValue().toString() : QString();
        for (const auto &page : loaded.report->document().pages)
            for (const report::DrawOp &op : page)
                printed << op.text;
    };
    runReport(summary.print(), conn(), QString());
    EXPECT_EQ(printedNhip, summary.txtNHIP);
    // the non-NHIP figure is named as what it counts
    const qsizetype label = printed.indexOf("Non-NHIP patients discharged");
    ASSERT_GE(label, 0);
    EXPECT_EQ(printed.value(label + 1), summary.txtDischaged);
    EXPECT_FALSE(printed.contains("Patients discharged"));
    EXPECT_TRUE(reports::clsSummary().NHIP.isEmpty()); // the figures served that one window
}

// Every reachable command at every site, its dialog's Generate buttons pressed as the dialog
// opens: each report it asks a report window for is a code (and report type) of that window.
TEST_P(SampleCatalogueTest, EveryRequestedReportIsOneOfItsWindowsCodes)
{
    ui::ScriptedPrompt prompt; // the refusals of a Generate that wants more input
    QStringList unknown;
    int requests = 0;
    const auto check = [&](const QString &item, const QString &window, const Settings &properties) {
        if (!window.startsWith(QLatin1String("frmView")))
            return;
        ++requests;
        const int code = settingValue(properties, QStringLiteral("WhatReport")).toInt();
        const QVariant type = settingValue(properties, QStringLiteral("ReportType"));
        for (const reports::ReportEntry &e : catalogueOf(window).entries())
            if (e.code == code && (e.reportType == reports::kAnyType || !type.isValid() || e.reportType == type.toInt()))
                return;
        unknown << QStringLiteral("%1: %2 code %3 type %4").arg(item, window).arg(code).arg(type.toString());
    };
    for (const QString &site : {QString(), QStringLiteral("VLQ"), QStringLiteral("TWQ"), QStringLiteral("QAH")})
        everyRequest(site, check);
    EXPECT_GT(requests, 100);
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

// Every report a command of the catalogue asks for (each Generate button of its dialog pressed as
// the dialog opens) opens its file, with its subreports, at every site code the program names and
// at a hospital's own code: a site report comes from the site's folder where the site keeps its
// own copy, otherwise from the common folder.
TEST_P(SampleCatalogueTest, EveryCommandsReportFileIsFoundAtEverySite)
{
    ui::ScriptedPrompt prompt; // the refusals of a Generate that wants more input
    const reports::ReportCatalogue *catalogues[] = {&reports::ReportCatalogue::instance(), &reports::ReportCatalogue::second(),
                                                    &reports::ReportCatalogue::third()};
    QSet<QString> sites = {QStringLiteral("SAMPLE"), QStringLiteral("QAH"), QStringLiteral("TWQ"), QStringLiteral("VLQ"), QStringLiteral("HOSP01")};
    for (const reports::ReportCatalogue *c : catalogues)
        for (const reports::ReportEntry &e : c->entries())
            if (!e.site.isEmpty())
                sites.insert(e.site);
    QStringList missing;
    QSet<QString> opened;
    int files = 0;
    for (const QString &site : sites) {
        shared::hospital().ClientName = site;
        // every row of the window's catalogue that the request may reach at this site
        const auto check = [&](const QString &what, const QString &window, const Settings &properties) {
            if (!window.startsWith(QLatin1String("frmView")))
                return;
            const int code = settingValue(properties, QStringLiteral("WhatReport")).toInt();
            const QVariant type = settingValue(properties, QStringLiteral("ReportType"));
            for (const reports::ReportEntry &e : catalogueOf(window).entries()) {
                if (e.code != code || (!e.site.isEmpty() && e.site != site) || (e.reportType != reports::kAnyType && type.isValid() && e.reportType != type.toInt()))
                    continue;
                const QString path = reports::reportPath(e);
                if (opened.contains(path))
                    continue;
                opened.insert(path);
                ++files;
                try {
                    const std::shared_ptr<report::Report> rpt = report::Report::open(path);
                    for (const reports::SubreportEntry &sub : e.subreports)
                        rpt->OpenSubreport(sub.name);
                } catch (const report::Error &err) {
                    missing << QStringLiteral("%1 at %2 (%3 code %4): %5").arg(what, site, window).arg(code).arg(err.message());
                }
            }
        };
        everyRequest(site, check);
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// The largest starting number the logbook dialogs take is one their pages print: each logbook,
// numbered on the sample so that its last line (and its last page) carries that number, prints it
// whole in its column.
TEST_P(SampleCatalogueTest, TheLargestStartingNumberPrintsInEveryLogbook)
{
    const struct {
        const char *item, *site;
        int button;
        const char *caseBox, *pageBox; // pageBox: nullptr where the logbook has none
    } logbooks[] = {
        {"mnuLabLogbook", "SAMPLE", 0, "txtNumber", nullptr},          {"mnuXrayLogBook", "SAMPLE", 0, "txtNumber", nullptr},
        {"mnuORLogbook", "SAMPLE", 0, "txtNumber", nullptr},           {"mnuMedicareLogBook", "SAMPLE", 0, "txtNumber", nullptr},
        {"mnuMedicareLogBook", "SAMPLE", 1, "txtNumber", nullptr},     {"mnuMedicareLogBookSum", "SAMPLE", 0, "txtNumber", nullptr},
        {"mnuNewPHICAdm", "TWQ", 0, "txtStartCase", "txtStartPage"}, {"mnuLabLogbook", "TWQ", 0, "txtStartCase", "txtStartPage"},
    };
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions({});
    const QString last = grouped.toString(kLastLogbookNumber); // as the logbooks print it: "99,999"
    for (const auto &l : logbooks) {
        SCOPED_TRACE(std::string(l.item) + " at \"" + l.site + "\" button " + std::to_string(l.button));
        shared::hospital().ClientName = QString::fromLatin1(l.site);
        const CatalogueCommand command = reports::catalogue::catalogueCommand(l.item, shared::hospital().ClientName);
        const auto print = [&](qint64 firstCase, qint64 firstPage) {
            auto d = prepareReportDialog(command.target, command.settings, context());
            d->form["dpStart"].date = conn().serverToday().addDays(-400);
            d->form["dpEnd"].date = conn().serverToday();
            d->form[l.caseBox].text = QString::number(firstCase);
            if (l.pageBox)
                d->form[l.pageBox].text = QString::number(firstPage);
            std::shared_ptr<report::Report> printed;
            RecordingTargets windows;
            windows.onOpen = [&](TargetCall &call) {
                reports::LoadedReport loaded = reports::openRequestedReport(requestOf(call.settings), conn(), catalogueOf(call.target));
                reports::pointTablesAtDatabase(loaded);
                printed = loaded.report;
            };
            runReport(d->generate(l.button), conn(), d->form.caption);
            return printed;
        };
        const std::shared_ptr<report::Report> first = print(1, 1);
        ASSERT_TRUE(first);
        const report::Document &counted = first->document();
        const bool summary = counted.recordCount == 0 || QLatin1String(l.item) == QLatin1String("mnuMedicareLogBookSum");
        const std::shared_ptr<report::Report> numbered =
            print(summary ? kLastLogbookNumber : kLastLogbookNumber - counted.recordCount + 1, kLastLogbookNumber - counted.pageCount() + 1);
        ASSERT_TRUE(numbered);
        const report::Document &doc = numbered->document();
        bool shown = false;
        for (const auto &page : doc.pages)
            for (const report::DrawOp &op : page)
                shown = shown || op.text.contains(last);
        EXPECT_TRUE(shown) << "no text shows " << last.toStdString();
        for (const report::LayoutFinding &f : report::checkLayout(doc))
            EXPECT_FALSE(f.text.contains(last)) << f.describe().toStdString();
    }
}

INSTANTIATE_DB_TEST(SampleCatalogueTest);
