/*
 * Checks how text from a clerk becomes an amount, a count, a number, a date or a member number, or
 * is refused with a message that starts with the name of the box. The earlier tests pass a text
 * and a caption straight to the readers and look at the value or the refusal that comes back. The
 * last two go through widgets: a line box read by ui::amountOf, and an entry grid whose cells
 * commit what was typed. There a ScriptedPrompt, created before the widgets, collects the
 * messages, so a test can count them as well as read them.
 */
#include "platform/db/Digits.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using shared::Money;
using namespace shared::money_literals;

namespace {

// Texts a clerk may type that are not amounts, with a part of the message each must give.
QVector<QPair<QString, QString>> hostileAmounts()
{
    const QString notAmount = QStringLiteral("is not an amount");
    // Three different refusals are told apart. Twenty digits are a well-formed number above the
    // limit, so the message speaks of size. In "1,000.005" the comma groups correctly and only the
    // third decimal is at fault, while "1,2,3" fails as a shape because its commas do not group by
    // thousands.
    return {{QStringLiteral("1e400"), notAmount},
            {QStringLiteral("nan"), notAmount},
            {QStringLiteral("inf"), notAmount},
            {QStringLiteral("1,2,3"), notAmount},
            {QStringLiteral("12345678901234567890"), QStringLiteral("is more than an amount can be")},
            {QStringLiteral("5") + QChar(0), notAmount},
            {QStringLiteral("abc"), notAmount},
            {QStringLiteral("--5"), notAmount},
            {QStringLiteral("12abc"), notAmount},
            {QStringLiteral("."), notAmount},
            {QStringLiteral("0.005"), QStringLiteral("has more than two decimals")},
            {QStringLiteral("1,000.005"), QStringLiteral("has more than two decimals")},
            {QStringLiteral("-0.001"), QStringLiteral("has more than two decimals")}};
}

} // namespace

TEST(TypedInput, AmountsAreReadWholeOrRefusedWithTheBoxNamed)
{
    for (const auto &[t, says] : hostileAmounts()) {
        const auto r = ui::readAmount(t, QStringLiteral("Amount Paid"));
        EXPECT_FALSE(r.ok()) << t.toStdString();
        EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("Amount Paid"))) << r.refusal.toStdString();
        EXPECT_TRUE(r.refusal.contains(says)) << r.refusal.toStdString();
        EXPECT_FALSE(r.refusal.contains(QChar(0))) << "a NUL is shown, not sent to the message";
    }
    // The accepted edge cases: spaces around the number are ignored, a blank is zero by default,
    // and a third decimal passes when it is 0, so "12.340" is 12.34 while "0.005" above is
    // refused. The last row is the largest amount a clerk can type.
    struct Good {
        const char *text;
        Money value;
    } goods[] = {{"1,250.50", 1250.50_php}, {" 75 ", 75.00_php}, {"-3", -3.00_php}, {"-0", Money()}, {"12.340", 12.34_php},
                 {".5", 0.50_php},          {"", Money()},        {"9,999,999,999,999.99", Money::fromCentavos(ui::kMaxTypedCentavos)}};
    for (const Good &g : goods) {
        const auto r = ui::readAmount(QString::fromLatin1(g.text), QStringLiteral("Amount"));
        ASSERT_TRUE(r.ok()) << g.text << r.refusal.toStdString();
        EXPECT_EQ(*r, g.value) << g.text;
        // Zero must have one form. "-0" is the row that could break this, by giving a zero that
        // still counts as negative.
        EXPECT_FALSE(r->isNegative() && r->isZero());
    }
    EXPECT_EQ(ui::readAmount(u"-0", QStringLiteral("A"))->text(), QStringLiteral("0.00"));
    // One centavo above the largest accepted amount, 9,999,999,999,999.99, so the two together pin
    // the limit exactly.
    EXPECT_FALSE(ui::readAmount(u"10,000,000,000,000.00", QStringLiteral("A")).ok());
    EXPECT_FALSE(ui::readAmount(u"", QStringLiteral("A"), ui::BlankIs::Refused).ok());
    // "-5" is a good amount in itself, as "-3" was above; the final false is what forbids it, and
    // the message then says so rather than calling it no amount.
    const auto negative = ui::readAmount(u"-5", QStringLiteral("Discount"), ui::BlankIs::Zero, false);
    EXPECT_EQ(negative.refusal, QStringLiteral("Discount cannot be negative."));
}

TEST(TypedInput, CountsAndDatesAreRefusedNeverZeroOrBroken)
{
    // "1,2" is refused although "1,200" below is read as 1200: a comma is taken only where it
    // groups thousands. "1.5" is refused rather than rounded.
    for (const char *bad : {"abc", "1.5", "--2", "1e3", "3x", "1,2"}) {
        const auto r = ui::readCount(QString::fromLatin1(bad), QStringLiteral("Days"));
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("Days"))) << r.refusal.toStdString();
    }
    EXPECT_EQ(*ui::readCount(u" 1,200 ", QStringLiteral("Days")), 1200);
    EXPECT_EQ(*ui::readCount(u"", QStringLiteral("Days")), 0);
    EXPECT_FALSE(ui::readCount(u"-1", QStringLiteral("Days")).ok());
    // Twenty nines do not fit in 64 bits, so the reader has to notice the overflow instead of
    // returning a wrapped number.
    EXPECT_FALSE(ui::readCount(u"99999999999999999999", QStringLiteral("Days")).ok());
    EXPECT_FALSE(ui::readCount(u"", QStringLiteral("Quantity"), 1, 99).ok());

    // "13/01/2025" fixes the order as month first, and "2025-02-30" shows that the year-first form
    // is checked against the calendar too. "1/1/25" fails here because this reader wants a
    // four-digit year; readShortDate takes two.
    for (const char *bad : {"02/30/2025", "01/01/0001", "01/01/10000", "13/01/2025", "1/1/25", "abc", "2025-02-30"}) {
        const auto r = ui::readDate(QString::fromLatin1(bad), QStringLiteral("Date Paid"));
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_TRUE(r.refusal.startsWith(QStringLiteral("Date Paid"))) << r.refusal.toStdString();
    }
    EXPECT_EQ(*ui::readDate(u"02/28/2025", QStringLiteral("D")), QDate(2025, 2, 28));
    EXPECT_EQ(*ui::readDate(u"2/9/2025", QStringLiteral("D")), QDate(2025, 2, 9));
    EXPECT_EQ(*ui::readDate(u"2024-02-29", QStringLiteral("D")), QDate(2024, 2, 29));
    // Blank, or the masked box's blank, is no date; a box that needs one refuses it.
    for (const char *blank : {"", "  /  /    "}) {
        const auto r = ui::readDate(QString::fromLatin1(blank), QStringLiteral("D"));
        ASSERT_TRUE(r.ok());
        // A result that is ok can still hold an invalid QDate, meaning no date was given, so a
        // caller must test isValid() before using it.
        EXPECT_FALSE(r->isValid());
        EXPECT_FALSE(ui::readDate(QString::fromLatin1(blank), QStringLiteral("D"), ui::BlankIs::Refused).ok());
    }
}

// A digit of another script is read as the ASCII digit it stands for by every reader of a number
// a clerk types, the member number's too, so one number has one stored form.
TEST(TypedInput, ADigitOfAnotherScriptIsReadAsItsAsciiDigitByEveryReader)
{
    // Fullwidth, Arabic-Indic, Devanagari and a mathematical digit (a surrogate pair).
    const QString fullwidth12 = QStringLiteral("\uFF11\uFF12");
    const QString arabic34 = QStringLiteral("\u0663\u0664");
    const QString devanagari7 = QStringLiteral("\u096D");
    // This digit lies above the basic plane and takes two QChars, so converting it to "9" shortens
    // the text. A converter that went QChar by QChar would miss it.
    const QString mathematical9 = QString::fromUcs4(U"\U0001D7D7");
    EXPECT_EQ(shared::asciiDigits(fullwidth12 + u'.' + arabic34 + devanagari7 + mathematical9), QStringLiteral("12.3479"));
    // Superscript two and the Roman numeral twelve have a numeric value but are not decimal
    // digits, so they stay as they are.
    EXPECT_EQ(shared::asciiDigits(QStringLiteral("\u00B2 \u216B x")), QStringLiteral("\u00B2 \u216B x")) << "other numerals are no digits";

    EXPECT_EQ(*ui::readAmount(fullwidth12 + QStringLiteral(",") + QStringLiteral("\uFF15\uFF10\uFF10.\uFF15"), QStringLiteral("A")), 12500.50_php);
    EXPECT_EQ(*ui::readAmount(arabic34, QStringLiteral("A")), 34.00_php);
    EXPECT_EQ(*ui::readCount(fullwidth12, QStringLiteral("Beds")), 12);
    EXPECT_EQ(*ui::readCount(mathematical9, QStringLiteral("Beds")), 9);
    EXPECT_EQ(*ui::readNumber(fullwidth12 + QStringLiteral(".5"), QStringLiteral("Tax Rate")), 12.5);
    EXPECT_EQ(*ui::readDate(QStringLiteral("\uFF10\uFF12/\uFF12\uFF18/\uFF12\uFF10\uFF12\uFF15"), QStringLiteral("D")), QDate(2025, 2, 28));
    EXPECT_EQ(*ui::readShortDate(QStringLiteral("\uFF10\uFF12/\uFF12\uFF18/\uFF12\uFF15"), QStringLiteral("D")), QDate(2025, 2, 28));
    // Still refused: a digit of another script does not make a shape an amount.
    EXPECT_FALSE(ui::readAmount(fullwidth12 + QStringLiteral("e5"), QStringLiteral("A")).ok());
    EXPECT_FALSE(ui::readCount(QStringLiteral("-") + fullwidth12, QStringLiteral("Beds")).ok());

    // The member number: twelve digits in any script are the member stored in 2-9-1 form.
    const QString last = QStringLiteral("\uFF11");
    EXPECT_TRUE(suite::isCompleteMemberNumber(QStringLiteral("02000475128") + last));
    EXPECT_EQ(suite::memberNumberAsStored(QStringLiteral("02000475128") + last), QStringLiteral("02-000475128-1"));
    // Hyphens typed in other places do not matter: the twelve digits 020004751281 are regrouped as
    // 02, 000475128 and 1.
    EXPECT_EQ(suite::memberNumberAsStored(QStringLiteral("0200-0475-128") + last), QStringLiteral("02-000475128-1"));
    // With fewer than twelve digits nothing is regrouped; only the digit itself is converted.
    EXPECT_EQ(suite::memberNumberAsStored(QStringLiteral("M-") + last), QStringLiteral("M-1"));
    EXPECT_EQ(suite::memberNumberMatch(QStringLiteral("MemberNumber"), QStringLiteral("02000475128") + last).value, QStringLiteral("020004751281"));
}

TEST(TypedInput, ABoxTellsTheClerkAndTakesTheFocusBack)
{
    ui::ScriptedPrompt prompt;
    QWidget w;
    auto *lay = new QVBoxLayout(&w);
    auto *box = new QLineEdit(&w);
    auto *other = new QLineEdit(&w);
    lay->addWidget(box);
    lay->addWidget(other);
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("--5"));
    // The focus is moved away first, so that finding it in the box afterwards proves amountOf
    // brought it back.
    other->setFocus();
    EXPECT_FALSE(ui::amountOf(box, QStringLiteral("Amount Paid")).has_value());
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text,
              QStringLiteral("Amount Paid: \"--5\" is not an amount. Type digits with a decimal point, such as 1,250.50."));
    EXPECT_EQ(prompt.requests()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(box->hasFocus());
    // The refused text is left selected, so the clerk's next key replaces it.
    EXPECT_EQ(box->selectedText(), QStringLiteral("--5"));

    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1,250.5"));
    EXPECT_EQ(ui::amountOf(box, QStringLiteral("Amount Paid")), 1250.50_php);
    EXPECT_EQ(prompt.requests().size(), 1);
}

TEST(TypedInput, AnAmountCellRefusesWhatIsNotAnAmountAndKeepsTheClerkThere)
{
    ui::ScriptedPrompt prompt;
    ui::EntryGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    // The headings set here, and the text in column 0 of a row, supply the cell's name in a
    // refusal, such as "Actual Charges, Drugs and Medicines".
    grid.setFormatString(QStringLiteral("<Category |>Actual Charges|>Hospital Claim"));
    grid.setTextMatrix(1, 0, QStringLiteral("Drugs and Medicines"));
    grid.SetColumnType(1, ui::GridModel::Amount);
    grid.SetColumnType(2, ui::GridModel::Amount);
    grid.SetColumnMaxLength(1, 10);
    grid.setTextMatrix(1, 1, QStringLiteral("100.00"));
    grid.resize(600, 300);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    for (const char *typed : {"abc", "--5", "1e400", "1,2,3", "nan", "7a5"}) {
        prompt.clear();
        grid.setRow(1);
        grid.setCol(1);
        // The first character goes to the grid and opens the cell's editor, which takes the focus;
        // the rest must go to the editor. For "1e400" the grid gets "1" and the editor "e400".
        QTest::keyClicks(&grid, QString::fromLatin1(typed).left(1));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(prompt.texts().size(), 1) << typed;
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Actual Charges, Drugs and Medicines: \"%1\"").arg(QString::fromLatin1(typed))))
            << prompt.texts()[0].toStdString();
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("100.00")) << typed;
        EXPECT_TRUE(grid.isEditing()) << typed;
        EXPECT_EQ(grid.Col(), 1) << "Enter does not leave a refused cell";
        // Escape drops the refused text and closes the editor, so the next round again starts from
        // the grid with the stored 100.00.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(grid.isEditing());
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("100.00"));
    }
    // A long amount is never cut to another amount.
    prompt.clear();
    grid.setRow(2);
    grid.setCol(2);
    // Committed directly, without keys. Column 0 of row 2 is empty, so the message names the cell
    // by its row number instead.
    EXPECT_FALSE(grid.commitClerkText(2, 2, QStringLiteral("12345678901234567890")));
    EXPECT_EQ(grid.TextMatrix(2, 2), QString());
    EXPECT_TRUE(prompt.texts().value(0).startsWith(QStringLiteral("Hospital Claim, row 2:")));
    EXPECT_TRUE(grid.commitClerkText(2, 2, QStringLiteral("1,500")));
    // An accepted amount is stored in one form, without the comma and with two decimals.
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("1500.00"));

    // A count cell takes digits only, and a count beyond what the column holds is refused, not
    // emptied.
    grid.SetColumnType(2, ui::GridModel::Count);
    prompt.clear();
    EXPECT_FALSE(grid.commitClerkText(2, 2, QStringLiteral("12345678901234567890")));
    // The cell still shows the amount stored before the column became a count; a refusal leaves it
    // untouched.
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("1500.00"));
    EXPECT_TRUE(prompt.texts().value(0).startsWith(QStringLiteral("Hospital Claim, row 2 must be a whole number"))) << prompt.texts().value(0).toStdString();
    EXPECT_TRUE(grid.commitClerkText(2, 2, QStringLiteral("007")));
    // The count is stored as the number read, so leading zeros are dropped.
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("7"));
}
