// Opening and loading the case-rate era's claim form 2 entry screen: the opening sequence, the
// load cases' era parts (date pickers, doctors), the package lists and the doctors' loaders.
#include "claims/entry/caserate/EntryCaseRateLogic.h"

#include "claims/entry/doctors/DoctorLookup.h"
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

const QString kDxHeader = QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code");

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

bool isPhysicianRow(int row) { return row == 1 || row == 5 || row == 9 || row == 13; }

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

void EntryCaseRateLogic::layoutDiagnosisGrid(EntryData &d)
{
    ui::GridModel &g = d.geDx;
    g = ui::GridModel();
    g.setCols(3);
    g.setRows(30);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setFormatString(kDxHeader);
    for (int r = 1; r <= 25; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    g.SetColumnMaxLength(1, 250);
    g.SetColumnMaxLength(2, 20);
}

void EntryCaseRateLogic::DoctorsGrid_Init(ui::GridModel &g)
{
    g = ui::GridModel();
    doctors::FixedDoctorsGrid::init(g, shared::hospital().IsAllowShowPerformedDate, doctors::FixedDoctorsGrid::kGridWidth,
                                    shared::caseRateDoctorGrid());
}

// ---------------------------------------------------------------------------------------------
// The opening sequence

void EntryCaseRateLogic::load(EntryCaseRateData &d)
{
    const auto &s = shared::hospital();
    const QString id = d.IdNum;
    const QString trimmed = id.trimmed();
    unplaced_.clear();

    if (s.ActivatePhase1_2) {
        d.chkprintTrackingNumberForm2 = true;
        d.chkprintTrackingNumberForm2Enabled = false;
        d.phase12 = true;
        d.lblTrackingNumberVisible = true;
    }
    d.claimUserId = shared::GetClaimUserID(id);
    // Work rows of the charges printouts for this claim and its encoder.
    db_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {id, d.claimUserId});
    db_.call(shared::isNumericText(id) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                                       : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
             {id, d.claimUserId});

    d.WithICDFromText = false;
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    DoctorsGrid_Init(d.geDoctors);

    loadMemberTypes(d);

    d.cmdMedDiagEnabled = GetDiagnosis(id);
    LoadPackageList(d);
    LoadPackageByID(d, shared::GetPackageID(trimmed));
    LoadInfo(d, id);
    cmbpackage_Click(d, d.packageIndex[CaseRate::First]);
    LoadPayOrService(d);
    d.chkFiled = shared::IsClaimFiled(id);
    d.txtFooter = GetFooterRemarks(id);
    LoadAdmMedicareType(d);
    d.chkCashMedsVisible = s.isAllowCashMeds;
    d.fraTransVisible = false;
    if (site_.transmittalCategory) {
        Medic_GetTransmittalCategory(d, trimmed, d.cmbTypeText.trimmed());
        d.fraTransVisible = true;
    }
    d.fraPayOrServiceVisible = site_.payOrService;
    ValidateEntries(d);
    tellUnplaced();
}

void EntryCaseRateLogic::LoadInfo(EntryCaseRateData &d, const QString &idNum)
{
    d.geCharges.setTextMatrix(6, 0, site_.benefitPackageTotal && d.cmbPackageID[CaseRate::First] != QLatin1String("1")
                                        ? QStringLiteral("Benefit Package")
                                        : QStringLiteral("TOTAL"));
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
        d.dpDcrTimeEnabled = site_.visitDischargeTimeWithEr && !shared::GetERTag(idNum).isEmpty();
    }
    if (suite::ClaimLib().Open(d.IdNum))
        loadStoredClaim(d, outPatient);
    else
        loadNewClaim(d, outPatient);
}

// ---------------------------------------------------------------------------------------------
// Case-rate packages

void EntryCaseRateLogic::LoadPackageList(EntryData &d)
{
    d.packageNames[CaseRate::First].clear();
    d.packageIds[CaseRate::First].clear();
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID FROM Medicare..tbMedPackage "
                                               "WHERE Status = 1 ORDER BY Package, PackageID"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        d.packageIds[CaseRate::First] << rs.text(QStringLiteral("PackageID"));
        d.packageNames[CaseRate::First] << rs.text(QStringLiteral("Package"));
    }
}

void EntryCaseRateLogic::LoadPackageByID(EntryCaseRateData &d, const QString &packageId)
{
    const QString id = packageId.trimmed();
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID, COALESCE(Amount,0) AS Amount, "
                                               "COALESCE(PF,0) AS PF FROM Medicare..tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                                {id});
    if (rs.isEmpty()) {
        // A package no longer listed stays the claim's until the clerk chooses another: the
        // save must not empty it.
        d.cmbPackageID[CaseRate::First] = id;
        d.cmbpackage[CaseRate::First].clear();
        d.packageIndex[CaseRate::First] = -1;
        return;
    }
    d.cmbPackageID[CaseRate::First] = rs.text(QStringLiteral("PackageID"));
    d.cmbpackage[CaseRate::First] = rs.text(QStringLiteral("Package"));
    d.cmbTotalPF = rs.money(QStringLiteral("PF")).plainText();
    d.cmbTotalMedicare = rs.money(QStringLiteral("Amount")).plainText();
    d.packageIndex[CaseRate::First] = int(d.packageIds[CaseRate::First].indexOf(d.cmbPackageID[CaseRate::First]));
}

void EntryCaseRateLogic::cmbpackage_Click(EntryData &d, int index)
{
    const int k = CaseRate::First;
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
    if (outPatient) {
        fillPlacedDoctors(d, QStringLiteral("Medicare..Medic_ListActualDoctor"), doctors::caseRateVisitPlacing(), false);
        return;
    }
    if (db_.call(QStringLiteral("Medic_ListActualDoctor"), {d.IdNum}).isEmpty())
        attendingDoctorFallback(d, rec);
    else
        fillPlacedDoctors(d, QStringLiteral("Medic_ListActualDoctor"), doctors::caseRatePrefillPlacing(), true);
}

void EntryCaseRateLogic::LoadDoctorInfo(EntryData &d)
{
    unplaced_.clear();
    fillPlacedDoctors(d, QStringLiteral("Medic_ListActualDoctor"), doctors::caseRateOrderPlacing(), true);
    tellUnplaced();
}

void EntryCaseRateLogic::fillPlacedDoctors(EntryData &d, const QString &procedure, const QVector<doctors::PlacingRule> &rules,
                                           bool physicianServices)
{
    ui::GridModel &g = d.geDoctors;
    db::Recordset lines = db_.call(procedure, {d.IdNum});
    doctors::DoctorPlacing placing(rules);
    suite::DoctorLibrary &master = suite::DoctorLib();
    auto amount = [&](int row, int col) { return shared::Money::readOrZero(g.TextMatrix(row, col)); };
    for (lines.MoveFirst(); !lines.eof(); lines.MoveNext()) {
        const QString type = lines.text(QStringLiteral("DocType")).trimmed();
        const QString doctorId = lines.text(QStringLiteral("DoctorID")).trimmed();
        const int row = placing.place(type);
        if (row < 0)
            continue;
        if (row == 0) {
            // No row of this type and rank: never written over another doctor's row.
            unplaced_ << QStringLiteral("%1 (%2)").arg(doctorId, type);
            continue;
        }
        if (!master.FindDoctor(doctorId))
            continue;
        g.setTextMatrix(row, 1, master.DoctorCode());
        g.setTextMatrix(row, 2, master.DoctorName());
        const QString code = g.TextMatrix(row, 1).trimmed();
        g.setTextMatrix(row, 3, shared::GetDoctorPF(d.IdNum, code, 1).text());
        if (amount(row, 4).isZero())
            g.setTextMatrix(row, 4, shared::GetDoctorPF(d.IdNum, code, 2).text());
        g.setTextMatrix(row, 5, (amount(row, 3) - amount(row, 4)).text());
        if (physicianServices && isPhysicianRow(row) && g.TextMatrix(row, 6).isEmpty()) {
            const QString span = d.dtpAdm.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + d.dtpDcr.toString(QStringLiteral("MM/dd/yyyy"));
            g.setTextMatrix(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + span : span);
        }
    }
}

void EntryCaseRateLogic::attendingDoctorFallback(EntryData &d, const suite::RegistryRecord &rec)
{
    const QString code = rec.AttendingDoctor1.code;
    if (code.isEmpty())
        return;
    ui::GridModel &g = d.geDoctors;
    const int row = 1;
    g.setTextMatrix(row, 1, code);
    g.setTextMatrix(row, 2, rec.AttendingDoctor1.CompleteName);
    g.setTextMatrix(row, 5, shared::GetDoctorPF(d.IdNum, code.trimmed(), 1).text());
    g.setTextMatrix(row, 3, (shared::Money::readOrZero(g.TextMatrix(row, 5)) + shared::Money::readOrZero(g.TextMatrix(row, 4))).text());
    if (site_.visitPeriod) {
        const bool confined = !rec.DischargeDate.isValid() || rec.DischargeDate.date().year() <= 1899;
        const QString end = confined ? now().date().toString(QStringLiteral("MM/dd/yyyy"))
                                     : parseDateTimeText(shared::DischargeDate).toString(QStringLiteral("MM/dd/yyyy"));
        g.setTextMatrix(row, 6, rec.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + end);
    } else {
        g.setTextMatrix(row, 6, QStringLiteral("Daily Visit"));
    }
}

void EntryCaseRateLogic::tellUnplaced()
{
    if (unplaced_.isEmpty())
        return;
    ui::Prompt::message(QStringLiteral("These doctors of the claim's computation have no row on the claim form and are not shown: %1. "
                                       "Please correct the doctor order of the claim's computation.")
                            .arg(unplaced_.join(QStringLiteral(", "))),
                        QStringLiteral("Message"), ui::Prompt::Icon::Information);
}

} // namespace claims::entry
