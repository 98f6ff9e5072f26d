#pragma once
#include "claims/entry/EntryLogic.h"
#include "claims/entry/direct/DirectFiling.h"

#include <functional>

namespace claims::entry {

// What the direct filing screen (frmDirect) shows beyond the eras' shared values: the reason, the
// TB-DOTS flag, the waiver tab and whether the filing still needs its number.
struct DirectEntryData : EntryData {
    DirectEntryData()
    {
        OptPrint = FormPaper::Printed;
        optDC = Payee::Doctor;
        optPS = PayOrService::Pay;
        optOptions = TransmittalCategory::Employed;
        chkCashMedsVisible = false;
    }

    // Opened as "NEW" or on a number nothing knows: the clerk types the filer's number, and the
    // first store takes it (the screen then works on it).
    bool openedAsNew = false;
    QString txtDirectReason;
    OptionIndex optTBDots = YesNo::No;
    bool tbDotsTabVisible = true;
    bool waiverTabVisible = false;
    // The waiver tab.
    direct::WaiverKind optWaiver = direct::WaiverKind::Confinement;
    bool singleOR = true;
    QString txtORNumber;
    QString txtAmount = QStringLiteral("0");
    QString txtExaminations;
    QDate dtTransaction;
    QVector<direct::TransactionDate> lstTransDates;
    QString WaiverSessionDates; // the transaction dates text of the last waiver print
    direct::WaiverTabShape waiverShape;
};

// The loading, storing and printing of the direct filing screen, without a window, over the
// eras' shared steps. Its diagnoses are five lines, its doctors shared::directDoctorGrid (all
// stored by the claim object), its charges grid keeps row 1 open. Every save and print runs in
// one transaction under the claim's lock: a failing step stores nothing and is named.
class DirectEntryLogic : public EntryLogic {
public:
    DirectEntryLogic(db::Connection &connection, const EntrySiteRules &site);

    // Shows the waiver through the third report window. Tests replace it.
    std::function<void(const reports::ReportRequest &)> showReport;

    // --- Opening ----------------------------------------------------------------------------------
    // The opening without its drawing: grids, the confinement waiver's data, the membership types,
    // the claim (stored, prefilled, or a new filing), its admitting type, TB-DOTS flag, transmittal
    // category (TWQ) and reason.
    void load(DirectEntryData &d);
    static void layoutDiagnosisGrid(EntryData &d);
    static void layoutDoctorsGrid(ui::GridModel &g);
    // The claim from the first source that knows it: the stored claim, the admission, the visit;
    // none: a new filing under that number. Stored doctors without a row (a third physician, a
    // fifth surgeon) stay stored as they are and are named once to the clerk.
    void LoadInfo(DirectEntryData &d);
    // A waiver option chosen: the tab's shape and the waiver data of the claim and kind (the
    // transaction date only for the kinds with sessions).
    void chooseWaiver(DirectEntryData &d, direct::WaiverKind kind);

    // --- Commands ---------------------------------------------------------------------------------
    // Save: stores the claim and the direct filing's columns. Refused (told) while a new filing
    // has no acceptable number, the member's number is changed to one that is not a whole
    // PhilHealth number, the age is no whole number from 0, or the days are no number.
    Outcome save(DirectEntryData &d);
    // Claim form 2: stores as Save does, records the print, then prints type 3/4 (7/8 TB-DOTS).
    Outcome printForm2(DirectEntryData &d);
    // The waiver: checks the amount (ui::InputRefused naming "Amount"), stores as Save does
    // without recording a claim form 2 print, then shows the waiver of the chosen kind.
    Outcome printWaiver(DirectEntryData &d);

    // Enter in the doctors grid changes no amount, whatever the site; a typed diagnosis code is not
    // looked up, and the final diagnosis dialog is only shown; the employer number is typed in
    // capitals; the days box is "Days".
    EntryScreenRules screenRules() const override
    {
        return {.doctorFeeArithmetic = false,
                .doctorShareSum = false,
                .typedIcdLookup = false,
                .finalDiagnosisFills = false,
                .employerNumberCapitals = true,
                .daysField = QStringLiteral("Days"),
                .forms = db::ClaimForms::DirectFiling};
    }

protected:
    const shared::DoctorGridLayout &doctorGrid() const override;
    void loadStoredSpecialists(EntryData &d) override;
    void loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec) override;

private:
    enum class Store { Save, Form2, Waiver };
    // Checks the number of a new filing, the member's number, the age and the days; false when
    // refused (told).
    bool readyToStore(DirectEntryData &d, std::optional<int> &days);
    std::optional<Outcome> store(DirectEntryData &d, Store what);
};

} // namespace claims::entry
