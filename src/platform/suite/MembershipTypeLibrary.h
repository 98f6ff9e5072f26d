#pragma once
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/LibraryBase.h"

namespace suite {

class MembershipTypeEntry {
public:
    int TypeCode = 0; // the type's code; equal to its 1-based position in Types
    QString TypeName;
    QString TransmittalAddress1;
    QString TransmittalAddress2;
};
class MembershipTypeList : public EntryList<MembershipTypeEntry> {
public:
    void add(MembershipTypeEntry e) { append(std::move(e)); }
};

// Benefit ceilings of one case type (A ordinary, B intensive, C catastrophic).
class BenefitCeilings {
public:
    Money RoomBoardPerDay;
    Money DrugsCeiling;
    Money XrayLabOthersCeiling;
};
class OperatingRoomRate {
public:
    Money Amount;
};
class OperatingRoomRateList : public EntryList<OperatingRoomRate> {
public:
    void add(OperatingRoomRate e) { append(e); }
};

// The PhilHealth membership types (Medicare..tbMedMembershipType) with their transmittal
// addressees and the benefit ceilings of each case type (Medicare..tbMedMembershipRates).
class MembershipTypeLibrary : public LibraryBase {
public:
    // The types in code order; position k is type code k. Read once per connection; reloadTypes
    // reads them again.
    const MembershipTypeList &Types();
    void reloadTypes();
    // Makes a type current (code as text, blanks ignored); false when unknown.
    bool OpenType(const QString &typeCode);
    QString TypeName() const { return current_.TypeName; }
    QString TransmittalAddress1() const { return current_.TransmittalAddress1; }
    QString TransmittalAddress2() const { return current_.TransmittalAddress2; }
    const BenefitCeilings &OrdinaryRates() const { return rates_[0]; }
    const BenefitCeilings &IntensiveRates() const { return rates_[1]; }
    const BenefitCeilings &CatastrophicRates() const { return rates_[2]; }
    // Items 1..4: the operating-room amounts of cases A to D.
    const OperatingRoomRateList &OperatingRoomRates() const { return orRates_; }

protected:
    QStringList requiredTables() const override;

private:
    MembershipTypeList types_;
    QVector<int> storedCodes_;
    const db::Connection *typesFrom_ = nullptr;
    MembershipTypeEntry current_;
    BenefitCeilings rates_[3];
    OperatingRoomRateList orRates_;
};

} // namespace suite
