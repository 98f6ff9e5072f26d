// The direct filing screen's opening, load, save and prints over the eras' shared steps.
#include "claims/entry/direct/DirectEntryLogic.h"

#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"

#include <cmath>

namespace claims::entry {

namespace {

using direct::WaiverKind;

const QString kNew = QStringLiteral("NEW");
const QString kDxHeader = QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code");

// A direct filing counts a same-day stay as 0 days, shows five diagnosis lines, and takes from an
// admission or visit only the patient, the member and the dates: what the member files is his to
// enter.
EntryLoadRules directLoadRules()
{
    EntryLoadRules r;
    r.sameDayCountsOneDay = false;
    r.shownDiagnosisLines = 5;
    r.prefillPatientAndMemberOnly = true;
    return r;
}

int rounded(double twips) { return int(std::lround(twips)); }

} // namespace

DirectEntryLogic::DirectEntryLogic(db::Connection &connection, const EntrySiteRules &site) : EntryLogic(connection, site, directLoadRules()) {}

const shared::DoctorGridLayout &DirectEntryLogic::doctorGrid() const { return shared::directDoctorGrid(); }

// The direct filing has no doctor rows besides the claim object's, and its prefill leaves the
// doctors to the clerk.
void DirectEntryLogic::loadStoredSpecialists(EntryData &) {}
void DirectEntryLogic::loadPrefillDoctors(EntryData &, bool, const suite::RegistryRecord &) {}

// ---------------------------------------------------------------------------------------------
// Grids

void DirectEntryLogic::layoutDiagnosisGrid(EntryData &d)
{
    ui::GridModel &g = d.geDx;
    g = ui::GridModel();
    g.setCols(3);
    g.setRows(6);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setFormatString(kDxHeader);
    for (int r = 1; r <= 5; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    g.SetColumnMaxLength(1, 100);
    g.SetColumnMaxLength(2, 20);
}

void DirectEntryLogic::layoutDoctorsGrid(ui::GridModel &g)
{
    g = ui::GridModel();
    const int width = doctors::FixedDoctorsGrid::kGridWidth;
    doctors::FixedDoctorsGrid::init(g, false, width, shared::directDoctorGrid());
    // This screen's widths and lengths: w = W / 10, the services take what the others leave.
    const double w = width / 10.0;
    g.setColWidth(1, rounded(w));
    g.setColWidth(0, rounded(2 * w));
    g.setColWidth(2, rounded(4 * w - 275));
    for (int c = 3; c <= 5; ++c) {
        g.setColWidth(c, rounded(w));
        g.SetColumnMaxLength(c, 8);
    }
    g.setColWidth(6, rounded(width - 2 * w - 2 * w));
    g.setColWidth(7, 0);
    g.SetColumnMaxLength(1, 4);
    g.SetColumnMaxLength(6, 90);
    g.SetColumnMaxLength(7, 10);
}

// ---------------------------------------------------------------------------------------------
// Opening

void DirectEntryLogic::load(DirectEntryData &d)
{
    const QString id = d.IdNum.trimmed();
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    d.chargesRow1Locked = false; // room and board is open for every claim of this screen
    layoutDoctorsGrid(d.geDoctors);
    chooseWaiver(d, WaiverKind::Confinement);
    loadMemberTypes(d);
    d.cmdMedDiagEnabled = GetDiagnosis(id);
    d.fraPayOrServiceVisible = site_.payOrService;
    d.fraTransVisible = false;

    if (d.IdNum == kNew) {
        // A new filing starts from an empty claim, never from the last claim opened.
        suite::ClaimLib().clear();
        d.openedAsNew = true;
        d.txtPatInfo[PatInfo::AdmissionNo] = QStringLiteral(" NEW");
        d.txtPatInfo[PatInfo::HospitalNo] = QStringLiteral(" NEW");
        const QDateTime at = now();
        d.dtpAdm = d.dtpDcr = at;
        d.dpAdmTime = d.dpDcrTime = at.time();
        return;
    }
    LoadInfo(d);
    d.memberNumberAsLoaded = d.txtMemNumber;
    LoadAdmMedicareType(d);
    if (const std::optional<bool> tb = direct::LoadSaveTBDotsFlag(db_, id, QStringLiteral("A"))) {
        d.optTBDots = *tb ? YesNo::Yes : YesNo::No;
        d.tbDotsTabVisible = false;
    }
    loadTransmittalCategory(d);
    d.txtDirectReason = direct::loadReason(db_, id);
    d.waiverTabVisible = true;
    tellUnplaced();
}

void DirectEntryLogic::LoadInfo(DirectEntryData &d)
{
    const QString id = d.IdNum.trimmed();
    const bool outPatient = id.endsWith(QLatin1Char('B'));
    if (suite::ClaimLib().Open(id)) {
        loadStoredClaim(d, outPatient);
        return;
    }
    // Not stored: the object holds an empty claim of this number.
    suite::PatientRegistry &registry = suite::PatientInfo();
    registry.clsAdmission.OpenAdmission(id);
    if (registry.clsAdmission.Found) {
        loadNewClaim(d, false);
        return;
    }
    if (registry.clsOutPatient.OpenOutPatient(id)) {
        loadNewClaim(d, true);
        return;
    }
    // Nothing knows the number: a new filing, the number kept in its box for the clerk to keep
    // or correct.
    d.openedAsNew = true;
    d.txtPatInfo[PatInfo::AdmissionNo] = id;
    d.txtPatInfo[PatInfo::HospitalNo] = QStringLiteral(" NEW");
    const QDateTime at = now();
    d.dtpAdm = d.dtpDcr = at;
    d.dpAdmTime = d.dpDcrTime = at.time();
}

void DirectEntryLogic::chooseWaiver(DirectEntryData &d, WaiverKind kind)
{
    d.optWaiver = kind;
    d.waiverShape = direct::waiverTabShape(kind);
    const std::optional<direct::WaiverData> w = direct::LoadWaiverSessions(db_, d.IdNum, kind);
    if (!w)
        return;
    d.txtAmount = w->amount;
    d.txtExaminations = w->examinations;
    d.txtORNumber = w->orNumber;
    if (kind != WaiverKind::Confinement && w->confinement.isValid())
        d.dtTransaction = w->confinement;
}

// ---------------------------------------------------------------------------------------------
// Commands

bool DirectEntryLogic::readyToStore(DirectEntryData &d, std::optional<int> &days)
{
    if (d.openedAsNew) {
        const direct::NewNumber n = direct::numberForNewFiling(db_, d.txtPatInfo[PatInfo::AdmissionNo]);
        if (!n.ok()) {
            ui::Prompt::message(n.refusal, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
            return false;
        }
        d.IdNum = n.number;
        d.txtPatInfo[PatInfo::AdmissionNo] = n.number;
    }
    return readMemberNumber(d) && readAge(d) && readDays(d, days);
}

std::optional<EntryLogic::Outcome> DirectEntryLogic::store(DirectEntryData &d, Store what)
{
    DirectEntryData work = d;
    std::optional<int> days;
    if (!readyToStore(work, days))
        return Outcome::Refused;
    // " NEW" in Hospital No. marks a filing without one: it is never stored as a hospital number.
    QString &hospNum = work.txtPatInfo[PatInfo::HospitalNo];
    if (hospNum.trimmed() == kNew)
        hospNum.clear();
    const QString id = work.IdNum.trimmed();
    const QString failed = what == Store::Save    ? QStringLiteral("The claim was not saved. ")
                           : what == Store::Form2 ? QStringLiteral("The claim was not saved and claim form 2 was not printed. ")
                                                  : QStringLiteral("The claim was not saved and the waiver was not printed. ");
    // A new filing's number is its own; any other must still be known.
    if (const auto stopped = storeClaim(
            id, !work.openedAsNew,
            eachRunFrom(work, [&] {
                // A new filing is stored as a claim of its own number, from an empty claim;
                // one stored under that number meanwhile is never overwritten.
                if (work.openedAsNew && suite::ClaimLib().Open(id))
                    throw db::Error(QStringLiteral("Claim %1 was stored at another workstation meanwhile. Please enter another number in Admission No.").arg(id));
                LoadSaveInfo(work);
                suite::ClaimLib().Save();
                // Days the box shows as it opened (the calendar days of a filing without stored
                // days) are not stored.
                const bool sameDays = work.asLoaded && work.txtDays.trimmed() == work.asLoaded->txtDays.trimmed();
                direct::saveParticulars(db_, id, {work.txtDirectReason, work.optTBDots == YesNo::Yes, sameDays ? std::nullopt : days, suite::ClaimLib().PatientName()});
                if (what == Store::Form2)
                    suite::ClaimLib().RecordClaimFormPrint(id, employeeCode());
                if (site_.transmittalCategory && what != Store::Waiver)
                    UpdateTransmittalCategory(work, id);
            }),
            failed, QStringLiteral("Error")))
        return stopped;
    work.openedAsNew = false;
    d = work;
    return std::nullopt;
}

EntryLogic::Outcome DirectEntryLogic::save(DirectEntryData &d)
{
    if (const auto stopped = store(d, Store::Save))
        return *stopped;
    return Outcome::Saved;
}

EntryLogic::Outcome DirectEntryLogic::printForm2(DirectEntryData &d)
{
    if (const auto stopped = store(d, Store::Form2))
        return *stopped;
    QVector<QDate> dates;
    for (const direct::TransactionDate &t : d.lstTransDates)
        dates << t.date;
    claims::printing::SetForm2Payee(d.optDC == Payee::Chief ? QStringLiteral("Pay to the Chief") : QStringLiteral("Pay to the Doctor"));
    claims::printing::SetForm2PayOption(d.optPS == PayOrService::Service ? QStringLiteral("Service") : QStringLiteral("Pay"));
    claims::printing::SetForm2TransactionDates(direct::transactionDatesText(dates));
    const bool prePrinted = d.OptPrint == FormPaper::PrePrinted;
    claims::printing::PrePrintedForm = prePrinted;
    const int type = direct::form2PrintType(prePrinted, d.optTBDots == YesNo::Yes);
    EntryLogic::printForm2(d.IdNum, type, false);
    return Outcome::Printed;
}

EntryLogic::Outcome DirectEntryLogic::printWaiver(DirectEntryData &d)
{
    direct::WaiverEntries e;
    e.kind = d.optWaiver;
    e.singleOR = d.singleOR;
    e.amountText = d.txtAmount;
    e.orNumber = d.txtORNumber;
    e.examinations = d.txtExaminations;
    for (const direct::TransactionDate &t : d.lstTransDates)
        e.dates << t.date;
    e.admitted = d.dtpAdm.date();
    e.discharged = d.dtpDcr.date();
    e.idNum = d.IdNum;
    // The amount is checked before anything is stored (ui::InputRefused).
    direct::waiverRequest(e, site_.confinementWaiverOnly);
    d.WaiverSessionDates = direct::transactionDatesText(e.dates);
    if (const auto stopped = store(d, Store::Waiver))
        return *stopped;
    e.idNum = d.IdNum; // a new filing's own number once stored
    const reports::ReportRequest request = direct::waiverRequest(e, site_.confinementWaiverOnly);
    if (showReport)
        showReport(request);
    return Outcome::Printed;
}

} // namespace claims::entry
