#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"

#include <QMap>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace admin::caserates {

// The conditions of a term, in the order of the condition box: 1 Above, 2 Below, 3 Only, 4 All;
// 0 for a text that is not one of them (letter case counts).
int conditionCode(const QString &text);
QString conditionText(int code);

// A term as its window shows it.
struct TermInfo {
    QString age;   // empty for zero
    QString hours; // empty for zero
    int terms = 0;
    bool active = false;
    int number = 0;
};

// What a save or a deletion did; `message` is shown (OK, no icon, the program's title) when set.
struct TermResult {
    bool done = false;
    QString message;
    bool stale = false; // the term was deleted meanwhile: the list should be read again
    QString box;        // the refused box's objectName, which takes the focus
};

// The terms of a case-rate code (Medicare..tbmed_CaseRateTerms) through their procedures and
// statements. Each save is one transaction; a new term's number is drawn inside it under the
// case-rate numbering lock, so two workstations adding at once get distinct numbers.
class CaseRateTerms {
public:
    explicit CaseRateTerms(db::Connection &c) : c_(c) {}

    // The list: No., Age, Terms, Hours, Status (Medic_LoadCaseRateTerms).
    db::Recordset LoadTerms(const QString &code, const QString &caseType);
    // One term (Medic_LoadCaseRateTermInfo); nothing when there is none. The term is noted as
    // shown, for the check of its update.
    std::optional<TermInfo> LoadTermInfo(const QString &code, const QString &caseType, int number);

    // Adds a term (number 0) or updates term `number` with the boxes as they stand. Refused with
    // "Please fill out necessary fields" when the hours, the condition or (but for "All") the age
    // is missing or the code is empty; when the condition was not picked from the list; when the
    // age (0 to 150) or the hours is not a whole number, read by the program's one
    // reader. An update of a term deleted or changed at another workstation since LoadTermInfo
    // showed it stores nothing: the clerk is told what changed, and the result is stale.
    TermResult save(const QString &code, const QString &conditionBox, const QString &ageBox, const QString &hoursBox, bool active, int number);
    // Deletes the term whose number the list's cell shows. A term changed or deleted at another
    // workstation since LoadTerms listed it is not deleted: the clerk is told what changed, and the
    // result is stale (the list should be read again).
    TermResult remove(const QString &code, const QString &numberCell);

private:
    std::optional<TermInfo> readTermInfo(const QString &code, const QString &caseType, int number);
    static db::ShownRows shownTerm(const QString &code, const std::optional<TermInfo> &term);

    db::Connection &c_;
    db::LoadedRows shown_; // the term as LoadTermInfo showed it
    int shownNumber_ = 0;
    QMap<int, TermInfo> listed_; // the terms as LoadTerms listed them, by number
    QString listedCode_, listedCaseType_;
};

} // namespace admin::caserates
