#pragma once

namespace startup {

// Registers the openers of the insurer-payment windows with the target registry: frmPaymentList
// and frmReason (IdNum), frmPettyCash (its voucher printed through the second report window) and
// frmPaymentBatchEntry. The checks and log rows before them are the main window's commands'.
void registerPaymentTargets();

} // namespace startup
