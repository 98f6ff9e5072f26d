// Saving and printing the legacy claim form 2 entry screen, and its own savers (diagnoses 6 to
// 20, physicians 3 and 4).
#include "claims/entry/legacy/EntryLegacyLogic.h"

#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/Lookups.h"

namespace claims::entry {

void EntryLegacyLogic::SaveDiagnosis(const EntryData &d)
{
    saveDiagnosisTexts(d.IdNum.trimmed(), d.geDx);
}

// The layout passed here is the same one doctorGrid() returns, so the rows are read back by the
// layout they belong to.
void EntryLegacyLogic::SavePhysician(const EntryData &d)
{
    doctors::FixedDoctorsGrid::saveRoleRows(db_, d.IdNum, d.geDoctors, QStringLiteral("P"), shared::legacyDoctorGrid());
}

// LoadSaveInfo has to come first, because Save takes no arguments and stores the claim object as
// it then stands. Saving passes false and writes the diagnoses first; printing passes true.
void EntryLegacyLogic::writeClaim(EntryLegacyData &d, bool doctorsFirst)
{
    LoadSaveInfo(d);
    suite::ClaimLib().Save();
    if (doctorsFirst) {
        SavePhysician(d);
        SaveDiagnosis(d);
    } else {
        SaveDiagnosis(d);
        SavePhysician(d);
    }
    saveCashMedsAndCodes(d);
}

EntryLogic::Outcome EntryLegacyLogic::save(EntryLegacyData &d)
{
    // Both readings happen before the transaction, so a refused member number or age stops with
    // nothing written.
    if (!readMemberNumber(d) || !readAge(d))
        return Outcome::Stopped;
    const QString id = d.IdNum;
    // The writes work on a copy. The caller's data is replaced only when storeClaim reports no
    // stop, so a failed save leaves the entries untouched.
    EntryLegacyData work = d;
    if (const auto stopped = storeClaim(
            id, true,
            eachRunFrom(work, [&] {
                writeClaim(work, false);
                SaveFooterRemarks(id.trimmed(), work.txtFooter.trimmed());
                UpdateQualityObjective(work);
                if (site_.transmittalCategory)
                    UpdateTransmittalCategory(work, id);
            }),
            QStringLiteral("The claim was not saved. "), QStringLiteral("Error")))
        return *stopped;
    d = work;
    return Outcome::Saved;
}

// Stores the claim and then prints it; a stopped transaction returns before the printing. Unlike
// save, it updates neither the quality objective nor the transmittal category.
EntryLogic::Outcome EntryLegacyLogic::print(EntryLegacyData &d)
{
    if (!readMemberNumber(d) || !readAge(d))
        return Outcome::Stopped;
    const QString id = d.IdNum;
    const QString tid = id.trimmed();
    // The question of the unprinted list is asked before anything is written.
    const bool markPrinted = askUnprintedList(id);
    EntryLegacyData work = d;
    if (const auto stopped = storeClaim(
            tid, true,
            eachRunFrom(work, [&] {
                writeClaim(work, true);
                suite::ClaimLib().RecordClaimFormPrint(id, employeeCode());
                SaveFooterRemarks(tid, work.txtFooter.trimmed());
                // The question was answered earlier, but the mark is written with the other steps,
                // so it fails or holds together with them.
                if (markPrinted)
                    markForm2Printed(id);
            }),
            QStringLiteral("The claim was not saved and claim form 2 was not printed. "), QStringLiteral("Error")))
        return *stopped;
    d = work;

    // The paper and the maternity layout choose the print type (3 to 6); no doctor is hidden.
    EntryData choose = d;
    // These choices are set on a copy of the shared part only, so the caller's data keeps its own
    // values.
    choose.optHemo = FormSheet::First;
    choose.chkHideDoctor = 0;
    printForm2(tid, printChoice(choose));
    return Outcome::Printed;
}

} // namespace claims::entry
