#pragma once
#include "claims/computation/ComputationHosts.h"
#include "platform/db/Money.h"
#include "platform/ui/TypedInput.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace claims::computation::dialogs {

// One row of the case-rate picker: a package with one of its ICD or RVS codes (or none, for a
// search by package name). Hospital is the package's hospital share as a positive amount.
struct CaseRateRow {
    QString PackageID;
    QString Code;
    QString Package;
    shared::Money Hospital;
    shared::Money PF;
    bool canMultiple = false;
};

// The search types of the option buttons, left to right.
enum class SearchType { Desc, ICD, RVS, CT };

// The picker's logic without its window: the full list and the searches of the active
// all-case-rate packages, and the rules of "&Select" and "&Cancel" that hand a chosen package to
// the computation window through its CaseRateHost.
class CaseRatePicker {
public:
    // "1" picks the first case rate; "2" the second; "5" browses (main menu). Every value but
    // "2" searches like "1"; every value but "1" lists like "2".
    QString strCase;
    // "INPATIENT" or "OUTPATIENT": the window that opened the picker (its host). Any other value
    // (browse mode) reads and writes no window.
    QString strPatType;
    // The claim read from the window's header at each "&Select".
    QString IdNum;
    // The code of the last completed hand-over; empty at each opening.
    QString ICDRVSCode;

    // Whether a code's hours of stay are checked (the hospital's case-rate terms setting) and
    // for admissions from which date (unset: every admission); the opening window sets it.
    struct Terms {
        bool apply = false;
        QDateTime from;
    };
    Terms terms;

    // The window the hand-over writes; null in browse mode.
    void setHost(CaseRateHost *host) { host_ = host; }

    // The rows on show, at most 100 (full list) or 50 (searches; the first-case-rate package-name
    // search has no limit), in a stable order (package, then code).
    const QVector<CaseRateRow> &rows() const { return rows_; }
    bool searched() const { return searched_; }
    // What an empty list says when the hospital has entered no case rate at all; empty otherwise.
    QString emptyListNote() const;
    // The full list for strCase.
    void LoadCaseRateList();
    // The rows whose code, description or package name (by type) begins with the text, as a
    // bound prefix: quotes and wildcard characters in the text are matched as themselves.
    void SearchCaseRates(const QString &text, SearchType type);

    enum class Outcome { Close, StayOpen };
    // "&Select" on row `row` of rows() (-1 or past the end: the blank row) with the text of the
    // repetition box. Refusals show their message and leave the picker open with nothing written;
    // a blank row or browse mode hands nothing over.
    Outcome Select(int row, const QString &repetitionText);
    // "&Cancel": sets the window's "Manual &Allocation" and "&Save" buttons; always closes.
    Outcome Cancel();

    // The 90-day repeat rule for the first and the second case rate: another claim of the patient
    // carrying `code` as that case rate whose own discharge is at most 90 days before the
    // server's date.
    bool GetFirstCaseRateDaysDiffer(const QString &code) const { return daysDiffer(code, true); }
    bool GetSecondCaseRateDaysDiffer(const QString &code) const { return daysDiffer(code, false); }

    // The repetition count of the box's text, the case rate's multiplier: a whole number from 1
    // to 99, a blank box counting as 1; anything else is refused naming the box.
    static ui::Typed<std::int64_t> repetitions(const QString &text);

private:
    bool windowNamed() const;
    bool caseRateTermsApply(const QDateTime &admission) const;
    bool daysDiffer(const QString &code, bool first) const;
    QString GetPackageCanMultiple(const QString &packageId) const;
    QString GetClaimHospNum() const;
    void handOverFirst(const CaseRateRow &r, int count);
    void handOverSecond(const CaseRateRow &r, int count, bool full);
    void closing();
    void fill(const QString &sql, const QVariantList &params, bool percentageShares);

    CaseRateHost *host_ = nullptr;
    QVector<CaseRateRow> rows_;
    bool searched_ = false;
};

} // namespace claims::computation::dialogs
