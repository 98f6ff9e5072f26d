/*
 * Drives the picker dialog with a small list of fruits in place of a database. The dialog is given
 * a function that turns the search text into a recordset; it calls it once while being built and
 * again when the text changes, and fills its table from the answer. A choice is then read back
 * through chosenKey() and chosenValue(), which take the row's first and numbered columns.
 */
#include "platform/db/Error.h"
#include "platform/suite/PickerDialog.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using suite::PickerDialog;

namespace {

// Matches the start of the name in either case; an empty text matches every fruit, which gives the
// full list on opening.
db::Recordset fruits(const QString &text)
{
    db::Recordset rs({"Code", "Name"});
    const QList<QPair<QString, QString>> all{{"A1", "APPLE"}, {"B2", "BANANA"}, {"C3", "CHERRY"}};
    for (const auto &f : all)
        if (f.second.startsWith(text, Qt::CaseInsensitive))
            rs.addRow({f.first, f.second});
    return rs;
}

TEST(PickerDialogTest, SearchNarrowsTheListAndSelectChoosesTheRow)
{
    PickerDialog p("Fruit", &fruits);
    EXPECT_EQ(p.list()->rowCount(), 3);
    EXPECT_EQ(p.list()->horizontalHeaderItem(1)->text(), "Name");
    p.setSearchText("b");
    ASSERT_EQ(p.list()->rowCount(), 1);
    // No row is clicked first: the search itself must leave the one remaining row selected.
    p.findChild<QPushButton *>("cmdSelect")->click();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.chosenKey(), "B2");
    EXPECT_EQ(p.chosenValue(1), "BANANA");
}

TEST(PickerDialogTest, CancelAndAnEmptyListChooseNothing)
{
    PickerDialog p("Fruit", &fruits);
    p.setSearchText("zzz");
    EXPECT_EQ(p.list()->rowCount(), 0);
    p.findChild<QPushButton *>("cmdSelect")->click(); // nothing to choose: stays open
    EXPECT_TRUE(p.chosenKey().isEmpty());
    p.setSearchText("");
    p.findChild<QPushButton *>("cmdCancel")->click();
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_TRUE(p.chosenKey().isEmpty());
}

TEST(PickerDialogTest, DoubleClickAndEnterChoose)
{
    PickerDialog p("Fruit", &fruits);
    // Rows count from 0, so 2 is CHERRY.
    p.chooseRow(2);
    EXPECT_EQ(p.chosenKey(), "C3");
    PickerDialog q("Fruit", &fruits);
    q.show();
    QTest::keyClicks(q.searchBox(), "ap");
    // Enter is pressed in the search box, not in the list, and takes APPLE, the row that "ap"
    // leaves.
    QTest::keyClick(q.searchBox(), Qt::Key_Return);
    EXPECT_EQ(q.chosenKey(), "A1");
}

} // namespace

// A list that cannot be read is said so, with the server's message, not shown as "0 item(s)";
// the picker stays open and reads again on the next search.
TEST(PickerDialogTest, AListThatCannotBeReadShowsTheError)
{
    // Has to stand before the picker is built, because the first read, and so the first error,
    // happens in the constructor.
    ui::ScriptedPrompt prompt;
    // Captured by reference, so clearing it later brings the list back for the same picker.
    bool down = true;
    PickerDialog p("Fruit", [&](const QString &text) {
        if (down)
            throw db::Error(QStringLiteral("could not connect to server"));
        return fruits(text);
    });
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "The list could not be read:\ncould not connect to server");
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Critical);
    EXPECT_EQ(p.findChild<QLabel *>("lblCount")->text(), "The list could not be read.");
    EXPECT_EQ(p.list()->rowCount(), 0);
    down = false;
    p.setSearchText("c");
    EXPECT_EQ(p.findChild<QLabel *>("lblCount")->text(), "1 item(s)");
    // Still the one request from the failed read: a read that works shows no message.
    EXPECT_EQ(prompt.requests().size(), 1);
}
