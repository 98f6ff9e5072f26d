// The case-type picker: its reading rules, its list, and that only OK hands a package over.
#include "admin/caserates/CaseTypeList.h"
#include "admin/caserates/frmCaseRateTypes.h"
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace admin::caserates;

namespace {

// Checks the picker from the inside out: first how stored cell text becomes a percentage or a
// flag, then the list query, then the window driven by keys and clicks. The database tests start
// from the four packages that SetUp inserts. LoadCaseTypeList returns a recordset, choiceOf turns
// one of its rows into a CaseTypeChoice, and the window offers such a value through choice(),
// which stays empty unless OK takes a row.
TEST(CaseTypeReading, CellsReadByTheirRules)
{
    struct Case {
        const char *cell;
        int percent;
        bool truth;
    };
    // Halves round to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Leading digits count
    // and the rest is dropped ("12abc" is 12). A flag is true for a nonzero number or the word
    // True, although True reads as 0 percent.
    const Case cases[] = {
        {"12.5", 12, true}, {"13.5", 14, true}, {"70", 70, true}, {"0", 0, false}, {"", 0, false},
        {"True", 0, true},  {"False", 0, false}, {"12abc", 12, true}, {"-1", -1, true}, {"abc", 0, false},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(percentOf(QString::fromLatin1(k.cell)), k.percent) << k.cell;
        EXPECT_EQ(truthOf(QString::fromLatin1(k.cell)), k.truth) << k.cell;
    }
}

class CaseTypePickerTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Each row has its purpose: 8 is inactive, 9 has a quote in its name, and 10 has CaseType
        // 2, so it must stay out of the lists. In each row PF plus MedRoomBoard makes up Amount,
        // as 450.5 + 1049.5 = 1500.
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, CaseType, CaseRatePercentage, "
                       "HCIPercentage, PFPercentage, canMultiple) VALUES "
                       "('7', 'PNEUMONIA', 1, 1, 1500, 450.5, 1049.5, 1, 12.5, 13.5, 70, 1), "
                       "('8', 'PNEUMONIA, OLD RATE', 0, 0, 1000, 300, 700, 1, 100, 100, 100, 0), "
                       "('9', 'O''BRIEN PACKAGE', 1, 1, 10, 1, 9, 1, 0, 0, 0, 0), "
                       "('10', 'APPENDECTOMY', 1, 1, 24000, 7200, 16800, 2, 100, 100, 100, 0)");
    }
    // Keeps the recordset's order, so the comparisons check sorting as well as content.
    QStringList names(const db::Recordset &rs)
    {
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << db::valueText(rs.valueAt(r, 1));
        return out;
    }
};

TEST_P(CaseTypePickerTest, ListsMedicalPackagesByTheStartOfTheirName)
{
    EXPECT_EQ(names(LoadCaseTypeList(conn(), false, {})), (QStringList{"O'BRIEN PACKAGE", "PNEUMONIA", "PNEUMONIA, OLD RATE"}));
    // Leading blanks and letter case do not matter; the comma is what keeps plain PNEUMONIA out.
    EXPECT_EQ(names(LoadCaseTypeList(conn(), true, QStringLiteral("  pneumonia, "))), QStringList{"PNEUMONIA, OLD RATE"});
    EXPECT_EQ(names(LoadCaseTypeList(conn(), true, QStringLiteral("O'B"))), QStringList{"O'BRIEN PACKAGE"});
    // The percent sign is matched as itself; as a wildcard it would list all three packages.
    EXPECT_TRUE(names(LoadCaseTypeList(conn(), true, QStringLiteral("%"))).isEmpty());

    const db::Recordset list = LoadCaseTypeList(conn(), false, {});
    // Rows count from 0 in name order, so row 1 is PNEUMONIA, after O'BRIEN PACKAGE.
    const CaseTypeChoice seven = choiceOf(list, 1);
    EXPECT_EQ(seven.PackageID, "7");
    EXPECT_EQ(seven.Amount.text(), "1500.00");
    EXPECT_EQ(seven.PF.text(), "450.50");
    EXPECT_EQ(seven.HCI.text(), "1049.50");
    EXPECT_EQ(seven.CaseRatePercentage, 12);
    EXPECT_EQ(seven.HCIPercentage, 14);
    EXPECT_EQ(seven.PFPercentage, 70);
    EXPECT_TRUE(seven.Status);
    EXPECT_TRUE(seven.IsACR);
    EXPECT_TRUE(seven.CanMultiple);
    // An inactive package can be chosen; it reads inactive.
    const CaseTypeChoice old = choiceOf(list, 2);
    EXPECT_FALSE(old.Status);
    EXPECT_FALSE(old.IsACR);
    // Past the rows (the empty row of a search that found nothing): nothing.
    EXPECT_TRUE(choiceOf(list, 3).PackageID.isEmpty());
}

TEST_P(CaseTypePickerTest, OnlyOkHandsAPackageOver)
{
    {
        frmCaseRateTypes w(conn());
        w.show();
        QTest::keyClicks(w.txtSearchCaseType, "pneumonia,");
        EXPECT_EQ(w.txtSearchCaseType->text(), "PNEUMONIA,");
        // Return in the search box must only search; the window has to stay open for the next
        // steps.
        QTest::keyClick(w.txtSearchCaseType, Qt::Key_Return); // Find
        ASSERT_EQ(w.flxPackage->rowCount(), 1);
        EXPECT_TRUE(w.flxPackage->isColumnHidden(0));
        EXPECT_FALSE(w.flxPackage->isColumnHidden(1));
        // No row is selected by hand here, so the single row found must already be the current
        // one.
        QTest::keyClick(w.flxPackage, Qt::Key_Return); // OK
        EXPECT_EQ(w.result(), QDialog::Accepted);
        ASSERT_TRUE(w.choice().has_value());
        EXPECT_EQ(w.choice()->PackageID, "8");
    }
    // Closed with Escape, the close box or Close: nothing, also after a row was current.
    for (int way = 0; way < 3; ++way) {
        frmCaseRateTypes w(conn());
        w.show();
        // Makes a real package current, so an empty choice() proves that selecting alone hands
        // nothing over.
        w.flxPackage->setCurrentCell(1, 1);
        if (way == 0)
            QTest::keyClick(w.flxPackage, Qt::Key_Escape);
        else if (way == 1)
            w.close();
        else
            w.cmdClose->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.choice().has_value()) << way;
    }
    // A search that found nothing: OK chooses nothing and the window stays.
    frmCaseRateTypes w(conn());
    w.show();
    QTest::keyClicks(w.txtSearchCaseType, "ZZ");
    w.cmdFind->click();
    // The grid keeps one blank row when nothing matches, so a row count of 1 does not mean a
    // package was found.
    EXPECT_EQ(w.flxPackage->rowCount(), 1);
    w.cmdOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.choice().has_value());
}

// An empty list says why: on a database without a case type, where one is made; after a search
// that found none, that View All lists them. A list with rows says nothing.
TEST_P(CaseTypePickerTest, AnEmptyListSaysWhereACaseTypeIsMade)
{
    // isVisibleTo ignores whether the window itself is on screen. A hidden label reads as empty
    // even if it still holds an old text.
    const auto note = [](frmCaseRateTypes &w) {
        auto *label = w.findChild<QLabel *>(QStringLiteral("lblMissing"));
        return label && label->isVisibleTo(&w) ? label->text() : QString();
    };
    {
        frmCaseRateTypes w(conn());
        w.show();
        EXPECT_TRUE(note(w).isEmpty());
        QTest::keyClicks(w.txtSearchCaseType, "zz");
        QTest::keyClick(w.txtSearchCaseType, Qt::Key_Return);
        EXPECT_EQ(note(w), "No case type begins with \"ZZ\". View All lists every case type.");
        w.cmdViewAll->click();
        EXPECT_TRUE(note(w).isEmpty());
    }
    // Package 10 remains with CaseType 2, so the note depends on medical packages and not on an
    // empty table.
    conn().execute("DELETE FROM Medicare..tbMedPackage WHERE CaseType = '1'");
    frmCaseRateTypes w(conn());
    w.show();
    EXPECT_TRUE(note(w).startsWith("No case type is entered yet. A case type (the package of medical case rates) is made in BUILD ICD/RVS "
                                   "(Options > Build File > Case Rates)"))
        << note(w).toStdString();
}

// Value-parameterized tests run only once instantiated; the plain CaseTypeReading test does not
// need this.
INSTANTIATE_DB_TEST(CaseTypePickerTest);

} // namespace
