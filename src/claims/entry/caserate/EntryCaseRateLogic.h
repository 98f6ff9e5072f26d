#pragma once
#include "claims/entry/EntryLogic.h"
#include "claims/entry/caserate/EntryCaseRateData.h"


namespace claims::entry {

// The loading, validation, storing and printing of the claim form 2 entry screen of the
// case-rate era (admissions from FormsImplementationDate to before ACRFormsImplementationDate),
// without a window, over the eras' shared steps. The screen copies EntryCaseRateData to and from
// its controls.
//
// Its doctors grid is shared::caseRateDoctorGrid (16 rows, four roles); physicians 1 and 2, the
// surgeons and the anesthesiologists go into the claim object, physicians 3 and 4 and the
// cardiologists to their procedures. Every save and print runs its writes in one transaction
// under the claim's lock: a failing step stores nothing and is named, and the entries stay.
class EntryCaseRateLogic : public EntryLogic {
public:
    EntryCaseRateLogic(db::Connection &connection, const EntrySiteRules &site);

    // --- Opening and loading --------------------------------------------------------------------
    // The opening sequence without its drawing: charge tables, grids, lists, the claim, package,
    // pay option, filed status, footer, admitting type, transmittal category and validation.
    void load(EntryCaseRateData &d);
    static void layoutDiagnosisGrid(EntryData &d);
    void LoadInfo(EntryCaseRateData &d, const QString &idNum);
    void LoadPackageList(EntryData &d);
    void LoadPackageByID(EntryCaseRateData &d, const QString &packageId);
    // The package chosen at list position `index` (-1 none): the id follows, and after
    // BenefitsImplementationDate the case frame is enabled only for package "1".
    void cmbpackage_Click(EntryData &d, int index);
    // The cardiologist rows: the claim's stored cardiologists, else the computation's.
    void LoadActualDoctors(EntryData &d);
    // The grid again from the computation's doctor lines after a new doctor order.
    void LoadDoctorInfo(EntryData &d) override;

    // A membership type chosen in the combo: at the transmittal-category site the frame follows
    // the chosen type's text (untrimmed); elsewhere nothing changes.
    void cmbType_Click(EntryData &d, const QString &typeText) const;

    // --- Checks and commands ---------------------------------------------------------------------
    // The confinement days: blank marks the box and refuses saving.
    static void ValidateEntries(EntryCaseRateData &d);

    // The save command: verification, validation, then everything in one transaction.
    Outcome save(EntryCaseRateData &d);
    // The print command after its verification (and the clearance remark for a hemodialysis
    // patient): the same savers without validation, then claim form 2.
    Outcome print(EntryCaseRateData &d);
    // The E-Claims exchange after the screen's validation: blank days are told ("Please check
    // (Confinement Days)!") and nothing is sent; else requestTrackingNumber. True once a tracking
    // number was stored.
    bool checkMemberAndTrackingNumber(EntryCaseRateData &d);
    // The claim has a transmittal date (no command of the screen asks).
    bool IsTransmitted(const QString &idNum);
    // Whether the print asks for the clearance remark first (an out-patient with a hemodialysis number).
    bool asksClearanceRemark(const EntryCaseRateData &d) const;
    // Verification of a guarded command; false when it must stop.
    bool verified(const QString &remarks);
    static QString clearanceRemarkCode(OptionIndex option);

    // --- Savers of the era --------------------------------------------------------------------------
    void SaveDiagnosis(const EntryData &d);
    // Physicians 3 and 4, the cardiologists: their procedures with the rows' numbers.
    void SavePhysician(const EntryData &d);
    void SaveCardiologist(const EntryData &d);
    // The chosen case rate on the claim's computation (an empty choice stored empty).
    void SavePackage(const EntryData &d);

protected:
    const shared::DoctorGridLayout &doctorGrid() const override;
    void loadStoredSpecialists(EntryData &d) override;
    void loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec) override;
    void loadComputedDoctors(EntryData &d, bool outPatient) override;

};

} // namespace claims::entry
