#pragma once
#include <QDate>
#include <QString>

namespace suite {
class ClaimLibrary;
}

namespace claims {

// The patient frame of the claim windows (payments, follow-up): the claim's values as those
// windows show them, read once from the opened claim object.
struct PatientHeader {
    QString name;         // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString idNum;        // as the claim object keeps it
    QString hospNum;
    QString confinement;  // admission and discharge, "mm/dd/yyyy-mm/dd/yyyy" (discharge blank while confined)
    QString member;       // the member's full name
    QString memberNumber;
    QDate claimDate;      // 1 January 1900 when the claim has none

    // The claim date as "mm/dd/yyyy"; empty for a claim without one.
    QString claimDateText() const;
};

PatientHeader patientHeader(const suite::ClaimLibrary &claim);

// A value as the patient frames show it: after one leading blank; an empty value stays empty.
QString framed(const QString &value);

} // namespace claims
