// Computed claims nobody entered yet, as the sample steps of the entry screens make them.
#include "platform/db/Connection.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "server/demo/SampleData.h"

namespace server::demo {

namespace {
QString text(const char *t) { return QString::fromUtf8(t); }
} // namespace

// The admission or visit and its saved computation, as the computation window leaves a claim
// that nobody entered yet.
void storeComputedClaim(db::Connection &c, const ComputedClaim &k)
{
    const QString id = text(k.id), hosp = text(k.hospNum);
    const bool outPatient = id.endsWith(QLatin1Char('B'));
    const QDateTime admitted(k.admitted, QTime(outPatient ? 8 : 9, outPatient ? 10 : 15));
    const QDateTime discharged = outPatient ? QDateTime(k.admitted, QTime(12, 40)) : QDateTime(k.admitted.addDays(k.stayDays), QTime(11, 30));
    const QString member = c.scalar(QStringLiteral("SELECT COALESCE(SSSGSIS, '') FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hosp}).toString();
    if (outPatient) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType, AttendingDoctor1, "
                                 "Used_PHICMemberNumber, IsHemodialysis, HemoNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, hosp, admitted, discharged, QStringLiteral("OPA-") + id.left(7), QStringLiteral("MEM"), text(k.doctors.first().doctor),
                   QString(member).remove(QLatin1Char('-')), k.hemodialysis ? 1 : 0,
                   k.hemodialysis ? QVariant(QStringLiteral("HD-") + id.left(4)) : QVariant()});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatientHistory (IDNum, Findings, DiagnosisID1, AdmDiagnosis, Procedures) VALUES (?, ?, ?, ?, ?)"),
                  {id, text(k.finalDiagnosis), text(k.icd), text(k.admDiagnosis), k.hemodialysis ? QStringLiteral("HEMODIALYSIS") : QString()});
    } else {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType, RoomID, Condition, "
                                 "AttendingDoctor1, Used_PHICMemberNumber, BillingDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, hosp, admitted, discharged, QStringLiteral("ACC-") + id.right(4), QStringLiteral("MEM"), QStringLiteral("W-102"), QStringLiteral("1"),
                   text(k.doctors.first().doctor), QString(member).remove(QLatin1Char('-')), discharged});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES (?, ?, ?, ?)"),
                  {id, text(k.admDiagnosis), text(k.finalDiagnosis), QString()});
        // the medical records' coded final diagnosis of the stay
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) VALUES (?, 1, ?, ?, ?)"),
                  {id, text(k.icd), text(k.finalDiagnosis), text(k.finalDiagnosis)});
    }
    // The bill behind the computation's charges, one line for each category charged.
    const char *const revenues[4] = {"RB", "PH", "LB", "OR"};
    const char *const items[4] = {"RB-WARD", "INV003", "LB001", outPatient ? "OR-MIN" : "OR-MAJ"};
    for (int i = 0; i < 4; ++i)
        if (k.actual[i] > 0)
            billItems(c, outPatient, k.id, {{revenues[i], items[i], k.actual[i]}});
    // PhilHealth's part of each category as the window of the claim's era computes it under case A.
    const QVector<Centavos> benefit = windowShares(c, id, QVector<Centavos>(k.actual, k.actual + 4), {!outPatient, admitted, discharged, 0, {text(k.package)}});
    QVariantList values{id, hosp, QStringLiteral("CLERK01")};
    for (int i = 0; i < 4; ++i)
        values << amountValue(k.actual[i]);
    for (int i = 0; i < 4; ++i)
        values << amountValue(benefit[i]);
    for (int i = 0; i < 4; ++i)
        values << amountValue(k.actual[i] - benefit[i]);
    values << (outPatient ? 2 : 1) << QStringLiteral("O") << QStringLiteral("Y") << admitted << text(k.package) << QStringLiteral("1")
           << QDateTime(discharged.date(), QTime(15, 0));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, UserID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
                             "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientType, CaseType, isPTB, admdate, "
                             "PackageID, PackageIDSecondary, ComputedDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values);
    QVector<SampleFeeLine> lines;
    for (const ComputedLine &l : k.doctors)
        lines.append({text(l.doctor), text(l.role), l.fee, l.benefit});
    const SamplePackage *package = samplePackage(text(k.package));
    saveFeeLines(c, id, k.admitted, lines, package ? package->professionalFee : 0);
    // claim form 2's doctors as the computation's save writes them
    suite::fee_homes::claimFormFollowsComputation(c, id);
}


} // namespace server::demo
