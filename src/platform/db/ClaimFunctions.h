#pragma once
#include "platform/db/SqlDialect.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The SQL functions over the claim tables that both backends offer under one name, so that a
// report file's statement, a procedure's and a window's read one of a claim's amounts by one
// rule. Each takes a claim number (Medicare..tbMedPatient.IDNum) and answers an amount, 0 for a
// claim with no row to read it from:
//
//  - HospitalPart(claim): PhilHealth's part of the hospital's charges, claim form 2's five lines as
//    every form reads them (suite::charge_homes::readClaimForm). A computed claim's rows a to d are
//    its computation's shares (Medicare..tbMedActual: room and board, drugs, X-ray/laboratory/others,
//    operating room), which claim form 2's follow; a direct filer's (a number ending in an
//    upper-case "D", never computed) and those of a claim not computed (or whose computation holds
//    no charges) are claim form 2's own (Medicare..tbMedClaim). Row e, the medicines and tests
//    bought outside, is claim form 2's on every claim: the computation has no row of it. On the
//    all-case-rate forms it is the purchases made outside, no part of the hospital's charges (it
//    counts in none of the three; db::outsideInCharges); on the older forms and a direct filer's it
//    counts in them, and under a case rate (the computation's first package neither none nor "1")
//    it carries no PhilHealth part (suite::outside_homes): the patient's part is all of it.
//  - ActualCharges(claim): the hospital's charges those parts are taken from, read the same way.
//  - PatientPart(claim): the patient's part of them, read the same way.
//
// SQLite runs them as functions of the connection (Connection registers them), PostgreSQL as
// functions of the medicare schema (the schema makes them); both evaluate the one statement below.
namespace db {

struct ClaimFunction {
    const char *name;
    // The statement that answers the function's amount, `claim` standing where the claim number goes.
    QString (*select)(const QString &claim);
};

const QVector<ClaimFunction> &claimFunctions();

// The PostgreSQL statements that make (or remake) the functions.
QStringList postgresClaimFunctions();

// The statement with each call of a claim function on a claim column written as the function's
// own statement (translateSql does it on both backends): the database then reads a list's amounts
// as fast as sums written in the list's statement, the rule still stated once. A call the
// statement cannot be written around as the same figure stays a call of the function: on a bound
// value ("HospitalPart(?)"), on a column without its table ("HospitalPart(IDNum)") or a quoted
// name, on one of claimFunctionAliases, or with a comment in its argument. Quoted texts and
// comments are no calls.
QString inlineClaimFunctions(const QString &sql);

// The names the functions' statements give their own tables, which no calling statement's
// argument may use for its own.
const QStringList &claimFunctionAliases();

} // namespace db
