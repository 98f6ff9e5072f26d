/*
 * Reads the membership types into a list kept per connection, and makes one type current together
 * with its benefit ceilings and operating-room amounts. Callers name a type by its position in the
 * list; a parallel list of stored codes turns that position back into the code the rates are filed
 * under. OpenType clears the current type, reads the types again and then loads the rates, which
 * the getters return until the next call.
 */
#include "platform/suite/MembershipTypeLibrary.h"

#include "platform/db/Connection.h"

namespace suite {

QStringList MembershipTypeLibrary::requiredTables() const
{
    return {QStringLiteral("Medicare..tbMedMembershipType"), QStringLiteral("Medicare..tbMedMembershipRates")};
}

// The list is read again when the connection is another one. A reload refills the same list, so
// entries taken from an earlier result do not outlast it.
const MembershipTypeList &MembershipTypeLibrary::Types()
{
    if (typesFrom_ != &db())
        reloadTypes();
    return types_;
}

void MembershipTypeLibrary::reloadTypes()
{
    types_.clear();
    storedCodes_.clear();
    // Stays null until the read is complete, so that after a failed query the next Types() reads
    // again instead of returning an empty list.
    typesFrom_ = nullptr;
    const db::Recordset rs = db().open(QStringLiteral("SELECT TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2 "
                                                      "FROM Medicare..tbMedMembershipType ORDER BY TypeCode"));
    for (int r = 0; r < rs.RecordCount(); ++r) {
        MembershipTypeEntry e;
        // The code of a type is its position in the list.
        e.TypeCode = r + 1;
        e.TypeName = rs.valueAt(r, 1).toString();
        e.TransmittalAddress1 = rs.valueAt(r, 2).toString();
        e.TransmittalAddress2 = rs.valueAt(r, 3).toString();
        types_.add(e);
        // Filled in step with types_: with stored codes 1, 3 and 7, the third type has TypeCode 3
        // and its stored code 7 is at index 2.
        storedCodes_ << rs.valueAt(r, 0).toInt();
    }
    typesFrom_ = &db();
}

bool MembershipTypeLibrary::OpenType(const QString &typeCode)
{
    // Cleared before the code is checked, so a refused code leaves no data of the type opened
    // before.
    current_ = MembershipTypeEntry();
    for (BenefitCeilings &r : rates_)
        r = BenefitCeilings();
    orRates_.clear();
    bool ok = false;
    // Inner blanks go too: " 1 2 " is read as 12. Text that is no number, and 0, are refused.
    const int position = typeCode.simplified().remove(QLatin1Char(' ')).toInt(&ok);
    if (!ok || position < 1)
        return false;
    reloadTypes(); // the type chosen now is the one stored now
    if (position > types_.Count())
        return false;
    current_ = types_.Item(position);
    const int stored = storedCodes_.value(position - 1);
    const db::Recordset rates = db().open(QStringLiteral("SELECT CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom "
                                                         "FROM Medicare..tbMedMembershipRates WHERE TypeCode = ?"),
                                          {stored});
    Money orAmounts[4];
    bool anyOr = false;
    for (int r = 0; r < rates.RecordCount(); ++r) {
        const QString cs = rates.valueAt(r, 0).toString().trimmed().toUpper();
        const int idx = cs == QLatin1String("A") ? 0 : cs == QLatin1String("B") ? 1 : cs == QLatin1String("C") ? 2 : cs == QLatin1String("D") ? 3 : -1;
        if (idx < 0)
            continue;
        // Case D has only an operating-room amount; rates_ ends at case C.
        if (idx < 3) {
            rates_[idx].RoomBoardPerDay = Money::fromVariant(rates.valueAt(r, 1));
            rates_[idx].DrugsCeiling = Money::fromVariant(rates.valueAt(r, 2));
            rates_[idx].XrayLabOthersCeiling = Money::fromVariant(rates.valueAt(r, 3));
        }
        orAmounts[idx] = Money::fromVariant(rates.valueAt(r, 4));
        anyOr = true;
    }
    // Four items or none, so that item k stays the k-th case: with rows for B and D alone, items 1
    // and 3 hold a default Money.
    if (anyOr)
        for (Money a : orAmounts)
            orRates_.add(OperatingRoomRate{a});
    return true;
}

} // namespace suite
