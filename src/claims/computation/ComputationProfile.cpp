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
    p.absorbing = in ? Category::Drugs : Category::Others;
    p.sections = {true, in, true, in};
    p.hemodialysisAllowance = in ? 45 : 90;
    p.patientType = in ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    p.saveAccess = in ? QStringLiteral("IP Computation - Save") : QStringLiteral("OP Computation - Save");
    p.printAccess = in ? QStringLiteral("IP Computation - Print Part 3 and 4") : QStringLiteral("OP Computation - Print Part 2 and 3");
    return p;
}

} // namespace

const ComputationProfile &computationProfile(shared::RatesEra era, PatientKind kind)
{
    static const ComputationProfile in = allCaseRate(PatientKind::InPatient);
    static const ComputationProfile out = allCaseRate(PatientKind::OutPatient);
    if (era != shared::RatesEra::AllCaseRate)
        throw std::invalid_argument("no computation window of this era yet");
    return kind == PatientKind::InPatient ? in : out;
}

} // namespace claims::computation
