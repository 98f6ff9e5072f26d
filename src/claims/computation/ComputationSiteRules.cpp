/*
 * Turns the hospital's settings record into the plain set of values the computation reads, in two
 * passes. The first copies settings as they stand; the second asks the record which site it is and
 * sets the site flags from the answers. The result is a value of its own, so a setting changed
 * later does not reach a set of rules already built.
 */
#include "claims/computation/ComputationSiteRules.h"

#include "shared/HospitalSettings.h"

namespace claims::computation {

// The result starts from the struct's defaults, so a field added there but not assigned here
// silently keeps its default at every site.
ComputationSiteRules computationSiteRules(const shared::HospitalSettings &s)
{
    ComputationSiteRules r;
    r.isAllowSlashing = s.isAllowSlashing;
    r.SlashingForm = s.SlashingForm;
    r.isAllowDistributeSlashing = s.isAllowDistributeSlashing;
    r.isAllowMaximize = s.isAllowMaximize;
    r.isAllowLateSubmission = s.isAllowLateSubmission;
    r.isAllowPatientAutomaticCompute = s.isAllowPatientAutomaticCompute;
    r.isAllowDirectAutomaticCompute = s.isAllowDirectAutomaticCompute;
    r.isAllowUpdateDoctorPF = s.isAllowUpdateDoctorPF;
    r.isallowSplitCaserate = s.isallowSplitCaserate;
    r.isDistributeWholeCaserate = s.isDistributeWholeCaserate;
    r.AutoComputePFSharing = s.AutoComputePFSharing;
    r.BenefitsImplementationDate = s.BenefitsImplementationDate;
    r.PCF = s.PCF;
    r.isAllowUserVerification = s.isAllowUserVerification;
    r.isAllowCaseRateTerms = s.isAllowCaseRateTerms;
    r.AllowCaseRateTermsImplementationDate = s.AllowCaseRateTermsImplementationDate;

    auto site = [&](const char *code) { return s.isSite(QString::fromLatin1(code)); };
    r.caseTypeAByDefault = !site("QAH");
    r.slashedInPatientPrints = !site("TWEP");
    r.erVisitInPatientWindow = site("QELT");
    r.manualAllocation = site("TWQ");
    r.packageKeepsCommands = site("QELT");
    r.procedureCategoryValues = site("QJ");
    r.outPatientCoversShown = site("GUX");
    r.lateChargesRefresh = site("QELT");
    r.companyAccountList = site("FOXT");
    r.billedDoctorLinesDropped = site("TWEP");
    r.doctorLinesDeletedFirst = site("VLQ");
    r.everyUsersSlashedRows = site("TWEP");
    r.qualityObjective = site("QAH");
    r.distributionLeavesAmount = site("TWEP");
    r.distributionSearchAll = site("TWEP");
    r.distributionByPackage = site("TWEP");
    r.distributionPart34Plain = site("YOKRA");
    r.distributedPart34Layouts = site("TWEP");
    r.backPortionMemberType = site("TWQ");
    r.creditMemoAndProcessing = site("QELT");
    // Shown without being open is a valid state: at QAH this is true while packageBoxOpen is
    // false, at FOXT both are true.
    r.packageBoxShown = site("QAH") || site("FOXT");
    r.packageBoxOpen = site("FOXT");
    r.hbpsPanel = site("MYXO");
    r.farnebFees = site("FARNEB");
    r.readerRoles = site("TWEP");
    // Set apart from ruvFees: at QAH this is true while ruvFees is false, and at TWQ it is the
    // other way round.
    r.ruvFeesOverZero = !site("TWQ") && !site("FARNEB");
    r.ruvFees = !site("QAH");
    r.feeTotalCheckOnEnter = site("Vorn") || site("NOXEL");
    r.feeTotalCheckOnLeave = site("NOXEL");
    return r;
}

} // namespace claims::computation
