#include "claims/entry/form1/Form1Logic.h"
#include "claims/entry/EntryControlIndexes.h"
#include "shared/Numbers.h"

#include "shared/ActivityLog.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "platform/db/Procedures.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/ClaimRows.h"
#include "platform/suite/ClaimValues.h"
#include "platform/suite/MemberNumber.h"

namespace claims::form1 {

namespace {
bool isNumeric(const QString &text) { return shared::isNumericText(text); }
QDate validDate(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date();
}
} // namespace

QString relationshipCode(int option)
{
    switch (option) {
    case 1:
        return QStringLiteral("S");
    case 2:
        return QStringLiteral("C");
    case 3:
        return QStringLiteral("P");
    default:
        return {};
    }
}

int relationshipOption(const QString &code)
{
    if (code.isEmpty())
        return 0;
    if (code == QLatin1String("S"))
        return 1;
    if (code == QLatin1String("C"))
        return 2;
    if (code == QLatin1String("P"))
        return 3;
    return -1;
}

std::optional<PatientInfo> loadPatientInfo(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return PatientInfo{rs.text("Patient Name"), rs.text("Confinement"), rs.text("HospNum"), rs.text("IdNum"), rs.text("BirthDate"),
                       rs.text("Age"), rs.text("RoomID"), rs.text("MedicareType"), rs.text("PxPIN")};
}

namespace {
// The member's and his employer's values of a row that names them as Medic_GetForm1 does.
MemberInfo memberOf(const db::Recordset &rs)
{
    MemberInfo m;
    m.memberNumber = rs.text("MemberNumber");
    m.birthDate = validDate(rs.value("BirthDate"));
    m.memberType = rs.text("MemberType").trimmed().toInt();
    m.lastName = rs.text("LastName");
    m.firstName = rs.text("FirstName");
    m.middleName = rs.text("MiddleName");
    m.street = rs.text("Street");
    m.barangay = rs.text("Barangay");
    m.zipCode = rs.text("ZipCode");
    m.employerNum = rs.text("EmployerNum");
    m.employerName = rs.text("Employer Name");
    m.employerAddress = rs.text("Employer Address");
    m.memberSex = rs.text("MemberSex");
    m.contactNum = rs.text("ContactNum");
    return m;
}
} // namespace

std::optional<MemberInfo> loadMemberInformation(db::Connection &c, const QString &idNum, const QString &hospNum)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetForm1"), {idNum.trimmed(), hospNum.trimmed()});
    // A claim form 1 not taken yet shows nothing: taking it is the clerk's.
    if (rs.isEmpty())
        return std::nullopt;
    MemberInfo m = memberOf(rs);
    m.form1User = rs.text("Form1User");
    m.form1Date = validDate(rs.value("Form1date"));
    // The member facts the claim is filed under where claim form 2 stored it (claim form 1's rows
    // follow them): its member, with his record, its employer and its membership type.
    if (const std::optional<suite::fact_homes::MemberFacts> filed = suite::fact_homes::filedMemberFacts(c, idNum)) {
        if (filed->memberNumber != m.memberNumber) {
            const MemberInfo kept = m;
            m = lookUpMember(c, filed->memberNumber).value_or(MemberInfo{});
            m.memberNumber = filed->memberNumber;
            m.form1User = kept.form1User;
            m.form1Date = kept.form1Date;
        }
        const int type = filed->memberType.toInt();
        if (type > 0)
            m.memberType = type;
        if (filed->employerNumber.trimmed() != m.employerNum.trimmed()) {
            const std::optional<EmployerInfo> employer = lookUpEmployer(c, filed->employerNumber);
            m.employerNum = filed->employerNumber;
            m.employerName = employer ? employer->name : QString();
            m.employerAddress = employer ? employer->address : QString();
            m.contactNum = employer ? employer->contactNum : QString();
        }
    }
    return m;
}

std::optional<MemberInfo> lookUpMember(db::Connection &c, const QString &memberNumber)
{
    const QString number = suite::memberNumberAsKept(c, memberNumber);
    if (number.isEmpty())
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT m.MemberNumber, m.BirthDate, m.MemberType, m.LastName, m.FirstName, m.MiddleName, "
                                                   "m.Street, m.Barangay, m.ZipCode, m.EmployerNum, m.MemberSex, e.EmployerName AS \"Employer Name\", "
                                                   "e.EmployerAddress AS \"Employer Address\", e.ContactNum FROM Medicare..tbMedMember m "
                                                   "LEFT JOIN Medicare..tbMedEmployer e ON e.EmployerNum = m.EmployerNum WHERE m.MemberNumber = ?"),
                                    {number});
    if (rs.isEmpty())
        return std::nullopt;
    return memberOf(rs);
}

std::optional<EmployerInfo> lookUpEmployer(db::Connection &c, const QString &employerNumber)
{
    const QString number = employerNumber.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT EmployerNum, EmployerName, EmployerAddress, ContactNum FROM Medicare..tbMedEmployer "
                                                   "WHERE EmployerNum = ?"),
                                    {number});
    if (rs.isEmpty())
        return std::nullopt;
    return EmployerInfo{rs.text("EmployerNum"), rs.text("EmployerName"), rs.text("EmployerAddress"), rs.text("ContactNum")};
}

std::optional<std::pair<QString, QString>> loadAttendingDoctor(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetForm1AttendingDoc"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return std::make_pair(rs.text("DoctorID"), rs.text("PxName"));
}

std::optional<MemberInfo> loadMemberFromPatient(db::Connection &c, const QString &hospNum)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, Sex "
                                                   "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                    {hospNum});
    if (rs.isEmpty())
        return std::nullopt;
    MemberInfo m;
    m.lastName = rs.text("LastName");
    m.firstName = rs.text("FirstName");
    m.middleName = rs.text("MiddleName");
    m.street = rs.text("HouseStreet");
    m.barangay = rs.text("Barangay");
    m.zipCode = rs.text("ZipCode");
    m.birthDate = validDate(rs.value("BirthDate"));
    m.memberSex = claims::entry::sexCode(claims::entry::sexOption(rs.text("Sex")));
    return m;
}

QString replaceString(const QString &text, const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return text;
    QString out;
    int from = 0;
    for (;;) {
        const int p = int(text.indexOf(search, from, Qt::CaseInsensitive));
        if (p < 0)
            break;
        out += text.mid(from, p - from) + replacement;
        from = p + int(search.size());
    }
    return out + text.mid(from);
}

QStringList saveForm1(db::Connection &c, const Form1Data &d, const SaveOptions &o, const ui::GridModel &otherHospitals)
{
    QStringList changedRecords;
    const QString id = d.idNum.trimmed();
    // The member is stored and found under the one form of his number, whatever dashes were typed.
    const QString member = suite::memberNumberAsKept(c, d.member.memberNumber);
    const QString hosp = d.hospNum.trimmed();
    // The patient records keep a number as its digits, ASCII, without dashes or blanks.
    const QString memberDigits = suite::memberNumberDigits(member);
    const QString pinDigits = suite::memberNumberDigits(d.pxPin);
    c.transaction([&] {
        // The claim first, as the claim form 2 save takes it: the two saves never wait on each other crosswise.
        suite::lockClaimForSave(c, id);
        suite::requireKnownClaimNumber(c, id);
        if (d.opened)
            d.opened->lockUnchanged(c);
        std::optional<suite::MemberRows> memberRows = d.memberRows; // the screen's, shared
        if (memberRows)
            memberRows->lockUnchanged(c);
        // The member's and employer's records as every claim of theirs reads them before this save.
        const db::ShownRows recordsBefore = suite::shownMemberRows(c, member, d.member.employerNum);
        // The claim's member facts before this save: the member's record keeps its own type unless
        // the clerk chose another than the claim's.
        const std::optional<suite::fact_homes::MemberFacts> before = suite::fact_homes::claimMemberFacts(c, id);
        int recordType = d.typeIndex + 1;
        if (before && before->memberType == QString::number(recordType)) {
            const int kept = c.scalar(QStringLiteral("SELECT MemberType FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}).toString().trimmed().toInt();
            if (kept > 0)
                recordType = kept;
        }
        if (o.qualityObjective && db::findProcedure(QStringLiteral("sp_Medic_UpdateQualityObjective")))
            c.call(QStringLiteral("sp_Medic_UpdateQualityObjective"), {d.idNum, o.userName, QStringLiteral("1"), member, o.employeeCode});
        c.call(QStringLiteral("Medicare..Medic_InsertUpdateForm1"), {d.idNum, member, o.employeeCode});
        // No sex ticked is no answer: the member's stored sex stays (an option cannot be cleared).
        QString sex = d.member.memberSex;
        if (sex.trimmed().isEmpty())
            sex = c.scalar(QStringLiteral("SELECT MemberSex FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}).toString();
        // The member's and employer's records (and the employer's contact number): the boxes are
        // written only over the records they show.
        const auto writeRecords = [&] {
            c.call(QStringLiteral("Medicare..Medic_SaveMemberInfo"),
                   {member, recordType, d.member.lastName.trimmed(), d.member.firstName.trimmed(), d.member.middleName.trimmed(),
                    d.member.street.trimmed(), d.member.barangay.trimmed(), d.member.zipCode.trimmed(), d.member.employerNum.trimmed(),
                    d.member.birthDate.isValid() ? QVariant(d.member.birthDate) : QVariant(), d.member.employerName.trimmed(),
                    d.member.employerAddress.trimmed(), d.relationship <= 0 ? hosp : QString(), sex});
            // Only the shown employer's row takes the contact number: another employer whose number
            // differs only by dashes is another record the screen does not show.
            const QString employer = d.member.employerNum.trimmed();
            if (!employer.isEmpty()) {
                const db::Recordset employers = c.open(QStringLiteral("SELECT EmployerNum, ContactNum FROM Medicare..tbMedEmployer"));
                for (const QVariantList &e : employers.rows()) {
                    const QString num = db::valueText(e[0]);
                    // A contact number as stored is one the clerk did not edit: it stays as it is.
                    if (num.trimmed() != employer || d.member.contactNum.trimmed() == db::valueText(e[1]).trimmed())
                        continue;
                    c.execute(QStringLiteral("UPDATE Medicare..tbMedEmployer SET ContactNum = ? WHERE EmployerNum = ?"),
                              {replaceString(d.member.contactNum, QStringLiteral("-"), QString()), num});
                }
            }
        };
        if (memberRows)
            memberRows->writeShown(c, member, d.member.employerNum, writeRecords);
        else
            writeRecords();
        OtherHospitalGrid::save(c, d.idNum, d.hospNum, o.employeeCode, otherHospitals);
        if (o.enablePFPHICValidCF1)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET doctorid = ? WHERE IDNum = ?"), {d.attendingDoctor.trimmed(), id});
        c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET employernum = ? WHERE IDNum = ?"), {d.member.employerNum, id});
        // The patient records keep the numbers as digits; a stored number with the same digits
        // stays in the form it has (another module may keep its dashes). The update log names
        // only a number written.
        const QString stay = isNumeric(id) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
        auto digits = [](const QVariant &v) { return suite::memberNumberDigits(db::valueText(v)); };
        const QString insertLog = QStringLiteral("INSERT INTO Patient_Data..tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, Remarks, Module, Version) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?)");
        auto logUpdate = [&](const QString &remarks) {
            c.execute(insertLog, {hosp, id, c.serverNow(), o.employeeCode, remarks, QStringLiteral("PhilHealth"), o.programVersion});
        };
        if (digits(c.scalar(QStringLiteral("SELECT Own_PHICMemberNumber FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hosp})) != pinDigits) {
            c.execute(QStringLiteral("UPDATE Patient_Data..tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"), {pinDigits, hosp});
            logUpdate(QStringLiteral("Update Own_PHICMemberNumber: ") + pinDigits);
        }
        if (digits(c.scalar(QStringLiteral("SELECT Used_PHICMemberNumber FROM %1 WHERE IDNum = ?").arg(stay), {id})) != memberDigits) {
            c.execute(QStringLiteral("UPDATE %1 SET Used_PHICMemberNumber = ? WHERE IDNum = ?").arg(stay), {memberDigits, id});
            logUpdate(QStringLiteral("Update Used_PHICMemberNumber: ") + memberDigits);
        }
        // The patient's relationship to the member: a row of the same member that already says
        // what the screen shows, or where no option is chosen, stays as stored (a member's blank
        // stays blank or NULL as it was).
        const db::Recordset related = c.open(QStringLiteral("SELECT MemberNumber, Relationship FROM Medicare..tbMedRelationship WHERE IDNum = ?"), {id});
        if (related.isEmpty() || related.text("MemberNumber") != member
            || (d.relationship >= 0 && relationshipOption(related.text("Relationship").trimmed()) != d.relationship))
            c.call(QStringLiteral("Medicare..Medic_SaveMemberRelationship"), {id, member, relationshipCode(d.relationship)});
        // The claim's member facts, where claim form 2 stored the claim: claim form 1's, as on its
        // own rows (a relationship or membership type nobody chose keeps the claim's).
        {
            suite::fact_homes::MemberFacts facts{member, d.relationship >= 0 ? relationshipCode(d.relationship) : before ? before->relationship : QString(),
                                                 d.member.employerNum, d.typeIndex >= 0 ? QString::number(d.typeIndex + 1) : before ? before->memberType : QString()};
            suite::fact_homes::storeMemberFactsFromClaimForm1(c, id, facts);
            suite::claim_values::bringInLine(c, id, suite::claim_values::Writer::ClaimForm1);
        }
        shared::SaveLog(c, o.employeeCode, QStringLiteral("Click Save Claim Form 1"), id);
        changedRecords = suite::changedStoredRecords(recordsBefore, suite::shownMemberRows(c, member, d.member.employerNum));
        if (memberRows)
            memberRows->noteSaved(c, member, d.member.employerNum);
        if (d.opened) {
            suite::OpenedClaim shown = *d.opened; // a copy notes the screen's claim
            shown.countSave(c);
        } else {
            suite::countClaimSave(c, id);
        }
    });
    return changedRecords;
}

db::Recordset patientConsultations(db::Connection &c, const QString &hospNum)
{
    db::Recordset out({QStringLiteral("Hospital #"), QStringLiteral("Admission #"), QStringLiteral("Admission Date"), QStringLiteral("Discharge Date"),
                       QStringLiteral("Age"), QStringLiteral("Address"), QStringLiteral("Account #")});
    if (hospNum.trimmed().isEmpty())
        return out;
    const db::Recordset m = c.open(QStringLiteral("SELECT HouseStreet, Barangay, BirthDate FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum.trimmed()});
    const QString address = QStringLiteral("%1 %2").arg(m.text("HouseStreet").trimmed(), m.text("Barangay").trimmed()).trimmed();
    const QDate birth = validDate(m.value("BirthDate"));
    for (const QString &table : {QStringLiteral("Patient_Data..tbPatient"), QStringLiteral("Patient_Data..tbOutPatient")}) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT IDNum, AdmDate, DcrDate FROM %1 WHERE HospNum = ? ORDER BY AdmDate DESC").arg(table),
                                        {hospNum.trimmed()});
        for (const QVariantList &r : rs.rows()) {
            const QDate adm = validDate(r[1]);
            QString age;
            if (birth.isValid() && adm.isValid()) {
                int years = adm.year() - birth.year();
                if (adm < birth.addYears(years))
                    --years;
                age = QString::number(years);
            }
            out.addRow({hospNum.trimmed(), db::valueText(r[0]), adm.isValid() ? adm.toString(QStringLiteral("MM/dd/yyyy")) : QString(),
                        validDate(r[2]).isValid() ? validDate(r[2]).toString(QStringLiteral("MM/dd/yyyy")) : QString(), age, address,
                        db::valueText(r[0])});
        }
    }
    return out;
}

} // namespace claims::form1
