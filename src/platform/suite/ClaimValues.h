#pragma once
// Every value a claim keeps in more than one table, declared once.
//
// Claim form 2 (tbMedPatient, tbMedClaim, tbMedDoctors), the computation (tbMedActual,
// tbMedActualDoctor and its case-rate split), claim form 1 (tbMedForm1, tbMedRelationship) and the
// member record each keep some of a claim's values: amounts, the case rate and its codes, the case
// type, marks, member facts, dates, a doctor's attributes. For each such value this list names its
// leading home (the one that decides), the homes that follow it, the windows and procedures that
// write it, the readers that print or send it, and the keeper: the function that brings the
// followers in line inside the writer's transaction.
//
// A window's save calls bringInLine for the writer it is, after its own writes and inside its
// transaction, so that no window is a road around a value's keeper or the bound it keeps. What a
// keeper would replace of what the clerk typed elsewhere is asked by the window before its
// transaction opens (the keeper's own question, as charge_homes and fee_homes ask).
//
// The tests generate their table from this list: each value changed through each of its writers, in
// each era, read by each of its readers and held by each of its followers, and each bound tried
// beyond through each writer that keeps it.
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace suite::claim_values {

// The windows and procedures that write a claim's values.
enum class Writer {
    ClaimForm2,    // claim form 2's entry screens of every era, Save and the print's save (EntryLogic::storeClaim)
    DirectFiling,  // a direct filer's claim form 2
    Computation,   // the computation windows of every era: Save, Recompute, Part 3 and 4's save
    ClaimForm1,    // claim form 1's window
    RemoveDoctor,  // claim form 2's Remove Doctor
    Payments,      // the payment windows and the doctors' payment dialog
    SampleMaker,   // the sample database, written as the windows write it
};

// The readers that show, print or send a claim's values.
enum class Reader {
    ClaimForm2Screen,
    ClaimForm2Print,
    ClaimForm1Screen,
    ClaimForm1Print,
    ComputationWindow,
    Part34,
    Part45,
    ClaimFunctions, // the database's HospitalPart, ActualCharges, PatientPart
    Reports,        // the catalogue's reports and ledgers (54, 82, ...)
    ClaimFile,      // the electronic claim file
    PaymentWindow,  // the payment window's claim and "<<<", the payment list
    BatchPayment,
    DoctorsPayment,
    UnderpaymentLetter,
};

QString writerName(Writer w);
QString readerName(Reader r);

// Where a value is kept: a table and its columns.
struct Home {
    QString table;       // "Medicare..tbMedActual"
    QStringList columns; // "CaseType"
};

// Brings a value's followers in line with its leader after `writer` wrote (inside its transaction).
using Keeper = void (*)(db::Connection &c, const QString &idNum);

struct Follow {
    Writer writer;
    Keeper keeper;       // none: the writer writes every home itself (named in `how`)
    QString how;         // the keeper's name, or how the writer keeps the homes alike
};

// A bound the value keeps: a value beyond it is refused by each of the writers named, on every save
// (the writer itself checks it, so that no window is a road around it), naming what it refuses.
struct Bound {
    QString key;             // "caseRatesFee", ...
    QString what;            // as the clerk reads it
    QString keeper;          // the function that refuses
    QVector<Writer> writers; // the saves that refuse a value beyond it
};

struct ClaimValue {
    QString key;             // "charges", "caseType", ...
    QString what;            // as the clerk reads it
    Home leader;
    QVector<Home> followers;
    QString rule;            // when the leader leads, and what a follower's screen shows meanwhile
    QVector<Follow> writers;
    QVector<Reader> readers;
    QVector<Bound> bounds = {};
};

// The list, in the order the keepers run.
const QVector<ClaimValue> &claimValues();

// A column the schema keeps in more than one of a claim's tables (or beside the member's or the
// patient's record) that is no value of the list, and why: a work row one print or screen rebuilds,
// a record of its own (a filing, another hospital's confinement, the member's current record), a
// key copied when a row is made, or a value not yet made one (named so). With the list it is the
// inventory of every such column; a test reads the schema and finds each in one or the other.
struct OtherCopy {
    QStringList homes; // "Medicare..tbMedActual.admdate"
    QString why;
};
const QVector<OtherCopy> &otherCopies();

// Columns of a claim's tables that keep one value under names of their own (the computation's
// "RVS" beside the diagnosis lines' "RVSCode", its "ActualDrug" beside claim form 2's
// "ActualDrugs"): the schema walk that finds a column kept in more than one table takes each group
// as one column, so a twin under another name is found too.
const QVector<QStringList> &renamedColumns();

// The value of the key; none for an unknown key.
const ClaimValue *claimValue(const QString &key);

// Runs, inside the writer's transaction, the keeper of every value `writer` writes, in the list's
// order.
void bringInLine(db::Connection &c, const QString &idNum, Writer writer);

} // namespace suite::claim_values
