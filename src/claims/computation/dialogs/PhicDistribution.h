#pragma once
#include "claims/computation/ComputationSiteRules.h"
#include "platform/db/Money.h"
#include "platform/suite/OpenedClaim.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace db {
class Connection;
}

// The window-free logic of the PhilHealth amount distribution dialogs: frmPHICAmountNew (the one
// the computation windows open) and the older frmPHICAmount (opened by nothing, kept as a profile).
// It loads the claim's compensable items and the three category budgets, spreads each budget
// greedily over its items, takes typed shares, stores them, and says which report prints Part 3
// and 4 of the claim form.
namespace claims::computation::dialogs {

enum class DistributionProfile {
    Current, // frmPHICAmountNew: option buttons, amount-left check, closing question
    Older    // frmPHICAmount: category list, no amount-left check, closes after saving
};

// Categories of the search: 0 All, 1 Drugs, 2 X-ray/Lab./Others, 3 OR; -1 none chosen.
enum class DistributionCategory { None = -1, All = 0, Drugs = 1, Others = 2, OR = 3 };

struct DistributionItem {
    QString revenue;
    QString itemId;
    QString description;
    QString quantity;
    shared::Money amount;
    QString refNum;   // the charge's reference number: two charges of one item are two rows
    QString category; // "2", "3", "4"; anything else belongs to no category
    shared::Money phic;
    QString type; // "DRUGS", "XLO", "OR", or what the item query gave
};

class PhicDistribution {
public:
    // The site's rules come from the window that opens the dialog.
    PhicDistribution(db::Connection &connection, const ComputationSiteRules &site, DistributionProfile profile);

    DistributionProfile profile() const { return profile_; }
    QString IdNum;

    // The filter and mode of Medic_GetCompensablePHIC for a category under this profile.
    QPair<QString, QString> itemQueryArguments(DistributionCategory category) const;

    // The dialog's load: the refresh with "All"; a claim already distributed (current profile)
    // opens with Save offered and Distribute withheld.
    void load();
    // The category refresh: reloads the items (an empty result empties the grid, so no stale
    // rows are saved under the claim), the budgets and their texts; Distribute becomes the only
    // command, also on a claim distributed before, so the clerk can distribute it again.
    void refresh(DistributionCategory category);

    const QVector<DistributionItem> &items() const { return items_; }
    shared::Money budget(const QString &category) const;
    QString budgetText(const QString &category) const; // "0.00"-style, "" before a budget row

    // The greedy pass: each category's items paid in full in grid order while they fit, the first
    // that does not fit gets what is left (none below 0.00), the later ones 0.00.
    void Distribute();

    // Enter in the PHIC cell: the typed text read as an amount (grouped "1,250.50" is 1,250.50;
    // blanks inside are ignored), then the row's category totalled. A text that is not an amount,
    // or a negative one, leaves the row's share as it was: the answer is the refusal naming the cell (empty when the
    // share was taken).
    QString enterPhic(int row, const QString &text);
    // The category amount, its items' total and the amount left, for the row last totalled.
    void ComputeAmount(int row);
    bool amountsShown() const { return lastTotalled_ >= 0 || amountsShown_; }
    shared::Money totalCompensable() const { return total_; }
    shared::Money amountLeft() const { return left_; }

    bool distributeEnabled() const { return distributeEnabled_; }
    bool saveEnabled() const { return saveEnabled_; }

    // Save: access code (when the hospital asks for one), the amount-left check (current profile,
    // every site but TWEP), then every item row (by claim, item, revenue and reference number)
    // and Medic_SavePHICSOANew in one transaction, the allocatable check inside it.
    // A claim saved elsewhere since the items were loaded is not saved over: the clerk is told,
    // the items are loaded again, and the answer is ClaimChanged.
    enum class SaveResult { Refused, AmountLeft, Saved, ClaimChanged };
    SaveResult Save(const QString &employeeCode);
    // The claim as the opener showed it (the computation window): the save goes through it, so the
    // opener's next save still does. Without one, the claim counts as opened at each refresh.
    void shareOpenedClaim(suite::OpenedClaim *claim) { shared_ = claim; }
    // The access-code dialog; answers whether the user was validated. Unset: always validated.
    std::function<bool(const QString &remarks)> validateUser;

    // Part 3 & 4: the report code to ask of frmView (2 or 61), and whether ReportType is set to 1.
    struct ReportChoice {
        int whatReport = 2;
        bool reportTypeOne = false;
    };
    ReportChoice reportChoice() const;

    // Part 3 & 4: runs Save and, only when it completed, answers what frmView is given.
    struct Part34Request {
        ReportChoice choice;
        QString totalDeduction; // "###,###,##0.00" of TotalMedicare, "" when 0 or no row
        QString totalPF;
    };
    std::optional<Part34Request> Part34(const QString &employeeCode);

    // After a completed save: the current profile asked "Do you want to exit?" and got Yes, or
    // the older profile (which always closes).
    bool closeRequested() const { return closeRequested_; }

private:
    // Throws "Insufficient allocatable amount!" when a category's stored shares exceed its budget.
    void checkAllocatable();
    db::Connection &c_;
    ComputationSiteRules site_;
    DistributionProfile profile_;
    suite::OpenedClaim own_;
    suite::OpenedClaim *shared_ = nullptr; // the opener's, when it shared one
    suite::OpenedClaim &opened() { return shared_ ? *shared_ : own_; }
    DistributionCategory shown_ = DistributionCategory::All;
    QVector<DistributionItem> items_;
    shared::Money budgets_[3];
    QString budgetTexts_[3];
    bool distributeEnabled_ = true;
    bool saveEnabled_ = false;
    bool amountsShown_ = false;
    bool closeRequested_ = false;
    int lastTotalled_ = -1;
    shared::Money total_;
    shared::Money left_;
};

} // namespace claims::computation::dialogs
