// The sample claim rows completed as claim form 2 stores a claim: every claim row the earlier
// steps wrote for an older era's stay (or without the patient's address or entry day) carries the
// patient's names and address, the member's number, the stay's dates and the day the claim was
// entered, so that the lists that read the claim row (claim form 1 cancellation, the activity
// logs, the payment windows' "Date of Claim") show them; and a claim without a case of its own
// carries its computation's, as claim form 2 shows and saves it; a claim whose claim form 1 names
// the member's employer carries it too, as claim form 2 saves it.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

bool isBlank(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

void completeClaimRows(db::Connection &c, const SampleOptions &)
{
    const db::Recordset rows = c.open(QStringLiteral(
        "SELECT IDNum, HospNum, LastName, FirstName, MiddleName, PatientName, Street, Barangay, ZipCode, MemberNumber, EmployerNum, AdmDate, dcrdate, "
        "ClaimDate, CaseType FROM Medicare..tbMedPatient WHERE COALESCE(LastName, '') = '' OR COALESCE(MemberNumber, '') = '' OR COALESCE(Street, '') = '' "
        "OR COALESCE(EmployerNum, '') = '' "
        "OR ClaimDate IS NULL OR COALESCE(CaseType, '') = '' ORDER BY IDNum"));
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString id = rows.valueAt(r, QStringLiteral("IDNum")).toString().trimmed();
        const QString hospNum = rows.valueAt(r, QStringLiteral("HospNum")).toString().trimmed();
        const db::Recordset who = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, SSSGSIS "
                                                        "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                         {hospNum});
        const bool visit = id.endsWith(QLatin1Char('B'));
        const db::Recordset stay = id.endsWith(QLatin1Char('D'))
                                       ? db::Recordset()
                                       : c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?")
                                                    .arg(visit ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient")),
                                                {id});
        const QString form1 = c.scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {id}).toString().trimmed();
        const QVariant form1Employer = c.scalar(QStringLiteral("SELECT employernum FROM Medicare..tbMedForm1 WHERE IDNum = ?"), {id});
        const QVariant computedCase = c.scalar(QStringLiteral("SELECT CaseType FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
        QStringList sets;
        QVariantList params;
        auto fill = [&](const char *column, const QVariant &value) {
            if (isBlank(rows.valueAt(r, QLatin1String(column))) && !isBlank(value)) {
                sets << QLatin1String(column) + QStringLiteral(" = ?");
                params << value;
            }
        };
        if (!who.isEmpty()) {
            fill("LastName", who.value(QStringLiteral("LastName")));
            fill("FirstName", who.value(QStringLiteral("FirstName")));
            fill("MiddleName", who.value(QStringLiteral("MiddleName")));
            fill("Street", who.value(QStringLiteral("HouseStreet")));
            fill("Barangay", who.value(QStringLiteral("Barangay")));
            fill("ZipCode", who.value(QStringLiteral("ZipCode")));
            fill("MemberNumber", form1.isEmpty() ? who.value(QStringLiteral("SSSGSIS")) : QVariant(form1));
        }
        if (!form1.isEmpty() && (isBlank(rows.valueAt(r, QStringLiteral("MemberNumber"))) || rows.valueAt(r, QStringLiteral("MemberNumber")).toString().trimmed() == form1))
            fill("EmployerNum", form1Employer);
        fill("CaseType", computedCase);
        QVariant admitted = rows.valueAt(r, QStringLiteral("AdmDate")), discharged = rows.valueAt(r, QStringLiteral("dcrdate"));
        if (!stay.isEmpty()) {
            fill("AdmDate", stay.value(QStringLiteral("AdmDate")));
            fill("dcrdate", stay.value(QStringLiteral("DcrDate")));
            if (isBlank(admitted))
                admitted = stay.value(QStringLiteral("AdmDate"));
            if (isBlank(discharged))
                discharged = stay.value(QStringLiteral("DcrDate"));
        }
        // Entered the morning after the discharge (after the visit or the admission without one).
        const QDateTime last = db::toDateTime(isBlank(discharged) ? admitted : discharged);
        if (last.isValid())
            fill("ClaimDate", QDateTime(last.date().addDays(1), QTime(9, 0)));
        if (sets.isEmpty())
            continue;
        params << id;
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 WHERE IDNum = ?").arg(sets.join(QStringLiteral(", "))), params);
    }
}

const SeedRegistrar kClaimRows(480, "sample claim rows with their patient, member, dates, entry day and case", &completeClaimRows);

} // namespace

} // namespace server::demo
