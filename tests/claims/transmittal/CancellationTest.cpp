// Form 1 cancellation and batch denial, on both backends.
#include "FollowUpFixture.h"

#include "claims/transmittal/BatchUpdateDeniedClaimsLogic.h"
#include "claims/transmittal/CancellationLogic.h"
#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"
#include "claims/transmittal/frmCancellation.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace claims::transmittal;
using namespace followup_test;
using testing_support::DbTest;

namespace {

// Both halves of the suite share this seeded data. The two helpers read the tables directly
// instead of asking the logic objects, so a test sees what was stored and not just what a screen's
// state says.
class FollowUpListsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        seedFollowUp(conn());
        // The clock is pinned so that the stored CancelledDate can be compared to the minute.
        conn().setFixedNow(at(2026, 4, 1, 10, 15));
    }
    db::Recordset form1(const QString &id)
    {
        return conn().open("SELECT Cancelled, CancelledRemarks, CancelledBy, CancelledDate, UncancelledBy, UncancelledDate "
                           "FROM Medicare..tbMedForm1 WHERE IDNum = ?",
                           {id});
    }
    // Folds both columns into one text, so "KEEP/0" checks remarks and flag together. Without
    // COALESCE a NULL Remarks would make the whole concatenation NULL.
    QString qo(const QString &id) { return db::valueText(conn().scalar("SELECT COALESCE(Remarks, '') || '/' || CancelForm1 FROM Medicare..tbQualityObjective WHERE IDNum = ?", {id})); }
};

TEST_P(FollowUpListsTest, CancelThenTakeBackStoresWhoAndWhen)
{
    CancellationLogic logic(conn(), transmittalSiteRules("QAH"), "E-7");
    insert(conn(), "Medicare..tbQualityObjective", "IDNum Remarks CancelForm1", {"A1", "", "0"});
    logic.load();
    ASSERT_EQ(logic.rows().size(), 2);
    EXPECT_FALSE(logic.rows()[0].hidden); // ABAD stands
    EXPECT_TRUE(logic.rows()[1].hidden);  // CRUZ is cancelled
    EXPECT_EQ(logic.doubleClick(0), CancellationLogic::Step::AskReason);
    EXPECT_EQ(db::valueText(form1("A1").value("Cancelled")), "0") << "nothing is stored before OK";
    // The padding shows that the reason is trimmed before it is stored. With the QAH rules the
    // same text also goes to the quality objective, whose flag becomes 1.
    logic.confirm(0, "  WRONG PATIENT'S MEMBER  ");
    db::Recordset rs = form1("A1");
    EXPECT_EQ(rs.text("Cancelled"), "1");
    EXPECT_EQ(rs.text("CancelledRemarks"), "WRONG PATIENT'S MEMBER");
    EXPECT_EQ(rs.text("CancelledBy"), "E-7");
    EXPECT_EQ(rs.toDateTime("CancelledDate"), at(2026, 4, 1, 10, 15));
    EXPECT_EQ(qo("A1"), "WRONG PATIENT'S MEMBER/1");
    EXPECT_TRUE(logic.rows()[0].hidden);

    // Hidden rows keep their index, so the claim just cancelled is still row 0. Taking it back
    // needs no reason and no confirm: the double click itself writes.
    logic.setShowCancelled(true);
    EXPECT_EQ(logic.doubleClick(0), CancellationLogic::Step::TakenBack);
    rs = form1("A1");
    EXPECT_EQ(rs.text("Cancelled"), "0");
    EXPECT_EQ(rs.text("CancelledRemarks"), "");
    EXPECT_EQ(rs.text("UncancelledBy"), "E-7");
    EXPECT_EQ(qo("A1"), "/0");
    EXPECT_FALSE(logic.rows()[0].hidden);
}

TEST_P(FollowUpListsTest, EscapeInTheReasonWritesNothingAndOtherSitesLeaveTheQualityObjective)
{
    CancellationLogic logic(conn(), transmittalSiteRules("TWQ"), "E-7");
    // Remarks start as "KEEP" so that an unwanted write under the TWQ rules would show, both after
    // Escape and after a real cancellation.
    insert(conn(), "Medicare..tbQualityObjective", "IDNum Remarks CancelForm1", {"A1", "KEEP", "0"});
    logic.load();
    logic.doubleClick(0);
    logic.abandon(0);
    EXPECT_FALSE(logic.cancelled(0));
    const db::Recordset rs = form1("A1");
    EXPECT_EQ(rs.text("Cancelled"), "0");
    EXPECT_TRUE(rs.text("UncancelledBy").isEmpty()) << "Escape stores no uncancellation";
    logic.doubleClick(0);
    logic.confirm(0, "X");
    EXPECT_EQ(qo("A1"), "KEEP/0");
    // The search gives a row index, or -1 when nothing matches. "CR" finds CRUZ at row 1 even
    // though cancelled rows are not being shown.
    EXPECT_EQ(logic.search("LastName", "CR"), 1);
    EXPECT_EQ(logic.search("Adm. #", "A1"), 0);
    EXPECT_EQ(logic.search("Member #", "M-9"), -1);
    EXPECT_EQ(logic.search("", "A"), -1);
}

TEST_P(FollowUpListsTest, CancellationWindowEscapeRestoresTheRow)
{
    frmCancellation w(conn(), transmittalSiteRules("TWQ"), "E-7");
    w.load();
    // doubleClick takes no row, so the current cell has to be set first.
    w.grdCancel->setCurrentCell(0, 2);
    w.doubleClick();
    // The window is never shown, so isVisible would be false throughout; isVisibleTo leaves the
    // window's own state out.
    EXPECT_TRUE(w.pc1->isVisibleTo(&w));
    QTest::keyClicks(w.txtRemarks, "dup");
    EXPECT_EQ(w.txtRemarks->text(), "DUP");
    // The answer must be queued before the key press, because Escape asks its question while the
    // key is being handled.
    ui::ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::Yes); // the typed reason is dropped
    QTest::keyClick(w.txtRemarks, Qt::Key_Escape);
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(w.pc1->isVisibleTo(&w));
    EXPECT_FALSE(w.logic().cancelled(0));
    EXPECT_EQ(db::valueText(form1("A1").value("Cancelled")), "0");
}

TEST_P(FollowUpListsTest, DenialListsByCodeAndTotals)
{
    BatchUpdateDeniedClaimsLogic logic(conn(), "E-7");
    // The list code does not follow the kind's number: underpaid kind 0 gives "2" and kind 1 gives
    // "0".
    struct Case {
        bool underpaid;
        int kind;
        const char *code, *claim;
        QString balance;
    } cases[] = {
        {false, -1, "1", "A1", "10,000.00"},
        {true, 0, "2", "A4", "3,000.00"},
        {true, 1, "0", "A3", "2,000.00"},
    };
    // One logic object serves all three lists, so the single row expected each time also shows
    // that GetList replaces the earlier rows.
    for (const Case &k : cases) {
        logic.setStrtype(BatchUpdateDeniedClaimsLogic::listCode(k.underpaid, k.kind));
        EXPECT_EQ(logic.strtype(), k.code);
        ASSERT_TRUE(logic.GetList()) << k.code;
        ASSERT_EQ(logic.rows().size(), 1);
        EXPECT_EQ(logic.rows()[0].cells.size(), 14);
        EXPECT_EQ(logic.rows()[0].cell(BatchUpdateDeniedClaimsLogic::AdmNo), k.claim);
        EXPECT_EQ(logic.rows()[0].cell(BatchUpdateDeniedClaimsLogic::Mark), "0");
        EXPECT_EQ(logic.totals().balance, k.balance);
        EXPECT_EQ(logic.totals().remaining, "1");
    }
    // The cut-off is two years before the given date's year: 2025 gives 2023.
    EXPECT_EQ(BatchUpdateDeniedClaimsLogic::cutOffCaption(QDate(2025, 6, 1)), "2023 Downwards");
}

TEST_P(FollowUpListsTest, BatchUpdateDeniesTickedRowsOnly)
{
    BatchUpdateDeniedClaimsLogic logic(conn(), "E-7");
    EXPECT_EQ(logic.batchUpdate("2024 Downwards"), 0) << "no update before a search";
    logic.setStrtype("1");
    // This row brings A5 into list "1", which otherwise holds only A1.
    insert(conn(), "Medicare..tbMedActual", "IDNum MedRoomBoard", {"A5", php(500)});
    logic.GetList();
    ASSERT_EQ(logic.rows().size(), 2); // ABAD and O'NEIL
    logic.toggle(1);
    // Ticking row 0 twice leaves it unticked, so only row 1 is updated.
    logic.toggle(0);
    logic.toggle(0);
    EXPECT_EQ(logic.batchUpdate("2024 Downwards"), 1);
    // Selecting by isDenied rather than by claim also proves that no other claim was denied.
    const db::Recordset rs = conn().open("SELECT IDNum, isDenied, DeniedCutOff, DeniedBy FROM Medicare..tbMedPatient WHERE isDenied = 1");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("IDNum"), "A5");
    EXPECT_EQ(rs.text("DeniedCutOff"), "2024 Downwards");
    EXPECT_EQ(rs.text("DeniedBy"), "E-7");
    ASSERT_EQ(logic.rows().size(), 1); // read again: O'NEIL is no longer listed
    EXPECT_FALSE(logic.marked(0));
}

TEST_P(FollowUpListsTest, BatchWindowOpensWithSearchOffAndTheCutOffCaption)
{
    // The date is passed in, so the caption does not depend on the day the test runs.
    frmBatchUpdateDeniedClaims w(conn(), "E-7", QDate(2026, 5, 2));
    EXPECT_EQ(w.fraCommands->title(), "2024 Downwards");
    EXPECT_FALSE(w.cmdSearch->isEnabled());
    EXPECT_FALSE(w.frmTotal->isVisibleTo(&w));
    w.optUnderPaid[1]->click();
    EXPECT_TRUE(w.cmdSearch->isEnabled());
    w.cmdSearch->click();
    EXPECT_EQ(w.logic().strtype(), "1");
    EXPECT_EQ(w.grdClaims->rowCount(), 1);
    EXPECT_EQ(w.lblBalance->text(), "10,000.00");
}

// TEST_P cases run only for an instantiated suite.
INSTANTIATE_DB_TEST(FollowUpListsTest);

} // namespace
