/*
 * Holds a grid's cells as text together with its column settings, its cursor and at most one open
 * edit, and applies the rules for typing, storing and moving. Typed characters gather in
 * editText_; commitEdit then checks them as a number, looks them up as a code or cuts them to
 * length before the cell changes. The clerk's moves end in moveByClerk, which settles the edit and
 * announces the leaving first, whereas setRow and setCol just place the cursor. cursorSets_ counts
 * those placements, so code that has called a handler can tell whether the handler moved the
 * cursor.
 */
#include "platform/ui/GridModel.h"

#include "platform/db/Digits.h"
#include "platform/db/Money.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"

#include <algorithm>

namespace ui {

GridModel &GridModel::operator=(const GridModel &other)
{
    if (this == &other)
        return *this;
    cells_ = other.cells_;
    cols_ = other.cols_;
    fixedRows_ = other.fixedRows_;
    fixedCols_ = other.fixedCols_;
    formatString_ = other.formatString_;
    align_ = other.align_;
    kinds_ = other.kinds_;
    maxLen_ = other.maxLen_;
    widths_ = other.widths_;
    lockedCols_ = other.lockedCols_;
    lockedRows_ = other.lockedRows_;
    lockedCells_ = other.lockedCells_;
    lookupCols_ = other.lookupCols_;
    nonNegativeCols_ = other.nonNegativeCols_;
    masters_ = other.masters_;
    readOnly_ = other.readOnly_;
    skipLocked_ = other.skipLocked_;
    movesStore_ = other.movesStore_;
    row_ = other.row_;
    col_ = other.col_;
    // An open edit is not taken over from the other grid. The notifications wait until the cells,
    // settings and cursor are in place, so whoever handles them reads the new state.
    editing_ = false;
    editText_.clear();
    ++cursorSets_;
    editStateChanged();
    shapeChanged();
    settingsChanged();
    cursorMoved();
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Size and settings

void GridModel::setRows(int rows)
{
    rows = std::max(0, rows);
    // The edit goes while row_ still names its cell; further down the cursor may be moved to
    // another row.
    if (editing_ && row_ >= rows)
        dropEdit();
    const int old = Rows();
    cells_.resize(rows);
    // Each new row gets cols_ empty strings. Code that indexes cells_[row][col] after checking
    // only against Rows() and cols_ relies on rows of that length.
    for (int r = old; r < rows; ++r)
        cells_[r] = QStringList(QVector<QString>(cols_));
    // With the cursor on row 4, shrinking to 3 rows puts it on row 2. With no rows left it is 0,
    // which names no cell, so readers still have to check the range.
    if (row_ >= rows)
        row_ = std::max(0, rows - 1);
    if (row_ < fixedRows_ && rows > fixedRows_)
        row_ = fixedRows_; // the cursor stays off the header while there are data rows
    shapeChanged();
    cursorMoved();
}

void GridModel::setCols(int cols)
{
    cols_ = std::max(0, cols);
    // Existing rows are padded or cut to the new count, so that every row keeps exactly cols_
    // cells.
    for (auto &row : cells_) {
        while (row.size() < cols_)
            row << QString();
        while (row.size() > cols_)
            row.removeLast();
    }
    align_.resize(cols_);
    kinds_.resize(cols_);
    maxLen_.resize(cols_);
    const int oldWidths = int(widths_.size());
    widths_.resize(cols_);
    // New columns start at -1, meaning no width was set, because 0 is a width setColWidth can
    // store. ColWidth answers the default for them.
    for (int c = oldWidths; c < cols_; ++c)
        widths_[c] = -1;
    if (col_ >= cols_)
        col_ = std::max(0, cols_ - 1);
    if (col_ < fixedCols_ && cols_ > fixedCols_)
        col_ = fixedCols_;
    shapeChanged();
    cursorMoved();
}

void GridModel::setFixedRows(int rows)
{
    fixedRows_ = std::max(0, rows);
    if (row_ < fixedRows_ && Rows() > fixedRows_)
        row_ = fixedRows_;
    shapeChanged();
    cursorMoved();
}

void GridModel::setFixedCols(int cols)
{
    fixedCols_ = std::max(0, cols);
    if (col_ < fixedCols_ && cols_ > fixedCols_)
        col_ = fixedCols_;
    shapeChanged();
    cursorMoved();
}

void GridModel::setFormatString(const QString &format)
{
    formatString_ = format;
    // Parts are separated by a bar, and a leading mark gives the alignment: "<Name|>Amount|^Unit"
    // yields the captions Name, Amount and Unit, aligned left, right and centred. A part without a
    // mark is aligned left.
    const QStringList parts = format.split(QLatin1Char('|'));
    // The grid only grows here. Columns beyond the last part keep their caption and alignment.
    if (parts.size() > cols_)
        setCols(int(parts.size()));
    // The captions are written to row 0, so that row has to exist.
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
    shapeChanged();
}

Qt::Alignment GridModel::columnAlignment(int col) const
{
    // An alignment of zero means none was set, and falls through to left.
    if (col >= 0 && col < align_.size() && align_[col])
        return align_[col];
    return Qt::AlignLeft;
}

int GridModel::ColWidth(int col) const
{
    if (col < 0 || col >= cols_)
        return 0;
    return widths_[col] < 0 ? kDefaultColWidth : widths_[col];
}

void GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    widths_[col] = std::max(0, twips);
    settingsChanged();
}

void GridModel::SetColumnType(int col, int kind)
{
    if (col >= 0 && col < cols_)
        kinds_[col] = kind;
}

int GridModel::columnType(int col) const { return (col >= 0 && col < cols_) ? kinds_[col] : FreeText; }

void GridModel::SetColumnMaxLength(int col, int length)
{
    if (col >= 0 && col < cols_)
        maxLen_[col] = std::max(0, length);
}

int GridModel::columnMaxLength(int col) const { return (col >= 0 && col < cols_) ? maxLen_[col] : 0; }

void GridModel::SetColumnLocked(int col, bool locked)
{
    // The column is not checked against cols_, so a lock can be set before its column exists.
    if (locked)
        lockedCols_.insert(col);
    else
        lockedCols_.remove(col);
    settingsChanged();
}

void GridModel::SetColumnNonNegative(int col, bool on)
{
    if (on)
        nonNegativeCols_.insert(col);
    else
        nonNegativeCols_.remove(col);
}

void GridModel::SetRowLocked(int row, bool locked)
{
    if (locked)
        lockedRows_.insert(row);
    else
        lockedRows_.remove(row);
    settingsChanged();
}

void GridModel::SetCellLocked(int row, int col, bool locked)
{
    if (locked)
        lockedCells_.insert({row, col});
    else
        lockedCells_.remove({row, col});
    settingsChanged();
}

void GridModel::SetColumnLookup(int col, int on)
{
    if (on)
        lookupCols_.insert(col);
    else
        lookupCols_.remove(col);
}

void GridModel::SetColumnMaster(int col, std::shared_ptr<CodeMaster> master)
{
    // A null master takes the look-up off the column, so a stored entry always has a master to
    // call.
    if (master)
        masters_.insert(col, std::move(master));
    else
        masters_.remove(col);
}

CodeMaster *GridModel::columnMaster(int col) const { return masters_.value(col).get(); }

bool GridModel::settleCodes()
{
    // The earlier value is put back afterwards, not simply false, so a nested call does not end
    // the state for the outer one.
    const bool was = settling_;
    settling_ = true;
    // An open edit in a column without a master is left open and does not stop the pass; in a code
    // column it has to be stored first, since the loop below reads cells_ and not editText_.
    const bool stored = !editing_ || !columnMaster(col_) || commitEdit();
    settling_ = was;
    if (!stored)
        return false;
    // A code whose record its row does not show (a code an earlier version stored without a
    // look-up) is looked up as a typed one; a code nobody holds stops the save, naming its row.
    for (auto it = masters_.cbegin(); it != masters_.cend(); ++it) {
        const int col = it.key();
        CodeMaster *master = it.value().get();
        for (int row = fixedRows_; row < Rows(); ++row) {
            const QString code = cells_[row][col].trimmed();
            // Only a code that is neither blank, nor taken as typed, nor already matched by its
            // row's record costs a look-up.
            if (code.isEmpty() || master->takenAsTyped(code) || master->showsRecord(*this, row))
                continue;
            std::optional<CodeMaster::Record> found;
            try {
                // The master is asked directly and not through lookUpCode, so this loop opens no
                // picker.
                found = master->find(*this, row, code);
            } catch (const std::exception &e) {
                entryRefused(row, col, QStringLiteral("%1 could not be looked up: %2").arg(cellName(row, col), QString::fromUtf8(e.what())));
                return false;
            }
            if (!found) {
                entryRefused(row, col,
                             QStringLiteral("%1 holds \"%2\". %3 Nothing was saved: type another code over it, or empty it, then save again.")
                                 .arg(cellName(row, col), code, master->nobodyHolds(code)));
                return false;
            }
            // Rows are settled one after another: when a later row is refused, the records stored
            // for earlier rows stay in the grid.
            storeRecord(row, col, *found);
        }
    }
    return true;
}

void GridModel::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    settingsChanged();
}

bool GridModel::isCellEditable(int row, int col) const
{
    // The range check comes first so that the cursor of an empty grid, at 0 and 0, counts as not
    // editable.
    if (readOnly_ || row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return false;
    if (isFixedCell(row, col) || isHiddenColumn(col))
        return false;
    return !lockedCols_.contains(col) && !lockedRows_.contains(row) && !lockedCells_.contains({row, col});
}

// ---------------------------------------------------------------------------------------------
// Cells

QString GridModel::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return {};
    return cells_[row][col];
}

void GridModel::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    // Writing the text a cell already holds raises no notification, which also ends the round when
    // a handler writes the same value back.
    if (cells_[row][col] == text)
        return;
    cells_[row][col] = text;
    // A write by the program raises cellWritten but not cellChanged, which follows a clerk's entry
    // or a stored code.
    cellWritten(row, col);
    // Writing to the cell being edited replaces the open edit's text too, so a later commit does
    // not put the old text back over the new value.
    if (editing_ && row == row_ && col == col_ && editText_ != text) {
        editText_ = text;
        editTextSet();
    }
}

void GridModel::RemoveRow(int row)
{
    if (row < headerRows() || row >= Rows())
        return;
    // Only an edit in the removed row is lost. One in a lower row stays open, as row_ moves up
    // together with its row.
    if (editing_ && row == row_)
        dropEdit();
    cells_.removeAt(row);
    // The cursor follows its row: on row 5, with row 3 removed, it becomes 4. When the last row is
    // removed from under it, it falls back to the new last row.
    if (row_ > row || row_ >= Rows())
        row_ = std::max(std::min(row_ - (row_ > row ? 1 : 0), Rows() - 1), 0);
    ++cursorSets_;
    shapeChanged();
    cursorMoved();
}

void GridModel::ClearGrid()
{
    dropEdit();
    // Header rows and the number of rows stay. One shapeChanged afterwards stands for all the
    // cleared cells, with no cellWritten for each.
    for (int r = headerRows(); r < Rows(); ++r)
        for (int c = 0; c < cols_; ++c)
            cells_[r][c].clear();
    shapeChanged();
}

void GridModel::copyCellsFrom(const GridModel &other)
{
    if (this == &other)
        return;
    dropEdit();
    // With equal sizes the cells go through setTextMatrix, so only those that differ are notified
    // and the cursor stays. Otherwise the cells are replaced as a whole and shapeChanged covers
    // them.
    if (other.Rows() == Rows() && other.Cols() == cols_) {
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < cols_; ++c)
                setTextMatrix(r, c, other.cells_[r][c]);
        return;
    }
    setCols(other.Cols());
    cells_ = other.cells_;
    if (row_ >= Rows())
        row_ = std::max(0, Rows() - 1);
    shapeChanged();
    cursorMoved();
}

void GridModel::SumColumn(int col, int totalRow, int destCol)
{
    shared::Money total;
    // The sum stops before totalRow, so repeating the call does not add the earlier total in. A
    // totalRow outside the grid is ignored by setTextMatrix.
    for (int r = fixedRows_; r < totalRow && r < Rows(); ++r)
        total += shared::Money::readOrZero(TextMatrix(r, col));
    setTextMatrix(totalRow, destCol, total.text());
}

// ---------------------------------------------------------------------------------------------
// Cursor and editing

void GridModel::setRow(int row)
{
    const int r = std::clamp(row, 0, std::max(0, Rows() - 1));
    // A cursor set by the program drops the open edit without storing it, but only if the row
    // really changes.
    if (editing_ && r != row_)
        dropEdit();
    row_ = r;
    // Counted even when the row stays the same: a handler that puts the cursor back on its own
    // cell must be noticed by moveByClerk and pressEnter.
    ++cursorSets_;
    cursorMoved();
}

void GridModel::setCol(int col)
{
    const int c = std::clamp(col, 0, std::max(0, cols_ - 1));
    if (editing_ && c != col_)
        dropEdit();
    col_ = c;
    ++cursorSets_;
    cursorMoved();
}

QString GridModel::EditText() const { return editing_ ? editText_ : TextMatrix(row_, col_); }

void GridModel::setEditText(const QString &text)
{
    // Without an open edit the text goes straight into the current cell, as a program's write.
    if (!editing_) {
        setTextMatrix(row_, col_, text);
        return;
    }
    editText_ = text;
    editTextSet();
}

bool GridModel::beginEdit(const QString &text)
{
    if (!isCellEditable(row_, col_))
        return false;
    // A null string and an empty one differ here: null opens the edit on the cell's present text,
    // empty opens it blank.
    editText_ = text.isNull() ? TextMatrix(row_, col_) : text;
    // If an edit is already open only its text is replaced, and editStateChanged is not raised
    // again.
    if (!editing_) {
        editing_ = true;
        editStateChanged();
    }
    editTextSet();
    return true;
}

bool GridModel::commitEdit()
{
    // True means the caller may go on, also when there was nothing to store or the edit was
    // dropped. False means it must not move: the entry was refused, or the edit was closed or
    // moved during the look-up.
    if (!editing_)
        return true;
    const QString text = editText_;
    // Refused, the edit shows the cell's text again for the clerk to type over, and he is told
    // once (a refusal the master told itself is not told again).
    const auto refuse = [this](const QString &refusal) {
        editText_ = TextMatrix(row_, col_);
        editTextSet();
        if (!refusal.isEmpty())
            entryRefused(row_, col_, refusal);
        return false;
    };
    if (isNumberColumn(col_)) {
        // The number is only checked here, while the edit is open, so a refusal can leave the
        // clerk in it. commitClerkText reads it again and stores the normalised text.
        const auto number = readNumberCell(row_, col_, text);
        if (!number) {
            // The cell's own text, as the program wrote it, is nothing the clerk typed.
            if (text == TextMatrix(row_, col_)) {
                dropEdit();
                return true;
            }
            return refuse(number.refusal);
        }
    }
    // The cell's own code, as loaded or found, is not looked up again: a doctor who has since left
    // the doctors' file stays the row's own. A code whose record the row does not show (one an
    // earlier version stored without a look-up) is looked up as if typed; refused, the clerk is
    // told and the cell keeps it (nothing typed), for the save to refuse it.
    CodeMaster *master = columnMaster(col_);
    const bool unchanged = text == TextMatrix(row_, col_);
    // A changed text is always looked up. An unchanged one whose record the row shows falls
    // through to commitClerkText, which leaves the cell as it is.
    if (master && (!unchanged || (!text.trimmed().isEmpty() && !master->takenAsTyped(text) && !master->showsRecord(*this, row_)))) {
        // The cell is remembered because the look-up can run a picker or a message, during which
        // the cursor may move.
        const int row = row_, col = col_;
        const auto record = lookUpCode(row, col, text);
        if (!editing_ || row != row_ || col != col_)
            return false; // the picker or a message closed the edit meanwhile: nothing is stored
        if (!record && unchanged) {
            // The edit is closed before the clerk is told, and the result is true, so an old code
            // that cannot be found does not hold him in the cell.
            dropEdit();
            const QString code = text.trimmed();
            // lookUpCode begins a not-found refusal with the master's nobodyHolds text, which
            // tells it apart from a look-up that failed. An empty refusal is passed over.
            if (record.refusal.startsWith(master->nobodyHolds(text)))
                entryRefused(row, col,
                             QStringLiteral("%1 holds \"%2\". %3 No save stores it: type another code over it, or empty it.")
                                 .arg(cellName(row, col), code, master->nobodyHolds(code)));
            else if (!record.refusal.isEmpty())
                entryRefused(row, col, record.refusal);
            return true;
        }
        if (!record)
            return refuse(record.refusal);
        // Closed before storing, so the handlers that storeRecord sets off find no open edit and
        // EditText gives the cell's own text.
        editing_ = false;
        editText_.clear();
        editStateChanged();
        storeRecord(row, col, *record);
        return true;
    }
    editing_ = false;
    editText_.clear();
    editStateChanged();
    commitClerkText(row_, col_, text);
    return true;
}

void GridModel::dropEdit()
{
    if (!editing_)
        return;
    editing_ = false;
    editText_.clear();
    editStateChanged();
}

QString GridModel::normaliseAmount(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const auto amount = shared::Money::read(text);
    // Blank and unreadable text both give an empty string, so a caller cannot tell them apart from
    // the result.
    return amount ? amount->text() : QString();
}

QString GridModel::normaliseCount(const QString &text)
{
    bool ok = false;
    const qulonglong n = text.trimmed().toULongLong(&ok);
    // Leading zeros go, so "007" becomes "7", while "12a" gives an empty string.
    return ok ? QString::number(n) : QString();
}

bool GridModel::acceptsChar(int col, QChar ch) const
{
    // A count cell takes digits only; an amount cell takes what is typed and reads it when it is
    // stored: a letter dropped here would turn "1e400" into 1,400.00 without a word.
    if (columnType(col) == Count)
        return shared::isAsciiDigit(ch);
    return !ch.isNull() && ch.category() != QChar::Other_Control;
}

QString GridModel::storedLength(int col, const QString &text) const
{
    const int max = columnMaxLength(col);
    // A limit of 0 means no limit. With a limit of 4, "ABCDEF" is stored as "ABCD".
    return max > 0 && text.size() > max ? text.left(max) : text;
}

Typed<QString> GridModel::readNumberCell(int row, int col, const QString &text) const
{
    // A blank cell is a valid number entry and stays blank instead of becoming zero.
    if (text.trimmed().isEmpty())
        return {QString(), {}};
    if (columnType(col) == Count) {
        const auto count = readCount(text, cellName(row, col));
        return count ? Typed<QString>{QString::number(*count), {}} : Typed<QString>{std::nullopt, count.refusal};
    }
    if (columnType(col) == Quantity) {
        const auto quantity = readNumber(text, cellName(row, col));
        if (!quantity)
            return {std::nullopt, quantity.refusal};
        if (*quantity < 0)
            return {std::nullopt, QStringLiteral("%1 cannot be negative.").arg(cellName(row, col))};
        // Adding 0.0 turns a negative zero, which passes the check above, into a plain zero, so
        // "-0" is never stored. The format drops trailing zeros: 2.50 becomes "2.5".
        return {QString::number(*quantity + 0.0, 'g', 15), {}};
    }
    const auto amount = readAmount(text, cellName(row, col), BlankIs::Zero, !isColumnNonNegative(col));
    return amount ? Typed<QString>{amount->text(), {}} : Typed<QString>{std::nullopt, amount.refusal};
}

Typed<shared::Money> GridModel::amountAt(int row, int col, bool negativeAllowed) const
{
    // A screen's arithmetic may write an exact product past the centavo (a doctor's share of a case
    // rate, "999.999"): it is read to the centavo, as the program reads its own amounts. What the
    // clerk types was taken to the centavo as the cell took it (readNumberCell).
    const QString text = TextMatrix(row, col);
    const Typed<shared::Money> read = readAmount(text, cellName(row, col), BlankIs::Zero, negativeAllowed);
    const QString digits = shared::asciiDigits(text).trimmed();
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // Only a refused text with more than two decimals goes on: "999.999" has its point at index 3
    // and three digits after it, whereas "12.50" returns here.
    if (read || point < 0 || digits.size() - point - 1 <= 2)
        return read;
    bool decimals = true;
    for (qsizetype i = point + 1; i < digits.size(); ++i)
        decimals = decimals && shared::isAsciiDigit(digits[i]);
    const auto exact = shared::Money::read(digits);
    // The text up to its second decimal must be acceptable by itself, "999.99" in that example.
    // Otherwise the first refusal stands, so the extra decimals are the only thing this path
    // forgives.
    if (!decimals || !exact || !readAmount(digits.left(point + 3), QString(), BlankIs::Zero, negativeAllowed))
        return read; // not an amount whatever its decimals
    return readAmount(exact->plainText(), cellName(row, col), BlankIs::Zero, negativeAllowed);
}

QString GridModel::cellName(int row, int col) const
{
    const QString caption = headerRows() > 0 ? TextMatrix(0, col) : QString();
    // The label comes from labelCol_ if set, else from column 0 when that is fixed, else there is
    // none. A cell in the label column itself gets no label.
    const int labelCol = labelCol_ >= 0 ? labelCol_ : (fixedCols_ > 0 ? 0 : -1);
    const QString label = labelCol >= 0 && col != labelCol ? TextMatrix(row, labelCol) : QString();
    // Rows are numbered from 1 after the fixed ones: with two fixed rows, grid row 3 is called row
    // 2.
    return ui::cellName(caption, label, row - fixedRows_ + 1);
}

void GridModel::entryRefused(int row, int col, const QString &message)
{
    Q_UNUSED(row);
    Q_UNUSED(col);
    Prompt::warning(message);
}

bool GridModel::commitClerkText(int row, int col, const QString &text)
{
    // Checked here as well as in beginEdit, since pressDelete comes straight here without an edit,
    // and a cell may have been locked since its edit was opened.
    if (!isCellEditable(row, col))
        return false;
    if (columnMaster(col)) {
        // The row's own code, unchanged, stays as it is (looked up when it was written).
        if (text == cells_[row][col])
            return true;
        // An emptied code takes this path too, and lookUpCode answers it with a record that clears
        // what the row showed.
        const auto record = lookUpCode(row, col, text);
        if (!record) {
            if (!record.refusal.isEmpty())
                entryRefused(row, col, record.refusal);
            return false;
        }
        storeRecord(row, col, *record);
        return true;
    }
    // An amount or a count is never cut to the column's length: a cut number is another number.
    QString stored = text;
    if (isNumberColumn(col)) {
        const auto number = readNumberCell(row, col, stored);
        if (!number) {
            entryRefused(row, col, number.refusal);
            return false;
        }
        stored = *number;
    } else {
        stored = storedLength(col, text);
    }
    if (cells_[row][col] == stored)
        return true;
    cells_[row][col] = stored;
    // The cell already holds the new text when the notifications go out, so handlers read the
    // stored value.
    cellWritten(row, col);
    cellChanged();
    return true;
}

Typed<CodeMaster::Record> GridModel::lookUpCode(int row, int col, const QString &typed)
{
    CodeMaster *master = columnMaster(col);
    const QString code = typed.trimmed();
    // An emptied code, or one taken as typed, has no record: the row's record goes.
    if (code.isEmpty() || master->takenAsTyped(code))
        return {master->withoutRecord(*this, row, code), {}};
    try {
        std::optional<CodeMaster::Record> found = master->find(*this, row, typed);
        if (!found && mayOpenPicker()) {
            // The picker yields only a code, so the choice is looked up like a typed one. A blank
            // choice leaves the code not found.
            const QString chosen = master->pick(typed);
            if (!chosen.trimmed().isEmpty())
                found = master->find(*this, row, chosen);
        }
        if (!found)
            return {std::nullopt, master->nobodyHolds(typed) + QLatin1Char(' ') + master->rowKeeps(*this, row)};
        if (!master->accepts(*this, row, *found))
            return {std::nullopt, {}};
        return {found, {}};
    } catch (const std::exception &e) {
        // A failed look-up becomes a refusal, so a standard exception from the master does not
        // escape into the key handling.
        return {std::nullopt, QStringLiteral("%1 could not be looked up: %2").arg(cellName(row, col), QString::fromUtf8(e.what()))};
    }
}

void GridModel::storeRecord(int row, int col, const CodeMaster::Record &record)
{
    // Checked again because the grid may have changed size while the look-up ran.
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    // The record's other cells go first, so that a cellChanged handler finds the row complete. If
    // the code itself is the same, they are refreshed without a cellChanged.
    for (const auto &[c, text] : record.cells)
        if (c != col)
            setTextMatrix(row, c, text);
    if (cells_[row][col] == record.code)
        return;
    cells_[row][col] = record.code;
    cellWritten(row, col);
    cellChanged();
}

// ---------------------------------------------------------------------------------------------
// The clerk's keys

QChar GridModel::typeChar(QChar ch)
{
    // A digit of another script is typed as its ASCII digit.
    int key = shared::asciiDigits(QStringView(&ch, 1)).at(0).unicode();
    // The handler gets the key by reference: it can swap the character or set it to 0 to swallow
    // it. The column's filter then judges what the handler left.
    cellKeyPress(key);
    if (key == 0)
        return {};
    const QChar typed(key);
    if (!acceptsChar(col_, typed))
        return {};
    // The first character replaces the cell's text instead of adding to it.
    if (!editing_)
        return beginEdit(QString(typed)) ? typed : QChar();
    const int max = columnMaxLength(col_);
    // At the limit further characters are ignored, which keeps the edit from growing past what the
    // column stores.
    if (max > 0 && editText_.size() >= max)
        return {};
    editText_ += typed;
    editTextSet();
    return typed;
}

void GridModel::typeText(const QString &text)
{
    // Each character passes the rules singly, and a dropped one does not stop the rest: "12a3"
    // typed into an empty count cell leaves "123" unless the key handler interferes.
    for (const QChar ch : text)
        typeChar(ch);
}

bool GridModel::movableColumn(int col) const { return col >= 0 && col < cols_ && !isHiddenColumn(col); }

QPair<int, int> GridModel::nextCell(bool backwards) const
{
    // Limited to the last column, so that a grid with nothing but fixed columns still has a valid
    // start.
    const int first = std::min(fixedCols_, std::max(0, cols_ - 1));
    const int firstRow = std::min(fixedRows_, std::max(0, Rows() - 1));
    const auto fits = [&](int r, int c) { return skipLocked_ ? isCellEditable(r, c) : movableColumn(c); };
    int r = row_;
    int c = col_;
    // Bounded by the number of cells, so the search ends even if none fits. Getting the current
    // cell back means there is nowhere to go.
    for (int steps = 0; steps < Rows() * std::max(1, cols_); ++steps) {
        if (!backwards) {
            // With three columns, one of them fixed, going on from row 2, column 2 tries row 3,
            // column 1; going back from row 2, column 1 tries row 1, column 2.
            if (++c >= cols_) {
                c = first;
                if (++r >= Rows())
                    return {row_, col_};
            }
        } else {
            if (--c < first) {
                c = cols_ - 1;
                if (--r < firstRow)
                    return {row_, col_};
            }
        }
        if (fits(r, c))
            return {r, c};
    }
    return {row_, col_};
}

void GridModel::pressEnter()
{
    if (!commitEdit())
        return;
    const int sets = cursorSets_;
    int key = 13;
    cellKeyPress(key);
    // A handler that clears the key or places the cursor itself has dealt with Enter, and a
    // further move would carry the clerk past the cell it chose.
    if (key == 0 || sets != cursorSets_)
        return;
    pressTab();
}

void GridModel::pressTab(bool backwards)
{
    if (!commitEdit())
        return;
    // Worked out after the commit, since storing can set off handlers that lock cells or move the
    // cursor.
    const auto [r, c] = nextCell(backwards);
    if (r != row_ || c != col_)
        moveByClerk(r, c);
}

bool GridModel::pressArrow(int key)
{
    int r = row_;
    int c = col_;
    switch (key) {
    case Qt::Key_Up:
        if (r - 1 >= fixedRows_)
            --r;
        break;
    case Qt::Key_Down:
        if (r + 1 < Rows())
            ++r;
        break;
    case Qt::Key_Left:
        // Left and right pass over hidden columns but stop on locked ones, and unlike Tab they do
        // not wrap to another row.
        for (int k = c - 1; k >= fixedCols_; --k)
            if (movableColumn(k)) {
                c = k;
                break;
            }
        break;
    case Qt::Key_Right:
        for (int k = c + 1; k < cols_; ++k)
            if (movableColumn(k)) {
                c = k;
                break;
            }
        break;
    default:
        return false;
    }
    // False tells the caller that the arrow had nowhere to go; no edit was stored or dropped.
    if (r == row_ && c == col_)
        return false;
    moveByClerk(r, c);
    return true;
}

void GridModel::pressLookup()
{
    if (isColumnLookup(col_))
        lookupRequest();
}

void GridModel::pressDelete()
{
    // While an edit is open the key does not touch the stored cell.
    if (editing_)
        return;
    commitClerkText(row_, col_, QString());
}

bool GridModel::moveByClerk(int row, int col)
{
    // movesStore_ decides what moving does to an open edit: store it, with a refusal stopping the
    // move, or drop it.
    if (movesStore_) {
        if (!commitEdit())
            return false; // the clerk stays in the refused cell
    } else
        dropEdit();
    // Taken after the commit, so that only a cursor placed by the leaveCell handler cancels the
    // move.
    const int sets = cursorSets_;
    leaveCell(); // Row and Col still name the cell being left
    if (sets != cursorSets_)
        return false; // the handler put the cursor elsewhere (back into the cell)
    // Clamped only now, because the handler may have removed rows or columns since the target was
    // chosen.
    row_ = std::clamp(row, 0, std::max(0, Rows() - 1));
    col_ = std::clamp(col, 0, std::max(0, cols_ - 1));
    ++cursorSets_;
    // The cursor is reported first, so that enteredCell runs with the new cell already current.
    cursorMoved();
    enteredCell();
    return true;
}

bool GridModel::enterCell(int row, int col)
{
    // Entering the cell the cursor is already on neither settles the edit nor raises leaveCell.
    if (row == row_ && col == col_) {
        enteredCell();
        return true;
    }
    return moveByClerk(row, col);
}

} // namespace ui
