/*
 * Holds the clerk's hand-made split of a claim's package amount over its billed items, with the
 * grid as working copy and Medicare..tbmedsoa as the stored result. Opening lists the revenue
 * centres and settles a changed package before the first centre's items are loaded. Typed amounts
 * stay in the grid until a row or a whole centre is stored. Each write to the table goes through
 * storeUnderClaim, which refuses it when the claim has changed since it was shown. Both kinds of
 * store first compare the claim's total with PackageAmount, and the allocatable label is read
 * again from the table afterwards.
 */
#include "claims/computation/dialogs/ManualAllocation.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/lookups/Form2Lookups.h"
#include "shared/lookups/PackageLookups.h"

#include <QCoreApplication>

#include <algorithm>

namespace claims::computation::dialogs {

using shared::Money;
using ui::Prompt;

namespace {
const QString kInsufficient = QStringLiteral("Insufficient allocatable amount!");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kZero = QStringLiteral("0.00");

// Ignores case and surrounding blanks, so " true " counts as set. A blank cell or any other text,
// such as "1", counts as not set.
bool isTrueText(const QString &t) { return t.trimmed().compare(kTrue, Qt::CaseInsensitive) == 0; }
// "#######0.00" of an amount cell, read back: the cell's text rounded half away from zero.
Money twoDecimals(const QString &text) { return Money::readOrZero(text, shared::Rounding::HalfAway); }

// The PHIC cells of rows `from` to `to` read whole before anything is stored: false at the first
// that is not an amount (the clerk is told which cell), never read as 0.00.
bool phicCellsRead(const ui::GridModel &grid, int from, int to)
{
    // An empty grid gives the range 1 to 0, so the loop does not run and the answer is true.
    for (int row = from; row <= to; ++row) {
        // This has to come before any store: cellAmount turns unreadable text into zero, and a
        // zero amount makes SaveCurrentAllocation delete the item's stored row.
        const auto typed = ui::readAmount(grid.TextMatrix(row, ManualAllocation::ColPhic), grid.cellName(row, ManualAllocation::ColPhic));
        if (!typed) {
            Prompt::warning(typed.refusal);
            return false;
        }
    }
    return true;
}
} // namespace

// Only sets up the grid; no query runs until open(). The connection is held by reference and must
// outlive this object.
ManualAllocation::ManualAllocation(db::Connection &connection, QString employeeCode)
    : workstationDate(QDate::currentDate()), c_(connection), employee_(std::move(employeeCode)), grid_(1, ColumnCount)
{
    grid_.setFixedRows(1);
    grid_.setFormatString(QStringLiteral("  |Code   |Description                                                                       |PHIC Amount          "
                                         "|Amount             |Location ID|temp | issenior| InitialSenior"));
    grid_.setColWidth(ColMarker, 270);
    // Columns of width 0 are out of the clerk's sight but still in use: the location is part of a
    // stored row's key, the gross is the base of the senior discount, and the two senior columns
    // steer toggleSenior.
    grid_.setColWidth(ColLocation, 0);
    grid_.setColWidth(ColGross, 0);
    grid_.setColWidth(ColSpare, 250);
    grid_.setColWidth(ColSenior, 0);
    grid_.setColWidth(ColInitialSenior, 0);
    for (int col = 0; col < ColumnCount; ++col)
        grid_.SetColumnLocked(col, col != ColPhic);
    grid_.SetColumnType(ColPhic, ui::GridModel::Amount); // a typed text that is not an amount is refused in the cell
    grid_.SetColumnNonNegative(ColPhic, true);
}

void ManualAllocation::open()
{
    // The revenue centres of the claim: with a package the computation's charge lines in the
    // charge positions (an exam of PhilHealth type '4' in position 'N' left out) of revenue
    // centres outside the groups D, S, L and F; without one the slashing work rows.
    db::Recordset rs;
    // Both queries group by centre, so a centre with many charge lines is listed once.
    if (PackageID.trimmed() != QLatin1String("1")) {
        rs = c_.open(QStringLiteral(
                         "SELECT A.RevenueID AS RevenueID, B.ItemName AS ItemName FROM Medicare..medic_dumptable A "
                         "LEFT OUTER JOIN Build_File..tbcoRevenueCode B ON A.RevenueID = B.RevenueID "
                         "WHERE A.idnum = ? AND (A.Position IN ('1', '2', '3', '4') OR (A.Position = 'N' AND A.Code NOT IN "
                         "(SELECT H.ItemID FROM Billing..tbBillExamListing H WHERE H.ItemID = A.Code AND H.RevenueID = A.RevenueID "
                         "AND H.NM_MedicareType = '4'))) "
                         "AND A.RevenueID IN (SELECT RevenueID FROM Build_File..tbcoRevenueCode WHERE LGRP NOT IN ('D', 'S', 'L', 'F')) "
                         "AND A.RevenueID NOT IN ('AA', 'BB', 'TB') AND A.RevenueID <> 'RA' "
                         "GROUP BY B.ItemName, A.RevenueID ORDER BY A.RevenueID"),
                     {IdNum});
    } else {
        // The outer join keeps a centre that has no entry in the revenue code table; it is then
        // listed by its code without a name from that table.
        rs = c_.open(QStringLiteral("SELECT A.RevenueID AS RevenueID, B.ItemName AS ItemName FROM Medicare..Medic_DumpCompensable A "
                                    "LEFT OUTER JOIN Build_File..tbcoRevenueCode B ON A.RevenueID = B.RevenueID "
                                    "WHERE A.IDNum = ? AND A.RevenueID <> 'RA' GROUP BY B.ItemName, A.RevenueID ORDER BY A.RevenueID"),
                     {IdNum});
    }
    centres_.clear();
    for (int r = 0; r < rs.RecordCount(); ++r)
        centres_ << RevenueCentre{db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 1))};

    // Must run before the first centre is loaded: it may delete the claim's allocation, and the
    // grid should then show the rows as they are after that.
    LoadPackageInfo();
    // With no centres, index 0 is out of range and selectCentre falls back to -1, which leaves
    // currentRevenue() empty.
    selectCentre(0);
    seniorVisible_ = shared::GetBillingCFAmount(IdNum).isPositive();
}

QString ManualAllocation::currentRevenue() const
{
    return centre_ >= 0 && centre_ < centres_.size() ? centres_[centre_].code : QString();
}

void ManualAllocation::LoadPackageInfo()
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(a.PackageID, '1') AS PackageID, COALESCE(b.Package, '') AS Package "
                                                    "FROM Medicare..tbMedActual a LEFT OUTER JOIN Medicare..tbMedPackage b ON a.PackageID = b.PackageID "
                                                    "WHERE a.IDNum = ?"),
                                     {IdNum});
    // The opener's package name stands when the claim has no tbMedActual row, when the package is
    // unchanged, or when the clerk answers Yes. On No only this label switches to the stored
    // package; PackageID and PackageAmount stay as the opener set them.
    packageName_ = Package;
    if (!rs.isEmpty() && db::valueText(rs.valueAt(0, QStringLiteral("PackageID"))) != PackageID) {
        const Prompt::Answer a = Prompt::message(QStringLiteral("The type of package has been changed. Do you want to delete previous allocations?"),
                                                 QCoreApplication::applicationName(), Prompt::Icon::Question, Prompt::Buttons::YesNo,
                                                 Prompt::Answer::Yes);
        // Deleted at once, as a save of the claim the window shows (refused, nothing deleted,
        // when another workstation changed the claim since).
        if (a == Prompt::Answer::Yes)
            storeUnderClaim([&] { c_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {IdNum}); });
        else
            packageName_ = db::valueText(rs.valueAt(0, QStringLiteral("Package")));
    }
    ShowAllocatableAmount();
}

void ManualAllocation::selectCentre(int index)
{
    // Any index outside the list becomes -1, so centre_ is either a valid position or "none".
    centre_ = index >= 0 && index < centres_.size() ? index : -1;
    LoadRevenueItems(currentRevenue());
}

void ManualAllocation::LoadRevenueItems(const QString &revenue)
{
    // The rows below are what a save may write over: the allocation over the clerk's slashing.
    if (!shared_)
        own_.open(c_, IdNum, suite::SlashingShown{.claimsSlashing = true, .clerks = {employee_}});
    // The procedure's fields are copied by position, so their order must match the Column enum.
    // Fields beyond ColumnCount are ignored.
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetLoadRev"), {IdNum, employee_, revenue, PackageID});
    // No items (or no centre): an empty grid, never the rows of the centre shown before.
    grid_.setRows(1 + rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const int row = r + 1;
        for (int col = 0; col < ColumnCount && col < rs.fieldCount(); ++col)
            grid_.setTextMatrix(row, col, db::valueText(rs.valueAt(r, col)));
        // Only the exact text "0" is rewritten; other PHIC texts are shown as they arrive.
        if (grid_.TextMatrix(row, ColPhic) == QLatin1String("0"))
            grid_.setTextMatrix(row, ColPhic, kZero);
        grid_.setTextMatrix(row, ColAmount, Money::readOrZero(grid_.TextMatrix(row, ColAmount), shared::Rounding::HalfEven).plainText());
    }
    if (rs.RecordCount() > 0)
        grid_.setRow(1);
}

bool ManualAllocation::hasSeniorMarker(int row) const { return isTrueText(grid_.TextMatrix(row, ColInitialSenior)); }

bool ManualAllocation::acceptsKey(const QString &editorText, QChar key)
{
    const ushort k = key.unicode();
    if ((k >= '0' && k <= '9') || k == 8 || k == 127 || k == 13)
        return true;
    // A second point is refused wherever the caret stands: "12.5" takes another digit but no
    // further ".". Letters, commas and signs are refused too.
    return k == '.' && !editorText.contains(QLatin1Char('.'));
}

void ManualAllocation::setAmountText(int row, const QString &text)
{
    // The text is not checked here; phicCellsRead does that before a store. Row 0 is the header,
    // so item rows run from 1 to itemCount().
    if (row >= 1 && row <= itemCount())
        grid_.setTextMatrix(row, ColPhic, text);
}

// Comparisons and stores share this rounding, so 12.345 in a cell is checked and written as 12.35.
Money ManualAllocation::cellAmount(int row, int col) const { return twoDecimals(grid_.TextMatrix(row, col)); }

void ManualAllocation::ceiling(int row)
{
    // With an item amount of 600.00, a typed 750.00 becomes 600.00, while 450.00 stays as typed.
    if (cellAmount(row, ColPhic) > cellAmount(row, ColAmount))
        grid_.setTextMatrix(row, ColPhic, grid_.TextMatrix(row, ColAmount));
    else if (grid_.TextMatrix(row, ColPhic).trimmed().isEmpty())
        grid_.setTextMatrix(row, ColPhic, kZero);
}

bool ManualAllocation::enter(int row)
{
    // The range test comes first, so the header or a row past the end is never read as an amount.
    if (row < 1 || row > itemCount() || !phicCellsRead(grid_, row, row))
        return false;
    // Capping comes before the store, so the package check sees the capped amount rather than the
    // typed one.
    ceiling(row);
    return SaveCurrentAllocation(row);
}

void ManualAllocation::leaveRow(int row)
{
    if (row >= 1 && row <= itemCount() && grid_.TextMatrix(row, ColPhic).trimmed().isEmpty())
        grid_.setTextMatrix(row, ColPhic, kZero);
}

void ManualAllocation::autoAllocate()
{
    // Overwrites whatever was typed. The package amount is not considered here; a total above it
    // is refused only when the rows are stored.
    for (int row = 1; row <= itemCount(); ++row)
        grid_.setTextMatrix(row, ColPhic, cellAmount(row, ColAmount).plainText());
}

void ManualAllocation::toggleSenior(int row)
{
    if (row < 1 || row > itemCount() || hasSeniorMarker(row))
        return;
    // Both directions start from the gross, so repeated toggling does not compound: 1000.00
    // becomes 800.00 and then 1000.00 again. An amount typed in between is lost, and nothing is
    // stored here.
    const Money gross = cellAmount(row, ColGross);
    if (isTrueText(grid_.TextMatrix(row, ColSenior))) {
        grid_.setTextMatrix(row, ColSenior, kFalse);
        grid_.setTextMatrix(row, ColPhic, gross.plainText());
    } else {
        grid_.setTextMatrix(row, ColSenior, kTrue);
        grid_.setTextMatrix(row, ColPhic, (gross - gross.percent(20, 1, shared::Rounding::HalfEven)).plainText());
    }
}

// A QDate has no time part, so the zeros are literal text: 5 March 2024 gives "2024-03-05
// 00:00:00".
QString ManualAllocation::dateText() const { return workstationDate.toString(QStringLiteral("yyyy-MM-dd 00:00:00")); }

bool ManualAllocation::SaveCurrentAllocation(int row)
{
    if (row < 1 || row > itemCount())
        return false;
    const QString revenue = currentRevenue();
    const QString item = grid_.TextMatrix(row, ColItem);
    const QString location = grid_.TextMatrix(row, ColLocation);
    const Money amount = cellAmount(row, ColPhic);
    bool refused = false;
    Money stored;
    // The check and the write in one transaction, so no other store slips in between.
    const bool written = storeUnderClaim([&] {
        // Sums the claim's stored rows except the one being replaced. COALESCE makes rows with a
        // null key part count among the others; without it the comparison would yield null and SQL
        // would drop them from the sum.
        const Money others = Money::fromVariant(c_.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) FROM Medicare..tbmedsoa WHERE idnum = ? "
                                                                         "AND NOT (COALESCE(RevenueID, '') = ? AND COALESCE(ItemID, '') = ? "
                                                                         "AND COALESCE(LocationID, '') = ?)"),
                                                          {IdNum, revenue, item, location}));
        // Using up the package exactly is allowed: with 10000.00 and 9500.00 stored elsewhere,
        // 500.00 passes and 500.01 is refused.
        if (PackageAmount < others + amount) {
            refused = true;
            // Read before the throw, so the cell can go back to what the table holds; with no
            // stored row that is 0.00.
            stored = Money::fromVariant(c_.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) FROM Medicare..tbmedsoa WHERE idnum = ? "
                                                                 "AND RevenueID = ? AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                                                  {IdNum, revenue, item, location}));
            throw Insufficient{};
        }
        const QVariantList key{IdNum, revenue, item, location};
        // An item without allocation has no row in the table, so zero deletes. An amount below
        // zero would match neither branch and write nothing.
        if (amount.isZero()) {
            c_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ? AND RevenueID = ? AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                       key);
        } else if (amount.isPositive()) {
            const int updated = c_.execute(QStringLiteral("UPDATE Medicare..tbmedsoa SET PHICAmount = ? WHERE idnum = ? AND RevenueID = ? "
                                                          "AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                                           {amount.toVariant(), IdNum, revenue, item, location});
            // No row updated means the item had none yet. An existing row keeps its TransDate and
            // UserID on this path, whereas Save() replaces the row and sets both anew.
            if (updated == 0)
                c_.execute(QStringLiteral("INSERT INTO Medicare..tbmedsoa (RevenueID, PHICAmount, idnum, ItemID, TransDate, LocationID, UserID) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {revenue, amount.toVariant(), IdNum, item, dateText(), location, employee_});
        }
    }, &refused);
    // A refusal also leaves `written` false, so it is tested first. The second test then covers a
    // changed claim, which storeUnderClaim has already reported.
    if (refused) {
        Prompt::message(kInsufficient, QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        grid_.setTextMatrix(row, ColPhic, stored.plainText());
        return false;
    }
    if (!written)
        return false;
    ShowAllocatableAmount();
    return true;
}

bool ManualAllocation::Save()
{
    if (!phicCellsRead(grid_, 1, itemCount()))
        return false;
    const QString revenue = currentRevenue();
    bool refused = false;
    const bool written = storeUnderClaim([&] {
        // The whole current centre is left out of this sum because its amounts are counted from
        // the grid below.
        const Money others = Money::fromVariant(c_.scalar(
            QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) FROM Medicare..tbmedsoa WHERE idnum = ? AND COALESCE(RevenueID, '') <> ?"),
            {IdNum, revenue}));
        // The check counts what would be stored: each amount within its item's amount.
        Money centre;
        // The cap is only calculated here, not put into the cells, so a refused save leaves the
        // typed amounts in view. An item of 500.00 with 700.00 typed counts as 500.00.
        for (int row = 1; row <= itemCount(); ++row)
            centre += std::min(cellAmount(row, ColPhic), cellAmount(row, ColAmount));
        if (PackageAmount < centre + others)
            throw Insufficient{};
        for (int row = 1; row <= itemCount(); ++row) {
            // Now that the total has passed, the cells take the capped values that were counted,
            // and those are what gets stored.
            ceiling(row);
            const Money amount = cellAmount(row, ColPhic);
            if (amount.isZero())
                continue; // a stored row of the item stays as it is
            const QString item = grid_.TextMatrix(row, ColItem);
            const QString location = grid_.TextMatrix(row, ColLocation);
            // Deleting first keeps one row per item and location, whether or not one was stored
            // before.
            c_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ? AND RevenueID = ? AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                       {IdNum, revenue, item, location});
            c_.execute(QStringLiteral("INSERT INTO Medicare..tbmedsoa (RevenueID, PHICAmount, idnum, ItemID, TransDate, LocationID, UserID) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {revenue, amount.toVariant(), IdNum, item, dateText(), location, employee_});
        }
    }, &refused);
    if (refused) {
        Prompt::message(kInsufficient, QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        return false;
    }
    if (!written)
        return false;
    ShowAllocatableAmount();
    return true;
}

bool ManualAllocation::storeUnderClaim(const std::function<void()> &writes, bool *insufficient)
{
    try {
        // The writes run inside the claim's save, so an exception thrown by them leaves through
        // save() before the success answer is reached. Exceptions other than the two caught below
        // pass on to the caller.
        opened().save(c_, writes);
        return true;
    } catch (const Insufficient &) {
        // The flag lets a caller tell this refusal from a changed claim, since both return false.
        if (insufficient)
            *insufficient = true; // nothing written, no save counted
        return false;
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // The dialog goes on with the claim as stored now, noted on its own (a retry goes
        // through); the window sharing the claim shows it again.
        if (shared_) {
            // The shared claim is told before the pointer is dropped. The pointer must be null
            // before the reload below, because LoadRevenueItems opens own_ only then, and later
            // stores use own_.
            shared_->noteRefused();
            shared_ = nullptr;
        }
        // Replaces the grid, so amounts typed but not yet stored are gone and must be entered
        // again.
        LoadRevenueItems(currentRevenue()); // the rows as they are stored now
        ShowAllocatableAmount();
        return false;
    }
}

void ManualAllocation::Exit(int row)
{
    // The cell is stored as typed, so an amount above the item's own is not cut down here, though
    // the package check still applies. An unreadable amount is reported and not stored.
    if (row >= 1 && row <= itemCount() && phicCellsRead(grid_, row, row))
        SaveCurrentAllocation(row);
}

bool ManualAllocation::Recompute()
{
    // A failed validation returns before the database is touched.
    if (validateUser && !validateUser(QStringLiteral("Computation - Recompute")))
        return false;
    // Only the allocation the dialog showed goes: after a store of the claim elsewhere the clerk is
    // told and sees the rows as stored now.
    return storeUnderClaim([&] { c_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {IdNum}); });
}

Money ManualAllocation::SumPHICAmount() const
{
    // Adds up the cells of the centre on show, stored or not, whereas allocatable() counts the
    // stored rows of all centres. Typing 100.00 therefore raises this total at once, but the
    // allocatable amount drops only after a store.
    Money t;
    for (int row = 1; row <= itemCount(); ++row)
        t += cellAmount(row, ColPhic);
    return t;
}

Money ManualAllocation::allocatable() const
{
    // Goes below zero when the stored rows exceed PackageAmount, for example after a move to a
    // smaller package with the old allocation kept.
    return PackageAmount - Money::fromVariant(c_.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount), 0) FROM Medicare..tbmedsoa WHERE idnum = ?"),
                                                        {IdNum}));
}

// The label is a kept text, not worked out on reading, so it has to be refreshed after a store for
// the new remainder to show.
void ManualAllocation::ShowAllocatableAmount() { allocatable_ = allocatable().format(u"#######0.00"); }

} // namespace claims::computation::dialogs
