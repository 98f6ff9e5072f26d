// The save of the computation windows: the checks and questions in order, then, under the claim's
// lock, every write of the claim's computation, statement of account and doctors' fee lines in
// one transaction.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/EraRules.h"
#include "claims/computation/fees/DoctorsFees.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimValues.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/RvsHomes.h"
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
std::optional<QString> ComputationLogic::GetClaimEncoder() const
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(UserID,'') AS UserID FROM Medicare..tbMedActual WHERE IDNum = ?"), {claim_.idNum});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("UserID"));
}

QString ComputationLogic::computedLogRemarks() const
{
    const std::optional<QString> encoder = GetClaimEncoder();
    if (!encoder)
        return QStringLiteral("Computed!");
    const QString user = *encoder;
    if (user == employee_)
        return QStringLiteral("Recompute ") +
               (claim_.refresh ? QStringLiteral("with refreshing the Slashed Items") : QStringLiteral("without refreshing the Slashed Items")) + QStringLiteral("!");
    const db::Recordset who = db_.call(QStringLiteral("Medicare..Medic_GetUserName"), {user});
    const QString name = who.isEmpty() ? QString() : who.text(0).trimmed();
    return QStringLiteral("Recompute from the last computation of ") + (name.isEmpty() ? user : name) + QStringLiteral("!");
}

bool ComputationLogic::unpaidBill() const
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_ComputeAccounts"), {claim_.idNum});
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
    return !(claim_.packageTicked || company || !amount.isPositive());
}

db::calls::ComputedAmounts ComputationLogic::computedAmounts() const
{
    // A category the window has no row of is sent as 0.
    db::calls::ComputedAmounts a;
    for (const ComputeRow &r : claim_.rows) {
        const int k = int(r.category);
        a.actual[k] = r.actualHB;
        a.philHealth[k] = r.philHealth;
        a.patient[k] = r.patient;
    }
    return a;
}

db::calls::InsertDumpActual ComputationLogic::insertDumpActual() const
{
    return {claimNumber(), claim_.hospNum, computedAmounts(), employee_, GetCase(), claim_.rvs, shared::leadingNumber(claim_.ruv)};
}

// The grid's doctors as lines of the fee's two homes.
static QVector<suite::fee_homes::FeeLine> homeLines(const QVector<fees::FeeLine> &lines)
{
    QVector<suite::fee_homes::FeeLine> out;
    for (const fees::FeeLine &l : lines)
        out << suite::fee_homes::FeeLine{l.doctorId.trimmed(), l.role.trimmed(), l.actual, l.philHealth, l.actual - l.philHealth, l.doctorName.trimmed()};
    return out;
}

bool ComputationLogic::showsStoredCaseRates() const
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(PackageID, '1') AS PackageID, COALESCE(PackageIDSecondary, '1') AS PackageIDSecondary, "
                                                     "COALESCE(FirstMultiplier, 1) AS FirstMultiplier, COALESCE(SecondMultiplier, 1) AS SecondMultiplier "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claim_.idNum.trimmed()});
    if (rs.isEmpty())
        return false;
    const auto same = [](const QString &stored, const QString &shown) {
        return (noPackage(stored) && noPackage(shown)) || stored.trimmed() == shown.trimmed();
    };
    const bool second = !noPackage(claim_.caseRates[1].packageId) && claim_.caseRates[1].caption != kNone;
    return same(rs.text(QStringLiteral("PackageID")), claim_.caseRates[0].packageId)
        && same(rs.text(QStringLiteral("PackageIDSecondary")), second ? claim_.caseRates[1].packageId : QStringLiteral("1"))
        && std::max(1, rs.toInt(QStringLiteral("FirstMultiplier"))) == std::max(1, claim_.firstMultiplier)
        && (!second || std::max(1, rs.toInt(QStringLiteral("SecondMultiplier"))) == std::max(1, claim_.secondMultiplier));
}

QString ComputationLogic::doctorsRefusal() const
{
    if (!doctorFees_)
        return {};
    const QVector<suite::fee_homes::FeeLine> lines = homeLines(doctorFees_->lines());
    // The older eras' grids keep a doctor's roles on rows of their own; the current one, one row of
    // him with a role tag.
    if (const QString refusal = suite::fee_homes::rolesRefusal(lines, suite::fee_homes::Home::Computation, !doctorFees_->levelledRoles());
        !refusal.isEmpty())
        return refusal;
    if (const QString refusal = suite::fee_homes::feeRefusal(lines, suite::fee_homes::Home::Computation); !refusal.isEmpty())
        return refusal;
    // The case rates chosen in this window bound the doctors' PhilHealth fees whatever their
    // professional fee (a facility-only case rate's 0.00 too); the fee writer checks the stored
    // ones again inside the save.
    if (profile_.era == shared::RatesEra::AllCaseRate && claim_.caseRates[0].caption != kNone && !noPackage(claim_.caseRates[0].packageId)) {
        const bool second = !noPackage(claim_.caseRates[1].packageId) && claim_.caseRates[1].caption != kNone;
        // The case rates the claim stored, where the window still shows them (their stored
        // figures, whatever the packages say now); else the packages picked here.
        std::optional<suite::fee_homes::CaseRatesBound> bound;
        if (showsStoredCaseRates())
            bound = suite::fee_homes::caseRatesBound(db_, claim_.idNum);
        if (!bound)
            bound = suite::fee_homes::caseRatesBoundOf(db_, claim_.caseRates[0].packageId, claim_.firstMultiplier,
                                                       second ? claim_.caseRates[1].packageId : QString(), claim_.secondMultiplier);
        if (bound)
            return suite::fee_homes::caseRatesRefusal(lines, bound->fee, bound->packages);
    }
    return {};
}

bool ComputationLogic::doctorsQuestionsAnswered()
{
    if (!doctorFees_)
        return true;
    const QVector<fees::FeeLine> lines = doctorFees_->lines();
    // A doctor without a role gets no share of the case rate's professional fee: the clerk is
    // told when part of it is given to nobody.
    Money given;
    for (const fees::FeeLine &l : lines)
        given += l.philHealth;
    const Money unassigned = claim_.totalPF - given;
    if (unassigned.isPositive())
        for (const fees::FeeLine &l : lines) {
            if (!l.role.trimmed().isEmpty())
                continue;
            const QString name = l.doctorName.trimmed().isEmpty() ? l.doctorId.trimmed() : QStringLiteral("%1 (%2)").arg(l.doctorName.trimmed(), l.doctorId.trimmed());
            if (Prompt::message(QStringLiteral("Dr. %1 has no role in the doctors' grid, so he gets no share of the case rate's professional fee: %2 of "
                                               "it is given to no doctor, and his PhilHealth fee is %3.\n\nSave the computation so?")
                                    .arg(name, unassigned.display(), l.philHealth.display()),
                                programTitle(), Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No)
                != Prompt::Answer::Yes)
                return false;
            break;
        }
    // What the save changes on claim form 2, asked before anything is written.
    const QString question = suite::fee_homes::changesQuestion(
        suite::fee_homes::changesInOther(db_, claim_.idNum.trimmed(), suite::fee_homes::Home::Computation, homeLines(lines)), suite::fee_homes::Home::Computation);
    return question.isEmpty()
        || Prompt::message(question, programTitle(), Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No) == Prompt::Answer::Yes;
}

// The claim's fee lines are replaced by the fee logic's lines (the grid's rows with a doctor code);
// claim form 2's lines follow them.
void ComputationLogic::storeDoctors()
{
    const ComputationSiteRules &s = site_;
    const QString claim = claim_.idNum.trimmed();
    if (s.billedDoctorLinesDropped) {
        if (inPatient())
            db_.execute(QStringLiteral("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = ? AND IDNum = ?"), {profile_.billedFeeRevenue, claim});
        else
            db_.execute(QStringLiteral("DELETE FROM Billing..tbBillOPDailyOut WHERE RevenueID = ? AND IDNum = ?"), {profile_.billedFeeRevenue, claim});
    }
    if (s.doctorLinesDeletedFirst)
        db_.call(QStringLiteral("Medicare..Medic_DeleteDoctor"), {claim});
    if (!doctorFees_)
        return;
    for (const fees::FeeLine &fee : doctorFees_->lines()) {
        const db::calls::SaveDoctorPF line{claim, fee.doctorId, fee.philHealth, employee_, fee.role, fee.actual};
        store_.saveDoctorPF(line);
        store_.saveActualDoctorPF({claim, fee.doctorId, fee.actual, employee_});
        if (s.isallowSplitCaserate)
            store_.saveDoctorPFPackage({line, claim_.totalActualPF, claim_.caseRates[0].pf, claim_.caseRates[1].pf, fee.firstCase, fee.secondCase});
    }
    suite::fee_homes::claimFormFollowsComputation(db_, claim);
}

bool ComputationLogic::CheckisDistribute() const
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT isDistribute FROM Medicare..Medic_Compensable WHERE IDNum = ? AND isCompensable = 0 "
                                                     "AND Position IN ('2', '3', '4') LIMIT 1"),
                                      {claim_.idNum});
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
    const QVariantList claimAndUser = db::calls::ClaimAndUser{claim_.idNum, employee_}.toArgs();
    auto soa = [&] {
        if (!form3 && CheckisDistribute()) {
            db_.call(QStringLiteral("Medic_SavePHICSOANew"), claimAndUser);
            return;
        }
        db_.call(QStringLiteral("Medic_SavePHICSOA"), claimAndUser);
        if (s.isallowSplitCaserate)
            db_.call(QStringLiteral("Medic_SavePHICSOA_Package"), claimAndUser);
    };
    if (inPatient()) {
        if (!totalPhilHealth().isZero() && claim_.ptb)
            soa();
        else
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbmedsoa WHERE idnum = ?"), {claim});
    } else if (!form3) {
        soa();
    } else {
        db_.call(QStringLiteral("Medic_SavePHICSOA"), claimAndUser);
        if (s.isallowSplitCaserate)
            db_.call(QStringLiteral("Medic_SavePHICSOA_Package"), claimAndUser);
    }
    if (form3)
        return;
    db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"), {claim_.idNum});
    if (s.everyUsersSlashedRows)
        db_.call(QStringLiteral("Medicare..Medic_AutoComputeNonCompensableNew"), {claim_.idNum});
    else
        db_.call(QStringLiteral("Medicare..Medic_AutoComputeNonCompensable"), claimAndUser);
}

// The writes of the save, in order; the era's rules write where the eras differ.
void ComputationLogic::storeComputation()
{
    const QString claim = claimNumber();
    const QString previousRvs = suite::rvs_homes::claimRvs(db_, claim_.idNum);
    rules_->storeAmounts(*this, store_);
    rules_->storeChoices(*this, store_);
    if (site_.qualityObjective) {
        const db::Recordset who = db_.call(QStringLiteral("Medicare..Medic_GetUserName"), {employee_});
        db_.call(QStringLiteral("Medicare..sp_Medic_UpdateQualityObjective"),
                 {claim_.idNum, who.isEmpty() ? QString() : who.text(0).trimmed(), QStringLiteral("2"), QString(), employee_});
    }
    store_.updateCaseType({claim, GetCase()});
    // The credit memo is sent again only when it was issued or cleared in this window.
    if (claim_.cmChanged) {
        if (claim_.cmTicked)
            store_.saveCreditMemo({claim, {claim_.cm[0], claim_.cm[1], claim_.cm[2], claim_.cm[3]}, claim_.cmNumber, employee_});
        else
            store_.deleteCreditMemo(claim);
    }
    store_.updateMemberType({claim, claim_.memberTypeIndex + 1});
    lateCalls_->UpdateLateSubmission(claim, claim_.late);
    // The claim's fee lines (and their case-rate split) go; the grid's rows are written below.
    db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {claim_.idNum.trimmed()});
    db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?"), {claim_.idNum.trimmed()});
    if (site_.isAllowSlashing)
        storeStatementOfAccount(claim);
    rules_->storeFigures(*this, store_);
    db_.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patientTable(claim)), {claim});
    storeDoctors();
    // The diagnosis line that held the claim's RVS code before this save takes the one stored now.
    suite::rvs_homes::operationLineMoves(db_, claim_.idNum, previousRvs);
    // What claim form 2 and claim form 1 keep of the computation follows it, as this save left it:
    // rows a to d, row e under the case rate, the case-rate codes, the case type, the PTB answer, the
    // member facts (the membership type written above) and the dates.
    suite::claim_values::bringInLine(db_, claim_.idNum, suite::claim_values::Writer::Computation);
}

QString ComputationLogic::negativeShareRefusal() const
{
    const db::calls::ComputedAmounts a = computedAmounts();
    for (size_t k = 0; k < 4; ++k)
        if (a.patient[k].isNegative())
            return QStringLiteral("The PhilHealth share of %1, %2, is more than its charges, %3: the patient's share would be %4. Compute the claim "
                                  "again (Recompute), or enter PhilHealth's share of it at most its charges, before saving.")
                .arg(suite::charge_homes::categoryNames()[k], a.philHealth[k].display(), a.actual[k].display(), a.patient[k].display());
    return {};
}

bool ComputationLogic::save()
{
    claimChanged_ = false;
    if (claim_.caseRates[0].caption != kNone && claim_.caseRates[0].code.isEmpty() && claim_.firstICDRVS.isEmpty()) {
        Prompt::message(QStringLiteral("Please re-select the First ICD or RVS Code."), programTitle());
        return false;
    }
    if (claim_.caseRates[1].caption != kNone && claim_.caseRates[1].code.isEmpty() && claim_.secondICDRVS.isEmpty()) {
        Prompt::message(QStringLiteral("Please re-select the Second ICD or RVS Code."), programTitle());
        return false;
    }
    // No patient's share below 0.00: a category whose PhilHealth share is above its charges is
    // refused, named, before anything is asked or written.
    if (const QString negative = negativeShareRefusal(); !negative.isEmpty()) {
        Prompt::message(negative, programTitle(), Prompt::Icon::Warning);
        return false;
    }
    // Every row the doctors grid shows with fees is stored, and a code the clerk typed only when
    // a doctor has it.
    if (doctorFees_) {
        QString refusal = doctorFees_->settleRowsForSave();
        if (refusal.isEmpty()) {
            try {
                refusal = doctorsRefusal();
            } catch (const db::Error &e) {
                refusal = e.message();
            }
        }
        if (!refusal.isEmpty()) {
            Prompt::message(refusal, programTitle(), Prompt::Icon::Warning);
            return false;
        }
    }
    claim_.lastSaveCompleted = false;
    if (!verified(profile_.saveAccess)) {
        if (profile_.refusedSaveLogged)
            shared::SaveLog(db_, employee_, QStringLiteral("Click Save Computation"), claim_.idNum);
        return false;
    }
    bool stored = false;
    try {
        // The questions first, each refusal with its message outside the transaction; the
        // computed-log row is written all the same.
        const db::calls::SaveComputedLog log{claim_.idNum, employee_, computedLogRemarks()};
        if (endorsed(claimNumber())) {
            store_.saveComputedLog(log);
            Prompt::message(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission from "
                                           "TIRV to Adjust the Account."),
                            QStringLiteral("MESSAGE"), Prompt::Icon::Information);
            return false;
        }
        ui::setStatusText(QStringLiteral("Saving Medicare Computations..."));
        if (inPatient() && !claim_.ptb && unpaidBill()) {
            store_.saveComputedLog(log);
            Prompt::message(QStringLiteral("This patient has an unpaid bill! "), programTitle());
            return false;
        }
        // A claim saved elsewhere since this window showed it is refused at once, before any
        // question about what this save would change.
        db_.transaction([&] { opened_.lockUnchanged(db_); });
        if (!doctorsQuestionsAnswered()) {
            ui::setStatusText(QString());
            return false;
        }
        // The charges claim form 2 holds of its own, which a first computation replaces, the
        // PhilHealth part of its row e, which the case rate takes, and an RVS code of its own, which
        // this computation's replaces.
        for (const QString &question :
             {suite::charge_homes::changesQuestion(suite::charge_homes::changesOnClaimForm(db_, claim_.idNum, computedAmounts())),
              suite::outside_homes::caseRateQuestion(db_, claim_.idNum, claim_.caseRates[0].packageId,
                                                     claim_.firstICDRVS.isEmpty() ? claim_.caseRates[0].code : claim_.firstICDRVS),
              suite::rvs_homes::changesQuestion(db_, claim_.idNum, claim_.rvs)})
            if (!question.isEmpty()
                && Prompt::message(question, programTitle(), Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes) {
                ui::setStatusText(QString());
                return false;
            }
        // Then the claim's lock, the check that nobody saved the claim since it was opened here,
        // and every write, together or not at all.
        opened_.save(db_, [&] {
            store_.saveComputedLog(log);
            storeComputation();
            shared::SaveLog(db_, employee_, QStringLiteral("Click Save Computation"), claim_.idNum);
        });
        ui::setStatusText(QString());
        stored = true;
    } catch (const suite::ClaimChangedError &e) {
        ui::setStatusText(QString());
        claimChanged_ = true;
        suite::showClaimChanged(e);
        return false;
    } catch (const db::Declined &) {
        // No to the question about a filed claim's money: nothing stored, as the clerk chose.
        ui::setStatusText(QString());
        return false;
    } catch (const db::Error &e) {
        ui::setStatusText(QString());
        Prompt::critical(QStringLiteral("The computation was not saved: ") + e.message());
        return false;
    }
    claim_.savedEntry = true;
    claim_.cmChanged = false;
    claim_.lastSaveCompleted = stored;
    ++savesCompleted_;
    ui::reportSaved(QStringLiteral("Computation of %1 saved.").arg(claimNumber()));
    return stored;
}

} // namespace claims::computation
