// Loading a claim into the claim form 2 entry screen: the load sequence, the stored in-patient,
// stored out-patient and new-claim paths, and the side records read at load.
#include "claims/entry/EntryACRLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "shared/lookups/Lookups.h"

#include <array>

namespace claims::entry {

namespace {

const QString kDxHeader = QStringLiteral(
    "<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation |<Left |<Right |<Both |<NONE");
const QString kChargesHeader = QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
const QString kDoctorsHeader = QStringLiteral(
    "<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");

bool isWholeNumber(const QString &text) { return shared::isNumericText(text); }

bool lastIsDigit(const QString &text)
{
    return !text.isEmpty() && text.back().isDigit();
}

QString mdy(const QDateTime &v)
{
    return v.isValid() ? v.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Columns 1 to 3 (actual, insurer's or hospital's, patient's) of the charges grid's first `rows`
// rows.
void putChargeColumns(ui::GridModel &g, int rows, const shared::Money *col1, const shared::Money *col2, const shared::Money *col3)
{
    for (int r = 1; r <= rows; ++r) {
        g.setTextMatrix(r, 1, col1[r - 1].text());
        g.setTextMatrix(r, 2, col2[r - 1].text());
        g.setTextMatrix(r, 3, col3[r - 1].text());
    }
}

// A saved benefit computation's four categories into the charges grid.
void putComputation(ui::GridModel &g, const suite::BenefitComputation &c)
{
    const shared::Money col1[] = {c.ActualRoomBoard, c.ActualDrugs, c.ActualXrayLabOthers, c.ActualOperatingRoom};
    const shared::Money col2[] = {c.PhilHealthRoomBoard, c.PhilHealthDrugs, c.PhilHealthXrayLabOthers, c.PhilHealthOperatingRoom};
    const shared::Money col3[] = {c.PatientRoomBoard, c.PatientDrugs, c.PatientXrayLabOthers, c.PatientOperatingRoom};
    putChargeColumns(g, 4, col1, col2, col3);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Grid layouts

void EntryACRLogic::layoutDiagnosisGrid(EntryACRData &d)
{
    ui::GridModel &g = d.geDx;
    g = ui::GridModel();
    g.setCols(9);
    g.setRows(30);
    g.setFormatString(kDxHeader);
    for (int r = 1; r <= 25; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

void EntryACRLogic::layoutChargesGrid(EntryACRData &d)
{
    ui::GridModel &g = d.geCharges;
    g = ui::GridModel();
    g.setCols(4);
    g.setRows(7);
    g.setFormatString(kChargesHeader);
    const char *labels[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others", "d. O.R. Fee",
                            "e. Meds bought & Lab performed outside hosp. during conf'nt"};
    for (int r = 1; r <= 5; ++r)
        g.setTextMatrix(r, 0, QString::fromLatin1(labels[r - 1]));
    d.chargesRow1Locked = !isWholeNumber(d.IdNum);
}

void EntryACRLogic::DoctorsGrid_Init(ui::GridModel &g)
{
    g = ui::GridModel();
    g.setCols(8);
    g.setRows(25);
    g.setFormatString(kDoctorsHeader);
    const char *roles[] = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist", "Obstetrician", "Pediatrician"};
    for (int rank = 1; rank <= 4; ++rank)
        for (int k = 0; k < 6; ++k) {
            QString label = QStringLiteral("%1 %2").arg(QString::fromLatin1(roles[k])).arg(rank);
            if (k == 1)
                label += QLatin1Char(' '); // "Surgeon 1 " as the layout writes it
            g.setTextMatrix(6 * (rank - 1) + k + 1, 0, label);
        }
}

// ---------------------------------------------------------------------------------------------
// The load sequence

void EntryACRLogic::load(EntryACRData &d)
{
    const auto &s = shared::hospital();
    const QString id = d.IdNum;
    const QString trimmed = id.trimmed();

    if (s.ActivatePhase1_2) {
        d.chkprintTrackingNumberForm2 = true;
        d.chkprintTrackingNumberForm2Enabled = false;
        d.phase12 = true;
    }
    d.claimUserId = shared::GetClaimUserID(id);
    GetICDRVSInfo(d);
    GetCaseRate(d, trimmed);

    // Work rows of the charges printouts for this claim and user.
    db_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {id, d.claimUserId});
    db_.call(lastIsDigit(id) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                             : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
             {id, d.claimUserId});

    d.WithICDFromText = false;
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    DoctorsGrid_Init(d.geDoctors);

    d.memberTypes.clear();
    const auto &types = suite::MembershipTypeLib().Types();
    for (int i = 1; i <= types.Count(); ++i)
        d.memberTypes << types.Item(i).TypeName;
    d.cmbTypeIndex = d.memberTypes.isEmpty() ? -1 : 0;
    d.cmbTypeText = d.memberTypes.value(0);

    d.cmdMedDiagEnabled = GetDiagnosis(id);

    LoadACRPackageList(d, 0);
    LoadACRPackageByID(d, 0, shared::GetPackageID(trimmed));
    LoadACRPackageList(d, 1);
    LoadACRPackageByID(d, 1, shared::GetSecondPackageID(trimmed));

    LoadInfo(d, id);
    cmbpackage_Click(d, 0);
    LoadPayOrService(d);
    LoadMemberDetails(d);
    d.chkFiled = shared::IsClaimFiled(id);
    d.txtFooter = GetFooterRemarks(id);
    LoadMemberType(d);
    LoadAdmMedicareType(d);
    LoadConfinementInfo(d);
    LoadPatientBirthday(d);

    d.FramePBEFVisible = s.EnablePBEF && s.isPBEFImplementationDate.isValid() && d.dtpAdm.isValid() &&
                         d.dtpAdm >= s.isPBEFImplementationDate;
    if (d.FramePBEFVisible)
        LoadPBEFnfo(d);
    d.chkCashMedsVisible = s.isAllowCashMeds;
    d.fraTransVisible = false;
    if (site_.transmittalCategory) {
        Medic_GetTransmittalCategory(d, trimmed, d.cmbTypeText.trimmed());
        d.fraTransVisible = true;
    }
    d.fraPayOrServiceVisible = site_.payOrService;
    CheckRequiredFields(d);
    if (!d.chkNewbornCP[NewbornCare::HearingScreening])
        d.txtNHSRegCardNo.clear();
    LoadOwnPHICNumber(d);
    LoadConsentInfo(d);
}

// ---------------------------------------------------------------------------------------------
// LoadInfo: routing and the three paths

void EntryACRLogic::LoadInfo(EntryACRData &d, const QString &idNum)
{
    const auto &s = shared::hospital();
    if (!site_.benefitPackageTotal)
        d.geCharges.setTextMatrix(6, 0, QStringLiteral("TOTAL"));
    else
        d.geCharges.setTextMatrix(6, 0, d.cmbPackageID[CaseRate::First] == QLatin1String("1") ? QStringLiteral("TOTAL")
                                                                                  : QStringLiteral("Benefit Package"));
    const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'));
    const bool switch4 = shared::GetSwitchValue(QStringLiteral("4"));
    if (!outPatient) {
        d.dtpAdmEnabled = false;
        d.dtpDcrEnabled = false;
        d.dpAdmTimeEnabled = site_.admissionTimeEditable;
    } else {
        d.dtpAdmEnabled = true;
        d.dtpDcrEnabled = true;
        d.dpAdmTimeEnabled = true;
    }
    if (switch4) {
        d.dpDcrTimeEnabled = true;
        d.dtpDcrEnabled = true;
    } else {
        d.dpDcrTimeEnabled = false;
    }
    Q_UNUSED(s);
    if (suite::ClaimLib().Open(d.IdNum))
        loadStoredClaim(d, outPatient);
    else
        loadNewClaim(d, outPatient);
}

int EntryACRLogic::GetPatientDays(const QString &idNum)
{
    const QVariant v = db_.scalar(
        QStringLiteral("SELECT COALESCE(PatientDays,0) AS PatientDays FROM MEDICARE..tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()});
    return v.isNull() ? 0 : int(shared::val(v));
}

void EntryACRLogic::loadStoredClaim(EntryACRData &d, bool outPatient)
{
    const auto &s = shared::hospital();
    suite::ClaimLibrary &claim = suite::ClaimLib();

    d.txtPatInfo[PatInfo::AdmissionNo] = claim.IdNum;
    d.txtPatInfo[PatInfo::HospitalNo] = claim.HospNum;
    d.dtpAdm = claim.AdmissionDateTime;

    if (!outPatient) {
        // Discharge: the claim's, the admission record's, or now while the patient is confined.
        shared::GetDischargeDate(d.IdNum);
        const QString dd = shared::DischargeDate;
        const QString cd = claim.DischargeDateTime;
        const QDateTime claimDcr = parseDateTimeText(cd);
        const QDateTime recordDcr = parseDateTimeText(dd);
        auto useBoth = [&](const QDateTime &v) {
            d.dtpDcr = v;
            d.dpDcrTime = v.time();
        };
        // The two texts come in different forms; the same discharge is the same date and time.
        if (!cd.isEmpty() && claimDcr.isValid() && claimDcr == recordDcr) {
            useBoth(claimDcr);
        } else if (cd.isEmpty() || !claimDcr.isValid()) {
            // No usable discharge on the claim: the admission record's, else now.
            if (recordDcr.isValid())
                useBoth(recordDcr);
            else
                useBoth(now());
        } else if (claimDcr < claim.AdmissionDateTime) {
            if (recordDcr.isValid())
                useBoth(recordDcr);
            else
                useBoth(QDateTime(now().date(), now().time()));
        } else if (site_.dischargeTime) {
            useBoth(claimDcr);
        } else {
            d.dtpDcr = claimDcr;
            const QDateTime t = parseDateTimeText(QStringLiteral("01/01/2000 ") + claim.DischargeTime());
            d.dpDcrTime = t.isValid() ? t.time() : claimDcr.time();
        }
        d.dpAdmTime = claim.AdmissionDateTime.time();
    } else {
        d.dpAdmTime = claim.AdmissionDateTime.time();
        if (d.dpAdmTime.toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QString t = shared::GetAdmissionDateTime(d.IdNum);
            const QTime tt = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
            if (tt.isValid())
                d.dpAdmTime = tt;
        }
        const QString cd = claim.DischargeDateTime;
        const QDateTime claimDcr = parseDateTimeText(cd);
        if (cd != QLatin1String("01/01/1900") && claimDcr.isValid() && claimDcr.date().year() > 1900) {
            d.dtpDcr = claimDcr;
            const QDateTime t = parseDateTimeText(QStringLiteral("01/01/2000 ") + claim.DischargeTime());
            d.dpDcrTime = t.isValid() ? t.time() : claimDcr.time();
        } else {
            d.dtpDcr = claim.AdmissionDateTime; // the discharge time keeps what it showed
        }
    }

    // Days of confinement: the stored days where the hospital edits them, else the calendar days
    // between admission and discharge (a same-day stay counts one day).
    const int stored = s.IsAllowEditPatientDays ? GetPatientDays(d.IdNum) : 0;
    if (stored > 0) {
        d.txtDays = QString::number(stored);
    } else {
        const qint64 diff = d.dtpAdm.date().daysTo(d.dtpDcr.date());
        d.txtDays = diff != 0 ? QString::number(diff) : QStringLiteral("1");
    }

    d.txtPatInfo[PatInfo::LastName] = claim.PatientLastName;
    d.txtPatInfo[PatInfo::FirstName] = claim.PatientFirstName;
    d.txtPatInfo[PatInfo::MiddleName] = claim.PatientMiddleName;
    d.txtPatInfo[PatInfo::Street] = claim.PatientStreet;
    d.txtPatInfo[PatInfo::Barangay] = claim.PatientBarangay;
    d.txtPatInfo[PatInfo::ZipCode] = claim.PatientZipCode;
    d.txtPatInfo[PatInfo::Place] = claim.PatientPlace();

    const int memberType = int(shared::val(claim.Member.MemberType));
    d.cmbTypeIndex = memberType == 0 ? 0 : memberType - 1;
    if (d.cmbTypeIndex >= 0 && d.cmbTypeIndex < d.memberTypes.size())
        d.cmbTypeText = d.memberTypes[d.cmbTypeIndex];

    d.optPatSex = claim.PatientSex == QLatin1String("F") ? Sex::Female : Sex::Male;
    if (claim.Relationship.isEmpty())
        d.optRel = Relation::Self;
    else if (claim.Relationship == QLatin1String("S"))
        d.optRel = Relation::Spouse;
    else if (claim.Relationship == QLatin1String("C"))
        d.optRel = Relation::Child;
    else if (claim.Relationship == QLatin1String("P"))
        d.optRel = Relation::Parent;
    if (outPatient)
        d.fraConditionEnabled = true;
    d.optCondition = claim.Condition == QLatin1String("D") ? Condition::Discharged : Condition::Expired;
    const QString ct = claim.CaseType;
    if (ct == QLatin1String("O"))
        d.optCase = CaseType::A;
    else if (ct == QLatin1String("I"))
        d.optCase = CaseType::B;
    else if (ct == QLatin1String("C"))
        d.optCase = CaseType::C;
    else if (ct == QLatin1String("D"))
        d.optCase = CaseType::D;
    d.optPTB = claim.IsPTB ? YesNo::Yes : YesNo::No;
    d.txtPatInfo[PatInfo::Age] = claim.PatientAge;
    copyPatientToMember(d);

    // Member and employer.
    auto emptyMember = [&] {
        d.txtMemNumber.clear();
        for (int i = 0; i <= 4; ++i)
            d.txtMember[i].clear();
        d.txtEmplrNumber.clear();
        d.txtMember[MemberInfo::Employer].clear();
        d.txtMember[MemberInfo::EmployerAddress].clear();
    };
    const QString memberNumber = claim.Member.MemberNumber;
    if (memberNumber.isEmpty()) {
        emptyMember();
    } else if (claim.Member.Open(memberNumber)) {
        const auto &m = claim.Member;
        d.txtMemNumber = m.MemberNumber;
        d.txtMember[MemberInfo::LastName] = m.LastName;
        d.txtMember[MemberInfo::FirstName] = m.FirstName;
        d.txtMember[MemberInfo::MiddleName] = m.MiddleName;
        d.txtMember[MemberInfo::Street] = m.Street;
        d.txtMember[MemberInfo::Barangay] = m.Barangay;
        d.txtMember[MemberInfo::ZipCode] = m.ZipCode;
        d.txtMember[MemberInfo::Place] = m.Place();
        d.txtEmplrNumber = m.Employer.EmployerNumber;
        d.txtMember[MemberInfo::Employer] = m.Employer.Name;
        d.txtMember[MemberInfo::EmployerAddress] = m.Employer.Address;
        d.dtpBday = m.BirthDate;
    } else {
        emptyMember();
    }

    d.txtAdmDx = claim.Diagnosis.AdmissionDiagnosis;
    if (!outPatient) {
        if (d.txtAdmDx.trimmed().isEmpty())
            d.txtAdmDx = shared::GetAdmissionDiagnosis(d.IdNum);
        if (site_.historyOnLoad)
            GetPatientHistory(d);
    }

    const auto &finals = claim.Diagnosis.FinalDiagnoses;
    const int count = finals.Count();
    if (outPatient && count == 0) {
        GetPatientHistory(d);
    } else {
        // Each stored line goes to its own grid line, so that lines after an emptied one keep
        // their numbers.
        for (int i = 1; i <= count; ++i) {
            const auto &e = finals.Item(i);
            const int row = e.Index > 0 ? e.Index : i;
            if (outPatient && row > 5)
                continue;
            if (row >= d.geDx.Rows())
                d.geDx.setRows(row + 1);
            d.geDx.setTextMatrix(row, 1, e.Diagnosis);
            d.geDx.setTextMatrix(row, 2, e.IcdCode);
            GetDiagnosisLaterality(d, d.txtPatInfo[PatInfo::AdmissionNo], QString::number(e.Index), row);
        }
    }

    if (s.isAllowCashMeds)
        d.chkCashMeds = shared::IsCashMeds(d.IdNum);

    fillChargesFromClaim(d);
    fillDoctorsFromClaim(d);
    // The cardiologist, obstetrician and pediatrician rows: the claim's stored doctors of the
    // role, else the computation's doctor lines.
    {
        claims::doctors::DoctorLookup &lookup = claims::doctors::doctorLookup();
        claims::doctors::FixedDoctorsGrid::loadCardiologistRows(db_, d.IdNum, d.geDoctors, lookup);
        claims::doctors::FixedDoctorsGrid::loadObstetricianRows(db_, d.IdNum, d.geDoctors, lookup);
        claims::doctors::FixedDoctorsGrid::loadPediatricianRows(db_, d.IdNum, d.geDoctors, lookup);
    }
    GetRVSInfo(d, true);
}

void EntryACRLogic::fillChargesFromClaim(EntryACRData &d)
{
    suite::ClaimLibrary &claim = suite::ClaimLib();
    ui::GridModel &g = d.geCharges;
    auto &ch = claim.Amounts.Charges;
    if (ch.Open(d.IdNum)) {
        const shared::Money col1[] = {ch.ActualRoomBoard, ch.ActualDrugs, ch.ActualXrayLabOthers, ch.ActualOperatingRoom, ch.ActualOutside};
        const shared::Money col2[] = {ch.HospitalClaimRoomBoard, ch.HospitalClaimDrugs, ch.HospitalClaimXrayLabOthers,
                               ch.HospitalClaimOperatingRoom, ch.HospitalClaimOutside};
        const shared::Money col3[] = {ch.PatientClaimRoomBoard, ch.PatientClaimDrugs, ch.PatientClaimXrayLabOthers,
                               ch.PatientClaimOperatingRoom, ch.PatientClaimOutside};
        putChargeColumns(g, 5, col1, col2, col3);
    } else {
        auto &c = claim.Amounts.Computation;
        c.Open(d.IdNum);
        putComputation(g, c);
    }
    g.SumColumn(1, 6, 1);
    g.SumColumn(2, 6, 2);
    g.SumColumn(3, 6, 3);
}

void EntryACRLogic::fillDoctorsFromClaim(EntryACRData &d)
{
    suite::ClaimLibrary &claim = suite::ClaimLib();
    ui::GridModel &g = d.geDoctors;
    auto write = [&](const auto &list, const int rows[4]) {
        for (int i = 1; i <= list.Count() && i <= 4; ++i) {
            const auto &e = list.Item(i);
            const int r = rows[i - 1];
            g.setTextMatrix(r, 1, e.DoctorCode);
            if (e.DoctorCode.isEmpty())
                continue;
            g.setTextMatrix(r, 2, e.DoctorName);
            if (e.ActualFee.isPositive())
                g.setTextMatrix(r, 3, e.ActualFee.plainText());
            if (e.PhilHealthFee.isPositive())
                g.setTextMatrix(r, 4, e.PhilHealthFee.plainText());
            if (e.PatientFee.isPositive())
                g.setTextMatrix(r, 5, e.PatientFee.plainText());
            g.setTextMatrix(r, 6, e.ServicesPerformed);
            g.setTextMatrix(r, 7, mdy(e.DatePerformed));
        }
    };
    const int physicians[4] = {1, 7, 13, 19};
    const int surgeons[4] = {2, 8, 14, 20};
    const int anesthesiologists[4] = {4, 10, 16, 22};
    write(claim.Doctors.Physicians, physicians);
    write(claim.Doctors.Surgeons, surgeons);
    write(claim.Doctors.Anesthesiologists, anesthesiologists);
}

void EntryACRLogic::loadNewClaim(EntryACRData &d, bool outPatient)
{
    suite::PatientRegistry &registry = suite::PatientInfo();
    suite::RegistryRecord *rec = nullptr;
    if (!outPatient) {
        registry.clsAdmission.OpenAdmission(d.IdNum);
        if (!registry.clsAdmission.Found)
            return;
        rec = &registry.clsAdmission;
    } else {
        if (!registry.clsOutPatient.OpenOutPatient(d.IdNum))
            return;
        rec = &registry.clsOutPatient;
    }

    d.txtPatInfo[PatInfo::AdmissionNo] = rec->IDNumber;
    d.txtPatInfo[PatInfo::HospitalNo] = rec->HospitalNumber;
    d.dtpAdm = rec->AdmissionDate;
    d.dpAdmTime = rec->AdmissionDate.time();
    if (!outPatient) {
        const QString dcr = shared::GetDischargeDate(d.IdNum);
        const QDateTime recordDcr = parseDateTimeText(shared::DischargeDate);
        const QDateTime when = (dcr.isEmpty() || !recordDcr.isValid()) ? now() : recordDcr;
        d.dtpDcr = QDateTime(when.date(), when.time());
        d.dpDcrTime = when.time();
    } else {
        d.dtpDcr = rec->AdmissionDate;
        // A visit without its own discharge time ends when it started, not at midnight before it.
        d.dpDcrTime = rec->AdmissionDate.time();
        if (!shared::GetERTag(d.IdNum).isEmpty())
            d.dpDcrTime = rec->DischargeDate.time();
    }
    d.dtpDcrEnabled = false;

    if (lastIsDigit(d.IdNum))
        d.txtDays = QString::number(d.dtpAdm.date().daysTo(d.dtpDcr.date()));
    else
        d.txtDays = d.dtpAdm.date() == d.dtpDcr.date() ? QStringLiteral("1") : QStringLiteral("0");

    const auto &p = rec->Patient;
    d.txtPatInfo[PatInfo::LastName] = p.LastName;
    d.txtPatInfo[PatInfo::FirstName] = p.FirstName;
    d.txtPatInfo[PatInfo::MiddleName] = p.MiddleName;
    d.txtPatInfo[PatInfo::Street] = p.Address.HouseStreet;
    d.txtPatInfo[PatInfo::Barangay] = p.Address.Barangay;
    d.txtPatInfo[PatInfo::ZipCode] = p.Address.ZipCode;
    d.txtPatInfo[PatInfo::Place] = p.Address.Province;
    d.optPatSex = p.Sex == QLatin1String("F") ? Sex::Female : Sex::Male;
    d.optRel = -1;

    if (!outPatient) {
        d.optCondition = rec->Condition == QLatin1String("4") ? Condition::Expired : Condition::Discharged;
    } else {
        d.fraConditionEnabled = false;
        d.optCondition = Condition::Discharged;
    }

    const QString caseType = GetCaseType(d);
    if (caseType == QLatin1String("O"))
        d.optCase = CaseType::A;
    else if (caseType == QLatin1String("I"))
        d.optCase = CaseType::B;
    else if (caseType == QLatin1String("C"))
        d.optCase = CaseType::C;
    else if (caseType == QLatin1String("D"))
        d.optCase = CaseType::D;
    d.optPTB = SavedPTBFlag == QLatin1String("N") ? YesNo::Yes : YesNo::No;
    d.txtPatInfo[PatInfo::Age] = p.Age;

    if (outPatient) {
        const int t = shared::GetClaimMemberType(d.IdNum);
        if (t == 0) {
            d.cmbTypeIndex = -1;
            d.cmbTypeText = QStringLiteral("NON-PHIC");
        } else {
            d.cmbTypeIndex = t - 1;
            d.cmbTypeText = d.memberTypes.value(t - 1);
        }
    }

    suite::ClaimMember &member = suite::ClaimLib().Member;
    if (!p.SSSGSIS.isEmpty() && member.Open(p.SSSGSIS)) {
        d.txtMemNumber = member.MemberNumber;
        d.txtMember[MemberInfo::LastName] = member.LastName;
        d.txtMember[MemberInfo::FirstName] = member.FirstName;
        d.txtMember[MemberInfo::MiddleName] = member.MiddleName;
        d.txtMember[MemberInfo::Street] = member.Street;
        d.txtMember[MemberInfo::Barangay] = member.Barangay;
        d.txtMember[MemberInfo::ZipCode] = member.ZipCode;
        d.txtMember[MemberInfo::Place] = member.Place();
        if (!outPatient)
            d.txtEmplrNumber = member.Employer.EmployerNumber;
        d.txtMember[MemberInfo::Employer] = member.Employer.Name;
        d.txtMember[MemberInfo::EmployerAddress] = member.Employer.Address;
        d.dtpBday = member.BirthDate;
    } else {
        for (int i = 0; i <= 6; ++i)
            d.txtMember[i].clear();
    }

    d.txtAdmDx = outPatient ? QString() : rec->History.AdmittingDiagnosis;
    GetPatientHistory(d);

    if (shared::HasHemoNumber(d.IdNum.trimmed())) {
        d.geDx.setTextMatrix(1, 1, QStringLiteral("ESRD ON HD"));
        d.geDx.setTextMatrix(1, 2, QStringLiteral("N-18.0"));
        d.txtAdmDx = QStringLiteral("ESRD ON HD");
    }

    auto &c = suite::ClaimLib().Amounts.Computation;
    ui::GridModel &g = d.geCharges;
    if (c.Open(d.IdNum)) {
        putComputation(g, c);
    }
    g.SumColumn(1, 6, 1);
    g.SumColumn(2, 6, 2);
    g.SumColumn(3, 6, 3);

    if (shared::LoadMemberRelationship(d.IdNum.trimmed(), d.txtPatInfo[PatInfo::HospitalNo].trimmed())) {
        const QString rel = shared::PatientRelationship;
        d.optRel = rel == QLatin1String("S")   ? Relation::Spouse
                   : rel == QLatin1String("C") ? Relation::Child
                   : rel == QLatin1String("P") ? Relation::Parent
                                               : Relation::Self;
        copyPatientToMember(d);
    }
    GetRVSInfo(d, false);
    fillDoctorsFromComputation(d, outPatient, rec->AttendingDoctor1.code, rec->AttendingDoctor1.CompleteName,
                               rec->AdmissionDate, rec->DischargeDate);
}

void EntryACRLogic::fillDoctorsFromComputation(EntryACRData &d, bool outPatient, const QString &attendingCode,
                                               const QString &attendingName, const QDateTime &admission,
                                               const QDateTime &registryDischarge)
{
    ui::GridModel &g = d.geDoctors;
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {d.IdNum});
    if (rs.isEmpty()) {
        if (outPatient || attendingCode.isEmpty())
            return;
        g.setTextMatrix(1, 1, attendingCode);
        g.setTextMatrix(1, 2, attendingName);
        // The grid's current row is its first data row when the screen opens.
        const int row = 1;
        g.setTextMatrix(row, 5, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 1).text());
        g.setTextMatrix(row, 3, (shared::Money::readOrZero(g.TextMatrix(row, 4)) + shared::Money::readOrZero(g.TextMatrix(row, 5))).text());
        if (site_.visitPeriod) {
            const bool confined = !registryDischarge.isValid() || registryDischarge.date().year() <= 1899;
            const QString end = confined ? now().date().toString(QStringLiteral("MM/dd/yyyy")) : shared::DischargeDate;
            g.setTextMatrix(row, 6, admission.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + end);
        } else {
            g.setTextMatrix(row, 6, QStringLiteral("Daily Visit"));
        }
        return;
    }
    static const QHash<QString, int> roleRows = [] {
        QHash<QString, int> h;
        const char *codes[] = {"P", "S", "C", "A", "OB", "PD"};
        for (int k = 0; k < 6; ++k)
            for (int rank = 1; rank <= 4; ++rank)
                h.insert(QString::fromLatin1(codes[k]) + (rank > 1 ? QString::number(rank) : QString()), 6 * (rank - 1) + k + 1);
        return h;
    }();
    const int physicianRows[4] = {1, 7, 13, 19};
    int physician = 1, surgeon = 1, anes = 1, cardio = 1, obstetrician = 1;
    db::Recordset lines = rs;
    for (lines.MoveFirst(); !lines.eof(); lines.MoveNext()) {
        const QString type = lines.text(QStringLiteral("DocType")).trimmed();
        int row = 0;
        if (!outPatient) {
            if (roleRows.contains(type)) {
                row = roleRows.value(type);
                if (type.startsWith(QLatin1Char('P')) && !type.startsWith(QLatin1String("PD")))
                    ++physician;
            } else {
                row = physician <= 4 ? physicianRows[physician - 1] : 0;
                ++physician;
            }
        } else {
            // The n-th doctor of a role takes the role's n-th row; past the fourth there is none.
            auto nth = [&](int &counter, const int rows[4]) {
                const int r = counter <= 4 ? rows[counter - 1] : 0;
                ++counter;
                return r;
            };
            const int sRows[4] = {2, 8, 14, 20}, aRows[4] = {4, 10, 16, 22}, cRows[4] = {3, 9, 15, 21}, obRows[4] = {5, 11, 17, 23};
            if (type == QLatin1String("S"))
                row = nth(surgeon, sRows);
            else if (type == QLatin1String("A"))
                row = nth(anes, aRows);
            else if (type == QLatin1String("C"))
                row = nth(cardio, cRows);
            else if (type == QLatin1String("OB"))
                row = nth(obstetrician, obRows);
            else
                row = nth(physician, physicianRows);
        }
        if (row == 0) {
            // Never written over another doctor's row: the clerk is told instead.
            ui::Prompt::message(QStringLiteral("Doctor %1 is not shown: the claim has more than four doctors of his role, and the claim form "
                                               "holds four. Please correct the doctors of the claim's computation.")
                                    .arg(lines.text(QStringLiteral("DoctorID")).trimmed()),
                                QStringLiteral("Message"), ui::Prompt::Icon::Information);
            continue;
        }
        suite::DoctorLibrary &doctors = suite::DoctorLib();
        if (!doctors.FindDoctor(lines.text(QStringLiteral("DoctorID"))))
            continue;
        g.setTextMatrix(row, 1, doctors.DoctorCode());
        g.setTextMatrix(row, 2, doctors.DoctorName());
        g.setTextMatrix(row, 3, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 1).text());
        if (shared::Money::readOrZero(g.TextMatrix(row, 4)).isZero())
            g.setTextMatrix(row, 4, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 2).text());
        g.setTextMatrix(row, 5, (shared::Money::readOrZero(g.TextMatrix(row, 3)) - shared::Money::readOrZero(g.TextMatrix(row, 4))).text());
        if (!outPatient && (row == 1 || row == 7 || row == 13 || row == 19) && g.TextMatrix(row, 6).isEmpty()) {
            const QString span = d.dtpAdm.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') +
                                 d.dtpDcr.toString(QStringLiteral("MM/dd/yyyy"));
            g.setTextMatrix(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + span : span);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One-query look-ups of the screen

void EntryACRLogic::GetRVSInfo(EntryACRData &d, bool found)
{
    const QString id = d.IdNum.trimmed();
    if (found) {
        db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(IllnessCode,'') AS IllnessCode, COALESCE(RVS,'') AS RVS "
                                                   "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {id});
        if (!rs.isEmpty()) {
            d.txtRVS = rs.text(QStringLiteral("RVS")).trimmed();
            d.txtIllnessCode = rs.text(QStringLiteral("IllnessCode"));
        }
    } else {
        db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(RVS,'') AS RVS FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
        if (!rs.isEmpty())
            d.txtRVS = rs.text(QStringLiteral("RVS")).trimmed();
    }
}

QString EntryACRLogic::GetCaseType(EntryACRData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(CaseType,'') AS CaseType, isPTB FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                {d.IdNum});
    QString caseType;
    if (!rs.isEmpty()) {
        caseType = rs.text(QStringLiteral("CaseType"));
        // The PTB letter of the saved computation: "N" when the patient is a PTB case.
        const QVariant v = rs.value(QStringLiteral("isPTB"));
        if (v.isNull())
            SavedPTBFlag = QStringLiteral("Y");
        else {
            const QString t = db::valueText(v).trimmed().toUpper();
            SavedPTBFlag = (t == QLatin1String("N")) ? QStringLiteral("N") : t == QLatin1String("1") ? QStringLiteral("N") : QStringLiteral("Y");
            if (t == QLatin1String("Y") || t == QLatin1String("0"))
                SavedPTBFlag = QStringLiteral("Y");
        }
    }
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

void EntryACRLogic::GetDiagnosisLaterality(EntryACRData &d, const QString &idNum, const QString &diagId, int row)
{
    db::Recordset rs = db_.open(
        QStringLiteral("SELECT COALESCE(Laterality,'') AS Laterality, COALESCE(RVSCode,'') AS RVSCode, "
                       "COALESCE(RelatedOperation,'') AS RelatedOperation, COALESCE(DateOfOperation,'') AS DateOfOperation "
                       "FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
        {idNum.trimmed(), diagId});
    if (rs.isEmpty())
        return;
    ui::GridModel &g = d.geDx;
    g.setTextMatrix(row, 3, rs.text(QStringLiteral("RVSCode")));
    g.setTextMatrix(row, 4, rs.text(QStringLiteral("RelatedOperation")));
    g.setTextMatrix(row, 5, rs.text(QStringLiteral("DateOfOperation")));
    const QString lat = rs.text(QStringLiteral("Laterality"));
    if (lat == QLatin1String("L"))
        g.setTextMatrix(row, 6, QStringLiteral("X"));
    else if (lat == QLatin1String("R"))
        g.setTextMatrix(row, 7, QStringLiteral("X"));
    else if (lat == QLatin1String("B"))
        g.setTextMatrix(row, 8, QStringLiteral("X"));
    else if (lat == QLatin1String("N"))
        g.setTextMatrix(row, 9, QStringLiteral("X"));
}

bool EntryACRLogic::GetDiagnosis(const QString &idNum)
{
    return !db_.call(QStringLiteral("Medicare..Medic_GetDiagnosis"), {idNum.trimmed()}).isEmpty();
}

bool EntryACRLogic::WithICDCode(const ui::GridModel &dx)
{
    for (int r = 1; r < dx.Rows(); ++r)
        if (!dx.TextMatrix(r, 2).isEmpty())
            return true;
    return false;
}

void EntryACRLogic::GetPatientHistory(EntryACRData &d)
{
    const QString id = d.IdNum.trimmed();
    if (!site_.noPatientHistory) {
        QString text;
        bool have = false;
        if (id.endsWith(QLatin1Char('B'))) {
            db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Findings,'') AS Findings, COALESCE(DiagnosisID1,'') AS DiagnosisID1 "
                                                       "FROM Patient_Data..tbOutPatientHistory WHERE IDNum = ?"),
                                        {id});
            if (!rs.isEmpty()) {
                have = true;
                const QString code = rs.text(QStringLiteral("DiagnosisID1"));
                text = rs.text(QStringLiteral("Findings")).left(250) + (code.isEmpty() ? QString() : QLatin1Char('(') + code + QLatin1Char(')'));
            }
        } else {
            db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FinalDiagnosis,'') AS FinalDiagnosis "
                                                       "FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"),
                                        {id});
            if (!rs.isEmpty()) {
                have = true;
                text = rs.text(QStringLiteral("FinalDiagnosis"));
            }
        }
        if (have) {
            if (site_.diagnosisWithIcd)
                FillDiagnosisGridWithICD(d, text);
            else
                FillDiagnosisGrid(d, text);
        }
    }
    if (!d.WithICDFromText) {
        db::Recordset rs = db_.call(QStringLiteral("Medic_GetDiagnosisNew"), {id});
        int i = 1;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext(), ++i) {
            if (i >= d.geDx.Rows())
                d.geDx.setRows(d.geDx.Rows() + 1);
            d.geDx.setTextMatrix(i, 2, rs.text(QStringLiteral("ICDCode")).trimmed());
        }
    }
}

namespace {

// The items of a written diagnosis: split at ";", each with whether a ";" followed it.
struct Item {
    QString text;
    bool followed;
};

QVector<Item> splitItems(const QString &text)
{
    QVector<Item> items;
    QString rest = text;
    while (true) {
        const int p = int(rest.indexOf(QLatin1Char(';')));
        if (p < 0) {
            if (!rest.isEmpty() || items.isEmpty())
                items.append({rest, false});
            break;
        }
        items.append({rest.left(p), true});
        rest = rest.mid(p + 1);
        if (rest.isEmpty())
            break; // a text ending in ";" has no last item
        rest = rest.trimmed();
        if (rest.isEmpty())
            break;
    }
    return items;
}

void fillItems(EntryACRData &d, const QString &text, bool withCodes)
{
    ui::GridModel &g = d.geDx;
    if (text.isEmpty()) {
        if (g.Rows() < 6)
            g.setRows(6);
        return;
    }
    if (withCodes && text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')')))
        d.WithICDFromText = true;
    const QVector<Item> items = splitItems(text);
    const int n = int(items.size());
    for (int k = 1; k <= n; ++k) {
        const Item &it = items[k - 1];
        if (k >= g.Rows())
            g.setRows(k + 1); // make room before writing a line the grid does not have yet
        if (it.followed) {
            const QString item = it.text.trimmed();
            if (!withCodes) {
                g.setTextMatrix(k, 1, item);
            } else {
                const int p = int(item.indexOf(QLatin1Char('(')));
                const int q = p >= 0 ? int(item.indexOf(QLatin1Char(')'), p)) : -1;
                if (p >= 0 && q >= 0) {
                    g.setTextMatrix(k, 2, item.mid(p + 1, q - p - 1).trimmed());
                    g.setTextMatrix(k, 1, item.left(p).trimmed());
                    d.WithICDFromText = true;
                } else {
                    g.setTextMatrix(k, 2, p >= 0 ? item.mid(p + 1).trimmed() : QString());
                    g.setTextMatrix(k, 1, item);
                    d.WithICDFromText = false;
                }
            }
            if (k == n - 1)
                g.setRows(n + 1);
        } else {
            QString item = it.text.trimmed();
            if (!withCodes) {
                g.setTextMatrix(k, 1, it.text);
            } else {
                const int p = int(item.indexOf(QLatin1Char('(')));
                if (p >= 0 && !item.contains(QLatin1Char(')')))
                    item += QLatin1Char(')');
                if (p >= 0) {
                    const int q = int(item.indexOf(QLatin1Char(')'), p));
                    const QString code = q >= 0 ? item.mid(p + 1, q - p - 1).trimmed() : item.mid(p + 1).trimmed();
                    g.setTextMatrix(k, 2, code);
                    g.setTextMatrix(k, 1, item.left(p));
                    d.WithICDFromText = true;
                } else {
                    g.setTextMatrix(k, 1, item);
                }
            }
            g.setRows(std::max(n + 1, 6));
        }
    }
    if (g.Rows() < 6)
        g.setRows(6);
}

} // namespace

void EntryACRLogic::FillDiagnosisGrid(EntryACRData &d, QString text)
{
    fillItems(d, text, false);
}

void EntryACRLogic::FillDiagnosisGridWithICD(EntryACRData &d, QString text)
{
    fillItems(d, text, true);
}

void EntryACRLogic::LoadACRPackageList(EntryACRData &d, int k)
{
    d.packageNames[k].clear();
    d.packageIds[k].clear();
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID FROM Medicare..tbMedPackage "
                                               "WHERE Status = 1 AND isacr = 1 ORDER BY Package, PackageID"));
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        d.packageIds[k] << rs.text(QStringLiteral("PackageID"));
        d.packageNames[k] << rs.text(QStringLiteral("Package"));
    }
}

void EntryACRLogic::LoadACRPackageByID(EntryACRData &d, int k, const QString &packageId)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, PackageID FROM Medicare..tbMedPackage "
                                               "WHERE Status = 1 AND PackageID = ? AND isacr = 1"),
                                {packageId.trimmed()});
    if (rs.isEmpty())
        return;
    d.cmbPackageID[k] = rs.text(QStringLiteral("PackageID"));
    d.cmbpackage[k] = rs.text(QStringLiteral("Package"));
    // The list position follows the stored package's id (two packages may share a name).
    d.packageIndex[k] = int(d.packageIds[k].indexOf(d.cmbPackageID[k]));
}

void EntryACRLogic::GetICDRVSInfo(EntryACRData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS "
                                               "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                {d.IdNum});
    if (rs.isEmpty())
        return;
    d.txtICDFirst = rs.text(QStringLiteral("FirstICDRVS")).trimmed();
    d.txtICDSecond = rs.text(QStringLiteral("SecondICDRVS")).trimmed();
}

void EntryACRLogic::GetCaseRate(EntryACRData &d, const QString &idNum)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstPF,0) AS FirstPF, COALESCE(SecondPF,0) AS SecondPF "
                                               "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                {idNum});
    if (rs.isEmpty())
        return;
    const shared::Money first = rs.money(QStringLiteral("FirstPF"));
    const shared::Money second = rs.money(QStringLiteral("SecondPF"));
    d.lblfirstPF = first.plainText();
    d.lblSecondPF = second.plainText();
    d.lblPF = (first + second).plainText();
}

void EntryACRLogic::cmbpackage_Click(EntryACRData &d, int k)
{
    const QString current = shared::session().CurrentIdNum;
    const QString adm = shared::GetAdmissionDate(current.isEmpty() ? d.IdNum : current);
    const QDate admission = shared::parseDate(adm);
    const QDateTime benefits = shared::hospital().BenefitsImplementationDate;
    // Without an admission date the case type stays as the claim has it.
    if (!admission.isValid() || !benefits.isValid() || admission <= benefits.date())
        return;
    d.fraCaseEnabled = d.cmbPackageID[k] == QLatin1String("1");
}

void EntryACRLogic::LoadPayOrService(EntryACRData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(patienttype,'') AS patienttype FROM Inventory..tbInvStockCard "
                                               "WHERE IDNUM = ? LIMIT 1"),
                                {d.IdNum.trimmed()});
    if (rs.isEmpty())
        return;
    d.optPS = rs.text(QStringLiteral("patienttype")).trimmed().toUpper().startsWith(QLatin1Char('P')) ? PayOrService::Pay : PayOrService::Service;
}

void EntryACRLogic::LoadMemberDetails(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_MemberInfo"), {d.txtMemNumber.trimmed()});
    if (rs.isEmpty())
        return;
    d.txtMember[MemberInfo::LastName] = rs.text(QStringLiteral("LastName"));
    d.txtMember[MemberInfo::FirstName] = rs.text(QStringLiteral("FirstName"));
    d.txtMember[MemberInfo::MiddleName] = rs.text(QStringLiteral("MiddleName"));
    d.txtMember[MemberInfo::Street] = rs.text(QStringLiteral("HouseStreet"));
    d.txtMember[MemberInfo::Barangay] = rs.text(QStringLiteral("Barangay"));
    d.txtMember[MemberInfo::ZipCode] = rs.text(QStringLiteral("ZipCode"));
    d.txtMember[MemberInfo::Place] = rs.text(QStringLiteral("Province"));
    const QDate birth = rs.toDate(QStringLiteral("BirthDate"));
    d.txtBday = shared::dateText(birth);
    d.dtpBday = shared::isUnsetDate(birth) ? QDate() : birth;
    d.txtEmplrNumber = rs.text(QStringLiteral("EmployerNumber"));
    d.optPat = rs.text(QStringLiteral("MemberSex")) == QLatin1String("F") ? Sex::Female : Sex::Male;
}

QString EntryACRLogic::GetFooterRemarks(const QString &idNum)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("FooterRemarks"));
}

void EntryACRLogic::LoadMemberType(EntryACRData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MemberType,'0') AS MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                {d.IdNum.trimmed()});
    if (rs.isEmpty()) {
        const int t = shared::GetClaimMemberType(d.IdNum);
        if (t != 0) {
            d.cmbTypeIndex = t - 1;
            d.cmbTypeText = d.memberTypes.value(t - 1);
        } else {
            d.cmbTypeIndex = -1;
            d.cmbTypeText = QStringLiteral("NON-PHIC");
        }
        return;
    }
    d.cmbTypeIndex = d.memberTypes.isEmpty() ? -1 : 0;
    d.cmbTypeText = d.memberTypes.value(0);
    const QString type = rs.text(QStringLiteral("MemberType")).trimmed();
    if (type.isEmpty()) {
        d.cmbTypeIndex = -1;
        d.cmbTypeText = QStringLiteral("NON-PHIC");
        return;
    }
    const int pos = int(shared::val(type)) - 1;
    d.cmbTypeIndex = pos;
    d.cmbTypeText = pos >= 0 ? d.memberTypes.value(pos) : QString();
}

void EntryACRLogic::LoadAdmMedicareType(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {d.IdNum.trimmed()});
    if (rs.isEmpty()) {
        d.txtMedCode.clear();
        d.txtMedDescription.clear();
        return;
    }
    d.txtMedCode = rs.text(QStringLiteral("code"));
    d.txtMedDescription = rs.text(QStringLiteral("Description"));
}

void EntryACRLogic::LoadConfinementInfo(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {d.IdNum.trimmed()});
    if (!rs.isEmpty()) {
        auto t = [&](const char *c) { return rs.text(QString::fromLatin1(c)); };
        auto b = [&](const char *c) { return rs.toBool(QString::fromLatin1(c)); };
        auto date = [&](const char *c) {
            const QDate v = rs.toDate(QString::fromLatin1(c));
            return shared::isUnsetDate(v) ? QDate() : v;
        };
        d.optReferred = b("isPatientReferred") ? YesNo::Yes : YesNo::No;
        const QString disp = t("PatientDisposition");
        // An empty (never chosen) disposition or accommodation opens with nothing selected.
        const QString codes = QStringLiteral("IRHAET");
        d.optDisposition = disp.size() == 1 ? int(codes.indexOf(disp)) : -1;
        const QString accomodation = t("AccomodationType");
        d.optAccomodation = accomodation == QLatin1String("P")   ? Accommodation::Private
                            : accomodation == QLatin1String("N") ? Accommodation::NonPrivate
                                                                 : -1;
        const char *procs[] = {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
                               "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure", "isIMRTProcedure"};
        for (int i = 0; i < 9; ++i)
            d.chkProcedure[i] = b(procs[i]);
        const char *nb[] = {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN",
                            "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        for (int i = 0; i < 9; ++i)
            d.chkEssentialNBCare[i] = t(nb[i]).trimmed() == QLatin1String("1");
        const QString tb = t("TBDotsPackge");
        d.optTBDots = tb == QLatin1String("I") ? TbDotsPhase::Intensive : tb == QLatin1String("M") ? TbDotsPhase::Maintenance : -1;
        const QString ncp = t("NewbornCarePackge");
        if (ncp == QLatin1String("E"))
            d.optNewbornCP = 0;
        else if (ncp == QLatin1String("N"))
            d.optNewbornCP = 1;
        else if (ncp == QLatin1String("H"))
            d.optNewbornCP = 2;
        if (ncp.startsWith(QLatin1Char('E')))
            d.chkNewbornCP[NewbornCare::EssentialCare] = true;
        if (ncp.size() >= 2 && ncp[1] == QLatin1Char('N'))
            d.chkNewbornCP[NewbornCare::Screening] = true;
        if (ncp.endsWith(QLatin1Char('H')))
            d.chkNewbornCP[NewbornCare::HearingScreening] = true;
        d.txtReferringHCI = t("NameOfReferralHCI");
        d.txtReferringHCIAddress = t("ReferralAddress");
        d.txtReferralReason = t("ReferralReason");
        const char *dates[] = {"HemoProcedureDates", "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates",
                               "BTProcedureDates", "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates",
                               "IMRTProcedureDates"};
        for (int i = 0; i < 9; ++i)
            d.txtProcedures[i] = t(dates[i]);
        d.txtZBenefit = t("ZBPCode");
        const char *ab[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG", "ABPackageOthers"};
        for (int i = 0; i < 5; ++i)
            d.dpABPackage[i] = date(ab[i]);
        const char *mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
        for (int i = 0; i < 4; ++i)
            d.dpMCPPackage[i] = date(mcp[i]);
        d.dpLMP = date("LMPPackage");
        d.txtLaboratoryNumber = t("LaboratoryNumber");
        d.txtFilterCardNo = t("NCPFilterCardNo");
        d.txtCataract[Cataract::PreAuthorization] = t("CataractPreAuth");
        d.txtCataract[Cataract::LeftEyeSticker] = t("LeftEyeIOLStickerNumber");
        d.dtpCataractExpiryDate[CataractExpiry::LeftEye] = date("LeftEyeIOLExpiryDate");
        d.txtCataract[Cataract::RightEyeSticker] = t("RightEyeIOLStickerNumber");
        d.dtpCataractExpiryDate[CataractExpiry::RightEye] = date("RightEyeIOLExpiryDate");
        d.txtReferredIHCPAccreCode = t("pReferredIHCPAccreCode");
        d.txtNTPCardNo = t("NTPCardNo");
        d.txtReferredHCIName = t("ReferredByHCIName");
        // The registry card number is shown again, so that a later save keeps it.
        d.txtNHSRegCardNo = t("NewbornHearingScreeningRegistryCardNo");
        auto ear = [&](const QString &v, bool &p, bool &r, bool &x) {
            p = v == QLatin1String("P");
            r = v == QLatin1String("R");
            x = v == QLatin1String("X");
        };
        ear(t("NewbornHearingScreeningTestRightEar"), d.chkNHSTRightEarP, d.chkNHSTRightEarR, d.chkNHSTRightEarNP);
        ear(t("NewbornHearingScreeningTestLeftEar"), d.chkNHSTLeftEarP, d.chkNHSTLeftEarR, d.chkNHSTLeftEarNP);
    }

    db::Recordset a = db_.open(QStringLiteral("SELECT COALESCE(PaidBy,'') AS PaidBy, COALESCE(DocPaidBy,'') AS DocPaidBy, "
                                              "COALESCE(DrugsOutside,0) AS DrugsOutside, COALESCE(LabOutside,0) AS LabOutside "
                                              "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                               {d.IdNum.trimmed()});
    if (!a.isEmpty()) {
        auto apply = [](const QString &code, std::array<bool, 3> &boxes) {
            if (code.startsWith(QLatin1Char('M')))
                boxes[0] = true;
            if (code.size() >= 2 && code[1] == QLatin1Char('H'))
                boxes[1] = true;
            if (code.endsWith(QLatin1Char('O')))
                boxes[2] = true;
        };
        apply(a.text(QStringLiteral("PaidBy")), d.optPaidBy);
        apply(a.text(QStringLiteral("DocPaidBy")), d.optDocPaidBy);
        d.txtTotalDrugs = a.money(QStringLiteral("DrugsOutside")).plainText();
        d.txtTotalLab = a.money(QStringLiteral("LabOutside")).plainText();
    }
}

void EntryACRLogic::LoadPatientBirthday(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {d.txtPatInfo[PatInfo::AdmissionNo].trimmed()});
    if (rs.isEmpty())
        return;
    const QDate v = rs.toDate(QStringLiteral("BirthDate"));
    if (v.isValid() && !shared::isUnsetDate(v))
        d.dpbdate5 = v;
}

void EntryACRLogic::LoadPBEFnfo(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetPBEFInfo"), {d.IdNum.trimmed()});
    if (rs.isEmpty()) {
        d.pbef = -1;
        return;
    }
    const QString v = rs.text(QStringLiteral("isPBEF")).trimmed();
    if (v == QLatin1String("1"))
        d.pbef = PbefAnswer::Yes;
    else if (v == QLatin1String("0"))
        d.pbef = PbefAnswer::No;
    else if (v == QLatin1String("2"))
        d.pbef = PbefAnswer::None;
}

void EntryACRLogic::Medic_GetTransmittalCategory(EntryACRData &d, const QString &idNum, const QString &memberType)
{
    d.fraTransVisible = true;
    d.fraTransCaption = memberType + QStringLiteral(" - Transmittal Category");
    if (memberType == QLatin1String("SSS"))
        d.optOptions2Caption = QStringLiteral("Self Employed");
    else if (memberType == QLatin1String("GSIS"))
        d.optOptions2Caption = QStringLiteral("Indigent");
    else
        d.fraTransVisible = false;
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(TransMemberType,'') AS TransType FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                {idNum});
    if (rs.isEmpty())
        return;
    const QString t = rs.text(QStringLiteral("TransType"));
    if (t == QLatin1String("E"))
        d.optOptions = TransmittalCategory::Employed;
    else if (t == QLatin1String("P"))
        d.optOptions = TransmittalCategory::Pensioner;
    else if (t == QLatin1String("S") || t == QLatin1String("I"))
        d.optOptions = TransmittalCategory::SelfEmployed;
}

void EntryACRLogic::LoadOwnPHICNumber(EntryACRData &d)
{
    try {
        db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Own_PHICMemberNumber,'') AS Own_PHICMemberNumber "
                                                   "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                    {d.txtPatInfo[PatInfo::HospitalNo].trimmed()});
        if (!rs.isEmpty())
            d.txtPatInfo[PatInfo::OwnPin] = rs.text(QStringLiteral("Own_PHICMemberNumber"));
    } catch (const db::Error &e) {
        ui::Prompt::message(e.message(), QStringLiteral("Medicare"), ui::Prompt::Icon::Critical);
    }
}

void EntryACRLogic::LoadConsentInfo(EntryACRData &d)
{
    try {
        d.dtpConsentDateSigned = QDateTime(now().date(), QTime(0, 0));
        db::Recordset rs = db_.open(QStringLiteral("SELECT AprDateSigned, COALESCE(AprRelCode,'') AS AprRelCode, "
                                                   "COALESCE(AprRelDesc,'') AS AprRelDesc, COALESCE(AprReasonCode,'') AS AprReasonCode, "
                                                   "COALESCE(AprReasonDesc,'') AS AprReasonDesc, COALESCE(AprThumbmarkedBy,'') AS AprThumbmarkedBy, "
                                                   "COALESCE(APRSignedBy,'') AS APRSignedBy, COALESCE(APRAuthRep,'') AS APRAuthRep "
                                                   "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {d.IdNum});
        if (rs.isEmpty())
            return;
        const QVariant signedAt = rs.value(QStringLiteral("AprDateSigned"));
        d.dtpConsentDateSigned = signedAt.isNull() ? db_.serverNow() : rs.toDateTime(QStringLiteral("AprDateSigned"));
        const QString rel = rs.text(QStringLiteral("AprRelCode"));
        d.txtRelationshipDescription.clear();
        if (rel.isEmpty())
            d.optRepresentativeRel = Representative::NotApplicable;
        else if (rel == QLatin1String("S"))
            d.optRepresentativeRel = Representative::Spouse;
        else if (rel == QLatin1String("C"))
            d.optRepresentativeRel = Representative::Child;
        else if (rel == QLatin1String("P"))
            d.optRepresentativeRel = Representative::Parent;
        else if (rel == QLatin1String("I"))
            d.optRepresentativeRel = Representative::Sibling;
        else if (rel == QLatin1String("O")) {
            d.optRepresentativeRel = Representative::Others;
            d.txtRelationshipDescription = rs.text(QStringLiteral("AprRelDesc"));
        }
        // The relationship rule chooses a reason; the stored reason replaces it.
        if (d.optRepresentativeRel == Representative::NotApplicable)
            d.optResonForSigning = SigningReason::NotApplicable;
        else if (d.optRepresentativeRel >= 0)
            d.optResonForSigning = SigningReason::Incapacitated;
        const QString reason = rs.text(QStringLiteral("AprReasonCode"));
        d.txtReasonforSigning.clear();
        if (reason.isEmpty())
            d.optResonForSigning = SigningReason::NotApplicable;
        else if (reason == QLatin1String("P"))
            d.optResonForSigning = SigningReason::Incapacitated;
        else if (reason == QLatin1String("O")) {
            d.optResonForSigning = SigningReason::Others;
            d.txtReasonforSigning = rs.text(QStringLiteral("AprReasonDesc"));
        }
        const QString thumb = rs.text(QStringLiteral("AprThumbmarkedBy"));
        d.optThumbMark = thumb.isEmpty()                ? ThumbMark::NotApplicable
                         : thumb == QLatin1String("P") ? ThumbMark::MemberPatient
                         : thumb == QLatin1String("R") ? ThumbMark::Representative
                                                       : d.optThumbMark;
        const QString sb = rs.text(QStringLiteral("APRSignedBy"));
        d.OptConsentSB = sb == QLatin1String("P") ? ConsentSigner::Patient : sb == QLatin1String("R") ? ConsentSigner::Representative : -1;
        d.txtConsentARName = rs.text(QStringLiteral("APRAuthRep"));
    } catch (const db::Error &e) {
        ui::Prompt::message(e.message(), QStringLiteral("Medicare"), ui::Prompt::Icon::Critical);
    }
}

// ---------------------------------------------------------------------------------------------
// Operations that no command runs

void EntryACRLogic::SpreadPackageOverCharges(EntryACRData &d, const QString &packageId)
{
    using shared::Money;
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(PF, 0) AS PF FROM Medicare..tbMedPackage "
                                                     "WHERE PackageID = ?"),
                                      {packageId});
    Money share;
    if (!rs.isEmpty()) {
        share = rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"));
        d.txtPF = rs.money(QStringLiteral("PF")).text();
    }
    ui::GridModel &g = d.geCharges;
    std::array<Money, 4> actual;
    Money total;
    for (int r = 1; r <= 4; ++r) {
        actual[size_t(r - 1)] = Money::readOrZero(g.TextMatrix(r, 1));
        total += actual[size_t(r - 1)];
    }
    if (total.isZero())
        return;
    // The shares by weight always add up to the package's hospital share.
    const bool spread = total >= share;
    QVector<Money> parts;
    if (spread)
        parts = share.split(QVector<Money>(actual.begin(), actual.end()));
    for (int r = 1; r <= 4; ++r)
        g.setTextMatrix(r, 2, (spread ? parts[r - 1] : actual[size_t(r - 1)]).text());
}

void EntryACRLogic::LoadActualClaimAmounts(EntryACRData &d, const QString &idNum)
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS MedRoomBoard, COALESCE(MedDrug, 0) AS MedDrug, "
                                                     "COALESCE(MedOthers, 0) AS MedOthers, COALESCE(MedOR, 0) AS MedOR "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {idNum});
    if (rs.isEmpty())
        return;
    const char *columns[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int r = 1; r <= 4; ++r)
        d.geCharges.setTextMatrix(r, 2, rs.money(QLatin1String(columns[r - 1])).text());
}

shared::Money EntryACRLogic::GetActualChargesTotal(const QString &idNum)
{
    suite::ClaimAmounts &amounts = suite::ClaimLib().Amounts;
    if (amounts.Charges.Open(idNum))
        return amounts.Charges.TotalActual();
    const suite::BenefitComputation &c = amounts.Computation;
    return c.ActualRoomBoard + c.ActualDrugs + c.ActualXrayLabOthers + c.ActualOperatingRoom;
}

void EntryACRLogic::LoadCaseRateCodes(EntryACRData &d)
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {d.IdNum});
    if (rs.isEmpty())
        return;
    d.txtICDFirst = rs.text(QStringLiteral("FirstICDRVS"));
    d.txtICDSecond = rs.text(QStringLiteral("SecondICDRVS"));
}

} // namespace claims::entry
