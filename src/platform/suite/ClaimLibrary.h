#pragma once
#include "platform/db/Error.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Recordset.h"
#include "platform/suite/LibraryBase.h"
#include "platform/suite/HospitalAddress.h"
#include "platform/suite/MemberRows.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

// The suite's claim component: one claim held in memory, loaded by claim number and stored back
// into the Medicare tables that the rest of the program reads and writes directly.
//
// Tables and the members they keep (the object reads and writes nothing else):
//   Medicare..tbMedPatient  the claim row: patient, confinement, codes, member type, claim date,
//                           denial/refund, print and update stamps
//   Medicare..tbMedForm1    member and employer number, kept equal when the claim has a form 1 row
//   Medicare..tbMedRelationship the patient's relationship to the member
//   Medicare..tbMedMember   the member master (names, address, birth date, employer number)
//   Medicare..tbMedEmployer the employer master (name, address)
//   Medicare..tbMedDiagnosis the final diagnoses (DiagID = the entry's index)
//   Medicare..tbMedDoctors  the physicians, surgeons and anesthesiologists ("P".."P4", "S".."S4",
//                           "A".."A4")
//   Medicare..tbMedClaim    the fifteen charge amounts of claim form 2
//   Medicare..tbMedActual   the saved benefit computation
//   Medicare..tbMedPayment  the insurer's payments (read only here)
namespace suite {

// An admission, an out-patient visit or a stored claim has the number (trimmed); an empty number
// none has.
bool claimNumberKnown(db::Connection &c, const QString &idNum);
// The check of every save that writes rows of a claim, inside its transaction and before it
// writes: throws db::Error when none has the number ("The claim has no claim number." for an
// empty one, else "No admission, out-patient visit or claim has the number <n>."), so that a
// number nothing knows is never saved.
void requireKnownClaimNumber(db::Connection &c, const QString &idNum);

// Every amount of the claim is an exact number of centavos.
using shared::Money;

// The zero date of the suite ("12/30/1899"), which some entries carry for "no date".
QDateTime zeroDateTime();
// The unset date of the claim tables (1 January 1900).
QDateTime unsetClaimDateTime();

// The statements behind the claim library's long patient lists (ClaimLibrary::ListConfinedPatients
// and the others read them; a benchmark reads them bare).
db::ListQuery confinedPatientsQuery(const QString &searchText);
db::ListQuery outPatientsQuery(db::Connection &c, const QString &searchKey, int registration, int sex);
db::ListQuery dischargedPatientsQuery(const QString &searchText, int sex);

// ---------------------------------------------------------------------------------------------
// Lists: Count, 1-based Item, Add appends. Nothing removes an entry.
template <typename Entry>
class EntryList {
public:
    int Count() const { return int(items_.size()); }
    // The entry with a 1-based index; throws std::out_of_range outside 1..Count.
    Entry &Item(int index);
    const Entry &Item(int index) const;
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void clear() { items_.clear(); }
    bool operator==(const EntryList &o) const { return items_ == o.items_; }

protected:
    Entry &append(Entry e)
    {
        items_.append(std::move(e));
        return items_.last();
    }
    QVector<Entry> items_;
};

// ---------------------------------------------------------------------------------------------
class ClaimEmployer {
public:
    QString EmployerNumber;
    QString Name;
    QString Address;

    // Fills the employer from the employer master; false (and nothing changed) when unknown.
    bool Open(const QString &employerNumber);

    bool operator==(const ClaimEmployer &o) const = default;

private:
    friend class ClaimLibrary;
    friend class ClaimMember;
    const LibraryBase *lib_ = nullptr;
};

class ClaimMember {
public:
    QString MemberNumber;
    QString MemberType; // the type's 1-based position in MembershipTypeLibrary::Types, as text ("0" none)
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Street;
    QString Barangay;
    QString ZipCode;
    QDate BirthDate;
    QString Sex; // the member row's "M", "F", or empty when never asked; the claim's save does not write it
    ClaimEmployer Employer;

    // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString FullName() const;
    // The place of the member's zip code (empty when unknown).
    QString Place() const;
    // Street, barangay and place joined with ", " (empty parts left out).
    QString AddressArea() const;

    // Fills the member from the member master (and the employer of the member); false when unknown.
    // The number is read by memberNumberAsKept, so a number typed without its dashes finds him.
    bool Open(const QString &memberNumber);

    // The values the claim's save writes (not the sex).
    bool operator==(const ClaimMember &o) const
    {
        return MemberNumber == o.MemberNumber && MemberType == o.MemberType && LastName == o.LastName &&
               FirstName == o.FirstName && MiddleName == o.MiddleName && Street == o.Street && Barangay == o.Barangay &&
               ZipCode == o.ZipCode && BirthDate == o.BirthDate && Employer == o.Employer;
    }

private:
    friend class ClaimLibrary;
    const LibraryBase *lib_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
class DiagnosisEntry {
public:
    int Index = 0;       // the line number stored with the claim (tbMedDiagnosis.DiagID)
    QString Diagnosis;
    QString IcdCode;
    QString DiagnosisID() const { return QString::number(Index); }
    bool operator==(const DiagnosisEntry &o) const = default;
};

class DiagnosisList : public EntryList<DiagnosisEntry> {
public:
    DiagnosisEntry &Add(int index, const QString &diagnosis, const QString &icdCode);
};

class ClaimDiagnosis {
public:
    QString AdmissionDiagnosis;
    DiagnosisList FinalDiagnoses;
    bool operator==(const ClaimDiagnosis &o) const = default;
};

// ---------------------------------------------------------------------------------------------
// One doctor of the claim, with the three fees in centavos.
class DoctorEntry {
public:
    int Index = 0;
    QString DoctorCode;
    QString DoctorName;
    QString ServicesPerformed;
    QDateTime DatePerformed;
    Money ActualFee;
    Money PhilHealthFee;
    Money PatientFee;
    QString DoctorAttributeA;
    QString DoctorAttributeB;
    QString Remarks;
    bool operator==(const DoctorEntry &o) const = default;
};
using PhysicianEntry = DoctorEntry;
using SurgeonEntry = DoctorEntry;
using AnesthesiologistEntry = DoctorEntry;

class PhysicianList : public EntryList<DoctorEntry> {
public:
    // Name before code.
    DoctorEntry &Add(int index, const QString &doctorName, const QString &doctorCode, const QString &services,
                     const QDateTime &datePerformed, Money actualFee, Money philHealthFee, Money patientFee,
                     const QString &attributeA, const QString &attributeB, const QString &remarks = {});
};

// Surgeons and anesthesiologists: code before name.
class SpecialistList : public EntryList<DoctorEntry> {
public:
    DoctorEntry &Add(int index, const QString &doctorCode, const QString &doctorName, const QString &services,
                     const QDateTime &datePerformed, Money actualFee, Money philHealthFee, Money patientFee,
                     const QString &attributeA, const QString &attributeB, const QString &remarks = {});
};
using SurgeonList = SpecialistList;
using AnesthesiologistList = SpecialistList;

class ClaimDoctors {
public:
    PhysicianList Physicians;
    SurgeonList Surgeons;
    AnesthesiologistList Anesthesiologists;
    bool operator==(const ClaimDoctors &o) const = default;
};

// ---------------------------------------------------------------------------------------------
// The fifteen charge amounts of claim form 2 (tbMedClaim); rows a to d of a computed claim are
// its computation's (suite::charge_homes).
class ClaimCharges {
public:
    Money ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOperatingRoom, ActualOutside;
    Money HospitalClaimRoomBoard, HospitalClaimDrugs, HospitalClaimXrayLabOthers, HospitalClaimOperatingRoom, HospitalClaimOutside;
    Money PatientClaimRoomBoard, PatientClaimDrugs, PatientClaimXrayLabOthers, PatientClaimOperatingRoom, PatientClaimOutside;

    // Loads the charges of a claim into this object as every form reads them (rows a to d of a
    // computed claim from its computation); false (amounts zero) when the claim has neither stored
    // charges nor a computation.
    bool Open(const QString &idNum);

    // The fifteen amounts in the order the entry screens hand them over: the hospital-claim column
    // (room and board, drugs, x-ray/lab/others, operating room, outside), then the patient-claim
    // column, then the actual charges.
    void SetAmounts(Money hRB, Money hDrugs, Money hXray, Money hOR, Money hOutside, Money pRB,
                    Money pDrugs, Money pXray, Money pOR, Money pOutside, Money aRB, Money aDrugs,
                    Money aXray, Money aOR, Money aOutside);

    // Whether row e counts in the hospital's charges (Open reads the claim's forms' rule,
    // charge_homes::ClaimFormCharges): false, the purchases made outside, which no total holds.
    bool OutsideInCharges = true;

    // The totals of the hospital's charges: rows a to d, and row e where it counts in them.
    Money TotalActual() const { return ActualRoomBoard + ActualDrugs + ActualXrayLabOthers + ActualOperatingRoom + (OutsideInCharges ? ActualOutside : Money()); }
    Money TotalHospitalClaim() const
    {
        return HospitalClaimRoomBoard + HospitalClaimDrugs + HospitalClaimXrayLabOthers + HospitalClaimOperatingRoom
               + (OutsideInCharges ? HospitalClaimOutside : Money());
    }
    Money TotalPatientClaim() const
    {
        return PatientClaimRoomBoard + PatientClaimDrugs + PatientClaimXrayLabOthers + PatientClaimOperatingRoom
               + (OutsideInCharges ? PatientClaimOutside : Money());
    }

    bool sameAmounts(const ClaimCharges &o) const;

private:
    friend class ClaimLibrary;
    const LibraryBase *lib_ = nullptr;
};

// The saved benefit computation of a claim (tbMedActual).
class BenefitComputation {
public:
    Money ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOperatingRoom;
    Money PhilHealthRoomBoard, PhilHealthDrugs, PhilHealthXrayLabOthers, PhilHealthOperatingRoom;
    Money PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, PatientOperatingRoom;
    double Ruv = 0;        // relative value units: a count, not an amount
    QString RvsCode;
    QString HospNum;
    QString UserID;
    int PatientType = 0;   // 1 in-patient, 2 out-patient
    int FilingStatus = 0;  // hospital-claim indicator / late-submission status given to Save
    QString IdNum;         // the claim whose computation is current

    // Makes a claim's saved computation current; false (amounts zero) when the claim has none.
    bool Open(const QString &idNum);
    // The total claimed from PhilHealth: the four PhilHealth shares.
    Money TotalHospitalClaim() const
    {
        return PhilHealthRoomBoard + PhilHealthDrugs + PhilHealthXrayLabOthers + PhilHealthOperatingRoom;
    }

    // Stores a computation so that the claim's tbMedActual row exists with the saving user; the
    // twelve amounts are actual, PhilHealth and patient, each room and board, drugs,
    // x-ray/lab/others, operating room. `extra` is an argument some callers add and that is kept
    // for them; it changes nothing stored. Returns true when stored. One transaction.
    bool Save(const QString &idNum, const QString &hospNum, Money aRB, Money aDrugs, Money aXray, Money aOR,
              Money phRB, Money phDrugs, Money phXray, Money phOR, Money pRB, Money pDrugs, Money pXray,
              Money pOR, const QString &employeeCode, int filingStatus, int patientType, double ruv,
              const QString &rvsCode, bool replace, int extra = 0);

private:
    friend class ClaimLibrary;
    const LibraryBase *lib_ = nullptr;
};

class ClaimAmounts {
public:
    ClaimCharges Charges;
    BenefitComputation Computation;
};

// The actual charges of a claim, summed by category from the hospital's bills.
class ActualChargesCalculator {
public:
    Money RoomBoard;
    Money Drugs;
    Money XrayLabOthers;
    Money OperatingRoom;

    // Clears the previous result for that claim and user.
    bool Prepare(const QString &idNum, const QString &employeeCode);
    // Sums the claim's bill lines (1 in-patient: Billing..tbBillDailyBill, 2 out-patient:
    // Billing..tbBillOPDailyOut) into the four categories of their revenue centres
    // (shared::chargeCategory); professional fees are left out. True when the claim has any bill line.
    bool Compute(const QString &idNum, const QString &employeeCode, int patientType);

private:
    friend class ClaimLibrary;
    const LibraryBase *lib_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
class ClaimAuditUser {
public:
    QString EmployeeCode;
};
class ClaimAudit {
public:
    ClaimAuditUser User;
};

// The hospital's profile as stored now (readHospitalProfile).
struct HospitalProfileValues {
    QString name, address, accreditation, beds, category;
    AddressParts parts; // as claim form 2 prints the address
    bool operator==(const HospitalProfileValues &) const = default;
};

// The accreditation number as the insurer's boxes of the claim forms take it, one character a
// box: its letters and digits, without the dashes and blanks that separate them (an earlier
// version stored "H92-000-999-01", which the boxes take as "H9200099901").
QString accreditationInBoxes(const QString &number);

// The hospital's profile as claim forms and reports print it. The name and address are the
// hospital information's (Patient_Data..tbHospitalInfo: Company, Address1), the one line every
// report header reads. Claim form 2 and the mandatory report print the address in its parts
// (street, barangay, city or municipality, province, zip code), which the hospital keeps as such
// in Medicare..tbMedHospitalProfile and from which Hospital Information makes the line; where no
// part is kept, they are read from the line (HospitalAddress.h). The rest is the
// profile's one row, the accreditation number falling back on the code of Medicare..tbMedHospital.
//
// Every value is read afresh at each call, so that a form or report printed after another
// workstation's save in Hospital Information prints the values saved there; values() reads them
// all at once for a page that prints several. Each setter stores at once.
class HospitalProfile {
public:
    HospitalProfileValues values() const;
    QString HospitalName() const { return values().name; }
    QString Address() const { return values().address; } // one line
    QString AccreditationNumber() const { return values().accreditation; }
    QString AccreditedBeds() const { return values().beds; }
    QString Category() const { return values().category; } // "1" primary, "2" secondary, "3" tertiary
    AddressParts addressParts() const { return values().parts; }
    QString Street() const { return addressParts().street; }
    QString Barangay() const { return addressParts().barangay; }
    QString Municipality() const { return addressParts().municipality; }
    QString Province() const { return addressParts().province; }
    QString ZipCode() const { return addressParts().zipCode; }

    void setHospitalName(const QString &v);
    void setAddress(const QString &v);
    void setAccreditationNumber(const QString &v);
    void setAccreditedBeds(const QString &v);
    void setCategory(const QString &v);
    // Keeps the parts claim form 2 prints (each trimmed).
    void setAddressParts(const AddressParts &parts);

private:
    friend class ClaimLibrary;
    void store(const QString &table, const QString &column, const QString &v);
    const LibraryBase *lib_ = nullptr;
};

// The hospital's profile as stored now, read on `c` (what HospitalProfile answers).
HospitalProfileValues readHospitalProfile(db::Connection &c);

// The lock every change of the signatories (Medicare..tbMedSignatory) takes, the list window's
// check of a save over a listed signatory and the signatory procedures alike (db::lockKeyOf).
inline const QString kSignatoriesLock = QStringLiteral("Medicare..tbMedSignatory");

// The signatory printed on transmittal letters and signed reports (Medicare..tbMedReportSignatory,
// one row). Setters store at once; never set (or cleared when its signatory was deleted), it reads
// the hospital administrator and title. Name and Capacity read the row afresh at every call.
class ReportSignatory {
public:
    QString Name() const;
    QString Capacity() const;
    void setName(const QString &v);
    void setCapacity(const QString &v);
    // Stores the employee code of the listed signatory the name and capacity were taken from:
    // deleting that signatory clears what is printed, whatever its name is by then.
    void setCode(const QString &v);
    void reload();

private:
    friend class ClaimLibrary;
    void load() const;
    void store(const QString &column, const QString &v);
    const LibraryBase *lib_ = nullptr;
    mutable bool loaded_ = false;
    mutable QString name_, capacity_;
};

class PaymentEntry {
public:
    int PaymentOrder = 0; // the row's own order within the claim: an edit names the row by it
    QString ORNumber;
    QDateTime DatePaid;
    Money Amount;
    Money Tax;
};
class PaymentList : public EntryList<PaymentEntry> {
public:
    void add(PaymentEntry e) { append(std::move(e)); }
};
class ClaimPayments {
public:
    PaymentList Items;
    Money TotalPayments() const;
};

// ---------------------------------------------------------------------------------------------
class ClaimLibrary : public LibraryBase {
public:
    // Works on the program's default connection (db::defaultConnection) until Connect or
    // setConnection says otherwise.
    ClaimLibrary();
    explicit ClaimLibrary(db::Connection *connection);
    ~ClaimLibrary() override;
    ClaimLibrary(const ClaimLibrary &) = delete;
    ClaimLibrary &operator=(const ClaimLibrary &) = delete;

    // Loads a stored claim, all its parts from one state of the database (a save elsewhere is
    // seen wholly or not at all); false when there is none (the object then holds an empty claim
    // with that IdNum, ready for a new claim). Throws db::Error when a read fails; the object
    // then refuses to save until a later Open completes.
    bool Open(const QString &idNum);
    // Stores the claim as held, all or nothing. Creates the claim row when new. A claim that was
    // opened and not changed writes only its save counter. Throws db::Error on failure (nothing
    // then stored); ClaimChangedError when the claim was saved elsewhere after this object opened
    // it (or, for a claim opened as new, when it has been stored since); a plain db::Error when
    // the last Open stopped part-way. Inside a caller's transaction that later rolls back, the
    // object forgets that it stored the claim. The member's number is stored as
    // memberNumberAsKept gives it, in the claim, claim form 1, relationship and member rows.
    // A doctor's line whose PhilHealth payment is recorded is neither emptied nor given to
    // another doctor: PaidDoctorError, nothing stored.
    void Save();
    // False while the last Open stopped on a database error.
    bool isOpenComplete() const { return !openIncomplete_; }
    // The claim's save counter as Open read it or Save left it (-1: a claim not stored yet).
    qint64 version() const { return opened_.version(); }
    // The claim as Open read it or Save left it. A dialog of the screen that saves rows of the
    // claim saves through it (a copy is the same), so that the screen's own save after it goes
    // through.
    const OpenedClaim &openedClaim() const { return opened_; }
    // True when the members differ from what Open loaded (or the claim is new).
    bool isModified() const;
    // The member's and employer's rows as the screen shows them are noted by Open, and by these
    // when a screen's look-up puts another Member (Member.Employer) on show. A Save that writes
    // either row over a newer save of it (with another claim of the member) throws
    // db::RowsChangedError, and one that would write either under a number whose record the
    // screen does not show (typed over and not looked up) NotShownError; nothing stored.
    void noteMemberShown();
    void noteEmployerShown();
    // A number the screen's look-up found no record of: the screen shows that number, with none.
    void noteMemberShown(const QString &memberNumber);
    void noteEmployerShown(const QString &employerNumber);
    // Whether the screen shows the record of this member (employer) number (MemberRows).
    bool showsMember(const QString &memberNumber);
    bool showsEmployer(const QString &employerNumber) const;
    // Inside the caller's transaction: `writes` to the member's or employer's row, under the same
    // check as Save's (db::RowsChangedError when saved elsewhere since shown).
    void writeMemberRows(const std::function<void()> &writes);

    // Counts a claim form 2 print of a claim (print count, last print date and user).
    void RecordClaimFormPrint(const QString &idNum, const QString &employeeCode);
    // Makes every claim ready for a transmittal made on that date ("mm/dd/yyyy") by that user:
    // the claims' member types are copied to their transmittal member types where none is set.
    void PrepareTransmittal(const QString &employeeCode, const QString &transmittalDate);

    // The patient lists of the main window. Columns:
    //  confined:     Patient Name, Admitted, Discharged, Account #, Admission #
    //  out-patients: Patient Name, OPD Number, Account Number, Birth Date
    //  discharged:   Patient Name, Birth Date, Hospital Number, Admission Number
    //  confinements: Patient Name, Discharged, Account Number, Admission Number
    // Search texts match the last name's start or the number; sex 1 all, 2 male, 3 female, 0 none;
    // registration 1 current, 2 past, 0 none. The rows come in the order of last name, first name
    // and number; the three long lists can be read a page at a time in that order (a page also
    // carries its key, and the confined and out-patient lists the flag PapersComplete, 1 when the
    // claim has its claim form 1) or counted.
    db::Recordset ListConfinedPatients(const QString &searchText, const db::PageRequest &page = {});
    db::Recordset ListOutPatients(const QString &searchKey, int registration, int sex, const db::PageRequest &page = {});
    db::Recordset ListDischargedPatients(const QString &searchText, int sex, const db::PageRequest &page = {});
    db::Recordset ListPatientConfinements(const QString &hospNum);

    // Claim members.
    QString IdNum;
    QString HospNum;
    QString PatientLastName;
    QString PatientFirstName;
    QString PatientMiddleName;
    QString PatientStreet;
    QString PatientBarangay;
    QString PatientZipCode;
    QString PatientAge;
    QString PatientSex;      // "F" or "M"
    QString Relationship;    // "" self, "S", "C", "P"
    QString Condition;       // "D" discharged, "E" expired
    QString CaseType;        // "O", "I", "C", "D"
    bool IsPTB = false;
    QDateTime AdmissionDateTime;
    // "mm/dd/yyyy hh:mm:ss"; "01/01/1900" when not discharged. Setting it accepts any date text
    // the program writes ("mm/dd/yyyy[ hh:mm:ss [AP]]", "yyyy-MM-dd[ HH:mm:ss]").
    QString DischargeDateTime;

    // Read only.
    QString PatientName() const;   // "LASTNAME, FIRSTNAME MIDDLENAME"
    QString PatientPlace() const;  // the place of the patient's zip code
    QDate ClaimDate() const { return claimDate_; } // 1 January 1900 when none
    bool IsDenied() const { return isDenied_; }
    bool IsRefunded() const { return isRefunded_; }
    QDate RefundDate() const { return refundDate_; }
    QString AdmissionTime() const { return AdmissionDateTime.time().toString(QStringLiteral("hh:mm:ss")); }
    QString DischargeTime() const;
    // The discharge as a date and time; invalid when not discharged.
    QDateTime dischargeAsDateTime() const;

    // Sub-objects.
    ClaimMember Member;
    ClaimDiagnosis Diagnosis;
    ClaimDoctors Doctors;
    ClaimAmounts Amounts;
    ClaimAudit Audit;
    HospitalProfile Hospital;
    ReportSignatory Signatory;
    ClaimPayments Payments;
    ActualChargesCalculator ActualCharges;

    // Empties the claim (all members and lists) without touching the database.
    void clear();

    // The members and sub-objects above as they are now. A screen copies its values into the
    // object before a save; when that save is refused (nothing stored), restoreHeld puts back
    // what the object held, so that no later reader sees values that were never stored. The
    // object's own state (what Open loaded, the save counter) is not part of it.
    struct Held;
    std::shared_ptr<const Held> held() const;
    void restoreHeld(const Held &held);

protected:
    QStringList requiredTables() const override;

private:
    struct Snapshot;
    void attach();
    bool load(db::Connection &c, const QString &id);
    void loadPayments();
    Snapshot snapshot() const;

    bool openIncomplete_ = false;

    MemberRows memberRows_;
    OpenedClaim opened_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // outlived by the undo steps of a save
    bool stored_ = false;
    QString loadedId_; // the claim that Open loaded or Save stored
    QDate claimDate_;
    bool isDenied_ = false;
    bool isRefunded_ = false;
    QDate refundDate_;
    std::unique_ptr<Snapshot> loaded_;
};

// Formats a discharge date and time as the claim object keeps it ("mm/dd/yyyy hh:mm:ss", or
// "01/01/1900" for an invalid or unset value) and reads it back.
QString dischargeText(const QDateTime &when);
QDateTime parseClaimDateTime(const QString &text);

template <typename Entry>
Entry &EntryList<Entry>::Item(int index)
{
    if (index < 1 || index > items_.size())
        throw std::out_of_range("list index out of range");
    return items_[index - 1];
}
template <typename Entry>
const Entry &EntryList<Entry>::Item(int index) const
{
    if (index < 1 || index > items_.size())
        throw std::out_of_range("list index out of range");
    return items_[index - 1];
}

} // namespace suite
