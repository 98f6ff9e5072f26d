#include "platform/ui/TypedInput.h"

#include "platform/db/Digits.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/Prompt.h"

#include <QLabel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace ui {

namespace {

// One character of a text: its code point and the 16-bit units it takes (a code point above the
// basic plane comes as a pair of surrogates). A surrogate without its other half is a character
// of its own that is none (`lone`).
struct Character {
    char32_t point = 0;
    qsizetype units = 1;
    bool lone = false;
};

Character characterAt(QStringView text, qsizetype i)
{
    const QChar ch = text[i];
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(ch, text[i + 1]), 2, false};
    return {ch.unicode(), 1, ch.isSurrogate()};
}

// A character that shows nothing in a line of text: a control or format character of any plane
// (a NUL, a tab, a right-to-left mark, a tag character, a musical beam), a non-character (U+FFFE,
// U+FFFF and the last two of every plane, U+FDD0 to U+FDEF: no text holds one, and a database
// may store it as another), or a lone surrogate.
bool showsNothing(const Character &c)
{
    if (c.lone || QChar::isNonCharacter(c.point))
        return true;
    const QChar::Category category = QChar::category(c.point);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The typed text as a message shows it: a character that shows nothing (a NUL) as "?", long
// texts cut.
QString shown(QStringView text)
{
    const QStringView t = text.trimmed();
    QString s;
    s.reserve(t.size());
    for (qsizetype i = 0; i < t.size();) {
        const Character c = characterAt(t, i);
        s += showsNothing(c) ? QStringView(u"?") : t.mid(i, c.units);
        i += c.units;
    }
    if (s.size() > 30)
        s = s.left(27) + QStringLiteral("...");
    return s;
}

// A sign, then plain digits or digits grouped in threes, then an optional point and decimals:
// ASCII digits only (a digit of another script is mapped to one before the shape is tried).
const QRegularExpression &numberShape(bool decimals)
{
    static const QRegularExpression withDecimals(QStringLiteral("^[+-]?(?:[0-9]+|[0-9]{1,3}(?:,[0-9]{3})+)?(?:\\.[0-9]*)?$"));
    static const QRegularExpression whole(QStringLiteral("^[+-]?(?:[0-9]+|[0-9]{1,3}(?:,[0-9]{3})+)$"));
    return decimals ? withDecimals : whole;
}

bool hasDigit(QStringView text)
{
    for (const QChar ch : text)
        if (shared::isAsciiDigit(ch))
            return true;
    return false;
}

} // namespace

Typed<shared::Money> readAmount(QStringView text, const QString &field, BlankIs blank, bool negativeAllowed)
{
    const QString mapped = shared::asciiDigits(text);
    const QStringView t = QStringView(mapped).trimmed();
    if (t.isEmpty()) {
        if (blank == BlankIs::Zero)
            return {shared::Money(), {}};
        return {std::nullopt, QStringLiteral("%1: please type an amount.").arg(field)};
    }
    const QString notAmount = QStringLiteral("%1: \"%2\" is not an amount. Type digits with a decimal point, such as 1,250.50.")
                                  .arg(field, shown(text));
    if (!hasDigit(t) || !numberShape(true).match(t).hasMatch())
        return {std::nullopt, notAmount};
    // Taken to the centavo as typed: a figure past it ("12.345") is refused, never rounded away
    // without a word, in a cell as in a box ("12.340" loses nothing and is 12.34).
    if (const qsizetype point = t.indexOf(QLatin1Char('.')); point >= 0) {
        for (qsizetype i = point + 3; i < t.size(); ++i)
            if (t[i] != QLatin1Char('0'))
                return {std::nullopt, QStringLiteral("%1: \"%2\" has more than two decimals. Type the amount to the centavo, such as 1,250.50.")
                                          .arg(field, shown(text))};
    }
    const auto amount = shared::Money::read(t);
    const shared::Money limit = shared::Money::fromCentavos(kMaxTypedCentavos);
    if (!amount || amount->abs() > limit)
        return {std::nullopt, QStringLiteral("%1: %2 is more than an amount can be (at most %3).").arg(field, shown(text), limit.display())};
    if (amount->isNegative() && !negativeAllowed)
        return {std::nullopt, QStringLiteral("%1 cannot be negative.").arg(field)};
    // "-0" and "-0.001" are 0.00, never a negative zero.
    return {amount->isZero() ? shared::Money() : *amount, {}};
}

namespace {
QString tooLong(const QString &field, QStringView quoted, qsizetype size, int maxLength)
{
    return QStringLiteral("%1 takes at most %2 characters: \"%3\" has %4.").arg(field.isEmpty() ? QStringLiteral("This box") : field, QString::number(maxLength), shown(quoted), QString::number(size));
}
} // namespace

Typed<QString> readText(QStringView text, const QString &field, int maxLength)
{
    const QString t = shared::asciiDigits(text).trimmed();
    if (t.size() > maxLength)
        return {std::nullopt, tooLong(field, text, t.size(), maxLength)};
    return {t, {}};
}

QString lengthRefusal(const QString &field, QStringView wouldBe, int maxLength)
{
    if (maxLength <= 0 || wouldBe.size() <= maxLength)
        return {};
    return tooLong(field, wouldBe, wouldBe.size(), maxLength);
}

namespace {
bool isLineBreak(QChar ch) { return ch == u'\n' || ch == u'\r' || ch == QChar(0x85) || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator; }
} // namespace

Typed<QString> readLine(QStringView text, const QString &field)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        if (isLineBreak(ch)) {
            line += QLatin1Char(' ');
            i += ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            continue;
        }
        // Read by character, not by 16-bit unit: a mark above the basic plane is refused as one
        // of the basic plane is.
        const Character c = characterAt(text, i);
        if (showsNothing(c))
            return {std::nullopt, QStringLiteral("%1 takes one line of text: \"%2\" holds a control character or a mark that does not show "
                                                 "(shown here as \"?\"). Type or paste the text without it.")
                                      .arg(field, shown(text))};
        line += text.mid(i, c.units);
        i += c.units;
    }
    return {line, {}};
}

QString quotedAsTyped(QStringView text) { return shown(text); }

Typed<std::int64_t> readCount(QStringView text, const QString &field, std::int64_t min, std::int64_t max, BlankIs blank)
{
    const QLocale c = QLocale::c();
    const QString range = QStringLiteral("%1 must be a whole number from %2 to %3.").arg(field, c.toString(qlonglong(min)), c.toString(qlonglong(max)));
    const QString mapped = shared::asciiDigits(text);
    const QStringView t = QStringView(mapped).trimmed();
    if (t.isEmpty()) {
        if (blank == BlankIs::Zero && min <= 0 && 0 <= max)
            return {std::int64_t(0), {}};
        return {std::nullopt, range};
    }
    if (!numberShape(false).match(t).hasMatch())
        return {std::nullopt, QStringLiteral("%1: \"%2\" is not a whole number.").arg(field, shown(text))};
    QString digits = t.toString();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    if (!ok || v < min || v > max)
        return {std::nullopt, range};
    return {std::int64_t(v), {}};
}

Typed<std::int64_t> readAge(QStringView text, const QString &field, AgeIn form, BlankIs blank)
{
    const QStringView t = text.trimmed();
    // An infant's age in months or days: its count, and 0 whole years.
    if (form == AgeIn::YearsMonthsOrDays && (t.endsWith(u'M') || t.endsWith(u'D'))) {
        const Typed<std::int64_t> count = readCount(t.chopped(1), field, 0, kMaxInfantCount, BlankIs::Refused);
        if (!count)
            return count;
        return {std::int64_t(0), {}};
    }
    return readCount(t, field, 0, kMaxAge, blank);
}

Typed<double> readNumber(QStringView text, const QString &field, BlankIs blank)
{
    const QString mapped = shared::asciiDigits(text);
    const QStringView t = QStringView(mapped).trimmed();
    if (t.isEmpty()) {
        if (blank == BlankIs::Zero)
            return {0.0, {}};
        return {std::nullopt, QStringLiteral("%1: please type a number.").arg(field)};
    }
    // At most fifteen digits before the point: what a double keeps exactly.
    const qsizetype point = t.indexOf(u'.');
    const QStringView whole = point < 0 ? t : t.left(point);
    qsizetype digits = 0;
    for (const QChar ch : whole)
        digits += shared::isAsciiDigit(ch) ? 1 : 0;
    if (!hasDigit(t) || !numberShape(true).match(t).hasMatch() || digits > 15)
        return {std::nullopt, QStringLiteral("%1: \"%2\" is not a number.").arg(field, shown(text))};
    return {shared::leadingNumber(t), {}};
}

Typed<QDate> readDate(QStringView text, const QString &field, BlankIs blank)
{
    const QString t = shared::asciiDigits(text).trimmed();
    QString bare = t;
    bare.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (bare.trimmed().isEmpty()) {
        if (blank == BlankIs::Zero)
            return {QDate(), {}};
        return {std::nullopt, QStringLiteral("%1: please type a date as mm/dd/yyyy.").arg(field)};
    }
    static const QRegularExpression usShape(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    static const QRegularExpression isoShape(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    QDate d;
    if (const auto m = usShape.match(t); m.hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    else if (const auto m2 = isoShape.match(t); m2.hasMatch())
        d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    if (!d.isValid() || d.year() < 1900 || d.year() > 9999)
        return {std::nullopt, dateRefusal(field, shown(text))};
    return {d, {}};
}

Typed<QDate> readShortDate(QStringView text, const QString &field, BlankIs blank)
{
    const QString typed = shared::asciiDigits(text);
    QString bare = typed;
    bare.remove(QLatin1Char('/'));
    if (bare.trimmed().isEmpty()) {
        if (blank == BlankIs::Zero)
            return {QDate(), {}};
        return {std::nullopt, QStringLiteral("%1: please type a date as mm/dd/yy.").arg(field)};
    }
    static const QRegularExpression shape(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{2})$"));
    const auto m = shape.match(QStringView(typed).trimmed());
    const QDate d = m.hasMatch() ? QDate(2000 + m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt()) : QDate();
    if (!d.isValid())
        return {std::nullopt, dateRefusal(field, shown(text), QStringLiteral("mm/dd/yy"))};
    return {d, {}};
}

QString dateRefusal(const QString &field, const QString &text, const QString &form)
{
    const bool twoDigitYear = !form.contains(QLatin1String("yyyy"));
    return QStringLiteral("%1: \"%2\" is not a valid date. Type it as %3, with a year from %4.")
        .arg(field, text, form, twoDigitYear ? QStringLiteral("2000 to 2099") : QStringLiteral("1900 to 9999"));
}

QString cellName(const QString &columnCaption, const QString &rowLabel, int dataRow)
{
    const QString col = columnCaption.trimmed().isEmpty() ? QStringLiteral("The cell") : columnCaption.trimmed();
    const QString row = rowLabel.trimmed().isEmpty() ? QStringLiteral("row %1").arg(dataRow) : rowLabel.trimmed();
    return QStringLiteral("%1, %2").arg(col, row);
}

namespace {

QString captionText(const QLabel *label)
{
    QString text = label->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// The layout (under `layout`) that holds `box` and the item's index in it.
std::pair<QLayout *, int> holderOf(QLayout *layout, const QWidget *box)
{
    if (!layout)
        return {nullptr, -1};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == box)
            return {layout, i};
        if (auto found = holderOf(item->layout(), box); found.first)
            return found;
    }
    return {nullptr, -1};
}

// The label just in front of the box in its layout: the cell to its left in a grid, the item
// before it in a row.
QString labelInFront(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return {};
    const auto [layout, index] = holderOf(parent->layout(), box);
    if (!layout)
        return {};
    const QLabel *label = nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (column > 0)
            if (QLayoutItem *left = grid->itemAtPosition(row, column - 1))
                label = qobject_cast<QLabel *>(left->widget());
    } else if (auto *line = qobject_cast<QBoxLayout *>(layout); line && index > 0 &&
               (line->direction() == QBoxLayout::LeftToRight || line->direction() == QBoxLayout::RightToLeft)) {
        label = qobject_cast<QLabel *>(line->itemAt(index - 1)->widget());
    }
    return label ? captionText(label) : QString();
}

// The box's name from its own caption, as boxName says it before telling two boxes apart.
QString ownName(const QWidget *box)
{
    // A name the window gives the box itself: its caption alone does not name it (a fragment of a
    // row's caption, a caption two boxes share).
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    for (const QLabel *label : box->window()->findChildren<QLabel *>()) {
        if (label->buddy() != box)
            continue;
        if (const QString text = captionText(label); !text.isEmpty())
            return text;
    }
    // A grid cell's editor is named as its cell: the column's caption and the row.
    if (const QWidget *viewport = box->parentWidget()) {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(viewport->parentWidget()); view && view->viewport() == viewport && view->model()) {
            if (const auto *grid = dynamic_cast<const GridModel *>(view))
                return grid->cellName(grid->Row(), grid->Col()); // the grid's editor opens at its cursor
            const QModelIndex at = view->currentIndex();
            if (at.isValid()) {
                const QAbstractItemModel *model = view->model();
                const QString column = model->headerData(at.column(), Qt::Horizontal).toString();
                QString row = model->headerData(at.row(), Qt::Vertical).toString();
                if (row.trimmed() == QString::number(at.row() + 1))
                    row.clear(); // a bare row number is said as "row N"
                return cellName(column, row, at.row() + 1);
            }
        }
    }
    // A box alone in a captioned frame is named by the frame's caption.
    if (const auto *frame = qobject_cast<const QGroupBox *>(box->parentWidget()); frame && !frame->title().trimmed().isEmpty()) {
        int inputs = 0;
        for (const QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            inputs += w->focusPolicy() != Qt::NoFocus ? 1 : 0;
        if (inputs == 1)
            return QString(frame->title()).remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified();
    }
    // Else the label laid out in front of it.
    if (const QString caption = labelInFront(box); !caption.isEmpty())
        return caption;
    return box->objectName();
}

// A box a clerk types in, whatever its kind: a line box (not a spin box's or a combo box's own)
// or a date, time or number box.
bool isTypedBox(const QWidget *w)
{
    if (qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    return qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
           && !qobject_cast<const QComboBox *>(w->parentWidget());
}

// The caption of the nearest captioned frame around the box; empty where none is.
QString frameCaption(const QWidget *box)
{
    for (const QWidget *p = box->parentWidget(); p && p != box->window(); p = p->parentWidget())
        if (const auto *frame = qobject_cast<const QGroupBox *>(p); frame && !frame->title().trimmed().isEmpty())
            return QString(frame->title()).remove(QRegularExpression(QStringLiteral("&(?!&)"))).simplified();
    return {};
}

} // namespace

QString boxName(const QWidget *box)
{
    if (!box)
        return {};
    const QString name = ownName(box);
    // Two boxes of one window under one caption (the patient's and the member's Street) are told
    // apart by the captions of their frames: "Street, Member Information".
    const QString frame = frameCaption(box);
    if (frame.isEmpty() || frame == name)
        return name;
    const QWidget *window = box->window();
    for (const QWidget *other : window->findChildren<QWidget *>()) {
        if (other == box || !isTypedBox(other) || !other->isVisibleTo(window) || other->focusPolicy() == Qt::NoFocus)
            continue;
        if (frameCaption(other) != frame && ownName(other) == name)
            return name + QStringLiteral(", ") + frame;
    }
    return name;
}

bool refuse(QWidget *box, const QString &message)
{
    Prompt::warning(message, QStringLiteral("Warning"), box ? box->window() : nullptr);
    if (box && box->isEnabled()) {
        focusBack(box);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->selectAll();
    }
    return false;
}

std::optional<shared::Money> amountOf(QLineEdit *box, const QString &field, BlankIs blank, bool negativeAllowed)
{
    const auto r = readAmount(box->text(), field, blank, negativeAllowed);
    if (!r)
        refuse(box, r.refusal);
    return r.value;
}

bool checkAmountBoxes(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes) {
        if (!box || !box->isVisibleTo(box->window()) || box->isReadOnly())
            continue;
        // An amount box says whether it takes a negative amount.
        const AmountBox *amountBox = AmountBox::of(box);
        if (!amountOf(box, boxName(box), BlankIs::Zero, !amountBox || amountBox->readsNegative()))
            return false;
    }
    return true;
}

std::optional<std::int64_t> countOf(QLineEdit *box, const QString &field, std::int64_t min, std::int64_t max, BlankIs blank)
{
    const auto r = readCount(box->text(), field, min, max, blank);
    if (!r)
        refuse(box, r.refusal);
    return r.value;
}

std::optional<QDate> dateOf(QLineEdit *box, const QString &field, BlankIs blank)
{
    const auto r = readDate(box->text(), field, blank);
    if (!r)
        refuse(box, r.refusal);
    return r.value;
}

} // namespace ui
