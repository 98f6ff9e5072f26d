#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace db {
class Connection;
}

// Lists a window reads but does not fill itself: the hospital enters them in another module of
// the suite or in another window of this program, or they are national lists loaded into the
// database. A window that meets one empty says what is missing and where it is entered, in place
// of an empty list or a silent wrong result. A note names a window of this program by its menu
// path ("Options > Build File > Case Rates"), as the main menu captions it.
namespace suite {

enum class Setup {
    Doctors,         // Build_File..tbcoDoctor: the doctors' file of the Build File module
    ZipCodes,        // Medicare..tbMedZipCode: the national list of zip codes
    RvsCodes,        // Medicare..tbMedRVS: PhilHealth's relative value scale
    IcdCodes,        // Build_File..tbIcdDiagMain: the ICD-10 list
    Employers,       // Medicare..tbMedEmployer: entered with their members on claim form 1
    Members,         // Medicare..tbMedMember: entered on claim form 1
    CaseRates,       // the hospital's case rates by ICD and RVS code: entered under Options > Build File > Case Rates
    ChargeItems,     // the chargeable items and revenue centres of the Build File module
    CompanyAccounts, // Billing..tbCompany: the billing module's company accounts
    AdmittingTypes,  // Medicare..tbAdmPHICTable: the admitting module's PhilHealth types
    NewbornCounts,   // Medicare..Medic_NewBornMandatory: the month's newborns, from the nursery
    CashierReceipts, // the cashier's official receipts (Billing..tbCashORMaster and its receipt lines)
    EClaimsAccount,  // Medicare..tbMedEClaimsAccount: the hospital's eClaims user name and e-mail
    CompensableMedicines, // Medicare..tbMedCompensableMed: PhilHealth's list of compensable medicines
};

// True when the list holds no row at all.
bool isMissing(db::Connection &c, Setup s);
// What is missing and where it is entered, as one sentence for the clerk.
QString missingNote(Setup s);
// The note when the list is missing on `c`, else an empty text.
QString noteWhenMissing(db::Connection &c, Setup s);

// The label a window shows such a note in (objectName "lblMissing"), hidden while it has none.
QLabel *missingNoteLabel(QWidget *parent);
// Shows `note` in the label; an empty note hides it.
void showMissingNote(QLabel *label, const QString &note);

} // namespace suite
