// The report catalogue's Payment Register on the sample database: the window it opens lists the
// sample's receipts, and the report of the first one shows its rows. The Reports menu's "Part 4
// and 5" of a sample claim prints the claim's figures.
#include "SampleFixture.h"

#include "payments/ORListLogic.h"
#include "platform/report/Report.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/HospitalSettings.h"

#include "shared/Session.h"
#include "startup/Targets.h"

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

// "Total Benefit Claimed" and "Patient's Share" read the claim's doctors' PhilHealth fees and its
// patients' share of the charges, as the base tables hold them.
TEST_P(ReportCatalogueSampleTest, PartFourAndFivePrintsTheClaimsBenefitAndShare)
{
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400302");
    shared::session().CurrentIdNum = claim;
    QVector<QPair<QString, QVariant>> properties;
    startup::Targets::setRecorder([&](startup::TargetCall &call) { properties = call.properties; });
    window_->runMenuCommand(QStringLiteral("mnuPart4and5"));
    startup::Targets::setRecorder({});
    reports::ReportRequest r;
    for (const auto &[name, value] : properties) {
        if (name == QLatin1String("MedicType"))
            r.MedicType = value.toString();
        else if (name == QLatin1String("IdNum"))
            r.IdNum = value.toString();
        else if (name == QLatin1String("TotalPF"))
            r.TotalPF = value.toString();
        else if (name == QLatin1String("TotalDeduction"))
            r.TotalDeduction = value.toString();
        else if (name == QLatin1String("WhatReport"))
            r.WhatReport = value.toInt();
    }
    ASSERT_EQ(r.WhatReport, 37);
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    reports::pointTablesAtDatabase(loaded);
    QStringList texts;
    for (const auto &ops : loaded.report->document().pages)
        for (const report::DrawOp &op : ops)
            if (op.kind == report::DrawOp::Kind::Text)
                texts << op.text.simplified();
    const shared::Money benefit = shared::Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim}));
    const shared::Money share = shared::Money::fromVariant(conn().scalar(
        "SELECT COALESCE(PatientRoomBoard, 0) + COALESCE(PatientDrugs, 0) + COALESCE(PatientOthers, 0) + COALESCE(PatientOR, 0) + COALESCE(PatientOutside, 0) "
        "FROM Medicare..tbMedClaim WHERE IDNum = ?", {claim}));
    ASSERT_TRUE(benefit.isPositive());
    ASSERT_TRUE(share.isPositive());
    EXPECT_TRUE(texts.contains(benefit.format(u"#,##0.00"))) << benefit.text().toStdString() << ": " << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(share.format(u"#,##0.00"))) << share.text().toStdString() << ": " << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("0.00"));
}

INSTANTIATE_DB_TEST(ReportCatalogueSampleTest);
