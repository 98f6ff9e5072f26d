// The case-rate windows' package lists of the first and the second case rate, the benefits the
// admission may still claim, and the check of a claim's statement-of-account allocation against
// its first case rate.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/db/Connection.h"
#include "shared/lookups/PackageLookups.h"

#include <algorithm>

namespace claims::computation {

void ComputationLogic::LoadFirstCaseRatePackages() { loadCaseRatePackages(0); }

void ComputationLogic::LoadSecondCaseRatePackages() { loadCaseRatePackages(1); }

// Every case-rate package, offered or not (the second list: those allowed as a second case rate),
// numeric IDs in numeric order, then the others in text order. The caption shows the last one
// listed; without any the in-patient caption reads "NONE". The Z-benefit flags go on one list
// for both.
void ComputationLogic::loadCaseRatePackages(int index)
{
    QString sql = QStringLiteral("SELECT COALESCE(Package,'1') AS Package, COALESCE(PackageID,'1') AS PackageID, COALESCE(Amount,0) AS Amount, "
                                 "COALESCE(PF,0) AS PF, IsAllowSlashing, isZBenefit FROM Medicare..tbMedPackage WHERE isacr = 1");
    if (index == 1)
        sql += QStringLiteral(" AND isAllowSecondCR = ?");
    db::Recordset rs = index == 1 ? db_.open(sql, {true}) : db_.open(sql);
    QVector<CaseRateListItem> items;
    auto field = [&rs](const char *name) { return rs.isNull(QString::fromLatin1(name)) ? QString() : rs.text(QString::fromLatin1(name)); };
    for (; !rs.eof(); rs.MoveNext())
        items.append({field("Package"), field("PackageID"), (rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"))).plainText(),
                      field("IsAllowSlashing"), field("isZBenefit")});
    std::stable_sort(items.begin(), items.end(), [](const CaseRateListItem &a, const CaseRateListItem &b) {
        bool an = false, bn = false;
        const qlonglong x = a.packageId.trimmed().toLongLong(&an), y = b.packageId.trimmed().toLongLong(&bn);
        if (an != bn)
            return an;
        return an ? x < y : a.packageId < b.packageId;
    });
    claim_.caseRateLists[index] = items;
    for (const CaseRateListItem &item : items) {
        claim_.caseRates[index].caption = item.package;
        claim_.zBenefitList << item.zBenefit;
    }
    if (items.isEmpty() && inPatient())
        claim_.caseRates[index].caption = detail::kNone;
}

db::Recordset ComputationLogic::benefitsAllowed() const
{
    return db_.call(QStringLiteral("Medicare..Medic_GetBenefitsAllowed"), {claim_.hospNum, claim_.headerIdNumber});
}

int ComputationLogic::CheckSOAAgainstPackage(const QString &claim)
{
    const QString id = claim.trimmed();
    const Money package = claim_.caseRates[0].hospital;
    const Money bill = totalActualHB();
    const Money limit = bill < package ? bill : package;
    const auto above = [&] {
        return Money::fromVariant(db_.scalar(QStringLiteral("SELECT COALESCE(SUM(Phicamount),0) FROM Medicare..tbMedSOA WHERE IDNum = ?"), {id})) > limit;
    };
    if (!above())
        return 0;
    shared::TellSOADeletedForPackage();
    // Checked again with the deletion in one transaction (no lock held while the message is
    // open): an allocation brought within the limit meanwhile stays.
    db_.transaction([&] {
        if (above())
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {id});
    });
    return 0;
}

void ComputationLogic::ShareRUVProfessionalFees()
{
    if (doctorFees_)
        doctorFees_->ShareRUVProfessionalFees();
}

void ComputationLogic::ComputeDoctorRatePF()
{
    if (doctorFees_)
        doctorFees_->ComputeDoctorRatePF(GetCase(), claim_.days);
}

void ComputationLogic::LoadDoctorRateAmounts()
{
    if (doctorFees_)
        doctorFees_->ComputeDoctorRatePF(claim_.caseIndex >= 0 ? GetCase() : claim_.savedCaseType, claim_.days);
}

} // namespace claims::computation
