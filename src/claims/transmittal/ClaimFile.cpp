/*
 * Writes the claims of one transmittal to an XML file in the eClaims layout. InitializeXML reads
 * the claims through ClaimFileSource, and writeClaim turns each claim row into one element tree,
 * with the repeating parts fetched as numbered sections. Tables of attribute and column names
 * describe the elements, so most layout changes are made there. Doctors without accreditation and
 * unlisted diagnosis codes are collected along the way and judged after the last claim: the first
 * stop the file, the second only give a notice. A failed read travels up as FeederFailure, and the
 * earlier file stays until the new one is committed.
 */
#include "claims/transmittal/ClaimFile.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/DiagnosisCodeFinder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <exception>
#include <initializer_list>

namespace claims::transmittal {

namespace {

// One attribute: its name in the file and the feeder column it is read from.
struct Attr {
    // Both are plain pointers to string literals, which live as long as the program, so the tables
    // need no copies.
    const char *name;
    const char *column;
};
using Attrs = std::initializer_list<Attr>;

// Columns that are not read from the row but found from it.
constexpr const char *kMemberSuffix = "=MemberSuffix";
// The markers stand in the column place of an Attr, and attrValue turns them into a suffix
// computed from the names. A new marker needs its own branch there, or it would be looked up as a
// column of the row.
constexpr const char *kPatientSuffix = "=PatientSuffix";
constexpr const char *kDoctorSuffix = "=DoctorSuffix";

// A null column gives an empty text, so its attribute is still written, with an empty value, and
// the element keeps its full set of attributes. The text goes through xmlSafe because one
// forbidden character would make the document unreadable to an XML parser.
QString valueOf(const db::Recordset &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return v.isNull() ? QString() : xmlSafe(v.toString());
}

// The first name is tried before the last name: with "JUAN JR" and "CRUZ III" the result is "JR",
// and the last name counts only when the first name holds no suffix.
QString suffixOf(const db::Recordset &row, const char *first, const char *last)
{
    const QString s = GetSuffix(row.text(QLatin1String(first)));
    return s.isEmpty() ? GetSuffix(row.text(QLatin1String(last))) : s;
}

QString attrValue(const db::Recordset &row, const char *column)
{
    // The markers are compared by address, not by text. That works because the tables hold the
    // very pointers of these constants; a literal with the same spelling typed into a table need
    // not match.
    if (column == kMemberSuffix)
        return suffixOf(row, "MemberFirstName", "MemberLastName");
    if (column == kPatientSuffix)
        return suffixOf(row, "PatientFirstName", "PatientLastName");
    if (column == kDoctorSuffix)
        return suffixOf(row, "DoctorFirstName", "Doctorlastname");
    return valueOf(row, column);
}

// Attributes come out in table order and have to be written right after their element starts,
// before any child or text. Attrs is only a view of its entries: the tables at namespace scope
// live on, while a list written in a call lasts just for that call, so it must not be stored.
void attributes(QXmlStreamWriter &w, const db::Recordset &row, Attrs attrs)
{
    for (const Attr &a : attrs)
        w.writeAttribute(QLatin1String(a.name), attrValue(row, a.column));
}

// The element stays open for children, so each call needs its own close further down.
void open(QXmlStreamWriter &w, const char *name, const db::Recordset &row, Attrs attrs)
{
    w.writeStartElement(QLatin1String(name));
    attributes(w, row, attrs);
}

void open(QXmlStreamWriter &w, const char *name) { w.writeStartElement(QLatin1String(name)); }

// For an element without children: the writer ends it by itself, and a close after it would end
// the parent instead.
void empty(QXmlStreamWriter &w, const char *name, const db::Recordset &row, Attrs attrs)
{
    w.writeEmptyElement(QLatin1String(name));
    attributes(w, row, attrs);
}

// Ends the innermost open element, whatever its name, so the nesting of the file rests on the
// order of the calls alone.
void close(QXmlStreamWriter &w) { w.writeEndElement(); }

// The layout of the elements that come from one row, attribute by attribute.
const Attrs kEClaims = {{"pUserName", "UserName"}, {"pUserPassword", "UserPassword"}, {"pHospitalCode", "HospitalCode"}, {"pHospitalEmail", "HospitalEmail"}};
const Attrs kETransmittal = {{"pHospitalTransmittalNo", "TransmittalNum"}, {"pTotalClaims", "TotalClaims"}};
const Attrs kClaim = {{"pClaimNumber", "ClaimNumber"}, {"pTrackingNumber", "TrackingNumber"}, {"pPhilhealthClaimType", "PhilhealthClaimType"},
                      {"pPatientType", "PatientType"}, {"pIsEmergency", "IsEmergency"}};
const Attrs kCF1 = {{"pMemberPin", "MemberNumber"},         {"pMemberLastName", "MemberLastName"},     {"pMemberFirstName", "MemberFirstName"},
                    {"pMemberSuffix", kMemberSuffix},       {"pMemberMiddleName", "MemberMiddleName"}, {"pMemberBirthDate", "MemberBirthDate"},
                    {"pMemberShipType", "MembershipType"},  {"pMailingAddress", "MailingAddress"},     {"pZipCode", "ZipCode"},
                    {"pMemberSex", "MemberSex"},            {"pLandlineNo", "LandlineNo"},             {"pMobileNo", "MobileNo"},
                    {"pEmailAddress", "EmailAddress"},      {"pPatientIs", "PatientIs"},               {"pPatientPIN", "PatientPIN"},
                    {"pPatientLastName", "PatientLastName"}, {"pPatientFirstName", "PatientFirstName"}, {"pPatientSuffix", kPatientSuffix},
                    {"pPatientMiddleName", "PatientMiddleName"}, {"pPatientBirthDate", "PatientBirthDate"}, {"pPatientSex", "PatientSex"},
                    {"pPEN", "PEN"},                        {"pEmployerName", "EmployerName"}};
const Attrs kCF2 = {{"pPatientReferred", "PatientReferred"},
                    {"pReferredIHCPAccreCode", "ReferredIHCPAccreCode"},
                    {"pAdmissionDate", "AdmissionDate"},
                    {"pAdmissionTime", "AdmissionTime"},
                    {"pDischargeDate", "DischargeDate"},
                    {"pDischargeTime", "DischargeTime"},
                    {"pDisposition", "Disposition"},
                    {"pExpiredDate", "ExpiredDate"},
                    {"pExpiredTime", "ExpiredTime"},
                    {"pReferralIHCPAccreCode", "ReferralIHCPAccreCode"},
                    {"pReferralReasons", "ReferralReasons"},
                    {"pAccommodationType", "AccommodationType"}};
const Attrs kRvsCodes = {{"pRelatedProcedure", "RelatedProcedure"}, {"pRVSCode", "RVSCode"}, {"pProcedureDate", "ProcedureDate"}, {"pLaterality", "Laterality"}};

// The special procedures: element, session-date column.
const std::pair<const char *, const char *> kProcedures[] = {
    {"HEMODIALYSIS", "HEMOSessionDate"},          {"CHEMOTHERAPY", "CHEMOSessionDate"},   {"PeritonealDialysis", "PeritonealSessionDate"},
    {"Radiotheraphy-LINAC", "RadioLINACSessionDate"}, {"Radiotheraphy-COBALT", "RadioCOBALTSessionDate"}, {"BloodTransfusion", "BloodSessionDate"},
    {"Brachytherapy", "BrachySessionDate"},       {"SimpleDebridement", "SDebrimentSessionDate"}};

const Attrs kMCP = {{"pCheckUpDate1", "MCPCheckUpDate1"}, {"pCheckUpDate2", "MCPCheckUpDate2"}, {"pCheckUpDate3", "MCPCheckUpDate3"}, {"pCheckUpDate4", "MCPCheckUpDate4"}};
const Attrs kTBDots = {{"pTBType", "TBType"}, {"pNTPCardNo", "NTPCardNo"}};
const Attrs kABP = {{"pDay0ARV", "Day0ARV"}, {"pDay3ARV", "Day3ARV"}, {"pDay7ARV", "Day7ARV"}, {"pRIG", "RIG"}, {"pABPOthers", "ABPOthers"}, {"pABPSpecify", "ABPSpecify"}};
const Attrs kNCP = {{"pEssentialNewbornCare", "EssentialNewbornCare"},
                    {"pNewbornHearingScreeningTest", "NewbornHearingScreeningTest"},
                    {"pNewbornScreeningTest", "NewbornScreeningTest"},
                    {"pFilterCardNo", "FilterCardNo"}};
const Attrs kEssential = {{"pDrying", "Drying"},   {"pSkinToSkin", "SkinToSkin"},       {"pCordClamping", "CordClamping"},
                          {"pProphylaxis", "Prophylaxis"}, {"pWeighing", "Weighing"}, {"pVitaminK", "VitaminK"},
                          {"pBCG", "BCG"},         {"pNonSeparation", "NonSeparation"}, {"pHepatitisB", "HepatitisB"}};
// The doctor's name columns are also read in attrValue for the suffix and in the section 3 check
// of writeClaim; a renamed column has to change in all three places.
const Attrs kProfessionals = {{"pDoctorAccreCode", "DoctorAccreCode"}, {"pDoctorLastName", "Doctorlastname"}, {"pDoctorFirstName", "DoctorFirstName"},
                              {"pDoctorMiddleName", "DoctorMiddleName"}, {"pDoctorSuffix", kDoctorSuffix},   {"pWithCoPay", "WithCoPay"},
                              {"pDoctorCoPay", "DoctorCoPay"},           {"pDoctorSignDate", "DoctorSignDate"}};
const Attrs kBenefits = {{"pTotalHCIFees", "TotalHCIFees"}, {"pTotalProfFees", "TotalProfFees"}, {"pGrandTotal", "GrandTotal"}};
// The hospital's and the professionals' fees carry the same attribute names and differ only in the
// HCI or PF prefix of their columns.
const Attrs kHciFees = {{"pTotalActualCharges", "HCITotalActualCharges"}, {"pDiscount", "HCIDiscount"}, {"pPhilhealthBenefit", "HCIPhilhealthBenefit"},
                        {"pTotalAmount", "HCITotalAmount"}, {"pMemberPatient", "HCIMemberPatient"}, {"pHMO", "HCIHMO"}, {"pOthers", "HCIOthers"}};
const Attrs kProfFees = {{"pTotalActualCharges", "PFTotalActualCharges"}, {"pDiscount", "PFDiscount"}, {"pPhilhealthBenefit", "PFPhilhealthBenefit"},
                         {"pTotalAmount", "PFTotalAmount"}, {"pMemberPatient", "PFMemberPatient"}, {"pHMO", "PFHMO"}, {"pOthers", "PFOthers"}};
const Attrs kPurchases = {{"pDrugsMedicinesSupplies", "DrugsMedicinesSupplies"}, {"pDMSTotalAmount", "DMSTotalAmount"},
                          {"pExaminations", "Examinations"}, {"pExamTotalAmount", "ExamTotalAmount"}};
// Both case rates are read from one row, the columns ending in 1 for the first and in 2 for the
// second, under identical attribute names.
const Attrs kCaseRate1 = {{"pCaseRateCode", "ACRCaseRateCode1"}, {"pICDCode", "ACRICDCode1"}, {"pRVSCode", "ACRRVSCode1"}, {"pCaseRateAmount", "ACRCaseRateAmount1"}};
const Attrs kCaseRate2 = {{"pCaseRateCode", "ACRCaseRateCode2"}, {"pICDCode", "ACRICDCode2"}, {"pRVSCode", "ACRRVSCode2"}, {"pCaseRateAmount", "ACRCaseRateAmount2"}};
const Attrs kZBenefit = {{"pZBenefitCode", "ZBenefitCode"}, {"pPreAuthDate", "PreAuthDate"}};
const Attrs kCF3Old = {{"pChiefComplaint", "ChiefComplaint"}, {"pBriefHistory", "BriefHistory"}, {"pCourseWard", "CourseWard"}, {"pPertinentFindings", "PertinentFindings"}};
// "SkinExtremities" carries no "p": the eClaims layout spells it so.
const Attrs kPhex = {{"pBP", "BP"},         {"pCR", "CR"},         {"pRR", "RR"},   {"pTemp", "Temp"}, {"pHEENT", "HEENT"}, {"pChestLungs", "ChestLungs"},
                     {"pCVS", "CVS"},       {"pAbdomen", "Abdomen"}, {"pGUIE", "GUIE"}, {"SkinExtremities", "SkinExtremities"}, {"pNeuroExam", "NeuroExam"}};
const Attrs kPrenatal = {{"pPrenatalConsultation", "PrenatalConsultation"}, {"pMCPOrientation", "MCPOrientation"}, {"pExpectedDeliveryDate", "ExpectedDeliveryDate"}};
// "pObstetricP" and "pObstetric_P" are two attributes with a column each; the underscore is all
// that tells them apart.
const Attrs kClinicalHist = {{"pVitalSigns", "VitalSigns"}, {"pPregnancyLowRisk", "PregnancyLowRisk"}, {"pLMP", "LMP"}, {"pMenarcheAge", "MenarcheAge"},
                             {"pObstetricG", "ObstetricG"}, {"pObstetricP", "ObstetricP"}, {"pObstetric_T", "Obstetric_T"}, {"pObstetric_P", "Obstetric_P"},
                             {"pObstetric_A", "Obstetric_A"}, {"pObstetric_L", "Obstetric_L"}};
const Attrs kObstetric = {{"pMultiplePregnancy", "MultiplePregnancy"}, {"pOvarianCyst", "OvarianCyst"}, {"pMyomaUteri", "MyomaUteri"},
                          {"pPlacentaPrevia", "PlacentaPrevia"},       {"pMiscarriages", "Miscarriages"}, {"pStillBirth", "StillBirth"},
                          {"pPreEclampsia", "PreEclampsia"},           {"pEclampsia", "Eclampsia"},       {"pPrematureContraction", "PrematureContraction"}};
const Attrs kMediSurg = {{"pHypertension", "Hypertension"}, {"pHeartDisease", "HeartDisease"}, {"pDiabetes", "Diabetes"}, {"pThyroidDisaster", "ThyroidDisaster"},
                         {"pObesity", "Obesity"},           {"pAsthma", "Asthma"},             {"pEpilepsy", "Epilepsy"}, {"pRenalDisease", "RenalDisease"},
                         {"pBleedingDisorders", "BleedingDisorders"}, {"pPreviousCS", "PreviousCS"}, {"pUterineMyomectomy", "UterineMyomectomy"}};
const Attrs kConsultation = {{"pVisitDate", "VisitDate"}, {"pAOGWeeks", "AOGWeeks"}, {"pWeight", "Weight"}, {"pCardiacRate", "CardiacRate"},
                             {"pRespiratoryRate", "RespiratoryRate"}, {"pBloodPressure", "BloodPressure"}, {"pTemperature", "Temperature"}};
// The quantities of medicines, examinations and receipt items are all written as "pQuantity" but
// come from DRGQuantity, XLOQuantity and ITEMQuantity.
const Attrs kDrgMed = {{"pPurchaseDate", "PurchaseDate"}, {"pDrugCode", "DrugCode"}, {"pPNDFCode", "PNDFCode"}, {"pGenericName", "GenericName"},
                       {"pBrandName", "BrandName"},       {"pPreparation", "Preparation"}, {"pQuantity", "DRGQuantity"}};
const Attrs kXlso = {{"pDiagnosticDate", "DiagnosticDate"}, {"pDiagnosticType", "DiagnosticType"}, {"pDiagnosticName", "DiagnosticName"}, {"pQuantity", "XLOQuantity"}};
const Attrs kReceipt = {{"pCompanyName", "CompanyName"}, {"pCompanyTIN", "CompanyTIN"}, {"pBIRPermitNumber", "BIRPermitNumber"}, {"pReceiptNumber", "ReceiptNumber"},
                        {"pReceiptDate", "ReceiptDate"}, {"pVATExemptSale", "VATExemptSale"}, {"pVAT", "vat"},                   {"pTotal", "Total"}};
const Attrs kItem = {{"pQuantity", "ITEMQuantity"}, {"pUnitPrice", "ITEMUnitPrice"}, {"pDescription", "ITEMDescription"}, {"pAmount", "ITEMAmount"}};

// A feeder that failed: where, and the server's message.
struct FeederFailure {
    // The type does not derive from std::exception, so it passes the handlers that catch those and
    // reaches the ones in InitializeXML that turn it into the outcome's error.
    QString where;
    QString message;
};

} // namespace

// The name is the same for every transmittal, so writing a second one to the same folder replaces
// the first.
QString claimFileName() { return QStringLiteral("TransmitalXML.xml"); }

bool isTransmittalNumber(db::Connection &c, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // The counter's forms: its number, or the year, a dash and the number.
    static const QRegularExpression counter(QStringLiteral("^([0-9]{4}-)?[0-9]+$"));
    // "17" and "2024-17" are accepted by their form alone, without asking whether such a
    // transmittal exists. Any other text, such as "A-17", counts only when a claim already carries
    // it.
    if (counter.match(t).hasMatch())
        return true;
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE TransmittalNum = ?"), {t}).toInt() > 0;
}

QString GetSuffix(const QString &name)
{
    const QString n = name.trimmed();
    // "III" is tried before "II" because " III" also contains " II", and "CRUZ III" would
    // otherwise give "II". The blank in front keeps letters inside a word from matching, and the
    // search looks anywhere after it, so "CRUZ JR." gives "JR". Capitals are required: "Cruz Jr"
    // gives no suffix.
    for (const char *s : {"JR", "SR", "III", "II"})
        if (n.contains(QLatin1Char(' ') + QLatin1String(s), Qt::CaseSensitive))
            return QLatin1String(s);
    return {};
}

// Drops what XML 1.0 does not allow in a document, even escaped: control characters other than
// tab, line feed and carriage return, the two noncharacters, and halves of surrogate pairs.
// Characters such as & and < are kept, since the XML writer escapes them.
QString xmlSafe(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const char16_t u = c.unicode();
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        if (c.isHighSurrogate()) {
            // A complete pair is copied as a whole, and ++i steps over its second half so that the
            // loop does not meet it again as a lone one. A first half without its partner is
            // dropped.
            if (i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(value.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        out.append(c);
    }
    return out;
}

ClaimFileSource ClaimFileSource::feeders(db::Connection &connection)
{
    // The functions below keep this pointer, so the connection has to outlive the source and any
    // writer that uses it.
    db::Connection *c = &connection;
    ClaimFileSource s;
    s.claims = [c](const QString &transmittalNum) { return c->call(QStringLiteral("MEDICARE..MedicRep_PatientXML"), {transmittalNum}); };
    s.section = [c](const QString &pxId, int section) {
        return c->call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {pxId, QString::number(section)});
    };
    s.icdListed = [c](const QString &code) { return suite::icdCodeListed(*c, code); };
    return s;
}

// Runs in a fixed order: read the claims, make the folder, open the file, restrict it, write,
// judge the collected problems, commit. Each step that fails returns with an error and ok still
// false, and ok is set only after the commit.
ClaimFileOutcome ClaimFileWriter::InitializeXML(const QString &transmittalNum, const QString &folder)
{
    ClaimFileOutcome outcome;
    // The two lists are members, so what a run that ended early left in them has to go before this
    // one collects.
    unaccredited_.clear();
    unlisted_.clear();
    const QDir dir(folder);
    outcome.path = dir.filePath(claimFileName());
    // The transmittal's claims first: a transmittal that holds none writes nothing, and the file
    // of an earlier run stays.
    db::Recordset claims;
    try {
        claims = ItemLoad(transmittalNum);
    } catch (const FeederFailure &f) {
        outcome.error = QStringLiteral("The feeder %1 failed: %2\nThe file %3 was not changed.").arg(f.where, f.message, QDir::toNativeSeparators(outcome.path));
        return outcome;
    }
    if (claims.RecordCount() == 0) {
        outcome.noClaim = true;
        outcome.error = QStringLiteral("Transmittal %1 holds no claim: no file was written.").arg(transmittalNum.trimmed());
        return outcome;
    }
    if (!QDir().mkpath(dir.absolutePath())) {
        outcome.error = QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir.absolutePath()));
        return outcome;
    }
    // QSaveFile writes to a temporary file and puts it in the place of the old one only at commit,
    // which is why the paths below can give up at any point and leave the earlier file as it was.
    QSaveFile file(outcome.path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = QStringLiteral("The file %1 could not be created: %2").arg(QDir::toNativeSeparators(outcome.path), file.errorString());
        return outcome;
    }
    // Owner-only before the first byte: the file holds the eClaims account's password.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        outcome.error = QStringLiteral("The file %1 could not be made private: %2").arg(QDir::toNativeSeparators(outcome.path), file.errorString());
        file.cancelWriting();
        return outcome;
    }

    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    // With an indent of 0 elements start on new lines but are not indented.
    w.setAutoFormattingIndent(0);
    try {
        w.writeStartDocument();
        open(w, "data");
        for (claims.MoveFirst(); !claims.eof(); claims.MoveNext()) {
            writeClaim(w, claims);
            ++outcome.claims;
        }
        close(w);
        w.writeEndDocument();
        // Checked after the last claim, not at the first doctor found, so that one message names
        // them all and the clerk can correct them together. The XML written so far is thrown away.
        if (!unaccredited_.isEmpty()) {
            file.cancelWriting();
            outcome.claims = 0;
            outcome.error = QStringLiteral("PhilHealth takes no professional without an accreditation number, and the transmittal lists %1 without one:\n%2\n"
                                           "Enter the doctor's PhilHealth accreditation number in the doctors' file, or take the doctor off the "
                                           "claim, then write the file again. The file %3 was not changed.")
                                .arg(unaccredited_.size() == 1 ? QStringLiteral("a doctor") : QStringLiteral("%1 doctors").arg(unaccredited_.size()),
                                     unaccredited_.join(QLatin1Char('\n')), QDir::toNativeSeparators(outcome.path));
            unaccredited_.clear();
            unlisted_.clear();
            return outcome;
        }
        // An unlisted code does not stop the file: it is already written as the claim holds it,
        // and the notice only asks for it to be looked at.
        if (!unlisted_.isEmpty())
            outcome.notice = QStringLiteral("The hospital's ICD-10 list does not hold %1, which the file sends as the claims keep them:\n%2\n"
                                            "Where a code is right, have it added to the hospital's ICD-10 list; otherwise open the claim, type the line's code "
                                            "(or N/A where no code applies) and save it, then write the file again.")
                                 .arg(unlisted_.size() == 1 ? QStringLiteral("a diagnosis code") : QStringLiteral("%1 diagnosis codes").arg(unlisted_.size()),
                                      unlisted_.join(QLatin1Char('\n')));
        unlisted_.clear();
    } catch (const FeederFailure &f) {
        // A section can fail after several claims were written. The partial file is discarded and
        // the count returns to 0, so the outcome never reports claims of a file that was not kept.
        file.cancelWriting();
        outcome.claims = 0;
        outcome.error = QStringLiteral("The feeder %1 failed: %2\nThe file %3 was not changed.")
                            .arg(f.where, f.message, QDir::toNativeSeparators(outcome.path));
        return outcome;
    }
    // A writer error skips the commit, so a truncated document cannot replace the earlier file.
    // The reason is read before cancelWriting, while it still describes this failure.
    if (w.hasError() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        outcome.claims = 0;
        outcome.error = QStringLiteral("The file %1 could not be written: %2\nAn earlier file of that name was kept.")
                            .arg(QDir::toNativeSeparators(outcome.path), reason);
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

db::Recordset ClaimFileWriter::ItemLoad(const QString &transmittalNum)
{
    // Any exception of the source becomes a FeederFailure that names the call with its argument,
    // which is the text the user sees.
    try {
        return source_.claims(transmittalNum);
    } catch (const std::exception &e) {
        throw FeederFailure{QStringLiteral("MEDICARE..MedicRep_PatientXML '%1'").arg(transmittalNum), QString::fromUtf8(e.what())};
    }
}

// Writes one claim in document order. The calls to section stand where their rows belong, inside
// whichever element is open at that moment, so moving one changes the parent of its rows.
void ClaimFileWriter::writeClaim(QXmlStreamWriter &w, const db::Recordset &claim)
{
    const QString pxId = claim.text(QStringLiteral("PxID"));
    // One section of the claim: each of its rows written by `line`.
    auto section = [&](int number, const std::function<void(const db::Recordset &)> &line) {
        db::Recordset rows;
        // Only the fetch is guarded here; a failure raised while a row is being written keeps its
        // own description. A section without rows simply writes nothing.
        try {
            rows = source_.section(pxId, number);
        } catch (const std::exception &e) {
            throw FeederFailure{QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple '%1', '%2'").arg(pxId).arg(number), QString::fromUtf8(e.what())};
        }
        for (rows.MoveFirst(); !rows.eof(); rows.MoveNext())
            line(rows);
    };

    // Each claim gets its own eClaims and eTransmittal around it, so the account and transmittal
    // attributes repeat per claim under the single "data" root. The three closes at the end of the
    // method belong to these.
    open(w, "eClaims", claim, kEClaims);
    open(w, "eTransmittal", claim, kETransmittal);
    open(w, "CLAIM", claim, kClaim);
    empty(w, "CF1", claim, kCF1);

    // Claim form 2.
    open(w, "CF2", claim, kCF2);
    open(w, "Diagnosis", claim, {{"pAdmissionDiagnosis", "AdmissionDiagnosis"}});
    // The first DISCHARGE holds all diagnosis and procedure codes, sections 1 and 2; the second,
    // further down, carries only its diagnosis text.
    open(w, "DISCHARGE", claim, {{"pDischargeDiagnosis", "FirstDischargeDiagnosis"}});
    section(1, [&](const db::Recordset &r) {
        const QString code = valueOf(r, "ICDCode").trimmed();
        // Blank codes and "N/A" in any case are not looked up, and neither is any code when the
        // source has no icdListed function. The check only collects: the code is written below
        // either way.
        if (source_.icdListed && !code.isEmpty() && code.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0) {
            bool listed = false;
            // InitializeXML catches FeederFailure only, so an exception of the lookup has to be
            // converted here or it would leave the method without an outcome.
            try {
                listed = source_.icdListed(code);
            } catch (const std::exception &e) {
                throw FeederFailure{QStringLiteral("Build_File..tbIcdDiagMain"), QString::fromUtf8(e.what())};
            }
            if (!listed)
                unlisted_ << QStringLiteral("claim %1: %2").arg(pxId.trimmed(), code);
        }
        empty(w, "ICDCODE", r, {{"pICDCode", "ICDCode"}});
    });
    section(2, [&](const db::Recordset &r) { empty(w, "RVSCODES", r, kRvsCodes); });
    close(w);
    open(w, "DISCHARGE", claim, {{"pDischargeDiagnosis", "SecondDischargeDiagnosis"}});
    close(w);
    close(w); // Diagnosis
    open(w, "SPECIAL");
    open(w, "PROCEDURES");
    // All procedures are written for every claim, each with one SESSIONS element; one that was not
    // done has an empty date.
    for (const auto &[element, column] : kProcedures) {
        open(w, element);
        w.writeEmptyElement(QStringLiteral("SESSIONS"));
        w.writeAttribute(QStringLiteral("pSessionDate"), valueOf(claim, column));
        close(w);
    }
    close(w); // PROCEDURES
    empty(w, "MCP", claim, kMCP);
    empty(w, "TBDots", claim, kTBDots);
    empty(w, "ABP", claim, kABP);
    open(w, "NCP", claim, kNCP);
    empty(w, "ESSENTIAL", claim, kEssential);
    close(w); // NCP
    close(w); // SPECIAL
    section(3, [&](const db::Recordset &r) {
        // A code of blanks counts as missing. When both names are empty too, the joined name is
        // just ", ", and the message then says that the doctors' file does not hold the doctor.
        if (valueOf(r, "DoctorAccreCode").trimmed().isEmpty()) {
            const QString name = QStringLiteral("%1, %2").arg(r.text(QStringLiteral("Doctorlastname")).trimmed(), r.text(QStringLiteral("DoctorFirstName")).trimmed());
            unaccredited_ << QStringLiteral("claim %1: %2").arg(pxId.trimmed(), name == QLatin1String(", ") ? QStringLiteral("a doctor the doctors' file does not hold")
                                                                                                       : QStringLiteral("Dr. ") + name);
        }
        empty(w, "PROFESSIONALS", r, kProfessionals);
    });
    open(w, "CONSUMPTION", claim, {{"pEnoughBenefits", "EnoughBenefits"}});
    empty(w, "BENEFITS", claim, kBenefits);
    empty(w, "HCIFEES", claim, kHciFees);
    empty(w, "PROFFEES", claim, kProfFees);
    empty(w, "PURCHASES", claim, kPurchases);
    close(w); // CONSUMPTION
    close(w); // CF2

    // Case rates: two per row, whether or not the row has a second one.
    open(w, "ALLCASERATE");
    section(4, [&](const db::Recordset &r) {
        empty(w, "CASERATE", r, kCaseRate1);
        empty(w, "CASERATE", r, kCaseRate2);
    });
    close(w);
    open(w, "ZBENEFIT", claim, kZBenefit);
    close(w);

    // Claim form 3.
    open(w, "CF3");
    open(w, "CF3_OLD", claim, kCF3Old);
    empty(w, "PHEX", claim, kPhex);
    open(w, "MATERNITY");
    open(w, "PRENATAL", claim, kPrenatal);
    empty(w, "CLINICALHIST", claim, kClinicalHist);
    empty(w, "OBSTETRIC", claim, kObstetric);
    empty(w, "MEDISURG", claim, kMediSurg);
    // The consultations are children of PRENATAL, so this has to come before its close.
    section(5, [&](const db::Recordset &r) { empty(w, "CONSULTATION", r, kConsultation); });
    close(w); // PRENATAL
    close(w); // MATERNITY
    close(w); // CF3_OLD
    close(w); // CF3

    open(w, "PARTICULARS");
    // Medicines come first, then examinations, both as children of PARTICULARS; with no rows in
    // either section the element is still written, empty.
    section(6, [&](const db::Recordset &r) { empty(w, "DRGMED", r, kDrgMed); });
    section(7, [&](const db::Recordset &r) { empty(w, "XLSO", r, kXlso); });
    close(w);

    open(w, "RECEIPTS");
    // The receipt and its one item are read from the claim row itself, not from a section, so a
    // claim has exactly one of each.
    open(w, "RECEIPT", claim, kReceipt);
    empty(w, "ITEM", claim, kItem);
    close(w); // RECEIPT
    close(w); // RECEIPTS

    // These match the three elements opened first. The next claim starts directly under "data"
    // only when every open above has had its close.
    close(w); // CLAIM
    close(w); // eTransmittal
    close(w); // eClaims
}

} // namespace claims::transmittal
