#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"

#include <gtest/gtest.h>

#include <QMap>

#include <functional>

using ui::GridModel;

namespace {

// A grid laid out as the doctors grids are, without a widget: a label column, a code look-up
// column, a locked name, three fees, services and a hidden date column. The clerk's events are
// recorded, and a test may answer them.
struct DoctorsLikeGrid : GridModel {
    QStringList events;
    std::function<void(int &)> onKey;
    std::function<void()> onLeave;

    DoctorsLikeGrid()
    {
        setCols(8);
        setRows(3);
        setFormatString(QStringLiteral("<Role |<Code |<Name |>Actual |>PhilHealth |>Patient |<Services |<Date"));
        SetColumnLookup(1, 1);
        SetColumnMaxLength(1, 10);
        SetColumnLocked(2, true);
        for (int c = 3; c <= 5; ++c) {
            SetColumnType(c, Amount);
            SetColumnMaxLength(c, 10);
        }
        setColWidth(7, 0);
    }
    void at(int row, int col)
    {
        setRow(row);
        setCol(col);
    }
    QPair<int, int> cursor() const { return {Row(), Col()}; }

protected:
    void cellKeyPress(int &key) override
    {
        events << QStringLiteral("key %1").arg(key);
        if (onKey)
            onKey(key);
    }
    void leaveCell() override
    {
        events << QStringLiteral("leave %1,%2").arg(Row()).arg(Col());
        if (onLeave)
            onLeave();
    }
    void lookupRequest() override { events << QStringLiteral("lookup %1,%2 '%3'").arg(Row()).arg(Col()).arg(EditText()); }
    void cellChanged() override { events << QStringLiteral("changed"); }
};

} // namespace

TEST(GridModel, TypedAmountsAreNumbersKeptWithTwoDecimalsAndCodesKeepTheirLength)
{
    struct Case {
        int col;
        QString typed, cell;
    } cases[] = {
        {3, "1,500", "1500.00"},      {3, "1,234.5", "1234.50"}, {4, "75", "75.00"}, {5, "-25", "-25.00"},
        {3, "12345678901", "1234567890.00"}, {1, "ABCDEFGHIJK", "ABCDEFGHIJ"}, {6, "Daily visit", "Daily visit"},
    };
    for (const Case &c : cases) {
        DoctorsLikeGrid g;
        g.at(1, c.col);
        g.typeText(c.typed);
        g.pressEnter();
        EXPECT_EQ(g.TextMatrix(1, c.col), c.cell) << c.typed.toStdString();
        EXPECT_EQ(g.events.count("changed"), 1) << c.typed.toStdString();
    }
    // A text that is not an amount is refused: the clerk is told, naming the cell, nothing is
    // stored and the edit stays open where it was.
    ui::ScriptedPrompt prompt;
    DoctorsLikeGrid refused;
    refused.at(1, 4);
    refused.typeText(QStringLiteral("7a5"));
    refused.pressEnter();
    EXPECT_EQ(refused.TextMatrix(1, 4), QString());
    EXPECT_TRUE(refused.isEditing());
    EXPECT_EQ(refused.cursor(), qMakePair(1, 4));
    EXPECT_FALSE(refused.events.contains(QStringLiteral("changed")));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("PhilHealth, row 1: \"7a5\" is not an amount. Type digits with a decimal point, such as 1,250.50.")});
    // A program write keeps its text as written and raises nothing.
    DoctorsLikeGrid g;
    g.setTextMatrix(1, 3, QStringLiteral("1,500"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("1,500"));
    EXPECT_TRUE(g.events.isEmpty());
}

TEST(GridModel, FixedLockedAndHiddenCellsRefuseTheClerkButNotTheProgram)
{
    DoctorsLikeGrid g;
    for (const auto &[row, col] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 7}})
        EXPECT_FALSE(g.isCellEditable(row, col)) << row << "," << col;
    EXPECT_TRUE(g.isCellEditable(1, 3));
    g.at(1, 2);
    g.typeText(QStringLiteral("x"));
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.events, QStringList{QStringLiteral("key 120")}); // reported, not typed
    g.pressDelete();
    g.setTextMatrix(1, 2, QStringLiteral("Santos, Ana"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Santos, Ana"));
    EXPECT_FALSE(g.events.contains(QStringLiteral("changed")));
    g.SetReadOnly(true);
    EXPECT_FALSE(g.isCellEditable(1, 3));
}

TEST(GridModel, EnterAndTabGoPastHiddenColumnsToTheNextRowAndFlexGridsPastLockedOnes)
{
    DoctorsLikeGrid g;
    g.at(1, 1);
    g.pressEnter();
    EXPECT_EQ(g.cursor(), qMakePair(1, 2)); // the locked name is a stop
    g.at(1, 6);
    g.pressEnter();
    EXPECT_EQ(g.cursor(), qMakePair(2, 1)); // the hidden date is not
    g.pressTab(true);
    EXPECT_EQ(g.cursor(), qMakePair(1, 6));
    g.at(2, 6);
    g.pressTab();
    EXPECT_EQ(g.cursor(), qMakePair(2, 6)); // the last cell has nowhere to go
    EXPECT_EQ(g.events.filter(QStringLiteral("leave")), (QStringList{"leave 1,1", "leave 1,6", "leave 2,1"}));

    g.setSkipLockedCells(true);
    g.at(1, 1);
    g.pressEnter();
    EXPECT_EQ(g.cursor(), qMakePair(1, 3));
}

TEST(GridModel, EnterStoresTheEditBeforeItsHandlerWhichMayKeepOrMoveTheCursor)
{
    DoctorsLikeGrid g;
    QString seen;
    g.onKey = [&](int &key) {
        if (key != 13)
            return;
        seen = g.EditText();
        if (g.Col() == 1)
            key = 0; // the handler takes Enter
        else
            g.setCol(6); // the handler moves the cursor itself
    };
    g.at(1, 1);
    g.typeText(QStringLiteral("D1"));
    g.pressEnter();
    EXPECT_EQ(seen, QStringLiteral("D1"));
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.cursor(), qMakePair(1, 1));
    g.at(1, 3);
    g.pressEnter();
    EXPECT_EQ(g.cursor(), qMakePair(1, 6));
}

TEST(GridModel, ArrowsStayOnDataCellsAndStoreOrDropTheEditAsTheGridSays)
{
    DoctorsLikeGrid g;
    g.at(1, 1);
    g.typeText(QStringLiteral("D1"));
    // At an edge nothing happens and the edit stays open.
    EXPECT_FALSE(g.pressArrow(Qt::Key_Up));
    EXPECT_FALSE(g.pressArrow(Qt::Key_Left));
    EXPECT_TRUE(g.isEditing());
    EXPECT_TRUE(g.pressArrow(Qt::Key_Down));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("D1")); // stored
    g.at(1, 6);
    EXPECT_FALSE(g.pressArrow(Qt::Key_Right)); // only the hidden column lies to the right

    g.setMovesStoreEdit(false);
    g.at(2, 4);
    g.typeText(QStringLiteral("99"));
    EXPECT_TRUE(g.pressArrow(Qt::Key_Left));
    EXPECT_EQ(g.cursor(), qMakePair(2, 3));
    EXPECT_EQ(g.TextMatrix(2, 4), QString()); // dropped
}

TEST(GridModel, LeaveCellSeesTheCellLeftAndItsHandlerCanKeepTheCursor)
{
    DoctorsLikeGrid g;
    g.at(1, 1);
    g.onLeave = [&] {
        if (g.Col() == 1 && g.EditText().isEmpty())
            g.setCol(1); // back into the code cell
    };
    EXPECT_FALSE(g.moveByClerk(2, 3));
    EXPECT_EQ(g.cursor(), qMakePair(1, 1));
    g.setTextMatrix(1, 1, QStringLiteral("D1"));
    EXPECT_TRUE(g.moveByClerk(2, 3));
    EXPECT_EQ(g.cursor(), qMakePair(2, 3));
    EXPECT_EQ(g.events, (QStringList{"leave 1,1", "leave 1,1"}));
}

TEST(GridModel, LookUpIsAskedOnlyOnTheLookUpColumnWithTheTypedText)
{
    DoctorsLikeGrid g;
    g.at(1, 3);
    g.pressLookup();
    EXPECT_TRUE(g.events.isEmpty());
    g.setTextMatrix(1, 1, QStringLiteral("D1"));
    g.at(1, 1);
    ASSERT_TRUE(g.beginEdit(QString(""))); // the clerk blanked the code
    g.pressLookup();
    EXPECT_EQ(g.events, QStringList{QStringLiteral("lookup 1,1 ''")});
    // A program write to the cell being edited is the edit's text too.
    g.setTextMatrix(1, 1, QStringLiteral("D2"));
    EXPECT_EQ(g.EditText(), QStringLiteral("D2"));
    g.commitEdit();
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("D2"));
}

TEST(GridModel, RemovedRowsCloseTheGapAndTheHeaderAndRowCountStay)
{
    DoctorsLikeGrid g;
    g.setRows(4);
    for (int r = 1; r <= 3; ++r)
        g.setTextMatrix(r, 1, QStringLiteral("D%1").arg(r));
    g.at(3, 1);
    g.RemoveRow(1);
    g.RemoveRow(0); // the header stays
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Code "));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("D2"));
    EXPECT_EQ(g.cursor(), qMakePair(2, 1)); // still on D3
    // Clearing keeps the rows and the header; a copy keeps cells and settings.
    g.ClearGrid();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    GridModel copy = g;
    EXPECT_TRUE(copy.isHiddenColumn(7));
    EXPECT_EQ(copy.columnType(4), GridModel::Amount);
    EXPECT_EQ(copy.TextMatrix(0, 3), QStringLiteral("Actual "));
}

namespace {

// The master of a code column: two doctors, and a picker that chooses what it is scripted to.
struct TwoDoctors : ui::CodeMaster {
    QMap<QString, QString> names{{QStringLiteral("D1"), QStringLiteral("CRUZ, ANA")}, {QStringLiteral("D2"), QStringLiteral("REYES, BEN")}};
    QStringList picks, searched, found;
    std::optional<Record> find(const GridModel &, int, const QString &code) override
    {
        found << code;
        const QString c = code.trimmed().toUpper();
        if (!names.contains(c))
            return std::nullopt;
        return Record{c, {{2, names.value(c)}, {3, QStringLiteral("0.00")}}};
    }
    QString pick(const QString &typed) override
    {
        searched << typed;
        return picks.isEmpty() ? QString() : picks.takeFirst();
    }
    QVector<int> recordColumns() const override { return {2, 3}; }
    bool takenAsTyped(const QString &typed) const override { return typed == QLatin1String("N/A"); }
    QString nobodyHolds(const QString &typed) const override { return QStringLiteral("No doctor has the code \"%1\".").arg(typed.trimmed()); }
    QString rowKeeps(const GridModel &grid, int row) const override
    {
        return grid.TextMatrix(row, 1).isEmpty() ? QStringLiteral("The row is left without a doctor.")
                                                 : QStringLiteral("The row keeps Dr. %1.").arg(grid.TextMatrix(row, 2));
    }
};

} // namespace

// A code column stores only a code its master holds, as the master spells it, with its record's
// cells: typed, chosen in the picker a code nobody holds opens, "N/A" as typed, or emptied with
// its record. A code nobody holds is refused once, naming it and what the row keeps; the edit
// shows the row's own code again. The row's own code, unchanged, is not looked up again.
TEST(GridModel, ACodeColumnStoresOnlyCodesItsMasterHoldsWithTheirRecord)
{
    ui::ScriptedPrompt prompt;
    DoctorsLikeGrid g;
    auto master = std::make_shared<TwoDoctors>();
    g.SetColumnMaster(1, master);
    g.setTextMatrix(1, 1, QStringLiteral("D9")); // loaded: a doctor since gone from the file
    g.setTextMatrix(1, 2, QStringLiteral("SANTOS, EVA"));
    g.setTextMatrix(1, 3, QStringLiteral("1500.00"));
    const auto type = [&](const QString &text) {
        g.at(1, 1);
        ASSERT_TRUE(g.beginEdit(text));
        g.pressEnter();
    };
    struct Step {
        const char *what;
        QString typed;
        QStringList picks;
        QString code, name, fee;
        QString told;
    };
    const Step steps[] = {
        {"its own code unchanged", "D9", {}, "D9", "SANTOS, EVA", "1500.00", {}},
        {"a known code", "d2", {}, "D2", "REYES, BEN", "0.00", {}},
        {"a code nobody holds", "ZZ9", {}, "D2", "REYES, BEN", "0.00", "No doctor has the code \"ZZ9\". The row keeps Dr. REYES, BEN."},
        {"a code nobody holds, the picker choosing", "ZZ8", {"D1"}, "D1", "CRUZ, ANA", "0.00", {}},
        {"N/A, no code", "N/A", {}, "N/A", "", "", {}},
        {"emptied", "", {}, "", "", "", {}},
        {"a code nobody holds on an empty row", "ZZ7", {}, "", "", "", "No doctor has the code \"ZZ7\". The row is left without a doctor."},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        prompt.clear();
        master->found.clear();
        master->picks = s.picks;
        type(s.typed);
        EXPECT_EQ(g.TextMatrix(1, 1), s.code);
        EXPECT_EQ(g.TextMatrix(1, 2), s.name);
        EXPECT_EQ(g.TextMatrix(1, 3), s.fee);
        EXPECT_EQ(prompt.texts(), s.told.isEmpty() ? QStringList{} : QStringList{s.told});
        // Refused, the clerk is still in the cell, which shows its own code to type over.
        EXPECT_EQ(g.isEditing(), !s.told.isEmpty());
        if (g.isEditing())
            EXPECT_EQ(g.EditText(), s.code);
        g.dropEdit();
    }
    EXPECT_EQ(master->searched, (QStringList{"ZZ9", "ZZ8", "ZZ7"})) << "the picker starts from the typed code";

    // The program's own writes are the master's business: nothing is looked up.
    master->found.clear();
    g.setTextMatrix(2, 1, QStringLiteral("ZZ5"));
    EXPECT_TRUE(master->found.isEmpty());
    // Delete in the cell is the clerk emptying it: the record goes with the code.
    g.at(2, 1);
    g.setTextMatrix(2, 2, QStringLiteral("SOMEONE"));
    g.pressDelete();
    EXPECT_EQ(g.TextMatrix(2, 2), QString());
}

// A save stores an open edit of a code cell first, looked up without the picker: a code nobody
// holds stops the save (told once); a known one is stored with its record, and the save goes on.
TEST(GridModel, ASaveLooksUpTheCodeBeingTypedWithoutThePicker)
{
    ui::ScriptedPrompt prompt;
    DoctorsLikeGrid g;
    auto master = std::make_shared<TwoDoctors>();
    g.SetColumnMaster(1, master);
    g.at(1, 1);
    ASSERT_TRUE(g.beginEdit(QStringLiteral("ZZ9")));
    EXPECT_FALSE(g.settleCodes());
    EXPECT_EQ(prompt.texts(), QStringList{"No doctor has the code \"ZZ9\". The row is left without a doctor."});
    EXPECT_TRUE(master->searched.isEmpty());
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    g.setEditText(QStringLiteral("D1"));
    EXPECT_TRUE(g.settleCodes());
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("CRUZ, ANA"));
    // No open edit, or one in another column: nothing to settle.
    g.at(1, 3);
    ASSERT_TRUE(g.beginEdit(QStringLiteral("12")));
    EXPECT_TRUE(g.settleCodes());
    EXPECT_TRUE(g.isEditing());
}

// A save looks up the code of every row that does not show its record (rows an earlier version
// stored without a look-up): a known code gets its record beside it; a code nobody holds stops
// the save, naming its row, and the row stays as it was.
TEST(GridModel, ASaveLooksUpEveryCodeWhoseRecordItsRowDoesNotShow)
{
    struct NamedDoctors : TwoDoctors {
        bool showsRecord(const GridModel &grid, int row) const override { return !grid.TextMatrix(row, 2).isEmpty(); }
    };
    ui::ScriptedPrompt prompt;
    DoctorsLikeGrid g;
    auto master = std::make_shared<NamedDoctors>();
    g.SetColumnMaster(1, master);
    g.setTextMatrix(1, 0, QStringLiteral("Surgeon"));
    g.setTextMatrix(1, 1, QStringLiteral("d2"));
    g.setTextMatrix(1, 3, QStringLiteral("1500.00"));
    g.setTextMatrix(2, 0, QStringLiteral("Physician"));
    g.setTextMatrix(2, 1, QStringLiteral("ZZ5"));
    EXPECT_FALSE(g.settleCodes());
    EXPECT_EQ(prompt.texts(), QStringList{"Code, Physician holds \"ZZ5\". No doctor has the code \"ZZ5\". Nothing was saved: type another code "
                                          "over it, or empty it, then save again."});
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("D2"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("REYES, BEN"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("ZZ5"));
    EXPECT_EQ(g.TextMatrix(2, 2), QString());

    // Emptied, or a code with its record shown (a doctor since gone from the file): the save goes on.
    g.setTextMatrix(2, 1, QString());
    master->found.clear();
    g.setTextMatrix(1, 1, QStringLiteral("D9"));
    g.setTextMatrix(1, 2, QStringLiteral("SANTOS, EVA"));
    prompt.clear();
    EXPECT_TRUE(g.settleCodes());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(master->found.isEmpty());
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("D9"));
}
