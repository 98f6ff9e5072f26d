#pragma once

namespace startup {

class frmMedicare;

// Plugs the insurer-payment windows into the main window's commands: Payment Entry (also toolbar
// button 7) and Reason for Underpayment on the selected posted claim, and the Petty Cash Voucher.
void plugPaymentWindows(frmMedicare &window);

} // namespace startup
