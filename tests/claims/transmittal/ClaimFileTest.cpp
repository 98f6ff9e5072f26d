// The electronic claim file written from given feeder rows: the eClaims layout element by
// element, escaping and UTF-8, name suffixes, and the run's failures.
#include "ClaimFileTestSupport.h"

#include "claims/transmittal/ClaimFile.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace claims::transmittal;
using claimfile_test::Element;
using claimfile_test::elementsNamed;
using claimfile_test::parseClaimFile;

namespace {

// A feeder row: column -> value (a missing column or an invalid QVariant is NULL). Keys that
// begin with "!" are not columns but the suffix the file must show.
using Row = QHash<QString, QVariant>;

// Columns are the union of the rows' keys, so rows may hold different columns. QHash keeps no
// order, so the column order can change from run to run and the writer has to find its values by
// name. Without rows, or when no row has a plain column, the result has no fields at all.
db::Recordset recordset(const QVector<Row> &rows)
{
    QStringList columns;
    for (const Row &r : rows)
        for (auto it = r.begin(); it != r.end(); ++it)
            if (!it.key().startsWith(QLatin1Char('!')) && !columns.contains(it.key()))
                columns << it.key();
    db::Recordset rs(columns);
    for (const Row &r : rows) {
        QVariantList v;
        // A column that this row lacks comes back as an invalid QVariant, which stands for NULL.
        // Values therefore stay lined up with the column list.
        for (const QString &c : columns)
            v << r.value(c);
        rs.addRow(v);
    }
    return rs;
}

// The attributes of one element: attribute name and the column (or "!suffix key") it shows.
using Layout = std::vector<std::pair<const char *, const char *>>;

// The eClaims layout, as the claim file must carry it.
const Layout kEClaims = {{"pUserName", "UserName"}, {"pUserPassword", "UserPassword"}, {"pHospitalCode", "HospitalCode"}, {"pHospitalEmail", "HospitalEmail"}};
const Layout kETransmittal = {{"pHospitalTransmittalNo", "TransmittalNum"}, {"pTotalClaims", "TotalClaims"}};
// Attribute order matters in these tables as much as the names do, since expectSame compares
// attributes by position.
const Layout kClaim = {{"pClaimNumber", "ClaimNumber"}, {"pTrackingNumber", "TrackingNumber"}, {"pPhilhealthClaimType", "PhilhealthClaimType"},
                       {"pPatientType", "PatientType"}, {"pIsEmergency", "IsEmergency"}};
// The two "!" entries have no feeder column behind them: the writer must work the suffix out from
// the names, and the row carries the expected answer under that key.
const Layout kCF1 = {{"pMemberPin", "MemberNumber"}, {"pMemberLastName", "MemberLastName"}, {"pMemberFirstName", "MemberFirstName"},
                     {"pMemberSuffix", "!MemberSuffix"}, {"pMemberMiddleName", "MemberMiddleName"}, {"pMemberBirthDate", "MemberBirthDate"},
                     {"pMemberShipType", "MembershipType"}, {"pMailingAddress", "MailingAddress"}, {"pZipCode", "ZipCode"}, {"pMemberSex", "MemberSex"},
                     {"pLandlineNo", "LandlineNo"}, {"pMobileNo", "MobileNo"}, {"pEmailAddress", "EmailAddress"}, {"pPatientIs", "PatientIs"},
                     {"pPatientPIN", "PatientPIN"}, {"pPatientLastName", "PatientLastName"}, {"pPatientFirstName", "PatientFirstName"},
                     {"pPatientSuffix", "!PatientSuffix"}, {"pPatientMiddleName", "PatientMiddleName"}, {"pPatientBirthDate", "PatientBirthDate"},
                     {"pPatientSex", "PatientSex"}, {"pPEN", "PEN"}, {"pEmployerName", "EmployerName"}};
const Layout kCF2 = {{"pPatientReferred", "PatientReferred"}, {"pReferredIHCPAccreCode", "ReferredIHCPAccreCode"}, {"pAdmissionDate", "AdmissionDate"},
                     {"pAdmissionTime", "AdmissionTime"}, {"pDischargeDate", "DischargeDate"}, {"pDischargeTime", "DischargeTime"},
                     {"pDisposition", "Disposition"}, {"pExpiredDate", "ExpiredDate"}, {"pExpiredTime", "ExpiredTime"},
                     {"pReferralIHCPAccreCode", "ReferralIHCPAccreCode"}, {"pReferralReasons", "ReferralReasons"}, {"pAccommodationType", "AccommodationType"}};
// Element name and the claim column that its SESSIONS child shows as pSessionDate. The names
// become part of the compared paths, so their spelling must match the file letter for letter.
const char *const kProcedures[][2] = {{"HEMODIALYSIS", "HEMOSessionDate"},        {"CHEMOTHERAPY", "CHEMOSessionDate"},
                                      {"PeritonealDialysis", "PeritonealSessionDate"}, {"Radiotheraphy-LINAC", "RadioLINACSessionDate"},
                                      {"Radiotheraphy-COBALT", "RadioCOBALTSessionDate"}, {"BloodTransfusion", "BloodSessionDate"},
                                      {"Brachytherapy", "BrachySessionDate"},       {"SimpleDebridement", "SDebrimentSessionDate"}};
const Layout kMCP = {{"pCheckUpDate1", "MCPCheckUpDate1"}, {"pCheckUpDate2", "MCPCheckUpDate2"}, {"pCheckUpDate3", "MCPCheckUpDate3"}, {"pCheckUpDate4", "MCPCheckUpDate4"}};
const Layout kTBDots = {{"pTBType", "TBType"}, {"pNTPCardNo", "NTPCardNo"}};
const Layout kABP = {{"pDay0ARV", "Day0ARV"}, {"pDay3ARV", "Day3ARV"}, {"pDay7ARV", "Day7ARV"}, {"pRIG", "RIG"}, {"pABPOthers", "ABPOthers"}, {"pABPSpecify", "ABPSpecify"}};
const Layout kNCP = {{"pEssentialNewbornCare", "EssentialNewbornCare"}, {"pNewbornHearingScreeningTest", "NewbornHearingScreeningTest"},
                     {"pNewbornScreeningTest", "NewbornScreeningTest"}, {"pFilterCardNo", "FilterCardNo"}};
const Layout kEssential = {{"pDrying", "Drying"}, {"pSkinToSkin", "SkinToSkin"}, {"pCordClamping", "CordClamping"}, {"pProphylaxis", "Prophylaxis"},
                           {"pWeighing", "Weighing"}, {"pVitaminK", "VitaminK"}, {"pBCG", "BCG"}, {"pNonSeparation", "NonSeparation"}, {"pHepatitisB", "HepatitisB"}};
// These columns come from a section 3 row, not from the claim row. The keys are looked up
// case-sensitively in a QHash, so "Doctorlastname" has to be spelled the same way wherever a row
// is filled.
const Layout kProfessionals = {{"pDoctorAccreCode", "DoctorAccreCode"}, {"pDoctorLastName", "Doctorlastname"}, {"pDoctorFirstName", "DoctorFirstName"},
                               {"pDoctorMiddleName", "DoctorMiddleName"}, {"pDoctorSuffix", "!DoctorSuffix"}, {"pWithCoPay", "WithCoPay"},
                               {"pDoctorCoPay", "DoctorCoPay"}, {"pDoctorSignDate", "DoctorSignDate"}};
const Layout kBenefits = {{"pTotalHCIFees", "TotalHCIFees"}, {"pTotalProfFees", "TotalProfFees"}, {"pGrandTotal", "GrandTotal"}};
// HCIFEES and PROFFEES show the same seven attribute names and differ just in the column prefix,
// HCI or PF. A writer that mixed the two up would be caught by the values, not by the names.
const Layout kHci = {{"pTotalActualCharges", "HCITotalActualCharges"}, {"pDiscount", "HCIDiscount"}, {"pPhilhealthBenefit", "HCIPhilhealthBenefit"},
                     {"pTotalAmount", "HCITotalAmount"}, {"pMemberPatient", "HCIMemberPatient"}, {"pHMO", "HCIHMO"}, {"pOthers", "HCIOthers"}};
const Layout kPf = {{"pTotalActualCharges", "PFTotalActualCharges"}, {"pDiscount", "PFDiscount"}, {"pPhilhealthBenefit", "PFPhilhealthBenefit"},
                    {"pTotalAmount", "PFTotalAmount"}, {"pMemberPatient", "PFMemberPatient"}, {"pHMO", "PFHMO"}, {"pOthers", "PFOthers"}};
const Layout kPurchases = {{"pDrugsMedicinesSupplies", "DrugsMedicinesSupplies"}, {"pDMSTotalAmount", "DMSTotalAmount"}, {"pExaminations", "Examinations"},
                           {"pExamTotalAmount", "ExamTotalAmount"}};
const Layout kCaseRate1 = {{"pCaseRateCode", "ACRCaseRateCode1"}, {"pICDCode", "ACRICDCode1"}, {"pRVSCode", "ACRRVSCode1"}, {"pCaseRateAmount", "ACRCaseRateAmount1"}};
// The second rate uses the attribute names of the first. Both tables read the same section 4 row,
// through columns ending in 1 and in 2.
const Layout kCaseRate2 = {{"pCaseRateCode", "ACRCaseRateCode2"}, {"pICDCode", "ACRICDCode2"}, {"pRVSCode", "ACRRVSCode2"}, {"pCaseRateAmount", "ACRCaseRateAmount2"}};
const Layout kCF3Old = {{"pChiefComplaint", "ChiefComplaint"}, {"pBriefHistory", "BriefHistory"}, {"pCourseWard", "CourseWard"}, {"pPertinentFindings", "PertinentFindings"}};
// SkinExtremities is the one attribute here without the leading "p".
const Layout kPhex = {{"pBP", "BP"}, {"pCR", "CR"}, {"pRR", "RR"}, {"pTemp", "Temp"}, {"pHEENT", "HEENT"}, {"pChestLungs", "ChestLungs"}, {"pCVS", "CVS"},
                      {"pAbdomen", "Abdomen"}, {"pGUIE", "GUIE"}, {"SkinExtremities", "SkinExtremities"}, {"pNeuroExam", "NeuroExam"}};
const Layout kPrenatal = {{"pPrenatalConsultation", "PrenatalConsultation"}, {"pMCPOrientation", "MCPOrientation"}, {"pExpectedDeliveryDate", "ExpectedDeliveryDate"}};
// pObstetricP and pObstetric_P are two separate attributes with separate columns, told apart by
// the underscore alone.
const Layout kClinical = {{"pVitalSigns", "VitalSigns"}, {"pPregnancyLowRisk", "PregnancyLowRisk"}, {"pLMP", "LMP"}, {"pMenarcheAge", "MenarcheAge"},
                          {"pObstetricG", "ObstetricG"}, {"pObstetricP", "ObstetricP"}, {"pObstetric_T", "Obstetric_T"}, {"pObstetric_P", "Obstetric_P"},
                          {"pObstetric_A", "Obstetric_A"}, {"pObstetric_L", "Obstetric_L"}};
const Layout kObstetric = {{"pMultiplePregnancy", "MultiplePregnancy"}, {"pOvarianCyst", "OvarianCyst"}, {"pMyomaUteri", "MyomaUteri"},
                           {"pPlacentaPrevia", "PlacentaPrevia"}, {"pMiscarriages", "Miscarriages"}, {"pStillBirth", "StillBirth"},
                           {"pPreEclampsia", "PreEclampsia"}, {"pEclampsia", "Eclampsia"}, {"pPrematureContraction", "PrematureContraction"}};
const Layout kMediSurg = {{"pHypertension", "Hypertension"}, {"pHeartDisease", "HeartDisease"}, {"pDiabetes", "Diabetes"}, {"pThyroidDisaster", "ThyroidDisaster"},
                          {"pObesity", "Obesity"}, {"pAsthma", "Asthma"}, {"pEpilepsy", "Epilepsy"}, {"pRenalDisease", "RenalDisease"},
                          {"pBleedingDisorders", "BleedingDisorders"}, {"pPreviousCS", "PreviousCS"}, {"pUterineMyomectomy", "UterineMyomectomy"}};
const Layout kConsultation = {{"pVisitDate", "VisitDate"}, {"pAOGWeeks", "AOGWeeks"}, {"pWeight", "Weight"}, {"pCardiacRate", "CardiacRate"},
                              {"pRespiratoryRate", "RespiratoryRate"}, {"pBloodPressure", "BloodPressure"}, {"pTemperature", "Temperature"}};
const Layout kDrgMed = {{"pPurchaseDate", "PurchaseDate"}, {"pDrugCode", "DrugCode"}, {"pPNDFCode", "PNDFCode"}, {"pGenericName", "GenericName"},
                        {"pBrandName", "BrandName"}, {"pPreparation", "Preparation"}, {"pQuantity", "DRGQuantity"}};
// pQuantity also appears in kDrgMed and kItem, but with a different column in each: DRGQuantity,
// XLOQuantity and ITEMQuantity.
const Layout kXlso = {{"pDiagnosticDate", "DiagnosticDate"}, {"pDiagnosticType", "DiagnosticType"}, {"pDiagnosticName", "DiagnosticName"}, {"pQuantity", "XLOQuantity"}};
const Layout kReceipt = {{"pCompanyName", "CompanyName"}, {"pCompanyTIN", "CompanyTIN"}, {"pBIRPermitNumber", "BIRPermitNumber"}, {"pReceiptNumber", "ReceiptNumber"},
                         {"pReceiptDate", "ReceiptDate"}, {"pVATExemptSale", "VATExemptSale"}, {"pVAT", "vat"}, {"pTotal", "Total"}};
const Layout kItem = {{"pQuantity", "ITEMQuantity"}, {"pUnitPrice", "ITEMUnitPrice"}, {"pDescription", "ITEMDescription"}, {"pAmount", "ITEMAmount"}};

// Every claim-row column of the layout.
QStringList claimColumns()
{
    // Columns that no table above names: PxID, which is the claim's key, and those that
    // expectBlock maps in place with one- or two-entry layouts.
    QStringList out{QStringLiteral("PxID"), QStringLiteral("AdmissionDiagnosis"), QStringLiteral("FirstDischargeDiagnosis"),
                    QStringLiteral("SecondDischargeDiagnosis"), QStringLiteral("EnoughBenefits"), QStringLiteral("ZBenefitCode"), QStringLiteral("PreAuthDate")};
    // The tables for professionals, case rates, consultations, drugs and diagnostics are left out
    // because their values come from section rows. A new claim-level table must be added here, or
    // its columns would be missing from the claim row and be expected empty.
    for (const Layout *l : {&kEClaims, &kETransmittal, &kClaim, &kCF1, &kCF2, &kMCP, &kTBDots, &kABP, &kNCP, &kEssential, &kBenefits, &kHci, &kPf,
                            &kPurchases, &kCF3Old, &kPhex, &kPrenatal, &kClinical, &kObstetric, &kMediSurg, &kReceipt, &kItem})
        for (const auto &[attr, column] : *l)
            if (column[0] != '!')
                out << QLatin1String(column);
    for (const auto &p : kProcedures)
        out << QLatin1String(p[1]);
    return out;
}

// One claim and its sections, as given to the writer.
struct Claim {
    Row row;
    // Index 0 stays unused, so the section number that the writer asks for is the array index
    // without an offset.
    QVector<Row> sections[8]; // 1..7
};

// NULL and a missing key both become the empty string, which is what the file must show for them.
// The "!" keys are looked up the same way as real columns.
QString valueOf(const Row &r, const char *column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

// An attribute is expected for each entry of the layout even when its value is empty, so a writer
// that drops empty attributes fails the size check in expectSame.
void add(QVector<Element> &out, const QString &path, const Layout &layout, const Row &r)
{
    Element e{path, {}};
    for (const auto &[attr, column] : layout)
        e.attrs.append({QLatin1String(attr), valueOf(r, column)});
    out.append(e);
}
// For pure container elements: the empty list demands that the file gives them no attributes.
void add(QVector<Element> &out, const QString &path) { out.append(Element{path, {}}); }

// The elements one claim block must hold, in file order.
void expectBlock(QVector<Element> &out, const Claim &k)
{
    // Elements are appended parent first, as their start tags appear in the file, because the
    // comparison goes by index. The block includes its own eClaims and eTransmittal; the "data"
    // root is added once by the caller.
    const Row &r = k.row;
    const QString claim = QStringLiteral("data/eClaims/eTransmittal/CLAIM");
    add(out, QStringLiteral("data/eClaims"), kEClaims, r);
    add(out, QStringLiteral("data/eClaims/eTransmittal"), kETransmittal, r);
    add(out, claim, kClaim, r);
    add(out, claim + "/CF1", kCF1, r);
    const QString cf2 = claim + "/CF2";
    add(out, cf2, kCF2, r);
    add(out, cf2 + "/Diagnosis", {{"pAdmissionDiagnosis", "AdmissionDiagnosis"}}, r);
    // There are two DISCHARGE elements under Diagnosis. This first one holds the first diagnosis
    // and the ICDCODE and RVSCODES children; the second follows after them with just its
    // diagnosis.
    add(out, cf2 + "/Diagnosis/DISCHARGE", {{"pDischargeDiagnosis", "FirstDischargeDiagnosis"}}, r);
    for (const Row &s : k.sections[1])
        add(out, cf2 + "/Diagnosis/DISCHARGE/ICDCODE", {{"pICDCode", "ICDCode"}}, s);
    // RVSCODES elements follow the whole run of ICDCODE elements; the two lists are not
    // interleaved.
    for (const Row &s : k.sections[2])
        add(out, cf2 + "/Diagnosis/DISCHARGE/RVSCODES", {{"pRelatedProcedure", "RelatedProcedure"}, {"pRVSCode", "RVSCode"}, {"pProcedureDate", "ProcedureDate"}, {"pLaterality", "Laterality"}}, s);
    add(out, cf2 + "/Diagnosis/DISCHARGE", {{"pDischargeDiagnosis", "SecondDischargeDiagnosis"}}, r);
    add(out, cf2 + "/SPECIAL");
    add(out, cf2 + "/SPECIAL/PROCEDURES");
    // The procedure element and its SESSIONS child are expected for each of the eight entries,
    // also when the session date is NULL.
    for (const auto &p : kProcedures) {
        add(out, cf2 + "/SPECIAL/PROCEDURES/" + QLatin1String(p[0]));
        add(out, cf2 + "/SPECIAL/PROCEDURES/" + QLatin1String(p[0]) + "/SESSIONS", {{"pSessionDate", p[1]}}, r);
    }
    add(out, cf2 + "/SPECIAL/MCP", kMCP, r);
    add(out, cf2 + "/SPECIAL/TBDots", kTBDots, r);
    add(out, cf2 + "/SPECIAL/ABP", kABP, r);
    add(out, cf2 + "/SPECIAL/NCP", kNCP, r);
    add(out, cf2 + "/SPECIAL/NCP/ESSENTIAL", kEssential, r);
    // One PROFESSIONALS element per doctor, directly under CF2 and without a wrapper, so a claim
    // without doctors shows nothing here.
    for (const Row &s : k.sections[3])
        add(out, cf2 + "/PROFESSIONALS", kProfessionals, s);
    add(out, cf2 + "/CONSUMPTION", {{"pEnoughBenefits", "EnoughBenefits"}}, r);
    add(out, cf2 + "/CONSUMPTION/BENEFITS", kBenefits, r);
    add(out, cf2 + "/CONSUMPTION/HCIFEES", kHci, r);
    add(out, cf2 + "/CONSUMPTION/PROFFEES", kPf, r);
    add(out, cf2 + "/CONSUMPTION/PURCHASES", kPurchases, r);
    add(out, claim + "/ALLCASERATE");
    // Each section 4 row gives two CASERATE elements, whether or not it has a second rate. The two
    // rows of fullClaim make four elements, the last with four empty attributes.
    for (const Row &s : k.sections[4]) {
        add(out, claim + "/ALLCASERATE/CASERATE", kCaseRate1, s);
        add(out, claim + "/ALLCASERATE/CASERATE", kCaseRate2, s);
    }
    add(out, claim + "/ZBENEFIT", {{"pZBenefitCode", "ZBenefitCode"}, {"pPreAuthDate", "PreAuthDate"}}, r);
    const QString old = claim + "/CF3/CF3_OLD";
    // The CF3 container must come before its CF3_OLD child, although the child's path is built
    // first.
    add(out, claim + "/CF3");
    add(out, old, kCF3Old, r);
    add(out, old + "/PHEX", kPhex, r);
    add(out, old + "/MATERNITY");
    add(out, old + "/MATERNITY/PRENATAL", kPrenatal, r);
    add(out, old + "/MATERNITY/PRENATAL/CLINICALHIST", kClinical, r);
    add(out, old + "/MATERNITY/PRENATAL/OBSTETRIC", kObstetric, r);
    add(out, old + "/MATERNITY/PRENATAL/MEDISURG", kMediSurg, r);
    // Consultations come from section 5 and follow the fixed MEDISURG element as siblings, so
    // without rows PRENATAL simply ends there.
    for (const Row &s : k.sections[5])
        add(out, old + "/MATERNITY/PRENATAL/CONSULTATION", kConsultation, s);
    add(out, claim + "/PARTICULARS");
    for (const Row &s : k.sections[6])
        add(out, claim + "/PARTICULARS/DRGMED", kDrgMed, s);
    // Drugs and diagnostics share the PARTICULARS parent, with the drug rows first. PARTICULARS
    // itself stays in the file when both sections are empty.
    for (const Row &s : k.sections[7])
        add(out, claim + "/PARTICULARS/XLSO", kXlso, s);
    add(out, claim + "/RECEIPTS");
    add(out, claim + "/RECEIPTS/RECEIPT", kReceipt, r);
    // The single receipt and its single item are read from the claim row, not from a section, so
    // they appear for each claim.
    add(out, claim + "/RECEIPTS/RECEIPT/ITEM", kItem, r);
}

// A claim row whose every column shows its own name with the claim's key, so that a value in
// the wrong place shows.
Row claimRow(const QString &pxId)
{
    Row r;
    // For claim A1 the zip code becomes "ZipCode:A1". A swapped column shows in the first half of
    // the value and a swapped claim in the second.
    for (const QString &c : claimColumns())
        r.insert(c, c + QLatin1Char(':') + pxId);
    // The key must stay bare: the fixture's section callback matches claims by it, and the tests
    // expect it unchanged in the call log.
    r[QStringLiteral("PxID")] = pxId;
    // A recognisable value, so that the failure test can find it in the file and check that it
    // stays out of the error text.
    r[QStringLiteral("UserPassword")] = QStringLiteral("fake-secret-Ab3");
    // The generated names contain no blank, so no suffix can be found in them. A test that puts a
    // suffix into a name has to set the expected one here as well.
    r[QStringLiteral("!MemberSuffix")] = QString();
    r[QStringLiteral("!PatientSuffix")] = QString();
    return r;
}

// Fills one section row with values such as "ICDCode:1a", where the tag tells section and row
// apart. The attribute names are ignored, which is why callers may pass "" for them. Suffix keys
// are skipped and must be set by the caller.
Row sectionRow(const Layout &layout, const QString &tag)
{
    Row r;
    for (const auto &[attr, column] : layout)
        if (column[0] != '!')
            r.insert(QLatin1String(column), QLatin1String(column) + QLatin1Char(':') + tag);
    return r;
}

// The fixture claim: rows in every section, two case-rate rows (the second without a second
// rate), three doctors (JR, none, SR), the member "JUAN JR" / "CRUZ" and the patient "ANA" /
// "REYES III", a NULL tracking number.
Claim fullClaim(const QString &pxId)
{
    Claim k;
    k.row = claimRow(pxId);
    // The member's suffix sits in the first name and the patient's in the last name, so both
    // places are searched. The name attributes still show the full text, "JUAN JR" and "REYES
    // III": finding a suffix does not cut it off.
    k.row[QStringLiteral("MemberFirstName")] = QStringLiteral("JUAN JR");
    k.row[QStringLiteral("MemberLastName")] = QStringLiteral("CRUZ");
    k.row[QStringLiteral("!MemberSuffix")] = QStringLiteral("JR");
    k.row[QStringLiteral("PatientFirstName")] = QStringLiteral("ANA");
    k.row[QStringLiteral("PatientLastName")] = QStringLiteral("REYES III");
    k.row[QStringLiteral("!PatientSuffix")] = QStringLiteral("III");
    k.row[QStringLiteral("TrackingNumber")] = QVariant();
    k.sections[1] = {sectionRow({{"", "ICDCode"}}, "1a"), sectionRow({{"", "ICDCode"}}, "1b")};
    k.sections[2] = {sectionRow({{"", "RelatedProcedure"}, {"", "RVSCode"}, {"", "ProcedureDate"}, {"", "Laterality"}}, "2a")};
    // First name, last name and expected suffix. Having no suffix on the middle doctor shows
    // whether the writer carries the JR of the doctor before over to the next row.
    const char *doctors[][3] = {{"PEDRO JR", "LIM", "JR"}, {"MARIA", "TAN", ""}, {"JOSE", "GO SR", "SR"}};
    for (const auto &d : doctors) {
        Row r = sectionRow(kProfessionals, QLatin1String(d[0]));
        r[QStringLiteral("DoctorFirstName")] = QLatin1String(d[0]);
        r[QStringLiteral("Doctorlastname")] = QLatin1String(d[1]);
        r[QStringLiteral("!DoctorSuffix")] = QLatin1String(d[2]);
        k.sections[3].append(r);
    }
    // One feeder row carries both rates, so the columns of the second rate are added to the same
    // row as those of the first.
    Row rate1 = sectionRow(kCaseRate1, QStringLiteral("4a"));
    for (const auto &[attr, column] : kCaseRate2)
        rate1.insert(QLatin1String(column), QLatin1String(column) + QStringLiteral(":4a"));
    Row rate2 = sectionRow(kCaseRate1, QStringLiteral("4b"));
    for (const auto &[attr, column] : kCaseRate2)
        rate2.insert(QLatin1String(column), QVariant()); // no second rate
    k.sections[4] = {rate1, rate2};
    k.sections[5] = {sectionRow(kConsultation, QStringLiteral("5a"))};
    k.sections[6] = {sectionRow(kDrgMed, QStringLiteral("6a")), sectionRow(kDrgMed, QStringLiteral("6b"))};
    k.sections[7] = {sectionRow(kXlso, QStringLiteral("7a"))};
    return k;
}

// A claim row with no section rows at all, for checking which elements stay in the file
// regardless.
Claim bareClaim(const QString &pxId)
{
    Claim k;
    k.row = claimRow(pxId);
    return k;
}

// Stands in for the feeders. It answers the writer from prepared claims, logs the calls in order
// and can break off at a chosen one.
struct Fixture {
    QVector<Claim> claims;
    QStringList calls; // "claims <number>", "<PxID> <section>"
    // Zero-based index into calls, with -1 for no failure. The claims call takes index 0 when it
    // comes first, so the first section call is 1.
    int failAtCall = -1;

    // Both callbacks capture this fixture by pointer, so it must outlive the source and the writer
    // made from it.
    ClaimFileSource source()
    {
        ClaimFileSource s;
        s.claims = [this](const QString &number) {
            // The number is logged but selects nothing: the fixture hands out its claims for
            // whichever transmittal is asked for.
            calls << QStringLiteral("claims ") + number;
            QVector<Row> rows;
            for (const Claim &k : claims)
                rows << k.row;
            return recordset(rows);
        };
        s.section = [this](const QString &pxId, int section) {
            // Logged before the failure check, so that size minus one is the index of the current
            // call and the failing call is itself in the log.
            calls << QStringLiteral("%1 %2").arg(pxId).arg(section);
            if (failAtCall >= 0 && calls.size() - 1 == failAtCall)
                throw db::Error(QStringLiteral("server gone away"));
            for (const Claim &k : claims)
                if (k.row.value(QStringLiteral("PxID")).toString() == pxId) {
                    db::Recordset rs = recordset(k.sections[section]);
                    // An empty section gives a recordset without fields. It is replaced by one
                    // with a dummy column and no rows, the shape of a query that ran and found
                    // nothing.
                    return rs.fieldCount() ? rs : db::Recordset(QStringList{QStringLiteral("x")});
                }
            return db::Recordset(QStringList{QStringLiteral("x")});
        };
        return s;
    }
};

// A file that cannot be opened reads as empty, so two unreadable files would compare equal. Tests
// that compare before and after therefore first check that the earlier content is there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest makes a new object for each test, so each starts with its own empty folder. Within
// one test the folder is shared, and later steps rely on the file that earlier ones left.
class ClaimFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString folder() const { return dir_.path(); }
    QString file() const { return QDir(dir_.path()).filePath(QStringLiteral("TransmitalXML.xml")); }
    // The writer lives just for this call and works through callbacks into f, which the caller
    // keeps alive.
    ClaimFileOutcome run(Fixture &f, const QString &number = QStringLiteral("2026-0007"))
    {
        return ClaimFileWriter(f.source()).InitializeXML(number, folder());
    }
    QTemporaryDir dir_;
};

// The ASSERT checks leave this helper, not the calling test. They stop at the first wrong size or
// path, since later indexes would be out of range or shifted. Names and values use EXPECT, so one
// run reports several wrong values.
void expectSame(const QVector<Element> &got, const QVector<Element> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].path.toStdString(), want[i].path.toStdString()) << "element " << i;
        ASSERT_EQ(got[i].attrs.size(), want[i].attrs.size()) << want[i].path.toStdString();
        for (int a = 0; a < want[i].attrs.size(); ++a) {
            EXPECT_EQ(got[i].attrs[a].first.toStdString(), want[i].attrs[a].first.toStdString()) << want[i].path.toStdString();
            EXPECT_EQ(got[i].attrs[a].second.toStdString(), want[i].attrs[a].second.toStdString())
                << want[i].path.toStdString() << " " << want[i].attrs[a].first.toStdString();
        }
    }
}

// The fixture claim: every element and attribute in the layout's order, with its value; the
// sections in place, two case rates per row, each doctor's own suffix.
TEST_F(ClaimFileTest, OneClaimWithRowsInEverySectionFollowsTheLayout)
{
    // Expected values are built from the same rows that the fixture hands to the writer, so the
    // test compares the layout and the placing and not a second copy of the data.
    Fixture f;
    f.claims = {fullClaim(QStringLiteral("2400101"))};
    const ClaimFileOutcome out = run(f);
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    EXPECT_EQ(out.claims, 1);
    EXPECT_EQ(out.path, file());

    QVector<Element> want{Element{QStringLiteral("data"), {}}};
    expectBlock(want, f.claims[0]);
    expectSame(parseClaimFile(file()), want);

    // The feeders in order: the claims, then sections 1 to 7 of the claim.
    EXPECT_EQ(f.calls, (QStringList{"claims 2026-0007", "2400101 1", "2400101 2", "2400101 3", "2400101 4", "2400101 5", "2400101 6", "2400101 7"}));

    // The parser hides line breaks, the declaration and quoting, so these are checked on the raw
    // bytes.
    const QByteArray bytes = readAll(file());
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<eClaims ")) << bytes.left(80).toStdString();
    // One element per line, unindented.
    for (const QByteArray &line : bytes.split('\n')) {
        // The line break at the end of the file leaves an empty last piece after the split.
        if (line.isEmpty())
            continue;
        // A "<" inside a value has to be escaped in XML, so counting the raw character counts
        // tags. A start tag sharing its line with an end tag would give two.
        EXPECT_EQ(line.count('<'), 1) << line.toStdString();
        EXPECT_EQ(line.front(), '<') << line.toStdString();
    }
    // The leading blank matters: without it, an attribute wrongly named pSkinExtremities would
    // match too.
    EXPECT_TRUE(bytes.contains(" SkinExtremities=\"SkinExtremities:2400101\""));
    // A NULL still has to be written as an empty attribute rather than left out.
    EXPECT_TRUE(bytes.contains("pTrackingNumber=\"\""));
}

// Empty sections keep every fixed element; a transmittal without a claim writes no file and
// keeps the earlier one; two claims give two complete blocks, each with its own transmittal and
// its own seven section calls.
TEST_F(ClaimFileTest, EmptySectionsNoClaimsAndTwoClaims)
{
    {
        Fixture f;
        f.claims = {bareClaim(QStringLiteral("A1"))};
        ASSERT_TRUE(run(f).ok);
        QVector<Element> want{Element{QStringLiteral("data"), {}}};
        expectBlock(want, f.claims[0]);
        expectSame(parseClaimFile(file()), want);
        // To the parser a self-closing tag and an empty pair of tags are the same, so the short
        // form is checked in the bytes.
        EXPECT_TRUE(readAll(file()).contains("<ALLCASERATE/>\n"));
    }
    {
        // Uses the file written by the block above, which is in the same folder.
        const QByteArray earlier = readAll(file());
        ASSERT_FALSE(earlier.isEmpty());
        Fixture f;
        const ClaimFileOutcome out = run(f, QStringLiteral("46"));
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(out.noClaim);
        EXPECT_EQ(out.claims, 0);
        EXPECT_EQ(out.error, "Transmittal 46 holds no claim: no file was written.");
        EXPECT_EQ(f.calls, QStringList{"claims 46"}) << "no section is asked for";
        EXPECT_EQ(readAll(file()), earlier);
        // The Hidden filter makes a leftover temporary file with a leading dot show up as well.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"TransmitalXML.xml"});
    }
    {
        Fixture f;
        f.claims = {fullClaim(QStringLiteral("B1")), bareClaim(QStringLiteral("B2"))};
        // The first claim keeps its generated number, "TransmittalNum:B1". Giving the second
        // another one shows that each block takes the number from its own row.
        f.claims[1].row[QStringLiteral("TransmittalNum")] = QStringLiteral("2026-0007");
        const ClaimFileOutcome out = run(f);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.claims, 2);
        QVector<Element> want{Element{QStringLiteral("data"), {}}};
        expectBlock(want, f.claims[0]);
        expectBlock(want, f.claims[1]);
        const QVector<Element> got = parseClaimFile(file());
        expectSame(got, want);
        // Matches the last part of the path, so the children of eTransmittal are not counted.
        EXPECT_EQ(elementsNamed(got, QStringLiteral("eTransmittal")).size(), 2);
        // One claims call plus seven sections for each of two claims makes 15.
        EXPECT_EQ(f.calls.size(), 1 + 2 * 7);
        EXPECT_EQ(f.calls.last(), "B2 7");
    }
}

// Values read back exactly as the feeder gave them, whatever they hold; control characters that
// XML cannot carry are removed, tab and line breaks kept.
TEST_F(ClaimFileTest, EveryValueReadsBackAsTheFeederGaveIt)
{
    // given goes into the feeder row and readBack is what the parser must return. They differ in
    // the ChiefComplaint case, where the control characters disappear and "FEVER" is left.
    struct Case {
        const char *column;
        QString given, readBack;
    };
    // XML turns a raw tab or line break in an attribute into a blank on reading, so the
    // ReferralReasons case passes when the writer uses character references. The "&amp;" in the
    // address is literal text, and its ampersand must be escaped again to survive.
    const Case cases[] = {
        {"MemberLastName", QStringLiteral("O'BRIEN"), QStringLiteral("O'BRIEN")},
        {"EmployerName", QStringLiteral("SANTOS & SONS"), QStringLiteral("SANTOS & SONS")},
        {"MailingAddress", QStringLiteral("\"BAHAY\" <KUBO> 'ST' &amp;"), QStringLiteral("\"BAHAY\" <KUBO> 'ST' &amp;")},
        {"PatientLastName", QStringLiteral("PEÑA"), QStringLiteral("PEÑA")},
        {"PatientMiddleName", QStringLiteral("muñoz MUÑOZ"), QStringLiteral("muñoz MUÑOZ")},
        {"ReferralReasons", QStringLiteral("line one\nline two\r\n\tend"), QStringLiteral("line one\nline two\r\n\tend")},
        {"ChiefComplaint", QStringLiteral("FE\x01VER\x1F\x0B"), QStringLiteral("FEVER")},
        {"MemberMiddleName", QStringLiteral("  SPACED  "), QStringLiteral("  SPACED  ")},
        {"BP", QStringLiteral("120/80 \U0001F600"), QStringLiteral("120/80 \U0001F600")},
    };
    Fixture f;
    f.claims = {bareClaim(QStringLiteral("C1"))};
    for (const Case &c : cases)
        f.claims[0].row[QLatin1String(c.column)] = c.given;
    // This row has two real columns. The other professional attributes, such as pDoctorFirstName,
    // have no field in the recordset and must still be written, empty.
    f.claims[0].sections[3] = {Row{{QStringLiteral("DoctorAccreCode"), QStringLiteral("1100-0451236-8")},
                                   {QStringLiteral("Doctorlastname"), QStringLiteral("D'ANGELO <&>")},
                                   {QStringLiteral("!DoctorSuffix"), QString()}}};
    ASSERT_TRUE(run(f).ok);
    QVector<Element> want{Element{QStringLiteral("data"), {}}};
    // A copy takes the read-back values, while the fixture's own row keeps the text as given.
    Claim expected = f.claims[0];
    for (const Case &c : cases)
        expected.row[QLatin1String(c.column)] = c.readBack;
    expectBlock(want, expected);
    const QVector<Element> got = parseClaimFile(file());
    expectSame(got, want);
    // Written as UTF-8 without a byte-order mark, "ñ" as its two bytes.
    const QByteArray bytes = readAll(file());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "A"
    // would become part of it.
    EXPECT_TRUE(bytes.contains("PE\xC3\x91" "A"));
    EXPECT_FALSE(bytes.contains('\x01'));
}

// The suffix finder: trimmed, sought case-sensitively with its blank, in the order JR, SR, III, II.
TEST(GetSuffixTest, FindsTheSuffixAsTheLayoutAsks)
{
    // "CRUZ III" also contains " II", so III has to be tried before II. "JUAN JR III" gives JR
    // because the order of search decides, not the position. "ANA JRS" matches since nothing is
    // required after the suffix, while "JR" alone has no blank before it.
    const struct {
        const char *name, *suffix;
    } cases[] = {
        {"JUAN JR", "JR"},   {"CRUZ III", "III"}, {"CRUZ II", "II"}, {"CRUZ jr", ""},     {"ANA JRS", "JR"},  {"  JUAN SR  ", "SR"},
        {"JUAN", ""},        {"JR", ""},          {"JUNIOR", ""},    {"JUAN JR III", "JR"}, {"PEDRO SR II", "SR"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetSuffix(QString::fromLatin1(c.name)), QString::fromLatin1(c.suffix)) << c.name;
}

// A feeder failing half-way leaves the earlier file as it was and reports where it failed; a
// folder that cannot be made reports it; the file is its owner's only, even over a file that
// others could read.
TEST_F(ClaimFileTest, FailuresKeepTheEarlierFileAndTheFileIsPrivate)
{
    Fixture good;
    good.claims = {fullClaim(QStringLiteral("D1"))};
    {
        QFile earlier(file());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("old");
        earlier.close();
        // Set explicitly, because the mode of a new file depends on the umask. The group and
        // others must be able to read the old file, or the check for 0600 would prove nothing.
        ASSERT_TRUE(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    ASSERT_TRUE(run(good).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QByteArray before = readAll(file());
    // Shows that the password really is in the file, which is the reason for the owner-only mode
    // and gives the later check on the error text its meaning.
    EXPECT_TRUE(before.contains("fake-secret-Ab3"));

    Fixture failing;
    failing.claims = {fullClaim(QStringLiteral("E1")), fullClaim(QStringLiteral("E2"))};
    // Counting from zero: 0 is the claims call, 1 to 7 are the sections of E1, 8 is "E2 1" and 9
    // is "E2 2".
    failing.failAtCall = 1 + 7 + 1; // the second claim's section 2
    const ClaimFileOutcome out = run(failing);
    EXPECT_FALSE(out.ok);
    // The count stays 0 although the first claim had been read in full, because nothing of a
    // broken run reaches the file.
    EXPECT_EQ(out.claims, 0);
    EXPECT_TRUE(out.error.contains("MedicRep_PatientXML_Multiple 'E2', '2'")) << out.error.toStdString();
    EXPECT_TRUE(out.error.contains("server gone away"));
    EXPECT_FALSE(out.error.contains("fake-secret-Ab3"));
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"TransmitalXML.xml"}); // no temporary file left

    Fixture claimsFail;
    ClaimFileSource s = claimsFail.source();
    // Replaces just the claims callback, so the failure comes before a section is asked for. The
    // message must then name the claims procedure and the transmittal number.
    s.claims = [](const QString &) -> db::Recordset { throw db::Error(QStringLiteral("no such transmittal table")); };
    const ClaimFileOutcome out2 = ClaimFileWriter(s).InitializeXML(QStringLiteral("X"), folder());
    EXPECT_FALSE(out2.ok);
    EXPECT_TRUE(out2.error.contains("MedicRep_PatientXML 'X'")) << out2.error.toStdString();
    EXPECT_EQ(readAll(file()), before);

    // A folder under a plain file cannot be made.
    const ClaimFileOutcome out3 = ClaimFileWriter(good.source()).InitializeXML(QStringLiteral("X"), QDir(file()).filePath("sub"));
    EXPECT_FALSE(out3.ok);
    // The message must show the folder in the platform's own notation, hence the conversion.
    EXPECT_TRUE(out3.error.contains(QDir::toNativeSeparators(QDir(file()).filePath("sub")))) << out3.error.toStdString();
}

} // namespace
