// The report catalogue's Payment Register on the sample database: the window it opens lists the
// sample's receipts, and the report of the first one shows its rows.
#include "SampleFixture.h"

#include "payments/ORListLogic.h"
#include "platform/report/Report.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/HospitalSettings.h"

#include <gtest/gtest.h>

namespace {
class ReportCatalogueSampleTest : public testing_support::SampleWithReportsTest {};
} // namespace

TEST_P(ReportCatalogueSampleTest, PaymentRegisterListsTheSampleReceiptsAndReportsOne)
{
    shared::LoadStartupValues(conn());
    const QString site = shared::hospital().ClientName;
    const reports::catalogue::CatalogueCommand command = reports::catalogue::catalogueCommand(QStringLiteral("mnuPaymentRegister"), site);
    ASSERT_EQ(command.target, "frmORList");
    payments::ORListLogic receipts(conn(), payments::paymentSiteRules(site));
    receipts.ReportType = reports::catalogue::settingValue(command.settings, QStringLiteral("ReportType")).toInt();
    receipts.allTypes = true;
    receipts.start = receipts.end = payments::ORListLogic::sentinel(); // no date range
    receipts.LoadORList(QStringLiteral("1"), QString(), QString(), QString());
    ASSERT_FALSE(receipts.rows.isEmpty());
    EXPECT_FALSE(receipts.details.isEmpty());

    const payments::ORListLogic::Request report = receipts.generate(0);
    ASSERT_NE(report.viewer, payments::ORListLogic::Viewer::None);
    reports::LoadedReport loaded = reports::openRequestedReport(report.request, conn(),
                                                                report.viewer == payments::ORListLogic::Viewer::Third ? reports::ReportCatalogue::third()
                                                                                                                      : reports::ReportCatalogue::instance());
    reports::pointTablesAtDatabase(loaded);
    EXPECT_GT(loaded.report->document().recordCount, 0);
}

INSTANTIATE_DB_TEST(ReportCatalogueSampleTest);
