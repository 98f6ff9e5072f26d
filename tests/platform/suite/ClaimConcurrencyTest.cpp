// The claim object with two workstations on one database, saves inside larger saves, and opens
// that stop part-way.
#include "platform/db/Schema.h"
#include "platform/suite/ClaimLibrary.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

using suite::ClaimChangedError;
using suite::ClaimLibrary;
using testing_support::DbTest;
using namespace shared::money_literals;

namespace {

// Two workstations: two connections to one database (an SQLite folder, or the PostgreSQL test
// database), each with its own claim object.
class TwoWorkstationsTest : public DbTest {
protected:
    // When the base fixture skips the test, both connections stay null, which TearDown accepts.
    // SQLite gets its own folder and a fresh schema before the second connection opens; the other
    // backend reuses the database behind the fixture's connection.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        if (GetParam() == db::Backend::SQLite) {
            ASSERT_TRUE(folder_.isValid());
            cs_ = QStringLiteral("sqlite:") + folder_.path();
            a_ = db::Connection::connect(cs_);
            server::createSchema(*a_);
        } else {
            cs_ = conn().ConnectionString();
            a_ = db::Connection::connect(cs_);
        }
        b_ = db::Connection::connect(cs_);
        store();
    }
    // Both workstations disconnect before the base fixture is torn down.
    void TearDown() override
    {
        b_.reset();
        a_.reset();
        DbTest::TearDown();
    }

    db::Connection &a() { return *a_; }
    db::Connection &b() { return *b_; }
    int rows(const QString &sql) { return a().scalar(sql).toInt(); }

    // Claim 1001 with one diagnosis line, one physician and its charges.
    void store()
    {
        ClaimLibrary c(&a());
        // Open comes first even for a claim not stored yet. It returns false then, and the result
        // is ignored because the claim is created here.
        c.Open(QStringLiteral("1001"));
        c.HospNum = QStringLiteral("H1");
        c.PatientLastName = QStringLiteral("SANTOS");
        c.PatientFirstName = QStringLiteral("MARIA");
        c.AdmissionDateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
        c.Diagnosis.FinalDiagnoses.Add(1, QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        c.Doctors.Physicians.Add(1, QStringLiteral("DOC ONE"), QStringLiteral("D001"), QStringLiteral("VISIT"),
                                 QDateTime(QDate(2024, 3, 2), QTime(0, 0)), 1500_php, 900_php, 600_php, {}, {});
        c.Amounts.Charges.SetAmounts(1000_php, 2000_php, 300_php, 0_php, 0_php, 500_php, 250_php, 0_php, 0_php, 0_php, 1500_php, 2250_php, 300_php, 0_php,
                                     0_php);
        c.Save();
    }

    // Declared before the connections, so it is destroyed after them and the folder is not removed
    // under an open database.
    QTemporaryDir folder_;
    QString cs_;
    std::unique_ptr<db::Connection> a_, b_;
};

// Both objects open the same stored claim, then save in turn. Whichever saves second holds an
// outdated picture and has to reopen first.
TEST_P(TwoWorkstationsTest, ASaveFromAScreenOpenedBeforeAnotherSaveIsRefusedAndLosesNothingOfThatSave)
{
    ClaimLibrary first(&a());
    ASSERT_TRUE(first.Open(QStringLiteral("1001")));

    // The second workstation adds a diagnosis line and a surgeon.
    ClaimLibrary second(&b());
    ASSERT_TRUE(second.Open(QStringLiteral("1001")));
    second.Diagnosis.FinalDiagnoses.Add(2, QStringLiteral("SEPSIS"), QStringLiteral("A41.9"));
    second.Doctors.Surgeons.Add(1, QStringLiteral("D002"), QStringLiteral("DOC TWO"), QStringLiteral("SURGERY"),
                                QDateTime(QDate(2024, 3, 3), QTime(0, 0)), 5000_php, 3000_php, 2000_php, {}, {});
    second.Save();

    // The first screen still shows the claim without them: its empty grid lines would blank the
    // new diagnosis line and remove the surgeon.
    first.PatientLastName = QStringLiteral("STALE");
    first.Diagnosis.FinalDiagnoses.Add(2, QString(), QString());
    first.Doctors.Surgeons.Add(1, QString(), QString(), QString(), suite::zeroDateTime(), 0_php, 0_php, 0_php, {}, {});
    try {
        first.Save();
        FAIL() << "the stale save went through";
    } catch (const ClaimChangedError &e) {
        // The text is compared in full: it lists what the other save added, and not this object's
        // own edits such as the name STALE.
        EXPECT_EQ(e.message(), "Another workstation saved Claim 1001 after this window showed it, so your changes were not saved: "
                               "diagnosis 2 was added, the surgeon D002 was added.");
    }
    // The refused save must have written nothing at all: the diagnosis and the surgeon survive,
    // and the name is still the one from store().
    EXPECT_EQ(a().scalar("SELECT Diagnosis FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = '2'").toString(), "SEPSIS");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001'"), 2);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = '1001' AND DocType = 'S'"), 1);
    EXPECT_EQ(a().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");

    // Opened again, the first workstation sees both lines and saves; now the second one is behind.
    ASSERT_TRUE(first.Open(QStringLiteral("1001")));
    // Reopening takes the other workstation's save as the new starting point, which is why the
    // next Save is accepted.
    EXPECT_EQ(first.Diagnosis.FinalDiagnoses.Count(), 2);
    EXPECT_EQ(first.Doctors.Surgeons.Item(1).DoctorCode, "D002");
    first.PatientLastName = QStringLiteral("SANTOS-REYES");
    first.Save();
    // The two edits touch different fields, a charge here and the patient's name there, yet the
    // save is refused: the check covers the claim as a whole, not field by field.
    second.Amounts.Charges.ActualOutside = 99_php;
    EXPECT_THROW(second.Save(), ClaimChangedError);
    EXPECT_EQ(b().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS-REYES");
    // Still the zero written by store(), so the 99 never reached the table.
    EXPECT_DOUBLE_EQ(b().scalar("SELECT ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = '1001'").toDouble(), 0);
}

// Neither object finds a stored claim, so both try to create number 3001. The first save is held
// open inside a transaction while a thread attempts the second.
TEST_P(TwoWorkstationsTest, TwoFirstSavesOfANewClaimTakeTurnsAndTheLaterOneIsRefused)
{
    auto fill = [](ClaimLibrary &c, const QString &name) {
        c.HospNum = QStringLiteral("H2");
        c.PatientLastName = name;
        c.Diagnosis.FinalDiagnoses.Add(1, name + QStringLiteral(" ONE"), QString());
        c.Diagnosis.FinalDiagnoses.Add(2, name + QStringLiteral(" TWO"), QString());
        // The code takes the name's first letter, D00F for FIRST and D00S for SECOND, so the two
        // saves bring different physicians.
        c.Doctors.Physicians.Add(1, name, QStringLiteral("D00") + name.left(1), QString(), suite::unsetClaimDateTime(), 10_php, 0_php, 0_php, {}, {});
    };
    ClaimLibrary first(&a());
    ASSERT_FALSE(first.Open(QStringLiteral("3001")));
    fill(first, QStringLiteral("FIRST"));

    std::atomic<bool> opened{false};
    std::atomic<bool> refused{false};
    // A plain string written by the thread, so it is read only after join(). The two flags are
    // atomic because opened is polled while the thread runs.
    QString otherError;
    // Declared outside the transaction so that it can be joined after the commit. Joining inside
    // would hang: the thread's save waits for that same transaction to end.
    std::thread other;
    // The first workstation's save is still open when the second one opens the new claim and saves.
    a().transaction([&] {
        first.Save();
        other = std::thread([&] {
            auto c = db::Connection::connect(cs_);
            ClaimLibrary second(c.get());
            // The first save is not committed yet, so this connection does not see it and opens
            // the claim as new.
            EXPECT_FALSE(second.Open(QStringLiteral("3001")));
            fill(second, QStringLiteral("SECOND"));
            // Set after the open and before the save, so the outer transaction cannot commit until
            // this object has taken the claim for a new one.
            opened = true;
            try {
                second.Save();
            } catch (const ClaimChangedError &e) {
                refused = true;
                otherError = e.message();
            } catch (const db::Error &e) {
                // Any other database error leaves refused false, and its text appears in the
                // failure output.
                otherError = e.message();
            }
        });
        while (!opened)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Gives the second save time to start and block while the first is uncommitted. Should it
        // start later, it is still refused, since it opened the claim before the commit.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    other.join();
    // Refused for the first save, not failed on the claim row's key: it waited its turn.
    EXPECT_TRUE(refused) << otherError.toStdString();
    EXPECT_EQ(otherError, "Another workstation saved Claim 3001 after this window showed it, so your changes were not saved: it was stored "
                          "there as a new claim.");
    // One patient row, two diagnosis lines and one physician are exactly what the first save
    // wrote, so nothing of the second was mixed in.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '3001'"), 1);
    EXPECT_EQ(a().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '3001'").toString(), "FIRST");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '3001'"), 2);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '3001' AND Diagnosis LIKE 'SECOND%'"), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = '3001'"), 1);
}

INSTANTIATE_DB_TEST(TwoWorkstationsTest);

// ---------------------------------------------------------------------------------------------
class ClaimSaveStateTest : public DbTest {
protected:
    // The stored claim has both a physician and charges, so a half-finished open has something
    // real to lose.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        ClaimLibrary c(&conn());
        c.Open(QStringLiteral("1001"));
        c.HospNum = QStringLiteral("H1");
        c.PatientLastName = QStringLiteral("SANTOS");
        c.Doctors.Physicians.Add(1, QStringLiteral("DOC ONE"), QStringLiteral("D001"), QString(), suite::unsetClaimDateTime(), 1500_php, 900_php, 600_php, {}, {});
        // The tests read two of these back by column: the first amount, 1000, as MedRoomBoard and
        // the eleventh, 1500, as ActualRoomBoard.
        c.Amounts.Charges.SetAmounts(1000_php, 2000_php, 300_php, 0_php, 0_php, 500_php, 250_php, 0_php, 0_php, 0_php, 1500_php, 2250_php, 300_php, 0_php,
                                     0_php);
        c.Save();
    }
    double stored(const char *column)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; callers pass
        // literals.
        return conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedClaim WHERE IDNum = '1001'").arg(QLatin1String(column))).toDouble();
    }
};

// Renaming the doctors' table makes the open fail midway with a database error. The object stays
// usable afterwards, but must refuse to save until a later open succeeds.
TEST_P(ClaimSaveStateTest, AClaimWhoseOpenStoppedPartWayIsNeverSavedOverTheStoredOne)
{
    // The doctors are read before the charges: the open stops with the charges unread (zero).
    conn().execute("ALTER TABLE Medicare..tbMedDoctors RENAME TO tbMedDoctorsAway");
    ClaimLibrary c(&conn());
    EXPECT_THROW(c.Open(QStringLiteral("1001")), db::Error);
    EXPECT_FALSE(c.isOpenComplete());
    // This zero is what a save would have put over the stored 1500.
    EXPECT_EQ(c.Amounts.Charges.ActualRoomBoard, 0_php);
    c.PatientLastName = QStringLiteral("CHANGED");
    try {
        c.Save();
        FAIL() << "a half-opened claim was saved";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), "Claim 1001 was not opened completely (reading it stopped on a database error), so it is not saved: the parts "
                               "not read would be stored empty. Open the claim again.");
    }
    EXPECT_DOUBLE_EQ(stored("ActualRoomBoard"), 1500);
    EXPECT_DOUBLE_EQ(stored("MedRoomBoard"), 1000);
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");

    // Once an open completes, the claim saves again.
    conn().execute("ALTER TABLE Medicare..tbMedDoctorsAway RENAME TO tbMedDoctors");
    // The same object is opened again, not a new one, so a completed open has to clear the
    // incomplete state the failed one left.
    ASSERT_TRUE(c.Open(QStringLiteral("1001")));
    EXPECT_TRUE(c.isOpenComplete());
    EXPECT_EQ(c.Amounts.Charges.ActualRoomBoard, 1500_php);
    c.PatientLastName = QStringLiteral("CHANGED");
    c.Save();
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "CHANGED");
    EXPECT_DOUBLE_EQ(stored("ActualRoomBoard"), 1500);
}

// Save() succeeds inside an outer transaction that then rolls back. The object has to return to
// its state before the save, or it would hold a version the database never kept.
TEST_P(ClaimSaveStateTest, ASaveUndoneByTheLargerSaveAroundItIsForgottenByTheObject)
{
    ClaimLibrary c(&conn());
    ASSERT_TRUE(c.Open(QStringLiteral("1001")));
    // Taken before the save, to compare with the version after the rollback.
    const qint64 opened = c.version();
    c.PatientLastName = QStringLiteral("REYES");
    EXPECT_THROW(conn().transaction([&] {
        c.Save();
        throw db::Error(QStringLiteral("a later step of the screen's save failed"));
    }),
                 db::Error);
    EXPECT_EQ(c.version(), opened);
    // The edit is still pending in the object, so it can be saved again.
    EXPECT_TRUE(c.isModified());
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");

    // Still counted as the claim it opened: another save in between is caught...
    ClaimLibrary other(&conn());
    ASSERT_TRUE(other.Open(QStringLiteral("1001")));
    other.PatientFirstName = QStringLiteral("ANA");
    // This commits and moves the stored claim past the version c went back to, so the save of c
    // below is refused.
    other.Save();
    EXPECT_THROW(c.Save(), ClaimChangedError);
    // ...and without one, the retried save stores the change.
    ASSERT_TRUE(c.Open(QStringLiteral("1001")));
    c.PatientLastName = QStringLiteral("REYES");
    // This time the outer transaction commits. The reopen picked up ANA from the other save, so
    // both that first name and REYES end up stored.
    conn().transaction([&] { c.Save(); });
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "REYES");
    EXPECT_EQ(conn().scalar("SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "ANA");
    // The change counts as saved once the surrounding transaction has gone through, in contrast to
    // the rolled-back case above.
    EXPECT_FALSE(c.isModified());
}

INSTANTIATE_DB_TEST(ClaimSaveStateTest);

} // namespace
