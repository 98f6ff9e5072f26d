#pragma once
#include <QDate>

// The eras a claim belongs to by its admission date. Two rule sets exist, each with its own
// limits: the claim forms (the entry screens and claim form 2 follow FormsImplementationDate and
// ACRFormsImplementationDate) and the benefit rates (the computation windows follow 5 April 2009
// and ACRFormsImplementationDate). The routers, the claim form printing and the windows ask here,
// so that every caller reads the limits the same way.
//
// One convention for an unset limit (an invalid date, or the unset date 1 January 1900 the
// settings may hold): it counts as passed by every admission, as the earliest date would.
namespace shared {

// Whether a date is on or after a limit (an unset limit is passed by every date).
bool reached(const QDate &date, const QDate &limit);

// The generation of claim forms of an admission.
enum class FormsEra {
    Early,   // before FormsImplementationDate: frmOldEntry, the early claim form 2
    Middle,  // from FormsImplementationDate to before ACRFormsImplementationDate: frmEntry
    Current, // from ACRFormsImplementationDate on: frmEntryACR, the all-case-rate claim form 2
};
FormsEra formsEra(const QDate &admission, const QDate &formsDate, const QDate &acrFormsDate);

// The benefit rates of an admission, which choose the computation window.
enum class RatesEra {
    Unknown,     // no admission date: no window belongs to it
    Pre2009,     // before 5 April 2009: the membership type's ceilings
    Rates2009,   // from 5 April 2009 to before ACRFormsImplementationDate: the 2009 rate tables
    AllCaseRate, // from ACRFormsImplementationDate on: case rates
};
RatesEra ratesEra(const QDate &admission, const QDate &acrFormsDate);

// The first day of the 2009 rate tables.
inline QDate rates2009Start() { return QDate(2009, 4, 5); }

} // namespace shared
