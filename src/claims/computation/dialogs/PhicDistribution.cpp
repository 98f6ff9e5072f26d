/*
 * Holds a claim's items and category budgets in memory while shares are assigned, and writes them
 * back in one step. The caller sets IdNum first; load or refresh then reads the rows and budgets
 * from the database. Distribute and enterPhic change the shares of the loaded rows in memory, and
 * ComputeAmount derives the total and the amount left that Save looks at. Save stores the loaded
 * rows and reads the claim again after a conflict, and Part34 builds on a completed Save to choose
 * the report.
 */
#include "claims/computation/dialogs/PhicDistribution.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/PackageLookups.h"

#include <QRegularExpression>

namespace claims::computation::dialogs {

using shared::Money;

namespace {

// Maps the codes "2", "3" and "4" to 0, 1 and 2, the index shared by the word, column and budget
// arrays. Any other code gives -1, which must be tested before it is used as an index.
int categoryIndex(const QString &code)
{
    if (code == QLatin1String("2")) return 0;
    if (code == QLatin1String("3")) return 1;
    if (code == QLatin1String("4")) return 2;
    return -1;
}

// Both arrays follow the order of categoryIndex, so entry 1 of each belongs to code "3".
const char *const kTypeWords[3] = {"DRUGS", "XLO", "OR"};
const char *const kBudgetColumns[3] = {"MedDrug", "MedOthers", "MedOR"};

} // namespace

// The connection is kept by reference and must outlive this object; the site rules are copied.
PhicDistribution::PhicDistribution(db::Connection &connection, const ComputationSiteRules &site, DistributionProfile profile)
    : c_(connection), site_(site), profile_(profile)
{
}

// The filter is the category code, empty for All. The mode repeats the code, except that All sends
// "1" and the older profile sends "2" for Others and OR as well. None gives two empty texts.
QPair<QString, QString> PhicDistribution::itemQueryArguments(DistributionCategory category) const
{
    const bool older = profile_ == DistributionProfile::Older;
    switch (category) {
    case DistributionCategory::All: return {QString(), QStringLiteral("1")};
    case DistributionCategory::Drugs: return {QStringLiteral("2"), QStringLiteral("2")};
    case DistributionCategory::Others: return {QStringLiteral("3"), older ? QStringLiteral("2") : QStringLiteral("3")};
    case DistributionCategory::OR: return {QStringLiteral("4"), older ? QStringLiteral("2") : QStringLiteral("4")};
    case DistributionCategory::None: break;
    }
    return {QString(), QString()};
}

void PhicDistribution::refresh(DistributionCategory category)
{
    // Kept so that Save can reload the same category after a claim conflict.
    shown_ = category;
    if (!shared_) // the items below (the claim's compensable rows) are what a save may write over
        own_.open(c_, IdNum, suite::SlashingShown{.claimsSlashing = true});
    distributeEnabled_ = true;
    saveEnabled_ = false;

    const auto [filter, mode] = itemQueryArguments(category);
    const db::Recordset rs = c_.call(QStringLiteral("Medic_GetCompensablePHIC"), {IdNum, filter, mode});
    // Shares not yet saved are lost here. The list is emptied after the query has answered, so a
    // query that throws leaves the old rows in place.
    items_.clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        DistributionItem it;
        it.revenue = rs.valueAt(r, 0).toString().trimmed();
        it.itemId = rs.valueAt(r, 1).toString().trimmed();
        it.description = rs.valueAt(r, 2).toString();
        it.quantity = rs.valueAt(r, 3).toString();
        it.amount = Money::fromVariant(rs.valueAt(r, 4));
        it.refNum = rs.valueAt(r, 5).toString().trimmed();
        it.category = rs.valueAt(r, 6).toString().trimmed();
        it.phic = Money::fromVariant(rs.valueAt(r, 7));
        const int k = categoryIndex(it.category);
        // A known code gets its fixed word; for any other code the type comes from the query's
        // ninth column.
        it.type = k >= 0 ? QString::fromLatin1(kTypeWords[k]) : rs.valueAt(r, 8).toString();
        items_.push_back(it);
    }

    const db::Recordset actual = c_.open(QStringLiteral("SELECT MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    if (!actual.isEmpty()) {
        for (int k = 0; k < 3; ++k) {
            budgets_[k] = Money::fromVariant(actual.valueAt(0, QString::fromLatin1(kBudgetColumns[k])));
            budgetTexts_[k] = budgets_[k].format(u"#######0.00");
        }
    }
}

void PhicDistribution::load()
{
    refresh(DistributionCategory::All);
    // This has to follow refresh, which sets both flags the other way round.
    if (profile_ == DistributionProfile::Current && shared::IsDistribute(IdNum)) {
        distributeEnabled_ = false;
        saveEnabled_ = true;
    }
}

Money PhicDistribution::budget(const QString &category) const
{
    const int k = categoryIndex(category);
    return k >= 0 ? budgets_[k] : Money();
}

QString PhicDistribution::budgetText(const QString &category) const
{
    const int k = categoryIndex(category);
    return k >= 0 ? budgetTexts_[k] : QString();
}

// Spreads each budget over its rows in list order. With a budget of 100.00 and amounts of 60.00,
// 50.00 and 20.00, the first row gets 60.00 and leaves 40.00, the second gets those 40.00 and the
// third gets 0.00. Rows without a known category keep the share they had. The total and the amount
// left are not touched here; ComputeAmount sets them.
void PhicDistribution::Distribute()
{
    // The pass uses up copies, because ComputeAmount later subtracts the shares from the whole
    // budgets.
    Money remaining[3] = {budgets_[0], budgets_[1], budgets_[2]};
    for (DistributionItem &it : items_) {
        const int k = categoryIndex(it.category);
        if (k < 0)
            continue;
        Money &b = remaining[k];
        if (it.amount > b) {
            // A budget at or below zero gives a share of 0.00, so a negative budget never becomes
            // a negative share.
            it.phic = b.isPositive() ? b : Money();
            b -= it.phic;
        } else {
            it.phic = it.amount;
            b -= it.amount;
        }
    }
    distributeEnabled_ = false;
    saveEnabled_ = true;
}

QString PhicDistribution::enterPhic(int row, const QString &text)
{
    // A row outside the list changes nothing and answers the same empty text as a share that was
    // taken.
    if (row < 0 || row >= items_.size())
        return {};
    // Blanks, tabs and line feeds are ignored wherever they stand ("1 250" is 1,250.00).
    QString typed = text;
    typed.remove(QRegularExpression(QStringLiteral("\\s")));
    // Rows count from 0 here, while the cell name given in a refusal counts from 1.
    const QString cell = ui::cellName(QStringLiteral("PHIC"), items_[row].itemId, row + 1);
    // No share is negative; a share is taken to the centavo as typed (a third decimal refused).
    const auto share = ui::readAmount(typed, cell, ui::BlankIs::Zero, false);
    if (!share)
        return share.refusal;
    items_[row].phic = *share;
    ComputeAmount(row);
    return {};
}

// Totals the whole category the row belongs to, not the row alone. With a budget of 500.00 and
// shares of 200.00 and 250.00, the total is 450.00 and 50.00 is left. Shares above the budget make
// the amount left negative, which Save's test for zero stops as well.
void PhicDistribution::ComputeAmount(int row)
{
    amountsShown_ = true;
    lastTotalled_ = row;
    const QString code = row >= 0 && row < items_.size() ? items_[row].category : QString();
    const int k = categoryIndex(code);
    total_ = Money();
    // A row outside the list or without a known category shows 0.00 for both figures, so nothing
    // counts as left over.
    if (k < 0) {
        left_ = Money();
        return;
    }
    for (const DistributionItem &it : items_)
        if (it.category == code)
            total_ += it.phic;
    left_ = budgets_[k] - total_;
}

PhicDistribution::SaveResult PhicDistribution::Save(const QString &employeeCode)
{
    if (site_.isAllowUserVerification && validateUser && !validateUser(QStringLiteral("Save PHIC Amount")))
        return SaveResult::Refused;
    // The amount left belongs to the row last totalled, so the test covers that row's category.
    // Until a row has been totalled lastTotalled_ is -1 and the test is skipped.
    if (profile_ == DistributionProfile::Current && !site_.distributionLeavesAmount && lastTotalled_ >= 0
        && !left_.isZero()) {
        ui::Prompt::info(QStringLiteral("Unable to save succesfully! Please distribute the remaining amount left!"),
                                QStringLiteral("MESSAGE"));
        return SaveResult::AmountLeft;
    }
    // All rows and the statement of account stand or fall together; a distribution above the
    // claim's category budgets is refused, which rolls the rows back.
    try {
        opened().save(c_, [&] {
            // The loaded rows are all written, changed or not, and marked as distributed. COALESCE
            // lets a stored null reference number match the empty text that refresh reads for it.
            for (const DistributionItem &it : items_)
                c_.execute(QStringLiteral("UPDATE Medicare..Medic_Compensable SET PHICAmount = ?, isDistribute = 1 "
                                          "WHERE IDNum = ? AND Code = ? AND RevenueID = ? AND COALESCE(RefNum, '') = ? AND isCompensable = 0"),
                           {it.phic.toVariant(), IdNum, it.itemId, it.revenue, it.refNum});
            // Has to follow the updates, because it sums the shares as stored. Its exception
            // leaves the block before the statement of account is written.
            checkAllocatable();
            c_.call(QStringLiteral("Medic_SavePHICSOANew"), {IdNum, employeeCode});
        });
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // The dialog goes on with the claim as stored now, noted on its own (a retry goes
        // through); the window sharing the claim shows it again.
        if (shared_) {
            shared_->noteRefused();
            shared_ = nullptr;
        }
        // Has to come after shared_ is cleared, since refresh opens own_ only when no claim is
        // shared. The shares typed so far give way to the stored ones.
        refresh(shown_);
        return SaveResult::ClaimChanged;
    }
    // For the older profile the first test already decides, so the question is not shown.
    closeRequested_ = profile_ == DistributionProfile::Older
                      || ui::Prompt::yesNo(QStringLiteral("Successfully saved! Do you want to exit?"), QStringLiteral("MESSAGE"));
    return SaveResult::Saved;
}

// Checks the stored rows rather than items_, so rows that a category filter left out of the list
// count too. Position is the array index plus 2: index 0 compares the shares at position "2" with
// MedDrug.
void PhicDistribution::checkAllocatable()
{
    const db::Recordset budget = c_.open(QStringLiteral("SELECT MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {IdNum});
    const char *const columns[3] = {"MedDrug", "MedOthers", "MedOR"};
    for (int k = 0; k < 3; ++k) {
        // A claim without a budget row has a limit of 0.00, so any positive total is refused.
        const Money limit = budget.isEmpty() ? Money() : budget.money(QString::fromLatin1(columns[k]));
        const Money given = Money::fromVariant(c_.scalar(QStringLiteral("SELECT SUM(PHICAmount) FROM Medicare..Medic_Compensable "
                                                                        "WHERE IDNum = ? AND isCompensable = 0 AND Position = ?"),
                                                         {IdNum, QString::number(k + 2)}));
        if (given > limit)
            throw db::Error(QStringLiteral("Insufficient allocatable amount!"));
    }
}

// The order of the tests matters: a site that does not allow slashing gets report 2 before
// anything is looked up, and a site that goes by package never reaches the test for a distributed
// claim.
PhicDistribution::ReportChoice PhicDistribution::reportChoice() const
{
    if (!site_.isAllowDistributeSlashing)
        return {2, false};
    if (site_.distributionByPackage) {
        // The package test reads the dialog's own claim.
        if (shared::GetPackageID(IdNum) == QLatin1String("4"))
            return {2, true};
        return {61, false};
    }
    // When this holds, the answer is 2 whether or not the claim is distributed, and IsDistribute
    // is not called.
    const bool plain = profile_ == DistributionProfile::Current && site_.distributionPart34Plain;
    return {!plain && shared::IsDistribute(IdNum) ? 61 : 2, false};
}

// Saving comes first so that the report choice and the totals are read after the shares are
// stored. A refused access code, an amount left or a changed claim gives no request. Under the
// current profile the closing question is asked here too, as part of Save.
std::optional<PhicDistribution::Part34Request> PhicDistribution::Part34(const QString &employeeCode)
{
    if (Save(employeeCode) != SaveResult::Saved)
        return std::nullopt;
    Part34Request out;
    out.choice = reportChoice();
    const db::Recordset rs = c_.call(QStringLiteral("Medic_GetDeductionAndPF"), {IdNum});
    if (!rs.isEmpty()) {
        const auto text = [&](const char *column) {
            const Money m = Money::fromVariant(rs.valueAt(0, QString::fromLatin1(column)));
            return m.isZero() ? QString() : m.format(u"###,###,##0.00");
        };
        out.totalDeduction = text("TotalMedicare");
        out.totalPF = text("TotalPF");
    }
    return out;
}

} // namespace claims::computation::dialogs
