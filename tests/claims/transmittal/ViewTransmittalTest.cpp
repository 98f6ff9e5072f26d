// Transmitted and untransmitted claims, and the receipt tagging list, on both backends.
#include "FollowUpFixture.h"

#include "claims/transmittal/ViewTransmittalLogic.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "platform/ui/StatusText.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace claims::transmittal;
using namespace followup_test;
using testing_support::DbTest;

namespace {

QStringList column(const QVector<ListRow> &rows, int col)
{
    QStringList out;
    for (const ListRow &r : rows)
        out << r.cell(col);
    return out;
}

class ViewTransmittalTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        seedFollowUp(conn());
    }
    QDateTime stored(const QString &id, const char *column)
    {
        return db::toDateTime(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {id}));
    }
};

TEST_P(ViewTransmittalTest, ModesListTheirClaimsInTheirColumns)
{
    ViewTransmittalLogic logic(conn());
    const QDate day(2026, 3, 10);
    struct Case {
        const char *mode, *type;
        QStringList ids;
    } cases[] = {
        {"1", "", {"A1", "A2", "A3", "A5", "A4"}}, // every type, by name
        {"3", "2", {"A4"}},
        {"3", "0", {"A1", "A2", "A3", "A5", "A4"}},
        {"2", "", {"U1"}},
        {"4", "2", {}},
    };
    for (const Case &k : cases) {
        const QVector<ListRow> rows = logic.read(day, day, k.mode, k.type);
        EXPECT_EQ(column(rows, 0), k.ids) << k.mode << " " << k.type;
    }
    const QVector<ListRow> rows = logic.read(day, day, "3", "1");
    ASSERT_EQ(rows[0].cells.size(), 6);
    EXPECT_EQ(rows[0].cells, (QStringList{"A1", "ABAD, ANA", "", "M-1", "03/10/2026", "SSS"}));
}

TEST_P(ViewTransmittalTest, ReceiptListHidesReceivedClaimsAndSelectAllLeavesThemAlone)
{
    ViewTransmittalLogic logic(conn());
    logic.loadReceipt(QDate(2026, 3, 10), "1");
    // ABAD, CRUZ (received, hidden), DELA CRUZ (received before: refiled), O'NEIL.
    EXPECT_EQ(column(logic.receiptRows(), ViewTransmittalLogic::AdmNo), (QStringList{"A1", "A2", "A3", "A5"}));
    EXPECT_EQ(column(logic.receiptRows(), ViewTransmittalLogic::AlreadyReceived), (QStringList{"0", "1", "1", "0"}));
    EXPECT_FALSE(logic.receiptRows()[0].hidden);
    EXPECT_TRUE(logic.receiptRows()[1].hidden);
    logic.selectAll(true);
    EXPECT_EQ(column(logic.receiptRows(), ViewTransmittalLogic::Mark), (QStringList{"1", "0", "0", "1"}));
    logic.setShowReceived(true);
    logic.toggle(2); // the refiled claim, now shown
    EXPECT_EQ(logic.save(at(2026, 3, 15, 14, 30, 5)), 3);
    EXPECT_EQ(stored("A1", "PHICReceived"), at(2026, 3, 15, 14, 30, 5));
    EXPECT_EQ(stored("A5", "PHICReceived"), at(2026, 3, 15, 14, 30, 5));
    EXPECT_EQ(stored("A2", "PHICReceived"), at(2026, 3, 12, 8)) << "a hidden received claim keeps its date";
    EXPECT_EQ(stored("A3", "PHICRefiledReceived"), at(2026, 3, 15)) << "a refiled claim takes the date only";
    EXPECT_EQ(stored("A3", "PHICReceived"), at(2026, 2, 20, 8));
    // Read again: no mark; O'NEIL, received now, is last, so an empty row follows.
    EXPECT_EQ(column(logic.receiptRows(), ViewTransmittalLogic::Mark), (QStringList{"0", "0", "0", "0", ""}));
    EXPECT_FALSE(logic.completeRow(4));
    logic.toggle(4);
    EXPECT_FALSE(logic.marked(4));
}

// Two workstations tick ABAD; the other, ticking nothing else, saves first. The save here,
// of ABAD and O'NEIL, is refused naming ABAD's date, writes neither, and the list read again
// keeps the tick on O'NEIL only (ABAD, received now, is hidden): a second Save tags O'NEIL alone.
class ViewTransmittalTwoWorkstationsTest : public ViewTransmittalTest {
protected:
    bool sharedDatabase() const override { return true; }
};

TEST_P(ViewTransmittalTwoWorkstationsTest, ASaveOverAReceiptTaggedElsewhereKeepsTheOtherTicks)
{
    ViewTransmittalLogic here(conn());
    here.loadReceipt(QDate(2026, 3, 10), "1");
    here.toggle(0); // ABAD
    here.toggle(3); // O'NEIL
    {
        auto other = otherWorkstation();
        ViewTransmittalLogic there(*other);
        there.loadReceipt(QDate(2026, 3, 10), "1");
        there.toggle(0);
        ASSERT_EQ(there.save(at(2026, 3, 14, 9)), 1);
    }
    try {
        here.save(at(2026, 3, 15, 10));
        FAIL() << "saved over the other workstation's receipt";
    } catch (const db::RowsChangedError &e) {
        EXPECT_EQ(e.changes(), QStringList{"the date received of Claim A1 is now \"03/14/2026\""});
    }
    EXPECT_EQ(stored("A1", "PHICReceived"), at(2026, 3, 14, 9));
    EXPECT_FALSE(stored("A5", "PHICReceived").isValid()) << "nothing of the refused save written";
    EXPECT_TRUE(here.receiptRows()[0].hidden) << "ABAD, received now";
    EXPECT_EQ(column(here.receiptRows(), ViewTransmittalLogic::Mark), (QStringList{"0", "0", "0", "1"}));
    EXPECT_EQ(here.save(at(2026, 3, 15, 10)), 1);
    EXPECT_EQ(stored("A5", "PHICReceived"), at(2026, 3, 15, 10));
    EXPECT_EQ(stored("A1", "PHICReceived"), at(2026, 3, 14, 9));
}

INSTANTIATE_DB_TEST(ViewTransmittalTwoWorkstationsTest);

TEST_P(ViewTransmittalTest, AFailedRowLeavesTheWholeSaveUndone)
{
    ViewTransmittalLogic logic(conn());
    logic.loadReceipt(QDate(2026, 3, 10), "1");
    logic.setShowReceived(true);
    logic.toggle(0); // ABAD: written first
    logic.toggle(2); // DELA CRUZ: its column is gone, so its statement fails
    conn().execute("ALTER TABLE Medicare..tbMedPatient DROP COLUMN PHICRefiledReceived");
    EXPECT_THROW(logic.save(at(2026, 3, 15, 9)), db::Error);
    EXPECT_FALSE(stored("A1", "PHICReceived").isValid());
}

TEST_P(ViewTransmittalTest, EmptyReceiptListHoldsOneEmptyRow)
{
    ViewTransmittalLogic logic(conn());
    logic.loadReceipt(QDate(2026, 3, 11), "1");
    ASSERT_EQ(logic.receiptRows().size(), 1);
    EXPECT_FALSE(logic.completeRow(0));
    logic.selectAll(true);
    EXPECT_FALSE(logic.marked(0));
}

TEST_P(ViewTransmittalTest, WindowOpensTaggingOnItsOwnTypeAndViewOnToday)
{
    frmViewTransmittal tagging(conn());
    tagging.today = [] { return QDate(2026, 3, 10); };
    tagging.setViewType("Tagging");
    tagging.load();
    EXPECT_FALSE(tagging.tabTransmittal->isTabVisible(0));
    EXPECT_TRUE(tagging.tabTransmittal->isTabVisible(2));
    EXPECT_EQ(tagging.cmbMedType3->currentText(), "SSS");
    EXPECT_EQ(tagging.grdPHICReceived->rowCount(), 4); // the type-1 claims of the day, not every type
    EXPECT_TRUE(tagging.grdPHICReceived->isRowHidden(1));
    tagging.clickReceipt(0);
    EXPECT_TRUE(tagging.logic().marked(0));
    // Save says what it stored on the main window's status line.
    QStringList told;
    ui::setSavedSink([&](const QString &text, const QString &) { told << text; });
    struct Detach {
        ~Detach() { ui::setSavedSink({}); }
    } detach;
    tagging.save();
    tagging.save();
    EXPECT_EQ(told, (QStringList{"Receipt by PhilHealth saved for 1 claim.", "No claim was ticked: no receipt saved."}));

    frmViewTransmittal view(conn());
    view.today = [] { return QDate(2026, 3, 10); };
    view.setViewType("View");
    view.load();
    EXPECT_FALSE(view.tabTransmittal->isTabVisible(2));
    EXPECT_EQ(view.grdTransmit->rowCount(), 5);
    EXPECT_EQ(view.grdUntransmit->rowCount(), 1); // UY, discharged today and not transmitted
    EXPECT_EQ(view.grdTransmit->columnCount(), 6);
}

INSTANTIATE_DB_TEST(ViewTransmittalTest);

} // namespace
