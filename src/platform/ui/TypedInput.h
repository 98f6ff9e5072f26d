#pragma once
#include "platform/db/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

class QLineEdit;
class QWidget;

// The edge reader: every amount, count or date a clerk types is read here, once, before any
// logic or statement sees it. A text that is not one is refused, never turned into 0.00, 0 or a
// broken date: the refusal is a message that names the box or cell and shows what was typed.
//
// How a window uses it:
//   - a box read when the clerk saves or leaves it:
//         const auto paid = ui::amountOf(txtAmount, QStringLiteral("Amount Paid"));
//         if (!paid) return;          // told, focus back in the box, nothing stored
//   - logic that reads typed text without widgets (a grid's model, a dialog's values) calls
//     readAmount / readCount / readDate and hands the refusal to the window, or throws
//     InputRefused, which the window shows with ui::refuse;
//   - an entry grid's amount or count column (ui::GridModel::Amount, Count) refuses by itself:
//     the cell is not stored and its edit stays open (GridModel::entryRefused);
//   - a payment-style amount box (ui::AmountBox) refuses keys that cannot continue an amount as
//     they are typed and reads its text by this rule (AmountBox::value, AmountBox::read).
namespace ui {

// The largest amount a clerk may type: 9,999,999,999,999.99. Every amount column keeps it to
// the centavo on both backends (it is also the largest that binds exactly).
inline constexpr std::int64_t kMaxTypedCentavos = 999'999'999'999'999LL;

// What a read gives: the value, or the message that refuses the text.
template <typename T>
struct Typed {
    std::optional<T> value;
    QString refusal;
    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &operator*() const { return *value; }
    const T *operator->() const { return &*value; }
};

enum class BlankIs { Zero, Refused };

// An amount: a sign, digits (grouping commas only in threes: "1,250.50"), a decimal point and
// at most two decimals (further zeros allowed: "12.340" is 12.34), blanks around allowed; "-0" is
// 0.00. The one amount rule of boxes and cells alike. Refused: anything else ("abc", "--5",
// "1,2,3", "1e5", "nan", "inf", a control character), a figure past the centavo ("12.345": never
// rounded away), an amount larger than kMaxTypedCentavos, and a negative amount when
// `negativeAllowed` is false. A blank text is 0.00 unless `blank` refuses it.
Typed<shared::Money> readAmount(QStringView text, const QString &field, BlankIs blank = BlankIs::Zero, bool negativeAllowed = true);

// A whole number (days, quantity, a count) from `min` to `max`: digits with an optional sign and
// grouping commas in threes. A blank text is 0 unless `blank` refuses it (or 0 is out of range).
Typed<std::int64_t> readCount(QStringView text, const QString &field, std::int64_t min = 0, std::int64_t max = 2147483647,
                              BlankIs blank = BlankIs::Zero);

// The oldest age, in years, a clerk may type.
inline constexpr std::int64_t kMaxAge = 150;
// The largest count of months or days of an infant's age ("3 M", "10 D").
inline constexpr std::int64_t kMaxInfantCount = 999;
enum class AgeIn { Years, YearsMonthsOrDays };

// An age, one rule on every box that stores one: a whole number of years from 0 to kMaxAge, read
// as readCount reads it ("-7", "1e3", "12.5" refused naming the box, never stored). Where the box
// takes an infant's age (AgeIn::YearsMonthsOrDays) a number of months or days followed by an
// upper-case M or D ("3 M", "10 D") is an age too, of 0 whole years. A blank text is 0 unless
// `blank` refuses it.
Typed<std::int64_t> readAge(QStringView text, const QString &field, AgeIn form, BlankIs blank = BlankIs::Zero);

// A number that is not an amount (a rate, a ratio): the amount's shape, any number of decimals.
// A blank text is 0 unless `blank` refuses it.
Typed<double> readNumber(QStringView text, const QString &field, BlankIs blank = BlankIs::Zero);

// A date typed as mm/dd/yyyy (or m/d/yyyy, or yyyy-mm-dd as stored), a real calendar day with a
// year from 1900 to 9999. A blank text (the masked box's "  /  /    " too) is "no date", an
// invalid QDate, unless `blank` refuses it.
Typed<QDate> readDate(QStringView text, const QString &field, BlankIs blank = BlankIs::Zero);

// A date of a box masked "##/##/##" (month, day, two-digit year of 2000 to 2099), a real calendar
// day. A blank text (the mask's "  /  /  " too) is "no date" unless `blank` refuses it; a box
// typed in part ("1 /  /  ") is refused.
Typed<QDate> readShortDate(QStringView text, const QString &field, BlankIs blank = BlankIs::Zero);

// The one wording of every refused date, the box, cell or field named by its caption:
// `<field>: "<text>" is not a valid date. Type it as <form>, with a year from 1900 to 9999.` (2000 to
// 2099 for a form with a two-digit year). `text` is quoted as given.
QString dateRefusal(const QString &field, const QString &text, const QString &form = QStringLiteral("mm/dd/yyyy"));

// A code or name whose column keeps at most `maxLength` characters, read trimmed, a digit of
// another script as its ASCII digit ("OR７００５" is OR7005). A longer text is
// refused, typed or pasted alike: a box's own length limit would cut a paste without a word, so
// such boxes have none and are read here. A blank text is the empty text.
Typed<QString> readText(QStringView text, const QString &field, int maxLength);

// Why a box that holds at most `maxLength` characters (its length limit) cannot take `wouldBe`,
// the text it would hold after a key, a paste, a drop or an input method's commit: the refusal
// naming the box (as readText words it); empty when the text fits or the box has no limit.
QString lengthRefusal(const QString &field, QStringView wouldBe, int maxLength);

// A text typed, pasted or dropped into a one-line box, as the box takes it: each line break (CR LF,
// CR, LF, a line or paragraph separator, NEL) is one space, as the box shows it, so that the line
// the box shows is the line stored; any other control character (NUL, a tab), mark that does not
// show (a right-to-left mark, a zero-width space) or non-character (U+FFFE, U+FFFF and the last two
// of every plane, U+FDD0 to U+FDEF) is refused naming the box. The text is read by
// character, not by 16-bit unit: a format character above the basic plane (a tag character
// U+E0041, a musical beam U+1D173) is refused as one of the basic plane is, and so is half of a
// surrogate pair standing alone. Nothing else changes.
Typed<QString> readLine(QStringView text, const QString &field);

// What the clerk typed or pasted as a refusal quotes it: trimmed, each character that shows
// nothing (a NUL, a mark of any plane, a lone surrogate) as "?", a long text cut.
QString quotedAsTyped(QStringView text);

// The clerk's name of a grid cell in a refusal: the column's caption and the row's label
// ("Amount, Drugs and Medicines") or number ("Amount, row 3").
QString cellName(const QString &columnCaption, const QString &rowLabel, int dataRow);

// A refusal raised by logic that reads typed values away from their widgets. `field` is the
// key the window knows the box by (its objectName, or the text the logic was given).
class InputRefused : public std::exception {
public:
    InputRefused(QString message, QString field = {}) : message_(std::move(message)), field_(std::move(field)), what_(message_.toUtf8()) {}
    const QString &message() const { return message_; }
    const QString &field() const { return field_; }
    const char *what() const noexcept override { return what_.constData(); }

private:
    QString message_;
    QString field_;
    QByteArray what_;
};

// The clerk's name of a box: the accessible name the window gives it where its caption alone does
// not name it (a box of a row under one caption, a caption that is punctuation or a fragment such
// as "(" or "to", a caption two boxes share), else the text of the label whose buddy it is
// ("&Payment" gives "Payment"), else the label laid out just in front of it, else its objectName.
// Where another box of the window (of any kind) goes by the same name in another frame, the
// caption of its own frame follows: "Street, Member Information".
QString boxName(const QWidget *box);

// Shows a refusal through the prompt seam (title "Warning") and puts the focus back into `box`
// with its text selected. Returns false, so a check can end with `return ui::refuse(...)`.
bool refuse(QWidget *box, const QString &message);

// The box's text read as above; on a refusal the clerk is told, the focus goes back to the box
// and nothing is returned.
std::optional<shared::Money> amountOf(QLineEdit *box, const QString &field, BlankIs blank = BlankIs::Zero,
                                      bool negativeAllowed = true);
// Reads every amount box the clerk can type in (shown and not read-only), each named by its
// label, before a save: false at the first refused one (told, focus back in it). A ui::AmountBox
// refuses a negative amount unless it takes one.
bool checkAmountBoxes(std::initializer_list<QLineEdit *> boxes);
std::optional<std::int64_t> countOf(QLineEdit *box, const QString &field, std::int64_t min = 0, std::int64_t max = 2147483647,
                                    BlankIs blank = BlankIs::Zero);
std::optional<QDate> dateOf(QLineEdit *box, const QString &field, BlankIs blank = BlankIs::Zero);

} // namespace ui
