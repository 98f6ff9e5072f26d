#pragma once
// The RVS code of the claim's operation is one value kept in three homes: the computation's RVS
// look-up (Medicare..tbMedActual.RVS, with its relative value RUV, from which the surgeon's fee and
// the operating room of a claim without a package are figured), claim form 2's "Relative Values
// Scale" box (Medicare..tbMedPatient.RVS, which the older forms print) and the RVS code of the
// diagnosis line of the operation (Medicare..tbMedDiagnosis.RVSCode, which the current forms print
// and the claim file sends).
//
// The computation leads once its row holds a code: claim form 2 shows its box and the operation
// line's code shut, with a note, and every save of either window stores the computation's on
// both (claimFormFollowsComputation, inside the writer's transaction). The computation's save asks
// first where it replaces a code claim form 2 holds of its own (changesQuestion). A claim whose
// computation holds none keeps claim form 2's: the box and the lines are the clerk's.
//
// The operation line (the one line that follows the claim's code) never takes another procedure's
// code away: it is the line already holding the code (no other line is touched); else the line
// holding the code the claim held before the save; else the one line holding a code (asked first
// where it is the clerk's own), or the first line where none holds one. Where two or more lines
// hold other procedures' codes, no line follows: each keeps and sends its own.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace suite::rvs_homes {

// The code the claim's computation holds (trimmed); empty when it holds none, has no row or the
// claim is a direct filer's.
QString computed(db::Connection &c, const QString &idNum);

// The claim's RVS code as every form reads it: the computation's, else claim form 2's box.
QString claimRvs(db::Connection &c, const QString &idNum);

// The index among `codes` (the lines' RVS codes in line order) of the line that follows `code`
// (the rule above; `previous` is the code the claim held before the save); -1 for none.
int follower(const QStringList &codes, const QString &code, const QString &previous = {});

// The line number (DiagID) of the operation line of the claim's code (claimRvs); empty when the
// claim has no diagnosis line or no line follows.
QString operationLine(db::Connection &c, const QString &idNum);

// A diagnosis line's RVS code as every form reads it: the computation's on the operation line
// where it holds one, else the line's own (`stored`).
QString lineCode(db::Connection &c, const QString &idNum, const QString &diagId, const QString &stored);

// The clerk's question before the computation's save stores `code` (the window's RVS code): names
// each place of claim form 2 that holds a code of its own (neither the computation's as stored
// nor `code`) and both codes. Empty when nothing of the clerk's is replaced, or `code` is empty
// (a computation without a code leaves claim form 2's as it is).
QString changesQuestion(db::Connection &c, const QString &idNum, const QString &code);

// The keeper (inside the writer's transaction): claim form 2's box and the operation line take the
// computation's code, where it holds one and claim form 2 is stored. A claim whose lines hold no
// code gets it on its first line.
void claimFormFollowsComputation(db::Connection &c, const QString &idNum);

// The computation's save, before the keeper: the line holding `previous` (claimRvs before the
// save) takes the computation's new code, where no line holds that code yet.
void operationLineMoves(db::Connection &c, const QString &idNum, const QString &previous);

// Claim form 2's save on a screen that shows no diagnosis line codes (the older forms, whose box is
// the claim's one RVS code): the operation line takes the box's code, where the claim has a line
// (inside the save's transaction, before the keeper). `previous` is the claim's code before the save.
void operationLineTakes(db::Connection &c, const QString &idNum, const QString &code, const QString &previous);

// The note claim form 2 shows beside its shut RVS code.
QString followNote();

} // namespace suite::rvs_homes
