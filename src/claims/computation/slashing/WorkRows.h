#pragma once
// The slashing work rows of a claim: every statement the three slashing screens run against
// Medic_DumpCompensable, Medic_Compensable and Medic_DumpCharges, and the clean-up deletes of
// the computation windows that open them. A change of several statements runs in one
// transaction: it is written whole or, on an error (thrown as db::Error), not at all.
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/suite/OpenedClaim.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace claims::slashing {

// One billed item as the item procedures return it (result column n = grid column n).
struct Item {
    QString code;        // 1
    QString description; // 2
    shared::Money amount; // 3
    QString revenueId;   // 4
    double quantity = 0; // 5
    QString position;    // 6: "1" room and board, "2" drugs, "3" x-ray/lab/others, "4" OR
    QString flag;        // 7: "1" slashed, "0" compensable
    QString chargeDate;  // 8: passed on to the insert
    QString location;    // 10: "20" the pharmacy
    QString refNum;      // 11
    QString user;        // 13: the user of the item's work row, when it has one

    bool slashed() const { return flag.trimmed() == QLatin1String("1"); }
    bool pharmacy() const { return location.trimmed() == QLatin1String("20"); }
    static Item fromRow(const db::Recordset &rs, int row);
    static QVector<Item> fromRecordset(const db::Recordset &rs);
};

// The department of the department screen.
enum class Department { Billing, Pharmacy, Other };

class WorkRows {
public:
    explicit WorkRows(db::Connection &connection);

    // --- Reads ---
    db::Recordset items(const QString &claim, const QString &user);                          // Medic_GetCompensable
    db::Recordset savedRows(const QString &claim, const QString &user);                      // Medic_GetLoadCompensable, one user
    db::Recordset savedRowsOfEveryUser(const QString &claim);                                // Medic_GetLoadCompensable, no user
    db::Recordset search(const QString &claim, const QString &user, const QString &categoryCode); // Medic_GetSearchCompensable, "2".."5"
    db::Recordset searchByIndex(const QString &claim, const QString &user, int index);       // Medic_SearchCompensable, 0 all, 1..4
    db::Recordset departmentItems(const QString &claim, Department department, bool refreshed); // Medic_GetNewCompensable / ..CompensableNew
    db::Recordset lateCharges(const QString &claim, const QString &user, const QString &cutOff); // Medic_GetLateCompensable

    bool hasWorkRows(const QString &claim, const QString &user);
    // The SlashedDate of the user's first work row ("yyyy-MM-dd HH:mm:ss"; now when it has none);
    // no value when the user has no work row.
    std::optional<QString> slashedDate(const QString &claim, const QString &user);
    // The user of the claim's saved computation (tbMedActual), when one is saved.
    std::optional<QString> savedComputationUser(const QString &claim);
    // What a window of `clerk` in the computation shows of the claim's slashing, for its stale-save
    // check: the claim's compensable rows, the clerk's own work rows and those of the clerk whose
    // computation of the claim is saved (which a screen shows in viewing mode, and the computation
    // when the clerk has none); with `everyClerk` (the department's screens) every clerk's.
    suite::SlashingShown shownTo(const QString &claim, const QString &clerk, bool everyClerk);
    bool hasDumpCharges(const QString &claim, const QString &user);
    // The slashed insurer amount of a category over the claim's dump-charge rows (every user's).
    shared::Money phicAmountOfCategory(const QString &claim, const QString &position);

    // --- Writes, each whole or not at all ---
    // The claim as the screen showed it: with one set, every write below takes the claim's lock,
    // is refused with suite::ClaimChangedError when the claim was saved elsewhere since, and
    // counts as a save of the claim. Without one, the writes run unchecked.
    void setOpenedClaim(suite::OpenedClaim *claim) { opened_ = claim; }
    // Runs `writes` in one transaction, under that check when a claim is set.
    void write(const std::function<void()> &writes);
    // ACTIVATE: one work row per item for `user` (department screen: the item's own user for a
    // drug row that carries one). An item that already has its row keeps it, flags included.
    void insertItems(const QString &claim, const QString &user, const QVector<Item> &items, const QString &caseType, const QString &medType,
                     bool department, const std::function<void(int)> &progress = {});
    // The claim's compensable rows rebuilt from the user's work rows (base screen).
    void rebuildCompensable(const QString &claim, const QString &user);
    // The department screen's computation: compensable rows from every user's rows, then the
    // dump-charge rows.
    void rebuildDepartment(const QString &claim);
    // Base toggle: the user's row of the item flagged, then the compensable rows rebuilt. Refused
    // (suite::ClaimChangedError, nothing written) when the row is gone.
    void setFlag(const QString &claim, const QString &user, const Item &item, bool slashed);
    // Department toggle: every user's row of the item flagged with its allowed quantity and
    // amount (all of it when compensable, nothing when slashed), then the department rebuild.
    // Refused so too when the item has no row left.
    void setDepartmentFlag(const QString &claim, const Item &item, bool slashed);
    // Late-charges Save: each item's flag and allowed values for the user, keyed by the item's
    // code, revenue and reference number.
    void saveLateCharges(const QString &claim, const QString &user, const QVector<Item> &items);
    // Every item's stored flag made equal to its row's (SaveItemized), without a rebuild.
    void saveFlags(const QString &claim, const QString &user, const QVector<Item> &items);
    // Late-charges Recompute: the user's work rows of the claim deleted.
    void deleteUserRows(const QString &claim, const QString &user);

    // --- Clean-up by the openers ---
    // Base and late-charges screens before opening (refresh): the signed-in user's rows only.
    void deleteForRefresh(const QString &claim, const QString &user) { deleteUserRows(claim, user); }
    // Department screen before opening (refresh): the department's rows of every user.
    void deleteDepartmentRows(const QString &claim, Department department);
    // A computation window's load without a saved computation: with `SlashingForm` "1" the
    // user's work rows and the claim's compensable rows, with "3" the user's work rows only.
    void cleanUpOnLoad(const QString &claim, const QString &user, const QString &slashingForm);

    // --- Pharmacy entry ---
    QString caseType(const QString &claim); // "" when none is stored
    void storeCaseType(const QString &claim, const QString &caseType);

private:
    void rebuildDepartmentRows(const QString &claim);
    db::Connection &c_;
    suite::OpenedClaim *opened_ = nullptr;
};

} // namespace claims::slashing
