// The address a clerk saves in Hospital Information is the one every page prints: claim form 2,
// both portions of the mandatory monthly report and the report headers, on the sample database.
#include "reports/SampleReportsFixture.h"

#include "admin/hospital/frmHospInfo.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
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
    // Hospital Information on the sample, as the clerk opens it (the access code and look-ups
    // answered).
    std::unique_ptr<frmHospInfo> openWindow(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings)
    {
        auto w = std::make_unique<frmHospInfo>(c, profile, settings);
        w->validate = [](const QString &) { return true; };
        w->logic().findAccount = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QStringLiteral("SAMPLE ACCOUNT")}); };
        w->logic().findPackage = [](const QString &search) { return std::optional<FoundCode>(FoundCode{search, QString()}); };
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // The clerk types a new address over the old one in the boxes of its parts, and saves.
    void saveAddress(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings, const QString &name = QString())
    {
        auto w = openWindow(c, profile, settings);
        if (!name.isEmpty())
            typeOver(w->txtHospInfo[frmHospInfo::HospitalName], name);
        typeOver(w->txtStreet, QStringLiteral("12 Rizal Avenue"));
        typeOver(w->txtBarangay, QStringLiteral("Barangay Uno"));
        typeOver(w->txtMunicipality, QStringLiteral("Santa Rosa City"));
        typeOver(w->txtProvince, QStringLiteral("Laguna"));
        typeOver(w->txtZipCode, QStringLiteral("4026"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        ASSERT_EQ(w->result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    }
    QString storedLine() { return conn().scalar(QStringLiteral("SELECT Address1 FROM Patient_Data..tbHospitalInfo")).toString(); }
    QStringList storedParts()
    {
        const db::Recordset rs = conn().open(QStringLiteral("SELECT Street, Barangay, Municipality, Province, ZipCode FROM Medicare..tbMedHospitalProfile"));
        return {rs.text("Street"), rs.text("Barangay"), rs.text("Municipality"), rs.text("Province"), rs.text("ZipCode")};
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

    // The front portion prints it from its parts, parted by commas; the back portion's header as one line.
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    // The blank front page of the all-case-rate claim form 2 (the second report window).
    const QStringList blankFront = printed(38, reports::ReportCatalogue::second());
    EXPECT_TRUE(blankFront.contains("12 Rizal Avenue, Barangay Uno") && blankFront.contains("Santa Rosa City") && blankFront.contains("Laguna"))
        << blankFront.join('|').toStdString();
    for (const QStringList *page : {&form2, &front, &back, &blankFront})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive)) << text.toStdString();
}

// The hospital keeps one address: the line report headers print is made from the parts claim
// form 2 prints, as the clerk types them; the line's box takes no typing of its own.
TEST_P(HospitalAddressTest, TheAddressLineIsMadeFromThePartsAsTheyAreTyped)
{
    auto w = openWindow(conn(), suite::ClaimLib().Hospital, shared::hospital());
    QLineEdit *line = w->txtHospInfo[frmHospInfo::Address];
    EXPECT_EQ(line->text(), storedLine());
    EXPECT_FALSE(w->lblStoredAddress->isVisible());
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("999 Other Road, Batangas 4200"));
    EXPECT_EQ(line->text(), storedLine()) << "typed into the line";
    typeOver(w->txtStreet, QStringLiteral("999 Other Road"));
    typeOver(w->txtMunicipality, QStringLiteral("Lipa City"));
    typeOver(w->txtProvince, QStringLiteral("Batangas"));
    typeOver(w->txtZipCode, QStringLiteral("4217"));
    EXPECT_EQ(line->text(), "999 Other Road, Barangay Parian, Lipa City, Batangas 4217");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(w->result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(storedLine(), "999 Other Road, Barangay Parian, Lipa City, Batangas 4217");
    EXPECT_EQ(storedParts(), (QStringList{"999 Other Road", "Barangay Parian", "Lipa City", "Batangas", "4217"}));
    EXPECT_EQ(shared::hospital().HospitalAddress, storedLine());
    // Claim form 2 and the report headers print the one address.
    EXPECT_EQ(form2Address(), storedParts());
    const QStringList back = printed(15);
    EXPECT_TRUE(back.contains(storedLine())) << back.join('|').toStdString();
}

// A line that an older version kept beside other parts: the window names it; a save that leaves
// the parts as loaded asks before the line made from the parts replaces it (No saves nothing),
// and an unedited save of a line that reads as its parts writes it back as it was.
TEST_P(HospitalAddressTest, AStoredLineThatDisagreesWithThePartsIsReplacedOnlyWhenTheClerkSaysSo)
{
    // As an earlier version left them: Hospital Information edited the line alone.
    const QString older = QStringLiteral("12 Rizal Avenue, Santa Rosa City, Laguna 4026");
    conn().execute(QStringLiteral("UPDATE Patient_Data..tbHospitalInfo SET Address1 = ?"), {older});
    conn().execute(QStringLiteral("UPDATE Medicare..tbMedHospitalProfile SET Address = ?"), {older});
    const QStringList parts = storedParts();
    const QString joined = QStringLiteral("National Highway, Barangay Parian, Calamba City, Laguna 4027");
    {
        auto w = openWindow(conn(), suite::ClaimLib().Hospital, shared::hospital());
        EXPECT_TRUE(w->lblStoredAddress->isVisible());
        EXPECT_TRUE(w->lblStoredAddress->text().contains(older)) << w->lblStoredAddress->text().toStdString();
        EXPECT_EQ(w->txtHospInfo[frmHospInfo::Address]->text(), joined);
        prompt_.answer(ui::Prompt::Answer::No);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        ASSERT_EQ(prompt_.requests().size(), 1);
        EXPECT_TRUE(prompt_.texts().first().contains(older) && prompt_.texts().first().contains(joined)) << prompt_.texts().first().toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(storedLine(), older);
        EXPECT_EQ(storedParts(), parts);
        prompt_.answer(ui::Prompt::Answer::Yes);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(storedLine(), joined);
        EXPECT_EQ(storedParts(), parts);
        // The profile's own copy of the line, which older versions read, is the same.
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Address FROM Medicare..tbMedHospitalProfile")).toString(), joined);
    }
    // A line that reads as its parts, spaced and lettered otherwise: kept as it is.
    const QString spaced = QStringLiteral("NATIONAL HIGHWAY,  Barangay Parian, Calamba City, Laguna 4027");
    conn().execute(QStringLiteral("UPDATE Patient_Data..tbHospitalInfo SET Address1 = ?"), {spaced});
    prompt_.clear();
    auto w = openWindow(conn(), suite::ClaimLib().Hospital, shared::hospital());
    EXPECT_FALSE(w->lblStoredAddress->isVisible());
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    EXPECT_TRUE(prompt_.texts().isEmpty());
    EXPECT_EQ(storedLine(), spaced);
    EXPECT_EQ(storedParts(), parts);
}

// A part that claim form 2 cannot print is refused naming its box, typed or pasted, and nothing
// is saved; every part at its longest prints whole on claim form 2 and the mandatory report.
TEST_P(HospitalAddressTest, APartClaimForm2CannotPrintIsRefusedNamingItsBox)
{
    const QStringList parts = storedParts();
    const QString line = storedLine();
    auto w = openWindow(conn(), suite::ClaimLib().Hospital, shared::hospital());
    const QString longStreet = QStringLiteral("KM. 54 NATIONAL HIGHWAY CORNER SAN JOSE STREET EXTENSION, PHASE 2");
    const struct {
        QLineEdit *box;
        QString text;
        bool paste;
        const char *message;
    } cases[] = {
        {w->txtZipCode, QStringLiteral("12345678901234567890ABC"), true, "Zip Code: \"12345678901234567890ABC\" is not a zip code: type its four digits."},
        {w->txtZipCode, QStringLiteral("402"), false, "Zip Code: \"402\" is not a zip code: type its four digits."},
        {w->txtStreet, longStreet, true, nullptr},
        {w->txtBarangay, QStringLiteral("BARANGAY SAN ANTONIO DE PADUA NORTE POBLACION"), false, nullptr},
        {w->txtMunicipality, QStringLiteral(""), false, "Please enter the City / Municipality: claim form 2 and the mandatory report print it."},
        {w->txtProvince, QStringLiteral("   "), false, "Please enter the Province: claim form 2 and the mandatory report print it."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompt_.clear();
        const QString was = c.box->text();
        if (c.paste) {
            QApplication::clipboard()->setText(c.text);
            c.box->setFocus();
            c.box->selectAll();
            QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(c.box->text(), c.text);
        } else {
            typeOver(c.box, c.text);
        }
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        ASSERT_EQ(prompt_.texts().size(), 1);
        if (c.message)
            EXPECT_EQ(prompt_.texts().first(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(prompt_.texts().first().startsWith(ui::boxName(c.box))) << prompt_.texts().first().toStdString();
        EXPECT_EQ(w->focusWidget(), c.box);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(storedParts(), parts);
        EXPECT_EQ(storedLine(), line);
        typeOver(c.box, was);
    }

    // At their longest the parts print whole (never cut) on claim form 2 and the mandatory
    // report's front page.
    prompt_.clear();
    const QString street = QString(admin::HospitalInfoLogic::kMaxStreet, QLatin1Char('S')),
                  barangay = QString(admin::HospitalInfoLogic::kMaxBarangay, QLatin1Char('B')),
                  city = QString(admin::HospitalInfoLogic::kMaxMunicipality, QLatin1Char('C')),
                  province = QString(admin::HospitalInfoLogic::kMaxProvince, QLatin1Char('P'));
    typeOver(w->txtStreet, street);
    typeOver(w->txtBarangay, barangay);
    typeOver(w->txtMunicipality, city);
    typeOver(w->txtProvince, province);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(w->result(), QDialog::Accepted) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(form2Address(), (QStringList{street, barangay, city, province, "4027"}));
    ASSERT_FALSE(sheets_.isEmpty());
    const QString form2 = pageTexts(sheets_[0]->document()).join('|'), front = printed(14).join('|');
    for (const QString &part : {street, barangay, city, province}) {
        EXPECT_TRUE(form2.contains(part)) << part.toStdString() << " on claim form 2: " << form2.toStdString();
        EXPECT_TRUE(front.contains(part)) << part.toStdString() << " on the front page: " << front.toStdString();
    }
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
        saveAddress(*there, library.Hospital, settings, QStringLiteral("SANTA ROSA SAMPLE HOSPITAL"));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(form2Address(), (QStringList{"12 Rizal Avenue", "Barangay Uno", "Santa Rosa City", "Laguna", "4026"}));
    EXPECT_EQ(sheets_.isEmpty() ? QVariant() : sheets_[0]->parameterAt(3)->currentValues().value(0), QVariant("SANTA ROSA SAMPLE HOSPITAL"));
    const QStringList front = printed(14), back = printed(15);
    EXPECT_TRUE(front.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << front.join('|').toStdString();
    EXPECT_TRUE(front.contains("SANTA ROSA SAMPLE HOSPITAL")) << front.join('|').toStdString();
    EXPECT_TRUE(back.contains("12 Rizal Avenue, Barangay Uno, Santa Rosa City, Laguna 4026")) << back.join('|').toStdString();
    for (const QStringList *page : {&front, &back})
        for (const QString &text : *page)
            EXPECT_FALSE(text.contains(old, Qt::CaseInsensitive) || text.contains(QStringLiteral("SAMPLE GENERAL HOSPITAL"))) << text.toStdString();
}

INSTANTIATE_DB_TEST(HospitalAddressTwoWorkstationsTest);

} // namespace
