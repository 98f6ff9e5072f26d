#pragma once
#include "platform/db/Money.h"
#include "reports/viewer/ReportRequest.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

// What a direct filing carries besides claim form 2, without a window: the reason, the direct
// filer's number, the TB-DOTS flag, the patient days, the waiver data and requests, the claim
// form 2 print type and the transaction dates. The direct filing screen wires its controls to it.
namespace claims::entry::direct {

// The waiver options, in their order on the screen.
enum class WaiverKind { Confinement = 0, Chemotherapy = 1, Capd = 2, OtherOpd = 3 };

// "CO", "CH", "CA" or "OPD": the code the waiver data and the waiver report are asked with.
QString waiverCode(WaiverKind kind);

// What the Waiver tab shows for a kind: the transaction dates (picker, list, "&Delete") for every
// kind but the confinement, the examinations only for the out-patient operation.
struct WaiverTabShape {
    bool datesShown = false;
    bool examinationsShown = false;
};
WaiverTabShape waiverTabShape(WaiverKind kind);

// A claim's direct filer's number: the trimmed claim number, with "D" added unless it already
// ends in "D".
QString directIdNum(const QString &claimNumber);

// The transaction dates as claim form 2 and the waivers print them: none gives an empty text,
// one "mm/dd/yyyy", more "mm/dd, mm/dd & mm/dd/yyyy" (the last with its year).
QString transactionDatesText(const QVector<QDate> &dates);

// One date of the transaction list and its tick.
struct TransactionDate {
    QDate date;
    bool ticked = false;
};
// Removes the ticked dates; the others keep their order.
void removeTicked(QVector<TransactionDate> &list);

// Claim form 2's print type: 3 blank paper, 4 pre-printed; the TB-DOTS form 7 and 8.
int form2PrintType(bool prePrinted, bool tbDots);

// The calendar days from admission to discharge (times ignored; 0 for a same-day stay).
int confinementDays(const QDate &admitted, const QDate &discharged);

// A claim row of the trimmed number is stored (Medicare..tbMedPatient).
bool ClaimExists(db::Connection &c, const QString &idNum);

// The number under which a filing the screen opened without a stored claim ("NEW", or a number
// nothing knows) may be stored: the trimmed box text, or the refusal to tell the clerk. Refused:
// "NEW" or nothing, a number that does not end in "D", and the number of a claim already stored
// (the filing would overwrite it).
struct NewNumber {
    QString number;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
NewNumber numberForNewFiling(db::Connection &c, const QString &boxText);

// The waiver data the cashier recorded for a claim and kind (Medicare..MedicRep_Waiver).
struct WaiverData {
    QString amount;       // "#########0.00"; empty when none was recorded
    QString examinations;
    QString orNumber;
    QDate confinement;    // invalid when none
};
std::optional<WaiverData> LoadWaiverSessions(db::Connection &c, const QString &idNum, WaiverKind kind);

// The waiver tab and options as the clerk left them, for the waiver print.
struct WaiverEntries {
    WaiverKind kind = WaiverKind::Confinement;
    QString idNum;          // the screen's claim
    bool singleOR = true;   // OR type "Single"
    QString amountText;     // as typed
    QString orNumber;
    QString examinations;
    QVector<QDate> dates;   // the transaction list, in its order
    QDate admitted, discharged;
};
// The third report window's request for the waiver (code 14). With `confinementOnly` (the site
// rule of GUX) every kind prints the confinement waiver: the dates text still follows the chosen
// kind, and the examinations are never sent. Throws ui::InputRefused, naming "Amount", when the
// amount is blank or no amount.
reports::ReportRequest waiverRequest(const WaiverEntries &e, bool confinementOnly);

// The direct filing's own columns of the claim row.
struct Particulars {
    QString reason;
    bool tbDots = false;
    std::optional<int> patientDays; // written only when set (the hospital lets the clerk edit days)
    QString patientName;            // "LAST, FIRST MIDDLE": the lists name a direct filer by it
};
// Reads the stored reason ("" when none or NULL).
QString loadReason(db::Connection &c, const QString &idNum);
// The claim row's TB-DOTS flag: mode "A" reads it; any other mode ("B") writes `flag`. None
// without a claim row.
std::optional<bool> LoadSaveTBDotsFlag(db::Connection &c, const QString &idNum, const QString &mode, bool flag = false);
// Writes them (the TB-DOTS flag through LoadSaveTBDotsFlag) on the claim row, with the direct
// filer's number of the claim; nothing when the claim has no row. Runs inside the caller's
// transaction.
void saveParticulars(db::Connection &c, const QString &idNum, const Particulars &p);

} // namespace claims::entry::direct
