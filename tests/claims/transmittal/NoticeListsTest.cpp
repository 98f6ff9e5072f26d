// Nearly elapsed and returned-to-hospital claims, on both backends.
#include "FollowUpFixture.h"

#include "claims/transmittal/DeferredClaimsLogic.h"
#include "claims/transmittal/NearlyElapsedClaimsLogic.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmNearlyElapsedClaims.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Recordset.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace claims::transmittal;
using namespace followup_test;
using testing_support::DbTest;

namespace {

// Adds the ROSA LIM claims to the shared seed under a fixed clock, so the nearly elapsed list has
// a known content and the return-to-hospital window has a claim with an admission behind it.
class NoticeListsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        seedFollowUp(conn());
        // The days left on a claim depend on the current time, so the clock is fixed before
        // anything is listed.
        conn().setFixedNow(at(2026, 6, 1, 9));
        // Two claims near the end of their filing period: an in-patient of type 1 and an
        // out-patient of type 2; a third of type 1 already transmitted.
        insert(conn(), "Patient_Data..tbMaster", "HospNum LastName FirstName MiddleName", {"H1", "LIM", "ROSA", "T"});
        insert(conn(), "Patient_Data..tbPatient", "IDNum HospNum AdmDate DcrDate", {"2600001", "H1", at(2026, 4, 1, 8), at(2026, 4, 10, 14)});
        insert(conn(), "Patient_Data..tbOutPatient", "IDNum HospNum AdmDate DcrDate", {"260001B", "H1", at(2026, 4, 12, 9), at(2026, 4, 12, 9)});
        insert(conn(), "Patient_Data..tbPatient", "IDNum HospNum AdmDate DcrDate", {"2600003", "H1", at(2026, 4, 1), at(2026, 4, 10)});
        const QString cols = "IDNum LastName FirstName MemberNumber MemberType TransDate";
        insert(conn(), "Medicare..tbMedPatient", cols, {"2600001", "LIM", "ROSA", "M-7", "1", QVariant()});
        insert(conn(), "Medicare..tbMedPatient", cols, {"260001B", "LIM", "ROSA", "M-7", "2", QVariant()});
        insert(conn(), "Medicare..tbMedPatient", cols, {"2600003", "LIM", "ROSA", "M-7", "1", at(2026, 5, 1)});
        // Only 2600001 gets a computation row. Its amount appears in the list and its UserID in
        // the Part 3-4 report request, while 260001B stays without one for the out-patient test.
        insert(conn(), "Medicare..tbMedActual", "IDNum UserID MedRoomBoard", {"2600001", "E-3", php(1500)});
    }
    // A count that is still NULL reads as 0, so a claim never printed and a count of zero look the
    // same here.
    int countPrinting(const QString &id) { return conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = ?", {id}).toInt(); }
};

// Checks the procedure's rows for each type code, then the same list through the logic class. An
// empty code and "0" both mean every type, and 2600003 never appears because it has a TransDate.
TEST_P(NoticeListsTest, NearlyElapsedListByTypeInTheNoticeGrid)
{
    NearlyElapsedClaimsLogic logic(conn());
    struct Case {
        QString code;
        QStringList ids;
    } cases[] = {{"1", {"2600001"}}, {"2", {"260001B"}}, {"", {"2600001", "260001B"}}, {"0", {"2600001", "260001B"}}};
    for (const Case &k : cases) {
        const QVector<ListRow> rows = ClaimNoticeGrid::rows(conn().call("Medicare..Medic_CheckNearlyElapsedClaims", {k.code}));
        QStringList ids;
        // Cell 1 holds the claim number; cell 0 is the running row number.
        for (const ListRow &r : rows)
            ids << r.cell(1);
        EXPECT_EQ(ids, k.ids) << k.code.toStdString();
    }
    logic.LoadGrid("1");
    ASSERT_EQ(logic.rows().size(), 1);
    // The last cell is the days left: discharge on 04/10 plus 60 days is 06/09, which is 8 days
    // after the fixed date of 06/01.
    EXPECT_EQ(logic.rows()[0].cells,
              (QStringList{"1", "2600001", "LIM, ROSA", "M-7", "04/01/2026 - 04/10/2026", "1,500.00", "8"})); // 60 days end 06/09
    logic.LoadGrid("3"); // no claim of that type: the list keeps its rows
    EXPECT_EQ(logic.rows().size(), 1);
    EXPECT_EQ(ClaimNoticeGrid::widths().size(), 7);
    // The days-left column has width 0, so the grid carries the value without showing it.
    EXPECT_EQ(ClaimNoticeGrid::widths()[6], 0);
}

// Read a row at a time by the keys each page carries, the admissions' and the visits' claims come
// as the whole list gives them, a claim discharged at the very hour of another after it by its
// number; counted, a type's claims; asked for any one row (the main window's notice), a row of the
// list where it has one, a visit's where only a visit's claim is nearly elapsed, none where none is.
TEST_P(NoticeListsTest, NearlyElapsedListReadARowAtATimeIsTheWholeList)
{
    // Shares its discharge hour, 04/10 at 14:00, with 2600001, so only the claim number can order
    // the two. A page key made of the date alone would skip or repeat one of them.
    insert(conn(), "Patient_Data..tbPatient", "IDNum HospNum AdmDate DcrDate", {"2600002", "H1", at(2026, 4, 2, 8), at(2026, 4, 10, 14)});
    insert(conn(), "Medicare..tbMedPatient", "IDNum LastName FirstName MemberNumber MemberType", {"2600002", "LIM", "ROSA", "M-7", "1"});
    const QString procedure = QStringLiteral("Medicare..Medic_CheckNearlyElapsedClaims");
    const db::Recordset whole = conn().call(procedure, {"0"});
    ASSERT_EQ(whole.RecordCount(), 3);
    QStringList wholeIds, pagedIds;
    for (int r = 0; r < whole.RecordCount(); ++r)
        wholeIds << whole.valueAt(r, 1).toString();
    EXPECT_EQ(wholeIds, (QStringList{"2600001", "2600002", "260001B"}));
    QVariantList after;
    // Runs one step beyond the count: with three rows, the fourth request starts after the last
    // row's keys and must come back empty.
    for (int r = 0; r <= whole.RecordCount(); ++r) {
        // No keys exist before the first page, so an empty list selects firstPage; later requests
        // continue after the row just read.
        const db::PageRequest request = after.isEmpty() ? db::PageRequest::firstPage(1) : db::PageRequest::pageAfter(after, 1);
        const db::Recordset page = conn().call(procedure, QVariantList{"0"} + request.arguments());
        if (r == whole.RecordCount()) {
            EXPECT_EQ(page.RecordCount(), 0) << "past the last row";
            break;
        }
        ASSERT_EQ(page.RecordCount(), 1) << "page " << r + 1;
        // Only the seven list columns are compared, because a page also carries Key1 and Key2,
        // which the whole list is not asked for.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(page.valueAt(0, k).toString(), whole.valueAt(r, k).toString()) << "page " << r + 1 << ", column " << k;
        pagedIds << page.valueAt(0, 1).toString();
        // Both keys are carried over, since the first alone cannot tell apart claims discharged at
        // the same hour.
        after = {page.valueAt(0, "Key1"), page.valueAt(0, "Key2")};
    }
    EXPECT_EQ(pagedIds, wholeIds);
    // Type 1 counts 2600001 and 2600002; the transmitted 2600003 is left out.
    EXPECT_EQ(conn().call(procedure, QVariantList{"1"} + db::PageRequest::rowCount().arguments()).valueAt(0, 0).toInt(), 2);
    const struct {
        const char *type;
        QStringList found;
    } anyRow[] = {{"0", wholeIds}, {"1", {"2600001", "2600002"}}, {"2", {"260001B"}}, {"3", {}}};
    // Which row comes back is not fixed, so the check is only that it belongs to the type's list.
    // Type 3 has no claims and must give an empty result.
    for (const auto &k : anyRow) {
        SCOPED_TRACE(k.type);
        const db::Recordset any = conn().call(procedure, QVariantList{k.type} + db::PageRequest::anyRow().arguments());
        ASSERT_EQ(any.RecordCount(), k.found.isEmpty() ? 0 : 1);
        if (!k.found.isEmpty()) {
            EXPECT_TRUE(k.found.contains(any.valueAt(0, 1).toString())) << any.valueAt(0, 1).toString().toStdString();
            // Seven columns mean that this form of the call returns no paging keys.
            EXPECT_EQ(any.columns().size(), 7);
        }
    }
}

TEST_P(NoticeListsTest, Part34PreparesForTheComputingUserAndCountsOnlyAnOpenedReport)
{
    conn().execute("DELETE FROM Medicare..tbMedMembershipType"); // the test's own two types
    insert(conn(), "Medicare..tbMedMembershipType", "TypeCode TypeName", {1, "SSS"});
    insert(conn(), "Medicare..tbMedMembershipType", "TypeCode TypeName", {2, "GSIS"});
    // The type library is shared between tests, so it has to reread the table after the rows
    // change and before the window fills its type list.
    suite::MembershipTypeLib().reloadTypes();
    frmNearlyElapsedClaims w(conn());
    QVector<reports::ReportRequest> requests;
    bool opens = false;
    // Records each request and answers with the current value of opens. The variable is captured
    // by reference, so changing it later alters the next answer.
    w.windows.report = [&](const reports::ReportRequest &r, QWidget *) {
        requests << r;
        return opens;
    };
    w.load();
    ASSERT_GE(w.cmbType->count(), 1);
    ASSERT_EQ(w.grdElapsed->rowCount(), 1);
    // Part 3-4 is printed for the grid's current row, so a row must be selected first.
    w.grdElapsed->setCurrentCell(0, 1);
    w.printPart34();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].WhatReport, 2);
    // The user is E-3, taken from the claim's computation row, not whoever is at the window.
    EXPECT_EQ(requests[0].UserID, "E-3");
    EXPECT_EQ(requests[0].IdNum, "2600001");
    EXPECT_EQ(countPrinting("2600001"), 0) << "a report that failed to open counts nothing";
    opens = true;
    w.printPart34();
    // A count of exactly 1 after two attempts shows that the failed one was not added late.
    EXPECT_EQ(countPrinting("2600001"), 1);
    w.printList();
    EXPECT_EQ(requests.last().WhatReport, 62);

    QString opened;
    w.windows.dataEntry = [&](const QString &id) { opened = id; };
    w.dataEntry();
    EXPECT_EQ(opened, "2600001");
    // Put in place before the call so that the message is recorded and the test does not wait on a
    // dialog.
    ui::ScriptedPrompt prompt;
    w.transmittalReport();
    EXPECT_TRUE(prompt.asked("The transmittal report window is not available yet."));
}

TEST_P(NoticeListsTest, OutPatientPart34UsesTheOutPatientComputation)
{
    NearlyElapsedClaimsLogic logic(conn());
    // No computation row: the user is empty; the out-patient procedure runs without error.
    EXPECT_EQ(logic.preparePart34("260001B"), "");
}

// Follows one claim through a refused save, an accepted save, a second opening that offers an
// update, and its line in the returned claims list.
TEST_P(NoticeListsTest, ReturnedClaimSaveThenUpdate)
{
    frmDeferredClaims w(conn());
    // Replaces the real date, so the default return date can be checked.
    w.today = [] { return QDate(2026, 6, 1); };
    QStringList asked;
    bool allow = false;
    w.validate = [&](const QString &remarks) {
        asked << remarks;
        return allow;
    };
    w.setIdNum("2600003");
    w.load();
    EXPECT_EQ(w.cmdSave->text(), "&Save");
    EXPECT_EQ(w.lblName->text(), " LIM, ROSA T");
    EXPECT_EQ(w.lblIDNum->text(), " 2600003");
    EXPECT_EQ(w.lblAdmDate->text(), " 04/01/2026");
    EXPECT_EQ(w.dtpRTH->date(), QDate(2026, 6, 1));
    w.txtRTHReason->setText("  NO SIGNATURE  ");
    w.txtRTHRemarks->setText("member's copy missing");
    // The window asks for validation with its remark, and a refusal must leave the claim untagged.
    // COALESCE makes a tag that was never written count as 0.
    w.save(); // refused
    EXPECT_EQ(asked, QStringList{"Save - Deferred Claims"});
    EXPECT_EQ(conn().scalar("SELECT COALESCE(isTagRTH, 0) FROM Medicare..tbMedPatient WHERE IDNum = '2600003'").toInt(), 0);
    allow = true;
    QStringList told;
    ui::setSavedSink([&](const QString &text, const QString &) { told << text; });
    // The sink is global and writes to the local list told. A destructor detaches it even when a
    // failed ASSERT leaves the test early, so no later save writes into a list that is gone.
    struct Detach {
        ~Detach() { ui::setSavedSink({}); }
    } detach;
    w.save();
    EXPECT_EQ(told, QStringList{"Return to hospital of 2600003 saved."});
    const db::Recordset rs = conn().open("SELECT isTagRTH, RTHDate, RTHRemarks, RTHreason FROM Medicare..tbMedPatient WHERE IDNum = '2600003'");
    EXPECT_EQ(rs.toInt("isTagRTH"), 1);
    // The return date is stored at midnight, without a time of day.
    EXPECT_EQ(rs.toDateTime("RTHDate"), at(2026, 6, 1));
    EXPECT_EQ(rs.text("RTHRemarks"), "member's copy missing");
    // The reason was typed with two spaces on each side and is stored trimmed.
    EXPECT_EQ(rs.text("RTHreason"), "NO SIGNATURE");

    frmDeferredClaims again(conn());
    again.setIdNum("2600003");
    // A different current date from the saved one proves that the date shown below is the stored
    // 06/01 and not the default.
    again.today = [] { return QDate(2026, 7, 1); };
    again.load();
    EXPECT_EQ(again.cmdSave->text(), "&Update");
    EXPECT_EQ(again.dtpRTH->date(), QDate(2026, 6, 1));
    EXPECT_EQ(again.txtRTHReason->text(), "NO SIGNATURE");

    frmRTHList list(conn());
    list.LoadGrid();
    ASSERT_EQ(list.rows().size(), 1);
    EXPECT_EQ(list.rows()[0].cell(0), "1");
    EXPECT_EQ(list.rows()[0].cell(1), "2600003");
    EXPECT_TRUE(list.grdRTH->isColumnHidden(6));
    // Every shown column holds its whole heading and cells: fitting it to them needs no more room.
    for (int col = 0; col < list.grdRTH->columnCount(); ++col) {
        if (list.grdRTH->isColumnHidden(col))
            continue;
        // Read before the resize, which overwrites the width. A column fitted to its contents must
        // not come out wider than it was shown.
        const int shown = list.grdRTH->columnWidth(col);
        list.grdRTH->resizeColumnToContents(col);
        EXPECT_LE(list.grdRTH->columnWidth(col), shown) << col;
    }
}

// The visit row has the same admission and discharge time, so both header dates read 04/12/2026.
// An unknown claim number gives an empty name and no error.
TEST_P(NoticeListsTest, OutPatientHeaderShowsTheVisitDateTwice)
{
    DeferredClaimsLogic logic(conn());
    const DeferredClaimsLogic::Header h = logic.LoadInfo("260001B");
    EXPECT_EQ(h.name, "LIM, ROSA T");
    EXPECT_EQ(h.idNum, "260001B");
    EXPECT_EQ(h.admDate, "04/12/2026");
    EXPECT_EQ(h.dcrDate, "04/12/2026");
    EXPECT_EQ(logic.LoadInfo("missing").name, "");
}

INSTANTIATE_DB_TEST(NoticeListsTest);

} // namespace
