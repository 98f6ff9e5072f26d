// The sample's computations completed as the computation window of each claim's era leaves a
// claim at its save: beside the amounts, choices and fee lines the earlier steps wrote, the filing
// status, the late-submission flags, the statement of account and the cleared adjustment mark;
// under the all-case-rate forms also the case rates' hospital amounts and the split case rates'
// row, in the older windows a visit's save time. A claim then stands as its save left it, so that
// the window saved again without an edit (its Save, or Part 3 and 4, which saves first) leaves
// every figure as it is.
#include "platform/db/CaseRateShare.h"
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

void completeComputations(db::Connection &c, const SampleOptions &)
{
    const db::Recordset hospital = c.open(QStringLiteral("SELECT ACRFormsImplementationDate, isallowSplitCaserate, isAllowSlashing, "
                                                         "COALESCE(SlashingForm, '') AS SlashingForm FROM Medicare..tbMedHospital LIMIT 1"));
    if (hospital.isEmpty())
        return;
    const QDate allCaseRates = db::toDateTime(hospital.value(QStringLiteral("ACRFormsImplementationDate"))).date();
    const bool split = hospital.toBool(QStringLiteral("isallowSplitCaserate"));
    const bool slashing = hospital.toBool(QStringLiteral("isAllowSlashing"));
    const bool form3 = hospital.text(QStringLiteral("SlashingForm")).trimmed() == QLatin1String("3");
    if (!allCaseRates.isValid())
        return;
    const db::Recordset claims = c.open(QStringLiteral(
        "SELECT a.IDNum, a.HospNum, COALESCE(a.UserID, '') AS UserID, a.ComputedDate, COALESCE(a.isPTB, '') AS isPTB, COALESCE(a.PatientType, 1) AS PatientType, "
        "a.FirstICDRVS, a.SecondICDRVS, "
        "COALESCE(a.PackageID, '1') AS PackageID, COALESCE(a.PackageIDSecondary, '1') AS PackageIDSecondary, COALESCE(a.FirstMultiplier, 1) AS FirstMultiplier, "
        "COALESCE(a.SecondMultiplier, 1) AS SecondMultiplier, COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
        "+ COALESCE(a.MedOR, 0) AS PhilHealth, COALESCE(p.AdmDate, o.AdmDate) AS AdmDate FROM Medicare..tbMedActual a "
        "LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = a.IDNum LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = a.IDNum ORDER BY a.IDNum"));
    for (int r = 0; r < claims.RecordCount(); ++r) {
        auto v = [&](const char *column) { return claims.valueAt(r, QLatin1String(column)); };
        const QDateTime admitted = db::toDateTime(v("AdmDate"));
        if (!admitted.isValid())
            continue;
        const bool allCaseRateForms = admitted.date() >= allCaseRates;
        const QString id = v("IDNum").toString().trimmed();
        const QString user = v("UserID").toString().trimmed();
        const bool inPatient = !id.endsWith(QLatin1Char('B'));
        const bool hospitalClaim = v("isPTB").toString().trimmed() != QLatin1String("N");
        if (allCaseRateForms) {
            // The case rates' hospital amounts as the window loads them from their packages.
            shared::Money hospitalPart[2];
            const QString packages[2] = {v("PackageID").toString().trimmed(), v("PackageIDSecondary").toString().trimmed()};
            const int multipliers[2] = {std::max(1, v("FirstMultiplier").toInt()), std::max(1, v("SecondMultiplier").toInt())};
            for (int i = 0; i < 2; ++i)
                if (packages[i] != QLatin1String("1") && !packages[i].isEmpty())
                    if (const auto p = shared::caseRatePackage(c, packages[i], i == 0 && inPatient))
                        hospitalPart[i] = shared::caseRateShare(i, *p, multipliers[i]).hospital;
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVSAmount = ?, SecondICDRVSAmount = ? WHERE IDNum = ?"),
                      {hospitalPart[0].toVariant(), hospitalPart[1].toVariant(), id});
            if (hospitalClaim || !inPatient) {
                // A hospital claim filed in time; the split case rates' row beside the amounts.
                c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET Status = 1 WHERE IDNum = ? AND COALESCE(Status, 0) = 0"), {id});
                const bool hasRow = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual_Package WHERE IDNum = ?"), {id}).toInt() > 0;
                if (split && !hasRow)
                    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual_Package (IDNum, HospNum, PackageID, PackageIDSecondary, FirstMultiplier, "
                                             "SecondMultiplier, FirstICDRVSAmount, SecondICDRVSAmount, FirstICDRVS, SecondICDRVS, UserID, TransDate) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {id, v("HospNum"), packages[0], packages[1], multipliers[0], multipliers[1], hospitalPart[0].toVariant(),
                               hospitalPart[1].toVariant(), v("FirstICDRVS"), v("SecondICDRVS"), user, v("ComputedDate")});
            }
        } else if (hospitalClaim || !inPatient) {
            // The older windows: a hospital claim filed in time (a visit that is no hospital claim
            // files late); a visit's save, through the claim library, stamps the time of the save.
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET Status = ? WHERE IDNum = ? AND COALESCE(Status, 0) = 0"), {hospitalClaim ? 1 : 2, id});
            if (!inPatient)
                c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET TransDate = ComputedDate WHERE IDNum = ? AND TransDate IS NULL"), {id});
        }
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLateSubmission WHERE IDNum = ?"), {id}).toInt() == 0)
            c.call(QStringLiteral("Medicare..Medic_UpdateLateSubmission"), {id, QStringLiteral("0")});
        // The statement of account of the saved PhilHealth amounts (an in-patient's only when it is a
        // hospital claim with a benefit).
        if (slashing) {
            const bool statement = !inPatient || form3 || (hospitalClaim && !shared::Money::fromVariant(v("PhilHealth")).isZero());
            if (statement) {
                c.call(QStringLiteral("Medic_SavePHICSOA"), {id, user});
                if (split)
                    c.call(QStringLiteral("Medic_SavePHICSOA_Package"), {id, user});
            } else {
                c.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {id});
            }
        }
        c.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?")
                      .arg(inPatient ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient")),
                  {id});
    }
}

const SeedRegistrar kComputationRows(485, "sample computations completed as the computation window's save leaves them", &completeComputations);

} // namespace

} // namespace server::demo
