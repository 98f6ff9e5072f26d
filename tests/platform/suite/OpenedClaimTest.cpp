// The stale-claim check that every window saving a claim's rows goes through, with two
// workstations on one database.
#include "platform/suite/ClaimColumnNames.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/ClaimRows.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

using suite::ClaimChangedError;
using suite::OpenedClaim;
using testing_support::DbTest;

namespace {

// Claim 1001 as an earlier version stored it: no save counter (NULL).
class OpenedClaimTest : public DbTest {
protected:
    // The second connection that otherWorkstation() opens has to see the rows written through
    // conn(), so the fixture asks for a database both can reach.
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp leaves that function alone and not this one; without the return
        // the inserts below would still run for a skipped test.
        if (IsSkipped())
            return;
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, RowVersion) VALUES ('1001', 'H1', 'SANTOS', NULL)");
        conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('1001', '1', 'PNEUMONIA', 'J18.9')");
    }
    // Reads the stored row afresh through this window's connection, so the tests compare what the
    // database holds and not what an OpenedClaim has noted.
    QString lastName() { return conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(); }
};

// What another workstation's save did to the claim after this window opened it, and whether this
// window's save then goes through or is refused naming every change.
TEST_P(OpenedClaimTest, ASaveGoesThroughAfterASaveElsewhereThatChangedNothingAndIsRefusedAfterOneThatChangedTheClaim)
{
    // One round of the table: the statements in sql run on the other connection, then this window
    // tries to save. A stamp in UpdateDate, or a diagnosis that comes back as 'PNEUMONIA ' with a
    // trailing blank, must count as no change, while a change in a row of another table, such as a
    // payment, must be refused like one in the claim's own row.
    struct Case {
        const char *what;
        QStringList sql; // what the other workstation's save writes (nothing: a save with no change)
        QString refusal; // empty: this save goes through
        // With the counter left as it was, the change shows in the rows alone. "The last name
        // changed at once" must still be refused, so an equal counter is not enough to let a save
        // through.
        bool atOnce = false; // written at once, without a save of the claim (its counter stays)
    } cases[] = {
        {"saved with no change", {}, {}},
        {"the same values written again, stamped", {"UPDATE Medicare..tbMedPatient SET LastName = 'SANTOS', UpdateDate = '2024-05-01 10:00:00' WHERE IDNum = '1001'"}, {}},
        {"a diagnosis deleted and added again as it was",
         {"DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001'",
          "INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('1001', '1', 'PNEUMONIA ', 'J18.9')"},
         {}},
        {"the last name changed", {"UPDATE Medicare..tbMedPatient SET LastName = 'REYES' WHERE IDNum = '1001'"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: the last name is now \"REYES\"."},
        {"a diagnosis added", {"INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('1001', '2', 'ASTHMA')"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: diagnosis 2 was added."},
        {"a payment recorded",
         {"INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, Tax) VALUES ('1001', 1, 'OR1', 1500, 0)"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: payment 1 was added."},
        {"the claim deleted", {"DELETE FROM Medicare..tbMedPatient WHERE IDNum = '1001'"},
         "Another workstation deleted Claim 1001 after this window showed it, so your changes were not saved."},
        {"a diagnosis deleted at once", {"DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001'"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: diagnosis 1 was deleted.", true},
        {"the last name changed at once", {"UPDATE Medicare..tbMedPatient SET LastName = 'REYES' WHERE IDNum = '1001'"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: the last name is now \"REYES\".", true},
        {"the same values written again at once", {"UPDATE Medicare..tbMedPatient SET LastName = 'SANTOS' WHERE IDNum = '1001'"}, {}, true},
        // each column by the name the clerk knows it by, never by its own
        {"printed, transmitted and TB-DOTS answered",
         {"UPDATE Medicare..tbMedPatient SET isForm2Printed = 1, Form2Printed = '12', isTBDotsPatient = 0, TransmittalNum = '8' WHERE IDNum = '1001'"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: the claim form 2 printed mark is now \"yes\", "
         "the claim form 2 sheets printed is now \"12\", the TB-DOTS patient mark is now \"no\", the transmittal number is now \"8\"."},
        {"a transmittal number taken off, the charges and the footer written",
         {"UPDATE Medicare..tbMedPatient SET TransmittalNum = NULL WHERE IDNum = '1001'",
          "INSERT INTO Medicare..tbMedFooterRemarks (IDNum, FooterRemarks) VALUES ('1001', 'Balance payable at the cashier.')",
          "UPDATE Medicare..tbMedDiagnosis SET RVSCode = '44950', Laterality = 'L' WHERE IDNum = '1001'"},
         "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: the transmittal number is now empty, "
         "the RVS code of diagnosis 1 is now \"44950\", the laterality of diagnosis 1 is now \"L\", the statement's footer was added."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The rounds share one claim and their saves are committed, so each starts by putting back
        // every table the cases write to. Left over from an earlier round, diagnosis 2 or the
        // footer would be noted by here.open(), and adding it again would not show as that round's
        // change.
        conn().execute("DELETE FROM Medicare..tbMedPatient WHERE IDNum = '1001'");
        conn().execute("DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001'");
        conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('1001', '1', 'PNEUMONIA', 'J18.9')");
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
        conn().execute("DELETE FROM Medicare..tbMedFooterRemarks WHERE IDNum = '1001'");
        // The transmittal number starts at '7' so that the cases can turn it to '8' or take it
        // off; setting it to NULL in the row SetUp wrote would change nothing.
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, RowVersion, TransmittalNum) VALUES ('1001', 'H1', 'SANTOS', NULL, '7')");
        OpenedClaim here;
        // This window must open before the other workstation writes: what it notes here is what
        // its save is later compared with.
        here.open(conn(), QStringLiteral("1001"));
        // A NULL RowVersion reads as 0, which must not be taken for a claim that is missing.
        EXPECT_EQ(here.version(), 0) << "a claim without a save counter is a stored claim";
        {
            // The block closes the other workstation's connection before this window saves.
            // OpenedClaim there is declared after the connection it was opened on, so it is
            // destroyed first.
            auto other = otherWorkstation();
            OpenedClaim there;
            // The blanks around the number check that the other window still gets claim 1001 from
            // it.
            there.open(*other, QStringLiteral(" 1001 "));
            // An empty sql list makes this a save that writes nothing, which must not make this
            // window's noted claim stale.
            const auto writes = [&] {
                for (const QString &sql : k.sql)
                    other->execute(sql);
            };
            // At once means a bare transaction with no OpenedClaim involved, so nothing moves the
            // counter; the other branch goes through the full check and count.
            if (k.atOnce)
                other->transaction(writes);
            else
                there.save(*other, writes);
        }
        // Taken after the other workstation's writes, so a refused save is measured against their
        // result: where the name became REYES, REYES has to stay, not SANTOS.
        const QString before = lastName();
        try {
            // The write is handed over as a function so that it belongs to the save: on a refusal
            // CRUZ must not reach the row.
            here.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET LastName = 'CRUZ' WHERE IDNum = '1001'"); });
            // Reached when save() did not throw, so a case with a refusal text fails here. The
            // reverse, a refusal nobody expected, fails in the handler, where the message is
            // compared with an empty text.
            EXPECT_TRUE(k.refusal.isEmpty()) << "went through";
            EXPECT_EQ(lastName(), "CRUZ");
        } catch (const ClaimChangedError &e) {
            EXPECT_EQ(e.message(), k.refusal);
            EXPECT_EQ(lastName(), before) << "nothing written";
        }
    }
}

// A window's note of the claim has to move on with its own committed saves, and back with a save
// that is rolled back. The two windows take turns at being the stale one, which shows both sides
// on one claim.
TEST_P(OpenedClaimTest, ItsOwnSavesGoOnAndARolledBackSaveKeepsWhatWasNoted)
{
    auto other = otherWorkstation();
    OpenedClaim here, there;
    // Both windows note the same state, last name SANTOS, before either saves.
    here.open(conn(), QStringLiteral("1001"));
    there.open(*other, QStringLiteral("1001"));
    there.save(*other, [&] { other->execute("UPDATE Medicare..tbMedPatient SET LastName = 'REYES' WHERE IDNum = '1001'"); });
    // The first save changed the last name, yet this one is not refused: after its own save the
    // window compares with REYES, not with the SANTOS it opened.
    EXPECT_NO_THROW(there.save(*other, [&] { other->execute("UPDATE Medicare..tbMedPatient SET FirstName = 'ANA' WHERE IDNum = '1001'"); }));
    // The save has nothing to write and is refused all the same, because the check looks at what
    // changed in the database and not at what this window would overwrite.
    EXPECT_THROW(here.save(conn(), [] {}), ClaimChangedError);

    // A save rolled back after it counted (inside a larger save that failed) keeps what it had
    // noted: the next save goes through.
    here.open(conn(), QStringLiteral("1001"));
    // Opening again notes REYES and the present counter; this is the number the rollback below
    // must bring back.
    const qint64 before = here.version();
    // The inner save finishes and counts, then the error leaves the outer transaction and takes
    // the rows back with it. The version differs inside and must equal the earlier one afterwards,
    // or the window would hold a state that was never committed.
    EXPECT_THROW(conn().transaction([&] {
        here.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET LastName = 'LOST' WHERE IDNum = '1001'"); });
        EXPECT_NE(here.version(), before);
        throw db::Error(QStringLiteral("failed"));
    }),
                 db::Error);
    EXPECT_EQ(here.version(), before);
    EXPECT_EQ(lastName(), "REYES");
    EXPECT_NO_THROW(here.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET LastName = 'CRUZ' WHERE IDNum = '1001'"); }));
    // ... and the window opened before it is refused, naming the change.
    try {
        // This window last noted REYES and ANA, both from its own saves. Its list of changes
        // therefore holds just the last name, now CRUZ; neither its own first name nor the rolled
        // back LOST may appear in it.
        there.save(*other, [] {});
        ADD_FAILURE() << "went through";
    } catch (const ClaimChangedError &e) {
        // changes() gives the bare parts, without the sentence that message() builds around them.
        EXPECT_EQ(e.changes(), QStringList{QStringLiteral("the last name is now \"CRUZ\"")});
    }
}

// A save notes the claim as its whole transaction leaves it, and compares it once: a write after
// the count, or before a later step's check, is this save's own, so its next save goes through.
TEST_P(OpenedClaimTest, ASaveNotesAndComparesTheClaimAsItsWholeTransactionWritesIt)
{
    OpenedClaim here;
    here.open(conn(), QStringLiteral("1001"));
    conn().transaction([&] {
        // Checks the claim at the start of the transaction, ahead of the first write. The save
        // further down must rely on this check.
        here.lockUnchanged(conn());
        // Written between the check and the save. If save() compared again, it would find CRUZ
        // where SANTOS was noted and refuse the window's own change.
        conn().execute("UPDATE Medicare..tbMedPatient SET LastName = 'CRUZ' WHERE IDNum = '1001'");
        here.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET FirstName = 'ANA' WHERE IDNum = '1001'"); });
        // Written after the save has counted. A note taken at the count would lack diagnosis 2,
        // and the next save would be refused because "diagnosis 2 was added".
        conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('1001', '2', 'ASTHMA')");
    });
    EXPECT_NO_THROW(here.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET MiddleName = 'B.' WHERE IDNum = '1001'"); }));
    // CRUZ, ANA and B. come from three separate writes: before the save, inside it, and in the
    // save that followed. Joining with a NULL gives NULL, so one lost write would empty the whole
    // text.
    EXPECT_EQ(conn().scalar("SELECT LastName || FirstName || MiddleName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "CRUZANAB.");
}

TEST_P(OpenedClaimTest, TheOneRefusalText)
{
    // Must exist before the message is shown, since it records the request in place of a person
    // answering it.
    ui::ScriptedPrompt prompt;
    // The error is built by hand, so the text is tested without a second workstation. The prompt
    // adds to the error's own message that the claim is shown again and the changes have to be
    // made again.
    suite::showClaimChanged(ClaimChangedError(QStringLiteral("1001"), {QStringLiteral("the last name is now \"REYES\"")}, false));
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes were not "
                                                        "saved: the last name is now \"REYES\". It is shown again as stored now; make your changes "
                                                        "again and save."));
    EXPECT_EQ(prompt.requests()[0].title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Warning);
}

// Every column of every table the claim's check compares has a plain name of its own: the refusal
// never names a column by its own word ("the Form2Printed", "the transmittal num").
TEST(ClaimColumnNamesTest, EveryComparedColumnGoesByAPlainNameOfItsOwn)
{
    const QVector<suite::ComparedColumn> columns = suite::comparedClaimColumns();
    // Stops the test when the list is too short; over an empty list the loop below would pass
    // without checking anything.
    ASSERT_GT(columns.size(), 250) << "the claim, its sections and the admission";
    QSet<QString> tables;
    for (const suite::ComparedColumn &c : columns) {
        SCOPED_TRACE((c.table + QLatin1Char('.') + c.column).toStdString());
        tables << c.table;
        const QString name = suite::claimColumnName(c.table, c.column);
        EXPECT_FALSE(name.isEmpty()) << "no plain name";
        // The caption departs from the plain name where two columns of one table share that name,
        // so equality shows the name is unique within its table.
        EXPECT_EQ(c.caption, name) << "another column of the table reads alike";
    }
    // The count above could still be met with a whole table left out, so these are looked for by
    // name.
    for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedConfinementInfo", "tbMedMaternity", "tbMedActual", "tbMedPayment", "tbPatient", "tbOutPatient"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(table))) << table;
}

INSTANTIATE_DB_TEST(OpenedClaimTest);

} // namespace
