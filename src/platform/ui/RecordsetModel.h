#pragma once
#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

namespace ui {

// A read-only table model over a db::Recordset, so that a list grid shows the rows a statement
// returned, column for column, without copying them into cells. Dates show as "MM/dd/yyyy"
// (with the time when it is not midnight and the column asks for it), texts as stored.
//
// Without a recordset (or with an empty one) the model shows the header of a format string
// ("Patient Name     |Admitted   |...") and one empty row, as the lists do when nothing matched.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject *parent = nullptr);

    // Shows the recordset's rows; the headers are its column names. Row colours are cleared.
    void setRecordset(const db::Recordset &rs);
    // Shows the format string's header with one empty row.
    void setEmpty(const QString &formatString);
    bool isEmptyList() const { return empty_; }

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

private:
    db::Recordset rs_;
    bool empty_ = true;
    QStringList headers_;
    QVector<int> widths_;
    QVector<QColor> colours_;
};

} // namespace ui
