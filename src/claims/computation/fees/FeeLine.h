#pragma once
#include "platform/db/Money.h"

#include <QString>

namespace claims::computation::fees {

// One doctor's professional fee on a claim, as the claim stores it and the doctors grid shows it.
struct FeeLine {
    QString doctorId, doctorName;
    shared::Money actual;     // the doctor's fee
    shared::Money philHealth; // PhilHealth's share of it
    shared::Money firstCase, secondCase; // its shares under the first and the second case rate
    QString role;             // the role tag: "P", "S", "A", "P2", ...
    bool operator==(const FeeLine &) const = default;
};

// Where a doctors grid keeps each value. Columns 0 to 3 are the doctor's code and name, the
// Actual and the PhilHealth fee in every era; the role tag and the hidden base fee follow, and
// the current era's grid has the two case-rate shares before them (role in column 6, base fee in
// 7). The older eras' grids have no case shares: the role in column 4, the base fee in 5.
struct DoctorGridProfile {
    // The role popup: the current era's (case-rate sharing, obstetricians, pediatricians,
    // readers, referral), or the older eras' physician, surgeon, cardiologist and
    // anesthesiologist roles by level, each base role on one row, with relative-value fees.
    enum class Roles { CaseRate, Levels };
    int columns = 8;
    int firstCaseColumn = 4;  // -1: the grid has no case-rate shares
    int secondCaseColumn = 5; // -1: likewise
    int roleColumn = 6;
    int baseFeeColumn = 7;
    Roles roles = Roles::CaseRate;
    // The server procedure that turns the RUV caption into the in-patient relative-value amount
    // of ComputeRVUPF (the pre-2009 grid asks Medic_GetRVUPts).
    const char *rvuAmountProcedure = "Medic_GetNewRVUPts";
    // The levelled popup offers the cardiologist's levels (the oldest grids know only
    // physicians, surgeons and anesthesiologists).
    bool cardiologist = true;
    // An anesthesiologist without an actual fee gets at most what the anesthesiologists' cap
    // still holds after the rows above it, not the whole cap.
    bool runningAnesCap = false;
    // The specialization box names its code ("Specialization Code: " first); the oldest
    // out-patient grid shows the code alone.
    bool specializationCaption = true;
    bool hasCaseShares() const { return firstCaseColumn >= 0 && secondCaseColumn >= 0; }
    // Where the FARNEB fees keep a row's base fee: the second case's column, or the hidden one.
    int farnebBaseColumn() const { return hasCaseShares() ? secondCaseColumn : baseFeeColumn; }
};

} // namespace claims::computation::fees
