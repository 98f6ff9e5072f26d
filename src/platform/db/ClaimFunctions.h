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
//  - HospitalPart(claim): PhilHealth's part of the hospital's charges. A computed claim's is its
//    computation's shares (Medicare..tbMedActual: room and board, drugs, X-ray/laboratory/others,
//    operating room), which claim form 2's rows a to d follow (suite::charge_homes). A direct filer
//    (a number ending in an upper-case "D") is never computed: his is what he claims on claim form
//    2 (Medicare..tbMedClaim, its five lines, the medicines and tests bought outside included), and
//    so is that of a claim not computed yet.
//  - ActualCharges(claim): the hospital's charges those parts are taken from, read the same way
//    (the computation's actual charges; claim form 2's of a direct filer or a claim not computed).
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

// The statement with each call of a claim function on a column or expression written as the
// function's own statement (translateSql does it on both backends): the database then reads a
// list's amounts as fast as sums written in the list's statement, the rule still stated once. A
// call on a bound value ("HospitalPart(?)") stays a call of the function.
QString inlineClaimFunctions(const QString &sql);

} // namespace db
