#pragma once
#include "platform/db/Error.h"

#include <QString>

#include <functional>

namespace db {
class Connection;
}

// A doctor's PhilHealth payment lives on his fee line of the claim (Medicare..tbMedDoctors:
// Payment, under the receipt in ornumber), and under a case rate the hospital's payment row of the
// same receipt counts it in its tax. Deleting the line, or putting another doctor on it, would take
// the payment away from the receipt and the claim's balance while the tax still counts it (or hand
// it to the other doctor). So while a payment stands its doctor keeps his line: the clerk takes the
// payment back first in the doctors' payment dialog, which keeps the receipt's rule.
namespace suite {

// The refusal: names each paid doctor, his payment and receipt, and what the clerk does first.
class PaidDoctorError : public db::Error {
public:
    using db::Error::Error;
};

// Every writer that deletes fee lines of a claim or gives a line to another doctor calls this
// before it writes, inside its transaction (the claim is then locked, so that a payment recorded
// at another workstation meanwhile is seen). `loses(docType, docCode)` answers, for each stored
// line of the claim (type and code trimmed as stored), whether the write takes that line from its
// doctor. Throws PaidDoctorError when a line it takes holds a payment; otherwise returns.
void refuseRemovingPaidDoctors(db::Connection &c, const QString &idNum,
                               const std::function<bool(const QString &docType, const QString &docCode)> &loses);

// The common question of the slot writers: the line of slot `docType` (compared without regard to
// case) goes to `docCode` (empty: the line is deleted).
void refuseGivingAwayPaidSlot(db::Connection &c, const QString &idNum, const QString &docType, const QString &docCode);

} // namespace suite
