#pragma once
#include "claims/entry/doctors/DoctorLookup.h"
#include "platform/db/Connection.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/GridModel.h"
#include "platform/db/Money.h"

namespace claims::doctors {

// One doctor of the claim as the one-row-per-doctor grid holds him.
struct DoctorLine {
    QString role;     // role name (column 0)
    QString code;
    QString name;
    shared::Money actual;
    shared::Money philhealth;
    shared::Money patient;
    QString services;
    QString datePerformed; // as typed
};

// The one-row-per-doctor grid of the claim entry screen: columns Specialization, Code, Doctor's
// Name, Actual, PhilHealth, Patient, Services Performed, Date Performed.
namespace DoctorsNewGrid {

constexpr int kCols = 8;
QString formatString();

// Lays the grid out: eight columns with their captions, widths, lengths and kinds, the name
// locked, the date performed locked unless showPerformedDate, the code the look-up column, and
// one empty data row.
void init(ui::GridModel &grid, bool showPerformedDate);
// Fills the grid from the claim's stored doctor rows, or when it has none from the doctors'
// fees of its benefit computation. A claim without either keeps the single empty row.
void load(db::Connection &c, const QString &idNum, ui::GridModel &grid);

// "Add Doctor": returns the message to show when a row needs a role first, else adds a row
// when the last row has a doctor. Returns true when a row was added.
enum class AddResult { Added, NeedsRole, Nothing };
AddResult addDoctor(ui::GridModel &grid);

// The look-up request of the Code column.
void lookupRequest(ui::GridModel &grid, DoctorLookup &lookup);

// Whether the role menu opens on the current row (a right click on a row with a doctor).
bool roleMenuAllowed(const ui::GridModel &grid);
// Gives the current row a role; refused with a message (false) when the role's rows on the claim
// form are all taken by other rows' doctors.
bool setRole(ui::GridModel &grid, const QString &roleName);
// Whether one more doctor of the role fits the claim form besides the given row's (a physician
// for an empty or unknown role); tells the clerk when not.
bool roleHasRoom(const ui::GridModel &grid, const QString &roleName, int row);
// The code cell of the current row was changed by the clerk: an emptied code clears the row but
// keeps its role.
void codeChanged(ui::GridModel &grid);

// "Remove Doctor": asks, deletes the doctor's rows of the claim, logs and updates the grid.
// Returns true when the doctor was removed. A doctor whose PhilHealth payment is recorded on the
// claim is not removed: the clerk is told (naming him and the receipt) and nothing is asked or
// written; a payment recorded meanwhile at another workstation throws suite::PaidDoctorError.
// The deletion is written through `store` (the screen's save of the claim, suite::storeAtOnce,
// which refuses it with suite::ClaimChangedError when the claim changed elsewhere since the screen
// showed it; none: a transaction of its own); when it throws, the grid is left as it was.
bool removeDoctor(db::Connection &c, const QString &idNum, const QString &employeeCode, ui::GridModel &grid, const suite::AtOnce &store = {});

// The coded rows of the grid, in grid order, with fees read by the one reader of typed amounts
// ("1,500" is 1500). Throws db::Error naming the cell for a fee that is no amount.
QVector<DoctorLine> lines(const ui::GridModel &grid);

// Stores every coded row through Medic_SaveDoctors, in one transaction. A row updates the stored
// row it was loaded from in place (payment, OR number, attributes and remarks stay); a doctor the
// clerk cleared from the grid stays stored (only Remove Doctor deletes). Throws db::Error
// (nothing stored) when a Date Performed is not a date or a fee is no amount.
void saveDoctors(db::Connection &c, const QString &admissionNo, const ui::GridModel &grid);

} // namespace DoctorsNewGrid
} // namespace claims::doctors
