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
    QStringList printed(int code, const reports::ReportCatalogue &catalogue = reports::ReportCatalogue::instance())
    {
        reports::ReportRequest r;
        r.WhatReport = code;
        const QDate first = QDate(conn().serverToday().year(), conn().serverToday().month(), 1).addMonths(-1);
        r.StartDate = first.toString(QStringLiteral("MM/dd/yyyy"));
        r.EndDate = first.addMonths(1).addDays(-1).toString(QStringLiteral("MM/dd/yyyy"));
        r.Month = first.toString(QStringLiteral("MMMM yyyy"));
        reports::LoadedReport loaded = reports::openRequestedReport(r, conn(), catalogue);
        reports::pointTablesAtDatabase(loaded);
        return pageTexts(loaded.report->document());
    }

    // The clerk types over a box of Hospital Information.
    static void typeOver(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // The clerk types a new address over the old one in Hospital Information, the line and (unless
    // `lineOnly`) the parts claim form 2 prints, and saves.
    void saveAddress(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings,
                     const QString &line = QStringLiteral("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026"), bool lineOnly = false,
                     const QString &name = QString())
    {
        frmHospInfo w(c, profile, settings);
        w.validate = [](const QString &) { return true; };
        w.logic().findAccount = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QStringLiteral("SAMPLE ACCOUNT")}); };
        w.logic().findPackage = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QString()}); };
        w.load();
        w.show();
        QApplication::setActiveWindow(&w);
        if (!name.isEmpty())
            typeOver(w.txtHospInfo[frmHospInfo::HospitalName], name);
        typeOver(w.txtHospInfo[frmHospInfo::Address], line);
        if (!lineOnly) {
            typeOver(w.txtStreet, QStringLiteral("12 Rizal Avenue"));
            typeOver(w.txtBarangay, QStringLiteral("Barangay Uno"));
            typeOver(w.txtMunicipality, QStringLiteral("Santa Rosa City"));
            typeOver(w.txtProvince, QStringLiteral("Laguna"));
            typeOver(w.txtZipCode, QStringLiteral("4026"));
        }
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        ASSERT_EQ(w.result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    }
    // Claim form 2 of a sample claim as it prints: its address boxes (positions 4 to 8).
    QStringList form2Address()
    {
        sheets_.clear();
        claims::printing::printForm2Sheets(QStringLiteral("2400901"), 3, false, false, false);
        EXPECT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        QStringList parts;
        for (int position = 4; position <= 8 && !sheets_.isEmpty(); ++position)
            parts << sheets_[0]->parameterAt(position)->currentValues().value(0).toString();
        return parts;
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
    EXPECT_EQ(form2Address(), (QStringList{"12 Rizal Avenue", "Barangay Uno", "Santa Rosa City", "Laguna", "4026"}));
    const QStringList form2 = pageTexts(sheets_[0]->document());
    EXPECT_TRUE(form2.contains("12 Rizal Avenue, Barangay Uno") && form2.contains("Santa Rosa City")) << form2.join('|').toStdString();

    // The front portion prints it from its parts; the back portion's header as one line.
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue, Barangay Uno Santa Rosa City Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    // The blank front page of the all-case-rate claim form 2 (the second report window).
    const QStringList blankFront = printed(38, reports::ReportCatalogue::second());
    EXPECT_TRUE(blankFront.contains("12 Rizal Avenue, Barangay Uno") && blankFront.contains("Santa Rosa City") && blankFront.contains("Laguna"))
        << blankFront.join('|').toStdString();
    for (const QStringList *page : {&form2, &front, &back, &blankFront})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive)) << text.toStdString();
}

// An address line typed without commas (the window says the line is the report headers' and the
// boxes below it claim form 2's): claim form 2 and the mandatory report still print the city,
// province and zip code the hospital gave in their boxes.
TEST_P(HospitalAddressTest, ALineTypedWithoutCommasLeavesNoPartOfClaimForm2Empty)
{
    saveAddress(conn(), suite::ClaimLib().Hospital, shared::hospital(), QStringLiteral("National Highway Parian Calamba City Laguna"), true);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(form2Address(), (QStringList{"National Highway", "Barangay Parian", "Calamba City", "Laguna", "4027"}));
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("National Highway, Barangay Parian Calamba City Laguna 4027")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("National Highway Parian Calamba City Laguna")) << back.join('|').toStdString();
}

INSTANTIATE_DB_TEST(HospitalAddressTest);

class HospitalAddressTwoWorkstationsTest : public HospitalAddressTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// This workstation printed claim form 2 and the mandatory report before another one saved a new
// name and address in Hospital Information: the pages it prints afterwards print the new ones,
// not those it read before.
TEST_P(HospitalAddressTwoWorkstationsTest, APagePrintedAfterAnotherWorkstationsChangePrintsTheNewAddress)
{
    const QString old = QStringLiteral("National Highway");
    ASSERT_TRUE(shared::hospital().HospitalAddress.contains(old)) << "read at start-up";
    ASSERT_EQ(form2Address().value(0), old) << "printed here before";
    ASSERT_TRUE(printed(14).contains("SAMPLE GENERAL HOSPITAL"));
    {
        std::unique_ptr<db::Connection> there = otherWorkstation();
        suite::ClaimLibrary library(there.get());
        shared::HospitalSettings settings = shared::hospital();
        saveAddress(*there, library.Hospital, settings, QStringLiteral("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026"), false,
                    QStringLiteral("SANTA ROSA SAMPLE HOSPITAL"));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(form2Address(), (QStringList{"12 Rizal Avenue", "Barangay Uno", "Santa Rosa City", "Laguna", "4026"}));
    EXPECT_EQ(sheets_.isEmpty() ? QVariant() : sheets_[0]->parameterAt(3)->currentValues().value(0), QVariant("SANTA ROSA SAMPLE HOSPITAL"));
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue, Barangay Uno Santa Rosa City Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(front.contains("SANTA ROSA SAMPLE HOSPITAL")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    for (const QStringList *page : {&front, &back})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive) || text.contains(QStringLiteral("SAMPLE GENERAL HOSPITAL"))) << text.toStdString();
}

INSTANTIATE_DB_TEST(HospitalAddressTwoWorkstationsTest);

} // namespace
