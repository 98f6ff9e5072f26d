// The window's activation (confinement warnings, late-submission check, credit memo), and the
// Distribute and RVS commands.
#include "ComputationFixture.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/slashing/SlashingScreen.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Each test starts from the fixture's SetUp: admission 1001, visit 2001B and a server clock fixed
// at 3/10/2024 09:00. Confinement totals come from faked procedures instead of stored stays, so a
// test can land exactly on a limit.
class ComputationActivationTest : public ComputationLogicTest {
protected:
    // The fake ignores its arguments and answers one CountPeriod row, whichever patient or year is
    // asked for. It captures days by value, because the returned lambda runs long after this call
    // has ended.
    static db::Procedure count(int days)
    {
        return [days](db::Connection &, const QVariantList &) {
            db::Recordset rs({QStringLiteral("CountPeriod")});
            rs.addRow({days});
            return rs;
        };
    }
};

TEST_P(ComputationActivationTest, ConfinementWarnings)
{
    // The prompts are compared as whole strings, so the \r\n and the wording are part of what is
    // tested.
    const QString owwa = QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.\r\nDo you wish to continue?");
    const QString phic45 = QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.\r\nDo you wish to continue?");
    const QString phic90 = QStringLiteral("Warning:Patient already consumed the maximum of 90 days in a year for PhilHealth.\r\nDo you wish to continue?");
    using A = ComputationLogic::Activation;
    // prompts holds the questions expected, in the order asked; an empty list means activation
    // must stay silent.
    struct Case {
        const char *name;
        bool inPatient, hemo;
        int owwaDays, phicDays;
        Prompt::Answer answer;
        QStringList prompts;
        A result;
    };
    // The limits are inclusive: 44 days pass and 45 warn. Hemodialysis moves only the PhilHealth
    // limit, so 89 is silent and 90 warns, while OWWA still warns at 45. In the second row both
    // counts are 45, yet only the OWWA text is expected, because a No ends activation before the
    // second question.
    const Case cases[] = {
        {"44 days each: nothing", true, false, 44, 44, Prompt::Answer::Yes, {}, A::First},
        {"OWWA 45, No: closes before the PhilHealth count", true, false, 45, 45, Prompt::Answer::No, {owwa}, A::Close},
        {"both 45, Yes: goes on", true, false, 45, 45, Prompt::Answer::Yes, {owwa, phic45}, A::First},
        {"out-patient 45", false, false, 0, 45, Prompt::Answer::No, {phic45}, A::Close},
        {"hemodialysis 89", false, true, 0, 89, Prompt::Answer::No, {}, A::First},
        {"hemodialysis 90, No", false, true, 0, 90, Prompt::Answer::No, {phic90}, A::Close},
        {"hemodialysis keeps the OWWA 45", false, true, 45, 0, Prompt::Answer::Yes, {owwa}, A::First},
    };
    // No billing row for the late check: a missing claim row would tick Late Submission silently.
    ProcedureFake billing(QStringLiteral("Medicare..Medic_GetBillingDateAndSysDate"), [](db::Connection &c, const QVariantList &) {
        // A row with a null BillingDate reads as a bill still open, so the late check passes and
        // adds no prompt to the lists compared below.
        db::Recordset rs({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")});
        rs.addRow({QVariant(), c.serverNow()});
        return rs;
    });
    ProcedureFake billingOP(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), [](db::Connection &c, const QVariantList &) {
        db::Recordset rs({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")});
        rs.addRow({QVariant(), c.serverNow()});
        return rs;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // HemoNum is the same in every case, so the flag alone separates hemodialysis from an
        // ordinary visit.
        conn().execute("UPDATE Patient_Data..tbOutPatient SET IsHemodialysis = ?, HemoNum = 'HD-1'", {c.hemo ? 1 : 0});
        // These two fakes live for one pass of the loop; their destructors put the previous
        // procedures back before the next case installs its own day counts. The billing fakes
        // above span all the cases.
        ProcedureFake o(QStringLiteral("Medicare..Medic_PatientCountConfinementNoticeOWWA"), count(c.owwaDays));
        ProcedureFake p(QStringLiteral("Medicare..Medic_PatientCountConfinementNotice"), count(c.phicDays));
        ComputationLogic l(c.inPatient ? PatientKind::InPatient : PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
        l.open(c.inPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        ScriptedPrompt prompt;
        prompt.answer(c.answer);
        EXPECT_EQ(l.activate(), c.result);
        EXPECT_EQ(prompt.texts(), c.prompts);
        // Returning from a dialog repeats nothing.
        prompt.clear();
        // The second call answers Later whatever the first returned, even after Close, so the
        // warnings belong to the first activation of each logic object.
        EXPECT_EQ(l.activate(), A::Later);
        EXPECT_TRUE(prompt.texts().isEmpty());
    }
}

TEST_P(ComputationActivationTest, LateSubmissionCheck)
{
    // The server's date is 03/10/2024 09:00.
    struct Case {
        const char *name;
        QVariant billingDate;
        bool deletePatient, ok, message;
    };
    // A bill closed at exactly the server's time still passes; one closed a day earlier fails with
    // a message. A missing row fails too, but without a message, which is why ok and message are
    // separate columns.
    const Case cases[] = {
        {"open bill", QVariant(), false, true, false},
        {"closed at the server's time", QDateTime(QDate(2024, 3, 10), QTime(9, 0)), false, true, false},
        {"closed the day before", QDateTime(QDate(2024, 3, 9), QTime(9, 0)), false, false, true},
        {"no billing row", QVariant(), true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        // The claim is opened before its row is changed or deleted, so the last case still opens
        // an existing claim, and ComputeOK has to see the billing date as it stands when called.
        l.open(QStringLiteral("1001"));
        conn().execute("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IDNum = '1001'", {c.billingDate});
        if (c.deletePatient)
            conn().execute("DELETE FROM Patient_Data..tbPatient WHERE IDNum = '1001'");
        ScriptedPrompt prompt;
        EXPECT_EQ(l.ComputeOK(), c.ok);
        EXPECT_EQ(prompt.texts().size(), c.message ? 1 : 0);
        if (c.message)
            EXPECT_EQ(prompt.texts()[0], QStringLiteral("Patient's bill was closed last 3/9/2024 9:00:00 AM. Please make sure that LATE SUBMISSION option is checked."));
        // The first activation ticks Late Submission exactly when the check fails.
        prompt.clear();
        l.activate();
        EXPECT_EQ(l.late(), !c.ok);
        // The row goes back without a BillingDate; the part after the loop updates, opens and
        // saves claim 1001 and needs it to exist.
        if (c.deletePatient)
            conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('1001', 'H1', '5501', ?, ?)",
                           {QDateTime(QDate(2024, 3, 1), QTime(8, 30)), QDateTime(QDate(2024, 3, 5), QTime(10, 0))});
    }
    // A claim whose saved computation was reloaded gets no check; a credit memo ticks the box at
    // every activation.
    conn().execute("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IDNum = '1001'", {QDateTime(QDate(2024, 3, 9), QTime(9, 0))});
    // The bill now counts as closed the day before, so the check would fail if it ran. A silent
    // activation with Late Submission unticked therefore shows that it was skipped, not that it
    // passed.
    ComputationLogic first(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    first.open(QStringLiteral("1001"));
    pick(first, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    ASSERT_TRUE(first.save());
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    prompt.clear();
    l.activate();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_FALSE(l.late());
    l.setCreditMemoNumber(QStringLiteral("CM-3"));
    l.activate();
    EXPECT_TRUE(l.late());
    EXPECT_TRUE(l.commands().late);
}

TEST_P(ComputationActivationTest, WindowClosesAfterANoToAWarning)
{
    // 60 days is over the 45-day limit of an ordinary in-patient, so activation has one PhilHealth
    // warning to ask.
    ProcedureFake p(QStringLiteral("Medicare..Medic_PatientCountConfinementNotice"), count(60));
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    w.show();
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    w.Form_Activate();
    // Pending events are run first, so a close that was posted to the event loop has taken effect
    // before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Rejected));
    EXPECT_FALSE(w.SavedEntry());
    // No exit question: only the warning was asked.
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_P(ComputationActivationTest, DistributeOpensOnlyAfterACompletedSave)
{
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    QStringList opened;
    // The callback records the claim number instead of opening a distribution window, so an empty
    // list means the command stopped before that step.
    w.showDistribution = [&](const QString &id) { opened << id; };
    w.setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QString())); // no code: the save refuses
    w.cmdLookPackage[0]->click();
    ScriptedPrompt prompt;
    w.cmdDistribute_Click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Please re-select the First ICD or RVS Code.")});
    EXPECT_TRUE(opened.isEmpty());
    // Only the code was lacking. The package picked earlier stays, and the same command now gets
    // through its save and reaches the callback.
    w.logic().setCaseRateCode(0, QStringLiteral("J18.9"));
    prompt.clear();
    w.cmdDistribute_Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("1001")});
    EXPECT_TRUE(w.SavedEntry());
    // The window stays open; the next completed save closes it.
    EXPECT_EQ(w.result(), 0);
}

TEST_P(ComputationActivationTest, RvsPickTakesTheChoiceAndKeepsTheOldOnCancel)
{
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    struct Case {
        std::optional<std::pair<QString, double>> pick;
        const char *rvs, *ruv;
    };
    // The rows share one window and depend on their order: the cancelled pick expects the values
    // left by the row before it. The fee units drop a leading zero and empty decimals, so 0.5
    // shows as .5 and 10.0 as 10. Both sides are trimmed, so outer blanks do not matter.
    const Case cases[] = {
        {std::make_pair(QStringLiteral("47562 "), 12.5), " 47562 ", "12.5 "},
        {std::make_pair(QStringLiteral("10060"), 0.5), " 10060 ", ".5 "},
        {std::nullopt, " 10060 ", ".5 "}, // cancelled: the old ones stay
        {std::make_pair(QStringLiteral("10080"), 10.0), " 10080 ", "10 "},
    };
    for (const Case &c : cases) {
        w.pickRVS = [&] { return c.pick; };
        w.cmdRUV->click();
        EXPECT_EQ(w.lblRVS->text().trimmed(), QString::fromLatin1(c.rvs).trimmed());
        EXPECT_EQ(w.lblRUV->text().trimmed(), QString::fromLatin1(c.ruv).trimmed());
    }
    // The save writes what the labels show.
    EXPECT_EQ(w.logic().lblRVS().trimmed(), QStringLiteral("10080"));
}

TEST_P(ComputationActivationTest, KeysRunEnabledButtonsOnceAndEscapeAsks)
{
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    w.show();
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Are you sure to exit this window?")});
    EXPECT_TRUE(w.isVisible());
    // Declining to exit must leave no log row behind.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), 0);
    // F2 with Save disabled does nothing; F4 opens the slashing screen once.
    prompt.clear();
    w.cmdSave->setEnabled(false);
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_FALSE(w.SavedEntry());
    EXPECT_TRUE(prompt.texts().isEmpty());
    int opened = 0;
    w.showSlashingScreen = [&](claims::slashing::SlashingScreen &) { ++opened; };
    // Without this precondition, an F4 that did nothing because the button was disabled would look
    // like a broken key.
    ASSERT_TRUE(w.cmdSlashing->isEnabled());
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(opened, 1);
    // The Edit menu's item runs the same command; with the button disabled it does nothing.
    QAction *slashing = w.findChild<QAction *>(QStringLiteral("mnuSlashing"));
    // findChild returns null when no action has that object name; the assertion ends the test
    // before the pointer is used.
    ASSERT_TRUE(slashing);
    slashing->trigger();
    EXPECT_EQ(opened, 2);
    // Only the button is disabled, not the menu action, so the count staying at 2 shows that both
    // the menu and F4 follow the button's state.
    w.cmdSlashing->setEnabled(false);
    slashing->trigger();
    QTest::keyClick(&w, Qt::Key_F4);
    EXPECT_EQ(opened, 2);
}

} // namespace

// TEST_P only defines the test bodies; they run once the suite is instantiated with its
// parameters.
INSTANTIATE_DB_TEST(ComputationActivationTest);
