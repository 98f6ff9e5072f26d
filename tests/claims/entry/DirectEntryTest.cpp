// The direct filing screen's logic on both backends: a stored filing opens in the screen's
// shapes; save and reopen keep what the screen shows and what it does not; a new filing takes
// only a free number ending in "D", starts from an empty claim and is listed by name; a save
// failing half-way stores nothing; the prints choose their type and kind and record only claim
// form 2 prints.
#include "EntryFixture.h"

#include "claims/entry/EntryFrames.h"
#include "claims/entry/direct/DirectEntryLogic.h"
#include "claims/entry/direct/frmDirect.h"
#include "platform/suite/PickerDialog.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/TypedInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using claims::entry::DirectEntryData;
using claims::entry::DirectEntryLogic;
using claims::entry::PatInfo;
using claims::entry::direct::WaiverKind;
namespace idx = claims::entry;

namespace {

// 2400601D: a stored direct filing with six diagnoses, three physicians (more than the screen
// has rows for) and four surgeons, charges, a reason with a quote, TB-DOTS "Yes" and a
// chemotherapy receipt.
class DirectEntryTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        auto &c = conn();
        for (const char *doc : {"D1", "D2", "D3"})
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, ?, 'ANA', '')",
                      {QString::fromLatin1(doc), QStringLiteral("DOC") + QString::fromLatin1(doc)});
        suite::ClaimLibrary claim(&c);
        claim.Open(QStringLiteral("2400601D"));
        claim.PatientLastName = QStringLiteral("REYES");
        claim.PatientFirstName = QStringLiteral("ROSA");
        claim.PatientSex = QStringLiteral("F");
        claim.Condition = QStringLiteral("D");
        claim.CaseType = QStringLiteral("C");
        claim.AdmissionDateTime = QDateTime(QDate(2024, 2, 20), QTime(9, 0));
        claim.DischargeDateTime = QStringLiteral("02/24/2024 11:00:00");
        claim.Member.Open(QStringLiteral("M-1"));
        claim.Member.MemberType = QStringLiteral("2");
        for (int i = 1; i <= 6; ++i) {
            // each diagnosis's code is on the hospital's ICD-10 list
            c.execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) VALUES (?, ?)",
                      {QStringLiteral("X%1").arg(i), QStringLiteral("LISTED CODE %1").arg(i)});
            claim.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("DIAGNOSIS %1").arg(i), QStringLiteral("X%1").arg(i));
        }
        const QDateTime day(QDate(2024, 2, 21), QTime(0, 0));
        for (int i = 1; i <= 3; ++i)
            claim.Doctors.Physicians.Add(i, QStringLiteral("DOCD1, ANA"), QStringLiteral("D1"), QStringLiteral("VISIT %1").arg(i), day, 1000_php, 400_php,
                                         600_php, {}, {});
        for (int i = 1; i <= 4; ++i)
            claim.Doctors.Surgeons.Add(i, QStringLiteral("D2"), QStringLiteral("DOCD2, ANA"), QStringLiteral("OPERATION %1").arg(i), day, 5000_php,
                                       2000_php, 3000_php, {}, {});
        claim.Amounts.Charges.SetAmounts(1000_php, 0_php, 0_php, 0_php, 0_php, 500_php, 0_php, 0_php, 0_php, 0_php, 1500_php, 0_php, 0_php, 0_php,
                                         0_php);
        claim.Save();
        c.execute("UPDATE Medicare..tbMedPatient SET directFreason = ?, DirectIdnum = ?, isTBDotsPatient = 1 WHERE IDNum = ?",
                  {QStringLiteral("Paid at the member's own request; O'Brien's clinic referral"), QStringLiteral("2400601D"), QStringLiteral("2400601D")});
        c.execute("INSERT INTO Medicare..tbMedWaiver (IDNum, WaiverType, RefNum, Amount, ExamName, Confinement) VALUES (?, 'CH', 'OR-9', ?, '', ?)",
                  {QStringLiteral("2400601D"), (1250.50_php).toVariant(), QDateTime(QDate(2024, 3, 2), QTime(0, 0))});
    }

    DirectEntryData opened(const QString &id)
    {
        DirectEntryLogic logic(conn(), {});
        DirectEntryData d;
        d.IdNum = id;
        logic.load(d);
        return d;
    }
    QVariant stored(const char *column, const QString &id = QStringLiteral("2400601D"))
    {
        return conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {id});
    }
};

TEST_P(DirectEntryTest, StoredFilingOpensInTheScreensShapes)
{
    ui::ScriptedPrompt prompt;
    const DirectEntryData d = opened("2400601D");
    EXPECT_FALSE(d.openedAsNew);
    EXPECT_EQ(d.txtPatInfo[PatInfo::AdmissionNo], "2400601D");
    EXPECT_EQ(d.txtDirectReason, "Paid at the member's own request; O'Brien's clinic referral");
    EXPECT_EQ(d.optTBDots, idx::YesNo::Yes);
    EXPECT_FALSE(d.tbDotsTabVisible);
    EXPECT_TRUE(d.waiverTabVisible);
    EXPECT_EQ(d.optCase, idx::CaseType::C);
    EXPECT_EQ(d.txtDays, "4");
    // five diagnosis lines; the sixth is not shown
    ASSERT_EQ(d.geDx.Rows(), 6);
    EXPECT_EQ(d.geDx.TextMatrix(5, 1), "DIAGNOSIS 5");
    // physicians 1 and 2 on rows 1 and 4, surgeons 1 to 4 on rows 2, 5, 7, 9; physician 3 has
    // no row and overwrites none
    const std::pair<int, const char *> rows[] = {{1, "VISIT 1"}, {4, "VISIT 2"}, {2, "OPERATION 1"}, {5, "OPERATION 2"},
                                                 {7, "OPERATION 3"}, {9, "OPERATION 4"}, {6, ""}, {10, ""}};
    for (const auto &[row, services] : rows)
        EXPECT_EQ(d.geDoctors.TextMatrix(row, 6), services) << "doctors row " << row;
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 0), "Surgeon 1 ");
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().endsWith("stored as they are:\nPhysician 3 (D1)")) << prompt.texts().first().toStdString();
    EXPECT_EQ(d.geDoctors.TextMatrix(10, 0), "Anesthesiologist 4");
    EXPECT_EQ(d.geDoctors.ColWidth(7), 0);
    EXPECT_FALSE(d.chargesRow1Locked);
    EXPECT_EQ(d.geCharges.TextMatrix(6, 1), "1500.00");
    // the confinement waiver has no receipt; the chemotherapy one sets the transaction date
    EXPECT_EQ(d.txtAmount, "0");
    DirectEntryLogic logic(conn(), {});
    DirectEntryData w = d;
    logic.chooseWaiver(w, WaiverKind::Chemotherapy);
    EXPECT_EQ(w.txtAmount, "1250.50");
    EXPECT_EQ(w.txtORNumber, "OR-9");
    EXPECT_EQ(w.dtTransaction, QDate(2024, 3, 2));
    EXPECT_TRUE(w.waiverShape.datesShown);
}

TEST_P(DirectEntryTest, SaveAndReopenKeepWhatIsShownAndWhatIsNot)
{
    ui::ScriptedPrompt prompt;
    DirectEntryLogic logic(conn(), {});
    DirectEntryData d = opened("2400601D");
    prompt.clear(); // the third physician's notice
    d.txtDirectReason = "  Employer's premiums unposted; member paid  ";
    d.optTBDots = idx::YesNo::No;
    d.geDx.setTextMatrix(3, 1, "ACUTE GASTROENTERITIS");
    d.geDoctors.setTextMatrix(6, 1, "D3"); // anesthesiologist 2
    d.geDoctors.setTextMatrix(6, 3, "1,250.00");
    d.geDoctors.setTextMatrix(6, 5, "1,250.00"); // the patient's share follows the actual fee
    d.geDoctors.setTextMatrix(6, 6, "SPINAL ANESTHESIA");
    d.geCharges.setTextMatrix(2, 1, "2,500.50");
    ASSERT_EQ(logic.save(d), DirectEntryLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(stored("directFreason").toString(), "Employer's premiums unposted; member paid");
    EXPECT_EQ(stored("DirectIdnum").toString(), "2400601D");
    EXPECT_EQ(stored("PatientName").toString(), "REYES, ROSA");
    EXPECT_FALSE(stored("isTBDotsPatient").toBool());
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '2400601D'").toString(), "C");

    suite::resetLibraries();
    const DirectEntryData r = opened("2400601D");
    EXPECT_EQ(r.geDx.TextMatrix(3, 1), "ACUTE GASTROENTERITIS");
    EXPECT_EQ(r.geDoctors.TextMatrix(6, 1), "D3");
    EXPECT_EQ(r.geDoctors.TextMatrix(6, 2), "DOCD3, ANA");
    EXPECT_EQ(r.geDoctors.TextMatrix(6, 3), "1250");
    EXPECT_EQ(r.geCharges.TextMatrix(2, 1), "2500.50");
    EXPECT_EQ(r.optTBDots, idx::YesNo::No);
    // what the screen has no row for stays stored
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '2400601D'").toInt(), 6);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = '2400601D' AND DocType = 'P3'").toInt(), 1);
}

TEST_P(DirectEntryTest, ANewFilingTakesAFreeNumberStartsEmptyAndIsListedByName)
{
    // The claim object still holds the last claim opened elsewhere.
    suite::ClaimLib().Open(QStringLiteral("1001"));
    ui::ScriptedPrompt prompt;
    DirectEntryLogic logic(conn(), {});
    DirectEntryData d = opened("NEW");
    EXPECT_TRUE(d.openedAsNew);
    EXPECT_EQ(d.txtPatInfo[PatInfo::AdmissionNo], " NEW");
    EXPECT_EQ(d.txtPatInfo[PatInfo::HospitalNo], " NEW");
    EXPECT_TRUE(d.tbDotsTabVisible);
    d.txtPatInfo[PatInfo::LastName] = "DELA CRUZ";
    d.txtPatInfo[PatInfo::FirstName] = "JUAN";
    d.optRel = idx::Relation::Self;
    d.txtDirectReason = "Filed by the member";
    d.optTBDots = idx::YesNo::Yes;
    for (const char *box : {" NEW", "", "2400602", "2400601D"}) {
        prompt.clear();
        d.txtPatInfo[PatInfo::AdmissionNo] = QString::fromLatin1(box);
        EXPECT_EQ(logic.save(d), DirectEntryLogic::Outcome::Refused) << "box \"" << box << "\"";
        EXPECT_EQ(prompt.texts().size(), 1) << "box \"" << box << "\"";
        EXPECT_EQ(logic.printForm2(d), DirectEntryLogic::Outcome::Refused) << "box \"" << box << "\"";
    }
    EXPECT_EQ(stored("PatientName").toString(), ""); // the stored filing is untouched
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum IN ('NEW', '2400602', '')").toInt(), 0);

    d.txtPatInfo[PatInfo::AdmissionNo] = " 2400602D";
    ASSERT_EQ(logic.save(d), DirectEntryLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(d.IdNum, "2400602D");
    EXPECT_FALSE(d.openedAsNew);
    EXPECT_EQ(stored("DirectIdnum", "2400602D").toString(), "2400602D");
    EXPECT_TRUE(stored("isTBDotsPatient", "2400602D").toBool());
    EXPECT_EQ(stored("directFreason", "2400602D").toString(), "Filed by the member");
    // nothing of claim 1001 came along
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '2400602D'").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = '2400602D' AND DocCode <> ''").toInt(), 0);
    EXPECT_EQ(stored("MemberNumber", "2400602D").toString(), "");
    // listed by name among the direct filers
    const db::Recordset list = conn().call("Medicare..Medic_PatientPostedIPList", {"", 1, 0, 3, 0});
    QStringList names;
    for (int r = 0; r < list.RecordCount(); ++r)
        if (list.valueAt(r, "Admission #").toString() == "2400602D")
            names << list.valueAt(r, "Patient Name").toString();
    EXPECT_EQ(names, QStringList{"DELA CRUZ, JUAN"});

    // a number nothing knows opens as a new filing and stays in its box
    const DirectEntryData unknown = opened("2400699D");
    EXPECT_TRUE(unknown.openedAsNew);
    EXPECT_EQ(unknown.txtPatInfo[PatInfo::AdmissionNo], "2400699D");
}

TEST_P(DirectEntryTest, ASaveFailingHalfWayStoresNothing)
{
    // The server refuses the direct filing's columns after the claim library's save went through.
    if (conn().backend() == db::Backend::SQLite) {
        conn().execute("CREATE TRIGGER Medicare.refuse_reason BEFORE UPDATE ON tbMedPatient WHEN NEW.directFreason = 'REFUSED' "
                       "BEGIN SELECT RAISE(ABORT, 'reason refused'); END");
    } else {
        conn().execute("CREATE FUNCTION medicare.refuse_reason() RETURNS trigger AS $$ BEGIN IF NEW.directfreason = 'REFUSED' THEN "
                       "RAISE EXCEPTION 'reason refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        conn().execute("CREATE TRIGGER refuse_reason BEFORE UPDATE ON medicare.tbmedpatient FOR EACH ROW EXECUTE FUNCTION medicare.refuse_reason()");
    }
    const int version = stored("RowVersion").toInt();
    ui::ScriptedPrompt prompt;
    DirectEntryLogic logic(conn(), {});
    DirectEntryData d = opened("2400601D");
    prompt.clear();
    d.txtPatInfo[PatInfo::LastName] = "CHANGED";
    d.txtDirectReason = "REFUSED";
    EXPECT_EQ(logic.save(d), DirectEntryLogic::Outcome::Stopped);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("The claim was not saved.")) << prompt.texts().first().toStdString();
    EXPECT_TRUE(prompt.texts().first().contains("reason refused")) << prompt.texts().first().toStdString();
    EXPECT_EQ(d.txtPatInfo[PatInfo::LastName], "CHANGED"); // the clerk's entries stay
    EXPECT_EQ(stored("LastName").toString(), "REYES");
    EXPECT_EQ(stored("RowVersion").toInt(), version);
}

TEST_P(DirectEntryTest, PrintsChooseTypeAndKindAndRecordOnlyClaimForm2)
{
    ui::ScriptedPrompt prompt;
    DirectEntryLogic logic(conn(), {});
    QVector<std::pair<QString, int>> printed;
    logic.hooks().printForm2 = [&](const QString &id, int type, bool hide) {
        EXPECT_FALSE(hide);
        printed.append({id, type});
    };
    QVector<reports::ReportRequest> waivers;
    logic.showReport = [&](const reports::ReportRequest &r) { waivers.append(r); };
    DirectEntryData d = opened("2400601D");

    ASSERT_EQ(logic.printForm2(d), DirectEntryLogic::Outcome::Printed);
    d.OptPrint = idx::FormPaper::PrePrinted;
    ASSERT_EQ(logic.printForm2(d), DirectEntryLogic::Outcome::Printed);
    d.optTBDots = idx::YesNo::No;
    d.OptPrint = idx::FormPaper::Printed;
    ASSERT_EQ(logic.printForm2(d), DirectEntryLogic::Outcome::Printed);
    EXPECT_EQ(printed, (QVector<std::pair<QString, int>>{{"2400601D", 7}, {"2400601D", 8}, {"2400601D", 3}}));
    EXPECT_EQ(stored("Form2PrintCount").toInt(), 3);

    logic.chooseWaiver(d, WaiverKind::Chemotherapy);
    d.lstTransDates = {{QDate(2024, 3, 2), false}, {QDate(2024, 3, 9), false}};
    ASSERT_EQ(logic.printWaiver(d), DirectEntryLogic::Outcome::Printed);
    ASSERT_EQ(waivers.size(), 1);
    EXPECT_EQ(waivers[0].ReportType, 2);
    EXPECT_EQ(waivers[0].TransDate, "03/02 & 03/09/2024");
    EXPECT_EQ(waivers[0].AmountVariousOR, 1250.50_php);
    EXPECT_EQ(stored("Form2PrintCount").toInt(), 3) << "a waiver print is no claim form 2 print";

    // an amount that is none is refused before anything is stored
    d.txtAmount = "";
    d.txtDirectReason = "NOT STORED";
    EXPECT_THROW(logic.printWaiver(d), ui::InputRefused);
    EXPECT_NE(stored("directFreason").toString(), "NOT STORED");
    EXPECT_EQ(waivers.size(), 1);
}

// The window: a stored filing shows its reason and doctors and fits the screen; Escape and the
// close box ask first; Save stores and closes without asking.
TEST_P(DirectEntryTest, WindowShowsTheFilingAndSaveStoresAndCloses)
{
    ui::ScriptedPrompt prompt;
    frmDirect form;
    form.setIdNum("2400601D");
    form.show();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().endsWith("\nPhysician 3 (D1)")) << prompt.texts().first().toStdString();
    prompt.clear();
    EXPECT_EQ(form.windowTitle(), "Medicare Direct Filing");
    // At the top of the screen, centred across it.
    const QRect free = form.screen()->availableGeometry();
    EXPECT_EQ(form.frameGeometry().top(), free.top());
    EXPECT_LE(std::abs(form.frameGeometry().center().x() - free.center().x()), 1)
        << "window " << form.frameGeometry().x() << "+" << form.frameGeometry().width() << ", screen " << free.width();
    EXPECT_LE(form.frameGeometry().width(), 1366);
    EXPECT_LE(form.frameGeometry().height(), 768);
    EXPECT_EQ(form.txtDirectReason->toPlainText(), "Paid at the member's own request; O'Brien's clinic referral");
    EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D1");
    EXPECT_EQ(form.geDoctors->TextMatrix(2, 0), "Surgeon 1 ");
    EXPECT_TRUE(form.patient->txtPatInfo[PatInfo::AdmissionNo]->isReadOnly());
    EXPECT_EQ(form.patient->optRel[0]->text(), "Self");
    EXPECT_FALSE(form.member->Frame1->isVisibleTo(&form));
    EXPECT_FALSE(form.stMed->isTabVisible(4)) << "the TB DOTS tab hides once the flag is loaded";
    EXPECT_TRUE(form.stMed->isTabVisible(5));
    EXPECT_TRUE(form.optTBDotsYes->isChecked());
    // The member number's caption reads the membership type, and follows the clerk's choice.
    QComboBox *type = form.patient->cmbType;
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(form.member->lblMemNum->text(), type->itemText(1) + " #") << "the stored claim's type, not the list's first";
    ASSERT_GT(type->count(), 1);
    type->setCurrentIndex(0);
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(form.member->lblMemNum->text(), type->itemText(1) + " #") << "shown: " << form.member->lblMemNum->text().toStdString();
    QTest::keyClick(type, Qt::Key_Up);
    EXPECT_EQ(form.member->lblMemNum->text(), type->itemText(0) + " #");

    prompt.answer(ui::Prompt::Answer::No);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.texts(), (QStringList{"Are you sure to exit?", "Are you sure to exit?"}));

    prompt.clear();
    form.stMed->setCurrentIndex(5);
    form.txtDirectReason->clear();
    QTest::keyClicks(form.txtDirectReason, "Member's own filing");
    form.cmdSave->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(stored("directFreason").toString(), "Member's own filing");
}

TEST_P(DirectEntryTest, WindowTakesANewFilingsNumberAndItsWaiverAmountKeyByKey)
{
    ui::ScriptedPrompt prompt;
    frmDirect form;
    QVector<int> types;
    form.logic().hooks().printForm2 = [&](const QString &, int type, bool) { types << type; };
    form.setIdNum("NEW");
    form.show();
    QLineEdit *number = form.patient->txtPatInfo[PatInfo::AdmissionNo];
    EXPECT_EQ(number->text(), " NEW");
    EXPECT_FALSE(number->isReadOnly());
    EXPECT_TRUE(form.stMed->isTabVisible(4));
    EXPECT_FALSE(form.stMed->isTabVisible(5));
    QTest::keyClicks(form.patient->txtPatInfo[PatInfo::LastName], "DELA CRUZ");
    QTest::keyClicks(form.patient->txtPatInfo[PatInfo::FirstName], "JUAN");
    form.patient->optRel[idx::Relation::Self]->click();
    form.cmdSave->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), number);

    // the amount takes digits and one point
    const QString before = form.txtAmount->text();
    QTest::keyClicks(form.txtAmount, "abc");
    EXPECT_EQ(form.txtAmount->text(), before);
    form.txtAmount->clear();
    QTest::keyClicks(form.txtAmount, "12.5.0");
    EXPECT_EQ(form.txtAmount->text(), "12.50");

    prompt.clear();
    number->clear();
    QTest::keyClicks(number, "2400602D");
    form.cmdPrintClaim->click();
    EXPECT_TRUE(form.fraPrint->isVisibleTo(&form));
    form.optTBDotsYes->click();
    EXPECT_FALSE(form.stMed->isTabVisible(4));
    form.fraPrint->cmdPrint->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(types, QVector<int>{7});
    EXPECT_EQ(form.IdNum(), "2400602D");
    EXPECT_TRUE(number->isReadOnly());
    EXPECT_EQ(stored("PatientName", "2400602D").toString(), "DELA CRUZ, JUAN");
    // printed: Escape closes without the question
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// A new filing saved with the questions the clerk did not answer: Save first asks for the
// relationship; the filing is stored without sex or condition and without the " NEW" placeholder
// as its hospital number, reopens so, and a plain Save keeps it so.
TEST_P(DirectEntryTest, ANewFilingKeepsUnansweredWhatTheClerkDidNotEnter)
{
    ui::ScriptedPrompt prompt;
    const QString id = "2400602D";
    {
        frmDirect form;
        form.setIdNum("NEW");
        form.show();
        QApplication::setActiveWindow(&form);
        QLineEdit *number = form.patient->txtPatInfo[PatInfo::AdmissionNo];
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, id);
        QTest::keyClick(number, Qt::Key_Tab);
        EXPECT_EQ(form.patient->txtPatInfo[PatInfo::HospitalNo]->text(), " NEW");
        QTest::keyClicks(form.patient->txtPatInfo[PatInfo::LastName], "DELA CRUZ");
        QTest::keyClicks(form.patient->txtPatInfo[PatInfo::FirstName], "JUAN");
        form.cmdSave->click();
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("Relationship: please choose")) << prompt.texts().first().toStdString();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toInt(), 0);
        prompt.clear();
        QTest::mouseClick(form.patient->optRel[idx::Relation::Spouse], Qt::LeftButton);
        form.cmdSave->click();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
        EXPECT_FALSE(form.isVisible());
    }
    auto storedAnswers = [&] {
        return QStringList{stored("COALESCE(HospNum, '')", id).toString(), stored("COALESCE(Sex, '')", id).toString(),
                           stored("COALESCE(Condition, '')", id).toString(), stored("COALESCE(Relationship, '')", id).toString()};
    };
    EXPECT_EQ(storedAnswers(), (QStringList{"", "", "", "S"}));

    suite::resetLibraries();
    frmDirect again;
    again.setIdNum(id);
    again.show();
    const auto *p = again.patient;
    EXPECT_EQ(p->txtPatInfo[PatInfo::HospitalNo]->text(), "");
    EXPECT_FALSE(p->optPatMale->isChecked());
    EXPECT_FALSE(p->optPatFemale->isChecked());
    EXPECT_FALSE(p->optCondition[idx::Condition::Discharged]->isChecked());
    EXPECT_FALSE(p->optCondition[idx::Condition::Expired]->isChecked());
    EXPECT_TRUE(p->optRel[idx::Relation::Spouse]->isChecked());
    again.cmdSave->click();
    EXPECT_FALSE(again.isVisible()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedAnswers(), (QStringList{"", "", "", "S"}));
}

// Pastes `text` over a box's text (Ctrl+A, Ctrl+V) and leaves it with Tab.
void pasteInto(QLineEdit *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Tab);
}

// A direct filing, new or stored, reads the member's number by the one member-number reader and
// the age as a whole number from 0: a pasted text that is no PhilHealth number is refused naming
// the box by its caption, a pasted age below 0 naming "Age"; nothing is stored, the window stays
// open, and after a look-up had filled the member no second member row is made. Twelve digits
// typed in any spacing are stored in the one form with the age.
TEST_P(DirectEntryTest, ANumberThatIsNoPhilHealthNumberAndANegativeAgeAreRefused)
{
    auto &c = conn();
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName) VALUES ('19-076543210-8', '1', 'TORRES', 'ELENA', 'B')");
    const QString junk = "19-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XY";
    struct Case {
        const char *opened, *stored; // the filing opened, and its number once stored
        QString number, age;
        const char *refusal; // empty: saved
    } cases[] = {
        {"NEW", "2400603D", junk, "40", "is not a PhilHealth number"},
        {"NEW", "2400603D", "1907 6543 2108", "-5", "Age must be a whole number from 0"},
        {"NEW", "2400603D", "1907 6543 2108", "7", nullptr},
        {"2400601D", "2400601D", junk, "40", "is not a PhilHealth number"},
        {"2400601D", "2400601D", "190765432108", "-5", "Age must be a whole number from 0"},
        {"2400601D", "2400601D", "190765432108", "61", nullptr},
    };
    auto torresRows = [&] { return c.scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE LastName = 'TORRES'").toInt(); };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.opened) + ": " + k.number.toStdString() + ", age " + k.age.toStdString());
        ui::ScriptedPrompt prompt;
        const QString id = QString::fromLatin1(k.stored);
        const QVariant before = stored("MemberNumber", id);
        suite::resetLibraries();
        frmDirect form;
        form.setIdNum(QString::fromLatin1(k.opened));
        form.show();
        QApplication::setActiveWindow(&form);
        prompt.clear();
        if (form.IdNum() == "NEW") {
            QLineEdit *number = form.patient->txtPatInfo[PatInfo::AdmissionNo];
            number->setFocus();
            number->selectAll();
            QTest::keyClicks(number, id);
            QTest::keyClicks(form.patient->txtPatInfo[PatInfo::LastName], "TORRES");
            QTest::keyClicks(form.patient->txtPatInfo[PatInfo::FirstName], "LINO");
            QTest::mouseClick(form.patient->optRel[idx::Relation::Child], Qt::LeftButton);
        }
        // The member looked up by his twelve digits, then the box given the case's number.
        form.stMed->setCurrentIndex(0);
        QLineEdit *memberNumber = form.member->txtMemNumber;
        memberNumber->setFocus();
        memberNumber->selectAll();
        QTest::keyClicks(memberNumber, "190765432108");
        QTest::keyClick(memberNumber, Qt::Key_Tab);
        ASSERT_EQ(form.member->txtMember[idx::MemberInfo::LastName]->text(), "TORRES");
        if (k.number == junk)
            pasteInto(memberNumber, k.number);
        else {
            memberNumber->setFocus();
            memberNumber->selectAll();
            QTest::keyClicks(memberNumber, k.number);
            QTest::keyClick(memberNumber, Qt::Key_Tab);
        }
        pasteInto(form.patient->txtPatInfo[PatInfo::Age], k.age);
        const QString caption = form.member->lblMemNum->text();
        form.cmdSave->click();
        const QString told = prompt.texts().join("|");
        EXPECT_EQ(torresRows(), 1);
        if (k.refusal) {
            EXPECT_TRUE(told.contains(QString::fromLatin1(k.refusal))) << told.toStdString();
            if (k.number == junk)
                EXPECT_TRUE(told.startsWith(caption + ": ")) << told.toStdString();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(stored("MemberNumber", id), before);
            EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber LIKE '%ABC%'").toInt(), 0);
            continue;
        }
        EXPECT_FALSE(form.isVisible()) << told.toStdString();
        EXPECT_EQ(stored("MemberNumber", id).toString(), "19-076543210-8");
        EXPECT_EQ(stored("PatientAge", id).toString(), k.age);
        EXPECT_EQ(c.scalar("SELECT MemberNumber FROM Medicare..tbMedRelationship WHERE IDNum = ?", {id}).toString(), "19-076543210-8");
    }
}

// The TOTAL row of the direct filing's charges sums each column on every change: a cell typed and
// left with Enter, with Tab, pasted, and typed then left by a click on another cell; the stored
// claim holds what the row shows.
TEST_P(DirectEntryTest, TheTotalRowFollowsEveryChangeOfTheCharges)
{
    ui::ScriptedPrompt prompt;
    frmDirect form;
    form.setIdNum("2400601D");
    form.show();
    QApplication::setActiveWindow(&form);
    prompt.clear();
    form.stMed->setCurrentIndex(2);
    ui::EntryGrid *g = form.geCharges;
    auto total = [&](int col) { return shared::Money::readOrZero(g->TextMatrix(6, col)); };
    ASSERT_EQ(total(2), 1000_php);
    auto startTyping = [&](int row, int col, const QString &text) {
        g->setFocus();
        g->setRow(row);
        g->setCol(col);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    };
    startTyping(1, 2, "2500");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(total(2), 2500_php);
    startTyping(2, 2, "300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(total(2), 2800_php);
    // Pasted into the cell's editor.
    g->setFocus();
    g->setRow(3);
    g->setCol(2);
    QTest::keyClick(g, Qt::Key_F2);
    QApplication::clipboard()->setText("1,200.50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(total(2), 4000.50_php);
    // Typed, then a click on another cell.
    startTyping(4, 1, "100");
    const QRect other = g->visualRect(g->model()->index(2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_EQ(total(1), 1600_php);
    EXPECT_EQ(total(3), 500_php);
    form.cmdSave->click();
    EXPECT_FALSE(form.isVisible()) << prompt.texts().join("|").toStdString();
    const db::Recordset claim = conn().open("SELECT * FROM Medicare..tbMedClaim WHERE IDNum = '2400601D'");
    EXPECT_EQ(claim.money("MedRoomBoard") + claim.money("MedDrugs") + claim.money("MedOthers") + claim.money("MedOR") + claim.money("MedOutside"),
              4000.50_php);
    EXPECT_EQ(claim.money("ActualRoomBoard") + claim.money("ActualDrugs") + claim.money("ActualOthers") + claim.money("ActualOR") +
                  claim.money("ActualOutside"),
              1600_php);
}

// A filing whose load stopped partway is neither saved nor printed over the stored one, and the
// clerk is told so by each command.
TEST_P(DirectEntryTest, AFilingNotLoadedCompletelyIsNeitherSavedNorPrinted)
{
    conn().execute("DROP TABLE Medicare..tbMedDoctors");
    ui::ScriptedPrompt prompt;
    frmDirect form;
    int printed = 0;
    form.logic().hooks().printForm2 = [&](const QString &, int, bool) { ++printed; };
    form.logic().showReport = [&](const reports::ReportRequest &) { ++printed; };
    form.setIdNum("2400601D");
    form.show();
    ASSERT_FALSE(prompt.texts().filter("The claim could not be loaded completely.").isEmpty()) << prompt.texts().join("|").toStdString();
    form.stMed->setCurrentIndex(5);
    form.txtDirectReason->clear();
    QTest::keyClicks(form.txtDirectReason, "Changed");
    const QString refusal = "This claim was not loaded completely, so it is not saved. Close this window and open the claim again.";
    // Each command as the clerk reaches it: Save at once, the prints through their options.
    const std::pair<QPushButton *, QPushButton *> commands[] = {
        {nullptr, form.cmdSave}, {form.cmdPrintClaim, form.fraPrint->cmdPrint}, {form.cmdWaiver, form.cmdPrintWaiver}};
    for (const auto &[opener, command] : commands) {
        prompt.clear();
        if (opener)
            opener->click();
        ASSERT_TRUE(command->isVisibleTo(&form)) << command->objectName().toStdString();
        command->click();
        EXPECT_EQ(prompt.texts(), QStringList{refusal}) << command->objectName().toStdString();
        EXPECT_TRUE(form.isVisible()) << command->objectName().toStdString();
    }
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(stored("directFreason").toString(), "Paid at the member's own request; O'Brien's clinic referral");
    form.CloseWithoutAsking = true;
    form.close();
}

// The patient's zip picker answers on this screen as on the other entry screens: the chosen zip
// code and its place come into the patient frame.
TEST_P(DirectEntryTest, PatientZipPickerFillsTheZipCodeAndItsPlace)
{
    ui::ScriptedPrompt prompt;
    frmDirect form;
    form.setIdNum("NEW");
    form.show();
    QStringList listed;
    suite::PickerDialog::setAutoResponder([&](suite::PickerDialog &picker) {
        picker.setSearchText("makati");
        for (int r = 0; r < picker.list()->rowCount(); ++r)
            listed << picker.list()->item(r, 0)->text();
        picker.chooseRow(int(listed.indexOf("1200")));
    });
    form.patient->cmdFindZip->click();
    suite::PickerDialog::setAutoResponder({});
    EXPECT_TRUE(listed.contains("1200")) << listed.join(",").toStdString();
    EXPECT_EQ(form.patient->txtPatInfo[PatInfo::ZipCode]->text(), "1200");
    EXPECT_EQ(form.patient->txtPatInfo[PatInfo::Place]->text(), "MAKATI CITY");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    form.CloseWithoutAsking = true;
    form.close();
}

INSTANTIATE_DB_TEST(DirectEntryTest);

} // namespace
