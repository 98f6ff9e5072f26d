// The charge-item classification: what a click on each kind of marker stores and logs, in the new
// and the classic window, and the change-log viewer's searches over what the clicks logged.
#include "admin/buildfiles/BuildFileLogs.h"
#include "admin/buildfiles/ClassificationLogic.h"
#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "platform/db/Connection.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace admin::buildfiles;

namespace {

const QDateTime kNow(QDate(2024, 6, 30), QTime(10, 0));
constexpr int kLab = 3, kRevenue = 10, kOperatingRoom = 11, kSupplies = 12;

class ClassificationTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        conn().setFixedNow(kNow);
        library.setConnection(&conn());
        conn().execute("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES "
                       "('LB', 'LB1', 'CBC'), ('LB', 'LB2', 'URINALYSIS'), ('CS', 'CS9', 'SUTURE SET')");
        conn().execute("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, Description, SectionID, OtherSectionID, NM_Compensable) VALUES "
                       "('EQ1', 'CARDIAC MONITOR', 'RB', 'EQ', 'N'), ('OR1', 'OR FEE', 'OR', 'OR', ''), ('OT1', 'LINEN', NULL, NULL, NULL)");
        conn().execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY')");
    }
    std::unique_ptr<ClassificationLogic> logic(bool classic, const char *site = "SAMPLE")
    {
        auto l = std::make_unique<ClassificationLogic>(library, classificationProfile(classic, QString::fromLatin1(site)), QStringLiteral("CLERK01"));
        for (int tab = 0; tab < 13; ++tab)
            l->LoadList(tab, {});
        return l;
    }
    int rowOf(const ClassificationLogic &l, int tab, const char *code)
    {
        for (int r = 0; r < l.rows(tab).size(); ++r)
            if (l.rows(tab)[r][Code] == QLatin1String(code))
                return r;
        return -1;
    }
    // Clicks a column of an item's row and answers the markers the row then shows ("M RB A").
    QString click(ClassificationLogic &l, int tab, const char *code, int column)
    {
        const int row = rowOf(l, tab, code);
        EXPECT_GE(row, 0) << code;
        l.click(tab, row, column);
        static const char *names[] = {"", "", "M", "NM", "RB", "PH", "OT", "OR", "A", "B", "C", "D"};
        QStringList marks;
        for (int c = M; c < kColumns; ++c)
            if (l.rows(tab)[row][c] == QLatin1String("X"))
                marks << QString::fromLatin1(names[c]);
        return marks.join(QLatin1Char(' '));
    }
    QString stored(const char *section, const char *item)
    {
        const db::Recordset rs = conn().open("SELECT Coverage, TypeCode, CategoryCode FROM Medicare..tbMedItemClass WHERE Section = ? AND ItemID = ?",
                                             {QString::fromLatin1(section), QString::fromLatin1(item)});
        return rs.isEmpty() ? QStringLiteral("-") : rs.text("Coverage") + QLatin1Char('|') + rs.text("TypeCode") + QLatin1Char('|') + rs.text("CategoryCode");
    }
    QStringList logRows()
    {
        QStringList out;
        const db::Recordset logged = conn().open("SELECT Code, SectionID, Remarks FROM Medicare..tbMedLogs_BuildFile ORDER BY LogID");
        for (const QVariantList &r : logged.rows())
            out << r[0].toString() + QLatin1Char('|') + r[1].toString() + QLatin1Char('|') + r[2].toString();
        return out;
    }

    suite::ReferenceFileLibrary library;
};

TEST_P(ClassificationTest, EachClickStoresItsMarkAndLogsATypeOrCategory)
{
    auto l = logic(false);
    // Code and description: nothing.
    EXPECT_EQ(click(*l, kLab, "LB1", Code), "");
    EXPECT_EQ(click(*l, kLab, "LB1", Description), "");
    EXPECT_EQ(stored("LB", "LB1"), "-");
    // Covered without a type: stored, no log row.
    EXPECT_EQ(click(*l, kLab, "LB1", M), "M");
    EXPECT_EQ(stored("LB", "LB1"), "M||");
    EXPECT_TRUE(logRows().isEmpty());
    EXPECT_EQ(click(*l, kLab, "LB1", RB), "M RB");
    EXPECT_EQ(stored("LB", "LB1"), "M|1|");
    EXPECT_EQ(click(*l, kLab, "LB1", OT), "M OT");
    EXPECT_EQ(click(*l, kLab, "LB1", CatA), "M OT A");
    EXPECT_EQ(stored("LB", "LB1"), "M|3|A");
    // Not covered: the section's procedure, the type kept, the categories emptied.
    EXPECT_EQ(click(*l, kLab, "LB1", NM), "NM OT");
    EXPECT_EQ(stored("LB", "LB1"), "N|3|");
    // A type on an item not marked covered goes through the not-covered procedure.
    EXPECT_EQ(click(*l, kLab, "LB2", RB), "RB");
    EXPECT_EQ(stored("LB", "LB2"), "N|1|");
    // Supplies: the drugs-and-supplies procedure, section INV.
    EXPECT_EQ(click(*l, kSupplies, "CS9", CatB), "B");
    EXPECT_EQ(stored("INV", "CS9"), "N||B");
    // Category D: a log row whose remarks end after the prefix.
    EXPECT_EQ(click(*l, kLab, "LB1", M), "M OT");
    EXPECT_EQ(click(*l, kLab, "LB1", CatD), "M OT D");
    EXPECT_EQ(logRows(), (QStringList{
                             "LB1|LB|Medicare Type was changed under Room and Board",
                             "LB1|LB|Medicare Type was changed under Others",
                             "LB1|LB|Medicare Category was changed under Xray/Lab",
                             "LB1|LB|Non-Medicare Type was changed under Others",
                             "LB2|LB|Non-Medicare Type was changed under Room and Board",
                             "CS9|INV|Non-Medicare Category was changed under Supplies",
                             "LB1|LB|Medicare Type was changed under Others",
                             "LB1|LB|Medicare Type was changed under ",
                         }));
    // A reload shows what was stored.
    l->LoadList(kLab, QStringLiteral("cb"));
    ASSERT_EQ(l->rows(kLab).size(), 1);
    EXPECT_EQ(l->rows(kLab)[0][OT], "X");
    EXPECT_EQ(l->rows(kLab)[0][CatD], "X");
    // A search that finds nothing leaves the rows and disables the list.
    l->LoadList(kLab, QStringLiteral("zzz"));
    EXPECT_FALSE(l->listEnabled(kLab));
    EXPECT_EQ(l->rows(kLab).size(), 1);
}

TEST_P(ClassificationTest, LogSectionsOfOthersRevenueCentresAndOperatingRoom)
{
    auto l = logic(false);
    click(*l, kOthersTab, "EQ1", OR);
    click(*l, kOthersTab, "OT1", PH);
    click(*l, kRevenue, "LB", OT);
    click(*l, kOperatingRoom, "OR1", OR);
    EXPECT_EQ(stored("OTH", "OR1"), "N|4|") << "operating-room items are other-revenue items";
    EXPECT_EQ(logRows(), (QStringList{"EQ1|RB|Non-Medicare Type was changed under OR", "OT1||Non-Medicare Type was changed under Drugs",
                                      "LB|LB|Non-Medicare Type was changed under Others", "OR1|OR|Non-Medicare Type was changed under OR"}));

    // The viewer: the Others tab takes every other-revenue item and the operating room; the
    // revenue centres take the rows logged under the item's own code, which the laboratory does not.
    auto codes = [&](int tab, bool byEmployee, const QString &employee, const QDate &day) {
        QStringList out;
        const db::Recordset rs = loadBuildFileLog(conn(), tab, byEmployee, employee, day);
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << db::valueText(rs.valueAt(r, 0));
        return out;
    };
    EXPECT_EQ(codes(9, false, {}, kNow.date()), (QStringList{"EQ1", "OT1", "OR1"}));
    EXPECT_EQ(codes(10, true, QStringLiteral(" CLERK01 "), {}), QStringList{"LB"});
    EXPECT_TRUE(codes(3, true, QStringLiteral("CLERK01"), {}).isEmpty());
    EXPECT_TRUE(codes(9, false, {}, kNow.date().addDays(-1)).isEmpty());
    EXPECT_TRUE(codes(9, true, QStringLiteral("OTHER"), {}).isEmpty());
    const db::Recordset rs = loadBuildFileLog(conn(), 10, false, {}, kNow.date());
    ASSERT_EQ(rs.fieldCount(), 5);
    EXPECT_EQ(rs.text(1), "LABORATORY");
    EXPECT_EQ(rs.text(2), "06/30/2024");
    EXPECT_EQ(rs.text(3), "CLERK01") << "a user not in the password file shows by number";
}

TEST_P(ClassificationTest, ClassicWindowKeepsCategoriesAndMarksCompensableEquipmentAtQAH)
{
    auto classic = logic(true);
    EXPECT_EQ(click(*classic, kLab, "LB1", CatA), "A");
    EXPECT_EQ(click(*classic, kLab, "LB1", M), "M A") << "coverage leaves the categories on screen";
    EXPECT_EQ(click(*classic, kLab, "LB1", CatD), "M A") << "no fourth category";
    EXPECT_EQ(logRows().size(), 1);

    auto qah = logic(true, "QAH");
    const int eq = rowOf(*qah, kOthersTab, "EQ1");
    EXPECT_EQ(qah->rows(kOthersTab)[eq][CatD], "N") << "NC shows the stored mark";
    qah->click(kOthersTab, eq, CatD);
    EXPECT_EQ(qah->rows(kOthersTab)[eq][CatD], "Y");
    EXPECT_EQ(conn().scalar("SELECT NM_Compensable FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = 'EQ1'").toString(), "Y");
    EXPECT_EQ(stored("OTH", "EQ1"), "N||");
    qah->click(kOthersTab, eq, CatD);
    EXPECT_EQ(conn().scalar("SELECT NM_Compensable FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = 'EQ1'").toString(), "N");
    // An item that is not equipment keeps its mark; the clicked row's own check decides, whatever
    // was clicked before.
    const int other = rowOf(*qah, kOthersTab, "OR1");
    qah->click(kOthersTab, other, CatD);
    EXPECT_EQ(qah->rows(kOthersTab)[other][CatD], "");
    qah->click(kOthersTab, other, RB);
    EXPECT_EQ(conn().scalar("SELECT NM_Compensable FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = 'OR1'").toString(), "");
    EXPECT_EQ(logRows().size(), 2) << "NC clicks log nothing";
}

TEST_P(ClassificationTest, WindowsLoadAsTheClerkTypesAndClicks)
{
    frmBuildFilesNew w(library, QStringLiteral("SAMPLE"), QStringLiteral("CLERK01"));
    w.show();
    EXPECT_TRUE(w.chkAutoLoad->isChecked());
    EXPECT_FALSE(w.cmdSearch[0]->isEnabled());
    w.sstabBF->setCurrentIndex(kLab);
    EXPECT_EQ(w.flexMSHList[kLab]->model()->rowCount(), 2);
    QTest::keyClicks(w.txtSearch[kLab], "uri");
    EXPECT_EQ(w.txtSearch[kLab]->text(), "URI");
    ASSERT_EQ(w.flexMSHList[kLab]->model()->rowCount(), 1);
    w.flexMSHList_Click(kLab, 0, RB);
    EXPECT_EQ(w.flexMSHList[kLab]->model()->index(0, RB).data().toString(), "X");
    EXPECT_EQ(stored("LB", "LB2"), "N|1|");
    EXPECT_FALSE(w.flexMSHList[kLab]->isColumnHidden(CatD));
    // Auto Search off: the tab's button searches.
    w.chkAutoLoad->click();
    EXPECT_TRUE(w.cmdSearch[kLab]->isEnabled());
    QTest::keyClick(w.txtSearch[kLab], Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());

    frmBuildFiles classic(library, QStringLiteral("SAMPLE"), QStringLiteral("CLERK01"));
    classic.show();
    EXPECT_EQ(classic.flexMSHList[0]->model()->headerData(CatD, Qt::Horizontal).toString(), "NC");
    EXPECT_TRUE(classic.flexMSHList[kOthersTab]->isColumnHidden(CatD));

    // The log viewer: Enter in an activated employee box lists that employee's changes.
    frmBuildFileLogs logs(conn());
    logs.show();
    EXPECT_FALSE(logs.fraSearch[kLab]->isEnabled());
    logs.sstabBF->setCurrentIndex(kLab);
    logs.chkEmp[kLab]->click();
    EXPECT_TRUE(logs.fraSearch[kLab]->isEnabled());
    logs.chkDate[kLab]->click();
    EXPECT_FALSE(logs.chkEmp[kLab]->isChecked());
    EXPECT_FALSE(logs.fraSearch[kLab]->isEnabled());
    EXPECT_TRUE(logs.fraDate[kLab]->isEnabled());
    logs.chkEmp[kLab]->click();
    QTest::keyClicks(logs.txtSearch[kLab], "clerk01");
    QTest::keyClick(logs.txtSearch[kLab], Qt::Key_Return);
    ASSERT_EQ(logs.flexMSHList[kLab]->rowCount(), 1);
    EXPECT_EQ(logs.flexMSHList[kLab]->columnCount(), 5);
    EXPECT_EQ(logs.flexMSHList[kLab]->item(0, 4)->text(), "Non-Medicare Type was changed under Room and Board");
    // By a day without changes: the row stays, emptied, under the headers.
    logs.chkDate[kLab]->click();
    logs.dtpDate[kLab]->setDate(QDate(2008, 7, 19));
    logs.cmdDate[kLab]->click();
    EXPECT_EQ(logs.flexMSHList[kLab]->rowCount(), 1);
    EXPECT_TRUE(logs.flexMSHList[kLab]->item(0, 0) == nullptr);
    EXPECT_EQ(logs.flexMSHList[kLab]->horizontalHeaderItem(0)->text(), "Code");
}

// A long section shows its first page at once and the rest as the clerk scrolls: every item once,
// in the order of the descriptions, as the whole list orders them; a search pages the same way.
TEST_P(ClassificationTest, ALongSectionIsReadAPageAtATimeAsTheListScrolls)
{
    const int items = 2 * ClassificationLogic::kPageRows + 37;
    conn().transaction([&] {
        for (int i = 0; i < items; ++i)
            conn().execute("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES ('LB', ?, ?)",
                           // Descriptions repeat, so that the code tells rows of one description apart.
                           {QStringLiteral("LX%1").arg(items - i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("%1 %2").arg(i % 2 ? QStringLiteral("SERUM") : QStringLiteral("PANEL")).arg(i % 50, 2, 10, QLatin1Char('0'))});
    });
    QStringList whole;
    const db::Recordset all = library.ItemFile("LB").List({});
    for (int r = 0; r < all.RecordCount(); ++r)
        whole << all.valueAt(r, "Code").toString();
    ASSERT_EQ(whole.size(), items + 2);

    frmBuildFilesNew w(library, QStringLiteral("SAMPLE"), QStringLiteral("CLERK01"));
    w.resize(1000, 600);
    w.show();
    w.sstabBF->setCurrentIndex(kLab);
    QTableView *grid = w.flexMSHList[kLab];
    EXPECT_EQ(w.logic().rows(kLab).size(), ClassificationLogic::kPageRows);
    auto shown = [&] {
        QStringList codes;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            codes << grid->model()->index(r, Code).data().toString();
        return codes;
    };
    // The clerk scrolls down with the keyboard to the last row, page after page.
    grid->setFocus();
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
    }
    EXPECT_EQ(shown(), whole);

    // Auto Search: "panel" typed key by key finds every other item, more than a page of them.
    QTest::keyClicks(w.txtSearch[kLab], "panel");
    EXPECT_EQ(grid->model()->rowCount(), ClassificationLogic::kPageRows);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
    }
    const QStringList found = shown();
    QStringList expected;
    for (int r = 0; r < all.RecordCount(); ++r)
        if (all.valueAt(r, "Description").toString().startsWith(QLatin1String("PANEL")))
            expected << all.valueAt(r, "Code").toString();
    EXPECT_EQ(found, expected);
    EXPECT_EQ(found.size(), (items + 1) / 2);
}

INSTANTIATE_DB_TEST(ClassificationTest);

} // namespace
