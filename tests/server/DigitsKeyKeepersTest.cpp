// The member number's digits key on both backends: the database function gives the program's key
// for every form a number may be stored in (the format characters that show nothing read as the
// blanks they stand for, of every plane); and where what keeps the key is gone (a file restored
// without the triggers the program made there, a trigger dropped by hand), rows written meanwhile
// with a wrong key or none get theirs at the next start, which makes the keepers again.
#include "platform/db/Digits.h"
#include "platform/db/Schema.h"
#include "platform/suite/MemberNumber.h"
#include "server/Database.h"
#include "support/Sqlite3Tool.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class DigitsKeyKeepersTest : public testing_support::DbTest {
protected:
    bool sharedDatabase() const override { return true; }
    // Statements of another program: the sqlite3 tool on the Medicare file, or another session.
    void otherProgram(const QString &statements)
    {
        if (GetParam() == db::Backend::SQLite) {
            const QString file = QDir(conn().ConnectionString().mid(QStringLiteral("sqlite:").size())).filePath(QStringLiteral("Medicare.db"));
            const testing_support::ToolRun r = testing_support::sqlite3Tool(file, statements);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            ASSERT_TRUE(r.err.isEmpty()) << r.err.toStdString();
            return;
        }
        const std::unique_ptr<db::Connection> other = otherWorkstation();
        QSqlQuery q(other->database());
        for (const QString &s : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QString keyOf(const char *table, const QString &where)
    {
        return conn().scalar(QStringLiteral("SELECT MemberDigits FROM Medicare..%1 WHERE %2").arg(QLatin1String(table), where)).toString();
    }
};

TEST_P(DigitsKeyKeepersTest, TheDatabaseFunctionGivesTheProgramsKeyForEveryFormatCharacter)
{
    struct Case {
        QString text, key;
    };
    const QString d = QStringLiteral("190765432108");
    const Case cases[] = {
        {QChar(0xFEFF) + QStringLiteral("19-076543210-8"), d},                         // byte-order mark before
        {QStringLiteral("19-0765") + QChar(0x200B) + QStringLiteral("43210-8"), d},    // zero-width space
        {QStringLiteral("19") + QChar(0x00AD) + QStringLiteral("076543210") + QChar(0x00AD) + QStringLiteral("8"), d}, // soft hyphens
        {QChar(0x2060) + d + QChar(0x200C) + QChar(0x200D) + QChar(0x200E), d},       // word joiner, zero-width (non-)joiner, direction mark
        {QChar(0x0600) + d + QChar(0x061C), d},                                        // Arabic number sign, letter mark
        {d + QString::fromUcs4(U"\U000E0001\U000E0031\U000E007F"), d},                  // language tag, tag digit, cancel tag
        {QString::fromUcs4(U"\U0001D173") + d + QString::fromUcs4(U"\U0001BCA0"), d},  // musical and shorthand format controls
        {QStringLiteral("19-07A") + QChar(0x200B), QStringLiteral("1907A")},            // a letter stays
        {QString(QChar(0xFEFF)), QString()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(shared::numberDigits(k.text), k.key);
        EXPECT_EQ(db::valueText(conn().scalar("SELECT NumberDigits(?)", {k.text})), k.key);
        EXPECT_EQ(suite::isCompleteMemberNumber(k.text), k.key == d);
    }
}

TEST_P(DigitsKeyKeepersTest, RowsWrittenWhileTheKeepersWereGoneGetTheirKeyAtTheNextStart)
{
    const bool lite = GetParam() == db::Backend::SQLite;
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberNumber) VALUES ('5001', 'H1', '19-076543210-8')");
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName) VALUES ('19-076543210-8', 'TORRES')");
    ASSERT_EQ(keyOf("tbMedPatient", "IDNum = '5001'"), "190765432108");
    // The keepers are dropped (a restore that left them out), then the other program changes the
    // claim's number (its key left as it was), adds a claim with a wrong key, and a member with none.
    otherProgram(lite ? QStringLiteral("DROP TRIGGER empty_tbmedpatient_memberdigits_insert; DROP TRIGGER empty_tbmedpatient_memberdigits_update;"
                                       "DROP INDEX ix_tbmedpatient_memberdigits_unkept; DROP TRIGGER empty_tbmedmember_memberdigits_insert;")
                      : QStringLiteral("DROP TRIGGER keep_tbmedpatient_memberdigits ON medicare.tbmedpatient;"
                                       "DROP TRIGGER keep_tbmedmember_memberdigits ON medicare.tbmedmember;"));
    const QString table = lite ? QStringLiteral("") : QStringLiteral("medicare.");
    otherProgram(QStringLiteral("UPDATE %1tbMedPatient SET MemberNumber = '19-011111111-1' WHERE IDNum = '5001';"
                                "INSERT INTO %1tbMedPatient (IDNum, HospNum, MemberNumber, MemberDigits) VALUES ('T1', 'H2', '1902 2222 2222', '999');"
                                "INSERT INTO %1tbMedMember (MemberNumber, LastName) VALUES ('1903 3333 3333', 'REYES');")
                     .arg(table));
    EXPECT_EQ(keyOf("tbMedPatient", "IDNum = '5001'"), "190765432108");

    // The next start: the keepers made again, every key set.
    server::createSchema(conn());
    EXPECT_EQ(keyOf("tbMedPatient", "IDNum = '5001'"), "190111111111");
    EXPECT_EQ(keyOf("tbMedPatient", "IDNum = 'T1'"), "190222222222");
    EXPECT_EQ(keyOf("tbMedMember", "LastName = 'REYES'"), "190333333333");
    EXPECT_EQ(suite::memberForms(conn(), QStringLiteral("19-033333333-3")), QStringList{QStringLiteral("1903 3333 3333")});
    // And they keep the key again: a number the other program sets, and a row it adds with a key
    // of its own, are in line after the next start.
    otherProgram(QStringLiteral("UPDATE %1tbMedPatient SET MemberNumber = '19-044444444-4' WHERE IDNum = 'T1';"
                                "INSERT INTO %1tbMedPatient (IDNum, HospNum, MemberNumber, MemberDigits) VALUES ('T2', 'H2', '1905 5555 5555', '999');")
                     .arg(table));
    server::createSchema(conn());
    EXPECT_EQ(keyOf("tbMedPatient", "IDNum = 'T1'"), "190444444444");
    EXPECT_EQ(keyOf("tbMedPatient", "IDNum = 'T2'"), "190555555555");
}

INSTANTIATE_DB_TEST(DigitsKeyKeepersTest);

} // namespace
