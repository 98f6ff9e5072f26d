// The windows of claims admitted before 5 April 2009: the membership type's ceilings by case
// type, the case-D rates, the O.R. amount by RUV band or list entry, the compute trigger's
// reload-once state, and the windows' controls.
#include "ComputationFixture.h"
#include "claims/computation/EraRules.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class PreRatesTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        auto &c = conn();
        // Ceilings of cases A to C by membership type, with the O.R. amounts of cases A to D.
        c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) VALUES "
                  "(1, 'A', 300, 900, 1500, 700), (1, 'B', 400, 2000, 3000, 2000), (1, 'C', 500, 2500, 4000, 3000), (1, 'D', 0, 0, 0, 5000), "
                  "(2, 'A', 200, 600, 700, 400), (2, 'D', 0, 0, 0, 2500)");
        c.execute("INSERT INTO Medicare..tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) VALUES ('D', '1', 800, 6000, 7000), ('D', '2', 1, 1, 1)");
        c.execute("INSERT INTO Medicare..tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 0, 100, 1500), ('4', 0, 100, 6000)");
        // An admission of June 2008, 4 days, and a visit; the clerk's work rows hold the allowed
        // amounts (drugs and others slashed below their bills).
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('0901', 'H1', '5501', ?, ?)",
                  {QDateTime(QDate(2008, 6, 1), QTime(8, 0)), QDateTime(QDate(2008, 6, 5), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('0902B', 'H1', ?)", {QDateTime(QDate(2008, 7, 2), QTime(7, 0))});
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES ('0901', 'H1', '1', ''), ('0902B', 'H1', '1', '')");
        bill("Billing..tbBillDailyBill", "0901", {{"RB", 8000.00_php}, {"PH", 2000.00_php}, {"LB", 3000.00_php}, {"OR", 9000.00_php}});
        bill("Billing..tbBillOPDailyOut", "0902B", {{"PH", 2000.00_php}, {"LB", 3000.00_php}, {"OR", 9000.00_php}});
        workRows("0901", {{"1", 8000.00_php}, {"2", 900.00_php}, {"3", 800.00_php}, {"4", 9000.00_php}});
        workRows("0902B", {{"2", 900.00_php}, {"3", 800.00_php}, {"4", 9000.00_php}});
    }
    std::unique_ptr<ComputationLogic> open(PatientKind kind, const QString &claim)
    {
        auto l = std::make_unique<ComputationLogic>(computationProfile(shared::RatesEra::Pre2009, kind), conn(), QStringLiteral("E1"), site);
        l->open(claim);
        return l;
    }
};

// Each case type's ceilings, capped at the Actual column (900 on 900 stays, 1500 on 800 gives
// 800); case D from the rate table whatever the type; the O.R. amount from the RUV band in-patient
// (none: 0.00) and from the list entry out-patient; an unknown type computes nothing.
TEST_P(PreRatesTest, CeilingsByCaseTypeAndMembershipType)
{
    struct Case {
        const char *name;
        PatientKind kind;
        const char *memberType;
        int caseIndex;
        const char *ruv;
        const char *phil;
        const char *patient;
    } cases[] = {
        {"A, no RUV: list entry 1", PatientKind::InPatient, "1", 0, "", "1200.00 900.00 800.00 700.00", "6800.00 1100.00 2200.00 8300.00"},
        {"B", PatientKind::InPatient, "1", 1, "", "1600.00 900.00 800.00 2000.00", "6400.00 1100.00 2200.00 7000.00"},
        {"C", PatientKind::InPatient, "1", 2, "", "2000.00 900.00 800.00 3000.00", "6000.00 1100.00 2200.00 6000.00"},
        {"D: the rate table's Type 1 row, list entry 4", PatientKind::InPatient, "1", 3, "", "3200.00 900.00 800.00 5000.00", "4800.00 1100.00 2200.00 4000.00"},
        {"D of another type: same ceilings, that type's O.R.", PatientKind::InPatient, "2", 3, "", "3200.00 900.00 800.00 2500.00", "4800.00 1100.00 2200.00 6500.00"},
        {"A, RUV in band 1", PatientKind::InPatient, "1", 0, "50", "1200.00 900.00 800.00 1500.00", "6800.00 1100.00 2200.00 7500.00"},
        {"D, RUV in band 4", PatientKind::InPatient, "1", 3, " 50", "3200.00 900.00 800.00 6000.00", "4800.00 1100.00 2200.00 3000.00"},
        {"A, RUV in no band", PatientKind::InPatient, "1", 0, "500", "1200.00 900.00 800.00 0.00", "6800.00 1100.00 2200.00 9000.00"},
        {"unknown type: nothing computed", PatientKind::InPatient, "7", 0, "", "0.00 0.00 0.00 0.00", "8000.00 2000.00 3000.00 9000.00"},
        {"out-patient A, RUV ignored", PatientKind::OutPatient, "1", 0, "50", "900.00 800.00 700.00", "1100.00 2200.00 8300.00"},
        {"out-patient D", PatientKind::OutPatient, "2", 3, "", "900.00 800.00 2500.00", "1100.00 2200.00 6500.00"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const QString claim = k.kind == PatientKind::InPatient ? QStringLiteral("0901") : QStringLiteral("0902B");
        conn().execute("UPDATE Medicare..tbMedPatient SET MemberType = ? WHERE IDNum = ?", {QString::fromLatin1(k.memberType), claim});
        ScriptedPrompt prompt;
        auto l = open(k.kind, claim);
        l->claim().ruv = QString::fromLatin1(k.ruv);
        l->setCaseType(-1);
        l->setCaseType(k.caseIndex);
        EXPECT_EQ(phil(*l), QString::fromLatin1(k.phil)) << "PhilHealth column";
        EXPECT_EQ(patient(*l), QString::fromLatin1(k.patient)) << "Patient column";
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
}

// The days: 4 from the admission and discharge dates; 0 days gives no room and board, the
// patient paying the whole bill; the other rows keep their amounts.
TEST_P(PreRatesTest, DaysRecomputeRoomAndBoardOnly)
{
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    l->setCaseType(1);
    EXPECT_EQ(l->days(), 4);
    // The clerk types over the drugs amount; a change of the days leaves it.
    l->editPhilHealth(1, 500.00_php);
    l->setDays(0);
    EXPECT_EQ(phil(*l), QStringLiteral("0.00 500.00 800.00 2000.00"));
    EXPECT_EQ(patient(*l), QStringLiteral("8000.00 1500.00 2200.00 7000.00"));
    l->setDays(2);
    EXPECT_EQ(phil(*l), QStringLiteral("800.00 500.00 800.00 2000.00"));
}

// Case D's rates belong to the opening: a missing row keeps the last ones read, and a new opening
// (the row gone) starts again at 0.00.
TEST_P(PreRatesTest, CaseDRatesStartFreshAtEachOpening)
{
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    l->setCaseType(3);
    EXPECT_EQ(l->caseDRates().roomPerDay, 800.00_php);
    conn().execute("DELETE FROM Medicare..tbMedRates");
    l->CaseTypeD();
    EXPECT_EQ(l->caseDRates().drugs, 6000.00_php) << "a missing row keeps the rates read last";
    l->open(QStringLiteral("0901"));
    EXPECT_EQ(l->caseDRates().drugs, 0.00_php);
    l->setCaseType(3);
    EXPECT_EQ(phil(*l), QStringLiteral("0.00 0.00 0.00 5000.00"));
}

// The trigger of a claim saved under B. At every site but QAH the opening's default case A has
// spent the one reload without the question: C asks at once, No keeps the saved amounts, Yes
// computes case D. At QAH the first other case type shows the saved amounts silently, then asks.
TEST_P(PreRatesTest, TriggerShowsSavedOnceThenAsks)
{
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
        l->setCaseType(1);
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const QString savedB = QStringLiteral("1600.00 900.00 800.00 2000.00");
    {
        ScriptedPrompt quiet;
        auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
        EXPECT_EQ(l->SavedCaseType(), QStringLiteral("I"));
        EXPECT_EQ(l->caseIndex(), 1);
        EXPECT_EQ(phil(*l), savedB);
        EXPECT_TRUE(l->SavedComputationFound());
        EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(QLatin1Char('|')).toStdString();
        {
            ScriptedPrompt prompt;
            prompt.answer(Prompt::Answer::No);
            l->setCaseType(2);
            EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Do you want to compute under Catastrophic Case")});
            EXPECT_EQ(phil(*l), savedB);
        }
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        l->setCaseType(3);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Do you want to compute under Super Catastrophic Case")});
        EXPECT_EQ(phil(*l), QStringLiteral("3200.00 900.00 800.00 5000.00"));
        EXPECT_EQ(l->SavedCaseType(), QStringLiteral("I")) << "the saved case stays the stored one";
    }
    settings.ClientName = QStringLiteral("QAH");
    applySettings();
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    ScriptedPrompt none;
    l->setCaseType(2);
    EXPECT_TRUE(none.texts().isEmpty()) << "C after opening at QAH: " << none.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(phil(*l), savedB);
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    l->setCaseType(0);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Do you want to compute under Ordinary Case")});
    EXPECT_EQ(phil(*l), savedB);
}

// A saved claim whose stored letter is none of A to D opens without a case type (QAH), its saved
// amounts shown by the opening's own computation; the next change asks, naming no case type.
TEST_P(PreRatesTest, QuestionWithoutACaseType)
{
    settings.ClientName = QStringLiteral("QAH");
    applySettings();
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES ('0901', 'X', 10, 20, 30, 40)");
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    EXPECT_EQ(l->caseIndex(), -1);
    EXPECT_TRUE(prompt.texts().isEmpty());
    l->setMemberType(0);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Do you want to compute under ")});
    EXPECT_EQ(phil(*l), QStringLiteral("10.00 20.00 30.00 40.00"));
}

// The save's call shapes: a hospital claim with its filing status and the allowed amounts (23
// arguments), any other claim with the allowed amounts only (21), each after the unpaid-bill
// check; the visit through the claim library with its cataract answer; at TWEP the bill's 'MF'
// lines go, the 'MD' ones stay.
TEST_P(PreRatesTest, SaveShapesFlagsAndBillLines)
{
    settings.ClientName = QStringLiteral("TWEP");
    applySettings();
    bill("Billing..tbBillDailyBill", "0901", {{"MF", 150.00_php}, {"MD", 250.00_php}});
    const QStringList names{QStringLiteral("Medicare..Medic_SaveActualComputation_New"), QStringLiteral("Medicare..Medic_SaveActualComputationNew")};
    {
        ProcedureSpy spy(names);
        auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
        l->setCaseType(1);
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        // Not a hospital claim: the bill is unpaid until Package is ticked.
        l->setHospClaim(false);
        EXPECT_FALSE(l->save());
        EXPECT_EQ(prompt.texts().value(0), QStringLiteral("This patient has an unpaid bill! "));
        l->setPackageTicked(true);
        ASSERT_TRUE(l->save());
        ASSERT_EQ(spy.calls.size(), 2) << spy.calls.join(QLatin1Char('|')).toStdString();
        const QString allowed = QStringLiteral(",8000,900,800,9000,E1,");
        EXPECT_TRUE(spy.calls[0].startsWith(QStringLiteral("Medicare..Medic_SaveActualComputation_New(0901,")) && spy.calls[0].contains(allowed + "1,1,0,"))
            << spy.calls[0].toStdString();
        EXPECT_EQ(spy.calls[0].count(QLatin1Char(',')), 22) << spy.calls[0].toStdString();
        EXPECT_TRUE(spy.calls[1].contains(allowed + "0,")) << spy.calls[1].toStdString();
        EXPECT_EQ(spy.calls[1].count(QLatin1Char(',')), 20) << spy.calls[1].toStdString();
        const db::Recordset rs = conn().open("SELECT isPTB, MedRoomBoard, MedOR, CaseType FROM Medicare..tbMedActual WHERE IDNum = '0901'");
        EXPECT_EQ(rs.text("isPTB"), QStringLiteral("N"));
        EXPECT_EQ(rs.money("MedRoomBoard"), 1600.00_php);
        EXPECT_EQ(rs.money("MedOR"), 2000.00_php);
        EXPECT_EQ(rs.text("CaseType"), QStringLiteral("I"));
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = '0901' AND RevenueID = 'MF'").toInt(), 0) << "'MF' lines";
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = '0901' AND RevenueID = 'MD'").toInt(), 1) << "'MD' lines";
    }
    for (bool cataract : {true, false}) {
        auto l = open(PatientKind::OutPatient, QStringLiteral("0902B"));
        l->setCaseType(0);
        l->setCataract(cataract);
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        const db::Recordset rs = conn().open("SELECT isCataract, PatientType, MedDrug, MedOR FROM Medicare..tbMedActual WHERE IDNum = '0902B'");
        EXPECT_EQ(rs.toInt("isCataract"), cataract ? 1 : 0);
        EXPECT_EQ(rs.toInt("PatientType"), 2);
        EXPECT_EQ(rs.money("MedDrug"), 900.00_php);
        EXPECT_EQ(rs.money("MedOR"), 700.00_php);
    }
}

// A write failing half-way leaves the claim as it was: no computation row, no case type, not
// saved; the clerk is told why.
TEST_P(PreRatesTest, FailingSaveChangesNothing)
{
    ProcedureFake failing(QStringLiteral("Medicare..Medic_UpdateMemberType"),
                          [](db::Connection &, const QVariantList &) -> db::Recordset { throw db::Error(QStringLiteral("disk full")); });
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    l->setCaseType(2);
    ScriptedPrompt prompt;
    EXPECT_FALSE(l->save());
    EXPECT_FALSE(l->SavedEntry());
    EXPECT_TRUE(prompt.texts().join(QLatin1Char('|')).contains(QStringLiteral("disk full"))) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '0901'").toInt(), 0);
}

// Slashing: the form writes back into this window (not the circular's), and the slashed totals
// come back into the Actual column, drugs and others re-capped, room and board and O.R. as
// they were.
TEST_P(PreRatesTest, SlashingReloadsTheActualColumn)
{
    auto l = open(PatientKind::InPatient, QStringLiteral("0901"));
    l->setCaseType(1);
    FakeDialogs dialogs;
    dialogs.onSlashing = [&] { conn().execute("UPDATE Medicare..Medic_DumpCompensable SET Amount = 500 WHERE IDNum = '0901' AND Position = '2'"); };
    l->setDialogs(&dialogs);
    ScriptedPrompt prompt;
    l->cmdSlashing_Click();
    ASSERT_EQ(dialogs.slashing.size(), 1);
    EXPECT_FALSE(dialogs.slashing[0].NewCircularPatient);
    EXPECT_EQ(dialogs.slashing[0].PatientType, QStringLiteral("INPATIENT"));
    EXPECT_EQ(dialogs.slashing[0].CaseType, QStringLiteral("I"));
    EXPECT_EQ(l->rows()[1].actual, 500.00_php);
    EXPECT_EQ(phil(*l), QStringLiteral("1600.00 500.00 800.00 2000.00"));
    EXPECT_EQ(patient(*l), QStringLiteral("6400.00 1500.00 2200.00 7000.00"));
}

// A claim saved under case D, reopened and slashed without a change: drugs and X-ray/lab/others
// are capped again at case D's ceilings (6,000.00 and 7,000.00 against the 900.00 and 800.00
// allowed), not at rates the reopening never read; Save stores what the grid shows.
TEST_P(PreRatesTest, ReopenedCaseDKeepsItsCeilingsAfterSlashing)
{
    struct Case {
        PatientKind kind;
        const char *claim;
        const char *phil;
    } cases[] = {{PatientKind::InPatient, "0901", "3200.00 900.00 800.00 5000.00"}, {PatientKind::OutPatient, "0902B", "900.00 800.00 5000.00"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.claim);
        const QString claim = QString::fromLatin1(k.claim);
        ScriptedPrompt prompt;
        {
            auto l = open(k.kind, claim);
            l->setCaseType(3);
            ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        }
        auto l = open(k.kind, claim);
        ASSERT_EQ(l->caseIndex(), 3);
        ASSERT_EQ(phil(*l), QString::fromLatin1(k.phil)) << "the saved computation reopened";
        FakeDialogs dialogs;
        l->setDialogs(&dialogs);
        l->cmdSlashing_Click();
        ASSERT_EQ(dialogs.slashing.size(), 1);
        EXPECT_EQ(phil(*l), QString::fromLatin1(k.phil));
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        const db::Recordset rs = conn().open("SELECT MedDrug, MedOthers FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        EXPECT_EQ(rs.money("MedDrug"), 900.00_php);
        EXPECT_EQ(rs.money("MedOthers"), 800.00_php);
    }
}

// Part 3 and 4 saves first and asks for no access code; the in-patient form is the newborn
// edition only with Package ticked; the visit's room is "OPD".
TEST_P(PreRatesTest, Part34ReportsAfterTheSave)
{
    settings.isAllowDistributeSlashing = true;
    applySettings();
    struct Case {
        PatientKind kind;
        const char *claim;
        bool package;
        int report;
        const char *room;
    } cases[] = {
        {PatientKind::InPatient, "0901", false, 2, ""},
        {PatientKind::InPatient, "0901", true, 72, ""},
        {PatientKind::OutPatient, "0902B", false, 2, "OPD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.claim + std::string(c.package ? " with Package" : ""));
        auto l = open(c.kind, QString::fromLatin1(c.claim));
        l->setCaseType(0);
        l->setHospClaim(true);
        ScriptedPrompt prompt;
        const std::optional<reports::ReportRequest> r = l->part34Request(c.package);
        ASSERT_TRUE(r.has_value()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(l->SavedEntry());
        EXPECT_EQ(r->WhatReport, c.report);
        EXPECT_EQ(r->RoomID, QString::fromLatin1(c.room));
        EXPECT_EQ(r->HospNum, QStringLiteral("H1"));
        EXPECT_FALSE(r->TotalDeduction.isEmpty()) << "the saved deduction";
    }
}

// The 90-day strip counts the patient's admissions of the claim's year: another one 57 days
// before shows it, one of another year does not (the fixture's 2024 stay).
TEST_P(PreRatesTest, NinetyDayStripCountsTheYearsAdmissions)
{
    EXPECT_EQ(open(PatientKind::InPatient, QStringLiteral("0901"))->noticeLayout().layout, NoticeLayout::NoNotice);
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('0801', 'H1', ?, ?)",
                   {QDateTime(QDate(2008, 4, 1), QTime(8, 0)), QDateTime(QDate(2008, 4, 5), QTime(10, 0))});
    EXPECT_EQ(open(PatientKind::InPatient, QStringLiteral("0901"))->noticeLayout().layout, NoticeLayout::NinetyDay);
    EXPECT_EQ(open(PatientKind::OutPatient, QStringLiteral("0902B"))->noticeLayout().layout, NoticeLayout::NoNotice);
}

// The windows: this era's controls only, the days' arrows, and the openers.
TEST_P(PreRatesTest, WindowsAndTheirControls)
{
    EXPECT_NO_THROW(makeEraRules(computationProfile(shared::RatesEra::Pre2009, PatientKind::InPatient)));
    {
        frmMedComputation w(site);
        EXPECT_EQ(w.objectName(), QStringLiteral("frmMedComputation"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
        for (void *none : {(void *)w.geCaseRate, (void *)w.cmbPackage, (void *)w.chkCM, (void *)w.fraOperation, (void *)w.cmdsplit})
            EXPECT_EQ(none, nullptr);
        w.setIdNum(QStringLiteral("0901"));
        ScriptedPrompt prompt;
        w.load();
        w.show();
        for (QWidget *hidden : std::initializer_list<QWidget *>{w.txtConsumed, w.cmdManual, w.cmdMD, w.cmdRecompute, w.fraProcessing,
                                                                  w.optCataract[0]->parentWidget()})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_EQ(w.chkRecompute->text(), QStringLiteral("&Refresh Slashed Item"));
        EXPECT_EQ(w.cmdMedItems->text(), QStringLiteral("&Medicare Items"));
        EXPECT_EQ(w.fraDoctors->geDoctor->Cols(), 6);
        auto *up = w.findChild<QToolButton *>(QStringLiteral("UpDown_Up"));
        auto *down = w.findChild<QToolButton *>(QStringLiteral("UpDown_Down"));
        struct Arrow {
            const char *from;
            QToolButton *button;
            const char *to;
        } arrows[] = {{"0", down, "0"}, {"1", down, "1"}, {"2", down, "1"}, {"45", up, "46"}};
        for (const Arrow &a : arrows) {
            w.txtDays->setText(QString::fromLatin1(a.from));
            a.button->click();
            EXPECT_EQ(w.txtDays->text(), QString::fromLatin1(a.to)) << "from " << a.from;
        }
        EXPECT_EQ(w.logic().days(), 46);
        w.hide();
    }
    frmMedComputationOP w(site);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
    EXPECT_EQ(w.txtDays, nullptr);
    EXPECT_EQ(w.chkPackage, nullptr);
    w.setIdNum(QStringLiteral("0902B"));
    ScriptedPrompt prompt;
    w.load();
    EXPECT_EQ(w.fraDoctors->geDoctor->Cols(), 5);
    EXPECT_EQ(w.chkRecompute->text(), QStringLiteral("&Recompute"));
}

INSTANTIATE_DB_TEST(PreRatesTest);

} // namespace
