#pragma once
#include "claims/computation/ComputationSiteRules.h"
#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>

// The two small interfaces through which the computation windows (in-patient and out-patient)
// meet the case-rate picker and the doctors' professional-fee grid. The window implements them
// and passes itself in; the picker and the fee logic never look for their opener elsewhere.
//
// Index arguments name the case rate: 0 the first, 1 the second. Amounts are exact Money; the
// window formats them for its labels and boxes ("###,###,##0.00" on labels, plain text in boxes).
namespace claims::computation {

// What the case-rate picker reads from and writes into the window that opened it.
class CaseRateHost {
public:
    virtual ~CaseRateHost() = default;

    // The patient header (lblPatInfo): the claim, its admission date (with time; a null
    // QDateTime when the header holds no readable date) and the patient's age in years.
    virtual QString headerIdNum() const = 0;
    virtual QDateTime headerAdmissionDate() const = 0;
    virtual int headerAge() const = 0;

    // lblCaseRates(index): the package description of the case rate, "NONE" when none is set.
    virtual QString caseRateDescription(int index) const = 0;
    virtual void setCaseRateDescription(int index, const QString &description) = 0;

    // lblCR1Code / lblCR2Code: the ICD or RVS code of the case rate.
    virtual QString caseRateCode(int index) const = 0;
    virtual void setCaseRateCode(int index, const QString &code) = 0;

    // txtPF(index): the case rate's professional fee (the box shows it as plain number text).
    virtual shared::Money casePF(int index) const = 0;
    virtual void setCasePF(int index, shared::Money pf) = 0;

    // lblfirstPF / lblSecondPF: the case rate's professional fee as shown in the doctors frame.
    virtual void setCasePFLabel(int index, shared::Money pf) = 0;

    // lblPF: the claim's total case-rate professional fee.
    virtual shared::Money totalPF() const = 0;
    virtual void setTotalPF(shared::Money pf) = 0;

    // geCaseRate: the ICD/RVS cell (column 2) and the HCI Benefits cell (column 3) of the case
    // rate's row (row index + 1), and the HCI Benefits total (row 3, column 3).
    virtual void setCaseRateGridCode(int index, const QString &code) = 0;
    virtual shared::Money caseRateGridHospital(int index) const = 0;
    virtual void setCaseRateGridHospital(int index, shared::Money amount) = 0;
    virtual void setCaseRateGridHospitalTotal(shared::Money amount) = 0;

    // The number of repetitions of each case rate, used by the window's case-rate computation.
    virtual void setFirstProcMultiplier(int multiplier) = 0;
    virtual void setSecondProcMultiplier(int multiplier) = 0;

    // Takes the package chosen for the case rate: `package` is a numeric PackageID less one, as
    // text (the window adds the one back), or a PackageID that is not a number as it stands; the
    // window fills the package amounts and sets its buttons.
    virtual void ComputePackage(int index, QString &package) = 0;

    // Enabled states of cmdLookPackage(index), cmdManual and cmdSave.
    virtual void setLookPackageEnabled(int index, bool enabled) = 0;
    virtual void setManualEnabled(bool enabled) = 0;
    virtual void setSaveEnabled(bool enabled) = 0;

    // Whether a case rate was handed over (ComputePackage) since the window opened the claim: the
    // window's Save then stores it, on a claim computed before too.
    virtual bool caseRatePickedHere() const = 0;
};

// Whether the window is the in-patient or the out-patient computation window.
enum class PatientKind { InPatient, OutPatient };

// What the doctors grid, its role commands and the relative-value fee read from and write into
// the computation window around them.
class FeeHost {
public:
    virtual ~FeeHost() = default;

    // The window's claim.
    virtual QString IdNum() const = 0;
    virtual PatientKind patientKind() const = 0;
    // The site's rules the window was given.
    virtual const ComputationSiteRules &site() const = 0;

    // lblPF: the claim's total case-rate professional fee, the amount the doctors share.
    virtual shared::Money totalCaseRatePF() const = 0;

    // The codes of the claim's first and second case rate as the window shows them (lblCR1Code,
    // lblCR2Code): filled by the load from the saved computation and by every choice in the
    // picker, so a reopened claim answers its saved codes.
    virtual QString FirstICDRVS() const = 0;
    virtual QString SecondICDRVS() const = 0;

    // txtDays: the confinement days (in-patient window); 0 when the box is empty or the window
    // has none.
    virtual int confinementDays() const = 0;

    // txtTotalActualPF: the PhilHealth total of the doctors grid, read by the window's save.
    virtual void setTotalActualPF(shared::Money total) = 0;

    // txtPFpackage: the PhilHealth total written and read back by the professional-fee check.
    virtual shared::Money pfPackage() const = 0;
    virtual void setPFpackage(shared::Money total) = 0;

    // cmdSave's enabled state.
    virtual void setSaveEnabled(bool enabled) = 0;
};

} // namespace claims::computation
