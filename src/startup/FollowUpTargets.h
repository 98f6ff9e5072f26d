#pragma once

namespace startup {

// Registers the openers of the claim follow-up windows with the target registry: frmPHICReceived,
// frmViewTransmittal (ViewType), frmCancellation, frmDeferredClaims, frmBatchUpdateDeniedClaims,
// frmNearlyElapsedClaims and frmRTHList. The nearly-elapsed list opens claims through the claim
// data entry router and the transmittal screen through its target ("not available yet" until
// that screen registers).
void registerFollowUpTargets();

} // namespace startup
