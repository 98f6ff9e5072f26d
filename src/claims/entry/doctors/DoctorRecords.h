#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Money.h"

#include <QDate>
#include <array>

namespace claims::doctors {

// A failed load or read of a doctor-role record; source() names the role ("Cardiologist").
class DoctorRecordError : public db::Error {
public:
    enum class Kind { Database, IndexOutOfRange, InvalidNull };
    DoctorRecordError(Kind kind, const QString &source, const QString &message)
        : db::Error(message), kind_(kind), source_(source) {}
    Kind kind() const { return kind_; }
    const QString &source() const { return source_; }

private:
    Kind kind_;
    QString source_;
};

// The doctors of one role of one claim as the database keeps them (up to five, numbered from 1).
// Set IdNum, load, test the result, then read entries 1 to count().
class DoctorRoleRecord {
public:
    DoctorRoleRecord(QString roleCode, QString source) : roleCode_(std::move(roleCode)), source_(std::move(source)) {}
    void setIdNum(const QString &idNum) { idNum_ = idNum; }
    // True when the claim has at least one doctor of the role; entries and count then describe
    // them. False leaves the record as it was. Errors carry the role's name as source.
    bool load(db::Connection &c);
    short count() const { return count_; }

    // The slot the doctor was stored in ("C", "C2", ...).
    QString DocType(short i) const { return at(i).docType; }
    QString DocName(short i) const { return at(i).docName; }
    QString DocCode(short i) const { return at(i).docCode; }
    QString ServicePerformed(short i) const { return at(i).services; }
    QDate DatePeformed(short i) const { return at(i).datePerformed; }
    shared::Money ActualPF(short i) const { return at(i).actual; }
    shared::Money MedicarePF(short i) const { return at(i).medicare; }
    shared::Money PatientPF(short i) const { return at(i).patient; }
    QString TinNumber(short i) const { return at(i).tin; }
    QString PHICNumber(short i) const { return at(i).phic; }

    const QString &roleCode() const { return roleCode_; }
    const QString &source() const { return source_; }

protected:
    // The program's one connection; a database error with the role's source when there is none.
    db::Connection &programConnection() const;

private:
    struct Entry {
        QString docType, docName, docCode, services, tin, phic;
        QDate datePerformed;
        shared::Money actual, medicare, patient;
    };
    const Entry &at(short i) const;
    QString roleCode_;
    QString source_;
    QString idNum_;
    short count_ = 0;
    std::array<Entry, 6> entries_{};
};

// The five role records under the names the printing and the entry screens use. Each is the one
// record above bound to its role; its load reads on the given connection, or on the program's
// connection when none is given.
class clsPhysician : public DoctorRoleRecord {
public:
    clsPhysician() : DoctorRoleRecord(QStringLiteral("P"), QStringLiteral("Physician")) {}
    bool LoadPhysicianInfo(db::Connection &c) { return load(c); }
    bool LoadPhysicianInfo() { return load(programConnection()); }
};
class clsAnesthesiologist : public DoctorRoleRecord {
public:
    clsAnesthesiologist() : DoctorRoleRecord(QStringLiteral("A"), QStringLiteral("Anesthesiologist")) {}
    bool LoadAnesInfo(db::Connection &c) { return load(c); }
    bool LoadAnesInfo() { return load(programConnection()); }
};
class clsCardiologist : public DoctorRoleRecord {
public:
    clsCardiologist() : DoctorRoleRecord(QStringLiteral("C"), QStringLiteral("Cardiologist")) {}
    bool LoadCardioInfo(db::Connection &c) { return load(c); }
    bool LoadCardioInfo() { return load(programConnection()); }
};
class clsObstetrician : public DoctorRoleRecord {
public:
    clsObstetrician() : DoctorRoleRecord(QStringLiteral("OB"), QStringLiteral("Obstetrician")) {}
    bool LoadObstetInfo(db::Connection &c) { return load(c); }
    bool LoadObstetInfo() { return load(programConnection()); }
};
class clsPediatrician : public DoctorRoleRecord {
public:
    clsPediatrician() : DoctorRoleRecord(QStringLiteral("PD"), QStringLiteral("Pediatrician")) {}
    bool LoadPediaInfo(db::Connection &c) { return load(c); }
    bool LoadPediaInfo() { return load(programConnection()); }
};

// The program-wide records: physicians, anesthesiologists, cardiologists, obstetricians, pediatricians.
clsPhysician &Physicians();
clsAnesthesiologist &Anesthesiologists();
clsCardiologist &Cardiologists();
clsObstetrician &Obstetricians();
clsPediatrician &Pediatricians();

} // namespace claims::doctors
