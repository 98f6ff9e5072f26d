#pragma once
// A claim PhilHealth paid something (a payment row of the hospital's part or a doctor's payment on
// his fee line, as shared::anyPaymentCondition counts payments) while it is in a transmittal keeps
// the transmittal it was filed and paid under: no transmittal window stages, numbers, records again
// or removes it, and Recompute leaves its batch alone. A paid claim in no transmittal (its batch
// undone while it had no payment, then paid again) is filed as any claim is.
#include <QString>

namespace db {
class Connection;
}

namespace shared {

struct ClaimPayment {
    bool paid = false;
    QString receipt; // the receipt it was first paid under; empty when none was recorded
};

// Whether PhilHealth paid the claim, and the receipt of its first payment (the hospital's payment
// rows first, then the doctors' payments).
ClaimPayment claimPayment(db::Connection &c, const QString &idNum);

// A condition of an SQL statement: the claim is in a transmittal, its filing or refiling dated,
// numbered, tagged or recorded (Medicare..tbMedPatient's TransDate, TransmittalNum, TagTransmittal
// and their refiling's; a Medicare..tbMedTransmittal row), as a removal from its batch
// (Medic_DeleteTransmittal) leaves none of them. A claim staged for a batch and not yet numbered
// is in none. `claimColumn` is the statement's claim-number column (the caller's code, never input).
QString inTransmittalCondition(const QString &claimColumn);
bool inTransmittal(db::Connection &c, const QString &idNum);

// The claim as the transmittal windows leave it: paid (claimPayment) and in a transmittal. `paid`
// is false for a claim not paid and for a paid claim in no transmittal, which is filed as any.
ClaimPayment keptInTransmittal(db::Connection &c, const QString &idNum);
// The same as a condition of an SQL statement (a picker lists no such claim).
QString keptInTransmittalCondition(const QString &claimColumn);

// "paid under receipt OR204501" (or "paid" alone when no receipt was recorded).
QString paidUnder(const ClaimPayment &p);

// Why a transmittal window leaves a paid claim in its transmittal as it is: "Claim 2400311 was paid
// under receipt OR204501: a paid claim stays in the transmittal it was filed and paid under."
QString paidClaimKept(const QString &idNum, const ClaimPayment &p);

} // namespace shared
