#pragma once
// A claim's charges by category (room and board, drugs and medicines, X-ray/laboratory/others,
// operating room: the actual charge, PhilHealth's part and the patient's) are kept in two places:
// claim form 2's rows a to d (Medicare..tbMedClaim, with its row e of what was bought or done
// outside, which the computation has no row of) and the claim's computation (Medicare..tbMedActual).
//
// Once a claim is computed, its computation holds them. What the computation window computes (by
// case rate, rate tables, slashing, distribution or manual allocation) is what the hospital claims
// from PhilHealth; Part 3 and 4, every report, the payments and the database's HospitalPart read it
// there. Claim form 2's rows a to d of a computed claim follow it: every form reads them from the
// computation (readClaimForm), the entry screens show them shut and say so, and each save of
// either window leaves claim form 2's stored rows equal to it (claimFormFollowsComputation). Row e
// stays claim form 2's own on every claim (suite::outside_homes: under a case rate it carries no
// PhilHealth part; on the all-case-rate forms it is the purchases made outside, in no total of
// the charges), and where it counts in the charges every form adds it to the hospital part (the
// database's HospitalPart, ActualCharges and PatientPart total the rows as readClaimForm gives
// them); so do all five rows of a claim never computed (a direct filer is never computed: his
// claim form 2 is his hospital part).
//
// The first computation that holds charges, of a claim whose claim form 2 already holds charges of
// its own, replaces them; its save asks first (changesQuestion), naming each category and both amounts.
#include "platform/db/ComputationCalls.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace db {
class Connection;
}

namespace suite::charge_homes {

using shared::Money;
using db::calls::ComputedAmounts;

// The four categories as the clerk reads them ("room and board", ...), in the order of the rows a
// to d and of ComputedAmounts.
const std::array<QString, 4> &categoryNames();

// Claim form 2's five rows: actual, hospital claim and patient claim of a to e, and whether row e
// counts in the hospital's charges (the claim's forms' rule, db::outsideInCharges; false: it is the
// purchases made outside, which no total of the charges holds).
struct ClaimFormCharges {
    std::array<Money, 5> actual, hospital, patient;
    bool outsideInCharges = true;
    bool operator==(const ClaimFormCharges &) const = default;
    // The totals of the hospital's charges: rows a to d, and row e where it counts in them.
    Money totalActual() const { return total(actual); }
    Money totalHospital() const { return total(hospital); }
    Money totalPatient() const { return total(patient); }

private:
    Money total(const std::array<Money, 5> &column) const
    {
        Money t = column[0] + column[1] + column[2] + column[3];
        return outsideInCharges ? t + column[4] : t;
    }
};

// Whether claim form 2's rows a to d of the claim are its computation's: the claim is computed
// (its computation row holds charges: a row of the case type or case rates alone computed none)
// and is no direct filer's.
bool followsComputation(db::Connection &c, const QString &idNum);

// The claim's computed charges; none for a claim whose claim form 2 does not follow a computation.
std::optional<ComputedAmounts> computedCharges(db::Connection &c, const QString &idNum);

// Claim form 2's rows as every form reads them: the stored rows, with a to d taken from the
// computation where they follow it (also where claim form 2 stored no charges), and row e by its
// rule (suite::outside_homes: as stored, no PhilHealth part under a case rate or where it is the
// purchases made outside, which the totals leave out). None when the claim has neither.
std::optional<ClaimFormCharges> readClaimForm(db::Connection &c, const QString &idNum);

// PhilHealth's part of the claim's hospital charges: the rows as readClaimForm reads them and
// totals them (the database's HospitalPart), 0.00 for a claim with neither home.
Money hospitalPart(db::Connection &c, const QString &idNum);

// A category whose figures claim form 2 holds of its own and a computation's save replaces.
struct ChargeChange {
    int category = 0; // 0 room and board .. 3 operating room
    Money actualBefore, hospitalBefore, patientBefore; // claim form 2's
    Money actualAfter, hospitalAfter, patientAfter;    // the computation's
};

// What storing `computed` as the claim's computation replaces on claim form 2: nothing when claim
// form 2 is not stored or already follows a computation (its rows are that computation's, which
// this save brings along), or when `computed` holds no charges (it computes nothing, and claim
// form 2 keeps its own); otherwise each category of its own (not left at 0.00) that differs.
QVector<ChargeChange> changesOnClaimForm(db::Connection &c, const QString &idNum, const ComputedAmounts &computed);

// The clerk's question about the changes (empty without any): names each category and both
// amounts, and asks whether the save goes on.
QString changesQuestion(const QVector<ChargeChange> &changes);

// Claim form 2's stored rows a to d take the computation's figures (inside the writer's
// transaction), where claim form 2 is stored and follows a computation; nothing otherwise.
void claimFormFollowsComputation(db::Connection &c, const QString &idNum);

} // namespace suite::charge_homes
