#pragma once
#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

#include <memory>

namespace ui {

// The rows of a long list, handed over a page at a time in the list's order.
class RowPager {
public:
    virtual ~RowPager() = default;
    struct Page {
        db::Recordset rows;       // the list's columns only
        QVector<QColor> colours;  // one per row (an invalid colour: none)
    };
    // The next rows of the list, at most `limit`; fewer means the list has ended. May throw db::Error.
    virtual Page next(int limit) = 0;
    // The number of rows of the whole list. May throw db::Error.
    virtual int count() = 0;
};

// A read-only table model over a db::Recordset, so that a list grid shows the rows a statement
// returned, column for column, without copying them into cells. Dates show as "MM/dd/yyyy"
// (with the time when it is not midnight and the column asks for it), texts as stored.
//
// Without a recordset (or with an empty one) the model shows the header of a format string
// ("Patient Name     |Admitted   |...") and one empty row, as the lists do when nothing matched.
//
// A long list comes through a pager: the model holds the rows read so far and reads the next page
// when the view scrolls to its end (canFetchMore / fetchMore), so a list shows its first rows at
// once and holds only what was scrolled through, however long it is.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject *parent = nullptr);

    // Rows a page holds: a screenful and a half of the tallest list.
    static constexpr int kPageSize = 100;

    // Shows the recordset's rows; the headers are its column names. Row colours are cleared.
    void setRecordset(const db::Recordset &rs);
    // Shows the first page of the pager's rows, or the format string's header and one empty row
    // when the list has none. A failing first page throws (db::Error) and leaves the model empty.
    void setPager(std::unique_ptr<RowPager> pager, const QString &emptyFormatString);
    // Shows the format string's header with one empty row.
    void setEmpty(const QString &formatString);
    bool isEmptyList() const { return empty_; }
    // Takes one row out of the rows shown (a claim leaving its list); the list is not read again.
    void removeListRow(int row);
    // Leaves the header and one empty row; the list is not read again.
    void clearList();
    // The number of rows of the whole list: the pager's own count (asked once per fill), or the
    // recordset's rows.
    int RecordCount();

    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    const db::Recordset &recordset() const { return rs_; }
    // The text of a cell as the grid shows it ("" outside the rows).
    QString cellText(int row, int column) const;
    // Header widths of the format string, in characters (its blanks set each width).
    const QVector<int> &formatWidths() const { return widths_; }

    // Paints every cell of a row (an invalid colour clears it).
    void setRowColour(int row, const QColor &colour);
    QColor rowColour(int row) const;
    void setRowColours(const QVector<QColor> &colours);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Splits a format string into its trimmed headers.
    static QStringList formatHeaders(const QString &formatString);

signals:
    // A page after the first could not be read; the list keeps the rows it has.
    void fetchFailed(const QString &message);

private:
    void showEmpty(const QString &formatString);

    std::unique_ptr<RowPager> pager_;
    bool more_ = false;
    int count_ = -1;
    db::Recordset rs_;
    bool empty_ = true;
    QStringList headers_;
    QVector<int> widths_;
    QVector<QColor> colours_;
};

} // namespace ui
