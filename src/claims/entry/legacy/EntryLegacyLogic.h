#pragma once
#include "claims/entry/EntryLogic.h"

namespace claims::entry {

// What the legacy entry screen (frmOldEntry) shows beyond the eras' shared values: nothing but
// its print options' start ("Printed", no doctor hidden).
struct EntryLegacyData : EntryData {
    EntryLegacyData()
    {
        OptPrint = FormPaper::Printed;
        chkHideDoctor = 0;
    }
};

// The loading, storing and printing of the claim form 2 entry screen of the earliest forms
// (admissions before FormsImplementationDate), without a window, over the eras' shared steps.
//
// Its doctors grid is shared::legacyDoctorGrid (15 rows: physicians, surgeons and
// anesthesiologists a row apart, four labelled ranks, three unlabelled rows for fifth doctors
// that nothing stores); physicians 1 and 2, the surgeons and the anesthesiologists go into the
// claim object, physicians 3 and 4 to their procedure. Its diagnosis grid has 19 lines (labels
// 1 to 5), and a medical-records code whose line has no text joins the line above. It asks no
// access code and writes no log. Every save and print runs its writes in one transaction under
// the claim's lock: a failing step stores nothing and is named, and the entries stay.
class EntryLegacyLogic : public EntryLogic {
public:
    EntryLegacyLogic(db::Connection &connection, const EntrySiteRules &site);

    // --- Opening and loading --------------------------------------------------------------------
    // The opening sequence without its drawing: charge tables, grids, the type list, the claim,
    // charges' totals, filed status, footer, admitting type and transmittal category.
    void load(EntryLegacyData &d);
    static void layoutDiagnosisGrid(EntryData &d);
    void LoadInfo(EntryLegacyData &d);
    // The grid again from the computation's doctor lines after a new doctor order.
    void LoadDoctorInfo(EntryData &d) override;

    // --- Commands --------------------------------------------------------------------------------
    // Save: everything in one transaction; the screen closes after Saved.
    Outcome save(EntryLegacyData &d);
    // Print: the same savers (doctors before diagnoses), the print record, then claim form 2 of
    // type 3 to 6 (paper and maternity layout).
    Outcome print(EntryLegacyData &d);

    // --- Savers of the era --------------------------------------------------------------------------
    void SaveDiagnosis(const EntryData &d);
    // Physicians 3 and 4 (rows 7 and 10): their procedure with the rows' numbers.
    void SavePhysician(const EntryData &d);

    // Enter in the doctors grid computes no fee; the site's share sum stays.
    // The member-number box, captioned by the membership type, also takes the SSS or GSIS number
    // a member of this era was known by.
    EntryScreenRules screenRules() const override
    {
        return {.doctorFeeArithmetic = false,
                .doctorShareSum = true,
                .memberNumbers = suite::MemberNumberKinds::PhilHealthSssGsis,
                .forms = db::ClaimForms::Legacy};
    }

protected:
    const shared::DoctorGridLayout &doctorGrid() const override;
    void loadStoredSpecialists(EntryData &) override {}
    void loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec) override;
    void loadComputedDoctors(EntryData &d, bool outPatient) override;

private:
    // The writes that the save and the print share, in the order each runs them.
    void writeClaim(EntryLegacyData &d, bool doctorsFirst);
};

} // namespace claims::entry
