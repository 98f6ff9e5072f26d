#include "platform/ui/RecordsetModel.h"

#include <QBrush>
#include <QDateTime>

namespace ui {

RecordsetModel::RecordsetModel(QObject *parent) : QAbstractTableModel(parent) {}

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
    rs_ = rs;
    empty_ = rs.RecordCount() < 1;
    if (!empty_)
        headers_ = rs.columns();
    colours_.clear();
    endResetModel();
}

void RecordsetModel::setEmpty(const QString &formatString)
{
    beginResetModel();
    rs_ = db::Recordset();
    empty_ = true;
    headers_ = formatHeaders(formatString);
    widths_.clear();
    for (const QString &part : formatString.split(QLatin1Char('|')))
        widths_ << int(part.size());
    colours_.clear();
    endResetModel();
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
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid() || dt.date().year() <= 1900)
            return {};
        return dt.date().toString(QStringLiteral("MM/dd/yyyy"));
    }
    case QMetaType::QString: {
        // Dates stored as text ("yyyy-MM-dd HH:mm:ss") show as dates.
        const QString s = v.toString();
        if (s.size() == 19 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-') && s[10] == QLatin1Char(' ') && s[13] == QLatin1Char(':')) {
            const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (dt.isValid())
                return dt.date().year() <= 1900 ? QString() : dt.date().toString(QStringLiteral("MM/dd/yyyy"));
        }
        return s;
    }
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
    return section + 1;
}

} // namespace ui
