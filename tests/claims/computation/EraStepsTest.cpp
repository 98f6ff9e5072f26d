// The steps where the computation windows of the three eras differ, each run as one table over
// every era and patient kind (the same claims opened in each era's window), so that a rule given
// to one era shows where it does not reach the others.
#include "ComputationFixture.h"
#include "claims/entry/ClaimLookups.h"

namespace {


// The fixture's admission 1001 and visit 2001B, every charge compensable for the clerk E1, with
// the ceilings of the older schedule (membership type 1) beside the 2009 tables.
class EraStepsTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) VALUES "
                  "(1, 'A', 300, 900, 1500, 700), (1, 'B', 400, 2000, 3000, 2000), (1, 'C', 500, 2500, 2600, 3000), (1, 'D', 0, 0, 0, 5000)");
        c.execute("INSERT INTO Medicare..tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) VALUES ('D', '1', 800, 6000, 7000)");
        c.execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'I', 400, 1800, 2500), "
                  "(?, '1', 'C', 500, 1900, 2600)",
                  {QDateTime(QDate(2013, 1, 1), QTime(0, 0)), QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
        workRows("1001", {{"1", 1000.00_php}, {"2", 2000.00_php}, {"3", 3000.00_php}, {"4", 4000.00_php}});
        workRows("2001B", {{"2", 6000.00_php}, {"3", 3000.00_php}, {"4", 1000.00_php}});
    }
    void TearDown() override
    {
        claims::lookups::setUserValidation({});
        ComputationLogicTest::TearDown();
    }
    std::unique_ptr<ComputationLogic> open(const EraWindow &w)
    {
        auto l = std::make_unique<ComputationLogic>(computationProfile(w.era, w.kind), conn(), QStringLiteral("E1"), site);
        l->open(claimOf(w));
        return l;
    }
    // The drugs row of the window's grid.
    static int drugs(const ComputationLogic &l) { return l.profile().rowOf(Category::Drugs); }
    // A claim of the window computed under case B and saved.
    void saveUnderB(const EraWindow &w)
    {
        ScriptedPrompt prompt;
        auto l = open(w);
        l->setCaseType(1);
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
};

// The patient's share after the clerk types a PhilHealth amount, with the hospital's settings
// for the patient's share off: the oldest windows always give the patient the rest of the bill,
// the later ones leave the Patient column alone.
TEST_P(EraStepsTest, TypedAmountAndThePatientShare)
{
    settings.isAllowPatientAutomaticCompute = settings.isAllowDirectAutomaticCompute = false;
    applySettings();
    struct Case {
        EraWindow w;
        bool followsBill;
    } cases[] = {{kPre, true}, {kPreOP, true}, {k2009, false}, {k2009OP, false}, {kACR, false}, {kACROP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        conn().execute("DELETE FROM Medicare..tbMedActual");
        ScriptedPrompt prompt;
        auto l = open(c.w);
        const int row = drugs(*l);
        const Money before = l->rows()[row].patient;
        l->editPhilHealth(row, 1000.00_php);
        EXPECT_EQ(l->rows()[row].patient, c.followsBill ? l->rows()[row].actualHB - 1000.00_php : before);
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT PatientDrug FROM Medicare..tbMedActual WHERE IDNum = ?", {claimOf(c.w)})), l->rows()[row].patient)
            << "stored as shown";
    }
}

// Leaving the grid after drugs were typed at 7,000.00 (above the allowed amount): the 2009
// windows re-rate them to the 1,500.00 ceiling and the patient share follows in both windows;
// the oldest windows keep what was typed (the patient paying the difference); the current era,
// without a case rate, has fitted the PhilHealth total to none already.
TEST_P(EraStepsTest, LeavingTheGridAfterATypedAmount)
{
    struct Case {
        EraWindow w;
        const char *philHealth;
        const char *patient; // nullptr: not this step's
    } cases[] = {{kPre, "7000.00", "-5000.00"}, {kPreOP, "7000.00", "-1000.00"}, {k2009, "1500.00", "500.00"},
                 {k2009OP, "1500.00", "4500.00"}, {kACR, "0.00", nullptr},       {kACROP, "0.00", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        const int row = drugs(*l);
        l->editPhilHealth(row, 7000.00_php);
        l->geCompute_Validate();
        EXPECT_EQ(l->rows()[row].philHealth.text(), QString::fromLatin1(c.philHealth));
        if (c.patient) {
            EXPECT_EQ(l->rows()[row].patient.text(), QString::fromLatin1(c.patient));
        }
    }
}

// Opening a claim not saved yet whose bill carries a 'CF' line: the 2009 in-patient window clears
// drugs, X-ray/lab/others and O.R. (PhilHealth and Actual), the out-patient windows and the
// current era every row; the oldest windows compute as for any other bill (out-patient without a
// case type: nothing to PhilHealth, the Actual column as the work rows give it).
TEST_P(EraStepsTest, OpeningABillWithACreditLine)
{
    bill("Billing..tbBillDailyBill", "1001", {{"CF", 500.00_php}});
    bill("Billing..tbBillOPDailyOut", "2001B", {{"CF", 500.00_php}});
    struct Case {
        EraWindow w;
        const char *philHealth, *actual;
    } cases[] = {{kPre, "1000.00 900.00 1500.00 700.00", "1000.00 2000.00 3000.00 4000.00"}, {kPreOP, "0.00 0.00 0.00", "6000.00 3000.00 1000.00"},
                 {k2009, "1000.00 0.00 0.00 0.00", "1000.00 0.00 0.00 0.00"},            {k2009OP, "0.00 0.00 0.00", "0.00 0.00 0.00"},
                 {kACR, "0.00 0.00 0.00 0.00", "0.00 0.00 0.00 0.00"},                   {kACROP, "0.00 0.00 0.00", "0.00 0.00 0.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        EXPECT_EQ(phil(*l), QString::fromLatin1(c.philHealth));
        QStringList actual;
        for (const ComputeRow &r : l->rows())
            actual << r.actual.text();
        EXPECT_EQ(actual.join(QLatin1Char(' ')), QString::fromLatin1(c.actual));
    }
}

// A claim saved under B and opened again, then case C: the REMARKS question comes at once where
// the opening's default case A (every site but QAH) spent the one reload without asking; the
// windows that grant a reload after the saved amounts were shown (2009 and current in-patient),
// the current out-patient window, and the oldest out-patient window on a computed bill (no
// default case there) keep it.
TEST_P(EraStepsTest, FirstOtherCaseTypeAfterReopening)
{
    struct Case {
        EraWindow w;
        bool asked, askedAtQAH;
    } cases[] = {{kPre, true, false}, {kPreOP, false, false}, {k2009, false, false}, {k2009OP, true, false}, {kACR, false, false}, {kACROP, false, false}};
    for (const char *clientName : {"", "QAH"}) {
        settings.ClientName = QString::fromLatin1(clientName);
        applySettings();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.w.name) + " at " + clientName);
            conn().execute("DELETE FROM Medicare..tbMedActual");
            saveUnderB(c.w);
            ScriptedPrompt quiet;
            auto l = open(c.w);
            const QString saved = phil(*l);
            ScriptedPrompt prompt;
            prompt.answer(Prompt::Answer::No);
            l->setCaseType(2);
            const bool expected = QLatin1String(clientName) == QLatin1String("QAH") ? c.askedAtQAH : c.asked;
            EXPECT_EQ(prompt.texts(), expected ? QStringList{QStringLiteral("Do you want to compute under Catastrophic Case")} : QStringList{});
            EXPECT_EQ(phil(*l), saved) << "No, or no question: the saved amounts";
        }
    }
}

// Part 3 and 4 of a claim whose PhilHealth amount was distributed (distribution on, no TWEP):
// the oldest windows print code 61, the later ones code 2.
TEST_P(EraStepsTest, Part34OfADistributedClaim)
{
    settings.isAllowDistributeSlashing = true;
    applySettings();
    for (const char *claim : {"1001", "2001B"})
        conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, UserID, Code, Position, isCompensable, isDistribute) VALUES (?, 'E1', 'X1', '2', 0, 1)",
                       {claim});
    struct Case {
        EraWindow w;
        int report;
    } cases[] = {{kPre, 61}, {kPreOP, 61}, {k2009, 2}, {k2009OP, 2}, {kACR, 2}, {kACROP, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        const std::optional<reports::ReportRequest> r = l->part34Request(false);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->WhatReport, c.report);
    }
}

// The opening of a claim saved under case A with slashing on and the clerk's work rows: at TWEP
// the older in-patient windows open only Distribute (Save and Part 3 and 4 wait), their
// out-patient windows Save and Part 3 and 4 too; the current era's case-rate commands decide there
// (Save open to a claim saved without a case-rate code, Part 3 and 4 waiting for a case rate).
TEST_P(EraStepsTest, OpeningCommandsAtTWEP)
{
    settings.isAllowSlashing = true;
    settings.SlashingForm = QStringLiteral("2");
    settings.ClientName = QStringLiteral("TWEP");
    applySettings();
    for (const char *claim : {"1001", "2001B"})
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedDrug) VALUES (?, 'O', 100)", {claim});
    struct Case {
        EraWindow w;
        bool save, print34;
    } cases[] = {{kPre, false, false}, {kPreOP, true, true}, {k2009, false, false}, {k2009OP, true, true}, {kACR, true, false}, {kACROP, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        EXPECT_EQ(l->caseIndex(), 0);
        EXPECT_EQ(l->commands().save, c.save);
        EXPECT_EQ(l->commands().print34, c.print34);
        EXPECT_TRUE(l->commands().distribute);
    }
}

// Slashing under case C: every form is given "C"; the oldest in-patient window keeps the letter
// the trigger compares with, the others take "C" as theirs.
TEST_P(EraStepsTest, SlashingAndTheCaseLetter)
{
    settings.isAllowSlashing = true;
    applySettings();
    struct Case {
        EraWindow w;
        const char *kept;
    } cases[] = {{kPre, ""}, {kPreOP, "C"}, {k2009, "C"}, {k2009OP, "C"}, {kACR, "C"}, {kACROP, "C"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        const QString before = l->SavedCaseType();
        l->setCaseType(2);
        FakeDialogs dialogs;
        l->setDialogs(&dialogs);
        l->cmdSlashing_Click();
        ASSERT_EQ(dialogs.slashing.size(), 1);
        EXPECT_EQ(dialogs.slashing[0].CaseType, QStringLiteral("C"));
        EXPECT_EQ(l->SavedCaseType(), *c.kept ? QString::fromLatin1(c.kept) : before);
    }
}

// The late-charges slashing form ("3"): the 2009 windows take its totals back only at QELT and
// only without a package; the others whenever the clerk did more than view.
TEST_P(EraStepsTest, LateChargesSlashingGivesItsTotalsBack)
{
    settings.isAllowSlashing = true;
    settings.SlashingForm = QStringLiteral("3");
    struct Case {
        EraWindow w;
        bool refreshed, refreshedAtQELT;
    } cases[] = {{kPre, true, true}, {kPreOP, true, true}, {k2009, false, true}, {k2009OP, false, true}, {kACR, true, true}, {kACROP, true, true}};
    for (const char *clientName : {"", "QELT"}) {
        settings.ClientName = QString::fromLatin1(clientName);
        applySettings();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.w.name) + " at " + clientName);
            ScriptedPrompt prompt;
            auto l = open(c.w);
            l->setCaseType(0);
            FakeDialogs dialogs;
            // The form leaves the clerk's X-ray/lab/others at 111.00 (the opening dropped his work rows).
            dialogs.onSlashing = [&] { workRows(c.w.kind == PatientKind::InPatient ? "1001" : "2001B", {{"3", 111.00_php}}); };
            l->setDialogs(&dialogs);
            l->cmdSlashing_Click();
            const bool expected = QLatin1String(clientName) == QLatin1String("QELT") ? c.refreshedAtQELT : c.refreshed;
            EXPECT_EQ(l->row(Category::Others)->actual, expected ? 111.00_php : 3000.00_php);
        }
    }
}

// The O.R. amount of an RUV under case B on the 2009 rate tables: the band of the schedule in
// force on the claim's date (2013's for the fixture's 2024 claims) whatever order the band
// schedules are stored in (2009's first here); in-patient the case's bands, out-patient type 1's.
// The current era computes by case type under a case rate.
TEST_P(EraStepsTest, OperatingRoomBandOfTheScheduleInForce)
{
    const QDateTime from2009(QDate(2009, 4, 5), QTime(0, 0)), from2013(QDate(2013, 1, 1), QTime(0, 0));
    // Bands below every window's O.R. allowance (the current era's is the case rate's share of it).
    conn().execute("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES ('1', 31, 80, 300, ?), ('2', 31, 80, 1000, ?), "
                   "('1', 31, 80, 330, ?), ('2', 31, 80, 1100, ?)",
                   {from2009, from2009, from2013, from2013});
    struct Case {
        EraWindow w;
        Money orAmount;
    } cases[] = {{k2009, 1100.00_php}, {k2009OP, 330.00_php}, {kACR, 1100.00_php}, {kACROP, 330.00_php}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        if (c.w.era == shared::RatesEra::AllCaseRate)
            pick(*l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        l->setRuv(QStringLiteral(" 50"), QStringLiteral(" 44950"));
        l->setCaseType(1);
        EXPECT_EQ(l->row(Category::OperatingRoom)->philHealth, c.orAmount);
    }
}

// Recompute of a transmitted claim: the current era asks first, tells the clerk that the claim
// left its batch, and logs the command; the older windows ask nothing and the claim keeps its
// transmittal. The oldest windows' button (out-patient only) is open to every user, the others
// need menu right 211.
TEST_P(EraStepsTest, RecomputeOfATransmittedClaim)
{
    const QString done = QStringLiteral("Patient Recompute Slashing Successfully Done..!");
    struct Case {
        EraWindow w;
        bool caseRateEra;
        bool openWithoutRight;
    } cases[] = {{kPre, false, true}, {kPreOP, false, true}, {k2009, false, false}, {k2009OP, false, false}, {kACR, true, false}, {kACROP, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = 'T-1' WHERE IDNum = ?", {claimOf(c.w)});
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        auto l = open(c.w);
        EXPECT_EQ(l->commands().recomputeButton, c.openWithoutRight);
        EXPECT_TRUE(l->cmdRecompute_Click());
        const QStringList expected = c.caseRateEra ? QStringList{QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
                                                                 QStringLiteral("Patient has been remove from transmittal batch no: T-1."), done}
                                                   : QStringList{done};
        EXPECT_EQ(prompt.texts(), expected);
        EXPECT_EQ(conn().scalar("SELECT COALESCE(TransmittalNum,'') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claimOf(c.w)}).toString(),
                  c.caseRateEra ? QString() : QStringLiteral("T-1"));
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?", {claimOf(c.w)}).toInt(), 0) << "slashed afresh";
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Click Recompute' AND IDNum = ?", {claimOf(c.w)}).toInt(),
                  c.caseRateEra ? 1 : 0);
        workRows(c.w.kind == PatientKind::InPatient ? "1001" : "2001B", {{"2", 1.00_php}});
    }
}

// A claim saved with a numeric package and the clerk's slashing rows, no statement of account:
// the windows that count the statement of account for a packaged claim find nothing to save
// yet; the 2009 out-patient and the oldest windows count the slashing rows.
TEST_P(EraStepsTest, CompensableRowsOfAPackagedClaim)
{
    for (const char *claim : {"1001", "2001B"})
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID, CaseType) VALUES (?, '101', 'O')", {claim});
    struct Case {
        EraWindow w;
        bool compensable;
    } cases[] = {{kPre, true}, {kPreOP, true}, {k2009, false}, {k2009OP, true}, {kACR, false}, {kACROP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        EXPECT_EQ(open(c.w)->CheckCompensable(), c.compensable);
    }
}

// The default case type of a claim without a stored one whose bill was computed: case A, but in
// the oldest out-patient window no case type (it takes A only for a visit without charges).
TEST_P(EraStepsTest, DefaultCaseTypeOfAComputedBill)
{
    conn().execute("UPDATE Medicare..tbMedPatient SET CaseType = ''");
    struct Case {
        EraWindow w;
        int caseIndex;
    } cases[] = {{kPre, 0}, {kPreOP, -1}, {k2009, 0}, {k2009OP, 0}, {kACR, 0}, {kACROP, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        EXPECT_EQ(open(c.w)->caseIndex(), c.caseIndex);
    }
    conn().execute("DELETE FROM Billing..tbBillOPDailyOut");
    ScriptedPrompt prompt;
    EXPECT_EQ(open(kPreOP)->caseIndex(), 0) << "a visit without charges";
}

// Which activations show the claim's recorded RVS again: every one in the current and the
// oldest windows, the first only in the 2009 windows.
TEST_P(EraStepsTest, ActivationsThatReloadTheRecordedRVS)
{
    struct Case {
        EraWindow w;
        bool later;
    } cases[] = {{kPre, true}, {kPreOP, true}, {k2009, false}, {k2009OP, false}, {kACR, true}, {kACROP, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        EXPECT_TRUE(l->reloadsRvsOnActivation(true));
        EXPECT_EQ(l->reloadsRvsOnActivation(false), c.later);
    }
}

// A save refused at the supervisor's access code: the current era logs the click, the 2009
// windows write nothing; the oldest windows ask for no code and save.
TEST_P(EraStepsTest, SaveRefusedAtTheAccessCode)
{
    shared::hospital().isAllowUserVerification = true;
    claims::lookups::setUserValidation([](const QString &) { return false; });
    struct Case {
        EraWindow w;
        bool saved, logged;
    } cases[] = {{kPre, true, true}, {kPreOP, true, true}, {k2009, false, false}, {k2009OP, false, false}, {kACR, false, true}, {kACROP, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        conn().execute("DELETE FROM Medicare..tbMedLogs");
        ScriptedPrompt prompt;
        EXPECT_EQ(open(c.w)->save(), c.saved);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Click Save Computation'").toInt(), c.logged ? 1 : 0);
    }
}

// The credit memo of a saved computation: open to a claim stored with a credit-memo number (or
// not saved yet), closed to one stored without, in every window that has one.
TEST_P(EraStepsTest, CreditMemoOfAStoredComputation)
{
    for (const EraWindow &w : {k2009, k2009OP, kACR, kACROP}) {
        SCOPED_TRACE(w.name);
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("DELETE FROM Medicare..tbMedCM");
        ScriptedPrompt prompt;
        EXPECT_TRUE(open(w)->commands().creditMemo) << "not saved yet";
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType) VALUES (?, 'O')", {claimOf(w)});
        EXPECT_FALSE(open(w)->commands().creditMemo) << "saved without a credit memo";
        conn().execute("INSERT INTO Medicare..tbMedCM (IDNum, CMNumber) VALUES (?, 'CM-7')", {claimOf(w)});
        auto l = open(w);
        EXPECT_TRUE(l->commands().creditMemo);
        EXPECT_EQ(l->creditMemoNumber(), QStringLiteral("CM-7"));
    }
}

// The PhilHealth cells' covers at the opening, before any case rate is chosen: only the current
// out-patient window at GUX opens covered; every other window and site opens with them bare.
TEST_P(EraStepsTest, CoversAtTheOpening)
{
    struct Case {
        EraWindow w;
        bool coveredAtGUX;
    } cases[] = {{kPre, false}, {kPreOP, false}, {k2009, false}, {k2009OP, false}, {kACR, false}, {kACROP, true}};
    for (const char *client : {"GUX", "TWQ"}) {
        settings.ClientName = QString::fromLatin1(client);
        applySettings();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.w.name) + " at " + client);
            ScriptedPrompt prompt;
            EXPECT_EQ(open(c.w)->packageCovers(), c.coveredAtGUX && settings.ClientName == QLatin1String("GUX"));
        }
    }
}

// A database without an older era's rate table (PhilHealth's, loaded by the administrator): the
// window of that era says so once and where they come from, instead of computing from nothing in
// silence; the all-case-rate windows, which compute from the hospital's case rates, say nothing.
TEST_P(EraStepsTest, AnOlderErasWindowWithoutItsRateTableSaysSoOnce)
{
    conn().execute("DELETE FROM Medicare..tbMedMembershipRates");
    conn().execute("DELETE FROM Medicare..tbMedNewRates");
    struct Case {
        EraWindow w;
        const char *table; // "": nothing to tell
    } cases[] = {{kPre, "Medicare..tbMedMembershipRates"}, {kPreOP, "Medicare..tbMedMembershipRates"}, {k2009, "Medicare..tbMedNewRates"},
                 {k2009OP, "Medicare..tbMedNewRates"}, {kACR, ""}, {kACROP, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        ScriptedPrompt prompt;
        auto l = open(c.w);
        l->setCaseType(1);
        l->setCaseType(0);
        QStringList told;
        for (const QString &t : prompt.texts())
            if (t.startsWith("PhilHealth's benefit rates"))
                told << t;
        if (!*c.table) {
            EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << prompt.texts().join('|').toStdString();
        EXPECT_TRUE(told.first().contains(QLatin1String(c.table))) << told.first().toStdString();
    }
}

INSTANTIATE_DB_TEST(EraStepsTest);

} // namespace
