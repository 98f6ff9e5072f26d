/*
 * Exercises UserStore directly on a test database: users are created, signed in, checked as
 * supervisors and given new passwords, and the stored rows are read to see what became of the
 * password. The database users come from one helper and differ in ID, department and right codes,
 * which are what the sign-in and supervisor checks turn on. The closing timing test needs no
 * database, but it reads the same static rounds setting that the fixture changes and puts back.
 */
#include "platform/db/Connection.h"
#include "platform/suite/UserStore.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <cstdio>

using suite::NewUser;
using suite::UserStore;
using testing_support::DbTest;

namespace {

class UserStoreTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        UserStore::setDefaultRounds(2000);
    }
    void TearDown() override
    {
        // The timing test at the end measures the static default, so leaving 2000 in place would
        // have it time the wrong strength.
        UserStore::setDefaultRounds(120000);
        DbTest::TearDown();
    }
    NewUser user(const QString &id, const QString &dept, const QString &r1 = {}, const QString &r2 = {})
    {
        NewUser u;
        u.EmployeeID = id;
        u.LastName = QStringLiteral("Dela Cruz");
        u.FirstName = QStringLiteral("Juan");
        u.Initial = QStringLiteral("JDC");
        u.DepartmentID = dept;
        u.RightCode1 = r1;
        u.RightCode2 = r2;
        return u;
    }
};

TEST_P(UserStoreTest, PasswordsAreStoredOnlyAsSaltedHashes)
{
    UserStore store(conn());
    EXPECT_FALSE(store.hasUsers());
    store.createUser(user("U1", "8"), "s3cret-pass");
    store.createUser(user("U2", "8"), "s3cret-pass");
    EXPECT_TRUE(store.hasUsers());

    // Every column is fetched, so the scan for the password below also covers a column added to
    // the table later.
    const db::Recordset rs = conn().open("SELECT * FROM Password..tbpasswordmain ORDER BY EmployeeId");
    ASSERT_EQ(rs.RecordCount(), 2);
    for (const QVariantList &row : rs.rows())
        for (const QVariant &v : row)
            EXPECT_FALSE(db::valueText(v).contains("s3cret")) << "a stored value holds the password";
    EXPECT_FALSE(rs.fieldNames().contains("Password", Qt::CaseInsensitive));
    // The same password under two salts gives two hashes.
    EXPECT_NE(rs.valueAt(0, "PasswordHash"), rs.valueAt(1, "PasswordHash"));
    EXPECT_NE(rs.valueAt(0, "PasswordSalt"), rs.valueAt(1, "PasswordSalt"));
    // The rounds set in SetUp are kept with the row; the hash can be recomputed only with that
    // same number.
    EXPECT_EQ(rs.valueAt(0, "PasswordRounds").toInt(), 2000);
    // A hash is PBKDF2-SHA256 of the password with the stored salt.
    const QByteArray salt = QByteArray::fromBase64(rs.valueAt(0, "PasswordSalt").toString().toLatin1());
    EXPECT_EQ(UserStore::deriveKey("s3cret-pass", salt, 2000).toBase64(), rs.valueAt(0, "PasswordHash").toString().toLatin1());
}

TEST_P(UserStoreTest, VerifyChecksPasswordAndDepartment)
{
    UserStore store(conn());
    store.createUser(user("CLERK", "8"), "clerk-pass");
    store.createUser(user("NURSE", "12"), "nurse-pass");
    store.createUser(user("ADMIN", "00"), "admin-pass");
    // NURSE now has two departments, 12 from creation and 8 with its own initials and rights.
    store.setDepartment("NURSE", "8", "NR", "X", false);

    // A sign-in needs the ID, the exact password and a department the user has. ADMIN, filed under
    // 00, passes for 8 and 46 alike, and the ID with quotes in it matches no user.
    struct Case {
        const char *id, *password, *dept;
        bool ok;
    } cases[] = {
        {"CLERK", "clerk-pass", "8", true},   {" CLERK ", "clerk-pass", "8", true}, {"CLERK", "Clerk-pass", "8", false},
        {"CLERK", "", "8", false},            {"CLERK", "clerk-pass", "12", false}, {"clerk", "clerk-pass", "8", true}, // one ID whatever its case
        {"NOBODY", "clerk-pass", "8", false}, {"NURSE", "nurse-pass", "8", true},   {"NURSE", "nurse-pass", "12", true},
        {"ADMIN", "admin-pass", "8", true},   {"ADMIN", "admin-pass", "46", true},  {"CLERK' OR '1'='1", "x", "8", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.verifyUser(c.id, c.password, c.dept).has_value(), c.ok) << c.id << " / " << c.password << " / " << c.dept;

    const auto nurse = store.verifyUser("NURSE", "nurse-pass", "8");
    ASSERT_TRUE(nurse);
    // NR belongs to department 8; the initials given at creation were JDC.
    EXPECT_EQ(nurse->Initial, "NR");
    EXPECT_TRUE(nurse->hasRight("X"));
    EXPECT_EQ(nurse->fullName(), "Dela Cruz, Juan");

    // An inactive user cannot sign in.
    conn().execute("UPDATE Password..tbpasswordmain SET Active = 0 WHERE EmployeeId = ?", {"CLERK"});
    EXPECT_FALSE(store.verifyUser("CLERK", "clerk-pass", "8"));
}

TEST_P(UserStoreTest, SupervisorNeedsDepartmentAndBothRightCodes)
{
    UserStore store(conn());
    store.createUser(user("SUP", "8", "A", "S"), "sup-pass-1");
    store.createUser(user("HALF", "8", "A", ""), "half-pass");
    store.createUser(user("OTHER", "46", "A", "S"), "other-pass");
    // One match in the list is enough: SUP has only 8. OTHER holds both codes but has 46, so it
    // fails here and passes when the list is 46.
    const QStringList claims{"8", "00", "PHC"};
    EXPECT_TRUE(store.verifySupervisor("SUP", "sup-pass-1", claims));
    EXPECT_FALSE(store.verifySupervisor("SUP", "wrong-pass", claims));
    EXPECT_FALSE(store.verifySupervisor("HALF", "half-pass", claims));
    EXPECT_FALSE(store.verifySupervisor("OTHER", "other-pass", claims));
    EXPECT_TRUE(store.verifySupervisor("OTHER", "other-pass", {"46"}));
}

TEST_P(UserStoreTest, CreateRefusesBadInputAndPasswordsChange)
{
    UserStore store(conn());
    store.createUser(user("U1", "8"), "first-pass");
    EXPECT_THROW(store.createUser(user("U1", "8"), "another-pass"), suite::UserStoreError);
    EXPECT_THROW(store.createUser(user("  ", "8"), "another-pass"), suite::UserStoreError);
    EXPECT_THROW(store.createUser(user("U2", "8"), "short"), suite::UserStoreError);
    // The refused creation left no user behind.
    EXPECT_FALSE(store.find("U2"));

    store.setPassword("U1", "second-pass");
    EXPECT_FALSE(store.verifyUser("U1", "first-pass"));
    EXPECT_TRUE(store.verifyUser("U1", "second-pass"));
    // An unknown ID throws here, where verifyUser merely returns an empty result.
    EXPECT_THROW(store.setPassword("NOBODY", "second-pass"), suite::UserStoreError);
}

INSTANTIATE_DB_TEST(UserStoreTest);

TEST(UserStoreRounds, DefaultStrengthIsFastEnoughForASignIn)
{
    QElapsedTimer t;
    t.start();
    UserStore::deriveKey("a password", QByteArray(16, 's'), UserStore::defaultRounds());
    // The limit is in elapsed milliseconds, so the result depends on the machine and its load as
    // well as on the rounds.
    EXPECT_LT(t.elapsed(), 3000);
    std::printf("PBKDF2 with %d rounds: %lld ms\n", UserStore::defaultRounds(), (long long)t.elapsed());
}

} // namespace
