#pragma once
#include "platform/ui/GridModel.h"
#include "platform/db/Money.h"
#include "platform/suite/OpenedClaim.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace db {
class Connection;
}

// The window-free logic of frmManualComputation: the clerk spreads a claim's case-rate package
// by hand over its billed items, one revenue centre at a time. Each allocated item is one row of
// Medicare..tbmedsoa, keyed by claim, revenue centre, item and location. The dialog hands nothing
// back: the computation re-reads those rows.
namespace claims::computation::dialogs {

class ManualAllocation {
public:
    // Columns of the allocation grid (row 0 is the header).
    enum Column {
        ColMarker = 0,
        ColItem = 1,
        ColDescription = 2,
        ColPhic = 3,
        ColLocation = 4,
        ColAmount = 5,
        ColGross = 6,
        ColSpare = 7,
        ColSenior = 8,
        ColInitialSenior = 9,
        ColumnCount = 10
    };

    ManualAllocation(db::Connection &connection, QString employeeCode);

    // Set by the opener before the dialog opens.
    QString IdNum;
    QString PatientType;                      // kept only
    QString PackageID = QStringLiteral("1"); // "1": no package
    QString PackageIDSecondary;              // kept only
    QString Package;
    shared::Money PackageAmount;

    // The workstation's date of the stored rows (today unless a test fixes it).
    QDate workstationDate;
    // The access-code dialog of Recompute; answers whether the user was validated. Unset: always.
    std::function<bool(const QString &remarks)> validateUser;

    // Opening: the revenue centres, the package check (the question about a changed package),
    // the labels, the first centre's items.
    void open();

    struct RevenueCentre {
        QString code, name;
    };
    const QVector<RevenueCentre> &revenueCentres() const { return centres_; }
    int currentCentre() const { return centre_; }
    QString currentRevenue() const;
    // A click on a revenue centre: its items replace the grid (none: the grid is emptied, so no
    // row of the centre left can be saved under the new one).
    void selectCentre(int index);

    ui::GridModel &grid() { return grid_; }
    const ui::GridModel &grid() const { return grid_; }
    int itemCount() const { return grid_.Rows() - 1; }

    // Labels.
    QString packageName() const { return packageName_; }
    QString packageAmountText() const { return PackageAmount.plainText(); }
    QString allocatableText() const { return allocatable_; }
    QString totalText() const { return SumPHICAmount().format(u"#######0.00"); }
    bool seniorLabelVisible() const { return seniorVisible_; }
    // The row's legend: the item came with a senior citizen discount.
    bool hasSeniorMarker(int row) const;

    // The editor's key filter: digits, Backspace, character 127, one ".", Enter.
    static bool acceptsKey(const QString &editorText, QChar key);
    // The editor's text, copied into the amount cell as typed.
    void setAmountText(int row, const QString &text);
    // Enter on a row: the item's amount as ceiling, a blank becomes "0.00", then the row is stored.
    // False when the store was refused ("Insufficient allocatable amount!").
    bool enter(int row);
    // Leaving a cell: a blank amount becomes "0.00".
    void leaveRow(int row);
    // Auto Allocate: every item's amount into its cell; nothing stored.
    void autoAllocate();
    // Double-click: the 20 % senior citizen discount on or off (not on an item billed with one).
    void toggleSenior(int row);

    // Stores one row (Enter, Exit): the claim's other stored amounts plus this row must stay
    // within the package amount, checked and written in one transaction. False when refused.
    bool SaveCurrentAllocation(int row);
    // Save: every row of the centre, or none when the centre's amounts (each within its item's
    // amount) and the other centres' stored amounts exceed the package amount; one transaction.
    // False when refused.
    bool Save();
    // Exit: stores the current row without the ceiling, whatever the answer.
    void Exit(int row);
    // Recompute: the access code, then the claim's whole allocation deleted, under the claim's
    // check as a store. True when deleted (the dialog then closes).
    bool Recompute();

    shared::Money SumPHICAmount() const;
    shared::Money allocatable() const;

    // The claim as the opener showed it (the computation window): the stores go through it, so
    // the opener's next save still does. Without one, the claim counts as opened when a centre's
    // rows are loaded. A store after another save of the claim is refused with the one "claim
    // changed" message and the rows are loaded again.
    void shareOpenedClaim(suite::OpenedClaim *claim) { shared_ = claim; }

private:
    // A store refused by the package amount, thrown inside the transaction so nothing is counted.
    struct Insufficient {};
    // Runs `writes` under the claim's lock and check; false when refused (`insufficient` set) or
    // when the claim changed (told, rows loaded again).
    bool storeUnderClaim(const std::function<void()> &writes, bool *insufficient = nullptr);
    void LoadPackageInfo();
    void LoadRevenueItems(const QString &revenue);
    void ShowAllocatableAmount();
    void ceiling(int row);
    shared::Money cellAmount(int row, int col) const;
    QString dateText() const;

    db::Connection &c_;
    QString employee_;
    QVector<RevenueCentre> centres_;
    int centre_ = -1;
    ui::GridModel grid_;
    QString packageName_;
    QString allocatable_ = QStringLiteral("0");
    bool seniorVisible_ = false;
    suite::OpenedClaim own_;
    suite::OpenedClaim *shared_ = nullptr; // the opener's, when it shared one
    suite::OpenedClaim &opened() { return shared_ ? *shared_ : own_; }
};

} // namespace claims::computation::dialogs
