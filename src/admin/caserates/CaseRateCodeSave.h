#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Money.h"

#include <QString>

namespace db {
class Connection;
}

namespace admin::caserates {

enum class CodeKind { ICD, RVS };

// The longest ICD-10 or RVS code a case rate takes ("S72.001A", "44950" and their like).
inline constexpr int kMaxCaseRateCode = 10;

// Whether an active row of the code exists: the add refuses such a code, the edit needs one.
bool CaseRateCodeExists(db::Connection &c, CodeKind kind, const QString &code);
// Whether the suite's ICD-10 list (Build_File..tbIcdDiagMain) holds the code.
bool DiagnosisCodeExists(db::Connection &c, const QString &code);

// A case-rate code as the ICD/RVS window saves it, its boxes read and checked.
struct CaseRateCode {
    CodeKind kind = CodeKind::ICD;
    QString code;        // trimmed
    QString description; // trimmed
    QString caseType;    // trimmed: the package's name for an ICD code
    shared::Money amount, hci, pf;
    double caseRatePercentage = 0, hciPercentage = 0, pfPercentage = 0;
    bool active = false;
    bool allowSecondCR = false;
    bool canMultiple = false;
    bool zBenefit = false;
    bool singlePeriod = false;
    bool days45 = false;
};

// What a save did; `message` is the text the window shows (title "MESSAGE", exclamation icon).
struct CodeSaveResult {
    bool stored = false;
    QString message;
    QString packageId; // the package the code was bound to (add) or edited (edit)
};

// Adds a code: refused while an active row of the code exists. The code binds to `chosenPackage`
// (a package picked in the case-type picker) or, when it is empty, to a new package made from
// the entry and numbered by NextPackageID. An ICD code also goes into the suite's ICD-10 list (its
// description and status updated when the list has it). One activity-log row. Everything in one
// transaction: a failing statement leaves every table as it was.
CodeSaveResult addCaseRateCode(db::Connection &c, const CaseRateCode &entry, const QString &chosenPackage, const QString &user);

// The code under its package as the ICD/RVS window shows it (the code row's description, case
// type, status and flags, then the package's record), for the check of its save.
db::ShownRows caseRateCodeRecord(db::Connection &c, CodeKind kind, const QString &code, const QString &packageId);
QString caseRateCodeSubject(CodeKind kind, const QString &code);

// Edits the code loaded with package `loadedPackage`: refused when no active row of the code
// exists. `shown` is the code and package as the window loaded them (caseRateCodeRecord): when
// another workstation saved either since, the edit throws db::RowsChangedError with nothing
// written. The row of the code and that package takes the entry's description, status and flags
// (an ICD row also its case type), every other row of an RVS code only the description; the
// package takes the entry's name (the case type, for an RVS code the description), amounts,
// percentages and flags, and is active. An ICD code's ICD-10 list row follows. Log rows as the
// clerk's log reads them. One transaction.
//
// `edits` tells which parts the clerk changed since the code was shown: a part left as shown is
// not written (its stored values, the ICD-10 list's row and the package stay as they are), so
// that an edit saved without a change changes nothing but the log.
struct CaseRateCodeEdits {
    bool description = true; // the code's description (an RVS code's package name too)
    bool caseType = true;    // an ICD code's case type (its package name too)
    bool active = true;      // the code's status
    bool flags = true;       // Single Period of Confinement, 45 Days Annual Benefit
    bool package = true;     // the package's amounts, percentages and permissions
};
CodeSaveResult editCaseRateCode(db::Connection &c, const CaseRateCode &entry, const QString &loadedPackage, const QString &user,
                                db::LoadedRows &shown, const CaseRateCodeEdits &edits = {});

} // namespace admin::caserates
