#pragma once
// A claim PhilHealth paid something (a payment row of the hospital's part or a doctor's payment on
// his fee line, as shared::anyPaymentCondition counts payments) keeps the transmittal it was filed
// and paid under: no transmittal window stages, numbers, records again or removes it, and Recompute
// leaves its batch alone.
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

// "paid under receipt OR204501" (or "paid" alone when no receipt was recorded).
QString paidUnder(const ClaimPayment &p);

// Why a transmittal window leaves a paid claim as it is: "Claim 2400311 was paid under receipt OR204501:
// a paid claim stays in the transmittal it was filed and paid under."
QString paidClaimKept(const QString &idNum, const ClaimPayment &p);

} // namespace shared
