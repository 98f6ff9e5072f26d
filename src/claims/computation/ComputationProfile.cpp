#include "claims/computation/ComputationProfile.h"

#include <stdexcept>

namespace claims::computation {

QString categoryLabel(Category category)
{
    switch (category) {
    case Category::RoomBoard: return QStringLiteral("Room and Board");
    case Category::Drugs: return QStringLiteral("Drugs");
    case Category::Others: return QStringLiteral("Xray/Lab/Others");
    case Category::OperatingRoom: return QStringLiteral("O.R.");
    }
    return {};
}

namespace {

// The all-case-rate windows: in-patient with room and board, the split grid and the operation
// size; out-patient without room and board, its fit absorbed by X-ray/lab/others, 90 days for a
// patient on hemodialysis.
ComputationProfile allCaseRate(PatientKind kind)
{
    const bool in = kind == PatientKind::InPatient;
    ComputationProfile p;
    p.era = shared::RatesEra::AllCaseRate;
    p.kind = kind;
    p.windowName = in ? QStringLiteral("frmMedComputationACR") : QStringLiteral("frmMedComputationOPACR");
    p.caption = in ? QStringLiteral("Automatic Computation (In-Patient)") : QStringLiteral("Automatic Computation (Out-Patient)");
    if (in)
        p.rows << Category::RoomBoard;
    p.rows << Category::Drugs << Category::Others << Category::OperatingRoom;
    p.absorbing = Category(shared::caseRateAbsorbingCategory(in));
    p.sections = {true, in, true, in};
    p.hemodialysisAllowance = in ? 45 : 90;
    p.patientType = in ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    p.saveAccess = in ? QStringLiteral("IP Computation - Save") : QStringLiteral("OP Computation - Save");
    p.printAccess = in ? QStringLiteral("IP Computation - Print Part 3 and 4") : QStringLiteral("OP Computation - Print Part 2 and 3");
    return p;
}

// The 2009-rate windows: the same rows and allowances, one package list instead of the case
// rates, and a doctors grid without case shares (role tag in column 4, base fee in
// column 5).
ComputationProfile rates2009(PatientKind kind)
{
    const bool in = kind == PatientKind::InPatient;
    ComputationProfile p = allCaseRate(kind);
    p.era = shared::RatesEra::Rates2009;
    p.windowName = in ? QStringLiteral("frmMedComputationNew") : QStringLiteral("frmMedComputationOPNew");
    p.sections = {false, false, true, in, true, true, false};
    p.doctors = DoctorGridProfile{in ? 6 : 5, -1, -1, 4, 5, DoctorGridProfile::Roles::Levels};
    p.allocationFromStatement = true;
    p.manualRereadsPackage = in;
    p.keysNeedShownButtons = true;
    p.tentativePart34 = true;
    // The out-patient window counts the clerk's slashing rows whatever the package.
    p.compensableFromStatement = in;
    p.refusedSaveLogged = false;
    p.ninetyDayDetails = NinetyDayDetails::BenefitsList;
    return p;
}

// The windows of claims admitted before 5 April 2009: the same rows, the membership type's
// ceilings by case type, no case rates, packages, credit memo or operation size; a doctors grid
// without case shares (role tag in column 4; in-patient the base fee in hidden column 5).
ComputationProfile preRates(PatientKind kind)
{
    const bool in = kind == PatientKind::InPatient;
    ComputationProfile p = allCaseRate(kind);
    p.era = shared::RatesEra::Pre2009;
    p.windowName = in ? QStringLiteral("frmMedComputation") : QStringLiteral("frmMedComputationOP");
    p.sections = {};
    p.sections.laterControls = false;
    p.sections.caseRateTools = false;
    p.hemodialysisAllowance = in ? 45 : 90;
    p.saveAccess.clear();
    p.printAccess.clear();
    p.doctors = DoctorGridProfile{in ? 6 : 5, -1, -1, 4, 5, DoctorGridProfile::Roles::Levels};
    p.allocationFromStatement = true;
    p.keysNeedShownButtons = true;
    p.tentativePart34 = true;
    p.compensableFromStatement = false;
    // The out-patient Recompute (the only one of these windows) is open to every user.
    p.recomputeNeedsRight = false;
    p.ninetyDayDetails = NinetyDayDetails::None;
    p.doctors.rvuAmountProcedure = "Medic_GetRVUPts";
    p.doctors.cardiologist = false;
    p.doctors.runningAnesCap = true;
    p.doctors.specializationCaption = in;
    p.billedFeeRevenue = QStringLiteral("MF");
    return p;
}

} // namespace

const ComputationProfile &computationProfile(shared::RatesEra era, PatientKind kind)
{
    static const ComputationProfile in = allCaseRate(PatientKind::InPatient);
    static const ComputationProfile out = allCaseRate(PatientKind::OutPatient);
    static const ComputationProfile in2009 = rates2009(PatientKind::InPatient);
    static const ComputationProfile out2009 = rates2009(PatientKind::OutPatient);
    static const ComputationProfile inPre = preRates(PatientKind::InPatient);
    static const ComputationProfile outPre = preRates(PatientKind::OutPatient);
    const bool inPatient = kind == PatientKind::InPatient;
    switch (era) {
    case shared::RatesEra::AllCaseRate: return inPatient ? in : out;
    case shared::RatesEra::Rates2009: return inPatient ? in2009 : out2009;
    case shared::RatesEra::Pre2009: return inPatient ? inPre : outPre;
    case shared::RatesEra::Unknown: break;
    }
    throw std::invalid_argument("no computation window of this era yet");
}

} // namespace claims::computation
