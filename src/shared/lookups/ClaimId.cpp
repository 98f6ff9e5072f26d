/*
 * Sorts claim identifiers by their last character and writes dates as text, without touching the
 * database.
 */
#include "shared/lookups/ClaimId.h"

#include "shared/Numbers.h"

namespace shared {

ClaimKind claimKindOf(const QString &idNum)
{
    if (idNum.endsWith(QLatin1Char('B')))
        return ClaimKind::OutPatient;
    if (idNum.endsWith(QLatin1Char('D')))
        return ClaimKind::DirectFiling;
    return ClaimKind::InPatient;
}

// The test below 128 is needed because isDigit also accepts digits of other scripts, which the
// rule does not count as in-patient.
bool isInPatientClaim(const QString &idNum) { return !idNum.isEmpty() && idNum.back().isDigit() && idNum.back().unicode() < 128; }

QString patientTableOf(const QString &idNum)
{
    return isInPatientClaim(idNum) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

QString generalDateText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    // Exactly midnight means no time was recorded: "03/05/2024" alone, against "03/05/2024
    // 02:30:00 PM".
    if (value.time() == QTime(0, 0))
        return value.date().toString(QStringLiteral("MM/dd/yyyy"));
    return value.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

QString mdyText(const QDateTime &value)
{
    if (!value.isValid() || isUnsetDate(value.date()))
        return {};
    return value.date().toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace shared
