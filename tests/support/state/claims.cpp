// The process-wide state of the claims library that tests change, put back around every test
// (support/ProcessState.h).
#include "support/ProcessState.h"

#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorRecords.h"
#include "claims/entry/form1/Form1Services.h"
#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/TransmittalReport.h"

namespace testing_support {

namespace {

void resetClaims()
{
    // The entry screens' user, user-name look-up and supervisor's check (the access-code window
    // of the hospital settings, which the platform part puts back).
    claims::lookups::employeeCode().clear();
    claims::lookups::setUserNameResolver({});
    claims::lookups::setUserValidation({});
    claims::doctors::setDoctorLookup(nullptr);
    claims::doctors::Physicians() = claims::doctors::clsPhysician();
    claims::doctors::Anesthesiologists() = claims::doctors::clsAnesthesiologist();
    claims::doctors::Cardiologists() = claims::doctors::clsCardiologist();
    claims::doctors::Obstetricians() = claims::doctors::clsObstetrician();
    claims::doctors::Pediatricians() = claims::doctors::clsPediatrician();
    claims::form1::form1Services() = claims::form1::Form1Services{};
    claims::computation::ComputationWindow::resetHBPS();

    // The claim form printing: its printer and windows, and the flags and texts the print
    // commands leave for it.
    claims::printing::setForm2Printer({});
    claims::printing::resetForm2PrintSeams();
    claims::printing::setPart34OnEntryCommand({});
    claims::printing::resetClaimFormReportWindow();
    claims::printing::PrePrintedForm = false;
    claims::printing::IsMaternityClaim = false;
    claims::printing::ClearanceRemarkCode.clear();
    claims::printing::Form2TransactionDates.clear();
    claims::printing::Form2Payee.clear();
    claims::printing::Form2PayOption.clear();

    claims::transmittal::TransmittalReportOption() = 2;
}

const ProcessStateReset registered(3, &resetClaims);

} // namespace

} // namespace testing_support
