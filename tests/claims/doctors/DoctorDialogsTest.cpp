/*
 * Tests the dialogs and the panel through which a claim's doctors get their order, roles, service
 * dates and fees. The fixture stores one claim with two computed doctor fees; the tests type into
 * grids or edit boxes, save, and then read the tables or open a fresh dialog to see what was kept.
 * Grid rows count the heading as row 0, while the key-handling functions, tested on their own
 * without a database, count from the first data row. Settings, session and the user validator are
 * shared by the whole program, so a test that changes them must not leave them changed for the
 * next.
 */
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>

using namespace claims::doctors;
using testing_support::DbTest;

namespace {

// Gives each test claim 1001 of patient CRUZ with D1 stored as physician and D2 as surgeon; D3
// exists only in the doctor list.
class DoctorDialogsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto &c = conn();
        // The id doubles as the first name, so a caption such as "DOC, D2" shows which doctor was
        // looked up.
        for (const char *id : {"D1", "D2", "D3"})
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'DOC', ?, '')", {id, id});
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D1', 'P', 1000, 800, 1)");
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'D2', 'S', 5000, 3000, 2)");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'CRUZ', 'ANA', 'B')");
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1001', 'H1', ?, ?)",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(8, 0))});
        // Returns a reference to shared settings, so assigning a fresh value undoes what an
        // earlier test switched on.
        claims::lookups::settings() = claims::lookups::EntrySettings{};
        shared::session().UserValidated = true;
    }
    // The service dates of claim 1001 for the doctors of `fixed`, shown.
    void openDates(frmDoctorServices &dlg, const ui::GridModel &fixed)
    {
        dlg.setIdNum("1001");
        dlg.setGrdDoctors(&fixed);
        dlg.load();
        // A child widget reports itself visible only when its window is shown, and the tests check
        // when the edit box appears.
        dlg.show();
    }
    // Answers prompts for the whole test and keeps their texts, which add up until clear() is
    // called.
    ui::ScriptedPrompt prompt;
};

TEST_P(DoctorDialogsTest, OrderDialogStoresSlotCodesOfTheTypedOrders)
{
    frmDoctorType dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.load();
    EXPECT_EQ(dlg.txtPatientName->text(), " CRUZ, ANA B");
    EXPECT_EQ(dlg.txtAdmDate->text(), " 03/01/2024");
    EXPECT_EQ(dlg.txtIDNum->text(), " 1001");
    // Two doctors and the heading row.
    ASSERT_EQ(dlg.grdOrder->Rows(), 3);
    EXPECT_EQ(dlg.grdOrder->TextMatrix(1, 0), " 1");
    dlg.grdOrder->setTextMatrix(1, 5, "12");
    dlg.grdOrder->setTextMatrix(2, 5, "4");
    EXPECT_TRUE(dlg.cmdUpdate_Click());
    const db::Recordset rs = conn().open("SELECT DoctorID, DocType, OrderNum FROM Medicare..tbMedActualDoctor ORDER BY DoctorID");
    // The codes checked in these tests fit groups of three, P, S and A, numbered from the second
    // group on. Order 12 is the third place of group four, A4; order 4 is the first place of group
    // two, P2; orders 1 and 2 give plain P and S.
    EXPECT_EQ(rs.valueAt(0, "DocType").toString(), "A4");
    EXPECT_EQ(rs.valueAt(0, "OrderNum").toInt(), 12);
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "P2");

    // A refused access code writes nothing.
    claims::lookups::settings().isAllowUserVerification = true;
    // Plays a user whose access code is refused.
    claims::lookups::setUserValidation([](const QString &) { return false; });
    dlg.grdOrder->setTextMatrix(2, 5, "2");
    EXPECT_FALSE(dlg.cmdUpdate_Click());
    // Order 2 would have stored S; the P2 of the first update must still be there.
    EXPECT_EQ(conn().scalar("SELECT DocType FROM Medicare..tbMedActualDoctor WHERE DoctorID = 'D2'").toString(), "P2");
    // The fixture resets the settings but not this function, so it is cleared here.
    claims::lookups::setUserValidation({});
}

// "Update Order" of a claim screen saves as that screen's save of the claim: the screen's own
// save after it goes through. A dialog noting the claim on its own makes the screen's save meet
// a changed claim, named.
TEST_P(DoctorDialogsTest, OrderUpdateIsTheOpeningScreensSaveOfTheClaim)
{
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName) VALUES ('1001', 'H1', 'CRUZ')");
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "through the screen's claim" : "on its own");
        suite::ClaimLibrary screen(&conn());
        // The claim is opened before the dialog writes, so the screen holds the doctors as they
        // were before the update.
        ASSERT_TRUE(screen.Open("1001"));
        frmDoctorType dlg(nullptr, &conn());
        dlg.setIdNum("1001");
        if (shared)
            dlg.setOpenedClaim(screen.openedClaim());
        dlg.load();
        // Switches between 1 and 2, so that both passes really change the order: the first pass
        // stores 2, and the second has to go back to 1.
        dlg.grdOrder->setTextMatrix(1, 5, dlg.grdOrder->TextMatrix(1, 5) == "1" ? "2" : "1");
        ASSERT_TRUE(dlg.cmdUpdate_Click());
        // Gives the screen an edit of its own to save after the dialog has written.
        screen.PatientFirstName = QStringLiteral("ANA");
        if (shared) {
            // Sharing the opened claim lets the dialog's update count as the screen's own, so no
            // conflict may be raised.
            EXPECT_NO_THROW(screen.Save());
            continue;
        }
        try {
            screen.Save();
            // Reached only when the save did not throw, which would mean that the changed order
            // went unnoticed.
            ADD_FAILURE() << "saved over the order";
        } catch (const suite::ClaimChangedError &e) {
            EXPECT_TRUE(e.message().contains("the doctor's role of the computed fee of doctor D1 is now")) << e.message().toStdString();
        }
    }
}

TEST_P(DoctorDialogsTest, ServiceDatesPerDoctorTab)
{
    ui::GridModel fixed(25, 8);
    fixed.setTextMatrix(2, 1, "D2");
    fixed.setTextMatrix(5, 1, "D1");
    fixed.setTextMatrix(11, 1, "D3"); // beyond the tenth row: not taken
    frmDoctorServices dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.setGrdDoctors(&fixed);
    dlg.load();
    // Empty rows are skipped and the grid's order is kept: row 2 gives the first tab and row 5 the
    // second.
    EXPECT_EQ(dlg.doctorCodes(), (QStringList{"D2", "D1"}));
    EXPECT_TRUE(dlg.SSTab->isTabVisible(1));
    EXPECT_FALSE(dlg.SSTab->isTabVisible(2));
    EXPECT_EQ(dlg.lblDrName[0]->text(), "DOC, D2");
    EXPECT_EQ(dlg.cmbPatientType->currentIndex(), 0);
    // The middle date is left blank on purpose, to see what happens to the place of the date after
    // it.
    dlg.setDates(0, {"03/01/2024", "", "03/03/2024"});
    dlg.cmbPatientType->setCurrentIndex(1);
    EXPECT_TRUE(dlg.cmdSave_Click());
    const db::Recordset rs = conn().open("SELECT DateDischarges, OrderNum, GroupNum FROM Medicare..tbMedicOutDischarges WHERE DocID = 'D2' ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    // Only two dates are stored, but the later one keeps its place in the typed list, 3.
    EXPECT_EQ(rs.valueAt(1, "OrderNum").toInt(), 3);
    // The group is stored counting from 1, so the second entry of the box, index 1, becomes 2.
    EXPECT_EQ(rs.valueAt(0, "GroupNum").toInt(), 2);

    frmDoctorServices again(nullptr, &conn());
    again.setIdNum("1001");
    again.setGrdDoctors(&fixed);
    again.load();
    EXPECT_EQ(again.cmbPatientType->currentText(), "CHEMOTHERAPY");
    // On loading, the gap closes: the date stored with order 3 comes back as the second in the
    // list.
    EXPECT_EQ(again.dates(0), (QStringList{"03/01/2024", "03/03/2024"}));
    again.grdDoctor[0]->setRow(1);
    // Deletes the current row from the table at once, without a save, which the count of 1 below
    // confirms.
    again.cmdDelete_Click(0);
    EXPECT_EQ(again.dates(0), (QStringList{"03/03/2024"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedicOutDischarges WHERE DocID = 'D2'").toInt(), 1);

    // The list moved up a row: saving leaves exactly its dates, no stale copy of the old last row.
    again.setDates(1, {"03/02/2024", "03/05/2024", "03/06/2024"});
    EXPECT_TRUE(again.cmdSave_Click());
    again.setDates(0, {"03/03/2024", "03/04/2024"});
    again.setDates(1, {"", "03/06/2024"}); // D1's first and second dates emptied or removed
    EXPECT_TRUE(again.cmdSave_Click());
    // Both doctors are checked: D2's list gained a date after the deletion, while D1's shrank from
    // three dates to one in second place. A leftover row under an old order number would show up
    // as an extra date.
    for (const auto &[doc, expected] : {std::pair<QString, QStringList>{"D2", {"03/03/2024", "03/04/2024"}}, {"D1", {"03/06/2024"}}}) {
        const db::Recordset rs = conn().open("SELECT DateDischarges FROM Medicare..tbMedicOutDischarges WHERE IDNum = '1001' AND DocID = ? "
                                             "ORDER BY OrderNum",
                                             {doc});
        QStringList stored;
        for (const QVariantList &row : rs.rows())
            stored << row[0].toString();
        EXPECT_EQ(stored, expected) << doc.toStdString();
    }
    frmDoctorServices third(nullptr, &conn());
    third.setIdNum("1001");
    third.setGrdDoctors(&fixed);
    third.load();
    // A fresh dialog must read back the same lists, so the result does not rest on what the saving
    // dialog still held.
    EXPECT_EQ(third.dates(0), (QStringList{"03/03/2024", "03/04/2024"}));
    EXPECT_EQ(third.dates(1), QStringList{"03/06/2024"});
}

TEST_P(DoctorDialogsTest, EarlierServiceDatesFormCopiesTheCallersGridOnlyWhenAsked)
{
    ui::GridModel fixed(25, 8);
    fixed.setTextMatrix(2, 1, "D2");
    fixed.setTextMatrix(2, 3, "5000");
    // A date in a row without a doctor code: the row is copied as it stands but yields no doctor
    // below.
    fixed.setTextMatrix(10, 7, "03/02/2024");
    fixed.setTextMatrix(11, 1, "D3"); // beyond the tenth row: not copied
    frmDoctorInclusiveDates dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.setGrdDoctors(&fixed);
    dlg.load();
    EXPECT_EQ(dlg.windowTitle(), "Form1");
    ASSERT_EQ(dlg.SSTab->count(), 4);
    EXPECT_EQ(dlg.SSTab->tabText(3), "Doctor 4");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 1), ""); // the load copies nothing

    // Sets up the headings and the grid before SetGrid copies the caller's rows; the load has done
    // neither.
    dlg.geDoctor_Init();
    dlg.SetGrid();
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(0, 4), "PhilHealth ");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 1), "D2");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(2, 3), "5000");
    EXPECT_EQ(dlg.geDoctors1.TextMatrix(10, 7), "03/02/2024");
    // The caller's grid has 25 rows, but the copy ends with the tenth doctor row: ten and the
    // heading.
    EXPECT_EQ(dlg.geDoctors1.Rows(), 11);
    // Row 10 has only a date, so it is not listed; D2 is the only code left.
    EXPECT_EQ(ServiceDoctors::keepDoctorRows(dlg.geDoctors1), QStringList{"D2"});
}

TEST_P(DoctorDialogsTest, FeeNoteShowsTheNursesText)
{
    conn().execute("INSERT INTO Medicare..tbMedDoctorsFee (IDNum, MedicalFees) VALUES ('1001', 'Line one\nLine two')");
    frmDoctorsFee dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.load();
    EXPECT_EQ(dlg.txtWrittenProc->toPlainText(), "Line one\nLine two");
    // The same dialog is loaded again for a claim without a note, and must not keep the text of
    // the previous claim.
    dlg.setIdNum("1002");
    dlg.load();
    EXPECT_EQ(dlg.txtWrittenProc->toPlainText(), "");
}

TEST_P(DoctorDialogsTest, PanelSavesWhatTheClerkSeesIntoBothDoctorLists)
{
    DoctorsPanel panel(nullptr, &conn());
    // The panel asks this function for the claim number, so it is set before the grids are
    // initialised.
    panel.screenValues = [] {
        FixedDoctorsGrid::ScreenValues v;
        v.idNum = "1001";
        return v;
    };
    panel.DoctorsGrid_Init();
    panel.DoctorsNewGrid_Init();
    // No stored doctors yet: the computation's fees show.
    ASSERT_EQ(panel.geDoctorsNew->Rows(), 3);
    EXPECT_EQ(panel.geDoctorsNew->TextMatrix(2, 0), "Surgeon");
    // The stored fee of 5000 less the 3000 of MedicarePF.
    EXPECT_EQ(panel.geDoctorsNew->TextMatrix(2, 5), "2000.00");
    // The hidden grid holds an older doctor that the clerk no longer sees.
    panel.geDoctors->setTextMatrix(4, 1, "D3");
    // Typed with a thousands comma, to show that the save reads it as an amount and writes 6000.00
    // into the other grid.
    panel.geDoctorsNew->setTextMatrix(2, 3, "6,000");
    // The fixed grid is brought in line with the visible one, so D3, present only in the hidden
    // grid, must disappear instead of being saved.
    panel.SaveDoctors();
    EXPECT_EQ(panel.geDoctors->TextMatrix(4, 1), "");
    EXPECT_EQ(panel.geDoctors->TextMatrix(1, 1), "D1");
    EXPECT_EQ(panel.geDoctors->TextMatrix(2, 1), "D2");
    EXPECT_EQ(panel.geDoctors->TextMatrix(2, 3), "6000.00");
    suite::ClaimDoctors doctors;
    panel.fillClaimDoctors(doctors);
    ASSERT_EQ(doctors.Physicians.Count(), 1);
    ASSERT_EQ(doctors.Surgeons.Count(), 1);
    EXPECT_EQ(doctors.Anesthesiologists.Count(), 0);
    // Items are numbered from 1, so this is the only surgeon.
    EXPECT_EQ(doctors.Surgeons.Item(1).ActualFee, shared::Money::fromPesos(6000));
    const db::Recordset rs = conn().open("SELECT DocCode, DocType FROM Medicare..tbMedDoctors WHERE IDNum = '1001' ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    // Ordered by place, the second row is D2, who must keep the surgeon's code.
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "S");
}

TEST_P(DoctorDialogsTest, PanelKeepsAScreensOwnFixedGridInLine)
{
    // Held by pointer because the panel takes over ownership; deleting it here as well would free
    // it twice.
    auto *screen = new ui::EntryGrid; // the panel takes it
    ui::EntryGrid &screenGrid = *screen;
    DoctorsPanel panel(nullptr, &conn());
    // Called before the grids are initialised, so that the headings and doctors go into the
    // screen's grid.
    panel.useFixedGrid(screenGrid);
    panel.screenValues = [] {
        FixedDoctorsGrid::ScreenValues v;
        v.idNum = "1001";
        return v;
    };
    panel.DoctorsGrid_Init();
    panel.DoctorsNewGrid_Init();
    EXPECT_EQ(screenGrid.TextMatrix(3, 0), "Cardiologist 1");
    screenGrid.setTextMatrix(13, 1, "D3");
    // D1 starts as physician in row 1 and must move to row 3, the line labelled "Cardiologist 1".
    panel.chooseRole("Cardiologist"); // the current row is the first one: D1
    panel.SaveDoctors();
    EXPECT_EQ(screenGrid.TextMatrix(13, 1), "");
    EXPECT_EQ(screenGrid.TextMatrix(3, 1), "D1");
    EXPECT_EQ(screenGrid.TextMatrix(2, 1), "D2");
    // Two fixed grids side by side could drift apart, so only the screen's grid may remain.
    EXPECT_EQ(panel.findChild<QObject *>("geDoctors"), nullptr); // the panel's own grid is gone
    EXPECT_EQ(panel.geDoctors, screen);
}

TEST(DoctorDialogKeys, OrderEditorMovesByTheLockedColumns)
{
    using namespace DoctorOrderKeys;
    // Enter: the next editable column to the right, else back to the row number column.
    EXPECT_EQ(nextEditableColumn(1), 5);
    EXPECT_EQ(nextEditableColumn(5), 6);
    EXPECT_EQ(nextEditableColumn(6), 0);
    EXPECT_EQ(nextEditableColumn(0), 5);
    // Rows count from 0 and there are three of them, so Up stops at 0 and Down at 2. Unlike Enter,
    // the arrows also stop on locked columns: Left from 5 gives 4, not the previous editable
    // column. Left does not move from column 1 or 0.
    struct Case {
        int key, row, col, wantRow, wantCol;
    } cases[] = {
        {Qt::Key_Up, 0, 5, 0, 5},    {Qt::Key_Up, 2, 5, 1, 5},    {Qt::Key_Down, 2, 5, 2, 5}, {Qt::Key_Down, 0, 5, 1, 5},
        {Qt::Key_Right, 1, 6, 1, 6}, {Qt::Key_Right, 1, 5, 1, 6}, {Qt::Key_Left, 1, 1, 1, 1}, {Qt::Key_Left, 1, 0, 1, 0},
        {Qt::Key_Left, 1, 5, 1, 4},
    };
    for (const Case &c : cases) {
        const auto [r, col] = arrowMove(c.key, c.row, c.col, 3);
        EXPECT_EQ(r, c.wantRow) << c.key << " from " << c.row << "," << c.col;
        EXPECT_EQ(col, c.wantCol) << c.key << " from " << c.row << "," << c.col;
    }
}

TEST(DoctorDialogKeys, DateListGrowsOnEnterAndDropsEmptiedRows)
{
    using namespace ServiceDateKeys;
    // Forty texts for the row limit; they need not be real dates, as "03/40/2024" shows.
    QStringList forty;
    for (int i = 1; i <= 40; ++i)
        forty << QString("03/%1/2024").arg(i);
    EXPECT_TRUE(enterAddsRow({"03/01/2024"}, 0));
    EXPECT_FALSE(enterAddsRow({"03/01/2024", ""}, 1));
    // Rows count from 0, so 38 is the thirty-ninth row and there is room for one more.
    EXPECT_TRUE(enterAddsRow(forty, 38));
    EXPECT_FALSE(enterAddsRow(forty, 39)); // the fortieth row

    // wantRemoved is the index of the row that is dropped, or -1 when the list stays as it is. In
    // {"", "b", "c"}, Down from row 0 removes row 0 and the cursor stays at 0, now on "b". With
    // two empty rows, Up from the first has nowhere to go, so nothing is removed either.
    struct Case {
        int key;
        QStringList dates;
        int row, wantRow, wantRemoved;
    } cases[] = {
        {Qt::Key_Up, {"a", "b"}, 0, 0, -1},     // first row: nothing
        {Qt::Key_Down, {"a", "b"}, 1, 1, -1},   // last row: nothing
        {Qt::Key_Up, {"a", ""}, 1, 0, 1},       // the emptied last row goes
        {Qt::Key_Down, {"", "b", "c"}, 0, 0, 0}, // the row below moves up into the cursor's place
        {Qt::Key_Down, {"a", "", "c"}, 0, 1, -1},
        {Qt::Key_Up, {"", ""}, 0, 0, -1},
    };
    for (const Case &c : cases) {
        const Move m = arrowMove(c.key, c.dates, c.row);
        EXPECT_EQ(m.row, c.wantRow) << c.dates.join(',').toStdString() << " row " << c.row;
        EXPECT_EQ(m.removed, c.wantRemoved) << c.dates.join(',').toStdString() << " row " << c.row;
    }
}

TEST_P(DoctorDialogsTest, OrderEditorStoresTheTypedOrderOnlyOnEnter)
{
    frmDoctorType dlg(nullptr, &conn());
    dlg.setIdNum("1001");
    dlg.load();
    dlg.show();
    ui::EntryGrid *g = dlg.grdOrder;
    QLineEdit *ed = dlg.txtEntry;
    // Works on the grid directly, to show that the editor depends on the column and not on how the
    // cell was reached.
    g->enterCell(1, 2); // a locked column opens nothing
    EXPECT_FALSE(ed->isVisible());
    g->enterCell(1, 5);
    ASSERT_TRUE(ed->isVisible());
    // The text is selected when the cell opens, so the next key replaces it: typing 2 gives "2"
    // and not "12".
    EXPECT_EQ(ed->selectedText(), "1");
    // Grid row 1 is row 0 of the view, because the heading is not a row there.
    EXPECT_EQ(ed->geometry().topLeft(), QPoint(g->columnViewportPosition(5), g->rowViewportPosition(0)));

    QTest::keyClicks(ed, "2");
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 5), "2");
    EXPECT_EQ(g->Col(), 6);
    EXPECT_EQ(ed->geometry().left(), g->columnViewportPosition(6));
    QTest::keyClick(ed, Qt::Key_Return); // nothing editable further right: the row number column
    EXPECT_EQ(g->Col(), 0);
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->geometry().left(), g->columnViewportPosition(6)); // still over the last column
    // From the row number column Enter goes back to column 5 of the same row, so the keys circle
    // within row 1.
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 5);
    EXPECT_EQ(ed->text(), "2");

    // An arrow drops the typed text and opens the cell moved to.
    QTest::keyClicks(ed, "7");
    QTest::keyClick(ed, Qt::Key_Down);
    // The 7 was never confirmed with Enter, so the cell keeps the 2 entered before.
    EXPECT_EQ(g->TextMatrix(1, 5), "2");
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(ed->text(), "2");
    QTest::keyClicks(ed, "1");
    QTest::keyClick(ed, Qt::Key_Left); // onto a locked column: the editor stays as it was
    EXPECT_EQ(g->Col(), 4);
    // The box still holds the unstored 1, although the current cell is now column 4; the stored
    // order in row 2 is still 2.
    EXPECT_EQ(ed->text(), "1");
    EXPECT_EQ(g->TextMatrix(2, 5), "2");
    // Back on column 5 the cell is opened afresh, so the 1 has to be typed again before Enter
    // stores it.
    QTest::keyClick(ed, Qt::Key_Right);
    QTest::keyClicks(ed, "1");
    QTest::keyClick(ed, Qt::Key_Enter);
    EXPECT_EQ(g->TextMatrix(2, 5), "1");

    EXPECT_TRUE(dlg.cmdUpdate_Click());
    const db::Recordset rs = conn().open("SELECT DoctorID, DocType, OrderNum FROM Medicare..tbMedActualDoctor ORDER BY DoctorID");
    // The two doctors have changed places: D1 with order 2 becomes S, and D2 with order 1 becomes
    // P.
    EXPECT_EQ(rs.valueAt(0, "DocType").toString(), "S");
    EXPECT_EQ(rs.valueAt(0, "OrderNum").toInt(), 2);
    EXPECT_EQ(rs.valueAt(1, "DocType").toString(), "P");
}

TEST_P(DoctorDialogsTest, ServiceDateBoxEditsTheListInPlace)
{
    ui::GridModel fixed(25, 8);
    fixed.setTextMatrix(1, 1, "D1");
    frmDoctorServices dlg(nullptr, &conn());
    openDates(dlg, fixed);
    ui::EntryGrid *g = dlg.grdDoctor[0];
    QLineEdit *box = dlg.txtDate[0];
    EXPECT_FALSE(box->isVisible());
    // Sent straight to the grid, so that the box opens without the window having to be active on
    // the desktop.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(g, &focusIn);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);

    // Every keystroke reaches the cell; the text is not checked as a date.
    QTest::keyClicks(box, "03/01/2024");
    // The date is in the list before Enter is pressed; Enter only adds the next row.
    EXPECT_EQ(dlg.dates(0), QStringList{"03/01/2024"});
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(dlg.dates(0), (QStringList{"03/01/2024", ""}));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(box->geometry().top(), g->rowViewportPosition(1));
    QTest::keyClick(box, Qt::Key_Return); // a row without a date adds nothing
    // Two list rows and the heading: Enter on the empty row added none.
    EXPECT_EQ(g->Rows(), 3);
    QTest::keyClicks(box, "next week");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(g->Rows(), 4);

    // Leaving the new empty row takes it out; a row with a date stays.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(dlg.dates(0), (QStringList{"03/01/2024", "next week"}));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(box->selectedText(), "next week");
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up); // the first row: nothing
    EXPECT_EQ(g->Row(), 1);
    // The text was selected when the row was entered, so one Backspace empties the whole cell.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(dlg.dates(0), QStringList{"next week"});
    // The emptied first row is dropped and "next week" moves up into its place, so the cursor is
    // on row 1 although Down was pressed.
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(box->text(), "next week");

    // The fortieth row takes no new row.
    QStringList forty;
    for (int i = 1; i <= 40; ++i)
        forty << QString("03/%1/2024").arg(i);
    dlg.setDates(0, forty);
    // Grid row 40 is the fortieth date, since the heading is row 0.
    g->setRow(40);
    QTest::keyClick(box, Qt::Key_Return);
    // Forty dates and the heading; Enter added nothing.
    EXPECT_EQ(g->Rows(), 41);
    EXPECT_EQ(g->Row(), 40);

    dlg.cmdDelete_Click(0);
    // Deleting closes the box, which would otherwise lie over a row that has changed beneath it.
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(g->Rows(), 40);
}

TEST_P(DoctorDialogsTest, DateBoxLetsTheFocusLeaveTheListBothWays)
{
    ui::GridModel fixed(25, 8);
    fixed.setTextMatrix(1, 1, "D1");
    frmDoctorServices dlg(nullptr, &conn());
    openDates(dlg, fixed);
    dlg.activateWindow();
    // This test reads the application's real focus widget, which is only dependable in an active
    // window, so it stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit *box = dlg.txtDate[0];
    dlg.grdDoctor[0]->setFocus(Qt::MouseFocusReason);
    // The grid hands its focus on to the box.
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(dlg.cmdDelete[0]));
    EXPECT_FALSE(box->isVisible());
    dlg.grdDoctor[0]->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    // Going backwards must pass the grid by: as the grid gives its focus to the box, landing there
    // would trap the user in the list.
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget *>(dlg.grdDoctor[0]));
    EXPECT_FALSE(box->isVisible());
}

// The order and service date dialogs ask before they close over what is typed and not stored,
// and only then: a cell entered, a stored date deleted, an update or a save ask nothing.
TEST_P(DoctorDialogsTest, OrderAndServiceDatesAskOnlyOverWorkNotStored)
{
    // Searches the texts gathered since the last clear for the start of the question only, because
    // what follows the bracket varies with the work at stake.
    const auto asked = [this] {
        for (const QString &t : prompt.texts())
            if (t.startsWith("What was typed in this window ("))
                return true;
        return false;
    };
    {
        // A cell entered shows its order in the box: nothing typed, Escape closes at once.
        frmDoctorType dlg(nullptr, &conn());
        dlg.setIdNum("1001");
        dlg.load();
        dlg.show();
        dlg.grdOrder->enterCell(1, 5);
        ASSERT_TRUE(dlg.txtEntry->isVisible());
        QTest::keyClick(dlg.txtEntry, Qt::Key_Escape);
        EXPECT_FALSE(asked()) << prompt.texts().join('|').toStdString();
        EXPECT_FALSE(dlg.isVisible());
    }
    {
        // An order typed in the box and not yet entered is work: No keeps it; UPDATE stores it.
        frmDoctorType dlg(nullptr, &conn());
        dlg.setIdNum("1001");
        dlg.load();
        dlg.show();
        dlg.grdOrder->enterCell(1, 5);
        QTest::keyClicks(dlg.txtEntry, "3");
        // Keeps the window open, so that the typed 3 can be checked and then entered.
        prompt.answer(ui::Prompt::Answer::No);
        QTest::keyClick(dlg.txtEntry, Qt::Key_Escape);
        EXPECT_TRUE(asked());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.txtEntry->text(), "3");
        // Moves the order from the box into the grid, which is where the update takes it from.
        QTest::keyClick(dlg.txtEntry, Qt::Key_Return);
        // Forgets the question already asked; otherwise asked() would stay true whatever the
        // update does.
        prompt.clear();
        dlg.cmdUpdate->click();
        EXPECT_FALSE(asked()) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(conn().scalar("SELECT OrderNum FROM Medicare..tbMedActualDoctor WHERE DoctorID = 'D1'").toInt(), 3);
    }
    // A date typed and saved, then deleted (stored at once): the close box asks nothing.
    ui::GridModel fixed(25, 8);
    fixed.setTextMatrix(1, 1, "D1");
    frmDoctorServices dlg(nullptr, &conn());
    openDates(dlg, fixed);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(dlg.grdDoctor[0], &focusIn);
    QTest::keyClicks(dlg.txtDate[0], "03/01/2024");
    // The empty row that this opens must not count as unsaved work when the dialog closes.
    QTest::keyClick(dlg.txtDate[0], Qt::Key_Return); // an empty row opened below
    prompt.clear();
    ASSERT_TRUE(dlg.cmdSave_Click());
    // Selects the saved date rather than the empty row, so that the deletion has a stored row to
    // remove.
    dlg.grdDoctor[0]->setRow(1);
    dlg.cmdDelete_Click(0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedicOutDischarges WHERE IDNum = '1001'").toInt(), 0);
    // The list now differs from what was saved, but the deletion is already in the table, so
    // closing has nothing to ask about.
    dlg.close();
    EXPECT_FALSE(asked()) << prompt.texts().join('|').toStdString();
    EXPECT_FALSE(dlg.isVisible());
}

INSTANTIATE_DB_TEST(DoctorDialogsTest);

} // namespace
