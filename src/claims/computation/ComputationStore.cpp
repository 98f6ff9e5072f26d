/*
 * Carries the computation windows' reads and writes to the database over one borrowed connection.
 * Most writes turn a typed request into an argument list with toArgs() and hand it to a stored
 * procedure; the reads turn what comes back into typed values. Apart from the dump of the doctors'
 * lines, no method opens a transaction itself, so a caller that needs several writes to succeed or
 * fail together opens one around them and takes the claim's lock first.
 */
#include "claims/computation/ComputationStore.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"

namespace claims::computation {

using namespace db::calls;

void ComputationStore::lockClaim(const QString &idNum) { suite::lockClaimForSave(c_, idNum); }

std::optional<CaseRateLoad> ComputationStore::caseRate(int index, const QString &packageId, int multiplier, bool activeOnly)
{
    const std::optional<shared::CaseRatePackage> p = shared::caseRatePackage(c_, packageId, activeOnly);
    if (!p)
        return std::nullopt;
    // The multiplier goes into the share alone; the package is returned as it was read.
    return CaseRateLoad{*p, shared::caseRateShare(index, *p, multiplier)};
}

CaseRateAmounts ComputationStore::caseRateComputation(const CaseRateComputation &call)
{
    return CaseRateAmounts::fromRecordset(c_.call(QStringLiteral("Medicare..Medic_CaseRateComputation"), call.toArgs()));
}

void ComputationStore::saveActualComputation(const SaveActualComputation &call)
{
    c_.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New"), call.toArgs());
}
void ComputationStore::saveBenefitComputation(const SaveActualComputation &call)
{
    suite::ClaimLibrary library(&c_);
    const db::calls::ComputedAmounts &a = call.amounts;
    // The amounts go by position: four actual, four PhilHealth, four patient, each group in index
    // order. Two swapped amounts would still compile.
    library.Amounts.Computation.Save(call.idNum, call.hospNum, a.actual[0], a.actual[1], a.actual[2], a.actual[3], a.philHealth[0], a.philHealth[1],
                                     a.philHealth[2], a.philHealth[3], a.patient[0], a.patient[1], a.patient[2], a.patient[3], call.userId, call.filing,
                                     call.patientType, call.ruv, call.rvs, true);
}
void ComputationStore::saveActualComputationPackage(const SaveActualComputationPackage &call)
{
    c_.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New_Package"), call.toArgs());
}
// The procedure's name differs from the one in saveActualComputation by a single underscore, and
// its request, as directClaimCall builds it, carries no filing or patient type.
void ComputationStore::saveDirectComputation(const SaveDirectComputation &call)
{
    c_.call(QStringLiteral("Medicare..Medic_SaveActualComputationNew"), call.toArgs());
}
void ComputationStore::saveComputedLog(const SaveComputedLog &call) { c_.call(QStringLiteral("Medicare..Medic_SaveComputedLog"), call.toArgs()); }
void ComputationStore::updateCaseType(const UpdateCaseType &call) { c_.call(QStringLiteral("Medicare..Medic_UpdateCaseType"), call.toArgs()); }
void ComputationStore::updateMemberType(const UpdateMemberType &call) { c_.call(QStringLiteral("Medicare..Medic_UpdateMemberType"), call.toArgs()); }
void ComputationStore::saveCreditMemo(const SaveCreditMemo &call) { c_.call(QStringLiteral("Medicare..Medic_SaveCM"), call.toArgs()); }
void ComputationStore::deleteCreditMemo(const QString &idNum)
{
    c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedCM WHERE IDNum = ?"), {idNum});
}
void ComputationStore::insertDumpActual(const InsertDumpActual &call) { c_.call(QStringLiteral("Medicare..Medic_InsertDumpActual"), call.toArgs()); }
void ComputationStore::insertDumpDoctors(const QString &idNum, const QString &userId, const QVector<fees::FeeLine> &lines)
{
    // One trimmed number serves both the delete and the inserts, so the lines written now are the
    // ones the next call finds and removes.
    const QString claim = idNum.trimmed();
    c_.transaction([&] {
        // Other users' lines of the claim stay. With no lines given, the delete still runs and
        // leaves this user none.
        c_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpActualDoctor WHERE IDNum = ? AND UserID = ?"), {claim, userId});
        for (const fees::FeeLine &l : lines)
            c_.call(QStringLiteral("Medicare..Medic_InsertDumpDoctor"), InsertDumpDoctor{claim, userId, l.doctorId, l.doctorName, l.role, l.actual, l.philHealth}.toArgs());
    });
}
QVector<fees::FeeLine> ComputationStore::doctorFees(const QString &idNum)
{
    QVector<fees::FeeLine> lines;
    db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {idNum});
    // Filled by position, so the order here must follow FeeLine's fields; the columns are looked
    // up by name, so their order in the recordset does not matter.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        lines << fees::FeeLine{rs.text(QStringLiteral("DoctorID")),     rs.text(QStringLiteral("DoctorName")), rs.money(QStringLiteral("Amount")),
                               rs.money(QStringLiteral("Medicare")),    rs.money(QStringLiteral("FirstCase")), rs.money(QStringLiteral("SecondCase")),
                               rs.text(QStringLiteral("DocType"))};
    return lines;
}

// The three fee procedures are named without the Medicare.. prefix, so they are looked up in the
// connection's current database.
void ComputationStore::saveDoctorPF(const SaveDoctorPF &call) { c_.call(QStringLiteral("Medic_SaveDoctorPF"), call.toArgs()); }
void ComputationStore::saveActualDoctorPF(const SaveActualDoctorPF &call) { c_.call(QStringLiteral("Medic_SaveActualDoctorPF"), call.toArgs()); }
void ComputationStore::saveDoctorPFPackage(const SaveDoctorPFPackage &call) { c_.call(QStringLiteral("Medic_SaveDoctorPF_Package"), call.toArgs()); }

} // namespace claims::computation
