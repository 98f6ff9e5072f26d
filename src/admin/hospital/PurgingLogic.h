#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}

namespace admin {

// A claim of the purging list, as the listing procedure returns it.
struct PurgeRow {
    QString marked; // "*" when tagged for purging
    QString idNum;
    QString hospNum;
    QString fullName;
    QString confinement;
};

// "Purging" (frmPurging) without a window: the claims of a purge category and period, tagging
// and untagging one claim, and removing tagged claims for good. Every command that writes asks
// for the supervisor's access code first (validate), then its question, then writes.
class PurgingLogic {
public:
    explicit PurgingLogic(db::Connection &c);

    // The purge categories in the order of the list, and the code each passes to the server.
    static const QStringList &categories();
    static int categoryCode(int position);

    // Start Search: the category at `position` (none chosen: the last one searched) for the
    // period and the last name (as typed); "No record found." when nothing is listed.
    void search(int position, const QDate &start, const QDate &end, const QString &lastName);
    // The listing again with the last search's category, period and name.
    void Load_Marked();
    const QVector<PurgeRow> &rows() const { return rows_; }
    int PurgeType() const { return purgeType_; }

    // Tags the claim of the row, or untags it when it is tagged (the mark shows the new state; the
    // list is not read again). False when nothing was written.
    bool tag(int row);
    // Removes the claim of the row when it is tagged, then lists again.
    void deleteRow(int row);
    // Removes every tagged claim of the list in one transaction, then lists again. Answers the
    // number removed.
    int deleteAll();

    // The supervisor check of a command (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;
    // Removes one tagged claim (payments::AdditionalOps().PurgeData by default): true when it was
    // removed, false when it was no longer tagged.
    std::function<bool(const QString &idNum)> purge;
    // The signed-in user's employee code.
    std::function<QString()> employee;

private:
    db::Connection &c_;
    QVector<PurgeRow> rows_;
    int purgeType_ = 0;
    QDate start_, end_;
    QString name_;
};

} // namespace admin
