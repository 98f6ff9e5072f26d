#pragma once
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/GridCells.h"
#include "platform/db/Connection.h"

namespace claims::doctors {

// One doctor of the claim as the one-row-per-doctor grid holds him.
struct DoctorLine {
    QString role;     // role name (column 0)
    QString code;
    QString name;
    double actual = 0;
    double philhealth = 0;
    double patient = 0;
    QString services;
    QString datePerformed; // as typed
};

// The one-row-per-doctor grid of the claim entry screen: columns Specialization, Code, Doctor's
// Name, Actual, PhilHealth, Patient, Services Performed, Date Performed.
namespace DoctorsNewGrid {

constexpr int kCols = 8;
QString formatString();
const int *columnWidths();    // twips, 8 entries
const int *columnMaxLengths(); // 0 = none
const int *columnKinds();      // 1 code, 2 money, 0 plain

// Lays the grid out: header, one empty data row.
void init(GridCells &grid);
// Fills the grid from the claim's stored doctor rows, or when it has none from the doctors'
// fees of its benefit computation. A claim without either keeps the single empty row.
void load(db::Connection &c, const QString &idNum, GridCells &grid);

// "Add Doctor": returns the message to show when a row needs a role first, else adds a row
// when the last row has a doctor. Returns true when a row was added.
enum class AddResult { Added, NeedsRole, Nothing };
AddResult addDoctor(GridCells &grid);

// The look-up request of the Code column.
void lookupRequest(GridCells &grid, DoctorLookup &lookup);

// Whether the role menu opens on the current row (a right click on a row with a doctor).
bool roleMenuAllowed(const GridCells &grid);
void setRole(GridCells &grid, const QString &roleName);

// "Remove Doctor": asks, deletes the doctor's rows of the claim, logs and updates the grid.
// Returns true when the doctor was removed.
bool removeDoctor(db::Connection &c, const QString &idNum, const QString &employeeCode, GridCells &grid);

// The coded rows of the grid, in grid order, with fees read by the number rule ("1,500" is 1500).
QVector<DoctorLine> lines(const GridCells &grid);

// Stores every coded row through Medic_SaveDoctors, in one transaction, after taking out the
// claim's stored rows that are no longer on the grid, so that the stored doctors are the
// doctors the clerk sees. Throws db::Error (nothing stored) when a Date Performed is not a date.
void saveDoctors(db::Connection &c, const QString &admissionNo, const GridCells &grid);

} // namespace DoctorsNewGrid
} // namespace claims::doctors
