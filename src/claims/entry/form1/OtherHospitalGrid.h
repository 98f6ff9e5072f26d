#pragma once
#include "platform/ui/GridModel.h"
#include "platform/db/Connection.h"
#include "platform/suite/OpenedClaim.h"

// The grid of a member's confinements in other hospitals on claim form 1: one row each, with the
// period, hospital, member number, two ICD/RVS codes and descriptions, remarks, four charges,
// three doctors' fees, who encoded it and its order number.
namespace claims::form1::OtherHospitalGrid {

using ui::GridModel;

constexpr int kCols = 19;
enum Column {
    ColNumber = 0, ColPeriod = 1, ColHospital = 2, ColMember = 3, ColIcd1 = 4, ColIcd2 = 5, ColDx1 = 6, ColDx2 = 7, ColRemarks = 8,
    ColRoom = 9, ColDrugs = 10, ColOthers = 11, ColOR = 12, ColPhysician = 13, ColSurgeon = 14, ColAnes = 15, ColEncodedBy = 16,
    ColCtr = 17, ColEnd = 18
};
QString formatString();
const int *columnWidths();
bool isLocked(int col);
// 1: typed letters become capitals; 2: an amount; 0: free text.
int columnKind(int col);
// The period mask's blank text.
QString blankPeriod();

// Lays the grid out: 19 columns with their captions and widths, the number and last columns
// locked, the header and one data row (a data row already there keeps its text).
void init(GridModel &grid);
void load(db::Connection &c, const QString &idNum, const QString &memberNumber, GridModel &grid);

// Enter in the editor of the current cell with the typed text. Returns false (and stores the
// text) when a period is not two valid dates in order; the caller then shows "Invalid Date Format".
// A fee that is no amount or is negative, and a member number that is no PhilHealth number (one
// the cell already held aside), are not stored: throws ui::InputRefused naming the cell.
bool enterPressed(GridModel &grid, const QString &text);
// A typed character as the column accepts it; a null QChar when the column refuses it (an amount
// column takes digits, the point and the minus, which its reader refuses).
QChar filterKey(int col, QChar ch);
bool checkFormatDate(const QString &period);
bool completeRow(const GridModel &grid, int row);
void moveToNextCell(GridModel &grid);

// "&Delete": takes the current row out of the grid and, when stored (under any form of its
// member's number), out of the table, with the stored rows after it renumbered to their new
// places in the list and their Ctr cells rewritten to match, so that the next save stores
// exactly the rows the list shows. The table is written through `store` (the screen's save of
// the claim, suite::storeAtOnce; none: a transaction of its own); when it throws, the grid is
// left as it was.
void deleteRow(db::Connection &c, const QString &idNum, GridModel &grid, const suite::AtOnce &store = {});
// After a save: each row it stored under its position (a row added in the list) carries that
// number in its Ctr cell, as a loaded row carries its stored one.
void noteStoredNumbers(GridModel &grid);
// Stores every row with a hospital name, under its member cell read as a member number is stored
// ("190765432108" is 19-076543210-8; a number left as it was loaded stays as stored, blanks and
// all). A fee that is no amount throws ui::InputRefused naming
// the cell (the caller's transaction keeps nothing of the save).
void save(db::Connection &c, const QString &idNum, const QString &hospNum, const QString &employeeCode, const GridModel &grid);

// The earlier twelve-column arrangement of the same list, kept by member number alone: column 1
// period, 2 hospital, 3 to 6 the four charges, 7 to 9 the three fees, 10 member number, 11 order.
namespace MemberList {
constexpr int kCols = 12;
enum Column { ColPeriod = 1, ColHospital = 2, ColRoom = 3, ColFirstFee = 7, ColAnes = 9, ColMember = 10, ColOrder = 11 };
// Fills the rows from the member's stored confinements in order; null fees show "0" and a null
// order number the row's position.
void load(db::Connection &c, const QString &memberNumber, GridModel &grid);
// Stores every row with a hospital name under the member number, with the order number of
// column 11 (or the row's position); a fee that is no amount throws ui::InputRefused, nothing stored.
void save(db::Connection &c, const QString &memberNumber, const GridModel &grid);
// Enter in the grid: on the last fee column a row with a period opens a new row (the cursor
// goes to its column 0); a row without a period is taken out, unless it is the first.
void enterKey(GridModel &grid);
} // namespace MemberList

} // namespace claims::form1::OtherHospitalGrid
