// Storing the claim form 2 entry screen: the claim object, the diagnosis lines, the confinement
// record, the consent, the side records and the logs; the save and print commands around them.
#include "claims/entry/EntryACRLogic.h"

#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/Suite.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/ProgramVersion.h"
#include "shared/Session.h"
#include "shared/lookups/Lookups.h"

#include <QSettings>

#include <algorithm>

namespace claims::entry {

namespace {

using db::KeptRow;

// The screen's values as it opened (none when it is driven without its window).
const EntryACRData *opened(const EntryACRData &d) { return dynamic_cast<const EntryACRData *>(d.asLoaded.get()); }

bool isWholeNumber(const QString &text) { return shared::isNumericText(text); }

QDateTime joined(const QDateTime &date, const QTime &time)
{
    return QDateTime(date.date(), time.isValid() ? time : QTime(0, 0));
}

QVariant dateValue(const QDate &d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QDateTime(shared::unsetDate(), QTime(0, 0)));
}

bool pbefDue(const EntryACRData &d)
{
    const auto &s = shared::hospital();
    return s.EnablePBEF && s.isPBEFImplementationDate.isValid() && d.dtpAdm.isValid() && d.dtpAdm >= s.isPBEFImplementationDate;
}

QString code3(const std::array<bool, 3> &b, const char *on, const char *off)
{
    QString s;
    for (int i = 0; i < 3; ++i)
        s += QLatin1Char(b[i] ? on[i] : off[i]);
    return s;
}

// The values of the claim's confinement record in the procedure's order, each with whether the
// screen shows it as it opened (`o`).
KeptRow confinementRow(const EntryACRData &d, const EntryACRData *o)
{
    // A choice the clerk did not make is stored empty, so that it reopens unselected (and the
    // printed form leaves it blank) instead of reading back as the first or last option.
    const QString disposition = (d.optDisposition >= 0 && d.optDisposition <= Disposition::TransferredReferred)
                                    ? QString(QLatin1Char("IRHAET"[d.optDisposition]))
                                    : QString();
    const QString accomodation = d.optAccomodation == Accommodation::Private      ? QStringLiteral("P")
                                 : d.optAccomodation == Accommodation::NonPrivate ? QStringLiteral("N")
                                                                                  : QString();
    const QString tbDots = d.optTBDots == TbDotsPhase::Intensive ? QStringLiteral("I") : d.optTBDots == TbDotsPhase::Maintenance ? QStringLiteral("M") : QString();
    const bool anyNewbornCare = std::find(d.chkNewbornCP.begin(), d.chkNewbornCP.end(), true) != d.chkNewbornCP.end();
    const QString newborn = anyNewbornCare ? code3(d.chkNewbornCP, "ENH", "ABC") : QString();
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

    KeptRow row(QStringLiteral("Medicare..tbMedConfinementInfo"), QStringLiteral("IDNum"), d.IdNum.trimmed());
    // The referral question unanswered is stored as no answer, not as "NO".
    const QVariant referred = d.optReferred == YesNo::Yes ? QVariant(QStringLiteral("1")) : d.optReferred == YesNo::No ? QVariant(QStringLiteral("0")) : QVariant();
    row.add("isPatientReferred", referred, o && d.optReferred == o->optReferred);
    row.add("NameOfReferralHCI", d.txtReferringHCI, o && d.txtReferringHCI == o->txtReferringHCI);
    row.add("ReferralAddress", d.txtReferringHCIAddress, o && d.txtReferringHCIAddress == o->txtReferringHCIAddress);
    row.add("ReferralReason", d.txtReferralReason, o && d.txtReferralReason == o->txtReferralReason);
    row.add("PatientDisposition", disposition, o && d.optDisposition == o->optDisposition);
    row.add("AccomodationType", accomodation, o && d.optAccomodation == o->optAccomodation);
    const char *procedures[] = {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
                                "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure"};
    for (int i = 0; i < 8; ++i)
        row.add(procedures[i], flag(d.chkProcedure[i]), o && d.chkProcedure[i] == o->chkProcedure[i]);
    const char *procedureDates[] = {"HemoProcedureDates", "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates",
                                    "BTProcedureDates", "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates"};
    for (int i = 0; i < 8; ++i)
        row.add(procedureDates[i], d.txtProcedures[i], o && d.txtProcedures[i] == o->txtProcedures[i]);
    row.add("ZBPCode", d.txtZBenefit, o && d.txtZBenefit == o->txtZBenefit);
    const char *ab[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG", "ABPackageOthers"};
    for (int i = 0; i < 5; ++i)
        row.add(ab[i], dateValue(d.dpABPackage[i]), o && d.dpABPackage[i] == o->dpABPackage[i]);
    const char *mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
    for (int i = 0; i < 4; ++i)
        row.add(mcp[i], dateValue(d.dpMCPPackage[i]), o && d.dpMCPPackage[i] == o->dpMCPPackage[i]);
    const char *essential[] = {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN",
                               "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
    for (int i = 0; i < 9; ++i)
        row.add(essential[i], flag(d.chkEssentialNBCare[i]), o && d.chkEssentialNBCare[i] == o->chkEssentialNBCare[i]);
    row.add("TBDotsPackge", tbDots, o && d.optTBDots == o->optTBDots);
    row.add("NewbornCarePackge", newborn, o && d.chkNewbornCP == o->chkNewbornCP);
    row.add("LaboratoryNumber", d.txtLaboratoryNumber, o && d.txtLaboratoryNumber == o->txtLaboratoryNumber);
    row.add("LMPPackage", dateValue(d.dpLMP), o && d.dpLMP == o->dpLMP);
    row.add("CataractPreAuth", d.txtCataract[Cataract::PreAuthorization], o && d.txtCataract[Cataract::PreAuthorization] == o->txtCataract[Cataract::PreAuthorization]);
    row.add("LeftEyeIOLStickerNumber", d.txtCataract[Cataract::LeftEyeSticker], o && d.txtCataract[Cataract::LeftEyeSticker] == o->txtCataract[Cataract::LeftEyeSticker]);
    row.add("LeftEyeIOLExpiryDate", dateValue(d.dtpCataractExpiryDate[CataractExpiry::LeftEye]),
            o && d.dtpCataractExpiryDate[CataractExpiry::LeftEye] == o->dtpCataractExpiryDate[CataractExpiry::LeftEye]);
    row.add("RightEyeIOLStickerNumber", d.txtCataract[Cataract::RightEyeSticker], o && d.txtCataract[Cataract::RightEyeSticker] == o->txtCataract[Cataract::RightEyeSticker]);
    row.add("RightEyeIOLExpiryDate", dateValue(d.dtpCataractExpiryDate[CataractExpiry::RightEye]),
            o && d.dtpCataractExpiryDate[CataractExpiry::RightEye] == o->dtpCataractExpiryDate[CataractExpiry::RightEye]);
    row.add("NCPFilterCardNo", d.txtFilterCardNo, o && d.txtFilterCardNo == o->txtFilterCardNo);
    const int imrt = SpecialProcedure::RadiotherapyImrt;
    row.add("IMRTProcedureDates", d.txtProcedures[imrt], o && d.txtProcedures[imrt] == o->txtProcedures[imrt]);
    row.add("isIMRTProcedure", flag(d.chkProcedure[imrt]), o && d.chkProcedure[imrt] == o->chkProcedure[imrt]);
    row.add("pReferredIHCPAccreCode", d.txtReferredIHCPAccreCode, o && d.txtReferredIHCPAccreCode == o->txtReferredIHCPAccreCode);
    row.add("NTPCardNo", d.txtNTPCardNo, o && d.txtNTPCardNo == o->txtNTPCardNo);
    row.add("ReferredByHCIName", d.txtReferredHCIName, o && d.txtReferredHCIName == o->txtReferredHCIName);
    return row;
}

// A hearing test entered (what a claim without a confinement record reads as none).
bool anyHearingTest(const EntryACRData &d)
{
    return !d.txtNHSRegCardNo.trimmed().isEmpty() || d.chkNHSTRightEarP || d.chkNHSTRightEarR || d.chkNHSTRightEarNP || d.chkNHSTLeftEarP
           || d.chkNHSTLeftEarR || d.chkNHSTLeftEarNP;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The screen into the claim object

void EntryACRLogic::outsideFromBoxes(EntryACRData &d, shared::Money drugs, shared::Money lab)
{
    ui::GridModel &g = d.geCharges;
    g.setTextMatrix(5, 1, (drugs + lab).text());
    d.outsideExaminations = lab;
    outsidePatientFollows(d);
}

void EntryACRLogic::outsideFromBoxes(EntryACRData &d)
{
    // Read leniently while the clerk types; the save reads the boxes by the one reader.
    outsideFromBoxes(d, shared::Money::readOrZero(d.txtTotalDrugs), shared::Money::readOrZero(d.txtTotalLab));
}

void EntryACRLogic::outsidePatientFollows(EntryACRData &d)
{
    // The patient's claim is the rest of row e's actual charge (all of it under a case rate).
    ui::GridModel &g = d.geCharges;
    g.setTextMatrix(5, 3, (shared::Money::readOrZero(g.TextMatrix(5, 1)) - shared::Money::readOrZero(g.TextMatrix(5, 2))).text());
    outsideByCaseRate(d);
}

void EntryACRLogic::LoadSaveInfo(EntryACRData &d)
{
    // Row e's actual charge is the two boxes of purchases and examinations paid outside.
    const shared::Money drugs = typedAmount(d.txtTotalDrugs.isEmpty() ? QStringLiteral("0") : d.txtTotalDrugs, outsideDrugsField());
    const shared::Money lab = typedAmount(d.txtTotalLab.isEmpty() ? QStringLiteral("0") : d.txtTotalLab, outsideLabField());
    outsideFromBoxes(d, drugs, lab);
    EntryLogic::LoadSaveInfo(d);
    // The member-type combo shows the type the database held before this save.
    const int t = shared::GetClaimMemberType(d.IdNum);
    if (t != 0) {
        d.cmbTypeIndex = t - 1;
        d.cmbTypeText = d.memberTypes.value(t - 1);
    } else {
        d.cmbTypeText = QStringLiteral("NON-PHIC");
    }
}

// ---------------------------------------------------------------------------------------------
// Direct savers

void EntryACRLogic::SaveDiagnosis(const EntryACRData &d)
{
    const ui::GridModel &g = d.geDx;
    const QString id = d.IdNum.trimmed();
    saveDiagnosisTexts(id, g);

    for (int i = 1; i <= g.Rows() - 1; ++i) {
        QString laterality;
        const char *marks = "LRBN";
        for (int c = 6; c <= 9; ++c)
            if (g.TextMatrix(i, c) == QLatin1String("X")) {
                laterality = QString(QLatin1Char(marks[c - 6]));
                break;
            }
        // The line number identifies the line; lines without a number label (26 and after) use
        // their position, so that a re-save updates them instead of adding them again.
        QString diagId = g.TextMatrix(i, 0).trimmed();
        if (diagId.isEmpty())
            diagId = QString::number(i);
        if (g.TextMatrix(i, 1).trimmed().isEmpty() && g.TextMatrix(i, 2).trimmed().isEmpty() && g.TextMatrix(i, 3).trimmed().isEmpty() &&
            g.TextMatrix(i, 4).trimmed().isEmpty()) {
            // A stored line the load did not show stays; a line the clerk emptied leaves the claim.
            if (d.unshownDiagnosisLines.contains(i))
                continue;
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"), {id, diagId});
            continue;
        }
        const bool any = shared::val(shared::CountDiagnoses(id)) > 0;
        const bool exists = shared::DiagnosisExists(id, diagId);
        if (any && exists) {
            QVariantList line = db::keptBlanks(db_, QStringLiteral("Medicare..tbMedDiagnosis"),
                                               {QStringLiteral("RVSCode"), QStringLiteral("RelatedOperation"), QStringLiteral("DateOfOperation"),
                                                QStringLiteral("Laterality")},
                                               {g.TextMatrix(i, 3), g.TextMatrix(i, 4), g.TextMatrix(i, 5), laterality},
                                               QStringLiteral("IDNum = ? AND DiagID = ?"), {id, diagId});
            db_.execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET RVSCode = ?, RelatedOperation = ?, DateOfOperation = ?, "
                                       "Laterality = ? WHERE IDNum = ? AND DiagID = ?"),
                        line << id << diagId);
        } else {
            db_.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (DiagID, RVSCode, RelatedOperation, DateOfOperation, "
                                       "Laterality, IDNum) VALUES (?, ?, ?, ?, ?, ?)"),
                        {diagId, g.TextMatrix(i, 3), g.TextMatrix(i, 4), g.TextMatrix(i, 5), laterality, id});
        }
    }
}

void EntryACRLogic::SaveConfinementInfo(EntryACRData &d)
{
    const EntryACRData *o = opened(d);
    // The payers as the screen opened with them are written back as stored.
    const QString paidBy = code3(d.optPaidBy, "MHO", "ABC");
    const QString docPaidBy = code3(d.optDocPaidBy, "MHO", "ABC");
    if (d.txtTotalDrugs.isEmpty())
        d.txtTotalDrugs = QStringLiteral("0");
    if (d.txtTotalLab.isEmpty())
        d.txtTotalLab = QStringLiteral("0");
    const shared::Money lab = typedAmount(d.txtTotalLab, outsideLabField());
    // A stored record is written only where the clerk changed it. A claim without one gets it only
    // when a value differs from what the missing record reads as, there or in the hearing test
    // (which is written into it), so that a save without an edit leaves the claim without one.
    KeptRow row = confinementRow(d, o);
    const bool edited = row.keepStored(db_);
    if (row.stored() ? edited : (row.values() != confinementRow(EntryACRData{}, nullptr).values() || anyHearingTest(d))) {
        QVariantList a{d.IdNum};
        a << row.values();
        db_.call(QStringLiteral("Medicare..Medic_SaveConfinementInfo"), a);
    }

    KeptRow actual(QStringLiteral("Medicare..tbMedActual"), QStringLiteral("IDNum"), d.IdNum);
    actual.add("PaidBy", paidBy, o && d.optPaidBy == o->optPaidBy);
    actual.add("DocPaidBy", docPaidBy, o && d.optDocPaidBy == o->optDocPaidBy);
    if (actual.keepStored(db_))
        actual.update(db_);
    // What was bought outside is row e (claim form 2's charges, stored before this); its
    // examinations part beside it. The computation's two parts follow it (the list's keeper).
    suite::outside_homes::storeExaminations(db_, d.IdNum, lab);
}

void EntryACRLogic::SaveConsentInfo(const EntryACRData &d)
{
    const char *rel = "SCPIO";
    const QString relCode = (d.optRepresentativeRel >= 0 && d.optRepresentativeRel <= Representative::Others)
                                ? QString(QLatin1Char(rel[d.optRepresentativeRel]))
                                : QString();
    const QString reason = d.optResonForSigning == SigningReason::Incapacitated ? QStringLiteral("P") : d.optResonForSigning == SigningReason::Others ? QStringLiteral("O") : QString();
    const QString thumb = d.optThumbMark == ThumbMark::MemberPatient ? QStringLiteral("P") : d.optThumbMark == ThumbMark::Representative ? QStringLiteral("R") : QString();
    const QString signedBy = d.OptConsentSB == ConsentSigner::Patient ? QStringLiteral("P") : d.OptConsentSB == ConsentSigner::Representative ? QStringLiteral("R") : QString();
    // A failure ends the whole save (the caller's transaction rolls back) and names this step.
    try {
        // Signed when someone signed: with neither the patient nor a representative chosen no
        // date is stored (the picker only shows today's).
        QVariantList consent = db::keptBlanks(
            db_, QStringLiteral("Medicare..tbMedPatient"),
            {QStringLiteral("AprDateSigned"), QStringLiteral("AprRelCode"), QStringLiteral("AprRelDesc"), QStringLiteral("AprReasonCode"),
             QStringLiteral("AprReasonDesc"), QStringLiteral("AprThumbmarkedBy"), QStringLiteral("APRSignedBy"), QStringLiteral("APRAuthRep")},
            {d.dtpConsentDateSigned.isValid() && !signedBy.isEmpty() ? QVariant(d.dtpConsentDateSigned) : QVariant(), relCode,
             d.txtRelationshipDescription, reason, d.txtReasonforSigning, thumb, signedBy, d.txtConsentARName},
            QStringLiteral("IDNum = ?"), {d.IdNum});
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET AprDateSigned = ?, AprRelCode = ?, AprRelDesc = ?, "
                                   "AprReasonCode = ?, AprReasonDesc = ?, AprThumbmarkedBy = ?, APRSignedBy = ?, APRAuthRep = ? "
                                   "WHERE IDNum = ?"),
                    consent << d.IdNum);
    } catch (const db::Error &e) {
        throw db::Error(QStringLiteral("Error occured while saving the consent. ") + e.message());
    }
}

void EntryACRLogic::SaveHearingTest(const EntryACRData &d)
{
    const EntryACRData *o = opened(d);
    KeptRow row(QStringLiteral("Medicare..tbMedConfinementInfo"), QStringLiteral("IDNum"), d.IdNum.trimmed());
    row.add("NewbornHearingScreeningRegistryCardNo", d.txtNHSRegCardNo.trimmed(), o && d.txtNHSRegCardNo == o->txtNHSRegCardNo);
    row.add("NewbornHearingScreeningTestRightEar", earResult(d.chkNHSTRightEarP, d.chkNHSTRightEarR, d.chkNHSTRightEarNP),
            o && d.chkNHSTRightEarP == o->chkNHSTRightEarP && d.chkNHSTRightEarR == o->chkNHSTRightEarR && d.chkNHSTRightEarNP == o->chkNHSTRightEarNP);
    row.add("NewbornHearingScreeningTestLeftEar", earResult(d.chkNHSTLeftEarP, d.chkNHSTLeftEarR, d.chkNHSTLeftEarNP),
            o && d.chkNHSTLeftEarP == o->chkNHSTLeftEarP && d.chkNHSTLeftEarR == o->chkNHSTLeftEarR && d.chkNHSTLeftEarNP == o->chkNHSTLeftEarNP);
    if (row.keepStored(db_))
        row.update(db_);
}

void EntryACRLogic::SaveMemberNumbers(const EntryACRData &d)
{
    const EntryACRData *o = opened(d);
    const QString member = suite::memberNumberAsKept(db_, d.txtMemNumber);
    // A member's sex nobody chose stays as stored; a changed one is written over the member's row
    // as the screen showed it.
    if (d.optPat >= 0 &&
        db::valueText(db_.scalar(QStringLiteral("SELECT MemberSex FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member})).trimmed() !=
            sexCode(d.optPat))
        suite::ClaimLib().writeMemberRows([&] { db_.call(QStringLiteral("Medicare..Medic_UpdateMemberSex"), {member, sexCode(d.optPat)}); });
    // The patient's own number and the number the stay was claimed under, as the patient records
    // keep them (digits only): written when the clerk changed them and the digits differ from the
    // stored ones, else left as stored (another module may keep the dashes). The update log names
    // only a number written.
    auto digits = [](const QVariant &v) { return db::valueText(v).trimmed().remove(QLatin1Char('-')); };
    QString own = d.txtPatInfo[PatInfo::OwnPin].trimmed();
    own.remove(QLatin1Char('-'));
    const QString hospNum = d.txtPatInfo[PatInfo::HospitalNo].trimmed();
    if ((!o || d.txtPatInfo[PatInfo::OwnPin] != o->txtPatInfo[PatInfo::OwnPin])
        && digits(db_.scalar(QStringLiteral("SELECT Own_PHICMemberNumber FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum})) != own) {
        db_.execute(QStringLiteral("UPDATE Patient_Data..tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"), {own, hospNum});
        writePatientInfoUpdate(hospNum, d.IdNum.trimmed(), QStringLiteral("Update Own_PHICMemberNumber: ") + own);
    }
    QString used = member;
    used.remove(QLatin1Char('-'));
    const QString adm = d.IdNum.trimmed();
    const QString stay = isWholeNumber(adm) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    if ((!o || suite::memberNumberAsKept(db_, o->txtMemNumber) != member)
        && digits(db_.scalar(QStringLiteral("SELECT Used_PHICMemberNumber FROM %1 WHERE IDNum = ?").arg(stay), {adm})) != used) {
        db_.execute(QStringLiteral("UPDATE %1 SET Used_PHICMemberNumber = ? WHERE IDNum = ?").arg(stay), {used, adm});
        writePatientInfoUpdate(hospNum, adm, QStringLiteral("Update Used_PHICMemberNumber: ") + used);
    }
}

void EntryACRLogic::writePatientInfoUpdate(const QString &hospNum, const QString &idNum, const QString &remarks)
{
    db_.execute(QStringLiteral("INSERT INTO Patient_Data..tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, Remarks, Module, Version) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {hospNum, idNum, db_.serverNow(), employeeCode(), remarks, QStringLiteral("PhilHealth"), shared::programVersion()});
}

// ---------------------------------------------------------------------------------------------
// Commands

std::optional<EntryACRLogic::Outcome> EntryACRLogic::checkBeforeWriting(EntryACRData &d, bool saving, std::optional<int> &days)
{
    const Validation v = validate(d);
    if (!v.ok()) {
        showValidation(v);
        return Outcome::Stopped;
    }
    // The member's number and the patient's own are read by the one member-number reader: a
    // number left as it opened is kept as stored.
    if (!readMemberNumber(d))
        return Outcome::Stopped;
    if (const QString pin = suite::changedMemberNumberRefusal(d.txtPatInfo[PatInfo::OwnPin], d.ownPinAsLoaded, ownPinField()); !pin.isEmpty()) {
        ui::Prompt::warning(pin);
        return Outcome::Stopped;
    }
    // The amounts paid outside are stored as typed: a text that is no amount, or a negative
    // amount, is refused, never stored as 0.00 or less.
    for (const auto &[text, field] : {std::pair{d.txtTotalDrugs, outsideDrugsField()}, std::pair{d.txtTotalLab, outsideLabField()}}) {
        const auto amount = ui::readAmount(text, field, ui::BlankIs::Zero, false);
        if (!amount) {
            ui::Prompt::warning(amount.refusal);
            return Outcome::Stopped;
        }
    }
    // The age and the days are stored as typed: a text that is no age ("-7", "1e3") or no whole
    // number of days is refused, never stored.
    if (!readAge(d) || !readDays(d, days))
        return Outcome::Stopped;
    if (shared::hospital().isAllowUserVerification && hooks_.verifyUser)
        hooks_.verifyUser(saving ? QStringLiteral("Save CF2") : QStringLiteral("Print CF2"));
    if (!shared::session().UserValidated)
        return Outcome::Refused;
    if (saving) {
        CheckRequiredFields(d);
        if (!d.RequiredFieldsComplete) {
            ui::Prompt::message(QStringLiteral("Unable to save. Please check ") + d.MissingFieldName + QLatin1Char('!'),
                                QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
            return Outcome::Stopped;
        }
    }
    if (pbefDue(d) && d.pbef < 0) {
        ui::Prompt::message(saving ? QStringLiteral("Unable to save. PBEF field is required!") : QStringLiteral("Unable to print. PBEF field is required!"),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return Outcome::Stopped;
    }
    return std::nullopt;
}

EntryACRLogic::Outcome EntryACRLogic::save(EntryACRData &d)
{
    std::optional<int> days;
    if (const auto stop = checkBeforeWriting(d, true, days))
        return *stop;

    const QString id = d.IdNum;
    const QString tid = id.trimmed();
    EntryACRData work = d;
    if (const auto stopped = storeClaim(
            tid, true,
            eachRunFrom(work, [&] {
                runSaves(work);
                SaveFooterRemarks(tid, work.txtFooter.trimmed());
                if (shared::GetSwitchValue(QStringLiteral("4")))
                    db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET dcrdate = ? WHERE IDNum = ?"),
                                {joined(work.dtpDcr, work.dpDcrTime), id});
                UpdateQualityObjective(work);
                saveCodesAndPbef(work);
                SaveMemberNumbers(work);
                savePatientDays(work, days);
                if (site_.transmittalCategory)
                    UpdateTransmittalCategory(work, id);
                SaveHearingTest(work);
                writeLog(QStringLiteral("Data Entry/CF2: Save ") + tid + QStringLiteral(" Data"), tid);
                writeLog(QStringLiteral("Data Entry: Updated ") + tid + QStringLiteral("Update AdmDiagnosis: ") + work.txtAdmDx.trimmed(), tid);
                writeLog(QStringLiteral("Data Entry: Updated ") + tid + QStringLiteral("Update AdmPHICType: ") + work.txtMedDescription.trimmed() +
                             QStringLiteral(", Update PHICType: ") + work.cmbTypeText.trimmed(),
                         tid);
            }),
            QStringLiteral("The claim was not saved. "), QStringLiteral("Error")))
        return *stopped;
    d = work;
    return Outcome::Saved;
}

// The cash-medicines flag, the claim's codes and the PBEF answer (when it is due), which the save
// and the print store alike.
void EntryACRLogic::saveCodesAndPbef(const EntryACRData &d)
{
    const QString tid = d.IdNum.trimmed();
    saveCashMedsAndCodes(d);
    QVariantList codes = db::keptBlanks(db_, QStringLiteral("Medicare..tbMedPatient"), {QStringLiteral("FirstICDRVS"), QStringLiteral("SecondICDRVS")},
                                        {d.txtICDFirst.trimmed(), d.txtICDSecond.trimmed()}, QStringLiteral("IDNum = ?"), {d.IdNum});
    db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET FirstICDRVS = ?, SecondICDRVS = ? WHERE IDNum = ?"), codes << d.IdNum);
    if (pbefDue(d)) {
        const QString code = d.pbef == PbefAnswer::Yes ? QStringLiteral("1") : d.pbef == PbefAnswer::None ? QStringLiteral("2") : QStringLiteral("0");
        db_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isPBEF = ? WHERE IDNum = ?"), {code, tid});
    }
}

// The saves that the save and print commands share: the claim object, the diagnosis lines, the
// confinement record, the doctors and the consent.
void EntryACRLogic::runSaves(EntryACRData &d)
{
    LoadSaveInfo(d);
    suite::ClaimLib().Save();
    SaveDiagnosis(d);
    SaveConfinementInfo(d);
    if (hooks_.saveDoctors)
        hooks_.saveDoctors(d);
    SaveConsentInfo(d);
}

EntryACRLogic::Outcome EntryACRLogic::print(EntryACRData &d)
{
    claims::printing::SetForm2TransactionDates(QString());
    std::optional<int> days;
    if (const auto stop = checkBeforeWriting(d, false, days))
        return *stop;

    const QString id = d.IdNum;
    const QString tid = id.trimmed();
    // The question of the unprinted list is asked before anything is written.
    const bool markPrinted = askUnprintedList(id);
    EntryACRData work = d;
    const PrintChoice choice = printChoice(work);
    if (const auto stopped = storeClaim(
            tid, true,
            eachRunFrom(work, [&] {
                runSaves(work);
                claims::printing::SetForm2Payee(work.optDC == Payee::Doctor ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief"));
                claims::printing::SetForm2PayOption(work.optPS == PayOrService::Pay ? QStringLiteral("Pay") : QStringLiteral("Service"));
                saveCodesAndPbef(work);
                suite::ClaimLib().RecordClaimFormPrint(id, employeeCode());
                SaveFooterRemarks(tid, work.txtFooter.trimmed());
                savePatientDays(work, days);
                if (markPrinted)
                    markForm2Printed(id);
                // The member and patient numbers of the claim just saved, before the printing may
                // close the screen.
                SaveMemberNumbers(work);
                SaveHearingTest(work);
                writeLog(QStringLiteral("Data Entry/CF2: Save ") + tid + QStringLiteral(" Generate Report"), tid);
            }),
            QStringLiteral("The claim was not saved and claim form 2 was not printed. "), QString()))
        return *stopped;
    d = work;

    QSettings().setValue(QStringLiteral("printTrackingNumberForm2"), d.chkprintTrackingNumberForm2 ? QStringLiteral("1") : QStringLiteral("0"));
    printForm2(d.IdNum, choice);
    return Outcome::Printed;
}

} // namespace claims::entry
