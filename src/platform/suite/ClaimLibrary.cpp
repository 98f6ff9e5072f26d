/*
 * Loads a PhilHealth claim with its member, employer, diagnoses, doctors, charges, computation and
 * payments into one object and stores it back. ClaimLibrary::Open fills the object in a read
 * transaction and ends with a snapshot; Save compares the present values with that snapshot and
 * writes the parts that differ, in one transaction that first checks the claim is still as it was
 * opened. The sub-objects reach the database through a back pointer that attach() sets, so
 * attach() must run again whenever they are replaced. Member and employer look-ups are noted in
 * memberRows_, which Save goes through before it writes those shared masters.
 */
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/DoctorLibrary.h"
#include "platform/suite/PaidDoctors.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimRows.h"

#include "platform/db/Connection.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/ChargeCategory.h"
#include "platform/db/KeptRow.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/MemberNumber.h"

#include <QLocale>
#include <QRegularExpression>

namespace suite {

namespace {

// The comma stands only between a last name and something after it: "Cruz", "Ana", "L" gives
// "Cruz, Ana L", a blank last name gives "Ana L", and a last name alone gives "Cruz".
QString joinName(const QString &last, const QString &first, const QString &middle)
{
    const QString l = last.trimmed(), f = first.trimmed(), m = middle.trimmed();
    QString name = l;
    // The outer trim drops the joining blank when the first or the middle name is missing, so the
    // test below sees an empty text when both are.
    const QString rest = (f + QLatin1Char(' ') + m).trimmed();
    if (!rest.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + rest;
    return name;
}

// A blank zip code gives an empty place without a query. Database errors pass through; the callers
// that feed a screen or print, Place() and PatientPlace(), turn them into an empty text.
QString placeOf(db::Connection &c, const QString &zip)
{
    if (zip.trimmed().isEmpty())
        return {};
    return c.scalar(QStringLiteral("SELECT Place FROM Medicare..tbMedZipCode WHERE ZipCode = ?"), {zip.trimmed()}).toString();
}

// A date value for storage: invalid dates are stored as the unset date.
QVariant storedDate(const QDateTime &d) { return d.isValid() ? QVariant(d) : QVariant(unsetClaimDateTime()); }

// Reads a stored date; the unset date and NULL come back invalid.
QDateTime loadedDate(const db::Recordset &rs, const QString &col)
{
    if (rs.isNull(col))
        return {};
    const QDateTime d = rs.toDateTime(col);
    // Everything up to and including January 1, 1900 counts as no date, which covers both
    // placeholders, the unset date and the zero date of December 30, 1899.
    if (!d.isValid() || d.date() <= QDate(1900, 1, 1))
        return {};
    return d;
}

// The first rank carries the bare role letter and the later ones a number: "P", 1 gives "P" and
// "P", 3 gives "P3". Loading and saving both build the stored DocType here, so the two stay in
// step.
QString docType(const QString &role, int rank) { return rank <= 1 ? role : role + QString::number(rank); }

} // namespace

// One row from any of the three tables is enough, so a direct filer's claim counts as known
// although neither patient registry holds it. A blank number is unknown without asking the
// database.
bool claimNumberKnown(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return false;
    return !c.open(QStringLiteral("SELECT 1 AS known FROM Medicare..tbMedPatient WHERE IDNum = ? "
                                  "UNION ALL SELECT 1 AS known FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                  "UNION ALL SELECT 1 AS known FROM Patient_Data..tbOutPatient WHERE IDNum = ?"),
                   {id, id, id})
                .isEmpty();
}

// Throws instead of returning an answer, with one message for a blank number and another for a
// number none of the three tables holds, so a caller can put it in front of its writes.
void requireKnownClaimNumber(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        throw db::Error(QStringLiteral("The claim has no claim number."));
    if (!claimNumberKnown(c, id))
        throw db::Error(QStringLiteral("No admission, out-patient visit or claim has the number %1.").arg(id));
}

// Two placeholders are in use. This one stands for the missing date performed of surgeons and
// anesthesiologists; the next one is what storedDate writes for an invalid date, and what
// physicians' lines show.
QDateTime zeroDateTime() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }
QDateTime unsetClaimDateTime() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }

// Tries the fixed formats first and the workstation's locale after them, so a text in the forms
// this code writes reads the same on every workstation. Blank or unreadable text comes back
// invalid, and the callers have to test for that.
QDateTime parseClaimDateTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The first format that fits the whole text wins. The month comes before the day in every
    // slashed form, so "03/05/2024" is March 5 whatever the workstation's own order is. The form
    // dischargeText writes, "MM/dd/yyyy HH:mm:ss", is among them, so its result reads back.
    static const char *formats[] = {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm AP", "M/d/yyyy h:mm AP",
                                    "MM/dd/yyyy HH:mm:ss",    "M/d/yyyy H:mm:ss",    "MM/dd/yyyy HH:mm",    "M/d/yyyy H:mm",
                                    "MM/dd/yyyy",             "M/d/yyyy",            "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm",       "yyyy-MM-dd"};
    for (const char *f : formats) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (!d.isValid()) {
            // A text that fits as a date only is taken as midnight of that day.
            const QDate day = QDate::fromString(t, QString::fromLatin1(f));
            if (day.isValid())
                d = QDateTime(day, QTime(0, 0));
        }
        if (d.isValid())
            return d;
    }
    // The workstation's own short and long forms.
    for (const QLocale &loc : {QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        // The system's own locale goes before the United States one, so a text that both could
        // read follows the workstation's order of day and month.
        for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QDateTime d = loc.toDateTime(t, f);
            if (!d.isValid()) {
                const QDate day = loc.toDate(t, f);
                if (day.isValid())
                    d = QDateTime(day, QTime(0, 0));
            }
            if (d.isValid()) {
                // A two-digit year reads as 19yy; claims are of this century.
                static const QRegularExpression fourDigits(QStringLiteral("\\d{4}"));
                // "3/5/24" read through a short form with a two-digit year comes back as 1924 and
                // is moved to 2024. A text that itself holds four digits in a row, such as "March
                // 5, 1998", keeps its year.
                if (d.date().year() < 2000 && !t.contains(fourDigits))
                    d = d.addYears(100);
                return d;
            }
        }
    }
    return {};
}

// An invalid or unset date becomes the fixed text "01/01/1900", which Save and dischargeAsDateTime
// take as not discharged. The hours are written from 0 to 23, so no AM or PM is needed to read the
// text back.
QString dischargeText(const QDateTime &when)
{
    if (!when.isValid() || when.date() <= QDate(1900, 1, 1))
        return QStringLiteral("01/01/1900");
    return when.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

// ---------------------------------------------------------------------------------------------
namespace {
// The claim whose member or employer a look-up filled: its screen now shows that record.
ClaimLibrary *claimOf(const LibraryBase *lib) { return const_cast<ClaimLibrary *>(dynamic_cast<const ClaimLibrary *>(lib)); }
} // namespace

// The fields change only when the employer is found; on false they still hold the former employer,
// and it is for the caller to clear or replace them, as ClaimMember::Open and ClaimLibrary::load
// do.
bool ClaimEmployer::Open(const QString &employerNumber)
{
    db::Connection &c = connectionOf(lib_);
    const db::Recordset rs = c.open(QStringLiteral("SELECT EmployerNum, EmployerName, EmployerAddress FROM Medicare..tbMedEmployer "
                                                   "WHERE EmployerNum = ?"),
                                    {employerNumber.trimmed()});
    if (rs.isEmpty())
        return false;
    EmployerNumber = rs.text("EmployerNum");
    Name = rs.text("EmployerName");
    Address = rs.text("EmployerAddress");
    // Inside a claim, the number is noted as the employer now on screen, because Save writes an
    // employer master only over a record that was shown. Under another library there is no claim
    // to tell.
    if (ClaimLibrary *claim = claimOf(lib_))
        claim->noteEmployerShown(EmployerNumber);
    return true;
}

QString ClaimMember::FullName() const { return joinName(LastName, FirstName, MiddleName); }

QString ClaimMember::Place() const
{
    // A place that cannot be read leaves the address without it instead of stopping the screen or
    // print that asks for it.
    try {
        return placeOf(connectionOf(lib_), ZipCode);
    } catch (const db::Error &) {
        return {};
    }
}

// Blank parts are left out with their commas: street "Rizal St", no barangay and place "Cebu City"
// give "Rizal St, Cebu City".
QString ClaimMember::AddressArea() const
{
    QStringList parts;
    for (const QString &p : {Street, Barangay, Place()})
        if (!p.trimmed().isEmpty())
            parts << p.trimmed();
    return parts.join(QStringLiteral(", "));
}

// Fills the member and, through Employer.Open, his employer from the masters. When the number is
// not found it returns false before touching any field, so the member shown before stays.
bool ClaimMember::Open(const QString &memberNumber)
{
    db::Connection &c = connectionOf(lib_);
    // The number is brought to its kept form first, so a number typed with other dashes finds the
    // same record.
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {memberNumberAsKept(c, memberNumber)});
    if (rs.isEmpty())
        return false;
    // The member type stays the claim's: a member may claim under another type than last time.
    MemberNumber = rs.text("MemberNumber");
    LastName = rs.text("LastName");
    FirstName = rs.text("FirstName");
    MiddleName = rs.text("MiddleName");
    Street = rs.text("Street");
    Barangay = rs.text("Barangay");
    ZipCode = rs.text("ZipCode");
    const QDateTime b = loadedDate(rs, QStringLiteral("BirthDate"));
    // The unset date becomes an invalid QDate, which Save in turn stores as NULL.
    BirthDate = b.isValid() ? b.date() : QDate();
    Sex = rs.text("MemberSex").trimmed();
    const QString emp = rs.text("EmployerNum");
    // Employer.Open reaches the connection through the employer's own back pointer, so the pointer
    // has to be set before the call.
    Employer.lib_ = lib_;
    if (emp.trimmed().isEmpty() || !Employer.Open(emp)) {
        // No employer, or one the employer master does not hold: no other employer's name and
        // address stay beside its number.
        Employer.EmployerNumber = emp;
        Employer.Name.clear();
        Employer.Address.clear();
        // Employer.Open notes the number only when it finds the employer, so the failed or blank
        // look-up is noted here; without it the claim would still count the former employer as the
        // one on show.
        if (ClaimLibrary *claim = claimOf(lib_))
            claim->noteEmployerShown(emp.trimmed());
    }
    if (ClaimLibrary *claim = claimOf(lib_))
        claim->noteMemberShown(MemberNumber);
    return true;
}

// ---------------------------------------------------------------------------------------------
DiagnosisEntry &DiagnosisList::Add(int index, const QString &diagnosis, const QString &icdCode)
{
    DiagnosisEntry e;
    // An index of zero or less asks for the next number: with two entries in the list the new one
    // gets 3. A positive index is kept as given, also when it leaves a gap.
    e.Index = index > 0 ? index : Count() + 1;
    e.Diagnosis = diagnosis;
    e.IcdCode = icdCode;
    return append(e);
}

namespace {
// One doctor line; the physician and specialist lists take the same values in different orders.
DoctorEntry doctorEntry(int index, int count, const QString &doctorCode, const QString &doctorName, const QString &services,
                        const QDateTime &datePerformed, Money actualFee, Money philHealthFee, Money patientFee,
                        const QString &attributeA, const QString &attributeB, const QString &remarks)
{
    DoctorEntry e;
    e.Index = index > 0 ? index : count + 1;
    e.DoctorCode = doctorCode;
    e.DoctorName = doctorName;
    e.ServicesPerformed = services;
    e.DatePerformed = datePerformed;
    e.ActualFee = actualFee;
    e.PhilHealthFee = philHealthFee;
    e.PatientFee = patientFee;
    e.DoctorAttributeA = attributeA;
    e.DoctorAttributeB = attributeB;
    e.Remarks = remarks;
    return e;
}
} // namespace

// The name comes before the code here, while SpecialistList::Add takes the code first. Both are
// QString, so arguments given in the wrong order compile and end up in each other's field.
DoctorEntry &PhysicianList::Add(int index, const QString &doctorName, const QString &doctorCode, const QString &services,
                                const QDateTime &datePerformed, Money actualFee, Money philHealthFee,
                                Money patientFee, const QString &attributeA, const QString &attributeB,
                                const QString &remarks)
{
    return append(doctorEntry(index, Count(), doctorCode, doctorName, services, datePerformed, actualFee, philHealthFee,
                              patientFee, attributeA, attributeB, remarks));
}

// Code first, then name, the reverse of PhysicianList::Add; doctorEntry receives both in one fixed
// order.
DoctorEntry &SpecialistList::Add(int index, const QString &doctorCode, const QString &doctorName, const QString &services,
                                 const QDateTime &datePerformed, Money actualFee, Money philHealthFee, Money patientFee,
                                 const QString &attributeA, const QString &attributeB, const QString &remarks)
{
    return append(doctorEntry(index, Count(), doctorCode, doctorName, services, datePerformed, actualFee, philHealthFee,
                              patientFee, attributeA, attributeB, remarks));
}

// ---------------------------------------------------------------------------------------------
bool ClaimCharges::Open(const QString &idNum)
{
    // As every form reads them: rows a to d of a computed claim are its computation's.
    const std::optional<charge_homes::ClaimFormCharges> rows = charge_homes::readClaimForm(connectionOf(lib_), idNum);
    // Without stored rows a default set of charges is copied, so no amount of a claim opened
    // earlier stays in the fields; the return value tells the two cases apart.
    const charge_homes::ClaimFormCharges ch = rows.value_or(charge_homes::ClaimFormCharges{});
    // The three arrays list the same five kinds of charge in the same order, which must also be
    // the order of the arrays in ClaimFormCharges, because one index k copies all three.
    Money *actual[] = {&ActualRoomBoard, &ActualDrugs, &ActualXrayLabOthers, &ActualOperatingRoom, &ActualOutside};
    Money *hospital[] = {&HospitalClaimRoomBoard, &HospitalClaimDrugs, &HospitalClaimXrayLabOthers, &HospitalClaimOperatingRoom, &HospitalClaimOutside};
    Money *patient[] = {&PatientClaimRoomBoard, &PatientClaimDrugs, &PatientClaimXrayLabOthers, &PatientClaimOperatingRoom, &PatientClaimOutside};
    for (size_t k = 0; k < 5; ++k) {
        *actual[k] = ch.actual[k];
        *hospital[k] = ch.hospital[k];
        *patient[k] = ch.patient[k];
    }
    OutsideInCharges = ch.outsideInCharges;
    return rows.has_value();
}

// The order is hospital, patient, actual, unlike the actual-first order used elsewhere. All
// fifteen are Money, so the compiler does not notice two that are swapped. OutsideInCharges is not
// touched.
void ClaimCharges::SetAmounts(Money hRB, Money hDrugs, Money hXray, Money hOR, Money hOutside, Money pRB,
                              Money pDrugs, Money pXray, Money pOR, Money pOutside, Money aRB,
                              Money aDrugs, Money aXray, Money aOR, Money aOutside)
{
    HospitalClaimRoomBoard = hRB;
    HospitalClaimDrugs = hDrugs;
    HospitalClaimXrayLabOthers = hXray;
    HospitalClaimOperatingRoom = hOR;
    HospitalClaimOutside = hOutside;
    PatientClaimRoomBoard = pRB;
    PatientClaimDrugs = pDrugs;
    PatientClaimXrayLabOthers = pXray;
    PatientClaimOperatingRoom = pOR;
    PatientClaimOutside = pOutside;
    ActualRoomBoard = aRB;
    ActualDrugs = aDrugs;
    ActualXrayLabOthers = aXray;
    ActualOperatingRoom = aOR;
    ActualOutside = aOutside;
}

// Save and isModified decide with this whether the charges changed. It compares the fifteen
// amounts and leaves OutsideInCharges out, so a change of that alone does not count as a change of
// the charges.
bool ClaimCharges::sameAmounts(const ClaimCharges &o) const
{
    // Both arrays must list the amounts in the same order, and an amount added to the class has to
    // go into both and into the loop's bound, or its changes would not be stored.
    const Money a[] = {ActualRoomBoard,        ActualDrugs,           ActualXrayLabOthers,        ActualOperatingRoom,
                        ActualOutside,          HospitalClaimRoomBoard, HospitalClaimDrugs,         HospitalClaimXrayLabOthers,
                        HospitalClaimOperatingRoom, HospitalClaimOutside, PatientClaimRoomBoard,   PatientClaimDrugs,
                        PatientClaimXrayLabOthers, PatientClaimOperatingRoom, PatientClaimOutside};
    const Money b[] = {o.ActualRoomBoard,        o.ActualDrugs,           o.ActualXrayLabOthers,        o.ActualOperatingRoom,
                        o.ActualOutside,          o.HospitalClaimRoomBoard, o.HospitalClaimDrugs,         o.HospitalClaimXrayLabOthers,
                        o.HospitalClaimOperatingRoom, o.HospitalClaimOutside, o.PatientClaimRoomBoard,   o.PatientClaimDrugs,
                        o.PatientClaimXrayLabOthers, o.PatientClaimOperatingRoom, o.PatientClaimOutside};
    for (int i = 0; i < 15; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
bool BenefitComputation::Open(const QString &idNum)
{
    db::Connection &c = connectionOf(lib_);
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum.trimmed()});
    const bool found = !rs.isEmpty();
    // The number is set whether or not a row exists, so a claim without a computation still shows
    // which claim was asked for; the return value says whether the row was there.
    IdNum = idNum.trimmed();
    ActualRoomBoard = rs.money("ActualRoomBoard");
    ActualDrugs = rs.money("ActualDrug");
    ActualXrayLabOthers = rs.money("ActualOthers");
    ActualOperatingRoom = rs.money("ActualOR");
    PhilHealthRoomBoard = rs.money("MedRoomBoard");
    PhilHealthDrugs = rs.money("MedDrug");
    PhilHealthXrayLabOthers = rs.money("MedOthers");
    PhilHealthOperatingRoom = rs.money("MedOR");
    PatientRoomBoard = rs.money("PatientRoomBoard");
    PatientDrugs = rs.money("PatientDrug");
    PatientXrayLabOthers = rs.money("PatientOthers");
    PatientOperatingRoom = rs.money("PatientOR");
    Ruv = rs.toDouble("RUV");
    RvsCode = rs.text("RVS");
    HospNum = rs.text("HospNum");
    UserID = rs.text("UserID");
    PatientType = rs.toInt("PatientType");
    FilingStatus = rs.toInt("Status");
    return found;
}

// Returns false only for a blank claim number. When a computation exists and replace is false,
// nothing is written and the result is still true; the object then shows the stored computation,
// not the amounts passed in.
bool BenefitComputation::Save(const QString &idNum, const QString &hospNum, Money aRB, Money aDrugs, Money aXray,
                              Money aOR, Money phRB, Money phDrugs, Money phXray, Money phOR, Money pRB,
                              Money pDrugs, Money pXray, Money pOR, const QString &employeeCode, int filingStatus,
                              int patientType, double ruv, const QString &rvsCode, bool replace, int extra)
{
    Q_UNUSED(extra);
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return false;
    db::Connection &c = connectionOf(lib_);
    c.transaction([&] {
        // The claim is locked before its row is counted, so the choice between update and insert
        // is made under the lock.
        lockClaimForSave(c, id);
        const bool exists = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toInt() > 0;
        QVariantList amounts;
        for (Money m : {aRB, aDrugs, aXray, aOR, phRB, phDrugs, phXray, phOR, pRB, pDrugs, pXray, pOR})
            amounts << m.toVariant();
        // This leaves the lambda, not Save: the transaction ends without a write and the reload
        // below still runs.
        if (exists && !replace)
            return;
        // The list is built in the column order both statements share: hospital number, user,
        // twelve amounts, then RUV, RVS, patient type, status and date. These 19 values serve the
        // update and the insert alike.
        QVariantList params{hospNum.trimmed(), employeeCode};
        params += amounts;
        // A blank code over a blank stored one keeps the stored (NULL or empty text).
        const QVariant rvs = exists ? db::keptBlanks(c, QStringLiteral("Medicare..tbMedActual"), {QStringLiteral("RVS")}, {rvsCode.trimmed()},
                                                     QStringLiteral("IDNum = ?"), {id})
                                          .value(0)
                                    : QVariant(rvsCode.trimmed());
        params << ruv << rvs << patientType << filingStatus << c.serverNow();
        if (exists) {
            // The claim number goes last for the update's WHERE and first for the insert's IDNum,
            // which makes 20 values either way.
            params << id;
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET HospNum = ?, UserID = ?, ActualRoomBoard = ?, ActualDrug = ?, "
                                     "ActualOthers = ?, ActualOR = ?, MedRoomBoard = ?, MedDrug = ?, MedOthers = ?, MedOR = ?, "
                                     "PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ?, RUV = ?, RVS = ?, "
                                     "PatientType = ?, Status = ?, TransDate = ? WHERE IDNum = ?"),
                      params);
        } else {
            params.prepend(id);
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, UserID, ActualRoomBoard, ActualDrug, "
                                     "ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, "
                                     "PatientDrug, PatientOthers, PatientOR, RUV, RVS, PatientType, Status, TransDate) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      params);
        }
    });
    // Read back from the table, so that the fields hold what is stored, also where an existing row
    // was left alone or a blank RVS code kept its stored form.
    Open(id);
    return true;
}

// ---------------------------------------------------------------------------------------------
bool ActualChargesCalculator::Prepare(const QString &idNum, const QString &employeeCode)
{
    Q_UNUSED(idNum);
    Q_UNUSED(employeeCode);
    // Sets the totals to zero and reads nothing; the bill lines are read by Compute, which starts
    // from zero itself.
    RoomBoard = Drugs = XrayLabOthers = OperatingRoom = Money();
    return true;
}

// Adds up the claim's bill lines by charge category. False means the bill has no lines; true with
// four zero totals is possible, for instance when the bill holds professional fees alone.
bool ActualChargesCalculator::Compute(const QString &idNum, const QString &employeeCode, int patientType)
{
    Q_UNUSED(employeeCode);
    // Cleared before the query, so a claim without bill lines does not show the totals of the one
    // computed before it.
    RoomBoard = Drugs = XrayLabOthers = OperatingRoom = Money();
    db::Connection &c = connectionOf(lib_);
    // Patient type 2 reads the out-patient bill; any other value reads the in-patient daily bill.
    const QString table = patientType == 2 ? QStringLiteral("Billing..tbBillOPDailyOut") : QStringLiteral("Billing..tbBillDailyBill");
    // Each bill line is read and added in centavos, so that the category totals are exact.
    const db::Recordset rs = c.open(QStringLiteral("SELECT r.%2 AS Category, b.Amount FROM %1 b "
                                                   "LEFT OUTER JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                                                   "WHERE b.IDNum = ?")
                                        .arg(table, shared::revenueCategoryColumn()),
                                    {idNum.trimmed()});
    if (rs.isEmpty())
        return false;
    // Lines of 1,000.00 and 250.50 for drugs and 3,000.00 for a professional fee give Drugs
    // 1,250.50 and leave the other three totals at zero. The outer join also returns a line whose
    // revenue code is not in the build file, with a NULL category for chargeCategory to place.
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const Money amount = Money::fromVariant(rs.valueAt(r, 1));
        switch (shared::chargeCategory(rs.valueAt(r, 0))) {
        case shared::ChargeCategory::RoomBoard: RoomBoard += amount; break;
        case shared::ChargeCategory::Drugs: Drugs += amount; break;
        case shared::ChargeCategory::Others: XrayLabOthers += amount; break;
        case shared::ChargeCategory::OperatingRoom: OperatingRoom += amount; break;
        // Professional fees belong to none of the four totals; a claim holds them per doctor, in
        // its Doctors lists.
        case shared::ChargeCategory::ProfessionalFee: break;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
HospitalProfileValues readHospitalProfile(db::Connection &c)
{
    // Puts the hospital's values together from two tables: accreditation, beds, category and
    // address parts from the profile, the address line from the hospital information, and the name
    // from whichever of the two applies.
    HospitalProfileValues v;
    const db::Recordset rs = c.open(QStringLiteral("SELECT HospitalName, AccreditationNumber, AccreditedBeds, Category, Street, Barangay, "
                                                   "Municipality, Province, ZipCode FROM Medicare..tbMedHospitalProfile LIMIT 1"));
    v.name = rs.text("HospitalName");
    v.accreditation = rs.text("AccreditationNumber");
    v.beds = rs.text("AccreditedBeds");
    v.category = rs.text("Category");
    // The hospital's name and address have one home, the hospital information every report reads;
    // a profile of an older version that kept its own name is read only where that one is empty.
    const db::Recordset info = c.open(QStringLiteral("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo LIMIT 1"));
    // Overrides the profile's name read above, but only with a name that is not blank.
    if (!info.text("Company").trimmed().isEmpty())
        v.name = info.text("Company");
    v.address = info.text("Address1");
    // The parts as the hospital keeps them; none kept: as the line writes them.
    const AddressParts kept{rs.text("Street").trimmed(), rs.text("Barangay").trimmed(), rs.text("Municipality").trimmed(),
                            rs.text("Province").trimmed(), rs.text("ZipCode").trimmed()};
    // A single kept part is enough to use the kept ones as they are: with only a zip code stored,
    // the other four stay blank and the line is not split. The line is split only when all five
    // are blank.
    v.parts = kept == AddressParts{} ? splitAddress(v.address) : kept;
    return v;
}

// Drops blanks and dashes of any Unicode kind, so that each remaining character takes one box:
// "H-12 345" becomes "H12345".
QString accreditationInBoxes(const QString &number)
{
    QString out;
    for (const QChar ch : number)
        if (!ch.isSpace() && ch.category() != QChar::Punctuation_Dash)
            out += ch;
    return out;
}

HospitalProfileValues HospitalProfile::values() const
{
    // A database error gives the same empty values as a profile nobody filled in, so a form can
    // still be drawn.
    try {
        return readHospitalProfile(connectionOf(lib_));
    } catch (const db::Error &) {
        return {};
    }
}

// Both tables are treated as holding one row for the whole hospital: the update has no WHERE, and
// the first value stored in an empty table creates the row with that column alone.
void HospitalProfile::store(const QString &table, const QString &column, const QString &v)
{
    db::Connection &c = connectionOf(lib_);
    // The table and column come from the setters' fixed names, never from input.
    c.transaction([&] {
        // Count and write share one transaction, so that the row found or missed here is the one
        // the write goes by.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {v});
        else
            c.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column), {v});
    });
}

namespace {
const QString kHospitalInfo = QStringLiteral("Patient_Data..tbHospitalInfo");
const QString kProfile = QStringLiteral("Medicare..tbMedHospitalProfile");
} // namespace

// The name and the line are the hospital information's; the profile's own copies, which older
// versions read, are kept the same so that no stored copy names another hospital or address.
void HospitalProfile::setHospitalName(const QString &v)
{
    // The outer transaction joins the two stores, so that a failure in the second also takes back
    // the first and the two copies of the name do not part.
    connectionOf(lib_).transaction([&] {
        store(kHospitalInfo, QStringLiteral("Company"), v);
        store(kProfile, QStringLiteral("HospitalName"), v);
    });
}
void HospitalProfile::setAddress(const QString &v)
{
    // As with the name, both copies of the line change together or not at all. The separate
    // address parts are not changed here; setAddressParts writes those.
    connectionOf(lib_).transaction([&] {
        store(kHospitalInfo, QStringLiteral("Address1"), v);
        store(kProfile, QStringLiteral("Address"), v);
    });
}
void HospitalProfile::setAccreditationNumber(const QString &v) { store(kProfile, QStringLiteral("AccreditationNumber"), v); }
void HospitalProfile::setAccreditedBeds(const QString &v) { store(kProfile, QStringLiteral("AccreditedBeds"), v); }
void HospitalProfile::setCategory(const QString &v) { store(kProfile, QStringLiteral("Category"), v); }

void HospitalProfile::setAddressParts(const AddressParts &p)
{
    db::Connection &c = connectionOf(lib_);
    // On an empty profile the first store inserts the row and the four after it update it. Storing
    // five blanks makes readHospitalProfile split the address line again, since it finds no kept
    // part.
    c.transaction([&] {
        store(kProfile, QStringLiteral("Street"), p.street.trimmed());
        store(kProfile, QStringLiteral("Barangay"), p.barangay.trimmed());
        store(kProfile, QStringLiteral("Municipality"), p.municipality.trimmed());
        store(kProfile, QStringLiteral("Province"), p.province.trimmed());
        store(kProfile, QStringLiteral("ZipCode"), p.zipCode.trimmed());
    });
}

// Fills the cached name and capacity. It is const because the getters call it, and it lets
// database errors through, which the getters catch and store does not.
void ReportSignatory::load() const
{
    db::Connection &c = connectionOf(lib_);
    const db::Recordset rs = c.open(QStringLiteral("SELECT Name, Capacity FROM Medicare..tbMedReportSignatory LIMIT 1"));
    // A signatory row decides even when its name is blank; the hospital's administrator stands in
    // only while the table has no row at all.
    if (!rs.isEmpty()) {
        name_ = rs.text("Name");
        capacity_ = rs.text("Capacity");
    } else {
        const db::Recordset h = c.open(QStringLiteral("SELECT Administrator, AdminTitle FROM Medicare..tbMedHospital LIMIT 1"));
        name_ = h.text("Administrator");
        capacity_ = h.text("AdminTitle");
    }
    loaded_ = true;
}

void ReportSignatory::reload() { load(); }

// Read afresh at every use: a print shows the signatory as it stands now, also when another
// workstation switched or deleted it since this one last printed.
QString ReportSignatory::Name() const
{
    try {
        load();
    } catch (const db::Error &) {
        // On an error the answer is empty, not the name read earlier, which may no longer be the
        // signatory.
        return {};
    }
    return name_;
}

QString ReportSignatory::Capacity() const
{
    try {
        load();
    } catch (const db::Error &) {
        return {};
    }
    return capacity_;
}

// The one row is made on the first store, holding what was read until then (the administrator's
// name and title when nothing was stored).
void ReportSignatory::store(const QString &column, const QString &v)
{
    db::Connection &c = connectionOf(lib_);
    c.transaction([&] {
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedReportSignatory")).toInt() == 0) {
            // This must come before the insert: load then still finds no row and takes the
            // administrator's name and title. Storing only a capacity on an empty table therefore
            // keeps the administrator's name beside the new capacity.
            load();
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity) VALUES (?, ?)"), {name_, capacity_});
        }
        // The column is one of the three fixed names of the setters, never input.
        c.execute(QStringLiteral("UPDATE Medicare..tbMedReportSignatory SET %1 = ?").arg(column), {v});
    });
    // Runs after the transaction has returned, so that the cached values follow what was stored;
    // when the store throws, they are not refreshed.
    load();
}

void ReportSignatory::setName(const QString &v) { store(QStringLiteral("Name"), v); }
void ReportSignatory::setCapacity(const QString &v) { store(QStringLiteral("Capacity"), v); }
void ReportSignatory::setCode(const QString &v) { store(QStringLiteral("SignatoryID"), v); }

// Each payment counts with its tax added: an amount of 9,800.00 with a tax of 200.00 counts as
// 10,000.00. No payments give zero.
Money ClaimPayments::TotalPayments() const
{
    Money total;
    for (const PaymentEntry &p : Items)
        total += p.Amount + p.Tax;
    return total;
}

// ---------------------------------------------------------------------------------------------
// What Open loaded (or Save stored), to store only what changed.
struct ClaimLibrary::Snapshot {
    // The claim-row values in the order of rowColumns(), with dates already in their storage form,
    // so one position means the same column in both lists.
    QVariantList row;
    // Kept whole, employer included, because Save compares the member and his employer separately
    // to decide which master to write.
    ClaimMember member;
    ClaimDiagnosis diagnosis;
    ClaimDoctors doctors;
    ClaimCharges charges;
};

namespace {
// The claim-row columns the object keeps, in the order of rowValues().
const QStringList &rowColumns()
{
    // Snapshot::row and the values snapshot() lists must follow this order exactly. Save also
    // picks entries by position, counted from 0: 9 is Relationship, 15 MemberNumber and 17
    // EmployerNum. A column put in before these shifts them, so a new one belongs at the end, or
    // those numbers must change too.
    static const QStringList cols{QStringLiteral("HospNum"),      QStringLiteral("LastName"),    QStringLiteral("FirstName"),
                                  QStringLiteral("MiddleName"),   QStringLiteral("Street"),      QStringLiteral("Barangay"),
                                  QStringLiteral("ZipCode"),      QStringLiteral("PatientAge"),  QStringLiteral("Sex"),
                                  QStringLiteral("Relationship"), QStringLiteral("Condition"),   QStringLiteral("CaseType"),
                                  QStringLiteral("isPTB"),        QStringLiteral("AdmDate"),     QStringLiteral("dcrdate"),
                                  QStringLiteral("MemberNumber"), QStringLiteral("MemberType"),  QStringLiteral("EmployerNum"),
                                  QStringLiteral("AdmDiagnosis")};
    return cols;
}
} // namespace

// The sub-objects are usable only after attach(), so both constructors call it.
ClaimLibrary::ClaimLibrary() { attach(); }

ClaimLibrary::ClaimLibrary(db::Connection *connection)
{
    setConnection(connection);
    attach();
}

// Defined here, where Snapshot is a complete type, because the unique_ptr that holds it needs the
// full type to delete it.
ClaimLibrary::~ClaimLibrary() = default;

QStringList ClaimLibrary::requiredTables() const
{
    return {QStringLiteral("Medicare..tbMedPatient"),  QStringLiteral("Medicare..tbMedMember"), QStringLiteral("Medicare..tbMedEmployer"),
            QStringLiteral("Medicare..tbMedDiagnosis"), QStringLiteral("Medicare..tbMedDoctors"), QStringLiteral("Medicare..tbMedClaim"),
            QStringLiteral("Medicare..tbMedActual"),   QStringLiteral("Medicare..tbMedPayment"), QStringLiteral("Medicare..tbMedForm1")};
}

// Points each sub-object that does its own look-ups back at this library, from which it takes the
// connection. The pointer is an ordinary value of the sub-object: assigning a new or copied one
// replaces it, so each such assignment must be followed by this call.
void ClaimLibrary::attach()
{
    Member.lib_ = this;
    Member.Employer.lib_ = this;
    Amounts.Charges.lib_ = this;
    Amounts.Computation.lib_ = this;
    ActualCharges.lib_ = this;
    Hospital.lib_ = this;
    Signatory.lib_ = this;
}

// Puts the object in the state of a claim never opened. Hospital and Signatory keep their values
// since they are not the claim's, and memberRows_ is left to load(), which forgets it separately.
void ClaimLibrary::clear()
{
    IdNum.clear();
    HospNum.clear();
    PatientLastName.clear();
    PatientFirstName.clear();
    PatientMiddleName.clear();
    PatientStreet.clear();
    PatientBarangay.clear();
    PatientZipCode.clear();
    PatientAge.clear();
    PatientSex.clear();
    Relationship.clear();
    Condition.clear();
    CaseType.clear();
    IsPTB = false;
    AdmissionDateTime = QDateTime();
    // The text for "not discharged", the same that dischargeText gives for an unset date.
    DischargeDateTime = QStringLiteral("01/01/1900");
    Member = ClaimMember();
    Diagnosis = ClaimDiagnosis();
    Doctors = ClaimDoctors();
    Amounts = ClaimAmounts();
    Audit = ClaimAudit();
    Payments = ClaimPayments();
    ActualCharges = ActualChargesCalculator();
    claimDate_ = QDate(1900, 1, 1);
    isDenied_ = isRefunded_ = false;
    refundDate_ = QDate(1900, 1, 1);
    stored_ = false;
    // load() calls clear() while a claim is being read and therefore has to set this flag again
    // right afterwards.
    openIncomplete_ = false;
    opened_ = OpenedClaim();
    loadedId_.clear();
    loaded_.reset();
    // The fresh sub-objects assigned above have lost their back pointers.
    attach();
}

// A copy of the claim's values apart from the library, taken by held() and put back by
// restoreHeld(). The member names must equal those of ClaimLibrary, since one template copies in
// both directions. What is known of the stored claim (stored_, loaded_, loadedId_, opened_) is not
// part of it.
struct ClaimLibrary::Held {
    QString IdNum, HospNum, PatientLastName, PatientFirstName, PatientMiddleName, PatientStreet, PatientBarangay, PatientZipCode,
        PatientAge, PatientSex, Relationship, Condition, CaseType;
    bool IsPTB = false;
    QDateTime AdmissionDateTime;
    QString DischargeDateTime;
    ClaimMember Member;
    ClaimDiagnosis Diagnosis;
    ClaimDoctors Doctors;
    ClaimAmounts Amounts;
    ClaimAudit Audit;
    HospitalProfile Hospital;
    ReportSignatory Signatory;
    ClaimPayments Payments;
    ActualChargesCalculator ActualCharges;
};

namespace {
// The claim's own values, one list for holding them and for putting them back.
template <class To, class From> void copyClaimValues(To &to, const From &from)
{
    // A claim value added to ClaimLibrary needs a line here and a member in Held; without them
    // restoreHeld() would leave the newer value standing among the older ones.
    to.IdNum = from.IdNum;
    to.HospNum = from.HospNum;
    to.PatientLastName = from.PatientLastName;
    to.PatientFirstName = from.PatientFirstName;
    to.PatientMiddleName = from.PatientMiddleName;
    to.PatientStreet = from.PatientStreet;
    to.PatientBarangay = from.PatientBarangay;
    to.PatientZipCode = from.PatientZipCode;
    to.PatientAge = from.PatientAge;
    to.PatientSex = from.PatientSex;
    to.Relationship = from.Relationship;
    to.Condition = from.Condition;
    to.CaseType = from.CaseType;
    to.IsPTB = from.IsPTB;
    to.AdmissionDateTime = from.AdmissionDateTime;
    to.DischargeDateTime = from.DischargeDateTime;
    to.Member = from.Member;
    to.Diagnosis = from.Diagnosis;
    to.Doctors = from.Doctors;
    to.Amounts = from.Amounts;
    to.Audit = from.Audit;
    to.Hospital = from.Hospital;
    to.Signatory = from.Signatory;
    to.Payments = from.Payments;
    to.ActualCharges = from.ActualCharges;
}
} // namespace

// Returns an independent copy, so later edits of the claim do not reach it, and the const keeps
// its holders from changing it.
std::shared_ptr<const ClaimLibrary::Held> ClaimLibrary::held() const
{
    auto h = std::make_shared<Held>();
    copyClaimValues(*h, *this);
    return h;
}

// Brings back the values only. The snapshot stays as it was, so isModified() and Save() afterwards
// compare the restored values with what was last loaded or saved.
void ClaimLibrary::restoreHeld(const Held &h)
{
    copyClaimValues(*this, h);
    // The copied sub-objects carry the back pointers of the library they were taken from, which
    // need not be this one.
    attach();
}

QString ClaimLibrary::PatientName() const { return joinName(PatientLastName, PatientFirstName, PatientMiddleName); }

QString ClaimLibrary::PatientPlace() const
{
    try {
        return placeOf(connectionOf(this), PatientZipCode);
    } catch (const db::Error &) {
        return {};
    }
}

// Blank, unreadable and unset texts all come back invalid. Save must tell an unreadable text from
// "not discharged", so it also checks the text itself.
QDateTime ClaimLibrary::dischargeAsDateTime() const
{
    const QDateTime d = parseClaimDateTime(DischargeDateTime);
    if (!d.isValid() || d.date() <= QDate(1900, 1, 1))
        return {};
    return d;
}

// The time on the 24-hour clock, "14:05:00" for 2:05 PM. A discharge entered as a date alone gives
// "00:00:00"; no discharge gives an empty text.
QString ClaimLibrary::DischargeTime() const
{
    const QDateTime d = dischargeAsDateTime();
    return d.isValid() ? d.time().toString(QStringLiteral("hh:mm:ss")) : QString();
}

// Takes the present values in the form they are compared and stored in. load() and Save() end with
// it to set the new starting point, and Save() and isModified() call it to see what has changed
// since.
ClaimLibrary::Snapshot ClaimLibrary::snapshot() const
{
    Snapshot s;
    // Comparing the parsed date and not its text keeps another way of writing the same moment from
    // counting as a change: "3/5/2024" and "03/05/2024 00:00:00" give the same value.
    const QDateTime dcr = dischargeAsDateTime();
    s.row = {HospNum,
             PatientLastName,
             PatientFirstName,
             PatientMiddleName,
             PatientStreet,
             PatientBarangay,
             PatientZipCode,
             PatientAge,
             PatientSex,
             Relationship,
             Condition,
             CaseType,
             IsPTB ? 1 : 0,
             storedDate(AdmissionDateTime),
             storedDate(dcr),
             Member.MemberNumber,
             Member.MemberType,
             Member.Employer.EmployerNumber,
             Diagnosis.AdmissionDiagnosis};
    s.member = Member;
    s.diagnosis = Diagnosis;
    s.doctors = Doctors;
    s.charges = Amounts.Charges;
    return s;
}

// Returns false for a claim that is not stored, which is no error: the object is then empty under
// that number and can be filled in and saved as a new claim.
bool ClaimLibrary::Open(const QString &idNum)
{
    db::Connection &c = db();
    const QString id = idNum.trimmed();
    // Until every part is read, the object does not hold the stored claim and must not save it
    // (the parts not read would be stored empty).
    openIncomplete_ = true;
    bool found = false;
    // One read transaction for all the tables, so that the parts belong to the same state of the
    // claim.
    c.readTransaction([&] { found = load(c, id); });
    // Reached only when load() did not throw. After an error the flag stays set, and Save()
    // refuses the claim until an Open succeeds.
    openIncomplete_ = false;
    return found;
}

// Fills the object from the claim row and its tables. The order matters: the row comes first,
// since it supplies the numbers the look-ups need, and the snapshot last, when all parts are in
// place.
bool ClaimLibrary::load(db::Connection &c, const QString &id)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    // The row has been read before the object is emptied, so when that first query fails the
    // former claim's values are still there.
    clear();
    // A claim not stored yet shows the member its screen puts on show, none of the last claim's.
    memberRows_.forget();
    openIncomplete_ = true;
    IdNum = id;
    // What the save's check compares with the claim as stored then (a claim not stored yet: the
    // rows of it that are, such as its claim form 1).
    opened_.open(c, id);
    // Set before the row is tested, so that Save() of a claim not yet stored keeps the state
    // opened_ has just read instead of starting a new one.
    loadedId_ = id;
    if (rs.isEmpty())
        return false;

    stored_ = true;
    IdNum = rs.text("IDNum");
    HospNum = rs.text("HospNum");
    PatientLastName = rs.text("LastName");
    PatientFirstName = rs.text("FirstName");
    PatientMiddleName = rs.text("MiddleName");
    PatientStreet = rs.text("Street");
    PatientBarangay = rs.text("Barangay");
    PatientZipCode = rs.text("ZipCode");
    PatientAge = rs.text("PatientAge");
    PatientSex = rs.text("Sex");
    Relationship = rs.text("Relationship");
    Condition = rs.text("Condition");
    // The facts another record holds are the claim's as that record holds them (suite::fact_homes):
    // the case type and PTB answer its computation's, the dates its admission's or visit's record's.
    const std::optional<QString> computedCase = fact_homes::computedCase(c, id);
    CaseType = computedCase ? *computedCase : rs.text("CaseType");
    // The computation's answer decides whenever there is one, also when it is No; the claim's own
    // mark counts only without it.
    IsPTB = fact_homes::computedPtb(c, id).value_or(rs.toBool("isPTB"));
    AdmissionDateTime = loadedDate(rs, QStringLiteral("AdmDate"));
    DischargeDateTime = dischargeText(loadedDate(rs, QStringLiteral("dcrdate")));
    if (const std::optional<fact_homes::StayDates> record = fact_homes::recordedDates(c, id)) {
        // The record's admission replaces the claim's, even if the record holds none, while its
        // discharge is taken only when it is valid. A claim with a discharge of its own thus keeps
        // it as long as the record shows none.
        AdmissionDateTime = record->admitted;
        if (record->discharged.isValid())
            DischargeDateTime = dischargeText(record->discharged);
    }
    const QDateTime claimDate = loadedDate(rs, QStringLiteral("ClaimDate"));
    claimDate_ = claimDate.isValid() ? claimDate.date() : QDate(1900, 1, 1);
    isDenied_ = rs.toBool("isDenied");
    isRefunded_ = rs.toBool("isRefunded");
    const QDateTime refund = loadedDate(rs, QStringLiteral("RefundDate"));
    refundDate_ = refund.isValid() ? refund.date() : QDate(1900, 1, 1);
    Diagnosis.AdmissionDiagnosis = rs.text("AdmDiagnosis");

    // Member: the claim's number (or that of its claim form 1), filled from the member master.
    QString memberNumber = rs.text("MemberNumber");
    if (memberNumber.trimmed().isEmpty())
        memberNumber = c.scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {IdNum}).toString();
    // Set before the look-up and again after it: Open puts the master's form of the number in its
    // place, and a number the master does not hold must still be shown as the claim's.
    Member.MemberNumber = memberNumber;
    if (!memberNumber.trimmed().isEmpty())
        Member.Open(memberNumber);
    Member.MemberNumber = memberNumber;
    // Comes from the claim row, since Member.Open leaves the type alone.
    Member.MemberType = rs.text("MemberType");
    const QString employer = rs.text("EmployerNum");
    // Member.Open has already brought the member's own employer. The claim's employer replaces it
    // when the claim names another one, and a claim that names none goes on showing the member's.
    if (!employer.trimmed().isEmpty() && employer != Member.Employer.EmployerNumber) {
        if (!Member.Employer.Open(employer)) {
            Member.Employer.EmployerNumber = employer;
            Member.Employer.Name.clear();
            Member.Employer.Address.clear();
        }
    }
    // Noted last, when both numbers are final, because the look-ups above may have noted the
    // member's own employer before the claim's took its place.
    memberRows_.showMember(c, Member.MemberNumber);
    memberRows_.showEmployer(c, Member.Employer.EmployerNumber);

    // Final diagnoses, by line number.
    const db::Recordset dx = c.open(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ?"), {IdNum});
    QVector<DiagnosisEntry> lines;
    for (int r = 0; r < dx.RecordCount(); ++r) {
        DiagnosisEntry e;
        // DiagID is read as text. One that is not a positive number turns into 0 or less here and
        // is left out below.
        e.Index = dx.valueAt(r, 0).toString().trimmed().toInt();
        e.Diagnosis = dx.valueAt(r, 1).toString();
        e.IcdCode = dx.valueAt(r, 2).toString();
        if (e.Index > 0)
            lines << e;
    }
    // Sorted by number, since in text order line "10" would come before line "2".
    std::sort(lines.begin(), lines.end(), [](const DiagnosisEntry &a, const DiagnosisEntry &b) { return a.Index < b.Index; });
    for (const DiagnosisEntry &e : lines)
        Diagnosis.FinalDiagnoses.Add(e.Index, e.Diagnosis, e.IcdCode);

    // Doctors: ranks 1 to 4 of each role; gaps below the highest stored rank are empty entries.
    const db::Recordset docs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {IdNum});
    auto loadRole = [&](const QString &role, auto &list, bool physician) {
        // One slot for each rank, with slot 0 unused and -1 for a rank without a row. If two rows
        // carry the same rank, the one read last is taken.
        QVector<int> rows(5, -1);
        int top = 0;
        for (int r = 0; r < docs.RecordCount(); ++r) {
            const QString type = docs.valueAt(r, QStringLiteral("DocType")).toString().trimmed().toUpper();
            for (int k = 1; k <= 4; ++k)
                if (type == docType(role, k)) {
                    rows[k] = r;
                    top = std::max(top, k);
                }
        }
        // Gaps are filled because Save stores a doctor under his position in the list. With "P"
        // and "P3" stored, an empty second entry keeps the third physician from being saved as
        // "P2".
        for (int k = 1; k <= top; ++k) {
            const int r = rows[k];
            auto v = [&](const char *col) { return r < 0 ? QVariant() : docs.valueAt(r, QString::fromLatin1(col)); };
            QDateTime performed = db::toDateTime(v("DatePerformed"));
            // A missing date becomes a valid placeholder, January 1, 1900 for physicians and
            // December 30, 1899 for the others.
            if (!performed.isValid())
                performed = physician ? unsetClaimDateTime() : zeroDateTime();
            const Money actual = Money::fromVariant(v("actualPF"));
            const Money philHealth = Money::fromVariant(v("MedicarePF"));
            // the patient's share as every form reads it (shared::doctorFee)
            const Money patient = shared::doctorFee(actual, philHealth, Money::fromVariant(v("PatientPF"))).patient;
            // A line stored without a name or accreditation (as an earlier fee writer added it)
            // reads as the doctor master has him, as the claim file reads it; one that holds them
            // keeps them.
            QString name = v("DoctorName").toString(), attributeA = v("AttributeA").toString(), attributeB = v("AttributeB").toString();
            // What the master supplies here also goes into the snapshot taken at the end, so the
            // filled-in values alone do not make the line count as changed, and Save does not
            // write them until something else in the line is edited.
            if (name.trimmed().isEmpty() || (attributeA.trimmed().isEmpty() && attributeB.trimmed().isEmpty()))
                if (const std::optional<DoctorRecord> master = DoctorLibrary::record(c, v("DocCode").toString())) {
                    if (name.trimmed().isEmpty())
                        name = master->name;
                    if (attributeA.trimmed().isEmpty() && attributeB.trimmed().isEmpty()) {
                        attributeA = master->attributeA;
                        attributeB = master->attributeB;
                    }
                }
            // The two list types take name and code in opposite order, so the call is chosen by
            // the list's type when the template is compiled.
            if constexpr (std::is_same_v<std::decay_t<decltype(list)>, PhysicianList>)
                list.Add(k, name, v("DocCode").toString(), v("ServicePerformed").toString(), performed, actual, philHealth, patient, attributeA,
                         attributeB, v("Remarks").toString());
            else
                list.Add(k, v("DocCode").toString(), name, v("ServicePerformed").toString(), performed, actual, philHealth, patient, attributeA,
                         attributeB, v("Remarks").toString());
        }
    };
    loadRole(QStringLiteral("P"), Doctors.Physicians, true);
    loadRole(QStringLiteral("S"), Doctors.Surgeons, false);
    loadRole(QStringLiteral("A"), Doctors.Anesthesiologists, false);

    // The result is ignored on purpose: a claim without stored charges is still a stored claim and
    // shows the default amounts.
    Amounts.Charges.Open(IdNum);
    // The computation is read for show. It is not in the snapshot and ClaimLibrary::Save does not
    // write it; BenefitComputation::Save does.
    Amounts.Computation.Open(IdNum);
    loadPayments();
    loadedId_ = IdNum;
    // Taken last, so that it includes everything filled in from the masters and the other records.
    // Those values then count as the unchanged state of the claim.
    loaded_ = std::make_unique<Snapshot>(snapshot());
    return true;
}

// Replaces the list instead of adding to it, so it can be called again after payments were stored.
// Payments are not in the snapshot and have no part in isModified().
void ClaimLibrary::loadPayments()
{
    Payments = ClaimPayments();
    const db::Recordset rs = db().open(QStringLiteral("SELECT ORNumber, DatePaid, Amount, Tax, PaymentOrder FROM Medicare..tbMedPayment WHERE IDNum = ? "
                                                      "ORDER BY PaymentOrder"),
                                       {IdNum});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        PaymentEntry p;
        p.ORNumber = rs.valueAt(r, 0).toString();
        p.DatePaid = db::toDateTime(rs.valueAt(r, 1));
        p.Amount = Money::fromVariant(rs.valueAt(r, 2));
        p.Tax = Money::fromVariant(rs.valueAt(r, 3));
        p.PaymentOrder = rs.valueAt(r, 4).toInt();
        Payments.Items.add(p);
    }
}

// A claim that was never stored, or has no snapshot to compare with, counts as modified.
bool ClaimLibrary::isModified() const
{
    if (!stored_ || !loaded_)
        return true;
    const Snapshot now = snapshot();
    // Compares the same parts Save() writes: claim row, member with employer, diagnoses, doctors
    // and charges. Values that only get loaded, such as the computation and the payments, do not
    // count.
    return now.row != loaded_->row || !(now.member == loaded_->member) || !(now.diagnosis == loaded_->diagnosis) ||
           !(now.doctors == loaded_->doctors) || !now.charges.sameAmounts(loaded_->charges);
}

// For a screen that filled the member's fields itself: the number on the object is noted as the
// one shown. The forms that take a number serve the look-ups, which name the record they have just
// read.
void ClaimLibrary::noteMemberShown() { memberRows_.showMember(db(), Member.MemberNumber); }

void ClaimLibrary::noteEmployerShown() { memberRows_.showEmployer(db(), Member.Employer.EmployerNumber); }

void ClaimLibrary::noteMemberShown(const QString &memberNumber) { memberRows_.showMember(db(), memberNumber); }

void ClaimLibrary::noteEmployerShown(const QString &employerNumber) { memberRows_.showEmployer(db(), employerNumber); }

bool ClaimLibrary::showsMember(const QString &memberNumber) { return memberRows_.showsMember(db(), memberNumber); }

bool ClaimLibrary::showsEmployer(const QString &employerNumber) const { return memberRows_.showsEmployer(employerNumber); }

// Lets a caller run its own writes of the member under the rules Save() follows: lock and check
// the shown records, write, then note the result. The steps must keep this order, since a check
// after the writes would meet the caller's own changes.
void ClaimLibrary::writeMemberRows(const std::function<void()> &writes)
{
    db::Connection &c = db();
    memberRows_.lockUnchanged(c);
    // Only the member is named as written here; the empty second number says that no employer
    // record is.
    memberRows_.writeShown(c, Member.MemberNumber, QString(), writes);
    // The rows just written become the ones shown, so that the next save from the same screen is
    // not taken for a conflict with this one.
    memberRows_.noteSaved(c, memberNumberAsKept(c, Member.MemberNumber), Member.Employer.EmployerNumber.trimmed());
}

namespace {
// Gives the claim's other-hospital lines that stand under another member's number to the given
// member. Without a member number there is nobody to move them to, and they stay as they are.
void moveOtherHospitalLines(db::Connection &c, const QString &id, const QString &member)
{
    if (member.trimmed().isEmpty())
        return;
    const db::Recordset lines = c.open(QStringLiteral("SELECT MemberNumber, OrderNum FROM Medicare..tbPHICOtherHospital "
                                                      "WHERE Idnum = ? AND COALESCE(TRIM(MemberNumber), '') <> '' AND MemberNumber <> ? "
                                                      "ORDER BY OrderNum, MemberNumber"),
                                       {id, member});
    for (const QVariantList &l : lines.rows()) {
        QVariant order = l.value(1);
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE Idnum = ? AND MemberNumber = ? AND OrderNum = ?"),
                     {id, member, order})
                .toInt() > 0)
            order = c.scalar(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) + 1 FROM Medicare..tbPHICOtherHospital WHERE Idnum = ? AND MemberNumber = ?"),
                             {id, member});
        // The WHERE names the line by its old member and old number, since order may already hold
        // the new one.
        c.execute(QStringLiteral("UPDATE Medicare..tbPHICOtherHospital SET MemberNumber = ?, OrderNum = ? "
                                 "WHERE Idnum = ? AND MemberNumber = ? AND OrderNum = ?"),
                  {member, order, id, l.value(0), l.value(1)});
    }
}
} // namespace

// Checks everything that needs no database first, then writes the claim and its tables in one
// transaction. The object's own record of what is stored changes only after that transaction has
// returned, so a save that throws leaves the old starting point in place and can be tried again.
void ClaimLibrary::Save()
{
    const QString id = IdNum.trimmed();
    if (openIncomplete_)
        throw db::Error(QStringLiteral("Claim %1 was not opened completely (reading it stopped on a database error), so it is not saved: "
                                       "the parts not read would be stored empty. Open the claim again.")
                            .arg(id));
    if (id.isEmpty())
        throw db::Error(QStringLiteral("The claim has no claim number."));
    // A discharge text that is not a date would be stored as "not discharged": refuse it.
    const QString dcr = DischargeDateTime.trimmed();
    // A blank text and "01/01/1900" both mean not discharged and pass; any other text must be
    // readable as a date.
    if (!dcr.isEmpty() && dcr != QLatin1String("01/01/1900") && !parseClaimDateTime(dcr).isValid())
        throw db::Error(QStringLiteral("The discharge date and time \"%1\" is not a valid date.").arg(dcr));
    // What the entry screen refuses, refused here too, so that no other caller stores it.
    const QDateTime discharge = dcr.isEmpty() ? QDateTime() : parseClaimDateTime(dcr);
    for (const QDateTime &d : {AdmissionDateTime, discharge})
        if (d.isValid() && d.date().year() > 9999)
            throw db::Error(QStringLiteral("Claim %1: the year %2 is not a valid year.").arg(id).arg(d.date().year()));
    // By the day: a discharge whose time is not known reads midnight, as the entry screen holds it.
    if (AdmissionDateTime.isValid() && discharge.isValid() && discharge.date() > QDate(1900, 1, 1)
        && AdmissionDateTime.date() > discharge.date())
        throw db::Error(QStringLiteral("Claim %1: the admission (%2) is after the discharge (%3).")
                            .arg(id, AdmissionDateTime.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")),
                                 discharge.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))));
    // Four doctors of each role are stored; a fifth is refused, never dropped without a word.
    const auto checkRole = [&](const EntryList<DoctorEntry> &list, const char *role) {
        // Items count from 1, so 5 is the first one that would not be stored. Entries past the
        // fourth without a doctor code lose nothing and are allowed.
        for (int k = 5; k <= list.Count(); ++k)
            if (!list.Item(k).DoctorCode.trimmed().isEmpty())
                throw db::Error(QStringLiteral("Claim %1 has more than 4 %2: at most 4 %2 are stored for a claim. Remove the fifth and save again.")
                                    .arg(id, QString::fromLatin1(role)));
    };
    checkRole(Doctors.Physicians, "physicians");
    checkRole(Doctors.Surgeons, "surgeons");
    checkRole(Doctors.Anesthesiologists, "anesthesiologists");
    db::Connection &c = db();
    // The member under the one form of his number, whatever dashes the screen held (or under the
    // number as stored where his record is kept apart from another's).
    Member.MemberNumber = memberNumberAsKept(c, Member.MemberNumber);
    // Taken after the member number got its kept form, so that the comparison and the stored row
    // both use that form. Where no earlier snapshot applies, because the claim is new or its
    // number was changed, before is null and every part below is written.
    const Snapshot now = snapshot();
    // Only a claim stored under this same number can skip what did not change.
    const Snapshot *before = (stored_ && loaded_ && loadedId_ == id) ? loaded_.get() : nullptr;
    const QString user = Audit.User.EmployeeCode;

    // A claim number other than the one opened is a claim started here.
    if (!opened_.isOpen() || opened_.idNum() != id || loadedId_.trimmed() != id)
        opened_.openNew(id);
    // All tables of the claim change together; an error in a later one, such as a refused doctor
    // line, also takes back the claim row and the masters written before it.
    c.transaction([&] {
        // The claim first, then its tables: a save from a screen opened before another save of
        // this claim stops here instead of overwriting that save's lines.
        const qint64 current = opened_.lockUnchanged(c);
        const QDateTime stamp = c.serverNow();
        // A negative count means that no claim row is stored yet, which decides between insert and
        // update.
        const bool rowExists = current >= 0;

        // Claim row.
        if (!rowExists) {
            QStringList cols{QStringLiteral("IDNum")};
            cols += rowColumns();
            // UpdateUserID belongs to the purging tag (the user who tagged the claim): a save
            // leaves it alone.
            cols << QStringLiteral("ClaimDate") << QStringLiteral("UserID") << QStringLiteral("UpdateDate");
            QVariantList params{id};
            // Columns and values have to stay parallel: the claim number, the 19 values of
            // rowColumns(), then the claim date, user and update date, 23 of each.
            params += now.row;
            params << stamp << user << stamp;
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      params);
        } else if (!before || before->row != now.row) {
            QStringList sets;
            QVariantList params;
            // Names only the columns that differ from the snapshot, so a column this screen did
            // not change is not written back. If only the case type changed, the statement sets
            // CaseType and UpdateDate and nothing else; without a snapshot it sets all of them.
            for (int i = 0; i < rowColumns().size(); ++i) {
                if (before && before->row[i] == now.row[i])
                    continue;
                sets << rowColumns()[i] + QStringLiteral(" = ?");
                params << now.row[i];
            }
            // The claim date and the user belong to the insert alone, so a later save leaves them
            // as first stored.
            sets << QStringLiteral("UpdateDate = ?");
            params << stamp << id;
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 WHERE IDNum = ?").arg(sets.join(QStringLiteral(", "))), params);
        }

        // The claim form 1 row keeps the same member and employer numbers when there is one.
        if (!before || before->row[15] != now.row[15] || before->row[17] != now.row[17])
            c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET MemberNumber = ?, employernum = ? WHERE IDNum = ? "
                                     "AND (COALESCE(MemberNumber, '') <> ? OR COALESCE(employernum, '') <> ?)"),
                      {Member.MemberNumber, Member.Employer.EmployerNumber, id, Member.MemberNumber, Member.Employer.EmployerNumber});

        // The claim's confinements in other hospitals follow its member, so that no claim is
        // left split between two members (a line without a member number stays so); a line whose
        // number the new member's lines of the claim already use takes the next free one.
        if (!before || before->row[15] != now.row[15])
            moveOtherHospitalLines(c, id, Member.MemberNumber);

        // The patient's relationship to the member, as the member form keeps it.
        // The number as kept (a member kept apart keeps the blanks his number was stored with).
        if (!Member.MemberNumber.trimmed().isEmpty() && (!before || before->row[9] != now.row[9] || before->row[15] != now.row[15])) {
            // Update first and insert only when no row was there, so the claim keeps a single
            // relationship row. The diagnosis, doctor, charge and employer writes below work the
            // same way.
            const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedRelationship SET MemberNumber = ?, Relationship = ? WHERE IDNum = ?"),
                                    {Member.MemberNumber, Relationship, id});
            if (n == 0)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, ?, ?)"),
                          {id, Member.MemberNumber, Relationship});
        }

        // Member and employer masters, shared by every claim of the member: written only over
        // what the screen showed of them.
        const QString memberNo = Member.MemberNumber.trimmed().isEmpty() ? QString() : Member.MemberNumber;
        const QString employerNo = Member.Employer.EmployerNumber.trimmed();
        // Each master is written only when its own values differ from the snapshot, so that saving
        // a claim with other changes does not rewrite records that other claims share.
        const bool writesMember = !memberNo.isEmpty() && (!before || !(before->member == now.member));
        const bool writesEmployer = !employerNo.isEmpty() && (!before || !(before->member.Employer == now.member.Employer));
        if (writesMember || writesEmployer)
            memberRows_.lockUnchanged(c);
        // Written only over the records the screen shows (typed and looked up, or the claim's).
        memberRows_.writeShown(c, writesMember ? memberNo : QString(), writesEmployer ? employerNo : QString(), [&] {
            if (writesMember) {
                // A birth date nobody entered is stored as none (NULL), never as a placeholder date.
                const QVariant birthDate = Member.BirthDate.isValid() ? QVariant(QDateTime(Member.BirthDate, QTime(0, 0))) : QVariant();
                // The order fits both the update and the insert below. The employer number must
                // stay last, because the update may drop it with removeLast().
                const QVariantList values{Member.MemberType, Member.LastName, Member.FirstName, Member.MiddleName, Member.Street,
                                          Member.Barangay,   Member.ZipCode,  birthDate,         Member.Employer.EmployerNumber};
                const bool known = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {memberNo}).toInt() > 0;
                if (known) {
                    // A claim that showed the member with no employer number (a visit entered the first
                    // time shows none) leaves the member's own alone: only a number the clerk cleared
                    // is cleared.
                    const bool keepsEmployer = employerNo.isEmpty() && (!before || before->member.Employer.EmployerNumber.trimmed().isEmpty());
                    // The value and its piece of the statement go together: when the employer is
                    // kept, the last value is removed here and ", EmployerNum = ?" is left out of
                    // the text. Dropping only one would shift the number meant for the WHERE.
                    QVariantList p = values;
                    if (keepsEmployer)
                        p.removeLast();
                    p << memberNo;
                    c.execute(QStringLiteral("UPDATE Medicare..tbMedMember SET MemberType = ?, LastName = ?, FirstName = ?, MiddleName = ?, "
                                             "Street = ?, Barangay = ?, ZipCode = ?, BirthDate = ?%1 WHERE MemberNumber = ?")
                                  .arg(keepsEmployer ? QString() : QStringLiteral(", EmployerNum = ?")),
                              p);
                } else {
                    // The member's own hospital number: the patient's only when the patient is the member.
                    QVariantList p{memberNo};
                    // The new member's row takes the same nine values as the update, between the
                    // number in front and the hospital number behind.
                    p += values;
                    p << (Relationship.trimmed().isEmpty() ? HospNum : QString());
                    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
                                             "Street, Barangay, ZipCode, BirthDate, EmployerNum, HospNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              p);
                }
            }
            if (writesEmployer) {
                // The employer's name and address are replaced for every claim that names this
                // number, since the claims store only the number.
                const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedEmployer SET EmployerName = ?, EmployerAddress = ? WHERE EmployerNum = ?"),
                                        {Member.Employer.Name, Member.Employer.Address, employerNo});
                if (n == 0)
                    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES (?, ?, ?)"),
                              {employerNo, Member.Employer.Name, Member.Employer.Address});
            }
        });
        if (writesMember || writesEmployer)
            memberRows_.noteSaved(c, memberNo, employerNo);

        // Final diagnoses: one row per line that holds a diagnosis. A line without one is not
        // stored, and a stored line the clerk emptied goes, unless it still holds an operation
        // (RVS code, related operation), which keeps its row with the diagnosis blanked.
        const DiagnosisList *oldDx = before ? &before->diagnosis.FinalDiagnoses : nullptr;
        for (int i = 1; i <= Diagnosis.FinalDiagnoses.Count(); ++i) {
            const DiagnosisEntry &e = Diagnosis.FinalDiagnoses.Item(i);
            // The line's own number decides where it is stored, not its place in the list; the
            // place serves only an entry without a number.
            const int line = e.Index > 0 ? e.Index : i;
            if (oldDx && i <= oldDx->Count() && oldDx->Item(i) == e)
                continue;
            if (e.Diagnosis.trimmed().isEmpty() && e.IcdCode.trimmed().isEmpty()) {
                // The delete takes the row only if it holds no operation. The update after it
                // therefore finds a row only where the delete spared one, and blanks its
                // diagnosis; in the other order the result would be the same but with a needless
                // write.
                c.execute(QStringLiteral("DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ? "
                                         "AND COALESCE(RVSCode, '') = '' AND COALESCE(RelatedOperation, '') = ''"),
                          {id, QString::number(line)});
                c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET Diagnosis = '', ICDCode = '' WHERE IDNum = ? AND DiagID = ?"),
                          {id, QString::number(line)});
                continue;
            }
            // Leaves the operation columns of an existing row alone; only a new row gets them, as
            // blanks.
            const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET Diagnosis = ?, ICDCode = ? WHERE IDNum = ? AND DiagID = ?"),
                                    {e.Diagnosis, e.IcdCode, id, QString::number(line)});
            if (n == 0)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, RelatedOperation, "
                                         "DateOfOperation, Laterality) VALUES (?, ?, ?, ?, '', '', '', '')"),
                          {id, QString::number(line), e.Diagnosis, e.IcdCode});
        }

        // Doctors: one row per role and rank; an entry without a code removes that role's row.
        auto saveRole = [&](const QString &role, const EntryList<DoctorEntry> &list, const EntryList<DoctorEntry> *old) {
            // The position in the list is the rank: the second surgeon is stored as "S2". Ranks
            // above 4 cannot hold a doctor here, as the check before the transaction has refused
            // them.
            for (int k = 1; k <= list.Count() && k <= 4; ++k) {
                const DoctorEntry &e = list.Item(k);
                if (old && k <= old->Count() && old->Item(k) == e)
                    continue;
                // The check for paid lines uses this slot name and has to run before the delete
                // and the update below, both of which would take the slot from its present doctor.
                const QString type = docType(role, k);
                // A paid doctor's line is neither emptied nor given to another doctor.
                refuseGivingAwayPaidSlot(c, id, type, e.DoctorCode);
                if (e.DoctorCode.trimmed().isEmpty()) {
                    // Compared in capitals because load() also reads the type that way; a row
                    // stored as "s2" is shown as the second surgeon and must be found again here.
                    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedDoctors WHERE IDNum = ? AND UPPER(DocType) = ?"), {id, type});
                    continue;
                }
                // One list for both statements: the update puts the claim number and type after
                // it, for its WHERE, and the insert puts them in front.
                const QVariantList values{e.DoctorCode.trimmed(), e.DoctorName, e.ActualFee.toVariant(), e.PhilHealthFee.toVariant(), e.PatientFee.toVariant(),
                                          e.ServicesPerformed, e.DatePerformed.isValid() ? QVariant(e.DatePerformed) : QVariant(unsetClaimDateTime()),
                                          e.DoctorAttributeA, e.DoctorAttributeB, e.Remarks};
                QVariantList p = values;
                p << id << type;
                const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET DocCode = ?, DoctorName = ?, actualPF = ?, MedicarePF = ?, "
                                                       "PatientPF = ?, ServicePerformed = ?, DatePerformed = ?, AttributeA = ?, AttributeB = ?, "
                                                       "Remarks = ? WHERE IDNum = ? AND UPPER(DocType) = ?"),
                                        p);
                if (n == 0) {
                    QVariantList ins{id, type};
                    ins += values;
                    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocType, DocCode, DoctorName, actualPF, MedicarePF, "
                                             "PatientPF, ServicePerformed, DatePerformed, AttributeA, AttributeB, Remarks) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              ins);
                }
            }
        };
        saveRole(QStringLiteral("P"), Doctors.Physicians, before ? &before->doctors.Physicians : nullptr);
        saveRole(QStringLiteral("S"), Doctors.Surgeons, before ? &before->doctors.Surgeons : nullptr);
        saveRole(QStringLiteral("A"), Doctors.Anesthesiologists, before ? &before->doctors.Anesthesiologists : nullptr);

        // Charges.
        const ClaimCharges &ch = Amounts.Charges;
        // The fifteen amounts are stored as a set: one changed amount writes them all.
        if (!before || !before->charges.sameAmounts(ch)) {
            // The order is actual, hospital, patient, each with room and board, drugs, others,
            // operating room and outside. It must match the column lists of both statements.
            QVariantList values;
            for (Money m : {ch.ActualRoomBoard, ch.ActualDrugs, ch.ActualXrayLabOthers, ch.ActualOperatingRoom, ch.ActualOutside,
                            ch.HospitalClaimRoomBoard, ch.HospitalClaimDrugs, ch.HospitalClaimXrayLabOthers, ch.HospitalClaimOperatingRoom,
                            ch.HospitalClaimOutside, ch.PatientClaimRoomBoard, ch.PatientClaimDrugs, ch.PatientClaimXrayLabOthers,
                            ch.PatientClaimOperatingRoom, ch.PatientClaimOutside})
                values << m.toVariant();
            QVariantList p = values;
            p << id;
            const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET ActualRoomBoard = ?, ActualDrugs = ?, ActualOthers = ?, "
                                                   "ActualOR = ?, ActualOutside = ?, MedRoomBoard = ?, MedDrugs = ?, MedOthers = ?, MedOR = ?, "
                                                   "MedOutside = ?, PatientRoomBoard = ?, PatientDrugs = ?, PatientOthers = ?, PatientOR = ?, "
                                                   "PatientOutside = ? WHERE IDNum = ?"),
                                    p);
            if (n == 0) {
                QVariantList ins{id};
                ins += values;
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedClaim (IDNum, ActualRoomBoard, ActualDrugs, ActualOthers, ActualOR, "
                                         "ActualOutside, MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside, PatientRoomBoard, "
                                         "PatientDrugs, PatientOthers, PatientOR, PatientOutside) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          ins);
            }
        }

        // Runs on every save, also one that found nothing to change, and inside the transaction,
        // so a rollback takes the count back with the rest. Counted after the writes, it lets
        // another screen that opened the claim earlier find out at its own save.
        opened_.countSave(c);
        // Inside a caller's transaction that rolls back later, nothing of this save stays: the
        // object then goes back to what it held as stored before.
        std::shared_ptr<const Snapshot> previous(loaded_ ? new Snapshot(*loaded_) : nullptr);
        // The values are captured here as they were before this save, since the members are not
        // changed until the transaction has returned. The old snapshot travels in a shared_ptr
        // because the callback may have to be copied, which a unique_ptr would prevent.
        c.onRollback([this, alive = std::weak_ptr<int>(alive_), stored = stored_, loadedId = loadedId_, claimDate = claimDate_, previous] {
            // The rollback may come after this object is gone; alive_ ends with the object, so
            // nothing behind the this pointer may be used before this test.
            if (alive.expired())
                return;
            stored_ = stored;
            loadedId_ = loadedId;
            claimDate_ = claimDate;
            loaded_ = previous ? std::make_unique<Snapshot>(*previous) : nullptr;
        });
    });

    // Stored: what is held is now what the tables hold.
    IdNum = id;
    // A claim stored for the first time takes its claim date from the row, where the insert put
    // the server's time and not the workstation's.
    if (!stored_) {
        claimDate_ = c.scalar(QStringLiteral("SELECT ClaimDate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}).toDate();
        // The value may come back in a form QVariant::toDate cannot turn into a date; then it is
        // read through the database layer's own conversion.
        if (!claimDate_.isValid())
            claimDate_ = db::toDateTime(c.scalar(QStringLiteral("SELECT ClaimDate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id})).date();
    }
    stored_ = true;
    loadedId_ = id;
    // The next save compares with this, so saving twice without an edit writes no claim values the
    // second time.
    loaded_ = std::make_unique<Snapshot>(snapshot());
}

// Works on the number it is given and not on the claim held, so no claim has to be open. A count
// still NULL starts from 0 and becomes 1; a claim without a row is not created.
void ClaimLibrary::RecordClaimFormPrint(const QString &idNum, const QString &employeeCode)
{
    db::Connection &c = db();
    // The save counts itself; whether a sheet was printed is the print's own record
    // (isForm2Printed, Form2Printed), written only when a sheet goes to the printer.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Form2PrintCount = COALESCE(Form2PrintCount, 0) + 1, "
                             "Form2PrintedDate = ?, Form2PrintedBy = ? WHERE IDNum = ?"),
              {c.serverNow(), employeeCode, idNum.trimmed()});
}

void ClaimLibrary::PrepareTransmittal(const QString &employeeCode, const QString &transmittalDate)
{
    db::Connection &c = db();
    // The letter that follows prints the signatory as it stands now.
    Signatory.loaded_ = false;
    QDateTime when = parseClaimDateTime(transmittalDate);
    // A blank or unreadable transmittal date becomes today by the server's calendar, so that a
    // workstation with a wrong clock does not date the transmittal.
    if (!when.isValid())
        when = QDateTime(c.serverToday(), QTime(0, 0));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedTransmittalPrep (EmployeeCode, TransmittalDate, PreparedOn, Signatory, Capacity) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {employeeCode, when, c.serverNow(), Signatory.Name(), Signatory.Capacity()});
}

} // namespace suite
