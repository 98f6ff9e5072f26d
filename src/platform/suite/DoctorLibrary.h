#pragma once
#include "platform/suite/LibraryBase.h"

#include <optional>

class QWidget;

namespace db {
class Connection;
}

namespace suite {

// A doctor of the doctor master as a claim's doctor line takes him: his code as the file spells
// it, his name ("LASTNAME, FIRSTNAME MIDDLENAME"), his PhilHealth accreditation number (the line's
// first attribute) and the day his accreditation runs until, "mm/dd/yyyy" (its second; empty when
// none).
struct DoctorRecord {
    QString code, name, attributeA, attributeB, specialization;
};

// The hospital's doctor master (Build_File..tbcoDoctor): find a doctor by code; the found doctor
// stays current until the next FindDoctor.
class DoctorLibrary : public LibraryBase {
public:
    // True when a doctor has that code (compared trimmed, without regard to case); the doctor then
    // becomes current. False leaves the current doctor empty.
    bool FindDoctor(const QString &doctorCode);
    QString DoctorCode() const { return code_; }
    QString DoctorName() const { return name_; }     // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString DoctorAttributeA() const { return attrA_; } // PhilHealth accreditation number
    QString DoctorAttributeB() const { return attrB_; } // accreditation valid until, "mm/dd/yyyy" (empty when none)
    QString Specialization() const { return specialization_; }

    // The code of the doctors' file that a code names: the code itself (trimmed) when a doctor
    // has it so, else the first code that differs from it only in the case of its letters (every
    // letter folded: on SQLite as the program folds it, not as SQLite's UPPER does; on PostgreSQL
    // by its upper(), which folds every letter under a UTF-8 character type); empty when no
    // doctor has it. The one rule of every search and check of a doctor's code, and of
    // every statement that joins a code to the file: the database's DoctorFileCode(code).
    static QString fileCode(db::Connection &c, const QString &doctorCode);
    // The doctor a code names (fileCode's rule) on the connection; none when no doctor has it.
    // What FindDoctor makes current, and what every writer of a claim's doctor line takes.
    static std::optional<DoctorRecord> record(db::Connection &c, const QString &doctorCode);

protected:
    QStringList requiredTables() const override;

private:
    QString code_, name_, attrA_, attrB_, specialization_;
};

// The doctor picker.
class DoctorListLibrary : public LibraryBase {
public:
    // Shows the picker searched with the text; the chosen doctor's code, empty when closed.
    QString PickDoctor(const QString &searchText, QWidget *parent = nullptr);

protected:
    QStringList requiredTables() const override;
};

} // namespace suite
