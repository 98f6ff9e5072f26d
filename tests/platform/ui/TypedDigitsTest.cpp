// A digit of another script typed or pasted anywhere in the program is its ASCII digit: every kind
// of box a window builds, by every road a text arrives by.
#include "platform/db/Digits.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "support/DateBoxCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// "OR7005" with its digits fullwidth, and a code with an Arabic-Indic and a Devanagari digit.
const QString kFullwidth = QStringLiteral("OR") + QChar(0xFF17) + QChar(0xFF10) + QChar(0xFF10) + QChar(0xFF15);
const QString kMixed = QStringLiteral("J") + QChar(0x0661) + QChar(0x096E) + QStringLiteral(".9");

// The roads a text arrives by: keys, an input method's commit, and each road of a paste.
enum class Road { Typed, InputMethod, CtrlV, ShiftInsert, MenuPaste, Drop };
const Road kRoads[] = {Road::Typed, Road::InputMethod, Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::Drop};
std::string nameOf(Road r)
{
    switch (r) {
    case Road::Typed: return "typed";
    case Road::InputMethod: return "input method";
    case Road::CtrlV: return testing_support::roadName(testing_support::PasteRoad::CtrlV);
    case Road::ShiftInsert: return testing_support::roadName(testing_support::PasteRoad::ShiftInsert);
    case Road::MenuPaste: return testing_support::roadName(testing_support::PasteRoad::Menu);
    case Road::Drop: return testing_support::roadName(testing_support::PasteRoad::Drop);
    }
    return "";
}

// Each character a key press carrying its text, as a keyboard sends it.
void typeChars(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch.unicode() < 128 ? ch.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// `text` arriving in the line box `box` (the focus in it or in the box that passes its keys on)
// by `road`.
void arrive(QLineEdit *box, const QString &text, Road road)
{
    switch (road) {
    case Road::Typed: typeChars(QApplication::focusWidget(), text); break;
    case Road::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case Road::CtrlV: {
        // As a keyboard sends it: the key's text is the control character, not a letter.
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        break;
    }
    case Road::ShiftInsert: testing_support::pasteInto(box, 0, text, testing_support::PasteRoad::ShiftInsert); break;
    case Road::MenuPaste: testing_support::pasteInto(box, 0, text, testing_support::PasteRoad::Menu); break;
    case Road::Drop: testing_support::pasteInto(box, 0, text, testing_support::PasteRoad::Drop); break;
    }
}

struct Window {
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    template <class W>
    W *add(W *w)
    {
        layout->addWidget(w);
        return w;
    }
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // An entry grid of one data cell of the kind `column`, shown, the cell current; `floating`
    // is the box it lays over the cell, where it has one.
    ui::EntryGrid *gridOfOneCell(int column = ui::EntryGrid::FreeText, QLineEdit *floating = nullptr)
    {
        auto *grid = add(new ui::EntryGrid);
        grid->setCols(2);
        grid->setRows(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->SetColumnType(1, column);
        if (floating)
            grid->setFloatingEditor(floating, 1);
        grid->setMinimumSize(300, 120);
        show();
        grid->setFocus();
        grid->setRow(1);
        grid->setCol(1);
        return grid;
    }
};

} // namespace

// A text box of every kind a window builds (plain, with a length, with a window's own key filter
// that upper-cases the keys, a combo box's, a grid cell's editor, a table cell's editor) holds the
// ASCII digits of a code that arrives typed, through an input method, pasted by each road or
// dropped, as an edit of the clerk's (marked modified); its text signals show only that form.
TEST(TypedDigits, EveryTextBoxHoldsTheAsciiDigitsOfACodeByEveryRoad)
{
    struct Kind {
        const char *name;
        std::function<QLineEdit *(Window &)> make;
    };
    const Kind kinds[] = {
        {"plain box", [](Window &w) { return w.add(new QLineEdit); }},
        {"box with a length",
         [](Window &w) {
             auto *box = w.add(new QLineEdit);
             box->setMaxLength(6);
             return box;
         }},
        {"box whose window upper-cases the keys",
         [](Window &w) {
             struct Upper : QObject {
                 bool eventFilter(QObject *o, QEvent *e) override
                 {
                     if (e->type() != QEvent::KeyPress)
                         return false;
                     const QString t = static_cast<QKeyEvent *>(e)->text();
                     if (t.size() != 1 || t == t.toUpper())
                         return false;
                     static_cast<QLineEdit *>(o)->insert(t.toUpper());
                     return true;
                 }
             };
             auto *box = w.add(new QLineEdit);
             box->installEventFilter(new Upper);
             return box;
         }},
        {"editable combo box",
         [](Window &w) {
             auto *combo = w.add(new QComboBox);
             combo->setEditable(true);
             return combo->lineEdit();
         }},
        {"entry grid cell",
         [](Window &w) {
             QTest::keyClick(w.gridOfOneCell(ui::EntryGrid::Code), Qt::Key_F2);
             return qobject_cast<QLineEdit *>(QApplication::focusWidget());
         }},
        {"table cell",
         [](Window &w) {
             auto *table = w.add(new QTableWidget(1, 1));
             table->setItem(0, 0, new QTableWidgetItem);
             w.show();
             table->setFocus();
             table->setCurrentCell(0, 0);
             table->editItem(table->item(0, 0));
             return qobject_cast<QLineEdit *>(QApplication::focusWidget());
         }},
    };
    for (const Kind &kind : kinds) {
        for (const Road road : kRoads) {
            for (const QString &code : {kFullwidth, kMixed}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + nameOf(road) + ", " + code.toStdString());
                Window w;
                QLineEdit *box = kind.make(w);
                ASSERT_NE(box, nullptr);
                w.show();
                box->setFocus();
                QStringList signalled;
                QObject::connect(box, &QLineEdit::textChanged, box, [&signalled](const QString &t) { signalled << t; });
                arrive(box, code, road);
                const QString ascii = code == kFullwidth ? QStringLiteral("OR7005") : QStringLiteral("J18.9");
                EXPECT_EQ(box->text(), ascii);
                // An edit of the clerk's, which a window that looks up what was edited sees (a
                // table commits its cell's edit when its context menu takes the focus).
                if (!(road == Road::MenuPaste && std::string(kind.name) == "table cell"))
                    EXPECT_TRUE(box->isModified());
                for (const QString &t : signalled)
                    EXPECT_EQ(shared::asciiDigits(t), t) << t.toStdString();
            }
        }
    }
}

// A spin box takes a fullwidth digit typed as its ASCII digit; a password box keeps what was
// typed, pasted or dropped, a password being the characters the clerk gave.
TEST(TypedDigits, ASpinBoxTakesTheDigitAndAPasswordKeepsWhatWasTyped)
{
    Window w;
    auto *age = w.add(new QSpinBox);
    age->setRange(0, 150);
    auto *password = w.add(new QLineEdit);
    password->setEchoMode(QLineEdit::Password);
    w.show();
    age->setFocus();
    age->selectAll();
    typeChars(age, QString(QChar(0xFF14)) + QChar(0xFF12));
    EXPECT_EQ(age->value(), 42);
    for (const Road road : kRoads) {
        SCOPED_TRACE(nameOf(road));
        password->clear();
        password->setFocus();
        arrive(password, kFullwidth, road);
        EXPECT_EQ(password->text(), kFullwidth);
    }
}

namespace {

// A one-line box of every kind a window builds takes one line by every road a text arrives by: a
// line break is a space, as the box shows it; a control character or a mark that does not show is
// refused naming the box, which keeps its text; digits of another script are ASCII as before.
TEST(OneLineText, EveryOneLineBoxTakesOneLineByEveryRoad)
{
    struct Kind {
        const char *name;
        std::function<QLineEdit *(Window &)> make;
    };
    const Kind kinds[] = {
        {"captioned box",
         [](Window &w) {
             auto *caption = w.add(new QLabel(QStringLiteral("S&treet")));
             auto *box = w.add(new QLineEdit);
             caption->setBuddy(box);
             return box;
         }},
        {"box with a length",
         [](Window &w) {
             auto *box = w.add(new QLineEdit);
             box->setObjectName(QStringLiteral("txtVoucher"));
             box->setMaxLength(30);
             return box;
         }},
        {"editable combo box",
         [](Window &w) {
             auto *combo = w.add(new QComboBox);
             combo->setEditable(true);
             combo->lineEdit()->setObjectName(QStringLiteral("cmbEditor"));
             return combo->lineEdit();
         }},
        {"entry grid text cell",
         [](Window &w) {
             QTest::keyClick(w.gridOfOneCell(), Qt::Key_F2);
             return qobject_cast<QLineEdit *>(QApplication::focusWidget());
         }},
        {"table cell",
         [](Window &w) {
             auto *table = w.add(new QTableWidget(1, 1));
             table->setItem(0, 0, new QTableWidgetItem);
             w.show();
             table->setFocus();
             table->setCurrentCell(0, 0);
             table->editItem(table->item(0, 0));
             return qobject_cast<QLineEdit *>(QApplication::focusWidget());
         }},
        {"entry grid's floating box",
         [](Window &w) {
             auto *box = new QLineEdit(&w.window);
             box->setObjectName(QStringLiteral("txtEntry"));
             QTest::keyClick(w.gridOfOneCell(ui::EntryGrid::FreeText, box), Qt::Key_F2);
             return box->hasFocus() ? box : nullptr;
         }},
    };
    struct Text {
        QString arrives, holds; // holds empty: refused
    };
    const Text texts[] = {
        {QStringLiteral("12 QUEZON ST.\nPUROK 3"), QStringLiteral("12 QUEZON ST. PUROK 3")},
        {QStringLiteral("12 QUEZON ST.\r\nPUROK 3\r\n"), QStringLiteral("12 QUEZON ST. PUROK 3 ")},
        {QStringLiteral("12 QUEZON ST.") + QChar(QChar::LineSeparator) + QStringLiteral("PUROK 3"), QStringLiteral("12 QUEZON ST. PUROK 3")},
        {kFullwidth + QStringLiteral("\rA"), QStringLiteral("OR7005 A")},
        {QStringLiteral("OR7005") + QChar(0), {}},
        {QStringLiteral("OR") + QChar(0x200F) + QStringLiteral("7005"), {}},
        {QStringLiteral("12\tQUEZON"), {}},
        {QStringLiteral("APV") + QChar(0x1B) + QStringLiteral("1"), {}},
        // A format character of every plane that has them, read by character: the basic plane's,
        // plane 1's (a musical beam) and plane 14's (a tag), and a surrogate standing alone.
        {QStringLiteral("DELA") + QChar(0x200B) + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QString::fromUcs4(U"\U0001D173") + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QChar(0xD834) + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QChar(0xDD73) + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QChar(0xDD73) + QChar(0xD834) + QStringLiteral("CRUZ"), {}},
        // A non-character, of the basic plane and above it: no text holds one.
        {QStringLiteral("DELA") + QChar(0xFFFE) + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QChar(0xFDD0) + QStringLiteral("CRUZ"), {}},
        {QStringLiteral("DELA") + QString::fromUcs4(U"\U0010FFFF") + QStringLiteral("CRUZ"), {}},
        // A character above the basic plane that shows is a character like any other.
        {QStringLiteral("PE") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("NA"), QStringLiteral("PE") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("NA")},
    };
    const Road roads[] = {Road::InputMethod, Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::Drop};
    for (const Kind &kind : kinds) {
        for (const Road road : roads) {
            for (const Text &t : texts) {
                QString trace = t.arrives;
                trace.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
                SCOPED_TRACE(std::string(kind.name) + ", " + nameOf(road) + ", " + trace.toStdString());
                ui::ScriptedPrompt prompt;
                Window w;
                QLineEdit *box = kind.make(w);
                ASSERT_NE(box, nullptr);
                w.show();
                box->setFocus();
                box->setText(QStringLiteral("KEPT")); // the caret after it
                switch (road) {
                case Road::ShiftInsert: testing_support::pasteHere(box, t.arrives, testing_support::PasteRoad::ShiftInsert); break;
                case Road::MenuPaste: testing_support::pasteHere(box, t.arrives, testing_support::PasteRoad::Menu); break;
                case Road::Drop: testing_support::pasteHere(box, t.arrives, testing_support::PasteRoad::Drop); break;
                default: arrive(box, t.arrives, road);
                }
                if (t.holds.isEmpty()) {
                    EXPECT_EQ(box->text(), "KEPT");
                    ASSERT_EQ(prompt.texts().size(), 1);
                    EXPECT_TRUE(prompt.texts().first().startsWith(ui::boxName(box) + QStringLiteral(" takes one line of text: ")))
                        << prompt.texts().first().toStdString();
                } else {
                    EXPECT_EQ(box->text(), QStringLiteral("KEPT") + t.holds);
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                }
            }
        }
        // A mark that does not show, of any plane, typed as a key (one character, as a keyboard
        // or a system's character picker sends it) is refused as a pasted one is.
        for (const QString &mark : {QString(QChar(0x200F)), QString::fromUcs4(U"\U0001D173"), QString::fromUcs4(U"\U000E0041"), QString(QChar(0xD834))}) {
            SCOPED_TRACE(std::string(kind.name) + ", typed U+" + QString::number(mark.toUcs4().value(0), 16).toUpper().toStdString());
            ui::ScriptedPrompt prompt;
            Window w;
            QLineEdit *box = kind.make(w);
            ASSERT_NE(box, nullptr);
            w.show();
            box->setFocus();
            box->setText(QStringLiteral("KEPT"));
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, mark);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            EXPECT_EQ(box->text(), "KEPT");
            ASSERT_EQ(prompt.texts().size(), 1);
            EXPECT_TRUE(prompt.texts().first().startsWith(ui::boxName(box) + QStringLiteral(" takes one line of text: ")))
                << prompt.texts().first().toStdString();
        }
    }
}

// The reader of a line: what a box takes of a text, or the refusal that names it.
TEST(OneLineText, TheLineReaderMakesALineBreakASpaceAndRefusesAControlCharacter)
{
    EXPECT_EQ(*ui::readLine(QStringLiteral("A\r\nB\nC\rD"), QStringLiteral("Street")).value, "A B C D");
    EXPECT_EQ(*ui::readLine(QStringLiteral("A") + QChar(0x2029) + QChar(0x85) + QStringLiteral("B"), QStringLiteral("Street")).value, "A  B");
    EXPECT_EQ(*ui::readLine(QStringLiteral("PEÑA \U0001F600 −5 ٬"), QStringLiteral("Street")).value, QStringLiteral("PEÑA \U0001F600 −5 ٬"));
    const auto refused = ui::readLine(QStringLiteral("A") + QChar(0xFEFF) + QStringLiteral("B"), QStringLiteral("Voucher Number"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.refusal, QStringLiteral("Voucher Number takes one line of text: \"A?B\" holds a control character or a mark that does not "
                                              "show (shown here as \"?\"). Type or paste the text without it."));
    // Read by character: a mark above the basic plane is one character shown as one "?", and a
    // surrogate without its other half is refused too; a character above it that shows is kept.
    struct Case {
        QString text, quoted; // quoted empty: taken as it is
    };
    const Case cases[] = {
        {QStringLiteral("A") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QString::fromUcs4(U"\U0001D173") + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QString::fromUcs4(U"\U000E0001") + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QChar(0xD834), QStringLiteral("A?")},
        // the non-characters: U+FFFE and U+FFFF of every plane, U+FDD0 to U+FDEF
        {QStringLiteral("A") + QChar(0xFFFE) + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QChar(0xFFFF) + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QChar(0xFDD0) + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QChar(0xFDEF) + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QString::fromUcs4(U"\U0001FFFE") + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QString::fromUcs4(U"\U0010FFFF") + QStringLiteral("B"), QStringLiteral("A?B")},
        {QStringLiteral("A") + QChar(0xFDCF) + QChar(0xFDF0) + QStringLiteral("B"), {}},
        {QChar(0xDD73) + QStringLiteral("B"), QStringLiteral("?B")},
        {QStringLiteral("A") + QString::fromUcs4(U"\U0001D11E") + QStringLiteral("B"), {}},
        {QStringLiteral("A") + QString::fromUcs4(U"\U00020000") + QStringLiteral("B"), {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.quoted.toStdString());
        const auto read = ui::readLine(k.text, QStringLiteral("Street"));
        if (k.quoted.isEmpty()) {
            EXPECT_EQ(read.value.value_or(QString()), k.text);
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.refusal.startsWith(QStringLiteral("Street takes one line of text: \"%1\" holds").arg(k.quoted))) << read.refusal.toStdString();
    }
}

// A box with a length limit, of every kind a window builds (a captioned box, an amount box, an
// editable combo box's, an entry grid's text and number cells), refuses what it cannot hold by
// every road, naming the box: a key typed into the full box, and a text pasted, dropped or
// committed by an input method that would make it longer, whole (the box keeps its text, never a
// cut one). A text it can hold arrives whole by every road.
TEST(LengthLimit, EveryBoxWithALengthRefusesWhatItCannotHoldByEveryRoad)
{
    struct Kind {
        const char *name;
        std::function<QLineEdit *(Window &)> make;
    };
    const auto grid = [](Window &w, int column) {
        ui::EntryGrid *g = w.gridOfOneCell(column);
        g->SetColumnMaxLength(1, 10);
        QTest::keyClick(g, Qt::Key_F2);
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    };
    const Kind kinds[] = {
        {"captioned box",
         [](Window &w) {
             auto *caption = w.add(new QLabel(QStringLiteral("&Voucher No.")));
             auto *box = w.add(new QLineEdit);
             caption->setBuddy(box);
             box->setMaxLength(10);
             return box;
         }},
        {"amount box",
         [](Window &w) {
             auto *caption = w.add(new QLabel(QStringLiteral("Room && Board")));
             auto *box = w.add(new QLineEdit);
             caption->setBuddy(box);
             ui::AmountBox::attach(box);
             return box;
         }},
        {"editable combo box",
         [](Window &w) {
             auto *combo = w.add(new QComboBox);
             combo->setEditable(true);
             combo->lineEdit()->setMaxLength(10);
             combo->lineEdit()->setObjectName(QStringLiteral("cmbCode"));
             return combo->lineEdit();
         }},
        {"entry grid text cell", [&](Window &w) { return grid(w, ui::EntryGrid::FreeText); }},
        {"entry grid amount cell", [&](Window &w) { return grid(w, ui::EntryGrid::Amount); }},
    };
    const QString longer = QStringLiteral("123456789012");
    const QString fits = QStringLiteral("1234567890");
    for (const Kind &kind : kinds) {
        for (const Road road : kRoads) {
            SCOPED_TRACE(std::string(kind.name) + ", " + nameOf(road));
            for (const QString &text : {longer, fits}) {
                ui::ScriptedPrompt prompt;
                Window w;
                QLineEdit *box = kind.make(w);
                ASSERT_NE(box, nullptr);
                ASSERT_EQ(box->maxLength(), 10);
                w.show();
                box->setFocus();
                const QString name = ui::boxName(box);
                switch (road) {
                case Road::ShiftInsert: testing_support::pasteHere(box, text, testing_support::PasteRoad::ShiftInsert); break;
                case Road::MenuPaste: testing_support::pasteHere(box, text, testing_support::PasteRoad::Menu); break;
                case Road::Drop: testing_support::pasteHere(box, text, testing_support::PasteRoad::Drop); break;
                default: arrive(box, text, road);
                }
                if (text == fits) {
                    EXPECT_EQ(box->text(), fits);
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                    continue;
                }
                // Typed, the keys it holds are taken and the first it cannot hold is refused;
                // any other road is refused whole.
                EXPECT_EQ(box->text(), road == Road::Typed ? fits : QString());
                ASSERT_FALSE(prompt.texts().isEmpty());
                EXPECT_TRUE(prompt.texts().first().startsWith(name + QStringLiteral(" takes at most 10 characters: \""))) << prompt.texts().first().toStdString();
                if (road == Road::Typed)
                    EXPECT_EQ(prompt.texts().size(), 2) << "one refusal for each key the box cannot hold";
            }
        }
    }
}

} // namespace
