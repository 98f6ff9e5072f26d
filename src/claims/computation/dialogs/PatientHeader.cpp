/*
 * Turns a claim number into label texts by opening the matching record in the shared patient
 * registry and copying its fields into a struct returned by value.
 */
#include "claims/computation/dialogs/PatientHeader.h"

#include "platform/suite/Suite.h"
#include "shared/lookups/PatientLookups.h"

namespace claims::computation::dialogs {

namespace {
// Trimmed text that parses as a 64-bit integer counts as numeric. A leading sign passes, while an
// empty text or a number beyond that range does not and is looked up as an out-patient.
bool isNumeric(const QString &s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}
// A date in 1900 or earlier gives an empty text, the same as an invalid one.
QString dateText(const QDateTime &dt) { return dt.isValid() && dt.date().year() > 1900 ? dt.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
QString nameText(const suite::RegistryPatient &p)
{
    return QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') + p.MiddleName.trimmed();
}
} // namespace

PatientHeader LoadPatientHeader(const QString &idNum)
{
    PatientHeader h;
    suite::PatientRegistry &registry = suite::PatientInfo();
    if (isNumeric(idNum)) {
        suite::AdmissionRecord &a = registry.clsAdmission;
        if (!a.OpenAdmission(idNum))
            return h;
        h.name = nameText(a.Patient);
        if (!dateText(a.AdmissionDate).isEmpty())
            h.admissionDate = QStringLiteral(" ") + dateText(a.AdmissionDate);
        const QString discharge = shared::GetValidDischargeDate(idNum);
        if (!discharge.isEmpty())
            h.dischargeDate = QStringLiteral(" ") + discharge;
        h.idNum = QStringLiteral(" ") + a.IDNumber;
    } else {
        suite::OutPatientRecord &o = registry.clsOutPatient;
        if (!o.OpenOutPatient(idNum))
            return h;
        h.name = nameText(o.Patient);
        h.idNum = o.IDNumber;
        // The visit's one date fills both fields.
        h.admissionDate = h.dischargeDate = dateText(o.AdmissionDate);
    }
    return h;
}

} // namespace claims::computation::dialogs
