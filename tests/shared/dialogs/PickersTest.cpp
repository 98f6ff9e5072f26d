/*
 * Exercises the windows in which a clerk picks a patient, a claim or a package, and the
 * ListPatients object that opens two of them and hands back the choice. Tests either show a window
 * directly and work its widgets, or call ListPatients, whose call blocks while the window is up,
 * so the steps for that window are queued beforehand. Choices come back through the window's
 * members, through ListPatients or through the shared session. A recurring check is that a window
 * shown again does not return the choice of its earlier showing.
 */
#include "platform/ui/Prompt.h"
#include "server/demo/dialogs.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/dialogs/ListPatients.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"
#include "shared/dialogs/frmListPatients.h"
#include "shared/dialogs/frmSearch.h"
#include "shared/dialogs/frmSearcher.h"
#include "support/GridColumnsCheck.h"
#include "support/TestDatabase.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using shared::dialogs::cellText;
using testing_support::DbTest;

namespace {

class PickersTest : public DbTest {
protected:
    // The sample stays are dated from the server's day, which the tests also use for their
    // expected dates. Nothing is seeded once the base has skipped the test.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        today_ = conn().serverToday();
        server::demo::seedPickerPatients(conn(), today_);
        server::demo::seedRvsAndPackages(conn());
    }
    // Gives the texts of one column in row order, so that comparisons also cover sorting and
    // surplus rows.
    static QStringList column(const QTableWidget *grid, int col)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << cellText(grid, r, col);
        return out;
    }
    // Runs `step` on the modal dialog once it is open.
    template <class T>
    static void whenOpen(std::function<void(T &)> step)
    {
        // Must be called before the code that opens the dialog: the timer fires once the dialog's
        // own event loop runs. It serves one dialog only, and `step` has to end that dialog, since
        // the blocked call returns only then.
        QTimer::singleShot(0, [step] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            step(*w);
        });
    }
    QDate today_;
};

TEST_P(PickersTest, ListPatientsFiltersDischargesAndPayments)
{
    frmListPatients w;
    w.show();
    // An empty search text loads nothing.
    EXPECT_FALSE(w.cmdOK->isEnabled());
    // An empty list still has one blank row, so the row count alone does not tell whether anything
    // was found; the OK button does.
    EXPECT_EQ(w.flexMSHList->rowCount(), 1);
    EXPECT_TRUE(w.chkWithOutPayment->isChecked());
    EXPECT_EQ(w.dtStart->date(), today_);
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(0)->text(), "Member #");
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(2)->text(), "Confinement");

    // No Enter is needed: the list follows the text as it is typed, and the letters are turned to
    // upper case.
    QTest::keyClicks(w.txtSearch, "sample-");
    EXPECT_EQ(w.txtSearch->text(), "SAMPLE-");
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList({"9000011", "9000021"}));
    EXPECT_EQ(cellText(w.flexMSHList, 1, 1), "SAMPLE-SANTOS, MARIA LOPEZ");
    EXPECT_TRUE(w.cmdOK->isEnabled());

    // Widening the range brings the earlier discharges; the paid claim shows once "Without Payment" is cleared.
    w.dtStart->setDate(today_.addDays(-30));
    // The range now reaches 30 days back and brings in 9000022B. The claim 9000031 also falls
    // within it but stays out while the box is checked.
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList({"9000011", "9000022B", "9000021"}));
    w.chkWithOutPayment->click();
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList({"9000011", "9000031", "9000022B", "9000021"}));
    // By member number.
    w.txtSearch->setText("SAMPLE-0300");
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList({"9000031"}));
    w.flexMSHList->setCurrentCell(0, 1);
    w.cmdOK->click();
    // The choice is the first column of the current row, the claim number, although the search was
    // by the member's number.
    EXPECT_EQ(w.MemberNumber, "9000031");

    // Cancel returns nothing; a new showing starts afresh.
    w.show();
    EXPECT_TRUE(w.MemberNumber.isEmpty());
    EXPECT_TRUE(w.chkWithOutPayment->isChecked());
    w.cmdCancel->click();
    EXPECT_TRUE(w.MemberNumber.isEmpty());
}

// The list's headings are whole as it opens, with or without a membership type's name in the
// first heading, empty or with the patients a search text finds.
TEST_P(PickersTest, ListPatientsShowsItsHeadingsWhole)
{
    for (const char *typeName : {"", "INDIVIDUALLY PAYING"}) {
        for (const char *search : {"", "SAMPLE-"}) {
            SCOPED_TRACE(std::string(typeName) + " / " + search);
            frmListPatients w;
            w.TypeName = QLatin1String(typeName);
            w.Search = QLatin1String(search);
            w.show();
            // Lets the pending layout and resize events run, so that the headings are measured at
            // their final widths.
            QApplication::processEvents();
            // Makes sure each round tests the state it is meant to: a blank list without a search
            // text, a filled one with SAMPLE-.
            ASSERT_EQ(w.cmdOK->isEnabled(), *search != 0);
            testing_support::expectWholeHeadings(w.flexMSHList, "flexMSHList");
        }
    }
}

// ShowList trims both of its arguments before the window sees them. Enter on the grid takes the
// current row, while closing the window gives an empty text.
TEST_P(PickersTest, ShowListReturnsTheChosenClaimOrNothing)
{
    ListPatients list;
    whenOpen<frmListPatients>([](frmListPatients &w) {
        EXPECT_EQ(w.txtSearch->text(), "SAMPLE-SANTOS");
        EXPECT_EQ(w.ListOptions, "1");
        QTest::keyClick(w.flexMSHList, Qt::Key_Return);
    });
    EXPECT_EQ(list.ShowList("  SAMPLE-SANTOS ", " 1"), "9000021");

    list.setTypeName("PATIENT");
    list.setFormTitle("Patients");
    whenOpen<frmListPatients>([](frmListPatients &w) {
        EXPECT_EQ(w.windowTitle(), "Patients");
        // The type name replaces only the word before the # in the first heading; the second
        // heading does not change with it.
        EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(0)->text(), "PATIENT #");
        EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(1)->text(), "Name of Member");
        w.close();
    });
    EXPECT_EQ(list.ShowList("SAMPLE-SANTOS", ""), "");
}

// A search with one match is settled without a window, one with several opens the list, and one
// with none shows a message. The code and description change only when a package is really taken.
TEST_P(PickersTest, SearchPackageTakesOneOffersSeveralRefusesNone)
{
    ui::ScriptedPrompt prompt;
    ListPatients list;
    EXPECT_TRUE(list.SearchPackage("MCP"));
    EXPECT_EQ(list.code(), "MCP");
    EXPECT_EQ(list.Description(), "SAMPLE MATERNITY CARE PACKAGE");

    EXPECT_FALSE(list.SearchPackage("ZZZ"));
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "Invalid Code!");
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Critical);
    // A failed search leaves the package of the last successful one in place, so callers must go
    // by the returned value and not by the code.
    EXPECT_EQ(list.code(), "MCP");

    // Several matches: the list window, description then code.
    shared::hospital().HospitalName = "SAMPLE GENERAL HOSPITAL";
    whenOpen<frmSearcher>([](frmSearcher &w) {
        EXPECT_EQ(w.lblHospital->text(), "SAMPLE GENERAL HOSPITAL");
        EXPECT_EQ(w.windowTitle(), "Type of Package");
        EXPECT_EQ(w.lblTitle->text(), "Type of Package");
        EXPECT_EQ(w.grdDispWindow->rowCount(), 2);
        EXPECT_EQ(cellText(w.grdDispWindow, 1, 2), "NB2");
        // Moving to a row copies its description into the search box; the Select button then takes
        // that row.
        w.grdDispWindow->setCurrentCell(1, 1);
        EXPECT_EQ(w.txtSearchStr->text(), "SAMPLE NEWBORN CARE PACKAGE (HEARING TEST)");
        w.cmdSelect->click();
    });
    EXPECT_TRUE(list.SearchPackage("NB"));
    EXPECT_EQ(list.code(), "NB2");
    EXPECT_EQ(list.Description(), "SAMPLE NEWBORN CARE PACKAGE (HEARING TEST)");

    // Escape after an earlier choice returns no choice and keeps the last package.
    whenOpen<frmSearcher>([](frmSearcher &w) { QTest::keyClick(w.grdDispWindow, Qt::Key_Escape); });
    EXPECT_FALSE(list.SearchPackage("NB"));
    EXPECT_EQ(list.code(), "NB2");
}

// The ## in the query marks where the criteria go, and the % after it makes the search one by
// prefix: NB finds NB1 and NB2.
TEST_P(PickersTest, SearcherCriteriaAreAlwaysBound)
{
    frmSearcher w;
    w.setSearchCaption("Packages");
    w.setQuery("SELECT Description, code FROM Patient_Data..tbAdmPackage WHERE code LIKE '##%' ORDER BY code");
    w.setCriteria("NB");
    w.show();
    EXPECT_EQ(column(w.grdDispWindow, 2), QStringList({"NB1", "NB2"}));
    EXPECT_TRUE(w.cmdSelect->isEnabled());
    QTest::keyClick(w.txtSearchStr, Qt::Key_Return); // takes the top row
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(w.code(), "NB1");

    // The quotes belong to the text searched for, and no code begins with it. Showing the window
    // again also drops the NB1 chosen before, so it is neither valid nor holding a code.
    w.setCriteria("x' OR '1'='1");
    w.show();
    EXPECT_FALSE(w.Valid());
    EXPECT_TRUE(w.code().isEmpty());
    EXPECT_FALSE(w.cmdSelect->isEnabled());
    QTest::mouseDClick(w.grdDispWindow->viewport(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible()); // nothing to select
    w.cmdCancel->click();
    EXPECT_FALSE(w.Valid());
}

// The patient search whose list cannot be read tells the clerk and shows no stale rows.
TEST_P(PickersTest, PatientSearchThatCannotReadItsListSaysSo)
{
    frmSearch w;
    w.setSearch("SAMPLE-SANTOS");
    w.show();
    // Rows must be present from a first good reading, or the blank cell checked at the end would
    // prove nothing about stale ones.
    ASSERT_FALSE(cellText(w.grdAdmInfo, 0, 3).isEmpty());
    w.close();
    conn().execute("DROP TABLE Patient_Data..tbPatient");
    ui::ScriptedPrompt prompt;
    // Showing the window reads the list again, now without its table. The window stays open with
    // the message given once.
    w.show();
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("The list could not be read:\n")) << prompt.requests()[0].text.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(cellText(w.grdAdmInfo, 0, 3).isEmpty());
}

TEST_P(PickersTest, PatientSearchWritesTheChoiceOrNothing)
{
    auto &s = shared::session();
    // Stands for an earlier choice; the window has to clear both numbers as it is shown, before
    // the clerk does anything.
    s.Form1HospNum = "OLD";
    s.Form1IdNum = "OLD";
    frmSearch w;
    w.setSearch("SAMPLE-SANTOS");
    w.show();
    EXPECT_EQ(w.windowTitle(), "Searching...");
    EXPECT_EQ(w.cmbSearch->currentText(), "Advanced");
    EXPECT_TRUE(w.OptType[0]->isChecked());
    EXPECT_EQ(w.grdAdmInfo->horizontalHeaderItem(1)->text(), "Hospnum");
    EXPECT_TRUE(w.grdAdmInfo->isColumnHidden(7));
    // Latest admission first.
    EXPECT_EQ(column(w.grdAdmInfo, 3), QStringList({"9000022B", "9000021"}));
    EXPECT_EQ(cellText(w.grdAdmInfo, 1, 4), shared::dateText(today_.addDays(-3)));
    // Closing without a choice leaves no choice.
    EXPECT_TRUE(s.Form1HospNum.isEmpty());
    w.close();
    EXPECT_TRUE(s.Form1IdNum.isEmpty());

    w.show();
    w.OptType[2]->click(); // out-patients only
    EXPECT_EQ(column(w.grdAdmInfo, 3), QStringList({"9000022B"}));
    w.cmbSearch->setCurrentIndex(1);
    w.txtSearch[0]->setText("9000031");
    // Changing the patient type runs the search again with the text already in the box, here an
    // admission number. All types must be allowed again first, as the list was last limited to
    // out-patients.
    w.OptType[0]->click();
    EXPECT_EQ(column(w.grdAdmInfo, 3), QStringList({"9000031"}));
    // The search box keys: upper case, apostrophe as a blank, Enter searches.
    w.cmbSearch->setCurrentIndex(2);
    w.txtSearch[0]->clear();
    QTest::keyClicks(w.txtSearch[0], "sample-dela'");
    EXPECT_EQ(w.txtSearch[0]->text(), "SAMPLE-DELA ");
    // Removes the blank that the apostrophe became, leaving SAMPLE-DELA as the text searched for.
    QTest::keyClick(w.txtSearch[0], Qt::Key_Backspace);
    QTest::keyClick(w.txtSearch[0], Qt::Key_Return);
    EXPECT_EQ(column(w.grdAdmInfo, 1), QStringList({"900001", "900001"}));
    // Both rows carry the same hospital number, so the stay is found by its admission number.
    const int row = column(w.grdAdmInfo, 3).indexOf("9000012");
    ASSERT_GE(row, 0);
    // Mouse events go to the grid's viewport, and visualRect gives the cell's place in the
    // viewport's own coordinates.
    const QRect cell = w.grdAdmInfo->visualRect(w.grdAdmInfo->model()->index(row, 2));
    QTest::mouseClick(w.grdAdmInfo->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w.grdAdmInfo->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(s.Form1HospNum, "900001");
    EXPECT_EQ(s.Form1IdNum, "9000012");
    EXPECT_FALSE(w.isVisible());

    // No match: one empty row; a double-click on it chooses nothing.
    w.setSearch("NO SUCH PATIENT");
    w.show();
    EXPECT_EQ(w.grdAdmInfo->rowCount(), 1);
    EXPECT_TRUE(cellText(w.grdAdmInfo, 0, 1).isEmpty());
}

INSTANTIATE_DB_TEST(PickersTest);

} // namespace
