#pragma once
// What was bought or done outside the hospital's charges during the confinement (drugs, medicines
// and supplies the patient bought, examinations he paid for elsewhere) is one value of a claim:
// claim form 2's row e (Medicare..tbMedClaim: ActualOutside, MedOutside, PatientOutside), with
// LabOutside, the part of its actual charge that is examinations (the rest is drugs, medicines and
// supplies). Every era's claim form 2 writes it (the current forms through their two boxes of
// purchases and examinations, whose total is row e's actual charge); the computation's row keeps
// the two parts as followers (tbMedActual.DrugsOutside and LabOutside), written only here.
//
// One rule on every reader (claim form 2 on screen and printed, HospitalPart, ActualCharges and
// PatientPart, Part 4 and 5, the reports, the claim file, the payment windows), by the claim's
// forms (db::ClaimForms): on the older forms and a direct filer's, row e is the charges table's
// fifth line and the five rows add up to the claim; under a case rate (the claim's computation
// holds one) it carries no PhilHealth part, PhilHealth paying the case rate alone: the patient's
// part is all of it, whatever an earlier save stored. On the all-case-rate forms row e is the
// purchases made outside ("NOT included in the Health Care Institution Charges"): no part of the
// hospital's charges nor of the patient's share of them, and no PhilHealth part, whatever an
// earlier save stored. The claim file sends what was bought or done outside once: in its hospital
// fees where row e counts in the charges, else as its purchases, by their two parts.
#include "platform/db/Money.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace suite::outside_homes {

using shared::Money;

struct Outside {
    Money actual, hospital, patient; // row e's three amounts
    Money examinations;              // the part of `actual` that is examinations done outside
    Money drugs() const { return actual - examinations; }
    bool operator==(const Outside &) const = default;
};

// The case rate the claim's computation holds (its first package: not none, not "1"), as the
// clerk reads it ("package 36, HYPERTENSION"); empty when it holds none (a direct filer never
// does).
QString caseRateOf(db::Connection &c, const QString &idNum);

// Row e as claim form 2 stored it; none when claim form 2 is not stored.
std::optional<Outside> stored(db::Connection &c, const QString &idNum);
// Row e as every form reads it: under a case rate, or where it is the purchases made outside
// (`inCharges` false), its PhilHealth part is none and the patient's all of it.
Outside asRead(Outside row, bool underCaseRate, bool inCharges = true);
// The claim's row e as every form reads it (all 0.00 without claim form 2).
Outside read(db::Connection &c, const QString &idNum);
// Whether the claim's row e counts in its hospital's charges (its forms' rule,
// db::outsideInCharges); false: it is the purchases made outside.
bool inCharges(db::Connection &c, const QString &idNum);
// What the claim file sends as the purchases made outside: row e by its two parts where it is
// apart from the hospital's charges, none where it counts in them (the hospital fees hold it).
Outside purchases(db::Connection &c, const QString &idNum);

// Why row e cannot be stored as typed (empty when it can), named for the clerk: a negative
// amount, an actual charge that is not its PhilHealth and patient parts together (a line left at
// 0.00 is none), examinations above the actual charge, a PhilHealth part under the case rate
// `caseRate` (empty: none).
QString refusal(const Outside &typed, const QString &caseRate);

// The clerk's question before a computation's save whose case rate (the package `packageId`
// about to be stored, picked by `code`; none or "1": no question) takes the PhilHealth part claim
// form 2's row e holds: names row e's amounts and the case rate. Empty when there is nothing to
// take.
QString caseRateQuestion(db::Connection &c, const QString &idNum, const QString &packageId, const QString &code);

// The keepers (inside the writer's transaction). Claim form 2's save: the computation's two parts
// follow row e, where the claim has a computation row. The computation's save: under its case
// rate claim form 2's stored row e keeps no PhilHealth part (the patient's all of it), and the
// computation's two parts follow row e (its row may be new).
void computationFollowsClaimForm(db::Connection &c, const QString &idNum);
void claimFormFollowsCaseRate(db::Connection &c, const QString &idNum);

// Claim form 2's examinations part of row e (inside claim form 2's save, after its charges).
void storeExaminations(db::Connection &c, const QString &idNum, Money examinations);

} // namespace suite::outside_homes
