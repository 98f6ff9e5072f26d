// The load steps that every era's claim form 2 entry screen shares: the one-query look-ups, the
// written diagnosis into the grid, the charges from the claim or its computation, and the
// package amounts that no command runs.
#include "claims/entry/EntryLogic.h"

#include "claims/entry/IcdMaster.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"

#include "platform/db/Connection.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/RvsHomes.h"
#include "platform/suite/Suite.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"

#include <array>

namespace claims::entry {

namespace {

// Four captions for the four columns that layoutChargesGrid sets; the three money columns are the
// ones putChargeColumns fills.
const QString kChargesHeader = QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim");

// Applied to IdNum to tell the two kinds of id apart: the answer locks row 1 of the charges grid
// and picks the procedure that computes the charges.
bool isWholeNumber(const QString &text) { return shared::isNumericText(text); }

bool lastIsDigit(const QString &text)
{
    // The empty test must come first, because back() may not be called on an empty string.
    return !text.isEmpty() && text.back().isDigit();
}

// The case option of a stored case code: "O" case A, "I" B, "C" C, "D" D; another code leaves the
// options as they are, and the code is kept for the save while the clerk chooses none.
void selectCase(EntryData &d, const QString &code)
{
    d.storedCaseCode = code;
    const std::pair<const char *, int> cases[] = {{"O", CaseType::A}, {"I", CaseType::B}, {"C", CaseType::C}, {"D", CaseType::D}};
    // The comparison is exact, so a code in lower case or with a space around it selects nothing,
    // although storedCaseCode still keeps it.
    for (const auto &[stored, option] : cases)
        if (code == QLatin1String(stored))
            d.optCase = option;
}

// A date as the grids show it; the suite's "no date" values (12/30/1899, 01/01/1900) show empty.
QString mdy(const QDateTime &v)
{
    // The comparison is strict: 01/01/1900 itself shows empty, and 01/02/1900 is the first date
    // shown.
    return v.isValid() && v.date() > QDate(1900, 1, 1) ? v.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Columns 1 to 3 (actual, insurer's or hospital's, patient's) of the charges grid's first `rows`
// rows.
void putChargeColumns(ui::GridModel &g, int rows, const shared::Money *col1, const shared::Money *col2, const shared::Money *col3)
{
    // Grid row 0 is the header, so row r takes element r - 1. Each array must hold at least `rows`
    // amounts, as nothing here checks their length.
    for (int r = 1; r <= rows; ++r) {
        g.setTextMatrix(r, 1, col1[r - 1].text());
        g.setTextMatrix(r, 2, col2[r - 1].text());
        g.setTextMatrix(r, 3, col3[r - 1].text());
    }
}

// A saved benefit computation's four categories into the charges grid.
void putComputation(ui::GridModel &g, const suite::BenefitComputation &c)
{
    // The order of the categories must match the row labels of layoutChargesGrid: room, drugs,
    // laboratory, operating room. A computation has no outside amounts here, so row 5 is not
    // written.
    const shared::Money col1[] = {c.ActualRoomBoard, c.ActualDrugs, c.ActualXrayLabOthers, c.ActualOperatingRoom};
    const shared::Money col2[] = {c.PhilHealthRoomBoard, c.PhilHealthDrugs, c.PhilHealthXrayLabOthers, c.PhilHealthOperatingRoom};
    const shared::Money col3[] = {c.PatientRoomBoard, c.PatientDrugs, c.PatientXrayLabOthers, c.PatientOperatingRoom};
    putChargeColumns(g, 4, col1, col2, col3);
}

// The items of a written diagnosis: split at ";", each with whether a ";" followed it.
struct Item {
    QString text;
    // Tells fillItems whether this is a finished item or the open end of the text, which it parses
    // and sizes the grid for differently.
    bool followed;
};

// "A; B" gives A (followed) and B (not followed); "A;" gives only A (followed). An empty item
// between two semicolons is kept, so the later items keep their line numbers. Text after a
// semicolon is trimmed, while the first item keeps its leading spaces.
QVector<Item> splitItems(const QString &text)
{
    QVector<Item> items;
    QString rest = text;
    while (true) {
        const int p = int(rest.indexOf(QLatin1Char(';')));
        if (p < 0) {
            // Only the first pass can meet an empty rest here; it then yields one empty item, so
            // the list is never empty.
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

// Writes item k of the text to grid line k, growing the grid as needed. With withCodes, a
// bracketed code moves to column 2 and WithICDFromText records whether the text supplied codes;
// without it, column 2 and the flag are left alone.
void fillItems(EntryData &d, const QString &text, bool withCodes)
{
    ui::GridModel &g = d.geDx;
    // An empty text erases nothing: lines already in the grid stay, and it is only brought up to a
    // header and five lines.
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
                // The closing bracket is searched from the opening one onward, so a ")" earlier in
                // the item, as in "a) ESRD (N-18.0)", is not taken for its end.
                const int q = p >= 0 ? int(item.indexOf(QLatin1Char(')'), p)) : -1;
                if (p >= 0 && q >= 0) {
                    // "ESRD (N-18.0)" puts N-18.0 in column 2 and ESRD in column 1. Whatever
                    // follows the closing bracket goes to neither column.
                    g.setTextMatrix(k, 2, item.mid(p + 1, q - p - 1).trimmed());
                    g.setTextMatrix(k, 1, item.left(p).trimmed());
                    d.WithICDFromText = true;
                } else {
                    // With an opening bracket but no closing one, the rest of the item becomes the
                    // code while column 1 keeps the whole item. With no bracket at all, the code
                    // cell is emptied.
                    g.setTextMatrix(k, 2, p >= 0 ? item.mid(p + 1).trimmed() : QString());
                    g.setTextMatrix(k, 1, item);
                    // A finished item without a complete bracket turns the flag off even if an
                    // earlier item turned it on. GetPatientHistory then fetches the codes by
                    // procedure.
                    d.WithICDFromText = false;
                }
            }
            // At the last item but one, the grid is sized for the header and all n items, which
            // can also shorten a longer grid.
            if (k == n - 1)
                g.setRows(n + 1);
        } else {
            QString item = it.text.trimmed();
            if (!withCodes) {
                g.setTextMatrix(k, 1, it.text);
            } else {
                const int p = int(item.indexOf(QLatin1Char('(')));
                // A last item that lost its closing bracket gets one back, so "ESRD (N-18.0" still
                // yields the code N-18.0.
                if (p >= 0 && !item.contains(QLatin1Char(')')))
                    item += QLatin1Char(')');
                if (p >= 0) {
                    const int q = int(item.indexOf(QLatin1Char(')'), p));
                    // When the only ")" stands before the "(", none is found from p onward, and
                    // everything after the opening bracket is taken as the code.
                    const QString code = q >= 0 ? item.mid(p + 1, q - p - 1).trimmed() : item.mid(p + 1).trimmed();
                    g.setTextMatrix(k, 2, code);
                    g.setTextMatrix(k, 1, item.left(p));
                    d.WithICDFromText = true;
                } else {
                    // Unlike a finished item, a last item without a bracket leaves both the code
                    // cell and WithICDFromText as they were.
                    g.setTextMatrix(k, 1, item);
                }
            }
            // Two items give 6 rows, seven give 8: a header and at least five lines. The size is
            // set outright, so surplus lines of a longer grid go.
            g.setRows(std::max(n + 1, 6));
            // The last item leaves the grid's last line current.
            g.setRow(g.Rows() - 1);
        }
    }
    // Needed for a text that ends in a semicolon, where no item reaches the branch that sets the
    // minimum size.
    if (g.Rows() < 6)
        g.setRows(6);
}

} // namespace

// Starts from a fresh grid, so it has to run before fillChargesFromClaim or
// fillChargesFromComputation, which write amounts but no labels. Of the seven rows, row 0 is the
// header, rows 1 to 5 get labels, and row 6 is left without one here. It also looks up the facts
// about charges and outside amounts kept in d.
void EntryLogic::layoutChargesGrid(EntryData &d)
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
    d.chargesFollowComputation = suite::charge_homes::followsComputation(db_, d.IdNum);
    d.outsideCaseRate = suite::outside_homes::caseRateOf(db_, d.IdNum);
    d.outsideInCharges = screenRules().outsideInCharges();
    // A claim with nothing stored for outside amounts takes the examinations of a default Outside,
    // so the field is set either way.
    d.outsideExaminations = suite::outside_homes::stored(db_, d.IdNum).value_or(suite::outside_homes::Outside{}).examinations;
}

// Replaces the whole grid, so it must run before doctors are filled in. The layout comes from
// doctorGrid(), which fillDoctorsFromClaim also asks for its rows; the two have to agree on which
// row belongs to which role.
void EntryLogic::DoctorsGrid_Init(ui::GridModel &g) const
{
    g = ui::GridModel();
    doctors::FixedDoctorsGrid::init(g, shared::hospital().IsAllowShowPerformedDate, doctors::FixedDoctorsGrid::kGridWidth, doctorGrid());
}

// The order matters: the claim user id is fetched first because both procedures take it, and
// Medic_CreateTempTable runs before the computing procedure. A numeric id uses
// Medic_AutoComputeCharges, another id the OP variant.
void EntryLogic::prepareChargeWorkRows(EntryData &d)
{
    d.claimUserId = shared::GetClaimUserID(d.IdNum);
    db_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {d.IdNum, d.claimUserId});
    db_.call(isWholeNumber(d.IdNum) ? QStringLiteral("Medicare..Medic_AutoComputeCharges") : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
             {d.IdNum, d.claimUserId});
}

// `rows` counts the header while `labelled` counts numbered lines, so `rows` should be at least
// labelled + 1. The grid has three columns, and GetRVSInfo therefore writes no operation code into
// a grid laid out here.
void EntryLogic::layoutDiagnosisModel(EntryData &d, int rows, int labelled)
{
    ui::GridModel &g = d.geDx;
    g = ui::GridModel();
    g.setCols(3);
    g.setRows(rows);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    for (int r = 1; r <= labelled; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    // GetPatientHistory cuts an out-patient's findings to the same 250 characters; change the two
    // together.
    g.SetColumnMaxLength(1, 250);
    g.SetColumnMaxLength(2, 20);
}

int EntryLogic::GetPatientDays(const QString &idNum)
{
    const QVariant v = db_.scalar(
        QStringLiteral("SELECT COALESCE(PatientDays,0) AS PatientDays FROM MEDICARE..tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()});
    // No row and an empty PatientDays both come out as 0, which loadStoredClaim takes as "no
    // stored days" and answers by counting from the dates.
    return v.isNull() ? 0 : int(shared::val(v));
}

void EntryLogic::fillChargesFromClaim(EntryData &d)
{
    suite::ClaimLibrary &claim = suite::ClaimLib();
    ui::GridModel &g = d.geCharges;
    auto &ch = claim.Amounts.Charges;
    // Stored charges fill all five rows, the outside amounts included. Without them the
    // computation supplies the first four rows only.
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
    // The outside row counts in the totals only where the screen's rules say so; hence five rows
    // or four.
    sumChargeTotals(g, screenRules().outsideInCharges() ? 5 : 4);
}

// ---------------------------------------------------------------------------------------------
// The stored claim and the prefill of a claim never stored

void EntryLogic::loadStoredClaim(EntryData &d, bool outPatient)
{
    const auto &s = shared::hospital();
    // The claim is read from the shared library object, and nothing in this method opens it: the
    // caller must have opened the claim of d.IdNum there first.
    suite::ClaimLibrary &claim = suite::ClaimLib();

    d.txtPatInfo[PatInfo::AdmissionNo] = claim.IdNum;
    d.txtPatInfo[PatInfo::HospitalNo] = claim.HospNum;
    d.dtpAdm = claim.AdmissionDateTime;

    if (!outPatient) {
        // Discharge: the claim's, the admission record's, or now while the patient is confined.
        shared::GetDischargeDate(d.IdNum);
        // GetDischargeDate leaves its answer in shared::DischargeDate, so it is copied right after
        // the call, before another look-up can change it.
        const QString dd = shared::DischargeDate;
        const QString cd = claim.DischargeDateTime;
        const QDateTime claimDcr = parseDateTimeText(cd);
        const QDateTime recordDcr = parseDateTimeText(dd);
        // Sets the discharge date and the separate time box from one value, so that the two cannot
        // disagree.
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
            // A discharge earlier than the admission is treated like a missing one. For an
            // admission on 03/10 and a claim discharge on 03/08, the record's date is shown, or
            // the present moment where the record has none.
            if (recordDcr.isValid())
                useBoth(recordDcr);
            else
                useBoth(QDateTime(now().date(), now().time()));
        } else if (site_.dischargeTime) {
            useBoth(claimDcr);
        } else {
            d.dtpDcr = claimDcr;
            // The claim keeps the time as a text of its own. The fixed date in front only makes it
            // a full date and time for the parser; just the time is used, and an unreadable one
            // falls back to the time within claimDcr.
            const QDateTime t = parseDateTimeText(QStringLiteral("01/01/2000 ") + claim.DischargeTime());
            d.dpDcrTime = t.isValid() ? t.time() : claimDcr.time();
        }
        d.dpAdmTime = claim.AdmissionDateTime.time();
    } else {
        d.dpAdmTime = claim.AdmissionDateTime.time();
        // Exactly noon is taken as a time that may not have been recorded, so the admission is
        // asked for its own. If that answer is not in HH:mm:ss form, noon stays.
        if (d.dpAdmTime.toString(QStringLiteral("HH:mm:ss")) == QLatin1String("12:00:00")) {
            const QString t = shared::GetAdmissionDateTime(d.IdNum);
            const QTime tt = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
            if (tt.isValid())
                d.dpAdmTime = tt;
        }
        const QString cd = claim.DischargeDateTime;
        const QDateTime claimDcr = parseDateTimeText(cd);
        // A date in 1900 or earlier counts as no discharge, and the visit then ends on the
        // admission's date.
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
    // A stored 0 is not shown as such; it leads to the count from the dates, which is why both
    // date boxes must be settled before this point.
    if (stored > 0) {
        d.txtDays = QString::number(stored);
    } else {
        const qint64 diff = d.dtpAdm.date().daysTo(d.dtpDcr.date());
        // An admission late on 03/10 with a discharge early on 03/12 counts 2, because only the
        // dates are compared. A same-day stay becomes 1 only where sameDayCountsOneDay is set, and
        // stays 0 otherwise.
        d.txtDays = (diff != 0 || !loadRules_.sameDayCountsOneDay) ? QString::number(diff) : QStringLiteral("1");
    }

    d.txtPatInfo[PatInfo::LastName] = claim.PatientLastName;
    d.txtPatInfo[PatInfo::FirstName] = claim.PatientFirstName;
    d.txtPatInfo[PatInfo::MiddleName] = claim.PatientMiddleName;
    d.txtPatInfo[PatInfo::Street] = claim.PatientStreet;
    d.txtPatInfo[PatInfo::Barangay] = claim.PatientBarangay;
    d.txtPatInfo[PatInfo::ZipCode] = claim.PatientZipCode;
    d.txtPatInfo[PatInfo::Place] = claim.PatientPlace();

    const int memberType = int(shared::val(claim.Member.MemberType));
    // Stored member types count from 1 and the list from 0, so type 3 selects index 2. Types 0 and
    // 1 both select the first entry.
    d.cmbTypeIndex = memberType == 0 ? 0 : memberType - 1;
    // An index outside the loaded list leaves the shown type text as it was.
    if (d.cmbTypeIndex >= 0 && d.cmbTypeIndex < d.memberTypes.size())
        d.cmbTypeText = d.memberTypes[d.cmbTypeIndex];

    showStoredAnswers(d, claim.PatientSex, claim.Relationship, claim.Condition);
    if (outPatient)
        d.fraConditionEnabled = true;
    // A claim without a case of its own shows its computation's, so that a save that leaves the
    // case alone stores the case the claim was computed under.
    selectCase(d, claim.CaseType.trimmed().isEmpty() ? computedCase(d.IdNum) : claim.CaseType);
    d.optPTB = claim.IsPTB ? YesNo::Yes : YesNo::No;
    d.txtPatInfo[PatInfo::Age] = claim.PatientAge;
    // The member block below runs after this call, so the claim's own member has the last word in
    // the boxes that both write.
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
    } else {
        // A number the member master does not know still is the claim's: it is shown with what
        // the claim keeps of him, so that a save the clerk made for something else keeps it. The
        // employer stays the one the claim is filed with (the member's own where it names none),
        // whichever employer the member's record names now.
        const suite::ClaimEmployer filedEmployer = claim.Member.Employer;
        // The filed employer was copied by value because Open can replace the one inside the same
        // member object. It is put back before noteEmployerShown runs and before the boxes are
        // filled.
        claim.Member.Open(memberNumber);
        claim.Member.Employer = filedEmployer;
        claim.noteEmployerShown();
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
    }

    d.txtAdmDx = claim.Diagnosis.AdmissionDiagnosis;
    if (!outPatient) {
        if (d.txtAdmDx.trimmed().isEmpty())
            d.txtAdmDx = shared::GetAdmissionDiagnosis(d.IdNum);
        // The history goes into the diagnosis grid before the claim's stored lines, so a stored
        // line overwrites the history on the same row.
        if (site_.historyOnLoad)
            GetPatientHistory(d);
    }

    const auto &finals = claim.Diagnosis.FinalDiagnoses;
    const int count = finals.Count();
    // Only an out-patient claim without stored diagnoses falls back to the history here. For an
    // in-patient the loop simply has nothing to do.
    if (outPatient && count == 0) {
        GetPatientHistory(d);
    } else {
        // Each stored line goes to its own grid line, so that lines after an emptied one keep
        // their numbers.
        for (int i = 1; i <= count; ++i) {
            const auto &e = finals.Item(i);
            // Lines stored with Index 1 and 3 land on rows 1 and 3 and leave row 2 alone. A line
            // without an index uses its position in the list.
            const int row = e.Index > 0 ? e.Index : i;
            // Out-patient claims show at most five lines; a shownDiagnosisLines of 0 sets no
            // further limit. Rows beyond the limit are noted in unshownDiagnosisLines instead of
            // being dropped without a trace.
            if ((outPatient && row > 5) || (loadRules_.shownDiagnosisLines > 0 && row > loadRules_.shownDiagnosisLines)) {
                d.unshownDiagnosisLines.append(row);
                continue;
            }
            if (row >= d.geDx.Rows())
                d.geDx.setRows(row + 1);
            d.geDx.setTextMatrix(row, 1, e.Diagnosis);
            d.geDx.setTextMatrix(row, 2, e.IcdCode);
            // The stored index and the grid row are passed separately, since they differ for a
            // line stored without an index.
            storedDiagnosisShown(d, QString::number(e.Index), row);
        }
    }

    if (s.isAllowCashMeds)
        d.chkCashMeds = shared::IsCashMeds(d.IdNum);

    fillChargesFromClaim(d);
    fillDoctorsFromClaim(d);
    // The computation's doctors are asked for only when the claim has no row in tbMedDoctors, so
    // they cannot overwrite stored ones.
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {d.IdNum.trimmed()}).toInt() == 0)
        loadComputedDoctors(d, outPatient);
    loadStoredSpecialists(d);
    GetRVSInfo(d, true);
    showClaimFacts(d, outPatient);
    // Taken last, because showClaimFacts may have replaced the claim's own case with the computed
    // one.
    d.openedCaseCode = GetCase(d);
}

// Puts facts held by the computation or the patient's record in place of what the screen shows.
// Each fact is optional, and an absent one changes nothing. Both loaders call it after setting
// their own case and PTB answer, as an earlier call would be overwritten, and before they take
// openedCaseCode.
void EntryLogic::showClaimFacts(EntryData &d, bool outPatient)
{
    namespace facts = suite::fact_homes;
    if (const std::optional<QString> letter = facts::computedCase(db_, d.IdNum)) {
        selectCase(d, *letter);
        d.caseFollowsComputation = true;
    }
    if (const std::optional<bool> ptb = facts::computedPtb(db_, d.IdNum)) {
        d.optPTB = *ptb ? YesNo::Yes : YesNo::No;
        d.ptbFollowsComputation = true;
    }
    if (const std::optional<facts::StayDates> record = facts::recordedDates(db_, d.IdNum)) {
        d.datesFollowRecord = true;
        // Only the boxes are locked; the dates in them are the ones the loader has already
        // written.
        d.dtpAdmEnabled = d.dpAdmTimeEnabled = false;
        // A discharge the hospital lets claim form 2 change is changed on the record too, until the
        // computation counted its days from it.
        if (outPatient || suite::charge_homes::followsComputation(db_, d.IdNum))
            d.dtpDcrEnabled = d.dpDcrTimeEnabled = false;
    }
}

// Does nothing here, so with this body a claim without stored doctors keeps the grid as
// fillDoctorsFromClaim left it.
void EntryLogic::loadComputedDoctors(EntryData &, bool) {}

// The i-th doctor of a role goes to the i-th row the layout gives that role. With two surgeon
// rows, a third surgeon is listed as "Surgeon 3" with his code in storedWithoutRow_, which
// tellUnplaced shows. The list is emptied first so that an earlier claim's doctors are not told
// again.
void EntryLogic::fillDoctorsFromClaim(EntryData &d)
{
    suite::ClaimLibrary &claim = suite::ClaimLib();
    ui::GridModel &g = d.geDoctors;
    storedWithoutRow_.clear();
    auto write = [&](const auto &list, const QVector<int> &rows, QLatin1String role) {
        for (int i = 1; i <= list.Count(); ++i) {
            const auto &e = list.Item(i);
            if (i > rows.size()) {
                if (!e.DoctorCode.trimmed().isEmpty())
                    storedWithoutRow_ << QStringLiteral("%1 %2 (%3)").arg(role).arg(i).arg(e.DoctorCode.trimmed());
                continue;
            }
            const int r = rows[i - 1];
            // The code is written even when empty, which clears that cell; the other columns of
            // such a row are not touched.
            g.setTextMatrix(r, 1, e.DoctorCode);
            if (e.DoctorCode.isEmpty())
                continue;
            g.setTextMatrix(r, 2, e.DoctorName);
            // Fees that are zero or negative are not written, so the cell keeps what it had: blank
            // in a freshly laid out grid.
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
    const shared::DoctorGridLayout &layout = doctorGrid();
    write(claim.Doctors.Physicians, layout.rowsOfRole(QStringLiteral("P")), QLatin1String("Physician"));
    write(claim.Doctors.Surgeons, layout.rowsOfRole(QStringLiteral("S")), QLatin1String("Surgeon"));
    write(claim.Doctors.Anesthesiologists, layout.rowsOfRole(QStringLiteral("A")), QLatin1String("Anesthesiologist"));
}

void EntryLogic::loadNewClaim(EntryData &d, bool outPatient)
{
    // A claim never stored has no stored doctors, and names left from the claim before would
    // otherwise be told for this one.
    storedWithoutRow_.clear();
    suite::PatientRegistry &registry = suite::PatientInfo();
    // Points at a record inside the shared registry, which keeps ownership: it must not be
    // deleted, and opening another patient there changes what it shows.
    suite::RegistryRecord *rec = nullptr;
    if (!outPatient) {
        registry.clsAdmission.OpenAdmission(d.IdNum);
        // Without an admission record the prefill stops here and the entry data stay as they were.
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
    // With this rule set, the patient, the dates and the member are filled, but the method returns
    // before diagnoses, charges and doctors.
    const bool patientOnly = loadRules_.prefillPatientAndMemberOnly;
    if (!outPatient || patientOnly) {
        const QString dcr = shared::GetDischargeDate(d.IdNum);
        const QDateTime recordDcr = parseDateTimeText(shared::DischargeDate);
        // Both the returned text and the shared value must be usable; otherwise the patient is
        // taken as still confined and the present moment stands in.
        const QDateTime when = (dcr.isEmpty() || !recordDcr.isValid()) ? now() : recordDcr;
        d.dtpDcr = QDateTime(when.date(), when.time());
        d.dpDcrTime = when.time();
    } else {
        d.dtpDcr = rec->AdmissionDate;
        // A visit ends when its record says it ended (the visit's discharge); one without a
        // recorded end ends when it started, not at midnight before it, and never before it.
        const QDateTime ended = rec->DischargeDate;
        const bool recorded = ended.isValid() && !shared::isEmptyDate(ended.date()) && ended >= rec->AdmissionDate;
        d.dpDcrTime = recorded ? ended.time() : rec->AdmissionDate.time();
    }
    d.dtpDcrEnabled = false;

    if (patientOnly) {
        // the days are the clerk's
    } else if (lastIsDigit(d.IdNum)) {
        // The plain difference in calendar days: a same-day stay shows 0 here, whereas
        // loadStoredClaim can turn it into 1.
        d.txtDays = QString::number(d.dtpAdm.date().daysTo(d.dtpDcr.date()));
    } else if (loadRules_.prefillVisitDays) {
        // A visit took its end date from its own AdmissionDate above, so for a visit this comes
        // out as 1.
        d.txtDays = d.dtpAdm.date() == d.dtpDcr.date() ? QStringLiteral("1") : QStringLiteral("0");
    }

    const auto &p = rec->Patient;
    d.txtPatInfo[PatInfo::LastName] = p.LastName;
    d.txtPatInfo[PatInfo::FirstName] = p.FirstName;
    d.txtPatInfo[PatInfo::MiddleName] = p.MiddleName;
    d.txtPatInfo[PatInfo::Street] = p.Address.HouseStreet;
    d.txtPatInfo[PatInfo::Barangay] = p.Address.Barangay;
    d.txtPatInfo[PatInfo::ZipCode] = p.Address.ZipCode;
    d.txtPatInfo[PatInfo::Place] = p.Address.Province;
    // A registry without the patient's sex leaves the question unanswered.
    d.optPatSex = sexOption(p.Sex);
    // -1 leaves the relationship unanswered. Unless the filing is patient-only,
    // LoadMemberRelationship may still supply it further down.
    d.optRel = -1;

    if (patientOnly) {
        d.optCondition = -1;
        d.optCase = CaseType::A;
        d.optPTB = -1;
    } else {
        if (!outPatient) {
            d.optCondition = rec->Condition == QLatin1String("4") ? Condition::Expired : Condition::Discharged;
        } else {
            d.fraConditionEnabled = false;
            d.optCondition = Condition::Discharged;
        }
        // GetCaseType must run before the next line, as it also sets SavedPTBFlag. In that flag
        // "N" stands for a PTB case, which is why it maps to Yes.
        selectCase(d, GetCaseType(d));
        d.optPTB = SavedPTBFlag == QLatin1String("N") ? YesNo::Yes : YesNo::No;
    }
    d.txtPatInfo[PatInfo::Age] = p.Age;

    if (outPatient || loadRules_.prefillInPatientMemberType || patientOnly) {
        // Type 0 is shown as NON-PHIC with no list entry chosen; the other types count from 1, so
        // type 2 selects index 1.
        const int t = shared::GetClaimMemberType(d.IdNum);
        if (t == 0) {
            d.cmbTypeIndex = -1;
            d.cmbTypeText = QStringLiteral("NON-PHIC");
        } else {
            d.cmbTypeIndex = t - 1;
            d.cmbTypeText = d.memberTypes.value(t - 1);
        }
    }

    // The claim's member: claim form 1's where it is stored (its member and employer are the
    // claim's); the registry's number only where claim form 1 holds none.
    const std::optional<suite::fact_homes::MemberFacts> form1 = suite::fact_homes::claimMemberFacts(db_, d.IdNum);
    const bool fromForm1 = form1 && !form1->memberNumber.trimmed().isEmpty();
    const QString memberNumber = fromForm1 ? form1->memberNumber : p.SSSGSIS;
    suite::ClaimMember &member = suite::ClaimLib().Member;
    // The member is opened only for a non-empty number, and a failed Open leads to the branch that
    // clears the boxes.
    if (!memberNumber.isEmpty() && member.Open(memberNumber)) {
        d.txtMemNumber = member.MemberNumber;
        d.txtMember[MemberInfo::LastName] = member.LastName;
        d.txtMember[MemberInfo::FirstName] = member.FirstName;
        d.txtMember[MemberInfo::MiddleName] = member.MiddleName;
        d.txtMember[MemberInfo::Street] = member.Street;
        d.txtMember[MemberInfo::Barangay] = member.Barangay;
        d.txtMember[MemberInfo::ZipCode] = member.ZipCode;
        d.txtMember[MemberInfo::Place] = member.Place();
        // On a visit the employer's number is shown only where the rules ask for it, while his
        // name and address are shown regardless.
        if (!outPatient || loadRules_.prefillVisitEmployerNumber || patientOnly)
            d.txtEmplrNumber = member.Employer.EmployerNumber;
        d.txtMember[MemberInfo::Employer] = member.Employer.Name;
        d.txtMember[MemberInfo::EmployerAddress] = member.Employer.Address;
        d.dtpBday = member.BirthDate;
    } else {
        for (int i = 0; i <= 6; ++i)
            d.txtMember[i].clear();
        // A member claim form 1 names whom the member master does not hold: his number, the rest
        // for the clerk.
        if (fromForm1)
            d.txtMemNumber = suite::memberNumberAsKept(db_, memberNumber);
    }
    // The employer claim form 1 gives the claim, with its record.
    if (fromForm1 && !form1->employerNumber.trimmed().isEmpty()) {
        // A reference into the shared member object, so opening or changing it here also changes
        // the employer that the claim library holds.
        suite::ClaimEmployer &employer = member.Employer;
        if (!employer.Open(form1->employerNumber)) {
            // An employer without a record still shows his number. Name and address are blanked so
            // that those of the employer held before do not stay beside it.
            employer.EmployerNumber = form1->employerNumber.trimmed();
            employer.Name.clear();
            employer.Address.clear();
        }
        d.txtEmplrNumber = employer.EmployerNumber;
        d.txtMember[MemberInfo::Employer] = employer.Name;
        d.txtMember[MemberInfo::EmployerAddress] = employer.Address;
    }
    // The records the screen shows: a save writes their boxes under these numbers only.
    suite::ClaimLib().noteMemberShown(d.txtMemNumber);
    suite::ClaimLib().noteEmployerShown(d.txtEmplrNumber);

    d.txtAdmDx = outPatient ? QString() : rec->History.AdmittingDiagnosis;
    // (A filing that takes the patient only from an admission or visit takes none of its facts.)
    if (!patientOnly)
        showClaimFacts(d, outPatient);
    // Placed before the patient-only return, so that the opening case is known on both paths.
    d.openedCaseCode = GetCase(d);
    if (patientOnly)
        return;
    GetPatientHistory(d);

    if (loadRules_.prefillHemodialysisDiagnosis && shared::HasHemoNumber(d.IdNum.trimmed())) {
        d.geDx.setTextMatrix(1, 1, QStringLiteral("ESRD ON HD"));
        d.geDx.setTextMatrix(1, 2, QStringLiteral("N-18.0"));
        d.txtAdmDx = QStringLiteral("ESRD ON HD");
    }

    fillChargesFromComputation(d);

    if (shared::LoadMemberRelationship(d.IdNum.trimmed(), d.txtPatInfo[PatInfo::HospitalNo].trimmed())) {
        const QString rel = shared::PatientRelationship;
        // LoadMemberRelationship leaves the letter in shared::PatientRelationship. S, C and P
        // select spouse, child and parent, and another letter counts as the member himself.
        d.optRel = rel == QLatin1String("S")   ? Relation::Spouse
                   : rel == QLatin1String("C") ? Relation::Child
                   : rel == QLatin1String("P") ? Relation::Parent
                                               : Relation::Self;
        copyPatientToMember(d);
    }
    GetRVSInfo(d, false);
    loadPrefillDoctors(d, outPatient, *rec);
}

// ---------------------------------------------------------------------------------------------
// Charges and one-query look-ups

void EntryLogic::fillChargesFromComputation(EntryData &d)
{
    auto &c = suite::ClaimLib().Amounts.Computation;
    ui::GridModel &g = d.geCharges;
    // Without a saved computation the amounts stay as they are, but the totals are still summed
    // from what the grid holds.
    if (c.Open(d.IdNum))
        putComputation(g, c);
    sumChargeTotals(g, screenRules().outsideInCharges() ? 5 : 4);
}

// `found` tells whether the claim is stored: its codes then come from tbMedPatient, otherwise the
// RVS comes from tbMedActual and the illness code is left alone. In both cases a code held by the
// computation replaces the one just read.
void EntryLogic::GetRVSInfo(EntryData &d, bool found)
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
    // Once the computation holds a code it is the claim's: the box shows it shut, and on the
    // current forms' grid so does the operation line (the line holding it, else the one line
    // holding a code or the first where none does; none beside two other procedures' codes), as
    // the save then stores it.
    const QString held = suite::rvs_homes::computed(db_, id);
    d.rvsFollowsComputation = !held.isEmpty();
    // Reset before the early returns, so that -1 reliably means that no operation line follows the
    // computation.
    d.rvsOperationRow = -1;
    if (held.isEmpty())
        return;
    d.txtRVS = held;
    ui::GridModel &g = d.geDx;
    // Operation codes live in column 3, which a grid of three columns does not have; such a grid
    // gets the code in the box only.
    if (g.Cols() <= 3 || g.Rows() < 2)
        return;
    QStringList codes;
    for (int r = 1; r < g.Rows(); ++r)
        codes << g.TextMatrix(r, 3);
    const int at = suite::rvs_homes::follower(codes, held);
    if (at < 0)
        return;
    // The list of codes starts at grid row 1, so its position 0 is row 1 and position 2 is row 3.
    g.setTextMatrix(at + 1, 3, held);
    d.rvsOperationRow = at + 1;
}

QString EntryLogic::computedCase(const QString &idNum)
{
    // Gives an empty text when there is no computation, unlike GetCaseType, which falls back to
    // "O".
    return db_.scalar(QStringLiteral("SELECT COALESCE(CaseType,'') FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum.trimmed()}).toString().trimmed();
}

// Returns the computation's case and, as a side effect, sets SavedPTBFlag from the same row.
// Callers that read the flag must call this first.
QString EntryLogic::GetCaseType(EntryData &d)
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
            // The stored value comes as a letter or a digit: "N" and "1" give "N", and other
            // values give "Y", as a null does.
            SavedPTBFlag = (t == QLatin1String("N")) ? QStringLiteral("N") : t == QLatin1String("1") ? QStringLiteral("N") : QStringLiteral("Y");
            if (t == QLatin1String("Y") || t == QLatin1String("0"))
                SavedPTBFlag = QStringLiteral("Y");
        }
    }
    // "O" is the code that selectCase shows as case A, so a claim without a computed case starts
    // there.
    return caseType.isEmpty() ? QStringLiteral("O") : caseType;
}

bool EntryLogic::GetDiagnosis(const QString &idNum)
{
    // Only tells whether the procedure returns rows; the diagnosis itself is not read or shown.
    return !db_.call(QStringLiteral("Medicare..Medic_GetDiagnosis"), {idNum.trimmed()}).isEmpty();
}

bool EntryLogic::WithICDCode(const ui::GridModel &dx)
{
    // Starts below the header row, whose caption would otherwise count as a code. One filled cell
    // in column 2 is enough.
    for (int r = 1; r < dx.Rows(); ++r)
        if (!dx.TextMatrix(r, 2).isEmpty())
            return true;
    return false;
}

// Fills the diagnosis grid in two stages: first from the written history, then, if that text
// brought no codes, with the codes of Medic_GetDiagnosisNew. At the end keepListedCodes gets the
// grid together with its state from before.
void EntryLogic::GetPatientHistory(EntryData &d)
{
    const QString id = d.IdNum.trimmed();
    // The medical records' codes meet the hospital's ICD-10 list as typed codes do.
    const ui::GridModel before = d.geDx;
    if (!site_.noPatientHistory) {
        QString text;
        bool have = false;
        // An id ending in "B" is looked up in the out-patient history, other ids in the in-patient
        // one.
        if (id.endsWith(QLatin1Char('B'))) {
            db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Findings,'') AS Findings, COALESCE(DiagnosisID1,'') AS DiagnosisID1 "
                                                       "FROM Patient_Data..tbOutPatientHistory WHERE IDNum = ?"),
                                        {id});
            if (!rs.isEmpty()) {
                have = true;
                const QString code = rs.text(QStringLiteral("DiagnosisID1"));
                // The code is appended in brackets, as in "Cough(R05)", the form from which
                // FillDiagnosisGridWithICD takes it apart. The cut to 250 applies to the findings
                // alone, so the code is never cut off.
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
            // The load rules decide how a code joins the grid. historyCodeInOwnRow and
            // historyCodeJoinsRowAbove below take the same three arguments, and i is the line
            // matching the record's position.
            loadRules_.historyCodes(d.geDx, i, rs.text(QStringLiteral("ICDCode")).trimmed());
        }
    }
    keepListedCodes(d.geDx, before, 2);
}

void EntryLogic::searchIcdCode(ui::GridModel &dx, QWidget *parent)
{
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), parent))
        return;
    // The current row is read before writing, because the method ends by making row 5 current.
    const int row = dx.Row();
    const QString code = finder.clsICD().ICDCode;
    dx.setTextMatrix(row, 2, code);
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetICDDescription"), {code.trimmed()});
    // A code without a description empties the diagnosis text, so the old text does not stay
    // beside the new code.
    dx.setTextMatrix(row, 1, rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description")));
    dx.setRow(5);
}

void historyCodeInOwnRow(ui::GridModel &dx, int k, const QString &code)
{
    dx.setTextMatrix(k, 2, code);
}

void historyCodeJoinsRowAbove(ui::GridModel &dx, int k, const QString &code)
{
    if (!dx.TextMatrix(k, 1).isEmpty()) {
        dx.setTextMatrix(k, 2, code);
        return;
    }
    const int above = std::max(1, k - 1);
    dx.setTextMatrix(above, 2, dx.TextMatrix(above, 2) + QLatin1Char(' ') + code);
}

void EntryLogic::FillDiagnosisGrid(EntryData &d, QString text)
{
    // Brackets in the text stay in column 1, and WithICDFromText does not change.
    fillItems(d, text, false);
}

void EntryLogic::FillDiagnosisGridWithICD(EntryData &d, QString text)
{
    fillItems(d, text, true);
}

void EntryLogic::applyFinalDiagnosis(EntryData &d, const QStringList &codes, const QString &written)
{
    // The given codes are used only while the grid holds none. They go in before the written text,
    // whose own bracketed codes can then replace them. A list shorter than five leaves the
    // remaining lines' codes empty.
    if (!WithICDCode(d.geDx))
        for (int k = 1; k <= 5; ++k)
            d.geDx.setTextMatrix(k, 2, codes.value(k - 1));
    if (!site_.noPatientHistory) {
        if (site_.diagnosisWithIcd)
            FillDiagnosisGridWithICD(d, written);
        else
            FillDiagnosisGrid(d, written);
    }
    if (site_.historyAfterDiagnosisDialog)
        GetPatientHistory(d);
}

QString EntryLogic::memberTypeCode(int listIndex)
{
    const auto &types = suite::MembershipTypeLib().Types();
    // The list counts from 0 and the library from 1. With nothing chosen, index -1 becomes
    // position 0 and gives an empty code.
    const int pos = listIndex + 1;
    return pos >= 1 && pos <= types.Count() ? QString::number(types.Item(pos).TypeCode) : QString();
}

void EntryLogic::LoadPayOrService(EntryData &d)
{
    db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(patienttype,'') AS patienttype FROM Inventory..tbInvStockCard "
                                               "WHERE IDNUM = ? LIMIT 1"),
                                {d.IdNum.trimmed()});
    // Without a stock card the option stays as it was; with one, a type not starting with P, even
    // an empty one, means Service. LIMIT 1 has no ORDER BY, so with several cards the database
    // picks which one decides.
    if (rs.isEmpty())
        return;
    d.optPS = rs.text(QStringLiteral("patienttype")).trimmed().toUpper().startsWith(QLatin1Char('P')) ? PayOrService::Pay : PayOrService::Service;
}

QString EntryLogic::GetFooterRemarks(const QString &idNum)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("FooterRemarks"));
}

void EntryLogic::LoadAdmMedicareType(EntryData &d)
{
    db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {d.IdNum.trimmed()});
    if (rs.isEmpty()) {
        // Both boxes are cleared so that the type of a claim shown before does not remain.
        d.txtMedCode.clear();
        d.txtMedDescription.clear();
        return;
    }
    d.txtMedCode = rs.text(QStringLiteral("code"));
    d.txtMedDescription = rs.text(QStringLiteral("Description"));
}

// Only SSS and GSIS have a second option to caption; for another member type the frame is hidden
// again, though its caption has changed.
void EntryLogic::captionTransmittalCategory(EntryData &d, const QString &memberType)
{
    d.fraTransVisible = true;
    d.fraTransCaption = memberType + QStringLiteral(" - Transmittal Category");
    if (memberType == QLatin1String("SSS"))
        d.optOptions2Caption = QStringLiteral("Self Employed");
    else if (memberType == QLatin1String("GSIS"))
        d.optOptions2Caption = QStringLiteral("Indigent");
    else
        d.fraTransVisible = false;
}

void EntryLogic::loadTransmittalCategory(EntryData &d)
{
    d.fraTransVisible = false;
    if (site_.transmittalCategory) {
        Medic_GetTransmittalCategory(d, d.IdNum.trimmed(), d.cmbTypeText.trimmed());
        // Shown again after the call, because captionTransmittalCategory hides the frame for types
        // other than SSS and GSIS.
        d.fraTransVisible = true;
    }
}

void EntryLogic::Medic_GetTransmittalCategory(EntryData &d, const QString &idNum, const QString &memberType)
{
    captionTransmittalCategory(d, memberType);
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

// The hospital's share is the package amount less its PF, spread over the four hospital cells in
// proportion to the actual charges. The totals are not summed again here.
void EntryLogic::LoadPackageAmounts(EntryData &d, const QString &packageId)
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
    // With no actual charges there are no weights to split by, so the hospital column stays; the
    // PF box has been set already.
    if (total.isZero())
        return;
    // The shares by weight always add up to the package's hospital share.
    const bool spread = total >= share;
    QVector<Money> parts;
    // A share of 6,000 over actual charges of 6,000, 3,000, 3,000 and 0 gives 3,000, 1,500, 1,500
    // and 0. Where the charges total less than the share, each row gets its actual charge instead,
    // so the claim does not exceed the charges.
    if (spread)
        parts = share.split(QVector<Money>(actual.begin(), actual.end()));
    for (int r = 1; r <= 4; ++r)
        g.setTextMatrix(r, 2, (spread ? parts[r - 1] : actual[size_t(r - 1)]).text());
}

void EntryLogic::LoadActualMedAmounts(EntryData &d, const QString &idNum)
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS MedRoomBoard, COALESCE(MedDrug, 0) AS MedDrug, "
                                                     "COALESCE(MedOthers, 0) AS MedOthers, COALESCE(MedOR, 0) AS MedOR "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {idNum});
    if (rs.isEmpty())
        return;
    // The order follows the grid's rows 1 to 4. Only the hospital column is replaced, and the
    // totals are not summed again here.
    const char *columns[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int r = 1; r <= 4; ++r)
        d.geCharges.setTextMatrix(r, 2, rs.money(QLatin1String(columns[r - 1])).text());
}

// Keeps the library's order, so list index i - 1 is type i. Both claim loaders pick the shown type
// by that index, and the list must therefore be loaded before them. An empty list selects -1 and
// an empty text.
void EntryLogic::loadMemberTypes(EntryData &d)
{
    d.memberTypes.clear();
    const auto &types = suite::MembershipTypeLib().Types();
    for (int i = 1; i <= types.Count(); ++i)
        d.memberTypes << types.Item(i).TypeName;
    d.cmbTypeIndex = d.memberTypes.isEmpty() ? -1 : 0;
    d.cmbTypeText = d.memberTypes.value(0);
}

} // namespace claims::entry
