/*
 * Reads and writes the rows that slashing works on and turns query results into Item values.
 * Look-ups run straight on the connection, while changes that belong together go through write(),
 * which uses the opened claim's save when there is one and a plain transaction otherwise. Changing
 * a single flag also deletes and recomputes the claim's rows in Medic_Compensable within the same
 * write, so flags and computed amounts move together. The bulk saves store only the item rows and
 * leave that recomputation to a separate call.
 */
#include "claims/computation/slashing/WorkRows.h"

#include "platform/db/Connection.h"

namespace claims::slashing {

namespace {

// Gives empty text for a column the result does not have, so procedures that return fewer columns
// can share Item::fromRow().
QString cell(const db::Recordset &rs, int row, int column)
{
    return column < rs.fieldCount() ? db::valueText(rs.valueAt(row, column)) : QString();
}

// The text of a flag as the grid shows it: "1" or "0", empty when the row has none.
QString flagText(const QVariant &v)
{
    // A missing flag stays empty and so differs from "0". The bulk saves treat whatever is not "0"
    // as slashed, so an empty flag is stored as 1.
    if (v.isNull())
        return {};
    // The flag may arrive as a word or as a number: "True" becomes "1", "FALSE" becomes "0", and
    // other text is kept as it is apart from the trimming.
    const QString t = db::valueText(v).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return t;
}

// "Ringer's" becomes "Ringers", so a description in the work rows may differ from the one it was
// gathered from. Match items by their codes, not by this text.
QString withoutApostrophes(QString text) { return text.remove(QLatin1Char('\'')); }

// A flag written for an item the screen showed with its work row: when that row is gone (thrown
// away at another workstation since, as a computation window's opening throws away its clerk's
// gathered rows) the flag would be written nowhere, so the write is refused as a change of the
// claim, and the screen shows the claim again.
void requireRowsWritten(int written, const QString &claim, const Item &item, const QString &user)
{
    if (written > 0)
        return;
    // Names the item for the message as description and code, such as "Gauze (G10)", or by the
    // code alone when the description is blank.
    const QString what = item.description.trimmed().isEmpty() ? item.code.trimmed()
                                                               : QStringLiteral("%1 (%2)").arg(item.description.trimmed(), item.code.trimmed());
    const QString whose = user.isEmpty() ? QStringLiteral("the slashing") : QStringLiteral("the slashing by %1").arg(user.trimmed());
    // Thrown from inside write(), so the recomputation that follows the flag update is not
    // reached.
    throw suite::ClaimChangedError(claim, {QStringLiteral("item %1 of %2 was deleted").arg(what, whose)}, false);
}

} // namespace

// Columns are taken by position, not by name, so each procedure whose result comes here has to
// keep this order. Positions 8 and 11 are skipped. A column that is absent gives empty text, or
// zero for the amount and quantity.
Item Item::fromRow(const db::Recordset &rs, int row)
{
    Item it;
    it.code = cell(rs, row, 0);
    it.description = cell(rs, row, 1);
    it.amount = rs.fieldCount() > 2 ? shared::Money::fromVariant(rs.valueAt(row, 2)) : shared::Money();
    it.revenueId = cell(rs, row, 3);
    it.quantity = rs.fieldCount() > 4 ? db::valueDouble(rs.valueAt(row, 4)) : 0;
    // Trimmed here because insertItems() compares the position with "2" exactly.
    it.position = cell(rs, row, 5).trimmed();
    it.flag = rs.fieldCount() > 6 ? flagText(rs.valueAt(row, 6)) : QString();
    it.chargeDate = cell(rs, row, 7);
    it.location = cell(rs, row, 9);
    it.refNum = cell(rs, row, 10);
    it.user = cell(rs, row, 12);
    return it;
}

// Keeps the order of the result, and an empty result gives an empty list.
QVector<Item> Item::fromRecordset(const db::Recordset &rs)
{
    QVector<Item> items;
    for (int r = 0; r < rs.RecordCount(); ++r)
        items << fromRow(rs, r);
    return items;
}

WorkRows::WorkRows(db::Connection &connection)
    : c_(connection)
{
}

// All statements that must succeed or fail together belong inside the one callback; anything run
// outside it is not covered by the save or the transaction.
void WorkRows::write(const std::function<void()> &writes)
{
    if (opened_)
        opened_->save(c_, writes);
    else
        c_.transaction(writes);
}

db::Recordset WorkRows::items(const QString &claim, const QString &user)
{
    return c_.call(QStringLiteral("Medicare..Medic_GetCompensable"), {claim, user});
}

db::Recordset WorkRows::savedRows(const QString &claim, const QString &user)
{
    return c_.call(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {claim, user});
}

// Calls the same procedure as savedRows(), with the user argument left out and not sent as empty
// text.
db::Recordset WorkRows::savedRowsOfEveryUser(const QString &claim)
{
    return c_.call(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {claim});
}

db::Recordset WorkRows::search(const QString &claim, const QString &user, const QString &categoryCode)
{
    return c_.call(QStringLiteral("Medicare..Medic_GetSearchCompensable"), {claim, user, categoryCode.trimmed()});
}

db::Recordset WorkRows::searchByIndex(const QString &claim, const QString &user, int index)
{
    return c_.call(QStringLiteral("Medicare..Medic_SearchCompensable"), {claim.trimmed(), user.trimmed(), QString::number(index)});
}

// A refreshed list comes from a procedure told the department by number, "1" for Billing and "2"
// for Pharmacy. Without a refresh, or for another department, the claim alone is passed to
// Medic_GetCompensableNew, so Pharmacy and Billing then get the same rows.
db::Recordset WorkRows::departmentItems(const QString &claim, Department department, bool refreshed)
{
    if (refreshed && department == Department::Billing)
        return c_.call(QStringLiteral("Medicare..Medic_GetNewCompensable"), {claim, QStringLiteral("1")});
    if (refreshed && department == Department::Pharmacy)
        return c_.call(QStringLiteral("Medicare..Medic_GetNewCompensable"), {claim, QStringLiteral("2")});
    return c_.call(QStringLiteral("Medicare..Medic_GetCompensableNew"), {claim});
}

db::Recordset WorkRows::lateCharges(const QString &claim, const QString &user, const QString &cutOff)
{
    return c_.call(QStringLiteral("Medicare..Medic_GetLateCompensable"), {claim.trimmed(), user.trimmed(), cutOff.trimmed()});
}

bool WorkRows::hasWorkRows(const QString &claim, const QString &user)
{
    return !c_.open(QStringLiteral("SELECT IDNum FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? LIMIT 1"), {claim.trimmed(), user.trimmed()})
                .isEmpty();
}

// No value means the clerk has no work rows for the claim. A row without a usable date still gives
// a value, so callers can tell the two cases apart.
std::optional<QString> WorkRows::slashedDate(const QString &claim, const QString &user)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT SlashedDate FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? LIMIT 1"),
                                     {claim.trimmed(), user.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    QDateTime when = rs.toDateTime(QStringLiteral("SlashedDate"));
    // Falls back to the database server's clock, which does not depend on how the workstation's
    // clock is set.
    if (rs.isNull(QStringLiteral("SlashedDate")) || !when.isValid())
        when = c_.serverNow();
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// No value means that the claim has no saved computation, which differs from a saved one whose
// user is blank.
std::optional<QString> WorkRows::savedComputationUser(const QString &claim)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = ?"), {claim.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("UserID"));
}

suite::SlashingShown WorkRows::shownTo(const QString &claim, const QString &clerk, bool everyClerk)
{
    suite::SlashingShown shown;
    shown.claimsSlashing = true;
    shown.everyClerk = everyClerk;
    // The clerk comes first, then the user of the saved computation. Blank names are dropped and
    // case is ignored, so "ab1" and "AB1 " give the single entry "ab1". The list is empty when
    // both are blank.
    for (const QString &user : {clerk, savedComputationUser(claim).value_or(QString())})
        if (!user.trimmed().isEmpty() && !shown.clerks.contains(user.trimmed(), Qt::CaseInsensitive))
            shown.clerks << user.trimmed();
    return shown;
}

bool WorkRows::hasDumpCharges(const QString &claim, const QString &user)
{
    return !c_.open(QStringLiteral("SELECT IDNum FROM Medicare..Medic_DumpCharges WHERE IDNum = ? AND UserID = ? LIMIT 1"), {claim.trimmed(), user.trimmed()})
                .isEmpty();
}

// Adds up the category over the whole claim; unlike hasDumpCharges(), it does not narrow the rows
// to one user.
shared::Money WorkRows::phicAmountOfCategory(const QString &claim, const QString &position)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT SUM(PHICAmount2) AS Amount FROM Medicare..Medic_DumpCharges WHERE Position = ? AND IDNum = ?"),
                                     {position.trimmed(), claim.trimmed()});
    return rs.isEmpty() ? shared::Money() : rs.money(QStringLiteral("Amount"));
}

// The items go in as one write, so a failure part way abandons the batch. progress runs inside
// that write with 1 after the first row, 2 after the second and so on, which means that the rows
// it counts are not final yet.
void WorkRows::insertItems(const QString &claim, const QString &user, const QVector<Item> &items, const QString &caseType, const QString &medType,
                           bool department, const std::function<void(int)> &progress)
{
    const QString procedure = department ? QStringLiteral("Medicare..Medic_InsertCompensableNew") : QStringLiteral("Medicare..Medic_InsertCompensable");
    write([&] {
        int row = 0;
        for (const Item &it : items) {
            QString owner = user;
            // In department mode an item with position "2" stays with the user it came with. For
            // user A, an item of user B is stored under B when its position is "2" and under A
            // when it is "1". Outside department mode all rows go to the given user.
            if (department && !it.user.trimmed().isEmpty() && it.position == QLatin1String("2"))
                owner = it.user.trimmed();
            c_.call(procedure, {it.code, withoutApostrophes(it.description), it.quantity, it.amount.toVariant(), it.revenueId, it.position, claim, owner,
                                it.chargeDate, it.location, caseType.trimmed(), medType.trimmed(), it.refNum});
            if (progress)
                progress(++row);
        }
    });
}

// The delete covers the whole claim, whichever user is passed, and the procedure then computes the
// rows again from that user's slashing. Both run in one write so that a failed computation does
// not leave the claim without rows.
void WorkRows::rebuildCompensable(const QString &claim, const QString &user)
{
    write([&] {
        c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {claim});
        c_.call(QStringLiteral("Medicare..Medic_AutoComputeCompensable"), {claim, user});
    });
}

void WorkRows::rebuildDepartment(const QString &claim)
{
    write([&] { rebuildDepartmentRows(claim); });
}

// Opens no write of its own, so it has to be called inside one. That lets setDepartmentFlag()
// include the rebuild in the same write as its flag change.
void WorkRows::rebuildDepartmentRows(const QString &claim)
{
    c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {claim});
    c_.call(QStringLiteral("Medicare..Medic_AutoComputeCompensableNew"), {claim});
    // The old charges go before the new ones are fetched and inserted, so the claim ends up with
    // only the rows of this rebuild.
    c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCharges WHERE IDNum = ?"), {claim});
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetDumpChargesNew"), {claim});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QVariantList args;
        for (int f = 0; f < rs.fieldCount(); ++f) {
            QVariant v = rs.valueAt(r, f);
            // From the twentieth column on, a null is sent as 0; earlier nulls pass through
            // unchanged. The row is forwarded column by column, so the reading and the inserting
            // procedure must agree on the number and order of columns.
            if (f >= 19 && v.isNull())
                v = 0;
            args << v;
        }
        c_.call(QStringLiteral("Medicare..Medic_InsertDumpCharges"), args);
    }
}

// isCompensable is stored the opposite way to its name: 1 marks a slashed item and 0 a compensable
// one. Code, RevenueID and RefNum together pick out the item among the user's rows.
void WorkRows::setFlag(const QString &claim, const QString &user, const Item &item, bool slashed)
{
    write([&] {
        requireRowsWritten(c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND UserID = ? "
                                                     "AND Code = ? AND RevenueID = ? AND RefNum = ?"),
                                      {slashed ? 1 : 0, claim, user, item.code, item.revenueId, item.refNum}),
                           claim, item, user);
        c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {claim});
        c_.call(QStringLiteral("Medicare..Medic_AutoComputeCompensable"), {claim, user});
    });
}

// Has no user filter, so the flag changes on the matching rows of all users of the claim. That is
// also why the empty user is passed to requireRowsWritten(), whose message then speaks of the
// slashing in general.
void WorkRows::setDepartmentFlag(const QString &claim, const Item &item, bool slashed)
{
    write([&] {
        requireRowsWritten(c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND Code = ? "
                                                     "AND RevenueID = ? AND RefNum = ?"),
                                      {slashed ? 1 : 0, claim, item.code, item.revenueId, item.refNum}),
                           claim, item, QString());
        // The allowed figures follow the flag. An item of quantity 3 and amount 150.00 gets 0 and
        // 0.00 when slashed, and 3 and 150.00 again when the slashing is taken back.
        c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? WHERE Code = ? AND RevenueID = ? "
                                  "AND IDNum = ? AND RefNum = ?"),
                   {slashed ? 0.0 : item.quantity, (slashed ? shared::Money() : item.amount).toVariant(), item.code.trimmed(), item.revenueId.trimmed(),
                    claim, item.refNum});
        // Comes after both updates so that the recomputation reads the new flag and allowed
        // figures.
        rebuildDepartmentRows(claim);
    });
}

void WorkRows::saveLateCharges(const QString &claim, const QString &user, const QVector<Item> &items)
{
    write([&] {
        for (const Item &it : items) {
            // Only "0" counts as compensable. An item flagged "0" with quantity 2 is stored as 0
            // with 2 allowed; one flagged "1", or with no flag, is stored as 1 with nothing
            // allowed.
            const bool compensable = it.flag.trimmed() == QLatin1String("0");
            c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET isCompensable = ?, QtyAllowed = ?, AmountAllowed = ? "
                                      "WHERE IDNum = ? AND UserID = ? AND Code = ? AND RevenueID = ? AND RefNum = ?"),
                       {compensable ? 0 : 1, compensable ? it.quantity : 0.0, (compensable ? it.amount : shared::Money()).toVariant(), claim, user,
                        it.code.trimmed(), it.revenueId.trimmed(), it.refNum});
        }
    });
}

// Stores the flags alone: the allowed quantity and amount stay as they were, and Medic_Compensable
// is not recomputed here.
void WorkRows::saveFlags(const QString &claim, const QString &user, const QVector<Item> &items)
{
    write([&] {
        for (const Item &it : items)
            c_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND UserID = ? AND Code = ? "
                                      "AND RevenueID = ? AND RefNum = ?"),
                       {it.flag.trimmed() == QLatin1String("0") ? 0 : 1, claim, user, it.code, it.revenueId, it.refNum});
    });
}

// Runs without a transaction of its own, so the caller decides what it belongs with, as
// cleanUpOnLoad() does.
void WorkRows::deleteUserRows(const QString &claim, const QString &user)
{
    c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {claim.trimmed(), user.trimmed()});
}

// Location 20 is Pharmacy's share, and the other branch takes the rest. COALESCE is needed there
// because comparing a null location with '20' is never true in SQL, so rows without a location
// would be left behind.
void WorkRows::deleteDepartmentRows(const QString &claim, Department department)
{
    if (department == Department::Pharmacy)
        c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND LocationID = '20'"), {claim.trimmed()});
    else
        c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND COALESCE(LocationID, '') <> '20'"), {claim.trimmed()});
}

// Acts only for the forms "1" and "3"; for other values the rows of earlier work stay. Both forms
// drop this user's work rows, and "1" also drops the claim's computed rows, whoever made them.
void WorkRows::cleanUpOnLoad(const QString &claim, const QString &user, const QString &slashingForm)
{
    const QString form = slashingForm.trimmed();
    if (form != QLatin1String("1") && form != QLatin1String("3"))
        return;
    c_.transaction([&] {
        deleteUserRows(claim, user);
        if (form == QLatin1String("1"))
            c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ?"), {claim.trimmed()});
    });
}

// Empty text stands both for a claim without a case row and for a blank case type.
QString WorkRows::caseType(const QString &claim)
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetPatientCaseType"), {claim});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("CaseType")).trimmed();
}

void WorkRows::storeCaseType(const QString &claim, const QString &caseType)
{
    c_.call(QStringLiteral("Medicare..Medic_InsertUpdatePatientCase"), {claim, caseType});
}

} // namespace claims::slashing
