/*
 * Reads the claims transmitted on a date and stamps the ticked ones with the date they were
 * received. loadReceipt() takes the rows and their receipt records together, toggle() and
 * selectAll() change the mark cell, and save() compares the marked claims with those records
 * before writing. A save that succeeds, or that finds changed rows, ends by loading the list
 * again, so loadReceipt() must have set the date and type first.
 */
#include "claims/transmittal/ViewTransmittalLogic.h"

#include "claims/transmittal/PHICReceivedLogic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace claims::transmittal {

namespace {
QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }
} // namespace

QVector<ListRow> ViewTransmittalLogic::read(const QDate &first, const QDate &last, const QString &mode, const QString &type)
{
    return rowsOf(c_.call(QStringLiteral("Medicare..Medic_GetClaimsTransmitted"), {mdy(first), mdy(last), mode, type}));
}

void ViewTransmittalLogic::loadReceipt(const QDate &date, const QString &type)
{
    date_ = date;
    type_ = type;
    // The list and its claims' receipts as they stand at one moment: what a save is checked against.
    c_.readTransaction([&] {
        rows_ = read(date, date, QStringLiteral("5"), type);
        QStringList ids;
        // Rows without an admission number have no receipt to compare, so they are left out of the
        // lookup.
        for (const ListRow &row : std::as_const(rows_))
            if (!row.cell(AdmNo).isEmpty())
                ids << row.cell(AdmNo);
        shown_.clear();
        for (const db::ShownRecord &r : receiptRecords(c_, ids))
            shown_.insert(r.key, r);
    });
    // layout() calls rows_.last(), which needs at least one row. Ten empty cells cover columns 0
    // to 9, up to Mark.
    if (rows_.isEmpty())
        rows_ << ListRow{QStringList(10, QString()), false};
    layout();
}

void ViewTransmittalLogic::layout()
{
    for (ListRow &row : rows_) {
        row.set(Mark, QStringLiteral("0"));
        if (!showReceived_)
            row.hidden = row.cell(AlreadyReceived) == QLatin1String("1");
    }
    // Added after the loop, so this row is never hidden. Its mark cell is empty rather than "0",
    // which marked() also reads as not ticked.
    if (rows_.last().cell(AlreadyReceived) == QLatin1String("1"))
        rows_ << ListRow{QStringList(10, QString()), false};
}

void ViewTransmittalLogic::setShowReceived(bool on)
{
    showReceived_ = on;
    for (ListRow &row : rows_)
        if (row.cell(AlreadyReceived) == QLatin1String("1"))
            row.hidden = !on;
}

bool ViewTransmittalLogic::completeRow(int row) const
{
    if (row < 0 || row >= rows_.size())
        return false;
    // Either an admission number or a patient name makes a row count as a claim. The range check
    // above lets callers pass -1.
    return !rows_[row].cell(AdmNo).isEmpty() || !rows_[row].cell(PatientName).isEmpty();
}

void ViewTransmittalLogic::toggle(int row)
{
    if (!completeRow(row))
        return;
    rows_[row].set(Mark, marked(row) ? QStringLiteral("0") : QStringLiteral("1"));
}

void ViewTransmittalLogic::selectAll(bool on)
{
    for (int r = 0; r < rows_.size(); ++r)
        if (!rows_[r].hidden && completeRow(r))
            rows_[r].set(Mark, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ViewTransmittalLogic::isRefiled(const QString &idNum)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT TagRefiled, PHICReceived FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    // Column 0 is TagRefiled by the order of the SELECT, so the two must change together.
    return rs.RecordCount() > 0 && rs.valueAt(0, 0).toInt() == 1;
}

int ViewTransmittalLogic::save(const QDateTime &received)
{
    // The ticked claims, checked against their receipts as the list showed them.
    QStringList ids;
    db::ShownRows shown;
    for (int r = 0; r < rows_.size(); ++r) {
        // A received row ticked while shown keeps its mark when setShowReceived(false) hides it,
        // so the hidden flag is tested here too.
        if (!marked(r) || rows_[r].hidden)
            continue;
        ids << rows_[r].cell(AdmNo);
        if (const auto it = shown_.constFind(claimKey(ids.last())); it != shown_.constEnd())
            shown << *it;
    }
    db::LoadedRows check = transmittal::receiptRows(ids.size() == 1 ? QStringLiteral("the receipt of claim %1").arg(ids.first().trimmed())
                                                       : QStringLiteral("the receipt of the ticked claims"),
                                       ids, shown);
    int written = 0;
    try {
        check.save(c_, [&] {
            for (const QString &id : std::as_const(ids)) {
                // A time of 14:05:09.250 is stored as 14:05:09 in PHICReceived, but as 00:00 of
                // that day in PHICRefiledReceived.
                if (isRefiled(id))
                    c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICRefiledReceived = ? WHERE IDNum = ?"),
                               {QDateTime(received.date(), QTime(0, 0)), id});
                else
                    c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICReceived = ? WHERE IDNum = ?"),
                               {QDateTime(received.date(), QTime(received.time().hour(), received.time().minute(), received.time().second())), id});
                ++written;
            }
        });
    } catch (const db::RowsChangedError &) {
        // The list as stored now; the ticks stay on the claims whose receipt did not change.
        loadReceipt(date_, type_);
        // Must follow the reload, which clears the marks and refreshes shown_. The local copy
        // still holds the earlier receipts, so the two can be compared. The rethrow leaves telling
        // the user to the caller.
        tickUnchanged(rows_, AdmNo, Mark, shown, shown_);
        throw;
    }
    loadReceipt(date_, type_);
    return written;
}

} // namespace claims::transmittal
