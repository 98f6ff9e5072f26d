// Delete Member while another program writes claims and members beside the running program: on
// SQLite the ordinary sqlite3 tool, which has none of the program's functions and leaves the
// member number's digits key empty; on PostgreSQL another session's plain SQL. The clerk's
// Delete refuses the member while any row names him, whatever wrote it, naming the claim and
// the table; the program's next start gives every such row its key, by which every screen finds it.
#include "admin/records/frmDeleteMember.h"
#include "platform/db/Digits.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "support/ProgramState.h"
#include "support/Sqlite3Tool.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using ui::Prompt;
using ui::ScriptedPrompt;

namespace {

class DeleteMemberOtherWritersTest : public testing_support::ProgramStateTest {
protected:
    bool sharedDatabase() const override { return true; }

    // Statements of another program on the running program's database.
    void otherProgramWrites(const QStringList &statements)
    {
        if (GetParam() == db::Backend::SQLite) {
            const QString file = QDir(conn().ConnectionString().mid(QStringLiteral("sqlite:").size())).filePath(QStringLiteral("Medicare.db"));
            const testing_support::ToolRun r = testing_support::sqlite3Tool(file, statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n"));
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            ASSERT_TRUE(r.err.isEmpty()) << r.err.toStdString();
            return;
        }
        const std::unique_ptr<db::Connection> other = otherWorkstation();
        QSqlQuery q(other->database());
        for (QString s : statements) {
            s.replace(QStringLiteral("tbMed"), QStringLiteral("medicare.tbMed"));
            ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
        }
    }
    // The clerk picks the member listed under `number` (found by `search`) and clicks Delete;
    // what the program says.
    QStringList clickDelete(admin::frmDeleteMember &w, const QString &search, const QString &number)
    {
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        w.txtSearch->clear();
        QTest::keyClicks(w.txtSearch, search);
        int row = -1;
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
            if (w.flexMSHList->item(r, 0)->text() == number)
                row = r;
        EXPECT_GE(row, 0) << number.toStdString();
        w.flexMSHList->setCurrentCell(std::max(row, 0), 0);
        QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
        return prompt.texts();
    }
    int members(const QString &number)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number}).toInt();
    }
};

TEST_P(DeleteMemberOtherWritersTest, AMemberIsKeptWhileAClaimAnotherProgramWroteNamesHimAndTheNextStartKeysTheRows)
{
    auto &c = conn();
    const QString elmo = QStringLiteral("19-076543210-8"), lea = QStringLiteral(" 19-076543210-8");
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName) VALUES (?, 'TORRES', 'ELMO')", {elmo});
    c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, MemberNumber) VALUES ('5001', 'H1', 'CRUZ', '02-000475128-1')");
    admin::frmDeleteMember w(c);
    w.setDeleteType(true);
    w.logic().validate = [](const QString &) { return true; };
    w.show();

    // While the program runs, the other program files claims under forms of ELMO's number (a claim
    // inserted, claim form 1 of another, a stored claim's number changed), and adds LEA, kept apart
    // under the number after a blank, with a claim of hers.
    otherProgramWrites({"INSERT INTO tbMedPatient (IDNum, HospNum, LastName, MemberNumber) VALUES ('T1', 'H2', 'REYES', '190765432108')",
                        "INSERT INTO tbMedForm1 (IDNum, MemberNumber) VALUES ('T2', '19-076543210-8')",
                        "UPDATE tbMedPatient SET MemberNumber = '1907 6543 2108' WHERE IDNum = '5001'",
                        "INSERT INTO tbMedMember (MemberNumber, LastName, FirstName) VALUES (' 19-076543210-8', 'BLANCO', 'LEA')",
                        "INSERT INTO tbMedPatient (IDNum, HospNum, LastName, MemberNumber) VALUES ('T3', 'H3', 'BLANCO', ' 19-076543210-8')"});

    // Each is refused, naming every claim that names that member and no other's.
    const QStringList toldElmo = clickDelete(w, QStringLiteral("1907654321"), elmo);
    ASSERT_EQ(toldElmo.size(), 1) << toldElmo.join('|').toStdString();
    EXPECT_EQ(toldElmo.first(), "This PhilHealth member is named on claims and cannot be deleted.\n\nThe number \"19-076543210-8\" is still held by:\n"
                                "Claim 5001: claim form 2 (Medicare..tbMedPatient)\nClaim T1: claim form 2 (Medicare..tbMedPatient)\n"
                                "Claim T2: claim form 1 (Medicare..tbMedForm1)");
    const QStringList toldLea = clickDelete(w, QStringLiteral("BLANCO"), lea);
    ASSERT_EQ(toldLea.size(), 1) << toldLea.join('|').toStdString();
    EXPECT_EQ(toldLea.first(), "This PhilHealth member is named on claims and cannot be deleted.\n\nThe number \" 19-076543210-8\" is still held by:\n"
                               "Claim T3: claim form 2 (Medicare..tbMedPatient)");
    EXPECT_EQ(members(elmo), 1);
    EXPECT_EQ(members(lea), 1);
    // The running program finds them by the member's digits at once.
    QStringList forms = suite::memberForms(c, QStringLiteral("190765432108"));
    forms.sort();
    EXPECT_EQ(forms, (QStringList{lea, elmo}));
    EXPECT_EQ(suite::claimsOfMember(c, elmo), QStringList{QStringLiteral("T2")});

    // The program's next start gives every row the other program wrote its key.
    {
        auto next = otherWorkstation();
        server::createSchema(*next);
    }
    for (const char *table : {"tbMedMember", "tbMedPatient", "tbMedForm1"}) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT MemberNumber, MemberDigits FROM Medicare..%1 WHERE MemberNumber IS NOT NULL").arg(QLatin1String(table)));
        for (const QVariantList &r : rs.rows())
            EXPECT_EQ(db::valueText(r[1]), shared::numberDigits(db::valueText(r[0]))) << table << ": " << db::valueText(r[0]).toStdString();
    }
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE MemberDigits = '190765432108'").toInt(), 3);

    // Once the other program moved the claims away, Delete Member deletes the member.
    otherProgramWrites({"UPDATE tbMedPatient SET MemberNumber = '02-000475128-1' WHERE IDNum IN ('5001', 'T1')", "DELETE FROM tbMedForm1 WHERE IDNum = 'T2'"});
    const QStringList deleted = clickDelete(w, QStringLiteral("TORRES"), elmo);
    EXPECT_EQ(deleted, QStringList{"Are you sure you want to delete this PhilHealth member?"});
    EXPECT_EQ(members(elmo), 0);
    EXPECT_EQ(members(lea), 1);
}

INSTANTIATE_DB_TEST(DeleteMemberOtherWritersTest);

} // namespace
