/*
 * Builds and fills the pickers' result grids and handles the keys typed in their widgets.
 * setHeadings keeps the column alignments as a property of the grid, and bindRows reads them back
 * for each new cell, so rows loaded later still line up with their headings. An empty list is one
 * blank row, not zero rows, which is why hasRecords looks for text instead of counting rows.
 * onEnter and upperCaseTyping both go through onKey, which attaches a KeyFilter to the widget.
 */
#include "shared/dialogs/PickerGrid.h"

#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace shared::dialogs {

namespace {

// Hands each key press of the watched widget to a handler and stops the event when the handler
// returns true, so the widget never sees that key. Other events pass through untouched.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject *parent, std::function<bool(int, const QString &)> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            bool consumed = false;
            // A shortcut (Ctrl+V, Ctrl+A) types no character, whatever text the platform gives it.
            const QString text = (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ? QString() : k->text();
            // A key's handler runs under the program's guard; a key whose handler failed is used up.
            if (!ui::guard(ui::describeHandler(watched), [&] { consumed = handler_(k->key(), text); }))
                return true;
            if (consumed)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int, const QString &)> handler_;
};

// Only "^" and ">" are told apart here; "<" falls through to left, the same alignment setHeadings
// uses for a heading without a mark.
Qt::Alignment alignmentOf(QChar mark)
{
    if (mark == QLatin1Char('^'))
        return Qt::AlignCenter;
    if (mark == QLatin1Char('>'))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QTableWidget *makeGrid(QWidget *parent, const QString &objectName)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(objectName);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Tab moves on to the dialog's next widget instead of walking from cell to cell.
    grid->setTabKeyNavigation(false);
    return grid;
}

// For "^Adm. No. |<Hospital No. |>Amount" the split gives three parts; the first character of each
// is taken off as its mark and the rest trimmed, leaving "Adm. No." centred, "Hospital No." left
// and "Amount" right. Columns are added when there are too few, never removed.
void setHeadings(QTableWidget *grid, const QString &format)
{
    const QStringList parts = format.split(QLatin1Char('|'));
    if (grid->columnCount() < parts.size())
        grid->setColumnCount(int(parts.size()));
    QList<int> aligns;
    for (int i = 0; i < parts.size(); ++i) {
        QString text = parts[i];
        Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter;
        if (!text.isEmpty() && QStringLiteral("^<>").contains(text.at(0))) {
            a = alignmentOf(text.at(0));
            text.remove(0, 1);
        }
        auto *item = new QTableWidgetItem(text.trimmed());
        item->setTextAlignment(a);
        grid->setHorizontalHeaderItem(i, item);
        aligns << int(a);
    }
    // Kept on the grid because bindRows creates its cells later and has no other access to the
    // format text.
    grid->setProperty("columnAlignments", QVariant::fromValue(aligns));
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < aligns.size() && c < grid->columnCount(); ++c)
            if (auto *it = grid->item(r, c))
                it->setTextAlignment(Qt::Alignment(aligns[c]));
}

// A width of 1500 twips asks for 1500 / 15 = 100 pixels, but a heading that needs 120 gets 120. A
// list longer than the grid adds columns, so a caller with fewer columns must set the count again
// afterwards.
void setTwipWidths(QTableWidget *grid, const QList<int> &twips)
{
    if (grid->columnCount() < twips.size())
        grid->setColumnCount(int(twips.size()));
    for (int i = 0; i < twips.size(); ++i) {
        grid->setColumnHidden(i, twips[i] <= 0);
        // Never narrower than the column's heading.
        if (twips[i] > 0)
            grid->setColumnWidth(i, std::max({4, twips[i] / 15, grid->horizontalHeader()->sectionSizeHint(i)}));
    }
}

void bindRows(QTableWidget *grid, const db::Recordset &rs, int firstColumn, int minColumns)
{
    const auto aligns = grid->property("columnAlignments").value<QList<int>>();
    grid->clearContents();
    // The count can grow but not shrink: a grid of 3 columns given 4 fields from column 1 gets
    // max(3, minColumns, 1 + 4), so at least 5.
    grid->setColumnCount(std::max({grid->columnCount(), minColumns, firstColumn + rs.fieldCount()}));
    const int rows = rs.RecordCount();
    grid->setRowCount(std::max(1, rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < rs.fieldCount(); ++c) {
            auto *item = new QTableWidgetItem(db::valueText(rs.valueAt(r, c)));
            const int col = firstColumn + c;
            if (col < aligns.size())
                item->setTextAlignment(Qt::Alignment(aligns[col]));
            // The grid takes ownership of the item; clearContents deletes it at the next load.
            grid->setItem(r, col, item);
        }
    }
    // Without rows the blank row is left with no current cell set here, and the widths stay as
    // they were.
    if (rows > 0) {
        ui::fitColumnsToContents(grid);
        grid->setCurrentCell(0, std::min(firstColumn, grid->columnCount() - 1));
    }
}

void setEmptyRow(QTableWidget *grid)
{
    // Removes the cells but keeps the headings and the column count.
    grid->clearContents();
    grid->setRowCount(1);
}

QString cellText(const QTableWidget *grid, int row, int column)
{
    // A cell that was never filled has no item, so the blank row reads as empty text too.
    const QTableWidgetItem *it = grid->item(row, column);
    return it ? it->text() : QString();
}

int currentRow(const QTableWidget *grid) { return std::max(0, grid->currentRow()); }

bool hasRecords(const QTableWidget *grid)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!cellText(grid, r, c).isEmpty())
                return true;
    return false;
}

void onKey(QWidget *widget, std::function<bool(int, const QString &)> handler)
{
    // The widget is the filter's parent, so the filter lives exactly as long as the widget needs
    // it. Several filters may sit on one widget; Qt asks the one installed last first, and a key
    // it consumes does not reach the others.
    widget->installEventFilter(new KeyFilter(widget, std::move(handler)));
}

void onEnter(QWidget *widget, std::function<void()> action)
{
    onKey(widget, [action = std::move(action)](int key, const QString &) {
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        action();
        return true;
    });
}

void upperCaseTyping(QLineEdit *box, Apostrophe apostrophe)
{
    onKey(box, [box, apostrophe](int, const QString &text) {
        // Backspace, arrows and shortcuts give no single printable character and are left to the
        // box.
        if (text.size() != 1 || !text.at(0).isPrint())
            return false;
        if (text == QLatin1String("'")) {
            if (apostrophe == Apostrophe::Discard)
                return true;
            if (apostrophe == Apostrophe::Blank) {
                box->insert(QStringLiteral(" "));
                return true;
            }
            return false;
        }
        const QString upper = text.toUpper();
        // Digits, blanks and letters already in upper case take the box's normal path.
        if (upper == text)
            return false;
        // insert replaces the selection just as typing would; returning true then keeps the
        // lower-case letter from being added as well.
        box->insert(upper);
        return true;
    });
}

bool readList(QWidget *picker, const std::function<void()> &read)
{
    return ui::guard(ui::Failure{QStringLiteral("The list could not be read:\n")}, read, picker);
}

QString programTitle()
{
    const QString name = QApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("MEDICARE") : name;
}

} // namespace shared::dialogs
