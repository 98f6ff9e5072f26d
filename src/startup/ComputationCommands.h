#pragma once
#include <QString>

namespace startup {

class frmMedicare;

// Which current-era computation window a claim opens: the in-patient window for an admission, the
// out-patient window for a visit; None when the claim is not of the current era (its admission
// before ACRFormsImplementationDate, or none found).
enum class ComputationWindowKind { None, InPatient, OutPatient };
ComputationWindowKind chooseComputationWindow(const QString &idNum, bool outPatient);

// Plugs the Automatic Computation command of the discharged and computed lists into the main
// window: the selected current-era claim opens in its computation window; after a save the list
// is loaded again. Other lists and eras belong to the computation router.
void plugComputationWindows(frmMedicare &window);

} // namespace startup
