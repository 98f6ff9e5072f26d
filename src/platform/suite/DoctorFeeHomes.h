#pragma once
// A doctor's professional fee on a claim is kept in two places: claim form 2's lines of the
// claim's doctors (Medicare..tbMedDoctors: actual, PhilHealth and patient fee of each line; what
// claim form 2, Part 3 and 4, the claim file and the payments read) and the computation's fee rows
// (Medicare..tbMedActualDoctor, with each row's case-rate split in tbMedActualDoctor_Package; what
// the computation window and Part 4 and 5 read). This is the one writer that keeps them equal:
// the window that stores one of them (claim form 2's entry screens, the computation windows)
// calls it in the same transaction to make the other follow, and asks the clerk first with the
// changes it lists. No other code writes a fee from one place into the other.
//
// A doctor is one person on both, however each spells his code (the doctors' file's folding). On
// the older forms (the 2009 rates and before) a doctor may hold several roles on a claim (a
// physician who also operates): one line of him for each role on claim form 2 and one row for
// each in the computation, never two of him in one role (the role without its rank: "P2" is a
// physician), nor a row of him without a role beside another. On the current forms he is one line
// and one row whatever his roles (the computation shares the case rates' fee by one role tag; a
// physician who also operates is its physician-surgeon). Both windows keep the era's rule
// (rolesRefusal). His lines on claim form 2 and his rows in the computation are paired by role,
// then the rest in their order. A pair holds one actual and one PhilHealth fee; a doctor in
// a role on one side only is added to the other, or taken off the side that follows, also where
// one side lists nobody (the last doctor cleared on claim form 2 leaves the computation too).
// Claim form 2 follows always; the computation once the claim is computed.
//
// Two bounds are kept by this writer, on every save that writes a fee (claim form 2 of every era,
// the computation windows, and the sample database, which writes as they do): the PhilHealth fees
// of a claim computed under the all-case-rate forms total at most its case rates' professional
// fee, and a PhilHealth fee that PhilHealth paid (the payment on its claim form 2 line) is not
// lowered under that payment.
//
// Fees are compared, asked about and carried over as every form reads them (shared::doctorFee):
// an actual fee of 0.00 is one nobody entered. Where the other home keeps an entered actual fee,
// it stays, and the home just written takes it too; else the actual fee reads as the PhilHealth
// fee (with the patient's share a claim form 2 line keeps), and the home that follows takes it.
// A claim form 2 line's patient share is the rest of its actual fee.
#include "platform/db/DoctorFee.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace db {
class Connection;
}

namespace suite::fee_homes {

using shared::Money;

enum class Home { ClaimForm, Computation };

// One doctor's line on claim form 2, or his row in the computation, stored or about to be.
struct FeeLine {
    QString doctor;      // his code as the line holds it
    QString role;        // the slot or role tag ("P", "P2", "C", "PS", ...; may be empty)
    Money actual, philHealth;
    Money patient;       // claim form 2's column; the computation's patient part is the rest
    QString name;        // for the clerk's messages (the doctors' file's where known)
    Money paid = {};     // a claim form 2 line's PhilHealth payment, under
    QString receipt = {};
    // The fee as forms read it (a computation row's patient is the rest of its actual fee).
    shared::DoctorFee read() const { return shared::doctorFee(actual, philHealth, patient); }
};

// The role without its rank ("P2" -> "P", "OB3" -> "OB").
QString roleBase(const QString &role);

// For each of `a`'s lines the index of `b`'s line it pairs with (-1: none). Both are one
// doctor's lines, in their stored order.
QVector<int> pairLines(const QVector<FeeLine> &a, const QVector<FeeLine> &b);

// What a save of one home changes in the other, doctor by doctor.
struct FeeChange {
    enum class Kind { Changed, Added, Removed } kind = Kind::Changed;
    QString doctor, name;
    QString role;                  // the role of the line it names (Added: the saved side's; Removed: the other's)
    QStringList otherRoles;        // Added and Removed: the roles he holds on the side that has no line of him in that role
    Money actualBefore, feeBefore; // as the other home holds it (Added: none)
    Money actualAfter, feeAfter;   // as the save stores it (Removed: none)
    Money paid;                    // the payment recorded on his claim form 2 line, under
    QString receipt;
};

// The stored lines of a home, in their order, with the doctor's name.
QVector<FeeLine> storedLines(db::Connection &c, const QString &idNum, Home home);

// Whether the claim has a computation for claim form 2's doctors to follow (a direct filer's has
// none).
bool computationKept(db::Connection &c, const QString &idNum);

// What storing `lines` in `from` changes in the other home, also where the other lists nobody
// (nothing from claim form 2 while the claim has no computation). Refused before anything is
// asked: a paid doctor taken off claim form 2, or his fee lowered under his payment
// (suite::PaidDoctorError naming the payment and its receipt), a PhilHealth fee above the actual
// fee the other home keeps (db::Error naming the doctor).
QVector<FeeChange> changesInOther(db::Connection &c, const QString &idNum, Home from, const QVector<FeeLine> &lines);

// The clerk's question about the changes (empty without any): names each doctor, both amounts
// and a payment recorded on his line, the role of a line added or taken off and the roles he holds
// on the other side, asks whether the save goes on, and says that No saves nothing.
QString changesQuestion(const QVector<FeeChange> &changes, Home from);

// Why the lines' fees cannot be stored (empty when they can): a PhilHealth fee above an actual fee
// that was entered, a negative fee or patient share, and (claim form 2) a patient share that is
// not the rest of the entered actual fee; each named. A line without an actual fee (0.00) is not
// refused: its actual fee is its PhilHealth fee and its share.
QString feeRefusal(const QVector<FeeLine> &lines, Home home);

// Why the lines cannot be one claim's doctors (empty when they can), by the era's rule: one doctor
// on two lines (`oneLinePerDoctor`, the current forms), or else twice in one role, or a line of
// him without a role beside another; named with his roles.
QString rolesRefusal(const QVector<FeeLine> &lines, Home home, bool oneLinePerDoctor);

// A role as the clerk reads it ("P2" -> "physician", "PS" -> "physician-surgeon"; the tag itself
// for a role this list does not know, "no role" for none).
QString roleName(const QString &role);

// The case rates' professional fee of a claim computed under the all-case-rate forms: the doctors'
// part of its first and second case rate as its computation stored them (shared::storedCaseRate:
// the fee its save wrote with each case rate; the package's share times its multiplier where it
// wrote none), as the computation window loads them, whatever its value (a facility-only case rate's 0.00 bounds the
// doctors' PhilHealth fees at 0.00); none for a claim computed without one (no computation, no
// package, an older era's package or a claim admitted before those forms, whose doctors' fees the
// older windows compute otherwise).
struct CaseRatesBound {
    Money fee;
    QString packages; // as the clerk reads them: "package 36 (HYPERTENSION (I10)), professional fee 0.00"
};
std::optional<CaseRatesBound> caseRatesBound(db::Connection &c, const QString &idNum);
std::optional<Money> caseRatesFee(db::Connection &c, const QString &idNum);
// The same bound of the case rates a window has chosen (the first and second package with their
// multipliers), before they are stored: none without an all-case-rate first package.
std::optional<CaseRatesBound> caseRatesBoundOf(db::Connection &c, const QString &firstPackage, int firstMultiplier, const QString &secondPackage,
                                               int secondMultiplier);

// A case rate's package as a refusal names it: "package 36 (HYPERTENSION (I10)), professional fee 0.00".
QString packageNamed(const QString &packageId, const QString &name, Money fee);

// Why the PhilHealth fees of the lines cannot be the claim's (empty when they can): their total
// above the case rates' professional fee `caseRatesPF` (0.00 included); names each doctor with a
// fee, both amounts and the packages (`packages`, caseRatesBound's).
QString caseRatesRefusal(const QVector<FeeLine> &lines, Money caseRatesPF, const QString &packages = {});

// Why a claim form 2 line's PhilHealth fee cannot be `fee` (empty when it can): PhilHealth paid
// him more than it under the line's receipt; names the doctor, both amounts and the receipt.
QString paidFeeRefusal(const FeeLine &line, Money fee);

// The other home follows the one just written (inside the writer's transaction): pairs take the
// written fees, doctors only on the written side are added, doctors gone from it are taken off
// (claim form 2 refuses to lose a paid doctor, or to lower his fee under his payment:
// suite::PaidDoctorError). A line added to claim form 2 carries the doctor master's name and
// accreditation and, for an in-patient's physician, the services text claim form 2 gives him
// ("DAILY VISIT " and the confinement on the first, the confinement on the others), as claim form
// 2's own look-up writes them. Then the bound: PhilHealth fees above the case rates' professional
// fee are refused (db::Error naming the doctors and both amounts).
void claimFormFollowsComputation(db::Connection &c, const QString &idNum);
void computationFollowsClaimForm(db::Connection &c, const QString &idNum);

// Claim form 2's Remove Doctor: every line of the doctor leaves claim form 2 and every row of him
// the computation (a paid doctor's line is refused: suite::PaidDoctorError).
void doctorLeaves(db::Connection &c, const QString &idNum, const QString &doctor);

// The PhilHealth fee of the doctor's rows in the computation (the rows doctorLeaves takes off),
// none when the computation does not list him.
std::optional<Money> computedFeeOf(db::Connection &c, const QString &idNum, const QString &doctor);

} // namespace suite::fee_homes
