#pragma once
#include "platform/suite/LibraryBase.h"

#include <QDateTime>

namespace suite {

class PatientAddress {
public:
    QString HouseStreet;
    QString Barangay;
    QString ZipCode;
    QString Province;
};

class RegistryPatient {
public:
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;    // "F" or "M"
    QString Age;    // text as the registry keeps it
    QString SSSGSIS;
    QDate BirthDate;
    PatientAddress Address;
};

class RegistryHistory {
public:
    QString AdmittingDiagnosis;
};

class RegistryDoctor {
public:
    QString code;
    QString CompleteName;
};

// The account that pays for an admission or visit: its number and, for a company account,
// the company's name (Billing..tbCompany).
class RegistryAccount {
public:
    QString Number;
    QString Company;
    operator QString() const { return Number; }
};

// One admission (Patient_Data..tbPatient) or out-patient visit (Patient_Data..tbOutPatient)
// with its patient (Patient_Data..tbMaster).
class RegistryRecord {
public:
    bool Found = false;
    QString IDNumber;
    QString HospitalNumber;
    RegistryAccount Account;
    QDateTime AdmissionDate;
    QDateTime DischargeDate; // the zero date (12/30/1899) when none
    QString Condition;       // "4" expired
    RegistryPatient Patient;
    RegistryHistory History;
    RegistryDoctor AttendingDoctor1;
};

class AdmissionRecord : public RegistryRecord {
public:
    bool OpenAdmission(const QString &idNum);

private:
    friend class PatientRegistry;
    const LibraryBase *lib_ = nullptr;
};

class OutPatientRecord : public RegistryRecord {
public:
    bool OpenOutPatient(const QString &idNum);

private:
    friend class PatientRegistry;
    const LibraryBase *lib_ = nullptr;
};

// The suite's patient registry: admissions and out-patient visits opened by number.
class PatientRegistry : public LibraryBase {
public:
    PatientRegistry();
    PatientRegistry(const PatientRegistry &) = delete;
    PatientRegistry &operator=(const PatientRegistry &) = delete;
    // Opens the registry's connection; ActiveConnection is then non-null.
    bool OpenConnection(const QString &connectionString);
    db::Connection *ActiveConnection() const { return active_; }
    void CloseConnection();

    AdmissionRecord clsAdmission;
    OutPatientRecord clsOutPatient;

protected:
    QStringList requiredTables() const override;

private:
    db::Connection *active_ = nullptr;
};

} // namespace suite
