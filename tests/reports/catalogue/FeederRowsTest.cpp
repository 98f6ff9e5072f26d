// The dialogs' feeders and clean-ups on the database, on both backends: a run leaves none of the
// clerk's work rows once its report window is closed (also when the window fails), another
// clerk's rows stay, and the dialogs that keep their rows keep them.
#include "CatalogueFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/ReportRunner.h"
#include "support/TestDatabase.h"

#include <QGuiApplication>
#include <stdexcept>

using namespace catalogue_test;

namespace {

// Runs report dialogs against a test database seeded with three claims, then counts what is left
// in the work tables per clerk. E042 is the clerk whose runs are tested, and E099 stands for
// somebody else whose rows must survive. A run goes from an opened dialog through generate to
// runReport, which calls the feeders, opens the window and then cleans up. RecordingTargets takes
// the place of the real windows and ScriptedPrompt that of the message boxes, so both must exist
// before runReport is called.
class FeederRowsTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base set-up does not end this override by itself, so without the return
        // the inserts below would still run.
        if (IsSkipped())
            return;
        db::Connection &c = conn();
        c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the test context's own four types
        // Code t gets the name at index t - 1, so the codes stored in the claims match the order
        // of the context's type list.
        for (int t = 1; t <= 4; ++t)
            c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName) VALUES (?, ?)", {t, testContext().memberTypes[t - 1]});
        // Three claims of March 2024: underpaid (in-patient), fully paid (in-patient), unpaid (out-patient).
        claim("1001", "H-1", "1", QDate(2024, 3, 5), 3000, 2000);
        claim("1002", "H-2", "2", QDate(2024, 3, 6), 1500, 1500);
        claim("1003B", "H-3", "1", QDate(2024, 3, 7), 800, 0);
    }

    // Writes one claim across the tables the feeders read. Admission is two days before discharge,
    // TransDate three days after and payment ten days after. For 1001, discharged on 5 March, that
    // gives 3, 8 and 15 March, all inside the 1 to 20 March range the tests pass to the
    // procedures.
    void claim(const char *id, const char *hospNum, const char *memberType, const QDate &discharged, int benefit, int paid)
    {
        db::Connection &c = conn();
        const QDateTime admitted(discharged.addDays(-2), QTime(9, 0)), out(discharged, QTime(11, 0));
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberType, AdmDate, dcrdate, TransDate) "
                  "VALUES (?, ?, 'SAMPLE', 'PATIENT', ?, ?, ?, ?)",
                  {id, hospNum, memberType, admitted, out, QDateTime(discharged.addDays(3), QTime(9, 0))});
        // The actual charge is twice the benefit, so 1001 has 6000 charged against a benefit of
        // 3000.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, ActualRoomBoard, MedRoomBoard) VALUES (?, ?, ?)", {id, benefit * 2, benefit});
        // An unpaid claim gets no payment row at all, rather than a row with amount 0.
        if (paid)
            c.execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES (?, 1, 'OR1', ?, ?, 0)",
                      {id, QDateTime(discharged.addDays(10), QTime(10, 0)), paid});
        // The trailing B of the ID decides the table: 1003B goes to the out-patients, 1001 and
        // 1002 to the in-patients.
        const QString table = QString::fromLatin1(id).endsWith('B') ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient";
        // 1001 alone has an account number; the other two store an empty one.
        c.execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?, ?)").arg(table),
                  {id, hospNum, QString::fromLatin1(id) == "1001" ? "C0001" : "", admitted, out});
    }

    // The table name is put into the text because a placeholder can stand for a value but not for
    // a table; the user is still bound.
    int rows(const QString &table, const QString &user)
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserID = ?").arg(table), {user}).toInt();
    }

    // Generates on a fresh opening and runs the request, the window standing in as `onOpen`.
    bool run(const QString &dialog, const Settings &settings, const std::function<void(TargetCall &)> &onOpen,
             const std::function<void(ReportDialog &)> &adjust = {})
    {
        auto d = opened(dialog, settings, testContext(&conn()));
        if (adjust)
            adjust(*d);
        // runReport is not handed this recorder, so it has to be alive before the run starts and
        // until it returns.
        RecordingTargets windows;
        windows.onOpen = onOpen;
        // The result tells whether the dialog should close after the run.
        return runReport(d->generate(0), conn(), d->form.caption);
    }
};

} // namespace

TEST_P(FeederRowsTest, CleanUpLeavesNoneOfTheClerksRowsAlsoWhenTheWindowFails)
{
    // The updated flag is passed on for frmReport alone; for the other dialogs it has no effect.
    const struct {
        const char *dialog;
        int type;
        bool updated;
        const char *table;
    } cases[] = {
        {"frmReportOthers", 1, false, "Medicare..tbMedRepDailyMedicare"},   {"frmReportOthers", 4, false, "Medicare..tbMedRepDailyMedicare"},
        {"frmReportOthersNew", 1, false, "Medicare..tbMedRepDailyMedicare"}, {"frmReportOthersNew", 2, false, "Medicare..tbMedRepDailyMedicare"},
        {"frmReportOthersNew", 3, false, "Medicare..tbMedRepDailyMedicare"}, {"frmReportOthersNew", 4, false, "Medicare..tbMedRepDailyMedicare"},
        {"frmReportOthersNew", 5, false, "Medicare..tbMedRepDailyMedicare"}, {"frmReportOthersNew", 6, false, "Medicare..tbMedRepDailyMedicare"},
        {"frmReport", 1, false, "Medicare..Medic_Underpaid"},               {"frmReport", 2, false, "Medicare..Medic_Underpaid"},
        {"frmReport", 3, true, "Medicare..Medic_Underpaid"},                {"frmReport", 4, false, "Medicare..Medic_Underpaid"},
    };
    // Another clerk's rows of every kind, written by the feeders themselves.
    for (const char *f : {"Medicare..MedicRep_DailyMedicare", "Medicare..MedicRep_DailyMedicareActual"})
        conn().call(f, {"03/01/2024", "03/20/2024", "E099"});
    conn().call("Medicare..MedicRep_GetUnPaid", {"03/01/2024", "03/20/2024", "0", "E099"});
    // Both counts are taken before the clerk's runs and compared again after the last one.
    const int otherDaily = rows("Medicare..tbMedRepDailyMedicare", "E099"), otherStatus = rows("Medicare..Medic_Underpaid", "E099");
    // With zero rows here the comparison at the end would hold even if a clean-up had deleted too
    // much.
    ASSERT_GT(otherDaily, 0);
    ASSERT_GT(otherStatus, 0);

    ui::ScriptedPrompt prompt;
    for (const auto &c : cases) {
        for (const bool fails : {false, true}) {
            // Starts at -1 so that a window that was not opened cannot be mistaken for one that
            // saw rows.
            int whileOpen = -1;
            const Settings settings = {{"ReportType", c.type}};
            const bool closes = run(
                c.dialog, c.dialog == QLatin1String("frmReport") ? Settings{{"ReportType", c.type}, {"isUpdated", c.updated}} : settings,
                [&](TargetCall &) {
                    // The count has to be taken inside the callback, because the clean-up has
                    // already run by the time run() returns.
                    whileOpen = rows(c.table, "E042");
                    // The exception must be caught inside runReport: it becomes one message, and
                    // the clean-up still follows.
                    if (fails)
                        throw std::runtime_error("the report window failed");
                },
                [&](ReportDialog &d) {
                    // every member type; the updated feeder still takes the type chosen (the second)
                    if (d.form.has("chkViewAll")) {
                        // Just some of the dialogs have this box, hence the check before touching
                        // it.
                        d.form["chkViewAll"].checked = true;
                        d.form.choose("cmbType", 1);
                    }
                });
            EXPECT_FALSE(closes);
            // The claims of the report's kind were there while its window was open.
            const bool expectsRows = !(c.dialog == QLatin1String("frmReport") && c.type == 2); // no overpaid claim
            // Claim 1002 is paid exactly, 1500 of 1500, and no claim is paid above its benefit, so
            // type 2 of frmReport finds nothing.
            EXPECT_EQ(whileOpen > 0, expectsRows) << c.dialog << " " << c.type;
            EXPECT_EQ(rows(c.table, "E042"), 0) << c.dialog << " " << c.type << (fails ? " (failed)" : "");
            EXPECT_EQ(prompt.requests().size(), fails ? 1 : 0) << c.dialog << " " << c.type;
            if (fails) {
                EXPECT_TRUE(prompt.texts().first().contains("the report window failed"));
            }
            // The prompt is shared by the whole loop; without clearing it the counts above would
            // include earlier cases.
            prompt.clear();
        }
    }
    EXPECT_EQ(rows("Medicare..tbMedRepDailyMedicare", "E099"), otherDaily);
    EXPECT_EQ(rows("Medicare..Medic_Underpaid", "E099"), otherStatus);
}

TEST_P(FeederRowsTest, AFailingFeederIsToldAndItsCleanUpStillRuns)
{
    // A valid feeder call first leaves rows for the clerk, so that the clean-up has something to
    // remove.
    conn().call("Medicare..MedicRep_GetUnPaid", {"03/01/2024", "03/20/2024", "0", "E042"});
    ASSERT_GT(rows("Medicare..Medic_Underpaid", "E042"), 0);
    ReportRun broken = viewerRun("frmView", 5);
    // The text in place of the start date makes the procedure call fail.
    broken.feeders.append(ProcedureCall{"MedicRep_GetUnderPaid", {"not a day", "03/20/2024", "1", "E042"}});
    broken.cleanups.append(ProcedureCall{"MedicRep_DeleteUnderPaid", {"E042"}});
    ui::ScriptedPrompt prompt;
    RecordingTargets windows;
    EXPECT_FALSE(runReport(broken, conn(), "UnderPaid Report"));
    EXPECT_TRUE(windows.calls.isEmpty()); // no window after a failed feeder
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("UnderPaid Report could not be completed."));
    // The rows from the valid call are gone, which shows that the clean-up ran in spite of the
    // failure.
    EXPECT_EQ(rows("Medicare..Medic_Underpaid", "E042"), 0);
    EXPECT_FALSE(QGuiApplication::overrideCursor()); // the pointer is back
}

TEST_P(FeederRowsTest, PaymentStatusByPatientTypeKeepsItsRowsForTheHandOver)
{
    ui::ScriptedPrompt prompt;
    // The answer is set in advance, since the question is asked while runReport is still working.
    prompt.answer(ui::Prompt::Answer::Yes);
    auto d = opened("frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", false}}, testContext(&conn()));
    d->form["chkViewAll"].checked = true;
    RecordingTargets windows;
    EXPECT_TRUE(runReport(d->generate(0), conn(), d->form.caption)); // the hand-over closes the dialog
    // The viewer comes first and the patient list second, opened after the Yes.
    ASSERT_EQ(windows.calls.size(), 2);
    EXPECT_EQ(windows.calls[0].target, "frmView");
    EXPECT_EQ(windows.calls[1].target, "frmMedPaymentByPatient");
    EXPECT_EQ(settingValue(windows.calls[1].settings, "ReportType"), "1");
    EXPECT_TRUE(prompt.asked("Do you want to print Individual Medicare Payment on this category?"));
    // The underpaid claim 1001 waits in the list's rows.
    EXPECT_EQ(conn().scalar("SELECT IDnum FROM Medicare..Medic_Underpaid WHERE UserID = ?", {"E042"}).toString(), "1001");

    // No: the dialog stays open and the list is not opened.
    prompt.answer(ui::Prompt::Answer::No);
    // The same dialog generates again, so the first run's two calls are dropped before counting.
    windows.calls.clear();
    EXPECT_FALSE(runReport(d->generate(0), conn(), d->form.caption));
    EXPECT_EQ(windows.calls.size(), 1);
}

TEST_P(FeederRowsTest, AncillaryLogbookRowsStayUntilTheNextRunOfTheSameLogbook)
{
    // One laboratory charge for claim 1001, so a logbook run yields exactly one row for a clerk.
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES ('1001', 'LB1', 'LB', 350, 1)");
    conn().call("Medicare..MedicRep_LabLogBook", {"03/01/2024", "03/20/2024", "E099"});
    const auto lab = [&](const char *user) {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepLogBook WHERE UserID = ? AND Kind = 'L'", {user}).toInt();
    };
    // The second round is the one that tells replacing from adding: added rows would make the
    // count 2.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(run("frmReportLog", {{"ReportType", 1}}, [](TargetCall &) {}));
        EXPECT_EQ(lab("E042"), 1) << round; // kept after the window, replaced (not doubled) by the next run
    }
    EXPECT_EQ(lab("E099"), 1);
}

TEST_P(FeederRowsTest, AllAndUpdatedFeedersReplaceOnlyTheClerksRows)
{
    db::Connection &c = conn();
    // Counts by the ReportType the procedures store: below, 4 is unpaid, 1 underpaid and 3 fully
    // paid.
    const auto count = [&](const char *user, const char *type) {
        return c.scalar("SELECT COUNT(*) FROM Medicare..Medic_Underpaid WHERE UserID = ? AND ReportType = ?", {user, type}).toInt();
    };
    c.call("Medicare..MedicRep_GetUnPaidAll", {"03/01/2024", "03/20/2024", "2", "E099"});
    // Repeating the calls shows that a feeder replaces its former rows; otherwise the counts would
    // be 2 in the second round.
    for (int round = 0; round < 2; ++round) {
        // every member type: the unpaid out-patient claim of type 1 though type 2 was chosen
        c.call("Medicare..MedicRep_GetUnPaidAll", {"03/01/2024", "03/20/2024", "2", "E042"});
        EXPECT_EQ(count("E042", "4"), 1);
        // updated: by transmittal date, the status of today
        c.call("Medicare..MedicRep_GetUnderPaidUpdated", {"03/01/2024", "03/20/2024", "1", "E042"});
        // This is claim 1001, of member type 1 and paid 2000 of 3000.
        EXPECT_EQ(count("E042", "1"), 1);
        // Claim 1002 has member type 2 and is still found with 0 as the type, so 0 does not narrow
        // the selection.
        c.call("Medicare..MedicRep_GetFullyPaidUpdated", {"03/01/2024", "03/20/2024", "0", "E042"});
        EXPECT_EQ(count("E042", "3"), 1);
    }
    EXPECT_EQ(count("E099", "4"), 1);
    // The in- and out-patient forms of the newer daily deductions.
    c.call("Medicare..MedicRep_IPDailyMedicareNew", {"03/01/2024", "03/20/2024", "E042"});
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedRepDailyMedicare WHERE UserID = 'E042' AND PatientType = 'IN-PATIENT'").toInt(), 2);
    // The same total without the patient type shows that no out-patient row came along.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedRepDailyMedicare WHERE UserID = 'E042'").toInt(), 2);
    c.call("Medicare..MedicRep_OPDailyMedicareNew", {"03/01/2024", "03/20/2024", "E042"});
    // The out-patient feeder replaced the two in-patient rows with the one for 1003B; adding to
    // them would give 3.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedRepDailyMedicare WHERE UserID = 'E042'").toInt(), 1);
}

// A TEST_P body runs only when its suite is instantiated with parameters, which this line does.
INSTANTIATE_DB_TEST(FeederRowsTest);
