#pragma once
#include <QString>

// The patient header of the computation's dialogs (the PhilHealth amount distribution and the
// over-medication allowances), from the patient registry: an admission when the claim is all
// digits, else an out-patient visit. The texts are as the labels show them; an admission's are
// led by a blank. A claim the registry does not find gives empty texts.
namespace claims::computation::dialogs {

struct PatientHeader {
    QString name, idNum, admissionDate, dischargeDate;
};

PatientHeader LoadPatientHeader(const QString &idNum);

} // namespace claims::computation::dialogs
