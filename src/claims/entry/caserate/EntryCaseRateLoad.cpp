// Opening and loading the case-rate era's claim form 2 entry screen: the opening sequence, the
// load cases' era parts (date pickers, doctors), the package lists and the doctors' loaders.
#include "claims/entry/caserate/EntryCaseRateLogic.h"

#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorPlacing.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/lookups/Lookups.h"

namespace claims::entry {

namespace {


// The stored and prefill loads of this era: a same-day stay counts 0 days, an out-patient
// prefill leaves the days empty, and a prefill takes the membership type and the employer number
// for both patient types.
EntryLoadRules caseRateLoadRules()
{
    EntryLoadRules r;
    r.sameDayCountsOneDay = false;
    r.prefillVisitDays = false;
    r.prefillInPatientMemberType = true;
    r.prefillVisitEmployerNumber = true;
    return r;
}

} // namespace

EntryCaseRateLogic::EntryCaseRateLogic(db::Connection &connection, const EntrySiteRules &site)
    : EntryLogic(connection, site, caseRateLoadRules())
{
}

const shared::DoctorGridLayout &EntryCaseRateLogic::doctorGrid() const
{
    return shared::caseRateDoctorGrid();
}

// ---------------------------------------------------------------------------------------------
// Grid layouts

void EntryCaseRateLogic::layoutDiagnosisGrid(EntryData &d) { layoutDiagnosisModel(d, 30, 25); }

// ---------------------------------------------------------------------------------------------
// The opening sequence

void EntryCaseRateLogic::load(EntryCaseRateData &d)
{
    const auto &s = shared::hospital();
    const QString id = d.IdNum;
    const QString trimmed = id.trimmed();
    // The list is emptied before any doctor is placed and told once by tellUnplaced at the end, so
    // the message covers this opening alone.
    unplaced_.clear();

    // While this setting is on, the tracking number option is forced on and locked, so the clerk
    // cannot clear it.
    if (s.ActivatePhase1_2) {
        d.chkprintTrackingNumberForm2 = true;
        d.chkprintTrackingNumberForm2Enabled = false;
        d.phase12 = true;
        d.lblTrackingNumberVisible = true;
    }
    prepareChargeWorkRows(d);

    d.WithICDFromText = false;
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    DoctorsGrid_Init(d.geDoctors);

    loadMemberTypes(d);

    d.cmdMedDiagEnabled = GetDiagnosis(id);
    // The list has to be filled before LoadPackageByID, which finds the claim's position by
    // searching packageIds; with an empty list the position would be -1.
    LoadPackageList(d);
    // Comes before LoadInfo, which reads the package id to choose the caption of the charges
    // total.
    LoadPackageByID(d, shared::GetPackageID(trimmed));
    LoadInfo(d, id);
    // Run for the case frame: a position of -1 leaves the package id and name untouched, and the
    // admission date test is still made.
    cmbpackage_Click(d, d.packageIndex[CaseRate::First]);
    LoadPayOrService(d);
    d.chkFiled = shared::IsClaimFiled(id);
    d.txtFooter = GetFooterRemarks(id);
    LoadAdmMedicareType(d);
    d.chkCashMedsVisible = s.isAllowCashMeds;
    loadTransmittalCategory(d);
    d.fraPayOrServiceVisible = site_.payOrService;
    // Checks the days only after the claim or the prefill has filled them; earlier, a blank box
    // would be reported for a claim that has days.
    ValidateEntries(d);
    // Taken last, once loading has finished, so that it holds the number the screen opens with.
    d.memberNumberAsLoaded = d.txtMemNumber;
    tellUnplaced();
}

void EntryCaseRateLogic::LoadInfo(EntryCaseRateData &d, const QString &idNum)
{
    // Row 6 is the total row of the charges grid. It reads "Benefit Package" only at a site with
    // that setting and for a package other than "1"; an empty package id also counts as other than
    // "1".
    d.geCharges.setTextMatrix(6, 0, site_.benefitPackageTotal && d.cmbPackageID[CaseRate::First] != QLatin1String("1")
                                        ? QStringLiteral("Benefit Package")
                                        : QStringLiteral("TOTAL"));
    // The number's last letter tells the patient type: "12345B" is an out-patient, "12345" an
    // in-patient. Trimming matters, because a padded "12345B " would otherwise pass as an
    // in-patient. The test is case-sensitive.
    const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'));
    // Which date and time pickers the clerk may change, before the claim is opened.
    if (!outPatient) {
        d.dtpAdmEnabled = false;
        d.dpAdmTimeEnabled = site_.admissionTimeEditable;
        d.dtpDcrEnabled = site_.inPatientDischargeEditable;
        d.dpDcrTimeEnabled = site_.inPatientDischargeEditable;
    } else {
        d.dtpAdmEnabled = true;
        d.dpAdmTimeEnabled = true;
        d.dtpDcrEnabled = true;
        // The discharge time of a visit needs both the site's setting and an ER tag; the tag is
        // looked up only when the setting is on.
        d.dpDcrTimeEnabled = site_.visitDischargeTimeWithEr && !shared::GetERTag(idNum).isEmpty();
    }
    // A claim that opens is loaded as stored; otherwise the screen is prefilled as a new claim.
    if (suite::ClaimLib().Open(d.IdNum))
        loadStoredClaim(d, outPatient);
    else
        loadNewClaim(d, outPatient);
}

// ---------------------------------------------------------------------------------------------
// Case-rate packages

void EntryCaseRateLogic::LoadPackageList(EntryData &d)
{
    // Names and ids are parallel lists: position n in one belongs to position n in the other, so
    // they are cleared and filled together. A package without a name is listed as "1".
    d.packageNames[CaseRate::First].clear();
    d.packageIds[CaseRate::First].clear();
    // In the order the table gives them, as the list has always shown them.
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID FROM Medicare..tbMedPackage WHERE Status = 1"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        d.packageIds[CaseRate::First] << rs.text(QStringLiteral("PackageID"));
        d.packageNames[CaseRate::First] << rs.text(QStringLiteral("Package"));
    }
}

void EntryCaseRateLogic::LoadPackageByID(EntryCaseRateData &d, const QString &packageId)
{
    const QString id = packageId.trimmed();
    // Status = 1 is the same condition LoadPackageList uses, so a package switched off since the
    // claim was made comes back as no row.
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID, COALESCE(Amount,0) AS Amount, "
                                               "COALESCE(PF,0) AS PF FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                                {id});
    if (rs.isEmpty()) {
        // A package no longer listed stays the claim's until the clerk chooses another: the
        // save must not empty it.
        d.cmbPackageID[CaseRate::First] = id;
        d.cmbpackage[CaseRate::First].clear();
        // No list position is selected, and the two package totals are left as they were, since
        // there is no row to take them from.
        d.packageIndex[CaseRate::First] = -1;
        return;
    }
    d.cmbPackageID[CaseRate::First] = rs.text(QStringLiteral("PackageID"));
    d.cmbpackage[CaseRate::First] = rs.text(QStringLiteral("Package"));
    d.cmbTotalPF = rs.money(QStringLiteral("PF")).plainText();
    d.cmbTotalMedicare = rs.money(QStringLiteral("Amount")).plainText();
    // The position is looked up in the list filled earlier: with ids "1", "5", "9" the package "5"
    // gets 1. An id that is not in the list gets -1.
    d.packageIndex[CaseRate::First] = int(d.packageIds[CaseRate::First].indexOf(d.cmbPackageID[CaseRate::First]));
}

void EntryCaseRateLogic::cmbpackage_Click(EntryData &d, int index)
{
    const int k = CaseRate::First;
    // Any position outside the list, -1 included, keeps the present package; only the case frame
    // below can still change.
    if (index >= 0 && index < d.packageIds[k].size()) {
        d.packageIndex[k] = index;
        d.cmbPackageID[k] = d.packageIds[k][index];
        d.cmbpackage[k] = d.packageNames[k][index];
    }
    const QDate admission = shared::parseDate(shared::GetAdmissionDate(d.IdNum));
    const QDateTime benefits = shared::hospital().BenefitsImplementationDate;
    // Without an admission date the case type stays as the claim has it.
    if (!admission.isValid() || !benefits.isValid() || admission <= benefits.date())
        return;
    d.fraCaseEnabled = d.cmbPackageID[k] == QLatin1String("1");
}

// ---------------------------------------------------------------------------------------------
// Doctors

void EntryCaseRateLogic::loadStoredSpecialists(EntryData &d)
{
    LoadActualDoctors(d);
}

void EntryCaseRateLogic::LoadActualDoctors(EntryData &d)
{
    doctors::FixedDoctorsGrid::loadCardiologistRows(db_, d.IdNum, d.geDoctors, doctors::doctorLookup(), shared::caseRateDoctorGrid());
}

void EntryCaseRateLogic::loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec)
{
    // Only an in-patient is tested for doctor lines; when the procedure gives none, the registry
    // record supplies the attending doctor. An out-patient goes straight to the computed doctors,
    // even when there are none.
    if (!outPatient && db_.call(QStringLiteral("Medic_ListActualDoctor"), {d.IdNum}).isEmpty())
        attendingDoctorFallback(d, rec);
    else
        loadComputedDoctors(d, outPatient);
}

void EntryCaseRateLogic::loadComputedDoctors(EntryData &d, bool outPatient)
{
    // Each patient type has its own procedure and placing rules, so a change to the visit placing
    // does not touch in-patients.
    if (outPatient)
        fillPlacedDoctors(d, QStringLiteral("Medicare..Medic_ListActualDoctor"), doctors::caseRateVisitPlacing(), false);
    else
        fillPlacedDoctors(d, QStringLiteral("Medic_ListActualDoctor"), doctors::caseRatePrefillPlacing(), true);
}

void EntryCaseRateLogic::LoadDoctorInfo(EntryData &d)
{
    // Doctors left over from the opening or an earlier order are dropped first, so the message
    // names only those this order could not place.
    unplaced_.clear();
    fillPlacedDoctors(d, QStringLiteral("Medic_ListActualDoctor"), doctors::caseRateOrderPlacing(), true);
    tellUnplaced();
}

void EntryCaseRateLogic::cmbType_Click(EntryData &d, const QString &typeText) const
{
    // Sites without the transmittal category keep their caption whatever type is chosen.
    if (site_.transmittalCategory)
        captionTransmittalCategory(d, typeText);
}


} // namespace claims::entry
