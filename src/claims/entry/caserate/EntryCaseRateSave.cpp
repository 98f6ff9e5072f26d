// Validating, saving and printing the case-rate era's claim form 2 entry screen, and its own
// savers (diagnoses 6 to 20, physicians 3 and 4, the cardiologists).
#include "claims/entry/caserate/EntryCaseRateLogic.h"

#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/lookups/Lookups.h"

#include <QSettings>

namespace claims::entry {

void EntryCaseRateLogic::ValidateEntries(EntryCaseRateData &d)
{
    // The flag is set afresh on each call, so a corrected box passes the next check.
    // InvalidFieldLabel is written only on failure, so read it only when EntriesValid is false.
    // Spaces count as blank, while "0" passes here.
    d.EntriesValid = true;
    if (d.txtDays.trimmed().isEmpty()) {
        d.EntriesValid = false;
        d.InvalidFieldLabel = QStringLiteral("(Confinement Days)");
    }
}

bool EntryCaseRateLogic::checkMemberAndTrackingNumber(EntryCaseRateData &d)
{
    // Checked again here because the clerk may have changed the days since the screen was opened.
    ValidateEntries(d);
    if (!d.EntriesValid) {
        ui::Prompt::message(QStringLiteral("Please check ") + d.InvalidFieldLabel + QLatin1Char('!'), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    return requestTrackingNumber(d);
}

bool EntryCaseRateLogic::IsTransmitted(const QString &idNum)
{
    // The unset date is no transmittal date.
    db::Recordset rs = db_.open(QStringLiteral("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ? AND TransDate IS NOT NULL"), {idNum});
    // The query drops only null dates; a stored date that stands for "unset" is passed over here,
    // and the first real date settles the answer.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        if (!shared::isEmptyDate(rs.toDate(QStringLiteral("TransDate"))))
            return true;
    return false;
}

bool EntryCaseRateLogic::verified(const QString &remarks)
{
    // The hook is tested before the call because a caller without a window may not have set one.
    if (shared::hospital().isAllowUserVerification && hooks_.verifyUser)
        hooks_.verifyUser(remarks);
    // The answer is the session's flag, not a result of the hook; when no verification is asked,
    // the flag as it stands decides.
    return shared::session().UserValidated;
}

QString EntryCaseRateLogic::clearanceRemarkCode(OptionIndex option)
{
    // The order must match ClearanceRemark, because the option is the index: Pdaf is 2 and gives
    // "D". An option outside the enum, such as -1 for no choice, gives an empty text.
    static const char codes[] = {'P', 'H', 'D', 'C', 'O'};
    return option >= 0 && option < ClearanceRemark::Count ? QString(QLatin1Char(codes[option])) : QString();
}

bool EntryCaseRateLogic::asksClearanceRemark(const EntryCaseRateData &d) const
{
    return shared::HasHemoNumber(d.IdNum);
}

// ---------------------------------------------------------------------------------------------
// Savers of the era

void EntryCaseRateLogic::SaveDiagnosis(const EntryData &d)
{
    saveDiagnosisTexts(d.IdNum.trimmed(), d.geDx);
}

void EntryCaseRateLogic::SavePhysician(const EntryData &d)
{
    doctors::FixedDoctorsGrid::saveRoleRows(db_, d.IdNum, d.geDoctors, QStringLiteral("P"), shared::caseRateDoctorGrid());
}

void EntryCaseRateLogic::SavePackage(const EntryData &d)
{
    // A computed claim's case rate is its computation's (the list is shut): only a claim not
    // computed keeps the clerk's choice for its computation to start from.
    if (d.chargesFollowComputation)
        return;
    // A blank package id is stored as an empty text, not as null.
    db_.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET PackageID = ? WHERE IDNum = ?"),
                {d.cmbPackageID[CaseRate::First].trimmed(), d.IdNum.trimmed()});
}

void EntryCaseRateLogic::SaveCardiologist(const EntryData &d)
{
    doctors::FixedDoctorsGrid::saveRoleRows(db_, d.IdNum, d.geDoctors, QStringLiteral("C"), shared::caseRateDoctorGrid());
}

// ---------------------------------------------------------------------------------------------
// Commands

EntryLogic::Outcome EntryCaseRateLogic::save(EntryCaseRateData &d)
{
    // Verification comes before any check or write, and a refusal is reported as Refused so that
    // the caller can tell it from entries that stopped the save.
    if (!verified(QStringLiteral("Save CF2")))
        return Outcome::Refused;
    ValidateEntries(d);
    if (!d.EntriesValid) {
        ui::Prompt::message(QStringLiteral("Unable to save. Please check ") + d.InvalidFieldLabel + QLatin1Char('!'), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return Outcome::Stopped;
    }
    // An age below 0 and days that are no count ("1.5") are refused, never stored as another number.
    std::optional<int> days;
    // The reads run from left to right and stop at the first that fails. The days are kept as a
    // number in `days` for savePatientDays, so the text is not read again during the save.
    if (!readMemberNumber(d) || !readAge(d) || !readDays(d, days))
        return Outcome::Stopped;
    const QString id = d.IdNum;
    const QString tid = id.trimmed();
    // The savers change this copy, not the screen's data, so a save that stops leaves d without
    // their changes.
    EntryCaseRateData work = d;
    // A returned outcome means that the store stopped, and it is passed on as it is; an empty one
    // means that everything was written.
    if (const auto stopped = storeClaim(
            tid, true,
            eachRunFrom(work, [&] {
                LoadSaveInfo(work);
                suite::ClaimLib().Save();
                SaveDiagnosis(work);
                SavePhysician(work);
                SaveCardiologist(work);
                SaveFooterRemarks(tid, work.txtFooter.trimmed());
                UpdateQualityObjective(work);
                saveCashMedsAndCodes(work);
                SavePackage(work);
                savePatientDays(work, days);
                if (site_.transmittalCategory)
                    UpdateTransmittalCategory(work, id);
            }),
            QStringLiteral("The claim was not saved. "), QStringLiteral("Error")))
        return *stopped;
    // Reached only after a complete store, so the screen takes over what the savers changed.
    d = work;
    return Outcome::Saved;
}

EntryLogic::Outcome EntryCaseRateLogic::print(EntryCaseRateData &d)
{
    std::optional<int> days;
    // Unlike save, this does not call verified or ValidateEntries; the caller verifies first, and
    // only the number, age and days are read here.
    if (!readMemberNumber(d) || !readAge(d) || !readDays(d, days))
        return Outcome::Stopped;
    const QString id = d.IdNum;
    const QString tid = id.trimmed();
    // The question of the unprinted list is asked before anything is written.
    const bool markPrinted = askUnprintedList(id);
    EntryCaseRateData work = d;
    // Taken before the store and used after it, so the form is printed with the choice made when
    // the command began.
    const PrintChoice choice = printChoice(work);
    if (const auto stopped = storeClaim(
            tid, true,
            eachRunFrom(work, [&] {
                LoadSaveInfo(work);
                suite::ClaimLib().Save();
                SavePhysician(work);
                SaveDiagnosis(work);
                SaveCardiologist(work);
                saveCashMedsAndCodes(work);
                // The print is recorded together with the claim's writes, so a store that fails
                // leaves no record of a print that did not happen.
                suite::ClaimLib().RecordClaimFormPrint(id, employeeCode());
                SaveFooterRemarks(tid, work.txtFooter.trimmed());
                SavePackage(work);
                savePatientDays(work, days);
                if (markPrinted)
                    markForm2Printed(id);
            }),
            QStringLiteral("The claim was not saved and claim form 2 was not printed. "), QString()))
        return *stopped;
    d = work;

    // The payee and pay option are handed to the printing code before printForm2 runs, and are
    // taken from d after the store has succeeded.
    claims::printing::SetForm2Payee(d.optDC == Payee::Doctor ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief"));
    claims::printing::SetForm2PayOption(d.optPS == PayOrService::Pay ? QStringLiteral("Pay") : QStringLiteral("Service"));
    // The choice is remembered as "1" or "0" in the application's settings, outside the database,
    // and only when the claim was stored.
    QSettings().setValue(QStringLiteral("printTrackingNumberForm2"), d.chkprintTrackingNumberForm2 ? QStringLiteral("1") : QStringLiteral("0"));
    // Printing starts after storeClaim has returned, so the claim is already stored when the form
    // is produced.
    printForm2(tid, choice);
    return Outcome::Printed;
}

} // namespace claims::entry
