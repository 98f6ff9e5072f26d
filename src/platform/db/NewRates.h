#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <array>

namespace shared {

// The 2009 benefit ceilings of one claim (the computation windows' rate object, which the sample
// database's writer reads its 2009-rate claims' ceilings with too): room and board per day, drugs, X-ray/laboratory/others,
// and the operating-room fee of the four RUV bands, read from Medicare..tbMedNewRates and
// Medicare..tbMedNewORRates. The getters return what the last loads stored; they never query.
class clsNewRates {
public:
    shared::Money RoomandBoardRates() const { return roomAndBoard_; }
    shared::Money OtherRates() const { return others_; }
    shared::Money DrugRates() const { return drugs_; }
    int ORRatesCount() const { return orCount_; }
    // The band rate at intORNum: 1 RUV 0-30, 2 31-80, 3 81-200, 4 201-500; 0 and 5 are always
    // 0.00, and so is any index outside 0 to 5.
    shared::Money ORRates(int intORNum) const;

    // Loads the ceilings of the case type ("O", "I", "C", "D"), the member type ("0".."n") and
    // the applied date ("MM/DD/YYYY", matched exactly). A member type without any ceiling row
    // for the case type falls back to "1", and strMemberType then holds "1" for the caller.
    // True when a ceiling row was found; otherwise the ceilings keep the previous load's values.
    // The OR row count is replaced only when the member type has OR rows; the band rates are
    // always replaced, with those of type "1" at the applied date as passed (not trimmed).
    bool LoadNewRates(const QString &strCaseType, QString &strMemberType, const QString &strAppliedDate);

private:
    shared::Money roomAndBoard_, drugs_, others_;
    std::array<shared::Money, 6> orRates_{};
    int orCount_ = 0;
};

// The one instance of the run.
clsNewRates &NewRates();

} // namespace shared
