#pragma once
// Claim facts that are not amounts but that the schema keeps in more than one table: the case type
// and the PTB mark (claim form 2's Medicare..tbMedPatient and the computation's
// Medicare..tbMedActual), the member facts (the claim's tbMedPatient, claim form 1's tbMedForm1 and
// tbMedRelationship) and the dates of the stay (the admission or visit record of the suite's
// patient registry and claim form 2's tbMedPatient). Each has one leading home, which decides;
// the homes that follow it are brought in line by the keepers below, which every window's save
// runs inside its transaction (suite::claim_values::bringInLine), and every reader reads the value
// as the functions below give it.
//
//  - Case type (A to D, stored "O", "I", "C", "D"): the computation's, once its row holds one: the
//    benefit is computed under it. Claim form 2 shows it shut on such a claim and stores it as the
//    computation has it; the computation window changes it and recomputes, and its save writes
//    claim form 2's too. A claim whose computation holds none keeps claim form 2's, which the
//    computation window opens with.
//  - PTB mark: the computation's hospital-claim answer (tbMedActual.isPTB "Y": PhilHealth pays the
//    hospital; "N": the patient paid, and claim form 2's PTB is Yes), once its row holds one.
//    Claim form 2 shows it shut on such a claim; the computation window opens a claim without one
//    with claim form 2's answer.
//  - Member facts (the member's number, the patient's relationship to him, the employer and the
//    membership type the claim is filed under): the claim's (tbMedPatient) once claim form 2 stored
//    it, written alike by claim form 1, claim form 2 and the computation (its membership type);
//    claim form 1's rows follow. Before claim form 2 is stored, claim form 1's rows are the claim's.
//    A claim that names no employer is filed with the member's own, as claim form 2 shows it.
//    The member master (tbMedMember) is the member's current record, not what a filed claim says.
//  - Dates of the stay: the admission's or visit's record (Patient_Data..tbPatient, tbOutPatient),
//    which the routers, the lists and the computation (its era, eligibility and days) read.
//    Claim form 2's dates follow: its date boxes are shut where the record holds them, and its
//    save stores the record's. A direct filer has no record: his claim form 2's dates are his own.
#include <QDateTime>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace suite::fact_homes {

// --- case type --------------------------------------------------------------------------------

// The case letter the claim's computation holds ("O", "I", "C", "D"); none when it holds none or
// the claim is a direct filer's.
std::optional<QString> computedCase(db::Connection &c, const QString &idNum);

// The claim's case letter as every form reads it: the computation's, else claim form 2's.
QString claimCase(db::Connection &c, const QString &idNum);

// The clerk's name of a stored case letter ("A" for "O", ...); the letter itself when unknown.
QString caseName(const QString &letter);

// Claim form 2's stored case takes the computation's (inside the writer's transaction).
void claimFormFollowsComputationCase(db::Connection &c, const QString &idNum);

// --- PTB mark ----------------------------------------------------------------------------------

// Claim form 2's PTB answer as the claim's computation holds it (true: Yes, the computation's
// hospital claim "N"); none when its row holds no answer or the claim is a direct filer's.
std::optional<bool> computedPtb(db::Connection &c, const QString &idNum);

// The claim's PTB answer as every form reads it: the computation's, else claim form 2's; none
// when neither holds one.
std::optional<bool> claimPtb(db::Connection &c, const QString &idNum);

// Claim form 2's stored PTB answer takes the computation's.
void claimFormFollowsComputationPtb(db::Connection &c, const QString &idNum);

// --- member facts ------------------------------------------------------------------------------

struct MemberFacts {
    QString memberNumber; // as kept (suite::memberNumberAsKept)
    QString relationship; // "" the member himself, "S", "C", "P"
    QString employerNumber;
    QString memberType;   // the membership type's code as text ("1" ...); "0" or empty: none
    bool operator==(const MemberFacts &) const = default;
};

// The member facts of the claim's row, where claim form 2 stored it with a member's number: the
// leading home. None otherwise.
std::optional<MemberFacts> filedMemberFacts(db::Connection &c, const QString &idNum);

// The claim's member facts as every form reads them: the claim row's (filedMemberFacts), else
// claim form 1's rows; none when the claim has neither.
std::optional<MemberFacts> claimMemberFacts(db::Connection &c, const QString &idNum);

// Claim form 1's rows (its member and employer numbers, the relationship's row) take the claim's
// member facts, where claim form 2 stored the claim.
void claimForm1FollowsClaim(db::Connection &c, const QString &idNum);

// What claim form 1's save writes of the claim's member facts into the claim's row, where claim
// form 2 stored it (inside claim form 1's transaction, before claimForm1FollowsClaim).
void storeMemberFactsFromClaimForm1(db::Connection &c, const QString &idNum, const MemberFacts &facts);

// --- dates of the stay -------------------------------------------------------------------------

struct StayDates {
    QDateTime admitted, discharged; // discharged: invalid while not discharged
};

// The admission's or visit's record of the claim (none for a direct filer, or a claim no record
// holds): the dates every form reads.
std::optional<StayDates> recordedDates(db::Connection &c, const QString &idNum);

// Claim form 2's stored dates take the record's (a discharge the record does not hold yet stays).
void claimFormFollowsRecordDates(db::Connection &c, const QString &idNum);

// The discharge of an admission that claim form 2 may change (the hospital's setting), written on
// the admission's record, which then holds it for every form; an admission the record does not
// show discharged yet is left as it is (claim form 2 never discharges a patient).
void storeRecordDischarge(db::Connection &c, const QString &idNum, const QDateTime &discharged);

} // namespace suite::fact_homes
