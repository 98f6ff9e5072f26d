#pragma once
#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>

namespace shared {
struct HospitalSettings;
}

namespace claims::computation {

// What the hospital's settings and its site change in the computation windows, their doctors
// grid and their dialogs, filled once from the settings when a window opens and passed in. The
// computation reads these values, never the program's settings; a test chooses a site or a
// setting by building one. Site codes are compared only in computationSiteRules().
struct ComputationSiteRules {
    // --- Settings, as the hospital's settings record holds them ---
    bool isAllowSlashing = false;
    QString SlashingForm; // "1", "2", "3" or empty
    bool isAllowDistributeSlashing = false;
    bool isAllowMaximize = false;
    bool isAllowLateSubmission = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowDirectAutomaticCompute = false;
    bool isAllowUpdateDoctorPF = false;
    bool isallowSplitCaserate = false;
    bool isDistributeWholeCaserate = false;
    bool AutoComputePFSharing = false;
    QDateTime BenefitsImplementationDate;
    shared::Money PCF;
    bool isAllowUserVerification = false;        // saves that ask for an access code ask for it
    bool isAllowCaseRateTerms = false;           // case rates need their hours of stay ...
    QDateTime AllowCaseRateTermsImplementationDate; // ... for admissions from this date (unset: all)

    // --- What the site does differently ---
    // The opening.
    bool caseTypeAByDefault = true;        // a claim without a stored case type starts at case A (not QAH)
    bool slashedInPatientPrints = true;    // slashed work rows open Save and Part 3 and 4 in-patient too (not TWEP)
    bool erVisitInPatientWindow = false;   // an emergency-room visit opens in the in-patient window, on today's rates (QELT)
    // Case rates.
    bool manualAllocation = false;         // case rates are allocated by hand: Manual Allocation, saved amounts kept (TWQ)
    bool packageKeepsCommands = false;     // a package choice leaves the commands as they were in the out-patient window (QELT)
    bool procedureCategoryValues = false;  // the procedure's own category values fill the spread and the split (QJ)
    bool outPatientCoversShown = false;    // the current out-patient window opens with its category rows' PhilHealth cells covered (GUX)
    // Slashing.
    bool lateChargesRefresh = false;       // the late-charges slashing form ("3") gives its totals back to the 2009 windows (QELT)
    // The save.
    bool companyAccountList = false;       // a company account is one on the hospital's list (FOXT)
    bool billedDoctorLinesDropped = false; // the claim's billed fee lines (the profile's revenue code) go (TWEP)
    bool doctorLinesDeletedFirst = false;  // Medic_DeleteDoctor before the fee lines (VLQ)
    bool everyUsersSlashedRows = false;    // the slashed rows of every clerk are kept, one per item (TWEP)
    bool qualityObjective = false;         // the quality-objective step of the save (QAH)
    // The distribution of the PhilHealth amount.
    bool distributionLeavesAmount = false; // a distribution may be saved with an amount left (TWEP)
    bool distributionSearchAll = false;    // the "All" search of the distribution is offered (TWEP)
    bool distributionByPackage = false;    // Part 3 and 4 after a distribution follow the claim's package (TWEP)
    bool distributionPart34Plain = false;  // the current distribution dialog prints Part 3 and 4 as code 2 (YOKRA)
    // Printing.
    bool distributedPart34Layouts = false; // Part 3 and 4 of a distributed claim: codes 61 and 2/1 (TWEP)
    bool backPortionMemberType = false;    // the back portion carries member type and maximize (TWQ)
    // The window.
    bool creditMemoAndProcessing = false;  // credit memo, processing and operation-size frames (QELT)
    bool packageBoxShown = false;          // "&Package" shown (QAH, FOXT)
    bool packageBoxOpen = false;           // "&Package" enabled at opening (FOXT)
    bool hbpsPanel = false;                // the out-patient HBPS panel (MYXO)
    // The doctors grid.
    bool farnebFees = false;               // the site's own fixed fees and second-case copies (FARNEB)
    bool readerRoles = false;              // the reader roles in the role popup (TWEP)
    bool ruvFeesOverZero = true;           // a relative-value fee is written into an empty PhilHealth cell (not TWQ, FARNEB)
    bool ruvFees = true;                   // relative-value fees at all (not QAH)
    bool feeTotalCheckOnEnter = false;     // Enter checks the fees' total against the case rates' fee (Vorn, NOXEL)
    bool feeTotalCheckOnLeave = false;     // leaving the code cell of the in-patient grid checks it too (NOXEL)
};

ComputationSiteRules computationSiteRules(const shared::HospitalSettings &settings);

} // namespace claims::computation
