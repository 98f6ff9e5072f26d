// Stored procedures of the slashing of charges: the item lists of the slashing screens, the
// per-user work rows (Medic_DumpCompensable), the claim's compensable rows (Medic_Compensable),
// the dump-charge rows (Medic_DumpCharges) and the slashed category totals.
//
// Item rows come in one column layout (the screens bind result column n to grid column n):
//   1 Code, 2 Description, 3 Amount, 4 RevenueID, 5 Quantity, 6 Position, 7 isCompensable,
//   8 ChargeDate, 9 isHMO, 10 LocationID, 11 RefNum, 12 SlashedDate, 13 UserID.
// A billed item is the claim's bill lines of one code, revenue and reference number, added up.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/ChargeCategory.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

using db::argMoney;
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

const QString kPharmacy = QStringLiteral("20");

const QStringList &itemColumns()
{
    static const QStringList c{QStringLiteral("Code"),        QStringLiteral("Description"), QStringLiteral("Amount"),    QStringLiteral("RevenueID"),
                               QStringLiteral("Quantity"),    QStringLiteral("Position"),    QStringLiteral("isCompensable"),
                               QStringLiteral("ChargeDate"),  QStringLiteral("isHMO"),       QStringLiteral("LocationID"), QStringLiteral("RefNum"),
                               QStringLiteral("SlashedDate"), QStringLiteral("UserID")};
    return c;
}

struct Item {
    QString code, description, revenue, position, location, refNum, user;
    QString chargeDate, slashedDate;
    double quantity = 0;
    Money amount;
    bool slashed = false;
    bool hmo = false;
};

QString key(const QString &code, const QString &revenue, const QString &refNum)
{
    return code.trimmed() + QChar(0x1f) + revenue.trimmed() + QChar(0x1f) + refNum.trimmed();
}

bool endsInDigit(const QString &id) { return !id.isEmpty() && id.back().unicode() < 128 && id.back().isDigit(); }

QString dateText(const QVariant &v)
{
    if (v.isNull())
        return {};
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// The claim's billed items, by category, code, revenue and reference number, with their category and location; charged after
// `after` only when it is valid.
QVector<Item> billedItems(Connection &c, const QString &claim, const QDateTime &after = {})
{
    const QString table = endsInDigit(claim.trimmed()) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    const Recordset rs = c.open(QStringLiteral("SELECT b.ItemID AS Code, COALESCE(i.Description, r.ItemName, b.ItemID) AS Description, b.Amount AS Amount, "
                                               "b.Quantity AS Quantity, b.RevenueID AS RevenueID, COALESCE(b.RefNum, '') AS RefNum, "
                                               "b.LocationID AS LocationID, b.TransDate AS TransDate, r.%2 AS Category "
                                               "FROM %1 b LEFT OUTER JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                                               "LEFT OUTER JOIN Build_File..tbCoReferenceItem i ON i.ItemID = b.ItemID WHERE b.IDNum = ?")
                                    .arg(table, shared::revenueCategoryColumn()),
                                {claim.trimmed()});
    QVector<Item> items;
    QHash<QString, int> at;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const shared::ChargeCategory category = shared::chargeCategory(rs.valueAt(r, QStringLiteral("Category")));
        if (category == shared::ChargeCategory::ProfessionalFee)
            continue;
        const QDateTime charged = db::toDateTime(rs.valueAt(r, QStringLiteral("TransDate")));
        if (after.isValid() && !(charged.isValid() && charged > after))
            continue;
        const QString code = db::valueText(rs.valueAt(r, QStringLiteral("Code")));
        const QString revenue = db::valueText(rs.valueAt(r, QStringLiteral("RevenueID")));
        const QString refNum = db::valueText(rs.valueAt(r, QStringLiteral("RefNum")));
        const QString k = key(code, revenue, refNum);
        if (!at.contains(k)) {
            Item it;
            it.code = code;
            it.revenue = revenue;
            it.refNum = refNum;
            it.description = db::valueText(rs.valueAt(r, QStringLiteral("Description")));
            it.position = shared::categoryCode(category);
            QString location = db::valueText(rs.valueAt(r, QStringLiteral("LocationID"))).trimmed();
            it.location = location;
            it.chargeDate = dateText(rs.valueAt(r, QStringLiteral("TransDate")));
            at.insert(k, items.size());
            items << it;
        }
        Item &it = items[at.value(k)];
        it.amount += Money::fromVariant(rs.valueAt(r, QStringLiteral("Amount")));
        it.quantity += db::valueDouble(rs.valueAt(r, QStringLiteral("Quantity")));
    }
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return std::tie(a.position, a.code, a.revenue, a.refNum) < std::tie(b.position, b.code, b.revenue, b.refNum);
    });
    return items;
}

// The claim's work rows, of one user or (empty user) of every user, by category and item.
QVector<Item> workRows(Connection &c, const QString &claim, const QString &user)
{
    QString sql = QStringLiteral("SELECT Code, Description, Amount, RevenueID, Quantity, Position, isCompensable, ChargeDate, isHMO, LocationID, "
                                 "RefNum, SlashedDate, UserID FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?");
    QVariantList params{claim.trimmed()};
    if (!user.isNull()) {
        sql += QStringLiteral(" AND UserID = ?");
        params << user.trimmed();
    }
    sql += QStringLiteral(" ORDER BY Position, Code, RevenueID, RefNum, UserID");
    const Recordset rs = c.open(sql, params);
    QVector<Item> rows;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        Item it;
        it.code = db::valueText(rs.valueAt(r, 0));
        it.description = db::valueText(rs.valueAt(r, 1));
        it.amount = Money::fromVariant(rs.valueAt(r, 2));
        it.revenue = db::valueText(rs.valueAt(r, 3));
        it.quantity = db::valueDouble(rs.valueAt(r, 4));
        it.position = db::valueText(rs.valueAt(r, 5));
        it.slashed = db::valueBool(rs.valueAt(r, 6));
        it.chargeDate = dateText(rs.valueAt(r, 7));
        it.hmo = db::valueBool(rs.valueAt(r, 8));
        it.location = db::valueText(rs.valueAt(r, 9));
        it.refNum = db::valueText(rs.valueAt(r, 10));
        it.slashedDate = dateText(rs.valueAt(r, 11));
        it.user = db::valueText(rs.valueAt(r, 12));
        rows << it;
    }
    return rows;
}

// One row per item key: the given user's row where there is one, else the first.
QVector<Item> oneRowPerItem(const QVector<Item> &rows, const QString &preferredUser = {})
{
    QVector<Item> out;
    QHash<QString, int> at;
    for (const Item &it : rows) {
        const QString k = key(it.code, it.revenue, it.refNum);
        const auto found = at.constFind(k);
        if (found == at.constEnd()) {
            at.insert(k, out.size());
            out << it;
        } else if (!preferredUser.isEmpty() && it.user == preferredUser && out[*found].user != preferredUser) {
            out[*found] = it;
        }
    }
    return out;
}

// The billed items with the flag and user of their work rows (of `user`, or of anyone when empty).
QVector<Item> itemsWithMarks(Connection &c, const QString &claim, const QString &user, const QDateTime &after = {})
{
    QVector<Item> items = billedItems(c, claim, after);
    QHash<QString, Item> marks;
    for (const Item &w : oneRowPerItem(workRows(c, claim, user.isEmpty() ? QString() : user)))
        marks.insert(key(w.code, w.revenue, w.refNum), w);
    for (Item &it : items) {
        const auto m = marks.constFind(key(it.code, it.revenue, it.refNum));
        if (m != marks.constEnd()) {
            it.slashed = m->slashed;
            it.user = m->user;
            it.slashedDate = m->slashedDate;
            it.hmo = m->hmo;
            if (it.location.isEmpty())
                it.location = m->location;
        }
    }
    return items;
}

Recordset toRecordset(const QVector<Item> &items)
{
    Recordset rs(itemColumns());
    for (const Item &it : items)
        rs.addRow({it.code, it.description, it.amount.toVariant(), it.revenue, it.quantity, it.position, it.slashed ? 1 : 0, it.chargeDate,
                   it.hmo ? 1 : 0, it.location, it.refNum, it.slashedDate, it.user});
    return rs;
}

QVector<Item> onlyPosition(const QVector<Item> &items, const QString &position)
{
    QVector<Item> out;
    for (const Item &it : items)
        if (position.isEmpty() || it.position == position)
            out << it;
    return out;
}

// Medic_GetCompensable (claim, user): the claim's billed items with the user's flags.
Recordset getCompensable(Connection &c, const QVariantList &a) { return toRecordset(itemsWithMarks(c, argText(a, 0), argText(a, 1))); }

// Medic_GetCompensableNew (claim): the billed items with the flags and users of every user's rows.
Recordset getCompensableNew(Connection &c, const QVariantList &a) { return toRecordset(itemsWithMarks(c, argText(a, 0), QString())); }

// Medic_GetNewCompensable (claim, '1' billing | '2' pharmacy): one department's items afresh,
// the other department's as their work rows stand.
Recordset getNewCompensable(Connection &c, const QVariantList &a)
{
    const bool pharmacy = argText(a, 1).trimmed() == QLatin1String("2");
    QVector<Item> items = itemsWithMarks(c, argText(a, 0), QString());
    for (Item &it : items)
        if ((it.location == kPharmacy) == pharmacy && it.user.isEmpty())
            it.slashed = false;
    return toRecordset(items);
}

// Medic_GetLoadCompensable (claim[, user]): the saved work rows of the user, or of every user.
Recordset getLoadCompensable(Connection &c, const QVariantList &a)
{
    const QString user = a.size() > 1 ? argText(a, 1) : QString();
    return toRecordset(workRows(c, argText(a, 0), a.size() > 1 ? user : QString()));
}

// Medic_GetSearchCompensable (claim, user, category "2" to "4", "5" all).
Recordset getSearchCompensable(Connection &c, const QVariantList &a)
{
    const QString category = argText(a, 2).trimmed();
    const QVector<Item> items = itemsWithMarks(c, argText(a, 0), argText(a, 1));
    return toRecordset(onlyPosition(items, category == QLatin1String("5") ? QString() : category));
}

// Medic_SearchCompensable (claim, user, index): 0 all, 1 to 4 one category.
Recordset searchCompensable(Connection &c, const QVariantList &a)
{
    const QString index = argText(a, 2).trimmed();
    const QVector<Item> items = itemsWithMarks(c, argText(a, 0), argText(a, 1));
    return toRecordset(onlyPosition(items, index == QLatin1String("0") ? QString() : index));
}

// Medic_GetLateCompensable (claim, user, cut-off): items charged after the cut-off that the
// user's work rows do not hold yet.
Recordset getLateCompensable(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 0);
    const QString user = argText(a, 1);
    QDateTime cutOff = db::toDateTime(a.value(2));
    if (!cutOff.isValid())
        cutOff = QDateTime::fromString(argText(a, 2).trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!cutOff.isValid())
        return Recordset(itemColumns());
    QSet<QString> held;
    for (const Item &w : workRows(c, claim, user))
        held.insert(key(w.code, w.revenue, w.refNum));
    QVector<Item> late;
    for (const Item &it : billedItems(c, claim, cutOff))
        if (!held.contains(key(it.code, it.revenue, it.refNum)))
            late << it;
    return toRecordset(late);
}

// Medic_InsertCompensable / ..New: code, name, quantity, amount, revenue, category, claim, user,
// charge date, location, case type, member type, reference number. Adds the item's work row
// when the user has none for it: a second activation keeps the flags already set.
Recordset insertCompensable(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 6).trimmed();
    const QString user = argText(a, 7).trimmed();
    const QString code = argText(a, 0);
    const QString revenue = argText(a, 4);
    const QString refNum = argText(a, 12);
    const db::Recordset found = c.open(QStringLiteral("SELECT IDNum FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? AND Code = ? "
                                                      "AND RevenueID = ? AND RefNum = ?"),
                                       {claim, user, code, revenue, refNum});
    if (!found.isEmpty())
        return {};
    const double quantity = db::valueDouble(a.value(2));
    const Money amount = argMoney(a, 3);
    const QDateTime charged = db::toDateTime(a.value(8));
    c.execute(QStringLiteral("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, "
                             "Position, isCompensable, QtyAllowed, AmountAllowed, isHMO, LocationID, ChargeDate, CaseType, MedType, SlashedDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, ?, ?, ?, ?, ?)"),
              {claim, user, code, revenue, refNum, argText(a, 1), quantity, amount.toVariant(), argText(a, 5).trimmed(), quantity, amount.toVariant(),
               argText(a, 9).trimmed(), charged.isValid() ? QVariant(charged) : QVariant(), argText(a, 10).trimmed(), argText(a, 11).trimmed(),
               c.serverNow()});
    return {};
}

void writeCompensable(Connection &c, const QString &claim, const QVector<Item> &rows)
{
    for (const Item &it : rows)
        c.execute(QStringLiteral("INSERT INTO Medicare..Medic_Compensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, "
                                 "Position, isCompensable, PHICAmount, isDistribute) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {claim, it.user, it.code, it.revenue, it.refNum, it.description, it.quantity, it.amount.toVariant(), it.position, it.slashed ? 1 : 0});
}

// Medic_AutoComputeCompensable (claim, user): the claim's compensable rows from the user's work rows.
Recordset autoComputeCompensable(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 0).trimmed();
    writeCompensable(c, claim, workRows(c, claim, argText(a, 1)));
    return {};
}

// Medic_AutoComputeCompensableNew (claim): from the work rows of both departments, one per item.
Recordset autoComputeCompensableNew(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 0).trimmed();
    writeCompensable(c, claim, oneRowPerItem(workRows(c, claim, QString())));
    return {};
}

// Medic_GetDumpChargesNew (claim): the claim's charges with the insurer's amount after slashing
// ("PHIC Amount2": the allowed amount of a compensable item, 0 of a slashed one).
Recordset getDumpChargesNew(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("code"), QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                              QStringLiteral("RevenueID"), QStringLiteral("Position"), QStringLiteral("IdNum"), QStringLiteral("UserID"),
                              QStringLiteral("ActualDrug"), QStringLiteral("ActualOthers"), QStringLiteral("PatDrug"), QStringLiteral("PatOthers"),
                              QStringLiteral("MedDrug"), QStringLiteral("MedOthers"), QStringLiteral("TotalActualDed"), QStringLiteral("ClaimMedDrug"),
                              QStringLiteral("ClaimMedOthers"), QStringLiteral("Category"), QStringLiteral("counter"), QStringLiteral("TotalAmount"),
                              QStringLiteral("PHIC AMount"), QStringLiteral("PHIC Amount2")});
    const Recordset rs = c.open(QStringLiteral("SELECT Code, Description, Quantity, Amount, RevenueID, Position, UserID, isCompensable, AmountAllowed, "
                                               "RefNum FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? ORDER BY Position, Code, RevenueID, RefNum, UserID"),
                                {claim});
    // One row per item, as the compensable rows are built.
    QVector<int> rows;
    QSet<QString> seen;
    Money actual[5], allowed[5];
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString k = key(db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 4)), db::valueText(rs.valueAt(r, 9)));
        if (seen.contains(k))
            continue;
        seen.insert(k);
        rows << r;
        const int p = rs.valueAt(r, 5).toString().trimmed().toInt();
        if (p < 1 || p > 4)
            continue;
        actual[p] += Money::fromVariant(rs.valueAt(r, 3));
        if (!db::valueBool(rs.valueAt(r, 7)))
            allowed[p] += Money::fromVariant(rs.valueAt(r, 8));
    }
    int counter = 0;
    for (int r : rows) {
        const bool slashed = db::valueBool(rs.valueAt(r, 7));
        const Money amount = Money::fromVariant(rs.valueAt(r, 3));
        const Money phic2 = slashed ? Money() : Money::fromVariant(rs.valueAt(r, 8));
        const QString position = db::valueText(rs.valueAt(r, 5)).trimmed();
        out.addRow({rs.valueAt(r, 0), rs.valueAt(r, 1), rs.valueAt(r, 2), amount.toVariant(), rs.valueAt(r, 4), position, claim, rs.valueAt(r, 6),
                    actual[2].toVariant(), actual[3].toVariant(), (actual[2] - allowed[2]).toVariant(), (actual[3] - allowed[3]).toVariant(),
                    allowed[2].toVariant(), allowed[3].toVariant(), (actual[2] + actual[3] - allowed[2] - allowed[3]).toVariant(),
                    allowed[2].toVariant(), allowed[3].toVariant(), position, ++counter, amount.toVariant(),
                    slashed ? QVariant() : amount.toVariant(), phic2.toVariant()});
    }
    return out;
}

// Medic_InsertDumpCharges: the 22 values of one dump-charge row, as Medic_GetDumpChargesNew gives them.
Recordset insertDumpCharges(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("INSERT INTO Medicare..Medic_DumpCharges (Code, Description, Quantity, Amount, RevenueID, Position, IDNum, UserID, "
                             "ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, MedOthers, TotalActualDed, ClaimMedDrug, ClaimMedOthers, "
                             "Category, Counter, TotalAmount, PHICAmount, PHICAmount2) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(a, 0), argText(a, 1), db::valueDouble(a.value(2)), argMoney(a, 3).toVariant(), argText(a, 4), argText(a, 5).trimmed(),
               argText(a, 6).trimmed(), argText(a, 7).trimmed(), argMoney(a, 8).toVariant(), argMoney(a, 9).toVariant(), argMoney(a, 10).toVariant(),
               argMoney(a, 11).toVariant(), argMoney(a, 12).toVariant(), argMoney(a, 13).toVariant(), argMoney(a, 14).toVariant(),
               argMoney(a, 15).toVariant(), argMoney(a, 16).toVariant(), argText(a, 17), db::argInt(a, 18), argMoney(a, 19).toVariant(),
               argMoney(a, 20).toVariant(), argMoney(a, 21).toVariant()});
    return {};
}

// Medic_GetPatientCaseType (claim): the case letter the pharmacy recorded, no row when none.
Recordset getPatientCaseType(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT CaseType FROM Medicare..tbMedPatientCase WHERE IDNum = ?"), {argText(a, 0).trimmed()});
}

// Medic_InsertUpdatePatientCase (claim, case letter): records or replaces the claim's case letter.
Recordset insertUpdatePatientCase(Connection &c, const QVariantList &a)
{
    const QString claim = argText(a, 0).trimmed();
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedPatientCase WHERE IDNum = ?"), {claim});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatientCase (IDNum, CaseType) VALUES (?, ?)"), {claim, argText(a, 1).trimmed()});
    });
    return {};
}

// Medic_GetTempActualMedAmounts (category "1" to "4" or "5" all, claim, user): the claim's
// actual charges of the category after slashing. With work rows, the compensable items' amounts
// (the user's own rows where the user has some, else one row per item of any user); without
// any, the computation's gathered amounts of the user (tbMedTempActual).
Recordset tempActualMedAmounts(Connection &c, const QVariantList &a)
{
    const QString category = argText(a, 0).trimmed();
    const QString claim = argText(a, 1).trimmed();
    const QString user = argText(a, 2).trimmed();
    Recordset result(QStringList{QStringLiteral("Total")});
    QVector<Item> rows = workRows(c, claim, user);
    if (rows.isEmpty())
        rows = oneRowPerItem(workRows(c, claim, QString()));
    if (!rows.isEmpty()) {
        Money total;
        for (const Item &it : rows)
            if (!it.slashed && (category == QLatin1String("5") || it.position.trimmed() == category))
                total += it.amount;
        result.addRow({total.toVariant()});
        return result;
    }
    QString sql = QStringLiteral("SELECT SUM(Amount) AS Total, COUNT(*) AS n FROM Medicare..tbMedTempActual WHERE IDNum = ? AND UserID = ?");
    QVariantList params{claim, user};
    if (category != QLatin1String("5")) {
        sql += QStringLiteral(" AND Category = ?");
        params << category;
    }
    const Recordset rs = c.open(sql, params);
    if (rs.toInt(QStringLiteral("n")) == 0)
        return result;
    result.addRow({rs.money(QStringLiteral("Total")).toVariant()});
    return result;
}

// Medic_ViewCompensableMed: the compensable medicines by description.
Recordset viewCompensableMed(Connection &c, const QVariantList &)
{
    return c.open(QStringLiteral("SELECT ItemID, Description, MedType, GenericName FROM Medicare..tbMedCompensableMed ORDER BY Description, ItemID"));
}

const db::ProcedureRegistrar r1("Medicare..Medic_GetCompensable", &getCompensable);
const db::ProcedureRegistrar r2("Medicare..Medic_GetLoadCompensable", &getLoadCompensable);
const db::ProcedureRegistrar r3("Medicare..Medic_GetSearchCompensable", &getSearchCompensable);
const db::ProcedureRegistrar r4("Medicare..Medic_InsertCompensable", &insertCompensable);
const db::ProcedureRegistrar r5("Medicare..Medic_InsertCompensableNew", &insertCompensable);
const db::ProcedureRegistrar r6("Medicare..Medic_AutoComputeCompensable", &autoComputeCompensable);
const db::ProcedureRegistrar r7("Medicare..Medic_AutoComputeCompensableNew", &autoComputeCompensableNew);
const db::ProcedureRegistrar r8("Medicare..Medic_GetNewCompensable", &getNewCompensable);
const db::ProcedureRegistrar r9("Medicare..Medic_GetCompensableNew", &getCompensableNew);
const db::ProcedureRegistrar r10("Medicare..Medic_GetDumpChargesNew", &getDumpChargesNew);
const db::ProcedureRegistrar r11("Medicare..Medic_InsertDumpCharges", &insertDumpCharges);
const db::ProcedureRegistrar r12("Medicare..Medic_SearchCompensable", &searchCompensable);
const db::ProcedureRegistrar r13("Medicare..Medic_GetLateCompensable", &getLateCompensable);
const db::ProcedureRegistrar r14("Medicare..Medic_GetPatientCaseType", &getPatientCaseType);
const db::ProcedureRegistrar r15("Medicare..Medic_InsertUpdatePatientCase", &insertUpdatePatientCase);
const db::ProcedureRegistrar r17("Medicare..Medic_ViewCompensableMed", &viewCompensableMed);
const db::ProcedureRegistrar r16("Medicare..Medic_GetTempActualMedAmounts", &tempActualMedAmounts);

} // namespace

namespace {

// Medic_LoadCompensable: the claim's work rows for the allowance dialogs, by position:
//   1 RevenueID, 2 Code, 3 Description, 4 Quantity, 5 Amount, 6 MedType, 7 QtyAllowed,
//   8 AmountAllowed, 9 LocationID, then with the claim alone 10 HMO ("Y"/"N") and 11 RefNum,
//   with a user and category 10 RefNum.
// With the claim alone (the department dialog) every user's rows of the claim, one per item
// (code, revenue, reference number and location); with a user and a category digit (0 all,
// 1 room and board, 2 drugs, 3 x-ray/lab/others, 4 OR) that user's rows of the category.
Recordset loadCompensable(Connection &c, const QVariantList &args)
{
    const QString claim = argText(args, 0).trimmed();
    const bool byUser = args.size() >= 2;
    QString sql = QStringLiteral("SELECT RevenueID, Code, Description, Quantity, Amount, COALESCE(MedType, '') AS MedType, QtyAllowed, "
                                 "AmountAllowed, COALESCE(LocationID, '') AS LocationID, isHMO, COALESCE(RefNum, '') AS RefNum "
                                 "FROM Medicare..Medic_DumpCompensable WHERE IDNum = ?");
    QVariantList params{claim};
    if (byUser) {
        sql += QStringLiteral(" AND UserID = ?");
        params << argText(args, 1).trimmed();
        const QString category = argText(args, 2).trimmed();
        if (category != QLatin1String("0") && !category.isEmpty()) {
            sql += QStringLiteral(" AND Position = ?");
            params << category;
        }
    }
    sql += QStringLiteral(" ORDER BY Position, RevenueID, Code, RefNum, LocationID, UserID");
    const Recordset rs = c.open(sql, params);
    QStringList columns{QStringLiteral("RevenueID"), QStringLiteral("Code"),      QStringLiteral("Description"), QStringLiteral("Quantity"),
                        QStringLiteral("Amount"),    QStringLiteral("MedType"),   QStringLiteral("QtyAllowed"),  QStringLiteral("AmountAllowed"),
                        QStringLiteral("LocationID")};
    if (!byUser)
        columns << QStringLiteral("HMO");
    columns << QStringLiteral("RefNum");
    Recordset out(columns);
    QSet<QString> seen;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString code = db::valueText(rs.valueAt(r, QStringLiteral("Code")));
        const QString revenue = db::valueText(rs.valueAt(r, QStringLiteral("RevenueID")));
        const QString refNum = db::valueText(rs.valueAt(r, QStringLiteral("RefNum")));
        const QString location = db::valueText(rs.valueAt(r, QStringLiteral("LocationID")));
        if (!byUser) {
            const QString item = key(code, revenue, refNum) + QChar(0x1f) + location.trimmed();
            if (seen.contains(item))
                continue; // another user's row of the same item
            seen.insert(item);
        }
        QVariantList row{revenue,
                         code,
                         db::valueText(rs.valueAt(r, QStringLiteral("Description"))),
                         rs.valueAt(r, QStringLiteral("Quantity")),
                         Money::fromVariant(rs.valueAt(r, QStringLiteral("Amount"))).plainText(),
                         db::valueText(rs.valueAt(r, QStringLiteral("MedType"))),
                         rs.valueAt(r, QStringLiteral("QtyAllowed")),
                         Money::fromVariant(rs.valueAt(r, QStringLiteral("AmountAllowed"))).plainText(),
                         location};
        if (!byUser)
            row << (db::valueBool(rs.valueAt(r, QStringLiteral("isHMO"))) ? QStringLiteral("Y") : QStringLiteral("N"));
        row << refNum;
        out.addRow(row);
    }
    return out;
}

const db::ProcedureRegistrar r18("Medicare..Medic_LoadCompensable", &loadCompensable);

} // namespace
