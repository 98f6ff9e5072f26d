#pragma once
#include "claims/entry/EntryData.h"

namespace claims::entry {

// The clearance remark of a hemodialysis patient's claim form 2 (optRemarks): codes P, H, D, C, O.
struct ClearanceRemark {
    enum : int { PhilHealthOnly, Cash, Pdaf, CompanyHmo, Others, Count };
};

// What the case-rate era's entry screen (frmEntry) shows beyond the eras' shared values: the
// package's amounts, the validation's verdict, the tracking-number label and the clearance
// remarks. Its print options start as the screen's design has them.
struct EntryCaseRateData : EntryData {
    EntryCaseRateData()
    {
        OptPrint = FormPaper::PrePrinted;
        chkHideDoctor = 1;
        chkprintTrackingNumberForm2 = true;
        optDC = Payee::Doctor;
        optPS = PayOrService::Pay;
        optOptions = TransmittalCategory::Employed;
    }

    QString cmbTotalPF;       // the claim's package PF at opening
    QString cmbTotalMedicare; // the claim's package amount at opening
    bool EntriesValid = true;
    QString InvalidFieldLabel;
    bool lblTrackingNumberVisible = false;
    OptionIndex optRemarks = ClearanceRemark::PhilHealthOnly;
};

} // namespace claims::entry
