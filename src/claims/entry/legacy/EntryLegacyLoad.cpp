// Opening and loading the legacy claim form 2 entry screen: the opening sequence, the pickers the
// clerk may change, and the doctors' loaders of the earliest forms.
#include "claims/entry/legacy/EntryLegacyLogic.h"

#include "claims/entry/doctors/DoctorPlacing.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"

namespace claims::entry {

namespace {

const QString kListDoctors = QStringLiteral("Medic_ListActualDoctor");

// A same-day stay counts 0 days; an out-patient prefill leaves the days, the employer number and
// the member's names alone; an in-patient prefill takes the claim's membership type; a code of the
// medical records without a diagnosis line joins the line above.
EntryLoadRules legacyLoadRules()
{
    EntryLoadRules r;
    r.sameDayCountsOneDay = false;
    r.prefillVisitDays = false;
    r.prefillInPatientMemberType = true;
    r.prefillVisitEmployerNumber = false;
    r.prefillHemodialysisDiagnosis = false;
    r.historyCodes = historyCodeJoinsRowAbove;
    return r;
}

} // namespace

EntryLegacyLogic::EntryLegacyLogic(db::Connection &connection, const EntrySiteRules &site)
    : EntryLogic(connection, site, legacyLoadRules())
{
}

const shared::DoctorGridLayout &EntryLegacyLogic::doctorGrid() const
{
    return shared::legacyDoctorGrid();
}

void EntryLegacyLogic::layoutDiagnosisGrid(EntryData &d) { layoutDiagnosisModel(d, 20, 5); }

void EntryLegacyLogic::load(EntryLegacyData &d)
{
    const auto &s = shared::hospital();
    const QString id = d.IdNum;
    unplaced_.clear();

    prepareChargeWorkRows(d);

    d.WithICDFromText = false;
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    d.geCharges.setTextMatrix(6, 0, QStringLiteral("TOTAL"));
    DoctorsGrid_Init(d.geDoctors);
    loadMemberTypes(d);
    d.cmdMedDiagEnabled = GetDiagnosis(id);
    LoadInfo(d);
    recomputeCharges(d, site_);
    d.chkFiled = shared::IsClaimFiled(id);
    d.txtFooter = GetFooterRemarks(id);
    LoadAdmMedicareType(d);
    d.chkCashMedsVisible = s.isAllowCashMeds;
    loadTransmittalCategory(d);
    d.memberNumberAsLoaded = d.txtMemNumber;
    tellUnplaced();
}

void EntryLegacyLogic::LoadInfo(EntryLegacyData &d)
{
    const bool outPatient = d.IdNum.trimmed().endsWith(QLatin1Char('B'));
    // An admission's dates come from the admission; a visit's the clerk may change.
    d.dtpAdmEnabled = outPatient;
    d.dtpDcrEnabled = outPatient;
    d.dpAdmTimeEnabled = outPatient;
    d.dpDcrTimeEnabled = site_.earlyDischargeTimeEditable;
    if (suite::ClaimLib().Open(d.IdNum))
        loadStoredClaim(d, outPatient);
    else
        loadNewClaim(d, outPatient);
}

void EntryLegacyLogic::loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec)
{
    if (!outPatient && db_.call(kListDoctors, {d.IdNum}).isEmpty())
        attendingDoctorFallback(d, rec);
    else
        loadComputedDoctors(d, outPatient);
}

void EntryLegacyLogic::loadComputedDoctors(EntryData &d, bool outPatient)
{
    if (outPatient)
        fillPlacedDoctors(d, QStringLiteral("Medicare..Medic_ListActualDoctor"), doctors::legacyVisitPlacing(), false);
    else
        fillPlacedDoctors(d, kListDoctors, doctors::legacyPlacing(), true);
}

void EntryLegacyLogic::LoadDoctorInfo(EntryData &d)
{
    unplaced_.clear();
    fillPlacedDoctors(d, kListDoctors, doctors::legacyPlacing(), true);
    tellUnplaced();
}

} // namespace claims::entry
