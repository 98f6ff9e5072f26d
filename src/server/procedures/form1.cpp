// Stored procedures of claim form 1 and the clinical dialogs: the patient, member, employer and
// relationship of a claim, confinements in other hospitals, the admitting PhilHealth type, the
// medical-records diagnoses and procedures, and the previous confinements of a patient.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/suite/MemberNumber.h"
#include "platform/db/Schema.h"

namespace {
using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

// A claim number ending in a digit is an admission; any other is an out-patient visit.
bool isAdmission(const QString &idNum)
{
    const QString t = idNum.trimmed();
    return !t.isEmpty() && t.back().isDigit();
}

QString patientTable(const QString &idNum)
{
    return isAdmission(idNum) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

QString dateText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date().toString(QStringLiteral("MM/dd/yyyy"));
}

// Stores the row of a key ("Medicare..tbMedMember", its key columns and values, the other
// columns and values): adds it or updates the row the key finds (db::schema::upsert).
void upsert(Connection &c, const QString &table, const QStringList &keyCols, const QVariantList &keyVals, const QStringList &cols,
            const QVariantList &vals)
{
    QVector<db::schema::Value> key, values;
    for (int i = 0; i < keyCols.size(); ++i)
        key.append({keyCols[i], keyVals.value(i)});
    for (int i = 0; i < cols.size(); ++i)
        values.append({cols[i], vals.value(i)});
    db::schema::upsert(c, db::databaseOf(table), db::bareName(table), key, values);
}

Recordset medicGetForm1PatientInfo(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    const bool adm = isAdmission(idNum);
    const Recordset rs = c.open(QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, %1 AS RoomID, p.MedicareType, m.LastName, m.FirstName, "
                                               "m.MiddleName, m.BirthDate, m.Own_PHICMemberNumber FROM %2 p "
                                               "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                    .arg(adm ? QStringLiteral("p.RoomID") : QStringLiteral("''"), patientTable(idNum)),
                                {idNum});
    Recordset out({QStringLiteral("Patient Name"), QStringLiteral("Confinement"), QStringLiteral("HospNum"), QStringLiteral("IdNum"),
                   QStringLiteral("BirthDate"), QStringLiteral("Age"), QStringLiteral("RoomID"), QStringLiteral("MedicareType"),
                   QStringLiteral("PxPIN")});
    if (rs.isEmpty())
        return out;
    const QString name = QStringLiteral("%1, %2 %3").arg(rs.text("LastName").trimmed(), rs.text("FirstName").trimmed(), rs.text("MiddleName").trimmed()).trimmed();
    const QString adm1 = dateText(rs.value("AdmDate"));
    const QString dcr = dateText(rs.value("DcrDate"));
    QString confinement = adm1;
    if (!dcr.isEmpty())
        confinement += QStringLiteral(" - ") + dcr;
    QString age;
    const QDateTime birth = db::toDateTime(rs.value("BirthDate"));
    const QDateTime admDate = db::toDateTime(rs.value("AdmDate"));
    if (birth.isValid() && birth.date() > db::unsetDate()) {
        const QDate at = admDate.isValid() && admDate.date() > db::unsetDate() ? admDate.date() : c.serverToday();
        int years = at.year() - birth.date().year();
        if (at.month() < birth.date().month() || (at.month() == birth.date().month() && at.day() < birth.date().day()))
            --years;
        age = QString::number(std::max(0, years));
    }
    out.addRow({name, confinement, rs.text("HospNum"), rs.text("IDNum"), dateText(rs.value("BirthDate")), age, rs.text("RoomID"),
                rs.text("MedicareType"), rs.text("Own_PHICMemberNumber")});
    return out;
}

Recordset medicGetForm1(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT f.MemberNumber, m.BirthDate, m.MemberType, m.LastName, m.FirstName, m.MiddleName, m.Street, m.Barangay, "
                                 "m.ZipCode, COALESCE(f.employernum, m.EmployerNum) AS EmployerNum, e.EmployerName AS \"Employer Name\", "
                                 "e.EmployerAddress AS \"Employer Address\", f.Form1User, f.Form1Date, m.MemberSex, e.ContactNum "
                                 "FROM Medicare..tbMedForm1 f LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber "
                                 "LEFT JOIN Medicare..tbMedEmployer e ON e.EmployerNum = COALESCE(f.employernum, m.EmployerNum) WHERE f.IDNum = ?"),
                  {argText(args, 0).trimmed()});
}

Recordset medicGetForm1AttendingDoc(Connection &c, const QVariantList &args)
{
    const Recordset rs = c.open(QStringLiteral("SELECT f.doctorid, d.LastName, d.FirstName, d.MiddleName FROM Medicare..tbMedForm1 f "
                                               "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(f.doctorid) WHERE f.IDNum = ? AND COALESCE(f.doctorid,'') <> ''"),
                                {argText(args, 0).trimmed()});
    Recordset out({QStringLiteral("DoctorID"), QStringLiteral("PxName")});
    if (!rs.isEmpty()) {
        QString name = QStringLiteral("%1, %2 %3").arg(rs.text("LastName").trimmed(), rs.text("FirstName").trimmed(), rs.text("MiddleName").trimmed()).simplified();
        if (name == QLatin1String(","))
            name.clear();
        out.addRow({rs.text("doctorid"), name});
    }
    return out;
}

// Claim form 1 row: claim, member number, the saving user's employee code. The user who
// received the form stays on a save that keeps its member number: a form saved again unedited
// is still the one he received.
Recordset medicInsertUpdateForm1(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET Form1User = CASE WHEN MemberNumber = ? THEN Form1User ELSE ? END, "
                                           "MemberNumber = ? WHERE IDNum = ?"),
                            {argText(args, 1), argText(args, 2), argText(args, 1), idNum});
    if (n == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber, Form1User, Form1Date) VALUES (?, ?, ?, ?)"),
                  {idNum, argText(args, 1), argText(args, 2), c.serverNow()});
    return {};
}

// The member: number, type, last, first, middle name, street, barangay, zip code, employer number,
// birth date (none: NULL), employer name, employer address, hospital number, sex. The hospital number is the
// member's own (the caller passes it when the patient is the member): it is stored with a new
// member and never changes a stored member's.
Recordset medicSaveMemberInfo(Connection &c, const QVariantList &args)
{
    // Under the number as kept (a member kept apart keeps the blanks his number was stored with).
    const QString member = suite::memberNumberAsKept(c, argText(args, 0));
    // A birth date nobody entered is stored as none (NULL), never as a placeholder date.
    const QDateTime birthDate = db::toDateTime(args.value(9));
    const QVariant birth = birthDate.isValid() && birthDate.date() > QDate(1900, 1, 1) ? QVariant(birthDate) : QVariant();
    QStringList columns{QStringLiteral("MemberType"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                        QStringLiteral("Street"),     QStringLiteral("Barangay"), QStringLiteral("ZipCode"),   QStringLiteral("EmployerNum"),
                        QStringLiteral("BirthDate"),  QStringLiteral("MemberSex")};
    QVariantList values{QString::number(argInt(args, 1)), argText(args, 2), argText(args, 3), argText(args, 4), argText(args, 5),
                        argText(args, 6), argText(args, 7), argText(args, 8), birth, argText(args, 13)};
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}).toInt() == 0) {
        columns << QStringLiteral("HospNum");
        values << argText(args, 12);
    }
    upsert(c, QStringLiteral("Medicare..tbMedMember"), {QStringLiteral("MemberNumber")}, {member}, columns, values);
    const QString employer = argText(args, 8).trimmed();
    if (!employer.isEmpty())
        upsert(c, QStringLiteral("Medicare..tbMedEmployer"), {QStringLiteral("EmployerNum")}, {employer},
               {QStringLiteral("EmployerName"), QStringLiteral("EmployerAddress")}, {argText(args, 10), argText(args, 11)});
    return {};
}

Recordset medicSaveMemberRelationship(Connection &c, const QVariantList &args)
{
    upsert(c, QStringLiteral("Medicare..tbMedRelationship"), {QStringLiteral("IDNum")}, {argText(args, 0).trimmed()},
           {QStringLiteral("MemberNumber"), QStringLiteral("Relationship")}, {argText(args, 1), argText(args, 2)});
    return {};
}

Recordset medicDeleteForm1Entry(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {idNum});
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRelationship WHERE IDNum = ?"), {idNum});
    return {};
}

const char *kOtherHospitalColumns =
    "ConfinementPeriod, HospitalName, MemberNumber, FirstICDRVS, SecondICDRVS, FirstDx, SecondDx, Remarks, RoomAndBoard, Drugs, Others, "
    "ORFee, PhysicianFee, SurgeonFee, AnesFee, EncodedBy, OrderNum";

Recordset medicGetOtherHospitalConfinement(Connection &c, const QVariantList &args)
{
    const auto member = suite::memberNumberMatch(QStringLiteral("MemberNumber"), argText(args, 1));
    return c.open(QStringLiteral("SELECT %1 FROM Medicare..tbPHICOtherHospital WHERE Idnum = ? AND (%2 OR COALESCE(MemberNumber,'') = '') ORDER BY OrderNum")
                      .arg(QLatin1String(kOtherHospitalColumns), member.condition),
                  {argText(args, 0).trimmed(), member.value});
}

// One confinement in another hospital, keyed by claim, member number and order number. The member
// number is stored as the one reader of member numbers reads it, whatever dashes the cell held; a
// row of the same claim and order number kept under another form of that number (written before
// the saves read it so) is the same row, brought to the stored form rather than stored twice.
Recordset spPhicOtherHospital(Connection &c, const QVariantList &args)
{
    auto money = [&](int i) { return db::argMoney(args, i).toVariant(); };
    const QString idNum = argText(args, 17);
    const QString member = suite::memberNumberAsKept(c, argText(args, 0));
    const int order = argInt(args, 7);
    // A claim's line stored under another form of the number is this line (the claim moved to
    // its member). Lines of the member's own list name no claim: there another form is another
    // member kept apart, whose line stays his.
    if (!idNum.trimmed().isEmpty() && suite::isCompleteMemberNumber(member)) {
        const auto match = suite::memberNumberMatch(QStringLiteral("MemberNumber"), member);
        const Recordset kept = c.open(QStringLiteral("SELECT MemberNumber FROM Medicare..tbPHICOtherHospital WHERE Idnum = ? AND OrderNum = ? AND %1")
                                          .arg(match.condition),
                                      {idNum, order, match.value});
        QStringList forms;
        for (const QVariantList &r : kept.rows())
            forms << db::valueText(r.value(0));
        if (!forms.isEmpty() && !forms.contains(member))
            c.execute(QStringLiteral("UPDATE Medicare..tbPHICOtherHospital SET MemberNumber = ? WHERE Idnum = ? AND OrderNum = ? AND MemberNumber = ?"),
                      {member, idNum, order, forms.first()});
    }
    const QStringList texts{QStringLiteral("ConfinementPeriod"), QStringLiteral("HospitalName"), QStringLiteral("FirstICDRVS"),
                            QStringLiteral("SecondICDRVS"),      QStringLiteral("FirstDx"),      QStringLiteral("SecondDx"),
                            QStringLiteral("Remarks"),           QStringLiteral("HospNum")};
    const QVariantList textValues{argText(args, 1), argText(args, 2), argText(args, 11), argText(args, 12), argText(args, 13), argText(args, 14),
                                  argText(args, 15), argText(args, 18)};
    const QStringList fees{QStringLiteral("RoomAndBoard"), QStringLiteral("Drugs"),      QStringLiteral("Others"), QStringLiteral("ORFee"),
                           QStringLiteral("PhysicianFee"), QStringLiteral("SurgeonFee"), QStringLiteral("AnesFee")};
    const QVariantList feeValues{money(3), money(4), money(5), money(6), money(8), money(9), money(10)};
    // A row saved again as it is stored was not edited: it keeps who encoded it.
    const Recordset stored = c.open(QStringLiteral("SELECT %1, %2 FROM Medicare..tbPHICOtherHospital WHERE Idnum = ? AND MemberNumber = ? AND OrderNum = ?")
                                        .arg(texts.join(QStringLiteral(", ")), fees.join(QStringLiteral(", "))),
                                    {idNum, member, order});
    if (!stored.isEmpty()) {
        bool same = true;
        for (int i = 0; i < texts.size() && same; ++i)
            same = stored.text(texts[i]).trimmed() == textValues[i].toString().trimmed();
        for (int i = 0; i < fees.size() && same; ++i)
            same = stored.money(fees[i]) == shared::Money::fromVariant(feeValues[i]);
        if (same)
            return {};
    }
    upsert(c, QStringLiteral("Medicare..tbPHICOtherHospital"), {QStringLiteral("Idnum"), QStringLiteral("MemberNumber"), QStringLiteral("OrderNum")},
           {idNum, member, order}, texts + fees + QStringList{QStringLiteral("EncodedBy")}, textValues + feeValues + QVariantList{argText(args, 16)});
    return {};
}

// The member's confinements in other hospitals as listed on the claim's form 1.
Recordset medicConfinementInOtherHospital(Connection &c, const QVariantList &args)
{
    const Recordset rs = c.open(QStringLiteral("SELECT o.MemberNumber, o.ConfinementPeriod, o.HospitalName, o.RoomAndBoard, o.Drugs, o.Others, o.ORFee "
                                               "FROM Medicare..tbPHICOtherHospital o WHERE o.Idnum = ? ORDER BY o.OrderNum"),
                                {argText(args, 0).trimmed()});
    Recordset out({QStringLiteral("MemberNumber"), QStringLiteral("ConfinementPeriod"), QStringLiteral("HospitalName"), QStringLiteral("RoomAndBoard"),
                   QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("ORFee")});
    for (const QVariantList &r : rs.rows())
        out.addRow({db::valueText(r[0]), db::valueText(r[1]), db::valueText(r[2]), shared::Money::fromVariant(r[3]).text(),
                    shared::Money::fromVariant(r[4]).text(), shared::Money::fromVariant(r[5]).text(), shared::Money::fromVariant(r[6]).text()});
    return out;
}

// The claims filed under a member number: those whose claim form 1 names the member the number
// names (a member kept apart from another of the same digits has his own).
Recordset medicGetMemberAccount(Connection &c, const QVariantList &args)
{
    Recordset out({QStringLiteral("Adm. No."), QStringLiteral("Patient Name"), QStringLiteral("Adm. Date"), QStringLiteral("Dcr. Date")});
    for (const QString &id : suite::claimsOfMember(c, argText(args, 0))) {
        const Recordset p = medicGetForm1PatientInfo(c, {id});
        if (p.isEmpty()) {
            out.addRow({id, QString(), QString(), QString()});
            continue;
        }
        const QStringList period = p.text("Confinement").split(QStringLiteral(" - "));
        out.addRow({id, p.text("Patient Name"), period.value(0), period.value(1)});
    }
    return out;
}

Recordset medicGetAdmMedicareType(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    return c.open(QStringLiteral("SELECT COALESCE(p.MedicareType,'') AS code, COALESCE(t.PHICDescription,'') AS Description FROM %1 p "
                                 "LEFT JOIN Medicare..tbAdmPHICTable t ON t.PHICCode = p.MedicareType WHERE p.IDNum = ?")
                      .arg(patientTable(idNum)),
                  {idNum});
}

Recordset medicUpdateAdmMedicareType(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    c.execute(QStringLiteral("UPDATE %1 SET MedicareType = ? WHERE IDNum = ?").arg(patientTable(idNum)), {argText(args, 1).trimmed(), idNum});
    return {};
}

QString historyTable(const QString &idNum)
{
    return isAdmission(idNum) ? QStringLiteral("Patient_Data..tbPatientHistory") : QStringLiteral("Patient_Data..tbOutPatientHistory");
}

Recordset medicGetDiagnosisNew(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    const Recordset h = c.open(QStringLiteral("SELECT COALESCE(AdmDiagnosis,'') AS AdmDiagnosis, %1 AS FinalDiagnosis FROM %2 WHERE IDNum = ?")
                                   .arg(isAdmission(idNum) ? QStringLiteral("COALESCE(FinalDiagnosis,'')") : QStringLiteral("COALESCE(Findings,'')"),
                                        historyTable(idNum)),
                               {idNum});
    const Recordset d = c.open(QStringLiteral("SELECT COALESCE(ICDCode,'') AS ICDCode, COALESCE(ICDDiagnosis,'') AS ICDDiagnosis, "
                                              "COALESCE(ICDDescription,'') AS ICDDescription FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ? ORDER BY LineNum"),
                               {idNum});
    Recordset out({QStringLiteral("ICDCode"), QStringLiteral("ICDDiagnosis"), QStringLiteral("ICDDescription"), QStringLiteral("AdmDiagnosis"),
                   QStringLiteral("FinalDiagnosis")});
    for (const QVariantList &r : d.rows())
        out.addRow({r[0], r[1], r[2], h.text("AdmDiagnosis"), h.text("FinalDiagnosis")});
    return out;
}

Recordset medicGetWrittenProcedure(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0);
    return c.open(QStringLiteral("SELECT COALESCE(Procedures,'') AS Procedures FROM %1 WHERE IDNum = ?").arg(historyTable(idNum)), {idNum});
}

Recordset medicGetICDProcedure(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT COALESCE(ICDCode,'') AS ICDCode, COALESCE(Description,'') AS Description FROM Patient_Data..tbMRProcedure "
                                 "WHERE IDNum = ? ORDER BY LineNum"),
                  {argText(args, 0)});
}

Recordset medicGetAdmDiagnosis(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0);
    return c.open(QStringLiteral("SELECT AdmDiagnosis FROM %1 WHERE IDNum = ?").arg(historyTable(idNum)), {idNum});
}

// Confinements of the given admissions and visits: HospNum, IDNum, Confinement, Room, Drugs,
// Others, OR, Days. Days are counted from admission to discharge (at least 1 for a stay).
void addConfinements(Connection &c, Recordset &out, const QString &where, const QVariantList &params, const QString &excludeId,
                     const QStringList &tables = {QStringLiteral("Patient_Data..tbPatient"), QStringLiteral("Patient_Data..tbOutPatient")})
{
    for (const QString &table : tables) {
        const Recordset rs = c.open(QStringLiteral("SELECT p.HospNum, p.IDNum, p.AdmDate, p.DcrDate FROM %1 p %2 ORDER BY p.AdmDate").arg(table, where), params);
        for (const QVariantList &r : rs.rows()) {
            const QString id = db::valueText(r[1]);
            if (id.trimmed() == excludeId.trimmed())
                continue;
            const QDateTime adm = db::toDateTime(r[2]);
            const QDateTime dcr = db::toDateTime(r[3]);
            int days = 0;
            if (adm.isValid() && dcr.isValid() && adm.date() > db::unsetDate() && dcr.date() > db::unsetDate())
                days = std::max<qint64>(1, adm.date().daysTo(dcr.date()));
            out.addRow({db::valueText(r[0]), id, dateText(r[2]) + QStringLiteral("-") + dateText(r[3]), QStringLiteral("0.00"), QStringLiteral("0.00"),
                        QStringLiteral("0.00"), QStringLiteral("0.00"), QString::number(days)});
        }
    }
}

Recordset benefitColumns()
{
    return Recordset({QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"), QStringLiteral("Drugs"),
                      QStringLiteral("Others"), QStringLiteral("OR"), QStringLiteral("Days")});
}

// The patient's previous confinements of the claim's kind (admissions, or out-patient visits) in
// the year of the claim's admission, the claim excluded. Called with the membership flag (the
// previous-confinements dialog) the rows start with the hospital number; called with the hospital
// number and claim alone (the computation windows) they start with the claim, under the windows'
// IDNum heading.
Recordset medicGetBenefitsList(Connection &c, const QVariantList &args)
{
    const QString hospNum = argText(args, 0);
    const QString idNum = argText(args, 1);
    const QVariant adm = c.scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(patientTable(idNum)), {idNum.trimmed()});
    QDateTime at = db::toDateTime(adm);
    if (!at.isValid() || at.date() <= db::unsetDate())
        at = c.serverNow();
    Recordset out = benefitColumns();
    addConfinements(c, out, QStringLiteral("WHERE p.HospNum = ? AND p.AdmDate >= ? AND p.AdmDate < ?"),
                    {hospNum, QDateTime(QDate(at.date().year(), 1, 1), QTime(0, 0)), QDateTime(at.date(), QTime(0, 0))}, idNum,
                    {patientTable(idNum)});
    if (args.size() > 2)
        return out;
    Recordset fromClaim(out.fieldNames().mid(1));
    for (const QVariantList &r : out.rows())
        fromClaim.addRow(r.mid(1));
    return fromClaim;
}

// The confinements this year of the member's other dependents (other patients whose claims name
// the same member: the one the number names as stored, never another whose number reads alike).
Recordset medicGetOtherBenefitsList(Connection &c, const QVariantList &args)
{
    const QString member = argText(args, 0);
    const QString hospNum = argText(args, 1);
    Recordset out = benefitColumns();
    const QStringList claims = member.trimmed().isEmpty() ? QStringList() : suite::claimsOfMember(c, member);
    if (claims.isEmpty())
        return out;
    const QDate today = c.serverToday();
    QVariantList values{hospNum, QDateTime(QDate(today.year(), 1, 1), QTime(0, 0))};
    for (const QString &id : claims)
        values << id;
    addConfinements(c, out,
                    QStringLiteral("WHERE p.HospNum <> ? AND p.AdmDate >= ? AND p.IDNum IN (%1)")
                        .arg(QStringList(claims.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                    values, QString());
    return out;
}

const db::ProcedureRegistrar r1("Medicare..Medic_GetForm1PatientInfo", &medicGetForm1PatientInfo);
const db::ProcedureRegistrar r2("Medicare..Medic_GetForm1", &medicGetForm1);
const db::ProcedureRegistrar r3("Medicare..Medic_GetForm1AttendingDoc", &medicGetForm1AttendingDoc);
const db::ProcedureRegistrar r4("Medicare..Medic_InsertUpdateForm1", &medicInsertUpdateForm1);
const db::ProcedureRegistrar r5("Medicare..Medic_SaveMemberInfo", &medicSaveMemberInfo);
const db::ProcedureRegistrar r6("Medicare..Medic_SaveMemberRelationship", &medicSaveMemberRelationship);
const db::ProcedureRegistrar r7("Medicare..Medic_DeleteForm1Entry", &medicDeleteForm1Entry);
const db::ProcedureRegistrar r8("Medicare..Medic_GetOtherHospitalConfinement", &medicGetOtherHospitalConfinement);
const db::ProcedureRegistrar r9("Medicare..sp_PHIC_OtherHospital", &spPhicOtherHospital);
const db::ProcedureRegistrar r10("Medicare..Medic_ConfinementinOtherHospital", &medicConfinementInOtherHospital);
const db::ProcedureRegistrar r11("Medicare..Medic_GetMemberAccount", &medicGetMemberAccount);
const db::ProcedureRegistrar r12("Medicare..Medic_GetAdmMedicareType", &medicGetAdmMedicareType);
const db::ProcedureRegistrar r13("Medicare..Medic_UpdateAdmMedicareType", &medicUpdateAdmMedicareType);
const db::ProcedureRegistrar r14("Medicare..Medic_GetDiagnosisNew", &medicGetDiagnosisNew);
const db::ProcedureRegistrar r15("Medicare..Medic_GetWrittenProcedure", &medicGetWrittenProcedure);
const db::ProcedureRegistrar r16("Medicare..Medic_GetICDProcedure", &medicGetICDProcedure);
const db::ProcedureRegistrar r17("Medicare..Medic_GetAdmDiagnosis", &medicGetAdmDiagnosis);
const db::ProcedureRegistrar r18("Medicare..Medic_GetBenefitsList", &medicGetBenefitsList);
const db::ProcedureRegistrar r19("Medicare..Medic_GetOtherBenefitsList", &medicGetOtherBenefitsList);
} // namespace
