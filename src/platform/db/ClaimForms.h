#pragma once
// The claim forms a claim is entered and printed on, and the rule of each about what was bought or
// done outside (claim form 2's row e, Medicare..tbMedClaim ActualOutside, MedOutside,
// PatientOutside and LabOutside).
//
// A claim's forms follow its admission (the admission's or the visit's record; claim form 2's
// where the record holds none) as the routers choose its entry screen: before
// FormsImplementationDate the earliest claim form 2, until ACRFormsImplementationDate the case-rate
// era's, from then on the all-case-rate forms (an unset date, or one on or before 1 January 1900,
// is passed by every admission). A direct filer is entered on his own screen whatever his
// admission.
//
// Row e's rule of each: on the older forms and a direct filer's screen row e is the fifth line of
// the charges table ("e. Drugs and supplies bought outside"), counted in every total of the
// hospital's charges, as their printed forms show it. On the all-case-rate forms it is what the
// frame "Purchases/Expenses NOT included in the Health Care Institution Charges" holds: the
// purchases made outside, which stay out of the hospital's charges and the member's share of them
// (HospitalPart, ActualCharges, PatientPart, claim form 2's and Part 4 and 5's totals, the claim
// file's hospital fees) and reach the claim file once, as its purchases.
#include <QString>
#include <QStringList>

namespace db {

class Connection;

enum class ClaimForms {
    Legacy,       // frmOldEntry, the earliest claim form 2
    CaseRate,     // frmEntry, the case-rate era's claim form 2
    AllCaseRate,  // frmEntryACR, the all-case-rate claim form 2
    DirectFiling, // frmDirect
};

// Whether row e counts in the hospital's charges on the forms (false: it is the purchases made
// outside, apart from them).
bool outsideInCharges(ClaimForms forms);

// The claim's forms, read from its admission and the hospital's settings.
ClaimForms claimFormsOf(Connection &c, const QString &idNum);
inline bool outsideInCharges(Connection &c, const QString &idNum) { return outsideInCharges(claimFormsOf(c, idNum)); }

// An SQL condition, true where the claim's row e is the purchases made outside (outsideInCharges
// false), `claim` standing for the claim number's expression. The claim functions read row e by it;
// its subqueries name their tables by claimFormsAliases().
QString outsideApartSql(const QString &claim);
const QStringList &claimFormsAliases();

} // namespace db
