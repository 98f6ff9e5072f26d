#pragma once
#include "platform/db/Connection.h"

#include <QDate>

namespace claims::form1 {

// The check of the attending doctor's PhilHealth accreditation against the confinement and
// today's date. Messages go through the prompt seam.
enum class AccreditationOutcome {
    Unchanged,       // no message of its own, invalid admission date, or confinement outside the period
    DoctorRemoved,   // not accredited, period not set or not a date, or expired: the doctor leaves the form, saving is disabled
    SaveEnabled      // accredited (with or without the reminder)
};

// The admission (or visit) date of a claim: found is false when the claim is not on file; the
// date is invalid when it is on file without a usable date.
struct AdmissionDate {
    bool found = false;
    QDateTime when;
};
AdmissionDate admissionDateOf(db::Connection &c, const QString &idNum);

AccreditationOutcome checkDoctorAccreditation(db::Connection &c, const QString &idNum, const QString &doctorCode, const QString &doctorName,
                                              const QDate &today);

} // namespace claims::form1
