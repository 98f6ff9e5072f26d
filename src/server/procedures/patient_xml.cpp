// The two feeders of the electronic claim file (the eClaims XML file).
//
// MedicRep_PatientXML(transmittal number): one row per claim of the transmittal, in claim order
// (IDNum), with PxID (the claim's IDNum, the key of the section feeder) and every column the
// writer reads from a claim row.
// MedicRep_PatientXML_Multiple(PxID, section '1'..'7'): the repeating rows of one claim:
//   1 ICD codes, 2 RVS codes (the operation line's the computation's once it holds one), 3 attending
//   doctors, 4 case rates (first and second on one row),
//   5 prenatal consultations, 6 drugs and medicines, 7 diagnostic examinations (6 and 7 without
//   the items slashed from the claim).
//
// Text forms, one per kind: dates "MM-dd-yyyy", times "hh:mm:ssAP", flags "Y"/"N", amounts
// two decimals without grouping (shared::Money::text), quantities as plain numbers. An unset date
// (1900-01-01) is NULL.
//
// Columns with no source in our tables are NULL:
//   claim row: PhilhealthClaimType, LandlineNo, MobileNo, EmailAddress, ReferralIHCPAccreCode,
//     ABPSpecify, HCIDiscount, HCIHMO, HCIOthers, PFDiscount, PFHMO, PFOthers, PreAuthDate, ChiefComplaint, BriefHistory, CourseWard, the physical
//     examination (BP .. NeuroExam), the prenatal record except LMP (PrenatalConsultation,
//     MCPOrientation, ExpectedDeliveryDate, VitalSigns .. Obstetric_L), the obstetric and medical
//     risk factors (MultiplePregnancy .. UterineMyomectomy), the receipt (CompanyName .. Total) and
//     its item (ITEMQuantity .. ITEMAmount);
//   section 3: DoctorSignDate; section 5: every column (no prenatal visits are recorded);
//   section 6: PurchaseDate, PNDFCode, BrandName, Preparation; section 7: DiagnosticDate.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/ChargeCategory.h"
#include "platform/suite/CaseRateHomes.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/RvsHomes.h"
#include "server/procedures/CaseRates.h"
#include "shared/HospitalSettings.h"

#include <QHash>

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

QVariant dateText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date().toString(QStringLiteral("MM-dd-yyyy"));
}

QVariant timeText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.time().toString(QStringLiteral("hh:mm:ssAP"));
}

QString flag(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// A text column as it is stored; NULL stays NULL.
QVariant textOf(const Recordset &rs, const char *column)
{
    const QVariant v = rs.value(QLatin1String(column));
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

QString amount(Money m) { return m.text(); }

QString quantityText(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15);
}

// ICD codes begin with a letter, RVS codes are digits.
bool isIcd(const QString &code) { return !code.trimmed().isEmpty() && code.trimmed().front().isLetter(); }

const QStringList &claimColumns()
{
    static const QStringList columns = QStringLiteral(
        "PxID UserName UserPassword HospitalCode HospitalEmail TransmittalNum TotalClaims ClaimNumber TrackingNumber "
        "PhilhealthClaimType PatientType IsEmergency MemberNumber MemberLastName MemberFirstName MemberMiddleName MemberBirthDate "
        "MembershipType MailingAddress ZipCode MemberSex LandlineNo MobileNo EmailAddress PatientIs PatientPIN PatientLastName "
        "PatientFirstName PatientMiddleName PatientBirthDate PatientSex PEN EmployerName "
        "PatientReferred ReferredIHCPAccreCode AdmissionDate AdmissionTime DischargeDate DischargeTime Disposition ExpiredDate "
        "ExpiredTime ReferralIHCPAccreCode ReferralReasons AccommodationType AdmissionDiagnosis FirstDischargeDiagnosis "
        "SecondDischargeDiagnosis HEMOSessionDate CHEMOSessionDate PeritonealSessionDate RadioLINACSessionDate "
        "RadioCOBALTSessionDate BloodSessionDate BrachySessionDate SDebrimentSessionDate MCPCheckUpDate1 MCPCheckUpDate2 "
        "MCPCheckUpDate3 MCPCheckUpDate4 TBType NTPCardNo Day0ARV Day3ARV Day7ARV RIG ABPOthers ABPSpecify EssentialNewbornCare "
        "NewbornHearingScreeningTest NewbornScreeningTest FilterCardNo Drying SkinToSkin CordClamping Prophylaxis Weighing "
        "VitaminK BCG NonSeparation HepatitisB EnoughBenefits TotalHCIFees TotalProfFees GrandTotal HCITotalActualCharges "
        "HCIDiscount HCIPhilhealthBenefit HCITotalAmount HCIMemberPatient HCIHMO HCIOthers PFTotalActualCharges PFDiscount "
        "PFPhilhealthBenefit PFTotalAmount PFMemberPatient PFHMO PFOthers DrugsMedicinesSupplies DMSTotalAmount Examinations "
        "ExamTotalAmount ZBenefitCode PreAuthDate ChiefComplaint BriefHistory CourseWard PertinentFindings BP CR RR Temp HEENT "
        "ChestLungs CVS Abdomen GUIE SkinExtremities NeuroExam PrenatalConsultation MCPOrientation ExpectedDeliveryDate VitalSigns "
        "PregnancyLowRisk LMP MenarcheAge ObstetricG ObstetricP Obstetric_T Obstetric_P Obstetric_A Obstetric_L MultiplePregnancy "
        "OvarianCyst MyomaUteri PlacentaPrevia Miscarriages StillBirth PreEclampsia Eclampsia PrematureContraction Hypertension "
        "HeartDisease Diabetes ThyroidDisaster Obesity Asthma Epilepsy RenalDisease BleedingDisorders PreviousCS UterineMyomectomy "
        "CompanyName CompanyTIN BIRPermitNumber ReceiptNumber ReceiptDate VATExemptSale vat Total ITEMQuantity ITEMUnitPrice "
        "ITEMDescription ITEMAmount")
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return columns;
}

struct Fees {
    Money actual, benefit, patient;
};

Recordset medicRepPatientXml(Connection &c, const QVariantList &args)
{
    const QString transmittal = argText(args, 0).trimmed();
    Recordset out(claimColumns());
    if (transmittal.isEmpty())
        return out;

    const Recordset account = c.open(QStringLiteral("SELECT UserName, UserPassword, HospitalEmail FROM Medicare..tbMedEClaimsAccount LIMIT 1"));
    const QVariant hospitalCode = shared::storedHospitalCode(c);

    const Recordset rs = c.open(QStringLiteral(
        "SELECT p.IDNum, p.TransmittalNum, p.TrackingNumber, p.LastName, p.FirstName, p.MiddleName, p.Sex, p.Relationship, p.AdmDate, "
        "p.dcrdate, p.MemberNumber, p.MemberType, COALESCE(NULLIF(TRIM(p.EmployerNum), ''), m.EmployerNum) AS EmployerNum, p.AdmDiagnosis, "
        "m.LastName AS MLast, m.FirstName AS MFirst, m.MiddleName AS MMiddle, m.BirthDate AS MBirth, m.MemberType AS MType, "
        "m.Street AS MStreet, m.Barangay AS MBarangay, m.ZipCode AS MZip, m.MemberSex AS MSex, e.EmployerName, "
        "pm.BirthDate AS PBirth, pm.Own_PHICMemberNumber AS PPin, op.ERNum, oh.Findings, "
        "d1.Diagnosis AS Dx1, d2.Diagnosis AS Dx2, "
        "ci.isPatientReferred, ci.pReferredIHCPAccreCode, ci.ReferralReason, ci.PatientDisposition, ci.AccomodationType, ci.DeathOfDate, "
        "ci.HemoProcedureDates, ci.ChemoProcedureDates, ci.PDProcedureDates, ci.RLINACProcedureDates, ci.RCOBALTProcedureDates, "
        "ci.BTProcedureDates, ci.BrachyProcedureDates, ci.SDProcedureDates, ci.MCPPackageFirst, ci.MCPPackageSecond, "
        "ci.MCPPackageThird, ci.MCPPackageFourth, ci.TBDotsPackge, ci.NTPCardNo, ci.ABPackageDayZero, ci.ABPackageDayThree, "
        "ci.ABPackageDaySeven, ci.ABPackageRIG, ci.ABPackageOthers, ci.ENewbornCareIDON, ci.ENewbornCareEStSC, ci.ENewbornCareTCC, "
        "ci.ENewbornCareEP, ci.ENewbornCareWotN, ci.ENewbornCareVkA, ci.ENewbornCareBCGV, ci.ENewbornCareNsoMBfEBFI, "
        "ci.ENewbornCareHepaB, ci.NewbornHearingScreeningTestRightEar, ci.NewbornHearingScreeningTestLeftEar, ci.LaboratoryNumber, "
        "ci.NCPFilterCardNo, ci.ZBPCode, ci.LMPPackage, ci.IDNum AS CIID "
        "FROM Medicare..tbMedPatient p "
        "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber "
        "LEFT JOIN Medicare..tbMedEmployer e ON e.EmployerNum = COALESCE(NULLIF(TRIM(p.EmployerNum), ''), m.EmployerNum) "
        "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = p.HospNum "
        "LEFT JOIN Patient_Data..tbOutPatient op ON op.IDNum = p.IDNum "
        "LEFT JOIN Patient_Data..tbOutPatientHistory oh ON oh.IDNum = p.IDNum "
        "LEFT JOIN Medicare..tbMedDiagnosis d1 ON d1.IDNum = p.IDNum AND d1.DiagID = '1' "
        "LEFT JOIN Medicare..tbMedDiagnosis d2 ON d2.IDNum = p.IDNum AND d2.DiagID = '2' "
        "LEFT JOIN Medicare..tbMedConfinementInfo ci ON ci.IDNum = p.IDNum "
        "WHERE p.TransmittalNum = ? ORDER BY p.IDNum"),
                                {transmittal});

    // The doctors' fees of every claim of the transmittal as forms read them (shared::doctorFee),
    // summed here to the centavo.
    QHash<QString, Fees> fees;
    const Recordset docs = c.open(QStringLiteral("SELECT d.IDNum, d.actualPF, d.MedicarePF, d.PatientPF FROM Medicare..tbMedDoctors d "
                                                 "JOIN Medicare..tbMedPatient p ON p.IDNum = d.IDNum WHERE p.TransmittalNum = ?"),
                                  {transmittal});
    for (int r = 0; r < docs.RecordCount(); ++r) {
        Fees &f = fees[docs.valueAt(r, 0).toString()];
        const shared::DoctorFee fee =
            shared::doctorFee(Money::fromVariant(docs.valueAt(r, 1)), Money::fromVariant(docs.valueAt(r, 2)), Money::fromVariant(docs.valueAt(r, 3)));
        f.actual += fee.actual;
        f.benefit += fee.philHealth;
        f.patient += fee.patient;
    }

    const QString total = QString::number(rs.RecordCount());
    for (Recordset row = rs; !row.eof(); row.MoveNext()) {
        const QString id = row.text("IDNum");
        const bool admission = !id.trimmed().isEmpty() && id.trimmed().back().isDigit();
        const bool isMember = row.text("Relationship").trimmed().isEmpty();
        const bool hasInfo = !row.isNull("CIID");
        auto info = [&](const char *column) { return hasInfo ? textOf(row, column) : QVariant(); };
        // A flag never set (NULL: the referral question left unanswered) is no value, not "N".
        auto infoFlag = [&](const char *column) {
            return hasInfo && !row.isNull(QLatin1String(column)) ? QVariant(flag(row.toInt(QLatin1String(column)) != 0)) : QVariant();
        };
        auto infoDate = [&](const char *column) { return dateText(row.value(QLatin1String(column))); };

        // Claim form 2's rows as every form reads them (a computed claim's a to d are its
        // computation's; row e by its rule), the hospital's fees as claim form 2 prints them. What
        // was bought or done outside is sent once: in the hospital's fees where it counts in the
        // charges (the older forms), else as the purchases, by its two parts.
        Money hciActual, hciBenefit, hciPatient;
        if (const auto charges = suite::charge_homes::readClaimForm(c, id)) {
            hciActual = charges->totalActual();
            hciBenefit = charges->totalHospital();
            hciPatient = charges->totalPatient();
        }
        const Fees pf = fees.value(id);
        const suite::outside_homes::Outside outside = suite::outside_homes::purchases(c, id);

        QString address = row.text("MStreet").trimmed();
        const QString barangay = row.text("MBarangay").trimmed();
        if (!barangay.isEmpty())
            address += (address.isEmpty() ? QString() : QStringLiteral(", ")) + barangay;
        const QString hearing = (row.text("NewbornHearingScreeningTestRightEar") + row.text("NewbornHearingScreeningTestLeftEar")).trimmed();
        const QVariant none;
        // The membership type the claim is filed under (the member's record is his current one),
        // and the dates of the stay as its admission's or visit's record holds them.
        const QString filedType = row.text("MemberType").trimmed();
        const QVariant membership = !filedType.isEmpty() && filedType != QLatin1String("0") ? textOf(row, "MemberType") : textOf(row, "MType");
        QVariant admitted = row.value("AdmDate"), discharged = row.value("dcrdate");
        if (const std::optional<suite::fact_homes::StayDates> record = suite::fact_homes::recordedDates(c, id)) {
            admitted = record->admitted;
            if (record->discharged.isValid())
                discharged = record->discharged;
        }

        QVariantList v;
        v << id << textOf(account, "UserName") << textOf(account, "UserPassword") << hospitalCode << textOf(account, "HospitalEmail")
          << textOf(row, "TransmittalNum") << total << id << textOf(row, "TrackingNumber") << none
          << (admission ? QStringLiteral("I") : QStringLiteral("O")) << flag(!admission && !row.text("ERNum").trimmed().isEmpty())
          // The member and the patient (claim form 1).
          << textOf(row, "MemberNumber") << textOf(row, "MLast") << textOf(row, "MFirst") << textOf(row, "MMiddle") << dateText(row.value("MBirth"))
          << membership << QVariant(address) << textOf(row, "MZip")
          << textOf(row, "MSex") << none << none << none << (isMember ? QStringLiteral("M") : row.text("Relationship").trimmed())
          << (isMember ? textOf(row, "MemberNumber") : textOf(row, "PPin")) << textOf(row, "LastName") << textOf(row, "FirstName")
          << textOf(row, "MiddleName") << dateText(row.value("PBirth")) << textOf(row, "Sex") << textOf(row, "EmployerNum")
          << textOf(row, "EmployerName")
          // The confinement (claim form 2).
          << infoFlag("isPatientReferred") << info("pReferredIHCPAccreCode") << dateText(admitted) << timeText(admitted)
          << dateText(discharged) << timeText(discharged) << info("PatientDisposition") << dateText(row.value("DeathOfDate"))
          << timeText(row.value("DeathOfDate")) << none << info("ReferralReason") << info("AccomodationType") << textOf(row, "AdmDiagnosis")
          << textOf(row, "Dx1") << textOf(row, "Dx2")
          << info("HemoProcedureDates") << info("ChemoProcedureDates") << info("PDProcedureDates") << info("RLINACProcedureDates")
          << info("RCOBALTProcedureDates") << info("BTProcedureDates") << info("BrachyProcedureDates") << info("SDProcedureDates")
          << infoDate("MCPPackageFirst") << infoDate("MCPPackageSecond") << infoDate("MCPPackageThird") << infoDate("MCPPackageFourth")
          << info("TBDotsPackge") << info("NTPCardNo") << infoDate("ABPackageDayZero") << infoDate("ABPackageDayThree")
          << infoDate("ABPackageDaySeven") << infoDate("ABPackageRIG") << infoDate("ABPackageOthers") << none;
        const char *essential[] = {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN",
                                   "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        bool anyEssential = false;
        for (const char *e : essential)
            anyEssential = anyEssential || row.toInt(QLatin1String(e)) != 0;
        v << (hasInfo ? QVariant(flag(anyEssential)) : none) << (hasInfo ? QVariant(flag(!hearing.isEmpty())) : none)
          << (hasInfo ? QVariant(flag(!row.text("LaboratoryNumber").trimmed().isEmpty())) : none) << info("NCPFilterCardNo");
        for (const char *e : essential)
            v << infoFlag(e);
        // The consumption of benefits.
        v << flag((hciPatient + pf.patient).isZero()) << amount(hciBenefit) << amount(pf.benefit) << amount(hciBenefit + pf.benefit)
          << amount(hciActual) << none << amount(hciBenefit) << amount(hciActual - hciBenefit) << amount(hciPatient) << none << none
          << amount(pf.actual) << none << amount(pf.benefit) << amount(pf.actual - pf.benefit) << amount(pf.patient) << none << none
          << flag(!outside.drugs().isZero()) << amount(outside.drugs()) << flag(!outside.examinations.isZero()) << amount(outside.examinations)
          // Z benefit, claim form 3.
          << info("ZBPCode") << none << none << none << none << textOf(row, "Findings");
        for (int i = 0; i < 11 + 3; ++i) // the physical examination; the prenatal consultation, orientation and delivery date
            v << none;
        v << none << none << infoDate("LMPPackage");
        for (int i = 0; i < 7 + 9 + 11 + 8 + 4; ++i) // the rest of the prenatal record, the risk factors, the receipt and its item
            v << none;
        Q_ASSERT(v.size() == out.fieldCount());
        out.addRow(v);
    }
    return out;
}

const QStringList &sectionColumns(int section)
{
    static const QVector<QStringList> columns = {
        {QStringLiteral("ICDCode")},
        {QStringLiteral("RelatedProcedure"), QStringLiteral("RVSCode"), QStringLiteral("ProcedureDate"), QStringLiteral("Laterality")},
        {QStringLiteral("DoctorAccreCode"), QStringLiteral("Doctorlastname"), QStringLiteral("DoctorFirstName"), QStringLiteral("DoctorMiddleName"),
         QStringLiteral("WithCoPay"), QStringLiteral("DoctorCoPay"), QStringLiteral("DoctorSignDate")},
        {QStringLiteral("ACRCaseRateCode1"), QStringLiteral("ACRICDCode1"), QStringLiteral("ACRRVSCode1"), QStringLiteral("ACRCaseRateAmount1"),
         QStringLiteral("ACRCaseRateCode2"), QStringLiteral("ACRICDCode2"), QStringLiteral("ACRRVSCode2"), QStringLiteral("ACRCaseRateAmount2")},
        {QStringLiteral("VisitDate"), QStringLiteral("AOGWeeks"), QStringLiteral("Weight"), QStringLiteral("CardiacRate"),
         QStringLiteral("RespiratoryRate"), QStringLiteral("BloodPressure"), QStringLiteral("Temperature")},
        {QStringLiteral("PurchaseDate"), QStringLiteral("DrugCode"), QStringLiteral("PNDFCode"), QStringLiteral("GenericName"),
         QStringLiteral("BrandName"), QStringLiteral("Preparation"), QStringLiteral("DRGQuantity")},
        {QStringLiteral("DiagnosticDate"), QStringLiteral("DiagnosticType"), QStringLiteral("DiagnosticName"), QStringLiteral("XLOQuantity")},
    };
    return columns[section - 1];
}

// The diagnosis lines in their order ("1", "2", ... "10").
const QString kDiagnosisOrder = QStringLiteral(" ORDER BY LENGTH(DiagID), DiagID");

// The bill lines of a claim in one charge category (drugs, or the x-ray, laboratory and others)
// that the claim claims: an item slashed from the claim (its compensable row marks it
// non-compensable) is not PhilHealth's to pay and is left out.
void addBillLines(Connection &c, const QString &id, bool drugs, Recordset &out)
{
    const bool admission = !id.isEmpty() && id.back().isDigit();
    // the item's own name: its reference row of the line's section, else of any section (a
    // pharmacy's items may be kept under the stock's section)
    const Recordset rs = c.open(QStringLiteral("SELECT b.ItemID, b.Quantity, r.PHICCategory, r.ItemName, "
                                               "COALESCE((SELECT MIN(i.Description) FROM Build_File..tbCoReferenceItem i WHERE i.ItemID = b.ItemID AND i.Section = b.RevenueID), "
                                               "(SELECT MIN(i.Description) FROM Build_File..tbCoReferenceItem i WHERE i.ItemID = b.ItemID)) AS Description FROM %1 b "
                                               "LEFT JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                                               "WHERE b.IDNum = ? AND NOT EXISTS (SELECT 1 FROM Medicare..Medic_Compensable k WHERE k.IDNum = b.IDNum "
                                               "AND k.isCompensable = 1 AND k.Code = b.ItemID AND k.RevenueID = b.RevenueID "
                                               "AND COALESCE(k.RefNum, '') = COALESCE(b.RefNum, '')) ORDER BY b.ItemID")
                                    .arg(admission ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut")),
                                {id});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const shared::ChargeCategory category = shared::chargeCategory(rs.valueAt(r, 2));
        if (drugs && category == shared::ChargeCategory::Drugs)
            out.addRow({QVariant(), rs.valueAt(r, 0).toString(), QVariant(), rs.valueAt(r, 4).isNull() ? QVariant() : rs.valueAt(r, 4).toString(),
                        QVariant(), QVariant(), quantityText(rs.valueAt(r, 1))});
        else if (!drugs && category == shared::ChargeCategory::Others)
            out.addRow({QVariant(), rs.valueAt(r, 3).isNull() ? QVariant() : rs.valueAt(r, 3).toString(),
                        rs.valueAt(r, 4).isNull() ? QVariant() : rs.valueAt(r, 4).toString(), quantityText(rs.valueAt(r, 1))});
    }
}

Recordset medicRepPatientXmlMultiple(Connection &c, const QVariantList &args)
{
    const QString id = argText(args, 0).trimmed();
    const int section = argText(args, 1).trimmed().toInt();
    if (section < 1 || section > 7)
        throw db::Error(QStringLiteral("MedicRep_PatientXML_Multiple: no section '%1'").arg(argText(args, 1)));
    Recordset out(sectionColumns(section));
    switch (section) {
    case 1: {
        const Recordset rs = c.open(QStringLiteral("SELECT ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND COALESCE(ICDCode, '') <> ''") +
                                        kDiagnosisOrder,
                                    {id});
        for (int r = 0; r < rs.RecordCount(); ++r)
            out.addRow({rs.valueAt(r, 0).toString()});
        break;
    }
    case 2: {
        // Each line's RVS code as every form reads it: the operation line's is the computation's
        // once it holds one; another procedure's line sends its own.
        const Recordset rs = c.open(QStringLiteral("SELECT RelatedOperation, RVSCode, DateOfOperation, Laterality, DiagID FROM Medicare..tbMedDiagnosis "
                                                   "WHERE IDNum = ?") +
                                        kDiagnosisOrder,
                                    {id});
        const QString computedCode = suite::rvs_homes::computed(c, id);
        const QString operationLine = computedCode.isEmpty() ? QString() : suite::rvs_homes::operationLine(c, id);
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QVariantList row;
            for (int i = 0; i < 4; ++i)
                row << (rs.valueAt(r, i).isNull() ? QVariant() : QVariant(rs.valueAt(r, i).toString()));
            if (!operationLine.isEmpty() && rs.valueAt(r, 4).toString().trimmed() == operationLine.trimmed())
                row[1] = computedCode;
            if (row[1].toString().isEmpty())
                continue;
            // The operation date is kept as typed ("MM/dd/yyyy"); the file takes the one date form.
            const QDateTime d = db::toDateTime(rs.valueAt(r, 2));
            if (d.isValid())
                row[2] = dateText(d);
            out.addRow(row);
        }
        // A claim without a diagnosis line sends the computation's code alone.
        if (rs.RecordCount() == 0 && !computedCode.isEmpty())
            out.addRow({QVariant(), computedCode, QVariant(), QVariant()});
        break;
    }
    case 3: {
        const Recordset rs = c.open(QStringLiteral("SELECT d.AttributeA, doc.PhilHealthNum, doc.LastName, doc.FirstName, doc.MiddleName, "
                                                   "DoctorPatientPF(d.actualPF, d.MedicarePF, d.PatientPF) AS PatientPF, "
                                                   "d.DoctorName FROM Medicare..tbMedDoctors d "
                                                   "LEFT JOIN Build_File..tbcoDoctor doc ON doc.DoctorID = DoctorFileCode(d.DocCode) WHERE d.IDNum = ? "
                                                   "ORDER BY d.OrderNum, d.DocType"),
                                    {id});
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QVariant accre = rs.valueAt(r, 0);
            if (accre.toString().trimmed().isEmpty() && !rs.valueAt(r, 1).isNull())
                accre = rs.valueAt(r, 1);
            const Money coPay = Money::fromVariant(rs.valueAt(r, 5));
            auto t = [&](int col) { return rs.valueAt(r, col).isNull() ? QVariant() : QVariant(rs.valueAt(r, col).toString()); };
            out.addRow({accre.isNull() ? QVariant() : QVariant(accre.toString()), t(2), t(3), t(4), flag(coPay.isPositive()), coPay.text(), QVariant()});
        }
        break;
    }
    case 4: {
        const Recordset rs = c.open(QStringLiteral("SELECT a.PackageID, a.PackageIDSecondary FROM Medicare..tbMedActual a WHERE a.IDNum = ?"), {id});
        // the codes as every form reads them (the computation's once it holds them)
        const suite::case_rate_homes::Codes codes = suite::case_rate_homes::codes(c, id);
        // each case rate whole, the hospital's part and the doctors' together
        const std::optional<server::ClaimCaseRates> whole = server::claimCaseRates(c, id);
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QVariantList row;
            for (int rate = 0; rate < 2; ++rate) {
                const QString package = rs.valueAt(r, rate).toString().trimmed();
                // A case rate that was not chosen ("" or the package "1", none) gives four NULLs.
                if (package.isEmpty() || package == QLatin1String("1")) {
                    row << QVariant() << QVariant() << QVariant() << QVariant();
                    continue;
                }
                const QString code = rate == 0 ? codes.first : codes.second;
                row << package << (isIcd(code) ? QVariant(code) : QVariant()) << (isIcd(code) || code.trimmed().isEmpty() ? QVariant() : QVariant(code))
                    << (whole ? (rate == 0 ? whole->first : whole->second) : Money()).text();
            }
            out.addRow(row);
        }
        break;
    }
    case 5:
        break;
    case 6:
    case 7:
        addBillLines(c, id, section == 6, out);
        break;
    }
    return out;
}

const db::ProcedureRegistrar kPatientXml("MedicRep_PatientXML", &medicRepPatientXml);
const db::ProcedureRegistrar kPatientXmlMultiple("MedicRep_PatientXML_Multiple", &medicRepPatientXmlMultiple);

} // namespace
