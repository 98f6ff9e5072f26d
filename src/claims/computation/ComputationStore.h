#pragma once
#include "claims/computation/fees/FeeLine.h"
#include "platform/db/CaseRateShare.h"
#include "platform/db/ComputationCalls.h"

#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace claims::computation {

// A case rate of the claim as the windows load it: its package and its share by the one rule
// the procedure that answers case rates uses too.
struct CaseRateLoad {
    shared::CaseRatePackage package;
    shared::CaseRateShare share;
};

// The reads and writes of the computation windows' save through their procedures, with typed
// arguments (db::calls). The save asks its questions first, then, inside its one transaction,
// takes the claim's lock and writes.
class ComputationStore {
public:
    explicit ComputationStore(db::Connection &c) : c_(c) {}
    db::Connection &connection() const { return c_; }

    // Takes the claim's lock for the rest of the caller's transaction: another workstation's save
    // of the claim waits until this one has written.
    void lockClaim(const QString &idNum);

    // The case rate (index 0 first, 1 second) of a package times its multiplier; the first case
    // rate of the in-patient window only from an active package. nullopt without the package.
    std::optional<CaseRateLoad> caseRate(int index, const QString &packageId, int multiplier, bool activeOnly);
    db::calls::CaseRateAmounts caseRateComputation(const db::calls::CaseRateComputation &call);

    void saveActualComputation(const db::calls::SaveActualComputation &call);
    void saveActualComputationPackage(const db::calls::SaveActualComputationPackage &call);
    void saveDirectComputation(const db::calls::SaveDirectComputation &call);
    // The same computation stored through the claim library (suite::BenefitComputation::Save,
    // replacing a saved one), as the 2009 out-patient window stores its visits.
    void saveBenefitComputation(const db::calls::SaveActualComputation &call);
    void saveComputedLog(const db::calls::SaveComputedLog &call);
    void updateCaseType(const db::calls::UpdateCaseType &call);
    void updateMemberType(const db::calls::UpdateMemberType &call);
    void saveCreditMemo(const db::calls::SaveCreditMemo &call);
    void deleteCreditMemo(const QString &idNum);
    void insertDumpActual(const db::calls::InsertDumpActual &call);
    // The doctors' fee lines beside the user's back-portion row of the claim, as the window shows
    // them (the user's earlier lines of the claim go).
    void insertDumpDoctors(const QString &idNum, const QString &userId, const QVector<fees::FeeLine> &lines);
    // The claim's stored doctors' fee lines, in their order (Medicare..Medic_GetDoctorPF).
    QVector<fees::FeeLine> doctorFees(const QString &idNum);
    void saveDoctorPF(const db::calls::SaveDoctorPF &call);
    void saveActualDoctorPF(const db::calls::SaveActualDoctorPF &call);
    void saveDoctorPFPackage(const db::calls::SaveDoctorPFPackage &call);

private:
    db::Connection &c_;
};

} // namespace claims::computation
