#include "claims/entry/ClaimLookups.h"
#include "claims/entry/form1/Accreditation.h"
#include "claims/entry/form1/Form1Logic.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/frmMedType.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/form1/Form1Services.h"
#include "platform/db/Digits.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TypedInput.h"
#include "platform/suite/Suite.h"
#include "shared/Session.h"
#include "support/DateBoxCheck.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <utility>

using namespace claims::form1;
using ui::GridModel;
using testing_support::DbTest;
namespace ohg = claims::form1::OtherHospitalGrid;

namespace {

class Form1Test : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, HouseStreet, Barangay, ZipCode) "
                  "VALUES ('H100', 'DELA CRUZ', 'JUAN', 'P', ?, 'M', '12 RIZAL ST', 'SAN ROQUE', '1600')",
                  {QDate(1980, 5, 17)});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID, MedicareType) VALUES ('5001', 'H100', ?, ?, '301', 'M')",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('7001B', 'H100', ?)", {QDateTime(QDate(2024, 6, 1), QTime(9, 0))});
        c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('M', 'MEMBER', 1, '1', 1)");
        c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('D', 'DEPENDENT', 0, '1', 2)");
        c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('X', 'OLD TYPE', 0, '0', 3)");
        claims::lookups::settings() = claims::lookups::EntrySettings{};
        claims::lookups::employeeCode() = "E01";
        claims::lookups::setUserNameResolver([](const QString &code) { return code; });
        shared::session().UserValidated = true;
        shared::session().Form1HospNum.clear();
        shared::session().Form1IdNum.clear();
    }
    void handOver(const QString &id)
    {
        shared::session().Form1HospNum = id;
        shared::session().Form1IdNum = id;
    }
    // Shows the form on the tab of its confinements in other hospitals.
    static void showOtherHospitals(frmForm1Entry &f)
    {
        f.show();
        QApplication::setActiveWindow(&f);
        for (int i = 0; i < f.SSTab1->count(); ++i)
            if (f.SSTab1->tabText(i).startsWith("Conf. in"))
                f.SSTab1->setCurrentIndex(i);
    }
    ui::ScriptedPrompt prompt;
};

TEST_P(Form1Test, OpeningWithNothingHandedOverLeavesTheMemberFramesDisabled)
{
    frmForm1Entry f(nullptr, &conn());
    EXPECT_EQ(f.cmbType->currentIndex(), 0);
    EXPECT_EQ(f.txtMember[15]->text(), "E01");
    EXPECT_EQ(f.dtpReceived->date(), QDate::currentDate());
    EXPECT_FALSE(f.fraMemberInfo->isEnabled());
    EXPECT_FALSE(f.fraEmployer->isEnabled());
    EXPECT_EQ(f.cmdCheckMDR->text(), "Sa&ve"); // Alt+V: Alt+S is the search
}

TEST_P(Form1Test, ClaimWithoutForm1ShowsThePatientAndNonPhic)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    EXPECT_EQ(f.txtMember[7]->text(), "DELA CRUZ, JUAN P");
    EXPECT_EQ(f.txtPatInfo[1]->text(), "H100");
    EXPECT_EQ(f.txtMember[3]->text(), "03/01/2024 - 03/04/2024");
    EXPECT_EQ(f.cmbType->currentText(), "NON-PHIC");
    EXPECT_TRUE(f.fraMemberInfo->isEnabled());
    EXPECT_EQ(f.txtMedDescription->text(), "MEMBER");
    // SELF copies the patient into the empty member fields.
    f.optRelative[0]->click();
    EXPECT_EQ(f.txtMember[12]->text(), "DELA CRUZ");
    EXPECT_EQ(f.txtMember[9]->text(), "1600");
    EXPECT_EQ(f.dtpBday->date(), QDate(1980, 5, 17));
    // Saving as NON-PHIC is refused and nothing is written.
    f.cmdCheckMDR_Click();
    EXPECT_TRUE(prompt.asked("Member Type  is a required field."));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1").toInt(), 0);
}

TEST_P(Form1Test, SaveWritesEveryRecordAndReloads)
{
    handOver("5001");
    // The main window is told of the save: it says so and reads its list again on the claim's row.
    QStringList told;
    ui::setSavedSink([&](const QString &text, const QString &claim) { told << text + QLatin1Char('|') + claim; });
    struct Detach {
        ~Detach() { ui::setSavedSink({}); }
    } detach;
    {
        frmForm1Entry f(nullptr, &conn());
        f.show();
        f.txtMemNumber->setText("12-345678901-2");
        f.cmbType->setCurrentIndex(2);
        f.txtMember[12]->setText("O'NEIL");
        f.txtMember[5]->setText("MARIA");
        f.txtMember[8]->setText("S");
        f.txtMember[11]->setText("5 MABINI");
        f.txtMember[10]->setText("POBLACION");
        f.txtMember[9]->setText("1601");
        f.dtpBday->setDate(QDate(1982, 2, 3));
        f.optPat[1]->setChecked(true);
        f.txtEmplrNumber->setText("EMP-1");
        f.txtEmplrNumber_Enter(); // a new employer: its boxes emptied for the clerk
        f.txtMember[14]->setText("ACME");
        f.txtMember[13]->setText("MAKATI");
        f.txtEmpContactNum->setText("02-8123-4567");
        f.txtPxPIN->setText("99-888777666-5");
        f.optRelative[1]->click();
        // One confinement typed in the other-hospital grid.
        f.geList->setRow(1);
        f.geList->setCol(ohg::ColPeriod);
        f.geList_Enter("01/05/2024-01/10/2024");
        f.geList_Enter("st. luke's");
        f.geList->setCol(ohg::ColRoom);
        f.geList->setTextMatrix(1, ohg::ColRoom, "1,500");
        f.cmdCheckMDR_Click();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(told, QStringList{"Claim form 1 of 5001 saved.|5001"});
    auto &c = conn();
    EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toString(), "12-345678901-2");
    EXPECT_EQ(c.scalar("SELECT Form1User FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toString(), "E01");
    EXPECT_EQ(c.scalar("SELECT LastName FROM Medicare..tbMedMember").toString(), "O'NEIL");
    EXPECT_EQ(c.scalar("SELECT MemberType FROM Medicare..tbMedMember").toInt(), 3);
    EXPECT_EQ(c.scalar("SELECT Relationship FROM Medicare..tbMedRelationship WHERE IDNum = '5001'").toString(), "S");
    EXPECT_EQ(c.scalar("SELECT Own_PHICMemberNumber FROM Patient_Data..tbMaster").toString(), "998887776665");
    EXPECT_EQ(c.scalar("SELECT Used_PHICMemberNumber FROM Patient_Data..tbPatient").toString(), "123456789012");
    EXPECT_EQ(c.scalar("SELECT ContactNum FROM Medicare..tbMedEmployer WHERE EmployerNum = 'EMP-1'").toString(), "0281234567");
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Patient_Data..tbAdmPatientInfoUpdate").toInt(), 2);
    EXPECT_EQ(c.scalar("SELECT Remarks FROM Medicare..tbMedLogs").toString(), "Click Save Claim Form 1");
    EXPECT_EQ(c.scalar("SELECT HospitalName FROM Medicare..tbPHICOtherHospital").toString(), "ST. LUKE'S");
    EXPECT_DOUBLE_EQ(c.scalar("SELECT RoomAndBoard FROM Medicare..tbPHICOtherHospital").toDouble(), 1500);

    frmForm1Entry again(nullptr, &conn());
    EXPECT_EQ(again.txtMemNumber->text(), "12-345678901-2");
    EXPECT_EQ(again.cmbType->currentIndex(), 2);
    EXPECT_EQ(again.txtMember[12]->text(), "O'NEIL");
    EXPECT_EQ(again.dtpBday->date(), QDate(1982, 2, 3));
    EXPECT_TRUE(again.optPat[1]->isChecked());
    EXPECT_EQ(again.txtMember[14]->text(), "ACME");
    EXPECT_TRUE(again.optRelative[1]->isChecked());
    EXPECT_EQ(again.geList->TextMatrix(1, ohg::ColHospital), "ST. LUKE'S");
    EXPECT_EQ(again.geList->TextMatrix(1, ohg::ColCtr), "1");
    EXPECT_EQ(again.txtMember[15]->text(), "E01");
}

TEST_P(Form1Test, MemberDataCheckGoesThroughTheEClaimsClient)
{
    claims::lookups::settings().ActivatePhase1 = true;
    // The hospital's code as Hospital Information stores it.
    suite::ClaimLibrary(&conn()).Hospital.setAccreditationNumber("H-0042");
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    EXPECT_EQ(f.cmdCheckMDR->text(), "Sa&ve/Check MDR");
    f.txtMemNumber->setText("12-3456789/01-2");
    f.txtMember[12]->setText("DIZON"); // a new member is saved with his last name
    f.cmbType->setCurrentIndex(0);
    f.optRelative[2]->click();

    struct Sent {
        QString request, pin, digits, hospitalCode, idNum;
        int mode = -1;
        shared::Money charges = shared::Money::fromPesos(-1);
        bool waitShown = false, saveEnabled = true;
    } sent;
    suite::EClaims().ClaimMode = 1; // left over from an entry screen: the reset and the form set it again
    suite::EClaimsClient::setTransport([&](const QString &request, const suite::EClaimsClient &client) -> std::optional<QString> {
        sent = {request, client.MemberPin, client.MemberPinDigits, client.HospitalCode, client.IdNum(), client.ClaimMode,
                client.TotalActualCharges + client.TotalClaimAmount, f.fraWait->isVisible(), f.cmdCheckMDR->isEnabled()};
        return QString("MEMBER RECORD COMPLETE");
    });
    f.cmdCheckMDR_Click();
    EXPECT_EQ(sent.request, "mdr");
    EXPECT_EQ(sent.pin, "12-345678901-2");
    EXPECT_EQ(sent.digits, "123456789012");
    EXPECT_EQ(sent.hospitalCode, "H-0042");
    EXPECT_EQ(sent.idNum, "5001");
    EXPECT_EQ(sent.mode, 0);
    EXPECT_TRUE(sent.charges.isZero());
    EXPECT_TRUE(sent.waitShown);
    EXPECT_FALSE(sent.saveEnabled);
    EXPECT_TRUE(prompt.asked("MEMBER RECORD COMPLETE"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1").toInt(), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.fraWait->isVisible());
    EXPECT_TRUE(f.cmdCheckMDR->isEnabled());

    // A workstation that cannot reach the service is told so; the form stays open.
    suite::EClaimsClient::setTransport({});
    prompt.clear();
    f.cmdCheckMDR_Click();
    EXPECT_TRUE(prompt.asked("The PhilHealth eClaims service cannot be reached from this workstation."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.cmdCheckMDR->isEnabled());

    // A refused access code ends the save without a message of its own and checks nothing.
    claims::lookups::settings().isAllowUserVerification = true;
    claims::lookups::setUserValidation([](const QString &) { return false; });
    int asked = 0;
    suite::EClaimsClient::setTransport([&](const QString &, const suite::EClaimsClient &) -> std::optional<QString> {
        ++asked;
        return QString();
    });
    prompt.clear();
    f.txtMember[12]->setText("REYES");
    f.cmdCheckMDR_Click();
    EXPECT_TRUE(prompt.requests().isEmpty()) << prompt.texts().join(" | ").toStdString();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtMember[12]->text(), "REYES");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE LastName = 'REYES'").toInt(), 0);
    claims::lookups::setUserValidation({});
    suite::EClaimsClient::setTransport({});
}

TEST_P(Form1Test, DatabaseErrorsOfHandlersAreShownAndTheFormStaysUsable)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    claims::doctors::MasterDoctorLookup doctors(&conn());
    doctors.picker = [](const QString &) { return QString("DOC1"); };
    claims::doctors::setDoctorLookup(&doctors);
    claims::form1::form1Services().searchPatient = [](const QString &) { return true; }; // the claim handed over, picked again
    for (const char *table : {"Medicare..tbMedForm1", "Medicare..tbPHICOtherHospital", "Medicare..tbAdmPHICTable", "Patient_Data..tbPatient",
                              "Patient_Data..tbMaster", "Build_File..tbCoDoctor"})
        conn().execute(QString("DROP TABLE %1").arg(table));
    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"search", [&] { f.cmdSearch_Click(); }},
        {"member number typed", [&] { f.txtMemNumber->setText("77-1"); }},
        {"hospital number", [&] { f.txtPatInfo[1]->setText("H200"); }},
        {"attending doctor", [&] { f.cmdAttdngDr_Click(); }},
        {"type picker", [&] { f.cmdHelp_Click(); }},
        {"admitting type typed", [&] { f.txtMedCode->setText("Q"); }},
        {"member accounts", [&] { f.txtMemberNumber->setText("77-1"); f.cmdMemberNumber_Click(); }},
    };
    for (const auto &[name, run] : handlers) {
        prompt.clear();
        run();
        ASSERT_FALSE(prompt.requests().isEmpty()) << name;
        EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Critical) << name;
    }
    // What the clerk typed stays, and the number's label and "Change Patient" follow the box.
    EXPECT_EQ(f.txtMemNumber->text(), "77-1");
    EXPECT_TRUE(f.cmdChange->isEnabled());
    EXPECT_EQ(f.txtMedCode->text(), "Q");
    claims::doctors::setDoctorLookup(nullptr);
    claims::form1::form1Services().searchPatient = {};
}

TEST_P(Form1Test, TypeListDropDownAndGridLayoutsAtOpening)
{
    frmForm1Entry f(nullptr, &conn());
    f.show();
    // Both grids carry their layout from the opening, before any search.
    EXPECT_EQ(f.grdMemberAccountList->Cols(), 9);
    EXPECT_EQ(f.grdMemberAccountList->TextMatrix(0, 4), "Room and Board");
    EXPECT_EQ(f.grdMemberAccountList->ColWidth(1), 3000);
    EXPECT_EQ(f.grdListConsultation->TextMatrix(0, 5), "Address");
    EXPECT_EQ(f.grdListConsultation->ColWidth(5), 5000);

    // Any drop-down of the type list (mouse or keyboard) selects the first type and writes the clerk's name again.
    f.cmbType->setCurrentIndex(2);
    f.txtMember[15]->setText("SOMEONE");
    f.cmbType->showPopup();
    EXPECT_EQ(f.cmbType->currentIndex(), 0);
    EXPECT_EQ(f.txtMember[15]->text(), "E01");
    f.cmbType->hidePopup();

    // The employer number is selected whole when it gets the focus, also by a click.
    f.txtEmplrNumber->setText("EMP-1");
    f.txtEmplrNumber->deselect();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(f.txtEmplrNumber, &in);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.txtEmplrNumber->selectedText(), "EMP-1");
}

TEST_P(Form1Test, FailedSaveKeepsTheWindowOpenWithItsDataAndSaysWhy)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    f.cmbType->setCurrentIndex(0);
    f.optRelative[2]->click();
    f.cmdCheckMDR_Click(); // no PhilHealth number
    EXPECT_TRUE(prompt.asked("Philhealth number is a required field."));
    EXPECT_TRUE(f.isVisible());

    f.txtMemNumber->setText("11-111111111-1");
    f.txtMember[12]->setText("REYES");
    conn().execute("DROP TABLE Medicare..tbMedRelationship");
    prompt.clear();
    f.cmdCheckMDR_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtMember[12]->text(), "REYES");
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("Claim form 1 was not saved: "));
    // Nothing of the failed save stays behind.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember").toInt(), 0);
}

// The attending doctor chosen in the window: an expiry that is no date names the doctor and why,
// takes him off the form and leaves Save disabled; an accredited one enables it.
TEST_P(Form1Test, AnAccreditationExpiryThatIsNoDateLeavesSaveDisabled)
{
    claims::lookups::settings().EnablePFPHICValidCF1 = true;
    auto &c = conn();
    for (const auto &[id, expiry] : {std::pair{"NA", QVariant("N/A")}, std::pair{"OK", QVariant(QDate(2099, 1, 1))}})
        c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, PhilHealthNum, PHICValidFrom, PHICExpireDate) "
                  "VALUES (?, 'DOC', ?, 'PH1', ?, ?)",
                  {QString::fromLatin1(id), QString::fromLatin1(id), QDate(2020, 1, 1), expiry});
    claims::doctors::MasterDoctorLookup doctors(&c);
    QString picked;
    doctors.picker = [&](const QString &) { return picked; };
    claims::doctors::setDoctorLookup(&doctors);
    struct Restore {
        ~Restore() { claims::doctors::setDoctorLookup(nullptr); }
    } restore;
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    ASSERT_FALSE(f.cmdCheckMDR->isEnabled());
    picked = "NA";
    QTest::mouseClick(f.cmdAttdngDr, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Dr. DOC, NA is not taken as PhilHealth accredited: the accreditation's expiry date \"N/A\" is not a date. "
                                          "Please correct the doctor's validity period in Build File."});
    EXPECT_FALSE(f.cmdCheckMDR->isEnabled());
    EXPECT_EQ(f.txtAttdngDrCode->text(), "");
    EXPECT_EQ(f.txtAttdngDr->text(), "");
    prompt.clear();
    picked = "OK";
    QTest::mouseClick(f.cmdAttdngDr, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_TRUE(f.cmdCheckMDR->isEnabled());
    EXPECT_EQ(f.txtAttdngDrCode->text(), "OK");
}

// A PhilHealth number typed with its twelve digits, whatever its dashes, is the member stored as
// 02-000475128-1: Enter finds him, and the save keeps one member row, under his number.
TEST_P(Form1Test, AMemberNumberTypedAsDigitsIsTheStoredMember)
{
    handOver("7001B");
    {
        // The member as claim form 1 of another confinement stored him.
        frmForm1Entry first(nullptr, &conn());
        first.txtMemNumber->setText("02-000475128-1");
        first.cmbType->setCurrentIndex(2);
        first.txtMember[12]->setText("FLORES");
        first.txtMember[5]->setText("ANA");
        first.optRelative[0]->click();
        first.cmdCheckMDR_Click();
        ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = '7001B'").toInt(), 1) << prompt.texts().join("|").toStdString();
    }
    // The last two a fullwidth last digit ("02000475128１"), typed and pasted.
    const QString fullwidth = QStringLiteral("02000475128") + QChar(0xFF11);
    const std::pair<QString, bool> forms[] = {{QStringLiteral("020004751281"), false}, {QStringLiteral("0200-0475-1281"), false},
                                              {QStringLiteral("02-000475128-1"), false}, {fullwidth, false}, {fullwidth, true}};
    // As a keyboard sends them (a fullwidth digit too), or Ctrl+V with the text on the clipboard.
    const auto enter = [](QWidget *box, const QString &text, bool pasted) {
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            QApplication::sendEvent(box, &paste);
            return;
        }
        for (const QChar ch : text) {
            QKeyEvent key(QEvent::KeyPress, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_Minus, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &key);
        }
    };
    for (const auto &[typed, pasted] : forms) {
        SCOPED_TRACE(typed.toStdString() + (pasted ? " pasted" : " typed"));
        prompt.clear();
        handOver("5001");
        frmForm1Entry f(nullptr, &conn());
        f.show();
        QApplication::setActiveWindow(&f);
        f.txtMemNumber->setFocus();
        f.txtMemNumber->selectAll();
        enter(f.txtMemNumber, typed, pasted);
        QTest::keyClick(f.txtMemNumber, Qt::Key_Return);
        EXPECT_EQ(f.txtMemNumber->text(), "02-000475128-1");
        EXPECT_EQ(f.txtMember[12]->text(), "FLORES");
        f.cmbType->setCurrentIndex(2);
        QTest::mouseClick(f.optRelative[1], Qt::LeftButton);
        // Typed again as digits just before saving: stored under the same number all the same.
        f.txtMemNumber->setFocus();
        f.txtMemNumber->selectAll();
        enter(f.txtMemNumber, typed, pasted);
        // The member cell of a confinement in another hospital, typed the same way: the first
        // round types the whole row, the later ones the member cell of the row stored before.
        showOtherHospitals(f);
        if (f.geList->TextMatrix(1, ohg::ColHospital).isEmpty()) {
            f.geList->enterCell(1, ohg::ColPeriod);
            QTest::keyClicks(f.txtMBCondate, "0105202401102024");
            QTest::keyClick(f.txtMBCondate, Qt::Key_Return);
            QTest::keyClicks(f.txtEntry, "far hospital");
            QTest::keyClick(f.txtEntry, Qt::Key_Return);
        } else {
            f.geList->enterCell(1, ohg::ColMember);
        }
        ASSERT_EQ(f.geList->Col(), ohg::ColMember);
        f.txtEntry->selectAll();
        enter(f.txtEntry, typed, pasted);
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
        // The cell keeps what the clerk typed or pasted, a digit of another script as its ASCII
        // digit; the save reads it as stored.
        EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColMember), shared::asciiDigits(typed));
        QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible()) << prompt.texts().join("|").toStdString();
        auto &c = conn();
        // One row, under the number as stored, which every look-up of the member's confinements finds.
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital").toInt(), 1);
        EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbPHICOtherHospital WHERE Idnum = '5001'").toString(), "02-000475128-1");
        EXPECT_EQ(c.call("Medicare..Medic_GetOtherHospitalConfinement", {"5001", "02-000475128-1"}).RecordCount(), 1);
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE MemberNumber = ?", {suite::memberNumberAsStored(typed)}).toInt(), 1);
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedMember").toInt(), 1);
        EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbMedMember").toString(), "02-000475128-1");
        EXPECT_EQ(c.scalar("SELECT MemberType FROM Medicare..tbMedMember").toInt(), 3);
        EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toString(), "02-000475128-1");
        EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbMedRelationship WHERE IDNum = '5001'").toString(), "02-000475128-1");
        EXPECT_EQ(c.scalar("SELECT Used_PHICMemberNumber FROM Patient_Data..tbPatient WHERE IDNum = '5001'").toString(), "020004751281");
    }
    // A confinement kept under the digits as typed before every save read the number as stored
    // (no writer stores it so now): the form lists it, and a plain save stores it as the same row
    // under the stored form, never as a second one; "&Delete" finds it whatever its form.
    conn().execute("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum, ConfinementPeriod, HospitalName) "
                   "VALUES ('5001', '020004751281', 2, '02/01/2024-02/03/2024', 'NEAR HOSPITAL')");
    prompt.clear();
    {
        handOver("5001");
        frmForm1Entry f(nullptr, &conn());
        showOtherHospitals(f);
        ASSERT_EQ(f.geList->TextMatrix(2, ohg::ColHospital), "NEAR HOSPITAL");
        QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible()) << prompt.texts().join("|").toStdString();
    }
    const db::Recordset rows = conn().open("SELECT MemberNumber, OrderNum FROM Medicare..tbPHICOtherHospital WHERE Idnum = '5001' ORDER BY OrderNum");
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.valueAt(1, "MemberNumber").toString(), "02-000475128-1");
    GridModel listed(2, ohg::kCols);
    ohg::load(conn(), "5001", "02-000475128-1", listed);
    listed.setTextMatrix(1, ohg::ColMember, "0200-0475-1281");
    listed.setRow(1);
    ohg::deleteRow(conn(), "5001", listed);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE Idnum = '5001'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT OrderNum FROM Medicare..tbPHICOtherHospital WHERE Idnum = '5001'").toInt(), 1);
    EXPECT_EQ(suite::memberNumberAsStored(" 12-3 "), "12-3"); // not a whole number: as typed
}

// The member number typed and Enter fill every value the member's row and his employer's hold
// (type, sex, contact number too), so the save writes back the member as stored, never blanks.
TEST_P(Form1Test, AMemberLookedUpShowsEveryStoredValueAndTheSaveKeepsThem)
{
    handOver("7001B");
    {
        frmForm1Entry first(nullptr, &conn());
        first.txtMemNumber->setText("02-000475128-1");
        first.cmbType->setCurrentIndex(2);
        first.txtMember[12]->setText("FLORES");
        first.txtMember[5]->setText("ANA");
        first.optPat[1]->click();
        first.txtEmplrNumber->setText("E-9");
        first.txtEmplrNumber_Enter(); // a new employer: its boxes emptied for the clerk
        first.txtMember[14]->setText("ACME");
        first.txtEmpContactNum->setText("0917-555-0101");
        first.optRelative[1]->click();
        first.cmdCheckMDR_Click();
        ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = '7001B'").toInt(), 1) << prompt.texts().join("|").toStdString();
    }
    const QString type = conn().scalar("SELECT MemberType FROM Medicare..tbMedMember").toString();
    ASSERT_EQ(conn().scalar("SELECT MemberSex FROM Medicare..tbMedMember").toString(), "F");
    ASSERT_EQ(conn().scalar("SELECT ContactNum FROM Medicare..tbMedEmployer WHERE EmployerNum = 'E-9'").toString(), "09175550101");

    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.cmbType->currentText(), "NON-PHIC");
    f.txtMemNumber->setFocus();
    QTest::keyClicks(f.txtMemNumber, "020004751281");
    QTest::keyClick(f.txtMemNumber, Qt::Key_Return);
    EXPECT_EQ(f.txtMember[12]->text(), "FLORES");
    EXPECT_EQ(f.cmbType->currentIndex() + 1, type.toInt());
    EXPECT_TRUE(f.optPat[1]->isChecked());
    EXPECT_EQ(f.txtEmplrNumber->text(), "E-9");
    EXPECT_EQ(f.txtEmpContactNum->text(), "09175550101");
    // The employer's number looked up again shows its contact number too.
    f.txtEmpContactNum->clear();
    f.txtEmplrNumber->setFocus();
    QTest::keyClick(f.txtEmplrNumber, Qt::Key_Return);
    EXPECT_EQ(f.txtEmpContactNum->text(), "09175550101");
    QTest::mouseClick(f.optRelative[1], Qt::LeftButton);
    QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toInt(), 1) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT MemberSex FROM Medicare..tbMedMember").toString(), "F");
    EXPECT_EQ(conn().scalar("SELECT MemberType FROM Medicare..tbMedMember").toString(), type);
    EXPECT_EQ(conn().scalar("SELECT ContactNum FROM Medicare..tbMedEmployer WHERE EmployerNum = 'E-9'").toString(), "09175550101");
}

// The patient as member (SELF) of a registry that holds no sex: the member's sex stays
// unanswered on the form and in the member row its save writes, never "M"; a member stored
// without a sex reopens so.
TEST_P(Form1Test, AMemberWhoseSexNobodyRecordedStaysUnanswered)
{
    conn().execute("UPDATE Patient_Data..tbMaster SET Sex = '' WHERE HospNum = 'H100'");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "from the patient" : "as stored");
        prompt.clear();
        handOver("5001");
        frmForm1Entry f(nullptr, &conn());
        f.show();
        if (round == 0) {
            f.txtMemNumber->setText("02-000475128-1");
            f.cmbType->setCurrentIndex(2);
            f.optRelative[0]->click();
        }
        EXPECT_FALSE(f.optPat[0]->isChecked());
        EXPECT_FALSE(f.optPat[1]->isChecked());
        f.cmdCheckMDR_Click();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = '02-000475128-1'").toInt(), 1)
            << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar("SELECT COALESCE(MemberSex, '') FROM Medicare..tbMedMember WHERE MemberNumber = '02-000475128-1'").toString(), "");
    }
}

// A claim number that no admission, visit or claim has (here the admission removed after the form
// opened) is refused by the save and by "Update", named, and nothing is written.
TEST_P(Form1Test, AClaimNumberNothingKnowsIsNeitherSavedNorUpdated)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    f.txtMemNumber->setText("12-345678901-2");
    f.txtMember[12]->setText("REYES"); // a new member is saved with his last name
    f.cmbType->setCurrentIndex(0);
    f.optRelative[1]->click();
    conn().execute("DELETE FROM Patient_Data..tbPatient WHERE IDNum = '5001'");
    prompt.clear();
    QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(prompt.texts(), QStringList{"Claim form 1 was not saved: No admission, out-patient visit or claim has the number 5001."});
    for (const char *table : {"Medicare..tbMedForm1", "Medicare..tbMedMember", "Medicare..tbMedRelationship", "Patient_Data..tbAdmPatientInfoUpdate"})
        EXPECT_EQ(conn().scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0) << table;
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Click Save Claim Form 1'").toInt(), 0);
    // The logic refuses it too, and an empty number as the claim having none.
    claims::form1::Form1Data d;
    d.member.memberNumber = "12-345678901-2";
    for (const auto &[id, message] : {std::pair{"5001", "No admission, out-patient visit or claim has the number 5001."},
                                      std::pair{"", "The claim has no claim number."}}) {
        d.idNum = QString::fromLatin1(id);
        try {
            saveForm1(conn(), d, {}, *f.geList);
            ADD_FAILURE() << "saved " << id;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1").toInt(), 0);

    prompt.clear();
    f.txtMedCode->setText("D");
    QTest::mouseClick(f.cmdUpdateMedicare, Qt::LeftButton);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().endsWith("No admission, out-patient visit or claim has the number 5001.")) << prompt.texts().first().toStdString();
    EXPECT_FALSE(prompt.asked("Membership updated."));
}

// A fee of a confinement in another hospital below zero, typed key by key or pasted into its
// cell, is refused naming the cell when Enter stores it, as every claim form 2 grid refuses it:
// the cell keeps what it held and the save stores no fee of it, neither the negative nor its digits.
TEST_P(Form1Test, ANegativeFeeInTheOtherHospitalGridIsRefusedNamingTheCellTypedOrPasted)
{
    struct Case {
        int col;
        const char *caption, *typed;
        bool pasted;
        const char *column;
    } cases[] = {
        {ohg::ColRoom, "Room and Board", "-7", false, "RoomAndBoard"},
        {ohg::ColAnes, "Anes Fee", "-7", false, "AnesFee"},
        {ohg::ColRoom, "Room and Board", "-5", true, "RoomAndBoard"},
        {ohg::ColDrugs, "Drugs and Medicine", "-1,250.50", true, "Drugs"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.caption) + (k.pasted ? ", pasted " : ", typed ") + k.typed);
        conn().execute("DELETE FROM Medicare..tbPHICOtherHospital");
        handOver("5001");
        frmForm1Entry f(nullptr, &conn());
        showOtherHospitals(f);
        f.txtMemNumber->setText("02-000475128-1");
        f.txtMember[12]->setText("REYES"); // a new member is saved with his last name
        f.cmbType->setCurrentIndex(2);
        f.optRelative[1]->click();
        f.geList->enterCell(1, ohg::ColPeriod);
        QTest::keyClicks(f.txtMBCondate, "0105202401102024");
        QTest::keyClick(f.txtMBCondate, Qt::Key_Return);
        QTest::keyClicks(f.txtEntry, "far hospital");
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
        f.geList->enterCell(1, k.col);
        ASSERT_TRUE(f.txtEntry->hasFocus());
        prompt.clear();
        if (k.pasted)
            testing_support::pasteInto(f.txtEntry, 0, QString::fromLatin1(k.typed), testing_support::PasteRoad::CtrlV);
        else
            QTest::keyClicks(f.txtEntry, k.typed);
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].startsWith(QString::fromLatin1(k.caption))) << prompt.texts()[0].toStdString();
        EXPECT_TRUE(prompt.texts()[0].endsWith("cannot be negative.")) << prompt.texts()[0].toStdString();
        EXPECT_EQ(f.geList->TextMatrix(1, k.col), "");
        QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible()) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM Medicare..tbPHICOtherHospital WHERE HospitalName = 'FAR HOSPITAL'")
                                    .arg(QLatin1String(k.column)))
                      .toDouble(),
                  0.0);
    }
}

TEST_P(Form1Test, OtherHospitalGridEditsDeletesAndSaves)
{
    GridModel g(2, ohg::kCols);
    ohg::init(g);
    g.setRow(1);
    g.setCol(ohg::ColPeriod);
    EXPECT_FALSE(ohg::enterPressed(g, "01/10/2020-01/05/2020"));
    EXPECT_EQ(g.TextMatrix(1, ohg::ColPeriod), "01/10/2020-01/05/2020");
    EXPECT_EQ(g.Col(), ohg::ColPeriod);
    EXPECT_TRUE(ohg::enterPressed(g, "12/28/2019-01/03/2020"));
    EXPECT_EQ(g.Col(), ohg::ColHospital);
    EXPECT_TRUE(ohg::enterPressed(g, "")); // no hospital name: the cursor stays
    EXPECT_EQ(g.Col(), ohg::ColHospital);
    ohg::enterPressed(g, "HOSP A");
    g.setCol(ohg::ColRoom);
    ohg::enterPressed(g, "1,500");
    EXPECT_EQ(g.TextMatrix(1, ohg::ColRoom), "1500.00");
    g.setCol(ohg::ColDrugs);
    ohg::enterPressed(g, "");
    EXPECT_EQ(g.TextMatrix(1, ohg::ColDrugs), "0.00");
    g.setCol(ohg::ColCtr);
    ohg::moveToNextCell(g); // past the last column: a new row
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.TextMatrix(2, 0), "2");
    EXPECT_EQ(ohg::filterKey(ohg::ColRoom, 'a'), QChar());
    EXPECT_EQ(ohg::filterKey(ohg::ColRoom, '\b'), QChar('\b'));
    EXPECT_EQ(ohg::filterKey(ohg::ColHospital, 'x'), QChar('X'));

    // Four stored rows; deleting the second renumbers the third and fourth.
    for (int i = 2; i <= 4; ++i) {
        g.setRows(i + 1);
        g.setTextMatrix(i, ohg::ColHospital, QString("HOSP %1").arg(i));
        g.setTextMatrix(i, ohg::ColNumber, QString::number(i));
    }
    for (int i = 1; i <= 4; ++i)
        g.setTextMatrix(i, ohg::ColMember, "M1");
    g.setTextMatrix(3, ohg::ColHospital, "   ");
    ohg::save(conn(), "5001", "H100", "E01", g);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital").toInt(), 3); // the blank name is not saved
    g.setTextMatrix(3, ohg::ColHospital, "HOSP 3");
    ohg::save(conn(), "5001", "H100", "E01", g);
    GridModel loaded(2, ohg::kCols);
    ohg::load(conn(), "5001", "M1", loaded);
    ASSERT_EQ(loaded.Rows(), 5);
    loaded.setRow(2);
    ohg::deleteRow(conn(), "5001", loaded);
    EXPECT_EQ(loaded.Rows(), 4);
    EXPECT_EQ(loaded.TextMatrix(3, 0), "3");
    EXPECT_EQ(loaded.TextMatrix(3, ohg::ColCtr), "3"); // the number it is stored under now
    const db::Recordset rs = conn().open("SELECT HospitalName, OrderNum FROM Medicare..tbPHICOtherHospital ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.valueAt(1, "HospitalName").toString(), "HOSP 3");
    EXPECT_EQ(rs.valueAt(1, "OrderNum").toInt(), 2);
    EXPECT_EQ(rs.valueAt(2, "OrderNum").toInt(), 3);
}

// Deleting confinements from the list of claim form 1 and saving: the table holds exactly the rows
// the list shows, in its order, after each delete (stored at once) and after the save, whichever
// rows go and however many deletes one opening makes; a row added and saved in the same opening
// goes too.
TEST_P(Form1Test, AfterDeletesInTheConfinementListTheTableHoldsExactlyTheListedRows)
{
    handOver("5001");
    // The claim's member entered and the hospitals typed in the list, row after row, and saved.
    const auto fill = [](frmForm1Entry &f, const QStringList &hospitals, int from) {
        for (int i = 0; i < hospitals.size(); ++i) {
            const int row = from + i;
            f.geList->setRow(row);
            f.geList->setCol(ohg::ColPeriod);
            f.geList_Enter(QStringLiteral("01/0%1/2024-01/0%2/2024").arg(row).arg(row + 1));
            f.geList_Enter(hospitals[i]);
            if (i + 1 < hospitals.size()) { // Enter on the last column opens the next row
                f.geList->setCol(ohg::ColCtr);
                f.geList_Enter(f.geList->TextMatrix(row, ohg::ColCtr));
            }
        }
    };
    const auto save = [this](frmForm1Entry &f) {
        prompt.clear();
        ASSERT_TRUE(f.checkBeforeSave() && f.SaveForm1()) << prompt.texts().join("|").toStdString();
    };
    const auto listed = [](const frmForm1Entry &f) {
        QStringList out;
        for (int r = 1; r < f.geList->Rows(); ++r)
            if (!f.geList->TextMatrix(r, ohg::ColHospital).trimmed().isEmpty())
                out << QStringLiteral("%1:%2").arg(r).arg(f.geList->TextMatrix(r, ohg::ColHospital).trimmed());
        return out;
    };
    const auto stored = [this] {
        QStringList out;
        const db::Recordset rs = conn().open("SELECT OrderNum, HospitalName FROM Medicare..tbPHICOtherHospital WHERE Idnum = '5001' ORDER BY OrderNum");
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << QStringLiteral("%1:%2").arg(rs.valueAt(r, 0).toInt()).arg(db::valueText(rs.valueAt(r, 1)).trimmed());
        return out;
    };
    struct Case {
        const char *what;
        QVector<int> deleted; // the rows deleted, each as the list shows them then
        QStringList left;     // as listed and stored after the deletes and the save
        QString added = {};   // a row typed and saved before the deletes, in the same opening
    } cases[] = {
        {"the second of four", {2}, {"1:HOSP 1", "2:HOSP 3", "3:HOSP 4"}},
        {"the second, then the new second (HOSP 3)", {2, 2}, {"1:HOSP 1", "2:HOSP 4"}},
        {"the first", {1}, {"1:HOSP 2", "2:HOSP 3", "3:HOSP 4"}},
        {"the last", {4}, {"1:HOSP 1", "2:HOSP 2", "3:HOSP 3"}},
        {"the third, then the first", {3, 1}, {"1:HOSP 2", "2:HOSP 4"}},
        {"a row added and saved, then it", {5}, {"1:HOSP 1", "2:HOSP 2", "3:HOSP 3", "4:HOSP 4"}, "HOSP 5"},
        {"a row added and saved, then the second", {2}, {"1:HOSP 1", "2:HOSP 3", "3:HOSP 4", "4:HOSP 5"}, "HOSP 5"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        conn().execute("DELETE FROM Medicare..tbPHICOtherHospital");
        {
            frmForm1Entry f(nullptr, &conn());
            showOtherHospitals(f);
            f.txtMemNumber->setText("12-345678901-2");
            f.cmbType->setCurrentIndex(1);
            f.optRelative[0]->click();
            fill(f, {"HOSP 1", "HOSP 2", "HOSP 3", "HOSP 4"}, 1);
            save(f);
        }
        frmForm1Entry f(nullptr, &conn());
        showOtherHospitals(f);
        ASSERT_EQ(listed(f), stored());
        if (!k.added.isEmpty()) {
            f.geList->setRow(4);
            f.geList->setCol(ohg::ColCtr);
            f.geList_Enter(f.geList->TextMatrix(4, ohg::ColCtr)); // Enter on the last column opens the next row
            fill(f, {k.added}, 5);
            save(f);
        }
        for (int row : k.deleted) {
            f.geList->setRow(row);
            QTest::mouseClick(f.cmdDelete, Qt::LeftButton);
            EXPECT_EQ(listed(f), stored()) << "deleted at once, row " << row;
        }
        save(f);
        EXPECT_EQ(listed(f), k.left);
        EXPECT_EQ(stored(), k.left);
    }
}

// A fee of the other hospitals' list that is no amount, or negative, is refused naming its cell:
// typed, it is not stored and the cursor stays; held by the list at a save, the save stores
// nothing.
TEST_P(Form1Test, AnOtherHospitalFeeThatIsNoAmountIsRefusedNamingItsCell)
{
    const QString refusal = "Room and Board, row 1: \"1.2.3\" is not an amount. Type digits with a decimal point, such as 1,250.50.";
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    showOtherHospitals(f);
    f.geList->enterCell(1, ohg::ColPeriod);
    QTest::keyClicks(f.txtMBCondate, "0105202401102024");
    QTest::keyClick(f.txtMBCondate, Qt::Key_Return);
    QTest::keyClicks(f.txtEntry, "far hospital");
    QTest::keyClick(f.txtEntry, Qt::Key_Return);
    f.geList->enterCell(1, ohg::ColRoom);
    ASSERT_TRUE(f.txtEntry->isVisible());
    QTest::keyClicks(f.txtEntry, "1.2.3");
    QTest::keyClick(f.txtEntry, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList{refusal});
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColRoom), "");
    EXPECT_EQ(f.geList->Col(), ohg::ColRoom);
    prompt.clear();
    f.txtEntry->setText("-5");
    QTest::keyClick(f.txtEntry, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList{"Room and Board, row 1 cannot be negative."});
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColRoom), "");
    QTest::keyClicks(f.txtEntry, "1,500.50");
    QTest::keyClick(f.txtEntry, Qt::Key_Return);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColRoom), "1500.50");
    f.SSTab1->setCurrentIndex(0);

    // The list's two savers.
    GridModel g(2, ohg::kCols);
    ohg::init(g);
    g.setTextMatrix(1, ohg::ColHospital, "FAR HOSPITAL");
    g.setTextMatrix(1, ohg::ColMember, "M1");
    g.setTextMatrix(1, ohg::ColNumber, "1");
    g.setTextMatrix(1, ohg::ColRoom, "1.2.3");
    GridModel byMember(2, 12);
    byMember.setTextMatrix(1, ohg::MemberList::ColHospital, "FAR HOSPITAL");
    byMember.setTextMatrix(1, ohg::MemberList::ColRoom, "1.2.3");
    const std::pair<const char *, std::function<void()>> savers[] = {
        {"claim", [&] { conn().transaction([&] { ohg::save(conn(), "5001", "H100", "E01", g); }); }},
        {"member", [&] { ohg::MemberList::save(conn(), "M1", byMember); }},
    };
    const std::pair<const char *, const char *> fees[] = {{"1.2.3", "\"1.2.3\" is not an amount"}, {"-5", "cannot be negative"}};
    for (const auto &[fee, refusedAs] : fees) {
        g.setTextMatrix(1, ohg::ColRoom, QString::fromLatin1(fee));
        byMember.setTextMatrix(1, ohg::MemberList::ColRoom, QString::fromLatin1(fee));
        for (const auto &[saver, run] : savers) {
            SCOPED_TRACE(std::string(saver) + " " + fee);
            try {
                run();
                ADD_FAILURE() << "saved";
            } catch (const ui::InputRefused &refused) {
                EXPECT_TRUE(refused.message().contains(QString::fromLatin1(refusedAs))) << refused.message().toStdString();
            }
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital").toInt(), 0);
        }
    }
}

TEST_P(Form1Test, EarlierMemberListKeepsConfinementsByMemberNumber)
{
    namespace ml = ohg::MemberList;
    GridModel g(2, ml::kCols);
    g.setTextMatrix(1, ml::ColPeriod, "01/05/2020-01/10/2020");
    g.setTextMatrix(1, ml::ColHospital, "HOSP A");
    g.setTextMatrix(1, ml::ColRoom, "1,500");
    g.setTextMatrix(1, ml::ColAnes, "300");
    g.setRow(1);
    g.setCol(ml::ColAnes);
    ml::enterKey(g); // a row with a period opens the next row
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
    g.setCol(ml::ColAnes);
    ml::enterKey(g); // the new row has no period: it is taken out again
    EXPECT_EQ(g.Rows(), 2);
    g.setRows(3);
    g.setTextMatrix(2, ml::ColHospital, "HOSP B");
    g.setTextMatrix(2, ml::ColOrder, "5");
    ml::save(conn(), "M9", g);

    GridModel back(2, ml::kCols);
    ml::load(conn(), "M9", back);
    ASSERT_EQ(back.Rows(), 3);
    EXPECT_EQ(back.TextMatrix(1, ml::ColHospital), "HOSP A");
    EXPECT_EQ(back.TextMatrix(1, ml::ColRoom), "1500.00");
    EXPECT_EQ(back.TextMatrix(1, ml::ColAnes), "300.00");
    EXPECT_EQ(back.TextMatrix(1, ml::ColOrder), "1");
    EXPECT_EQ(back.TextMatrix(2, ml::ColOrder), "5");
    EXPECT_EQ(back.TextMatrix(2, ml::ColMember), "M9");
    // Two members kept apart under one number's digits: the list shows both members' rows, and a
    // save of it writes each row back under the member it was stored under.
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName) VALUES (' 19-051234567-3', 'BLANCO'), ('19-051234567-3', 'DELA CRUZ')");
    GridModel kept(2, ml::kCols);
    kept.setTextMatrix(1, ml::ColPeriod, "02/01/2021-02/03/2021");
    kept.setTextMatrix(1, ml::ColHospital, "HOSP LEA");
    ml::save(conn(), " 19-051234567-3", kept);
    kept.setTextMatrix(1, ml::ColHospital, "HOSP JUAN");
    ml::save(conn(), "19-051234567-3", kept);
    GridModel both(2, ml::kCols);
    ml::load(conn(), "19-051234567-3", both);
    ASSERT_EQ(both.Rows(), 3);
    ml::save(conn(), "19-051234567-3", both);
    EXPECT_EQ(conn().scalar("SELECT HospitalName FROM Medicare..tbPHICOtherHospital WHERE MemberNumber = ' 19-051234567-3'").toString(), "HOSP LEA");
    EXPECT_EQ(conn().scalar("SELECT HospitalName FROM Medicare..tbPHICOtherHospital WHERE MemberNumber = '19-051234567-3'").toString(), "HOSP JUAN");

    GridModel none(2, ml::kCols);
    ml::load(conn(), "NOBODY", none);
    EXPECT_EQ(none.Rows(), 2);
    EXPECT_EQ(none.TextMatrix(1, ml::ColHospital), "");

    // The member's sex from a statement the caller builds.
    frmForm1Entry f(nullptr, &conn());
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberSex) VALUES ('M9', 'F')");
    f.LoadMemberSex("SELECT MemberSex FROM Medicare..tbMedMember WHERE MemberNumber = ?", {"M9"});
    EXPECT_TRUE(f.optPat[1]->isChecked());
    f.LoadMemberSex("SELECT MemberSex FROM Medicare..tbMedMember WHERE MemberNumber = ?", {"NOBODY"});
    EXPECT_TRUE(f.optPat[1]->isChecked());
    f.LoadMemberSex("SELECT 'M' AS MemberSex");
    EXPECT_TRUE(f.optPat[0]->isChecked());
}

TEST(Form1Logic, PeriodsAndReplaceString)
{
    EXPECT_TRUE(ohg::checkFormatDate("01/05/2020-01/10/2020"));
    EXPECT_TRUE(ohg::checkFormatDate("01/05/2020-01/05/2020"));
    EXPECT_FALSE(ohg::checkFormatDate("01/05/2020-01/  /    "));
    EXPECT_FALSE(ohg::checkFormatDate("13/05/2020-01/10/2021"));
    EXPECT_EQ(replaceString("12-345/678-9", "/", ""), "12-345678-9");
    EXPECT_EQ(replaceString(replaceString("12-345/678-9", "/", ""), "-", ""), "123456789");
    EXPECT_EQ(replaceString("abcABC", "b", "bb"), "abbcAbbC");
    EXPECT_EQ(replaceString("x", "", "y"), "x");
}

TEST_P(Form1Test, AccreditationIsCheckedAgainstConfinementAndToday)
{
    auto &c = conn();
    auto doctor = [&](const QString &id, const QVariant &from, const QVariant &to, const QString &phic = "PH1") {
        c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, PhilHealthNum, PHICValidFrom, PHICExpireDate) VALUES (?, 'DOC', ?, ?, ?, ?)",
                  {id, id, phic, from, to});
    };
    const QDate today(2024, 3, 20);
    c.execute("UPDATE Medicare..tbMedHospital SET DaysToPromptPFExpiry = NULL"); // unset: 30 days
    doctor("OK", QDate(2020, 1, 1), QDate(2030, 1, 1));
    doctor("SOON", QDate(2020, 1, 1), QDate(2024, 4, 10));
    doctor("TODAY", QDate(2020, 1, 1), today);
    doctor("GONE", QDate(2020, 1, 1), QDate(2024, 3, 19));
    doctor("LATE", QDate(2024, 3, 2), QDate(2030, 1, 1));
    doctor("UNSET", QDate(1900, 1, 1), QDate(2030, 1, 1));
    doctor("NONE", QDate(2020, 1, 1), QVariant());
    // Texts the doctor file holds for "no date": the doctor is not accredited, never "expiring".
    doctor("NULLTEXT", QDate(2020, 1, 1), "NULL");
    doctor("BLANKMASK", QDate(2020, 1, 1), "  /  /    ");
    // Texts that are no date: no accreditation, never "will be expired on : N/A".
    doctor("NA", QDate(2020, 1, 1), "N/A");
    doctor("NODAY", QDate(2020, 1, 1), "31/31/2030");
    doctor("NOFROM", "N/A", QDate(2030, 1, 1));
    struct Case {
        const char *code;
        AccreditationOutcome outcome;
        const char *message;
    };
    const Case cases[] = {
        {"OK", AccreditationOutcome::SaveEnabled, nullptr},
        {"SOON", AccreditationOutcome::SaveEnabled, "PhilHealth Accreditation License for Dr. DOC, SOON will be expired on : 4/10/2024"},
        {"TODAY", AccreditationOutcome::SaveEnabled, "PhilHealth Accreditation License for Dr. DOC, TODAY will be expired on : 3/20/2024"},
        {"GONE", AccreditationOutcome::DoctorRemoved, "PhilHealth Accreditation License for Dr. DOC, GONE was already expired : 3/19/2024"},
        {"LATE", AccreditationOutcome::Unchanged,
         "Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. DOC, LATE: 3/2/2024 to 1/1/2030"},
        {"UNSET", AccreditationOutcome::DoctorRemoved,
         "Invalid Validity Period!  1/1/1900 to 1/1/2030. Please Verify the Doctor's validation period in Build File."},
        {"NONE", AccreditationOutcome::DoctorRemoved, "Dr. DOC, NONE is a Non-Philhealth Accredited. No Philhealth Validity Period found."},
        {"NULLTEXT", AccreditationOutcome::DoctorRemoved, "Dr. DOC, NULLTEXT is a Non-Philhealth Accredited. No Philhealth Validity Period found."},
        {"BLANKMASK", AccreditationOutcome::DoctorRemoved, "Dr. DOC, BLANKMASK is a Non-Philhealth Accredited. No Philhealth Validity Period found."},
        {"NA", AccreditationOutcome::DoctorRemoved,
         "Dr. DOC, NA is not taken as PhilHealth accredited: the accreditation's expiry date \"N/A\" is not a date. "
         "Please correct the doctor's validity period in Build File."},
        {"NODAY", AccreditationOutcome::DoctorRemoved,
         "Dr. DOC, NODAY is not taken as PhilHealth accredited: the accreditation's expiry date \"31/31/2030\" is not a date. "
         "Please correct the doctor's validity period in Build File."},
        {"NOFROM", AccreditationOutcome::DoctorRemoved,
         "Dr. DOC, NOFROM is not taken as PhilHealth accredited: the accreditation's valid-from date \"N/A\" is not a date. "
         "Please correct the doctor's validity period in Build File."},
    };
    for (const Case &k : cases) {
        prompt.clear();
        const QString name = QString("DOC, %1").arg(k.code);
        EXPECT_EQ(checkDoctorAccreditation(c, "5001", k.code, name, today), k.outcome) << k.code;
        if (k.message)
            EXPECT_TRUE(prompt.asked(k.message)) << k.code << " asked: " << prompt.texts().join(" | ").toStdString();
        else
            EXPECT_TRUE(prompt.requests().isEmpty()) << k.code;
    }
    prompt.clear();
    EXPECT_EQ(checkDoctorAccreditation(c, "5001", "", "", today), AccreditationOutcome::Unchanged);
    EXPECT_TRUE(prompt.asked("A Non-Philhealth Accredited. Please contact IT Personnel!"));
    EXPECT_EQ(prompt.requests().size(), 1);
}

TEST_P(Form1Test, TypePickerListsActiveTypesAndGuardsSelf)
{
    const db::Recordset all = frmMedType::LoadMedicareType(conn(), "");
    ASSERT_EQ(all.RecordCount(), 2);
    EXPECT_EQ(all.text("CODE"), "M");
    EXPECT_EQ(frmMedType::LoadMedicareType(conn(), "dep").RecordCount(), 1);
    // % and _ are searched for as typed.
    EXPECT_EQ(frmMedType::LoadMedicareType(conn(), "%").RecordCount(), 0);
    EXPECT_EQ(frmMedType::LoadMedicareType(conn(), "D_P").RecordCount(), 0);

    handOver("5001");
    frmForm1Entry *form = frmForm1Entry::showModeless();
    form->optRelative[0]->setChecked(true);
    frmMedType picker(nullptr, &conn());
    picker.GridMedType->setCurrentCell(1, 1);
    picker.cmdSelect_Click();
    EXPECT_TRUE(prompt.asked("Please verify if the Patient's Relationship is correct. You can't tagged this patient as Dependent."));
    EXPECT_EQ(picker.PHICCode(), "");
    // A picker opened by another screen reads that screen's SELF option, not claim form 1's.
    prompt.clear();
    frmMedType fromEntry(nullptr, &conn());
    fromEntry.setSelfChosen([] { return false; });
    fromEntry.GridMedType->setCurrentCell(1, 1);
    fromEntry.cmdSelect_Click();
    EXPECT_TRUE(prompt.requests().isEmpty());
    EXPECT_EQ(fromEntry.PHICCode(), "D");
    form->optRelative[0]->setChecked(false);
    form->optRelative[2]->setChecked(true);
    picker.cmdSelect_Click();
    EXPECT_EQ(picker.PHICCode(), "D");
    EXPECT_EQ(picker.PHICDescription(), "DEPENDENT");
    // The relationship chosen is not saved: closing asks, and Yes drops it.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    form->close();
    EXPECT_TRUE(prompt.texts().value(0).startsWith("What was typed in this window (claim form 1) is not saved.")) << prompt.texts().join('|').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmForm1Entry::openInstance(), nullptr);

    // Claim form 1 not open: the relationship is the one it shows when opened for the claim last
    // handed over (here SELF, stored with its claim form 1), and the form is not left behind.
    conn().execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES ('5001', 'M1')");
    conn().execute("INSERT INTO Medicare..tbMedRelationship (IDNum, Relationship) VALUES ('5001', '')");
    prompt.clear();
    picker.cmdSelect_Click();
    EXPECT_TRUE(prompt.asked("Please verify if the Patient's Relationship is correct. You can't tagged this patient as Dependent."));
    EXPECT_EQ(frmForm1Entry::openInstance(), nullptr);
    handOver("");
    prompt.clear();
    picker.setPHICCode("");
    picker.cmdSelect_Click();
    EXPECT_TRUE(prompt.requests().isEmpty());
    EXPECT_EQ(picker.PHICCode(), "D");

    // The search box takes the focus whenever the dialog becomes active.
    frmMedType again(nullptr, &conn());
    again.GridMedType->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&again, &activate);
    EXPECT_EQ(again.focusWidget(), again.txtSearch);
}

// The admitting module keeps no PhilHealth type: the picker says so and where they are kept.
TEST_P(Form1Test, TypePickerWithoutAdmittingTypesSaysWhereTheyAreKept)
{
    frmMedType listed(nullptr, &conn());
    EXPECT_TRUE(listed.lblMissing->isHidden());
    conn().execute("DELETE FROM Medicare..tbAdmPHICTable");
    frmMedType empty(nullptr, &conn());
    EXPECT_EQ(empty.GridMedType->rowCount(), 0);
    EXPECT_FALSE(empty.lblMissing->isHidden());
    EXPECT_TRUE(empty.lblMissing->text().contains("the admitting module keeps them (Medicare..tbAdmPHICTable)")) << empty.lblMissing->text().toStdString();
}

TEST_P(Form1Test, MemberAndEmployerLookUpsFillTheBoxes)
{
    auto &c = conn();
    suite::resetLibraries();
    suite::libraries().useConnection(&c);
    c.execute("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place) VALUES ('1600', 'PASIG CITY')");
    c.execute("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES ('E-9', 'ACME', 'ORTIGAS')");
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, BirthDate, EmployerNum) "
              "VALUES ('M-77', 'SANTOS', 'LIZA', 'R', '1 MAIN', 'KAPITOLYO', '1600', ?, 'E-9')",
              {QDateTime(QDate(1979, 9, 9), QTime(0, 0))});
    frmForm1Entry *f = frmForm1Entry::openFromMainWindow("5001");
    EXPECT_EQ(shared::session().Form1IdNum, "5001");
    EXPECT_EQ(c.scalar("SELECT Remarks FROM Medicare..tbMedLogs WHERE IDNum = '5001'").toString(), "Open PhilHealth Form1 Entry");
    EXPECT_EQ(frmForm1Entry::openFromMainWindow("5001"), f); // brought forward, not opened again
    f->txtMemNumber->setText("M-77");
    f->txtMemNumber_Enter();
    EXPECT_EQ(f->txtMember[12]->text(), "SANTOS");
    EXPECT_EQ(f->txtMember[6]->text(), "PASIG CITY");
    EXPECT_EQ(f->dtpBday->date(), QDate(1979, 9, 9));
    EXPECT_EQ(f->txtMember[14]->text(), "ACME");
    f->txtMember[9]->setText("");
    EXPECT_EQ(f->txtMember[6]->text(), "");
    // An unknown employer number empties the name and address for the clerk to type.
    f->txtEmplrNumber->setText("NOPE");
    f->txtEmplrNumber_Enter();
    EXPECT_EQ(f->txtMember[14]->text(), "");
    EXPECT_EQ(f->txtMember[13]->text(), "");
    // Close asks over what was typed and not saved; Yes closes the form.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    f->cmdClose_Click();
    EXPECT_TRUE(prompt.texts().value(0).startsWith("What was typed in this window (claim form 1) is not saved.")) << prompt.texts().join('|').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmForm1Entry::openInstance(), nullptr);
    suite::resetLibraries();
}

TEST_P(Form1Test, TypedMemberNumberRefillsTheConfinementsOnlyWhenCompleteOrLeftAndAsksOverUnsavedRows)
{
    handOver("5001");
    for (int i = 1; i <= 3; ++i)
        conn().execute("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum, ConfinementPeriod, HospitalName) "
                       "VALUES ('5001', 'M1', ?, '01/01/2020-01/02/2020', 'H')",
                       {i});
    conn().execute("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum, ConfinementPeriod, HospitalName) "
                   "VALUES ('5001', '123456789012', 1, '02/01/2021-02/03/2021', 'FAR')");
    frmForm1Entry f(nullptr, &conn());
    showOtherHospitals(f);
    // A number filled by the program refills at once, without asking.
    f.txtMemNumber->setText("M1");
    ASSERT_EQ(f.geList->Rows(), 4);
    EXPECT_TRUE(prompt.requests().isEmpty());

    // The clerk types a row, then goes back to the number and types: the rows stay while typing,
    // and no editor opens nor does the focus move.
    f.geList->setTextMatrix(3, ohg::ColHospital, "TYPED HOSPITAL");
    f.txtMemNumber->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(f.txtMemNumber, "2");
    EXPECT_EQ(f.txtMemNumber->text(), "M12");
    EXPECT_EQ(f.geList->Rows(), 4);
    EXPECT_EQ(f.geList->TextMatrix(3, ohg::ColHospital), "TYPED HOSPITAL");
    EXPECT_FALSE(f.txtEntry->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.txtMemNumber);
    EXPECT_TRUE(prompt.requests().isEmpty());

    // Leaving the box refills, but asks first over the unsaved row: No keeps the rows.
    prompt.answer(ui::Prompt::Answer::No);
    f.txtEmplrNumber->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.asked("The confinements in other hospitals typed on this form are not saved. "
                             "Replace them with the confinements of PhilHealth number M12?"));
    EXPECT_EQ(f.geList->TextMatrix(3, ohg::ColHospital), "TYPED HOSPITAL");

    // A complete number refills while typing; Yes replaces the unsaved rows.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    f.txtMemNumber->setFocus();
    QCoreApplication::processEvents();
    f.txtMemNumber->selectAll();
    QTest::keyClicks(f.txtMemNumber, "12345678901");
    EXPECT_EQ(f.geList->TextMatrix(3, ohg::ColHospital), "TYPED HOSPITAL");
    EXPECT_TRUE(prompt.requests().isEmpty());
    QTest::keyClicks(f.txtMemNumber, "2");
    EXPECT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(f.geList->Rows(), 2);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColHospital), "FAR");
    // The refilled rows are the saved ones: leaving the box asks nothing more.
    f.txtEmplrNumber->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.requests().size(), 1);
}

TEST_P(Form1Test, ClosingTheMainWindowAsksToSaveDiscardOrCancelAnOpenForm1WithChanges)
{
    handOver("5001");
    frmForm1Entry *f = frmForm1Entry::showModeless();
    // Opened and untouched: nothing to ask.
    EXPECT_FALSE(f->hasUnsavedChanges());
    EXPECT_TRUE(frmForm1Entry::confirmCloseOpenInstance());
    EXPECT_TRUE(prompt.requests().isEmpty());
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmForm1Entry::openInstance(), nullptr);

    const QString question = "Claim form 1 of 5001 has changes that are not saved. Do you want to save them?";
    f = frmForm1Entry::showModeless();
    f->txtMember[12]->setText("TYPED");
    EXPECT_TRUE(f->hasUnsavedChanges());
    // Cancel keeps the program and the form open with the entries.
    prompt.answer(ui::Prompt::Answer::Cancel);
    EXPECT_FALSE(frmForm1Entry::confirmCloseOpenInstance());
    EXPECT_TRUE(prompt.asked(question));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtMember[12]->text(), "TYPED");
    // Yes with a save that is refused (NON-PHIC) keeps the form open too.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_FALSE(frmForm1Entry::confirmCloseOpenInstance());
    EXPECT_TRUE(prompt.asked("Member Type  is a required field."));
    EXPECT_TRUE(f->isVisible());
    // Yes with a complete form saves it and closes.
    f->txtMemNumber->setText("12-345678901-2");
    f->cmbType->setCurrentIndex(0);
    f->optRelative[1]->click();
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(frmForm1Entry::confirmCloseOpenInstance());
    EXPECT_EQ(conn().scalar("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toString(), "12-345678901-2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmForm1Entry::openInstance(), nullptr);
    // No drops the changes and closes.
    f = frmForm1Entry::showModeless();
    f->txtMember[12]->setText("DROPPED");
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::No);
    EXPECT_TRUE(frmForm1Entry::confirmCloseOpenInstance());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmForm1Entry::openInstance(), nullptr);
    EXPECT_NE(conn().scalar("SELECT LastName FROM Medicare..tbMedMember").toString(), "DROPPED");
}

TEST_P(Form1Test, ASaveAfterAnotherSaveOfTheClaimLoadsTheFormAgainInsteadOfOverwritingIt)
{
    {
        suite::ClaimLibrary claim(&conn());
        claim.Open("5001");
        claim.HospNum = "H100";
        claim.PatientLastName = "DELA CRUZ";
        claim.Save();
    }
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    auto enter = [&] {
        f.txtMemNumber->setText("12-345678901-2");
        f.cmbType->setCurrentIndex(1);
        f.optRelative[0]->click();
    };
    enter();
    // Another workstation saves the claim while this form is open.
    {
        suite::ClaimLibrary other(&conn());
        ASSERT_TRUE(other.Open("5001"));
        other.Diagnosis.FinalDiagnoses.Add(1, "PNEUMONIA", "J18.9");
        other.Save();
    }
    f.cmdCheckMDR_Click();
    EXPECT_EQ(prompt.texts(), QStringList{"Another workstation saved Claim 5001 after this window showed it, so your changes were not saved: "
                                          "diagnosis 1 was added. It is shown again as stored now; make your changes again and save."});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1").toInt(), 0);
    EXPECT_EQ(f.txtMemNumber->text(), "");
    EXPECT_EQ(f.txtMember[7]->text(), "DELA CRUZ, JUAN P");

    // Entered again, it saves; a claim object opened before that save is now the one behind.
    suite::ClaimLibrary before(&conn());
    ASSERT_TRUE(before.Open("5001"));
    prompt.clear();
    enter();
    f.cmdCheckMDR_Click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = '5001'").toString(), "12-345678901-2");
    before.PatientLastName = "CHANGED";
    EXPECT_THROW(before.Save(), suite::ClaimChangedError);
}

TEST_P(Form1Test, ConfinementBoxesFloatOverTheListAndStoreOnlyOnEnter)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    showOtherHospitals(f);
    // The period takes the masked box; a period ending before it starts is refused and stays.
    f.geList->enterCell(1, ohg::ColPeriod);
    ASSERT_TRUE(f.txtMBCondate->isVisible());
    QTest::keyClicks(f.txtMBCondate, "0105202401012024");
    QTest::keyClick(f.txtMBCondate, Qt::Key_Return);
    EXPECT_TRUE(prompt.asked("Invalid Date Format"));
    EXPECT_EQ(f.geList->Col(), ohg::ColPeriod);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColPeriod), "01/05/2024-01/01/2024");
    QTest::keyClicks(f.txtMBCondate, "0105202401102024");
    QTest::keyClick(f.txtMBCondate, Qt::Key_Return);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColPeriod), "01/05/2024-01/10/2024");
    // The hospital in the text box, in capitals as typed; an arrow leaves its text unstored.
    ASSERT_EQ(f.geList->Col(), ohg::ColHospital);
    ASSERT_TRUE(f.txtEntry->isVisible());
    EXPECT_FALSE(f.txtMBCondate->isVisible());
    QTest::keyClicks(f.txtEntry, "st. luke's");
    QTest::keyClick(f.txtEntry, Qt::Key_Left);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColHospital), "");
    EXPECT_EQ(f.geList->Col(), ohg::ColPeriod);
    QTest::keyClick(f.txtMBCondate, Qt::Key_Right);
    QTest::keyClicks(f.txtEntry, "st. luke's");
    QTest::keyClick(f.txtEntry, Qt::Key_Return);
    EXPECT_EQ(f.geList->TextMatrix(1, ohg::ColHospital), "ST. LUKE'S");
    EXPECT_EQ(f.geList->Col(), ohg::ColMember);
}

// Every date box of claim form 1 is the program's: a whole date typed after a click anywhere in
// the received date, or in the period box over the other hospitals' list, with or without its
// separators, is that date.
TEST_P(Form1Test, EveryDateBoxTakesAWholeDateTypedAfterAClick)
{
    handOver("5001");
    frmForm1Entry f(nullptr, &conn());
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_GT(testing_support::expectDateBoxesOfTheSeam(&f), 0);
    EXPECT_GT(testing_support::expectEachPagesDateBoxesTakeTypedDates(&f, f.SSTab1), 0);
    showOtherHospitals(f);
    f.geList->enterCell(1, ohg::ColPeriod);
    ASSERT_TRUE(f.txtMBCondate->isVisible());
    testing_support::expectTakesTypedDate(f.txtMBCondate, QStringLiteral("01/05/2024-01/10/2024"));
}

// The member's birth date box is blank while no birth date is stored or typed, and nothing is
// stored for it until one is typed: a member typed in whole but for his birth date, the same
// member looked up on another claim and saved again, then his birth date typed after a click.
TEST_P(Form1Test, ABirthDateNobodyEnteredIsNeverStored)
{
    const auto open = [this](const char *id) {
        handOver(QString::fromLatin1(id));
        auto f = std::make_unique<frmForm1Entry>(nullptr, &conn());
        f->show();
        QApplication::setActiveWindow(f.get());
        return f;
    };
    // The stored birth date; none is NULL (no placeholder date), read as an invalid date.
    const auto storedBirthDate = [this] {
        const QVariant v = conn().scalar("SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = '19-011122233-3'");
        return v.isNull() ? QDate() : db::toDateTime(v).date();
    };
    const auto save = [this](frmForm1Entry &f, const char *id) {
        QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
        ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = ?", {QString::fromLatin1(id)}).toInt(), 1)
            << prompt.texts().join("|").toStdString();
    };
    {
        SCOPED_TRACE("typed in whole but for the birth date");
        auto f = open("5001");
        auto *bday = qobject_cast<ui::DateBox *>(f->dtpBday);
        ASSERT_TRUE(bday);
        EXPECT_TRUE(bday->isBlank());
        QTest::mouseClick(f->optRelative[1], Qt::LeftButton); // SPOUSE
        f->txtMemNumber->setFocus();
        QTest::keyClicks(f->txtMemNumber, "190111222333");
        QTest::keyClick(f->txtMemNumber, Qt::Key_Tab);
        for (const auto &[box, text] : {std::pair{12, "RAMOS"}, {5, "MARIA"}, {8, "LOPEZ"}, {11, "5 MABINI"}, {10, "POBLACION"}, {9, "4024"}}) {
            f->txtMember[box]->setFocus();
            QTest::keyClicks(f->txtMember[box], QString::fromLatin1(text));
        }
        f->cmbType->setCurrentIndex(2);
        QTest::mouseClick(f->optPat[1], Qt::LeftButton);
        EXPECT_TRUE(bday->isBlank());
        save(*f, "5001");
        EXPECT_EQ(storedBirthDate(), QDate());
    }
    {
        SCOPED_TRACE("looked up on another claim and saved again");
        auto f = open("7001B");
        f->txtMemNumber->setFocus();
        QTest::keyClicks(f->txtMemNumber, "190111222333");
        QTest::keyClick(f->txtMemNumber, Qt::Key_Return);
        EXPECT_EQ(f->txtMember[12]->text(), "RAMOS");
        EXPECT_TRUE(qobject_cast<ui::DateBox *>(f->dtpBday)->isBlank());
        QTest::mouseClick(f->optRelative[1], Qt::LeftButton);
        save(*f, "7001B");
        EXPECT_EQ(storedBirthDate(), QDate());
    }
    {
        SCOPED_TRACE("reopened, the birth date typed");
        auto f = open("5001");
        auto *bday = qobject_cast<ui::DateBox *>(f->dtpBday);
        EXPECT_TRUE(bday->isBlank());
        testing_support::clickAndType(bday, 0, QStringLiteral("03151980"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(f->cmdCheckMDR, Qt::LeftButton);
        EXPECT_EQ(storedBirthDate(), QDate(1980, 3, 15)) << prompt.texts().join("|").toStdString();
    }
    auto f = open("7001B");
    EXPECT_EQ(f->dtpBday->date(), QDate(1980, 3, 15));
}

INSTANTIATE_DB_TEST(Form1Test);

} // namespace
