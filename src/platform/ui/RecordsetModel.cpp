/*
 * Feeds a table view from a recordset given whole, or from a pager read page by page as the view
 * asks for more. Each call that sets or clears the list runs inside a model reset and drops the
 * old pager; fetchMore then appends pages while more_ holds. An empty list still has one blank row
 * for the view, though RecordCount answers 0. Colours match rows by index, so whatever adds or
 * removes rows must move them too, and count_ keeps the pager's total, -1 until asked.
 */
#include "platform/ui/RecordsetModel.h"

#include "platform/db/Error.h"
#include "platform/db/StoredDate.h"

#include <QBrush>
#include <QDateTime>

namespace ui {

RecordsetModel::RecordsetModel(QObject *parent) : QAbstractTableModel(parent) {}

// "Code | Name" gives "Code" and "Name"; an empty part stays as an empty header, so the columns
// keep their places.
QStringList RecordsetModel::formatHeaders(const QString &formatString)
{
    QStringList headers;
    for (const QString &part : formatString.split(QLatin1Char('|')))
        headers << part.trimmed();
    return headers;
}

void RecordsetModel::setRecordset(const db::Recordset &rs)
{
    beginResetModel();
    pager_.reset();
    more_ = false;
    count_ = -1;
    rs_ = rs;
    empty_ = rs.RecordCount() < 1;
    // An empty recordset leaves the headers of the list before it.
    if (!empty_)
        headers_ = rs.columns();
    colours_.clear();
    endResetModel();
}

void RecordsetModel::setPager(std::unique_ptr<RowPager> pager, const QString &emptyFormatString)
{
    beginResetModel();
    pager_.reset();
    more_ = false;
    count_ = -1;
    rs_ = db::Recordset();
    colours_.clear();
    RowPager::Page first;
    try {
        first = pager->next(kPageSize);
    } catch (...) {
        // The reset is ended before the exception goes on, because a reset left open would leave
        // the views out of step with the model.
        showEmpty(emptyFormatString);
        endResetModel();
        throw;
    }
    if (first.rows.RecordCount() < 1) {
        showEmpty(emptyFormatString);
    } else {
        pager_ = std::move(pager);
        // A full page means there may be more, a shorter one is the last. When the rows end
        // exactly with a page, one further read comes back empty and ends it.
        more_ = first.rows.RecordCount() >= kPageSize;
        rs_ = first.rows;
        empty_ = false;
        headers_ = rs_.columns();
        colours_ = first.colours;
        // Rows the pager gave no colour get an invalid one, which means uncoloured.
        colours_.resize(rs_.RecordCount());
    }
    endResetModel();
}

void RecordsetModel::setEmpty(const QString &formatString)
{
    beginResetModel();
    pager_.reset();
    more_ = false;
    count_ = -1;
    showEmpty(formatString);
    endResetModel();
}

void RecordsetModel::showEmpty(const QString &formatString)
{
    rs_ = db::Recordset();
    empty_ = true;
    headers_ = formatHeaders(formatString);
    widths_.clear();
    // Widths count the untrimmed part: "Code  " is 6 wide, though its header is "Code".
    for (const QString &part : formatString.split(QLatin1Char('|')))
        widths_ << int(part.size());
    colours_.clear();
}

void RecordsetModel::removeListRow(int row)
{
    // The blank row of an empty list is no record and cannot be removed.
    if (empty_ || row < 0 || row >= rs_.RecordCount())
        return;
    beginRemoveRows({}, row, row);
    // A new snapshot: copies of the old one (the window's list recordset) keep their rows.
    db::Recordset kept(rs_.fieldNames());
    for (int r = 0; r < rs_.RecordCount(); ++r) {
        if (r == row)
            continue;
        QVariantList values;
        for (int c = 0; c < rs_.fieldCount(); ++c)
            values << rs_.valueAt(r, c);
        kept.addRow(values);
    }
    rs_ = kept;
    if (row < colours_.size())
        colours_.remove(row);
    // Keeps a total already asked for in step; -1 stays as not asked.
    if (count_ > 0)
        --count_;
    endRemoveRows();
}

// Unlike setEmpty, keeps the headers and widths in place.
void RecordsetModel::clearList()
{
    beginResetModel();
    pager_.reset();
    more_ = false;
    count_ = -1;
    rs_ = db::Recordset();
    empty_ = true;
    colours_.clear();
    endResetModel();
}

int RecordsetModel::RecordCount()
{
    if (empty_)
        return 0;
    // Once the last page is in, the rows held are the total; before that the pager is asked once
    // and its answer kept.
    if (!pager_ || !more_)
        return rs_.RecordCount();
    if (count_ < 0)
        count_ = pager_->count();
    return count_;
}

bool RecordsetModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && more_ && pager_; }

void RecordsetModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    RowPager::Page page;
    try {
        page = pager_->next(kPageSize);
    } catch (const db::Error &e) {
        // The view asks from its own event handling, where nothing may throw: the list keeps
        // what it has and stops reading.
        more_ = false;
        emit fetchFailed(e.message());
        return;
    }
    // Set before the return below, so that an empty page ends the reading.
    more_ = page.rows.RecordCount() >= kPageSize;
    const int n = page.rows.RecordCount();
    if (n == 0)
        return;
    const int first = rs_.RecordCount();
    // Must be announced before rs_ grows: with 100 rows held and 50 read, rows 100 to 149 are
    // inserted.
    beginInsertRows({}, first, first + n - 1);
    for (const QVariantList &row : page.rows.rows())
        rs_.addRow(row);
    // Padding first keeps the new colours beside their own rows. With 100 rows held, 50 read and
    // 10 colours given, the list goes to 100, then 110, then 150.
    colours_.resize(first);
    colours_ += page.colours;
    colours_.resize(first + n);
    endInsertRows();
}

QString RecordsetModel::cellText(int row, int column) const
{
    if (empty_ || row < 0 || row >= rs_.RecordCount() || column < 0 || column >= rs_.fieldCount())
        return {};
    const QVariant v = rs_.valueAt(row, column);
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        const db::StoredDateTime dt = db::storedDateTime(v);
        // Dates up to the end of 1900 show as blank.
        if (!dt.valid || dt.date.year() <= 1900)
            return {};
        return db::listDateText(dt.date, dt.time, false);
    }
    case QMetaType::QString: {
        // Dates stored as text ("yyyy-MM-dd HH:mm:ss") show as dates.
        const QString s = v.toString();
        // The stored form is 19 characters long; a text of that length that is no valid date shows
        // unchanged.
        if (s.size() == 19) {
            const db::StoredDateTime dt = db::storedDateTime(v);
            if (dt.valid)
                return dt.date.year() <= 1900 ? QString() : db::listDateText(dt.date, dt.time, false);
        }
        return s;
    }
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return db::valueText(v);
    }
}

void RecordsetModel::setRowColour(int row, const QColor &colour)
{
    if (row < 0 || row >= rowCount())
        return;
    if (colours_.size() < rowCount())
        colours_.resize(rowCount());
    colours_[row] = colour;
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)), {Qt::BackgroundRole});
}

QColor RecordsetModel::rowColour(int row) const { return row >= 0 && row < colours_.size() ? colours_[row] : QColor(); }

void RecordsetModel::setRowColours(const QVector<QColor> &colours)
{
    // The list may be shorter than the rows; rowColour answers an invalid colour past its end.
    colours_ = colours;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int RecordsetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return empty_ ? 1 : rs_.RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(headers_.size());
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return cellText(index.row(), index.column());
    case Qt::BackgroundRole: {
        const QColor c = rowColour(index.row());
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor c = rowColour(index.row());
        // A coloured row has black text whatever the palette; other rows keep the view's own
        // colour.
        return c.isValid() ? QVariant(QBrush(Qt::black)) : QVariant();
    }
    default: return {};
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < headers_.size() ? QVariant(headers_[section]) : QVariant();
    // Row numbers start at 1.
    return section + 1;
}

} // namespace ui
