// The rules that every claim form 2 screen carries alike (the current era's, the case-rate era's,
// the legacy and the direct filing's), each tested as one table over the screens through the
// window: the member's number read as stored, no negative fee, the computation's case kept by a
// save that leaves the case alone, an unanswered sex that stays unanswered, and a paid doctor who
// stays on the claim.
#include "EntryFixture.h"

#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Schema.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "platform/ui/EntryGrid.h"
#include "shared/DoctorGridLayouts.h"
#include "support/DateBoxCheck.h"
#include "support/TableSnapshot.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using claims::entry::CaseType;
using claims::entry::EntryPage;
using claims::entry::MemberInfo;
using claims::entry::Relation;

namespace {

enum class Screen { Current, CaseRate, Legacy, Direct };
const Screen kScreens[] = {Screen::Current, Screen::CaseRate, Screen::Legacy, Screen::Direct};

const char *name(Screen s)
{
    switch (s) {
    case Screen::Current: return "current";
    case Screen::CaseRate: return "case-rate";
    case Screen::Legacy: return "legacy";
    case Screen::Direct: return "direct";
    }
    return "";
}

// The controls a test drives, as each screen names them.
struct OnScreen {
    std::unique_ptr<QDialog> window;
    QTabWidget *pages = nullptr;
    QLineEdit *memberNumber = nullptr;
    QLineEdit *memberLastName = nullptr;
    QRadioButton *male = nullptr, *female = nullptr;
    std::array<QRadioButton *, 4> relationship{};
    std::array<QRadioButton *, 4> cases{};
    ui::EntryGrid *doctors = nullptr;
    DoctorsPanel *doctorsPanel = nullptr;
    ui::EntryGrid *doctorsEdited = nullptr; // the doctors grid the clerk sees and edits
    QPushButton *save = nullptr;
    QLineEdit *age = nullptr; // the screens that share the patient frame
    QLineEdit *days = nullptr;
    QLineEdit *patientPin = nullptr; // the current screen's patient's own PhilHealth number
};

// 1001 (2024) is the current era's stored claim; 1101 (2011) the older screens' one.
class EntryRoadsTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        auto &c = conn();
        setOlderEras();
        c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D1', 'DOC', 'ONE', '')");
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('1101', 'H1', ?, ?, '40', '1', 'SSS-E')",
                  {QDateTime(QDate(2011, 3, 1), QTime(8, 0)), QDateTime(QDate(2011, 3, 4), QTime(10, 0))});
        storeOlderClaim(QStringLiteral("1101"), QDateTime(QDate(2011, 3, 1), QTime(8, 0)), QDateTime(QDate(2011, 3, 4), QTime(10, 0)),
                        QStringLiteral("DOC, ONE"), [](suite::ClaimLibrary &claim) { claim.Relationship = QStringLiteral("S"); });
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType) VALUES ('1101', 'H1', 'I')");
        computationListsItsDoctors(QStringLiteral("1101"));
        // Claim form 1 of both claims, as its save writes it.
        for (const char *id : {"1001", "1101"})
            c.call("Medicare..Medic_InsertUpdateForm1", {QString::fromLatin1(id), QStringLiteral("M-1"), QStringLiteral("E1")});
    }

    static QString claimOf(Screen s) { return s == Screen::Current ? QStringLiteral("1001") : QStringLiteral("1101"); }

    // The screen shown on `id` (by default its era's stored claim), in its era.
    OnScreen show(Screen s, QString id = {})
    {
        if (id.isEmpty())
            id = claimOf(s);
        // The legacy screen's claims of 2011 belong to its era when the forms start in 2012.
        const QDateTime forms(QDate(s == Screen::Legacy ? 2012 : 2010, 1, 1), QTime(0, 0));
        conn().execute("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?", {forms});
        shared::hospital().FormsImplementationDate = forms;
        OnScreen o;
        if (s == Screen::Current) {
            auto w = std::make_unique<frmEntryACR>();
            w->SkipCloseQuestion = true;
            o.pages = w->stMed;
            o.memberNumber = w->txtMemNumber;
            o.memberLastName = w->txtMember[MemberInfo::LastName];
            o.male = w->optPatMale;
            o.female = w->optPatFemale;
            o.relationship = w->optRel;
            o.cases = w->optCase;
            o.doctors = w->geDoctors;
            o.doctorsPanel = w->doctorsPanel;
            o.doctorsEdited = w->doctorsPanel->geDoctorsNew;
            o.save = w->cmdSave;
            o.days = w->txtDays;
            o.age = w->txtPatInfo[claims::entry::PatInfo::Age];
            o.patientPin = w->txtPatInfo[claims::entry::PatInfo::OwnPin];
            w->setIdNum(id);
            o.window = std::move(w);
        } else {
            std::unique_ptr<claims::entry::EntryWindow> w;
            switch (s) {
            case Screen::CaseRate: w = std::make_unique<frmEntry>(); break;
            case Screen::Legacy: w = std::make_unique<frmOldEntry>(); break;
            default: w = std::make_unique<frmDirect>(); break;
            }
            w->CloseWithoutAsking = true;
            o.pages = w->stMed;
            o.memberNumber = w->memberSections->txtMemNumber;
            o.memberLastName = w->memberSections->txtMember[MemberInfo::LastName];
            o.male = w->patientFrame->optPatMale;
            o.female = w->patientFrame->optPatFemale;
            o.relationship = w->patientFrame->optRel;
            o.cases = w->patientFrame->optCase;
            o.doctors = o.doctorsEdited = w->geDoctors;
            o.doctorsPanel = w->doctorsPanel;
            o.save = w->cmdSave;
            o.age = w->patientFrame->txtPatInfo[claims::entry::PatInfo::Age];
            o.days = w->patientFrame->txtDays;
            w->setIdNum(id);
            o.window = std::move(w);
        }
        o.window->show();
        QApplication::setActiveWindow(o.window.get());
        return o;
    }

    // The claim's member as its own save would put him back.
    void giveMember(const QString &id, const QString &member)
    {
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        claim.Member.Open(member);
        claim.Member.MemberType = QStringLiteral("1");
        claim.Save();
        suite::resetLibraries();
    }
    QString stored(const char *table, const QString &id)
    {
        return conn().scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}).toString();
    }
    int membersWithDigits(const char *digits)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE REPLACE(MemberNumber, '-', '') = ?", {QString::fromLatin1(digits)}).toInt();
    }
};

// A PhilHealth number typed with its twelve digits on the Member tab, whatever its dashes, is the
// member stored as 19-076543210-8: Tab finds him, and the save keeps one member, whom the claim,
// its claim form 1 and its relationship name. A number nothing knows is stored as a new member in
// the same form, never as typed.
TEST_P(EntryRoadsTest, AMemberNumberIsReadAsStoredOnEveryScreen)
{
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, MemberSex) "
                   "VALUES ('19-076543210-8', '1', 'TORRES', 'ELENA', 'B', 'F')");
    struct Case {
        const char *typed, *asStored, *digits, *lastName;
    } cases[] = {
        {"190765432108", "19-076543210-8", "190765432108", "TORRES"},
        {"1907-6543-2108", "19-076543210-8", "190765432108", "TORRES"},
        {"1111 2222 3333", "11-112222333-3", "111122223333", nullptr},
    };
    for (const Screen s : kScreens) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name(s)) + ": " + c.typed);
            ui::ScriptedPrompt prompt;
            const QString id = claimOf(s);
            giveMember(id, QStringLiteral("M-1"));
            OnScreen o = show(s);
            o.pages->setCurrentIndex(EntryPage::Member);
            o.memberNumber->setFocus();
            o.memberNumber->selectAll();
            QTest::keyClicks(o.memberNumber, QString::fromLatin1(c.typed));
            QTest::keyClick(o.memberNumber, Qt::Key_Tab);
            EXPECT_EQ(o.memberNumber->text(), QString::fromLatin1(c.asStored));
            if (c.lastName)
                EXPECT_EQ(o.memberLastName->text(), QString::fromLatin1(c.lastName));
            else
                QTest::keyClicks(o.memberLastName, "REYES");
            o.save->click();
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(membersWithDigits(c.digits), 1);
            for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship"})
                EXPECT_EQ(stored(table, id), QString::fromLatin1(c.asStored)) << table;
        }
    }
}

// A new member typed on the Member tab with no birth date is stored with none (NULL), never a
// placeholder date, on every screen; the claim opened again and saved unedited keeps it so.
TEST_P(EntryRoadsTest, ABirthDateNobodyEnteredIsStoredAsNone)
{
    const auto birthDate = [this] {
        return conn().scalar("SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = '11-112222333-3'");
    };
    // The claim's member before has no birth date either, so the box is blank when the number is typed.
    conn().execute("UPDATE Medicare..tbMedMember SET BirthDate = NULL WHERE MemberNumber = 'M-1'");
    for (const Screen s : kScreens) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        conn().execute("DELETE FROM Medicare..tbMedMember WHERE MemberNumber = '11-112222333-3'");
        giveMember(claimOf(s), QStringLiteral("M-1"));
        for (const bool typed : {true, false}) {
            OnScreen o = show(s);
            o.pages->setCurrentIndex(EntryPage::Member);
            if (typed) {
                o.memberNumber->setFocus();
                o.memberNumber->selectAll();
                QTest::keyClicks(o.memberNumber, "111122223333");
                QTest::keyClick(o.memberNumber, Qt::Key_Tab);
                QTest::keyClicks(o.memberLastName, "REYES");
            }
            QTest::mouseClick(o.save, Qt::LeftButton);
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
            EXPECT_TRUE(birthDate().isNull()) << (typed ? "typed: " : "saved unedited: ") << birthDate().toString().toStdString();
            suite::resetLibraries();
        }
    }
}

// No fee is negative: "-500" typed into Actual of the doctors grid is refused naming the cell on
// every screen, and the cell keeps what it held; a negative share the screen's own arithmetic
// wrote (PhilHealth above Actual) stops the save named by its cell, and nothing is stored.
TEST_P(EntryRoadsTest, NoFeeIsNegativeOnAnyScreen)
{
    for (const Screen s : kScreens) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        OnScreen o = show(s);
        o.pages->setCurrentIndex(EntryPage::Doctors);
        ui::EntryGrid *g = o.doctors;
        const QString before = g->TextMatrix(1, 3);
        ASSERT_TRUE(g->isCellEditable(1, 3));
        typeInCell(g, 1, 3, "-500");
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_EQ(prompt.texts().first(), g->cellName(1, 3) + " cannot be negative.");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(g->TextMatrix(1, 3), before);
    }
    // The case-rate screen computes the patient's share on Enter (never below 0.00): a PhilHealth
    // fee of 600 above an actual fee of 500 is refused at the save, naming the doctor.
    ui::ScriptedPrompt prompt;
    OnScreen o = show(Screen::CaseRate);
    o.pages->setCurrentIndex(EntryPage::Doctors);
    typeInCell(o.doctors, 1, 3, "500");
    typeInCell(o.doctors, 1, 4, "600");
    ASSERT_EQ(o.doctors->TextMatrix(1, 5), "0.00");
    prompt.clear();
    o.save->click();
    EXPECT_TRUE(o.window->isVisible());
    EXPECT_TRUE(prompt.texts().join("|").contains(QStringLiteral("is above his actual fee, 500.00"))) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE actualPF < 0 OR MedicarePF < 0 OR PatientPF < 0").toInt(), 0);
}

// A claim without a case of its own shows its computation's case on every screen, and a save that
// leaves it alone keeps the computation's case as computed (the claim then carries it too); the
// computation's case is shut on claim form 2, so that a click on another changes neither (the
// computation window changes it and recomputes).
TEST_P(EntryRoadsTest, ASaveThatLeavesTheCaseAloneKeepsTheComputationsCase)
{
    for (const Screen s : kScreens) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        const QString id = claimOf(s);
        {
            suite::ClaimLibrary claim(&conn());
            ASSERT_TRUE(claim.Open(id));
            claim.CaseType.clear();
            claim.Save();
            suite::resetLibraries();
        }
        conn().call("Medicare..Medic_UpdateCaseType", db::calls::UpdateCaseType{id, QStringLiteral("C")}.toArgs());
        auto caseOf = [&](const char *table) {
            return conn().scalar(QStringLiteral("SELECT COALESCE(CaseType, '') FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}).toString();
        };
        {
            OnScreen o = show(s);
            EXPECT_TRUE(o.cases[CaseType::C]->isChecked());
            o.save->click();
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
        }
        EXPECT_EQ(caseOf("tbMedActual"), "C");
        EXPECT_EQ(caseOf("tbMedPatient"), "C");
        suite::resetLibraries();
        OnScreen o = show(s);
        EXPECT_FALSE(o.cases[CaseType::B]->isEnabled());
        o.cases[CaseType::B]->click();
        EXPECT_TRUE(o.cases[CaseType::C]->isChecked());
        o.save->click();
        EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(caseOf("tbMedActual"), "C");
        EXPECT_EQ(caseOf("tbMedPatient"), "C");
    }
}

// A patient whose registry holds no sex opens with neither option chosen on every screen, and a
// plain save stores the question unanswered, never "M".
TEST_P(EntryRoadsTest, APatientWithoutASexInTheRegistryStaysUnanswered)
{
    auto &c = conn();
    c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, ZipCode, SSSGSIS) "
              "VALUES ('H2', 'CRUZ', 'ALEX', 'P', '', ?, '2 MABINI', 'POB', '1200', 'M-1')",
              {QDateTime(QDate(1980, 6, 1), QTime(0, 0))});
    // One admission never entered for each screen, in its era.
    // The records' code is on the hospital's ICD-10 list.
    c.execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) VALUES ('A90', 'Dengue fever')");
    const std::pair<Screen, const char *> admissions[] = {{Screen::Current, "1003"}, {Screen::CaseRate, "1103"}, {Screen::Legacy, "1104"},
                                                          {Screen::Direct, "1105"}};
    for (const auto &[s, id] : admissions) {
        const QDate day = s == Screen::Current ? QDate(2024, 6, 1) : QDate(2011, 6, 1);
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) VALUES (?, 'H2', ?, ?, '40', '1', 'SSS-E')",
                  {QString::fromLatin1(id), QDateTime(day, QTime(8, 0)), QDateTime(day.addDays(2), QTime(9, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, 'FEVER', 'DENGUE FEVER')",
                  {QString::fromLatin1(id)});
        c.execute("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) VALUES (?, 1, 'A90', 'DENGUE FEVER', 'DENGUE FEVER')",
                  {QString::fromLatin1(id)});
    }
    for (const auto &[s, id] : admissions) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        suite::resetLibraries();
        OnScreen o = show(s, QString::fromLatin1(id));
        EXPECT_FALSE(o.male->isChecked());
        EXPECT_FALSE(o.female->isChecked());
        if (!o.relationship[Relation::Spouse]->isChecked())
            o.relationship[Relation::Spouse]->click();
        o.save->click();
        EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {QString::fromLatin1(id)}).toInt(), 1);
        EXPECT_EQ(c.scalar("SELECT COALESCE(Sex, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {QString::fromLatin1(id)}).toString(), "");
    }
}

// The current screen's member sex as the member row keeps it: a member stored without one opens
// with neither option chosen, and a save keeps it unanswered.
TEST_P(EntryRoadsTest, AMemberWithoutASexStaysUnansweredOnTheCurrentScreen)
{
    ui::ScriptedPrompt prompt;
    conn().execute("UPDATE Medicare..tbMedMember SET MemberSex = '' WHERE MemberNumber = 'M-1'");
    auto w = std::make_unique<frmEntryACR>();
    w->SkipCloseQuestion = true;
    w->setIdNum(QStringLiteral("1001"));
    w->show();
    EXPECT_FALSE(w->optPat[claims::entry::Sex::Male]->isChecked());
    EXPECT_FALSE(w->optPat[claims::entry::Sex::Female]->isChecked());
    w->cmdSave->click();
    EXPECT_FALSE(w->isVisible()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT COALESCE(MemberSex, '') FROM Medicare..tbMedMember WHERE MemberNumber = 'M-1'").toString(), "");
}

// A doctor whose PhilHealth payment is recorded on his fee line stays on the claim, in his place,
// on every road that deletes a fee line or gives it to another doctor: Remove Doctor, his code
// emptied or another doctor's typed over it and saved, and Update Order giving his place to the
// computation's first doctor and saved, on every screen (the claim object's save; a cardiologist's
// line, which only the role procedure of the case-rate screen stores). The clerk is told, naming
// him and the receipt, the screen stays open and nothing is written. Once the payment is taken
// back in the doctors' payment dialog, the same road removes him.
TEST_P(EntryRoadsTest, APaidDoctorStaysOnTheClaimUntilHisPaymentIsTakenBack)
{
    auto &c = conn();
    c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D2', 'DOC', 'TWO', '')");
    enum class Road { Remove, Emptied, Replaced, Reordered };
    struct Case {
        Screen screen;
        Road road;
        bool takesHisPlace; // false: the road leaves him his line (the current screen's order is its grid's)
        bool cardiologist;  // the paid doctor is the cardiologist D2, not the physician D1
        const char *what;
    } cases[] = {
        {Screen::Current, Road::Remove, true, false, "current: Remove Doctor"},
        {Screen::Current, Road::Emptied, true, false, "current: code emptied, Save"},
        {Screen::Current, Road::Replaced, true, false, "current: another doctor typed, Save"},
        {Screen::Current, Road::Reordered, false, false, "current: Update Order, Save"},
        {Screen::CaseRate, Road::Emptied, true, false, "case-rate: code emptied, Save"},
        {Screen::CaseRate, Road::Replaced, true, false, "case-rate: another doctor typed, Save"},
        {Screen::CaseRate, Road::Reordered, true, false, "case-rate: Update Order, Save"},
        {Screen::CaseRate, Road::Emptied, true, true, "case-rate: cardiologist's code emptied, Save"},
        {Screen::Legacy, Road::Emptied, true, false, "legacy: code emptied, Save"},
        {Screen::Legacy, Road::Reordered, true, false, "legacy: Update Order, Save"},
        {Screen::Direct, Road::Emptied, true, false, "direct: code emptied, Save"},
        {Screen::Direct, Road::Replaced, true, false, "direct: another doctor typed, Save"},
    };
    // The doctors' payment dialog records a doctor's payment (or takes it back) under OR-5501, the
    // cashier's receipt of PhilHealth's cheque.
    c.execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR-5501', 'PH', 'PHIC', 50000)");
    auto pay = [&](const QString &id, const QString &doctor, const char *amount) {
        payments::DoctorPaymentLogic dialog(c, payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E1"));
        dialog.IDNumber = id;
        dialog.ORNumber = QStringLiteral("OR-5501");
        dialog.DatePaid = QDate(2024, 6, 3);
        dialog.load();
        for (int r = 0; r < dialog.rows.size(); ++r)
            if (dialog.rows[r].doctorId.trimmed() == doctor)
                ASSERT_TRUE(dialog.confirmCell(r, payments::DoctorPaymentLogic::ColPayment, QString::fromLatin1(amount)));
        // A payment taken back is asked about first: Yes.
        std::optional<ui::ScriptedPrompt> own;
        ui::ScriptedPrompt *asks = ui::ScriptedPrompt::active();
        if (!asks)
            asks = &own.emplace();
        if (QByteArray(amount) == "0")
            asks->answer(ui::Prompt::Answer::Yes);
        ASSERT_TRUE(dialog.save());
    };
    auto feeLines = [&](const QString &id) {
        QStringList out;
        db::Recordset rs = c.open("SELECT DocType, DocCode, COALESCE(Payment, 0) AS Payment, COALESCE(ornumber, '') AS ornumber "
                                  "FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocType, DocCode",
                                  {id});
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            out << rs.text("DocType").trimmed() + "=" + rs.text("DocCode").trimmed() + " " + rs.money("Payment").text() + " " + rs.text("ornumber");
        return out;
    };
    int n = 0;
    auto run = [&](const Case &k) {
        // A claim of the screen's era, physician D1, stored by the claim object (and cardiologist
        // D2 by the case-rate screen's procedure); the computation (for Update Order) has D2 as
        // its physician and D1 as its surgeon.
        const QString doctor = k.cardiologist ? QStringLiteral("D2") : QStringLiteral("D1");
        const QString slot = k.cardiologist ? QStringLiteral("C") : QStringLiteral("P");
        const QString name = k.cardiologist ? QStringLiteral("DOC, TWO") : QStringLiteral("DOC, ONE");
        const bool current = k.screen == Screen::Current;
        const QString id = QString::number((current ? 1010 : 1110) + ++n);
        const QDate day = current ? QDate(2024, 2, 1) : QDate(2011, 2, 1);
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES (?, 'H1', ?, ?, '40', '1', 'SSS-E')",
                  {id, QDateTime(day, QTime(8, 0)), QDateTime(day.addDays(3), QTime(10, 0))});
        storeOlderClaim(id, QDateTime(day, QTime(8, 0)), QDateTime(day.addDays(3), QTime(10, 0)), QStringLiteral("DOC, ONE"));
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType) VALUES (?, 'H1', 'I')", {id});
        c.call("Medicare..Medic_InsertUpdateForm1", {id, QStringLiteral("M-1"), QStringLiteral("E1")});
        if (k.road == Road::Reordered) {
            c.call("Medic_SaveDoctorPF", db::calls::SaveDoctorPF{id, "D2", 1200_php, "E1", "P", 2000_php}.toArgs());
            c.call("Medic_SaveDoctorPF", db::calls::SaveDoctorPF{id, "D1", 0_php, "E1", "S", 1500_php}.toArgs());
        }
        if (k.cardiologist)
            c.call("Medicare..Medic_SaveCardiologistInfo",
                   {id, doctor, QString(), QDate(), 3000, 1800, 1200, shared::caseRateDoctorGrid().rowsOfRole(QStringLiteral("C")).first()});
        const QString paidLine = slot + "=" + doctor + " 900.00 OR-5501";
        pay(id, doctor, "900");
        const QStringList paid = feeLines(id);
        ASSERT_TRUE(paid.contains(paidLine)) << paid.join("|").toStdString();

        for (const bool takenBack : {false, true}) {
            SCOPED_TRACE(takenBack ? "payment taken back" : "paid");
            if (takenBack)
                pay(id, doctor, "0");
            const QStringList before = feeLines(id);
            suite::resetLibraries();
            ui::ScriptedPrompt prompt;
            prompt.answer(ui::Prompt::Answer::Yes); // "Do you want to remove this Doctor?"
            // the fee questions: the computation alike, and the paid claim's doctors' fees changed
            prompt.answer(ui::Prompt::Answer::Yes);
            prompt.answer(ui::Prompt::Answer::Yes);
            OnScreen o = show(k.screen, id);
            o.pages->setCurrentIndex(EntryPage::Doctors);
            ui::EntryGrid *g = o.doctorsEdited;
            int row = -1;
            for (int r = 1; r < g->Rows(); ++r)
                if (g->TextMatrix(r, 1).trimmed() == doctor && row < 0)
                    row = r;
            ASSERT_GT(row, 0);
            switch (k.road) {
            case Road::Remove:
                g->setFocus();
                g->setRow(row);
                g->setCol(1);
                o.doctorsPanel->cmdDelete->click();
                break;
            case Road::Emptied:
                g->setFocus();
                g->setRow(row);
                g->setCol(1);
                QTest::keyClick(g, Qt::Key_Delete);
                ASSERT_EQ(g->TextMatrix(row, 1).trimmed(), "");
                o.save->click();
                break;
            case Road::Replaced:
                typeInCell(g, row, 1, "D2");
                ASSERT_EQ(g->TextMatrix(row, 1).trimmed(), "D2");
                o.save->click();
                break;
            case Road::Reordered:
                QTimer::singleShot(0, [] {
                    if (QWidget *dialog = QApplication::activeModalWidget())
                        QTest::keyClick(dialog, Qt::Key_Escape);
                });
                o.doctorsPanel->cmdOrder->click();
                o.save->click();
                break;
            }
            const QStringList after = feeLines(id);
            const QString told = prompt.texts().join("|");
            const bool refused = k.takesHisPlace && !takenBack;
            EXPECT_EQ(told.contains("Dr. " + name + " was paid 900.00 by PhilHealth under OR # OR-5501 on claim " + id), refused) << told.toStdString();
            EXPECT_EQ(told.contains("take the payment back first in the doctors' payment dialog"), refused) << told.toStdString();
            if (k.road != Road::Remove)
                EXPECT_EQ(o.window->isVisible(), refused) << told.toStdString();
            if (refused) {
                EXPECT_EQ(after, before); // nothing written
                EXPECT_EQ(g->TextMatrix(row, 1).trimmed().isEmpty(), k.road == Road::Emptied); // the screen keeps what the clerk did
            } else {
                // He keeps his line (and his payment) only where the road leaves it to him.
                EXPECT_EQ(after.contains(takenBack ? slot + "=" + doctor + " 0.00 OR-5501" : paidLine), !k.takesHisPlace) << after.join("|").toStdString();
            }
        }
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        run(k);
    }
}

// A claim whose member the earlier version stored under his twelve digits as typed, on a database
// that version wrote and this one upgraded at start-up: every screen opens it with its member, and
// a plain save keeps him under the one form, in the claim, its claim form 1 and its relationship,
// with one member row. A claim whose number the member master does not know shows that number,
// and a plain save keeps it: no save blanks a member the clerk did not clear.
TEST_P(EntryRoadsTest, AMemberStoredByTheEarlierVersionIsFoundAndKeptByAPlainSave)
{
    auto &c = conn();
    const char *tables[] = {"tbMedPatient", "tbMedForm1", "tbMedRelationship"};
    auto storeUnder = [&](const QString &id, const char *number) {
        for (const char *table : tables)
            c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberNumber = ? WHERE IDNum = ?").arg(QLatin1String(table)), {QString::fromLatin1(number), id});
    };
    // As the earlier version stored them, then the upgrade a start-up runs.
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, EmployerNum) "
              "VALUES ('190899123450', '1', 'REYES', 'ANA', 'C', 'E1')");
    for (const Screen s : kScreens)
        storeUnder(claimOf(s), "190899123450");
    c.execute("UPDATE Medicare..tbSchemaVersion SET Version = 11");
    db::schema::ensure(c);

    struct Case {
        const char *stored, *shown, *lastName;
    } cases[] = {
        {"190899123450", "19-089912345-0", "REYES"},
        {"M-9", "M-9", nullptr}, // no member row
    };
    for (const Case &k : cases) {
        for (const Screen s : kScreens) {
            SCOPED_TRACE(std::string(name(s)) + ": " + k.stored);
            ui::ScriptedPrompt prompt;
            const QString id = claimOf(s);
            if (!k.lastName)
                storeUnder(id, k.stored);
            suite::resetLibraries();
            OnScreen o = show(s);
            o.pages->setCurrentIndex(EntryPage::Member);
            EXPECT_EQ(o.memberNumber->text(), QString::fromLatin1(k.shown));
            EXPECT_EQ(o.memberLastName->text(), k.lastName ? QString::fromLatin1(k.lastName) : QString());
            QTest::mouseClick(o.save, Qt::LeftButton);
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
            for (const char *table : tables)
                EXPECT_EQ(stored(table, id), QString::fromLatin1(k.shown)) << table;
            EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE REPLACE(MemberNumber, '-', '') = ?",
                               {QString(QString::fromLatin1(k.shown)).remove('-')})
                          .toInt(),
                      k.lastName ? 1 : 0);
        }
        // Claim form 1 of the claim, opened and saved as it stands.
        SCOPED_TRACE(std::string("claim form 1: ") + k.stored);
        ui::ScriptedPrompt prompt;
        claims::lookups::settings() = claims::lookups::EntrySettings{};
        claims::lookups::employeeCode() = "E1";
        shared::session().Form1HospNum = shared::session().Form1IdNum = QStringLiteral("1001");
        frmForm1Entry form1(nullptr, &c);
        form1.show();
        EXPECT_EQ(form1.txtMemNumber->text(), QString::fromLatin1(k.shown));
        EXPECT_EQ(form1.txtMember[claims::entry::Form1Member::LastName]->text(), k.lastName ? QString::fromLatin1(k.lastName) : QString());
        if (!k.lastName)
            continue;
        QTest::mouseClick(form1.cmdCheckMDR, Qt::LeftButton);
        EXPECT_FALSE(form1.isVisible()) << prompt.texts().join("|").toStdString();
        for (const char *table : tables)
            EXPECT_EQ(stored(table, "1001"), QString::fromLatin1(k.shown)) << table;
        EXPECT_EQ(c.scalar("SELECT LastName FROM Medicare..tbMedMember WHERE MemberNumber = ?", {QString::fromLatin1(k.shown)}).toString(), "REYES");
        // The electronic claim file names him, and the registry's own form of his number (kept
        // as the registry wrote it) finds his membership type for an admission without a claim.
        c.execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = 'T-77' WHERE IDNum = '1001'");
        const db::Recordset xml = c.call("MedicRep_PatientXML", {QStringLiteral("T-77")});
        ASSERT_EQ(xml.RecordCount(), 1);
        EXPECT_EQ(xml.text("MemberNumber"), "19-089912345-0");
        EXPECT_EQ(xml.text("MemberLastName"), "REYES");
        c.execute("UPDATE Patient_Data..tbMaster SET SSSGSIS = '190899123450' WHERE HospNum = 'H1'");
        EXPECT_EQ(c.call("Medicare..Medic_GetMemberType", {QStringLiteral("1002")}).text("MemberType").trimmed(), "1");
        // A new claim of that admission takes him from the registry.
        suite::resetLibraries();
        OnScreen o = show(Screen::Current, QStringLiteral("1002"));
        EXPECT_EQ(o.memberNumber->text(), "19-089912345-0");
        EXPECT_EQ(o.memberLastName->text(), "REYES");
    }
}

// The patient's age is read by one rule on every screen that stores it (the current, case-rate,
// legacy and direct filing screens): a text that is no age ("-500", "-7", "1e3", an age past the
// oldest), typed key by key or pasted, is refused naming "Age" at Save, the screen stays open and
// the claim keeps its stored age; an infant's "3 M" is stored as 0 and a whole number as typed.
TEST_P(EntryRoadsTest, AnAgeThatIsNoAgeIsRefusedTypedOrPastedOnEveryScreen)
{
    struct Text {
        const char *typed;
        const char *refusal; // null: stored as `stored`
        const char *stored = nullptr;
    };
    const Text texts[] = {
        {"-500", "Age must be a whole number from 0 to 150."},
        {"-7", "Age must be a whole number from 0 to 150."},
        {"1e3", "Age: \"%1\" is not a whole number."}, // %1: as the box shows it (typed, in upper case)
        {"151", "Age must be a whole number from 0 to 150."},
        {"3 M", nullptr, "0"},
        {"47", nullptr, "47"},
    };
    const auto storedAge = [this](const QString &id) { return conn().scalar("SELECT PatientAge FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toString(); };
    for (const Screen s : kScreens) {
        for (const bool pasted : {false, true}) {
            for (const Text &t : texts) {
                SCOPED_TRACE(std::string(name(s)) + (pasted ? ", pasted " : ", typed ") + t.typed);
                ui::ScriptedPrompt prompt;
                const QString id = claimOf(s);
                const QString before = storedAge(id);
                suite::resetLibraries();
                OnScreen o = show(s);
                ASSERT_TRUE(o.age);
                o.age->setFocus();
                o.age->selectAll();
                if (pasted) {
                    // As a keyboard sends Ctrl+V: its text is the control character, not a letter.
                    QApplication::clipboard()->setText(QString::fromLatin1(t.typed));
                    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
                    QApplication::sendEvent(o.age, &paste);
                } else {
                    QTest::keyClicks(o.age, QString::fromLatin1(t.typed));
                }
                QTest::keyClick(o.age, Qt::Key_Tab);
                ASSERT_EQ(o.age->text().toUpper(), QString::fromLatin1(t.typed).toUpper());
                prompt.clear();
                QTest::mouseClick(o.save, Qt::LeftButton);
                if (t.refusal) {
                    EXPECT_TRUE(prompt.texts().contains(QString::fromLatin1(t.refusal).replace(QLatin1String("%1"), o.age->text())))
                        << prompt.texts().join("|").toStdString();
                    EXPECT_TRUE(o.window->isVisible());
                    EXPECT_EQ(storedAge(id), before);
                } else {
                    EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
                    EXPECT_EQ(storedAge(id), QString::fromLatin1(t.stored));
                }
            }
        }
    }
}

// The maternity care package screen's age of menarche takes the same rule, in whole years: what
// is no age, typed or pasted, is refused naming "Age of Menarche" at Save and nothing is stored.
TEST_P(EntryRoadsTest, TheAgeOfMenarcheTakesTheOneAgeRule)
{
    struct Text {
        const char *typed;
        const char *refusal; // null: stored as typed
    };
    const Text texts[] = {
        {"-500", "Age of Menarche must be a whole number from 0 to 150."},
        {"-7", "Age of Menarche must be a whole number from 0 to 150."},
        {"1e3", "Age of Menarche: \"%1\" is not a whole number."}, // %1: as the box shows it
        {"3 M", "Age of Menarche: \"3 M\" is not a whole number."},
        {"13", nullptr},
    };
    const auto stored = [this] { return db::valueText(conn().scalar("SELECT MenarcheAge FROM Medicare..tbMedMaternity WHERE IDNum = '1001'")); };
    for (const bool pasted : {false, true}) {
        for (const Text &t : texts) {
            SCOPED_TRACE(std::string(pasted ? "pasted " : "typed ") + t.typed);
            ui::ScriptedPrompt prompt;
            const QString before = stored();
            frmMaternity w;
            w.setIdNum(QStringLiteral("1001"));
            w.entry().hooks().verifyUser = [](const QString &) {};
            w.entry().hooks().showReport = [](const QString &) {};
            w.show();
            QApplication::setActiveWindow(&w);
            w.txtMenarcheAge->setFocus();
            w.txtMenarcheAge->selectAll();
            if (pasted) {
                QApplication::clipboard()->setText(QString::fromLatin1(t.typed));
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
                QApplication::sendEvent(w.txtMenarcheAge, &paste);
            } else {
                QTest::keyClicks(w.txtMenarcheAge, QString::fromLatin1(t.typed));
            }
            ASSERT_EQ(w.txtMenarcheAge->text().toUpper(), QString::fromLatin1(t.typed).toUpper());
            prompt.clear();
            QTest::mouseClick(w.cmdSave, Qt::LeftButton);
            if (t.refusal) {
                EXPECT_EQ(prompt.texts().value(0), QString::fromLatin1(t.refusal).replace(QLatin1String("%1"), w.txtMenarcheAge->text()))
                    << prompt.texts().join("|").toStdString();
                EXPECT_EQ(stored(), before);
            } else {
                EXPECT_TRUE(prompt.texts().contains(QStringLiteral("Saved successfully!"))) << prompt.texts().join("|").toStdString();
                EXPECT_EQ(stored(), "13");
            }
        }
    }
}

// A member number whose last digit is fullwidth ("19076543210８"), typed key by key or pasted
// with Ctrl+V on the Member tab, is the member stored as 19-076543210-8 on every screen: Tab finds
// him, and the save stores his number in that one form in the claim, its claim form 1 and its
// relationship, never a second member.
TEST_P(EntryRoadsTest, AMemberNumberInAnotherScriptsDigitsIsTheStoredMemberOnEveryScreen)
{
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, MemberSex) "
                   "VALUES ('19-076543210-8', '1', 'TORRES', 'ELENA', 'B', 'F')");
    const QString typed = QStringLiteral("19076543210") + QChar(0xFF18);
    for (const Screen s : kScreens) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(std::string(name(s)) + (pasted ? ", pasted" : ", typed"));
            ui::ScriptedPrompt prompt;
            const QString id = claimOf(s);
            giveMember(id, QStringLiteral("M-1"));
            OnScreen o = show(s);
            o.pages->setCurrentIndex(EntryPage::Member);
            o.memberNumber->setFocus();
            o.memberNumber->selectAll();
            if (pasted) {
                QGuiApplication::clipboard()->setText(typed);
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
                QApplication::sendEvent(o.memberNumber, &paste);
            } else {
                for (const QChar ch : typed) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + ch.digitValue(), Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(o.memberNumber, &key);
                }
            }
            QTest::keyClick(o.memberNumber, Qt::Key_Tab);
            EXPECT_EQ(o.memberNumber->text(), QStringLiteral("19-076543210-8"));
            EXPECT_EQ(o.memberLastName->text(), QStringLiteral("TORRES"));
            o.save->click();
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(membersWithDigits("190765432108"), 1);
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber NOT IN ('M-1', '19-076543210-8')").toInt(), 0);
            for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship"})
                EXPECT_EQ(stored(table, id), QStringLiteral("19-076543210-8")) << table;
        }
    }
}

// Where the clerk enters a member's PhilHealth number, as a box on its screen: the member's
// number on the four claim form 2 screens and on claim form 1, the patient's own number on the
// current screen and on claim form 1, and the member cell of claim form 1's confinements in other
// hospitals (its floating box, stored by Enter).
struct NumberBox {
    const char *what;
    std::unique_ptr<QDialog> window;
    QLineEdit *box = nullptr;
    QString caption;             // how a refusal names it
    std::function<void()> enter; // after the text: Tab, or Enter in the grid's cell
    QPushButton *save = nullptr;
};

enum class Arrival { Typed, CtrlV, ShiftInsert, Menu };
const Arrival kArrivals[] = {Arrival::Typed, Arrival::CtrlV, Arrival::ShiftInsert, Arrival::Menu};

const char *arrivalName(Arrival a)
{
    switch (a) {
    case Arrival::Typed: return "typed";
    case Arrival::CtrlV: return "Ctrl+V";
    case Arrival::ShiftInsert: return "Shift+Insert";
    case Arrival::Menu: return "the context menu's Paste";
    }
    return "";
}

// `text` into `box` in place of what it holds, typed key by key or pasted.
void enterText(QLineEdit *box, const QString &text, Arrival a)
{
    QApplication::setActiveWindow(box->window());
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (a == Arrival::Typed) {
        QTest::keyClicks(box, text);
        return;
    }
    QTest::keyClick(box, Qt::Key_Backspace);
    if (a == Arrival::CtrlV) {
        // As a keyboard sends it: the key's text is the control character, not a letter.
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(box, &paste);
        return;
    }
    testing_support::pasteInto(box, 0, text, a == Arrival::ShiftInsert ? testing_support::PasteRoad::ShiftInsert : testing_support::PasteRoad::Menu);
}

// Every stored value that holds `text` (its dashes aside), as "table.column".
QStringList holding(db::Connection &c, QString text)
{
    text.remove('-');
    QStringList out;
    const testing_support::TableSnapshot all = testing_support::snapshotTables(c);
    for (auto t = all.tables.cbegin(); t != all.tables.cend(); ++t)
        for (const QStringList &row : t->rows)
            for (int i = 0; i < row.size(); ++i)
                if (QString(row[i]).remove('-').contains(text, Qt::CaseInsensitive))
                    out << t.key() + '.' + t->columns.value(i);
    return out;
}

enum class BoxOn { Current, CurrentPatientPin, CaseRate, Legacy, Direct, Form1, Form1PatientPin, Form1OtherHospital };
const BoxOn kNumberBoxes[] = {BoxOn::Current, BoxOn::CurrentPatientPin, BoxOn::CaseRate, BoxOn::Legacy,
                              BoxOn::Direct,  BoxOn::Form1,             BoxOn::Form1PatientPin, BoxOn::Form1OtherHospital};

class MemberNumberBoxesTest : public EntryRoadsTest {
protected:
    NumberBox open(BoxOn on)
    {
        NumberBox b;
        if (on == BoxOn::Form1 || on == BoxOn::Form1PatientPin || on == BoxOn::Form1OtherHospital) {
            claims::lookups::settings() = claims::lookups::EntrySettings{};
            claims::lookups::employeeCode() = "E1";
            shared::session().Form1HospNum = shared::session().Form1IdNum = QStringLiteral("1001");
            conn().execute("DELETE FROM Medicare..tbPHICOtherHospital"); // the confinement a case before saved
            auto w = std::make_unique<frmForm1Entry>(nullptr, &conn());
            w->show();
            QApplication::setActiveWindow(w.get());
            b.save = w->cmdCheckMDR;
            if (on == BoxOn::Form1OtherHospital) {
                b.what = "claim form 1, confinements in other hospitals, member cell";
                for (int i = 0; i < w->SSTab1->count(); ++i)
                    if (w->SSTab1->tabText(i).startsWith("Conf. in"))
                        w->SSTab1->setCurrentIndex(i);
                // A confinement typed up to its member cell.
                w->geList->enterCell(1, claims::form1::OtherHospitalGrid::ColPeriod);
                QTest::keyClicks(w->txtMBCondate, "0105202401102024");
                QTest::keyClick(w->txtMBCondate, Qt::Key_Return);
                QTest::keyClicks(w->txtEntry, "far hospital");
                QTest::keyClick(w->txtEntry, Qt::Key_Return);
                EXPECT_EQ(w->geList->Col(), claims::form1::OtherHospitalGrid::ColMember);
                b.box = w->txtEntry;
                b.caption = QStringLiteral("MemberNumber, row 1"); // its column's heading and its row
                b.enter = [box = w->txtEntry] { QTest::keyClick(box, Qt::Key_Return); };
            } else {
                const bool pin = on == BoxOn::Form1PatientPin;
                b.what = pin ? "claim form 1, patient's PIN" : "claim form 1, Philhealth #";
                b.box = pin ? w->txtPxPIN : w->txtMemNumber;
                b.caption = pin ? QStringLiteral("Patient's PIN #") : QStringLiteral("Philhealth #");
                b.enter = [box = b.box] { QTest::keyClick(box, Qt::Key_Tab); };
            }
            b.window = std::move(w);
            return b;
        }
        const Screen s = on == BoxOn::Current || on == BoxOn::CurrentPatientPin ? Screen::Current
                         : on == BoxOn::CaseRate                                ? Screen::CaseRate
                         : on == BoxOn::Legacy                                  ? Screen::Legacy
                                                                                : Screen::Direct;
        OnScreen o = show(s);
        o.pages->setCurrentIndex(EntryPage::Member);
        const bool pin = on == BoxOn::CurrentPatientPin;
        b.what = pin ? "current claim form 2, Patient PIN" : name(s);
        b.box = pin ? o.patientPin : o.memberNumber;
        // The older screens of the fixture's SSS member caption the box by his membership type.
        b.caption = pin ? QStringLiteral("Patient PIN") : s == Screen::Legacy || s == Screen::Direct ? QStringLiteral("SSS #") : QStringLiteral("Philhealth #");
        b.enter = [box = b.box] { QTest::keyClick(box, Qt::Key_Tab); };
        b.save = o.save;
        b.window = std::move(o.window);
        return b;
    }
};

// A text that is no PhilHealth number, typed or pasted (Ctrl+V, Shift+Insert, the context menu)
// into any box that takes a member's number, is refused naming the box when the clerk saves (the
// grid's cell when Enter stores it): the refused save writes nothing, and no table holds the text
// afterwards: not the claim, claim form 1, the relationship, the member master, the registry's
// numbers nor the confinements.
TEST_P(MemberNumberBoxesTest, ATextThatIsNoPhilHealthNumberIsRefusedNamingTheBoxOnEveryRoad)
{
    const QString texts[] = {QStringLiteral("12345ABC"), QStringLiteral("NOT A PHILHEALTH NUMBER, ONLY A NOTE 40"), QStringLiteral("NOT-A-NUMBER-123"),
                             QStringLiteral("PENDING"), QStringLiteral("19-ABCDEFGHIJKLMNOPQ"), QStringLiteral("NOTANUMBER")};
    int n = 0;
    for (const BoxOn on : kNumberBoxes) {
        for (const Arrival a : kArrivals) {
            const QString text = texts[n++ % std::size(texts)];
            ui::ScriptedPrompt prompt;
            suite::resetLibraries();
            NumberBox b = open(on);
            SCOPED_TRACE(std::string(b.what) + ", " + arrivalName(a) + ": " + text.toStdString());
            ASSERT_TRUE(b.box);
            const testing_support::TableSnapshot before = testing_support::snapshotTables(conn());
            prompt.clear();
            enterText(b.box, text, a);
            b.enter();
            QTest::mouseClick(b.save, Qt::LeftButton);
            // A box's refusal stops the save before anything is written; the grid's cell refuses
            // at Enter and the save stores the confinement without it.
            if (on != BoxOn::Form1OtherHospital) {
                EXPECT_TRUE(b.window->isVisible());
                EXPECT_EQ(testing_support::diffTables(before, testing_support::snapshotTables(conn())), QStringList());
            }
            ASSERT_FALSE(prompt.texts().isEmpty());
            EXPECT_TRUE(prompt.texts().first().startsWith(b.caption + ": \"" + text.left(20))) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(prompt.texts().filter(text.left(20)).size(), 1) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(holding(conn(), text), QStringList());
            b.window->close();
        }
    }
}

// The era's numbers: the legacy screen, whose box is captioned by the membership type, also takes
// the SSS number (10 digits) or GSIS number (11 digits) a member of its era was known by, and
// stores it as typed; every other screen refuses them naming its box.
TEST_P(MemberNumberBoxesTest, TheLegacyScreenAlsoTakesTheErasSssAndGsisNumbers)
{
    struct Case {
        BoxOn on;
        const char *number;
        bool taken;
    } cases[] = {
        {BoxOn::Legacy, "33-1234567-8", true},  {BoxOn::Legacy, "20012345678", true},   {BoxOn::Legacy, "123456789", false},
        {BoxOn::Current, "33-1234567-8", false}, {BoxOn::Current, "20012345678", false}, {BoxOn::CaseRate, "33-1234567-8", false},
        {BoxOn::Direct, "20012345678", false},  {BoxOn::Form1, "33-1234567-8", false},
    };
    for (const Case &k : cases) {
        ui::ScriptedPrompt prompt;
        giveMember(claimOf(Screen::Legacy), QStringLiteral("M-1")); // the legacy screen's claim, as the case before may have left it
        suite::resetLibraries();
        NumberBox b = open(k.on);
        SCOPED_TRACE(std::string(b.what) + ": " + k.number);
        prompt.clear();
        enterText(b.box, QString::fromLatin1(k.number), Arrival::Typed);
        b.enter();
        if (k.taken)
            QTest::keyClicks(static_cast<frmOldEntry *>(b.window.get())->memberSections->txtMember[MemberInfo::LastName], "REYES");
        QTest::mouseClick(b.save, Qt::LeftButton);
        EXPECT_EQ(b.window->isVisible(), !k.taken) << prompt.texts().join("|").toStdString();
        if (k.taken) {
            EXPECT_EQ(stored("tbMedPatient", claimOf(Screen::Legacy)), QString::fromLatin1(k.number));
            EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedMember WHERE MemberNumber = ?", {QString::fromLatin1(k.number)}).toString(), "REYES");
            conn().execute("DELETE FROM Medicare..tbMedMember WHERE MemberNumber = ?", {QString::fromLatin1(k.number)});
        } else {
            EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
            EXPECT_TRUE(prompt.texts().value(0).startsWith(b.caption + ": \"" + k.number + "\" is not a")) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(holding(conn(), QString::fromLatin1(k.number)), QStringList());
        }
        b.window->close();
    }
}

// The confinement days where the hospital lets the clerk edit them are one count on every screen
// that stores them: up to 32,767 (what the claim's days are read back as) stored as typed, one
// more refused naming the box and nothing stored.
TEST_P(EntryRoadsTest, TheDaysTakeOneLimitOnEveryScreen)
{
    shared::hospital().IsAllowEditPatientDays = true;
    struct Case {
        Screen s;
        const char *field;
    } cases[] = {{Screen::Current, "Confinement Days"}, {Screen::CaseRate, "(Confinement Days)"}, {Screen::Direct, "Days"}};
    for (const Case &k : cases) {
        for (const char *days : {"32767", "32768", "10000"}) {
            const bool taken = QByteArray(days) != "32768";
            SCOPED_TRACE(std::string(name(k.s)) + ": " + days);
            ui::ScriptedPrompt prompt;
            suite::resetLibraries();
            const QString id = claimOf(k.s);
            conn().execute("UPDATE Medicare..tbMedPatient SET PatientDays = 3 WHERE IDNum = ?", {id});
            OnScreen o = show(k.s);
            ASSERT_TRUE(o.days);
            o.days->setFocus();
            o.days->selectAll();
            QTest::keyClicks(o.days, days);
            prompt.clear();
            QTest::mouseClick(o.save, Qt::LeftButton);
            EXPECT_EQ(o.window->isVisible(), !taken) << prompt.texts().join("|").toStdString();
            if (!taken)
                EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(k.field) + " must be a whole number from 0 to 32767."});
            EXPECT_EQ(conn().scalar("SELECT PatientDays FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toInt(), taken ? QByteArray(days).toInt() : 3);
        }
    }
}

INSTANTIATE_DB_TEST(EntryRoadsTest);
INSTANTIATE_DB_TEST(MemberNumberBoxesTest);

} // namespace
