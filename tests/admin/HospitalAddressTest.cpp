// The address a clerk saves in Hospital Information is the one every page prints: claim form 2,
// both portions of the mandatory monthly report and the report headers, on the sample database.
#include "reports/SampleReportsFixture.h"

#include "admin/hospital/frmHospInfo.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using admin::FoundCode;
using admin::frmHospInfo;

QStringList pageTexts(const report::Document &doc)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                out << op.text.simplified();
    return out;
}

class HospitalAddressTest : public testing_support::SampleReportsFixture {
protected:
    void SetUp() override
    {
        SampleReportsFixture::SetUp();
        if (IsSkipped())
            return;
        settingsFor({});
        auto &seams = claims::printing::form2PrintSeams();
        seams.programFolder = [this] { return folder_.path(); };
        seams.showSheet = [this](const std::shared_ptr<report::Report> &r, const QString &, int) {
            sheets_.append(r);
            return true;
        };
        seams.showMultiSheet = [](const QString &, int, bool, bool) {};
        seams.showReport = [](const reports::ReportRequest &) {};
        seams.part34OnEntry = [](const QString &) {};
    }
    void TearDown() override
    {
        claims::printing::resetForm2PrintSeams();
        SampleReportsFixture::TearDown();
    }
    // The texts of a catalogue report as it prints for the sample's last month.
    QStringList printed(int code)
    {
        reports::ReportRequest r;
        r.WhatReport = code;
        const QDate first = QDate(conn().serverToday().year(), conn().serverToday().month(), 1).addMonths(-1);
        r.StartDate = first.toString(QStringLiteral("MM/dd/yyyy"));
        r.EndDate = first.addMonths(1).addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
        r.Month = first.toString(QStringLiteral("MMMM yyyy"));
        reports::LoadedReport loaded = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded);
        return pageTexts(loaded.report->document());
    }

    // The clerk types a new address over the old one in Hospital Information and saves.
    void saveAddress(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings)
    {
        frmHospInfo w(c, profile, settings);
        w.validate = [](const QString &) { return true; };
        w.logic().findAccount = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QStringLiteral("SAMPLE ACCOUNT")}); };
        w.logic().findPackage = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QString()}); };
        w.load();
        w.show();
        QApplication::setActiveWindow(&w);
        QLineEdit *address = w.txtHospInfo[frmHospInfo::Address];
        address->setFocus();
        address->selectAll();
        QTest::keyClick(address, Qt::Key_Delete);
        QTest::keyClicks(address, "12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026");
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        ASSERT_EQ(w.result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    }

    QVector<std::shared_ptr<report::Report>> sheets_;
    ui::ScriptedPrompt prompt_;
};

TEST_P(HospitalAddressTest, TheAddressSavedInHospitalInformationIsTheOneEveryPagePrints)
{
    const QString old = QStringLiteral("National Highway");
    ASSERT_TRUE(suite::ClaimLib().Hospital.Address().contains(old)) << "the sample's address";
    saveAddress(conn(), suite::ClaimLib().Hospital, shared::hospital());
    if (HasFatalFailure())
        return;

    // Claim form 2 of a sample claim: the address in its boxes.
    claims::printing::printForm2Sheets(QStringLiteral("2400901"), 3, false, false, false);
    ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
    const std::vector<std::pair<int, QString>> boxes = {{4, "12 Rizal Avenue"}, {5, "Barangay Uno"}, {6, "Santa Rosa City"}, {7, "Laguna"}, {8, "4026"}};
    for (const auto &[position, part] : boxes)
        EXPECT_EQ(sheets_[0]->parameterAt(position)->currentValues(), QVariantList{part}) << position;
    const QStringList form2 = pageTexts(sheets_[0]->document());
    EXPECT_TRUE(form2.contains("12 Rizal Avenue") && form2.contains("Santa Rosa City")) << form2.join('|').toStdString();

    // The front portion prints it from its parts; the back portion's header as one line.
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue Santa Rosa City Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    for (const QStringList *page : {&form2, &front, &back})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive)) << text.toStdString();
}

INSTANTIATE_DB_TEST(HospitalAddressTest);

class HospitalAddressTwoWorkstationsTest : public HospitalAddressTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// This workstation started before another one saved a new address in Hospital Information: the
// pages it prints afterwards print the new address, not the one it read at start-up.
TEST_P(HospitalAddressTwoWorkstationsTest, APagePrintedAfterAnotherWorkstationsChangePrintsTheNewAddress)
{
    const QString old = QStringLiteral("National Highway");
    ASSERT_TRUE(shared::hospital().HospitalAddress.contains(old)) << "read at start-up";
    {
        std::unique_ptr<db::Connection> there = otherWorkstation();
        suite::ClaimLibrary library(there.get());
        shared::HospitalSettings settings = shared::hospital();
        saveAddress(*there, library.Hospital, settings);
        if (HasFatalFailure())
            return;
    }
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue Santa Rosa City Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    for (const QStringList *page : {&front, &back})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive)) << text.toStdString();
}

INSTANTIATE_DB_TEST(HospitalAddressTwoWorkstationsTest);

} // namespace
