// The save of the computation windows: the checks in order, then every write of the claim's
// computation, statement of account and doctors' fee lines in one transaction.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "shared/ActivityLog.h"
#include "shared/Session.h"
#include "shared/lookups/PatientLookups.h"

namespace claims::computation {

using ui::Prompt;
using namespace detail;

// ------------------------------------------------------------------------------------------
// Save.
void ComputationLogic::writeComputedLog()
{
    QString remarks = QStringLiteral("Computed!");
    if (HasSavedComputation()) {
        const QString user = db_.scalar(QStringLiteral("SELECT COALESCE(UserID,'') FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum_}).toString();
        if (user == employee_) {
            remarks = QStringLiteral("Recompute ") +
                      (refresh_ ? QStringLiteral("with refreshing the Slashed Items") : QStringLiteral("without refreshing the Slashed Items")) + QStringLiteral("!");
        } else {
            const db::Recordset who = db_.call(QStringLiteral("Medicare..Medic_GetUserName"), {user});
            const QString name = who.isEmpty() ? QString() : who.text(0).trimmed();
            remarks = QStringLiteral("Recompute from the last computation of ") + (name.isEmpty() ? user : name) + QStringLiteral("!");
        }
    }
    db_.call(QStringLiteral("Medicare..Medic_SaveComputedLog"), {idNum_, employee_, remarks});
}

bool ComputationLogic::unpaidBill() const
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_ComputeAccounts"), {idNum_});
    const Money amount = rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
    const QString account = rs.isEmpty() ? QString() : rs.text(QStringLiteral("AccountNum")).trimmed();
    // A company account: at FOXT the hospital's list says; elsewhere a number that is not all
    // digits. An empty number is no company account (an account without a number is not paid).
    bool company = false;
    if (site_.companyAccountList) {
        company = !account.isEmpty() && shared::IsCompanyAccount(account);
    } else {
        bool numeric = false;
        account.toLongLong(&numeric);
        company = !account.isEmpty() && !numeric;
    }
    return !(packageTicked_ || company || !amount.isPositive());
}

QVariantList ComputationLogic::insertDumpActualArguments() const
{
    QVariantList a{claimNumber(), hospNum_};
    const int first = inPatient() ? 0 : -1;
    auto cell = [&](int k, auto member) {
        const int r = k + first;
        return r >= 0 && r < rows_.size() ? (rows_[r].*member).plainText() : QStringLiteral("0");
    };
    for (int k = 0; k < 4; ++k)
        a << cell(k, &ComputeRow::actualHB);
    for (int k = 0; k < 4; ++k)
        a << cell(k, &ComputeRow::philHealth);
    for (int k = 0; k < 4; ++k)
        a << cell(k, &ComputeRow::patient);
    a << employee_ << GetCase() << rvs_ << QString::number(shared::leadingNumber(ruv_));
    return a;
}

// The claim's fee lines are replaced by the grid's rows; rows without a doctor code are skipped.
// Amount cells are stored as numbers (a share cell's exact text rounds to the centavo here).
void ComputationLogic::storeDoctors()
{
    const ComputationSiteRules &s = site_;
    const QString claim = idNum_.trimmed();
    if (s.billedDoctorLinesDropped) {
        if (inPatient())
            db_.execute(QStringLiteral("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'MD' AND IDNum = ?"), {claim});
        else
            db_.execute(QStringLiteral("DELETE FROM Billing..tbBillOPDailyOut WHERE RevenueID = 'MD' AND IDNum = ?"), {claim});
    }
    if (s.doctorLinesDeletedFirst)
        db_.call(QStringLiteral("Medicare..Medic_DeleteDoctor"), {claim});
    if (!doctorGrid_)
        return;
    const ui::GridModel &g = *doctorGrid_;
    auto amount = [&](int r, int c) { return Money::readOrZero(g.TextMatrix(r, c)).toVariant(); };
    const int rows = g.Rows();
    for (int r = 1; r < rows; ++r) {
        const QString code = g.TextMatrix(r, 0);
        if (code.isEmpty())
            continue;
        const QString role = g.TextMatrix(r, 6);
        db_.call(QStringLiteral("Medic_SaveDoctorPF"), {claim, code, amount(r, 3), employee_, role, amount(r, 2)});
        db_.call(QStringLiteral("Medic_SaveActualDoctorPF"), {claim, code, amount(r, 2), employee_});
        if (s.isallowSplitCaserate)
            db_.call(QStringLiteral("Medic_SaveDoctorPF_Package"), {claim, code, amount(r, 3), employee_, role, amount(r, 2), totalActualPF_.toVariant(),
                                                                  caseRates_[0].pf.toVariant(), caseRates_[1].pf.toVariant(), amount(r, 4), amount(r, 5)});
    }
}

bool ComputationLogic::CheckisDistribute() const
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT isDistribute FROM Medicare..Medic_Compensable WHERE IDNum = ? AND isCompensable = 0 "
                                                     "AND Position IN ('2', '3', '4') LIMIT 1"),
                                      {idNum_});
    if (rs.isEmpty())
        return false;
    // The out-patient window counts a flag never written (null) as distributed.
    if (rs.isNull(QStringLiteral("isDistribute")))
        return !inPatient();
    return rs.toBool(QStringLiteral("isDistribute"));
}

// The statement of account and the claim's slashed (not compensable) rows.
void ComputationLogic::storeStatementOfAccount(const QString &claim)
{
    const ComputationSiteRules &s = site_;
    const bool form3 = s.SlashingForm == QLatin1String("3");
    auto soa = [&] {
        if (!form3 && CheckisDistribute()) {
            db_.call(QStringLiteral("Medic_SavePHICSOANew"), {idNum_, employee_});
            return;
        }
        db_.call(QStringLiteral("Medic_SavePHICSOA"), {idNum_, employee_});
        if (s.isallowSplitCaserate)
            db_.call(QStringLiteral("Medic_SavePHICSOA_Package"), {idNum_, employee_});
    };
    if (inPatient()) {
        if (!totalPhilHealth().isZero() && ptb_)
            soa();
        else
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {claim});
    } else if (!form3) {
        soa();
    } else {
        db_.call(QStringLiteral("Medic_SavePHICSOA"), {idNum_, employee_});
        if (s.isallowSplitCaserate)
            db_.call(QStringLiteral("Medic_SavePHICSOA_Package"), {idNum_, employee_});
    }
    if (form3)
        return;
    db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"), {idNum_});
    if (s.everyUsersSlashedRows)
        db_.call(QStringLiteral("Medicare..Medic_AutoComputeNonCompensableNew"), {idNum_});
    else
        db_.call(QStringLiteral("Medicare..Medic_AutoComputeNonCompensable"), {idNum_, employee_});
}

void ComputationLogic::storeComputation()
{
    const ComputationSiteRules &s = site_;
    const QString claim = claimNumber();
    const int filing = late_ && s.isAllowLateSubmission ? 2 : (inPatient() || ptb_ ? 1 : 2);
    const QString ruvArg = QString::number(shared::leadingNumber(ruv_));
    QVariantList amounts;
    auto add = [&](auto member) {
        if (!inPatient())
            amounts << QStringLiteral("0");
        for (const ComputeRow &r : rows_)
            amounts << (r.*member).plainText();
    };
    add(&ComputeRow::actualHB);
    add(&ComputeRow::philHealth);
    add(&ComputeRow::patient);
    const QVariantList head{claim, hospNum_};
    if (ptb_ || !inPatient()) {
        QVariantList args = head + amounts;
        args << employee_ << QString::number(filing) << (inPatient() && !erCase_ ? QStringLiteral("1") : QStringLiteral("2")) << ruvArg << rvs_.trimmed();
        db_.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New"), args);
        if (s.isallowSplitCaserate && !erCase_)
            db_.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New_Package"),
                     args + QVariantList{caseRates_[0].hospital.plainText(), caseRates_[1].hospital.plainText()});
    } else {
        QVariantList args = head + amounts;
        args << employee_ << ruvArg << rvs_;
        db_.call(QStringLiteral("Medicare..Medic_SaveActualComputationNew"), args);
    }
    // Flags and case-rate choice. An empty code (nothing picked, or the picker cancelled) keeps the stored one.
    QString sql = QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = ?, isCataract = ?, PackageID = ?, PackageIDSecondary = ?, FirstMultiplier = ?, "
                                 "SecondMultiplier = ?, FirstICDRVSAmount = ?, SecondICDRVSAmount = ?");
    QVariantList params{ptb_ ? QStringLiteral("Y") : QStringLiteral("N"), cataract_ ? 1 : 0, caseRates_[0].packageId.trimmed(),
                        caseRates_[1].packageId.trimmed(), firstMultiplier_, secondMultiplier_, caseRates_[0].hospital.toVariant(),
                        caseRates_[1].hospital.toVariant()};
    if (s.isAllowMaximize) {
        sql += QStringLiteral(", isMaximize = ?");
        params << (maximize_ ? 1 : 0);
    }
    if (inPatient()) {
        sql += QStringLiteral(", FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS), OperationType = ?");
        params << firstICDRVS_ << secondICDRVS_ << operationType_;
    }
    db_.execute(sql + QStringLiteral(" WHERE IDNum = ?"), params << claim);
    // The split case rates' row: the same choice (in-patient only for a hospital claim).
    if (s.isallowSplitCaserate && (ptb_ || !inPatient()))
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedActual_Package SET PackageID = ?, PackageIDSecondary = ?, FirstMultiplier = ?, SecondMultiplier = ?, "
                                   "FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS) WHERE IDNum = ?"),
                    {caseRates_[0].packageId.trimmed(), caseRates_[1].packageId.trimmed(), firstMultiplier_, secondMultiplier_, firstICDRVS_,
                     secondICDRVS_, claim});
    if (s.qualityObjective) {
        const db::Recordset who = db_.call(QStringLiteral("Medicare..Medic_GetUserName"), {employee_});
        db_.call(QStringLiteral("Medicare..sp_Medic_UpdateQualityObjective"),
                 {idNum_, who.isEmpty() ? QString() : who.text(0).trimmed(), QStringLiteral("2"), QString(), employee_});
    }
    db_.call(QStringLiteral("Medicare..Medic_UpdateCaseType"), {claim, GetCase()});
    // The credit memo is sent again only when it was issued or cleared in this window.
    if (cmChanged_) {
        if (cmTicked_)
            db_.call(QStringLiteral("Medicare..Medic_SaveCM"),
                     {claim, cm_[0].plainText(), cm_[1].plainText(), cm_[2].plainText(), cm_[3].plainText(), cmNumber_, employee_});
        else
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedCM WHERE IDNum = ?"), {claim});
    }
    db_.call(QStringLiteral("Medicare..Medic_UpdateMemberType"), {claim, QString::number(memberTypeIndex_ + 1)});
    lateCalls_->UpdateLateSubmission(claim, late_);
    // The claim's fee lines (and their case-rate split) go; the grid's rows are written below.
    db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {idNum_.trimmed()});
    db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?"), {idNum_.trimmed()});
    if (s.isAllowSlashing)
        storeStatementOfAccount(claim);
    // Case-rate figures: the summary grid, the fees and the totals, as numbers. Codes kept when empty.
    if (s.isAllowSlashing || !inPatient())
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET FirstICDRVS = COALESCE(NULLIF(?, ''), FirstICDRVS), "
                                   "SecondICDRVS = COALESCE(NULLIF(?, ''), SecondICDRVS), FirstCaseRate = ?, SecondCaseRate = ?, FirstPF = ?, SecondPF = ?, "
                                   "PackageAmount = ?, PackagePF = ? WHERE IDNum = ?"),
                    {caseRates_[0].gridCode, caseRates_[1].gridCode, caseRates_[0].gridHospital.toVariant(), caseRates_[1].gridHospital.toVariant(),
                     caseRates_[0].pfLabel.toVariant(), caseRates_[1].pfLabel.toVariant(), caseRateTotal().toVariant(), totalPF_.toVariant(), claim});
    db_.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patientTable(claim)), {claim});
    storeDoctors();
}

bool ComputationLogic::save()
{
    if (caseRates_[0].caption != kNone && caseRates_[0].code.isEmpty() && firstICDRVS_.isEmpty()) {
        Prompt::message(QStringLiteral("Please re-select the First ICD or RVS Code."), programTitle());
        return false;
    }
    if (caseRates_[1].caption != kNone && caseRates_[1].code.isEmpty() && secondICDRVS_.isEmpty()) {
        Prompt::message(QStringLiteral("Please re-select the Second ICD or RVS Code."), programTitle());
        return false;
    }
    lastSaveCompleted_ = false;
    if (!verified(QStringLiteral("IP Computation - Save"), QStringLiteral("OP Computation - Save"))) {
        shared::SaveLog(db_, employee_, QStringLiteral("Click Save Computation"), idNum_);
        return false;
    }
    bool stored = false;
    try {
        db_.transaction([&] {
            writeComputedLog();
            if (endorsed(claimNumber())) {
                Prompt::message(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission from "
                                               "TIRV to Adjust the Account."),
                                QStringLiteral("MESSAGE"), Prompt::Icon::Information);
                return; // the log row stays, as before the check
            }
            ui::setStatusText(QStringLiteral("Saving Medicare Computations..."));
            if (inPatient() && !ptb_ && unpaidBill()) {
                Prompt::message(QStringLiteral("This patient has an unpaid bill! "), programTitle());
                return;
            }
            storeComputation();
            ui::setStatusText(QString());
            shared::SaveLog(db_, employee_, QStringLiteral("Click Save Computation"), idNum_);
            stored = true;
        });
    } catch (const db::Error &e) {
        ui::setStatusText(QString());
        Prompt::critical(QStringLiteral("The computation was not saved: ") + e.message());
        return false;
    }
    if (stored) {
        savedEntry_ = true;
        cmChanged_ = false;
    }
    lastSaveCompleted_ = stored;
    return stored;
}

} // namespace claims::computation
