#pragma once
#include "platform/db/Money.h"

// A doctor's professional fee on a claim as every form reads it: claim form 2 as printed, Part 3
// and 4, Part 4 and 5, the electronic claim file, and the comparison of the fee's two homes
// (claim form 2's lines and the computation's fee rows).
//
// An actual fee of 0.00 (or below) is one nobody entered: an earlier version stored doctors' rows
// so, and the computation windows of several eras leave the Actual column so where their Enter
// rule does not copy the PhilHealth fee into it. Where none was entered, the doctor's actual fee
// is what PhilHealth and the patient pay of it: his PhilHealth fee, plus the patient's share where
// a line keeps one (a share below 0.00, which only an earlier version stored, counts as none), so
// the patient's share is never below 0.00 and no PhilHealth fee is above the actual fee. An actual
// fee that was entered reads as it stands, and the patient's share is its rest after the
// PhilHealth fee (a line stored with another share, as an earlier version did, reads so too; no
// save stores one): a PhilHealth fee above it is refused where it is typed.
//
// The database has the same rule for the report files: DoctorActualPF(actual, PhilHealth,
// patient) and DoctorPatientPF(actual, PhilHealth, patient) (the computation's rows, which keep
// no patient's share, pass 0).
namespace shared {

struct DoctorFee {
    Money actual, philHealth, patient;
    bool operator==(const DoctorFee &) const = default;
};

// True when the stored actual fee is one that was entered (above 0.00).
constexpr bool actualFeeEntered(Money actual) { return actual.isPositive(); }

// A claim form 2 line's fee (actual, PhilHealth and patient's share as stored) as forms read it.
DoctorFee doctorFee(Money actual, Money philHealth, Money patient);

// A computation row's fee (it keeps no patient's share: the patient pays the rest of the actual
// fee) as forms read it.
DoctorFee computedDoctorFee(Money actual, Money philHealth);

} // namespace shared
