#include "platform/ui/EntryGrid.h"

#include "platform/db/Digits.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedInput.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>

namespace ui {

// The table the view shows: the data rows below the header row; row 0's captions are the
// horizontal header.
class EntryGridItems : public QAbstractTableModel {
public:
    explicit EntryGridItems(EntryGrid *grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(0, grid_->Rows() - grid_->headerRows());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : grid_->Cols(); }

    QVariant data(const QModelIndex &index, int role) const override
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

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || grid_->FixedRows() == 0)
            return {};
        if (role == Qt::DisplayRole)
            return grid_->TextMatrix(0, section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(grid_->columnAlignment(section) | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_->isCellEditable(grid_->gridRow(index.row()), index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }

    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

    void cellWritten(int gridRow, int gridCol)
    {
        if (gridRow < grid_->headerRows()) {
            emit headerDataChanged(Qt::Horizontal, gridCol, gridCol);
            return;
        }
        const QModelIndex i = index(grid_->modelRow(gridRow), gridCol);
        emit dataChanged(i, i);
    }

private:
    EntryGrid *grid_;
};

// The cell editor of a grid without floating boxes: a line box limited by the column's length.
// Its keys go to the grid (EntryGrid::editorKey), not to the delegate's own key handling.
class EntryGridDelegate : public QStyledItemDelegate {
public:
    explicit EntryGridDelegate(EntryGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        const int col = index.column();
        const int max = grid_->columnMaxLength(col);
        if (max > 0) {
            edit->setMaxLength(max);
            // The length refuses keys as they are typed; a pasted figure longer than the column
            // takes is refused naming the cell, never cut into another number.
            if (grid_->isNumberColumn(col)) {
                const QString cell = grid_->cellName(grid_->Row(), col);
                guardPastes(edit, [cell, max](const QString &wouldBe) -> PasteVerdict {
                    if (const QString tooLong = lengthRefusal(cell, wouldBe, max); !tooLong.isEmpty())
                        return {{}, tooLong};
                    return {wouldBe, {}};
                });
            }
        }
        edit->setAlignment(grid_->columnAlignment(col));
        // An amount opens selected however its editor opens: what the clerk types replaces it.
        if (grid_->isNumberColumn(col))
            selectOnEntry(edit);
        grid_->registerEditor(edit);
        return edit;
    }
    // Called when the editor opens and again whenever the view refreshes its editors.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        const QString text = grid_->isEditing() ? grid_->EditText() : index.data(Qt::EditRole).toString();
        if (edit->text() != text)
            edit->setText(text);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &) const override
    {
        if (editor != grid_->editor_ || !grid_->isEditing())
            return;
        grid_->trackEditText(static_cast<QLineEdit *>(editor)->text());
        grid_->commitEdit();
    }

protected:
    bool eventFilter(QObject *, QEvent *) override { return false; }

private:
    EntryGrid *grid_;
};

// ---------------------------------------------------------------------------------------------
EntryGrid::EntryGrid(QWidget *parent) : QTableView(parent)
{
    items_ = new EntryGridItems(this);
    setModel(items_);
    setItemDelegate(new EntryGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // edits open through the model's rules
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    shapeChanged();
}

EntryGrid::~EntryGrid() = default;

// ---------------------------------------------------------------------------------------------
// What the model tells the view

void EntryGrid::shapeChanged()
{
    const bool reopen = isEditing() && !usesFloatingEditors() && editor_;
    editor_ = nullptr; // the reset below takes every open editor away
    if (shownBox_ && shownBox_->isVisible()) {
        shownBox_->hide();
        dropEdit();
    }
    items_->refresh();
    horizontalHeader()->setVisible(FixedRows() > 0);
    applyColumnWidths();
    syncCursor();
    if (reopen && isEditing()) {
        primed_ = true;
        openEditor();
        primed_ = false;
    }
}

void EntryGrid::cellWritten(int row, int col) { items_->cellWritten(row, col); }

void EntryGrid::settingsChanged()
{
    applyColumnWidths();
    viewport()->update();
}

void EntryGrid::widenColumnsToHeadings()
{
    for (int c = 0; c < Cols(); ++c) {
        const int heading = horizontalHeader()->sectionSizeHint(c) * 15;
        if (ColWidth(c) > 0 && ColWidth(c) < heading)
            setColWidth(c, heading);
    }
}

void EntryGrid::applyColumnWidths()
{
    for (int c = 0; c < Cols(); ++c) {
        const int twips = ColWidth(c);
        setColumnHidden(c, twips == 0);
        if (twips > 0)
            setColumnWidth(c, std::max(1, twips / 15));
    }
}

void EntryGrid::syncCursor()
{
    const int mr = modelRow(Row());
    if (mr < 0 || mr >= items_->rowCount() || Col() < 0 || Col() >= Cols())
        return;
    const QModelIndex target = items_->index(mr, Col());
    if (currentIndex() == target)
        return;
    movingByCode_ = true;
    setCurrentIndex(target);
    movingByCode_ = false;
}

void EntryGrid::editStateChanged()
{
    if (isEditing()) {
        if (usesFloatingEditors() || editor_)
            return;
        openEditor();
        return;
    }
    if (editor_) {
        QLineEdit *ed = editor_;
        editor_ = nullptr;
        QAbstractItemView::closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
}

void EntryGrid::openEditor()
{
    const QModelIndex idx = currentIndex();
    if (!idx.isValid() || !QAbstractItemView::edit(idx, QAbstractItemView::AllEditTriggers, nullptr) || !editor_)
        return;
    // The view selects the editor's whole text; an edit begun by typing goes on after it instead.
    if (primed_) {
        editor_->deselect();
        editor_->end(false);
    }
}

void EntryGrid::editTextSet()
{
    if (editor_ && editor_->text() != EditText())
        editor_->setText(EditText());
    if (shownBox_ && shownBox_->isVisible() && isEditing() && boxRow_ == Row() && boxCol_ == Col() && shownBox_->text() != EditText())
        shownBox_->setText(EditText());
}

void EntryGrid::enteredCell() { layFloatingEditor(); }

void EntryGrid::entryRefused(int row, int col, const QString &message)
{
    Q_UNUSED(row);
    Q_UNUSED(col);
    // One warning per refusal: a refusal raised while its warning is up is the same one.
    if (refusing_)
        return;
    {
        const QScopedValueRollback<bool> refusing(refusing_, true);
        Prompt::warning(message, QStringLiteral("Warning"), window());
    }
    // Back into the refused cell's edit, its text selected for typing over (once the focus has
    // settled, when the clerk was leaving the cell).
    QPointer<QLineEdit> box = editor_ ? editor_.data() : (shownBox_ && shownBox_->isVisible() ? shownBox_.data() : nullptr);
    const auto back = [box] {
        if (!box)
            return;
        focusBack(box);
        box->selectAll();
    };
    if (leaving_)
        QTimer::singleShot(0, this, back);
    else
        back();
}

bool EntryGrid::mayOpenPicker() const
{
    // Not when the clerk leaves the grid for another control (a button, a box): a click on
    // another cell of the grid is leaving the cell, as Enter or Tab is.
    const QWidget *to = QApplication::focusWidget();
    return GridModel::mayOpenPicker() && (!leaving_ || to == this || isAncestorOf(to));
}

bool settleCodeCells(QWidget *window)
{
    if (!window)
        return true;
    // A grid the clerk cannot enter (one covered by the grid it mirrors) holds nothing he typed.
    for (EntryGrid *grid : window->findChildren<EntryGrid *>())
        if (grid->focusPolicy() != Qt::NoFocus && !grid->settleCodes())
            return false;
    return true;
}

void EntryGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool ours = editor && editor == editor_;
    if (ours)
        editor_ = nullptr;
    QTableView::closeEditor(editor, hint);
    if (ours)
        dropEdit(); // closed without being stored
}

void EntryGrid::registerEditor(QLineEdit *editor)
{
    editor_ = editor;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, [this, editor](const QString &text) {
        if (editor == editor_ && isEditing())
            trackEditText(text);
    });
    if (!isEditing())
        beginEdit();
}

// ---------------------------------------------------------------------------------------------
// The current cell's rectangle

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

// ---------------------------------------------------------------------------------------------
// Floating boxes

void EntryGrid::setFloatingEditor(QLineEdit *box, int col)
{
    if (!box)
        return;
    box->setParent(viewport());
    box->hide();
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) {
        if (box == shownBox_ && isEditing() && boxRow_ == Row() && boxCol_ == Col())
            trackEditText(text);
    });
    // A box over an amount cell opens with the amount selected, however it is opened.
    selectOnEntry(box, [this, box] { return box == shownBox_ && isNumberColumn(boxCol_); });
    floating_.insert(col, box);
    // The flex-grid convention: Enter goes to the next cell the clerk may type in, and an arrow
    // leaves the typed text behind.
    setSkipLockedCells(true);
    setMovesStoreEdit(false);
}

QLineEdit *EntryGrid::floatingEditor(int col) const
{
    if (QLineEdit *box = floating_.value(col))
        return box;
    return floating_.value(-1);
}

QLineEdit *EntryGrid::currentFloatingEditor() const { return floatingEditor(Col()); }

bool EntryGrid::isFloatingEditor(const QObject *object) const
{
    for (const auto &box : floating_)
        if (box == object)
            return true;
    return false;
}

QLineEdit *EntryGrid::shownFloatingEditor(int &row, int &col) const
{
    if (!shownBox_ || shownBox_->isHidden())
        return nullptr;
    row = boxRow_;
    col = boxCol_;
    return shownBox_;
}

void EntryGrid::layFloatingEditor()
{
    QLineEdit *box = currentFloatingEditor();
    if (!box || !isVisible() || !isCellEditable(Row(), Col()))
        return; // on a locked cell the box stays where it was
    if (shownBox_ && shownBox_ != box)
        shownBox_->hide();
    shownBox_ = box;
    boxRow_ = Row();
    boxCol_ = Col();
    beginEdit();
    placeFloatingEditor();
    box->setText(EditText());
    box->show();
    box->raise();
    box->selectAll();
    box->setFocus(Qt::OtherFocusReason);
}

void EntryGrid::placeFloatingEditor()
{
    if (!shownBox_)
        return;
    const int mr = modelRow(boxRow_);
    const QRect cell = visualRect(items_->index(mr, boxCol_));
    shownBox_->setGeometry(cell.adjusted(0, 0, -1, -1));
}

void EntryGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (shownBox_ && shownBox_->isVisible())
        placeFloatingEditor();
}

void EntryGrid::focusOutsideGrid(bool forward)
{
    QWidget *w = forward ? nextInFocusChain() : previousInFocusChain();
    while (w && w != this &&
           (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()))
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w && w != this)
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool EntryGrid::floatingKey(QLineEdit *box, QKeyEvent *event)
{
    int code = vbKeyCode(event);
    emit CellKeyDown(code, shiftState(event->modifiers()));
    if (code == 0)
        return true;
    const bool ours = box == shownBox_ && boxRow_ == Row() && boxCol_ == Col();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ours && isEditing())
            trackEditText(box->text());
        pressEnter();
        if (!isEditing())
            layFloatingEditor(); // no move: the stored text shows again, ready for typing
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return pressArrow(event->key()); // at the grid's edge the box keeps the key
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        dropEdit();
        focusOutsideGrid(event->key() == Qt::Key_Tab);
        box->hide();
        return true;
    case Qt::Key_F3:
        if (ours && isEditing())
            trackEditText(box->text());
        pressLookup();
        return true;
    case Qt::Key_Escape:
        return false; // the window's own Escape
    default:
        return filterTypedKey(event, box);
    }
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

bool EntryGrid::filterTypedKey(QKeyEvent *event, QLineEdit *editor)
{
    const QString text = event->text();
    if (text.isEmpty() || !text[0].isPrint())
        return false;
    // A key held with Ctrl (Ctrl+V, Ctrl+C) is a command of the box, not a character typed.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false;
    // A digit of another script is typed as its ASCII digit.
    int key = shared::asciiDigits(QStringView(text).left(1)).at(0).unicode();
    emit CellKeyPress(key);
    if (key == 0)
        return true;
    const QChar ch(key);
    if (!acceptsChar(Col(), ch))
        return true;
    if (key != text[0].unicode()) {
        editor->insert(QString(ch));
        return true;
    }
    return false; // the box inserts it
}

bool EntryGrid::editorKey(QLineEdit *editor, QKeyEvent *event)
{
    int code = vbKeyCode(event);
    emit CellKeyDown(code, shiftState(event->modifiers()));
    if (code == 0)
        return true;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        trackEditText(editor->text());
        pressEnter();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        trackEditText(editor->text());
        pressTab(event->key() == Qt::Key_Backtab);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        trackEditText(editor->text());
        pressArrow(event->key());
        return true;
    case Qt::Key_Escape:
        dropEdit();
        return true;
    case Qt::Key_F3:
        trackEditText(editor->text());
        pressLookup();
        return true;
    default:
        return filterTypedKey(event, editor);
    }
}

bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (editor_ && watched == editor_) {
        if (event->type() == QEvent::KeyPress)
            return editorKey(editor_, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut && QApplication::focusWidget() != editor_ && isEditing() && !returningFocus()) {
            // A message box or a pop-up taking the focus for a moment (the refusal of this very
            // edit among them) is not the clerk leaving the cell: nothing is stored or told twice.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                QPointer<QLineEdit> editor = editor_;
                trackEditText(editor_->text());
                const QScopedValueRollback<bool> leaving(leaving_, true);
                // Refused, the click that left does nothing more: the clerk stays in the cell.
                if (!commitEdit() && editor && reason == Qt::MouseFocusReason)
                    holdAfterRefusal(editor, false);
            }
        }
        return false;
    }
    if (isFloatingEditor(watched)) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::KeyPress)
            return floatingKey(box, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut) {
            // Another control of the window takes the focus: the box goes. A window switch or a
            // pop-up (a message, the access-code dialog) leaves it where it is.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box == shownBox_) {
                dropEdit();
                box->hide();
            }
        }
        return false;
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
    case Qt::Key_Enter:
        pressEnter();
        return;
    case Qt::Key_Tab:
        pressTab();
        return;
    case Qt::Key_Backtab:
        pressTab(true);
        return;
    case Qt::Key_F2:
        if (usesFloatingEditors())
            layFloatingEditor();
        else
            beginEdit();
        return;
    case Qt::Key_F3:
        pressLookup();
        return;
    case Qt::Key_Delete:
        pressDelete();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        pressArrow(event->key());
        return;
    case Qt::Key_Escape:
        event->ignore(); // the form's own Escape handling
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        if (usesFloatingEditors()) {
            layFloatingEditor();
            if (shownBox_ && shownBox_->isVisible() && shownBox_->hasFocus())
                QApplication::sendEvent(shownBox_, event);
            return;
        }
        primed_ = true;
        typeChar(text[0]);
        primed_ = false;
        return;
    }
    QTableView::keyPressEvent(event);
}

void EntryGrid::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event); // moves the cursor to the cell (LeaveCell first)
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (!idx.isValid())
        return;
    int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    emit CellMouseDown(button, shiftState(event->modifiers()), float(event->position().x() * 15), float(event->position().y() * 15));
}

void EntryGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (!idx.isValid() || event->button() != Qt::LeftButton || idx != currentIndex())
        return;
    emit CellClick();
    if (usesFloatingEditors() && !(shownBox_ && shownBox_->isVisible() && boxRow_ == Row() && boxCol_ == Col()))
        layFloatingEditor(); // a click on the current cell opens its box again
}

void EntryGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid() && idx == currentIndex()) {
        if (isColumnLookup(idx.column()))
            pressLookup();
        else if (!usesFloatingEditors())
            beginEdit();
    }
    QTableView::mouseDoubleClickEvent(event); // doubleClicked (the view opens no editor of its own)
}

void EntryGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    if (usesFloatingEditors() && event->reason() != Qt::PopupFocusReason)
        layFloatingEditor();
}

void EntryGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous); // stores an open edit of the cell left
    if (movingByCode_ || !current.isValid())
        return;
    const int r = gridRow(current.row());
    const int c = current.column();
    if (r == Row() && c == Col())
        return;
    if (!moveByClerk(r, c))
        syncCursor(); // the LeaveCell handler kept the cursor: the view follows it
}

} // namespace ui
