/*
 * Tests the relative value scale from its tree of sections and codes up to the two windows that
 * pick a code from it. The first test builds the tree from rows in memory and needs no database;
 * the others seed the scale or load the sample data and go through the windows and stored
 * procedures. A tree key joins the code and its section, and that key is what ties a node to the
 * item shown, the code looked up and the section returned with a choice.
 */
#include "QtPrinters.h"
#include "server/Database.h"
#include "server/demo/dialogs.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/RvsTree.h"
#include "shared/dialogs/frmRVS.h"
#include "shared/dialogs/frmRVSSearch.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace shared::dialogs;
using testing_support::DbTest;

namespace {

// Makes rows of parent key, node key and description, the form buildRvsTree takes for the sections
// and for the codes alike.
db::Recordset treeRows(std::initializer_list<std::array<const char *, 3>> rows)
{
    db::Recordset rs(QStringList{"Parent_Key", "Node_Key", "Description"});
    for (const auto &r : rows)
        rs.addRow({r[0], r[1], r[2]});
    return rs;
}

TEST(RvsTree, KeysTextsAndSearch)
{
    // Keys are trimmed, so " _5" becomes _5 and is found as the parent of _51. The section under
    // _9 has no parent in the tree and is left out, as is the second 44950 in _51.
    const auto nodes = buildRvsTree(treeRows({{"_0 ", " _5", "Digestive"}, {"_5", "_51", "Appendix"}, {"_9", "_91", "orphan section"}}),
                                    treeRows({{"_51", "44950 ", "Appendectomy"}, {"_5", "10060", "drainage"}, {"_51", "44950", "duplicate"}}));
    QStringList keys;
    for (const RvsNode &n : nodes)
        keys << n.key;
    // The root comes first, then the sections, then the codes. A code's key is a bar, the code and
    // its section's key: 44950 in _51 gives |44950_51.
    EXPECT_EQ(keys, QStringList({"_0", "_5", "_51", "|44950_51", "|10060_5"}));
    EXPECT_EQ(nodes[0].text, "Relative Value Service");
    EXPECT_EQ(nodes[3].parentKey, "_51");
    // Descriptions of codes are put in upper case, those of sections are kept as stored.
    EXPECT_EQ(nodes[3].text, "APPENDECTOMY");
    EXPECT_EQ(nodes[1].text, "Digestive");

    // The code is what is left once the bars and the section part are gone; a key without a
    // section part is accepted too.
    EXPECT_EQ(rvsCodeOfKey("|10060_5"), "10060");
    EXPECT_EQ(rvsCodeOfKey("|100|60"), "10060");
    // A node is found by its bare code or by its section key, and the result is its index in the
    // list, or -1. The text searched for is not trimmed, so "_5 " finds nothing.
    EXPECT_EQ(findRvsNode(nodes, "10060"), 4);
    EXPECT_EQ(findRvsNode(nodes, "_51"), 2);
    EXPECT_EQ(findRvsNode(nodes, "99999"), -1);
    EXPECT_EQ(findRvsNode(nodes, "_5 "), -1);

    EXPECT_EQ(rvsPointsText(12.6), "13");
    // Halves go up: rounding to the nearest even number would give 12 here.
    EXPECT_EQ(rvsPointsText(12.5), "13");
    EXPECT_EQ(rvsPointsText(10.0), "10");
    // Zero and a missing value both show as blank, not as 0.
    EXPECT_EQ(rvsPointsText(0.0), "");
    EXPECT_EQ(rvsPointsText(std::nullopt), "");
}

class RvsPickersTest : public DbTest {
protected:
    // Seeds the scale and the packages only when the base has not skipped the test.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!IsSkipped())
            server::demo::seedRvsAndPackages(conn());
    }
};

TEST_P(RvsPickersTest, SearchReturnsTheChoiceOrNothing)
{
    frmRVSSearch w;
    w.SearchString = "append";
    w.show();
    // The lower-case text finds descriptions that begin with a capital. The code sits in hidden
    // column 1, next to the description the clerk sees.
    ASSERT_EQ(w.flexMSH->rowCount(), 2);
    EXPECT_TRUE(w.flexMSH->isColumnHidden(1));
    EXPECT_EQ(cellText(w.flexMSH, 1, 1), "44960");
    w.flexMSH->setCurrentCell(1, 0);
    QTest::keyClick(w.flexMSH, Qt::Key_Return);
    EXPECT_EQ(w.RVS, "44960");
    EXPECT_EQ(w.RVSDesc, "Appendectomy for ruptured appendix with abscess");

    // Escape after that choice returns no choice.
    w.show();
    QTest::keyClick(w.flexMSH, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.RVS.isEmpty());
    EXPECT_TRUE(w.RVSDesc.isEmpty());

    // No match: one empty row; OK returns empty texts.
    w.SearchString = "no such procedure";
    w.show();
    EXPECT_EQ(w.flexMSH->rowCount(), 1);
    // OK is accepted on the blank row, so callers have to check for an empty code even after OK.
    w.cmdOK->click();
    EXPECT_TRUE(w.RVS.isEmpty());
}

// A database without the relative value scale: both pickers say what is missing and where it
// is loaded; with the scale, neither does.
TEST_P(RvsPickersTest, WithoutTheScaleBothPickersSayWhatIsMissing)
{
    // The loaded round has to come first, because the other one deletes the scale and nothing
    // loads it again.
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loaded" : "empty");
        if (!loaded)
            for (const char *t : {"Medicare..tbMedRVS", "Medicare..tbMedRVSSection"})
                conn().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        frmRVS tree;
        tree.show();
        frmRVSSearch search;
        search.SearchString = QStringLiteral("append");
        search.show();
        // Both windows must still be open here: a label in a closed window is never visible,
        // whatever its own state.
        for (QLabel *note : {tree.lblMissing, search.lblMissing}) {
            EXPECT_EQ(note->isVisible(), !loaded);
            if (!loaded)
                EXPECT_TRUE(note->text().contains("PhilHealth's relative value scale (Medicare..tbMedRVS)")) << note->text().toStdString();
        }
        tree.close();
        search.close();
    }
}

TEST_P(RvsPickersTest, TreePickerShowsCodesAndReturnsPoints)
{
    // A code stored without a section hangs under the section of its range; a zero new unit is unset.
    conn().execute("INSERT INTO Medicare..tbMedRVS (Node_Key, Description, Unit, NewUnit) VALUES ('59400', 'Routine obstetric care', 45, 0)");
    frmRVS w;
    w.show();
    QTreeWidgetItem *root = w.tvRVS->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "Relative Value Service");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->childCount(), 9);
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_FALSE(w.cmdSearch->isEnabled());

    w.selectNode(w.node("|59400_5"));
    EXPECT_EQ(w.lblRUV->text(), "45");
    EXPECT_EQ(w.txtDescription->toPlainText(), "ROUTINE OBSTETRIC CARE");

    // A section cannot be chosen.
    w.selectNode(w.node("_41"));
    EXPECT_EQ(w.lblRVSCode->text(), "n/a");
    EXPECT_EQ(w.txtDescription->toPlainText(), "n/a");
    EXPECT_FALSE(w.cmdOK->isEnabled());

    // A code shows its units as the whole number the points take.
    w.selectNode(w.node("|10080_1"));
    EXPECT_EQ(w.lblRVSCode->text(), "10080");
    EXPECT_EQ(w.txtDescription->toPlainText(), "INCISION AND DRAINAGE OF PILONIDAL CYST; SIMPLE");
    EXPECT_EQ(w.lblRUV->text(), "13");
    ASSERT_TRUE(w.cmdOK->isEnabled());
    w.cmdOK->click();
    EXPECT_EQ(w.RVSCode, "10080");
    EXPECT_EQ(w.RVSPoints, 13);
    // The section comes back as its tree key, here _1, the last part of |10080_1.
    EXPECT_EQ(w.RVSClassification, "_1");
    EXPECT_TRUE(w.TheresSelection);
    EXPECT_FALSE(w.isVisible());

    // Closed without a choice, the next showing returns none.
    w.show();
    w.cmdExit->click();
    EXPECT_TRUE(w.RVSCode.isEmpty());
    EXPECT_EQ(w.RVSPoints, 0);
    EXPECT_FALSE(w.TheresSelection);
    // An unknown code gives an invalid value, which a caller can tell from a code worth zero
    // points.
    EXPECT_FALSE(w.GetRVSPoints("99999").isValid());
    EXPECT_DOUBLE_EQ(w.GetRVSPoints("10060").toDouble(), 10.0);
}

TEST_P(RvsPickersTest, TreeSearchJumpsToTheFoundCode)
{
    frmRVS w;
    w.show();
    QTest::keyClicks(w.txtSearch, "44960");
    EXPECT_TRUE(w.cmdSearch->isEnabled());
    // The search button opens the finder as a modal dialog and does not return until it closes, so
    // the step that answers it is queued before the click.
    QTimer::singleShot(0, [] {
        auto *finder = qobject_cast<frmRVSSearch *>(QApplication::activeModalWidget());
        ASSERT_NE(finder, nullptr);
        EXPECT_EQ(finder->SearchString, "44960");
        finder->cmdOK->click();
    });
    w.cmdSearch->click();
    ASSERT_NE(w.tvRVS->currentItem(), nullptr);
    // The item keeps its tree key as user data. The finder returns only a code, and the window
    // finds its node, opens the code's units and clears the search text.
    EXPECT_EQ(w.tvRVS->currentItem()->data(0, Qt::UserRole).toString(), "|44960_41");
    EXPECT_EQ(w.lblRUV->text(), "105");
    EXPECT_TRUE(w.txtSearch->text().isEmpty());

    // A search closed without a choice changes nothing and keeps the text.
    QTest::keyClicks(w.txtSearch, "APPEND");
    QTimer::singleShot(0, [] { qobject_cast<frmRVSSearch *>(QApplication::activeModalWidget())->cmdClose->click(); });
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    EXPECT_EQ(w.tvRVS->currentItem()->data(0, Qt::UserRole).toString(), "|44960_41");
    EXPECT_EQ(w.txtSearch->text(), "APPEND");
}

TEST_P(RvsPickersTest, PickerSearchesTakePercentAndUnderscoreLiterally)
{
    conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'DELA CRUZ', 'ANA')");
    conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'O_NEIL', 'BEN')");
    // As a wildcard, the underscore would let D_LA find DELA CRUZ, and % would find everyone. O_
    // finds O_NEIL because the name really contains it, while ON finds nothing, so the underscore
    // is not ignored either.
    const QVector<QPair<QString, int>> cases{{"DELA", 1}, {"DELA%", 0}, {"D_LA", 0}, {"%", 0}, {"O_", 1}, {"O_N", 1}, {"ON", 0}};
    for (const auto &[text, found] : cases)
        EXPECT_EQ(conn().call("Medicare..Medic_SearchPatientAccount", {text, "1"}).RecordCount(), found) << text.toStdString();
}

INSTANTIATE_DB_TEST(RvsPickersTest);

} // namespace

namespace {

// Seeds nothing in advance: its test loads the whole sample data, where rows from different steps
// meet in the same tables.
class PickersOnSampleDataTest : public DbTest {};

// The pickers' procedures over the program's whole sample data (every step's rows together).
TEST_P(PickersOnSampleDataTest, ProceduresAnswerOnTheProgramsSampleData)
{
    db_->loadSample({QStringLiteral("sample-pass-1")});
    EXPECT_GT(conn().call("Medicare..Medic_GetPatientList", {"", "1"}).RecordCount(), 0);
    // An empty search text matches every package in the sample data, which holds four.
    EXPECT_EQ(conn().call("Patient_Data..sp_Adm_SearchPackage", {""}).RecordCount(), 4);
    const auto nodes = loadRvsTree(conn());
    // Every code of the scale is in the tree, under a section.
    const int codes = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRVS").toInt();
    // Counts only the nodes that are codes, leaving out the sections. A code lost while the tree
    // is built, or entered twice, makes the two counts differ.
    int codeNodes = 0;
    for (const RvsNode &n : nodes)
        codeNodes += isRvsCodeKey(n.key) ? 1 : 0;
    EXPECT_EQ(codeNodes, codes);
    // Without this, an empty scale would pass the comparison above as 0 against 0.
    EXPECT_GT(codes, 0);
    const db::Recordset patients = conn().open("SELECT HospNum FROM Patient_Data..tbPatient");
    ASSERT_GT(patients.RecordCount(), 0);
    // The calls from here on are checked only for running without an exception; the rows they
    // return are not looked at. The wide dates keep the sample stays within range.
    EXPECT_NO_THROW(conn().call("Medicare..Medic_GetPatientAccount", {patients.text("HospNum"), QDate(2000, 1, 1)}));
    EXPECT_NO_THROW(conn().call("Medicare..Medic_SearchPatientAccount", {"", "1"}));
    EXPECT_NO_THROW(conn().call("Medicare..Medic_SearchMemberAccount", {"", "1"}));
    EXPECT_NO_THROW(conn().call("Medicare..Medic_ListPatients_ByDischarges", {"", QDate(2000, 1, 1), QDate(2100, 1, 1), 1}));
}

INSTANTIATE_DB_TEST(PickersOnSampleDataTest);

} // namespace
