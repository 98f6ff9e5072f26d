#pragma once
#include "platform/db/Connection.h"

#include <QString>

// Doctor, out-patient service date and rate look-ups.
namespace shared {

// Mode 1: the doctor's professional fee on the claim; any other mode: the PhilHealth share.
Money GetDoctorPF(const QString &IdNum, const QString &doctorCode, int mode);
Money GetDoctorPF(db::Connection &c, const QString &IdNum, const QString &doctorCode, int mode);
// The PhilHealth fee of a doctor of the current claim into the role's value ("P", "S" or "A");
// recomputes TotalMedicarePF every time.
void LoadDoctorMedicarePF(const QString &doctorCode, const QString &role);
Money GetFirstDoctorMedicarePF(const QString &IdNum);
QString GetDoctorPMCC(const QString &doctorId);
// The end of the doctor's accreditation; without a usable date tells the clerk and answers "".
// A stored date reads as the doctor file shows it, "M/d/yyyy" ("1/1/1900" for the unset date);
// any other stored text comes back as it is.
QString CheckDoctorAccreditation(const QString &doctorId);
QString CheckDoctorAccreditation(db::Connection &c, const QString &doctorId);
// The same end of the accreditation without telling anyone: "" without a usable date.
QString doctorAccreditationExpiry(db::Connection &c, const QString &doctorId);
// The start of the accreditation of a doctor who has a PhilHealth number (as above), else "".
QString GetDoctorValidFrom(const QString &doctorId);
QString GetDoctorValidFrom(db::Connection &c, const QString &doctorId);
QString GetDoctorClaimGroup(const QString &doctorId);
bool LoadDoctorRates(const QString &groupCode, const QString &caseType);

QString GetDoctorCount(const QString &IdNum);
QString GetDoctorCount(db::Connection &c, const QString &IdNum);
QString GetPhysicianCount(const QString &IdNum);
QString GetDoctorsWithPFCount(const QString &IdNum); // the count divided by 3, as a plain number text
Money GetDoctorPaymentTotal(const QString &IdNum);

bool HasOutPatientDischarges(const QString &IdNum);
bool HasOutPatientServiceDates(const QString &IdNum);
QString GetLastOutPatientDischarge(const QString &IdNum);
QString GetFirstOutPatientVisit(const QString &IdNum);

QString GetRatesAppliedDate(const QString &date);    // "MM/dd/yyyy" or ""
// The rate of the band that holds the RUV value, as a plain amount text ("40", "40.5"); "" without one.
QString GetORRate(const QString &ruvValue, const QString &type);
QString GetNewORRate(const QString &ruvValue, const QString &type);

} // namespace shared
