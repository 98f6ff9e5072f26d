/*
 * Reads single facts about a patient, a claim or a member, choosing the table by the kind of claim
 * where admissions and out-patient visits are stored apart. The usual path is one query or
 * procedure call, a test for a row, and a conversion through dateField, smallInt or the row's
 * text, with a neutral value when no row came back. GetBirthDate, GetDischargeDate and
 * LoadMemberRelationship also leave their result in program-wide variables, which a later call for
 * another patient replaces. Overloads that take a connection do the work; their short forms pass
 * the look-ups' own connection.
 */
#include "shared/lookups/PatientLookups.h"

#include "shared/Numbers.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"

#include <limits>

namespace shared {

using namespace detail;

namespace {

// A 16-bit count as the callers compare it: NULL reads 0, values past the range are clamped.
int smallInt(const db::Recordset &rs, const QString &name, int whenNull = 0)
{
    // whenNull covers a NULL in a row that exists; callers handle the missing row themselves.
    if (rs.isNull(name))
        return whenNull;
    const double v = rs.toDouble(name);
    // The range tests come before the cast, since converting a double that int cannot hold is
    // undefined. 40000 becomes 32767, and 7.9 becomes 7 because the cast cuts the fraction.
    if (v > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (v < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return int(v);
}

QDate readDate(const QString &text)
{
    const QString t = text.trimmed();
    // The empty mask of a date field counts as no date; it is compared with the text as given,
    // before trimming.
    if (t.isEmpty() || text == QLatin1String(blankMaskedDate()))
        return {};
    return parseDate(t);
}

} // namespace

QString GetAdmissionDate(const QString &IdNum)
{
    QString table;
    // There is no default case, so a further ClaimKind needs its table here; otherwise the table
    // name would stay empty and the SQL invalid.
    switch (claimKindOf(IdNum)) {
    case ClaimKind::OutPatient: table = QStringLiteral("Patient_Data..tbOutPatient"); break;
    case ClaimKind::DirectFiling: table = QStringLiteral("Medicare..tbMedPatient"); break;
    case ClaimKind::InPatient: table = QStringLiteral("Patient_Data..tbPatient"); break;
    }
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {IdNum});
    return anyRow(rs) ? mdyText(dateField(rs, QStringLiteral("AdmDate"))) : QString();
}

QString GetAdmissionDateTime(const QString &IdNum)
{
    // Asks both tables at once and lets src put the in-patient row first. Only that first row is
    // read, so an in-patient row without a date gives an empty text whatever the out-patient row
    // holds. IdNum is bound once for each half of the union.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT AdmDate, 1 AS src FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                                       "UNION ALL SELECT AdmDate, 2 AS src FROM Patient_Data..tbOutPatient WHERE IDNum = ? "
                                                       "ORDER BY src"),
                                        {IdNum, IdNum});
    if (!anyRow(rs))
        return {};
    const QDateTime dt = dateField(rs, QStringLiteral("AdmDate"));
    return dt.isValid() ? dt.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString GetDischargeDate(const QString &IdNum)
{
    // Cleared before the query so that a db::Error leaves no discharge date of the previous claim
    // behind.
    DischargeDate.clear();
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT DcrDate FROM %1 WHERE IDNum = ?").arg(patientTableOf(IdNum)), {IdNum});
    const QString result = anyRow(rs) ? generalDateText(dateField(rs, QStringLiteral("DcrDate"))) : QString();
    DischargeDate = result;
    return result;
}

bool IsDischargeAfterAdmission(const QDateTime &discharge, const QDateTime &admission, const QString &IdNum)
{
    if (!discharge.isValid() || !admission.isValid())
        return false;
    if (isInPatientClaim(IdNum))
        return discharge > admission;
    // Other claims are measured from midnight of the admission day, so a discharge stored without
    // a time still passes on the same day: admitted 10 March 14:00 and discharged 10 March 00:00
    // is accepted here, but refused for an in-patient, whose discharge must be later than the
    // admission moment.
    return discharge >= QDateTime(admission.date(), QTime(0, 0));
}

// Unlike GetDischargeDate, this leaves the shared DischargeDate as it was.
QString GetValidDischargeDate(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(patientTableOf(IdNum)), {IdNum});
    if (!anyRow(rs))
        return {};
    const QDateTime adm = dateField(rs, QStringLiteral("AdmDate"));
    if (!adm.isValid())
        return {};
    QDateTime dcr = dateField(rs, QStringLiteral("DcrDate"));
    if (!dcr.isValid())
        dcr = QDateTime(unsetDate(), QTime(0, 0)); // a missing discharge never passes
    return IsDischargeAfterAdmission(dcr, adm, IdNum) ? generalDateText(dcr) : QString();
}

bool IsHemodialysisPatient(db::Connection &c, const QString &IdNum)
{
    // Goes by the visit's flag, not its HemoNum; HasHemoNumber tests the number alone, so the two
    // can disagree for the same visit.
    return anyRow(c.open(QStringLiteral("SELECT HemoNum FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND IsHemodialysis = 1"), {IdNum}));
}

bool IsHemodialysisPatient(const QString &IdNum) { return IsHemodialysisPatient(lookupConnection(), IdNum); }

bool HasHemoNumber(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND COALESCE(HemoNum, '') <> ''"), {IdNum}));
}

QString GetERTag(const QString &IdNum)
{
    const bool er = anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND COALESCE(ERNum, '') <> ''"), {IdNum}));
    return er ? QStringLiteral("W/ ER") : QString();
}

QString GetBirthDate(const QString &HospNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT BirthDate FROM Patient_Data..tbMaster WHERE HospNum = ?"), {HospNum});
    // Assigned with or without a row, so a patient who is not found empties the shared value
    // instead of keeping the previous patient's date.
    PatientBirthDate = anyRow(rs) ? mdyText(dateField(rs, QStringLiteral("BirthDate"))) : QString();
    return PatientBirthDate;
}

QString GetAge(const QString &birthDate)
{
    const QDate birth = readDate(birthDate);
    if (!birth.isValid())
        return {};
    const QDate today = QDate::currentDate();
    int years = today.year() - birth.year();
    // The year difference is one too high until this year's birthday: born 15 June 2000, 14 June
    // 2024 gives 24 - 1 = 23, and the next day 24. Someone born on 29 February turns a year older
    // on 1 March in a common year.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    // A birth date in the future would give a negative age, so it reads 0.
    return QString::number(std::max(years, 0));
}

QString GetAccountNumber(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(AccountNum, '') AS AccNum FROM Patient_Data..tbPatient WHERE IDNum = ? LIMIT 1"), {IdNum});
    // "0" means no admission row; an admission without an account number gives an empty text
    // instead, so callers can tell the two apart.
    return anyRow(rs) ? rs.text(QStringLiteral("AccNum")) : QStringLiteral("0");
}

QString GetFullName(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..funcGetFullName"), {IdNum});
    return anyRow(rs) ? rs.text(QStringLiteral("PatientName")) : QString();
}

QString GetAdmissionDiagnosis(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(AdmDiagnosis, '') AS Diagnosis FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"),
                                        {IdNum.trimmed()});
    return anyRow(rs) ? rs.text(QStringLiteral("Diagnosis")) : QString();
}

QString GetRoomClass(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Fn_GetRoomClass"), {IdNum});
    return anyRow(rs) ? rs.text(QStringLiteral("RoomClass")) : QString();
}

QString GetOperationDate(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT OperationDate FROM Station..tbNurseDischargeNotice WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) ? mdyText(dateField(rs, QStringLiteral("OperationDate"))) : QString();
}

std::optional<QString> GetMedicalFees(const QString &IdNum)
{
    const db::Recordset rs =
        lookupOpen(QStringLiteral("SELECT COALESCE(MedicalFees, '') AS MedicalFees FROM Station..tbNurseDischargeNotice WHERE IDNum = ? LIMIT 1"), {IdNum});
    if (!anyRow(rs))
        return std::nullopt;
    return rs.text(QStringLiteral("MedicalFees"));
}

bool IsCompanyAccount(const QString &account)
{
    return anyRow(lookupCall(QStringLiteral("Patient_Data..SP_AOPD_CheckCompanyAccount"), {account.trimmed()}));
}

bool IsPHICMember(const QString &IdNum) { return IsPHICMember(lookupConnection(), IdNum); }

bool IsPHICMember(db::Connection &c, const QString &IdNum)
{
    // The outer join keeps the patient's row when its MedicareType matches no PHICCode; Member
    // then reads 0 and the answer is no.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(B.Member, 0) AS Member FROM %1 A "
                                                       "LEFT JOIN Medicare..tbAdmPHICTable B ON A.MedicareType = B.PHICCode "
                                                       "WHERE A.IDNum = ?")
                                            .arg(patientTableOf(IdNum)),
                                        {IdNum});
    return anyRow(rs) && rs.toDouble(QStringLiteral("Member")) != 0;
}

int GetClaimMemberType(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_GetMemberType"), {IdNum});
    return anyRow(rs) ? smallInt(rs, QStringLiteral("MemberType")) : 0;
}

bool LoadMemberRelationship(const QString &IdNum, const QString &HospNum) { return LoadMemberRelationship(lookupConnection(), IdNum, HospNum); }

// The claim's own row decides as soon as it exists, even when the relationship it yields is empty.
// Within it, tbMedPatient's relationship wins if that row has a non-blank member number; otherwise
// tbMedRelationship's is used.
bool LoadMemberRelationship(db::Connection &c, const QString &IdNum, const QString &HospNum)
{
    // Claim form 1's relationship of the claim: as the claim is filed with it where claim form 2
    // stored the claim with a member (claim form 1's row follows the claim's).
    db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(CASE WHEN COALESCE(TRIM(p.MemberNumber), '') <> '' THEN p.Relationship ELSE r.Relationship END, '') "
                                             "AS Relationship FROM Medicare..tbMedRelationship r LEFT JOIN Medicare..tbMedPatient p ON p.IDNum = r.IDNum "
                                             "WHERE r.IDNum = ?"),
                              {IdNum.trimmed()});
    // The newest admission sorts first and only the first row is read, so the patient's latest
    // such claim supplies the relationship.
    if (!anyRow(rs)) {
        // Without the claim's own row, the relationship recorded on any in-patient claim of the patient.
        rs = c.open(QStringLiteral("SELECT COALESCE(F.Relationship, '') AS Relationship FROM Medicare..tbMedMember D "
                                       "LEFT OUTER JOIN Medicare..tbMedRelationship F ON F.MemberNumber = D.MemberNumber "
                                       "LEFT OUTER JOIN Patient_Data..tbPatient A ON A.IDNum = F.IDNum "
                                       "WHERE A.HospNum = ? ORDER BY A.AdmDate DESC"),
                        {HospNum.trimmed()});
    }
    // PatientRelationship keeps its earlier value on this path, so callers must test the result
    // before reading it.
    if (!anyRow(rs))
        return false;
    PatientRelationship = rs.text(QStringLiteral("Relationship"));
    return true;
}

QString GetMembershipName(int code)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(Name, '') AS Membership FROM Medicare..tbmedtype WHERE code = ?"), {code});
    return anyRow(rs) ? rs.text(QStringLiteral("Membership")) : QString();
}

QString GetMemberNumber(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {IdNum});
    // An empty text means either no claim form 1 or one without a member number; HasForm1 tells
    // them apart.
    return anyRow(rs) ? rs.text(QStringLiteral("MemberNumber")) : QString();
}

bool HasForm1(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {IdNum}));
}

QString GetMedicareCategory(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_GetMedicareCategory"), {IdNum});
    return anyRow(rs) ? rs.text(QStringLiteral("Category")) : QString();
}

int GetPatientConfinementCount(const QString &HospNum, const QString &startDate, bool OWWA)
{
    // Both procedures take the same arguments and are read through CountPeriod, so the flag
    // changes only which one counts.
    const QString proc = OWWA ? QStringLiteral("Medicare..Medic_PatientCountConfinementNoticeOWWA")
                              : QStringLiteral("Medicare..Medic_PatientCountConfinementNotice");
    const db::Recordset rs = lookupCall(proc, {HospNum, startDate});
    return anyRow(rs) ? smallInt(rs, QStringLiteral("CountPeriod")) : 0;
}

int GetMemberConfinementCount(const QString &memberNumber, const QString &startDate)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_MemberCountConfinementNotice"), {memberNumber, startDate});
    return anyRow(rs) ? smallInt(rs, QStringLiteral("CountPeriod")) : 0;
}

bool HasOtherHospitalConfinement(const QString &IdNum)
{
    return anyRow(lookupCall(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {IdNum}));
}

bool HasConfinementWithin90Days(const QString &IdNum)
{
    return anyRow(lookupCall(QStringLiteral("Medicare..Medic_Confinementwithin90Days"), {IdNum}));
}

QString GetConsumedDays(const QString &HospNum, bool member, const QString &IdNum)
{
    // The member number comes from claim form 1 and may be empty; the call is made with it all the
    // same.
    const QString memberNumber = GetMemberNumber(IdNum);
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..fn_GetConsumedDays"),
                                        {HospNum, member ? QStringLiteral("True") : QStringLiteral("False"), memberNumber});
    if (!anyRow(rs) || rs.isNull(QStringLiteral("Consumed")))
        return QStringLiteral("0");
    return rs.text(QStringLiteral("Consumed"));
}

int GetConfinementHours(const QString &IdNum)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_GetConfinementHours"), {IdNum});
    return anyRow(rs) ? smallInt(rs, QStringLiteral("hours")) : 0;
}

int GetCaseRateConditionHours(const QString &caseRateCode, int age)
{
    const db::Recordset rs = lookupCall(QStringLiteral("Medicare..Medic_CaseRateCondition"), {caseRateCode, age});
    // 24 hours stands in for both a missing row and a NULL Chours; a stored 0 stays 0.
    return anyRow(rs) ? smallInt(rs, QStringLiteral("Chours"), 24) : 24;
}

} // namespace shared
