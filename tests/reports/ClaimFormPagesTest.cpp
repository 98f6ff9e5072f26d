// The claim forms and letters a PhilHealth reviewer reads, printed on the sample database: each
// answer under its own caption, the member's whole mailing address and employer, the clinical
// records certified by the attending physician, and the clerk of a transmittal letter by name.
#include "SampleReportsFixture.h"

#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "support/PrintedTexts.h"

#include <QRegularExpression>

namespace {

using reports::ReportRequest;
using testing_support::layoutFindings;
using testing_support::printedTexts;

std::string str(const QStringList &l) { return l.join(QLatin1Char('|')).toStdString(); }

const QString kMemberSigns = QStringLiteral("Signature over printed name of member / representative");
const QString kPhysicianSigns = QStringLiteral("Signature over printed name of attending physician");

class ClaimFormPagesTest : public testing_support::SampleReportsFixture {
protected:
    ReportRequest request(int code, int type, const QString &claim)
    {
        ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.IdNum = claim;
        r.UserID = QStringLiteral("CLERK01");
        r.DocCount1 = 1;
        r.DocCount2 = 2;
        r.DocCount3 = 3;
        return r;
    }
    // The report the request opens, laid out; the site given, else the sample's.
    const report::Document &run(const ReportRequest &r, const QString &site = {})
    {
        reports::ReportEntry entry;
        entry.site = site;
        settingsFor(entry);
        loaded_ = reports::openRequestedReport(r, conn());
        reports::pointTablesAtDatabase(loaded_);
        const report::Document &doc = loaded_.report->document();
        // CLAIMS_REPORT_DUMP names a folder to write the pages to, to look at them
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(doc, qEnvironmentVariable("CLAIMS_REPORT_DUMP") + QLatin1Char('/') + loaded_.report->fileName() + QLatin1Char('-') + r.IdNum +
                                      QLatin1Char('-') + r.MedicType + QStringLiteral(".pdf"));
        return doc;
    }
    QString fileName() const { return loaded_.report->fileName(); }

    reports::LoadedReport loaded_;
};

// Part V prints the claim's own tuberculosis answer as the claim was entered (1006001: no,
// 2400302: yes), whatever the request's title carries; the title, the hospital-claim answer of
// claim form 2 printing, prints under its own caption where the caller gives it (not on Part 4
// and 5, whose command gives none).
TEST_P(ClaimFormPagesTest, PartVPrintsTheTuberculosisAnswerOfTheClaimAndTheHospitalClaimUnderItsOwnCaption)
{
    struct Case {
        const char *claim, *hospitalClaim;
    };
    for (const Case &c : {Case{"1006001", "Y"}, Case{"2400302", "N"}}) {
        const QString claim = QString::fromLatin1(c.claim);
        const bool ptb = conn().scalar("SELECT isPTB FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt() == 1;
        const QString answer = ptb ? QStringLiteral("Pulmonary tuberculosis: YES") : QStringLiteral("Pulmonary tuberculosis: NO");
        const QString wrong = ptb ? QStringLiteral("Pulmonary tuberculosis: NO") : QStringLiteral("Pulmonary tuberculosis: YES");
        for (const char *form : {"1", "2", "4", "5"}) {
            ReportRequest r = request(37, 0, claim);
            r.MedicType = QString::fromLatin1(form);
            r.Title = QString::fromLatin1(c.hospitalClaim);
            const QStringList t = printedTexts(run(r));
            SCOPED_TRACE(fileName().toStdString() + " " + c.claim);
            EXPECT_TRUE(t.contains(answer)) << str(t);
            EXPECT_FALSE(t.contains(wrong)) << str(t);
            const QString hospital = QStringLiteral("Hospital claim: ") + (QLatin1String(c.hospitalClaim) == QLatin1String("Y") ? "YES" : "NO");
            EXPECT_EQ(t.contains(hospital), QLatin1String(form) != QLatin1String("5")) << str(t);
            EXPECT_TRUE(layoutFindings(loaded_.report->document()).isEmpty()) << str(layoutFindings(loaded_.report->document()));
        }
    }
    EXPECT_EQ(conn().scalar("SELECT isPTB FROM Medicare..tbMedPatient WHERE IDNum = '1006001'").toInt(), 0) << "the sample's claim entered with PTB \"No\"";
}

// Claim form 1, complete: the member's mailing address with its city or municipality, province
// and zip code, and the employer's part filled with the employer the claim form 1 window shows
// for the claim (RIVERA, an employed member). The template prints the same captions.
TEST_P(ClaimFormPagesTest, ClaimFormOnePrintsTheWholeMailingAddressAndTheEmployer)
{
    const QString claim = QStringLiteral("2400305");
    const db::Recordset member = conn().open(
        "SELECT m.Street, m.Barangay, m.ZipCode, z.Place, z.Province FROM Medicare..tbMedPatient p "
        "JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber LEFT JOIN Medicare..tbMedZipCode z ON z.ZipCode = m.ZipCode WHERE p.IDNum = ?",
        {claim});
    const db::Recordset employer = conn().call(QStringLiteral("Medicare..Medic_GetForm1"), {claim, QString()});
    ASSERT_FALSE(member.isEmpty());
    ASSERT_FALSE(employer.isEmpty());
    ASSERT_FALSE(employer.text("Employer Name").isEmpty()) << "the sample's member is employed";

    const QStringList t = printedTexts(run(request(91, 2, claim)));
    EXPECT_EQ(fileName(), "ClaimForm1ACR.rpt");
    EXPECT_TRUE(t.contains(member.text("Street") + QLatin1Char(' ') + member.text("Barangay"))) << str(t);
    for (const char *column : {"Place", "Province", "ZipCode"})
        EXPECT_TRUE(t.contains(member.text(column))) << column << ": " << str(t);
    for (const char *column : {"EmployerNum", "Employer Name", "Employer Address"})
        EXPECT_TRUE(t.contains(employer.text(column))) << column << ": " << str(t);
    EXPECT_TRUE(t.contains(kMemberSigns)) << "the member certifies claim form 1";
    EXPECT_TRUE(layoutFindings(loaded_.report->document()).isEmpty()) << str(layoutFindings(loaded_.report->document()));

    const QStringList blank = printedTexts(run(request(91, 1, QString())));
    for (const char *caption : {"City/municipality:", "Province:", "Zip code:", "PART III - EMPLOYER'S CERTIFICATION (for employed members only)",
                                "Business name:", "Signature over printed name of employer / authorized representative"})
        EXPECT_TRUE(blank.contains(QString::fromLatin1(caption)) && t.contains(QString::fromLatin1(caption))) << caption;
}

// Claim form 3, the claim form 4 pages, the clinical attachments and the earlier forms' Parts III
// and IV end with the attending physician's certification, by the name and accreditation number
// of the claim's physician; the member signs none of them.
TEST_P(ClaimFormPagesTest, ClinicalRecordsAreCertifiedByTheClaimsAttendingPhysician)
{
    struct Case {
        int code, type;
        const char *claim;
    };
    const Case cases[] = {{38, 0, "2400901"}, {64, 1, "2400901"}, {64, 2, "2400901"}, {64, 3, "2400901"}, {64, 4, "2400901"}, {64, 6, "2400901"},
                          {64, 7, "2400901"}, {89, 1, "2400901"}, {90, 1, "2400901"}, {90, 2, "2400901"}, {90, 3, "2400901"}, {90, 4, "2400901"},
                          {45, 0, "2400901"}, {46, 0, "2400901"}, {48, 0, "2400901"}, {56, 0, "2400901"}, {61, 0, "0908001"}, {44, 0, "0908001"}};
    for (const Case &c : cases) {
        const QString claim = QString::fromLatin1(c.claim);
        const db::Recordset physician = conn().open(
            "SELECT c.LastName, c.FirstName, c.PhilHealthNum FROM Medicare..tbMedDoctors d JOIN Build_File..tbcoDoctor c ON c.DoctorID = d.DocCode "
            "WHERE d.IDNum = ? AND d.DocType = 'P' ORDER BY d.OrderNum",
            {claim});
        ASSERT_FALSE(physician.isEmpty()) << c.claim;
        ReportRequest r = request(c.code, c.type, claim);
        r.StartDate = QStringLiteral("01/01/2000");
        r.EndDate = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        const report::Document &doc = run(r);
        const QStringList t = printedTexts(doc);
        SCOPED_TRACE(fileName().toStdString());
        EXPECT_TRUE(t.contains(kPhysicianSigns)) << str(t);
        EXPECT_FALSE(t.contains(kMemberSigns)) << str(t);
        const QString name = physician.text("LastName") + QStringLiteral(", ");
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString &s) { return s.startsWith(name) && s.contains(physician.text("FirstName")); }))
            << "the physician " << name.toStdString() << ": " << str(t);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString &s) { return s.endsWith(physician.text("PhilHealthNum")); }))
            << "the accreditation number " << physician.text("PhilHealthNum").toStdString();
        EXPECT_TRUE(layoutFindings(doc).isEmpty()) << str(layoutFindings(doc));
    }
}

// Claim form 4 page 1, requested as the main window requests it (the clerk's code, no doctor
// positions), names in Part IV the claim's attending physician, surgeon and anesthesiologist by
// their role on the claim, each with the accreditation number: the cardiologist of 2400309 and the
// internist of 7012, the appendectomy's surgeon and anesthesiologist on 2400306. A role the claim
// has none of stays blank.
TEST_P(ClaimFormPagesTest, ClaimFormFourPartFourNamesTheClaimsDoctorsByRole)
{
    for (const char *id : {"2400306", "2400309", "7012"}) {
        const QString claim = QString::fromLatin1(id);
        ReportRequest r = request(90, 1, claim);
        r.DocCount1 = r.DocCount2 = r.DocCount3 = 0;
        const report::Document &doc = run(r);
        const QStringList t = printedTexts(doc);
        SCOPED_TRACE(id);
        int named = 0;
        for (const char *role : {"P", "S", "A"}) {
            const db::Recordset doctor = conn().open(
                "SELECT c.LastName, c.FirstName, c.PhilHealthNum FROM Medicare..tbMedDoctors d JOIN Build_File..tbcoDoctor c ON c.DoctorID = d.DocCode "
                "WHERE d.IDNum = ? AND d.DocType = ? ORDER BY d.OrderNum",
                {claim, QString::fromLatin1(role)});
            if (doctor.isEmpty())
                continue;
            ++named;
            const QString name = doctor.text("LastName") + QStringLiteral(", ") + doctor.text("FirstName");
            EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString &s) { return s.startsWith(name); })) << role << " " << name.toStdString() << ": " << str(t);
            EXPECT_TRUE(t.contains(doctor.text("PhilHealthNum").remove(QLatin1Char('-')))) << role << ": " << str(t);
        }
        EXPECT_GT(named, 0);
        EXPECT_TRUE(layoutFindings(doc).isEmpty()) << str(layoutFindings(doc));
    }
}

// The drugs and medicines of a claim print under each item's own name (AMLODIPINE 10MG TAB), not
// the pharmacy's, on claim form 4 (its drugs page and page 2) and the claim's items list; so do
// the examinations of the laboratory logbooks, and the claim file names each drug so.
TEST_P(ClaimFormPagesTest, DrugsAndExaminationsPrintUnderTheItemsOwnName)
{
    const QString claim = QStringLiteral("2400309");
    auto names = [&](const char *revenue) {
        QStringList out;
        const db::Recordset rs = conn().open(
            "SELECT DISTINCT i.Description FROM Billing..tbBillDailyBill b JOIN Build_File..tbCoReferenceItem i ON i.ItemID = b.ItemID "
            "WHERE b.IDNum = ? AND b.RevenueID = ? ORDER BY 1",
            {claim, QString::fromLatin1(revenue)});
        for (int i = 0; i < rs.RecordCount(); ++i)
            out << rs.valueAt(i, 0).toString();
        return out;
    };
    const QStringList drugs = names("PH"), exams = names("LB");
    ASSERT_TRUE(drugs.contains(QStringLiteral("AMLODIPINE 10MG TAB")));
    ASSERT_FALSE(exams.isEmpty());
    const QString pharmacy = conn().scalar("SELECT ItemName FROM Build_File..tbcoRevenueCode WHERE RevenueID = 'PH'").toString();

    struct Case {
        int code, type;
        bool drugs; // else the laboratory's examinations
    };
    for (const Case &c : {Case{90, 4, true}, Case{90, 2, true}, Case{66, 0, true}, Case{69, 0, false}, Case{7, 1, false}}) {
        ReportRequest r = request(c.code, c.type, claim);
        r.StartDate = QStringLiteral("01/01/2000");
        r.EndDate = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        r.RevenueID = QStringLiteral("LB");
        r.ReportType = c.code == 69 ? 1 : c.type;
        if (c.code == 7)
            conn().call(QStringLiteral("Medicare..MedicRep_LabLogBook"), {r.StartDate, r.EndDate, QStringLiteral("CLERK01")});
        const report::Document &doc = run(r);
        const QStringList t = printedTexts(doc);
        SCOPED_TRACE(fileName().toStdString());
        for (const QString &name : c.drugs ? drugs : exams)
            EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString &s) { return s.contains(name); })) << name.toStdString() << ": " << str(t);
        if (c.code == 90)
            EXPECT_FALSE(t.contains(pharmacy)) << str(t);
        EXPECT_TRUE(layoutFindings(doc).isEmpty()) << str(layoutFindings(doc));
    }
    QStringList filed;
    const db::Recordset file = conn().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {claim, QStringLiteral("6")});
    for (int i = 0; i < file.RecordCount(); ++i)
        filed << file.valueAt(i, file.fieldIndex(QStringLiteral("GenericName"))).toString();
    for (const QString &name : drugs)
        EXPECT_TRUE(filed.contains(name)) << name.toStdString() << ": " << str(filed);
}

// Claim form 3's maternal care prints the prenatal check-ups and the delivery from the maternity
// record the maternity screen saved (CASTILLO's, 1102001: the initial consultation and the
// follow-up visits, the delivery's date and time, the mother's and the baby's outcome), and the
// patient's age and the diagnosis code the medical records hold for a claim whose claim form 2
// states neither; a claim without a maternity record (RIVERA, a man admitted for hypertension)
// prints those boxes empty, not its admission or its diagnosis. Both maternity layouts.
TEST_P(ClaimFormPagesTest, ClaimFormThreeDeliveryComesFromTheMaternityRecord)
{
    const QString claim = QStringLiteral("1102001");
    const db::Recordset mother = conn().call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {claim});
    ASSERT_FALSE(mother.isEmpty()) << "the sample's delivered mother";
    const QDateTime delivered = QDateTime::fromString(mother.text("DeliveryDate"), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    ASSERT_TRUE(delivered.isValid()) << mother.text("DeliveryDate").toStdString();
    QStringList checkUps{mother.text("PrenatalDate").trimmed()};
    for (const QString &visit : mother.text("VisitDate").split(QLatin1Char(';')))
        if (visit.contains(QRegularExpression(QStringLiteral("\\d"))))
            checkUps << visit.trimmed();
    ASSERT_EQ(checkUps.size(), 5) << "the initial consultation and four visits: " << str(checkUps);
    // The claim states no age and no diagnosis line of its own.
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND COALESCE(PatientAge, '') <> ''", {claim}).toInt(), 0);
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = ?", {claim}).toInt(), 0);
    const QString icd = conn().scalar("SELECT ICDCode FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ? ORDER BY LineNum", {claim}).toString();
    EXPECT_EQ(icd, "O80.0");
    const QDate born = db::toDateTime(conn().scalar("SELECT m.BirthDate FROM Patient_Data..tbMaster m JOIN Patient_Data..tbPatient a ON a.HospNum = m.HospNum "
                                                    "WHERE a.IDNum = ?", {claim})).date();
    const QDate admitted = db::toDateTime(conn().scalar("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = ?", {claim})).date();
    ASSERT_TRUE(born.isValid() && admitted.isValid());
    const int age = admitted.year() - born.year() - (QDate(admitted.year(), born.month(), born.day()) > admitted ? 1 : 0);
    for (const int type : {7, 3}) {
        SCOPED_TRACE(type);
        const QStringList t = printedTexts(run(request(64, type, claim)));
        EXPECT_TRUE(t.contains(delivered.toString(QStringLiteral("MM/dd/yyyy hh:mm ap")))) << str(t);
        for (const char *column : {"ObstetricIndex", "AOGbyLMP", "DeliveryManner", "Presentation", "FetalOutcome", "Sex", "BirthWeight", "APGARScore"})
            EXPECT_TRUE(t.contains(mother.text(column))) << column << ": " << str(t);
        for (const QString &date : checkUps)
            EXPECT_TRUE(t.contains(date)) << "prenatal check-up " << date.toStdString() << ": " << str(t);
        EXPECT_TRUE(t.contains(QString::number(age))) << "age " << age << ": " << str(t);
        EXPECT_TRUE(t.contains(icd)) << str(t);
        EXPECT_TRUE(layoutFindings(loaded_.report->document()).isEmpty()) << str(layoutFindings(loaded_.report->document()));

        const QString man = QStringLiteral("2400305");
        ASSERT_TRUE(conn().call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {man}).isEmpty());
        const report::Document &doc = run(request(64, type, man));
        const QStringList m = printedTexts(doc);
        const db::Recordset header = conn().call(QStringLiteral("Medicare..MedicRep_PatientHeader"), {man});
        const QString admitted = db::toDateTime(header.value("AdmDate")).toString(QStringLiteral("MM/dd/yyyy hh:mm ap"));
        EXPECT_EQ(m.count(admitted), 1) << "the admission, once under Admitted: " << str(m);
        EXPECT_EQ(m.count(header.text("Diagnosis")), 1) << "the diagnosis, once under Final diagnosis: " << str(m);
        EXPECT_TRUE(layoutFindings(doc).isEmpty()) << str(layoutFindings(doc));
    }
}

// The claim forms and the claim file state each case rate whole, as the package has it (the
// hospital's part and the doctors' together), though the computation keeps the two parts apart:
// the hypertension stay 2400309 and a stay of the report month under the urinary-tract case rate
// (7012), whose case rate is 8,000.00 and its hospital's part 5,600.00.
TEST_P(ClaimFormPagesTest, ClaimFormsPrintEachCaseRateWhole)
{
    struct Case {
        int code, type;
        const char *form; // Part V's MedicType
    };
    const Case cases[] = {{64, 1, ""}, {64, 2, ""}, {64, 3, ""}, {64, 4, ""}, {64, 6, ""}, {64, 7, ""}, {89, 1, ""}, {90, 1, ""}, {90, 2, ""},
                          {90, 3, ""}, {90, 4, ""}, {91, 2, ""}, {73, 0, ""}, {78, 0, ""}, {38, 0, ""}, {45, 0, ""}, {46, 0, ""}, {48, 0, ""},
                          {56, 0, ""}, {37, 0, "1"}, {37, 0, "2"}, {37, 0, "4"}};
    for (const char *id : {"2400309", "7012"}) {
        const QString claim = QString::fromLatin1(id);
        const db::Recordset rates = conn().open(
            "SELECT a.FirstCaseRate, a.FirstPF, a.SecondCaseRate, a.SecondPF, p.Amount * a.FirstMultiplier AS PackageRate FROM Medicare..tbMedActual a "
            "JOIN Medicare..tbMedPackage p ON p.PackageID = a.PackageID WHERE a.IDNum = ?",
            {claim});
        ASSERT_FALSE(rates.isEmpty()) << id;
        const shared::Money first = rates.money("FirstCaseRate") + rates.money("FirstPF"), second = rates.money("SecondCaseRate") + rates.money("SecondPF");
        EXPECT_EQ(first, rates.money("PackageRate")) << id << ": the first case rate is its package's";
        EXPECT_TRUE(rates.money("FirstPF").isPositive()) << id << ": the doctors' part is kept apart";
        const QString printed = first.format(u"#,##0.00") + QStringLiteral(" / ") + second.format(u"#,##0.00");
        for (const Case &c : cases) {
            ReportRequest r = request(c.code, c.type, claim);
            r.MedicType = QString::fromLatin1(c.form);
            r.StartDate = QStringLiteral("01/01/2000");
            r.EndDate = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
            const QStringList t = printedTexts(run(r));
            SCOPED_TRACE(std::string(id) + " " + fileName().toStdString());
            EXPECT_TRUE(t.contains(printed)) << printed.toStdString() << ": " << str(t);
        }
        // the claim file states the same case rate
        const db::Recordset file = conn().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {claim, QStringLiteral("4")});
        ASSERT_EQ(file.RecordCount(), 1);
        EXPECT_EQ(file.text("ACRCaseRateAmount1"), first.text()) << id;
    }
}

// The transmittal letters name the clerk who prepared them, not the clerk's employee code.
TEST_P(ClaimFormPagesTest, TransmittalLettersNameTheClerk)
{
    const db::Recordset clerk = conn().open("SELECT LastName, FirstName, MiddleName FROM Password..tbpasswordmain WHERE EmployeeId = 'CLERK01'");
    ASSERT_FALSE(clerk.isEmpty());
    const QString name = clerk.text("LastName") + QStringLiteral(", ") + (clerk.text("FirstName") + QLatin1Char(' ') + clerk.text("MiddleName")).trimmed();
    struct Case {
        int code;
        const char *site;
        bool direct, refiled;
        int hospitalBill;
    };
    for (const Case &c : {Case{3, "", false, false, 0}, Case{3, "", true, false, 0}, Case{3, "", false, true, 0}, Case{4, "", false, false, 0},
                          Case{4, "", true, false, 0}, Case{4, "", false, true, 0}, Case{4, "QELT", false, false, 0}, Case{4, "GUX", false, false, 1},
                          Case{4, "GUX", false, true, 1}}) {
        ReportRequest r = request(c.code, 0, QString());
        r.Direct = c.direct;
        r.Refiled = c.refiled;
        r.iswHB = c.hospitalBill;
        r.Signatory = QStringLiteral("DR. JOSE SAMPLE");
        r.DateSigned = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        const report::Document &doc = run(r, QString::fromLatin1(c.site));
        const QStringList t = printedTexts(doc);
        SCOPED_TRACE(fileName().toStdString());
        EXPECT_TRUE(t.contains(QStringLiteral("Prepared by: ") + name)) << str(t);
        EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString &s) { return s.contains(QLatin1String("CLERK01")); })) << str(t);
        EXPECT_TRUE(layoutFindings(doc).isEmpty()) << str(layoutFindings(doc));
    }
}

INSTANTIATE_DB_TEST(ClaimFormPagesTest);

} // namespace
