// The steps that the case-rate era's, the legacy and the direct filing screens share, each run as
// one table over the screens (and the current era's screen where the step is its too): what the
// clerk types and clicks, and what the screens store or refuse.
#include "EntryFixture.h"

#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/caserate/EntryCaseRateLogic.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/DirectEntryLogic.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/legacy/EntryLegacyLogic.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/PickerDialog.h"
#include "platform/ui/EntryGrid.h"
#include "support/DateBoxCheck.h"
#include "support/GridColumnsCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using claims::entry::CaseRate;
using claims::entry::EntryData;
using claims::entry::EntryLogic;
using claims::entry::EntryPage;
using claims::entry::EntryWindow;
using claims::entry::MemberInfo;
using claims::entry::PatInfo;
using Outcome = claims::entry::EntryLogic::Outcome;

namespace {

enum class Screen { CaseRate, Legacy, Direct };

const char *name(Screen s)
{
    switch (s) {
    case Screen::CaseRate: return "case-rate";
    case Screen::Legacy: return "legacy";
    case Screen::Direct: return "direct";
    }
    return "";
}

// The case-rate era runs from 1 January 2010 to 1 January 2013 here. 1101 is a stored claim of
// that era (physician D1, case B, three days) whose computation saved a physician and a surgeon;
// every screen opens it.
class EntryScreensTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        auto &c = conn();
        setOlderEras();
        for (const char *doc : {"D1", "D2", "D3", "D4"})
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'DOC', ?, '')",
                      {QString::fromLatin1(doc), QString::fromLatin1(doc)});
        c.execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) SELECT 'J18.9', 'PNEUMONIA, UNSPECIFIED' "
                  "WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbIcdDiagMain WHERE Code = 'J18.9')");
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('1101', 'H1', ?, ?, '40', '1', 'SSS-E')",
                  {QDateTime(QDate(2011, 3, 1), QTime(8, 0)), QDateTime(QDate(2011, 3, 4), QTime(10, 0))});
        storeOlderClaim(QStringLiteral("1101"), QDateTime(QDate(2011, 3, 1), QTime(8, 0)), QDateTime(QDate(2011, 3, 4), QTime(10, 0)),
                        QStringLiteral("DOC, D1"));
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType) VALUES ('1101', 'H1', 'I')");
        // The computation's doctor lines: D2 the physician, D1 the surgeon.
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) "
                  "VALUES ('1101', 'D2', 'P', 2000, 1200, 1), ('1101', 'D1', 'S', 9000, 4000, 2)");
    }
    void TearDown() override
    {
        suite::PickerDialog::setAutoResponder({});
        EntryTest::TearDown();
    }

    // The claims of 2011 belong to the screen's era: the legacy screen's grid rows are the
    // earliest forms' (the doctors' procedures read a row by the claim's era).
    void placeInEra(Screen s)
    {
        const QDateTime forms(QDate(s == Screen::Legacy ? 2012 : 2010, 1, 1), QTime(0, 0));
        conn().execute("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?", {forms});
        shared::hospital().FormsImplementationDate = forms;
    }
    // The screen, shown on `id`, its first tab current.
    std::unique_ptr<EntryWindow> open(Screen s, const QString &id, const claims::entry::EntrySiteRules &site = {})
    {
        placeInEra(s);
        std::unique_ptr<EntryWindow> w;
        switch (s) {
        case Screen::CaseRate: w = std::make_unique<frmEntry>(site); break;
        case Screen::Legacy: w = std::make_unique<frmOldEntry>(site); break;
        case Screen::Direct: w = std::make_unique<frmDirect>(site); break;
        }
        w->setIdNum(id);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // The screen's logic loaded on `id`, without a window.
    struct Loaded {
        std::shared_ptr<EntryLogic> logic;
        std::shared_ptr<EntryData> data; // the screen's own values (a shared_ptr keeps their type)
        std::function<Outcome()> save;
    };
    Loaded load(Screen s, const QString &id)
    {
        Loaded l;
        placeInEra(s);
        shared::session().CurrentIdNum = id;
        auto set = [&](auto logic, auto data) {
            data->IdNum = id;
            logic->load(*data);
            auto *lg = logic.get();
            auto *dt = data.get();
            l.save = [lg, dt] { return lg->save(*dt); };
            l.logic = logic;
            l.data = data;
        };
        switch (s) {
        case Screen::CaseRate:
            set(std::make_shared<claims::entry::EntryCaseRateLogic>(conn(), claims::entry::EntrySiteRules{}),
                std::make_shared<claims::entry::EntryCaseRateData>());
            break;
        case Screen::Legacy:
            set(std::make_shared<claims::entry::EntryLegacyLogic>(conn(), claims::entry::EntrySiteRules{}),
                std::make_shared<claims::entry::EntryLegacyData>());
            break;
        case Screen::Direct:
            set(std::make_shared<claims::entry::DirectEntryLogic>(conn(), claims::entry::EntrySiteRules{}),
                std::make_shared<claims::entry::DirectEntryData>());
            break;
        }
        return l;
    }
    // Closes the screen as the program does, before it goes.
    static void closeWithoutAsking(EntryWindow &w)
    {
        w.CloseWithoutAsking = true;
        w.close();
    }
};

// Enter in the doctors grid's amounts: the case-rate era computes the fees (the daily ceiling of
// case B for three days is 1,800.00); on every screen the patient's share follows a typed Actual
// or PhilHealth fee; the legacy screen sums the shares into Actual at the site that asks for it.
TEST_P(EntryScreensTest, EnterInTheDoctorsAmountsFollowsEachScreensFeeRule)
{
    ui::ScriptedPrompt prompt;
    struct Case {
        Screen screen;
        const char *site;
        const char *philhealthAfterActual; // Actual 2500, Enter
        const char *patientAfterPhilhealth; // PhilHealth 1000, Enter
        const char *actualAfterPatient;     // Patient 700, Enter
    };
    const Case cases[] = {
        {Screen::CaseRate, "VLQ", "1800.00", "1500.00", "1700.00"}, {Screen::CaseRate, "WIB", "1800.00", "1500.00", "1700.00"},
        {Screen::Legacy, "VLQ", "", "1500.00", "2500.00"},          {Screen::Legacy, "WIB", "", "1500.00", "1700.00"},
        {Screen::Direct, "VLQ", "", "1500.00", "2500.00"},          {Screen::Direct, "WIB", "", "1500.00", "2500.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(name(c.screen)) + " at " + c.site);
        auto w = open(c.screen, "1101", claims::entry::entrySiteRules(QString::fromLatin1(c.site)));
        w->stMed->setCurrentIndex(EntryPage::Doctors);
        ui::EntryGrid *g = w->geDoctors;
        typeInCell(g, 1, 3, "2500");
        EXPECT_EQ(g->TextMatrix(1, 4), c.philhealthAfterActual);
        typeInCell(g, 1, 4, "1000");
        EXPECT_EQ(g->TextMatrix(1, 5), c.patientAfterPhilhealth);
        typeInCell(g, 1, 5, "700");
        EXPECT_EQ(g->TextMatrix(1, 3), c.actualAfterPatient);
        closeWithoutAsking(*w);
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// "Update Order" rebuilds the whole doctors grid from the computation: D1, moved from physician to
// surgeon, keeps no row of his old role, and a doctor typed meanwhile is gone; Save stores what the
// grid then shows.
TEST_P(EntryScreensTest, UpdateOrderRebuildsTheDoctorsGridWhole)
{
    ui::ScriptedPrompt prompt;
    for (const Screen s : {Screen::CaseRate, Screen::Legacy}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        w->stMed->setCurrentIndex(EntryPage::Doctors);
        ui::EntryGrid *g = w->geDoctors;
        g->setTextMatrix(2, 1, "D3"); // the first surgeon, typed
        QTimer::singleShot(0, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        w->doctorsPanel->cmdOrder->click();
        EXPECT_EQ(g->TextMatrix(1, 1), "D2");
        EXPECT_EQ(g->TextMatrix(1, 3), "2000.00");
        EXPECT_EQ(g->TextMatrix(2, 1), "D1");
        EXPECT_EQ(g->TextMatrix(2, 0).trimmed(), "Surgeon 1");
        QStringList codes;
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, 1).isEmpty())
                codes << g->TextMatrix(r, 1);
        EXPECT_EQ(codes, (QStringList{"D2", "D1"}));
        w->cmdSave->click();
        EXPECT_FALSE(w->isVisible()) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(storedDoctors("1101"), (QStringList{"P=D2", "S=D1"}));
        prompt.clear();
    }
}

// A code typed into a diagnosis line without a description takes its description on the screens
// that look codes up; the direct filing screen's grid has no such rule.
TEST_P(EntryScreensTest, ATypedIcdCodeIsDescribedWhereTheScreenLooksItUp)
{
    ui::ScriptedPrompt prompt;
    suite::IcdSearch().setInteractive(false);
    const std::pair<Screen, const char *> cases[] = {
        {Screen::CaseRate, "PNEUMONIA, UNSPECIFIED"}, {Screen::Legacy, "PNEUMONIA, UNSPECIFIED"}, {Screen::Direct, ""}};
    for (const auto &[screen, description] : cases) {
        SCOPED_TRACE(name(screen));
        auto w = open(screen, "1101");
        w->stMed->setCurrentIndex(EntryPage::Diagnosis);
        typeInCell(w->geDx, 2, 2, "j18.9");
        EXPECT_EQ(w->geDx->TextMatrix(2, 1), description);
        closeWithoutAsking(*w);
    }
    suite::IcdSearch().setInteractive(true);
    // "&ICD10 Search" fills the current line and leaves line 5 current.
    suite::PickerDialog::setAutoResponder([](suite::PickerDialog &picker) {
        picker.searchBox()->setText(QStringLiteral("J18"));
        picker.chooseRow(0);
    });
    for (const Screen screen : {Screen::CaseRate, Screen::Legacy}) {
        SCOPED_TRACE(name(screen));
        auto w = open(screen, "1101");
        w->stMed->setCurrentIndex(EntryPage::Diagnosis);
        w->geDx->setRow(3);
        w->cmdICDSearch->click();
        EXPECT_EQ(w->geDx->TextMatrix(3, 2), "J18.9");
        EXPECT_EQ(w->geDx->Row(), 5);
        closeWithoutAsking(*w);
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// The records' final diagnosis fills the lines on the case-rate and legacy screens (the last line
// filled current); on the direct filing screen the dialog is only shown.
TEST_P(EntryScreensTest, TheRecordsFinalDiagnosisFillsTheLinesWhereTheScreenSaysSo)
{
    ui::ScriptedPrompt prompt;
    conn().execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('1101', 'FEVER', 'DENGUE FEVER; UTI')");
    conn().execute("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) "
                   "VALUES ('1101', 1, 'A90', 'DENGUE', 'DENGUE FEVER'), ('1101', 2, 'N39.0', 'UTI', 'URINARY TRACT INFECTION')");
    const std::pair<Screen, QStringList> cases[] = {{Screen::CaseRate, {"DENGUE FEVER=J18.9", "UTI="}},
                                                    {Screen::Legacy, {"DENGUE FEVER=J18.9", "UTI="}},
                                                    {Screen::Direct, {"PNEUMONIA=J18.9", "="}}};
    for (const auto &[screen, lines] : cases) {
        SCOPED_TRACE(name(screen));
        auto w = open(screen, "1101");
        w->stMed->setCurrentIndex(EntryPage::Diagnosis);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = true;
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        w->cmdMedDiag->click();
        EXPECT_TRUE(shown);
        QStringList got;
        for (int r = 1; r <= 2; ++r)
            got << w->geDx->TextMatrix(r, 1) + "=" + w->geDx->TextMatrix(r, 2);
        EXPECT_EQ(got, lines);
        if (screen != Screen::Direct) {
            EXPECT_EQ(w->geDx->Row(), 5); // two items: six rows, the last current
        }
        closeWithoutAsking(*w);
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// Typed names and numbers come out in capitals on every screen; the member's zip code takes digits
// only; the employer number is typed in capitals on the direct filing screen only.
TEST_P(EntryScreensTest, NamesAreTypedInCapitalsOnEveryScreen)
{
    ui::ScriptedPrompt prompt;
    const std::pair<Screen, const char *> cases[] = {{Screen::CaseRate, "e1x"}, {Screen::Legacy, "e1x"}, {Screen::Direct, "E1X"}};
    for (const auto &[screen, employer] : cases) {
        SCOPED_TRACE(name(screen));
        auto w = open(screen, "1101");
        auto type = [](QLineEdit *box, const char *text) {
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(text));
            return box->text();
        };
        EXPECT_EQ(type(w->patientFrame->txtPatInfo[PatInfo::LastName], "o'brien"), "O'BRIEN");
        EXPECT_EQ(type(w->patientFrame->txtPatInfo[PatInfo::FirstName], "ana"), "ANA");
        w->stMed->setCurrentIndex(EntryPage::Member);
        EXPECT_EQ(type(w->memberSections->txtMember[MemberInfo::LastName], "dela cruz"), "DELA CRUZ");
        EXPECT_EQ(type(w->memberSections->txtMember[MemberInfo::ZipCode], "12a3"), "123");
        EXPECT_EQ(type(w->memberSections->txtEmplrNumber, "e1x"), employer);
        closeWithoutAsking(*w);
    }
}

// The member picker lists the members of the membership type chosen in the combo.
TEST_P(EntryScreensTest, TheMemberPickerListsTheChosenTypesMembers)
{
    ui::ScriptedPrompt prompt;
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, "
                   "EmployerNum, MemberSex) VALUES ('M-2', '2', 'GARCIA', 'LUZ', 'A', '2 MABINI', 'POB', '1200', 'E1', 'F')");
    for (const Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        w->patientFrame->cmbType->setCurrentIndex(1); // GSIS, code 2
        QStringList listed;
        suite::PickerDialog::setAutoResponder([&](suite::PickerDialog &picker) {
            for (int r = 0; r < picker.list()->rowCount(); ++r)
                listed << picker.list()->item(r, 0)->text();
            picker.chooseRow(0);
        });
        w->stMed->setCurrentIndex(EntryPage::Member);
        w->memberSections->cmdMemberList->click();
        EXPECT_EQ(listed, QStringList{"M-2"});
        EXPECT_EQ(w->memberSections->txtMember[MemberInfo::LastName]->text(), "GARCIA");
        closeWithoutAsking(*w);
    }
}

// A print that did not run (here the store refuses a date performed that is no date) leaves the
// close question, so the clerk's entries are not lost; a print that ran closes without it.
TEST_P(EntryScreensTest, OnlyAPrintThatRanLetsTheScreenCloseWithoutAsking)
{
    int printed = 0;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &) { ++printed; });
    for (const Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        auto w = open(s, "1101");
        w->geDoctors->setTextMatrix(1, 7, "13/45/2011");
        w->cmdPrintClaim->click();
        w->printFrame->cmdPrint->click();
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("Physician 1")) << prompt.texts().first().toStdString();
        EXPECT_FALSE(w->CloseWithoutAsking);
        prompt.answer(ui::Prompt::Answer::No);
        w->cmdCancel->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(prompt.texts().value(1).startsWith("Are you sure"), true) << prompt.texts().join("|").toStdString();

        prompt.clear();
        w->geDoctors->setTextMatrix(1, 7, "03/02/2011");
        const int before = printed;
        // the claim's computation lists other doctors' fees than its claim form 2: the print's
        // save asks first (the first screen's Yes makes them alike)
        prompt.answer(ui::Prompt::Answer::Yes);
        w->printFrame->cmdPrint->click();
        EXPECT_EQ(printed, before + 1) << prompt.texts().join("|").toStdString();
        const QStringList asked = prompt.texts();
        w->cmdCancel->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(prompt.texts(), asked) << "closed without asking: " << prompt.texts().join("|").toStdString();
        EXPECT_TRUE(asked.isEmpty() || (asked.size() == 1 && asked.first().contains("alike?"))) << asked.join("|").toStdString();
    }
}

// A claim number that no admission, visit or stored claim has is never stored as a new claim: the
// save is refused, named, and nothing is written; the direct filing screen's stored filing whose
// row was removed meanwhile likewise.
TEST_P(EntryScreensTest, AClaimNumberNothingKnowsIsNeverSaved)
{
    for (const Screen s : {Screen::CaseRate, Screen::Legacy}) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        Loaded l = load(s, "9999");
        l.data->txtDays = "2";
        l.data->txtPatInfo[PatInfo::LastName] = "NOBODY";
        EXPECT_EQ(l.save(), Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("No admission, out-patient visit or claim has the number 9999")) << prompt.texts().first().toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '9999'").toInt(), 0);
    }
    {
        SCOPED_TRACE("current era");
        ui::ScriptedPrompt prompt;
        claims::entry::EntryACRLogic logic(conn(), {});
        claims::entry::EntryACRData d = loaded("9999");
        d.cmbTypeText = QStringLiteral("SSS");
        d.txtMedCode = QStringLiteral("SSS-E");
        d.txtMemNumber = QStringLiteral("11-112222333-3");
        d.optDisposition = 0;
        d.txtDays = "2";
        d.geDx.setTextMatrix(1, 1, "PNEUMONIA");
        d.geDx.setTextMatrix(1, 2, "J18.9");
        EXPECT_EQ(logic.save(d), Outcome::Stopped);
        EXPECT_TRUE(prompt.texts().join("|").contains("No admission, out-patient visit or claim has the number 9999")) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '9999'").toInt(), 0);
    }
    {
        SCOPED_TRACE("direct filing removed meanwhile");
        ui::ScriptedPrompt prompt;
        suite::ClaimLibrary filing(&conn());
        filing.Open(QStringLiteral("2401D"));
        filing.PatientLastName = QStringLiteral("REYES");
        filing.AdmissionDateTime = QDateTime(QDate(2024, 2, 20), QTime(9, 0));
        filing.Save();
        Loaded l = load(Screen::Direct, "2401D");
        conn().execute("DELETE FROM Medicare..tbMedPatient WHERE IDNum = '2401D'");
        EXPECT_EQ(l.save(), Outcome::Stopped);
        EXPECT_TRUE(prompt.texts().join("|").contains("has the number 2401D")) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '2401D'").toInt(), 0);
    }
}

// "Update" of the admitting membership type on a claim number that no admission, visit or claim
// has is refused, named, with nothing written and no log row; on a known admission it updates.
TEST_P(EntryScreensTest, UpdateOfTheAdmittingTypeRefusesANumberNothingKnows)
{
    conn().execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('GSIS-E', 'GSIS EMPLOYED', 1, '1', 2)");
    auto logRows = [&](const QString &id) { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = ?", {id}).toInt(); };
    auto typeOf = [&] { return conn().scalar("SELECT MedicareType FROM Patient_Data..tbPatient WHERE IDNum = '1101'").toString(); };
    auto update = [](QLineEdit *code, QPushButton *button) {
        EXPECT_TRUE(button->isVisible());
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, "GSIS-E");
        QTest::mouseClick(button, Qt::LeftButton);
    };
    // (The direct filing screen does not show the admitting type's frame.)
    for (const Screen s : {Screen::CaseRate, Screen::Legacy}) {
        for (const char *id : {"9999", "1101"}) {
            SCOPED_TRACE(std::string(name(s)) + " " + id);
            const bool known = QLatin1String(id) == QLatin1String("1101");
            conn().execute("UPDATE Patient_Data..tbPatient SET MedicareType = 'SSS-E' WHERE IDNum = '1101'");
            ui::ScriptedPrompt prompt;
            auto w = open(s, QString::fromLatin1(id));
            prompt.clear();
            const int logsBefore = logRows(QString::fromLatin1(id));
            w->stMed->setCurrentIndex(EntryPage::Member);
            update(w->memberSections->txtMedCode, w->memberSections->cmdUpdateMedicare);
            ASSERT_EQ(prompt.texts().size(), 1);
            if (known) {
                EXPECT_EQ(prompt.texts().first(), "Membership updated.");
                EXPECT_EQ(typeOf(), "GSIS-E");
                EXPECT_EQ(logRows("1101"), logsBefore + 1);
            } else {
                EXPECT_EQ(prompt.texts().first(), "The membership type was not updated. No admission, out-patient visit or claim has the number 9999.");
                EXPECT_EQ(logRows("9999"), logsBefore);
            }
            closeWithoutAsking(*w);
        }
    }
    {
        SCOPED_TRACE("current era");
        ui::ScriptedPrompt prompt;
        frmEntryACR form;
        form.setIdNum(QStringLiteral("9999"));
        form.ensureLoaded();
        form.show();
        prompt.clear();
        for (int i = 0; i < form.stMed->count(); ++i)
            if (form.stMed->widget(i)->isAncestorOf(form.cmdUpdateMedicare))
                form.stMed->setCurrentIndex(i);
        ASSERT_TRUE(form.cmdUpdateMedicare->isVisible());
        update(form.txtMedCode, form.cmdUpdateMedicare);
        EXPECT_EQ(prompt.texts(), QStringList{"The membership type was not updated. No admission, out-patient visit or claim has the number 9999."});
        EXPECT_EQ(logRows("9999"), 0);
        form.SkipCloseQuestion = true;
        form.close();
    }
}

// A save refused half-way (a date performed that is no date, an amount that is none) writes
// nothing, names the row or cell, and leaves the program's claim object as the load left it.
TEST_P(EntryScreensTest, ARefusedSaveStoresNothingAndLeavesTheClaimObjectAsLoaded)
{
    struct Case {
        Screen screen;
        int row, col;
        const char *text;
        const char *named;
        bool charges;
    };
    const Case cases[] = {
        {Screen::CaseRate, 1, 7, "13/45/2011", "Physician 1", false}, {Screen::Legacy, 1, 7, "13/45/2011", "Physician 1", false},
        {Screen::Direct, 1, 7, "13/45/2011", "Physician 1", false},   {Screen::CaseRate, 2, 1, "1,2,3", "Drugs", true},
        {Screen::Legacy, 2, 1, "1e9", "Drugs", true},                 {Screen::Direct, 1, 3, "12abc", "Patient Claim", true},
        {Screen::CaseRate, 1, 3, "1,2,3", "Physician 1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(name(c.screen)) + " " + c.text);
        ui::ScriptedPrompt prompt;
        suite::resetLibraries();
        Loaded l = load(c.screen, "1101");
        l.data->txtPatInfo[PatInfo::LastName] = "CHANGED";
        (c.charges ? l.data->geCharges : l.data->geDoctors).setTextMatrix(c.row, c.col, QString::fromLatin1(c.text));
        EXPECT_EQ(l.save(), Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains(QString::fromLatin1(c.named))) << prompt.texts().first().toStdString();
        EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(), "SANTOS");
        EXPECT_EQ(suite::ClaimLib().PatientLastName, "SANTOS");
        EXPECT_EQ(suite::ClaimLib().Amounts.Charges.ActualRoomBoard, 1000_php);
    }
}

// Sex and condition as the claim object stored them: a question never answered (empty) reopens
// with no option chosen on every screen and a plain Save stores it unanswered again; an answer
// reopens and stays as stored.
TEST_P(EntryScreensTest, SexAndConditionReopenAsStoredAndAnUnansweredOneStaysUnanswered)
{
    using claims::entry::Condition;
    using claims::entry::Sex;
    struct Case {
        const char *sex, *condition;
        int sexOption, conditionOption;
    };
    const Case cases[] = {{"", "", -1, -1}, {"M", "E", Sex::Male, Condition::Expired}, {"F", "D", Sex::Female, Condition::Discharged}};
    auto storeAnswers = [&](const QString &id, const Case &c) {
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        claim.PatientSex = QString::fromLatin1(c.sex);
        claim.Condition = QString::fromLatin1(c.condition);
        claim.Save();
        suite::resetLibraries();
    };
    auto storedText = [&](const char *column, const QString &id) {
        return conn().scalar(QStringLiteral("SELECT COALESCE(%1, '') FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {id}).toString();
    };
    for (const Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name(s)) + " sex \"" + c.sex + "\" condition \"" + c.condition + "\"");
            ui::ScriptedPrompt prompt;
            storeAnswers("1101", c);
            auto w = open(s, "1101");
            const auto *p = w->patientFrame;
            EXPECT_EQ(p->optPatMale->isChecked(), c.sexOption == Sex::Male);
            EXPECT_EQ(p->optPatFemale->isChecked(), c.sexOption == Sex::Female);
            EXPECT_EQ(p->optCondition[Condition::Discharged]->isChecked(), c.conditionOption == Condition::Discharged);
            EXPECT_EQ(p->optCondition[Condition::Expired]->isChecked(), c.conditionOption == Condition::Expired);
            prompt.answer(ui::Prompt::Answer::Yes); // the doctors' fees made alike with the computation's, where asked
            w->cmdSave->click();
            EXPECT_FALSE(w->isVisible()) << prompt.texts().join("|").toStdString();
            EXPECT_EQ(storedText("Sex", "1101"), c.sex);
            EXPECT_EQ(storedText("Condition", "1101"), c.condition);
        }
    }
    // The current era's screen shares the step.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("current era sex \"") + c.sex + "\" condition \"" + c.condition + "\"");
        ui::ScriptedPrompt prompt;
        storeAnswers("1001", c);
        claims::entry::EntryACRLogic logic(conn(), {});
        claims::entry::EntryACRData d = loadedForSave("1001");
        EXPECT_EQ(d.optPatSex, c.sexOption);
        EXPECT_EQ(d.optCondition, c.conditionOption);
        ASSERT_EQ(logic.save(d), Outcome::Saved) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(storedText("Sex", "1001"), c.sex);
        EXPECT_EQ(storedText("Condition", "1001"), c.condition);
    }
}

// No relationship chosen: every screen's save asks for it, naming the box, and writes nothing
// (its empty code would be stored, and reopened, as "Self").
TEST_P(EntryScreensTest, ASaveWithoutARelationshipAsksForItAndStoresNothing)
{
    for (const Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        ui::ScriptedPrompt prompt;
        suite::resetLibraries();
        Loaded l = load(s, "1101");
        l.data->optRel = -1;
        l.data->txtPatInfo[PatInfo::LastName] = "CHANGED";
        EXPECT_EQ(l.save(), Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("Relationship: please choose")) << prompt.texts().first().toStdString();
        EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(), "SANTOS");
    }
    ui::ScriptedPrompt prompt;
    claims::entry::EntryACRLogic logic(conn(), {});
    claims::entry::EntryACRData d = loadedForSave("1001");
    d.optRel = -1;
    EXPECT_EQ(logic.save(d), Outcome::Stopped);
    EXPECT_TRUE(prompt.texts().join("|").contains("Relationship: please choose")) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT Relationship FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "S");
}

// A case code the options do not list stays the claim's while the clerk chooses no case.
TEST_P(EntryScreensTest, AStoredCaseCodeNotListedIsKept)
{
    ui::ScriptedPrompt prompt;
    for (const Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        conn().execute("UPDATE Medicare..tbMedPatient SET CaseType = 'B' WHERE IDNum = '1101'");
        conn().execute("UPDATE Medicare..tbMedActual SET CaseType = 'B' WHERE IDNum = '1101'");
        suite::resetLibraries();
        Loaded l = load(s, "1101");
        EXPECT_EQ(l.data->optCase, -1);
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes); // the doctors' fees made alike with the computation's, where asked
        ASSERT_EQ(l.save(), Outcome::Saved) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(), "B");
        EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedActual WHERE IDNum = '1101'").toString(), "B");
    }
}

// Days that are no count are refused at saving, naming the box as each screen names it; the
// case-rate screen's days box takes digits and one decimal point only.
TEST_P(EntryScreensTest, DaysThatAreNoCountAreRefusedNamingTheBox)
{
    shared::hospital().IsAllowEditPatientDays = true;
    const std::pair<Screen, const char *> cases[] = {{Screen::CaseRate, "(Confinement Days)"}, {Screen::Direct, "Days"}};
    for (const auto &[screen, field] : cases) {
        SCOPED_TRACE(name(screen));
        ui::ScriptedPrompt prompt;
        Loaded l = load(screen, "1101");
        l.data->txtDays = "1.5";
        EXPECT_EQ(l.save(), screen == Screen::Direct ? Outcome::Refused : Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().startsWith(QString::fromLatin1(field))) << prompt.texts().first().toStdString();
        EXPECT_EQ(conn().scalar("SELECT COALESCE(PatientDays, 0) FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toInt(), 0);
    }
    {
        SCOPED_TRACE("current era");
        ui::ScriptedPrompt prompt;
        claims::entry::EntryACRLogic logic(conn(), {});
        claims::entry::EntryACRData d = loadedForSave("1001");
        d.txtDays = "abc";
        EXPECT_EQ(logic.save(d), Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().startsWith("Confinement Days")) << prompt.texts().first().toStdString();
    }
    ui::ScriptedPrompt prompt;
    auto w = open(Screen::CaseRate, "1101");
    QLineEdit *days = w->patientFrame->txtDays;
    days->setFocus();
    days->clear();
    QTest::keyClicks(days, "ab1.5.x");
    EXPECT_EQ(days->text(), "1.5");
    w->cmdSave->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.texts().size(), 1);
    closeWithoutAsking(*w);
}

// E-Claims checks the confinement days first: blank days are told and nothing is sent or stored.
TEST_P(EntryScreensTest, ECClaimsChecksTheDaysBeforeAnythingIsSent)
{
    ui::ScriptedPrompt prompt;
    int sent = 0;
    struct ResetTransport {
        ~ResetTransport() { suite::EClaimsClient::setTransport({}); }
    } resetTransport;
    suite::EClaimsClient::setTransport([&](const QString &, const suite::EClaimsClient &) -> std::optional<QString> {
        ++sent;
        return QStringLiteral("TN-1");
    });
    Loaded l = load(Screen::CaseRate, "1101");
    auto &logic = static_cast<claims::entry::EntryCaseRateLogic &>(*l.logic);
    auto &d = static_cast<claims::entry::EntryCaseRateData &>(*l.data);
    d.txtDays = " ";
    EXPECT_FALSE(logic.checkMemberAndTrackingNumber(d));
    EXPECT_EQ(prompt.texts(), QStringList{"Please check (Confinement Days)!"});
    EXPECT_EQ(sent, 0);
    d.txtDays = "3";
    EXPECT_TRUE(logic.checkMemberAndTrackingNumber(d));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(conn().scalar("SELECT TrackingNumber FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(), "TN1");
}

// A lone fourth cardiologist comes back in the fourth cardiologist's row.
TEST_P(EntryScreensTest, EachStoredCardiologistComesBackInHisOwnRow)
{
    ui::ScriptedPrompt prompt;
    Loaded l = load(Screen::CaseRate, "1101");
    l.data->geDoctors.setTextMatrix(15, 1, "D3");
    l.data->geDoctors.setTextMatrix(15, 3, "800");
    l.data->geDoctors.setTextMatrix(15, 5, "800"); // the patient's share follows the actual fee
    prompt.answer(ui::Prompt::Answer::Yes); // the computation's fees follow claim form 2's
    ASSERT_EQ(l.save(), Outcome::Saved) << prompt.texts().join("|").toStdString();
    suite::resetLibraries();
    Loaded again = load(Screen::CaseRate, "1101");
    EXPECT_EQ(again.data->geDoctors.TextMatrix(15, 1), "D3");
    EXPECT_EQ(again.data->geDoctors.TextMatrix(15, 3), "800");
    EXPECT_EQ(again.data->geDoctors.TextMatrix(3, 1), "");
}

// The current era's screen, shown on claim 1001 (2024), its first tab current.
std::unique_ptr<frmEntryACR> openCurrent()
{
    auto w = std::make_unique<frmEntryACR>();
    w->setIdNum(QStringLiteral("1001"));
    w->show();
    QApplication::setActiveWindow(w.get());
    return w;
}

// Every date box of every era's screen is the program's date box: a whole date typed after a
// click anywhere in a box the page shows, with or without its slashes, is that date.
TEST_P(EntryScreensTest, EveryDateBoxTakesAWholeDateTypedAfterAClickAnywhere)
{
    ui::ScriptedPrompt prompt;
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        EXPECT_GT(testing_support::expectDateBoxesOfTheSeam(w.get()), 0);
        ASSERT_TRUE(w->memberSections->dtpBday->isVisible());
        EXPECT_GT(testing_support::expectEachPagesDateBoxesTakeTypedDates(w.get(), w->stMed), 0);
        closeWithoutAsking(*w);
    }
    SCOPED_TRACE("current era");
    auto w = openCurrent();
    EXPECT_GT(testing_support::expectDateBoxesOfTheSeam(w.get()), 0);
    ASSERT_TRUE(w->dtpBday->isVisible());
    EXPECT_GT(testing_support::expectEachPagesDateBoxesTakeTypedDates(w.get(), w->stMed), 0);
    w->SkipCloseQuestion = true;
}

// No charge is negative: "-5" typed into a charges cell is refused naming the cell on every
// screen, and the current screen's costs paid outside refuse it naming the box, when the box is
// left and at the save; nothing negative is stored.
TEST_P(EntryScreensTest, NoChargeIsNegative)
{
    const QString roomAndBoard = QStringLiteral("Actual Charges, a. Room and Board cannot be negative.");
    auto typeNegative = [&](ui::EntryGrid *grid) {
        ui::ScriptedPrompt prompt;
        const QString before = grid->TextMatrix(1, 1);
        ASSERT_TRUE(grid->isCellEditable(1, 1));
        typeInCell(grid, 1, 1, "-5");
        EXPECT_EQ(prompt.texts(), QStringList{roomAndBoard});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(grid->TextMatrix(1, 1), before);
    };
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        w->stMed->setCurrentIndex(EntryPage::Charges);
        typeNegative(w->geCharges);
        closeWithoutAsking(*w);
    }
    SCOPED_TRACE("current era");
    auto w = openCurrent();
    w->stMed->setCurrentIndex(EntryPage::Charges);
    typeNegative(w->geCharges);
    ui::ScriptedPrompt prompt;
    const QString drugs = claims::entry::EntryACRLogic::outsideDrugsField() + QStringLiteral(" cannot be negative.");
    w->txtTotalDrugs->setFocus();
    const QString held = w->txtTotalDrugs->text();
    w->txtTotalDrugs->selectAll();
    QTest::keyClicks(w->txtTotalDrugs, "-5");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->txtTotalDrugs, &leave);
    EXPECT_EQ(prompt.texts(), QStringList{drugs});
    EXPECT_EQ(w->txtTotalDrugs->text(), held) << "shown as it was before the refused text";
    // A text that reaches the save without leaving the box is refused there.
    w->txtTotalDrugs->setText("-5");
    prompt.clear();
    w->cmdSave->click();
    EXPECT_EQ(prompt.texts(), QStringList{drugs});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE DrugsOutside < 0 OR LabOutside < 0").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedClaim WHERE ActualRoomBoard < 0").toInt(), 0);
    // Mended, the claim saves with what the clerk typed.
    w->txtTotalDrugs->setText("5");
    prompt.clear();
    w->cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT DrugsOutside FROM Medicare..tbMedActual WHERE IDNum = '1001'")), 5_php);
}

// One amount rule in the cells as in the amount boxes: a figure past the centavo typed into a
// charges cell or a doctor's fee cell is refused naming the cell, never rounded (the cell keeps
// what it held); to the centavo, with or without grouping and further zeros, it is taken.
TEST_P(EntryScreensTest, EveryChargesAndFeeCellTakesAnAmountToTheCentavoAsTheBoxesDo)
{
    struct Typed {
        const char *text;
        const char *shown; // empty: refused
    };
    const Typed typed[] = {{"12.345", ""}, {"100.005", ""}, {"0.001", ""}, {"12.340", "12.34"}, {"1,000.50", "1000.50"}};
    struct Cell {
        bool charges;
        int row, col;
        const char *name;
    };
    const Cell cells[] = {{true, 1, 1, "Actual Charges, a. Room and Board"}, {false, 1, 3, "Physician 1"}};
    auto check = [&](QDialog *w, QTabWidget *pages, ui::EntryGrid *charges, ui::EntryGrid *doctors) {
        for (const Cell &cell : cells) {
            SCOPED_TRACE(cell.name);
            pages->setCurrentIndex(cell.charges ? EntryPage::Charges : EntryPage::Doctors);
            ui::EntryGrid *grid = cell.charges ? charges : doctors;
            ASSERT_TRUE(grid->isCellEditable(cell.row, cell.col));
            for (const Typed &t : typed) {
                SCOPED_TRACE(t.text);
                ui::ScriptedPrompt prompt;
                const QString before = grid->TextMatrix(cell.row, cell.col);
                typeInCell(grid, cell.row, cell.col, QString::fromLatin1(t.text));
                if (*t.shown) {
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                    EXPECT_EQ(grid->TextMatrix(cell.row, cell.col), QLatin1String(t.shown));
                    continue;
                }
                ASSERT_EQ(prompt.texts().size(), 1);
                EXPECT_TRUE(prompt.texts().first().contains(QString::fromLatin1(cell.name))) << prompt.texts().first().toStdString();
                EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("\"%1\" has more than two decimals").arg(QLatin1String(t.text))))
                    << prompt.texts().first().toStdString();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                EXPECT_EQ(grid->TextMatrix(cell.row, cell.col), before);
            }
        }
        Q_UNUSED(w);
    };
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        check(w.get(), w->stMed, w->geCharges, w->geDoctors);
        closeWithoutAsking(*w);
    }
    SCOPED_TRACE("current era");
    auto w = openCurrent();
    check(w.get(), w->stMed, w->geCharges, w->geDoctors);
    w->SkipCloseQuestion = true;
}

// The charges grid shows its heading and six rows, the total among them, on every screen at
// 1366x768: the grid needs no scroll bar of its own and its total row is in the tab's sight.
TEST_P(EntryScreensTest, TheChargesGridShowsItsTotalRow)
{
    auto check = [](QDialog *w, QTabWidget *tabs, ui::EntryGrid *grid) {
        w->resize(w->width(), std::min(w->height(), 768 - 78));
        tabs->setCurrentIndex(EntryPage::Charges);
        QApplication::processEvents();
        const int total = grid->Rows() - 1 - grid->headerRows(); // the view's row of the total
        EXPECT_LE(grid->rowViewportPosition(total) + grid->rowHeight(total), grid->viewport()->height()) << "within the grid";
        const QRect inTab(grid->viewport()->mapTo(tabs, QPoint(0, grid->rowViewportPosition(total))), QSize(1, grid->rowHeight(total)));
        EXPECT_TRUE(tabs->rect().contains(inTab)) << "within the tab";
    };
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        check(w.get(), w->stMed, w->geCharges);
        closeWithoutAsking(*w);
    }
    SCOPED_TRACE("current era");
    auto w = openCurrent();
    check(w.get(), w->stMed, w->geCharges);
    w->SkipCloseQuestion = true;
}

// The final diagnosis column of the older screens' diagnosis grid takes the room the other
// columns leave in the grid's visible area, as the window opens and as it is resized: the columns
// fit, and no horizontal scroll bar shows.
TEST_P(EntryScreensTest, TheFinalDiagnosisColumnFillsTheGridWithoutAHorizontalScrollBar)
{
    const auto expectFit = [](ui::EntryGrid *dx) {
        QApplication::processEvents();
        int shown = 0;
        for (int c = 0; c < dx->Cols(); ++c)
            shown += dx->columnWidth(c);
        EXPECT_LE(shown, dx->viewport()->width());
        EXPECT_GT(shown, dx->viewport()->width() - 3) << "the diagnosis column fills the grid";
        EXPECT_FALSE(dx->horizontalScrollBar()->isVisible());
    };
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        w->resize(1000, 700);
        w->stMed->setCurrentIndex(EntryPage::Diagnosis);
        ui::EntryGrid *dx = w->geDx;
        expectFit(dx);
        const int before = dx->width();
        w->resize(1300, 700);
        QApplication::processEvents();
        ASSERT_GT(dx->width(), before);
        expectFit(dx);
        closeWithoutAsking(*w);
    }
}

// Every heading of the diagnosis and doctors grids is whole as each screen shows its tab.
TEST_P(EntryScreensTest, EveryHeadingOfTheDiagnosisAndDoctorsGridsIsWhole)
{
    for (Screen s : {Screen::CaseRate, Screen::Legacy, Screen::Direct}) {
        SCOPED_TRACE(name(s));
        auto w = open(s, "1101");
        for (const auto &[page, grid] : {std::pair{EntryPage::Diagnosis, w->geDx}, std::pair{EntryPage::Doctors, w->geDoctors}}) {
            w->stMed->setCurrentIndex(page);
            QApplication::processEvents();
            testing_support::expectWholeHeadings(grid, grid->objectName().toStdString());
        }
        closeWithoutAsking(*w);
    }
}

// A blank days box turns its frame "Conf." and its caption "Days" red, on the screens that mark
// it; typed days turn both back.
TEST_P(EntryScreensTest, BlankDaysTurnConfAndDaysRed)
{
    auto red = [](const QWidget *w) { return w->palette().color(QPalette::WindowText) == QColor(255, 0, 0); };
    auto check = [&](QLineEdit *days, QGroupBox *frame, QLabel *caption) {
        EXPECT_EQ(caption->text(), "Days");
        days->setFocus();
        days->clear();
        EXPECT_TRUE(red(frame)) << "Conf.";
        EXPECT_TRUE(red(caption)) << "Days";
        QTest::keyClicks(days, "3");
        EXPECT_FALSE(red(frame));
        EXPECT_FALSE(red(caption));
    };
    {
        SCOPED_TRACE(name(Screen::CaseRate));
        auto w = open(Screen::CaseRate, "1101");
        claims::entry::EntryPatientFrame &f = *w->patientFrame;
        check(f.txtDays, f.Frame3, f.lblPatInfo[PatInfo::DaysCaption]);
        closeWithoutAsking(*w);
    }
    SCOPED_TRACE("current era");
    auto w = openCurrent();
    check(w->txtDays, w->Frame3, w->lblPatInfo[PatInfo::DaysCaption]);
    w->SkipCloseQuestion = true;
}

INSTANTIATE_DB_TEST(EntryScreensTest);

} // namespace
