/*
 * Runs the activity log and user look-up functions against a test database and checks the rows and
 * answers they give. SaveLog is read back through plain SQL, with the connection's clock fixed so
 * the stored time can be compared exactly. The look-ups are called first with an explicit
 * connection and user, then in the shorthand forms, which need an active user set beforehand.
 */
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "server/Database.h"
#include "shared/ActivityLog.h"
#include "support/TestDatabase.h"

using testing_support::DbTest;

namespace {

class ActivityLogTest : public DbTest {};

TEST_P(ActivityLogTest, SaveLogWritesOneRowWithServerTime)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(14, 30, 5));
    conn().setFixedNow(now);
    shared::SaveLog(conn(), "CLERK01", "Print Patient's Logs", "12345");
    shared::SaveLog(conn(), "CLERK01", "Open Payment Entry", {});
    // Descending order puts "Print Patient's Logs" before "Open Payment Entry", so the first
    // record read below is the one with IDNum 12345.
    const db::Recordset rs = conn().open("SELECT userid, remarks, loginperiod, IDNum FROM Medicare..tbMedLogs ORDER BY remarks DESC");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.text("userid"), "CLERK01");
    EXPECT_EQ(rs.text("remarks"), "Print Patient's Logs");
    EXPECT_EQ(rs.toDateTime("loginperiod"), now);
    EXPECT_EQ(rs.text("IDNum"), "12345");
    // A missing patient number is stored as an empty string, not NULL; the two counts tell these
    // apart.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = ''").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum IS NULL").toInt(), 0);
    // The table keeps the four columns in their order, so a positional insert works.
    conn().execute("INSERT INTO Medicare..tbMedLogs VALUES (?, ?, ?, ?)", {"SUP01", "Override", now, ""});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), 3);
}

TEST_P(ActivityLogTest, UserLookUps)
{
    db_->loadSample({QStringLiteral("sample-pass-1")});
    EXPECT_EQ(shared::GetUserName(conn(), "CLERK01"), "Clerk, Sample One");
    EXPECT_EQ(shared::GetUserName(conn(), "NOBODY"), "");
    EXPECT_EQ(shared::GetUserInitial(conn(), " SUP01 "), "SS");
    EXPECT_EQ(shared::GetUserInitial(conn(), "NOBODY"), "");

    // Rights as the rights screen stores them: one row per employee and menu.
    conn().call("Medic_SaveUserRights", {"CLERK01", "211", 1});
    // A row holding 0 refuses the menu just as having no row does.
    conn().call("Medic_SaveUserRights", {"CLERK02", "211", 0});
    EXPECT_TRUE(shared::HasMenuRight(conn(), "CLERK01 ", "211"));
    EXPECT_FALSE(shared::HasMenuRight(conn(), "CLERK02", "211"));
    EXPECT_FALSE(shared::HasMenuRight(conn(), "NOBODY", "211"));

    // The signed-in user's shorthands.
    auto account = std::make_unique<suite::UserAccount>(&conn());
    suite::UserStore store(conn());
    account->signInAs(*store.find("CLERK01", "8"));
    suite::setActiveUser(std::move(account));
    EXPECT_TRUE(shared::HasMenuRight("211"));
    EXPECT_EQ(shared::GetUserInitial(), "SC1");
    // A row in a lower department does not take the place of the signed-in department's.
    conn().execute("INSERT INTO Password..tbPasswordMaster (EmployeeID, DepartmentID, Initial) VALUES (?, ?, ?)",
                   {"CLERK01", "00", "XX"});
    suite::ActiveUser()->PasswordDeptCode = QStringLiteral("8");
    EXPECT_EQ(shared::GetUserInitial(), "SC1");
    EXPECT_EQ(shared::GetUserInitial(conn(), "CLERK01", "00"), "XX");
    // "PHC" gets the initial of the "00" row, not the "SC1" of department "8".
    EXPECT_EQ(shared::GetUserInitial(conn(), "CLERK01", "PHC"), "XX");
    shared::SaveUserLog("Open Automatic Computation", " 777 ");
    EXPECT_EQ(conn().scalar("SELECT userid FROM Medicare..tbMedLogs WHERE IDNum = '777'").toString(), "CLERK01");
    // The account was built on this test's connection, so it must not stay active for later tests.
    suite::setActiveUser(nullptr);
}

INSTANTIATE_DB_TEST(ActivityLogTest);

} // namespace
