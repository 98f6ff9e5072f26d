/*
 * Loads one admission or out-patient visit, with its patient, into the record objects the registry
 * holds. Both kinds go through openRecord(), which clears the record, joins the visit to the
 * patient master and hands the row to fill(); fill() then looks up the company, admitting
 * diagnosis and doctor with queries of their own. The records reach the database through the
 * registry that its constructor notes in them.
 */
#include "platform/suite/PatientRegistry.h"

#include "platform/db/Connection.h"

namespace suite {

namespace {

// Gives one value for "no date": NULL, invalid, and anything up to and including 1 January 1900
// all become 12/30/1899 at midnight. A later date keeps its time.
QDateTime regDate(const db::Recordset &rs, const QString &col)
{
    const QDateTime d = rs.toDateTime(col);
    if (rs.isNull(col) || !d.isValid() || d.date() <= QDate(1900, 1, 1))
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return d;
}

void fill(RegistryRecord &rec, db::Connection &c, const db::Recordset &rs, bool admission)
{
    rec.Found = true;
    rec.IDNumber = rs.text("IDNum");
    rec.HospitalNumber = rs.text("HospNum");
    rec.Account.Number = rs.text("AccountNum");
    if (!rec.Account.Number.trimmed().isEmpty())
        rec.Account.Company =
            c.scalar(QStringLiteral("SELECT CompanyName FROM Billing..tbCompany WHERE AccountNumber = ?"), {rec.Account.Number.trimmed()}).toString();
    rec.AdmissionDate = regDate(rs, QStringLiteral("AdmDate"));
    rec.DischargeDate = regDate(rs, QStringLiteral("DcrDate"));
    // Only admissions have a condition; for a visit it is left empty.
    rec.Condition = admission ? rs.text("Condition") : QString();
    rec.Patient.LastName = rs.text("LastName");
    rec.Patient.FirstName = rs.text("FirstName");
    rec.Patient.MiddleName = rs.text("MiddleName");
    rec.Patient.Sex = rs.text("Sex");
    rec.Patient.SSSGSIS = rs.text("SSSGSIS");
    const QDateTime birth = rs.toDateTime("BirthDate");
    // Unlike the admission and discharge dates, an unknown birth date becomes a null QDate, which
    // the age step below tests with isValid().
    rec.Patient.BirthDate = birth.isValid() && birth.date() > QDate(1900, 1, 1) ? birth.date() : QDate();
    rec.Patient.Age = rs.text("Age");
    // The age kept in the registry wins, even if it disagrees with the birth date; one is worked
    // out only when that text is blank.
    if (rec.Patient.Age.trimmed().isEmpty() && rec.Patient.BirthDate.isValid()) {
        // Whole years at admission.
        const QDate at = rec.AdmissionDate.date() > QDate(1900, 1, 1) ? rec.AdmissionDate.date() : c.serverToday();
        int years = at.year() - rec.Patient.BirthDate.year();
        // Takes a year off when this year's birthday is still to come. Counting days from the
        // first of the month keeps 29 February valid in every year: for a birth on 29 February
        // 2000 and an admission on 28 February 2023 the birthday falls on 1 March, so the age is
        // 22, not 23.
        if (QDate(at.year(), rec.Patient.BirthDate.month(), 1).addDays(rec.Patient.BirthDate.day() - 1) > at)
            --years;
        // A birth date after the admission would give a negative age; it is shown as 0.
        rec.Patient.Age = QString::number(std::max(0, years));
    }
    rec.Patient.Address.HouseStreet = rs.text("HouseStreet");
    rec.Patient.Address.Barangay = rs.text("Barangay");
    rec.Patient.Address.ZipCode = rs.text("ZipCode");
    rec.Patient.Address.Province = rs.text("Province");
    rec.History.AdmittingDiagnosis =
        c.scalar(QStringLiteral("SELECT AdmDiagnosis FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"), {rec.IDNumber}).toString();
    const QString doctor = rs.text("AttendingDoctor1").trimmed();
    // The code is kept even when no doctor is found for it, and CompleteName then stays empty.
    rec.AttendingDoctor1.code = doctor;
    if (!doctor.isEmpty()) {
        const db::Recordset d = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)"), {doctor});
        if (!d.isEmpty()) {
            QString name = d.text("LastName").trimmed();
            const QString rest = (d.text("FirstName").trimmed() + QLatin1Char(' ') + d.text("MiddleName").trimmed()).trimmed();
            if (!rest.isEmpty())
                name += QStringLiteral(", ") + rest;
            rec.AttendingDoctor1.CompleteName = name;
        }
    }
}

bool openRecord(RegistryRecord &rec, db::Connection &c, const QString &table, const QString &idNum, bool admission)
{
    // Clears what an earlier opening left, so that a number not found returns with Found false and
    // no data of the previous patient.
    rec = RegistryRecord();
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return false;
    const QString cond = admission ? QStringLiteral("p.Condition") : QStringLiteral("'' AS Condition");
    // The table name and the condition column are put into the text, so they must be fixed names
    // as the two callers pass; only the number is bound. The outer join lets a visit without a
    // master row open with its own columns.
    const db::Recordset rs = c.open(QStringLiteral("SELECT p.IDNum, p.HospNum, p.AccountNum, p.AdmDate, p.DcrDate, p.Age, %1, p.AttendingDoctor1, "
                                                   "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.HouseStreet, m.Barangay, "
                                                   "m.ZipCode, m.Province, m.SSSGSIS FROM %2 p LEFT OUTER JOIN Patient_Data..tbMaster m "
                                                   "ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                        .arg(cond, table),
                                    {id});
    if (rs.isEmpty())
        return false;
    fill(rec, c, rs, admission);
    return true;
}

} // namespace

bool AdmissionRecord::OpenAdmission(const QString &idNum)
{
    const LibraryBase *lib = lib_;
    const bool found = openRecord(*this, connectionOf(lib), QStringLiteral("Patient_Data..tbPatient"), idNum, true);
    lib_ = lib;
    return found;
}

bool OutPatientRecord::OpenOutPatient(const QString &idNum)
{
    const LibraryBase *lib = lib_;
    const bool found = openRecord(*this, connectionOf(lib), QStringLiteral("Patient_Data..tbOutPatient"), idNum, false);
    lib_ = lib;
    return found;
}

PatientRegistry::PatientRegistry()
{
    // The records point back to this very object, which is why the registry cannot be copied: a
    // copy's records would still use the first one.
    clsAdmission.lib_ = this;
    clsOutPatient.lib_ = this;
}

QStringList PatientRegistry::requiredTables() const
{
    return {QStringLiteral("Patient_Data..tbPatient"), QStringLiteral("Patient_Data..tbOutPatient"), QStringLiteral("Patient_Data..tbMaster")};
}

bool PatientRegistry::OpenConnection(const QString &connectionString)
{
    // A failed connection also drops the one held before, so ActiveConnection() never shows an old
    // connection after a failure.
    active_ = Connect(connectionString) ? connection() : nullptr;
    return active_ != nullptr;
}

// Only forgets the pointer; the connection itself is not closed here.
void PatientRegistry::CloseConnection() { active_ = nullptr; }

} // namespace suite
