// What the clerk typed into a grid cell or a box and the cell or box refused as he left it, by
// Tab, Enter or a click elsewhere (a box, a button, another cell): he is told once, the cell or
// box shows again what it held before, the focus stays in it, and the click that left does nothing
// more; leaving again the same way then tells nothing and goes where the clerk goes. Every kind of
// cell and box that reads a text as the clerk leaves it takes the table, with message boxes that
// take the focus while they are up, as real ones do.
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "support/MessageBoxes.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using testing_support::MessageBoxes;

// The window: a box, the cell or box the clerk types in, a second box and a Save button that
// counts its clicks, in that tab order.
struct Window {
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = nullptr;
    QPushButton *save = nullptr;
    int saves = 0;
    void build(QWidget *subject)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(subject);
        second = new QLineEdit(&window);
        layout->addWidget(second);
        save = new QPushButton(QStringLiteral("Save"), &window);
        layout->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        window.resize(500, 400);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

enum class Leave { Tab, Enter, ClickBox, ClickButton, ClickCell };
const char *leaveName(Leave l)
{
    switch (l) {
    case Leave::Tab: return "Tab";
    case Leave::Enter: return "Enter";
    case Leave::ClickBox: return "a click in another box";
    case Leave::ClickButton: return "a click on Save";
    case Leave::ClickCell: return "a click on another cell";
    }
    return "";
}

// The cell or box under test in its window, as the clerk meets it.
struct Subject {
    Window w;
    QWidget *widget = nullptr;
    ui::EntryGrid *grid = nullptr;  // a grid's cell (1, col)
    int col = 1;
    std::function<void()> enter;    // into it, as a click or Tab brings the clerk there
    std::function<QString()> shown; // what it shows
    bool has(const QWidget *w) const { return w && (w == widget || widget->isAncestorOf(w)); }
};

// The kinds of cells and boxes, what each refuses and the ways out of it, with the number of
// refusals each tells (a floating box's edit is dropped unstored when the clerk moves off it).
struct Kind {
    const char *name;
    QString typed; // refused, typed key by key
    std::function<void(Subject &)> make;
    std::vector<std::pair<Leave, int>> leaves;
};

// A grid of an amount, a count and a quantity column, its first row holding 10.00, 3 and 2.5.
void gridSubject(Subject &s, int col, bool floating)
{
    auto *g = new ui::EntryGrid;
    g->setCols(4);
    g->setRows(4);
    g->setFormatString(QStringLiteral("<Item|>Amount|>Days|>Quantity"));
    g->SetColumnType(1, ui::GridModel::Amount);
    g->SetColumnType(2, ui::GridModel::Count);
    g->SetColumnType(3, ui::GridModel::Quantity);
    g->setTextMatrix(1, 1, QStringLiteral("10.00"));
    g->setTextMatrix(1, 2, QStringLiteral("3"));
    g->setTextMatrix(1, 3, QStringLiteral("2.5"));
    g->setTextMatrix(2, 1, QStringLiteral("20.00"));
    if (floating)
        g->setFloatingEditor(new QLineEdit);
    s.widget = s.grid = g;
    s.col = col;
    s.w.build(g);
    s.enter = [g, col] {
        g->setRow(1);
        g->setCol(col);
        g->setFocus(Qt::MouseFocusReason); // a floating box lies over the cell, its text selected
    };
    s.shown = [g, col] { return g->isEditing() && g->Row() == 1 && g->Col() == col ? g->EditText() : g->TextMatrix(1, col); };
}

// The master of a code column: one doctor, D1, and a picker that chooses nobody.
struct OneDoctor : ui::CodeMaster {
    std::optional<Record> find(const ui::GridModel &, int, const QString &code) override
    {
        if (code.trimmed() != QLatin1String("D1"))
            return std::nullopt;
        return Record{QStringLiteral("D1"), {{2, QStringLiteral("CRUZ, ANA")}}};
    }
    QString nobodyHolds(const QString &typed) const override { return QStringLiteral("No doctor has the code \"%1\".").arg(typed.trimmed()); }
    QString rowKeeps(const ui::GridModel &, int) const override { return QStringLiteral("The row keeps Dr. CRUZ, ANA."); }
};

// A doctors grid whose first row holds doctor D1: a code nobody holds is refused.
void codeSubject(Subject &s)
{
    auto *g = new ui::EntryGrid;
    g->setCols(3);
    g->setRows(4);
    g->setFormatString(QStringLiteral("<Role|<Code|<Doctor's Name"));
    g->SetColumnType(1, ui::GridModel::Code);
    g->SetColumnMaster(1, std::make_shared<OneDoctor>());
    g->setTextMatrix(1, 1, QStringLiteral("D1"));
    g->setTextMatrix(1, 2, QStringLiteral("CRUZ, ANA"));
    s.widget = s.grid = g;
    s.w.build(g);
    s.enter = [g] {
        g->setRow(1);
        g->setCol(1);
        g->setFocus(Qt::MouseFocusReason);
    };
    s.shown = [g] { return g->isEditing() && g->Row() == 1 && g->Col() == 1 ? g->EditText() : g->TextMatrix(1, 1); };
}

void boxSubject(Subject &s, QLineEdit *box)
{
    s.widget = box;
    s.w.build(box);
    s.enter = [box] {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
    };
    s.shown = [box] { return box->displayText(); };
}

const std::vector<std::pair<Leave, int>> kEveryWayOut = {{Leave::Tab, 1}, {Leave::Enter, 1}, {Leave::ClickBox, 1}, {Leave::ClickButton, 1}, {Leave::ClickCell, 1}};
const std::vector<std::pair<Leave, int>> kBoxWaysOut = {{Leave::Tab, 1}, {Leave::ClickBox, 1}, {Leave::ClickButton, 1}};

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> k = {
        {"an amount cell", QStringLiteral("12abc"), [](Subject &s) { gridSubject(s, 1, false); }, kEveryWayOut},
        {"a count cell", QStringLiteral("99999999999"), [](Subject &s) { gridSubject(s, 2, false); }, kEveryWayOut},
        {"a quantity cell", QStringLiteral("-2"), [](Subject &s) { gridSubject(s, 3, false); }, kEveryWayOut},
        {"a code cell whose master holds no such code", QStringLiteral("ZZ9"), [](Subject &s) { codeSubject(s); }, kEveryWayOut},
        {"an amount cell under a floating box",
         QStringLiteral("12abc"),
         [](Subject &s) { gridSubject(s, 1, true); },
         {{Leave::Enter, 1}, {Leave::Tab, 0}, {Leave::ClickBox, 0}, {Leave::ClickButton, 0}, {Leave::ClickCell, 0}}},
        {"a box checked as it is left",
         QStringLiteral("1,2,3"),
         [](Subject &s) {
             auto *box = new QLineEdit(QStringLiteral("10.00"));
             ui::checkOnLeaving(box, [box] {
                 const auto amount = ui::readAmount(box->text(), QStringLiteral("Total"), ui::BlankIs::Refused);
                 if (!amount)
                     ui::Prompt::warning(amount.refusal);
                 return amount.ok();
             });
             boxSubject(s, box);
         },
         kBoxWaysOut},
        {"a blank date box",
         QStringLiteral("1"),
         [](Subject &s) {
             auto *box = new ui::DateBox;
             box->setBlankable();
             box->setDate(box->minimumDate());
             s.widget = box;
             s.w.build(box);
             s.enter = [box] { QTest::mouseClick(box->findChild<QLineEdit *>(), Qt::LeftButton); };
             s.shown = [box] { return box->findChild<QLineEdit *>()->text(); };
         },
         kBoxWaysOut},
        {"a blank masked date box",
         QStringLiteral("1"),
         [](Subject &s) {
             auto *box = new ui::MaskedDateBox(QStringLiteral("99/99/9999;_"));
             boxSubject(s, box);
             s.enter = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); };
         },
         kBoxWaysOut},
    };
    return k;
}

void leave(Subject &s, Leave how)
{
    switch (how) {
    case Leave::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
    case Leave::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case Leave::ClickBox: QTest::mouseClick(s.w.second, Qt::LeftButton); break;
    case Leave::ClickButton: QTest::mouseClick(s.w.save, Qt::LeftButton); break;
    case Leave::ClickCell:
        QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, s.grid->visualRect(s.grid->model()->index(s.grid->modelRow(2), s.col)).center());
        break;
    }
    QCoreApplication::processEvents();
}

// Where the clerk went: off the cell or box by Tab or Enter (a grid's next cell), into the box or
// cell clicked, or the Save clicked.
bool went(const Subject &s, Leave how)
{
    switch (how) {
    case Leave::Tab:
    case Leave::Enter: return !s.has(QApplication::focusWidget()) || (s.grid && (s.grid->Row() != 1 || s.grid->Col() != s.col));
    case Leave::ClickBox: return QApplication::focusWidget() == s.w.second;
    case Leave::ClickButton: return s.w.saves == 1;
    case Leave::ClickCell: return s.grid->Row() == 2;
    }
    return false;
}

} // namespace

TEST(RefusedEntry, ToldOnceTheCellOrBoxShowsWhatItHeldAndTheClerkIsNotHeldThere)
{
    for (const Kind &kind : kinds()) {
        for (const auto &[how, refusals] : kind.leaves) {
            SCOPED_TRACE(std::string(kind.name) + ", left by " + leaveName(how));
            MessageBoxes boxes;
            Subject s;
            kind.make(s);
            s.enter();
            const QString held = s.shown();
            for (const QChar ch : kind.typed)
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            ASSERT_NE(s.shown(), held) << "typed";
            leave(s, how);
            EXPECT_EQ(boxes.told.size(), refusals) << boxes.told.join('|').toStdString();
            EXPECT_EQ(s.shown(), held);
            if (refusals == 0)
                continue;
            // The clerk is where he was, nothing more done; leaving again takes him where he goes.
            EXPECT_TRUE(s.has(QApplication::focusWidget()));
            EXPECT_EQ(s.w.saves, 0);
            if (s.grid)
                EXPECT_EQ(s.grid->Row(), 1);
            leave(s, how);
            EXPECT_EQ(boxes.told.size(), refusals) << boxes.told.join('|').toStdString();
            // Tab in a date box goes through its parts first (the box's own way): where a blank
            // one's Tab goes is not this test's matter.
            const bool dateTab = how == Leave::Tab && qobject_cast<const QDateTimeEdit *>(s.widget);
            if (!dateTab)
                EXPECT_TRUE(went(s, how));
            if (s.grid)
                EXPECT_EQ(s.grid->TextMatrix(1, s.col), held);
        }
    }
}
