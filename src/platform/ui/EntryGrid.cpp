#include "platform/ui/EntryGrid.h"

#include "shared/Money.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyledItemDelegate>

namespace ui {

// The cell editor: a line box limited by the column's length and kind.
class EntryGridDelegate : public QStyledItemDelegate {
public:
    explicit EntryGridDelegate(EntryGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        const int col = index.column();
        const int max = grid_->columnMaxLength(col);
        if (max > 0)
            edit->setMaxLength(max);
        edit->setAlignment(grid_->columnAlignment(col));
        grid_->registerEditor(edit);
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        if (edit->property("entryGridPrimed").toBool())
            return; // an edit started by typing keeps the typed text
        edit->setText(index.data(Qt::EditRole).toString());
        edit->selectAll();
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        grid_->commitClerkText(grid_->gridRow(index.row()), index.column(), edit->text());
    }

private:
    EntryGrid *grid_;
};

// ---------------------------------------------------------------------------------------------
EntryGridModel::EntryGridModel(EntryGrid *grid) : QAbstractTableModel(grid), grid_(grid) {}

int EntryGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return std::max(0, grid_->Rows() - grid_->headerRows());
}

int EntryGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : grid_->Cols();
}

QVariant EntryGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = grid_->gridRow(index.row());
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return grid_->TextMatrix(r, c);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(grid_->columnAlignment(c) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (grid_->isFixedCell(r, c))
            return grid_->palette().brush(QPalette::Button);
        if (!grid_->isCellEditable(r, c))
            return grid_->palette().brush(QPalette::AlternateBase);
        return {};
    case Qt::FontRole:
        if (grid_->ChargesGridFlag() && r == grid_->Rows() - 1) {
            QFont f = grid_->font();
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

bool EntryGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    grid_->commitClerkText(grid_->gridRow(index.row()), index.column(), value.toString());
    return true;
}

QVariant EntryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || grid_->FixedRows() == 0)
        return {};
    if (role == Qt::DisplayRole)
        return grid_->TextMatrix(0, section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(grid_->columnAlignment(section) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags EntryGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_->isCellEditable(grid_->gridRow(index.row()), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

void EntryGridModel::cellChanged(int gridRow, int gridCol)
{
    if (gridRow < grid_->headerRows()) {
        emit headerDataChanged(Qt::Horizontal, gridCol, gridCol);
        return;
    }
    const QModelIndex i = index(grid_->modelRow(gridRow), gridCol);
    emit dataChanged(i, i);
}

// ---------------------------------------------------------------------------------------------
EntryGrid::EntryGrid(QWidget *parent) : QTableView(parent)
{
    model_ = new EntryGridModel(this);
    setModel(model_);
    setItemDelegate(new EntryGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    setCols(2);
    setRows(2);
}

void EntryGrid::setRows(int rows)
{
    rows = std::max(0, rows);
    model_->reset();
    const int old = int(cells_.size());
    cells_.resize(rows);
    for (int r = old; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols_; ++c)
            row << QString();
        cells_[r] = row;
    }
    model_->reset();
    if (row_ >= rows)
        row_ = std::max(0, rows - 1);
    syncCursor();
}

void EntryGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    cols_ = cols;
    for (auto &row : cells_) {
        while (row.size() < cols)
            row << QString();
        while (row.size() > cols)
            row.removeLast();
    }
    align_.resize(cols);
    kinds_.resize(cols);
    maxLen_.resize(cols);
    model_->reset();
    if (col_ >= cols)
        col_ = std::max(0, cols - 1);
    syncCursor();
}

void EntryGrid::setFixedRows(int rows)
{
    fixedRows_ = std::max(0, rows);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    model_->reset();
    if (row_ < fixedRows_ && Rows() > fixedRows_)
        row_ = fixedRows_;
    syncCursor();
}

void EntryGrid::setFixedCols(int cols)
{
    fixedCols_ = std::max(0, cols);
    model_->reset();
    if (col_ < fixedCols_ && Cols() > fixedCols_)
        col_ = fixedCols_;
    syncCursor();
}

void EntryGrid::setFormatString(const QString &format)
{
    formatString_ = format;
    const QStringList parts = format.split(QLatin1Char('|'));
    if (parts.size() > cols_)
        setCols(int(parts.size()));
    if (cells_.isEmpty())
        setRows(1);
    for (int c = 0; c < parts.size(); ++c) {
        QString caption = parts[c];
        Qt::Alignment a = Qt::AlignLeft;
        if (caption.startsWith(QLatin1Char('<'))) {
            caption.remove(0, 1);
        } else if (caption.startsWith(QLatin1Char('>'))) {
            caption.remove(0, 1);
            a = Qt::AlignRight;
        } else if (caption.startsWith(QLatin1Char('^'))) {
            caption.remove(0, 1);
            a = Qt::AlignHCenter;
        }
        align_[c] = a;
        cells_[0][c] = caption;
    }
    model_->reset();
}

int EntryGrid::ColWidth(int col) const
{
    return columnWidth(col) * 15;
}

void EntryGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    setColumnWidth(col, std::max(0, twips / 15));
}

QString EntryGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return {};
    return cells_[row][col];
}

void EntryGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    if (cells_[row][col] == text)
        return;
    cells_[row][col] = text;
    if (row == row_ && col == col_ && isEditing() && editor_)
        editor_->setText(text);
    model_->cellChanged(row, col);
}

void EntryGrid::setRow(int row)
{
    row_ = std::clamp(row, 0, std::max(0, Rows() - 1));
    syncCursor();
}

void EntryGrid::setCol(int col)
{
    col_ = std::clamp(col, 0, std::max(0, cols_ - 1));
    syncCursor();
}

void EntryGrid::syncCursor()
{
    const int mr = modelRow(row_);
    if (mr < 0 || mr >= model_->rowCount() || col_ < 0 || col_ >= cols_)
        return;
    const QModelIndex target = model_->index(mr, col_);
    if (currentIndex() == target)
        return;
    movingByCode_ = true;
    setCurrentIndex(target);
    movingByCode_ = false;
}

QString EntryGrid::EditText() const
{
    if (isEditing())
        return editor_->text();
    return TextMatrix(row_, col_);
}

void EntryGrid::setEditText(const QString &text)
{
    if (isEditing())
        editor_->setText(text);
    else
        setTextMatrix(row_, col_, text);
}

bool EntryGrid::isEditing() const
{
    return editor_ && state() == QAbstractItemView::EditingState;
}

int EntryGrid::CellLeft() const { return visualRect(currentIndex()).left() * 15; }
int EntryGrid::CellTop() const { return visualRect(currentIndex()).top() * 15; }
int EntryGrid::CellWidth() const { return visualRect(currentIndex()).width() * 15; }
int EntryGrid::CellHeight() const { return visualRect(currentIndex()).height() * 15; }

void EntryGrid::setScrollBars(int bars)
{
    scrollBars_ = bars;
    setHorizontalScrollBarPolicy((bars == 1 || bars == 3) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((bars == 2 || bars == 3) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void EntryGrid::setChargesGridFlag(bool on)
{
    chargesGrid_ = on;
    viewport()->update();
}

void EntryGrid::setGridStyleOption(int style)
{
    gridStyle_ = style;
    setShowGrid(style == 0);
}

void EntryGrid::SetColumnType(int col, int kind)
{
    if (col >= 0 && col < cols_)
        kinds_[col] = kind;
}

int EntryGrid::columnType(int col) const
{
    return (col >= 0 && col < cols_) ? kinds_[col] : 0;
}

void EntryGrid::SetColumnMaxLength(int col, int length)
{
    if (col >= 0 && col < cols_)
        maxLen_[col] = length;
}

int EntryGrid::columnMaxLength(int col) const
{
    return (col >= 0 && col < cols_) ? maxLen_[col] : 0;
}

void EntryGrid::SetColumnLocked(int col, bool locked)
{
    if (locked)
        lockedCols_.insert(col);
    else
        lockedCols_.remove(col);
    viewport()->update();
}

void EntryGrid::SetRowLocked(int row, bool locked)
{
    if (locked)
        lockedRows_.insert(row);
    else
        lockedRows_.remove(row);
    viewport()->update();
}

void EntryGrid::SetColumnLookup(int col, int on)
{
    if (on)
        lookupCols_.insert(col);
    else
        lookupCols_.remove(col);
}

void EntryGrid::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    viewport()->update();
}

bool EntryGrid::isCellEditable(int row, int col) const
{
    if (readOnly_ || row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return false;
    if (isFixedCell(row, col))
        return false;
    return !lockedCols_.contains(col) && !lockedRows_.contains(row);
}

Qt::Alignment EntryGrid::columnAlignment(int col) const
{
    if (col >= 0 && col < align_.size() && align_[col])
        return align_[col];
    return Qt::AlignLeft;
}

void EntryGrid::SumColumn(int col, int totalRow, int destCol)
{
    shared::Money total;
    for (int r = fixedRows_; r < totalRow && r < Rows(); ++r)
        total += shared::Money::readOrZero(TextMatrix(r, col));
    setTextMatrix(totalRow, destCol, total.text());
}

void EntryGrid::ClearGrid()
{
    for (int r = headerRows(); r < Rows(); ++r)
        for (int c = 0; c < cols_; ++c)
            cells_[r][c].clear();
    model_->reset();
    syncCursor();
}

void EntryGrid::Recalculate()
{
    emit CellChanged();
}

QString EntryGrid::normaliseAmount(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto amount = shared::Money::read(text);
    return amount ? amount->text() : QString();
}

void EntryGrid::commitClerkText(int row, int col, const QString &text)
{
    if (!isCellEditable(row, col))
        return;
    const QString stored = columnType(col) == Amount ? normaliseAmount(text) : text;
    if (cells_[row][col] == stored)
        return;
    cells_[row][col] = stored;
    model_->cellChanged(row, col);
    emit CellChanged();
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse

int EntryGrid::shiftState(Qt::KeyboardModifiers mods)
{
    int s = 0;
    if (mods & Qt::ShiftModifier)
        s |= 1;
    if (mods & Qt::ControlModifier)
        s |= 2;
    if (mods & Qt::AltModifier)
        s |= 4;
    return s;
}

int EntryGrid::vbKeyCode(const QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Space: return 32;
    default: return k & 0xffff;
    }
}

void EntryGrid::registerEditor(QLineEdit *editor)
{
    editor_ = editor;
    editor->installEventFilter(this);
}

void EntryGrid::moveNext(bool backwards)
{
    int r = row_;
    int c = col_;
    const int first = std::min(fixedCols_, cols_ - 1);
    if (!backwards) {
        if (c + 1 < cols_) {
            ++c;
        } else if (r + 1 < Rows()) {
            ++r;
            c = first;
        }
    } else {
        if (c - 1 >= first) {
            --c;
        } else if (r - 1 >= fixedRows_) {
            --r;
            c = cols_ - 1;
        }
    }
    if (r == row_ && c == col_)
        return;
    // A move by the clerk's keys leaves the cell: LeaveCell is raised by currentChanged.
    setCurrentIndex(model_->index(modelRow(r), c));
}

void EntryGrid::beginEditWith(const QString &text)
{
    const QModelIndex idx = currentIndex();
    if (!idx.isValid() || !isCellEditable(row_, col_))
        return;
    // The editor is created by edit(); it starts with the typed character, not the old text.
    QAbstractItemView::edit(idx);
    if (editor_) {
        editor_->setProperty("entryGridPrimed", true);
        editor_->setText(text);
        editor_->setCursorPosition(int(text.size()));
    }
}

// A typed character (in the grid or its editor): raises CellKeyPress, applies the column kind.
// Returns true when the key was consumed.
bool EntryGrid::handleTypedKey(QKeyEvent *event, bool fromEditor)
{
    const QString text = event->text();
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    int key = text[0].unicode();
    emit CellKeyPress(key);
    if (key == 0)
        return true;
    const QChar ch(key);
    if (columnType(col_) == Amount && !(ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-') || ch == QLatin1Char(',')))
        return true;
    if (fromEditor) {
        if (key != text[0].unicode() && editor_) {
            editor_->insert(QString(ch));
            return true;
        }
        return false; // the editor inserts it
    }
    if (isCellEditable(row_, col_))
        beginEditWith(QString(ch));
    return true;
}

bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        int code = vbKeyCode(ke);
        emit CellKeyDown(code, shiftState(ke->modifiers()));
        if (code == 0)
            return true;
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            QLineEdit *ed = editor_;
            commitData(ed);
            closeEditor(ed, QAbstractItemDelegate::NoHint);
            editor_ = nullptr;
            const int r = row_, c = col_;
            int k = 13;
            emit CellKeyPress(k);
            if (k != 0 && r == row_ && c == col_)
                moveNext();
            return true;
        }
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            QLineEdit *ed = editor_;
            commitData(ed);
            closeEditor(ed, QAbstractItemDelegate::NoHint);
            editor_ = nullptr;
            if (ke->key() == Qt::Key_Tab)
                moveNext();
            else if (ke->key() == Qt::Key_Backtab)
                moveNext(true);
            else {
                const int r = row_ + (ke->key() == Qt::Key_Up ? -1 : 1);
                if (r >= fixedRows_ && r < Rows())
                    setCurrentIndex(model_->index(modelRow(r), col_));
            }
            return true;
        }
        case Qt::Key_Escape:
            return false;
        default:
            return handleTypedKey(ke, true);
        }
    }
    return QTableView::eventFilter(watched, event);
}

void EntryGrid::keyPressEvent(QKeyEvent *event)
{
    int code = vbKeyCode(event);
    emit CellKeyDown(code, shiftState(event->modifiers()));
    if (code == 0)
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int r = row_, c = col_;
        int k = 13;
        emit CellKeyPress(k);
        if (k != 0 && r == row_ && c == col_)
            moveNext();
        return;
    }
    case Qt::Key_Tab:
        moveNext();
        return;
    case Qt::Key_Backtab:
        moveNext(true);
        return;
    case Qt::Key_F2:
        if (isCellEditable(row_, col_))
            QAbstractItemView::edit(currentIndex());
        return;
    case Qt::Key_F3:
        if (isColumnLookup(col_))
            emit LookupRequest();
        return;
    case Qt::Key_Delete:
        if (isCellEditable(row_, col_))
            commitClerkText(row_, col_, QString());
        return;
    case Qt::Key_Escape:
        event->ignore(); // the form's own Escape handling
        return;
    default:
        break;
    }
    if (handleTypedKey(event, false))
        return;
    QTableView::keyPressEvent(event);
}

void EntryGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid()) {
        int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
        emit CellMouseDown(button, shiftState(event->modifiers()), float(event->position().x() * 15),
                           float(event->position().y() * 15));
    }
    QTableView::mousePressEvent(event);
}

void EntryGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid() && event->button() == Qt::LeftButton && idx == currentIndex())
        emit CellClick();
}

void EntryGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid() && isColumnLookup(idx.column())) {
        emit LookupRequest();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void EntryGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous); // commits an open edit of the previous cell
    if (!current.isValid())
        return;
    if (!movingByCode_ && previous.isValid()) {
        emit LeaveCell(); // Row and Col still name the cell being left
        if (currentIndex() != current)
            return; // the handler put the cursor elsewhere (back into the cell), and Row/Col follow it
    }
    row_ = gridRow(current.row());
    col_ = current.column();
}

} // namespace ui
