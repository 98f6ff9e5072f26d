// The savers that every era's claim form 2 entry screen shares: the diagnosis texts, the footer
// remarks, the transmittal category and the activity log.
#include "claims/entry/EntryLogic.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/ClaimValues.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/RvsHomes.h"

#include "claims/entry/doctors/FeeCell.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/printing/ClaimForm2Print.h"

#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/suite/PaidDoctors.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/lookups/Lookups.h"

#include <algorithm>

namespace claims::entry {

namespace {

bool isWholeNumber(const QString &text) { return shared::isNumericText(text); }

QDateTime joined(const QDateTime &date, const QTime &time)
{
    return QDateTime(date.date(), time.isValid() ? time : QTime(0, 0));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The screen into the claim object

shared::Money EntryLogic::typedAmount(const QString &text, const QString &field)
{
    const ui::Typed<shared::Money> amount = ui::readAmount(text, field);
    if (!amount)
        throw db::Error(amount.refusal);
    return *amount;
}

QString EntryLogic::chargesRefusal(const EntryData &d, const std::array<shared::Money, 15> &charges)
{
    // No patient's part below 0.00 on a row of claim form 2's own (rows a to d of a computed
    // claim are its computation's, shown shut).
    static const char *const rows[] = {"a (room and board)", "b (drugs and medicines)", "c (X-ray, laboratory and others)", "d (operating room)"};
    if (!d.chargesFollowComputation)
        for (int r = 0; r < 4; ++r)
            if (charges[size_t(5 + r)].isNegative())
                return QStringLiteral("Row %1: the hospital claim %2 is more than the actual charge %3, which would leave the patient %4. Enter a hospital "
                                      "claim of at most the actual charge.")
                    .arg(QLatin1String(rows[r]), charges[size_t(r)].display(), charges[size_t(10 + r)].display(), charges[size_t(5 + r)].display());
    // Row e by its rule (suite::outside_homes).
    const suite::outside_homes::Outside rowE{charges[14], charges[4], charges[9], d.outsideExaminations};
    return suite::outside_homes::refusal(rowE, d.outsideCaseRate);
}

void EntryLogic::LoadSaveInfo(EntryData &d)
{
    // What the claim object takes is read before it takes anything: a relationship nobody chose
    // (its empty code would be stored as "Self"), a date performed that is no date, or a charge or
    // fee that is no amount, stops the save here, named to the clerk.
    if (d.optRel < 0)
        throw db::Error(QStringLiteral("Relationship: please choose the patient's relationship to the member."));
    const shared::DoctorGridLayout &layout = doctorGrid();
    const auto inClaim = shared::DoctorRowSaver::ClaimObject;
    for (const char *role : {"P", "S", "A"})
        doctors::FixedDoctorsGrid::checkPerformedDates(d.geDoctors, layout.rowsOfRole(QLatin1String(role), inClaim), layout);
    const ui::GridModel &g = d.geCharges;
    auto a = [&](int r, int c) { return typedAmount(g.TextMatrix(r, c), g.cellName(r, c)); };
    const std::array<shared::Money, 15> charges{a(1, 2), a(2, 2), a(3, 2), a(4, 2), a(5, 2), a(1, 3), a(2, 3), a(3, 3),
                                                a(4, 3), a(5, 3), a(1, 1), a(2, 1), a(3, 1), a(4, 1), a(5, 1)};
    if (const QString refused = chargesRefusal(d, charges); !refused.isEmpty())
        throw db::Error(refused);
    const ui::GridModel &dg = d.geDoctors;
    auto fee = [&](int r, int c) { return doctors::storedFee(dg, r, c); };
    for (const char *role : {"P", "S", "A"})
        for (const int r : layout.rowsOfRole(QLatin1String(role), inClaim))
            for (int c = 3; c <= 5; ++c)
                fee(r, c);

    suite::ClaimLibrary &claim = suite::ClaimLib();
    // The claim's key is the screen's claim, never the text of a box.
    claim.IdNum = d.IdNum;
    claim.HospNum = d.txtPatInfo[PatInfo::HospitalNo];
    claim.PatientLastName = d.txtPatInfo[PatInfo::LastName];
    claim.PatientFirstName = d.txtPatInfo[PatInfo::FirstName];
    claim.PatientMiddleName = d.txtPatInfo[PatInfo::MiddleName];
    claim.Member.MemberNumber = suite::memberNumberAsKept(db_, d.txtMemNumber);

    d.dtpAdm = joined(d.dtpAdm, d.dpAdmTime);
    if (site_.dischargeTime)
        d.dtpDcr = joined(d.dtpDcr, d.dpDcrTime);

    if (isWholeNumber(claim.IdNum)) {
        claim.DischargeDateTime = suite::dischargeText(d.dtpDcr);
        claim.AdmissionDateTime = d.dtpAdm;
    } else {
        claim.AdmissionDateTime = joined(d.dtpAdm, d.dpAdmTime);
        claim.DischargeDateTime = joined(d.dtpDcr, d.dpDcrTime).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    }

    // A discharge claim form 2 may change on a claim whose admission's record holds the dates is
    // changed there too: the claim has one set of dates.
    if (d.datesFollowRecord && d.dtpDcrEnabled && isWholeNumber(claim.IdNum))
        suite::fact_homes::storeRecordDischarge(db_, d.IdNum, suite::parseClaimDateTime(claim.DischargeDateTime));

    claim.Relationship = GetRelationship(d);
    claim.Condition = GetCondition(d);
    claim.CaseType = GetCase(d);
    claim.IsPTB = GetPTB(d);
    claim.PatientSex = GetSex(d);
    const QString age = d.txtPatInfo[PatInfo::Age];
    claim.PatientAge = (age.contains(QLatin1Char('D')) || age.contains(QLatin1Char('M'))) ? QStringLiteral("0") : age;
    claim.Audit.User.EmployeeCode = employeeCode();
    claim.PatientStreet = d.txtPatInfo[PatInfo::Street];
    claim.PatientBarangay = d.txtPatInfo[PatInfo::Barangay];
    claim.PatientZipCode = d.txtPatInfo[PatInfo::ZipCode];
    claim.Diagnosis.AdmissionDiagnosis = d.txtAdmDx.trimmed();
    claim.Member.MemberType = QString::number(std::max(-1, d.cmbTypeIndex) + 1);
    claim.Member.LastName = d.txtMember[MemberInfo::LastName];
    claim.Member.FirstName = d.txtMember[MemberInfo::FirstName];
    claim.Member.MiddleName = d.txtMember[MemberInfo::MiddleName];
    claim.Member.Street = d.txtMember[MemberInfo::Street];
    claim.Member.Barangay = d.txtMember[MemberInfo::Barangay];
    claim.Member.ZipCode = d.txtMember[MemberInfo::ZipCode];
    claim.Member.Employer.EmployerNumber = d.txtEmplrNumber;
    claim.Member.BirthDate = d.dtpBday;
    claim.Member.Employer.Name = d.txtMember[MemberInfo::Employer];
    claim.Member.Employer.Address = d.txtMember[MemberInfo::EmployerAddress];

    // Final diagnoses: grid line i is the claim's diagnosis line i. A line that holds a
    // diagnosis updates or adds its entry; an emptied line empties its entry, which the claim's
    // save then removes. Entries beyond the grid are kept, and so are stored lines the load did
    // not show while their grid line stays empty.
    auto &finals = claim.Diagnosis.FinalDiagnoses;
    for (int i = 1; i <= d.geDx.Rows() - 1; ++i) {
        const QString text = d.geDx.TextMatrix(i, 1);
        const QString code = d.geDx.TextMatrix(i, 2);
        if (d.unshownDiagnosisLines.contains(i) && text.trimmed().isEmpty() && code.trimmed().isEmpty())
            continue;
        int k = 1;
        while (k <= finals.Count() && finals.Item(k).Index != i)
            ++k;
        if (k <= finals.Count()) {
            finals.Item(k).Diagnosis = text;
            finals.Item(k).IcdCode = code;
        } else if (!text.trimmed().isEmpty() || !code.trimmed().isEmpty()) {
            finals.Add(i, text, QString());
            finals.Item(finals.Count()).IcdCode = code;
        }
    }

    claim.Amounts.Charges.SetAmounts(charges[0], charges[1], charges[2], charges[3], charges[4], charges[5], charges[6], charges[7],
                                     charges[8], charges[9], charges[10], charges[11], charges[12], charges[13], charges[14]);

    // Doctors: the rows the claim object holds (physicians 1 and 2, the surgeons, the
    // anesthesiologists) in the era's grid.
    suite::DoctorLibrary &doctors = suite::DoctorLib();
    auto store = [&](auto &list, const QVector<int> &rows, bool physician, bool anesthesiologist) {
        const int count = list.Count();
        for (int k = 1; k <= rows.size(); ++k) {
            const int r = rows[k - 1];
            const QString code = dg.TextMatrix(r, 1);
            // An empty or unknown code stores no name or attributes of another doctor.
            const bool found = !code.trimmed().isEmpty() && doctors.FindDoctor(code.trimmed());
            const QString name = found ? doctors.DoctorName() : QString();
            const QString attributeA = found ? doctors.DoctorAttributeA() : QString();
            const QString attributeB = found ? doctors.DoctorAttributeB() : QString();
            const QString dateCell = dg.TextMatrix(r, 7);
            const QDateTime performed = parseDateTimeText(dateCell);
            // One "no date" for every role.
            const QDateTime emptyDate = suite::unsetClaimDateTime();
            const shared::Money actual = fee(r, 3);
            const shared::Money phic = fee(r, 4);
            const shared::Money patient = fee(r, 5);
            if (count < k) {
                const QDateTime when = performed.isValid() ? performed : emptyDate;
                if (physician)
                    list.Add(k, name, code, dg.TextMatrix(r, 6), when, actual, phic, patient, attributeA, attributeB, QString());
                else
                    list.Add(k, code, name, dg.TextMatrix(r, 6), when, actual, phic, patient, attributeA, attributeB, QString());
            } else {
                auto &e = list.Item(k);
                // The same doctor keeps the name and accreditation his line was stored with, and
                // the date performed its time of day where the cell shows the same day: only a
                // doctor the clerk put on the line takes the doctor master's.
                const bool sameDoctor = e.DoctorCode.trimmed() == code.trimmed();
                if (!sameDoctor) {
                    e.DoctorName = name;
                    e.DoctorAttributeA = attributeA;
                    e.DoctorAttributeB = attributeB;
                }
                e.DoctorCode = code;
                e.ServicesPerformed = dg.TextMatrix(r, 6);
                auto perform = [&e](const QDateTime &when) {
                    auto day = [](const QDateTime &t) { return t.isValid() && t.date().year() > 1900 ? t.date() : QDate(); };
                    if (day(e.DatePerformed) != day(when))
                        e.DatePerformed = when;
                };
                if (physician) {
                    if (!dateCell.isEmpty() && dateCell[0].isDigit() && performed.isValid())
                        perform(performed);
                } else if (anesthesiologist) {
                    perform(performed.isValid() ? performed : suite::unsetClaimDateTime());
                } else if (!dateCell.isEmpty() && performed.isValid()) {
                    perform(performed);
                }
                e.ActualFee = actual;
                e.PhilHealthFee = phic;
                e.PatientFee = patient;
            }
        }
    };
    store(claim.Doctors.Physicians, layout.rowsOfRole(QStringLiteral("P"), inClaim), true, false);
    store(claim.Doctors.Surgeons, layout.rowsOfRole(QStringLiteral("S"), inClaim), false, false);
    store(claim.Doctors.Anesthesiologists, layout.rowsOfRole(QStringLiteral("A"), inClaim), false, true);
}

// ---------------------------------------------------------------------------------------------
// Direct savers

void EntryLogic::saveDiagnosisTexts(const QString &idNum, const ui::GridModel &g)
{
    QStringList &desc = diagnosisDescriptions();
    QStringList &codes = diagnosisCodes();
    for (int n = 6; n <= 20; ++n) {
        const bool have = g.Rows() >= n + 1;
        desc[n - 6] = have ? g.TextMatrix(n, 1) : QString();
        codes[n - 6] = have ? g.TextMatrix(n, 2) : QString();
    }
    QVariantList args{idNum};
    for (int i = 0; i < 10; ++i)
        args << desc[i];
    for (int i = 0; i < 10; ++i)
        args << codes[i];
    for (int i = 10; i < 15; ++i)
        args << desc[i];
    for (int i = 10; i < 15; ++i)
        args << codes[i];
    db_.call(QStringLiteral("Medicare..Medic_SaveDiagnosis"), args);
}

QString EntryLogic::employeeCode() const
{
    return shared::signedInEmployeeCode();
}

void EntryLogic::SaveFooterRemarks(const QString &idNum, const QString &remarks)
{
    // A failure ends the whole save (the caller's transaction rolls back) and names this step.
    try {
        db_.call(QStringLiteral("Medicare..Medic_SaveFooterRemarks"), {idNum, remarks});
    } catch (const db::Error &e) {
        throw db::Error(QStringLiteral("Error occured while saving Footer remarks. ") + e.message());
    }
}

bool EntryLogic::UpdateMedicareType(EntryData &d)
{
    const QString code = d.txtMedCode.trimmed().toUpper();
    const QString id = d.IdNum.trimmed();
    if (code.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please enter or choose the admitting PhilHealth type first."), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    // The admission's type of a number nothing knows is not "updated": refused, nothing written.
    try {
        if (!storeAtOnce(id, [&] {
                db_.call(QStringLiteral("Medic_UpdateAdmMedicareType"), {id, code});
                writeLog(QStringLiteral("Data Entry: Update ") + id + QStringLiteral(" MedicareType to ") + code, id);
            }))
            return false;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The membership type was not updated. ") + e.message(), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Warning);
        return false;
    }
    ui::Prompt::message(QStringLiteral("Membership updated."), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    LoadAdmMedicareType(d);
    return true;
}

bool EntryLogic::requestTrackingNumber(const EntryData &d)
{
    suite::EClaimsClient &client = suite::EClaims();
    client.User = suite::ActiveUser();
    QString pin = suite::memberNumberAsStored(d.txtMemNumber);
    pin.remove(QLatin1Char('/'));
    client.MemberPin = pin;
    pin.remove(QLatin1Char('-'));
    client.MemberPinDigits = pin;
    client.TotalActualCharges = shared::Money::readOrZero(d.geCharges.TextMatrix(6, 1));
    client.TotalClaimAmount = shared::Money::readOrZero(d.txtPF) + shared::Money::readOrZero(d.geCharges.TextMatrix(6, 2));
    client.ClaimMode = 1;
    client.HospitalCode = shared::storedHospitalCode(db_);
    client.HospitalName = suite::ClaimLib().Hospital.HospitalName();
    QString tracking = client.TrackingNumber();
    if (!client.Available()) {
        // The service gave no answer: the stored tracking number stays as it is.
        ui::Prompt::message(QStringLiteral("No tracking number was received from E-Claims: ") + client.LastError(), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    tracking.remove(QLatin1Char('-'));
    if (tracking.trimmed().isEmpty()) {
        ui::Prompt::message(QStringLiteral("E-Claims answered no tracking number for this claim. Please try again later."), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    return storeAtOnce(d.IdNum, [&] {
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"), {tracking, d.IdNum.trimmed()});
    });
}

bool EntryLogic::storeFiled(const QString &idNum, bool filed)
{
    return storeAtOnce(idNum, [&] { db_.call(QStringLiteral("Medicare..Medic_UpdatePatientFiledStatus"), {idNum, filed ? 1 : 0}); });
}

bool EntryLogic::storeAtOnce(const QString &idNum, const std::function<void()> &writes)
{
    try {
        suite::storeAtOnce(db_, suite::ClaimLib().openedClaim(), idNum)(writes);
    } catch (const suite::ClaimChangedError &e) {
        showChanged(e);
        shownAgainDue_ = true;
        return false;
    }
    return true;
}

void EntryLogic::UpdateTransmittalCategory(const EntryData &d, const QString &idNum)
{
    QString code;
    if (d.optOptions == TransmittalCategory::Employed)
        code = QStringLiteral("E");
    else if (d.optOptions == TransmittalCategory::Pensioner)
        code = QStringLiteral("P");
    else if (d.cmbTypeText.trimmed() == QLatin1String("SSS"))
        code = QStringLiteral("S");
    else if (d.cmbTypeText.trimmed() == QLatin1String("GSIS"))
        code = QStringLiteral("I");
    db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransMemberType = ? WHERE IDNum = ?"), {code, idNum});
}

void EntryLogic::UpdateQualityObjective(const EntryData &d)
{
    if (site_.qualityObjective)
        db_.call(QStringLiteral("Medicare..sp_Medic_UpdateQualityObjective"),
                 {d.IdNum, shared::GetUserName(db_, employeeCode()), QStringLiteral("3"), suite::memberNumberAsKept(db_, d.txtMemNumber), employeeCode()});
}

void EntryLogic::saveCashMedsAndCodes(const EntryData &d)
{
    if (shared::hospital().isAllowCashMeds)
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isCashMeds = ? WHERE IDNum = ?"), {d.chkCashMeds ? 1 : 0, d.IdNum});
    const QString previousRvs = suite::rvs_homes::claimRvs(db_, d.IdNum);
    QVariantList codes = db::keptBlanks(db_, QStringLiteral("Medicare..tbMedPatient"), {QStringLiteral("IllnessCode"), QStringLiteral("RVS")},
                                        {d.txtIllnessCode.trimmed(), d.txtRVS.trimmed()}, QStringLiteral("IDNum = ?"), {d.IdNum});
    db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET IllnessCode = ?, RVS = ? WHERE IDNum = ?"), codes << d.IdNum);
    // A screen without the diagnosis lines' RVS codes (the older forms) keeps the claim's one code
    // in its box: the operation line, which the claim file sends, takes it.
    if (d.geDx.Cols() <= 3)
        suite::rvs_homes::operationLineTakes(db_, d.IdNum, d.txtRVS, previousRvs);
}

bool EntryLogic::askUnprintedList(const QString &idNum) const
{
    return site_.unprintedListQuestion && !shared::IsForm2Printed(idNum)
           && ui::Prompt::message(QStringLiteral("Do you want to delete this patient to the Unprinted List"), QStringLiteral("OPTION"),
                                  ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes)
                  == ui::Prompt::Answer::Yes;
}

void EntryLogic::savePatientDays(const EntryData &d, const std::optional<int> &days)
{
    if (days && !(d.asLoaded && d.txtDays.trimmed() == d.asLoaded->txtDays.trimmed()))
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PatientDays = ? WHERE IDNum = ?"), {*days, d.IdNum.trimmed()});
}

void EntryLogic::markForm2Printed(const QString &idNum)
{
    db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"), {idNum});
}

void EntryLogic::printForm2(const QString &idNum, const PrintChoice &choice)
{
    claims::printing::PrePrintedForm = choice.prePrinted;
    if (choice.setsMaternity)
        claims::printing::IsMaternityClaim = choice.maternity;
    printForm2(idNum, choice.printType, choice.hideDoctor);
}

void EntryLogic::printForm2(const QString &idNum, int printType, bool hideDoctor)
{
    const QString id = idNum.trimmed();
    if (hooks_.printForm2)
        hooks_.printForm2(id, printType, hideDoctor);
    else
        claims::printing::PrintForm2(id, printType, hideDoctor);
}

void EntryLogic::writeLog(const QString &remarks, const QString &idNum)
{
    shared::SaveLog(db_, employeeCode(), remarks, idNum);
}

void EntryLogic::showChanged(const suite::ClaimChangedError &e) { suite::showClaimChanged(e); }

bool EntryLogic::readDays(const EntryData &d, std::optional<int> &days) const
{
    days.reset();
    if (!shared::hospital().IsAllowEditPatientDays)
        return true;
    const EntryScreenRules rules = screenRules();
    const ui::Typed<std::int64_t> typed = ui::readCount(d.txtDays, rules.daysField, 0, kMaxPatientDays);
    if (!typed) {
        ui::Prompt::warning(typed.refusal);
        return false;
    }
    days = int(*typed);
    return true;
}

bool EntryLogic::readMemberNumber(const EntryData &d) const
{
    const QString refusal = suite::changedMemberNumberRefusal(d.txtMemNumber, d.memberNumberAsLoaded, d.memberNumberCaption, screenRules().memberNumbers);
    if (refusal.isEmpty())
        return true;
    ui::Prompt::warning(refusal);
    return false;
}

bool EntryLogic::readAge(const EntryData &d) const
{
    const ui::Typed<std::int64_t> typed = ui::readAge(d.txtPatInfo[PatInfo::Age], QStringLiteral("Age"), ui::AgeIn::YearsMonthsOrDays);
    if (!typed) {
        ui::Prompt::warning(typed.refusal);
        return false;
    }
    return true;
}

namespace {
namespace homes = suite::fee_homes;

// The first run of a save's writes, rolled back once it has learnt what they change.
struct FirstRunDone {};

bool sameChanges(const QVector<homes::FeeChange> &a, const QVector<homes::FeeChange> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].doctor != b[i].doctor || a[i].actualBefore != b[i].actualBefore || a[i].feeBefore != b[i].feeBefore
            || a[i].actualAfter != b[i].actualAfter || a[i].feeAfter != b[i].feeAfter)
            return false;
    return true;
}

bool sameLine(const homes::FeeLine &a, const homes::FeeLine &b)
{
    return a.doctor == b.doctor && a.role == b.role && a.actual == b.actual && a.philHealth == b.philHealth && a.patient == b.patient;
}

// What claim form 2's lines as just written (inside the save's transaction) change in the
// computation; a fee the save wrote that cannot be one is refused (db::Error naming the doctor),
// and so is one doctor twice in one role, a paid fee lowered under its payment
// (suite::PaidDoctorError naming the receipt) and a case-rate claim's fees above its case rates'
// professional fee. A line the save left as stored (`before`: the lines before its writes) is no
// fee it wrote.
QVector<homes::FeeChange> feeChangesOfWrites(db::Connection &c, const QString &id, const QVector<homes::FeeLine> &before, bool oneLinePerDoctor)
{
    const QVector<homes::FeeLine> lines = homes::storedLines(c, id, homes::Home::ClaimForm);
    QVector<homes::FeeLine> written;
    for (const homes::FeeLine &l : lines)
        if (std::none_of(before.cbegin(), before.cend(), [&](const homes::FeeLine &b) { return sameLine(b, l); }))
            written << l;
    // (a claim without a computation, a direct filer's, keeps its lines as claim form 2 holds them)
    if (homes::computationKept(c, id))
        if (const QString refusal = homes::rolesRefusal(lines, homes::Home::ClaimForm, oneLinePerDoctor); !refusal.isEmpty())
            throw db::Error(refusal);
    if (const QString refusal = homes::feeRefusal(written, homes::Home::ClaimForm); !refusal.isEmpty())
        throw db::Error(refusal);
    // a paid line's fee lowered under its payment (a line the save did not lower stays as it was)
    for (const homes::FeeLine &l : written) {
        const auto was = std::find_if(before.cbegin(), before.cend(), [&](const homes::FeeLine &b) { return b.doctor == l.doctor && b.role == l.role; });
        if (was != before.cend() && l.philHealth >= was->philHealth)
            continue;
        if (const QString refusal = homes::paidFeeRefusal(l, l.philHealth); !refusal.isEmpty())
            throw suite::PaidDoctorError(refusal);
    }
    if (const std::optional<homes::CaseRatesBound> bound = homes::caseRatesBound(c, id))
        if (const QString refusal = homes::caseRatesRefusal(lines, bound->fee, bound->packages); !refusal.isEmpty())
            throw db::Error(refusal);
    return homes::changesInOther(c, id, homes::Home::ClaimForm, lines);
}
} // namespace

std::optional<EntryLogic::Outcome> EntryLogic::storeClaim(const QString &idNum, bool mustBeKnown, const std::function<void()> &writes,
                                                          const QString &failedText, const QString &title)
{
    const QString id = idNum.trimmed();
    const std::shared_ptr<const suite::ClaimLibrary::Held> before = suite::ClaimLib().held();
    // The claim's lock, the checks before the first write and the screen's writes.
    QVector<homes::FeeLine> storedBefore;
    const auto lockedWrites = [&] {
        // The claim is locked before anything of it is written, as every save of a claim does.
        suite::lockClaimForSave(db_, id);
        // A row removed while the screen was open (or a number nothing ever knew) is never
        // stored as a new claim.
        if (mustBeKnown)
            suite::requireKnownClaimNumber(db_, id);
        // The claim the screen showed is compared before the first write: the writes
        // before the claim object's save are this save's, not another's.
        const suite::OpenedClaim &shown = suite::ClaimLib().openedClaim();
        if (shown.isOpen() && shown.idNum() == id)
            shown.lockUnchanged(db_);
        storedBefore = homes::storedLines(db_, id, homes::Home::ClaimForm);
        writes();
    };
    // What the save changes in the computation's fees, learnt from a first run of the writes that
    // is rolled back, and asked with no transaction open.
    QVector<homes::FeeChange> asked;
    if (homes::computationKept(db_, id)) {
        std::optional<Outcome> stopped = storeOrTell(
            [&] {
                try {
                    db_.transaction([&] {
                        lockedWrites();
                        asked = feeChangesOfWrites(db_, id, storedBefore, screenRules().doctorInOneLine);
                        throw FirstRunDone{};
                    });
                } catch (const FirstRunDone &) {
                }
            },
            failedText, title);
        suite::ClaimLib().restoreHeld(*before);
        if (stopped)
            return stopped;
        const QString question = homes::changesQuestion(asked, homes::Home::ClaimForm);
        if (!question.isEmpty()
            && ui::Prompt::message(question, QStringLiteral("Message"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
                   != ui::Prompt::Answer::Yes)
            return Outcome::Stopped;
    }
    const std::optional<Outcome> stopped = storeOrTell(
        [&] {
            db_.transaction([&] {
                lockedWrites();
                // The computation's fees changed since the clerk was asked (at another
                // workstation): what was answered no longer stands.
                if (!sameChanges(feeChangesOfWrites(db_, id, storedBefore, screenRules().doctorInOneLine), asked))
                    throw db::Error(QStringLiteral("The doctors' fees in the computation of claim %1 were changed at another workstation while you "
                                                   "answered. Please save again.")
                                        .arg(id));
                // The computation's fee rows follow claim form 2's lines; rows a to d of a computed
                // claim are its computation's, whatever the screen held.
                suite::claim_values::bringInLine(db_, id, suite::claim_values::Writer::ClaimForm2);
            });
        },
        failedText, title);
    if (stopped)
        suite::ClaimLib().restoreHeld(*before);
    return stopped;
}

std::optional<EntryLogic::Outcome> EntryLogic::storeOrTell(const std::function<void()> &store, const QString &failedText, const QString &title)
{
    try {
        store();
    } catch (const suite::ClaimChangedError &e) {
        showChanged(e);
        return Outcome::Changed;
    } catch (const db::RowsChangedError &e) {
        // The member's or employer's row, saved with another claim of the member.
        ui::showRowsChanged(e);
        return Outcome::Changed;
    } catch (const db::Declined &) {
        // No to the question about a filed claim's money: nothing stored, as the clerk chose.
        return Outcome::Stopped;
    } catch (const db::Error &e) {
        ui::Prompt::message(failedText + e.message(), title, ui::Prompt::Icon::Critical);
        return Outcome::Stopped;
    }
    return std::nullopt;
}

} // namespace claims::entry
