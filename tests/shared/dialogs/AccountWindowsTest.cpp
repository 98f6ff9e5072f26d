/*
 * Drives the patient and member account windows through their own widgets against a test database,
 * and checks the rows, totals and messages that come out. The fixture seeds the sample patients
 * and then one patient of its own, whose two stays add up to 44 days, so that a test reaches the
 * 45-day limit by moving one discharge date a single day. The patient window also depends on the
 * claim number in the shared session and on a print handler held by its class, so both are cleared
 * when a test ends.
 */
#include "QtPrinters.h"
#include "platform/ui/Prompt.h"
#include "server/demo/dialogs.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/PickerGrid.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using shared::dialogs::cellText;
using testing_support::DbTest;

namespace {

class AccountWindowsTest : public DbTest {
protected:
    // The base sets up the connection first and may skip the test; the rows below are then not
    // attempted. Dates count from 1 January of the server's year, the same day the patient window
    // starts its list on.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        server::demo::seedPickerPatients(conn(), conn().serverToday());
        jan1_ = QDate(conn().serverToday().year(), 1, 1);
        shared::session().CurrentIdNum.clear();
        conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('TP1', 'TESTPATIENT', 'ONE')");
        // A1 runs from 2 to 22 January, 20 days; A2 begins on 31 January and lasts 24 days.
        // Together they make 44.
        admit("A1", 1, 21);
        admit("A2", 30, 54);
    }
    // This runs for a skipped test too, so it uses no connection. The handler is static and may
    // hold references to a finished test's local variables, so it must not outlive the test.
    void TearDown() override
    {
        shared::session().CurrentIdNum.clear();
        frmPatientAccount::setPrintHandler({});
        DbTest::TearDown();
    }
    // Adds one stay of TP1, with both dates given as days after 1 January, together with its row
    // in tbMedActual. The days counted are `to` less `from`, as the hours of 8:00 and 9:00 add no
    // further day.
    void admit(const QString &id, int from, int to)
    {
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, 'TP1', ?, ?)",
                       {id, QDateTime(jan1_.addDays(from), QTime(8, 0)), QDateTime(jan1_.addDays(to), QTime(9, 0))});
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard) VALUES (?, 1500)", {id});
    }
    // Reads one column from top to bottom, so that a single comparison checks the rows, their
    // number and their order.
    static QStringList column(const QTableWidget *grid, int col)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << cellText(grid, r, col);
        return out;
    }
    QDate jan1_;
};

TEST_P(AccountWindowsTest, PatientWindowListsCountsAndWarns)
{
    ui::ScriptedPrompt prompt;
    frmPatientAccount w;
    w.HospNum = QStringLiteral("TP1");
    w.show();
    EXPECT_EQ(w.windowTitle(), "Patient Account");
    EXPECT_EQ(w.cmbSearch->currentText(), "Hospital #");
    EXPECT_EQ(w.dtpStartDate->date(), jan1_);
    EXPECT_EQ(w.txtSearch->text(), "TP1");
    EXPECT_EQ(column(w.grdPatientAccountList, 0), QStringList({"A1", "A2"}));
    EXPECT_EQ(w.grdPatientAccountList->horizontalHeaderItem(4)->text(), "PERIOD");
    EXPECT_TRUE(w.grdPatientAccountList->isColumnHidden(5));
    EXPECT_EQ(cellText(w.grdPatientAccountList, 0, 3), shared::dateText(jan1_.addDays(21)));
    EXPECT_EQ(cellText(w.grdPatientAccountList, 0, 4), "20");
    EXPECT_EQ(w.lblTotal->text(), "44");
    // At 44 days the limit is not reached, so no message may have come up.
    EXPECT_TRUE(prompt.requests().isEmpty());

    // 45 days: the warning names the discharge date of the last confinement.
    conn().execute("UPDATE Patient_Data..tbPatient SET DcrDate = ? WHERE IDNum = 'A2'", {QDateTime(jan1_.addDays(55), QTime(9, 0))});
    // Enter in the search box reads the list again: 20 + 25 days make 45, and reaching the limit
    // is enough for the warning.
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    EXPECT_EQ(w.lblTotal->text(), "45");
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text,
              "Warning:Patient already consumed the maximum of 45 days since " + shared::dateText(jan1_.addDays(55)) + ".");
    EXPECT_EQ(prompt.requests()[0].title, "Warning");
    // The 90-day limit follows the claim the main window works on: a hemodialysis visit.
    shared::session().CurrentIdNum = "9000022B";
    // The total is still 45, so a search held to the 45-day limit would add a second message; the
    // count stays at one.
    w.cmdSearch->click();
    EXPECT_EQ(prompt.requests().size(), 1);
}

TEST_P(AccountWindowsTest, PatientWindowSearchesAndPrintsTheListedPatient)
{
    ui::ScriptedPrompt prompt;
    frmPatientAccount w;
    w.show(); // no hospital number yet
    EXPECT_EQ(w.lblTotal->text(), "0");
    // The list starts on the first of the year; early in January the clerk moves it back to the
    // sample patient's stay, two weeks old.
    const QDate start = std::min(jan1_, db::toDateTime(conn().scalar("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = '9000031'")).date());
    w.dtpStartDate->setDate(start);
    w.cmbSearch->setCurrentIndex(0);
    QTest::keyClicks(w.txtSearch, "sample-sant");
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    // Two patients match, so the match list opens and waits for a choice. Its hidden column 1
    // carries the hospital number that chooseMatch takes from the row.
    ASSERT_TRUE(w.grdSearch->isVisibleTo(&w));
    EXPECT_EQ(column(w.grdSearch, 1), QStringList({"900003", "900002"}));
    EXPECT_TRUE(w.grdSearch->isColumnHidden(1));
    w.chooseMatch(0);
    EXPECT_FALSE(w.grdSearch->isVisibleTo(&w));
    EXPECT_EQ(w.txtSearch->text(), "SAMPLE-SANTIAGO, PEDRO GARCIA");
    EXPECT_EQ(w.currentHospNum(), "900003");
    EXPECT_EQ(column(w.grdPatientAccountList, 0), QStringList({"9000031"}));

    // By admission number: one match lists at once and becomes what "&Print" prints.
    w.cmbSearch->setCurrentIndex(1);
    w.txtSearch->setText("A2");
    w.cmdSearch->click();
    // The search was for one stay, yet the window goes on to the patient it belongs to and lists
    // both of that patient's stays.
    EXPECT_EQ(w.currentHospNum(), "TP1");
    EXPECT_EQ(column(w.grdPatientAccountList, 0), QStringList({"A1", "A2"}));

    // Without a handler, printing only tells the clerk that it is not available.
    w.cmdPrint->click();
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.contains("not available"));
    QDate printedStart;
    QString printedHospNum;
    // The handler gets the start date and the hospital number the window holds, not the text in
    // the search box, which here is still the admission number A2.
    frmPatientAccount::setPrintHandler([&](const QDate &start, const QString &hospNum, QWidget *) {
        printedStart = start;
        printedHospNum = hospNum;
    });
    w.cmdPrint->click();
    EXPECT_EQ(printedStart, start);
    EXPECT_EQ(printedHospNum, "TP1");
}

TEST_P(AccountWindowsTest, MemberWindowSearchesMembers)
{
    ui::ScriptedPrompt prompt;
    frmMemberAccount w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Member Account");
    // Unlike the patient window, this one opens on a fixed date, whatever the server's year is.
    EXPECT_EQ(w.dtpStartDate->date(), QDate(2012, 9, 26));
    EXPECT_EQ(w.cmbSearch->currentText(), "Last Name");
    EXPECT_EQ(w.grdMemberAccountList->horizontalHeaderItem(2)->text(), "Patient Name");

    QTest::keyClicks(w.txtSearch, "sample-dela");
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    // A single member matches, so the claims are listed at once and the match list stays closed.
    EXPECT_FALSE(w.grdSearch->isVisibleTo(&w));
    EXPECT_EQ(column(w.grdMemberAccountList, 0), QStringList({"9000012", "9000011"}));
    EXPECT_EQ(cellText(w.grdMemberAccountList, 0, 2), "SAMPLE-DELA CRUZ, JUAN REYES");
    EXPECT_EQ(w.lblTotal->text(), "35");

    // Several members: the match list; a search without matches keeps the account listed.
    w.txtSearch->setText("SAMPLE-SANT");
    w.cmdSearch->click();
    EXPECT_TRUE(w.grdSearch->isVisibleTo(&w));
    EXPECT_EQ(column(w.grdSearch, 1), QStringList({"SAMPLE-0300-0003", "SAMPLE-0200-0002"}));
    w.txtSearch->setText("NOBODY");
    w.cmdSearch->click();
    EXPECT_EQ(column(w.grdMemberAccountList, 0), QStringList({"9000012", "9000011"}));
    EXPECT_TRUE(prompt.requests().isEmpty());

    // Choosing a member without availments empties the list beside the member's zero total.
    w.txtSearch->setText("SAMPLE-SANT");
    w.cmdSearch->click();
    // The row is found by member number, and the claims are deleted only after the search, so that
    // the member is still on offer when chosen.
    const int row = column(w.grdSearch, 1).indexOf("SAMPLE-0200-0002");
    ASSERT_GE(row, 0);
    conn().execute("DELETE FROM Medicare..tbMedForm1 WHERE MemberNumber = ?", {"SAMPLE-0200-0002"});
    w.chooseMatch(row);
    // Either no row or one blank row counts as an empty list.
    EXPECT_LE(w.grdMemberAccountList->rowCount(), 1);
    EXPECT_EQ(cellText(w.grdMemberAccountList, 0, 0), "");
    EXPECT_EQ(w.lblTotal->text(), "0");
}

// TEST_P bodies run only through an instantiation, so each fixture in these tests needs its own.
INSTANTIATE_DB_TEST(AccountWindowsTest);

} // namespace
