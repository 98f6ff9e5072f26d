#pragma once
#include <QString>

namespace claims::printing {

// What claim form printing does differently at each client site, filled once from the site code
// so that the printing asks a rule rather than compares site codes.
struct PrintSiteRules {
    bool acrFormInSiteFolder = false;        // the current era's plain form comes from the site's folder (GUX)
    bool noSheetNumber = false;              // no sheet number at position 94 (QAH, TWEP, TWQ)
    bool earlyFormSheetMarks = false;        // the earliest form carries its sheet marks at 108 and 109 (TWEP)
    bool chargesAfterForm = false;           // the form is followed by the diagnosis re-print, the charges, the print mark and Part 3 and 4 (TWEP)
    bool packageFourOnStatement = false;     // the batch reprint of a package-4 claim prints the statement (report 2) (TWEP)
    bool doctorHmoShares = false;            // before the forms date the doctors' HMO and item shares print (120 to 125) (TWEP)
    bool noPatientShares = false;            // the patients' shares (40 to 44, 47) stay off the form (TWEP)
    // The earliest full form carries diagnoses 8 to 14, each category's HMO and discount shares
    // (110 to 119) and the patients' shares net of them (40 to 44, 47), in place of the codes (TWEP).
    bool earlyFormHmoAndDiscounts = false;
    bool totalWithActualPF = false;          // a case rate's total 45 adds the doctors' actual fees (YOKRA, TWEP)
    bool totalWithBilledPF = false;          // a case rate's total 45 adds the doctors' billed fees (HUQ)
    bool noPartV = false;                    // no Part V after the form (YOKRA)
    bool earlyFormWithoutMembership = false; // the earliest form leaves the membership (92) off (YOKRA)
    bool servicesAttachment = false;         // long services texts print "SEE ATTACHED" and the attachment follows (QAH)
    bool physicianDatePerformed = false;     // the physician's date performed (109) in place of the operation date (93) (QAH)
    bool cashMedsOutsideTotal = false;       // ticked cash medicines stay out of total 45 after the earliest forms (QAH)
    bool maternityTotalWithoutRowE = false;  // a maternity claim's total 45 leaves row e out (FARNEB)
    bool noOutPatientDays = false;           // an out-patient's days print 0 (TWQ)
    bool doctorFeeCaptions = false;          // the physician's position 94 names the fee ("Medical Fee", "Referral Date") (TWQ)
    bool ageInYearsOnly = false;             // an age in months or days prints 0 (OKPE)
    bool payOrServiceValues = false;         // the middle era's pay option, payee and attachments (111 to 121) (QELT)
};

PrintSiteRules printSiteRules(const QString &site);

} // namespace claims::printing
