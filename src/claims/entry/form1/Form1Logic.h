#pragma once
#include "platform/ui/GridModel.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberRows.h"

#include <QDate>
#include <optional>

// Claim form 1: the patient of a claim, the member and employer, the patient's relationship to
// the member, and the save that writes them all.
namespace claims::form1 {

struct PatientInfo {
    QString patientName, confinement, hospNum, idNum, birthDate, age, roomId, medicareType, pxPin;
};

struct MemberInfo {
    QString memberNumber;
    QDate birthDate;          // invalid when not stored
    int memberType = 0;       // 1-based position in the type list; 0 when not stored
    QString lastName, firstName, middleName, street, barangay, zipCode;
    QString employerNum, employerName, employerAddress, contactNum;
    QString form1User;        // empty when not stored
    QDate form1Date;          // invalid when not stored
    QString memberSex;
};

// Relationship codes: SELF "", SPOUSE "S", CHILD "C", PARENTS "P"; -1 for none chosen.
QString relationshipCode(int option);
int relationshipOption(const QString &code); // -1 for an unknown code

std::optional<PatientInfo> loadPatientInfo(db::Connection &c, const QString &idNum);
std::optional<MemberInfo> loadMemberInformation(db::Connection &c, const QString &idNum, const QString &hospNum);
// The member of this number as his member row and his employer's row hold him (type, names,
// address, birth date, sex, employer and its contact number): what a look-up of the number shows.
// Nothing when no member has the number; the form-1 fields (user, date) stay empty.
std::optional<MemberInfo> lookUpMember(db::Connection &c, const QString &memberNumber);
// The employer of this number as the employer master holds it: number, name, address, contact.
struct EmployerInfo {
    QString number, name, address, contactNum;
};
std::optional<EmployerInfo> lookUpEmployer(db::Connection &c, const QString &employerNumber);
// The claim's stored attending doctor: code and name.
std::optional<std::pair<QString, QString>> loadAttendingDoctor(db::Connection &c, const QString &idNum);
// The patient's own data as member data (for the SELF relationship).
std::optional<MemberInfo> loadMemberFromPatient(db::Connection &c, const QString &hospNum);

// Every "/" and "-" (or any other search text) removed, ignoring case.
QString replaceString(const QString &text, const QString &search, const QString &replacement);

// What the save writes.
struct Form1Data {
    QString idNum;           // admission number as shown
    QString hospNum;
    QString pxPin;
    MemberInfo member;       // member number, names, address, employer, birth date, sex
    int typeIndex = 0;       // list index of the member type (saved as index + 1)
    int relationship = -1;   // option index, -1 none
    QString attendingDoctor; // code
    // The claim as the screen loaded it (the screen's, shared); when set, a save after another
    // save that changed the claim is refused with suite::ClaimChangedError, and the save notes
    // the claim as it leaves it.
    std::optional<suite::OpenedClaim> opened;
    // The member's and employer's rows as the screen showed them; when set, a save over a newer
    // save of either (another claim of the member) is refused with db::RowsChangedError.
    std::optional<suite::MemberRows> memberRows;
};

struct SaveOptions {
    QString employeeCode;
    QString userName;        // the saving user's name (quality tracking)
    bool qualityObjective = false;  // the site's rule: the save updates the quality-objective record
    QString programVersion;
    bool enablePFPHICValidCF1 = false;
};

// Writes claim form 1, the member, the employer's contact number, the relationship, the
// patients' PhilHealth numbers, the change-log rows, the other-hospital confinements and the
// activity-log row, all or nothing, with the claim locked first as every claim save does. The
// member number is written as suite::memberNumberAsKept gives it. A claim number that no admission,
// visit or claim has is refused (db::Error) before anything is written.
// Counts a save of the claim. Throws db::Error when the database refuses a statement,
// suite::ClaimChangedError when a save elsewhere changed the claim after `opened` was noted,
// suite::NotShownError when `memberRows` shows the record of another member or employer number
// than the boxes are saved under. Claim form 1 is the editor of the member's and employer's
// records: the details the clerk changed are written over them, for every claim of theirs; the
// answer names each change to a record stored before ("the street of Member ... is now ...").
QStringList saveForm1(db::Connection &c, const Form1Data &data, const SaveOptions &options, const ui::GridModel &otherHospitals);

// The patient's consultations and confinements in this hospital.
db::Recordset patientConsultations(db::Connection &c, const QString &hospNum);

} // namespace claims::form1
