// The catalogue on the sample database, as the clerk runs it: the dialogs' requests for the sample
// month reach reports that show the sample's rows, on both backends.
#include "CatalogueFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/CatalogueCommands.h"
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
        server::loadSampleData(conn(), {QStringLiteral("sample-pass-1")});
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
    RecordingTargets windows;
    windows.onOpen = [&](TargetCall &call) {
        EXPECT_EQ(call.target, "frmView");
        reports::LoadedReport loaded = reports::openRequestedReport(requestOf(call.settings), conn());
        printedNhip = loaded.report->parameter("NHIP") ? loaded.report->parameter("NHIP")->currentValue().toString() : QString();
    };
    runReport(summary.print(), conn(), QString());
    EXPECT_EQ(printedNhip, summary.txtNHIP);
    EXPECT_TRUE(reports::clsSummary().NHIP.isEmpty()); // the figures served that one window
}

// Every reachable command at every site, its dialog's Generate buttons pressed as the dialog
// opens: each report it asks a report window for is a code (and report type) of that window.
TEST_P(SampleCatalogueTest, EveryRequestedReportIsOneOfItsWindowsCodes)
{
    ui::ScriptedPrompt prompt; // the refusals of a Generate that wants more input
    const QStringList dialogs = reportDialogNames();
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
    for (const QString &site : {QString(), QStringLiteral("VLQ"), QStringLiteral("TWQ"), QStringLiteral("QAH")}) {
        for (const QString &item : reachableCommands()) {
            const CatalogueCommand command = reports::catalogue::catalogueCommand(item, site);
            check(item, command.target, command.settings);
            if (!dialogs.contains(command.target))
                continue;
            auto d = prepareReportDialog(command.target, command.settings, context());
            for (const Control &c : d->form.controls)
                if (c.role == ButtonRole::Generate && c.visible && c.enabled) {
                    const ReportRun run = d->generate(c.generateIndex);
                    check(item + QLatin1Char('/') + c.name, run.window, run.properties);
                }
        }
    }
    EXPECT_GT(requests, 100);
    unknown.removeDuplicates();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_DB_TEST(SampleCatalogueTest);
