#pragma once
#include "platform/db/Money.h"

#include <QString>

namespace db {
class Connection;
}
namespace shared {
class DoctorGridLayout;
}

// Claim form 2's doctor lines (Medicare..tbMedDoctors) as the procedures of other screens touch
// them.
namespace server {

// The fixed-row doctors grid that saved a claim's rows: the one of the claim's generation of
// forms, by its admission date (in-patient, out-patient or direct-filing row, the first found)
// and the hospital's forms dates. A claim without an admission date uses the current grid.
const shared::DoctorGridLayout &doctorGridOfClaim(db::Connection &c, const QString &idNum);

// A doctor's PhilHealth fee and role as the computation saves them, on claim form 2's line of the
// doctor, so that claim form 2 and every form printed from its lines carry the computation's fee:
// the doctor's line of that role takes the fee; else the doctor's only line takes it, and the
// role too when the claim's form has a row of that role (rowOfDocType) and no line holds it. The
// line's patient part stays the rest of its actual fee where it was. A doctor whom claim form 2
// does not list, or lists in several roles none of which is this one, gets no line: the claim
// form's doctors are the ones the clerk entered there.
void storeFeeOnClaimForm(db::Connection &c, const QString &idNum, const QString &doctorId, const QString &role, shared::Money philHealth);

} // namespace server
