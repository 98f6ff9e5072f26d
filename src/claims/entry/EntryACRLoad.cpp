// Loading a claim into the claim form 2 entry screen: the load sequence, the stored in-patient,
// stored out-patient and new-claim paths, and the side records read at load.
#include "claims/entry/EntryACRLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/CaseRateHomes.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "shared/lookups/Lookups.h"

#include <array>

namespace claims::entry {

namespace {

// The place of a heading is its column number, counted from 0, and GetDiagnosisLaterality writes
// by number: RVS Code is 3, Left is 6 and NONE is 9. Moving a heading means changing the numbers
// there too. The sign before each heading sets the alignment, < for left and > for right.
const QString kDxHeader = QStringLiteral(
    "<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation |<Left |<Right |<Both |<NONE");
// fillDoctorsFromComputation writes these columns by number: Code 1, Doctor's Name 2, Actual 3,
// PhilHealth 4, Patient 5 and Services Performed 6. The three amounts are aligned right.
const QString kDoctorsHeader = QStringLiteral(
    "<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");

bool lastIsDigit(const QString &text)
{
    // The test for empty text must come first, because back() may not be called on an empty
    // string. Empty text gives false, which load treats like an out-patient claim.
    return !text.isEmpty() && text.back().isDigit();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Grid layouts

void EntryACRLogic::layoutDiagnosisGrid(EntryACRData &d)
{
    ui::GridModel &g = d.geDx;
    // A new model replaces the old one, so no cell of a claim loaded earlier survives.
    // GetDiagnosisLaterality relies on this, since it sets marks but clears none.
    g = ui::GridModel();
    g.setCols(9);
    g.setRows(30);
    g.setFormatString(kDxHeader);
    // Row 0 holds the headings, so numbering starts at 1. The rows after 25 stay without a number.
    for (int r = 1; r <= 25; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

void EntryACRLogic::DoctorsGrid_Init(ui::GridModel &g)
{
    g = ui::GridModel();
    g.setCols(8);
    // One heading row and 24 doctor rows: six roles with four doctors each.
    g.setRows(25);
    g.setFormatString(kDoctorsHeader);
    const char *roles[] = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist", "Obstetrician", "Pediatrician"};
    // The rows go round by rank, with the six roles inside each rank. Physician 2 has rank 2 and k
    // 0, so its row is 6 * 1 + 0 + 1 = 7; Pediatrician 4 has rank 4 and k 5, which gives 24, the
    // last row. The row tables in fillDoctorsFromComputation follow the same formula and must
    // change with it.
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
    // The order of the steps matters. The grids are laid out before LoadInfo writes into them, and
    // the claim's packages are known before LoadInfo words the total row. The reads after LoadInfo
    // go by txtMemNumber, txtPatInfo and dtpAdm. The PBEF test, the required-field check and the
    // copies at the end come late because they look at loaded values.
    const auto &s = shared::hospital();
    const QString id = d.IdNum;
    const QString trimmed = id.trimmed();

    // While this setting is on, the box is ticked and locked, so the clerk cannot untick it.
    if (s.ActivatePhase1_2) {
        d.chkprintTrackingNumberForm2 = true;
        d.chkprintTrackingNumberForm2Enabled = false;
        d.phase12 = true;
    }
    // Fetched before the two work-table calls below, which both take it together with the claim's
    // id.
    d.claimUserId = shared::GetClaimUserID(id);
    GetICDRVSInfo(d);
    GetCaseRate(d, trimmed);

    // Work rows of the charges printouts for this claim and user.
    db_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {id, d.claimUserId});
    // The work table is created before it is filled. The last character of the id picks the
    // procedure: an id ending in a digit goes to Medic_AutoComputeCharges, and one ending in a
    // letter, such as "1001B", to Medic_AutoComputeChargesOP.
    db_.call(lastIsDigit(id) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                             : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
             {id, d.claimUserId});

    d.WithICDFromText = false;
    layoutDiagnosisGrid(d);
    layoutChargesGrid(d);
    DoctorsGrid_Init(d.geDoctors);

    // The list must be there before LoadMemberType runs, because a stored type is only a number
    // and is turned into text by its place in the list.
    loadMemberTypes(d);

    d.cmdMedDiagEnabled = GetDiagnosis(id);

    // Each list is read before the claim's own package. LoadACRPackageByID searches packageIds for
    // the list position, and with the list still empty it would find -1.
    LoadACRPackageList(d, 0);
    LoadACRPackageByID(d, 0, shared::GetPackageID(trimmed));
    LoadACRPackageList(d, 1);
    LoadACRPackageByID(d, 1, shared::GetSecondPackageID(trimmed));

    LoadInfo(d, id);
    // Applies the rule of a package choice to the first package as loaded, since no click takes
    // place during a load.
    cmbpackage_Click(d, 0);
    LoadPayOrService(d);
    LoadMemberDetails(d);
    d.chkFiled = shared::IsClaimFiled(id);
    d.txtFooter = GetFooterRemarks(id);
    LoadMemberType(d);
    LoadAdmMedicareType(d);
    LoadConfinementInfo(d);
    LoadPatientBirthday(d);

    // The frame shows for admissions on the implementation day itself or later. A missing
    // implementation date or admission date keeps it hidden, and LoadPBEFnfo is then not run.
    d.FramePBEFVisible = s.EnablePBEF && s.isPBEFImplementationDate.isValid() && d.dtpAdm.isValid() &&
                         d.dtpAdm >= s.isPBEFImplementationDate;
    if (d.FramePBEFVisible)
        LoadPBEFnfo(d);
    d.chkCashMedsVisible = s.isAllowCashMeds;
    loadTransmittalCategory(d);
    d.fraPayOrServiceVisible = site_.payOrService;
    CheckRequiredFields(d);
    // LoadConfinementInfo loads the card number whatever the boxes say. Here it is dropped again
    // if hearing screening is not ticked.
    if (!d.chkNewbornCP[NewbornCare::HearingScreening])
        d.txtNHSRegCardNo.clear();
    LoadOwnPHICNumber(d);
    LoadConsentInfo(d);
    // The copies are taken at the very end because LoadOwnPHICNumber can still replace the
    // patient's own number. Taken earlier, they would differ from what the screen shows.
    d.memberNumberAsLoaded = d.txtMemNumber;
    d.ownPinAsLoaded = d.txtPatInfo[PatInfo::OwnPin];
}

// ---------------------------------------------------------------------------------------------
// LoadInfo: routing and the three paths

void EntryACRLogic::LoadInfo(EntryACRData &d, const QString &idNum)
{
    const auto &s = shared::hospital();
    // Row 6 of the charges grid is always "TOTAL" at a site without benefitPackageTotal. At the
    // others it is so only for first package id "1", and "Benefit Package" for the rest. This
    // needs the package already loaded and the charges grid already laid out.
    if (!site_.benefitPackageTotal)
        d.geCharges.setTextMatrix(6, 0, QStringLiteral("TOTAL"));
    else
        d.geCharges.setTextMatrix(6, 0, d.cmbPackageID[CaseRate::First] == QLatin1String("1") ? QStringLiteral("TOTAL")
                                                                                  : QStringLiteral("Benefit Package"));
    // A capital B at the end marks an out-patient claim: "1001B" is one and "1001" is not. The id
    // is trimmed first, because trailing spaces would hide the letter.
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
    // Runs after the choice by patient kind and partly overrides it. With the switch on, the
    // discharge date and time open for in-patients too. With it off only the time is shut, so an
    // out-patient's discharge date stays open.
    if (switch4) {
        d.dpDcrTimeEnabled = true;
        d.dtpDcrEnabled = true;
    } else {
        d.dpDcrTimeEnabled = false;
    }
    Q_UNUSED(s);
    // A claim that opens is taken from its stored form, any other is started as new. The library
    // keeps the claim opened here, and later steps such as LoadMemberDetails work on its Member.
    if (suite::ClaimLib().Open(d.IdNum))
        loadStoredClaim(d, outPatient);
    else
        loadNewClaim(d, outPatient);
}

const shared::DoctorGridLayout &EntryACRLogic::doctorGrid() const
{
    return shared::currentDoctorGrid();
}

// The cardiologist, obstetrician and pediatrician rows: the claim's stored doctors of the role,
// else the computation's doctor lines.
void EntryACRLogic::loadStoredSpecialists(EntryData &d)
{
    claims::doctors::DoctorLookup &lookup = claims::doctors::doctorLookup();
    claims::doctors::FixedDoctorsGrid::loadCardiologistRows(db_, d.IdNum, d.geDoctors, lookup);
    claims::doctors::FixedDoctorsGrid::loadObstetricianRows(db_, d.IdNum, d.geDoctors, lookup);
    claims::doctors::FixedDoctorsGrid::loadPediatricianRows(db_, d.IdNum, d.geDoctors, lookup);
}

void EntryACRLogic::storedDiagnosisShown(EntryData &d, const QString &diagId, int row)
{
    // Goes by the admission number box and not by d.IdNum, so that box must be filled before a
    // diagnosis is shown.
    GetDiagnosisLaterality(d, d.txtPatInfo[PatInfo::AdmissionNo], diagId, row);
}

void EntryACRLogic::loadPrefillDoctors(EntryData &d, bool outPatient, const suite::RegistryRecord &rec)
{
    // The registry's attending doctor is only a fallback, used when the computation lists no
    // doctors for an in-patient.
    fillDoctorsFromComputation(d, outPatient, rec.AttendingDoctor1.code, rec.AttendingDoctor1.CompleteName,
                               rec.AdmissionDate, rec.DischargeDate);
}

// Fills the doctors grid from the doctor lines of the claim's computation. Without any line, an
// in-patient claim shows its attending doctor as Physician 1. With lines, each is given a row by
// role and rank, then takes the name from the doctor library and the fees from GetDoctorPF. The
// grid must already be laid out, since the role labels are not written here.
void EntryACRLogic::fillDoctorsFromComputation(EntryData &d, bool outPatient, const QString &attendingCode,
                                               const QString &attendingName, const QDateTime &admission,
                                               const QDateTime &registryDischarge)
{
    ui::GridModel &g = d.geDoctors;
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {d.IdNum});
    if (rs.isEmpty()) {
        // An out-patient claim, or one without an attending doctor, leaves the grid as it is.
        if (outPatient || attendingCode.isEmpty())
            return;
        g.setTextMatrix(1, 1, attendingCode);
        g.setTextMatrix(1, 2, attendingName);
        // The grid's current row is its first data row when the screen opens.
        const int row = 1;
        // The patient's part is written first because the actual fee is then added up from columns
        // 4 and 5. With column 4 blank and 500 in column 5, column 3 becomes 500.
        g.setTextMatrix(row, 5, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 1).text());
        g.setTextMatrix(row, 3, (shared::Money::readOrZero(g.TextMatrix(row, 4)) + shared::Money::readOrZero(g.TextMatrix(row, 5))).text());
        if (site_.visitPeriod) {
            // A missing discharge date, or one no later than 1899, which stands for not set, means
            // the patient is still confined. The period then ends today and not on a discharge
            // day.
            const bool confined = !registryDischarge.isValid() || registryDischarge.date().year() <= 1899;
            const QString end = confined ? now().date().toString(QStringLiteral("MM/dd/yyyy")) : shared::DischargeDate;
            g.setTextMatrix(row, 6, admission.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + end);
        } else {
            g.setTextMatrix(row, 6, QStringLiteral("Daily Visit"));
        }
        return;
    }
    // Maps a doctor type to its grid row. The first doctor of a role has no digit: "P" gives 1,
    // "P2" gives 7, and "OB4" gives 6 * 3 + 4 + 1 = 23. The map is static, so it is built once on
    // the first call and only read afterwards.
    static const QHash<QString, int> roleRows = [] {
        QHash<QString, int> h;
        const char *codes[] = {"P", "S", "C", "A", "OB", "PD"};
        for (int k = 0; k < 6; ++k)
            for (int rank = 1; rank <= 4; ++rank)
                h.insert(QString::fromLatin1(codes[k]) + (rank > 1 ? QString::number(rank) : QString()), 6 * (rank - 1) + k + 1);
        return h;
    }();
    const int physicianRows[4] = {1, 7, 13, 19};
    // Each counter holds the rank that the next doctor of its role will take, so all start at 1.
    // In-patient lines use only the physician counter, because their types carry the rank.
    int physician = 1, surgeon = 1, anes = 1, cardio = 1, obstetrician = 1;
    db::Recordset lines = rs;
    for (lines.MoveFirst(); !lines.eof(); lines.MoveNext()) {
        const QString type = lines.text(QStringLiteral("DocType")).trimmed();
        int row = 0;
        if (!outPatient) {
            if (roleRows.contains(type)) {
                row = roleRows.value(type);
                // Physicians placed by their type are counted too, so that a line of unknown type
                // comes after them. "PD" also begins with P but is a pediatrician and must not
                // count.
                if (type.startsWith(QLatin1Char('P')) && !type.startsWith(QLatin1String("PD")))
                    ++physician;
            } else {
                // A type missing from the map is shown as a physician: after one "P" line the
                // counter is 2, so the doctor takes physicianRows[1], which is row 7. Past the
                // fourth the row is 0, and the doctor is reported below.
                row = physician <= 4 ? physicianRows[physician - 1] : 0;
                ++physician;
            }
        } else {
            // The n-th doctor of a role takes the role's n-th row; past the fourth there is none.
            auto nth = [&](int &counter, const int rows[4]) {
                // The counter goes on rising after the fourth doctor, so a fifth and a sixth both
                // give 0 and each is reported. The third surgeon takes rows[2], which is row 14.
                const int r = counter <= 4 ? rows[counter - 1] : 0;
                ++counter;
                return r;
            };
            // Each list starts at the role's row in the first rank and goes up by 6. These lines
            // need a type equal to S, A, C or OB; any other type, PD among them, takes the next
            // physician row.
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
            // Only this doctor is left out; the lines after him are still placed.
            continue;
        }
        suite::DoctorLibrary &doctors = suite::DoctorLib();
        // A successful search makes this doctor the library's current one, which DoctorCode and
        // DoctorName then read. No other search may come between. A doctor the library does not
        // know leaves his row empty, though his place has been counted.
        if (!doctors.FindDoctor(lines.text(QStringLiteral("DoctorID"))))
            continue;
        g.setTextMatrix(row, 1, doctors.DoctorCode());
        g.setTextMatrix(row, 2, doctors.DoctorName());
        g.setTextMatrix(row, 3, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 1).text());
        // An amount already in column 4 is kept, and only a zero or blank one is filled from the
        // fee look-up. The actual fee in column 3 is replaced in each case.
        if (shared::Money::readOrZero(g.TextMatrix(row, 4)).isZero())
            g.setTextMatrix(row, 4, shared::GetDoctorPF(d.IdNum, g.TextMatrix(row, 1).trimmed(), 2).text());
        // Must follow both fee columns, since the patient's part depends on them.
        claims::doctors::FixedDoctorsGrid::setPatientPart(g, row);
        // The four rows are Physician 1 to 4. An in-patient's physician without a service text
        // gets the confinement period, and only the first has "DAILY VISIT" before it. Text
        // already there is kept. The dates come from dtpAdm and dtpDcr, so these must be set
        // before the doctors are filled.
        if (!outPatient && (row == 1 || row == 7 || row == 13 || row == 19) && g.TextMatrix(row, 6).isEmpty()) {
            const QString span = d.dtpAdm.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') +
                                 d.dtpDcr.toString(QStringLiteral("MM/dd/yyyy"));
            g.setTextMatrix(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + span : span);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One-query look-ups of the screen

void EntryACRLogic::GetDiagnosisLaterality(EntryData &d, const QString &idNum, const QString &diagId, int row)
{
    // Adds the operation details and the side to a diagnosis row that is already shown. COALESCE
    // turns missing values into empty text, so a diagnosis without an operation gets blank cells.
    // With no record, the row is left alone.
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
    // One letter gives one X: "L" in column 6, "R" in 7, "B" in 8 and "N" in 9. Any other value
    // marks nothing. Older marks are not removed, so the row must come from a fresh layout.
    if (lat == QLatin1String("L"))
        g.setTextMatrix(row, 6, QStringLiteral("X"));
    else if (lat == QLatin1String("R"))
        g.setTextMatrix(row, 7, QStringLiteral("X"));
    else if (lat == QLatin1String("B"))
        g.setTextMatrix(row, 8, QStringLiteral("X"));
    else if (lat == QLatin1String("N"))
        g.setTextMatrix(row, 9, QStringLiteral("X"));
}

void EntryACRLogic::LoadACRPackageList(EntryACRData &d, int k)
{
    // packageIds and packageNames run in parallel: the same position means the same package. They
    // are therefore cleared together and filled in the same pass.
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
    // Uses the same conditions as LoadACRPackageList, so a package found here is also in the list
    // for k once that is loaded. An id that is empty, inactive or not an ACR package finds nothing
    // and leaves the choice as it was.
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
    // The codes as every form reads them: the computation's once it holds them (the boxes then
    // shut), else claim form 2's own.
    const suite::case_rate_homes::Codes codes = suite::case_rate_homes::codes(db_, d.IdNum);
    // Set before the early return, so the flag is right even when there are no codes to show. Only
    // the computation's first code decides it.
    d.caseRateCodesFollowComputation = !suite::case_rate_homes::computed(db_, d.IdNum).first.isEmpty();
    // One code is enough to write both boxes, so a claim with a first code alone empties the
    // second box. With neither, both boxes keep what they hold.
    if (codes.first.isEmpty() && codes.second.isEmpty())
        return;
    d.txtICDFirst = codes.first;
    d.txtICDSecond = codes.second;
}

void EntryACRLogic::GetCaseRate(EntryACRData &d, const QString &idNum)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstPF,0) AS FirstPF, COALESCE(SecondPF,0) AS SecondPF "
                                               "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                {idNum});
    // Without a record the three labels keep their text, which is "0.00" in a new EntryACRData.
    if (rs.isEmpty())
        return;
    const shared::Money first = rs.money(QStringLiteral("FirstPF"));
    const shared::Money second = rs.money(QStringLiteral("SecondPF"));
    d.lblfirstPF = first.plainText();
    d.lblSecondPF = second.plainText();
    // The total is added from the amounts and not from the label texts: 700 and 300 give 1000.
    d.lblPF = (first + second).plainText();
}

void EntryACRLogic::cmbpackage_Click(EntryACRData &d, int k)
{
    // The session's current claim is asked first, and d.IdNum only when the session has none. The
    // admission date can therefore belong to a claim other than the one in d if the two differ.
    const QString current = shared::session().CurrentIdNum;
    const QString adm = shared::GetAdmissionDate(current.isEmpty() ? d.IdNum : current);
    const QDate admission = shared::parseDate(adm);
    // Only an admission after this date goes on to the last line. One on the day itself, or a date
    // missing on either side, leaves fraCaseEnabled alone. After it, package id "1" opens the case
    // type and any other id shuts it.
    const QDateTime benefits = shared::hospital().BenefitsImplementationDate;
    // Without an admission date the case type stays as the claim has it.
    if (!admission.isValid() || !benefits.isValid() || admission <= benefits.date())
        return;
    d.fraCaseEnabled = d.cmbPackageID[k] == QLatin1String("1");
}

void EntryACRLogic::LoadMemberDetails(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_MemberInfo"), {suite::memberNumberAsKept(db_, d.txtMemNumber)});
    // With no member record, the name, address and birthday stay as the earlier load steps left
    // them.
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
    // A stored placeholder date becomes a null QDate, so it is not taken for a real birthday.
    d.dtpBday = shared::isUnsetDate(birth) ? QDate() : birth;
    // The employer the claim shows stays with its name and address (the claim's may be another
    // than the member's own); a claim showing none shows the member's, with its record.
    const QString employer = rs.text(QStringLiteral("EmployerNumber"));
    if (d.txtEmplrNumber.trimmed().isEmpty() && !employer.trimmed().isEmpty()) {
        suite::ClaimEmployer &e = suite::ClaimLib().Member.Employer;
        // Open fills the claim's own employer object, so the claim takes over the member's
        // employer along with the screen. If the employer is not on file, its number is still
        // shown, but name and address are emptied so that they cannot belong to someone else.
        const bool known = e.Open(employer);
        d.txtEmplrNumber = known ? e.EmployerNumber : employer;
        d.txtMember[MemberInfo::Employer] = known ? e.Name : QString();
        d.txtMember[MemberInfo::EmployerAddress] = known ? e.Address : QString();
        // The library is told the number that is really shown, which can be the one from the
        // employer's record and not the one stored with the member.
        suite::ClaimLib().noteEmployerShown(d.txtEmplrNumber);
    }
    d.optPat = sexOption(rs.text(QStringLiteral("MemberSex")));
}

void EntryACRLogic::LoadMemberType(EntryACRData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MemberType,'0') AS MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                {d.IdNum.trimmed()});
    if (rs.isEmpty()) {
        // A claim not yet in tbMedPatient takes its type from the shared look-up. Types count from
        // 1 and the list from 0, so type 3 selects entry 2. Type 0 means none and shows NON-PHIC
        // with nothing selected.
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
    // The same shift by one applies to the stored type: "3" becomes entry 2. A missing type is
    // read as "0" and gives -1 with empty text, unlike a blank one, which shows NON-PHIC above.
    // value() returns empty text for a number past the end of the list, where plain indexing would
    // fail.
    const int pos = int(shared::val(type)) - 1;
    d.cmbTypeIndex = pos;
    d.cmbTypeText = pos >= 0 ? d.memberTypes.value(pos) : QString();
}

void EntryACRLogic::LoadConfinementInfo(EntryACRData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {d.IdNum.trimmed()});
    if (!rs.isEmpty()) {
        auto t = [&](const char *c) { return rs.text(QString::fromLatin1(c)); };
        auto b = [&](const char *c) { return rs.toBool(QString::fromLatin1(c)); };
        auto date = [&](const char *c) {
            // An unset date in the record becomes a null QDate, so the date boxes filled through
            // this helper show none.
            const QDate v = rs.toDate(QString::fromLatin1(c));
            return shared::isUnsetDate(v) ? QDate() : v;
        };
        // The referral question as answered; never answered (no value stored) opens unanswered.
        d.optReferred = rs.isNull(QStringLiteral("isPatientReferred")) ? -1 : b("isPatientReferred") ? YesNo::Yes : YesNo::No;
        const QString disp = t("PatientDisposition");
        // An empty (never chosen) disposition or accommodation opens with nothing selected.
        const QString codes = QStringLiteral("IRHAET");
        // The option's number is the letter's place in the text: "I" gives 0 and "H" gives 2,
        // while an unknown letter gives -1. The length test is needed because indexOf finds an
        // empty string at 0, which would select the first option.
        d.optDisposition = disp.size() == 1 ? int(codes.indexOf(disp)) : -1;
        const QString accomodation = t("AccomodationType");
        d.optAccomodation = accomodation == QLatin1String("P")   ? Accommodation::Private
                            : accomodation == QLatin1String("N") ? Accommodation::NonPrivate
                                                                 : -1;
        // The order of the names is the order of the boxes in chkProcedure. The date columns
        // further down use the same order, so box i and text i belong to one procedure. Both lists
        // must be changed together.
        const char *procs[] = {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
                               "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure", "isIMRTProcedure"};
        for (int i = 0; i < 9; ++i)
            d.chkProcedure[i] = b(procs[i]);
        // These columns are read as text and compared with "1", so any other stored value, an
        // empty one included, leaves the box unticked.
        const char *nb[] = {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN",
                            "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        for (int i = 0; i < 9; ++i)
            d.chkEssentialNBCare[i] = t(nb[i]).trimmed() == QLatin1String("1");
        const QString tb = t("TBDotsPackge");
        d.optTBDots = tb == QLatin1String("I") ? TbDotsPhase::Intensive : tb == QLatin1String("M") ? TbDotsPhase::Maintenance : -1;
        const QString ncp = t("NewbornCarePackge");
        // The option is set only when the whole code is a single letter, so a combined code such
        // as "ENH" selects none of the three.
        if (ncp == QLatin1String("E"))
            d.optNewbornCP = 0;
        else if (ncp == QLatin1String("N"))
            d.optNewbornCP = 1;
        else if (ncp == QLatin1String("H"))
            d.optNewbornCP = 2;
        // The boxes go by the place of the letter: E first, N second, H last. "ENH" ticks all
        // three and "EH" ticks the first and third. A lone "N" ticks none, since it is not in
        // second place. Boxes are only ticked here, never unticked, so they must start out clear.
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
            // One stored letter sets all three flags of an ear, so at most one is true, and an
            // empty value clears them all.
            p = v == QLatin1String("P");
            r = v == QLatin1String("R");
            x = v == QLatin1String("X");
        };
        ear(t("NewbornHearingScreeningTestRightEar"), d.chkNHSTRightEarP, d.chkNHSTRightEarR, d.chkNHSTRightEarNP);
        ear(t("NewbornHearingScreeningTestLeftEar"), d.chkNHSTLeftEarP, d.chkNHSTLeftEarR, d.chkNHSTLeftEarNP);
    }

    // A separate query on another table, so the payer boxes are filled even when the claim has no
    // confinement record.
    db::Recordset a = db_.open(QStringLiteral("SELECT COALESCE(PaidBy,'') AS PaidBy, COALESCE(DocPaidBy,'') AS DocPaidBy "
                                              "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                               {d.IdNum.trimmed()});
    if (!a.isEmpty()) {
        auto apply = [](const QString &code, std::array<bool, 3> &boxes) {
            // Reads up to three letters by place: M first, H second, O last. "MHO" ticks all three
            // boxes, "MO" the first and third, and "O" the third alone. No box is cleared here.
            if (code.startsWith(QLatin1Char('M')))
                boxes[0] = true;
            if (code.size() >= 2 && code[1] == QLatin1Char('H'))
                boxes[1] = true;
            if (code.endsWith(QLatin1Char('O')))
                boxes[2] = true;
        };
        apply(a.text(QStringLiteral("PaidBy")), d.optPaidBy);
        apply(a.text(QStringLiteral("DocPaidBy")), d.optDocPaidBy);
    }
    // The two boxes are claim form 2's row e by its two parts (suite::outside_homes).
    if (const std::optional<suite::outside_homes::Outside> outside = suite::outside_homes::stored(db_, d.IdNum)) {
        // Runs only when amounts are stored. Otherwise the two boxes keep their text instead of
        // showing 0.00, so nothing entered can be told from zero.
        d.txtTotalDrugs = outside->drugs().plainText();
        d.txtTotalLab = outside->examinations.plainText();
    }
}

void EntryACRLogic::LoadPatientBirthday(EntryACRData &d)
{
    // Goes by the admission number box, so it has to run after the patient's boxes are filled.
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {d.txtPatInfo[PatInfo::AdmissionNo].trimmed()});
    if (rs.isEmpty())
        return;
    const QDate v = rs.toDate(QStringLiteral("BirthDate"));
    // An unset date is passed over, and dpbdate5 keeps the value it had.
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
    // "2" is an answer of its own and differs from -1, which means no record. A value other than
    // these three changes nothing.
    const QString v = rs.text(QStringLiteral("isPBEF")).trimmed();
    if (v == QLatin1String("1"))
        d.pbef = PbefAnswer::Yes;
    else if (v == QLatin1String("0"))
        d.pbef = PbefAnswer::No;
    else if (v == QLatin1String("2"))
        d.pbef = PbefAnswer::None;
}

void EntryACRLogic::LoadOwnPHICNumber(EntryACRData &d)
{
    // An error is shown and goes no further, so the consent data and the copies at the end of load
    // still follow. The box then keeps its earlier number.
    try {
        db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Own_PHICMemberNumber,'') AS Own_PHICMemberNumber "
                                                   "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                    {d.txtPatInfo[PatInfo::HospitalNo].trimmed()});
        // No master record leaves the number alone, but a record without a number empties the box,
        // because COALESCE gives empty text.
        if (!rs.isEmpty())
            d.txtPatInfo[PatInfo::OwnPin] = rs.text(QStringLiteral("Own_PHICMemberNumber"));
    } catch (const db::Error &e) {
        ui::Prompt::message(e.message(), QStringLiteral("Medicare"), ui::Prompt::Icon::Critical);
    }
}

void EntryACRLogic::LoadConsentInfo(EntryACRData &d)
{
    try {
        // No date until one is stored: the box shows none rather than today, which a save would
        // then store as the day the consent was signed.
        d.dtpConsentDateSigned = QDateTime();
        db::Recordset rs = db_.open(QStringLiteral("SELECT AprDateSigned, COALESCE(AprRelCode,'') AS AprRelCode, "
                                                   "COALESCE(AprRelDesc,'') AS AprRelDesc, COALESCE(AprReasonCode,'') AS AprReasonCode, "
                                                   "COALESCE(AprReasonDesc,'') AS AprReasonDesc, COALESCE(AprThumbmarkedBy,'') AS AprThumbmarkedBy, "
                                                   "COALESCE(APRSignedBy,'') AS APRSignedBy, COALESCE(APRAuthRep,'') AS APRAuthRep "
                                                   "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {d.IdNum});
        // Without a patient record the date is already cleared, while the other consent fields
        // keep their values.
        if (rs.isEmpty())
            return;
        const QDateTime signedAt = rs.toDateTime(QStringLiteral("AprDateSigned"));
        // A date no later than the limit is a placeholder for none, so it is shown as no date.
        d.dtpConsentDateSigned = signedAt.isValid() && signedAt.date() > QDate(1900, 1, 1) ? signedAt : QDateTime();
        const QString rel = rs.text(QStringLiteral("AprRelCode"));
        d.txtRelationshipDescription.clear();
        // An empty code, which a missing value also becomes, means not applicable. The description
        // is cleared beforehand and filled only for "O", so text from another choice cannot
        // remain. An unknown letter leaves the option as it was.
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
        // An empty reason also counts as stored: with relationship "S" the rule above picks
        // Incapacitated, and an empty code here turns it into NotApplicable. The rule's choice
        // lasts only when the code is a letter not handled below.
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
        // An unknown letter keeps the option already in d, unlike the signer below, where
        // everything but "P" and "R" clears the choice.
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

shared::Money EntryACRLogic::GetActualChargesTotal(const QString &idNum)
{
    // Prefers the claim's stored charges. When they cannot be opened, it adds four actual amounts
    // from the computation held by the library. That computation is not looked up by idNum, so the
    // claim in question must be the one open there.
    suite::ClaimAmounts &amounts = suite::ClaimLib().Amounts;
    if (amounts.Charges.Open(idNum))
        return amounts.Charges.TotalActual();
    const suite::BenefitComputation &c = amounts.Computation;
    return c.ActualRoomBoard + c.ActualDrugs + c.ActualXrayLabOthers + c.ActualOperatingRoom;
}

void EntryACRLogic::LoadCaseRateCodes(EntryACRData &d)
{
    // Reads the codes straight from tbMedActual, whereas GetICDRVSInfo asks case_rate_homes. It
    // leaves caseRateCodesFollowComputation as it is, and a claim without a record keeps both
    // boxes.
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {d.IdNum});
    if (rs.isEmpty())
        return;
    d.txtICDFirst = rs.text(QStringLiteral("FirstICDRVS"));
    d.txtICDSecond = rs.text(QStringLiteral("SecondICDRVS"));
}

} // namespace claims::entry
