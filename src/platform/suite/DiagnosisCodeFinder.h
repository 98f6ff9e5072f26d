#pragma once
#include "platform/suite/LibraryBase.h"

class QWidget;

namespace suite {

class IcdCode {
public:
    QString ICDCode;
    QString Description;
};

// ICD-10 validation and search (Build_File..tbIcdDiagMain).
// Whether the hospital's ICD-10 list holds `code` at all, active or inactive (trimmed, without
// regard to case); a line that holds several codes apart by blanks (the legacy screen joins a
// history code to the line above) is listed when each is.
bool icdCodeListed(db::Connection &c, const QString &code);

class DiagnosisCodeFinder : public LibraryBase {
public:
    // Validates a code (trimmed, without regard to case) against the active ICD-10 codes; an empty
    // or unknown code opens the ICD-10 search (searched with the code) unless `interactive` is off.
    // True when a code was found or chosen: clsICD then holds it.
    bool ValidateICDCode(const QString &code, const QString &searchKind = QStringLiteral("Diagnosis"),
                         QWidget *parent = nullptr);
    // The form that also hands over the connection to search on.
    bool ValidateICDCode(const QString &code, const QString &searchKind, db::Connection *connection, QWidget *parent = nullptr)
    {
        if (connection)
            setConnection(connection);
        return ValidateICDCode(code, searchKind, parent);
    }
    // The same without any dialog.
    bool FindICDCode(const QString &code);
    // Whether the list holds the code at all, active or since made inactive (a code a claim kept
    // from before), as icdCodeListed reads it.
    bool ListsICDCode(const QString &code);
    // The description the list holds for the code, active or inactive; empty when it holds none.
    QString ListedDescription(const QString &code);
    const IcdCode &clsICD() const { return icd_; }
    // Off in tests and unattended runs: unknown codes answer false without a dialog.
    void setInteractive(bool on) { interactive_ = on; }

protected:
    QStringList requiredTables() const override;

private:
    IcdCode icd_;
    bool interactive_ = true;
};

} // namespace suite
