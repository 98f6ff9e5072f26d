#pragma once
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorRecords.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/ui/GridModel.h"
#include "shared/DoctorGridLayouts.h"

namespace claims::doctors {

// The fixed-row doctors grid of the claim entry screen: four rows for each of six roles
// (Physician, Surgeon, Cardiologist, Anesthesiologist, Obstetrician, Pediatrician), columns Code,
// Doctor's Name, Actual, PhilHealth, Patient, Services Performed, Date Performed.
namespace FixedDoctorsGrid {

constexpr int kCols = 8;
constexpr int kRows = 25;
QString formatString();

// The grid's width in its frame (twips). It lies under the one-row-per-doctor grid and is never
// resized for the clerk, so its columns are laid out for this width.
constexpr int kGridWidth = 11805;

// Column widths (twips) for a grid W twips wide: u = W / 10 (a half to even) gives Category 2u,
// Code u, Doctor's Name 4u - 275, the fees u each, Services W - 4u, Date Performed 2u, or 0 (a
// hidden column) when the date performed is not shown.
QVector<int> columnWidths(int gridWidth, bool showPerformedDate);

// A row's Patient cell from its Actual and PhilHealth cells as forms read the fee
// (shared::computedDoctorFee): none of a fee whose actual fee nobody entered.
void setPatientPart(ui::GridModel &grid, int row);

// The clerk typed a fee in the current row of this grid or the one-row-per-doctor grid (the same
// fee columns): after the Actual or PhilHealth fee the Patient share follows (setPatientPart), so
// that the three make one fee; at the site whose actual fee follows the shares, the Actual fee
// then follows the two shares (after a typed Patient share too).
void feeTyped(ui::GridModel &grid, bool totalFromShares);

// Lays the grid out (the layout's rows and a header row, eight columns with their captions,
// widths, lengths and kinds, the name locked, the date performed locked and hidden unless
// showPerformedDate, the code the look-up column) and writes the layout's row labels; data cells
// keep what they hold.
void init(ui::GridModel &grid, bool showPerformedDate, int gridWidth = kGridWidth,
          const shared::DoctorGridLayout &layout = shared::currentDoctorGrid());

// What the screen tells the grid: its claim, case type (0 A .. 3 D, -1 none), days and dates.
struct ScreenValues {
    QString idNum;
    int caseType = -1;
    QString days;
    QDate admission;
    QDate discharge;
    // The screen's rule: Enter in Actual gives PhilHealth by the daily ceiling, in PhilHealth the
    // Patient share, in Patient the Actual fee; off, Enter changes no amount.
    bool feeArithmetic = true;
    bool totalFromShares = false; // the site's rule: the actual fee follows a changed share
    // The claim is computed under a case rate: a doctor's PhilHealth fee is his share of it, which
    // Enter in Actual keeps (the daily ceiling is for claims computed without one); the Patient
    // share follows.
    bool caseRateShares = false;
};

// The PhilHealth fee of an actual fee: the daily rate of the case type times the days (fractions
// count), at most the actual fee and at most the case type's ceiling.
shared::Money philhealthFee(int caseType, double days, shared::Money actual);

// Refills the rows from the doctor lines of the claim's benefit computation. A line of a known
// slot code goes to its row; any other line is a physician's and takes the next physician row.
void loadDoctorInfo(db::Connection &c, const ScreenValues &screen, ui::GridModel &grid, DoctorLookup &lookup);

// The cardiologist ("C"), obstetrician ("OB") or pediatrician ("PD") rows of the layout: from the
// claim's stored doctors of the role (each in the row of the slot he was stored in, a lone fourth
// cardiologist in the fourth row), else from the computation's doctor lines (a numbered type its
// own rank's row, the plain type the first row no earlier line took). A doctor past the role's
// rows is not placed and the clerk is told.
void loadSpecialistRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup, DoctorRoleRecord &record,
                        const shared::DoctorGridLayout &layout = shared::currentDoctorGrid());
void loadCardiologistRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup,
                          const shared::DoctorGridLayout &layout = shared::currentDoctorGrid());
void loadObstetricianRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup);
void loadPediatricianRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup);

// Events of the grid. A code typed into the Code column is looked up by the grid itself as the
// clerk stores it, however he leaves the cell (the screen declares the column's DoctorMaster).
void lookupRequest(ui::GridModel &grid, DoctorLookup &lookup);
void enterPressed(ui::GridModel &grid, const ScreenValues &screen);

// Rebuilds the rows from the doctors the clerk sees on the one-row-per-doctor grid, so that
// both grids name the same doctors: each role's doctors take its rows in order (physicians and
// unknown roles the physician rows). Referrals and doctors past a role's fourth have no row.
void fillFromLines(ui::GridModel &grid, const QVector<DoctorLine> &lines);

// The doctors the rows hold, with their slot codes ("P", "S2", ...), in row order.
struct SlotLine {
    QString docType;
    DoctorLine line;
};
QVector<SlotLine> slotLines(const ui::GridModel &grid);

// The per-role savers: each of the role's rows that the layout gives to the role's procedure
// ("P", "S", "C", "A", "OB" or "PD"; in the current layout all four), empty or not, goes to the
// role's saving procedure with the admission number, code, services, date performed (the unset
// date when empty), the three fees and the row number in the layout, which the procedure reads
// back through the same layout. A date that cannot be read stops the save, naming the row, before
// anything is sent; the rows are stored together.
QString saveProcedureOfRole(const QString &roleBase);
// Refuses (db::Error naming the row and its text) a date performed of the rows that is not a date.
void checkPerformedDates(const ui::GridModel &grid, const QVector<int> &rows, const shared::DoctorGridLayout &layout);
void saveRoleRows(db::Connection &c, const QString &admissionNumber, const ui::GridModel &grid, const QString &roleBase,
                  const shared::DoctorGridLayout &layout = shared::currentDoctorGrid());

} // namespace FixedDoctorsGrid
} // namespace claims::doctors
