#pragma once
#include "platform/suite/ClaimLibrary.h"

#include <QString>

namespace testing_support {

// Stores claim `idNum` through the claim object, as the entry screen's save does: the claim row
// and its save counter, which the windows' stale-claim check compares.
inline void storeClaim(db::Connection &c, const QString &idNum)
{
    suite::ClaimLibrary claim(&c);
    claim.Open(idNum);
    claim.HospNum = QStringLiteral("H100");
    claim.PatientLastName = QStringLiteral("DELA CRUZ");
    claim.Save();
}

} // namespace testing_support
