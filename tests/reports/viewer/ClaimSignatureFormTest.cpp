// The claim signature form and the credit memo on the sample database, as the clerk prints them:
// Part V names the signatory the clerk chose (not the signatory's code), a consent signed for the
// patient does not print the patient's name, the separate Parts IV and V sheet carries Part V, the
// pre-printed variants put nothing but the claim's data on the insurer's stock, the blank form
// prints no claim, and the credit memo names the hospital.
#include "../SampleReportsFixture.h"

#include "platform/report/Report.h"

namespace {

using reports::ReportRequest;

struct Printed {
    QStringList data;   // texts of the claim's values
    QStringList fixed;  // the file's own texts (captions, titles)
    int rules = 0;      // lines, boxes and check boxes drawn
};

class ClaimSignatureFormTest : public testing_support::SampleReportsFixture {
protected:
    // A claim with an attending doctor, as the sample computed it.
    QString sampleClaim()
    {
        return conn()
            .scalar(QStringLiteral("SELECT MIN(d.IDNum) FROM Medicare..tbMedDoctors d JOIN Medicare..tbMedPatient p ON p.IDNum = d.IDNum "
                                   "JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber WHERE d.DocType = 'P'"))
            .toString();
    }

    Printed print(int code, int type, const QString &signatory = QString(), const QString &window = QStringLiteral("frmView"), const QString &idNum = QString())
    {
        ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.IdNum = idNum.isEmpty() ? sampleClaim() : idNum;
        r.UserID = QStringLiteral("CLERK01");
        r.SignatoryID = signatory;
        r.DocCount1 = 1;
        r.DocCount2 = 2;
        r.DocCount3 = 3;
        reports::ReportEntry any;
        any.code = code;
        settingsFor(any);
        const reports::ReportCatalogue &catalogue = window == QLatin1String("frmView3") ? reports::ReportCatalogue::third() : reports::ReportCatalogue::instance();
        loaded_ = reports::openRequestedReport(r, conn(), catalogue);
        reports::pointTablesAtDatabase(loaded_);
        Printed out;
        for (const auto &page : loaded_.report->document().pages)
            for (const report::DrawOp &op : page) {
                if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                    (op.fromData ? out.data : out.fixed) << op.text;
                else if (op.kind != report::DrawOp::Kind::Text || op.border)
                    ++out.rules;
            }
        return out;
    }

    reports::LoadedReport loaded_;
};

TEST_P(ClaimSignatureFormTest, SignaturesNameWhoSignsAndTheSeparateSheetCarriesPartV)
{
    ASSERT_FALSE(sampleClaim().isEmpty());
    const Printed complete = print(86, 2, QStringLiteral("SG02"));
    EXPECT_TRUE(complete.data.contains("MS. TERESITA B. ALCANTARA")) << complete.data.join('|').toStdString();
    EXPECT_TRUE(complete.data.contains("CHIEF, BILLING SECTION"));
    EXPECT_FALSE(complete.data.contains("SG02"));
    for (const char *part : {"PART I - ", "PART II - ", "PART III - ", "PART IV - ", "PART V - "})
        EXPECT_TRUE(complete.fixed.join('|').contains(part)) << part;

    // a consent signed for the patient (by the spouse of one who died) does not print the
    // patient's name over the signature
    const QString represented = conn().scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedPatient WHERE AprRelCode = 'S'")).toString();
    ASSERT_FALSE(represented.isEmpty());
    const db::Recordset who = conn().open(QStringLiteral("SELECT FirstName, MiddleName, LastName FROM Medicare..tbMedPatient WHERE IDNum = ?"), {represented});
    const QString patient = QStringList{who.text("FirstName"), who.text("MiddleName"), who.text("LastName")}.join(QLatin1Char(' ')).simplified();
    const Printed consent = print(86, 2, QStringLiteral("SG02"), QStringLiteral("frmView"), represented);
    EXPECT_FALSE(consent.data.contains(patient)) << patient.toStdString();
    const QString representative = conn().scalar(QStringLiteral("SELECT APRAuthRep FROM Medicare..tbMedPatient WHERE IDNum = ?"), {represented}).toString();
    ASSERT_FALSE(representative.isEmpty());
    EXPECT_TRUE(consent.data.contains(representative)) << consent.data.join('|').toStdString();

    const Printed sheet = print(85, 0);
    const QString fixed = sheet.fixed.join('|');
    EXPECT_TRUE(fixed.contains("PART IV - ") && fixed.contains("PART V - ")) << fixed.toStdString();
    EXPECT_FALSE(fixed.contains("PART I - ") || fixed.contains("PART II - ") || fixed.contains("PART III - "));
}

TEST_P(ClaimSignatureFormTest, PreprintedVariantsPrintOnlyDataAndTheBlankFormNoClaim)
{
    for (int type : {3, 4, 5}) {
        const Printed p = print(86, type, QStringLiteral("SG02"));
        EXPECT_FALSE(p.data.isEmpty()) << "type " << type;
        EXPECT_TRUE(p.fixed.isEmpty()) << "type " << type << ": " << p.fixed.join('|').toStdString();
        EXPECT_EQ(p.rules, 0) << "type " << type << " draws boxes or lines over the pre-printed form";
    }
    const Printed blank = print(86, 1, QStringLiteral("SG02"));
    EXPECT_TRUE(blank.data.isEmpty()) << blank.data.join('|').toStdString();
    EXPECT_GT(blank.rules, 0);
}

TEST_P(ClaimSignatureFormTest, CreditMemoNamesTheHospital)
{
    // the window sets no hospital texts for the memo: the name is the one the program loads at start
    const Printed memo = print(18, 0, {}, QStringLiteral("frmView3"));
    const QString hospital = shared::hospital().HospitalName.trimmed();
    ASSERT_FALSE(hospital.isEmpty());
    EXPECT_TRUE(memo.data.contains(hospital)) << hospital.toStdString() << " in " << memo.data.join('|').toStdString();
}

INSTANTIATE_DB_TEST(ClaimSignatureFormTest);

} // namespace
