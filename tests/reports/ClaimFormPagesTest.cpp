// The claim forms and letters a PhilHealth reviewer reads, printed on the sample database: each
// answer under its own caption, the member's whole mailing address and employer, the clinical
// records certified by the attending physician, and the clerk of a transmittal letter by name.
#include "SampleReportsFixture.h"

#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "support/PrintedTexts.h"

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
