// The claim file's two feeders on both backends, the whole run from the menu command through
// the prompt, and the sample transmittal.
#include "ClaimFileTestSupport.h"

#include "claims/transmittal/ClaimFile.h"
#include "claims/transmittal/ClaimFileCommand.h"
#include "claims/computation/slashing/WorkRows.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "platform/db/Money.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <tuple>

#include <sys/stat.h>

using namespace claims::transmittal;
using claimfile_test::Element;
using claimfile_test::elementsNamed;
using claimfile_test::parseClaimFile;
using testing_support::DbTest;

namespace {

void insert(db::Connection &c, const QString &table, const QString &columns, const QVariantList &values)
{
    const QStringList cols = columns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList marks(cols.size(), QStringLiteral("?"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))), values);
}

QVariant money(qint64 centavos) { return shared::Money::fromCentavos(centavos).toVariant(); }

const QString kPassword = QStringLiteral("fake-pw-7Qx");

// Transmittal T-1 holds 2400002 (entered, with rows in every section the program records) and
// 2400001 (a bare claim row); 2400003 belongs to another transmittal.
void seedTransmittal(db::Connection &c)
{
    // The hospital's PhilHealth code: the accreditation number Hospital Information keeps.
    insert(c, "Medicare..tbMedHospitalProfile", "AccreditationNumber", {"H-0001"});
    insert(c, "Medicare..tbMedEClaimsAccount", "UserName UserPassword HospitalEmail", {"hosp-user", kPassword, "billing@hospital.example"});
    insert(c, "Medicare..tbMedEmployer", "EmployerNum EmployerName", {"E1", "SANTOS & SONS"});
    insert(c, "Medicare..tbMedMember", "MemberNumber MemberType LastName FirstName MiddleName Street Barangay ZipCode BirthDate MemberSex EmployerNum",
           {"19-000000001-1", "1", "O'BRIEN", "KEVIN JR", "PEÑA", "5 RIZAL ST.", "PARIAN", "4027", QDateTime(QDate(1980, 3, 14), QTime(0, 0)), "M", "E1"});
    insert(c, "Patient_Data..tbMaster", "HospNum LastName FirstName BirthDate Own_PHICMemberNumber",
           {"H2", "MUÑOZ", "SOFIA", QDateTime(QDate(2014, 8, 2), QTime(0, 0)), "19-000000009-9"});
    insert(c, "Medicare..tbMedPatient", "IDNum HospNum LastName FirstName MiddleName Sex Relationship AdmDate dcrdate MemberNumber MemberType EmployerNum "
           "AdmDiagnosis TrackingNumber TransmittalNum FirstICDRVS",
           {"2400002", "H2", "MUÑOZ", "SOFIA", "DE LA PEÑA", "F", "C", QDateTime(QDate(2026, 1, 5), QTime(14, 5, 9)),
            QDateTime(QDate(2026, 1, 9), QTime(9, 30)), "19-000000001-1", "1", "E1", "FEVER", "TRK-1", "T-1", "J18.9"});
    insert(c, "Medicare..tbMedPatient", "IDNum TransmittalNum", {"2400001", "T-1"});
    insert(c, "Medicare..tbMedPatient", "IDNum TransmittalNum", {"2400003", "T-2"});
    for (const auto &d : {QVariantList{"2400002", "10", "LATE FINDING", "Z00", ""}, QVariantList{"2400002", "1", "PNEUMONIA", "J18.9", ""},
                          QVariantList{"2400002", "2", "APPENDICITIS", "K35.8", "44950"}})
        insert(c, "Medicare..tbMedDiagnosis", "IDNum DiagID Diagnosis ICDCode RVSCode", d);
    // The claim's codes are on the hospital's ICD-10 list.
    for (const char *code : {"Z00", "J18.9", "K35.8"})
        insert(c, "Build_File..tbIcdDiagMain", "Code Description", {code, "LISTED"});
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RelatedOperation = 'APPENDECTOMY', DateOfOperation = '01/06/2026', Laterality = 'R' WHERE DiagID = '2'");
    insert(c, "Build_File..tbcoDoctor", "DoctorID LastName FirstName MiddleName PhilHealthNum", {"D1", "LIM", "PEDRO JR", "A", "1100-1"});
    insert(c, "Build_File..tbcoDoctor", "DoctorID LastName FirstName MiddleName PhilHealthNum", {"D2", "GO SR", "JOSE", "B", "1100-2"});
    insert(c, "Medicare..tbMedDoctors", "IDNum DocCode DocType actualPF MedicarePF PatientPF AttributeA OrderNum",
           {"2400002", "D2", "S", money(500000), money(300000), money(200000), "", 2});
    insert(c, "Medicare..tbMedDoctors", "IDNum DocCode DocType actualPF MedicarePF PatientPF AttributeA OrderNum",
           {"2400002", "D1", "P", money(150050), money(150050), money(0), "ACC-D1", 1});
    insert(c, "Medicare..tbMedConfinementInfo", "IDNum isPatientReferred PatientDisposition AccomodationType HemoProcedureDates ENewbornCareIDON MCPPackageFirst",
           {"2400002", 1, "I", "N", "01-06-2026,01-07-2026", 1, QDateTime(QDate(2025, 10, 1), QTime(0, 0))});
    // Row e: 123.45 bought or done outside, 23.45 of it examinations, the patient's (no PhilHealth
    // part under the case rate).
    insert(c, "Medicare..tbMedClaim",
           "IDNum ActualRoomBoard ActualDrugs ActualOthers ActualOR MedRoomBoard MedDrugs MedOthers MedOR PatientRoomBoard PatientDrugs ActualOutside "
           "PatientOutside LabOutside",
           {"2400002", money(400000), money(620055), money(300000), money(0), money(400000), money(350000), money(300000), money(0), money(0), money(270055),
            money(12345), money(12345), money(2345)});
    insert(c, "Medicare..tbMedActual", "IDNum PackageID PackageIDSecondary FirstCaseRate SecondCaseRate DrugsOutside LabOutside",
           {"2400002", "ACR-J189", "1", money(1500000), money(0), money(10000), money(2345)});
    for (const auto &r : {QVariantList{"PH", "PHARMACY", "2"}, QVariantList{"LB", "LABORATORY", "3"}, QVariantList{"RB", "ROOM", "1"}})
        insert(c, "Build_File..tbcoRevenueCode", "RevenueID ItemName PHICCategory", r);
    insert(c, "Build_File..tbCoReferenceItem", "Section ItemID Description", {"LB", "LB001", "CBC <PLATELET>"});
    for (const auto &b : {QVariantList{"PH", "PH-1", 6.0}, QVariantList{"LB", "LB001", 2.0}, QVariantList{"RB", "RB-1", 4.0}, QVariantList{"PH", "PH-2", 1.5}})
        insert(c, "Billing..tbBillDailyBill", "IDNum RevenueID ItemID Quantity Amount", {"2400002", b[0], b[1], b[2], money(100)});
}

QStringList column(db::Recordset rs, const QString &name)
{
    QStringList out;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        out << (rs.isNull(name) ? QStringLiteral("<null>") : rs.value(name).toString());
    return out;
}

class ClaimFileFeedersTest : public DbTest {};

// The claim feeder: the transmittal's claims in claim order, each with the eClaims account, the
// transmittal and its count, and its values in their one text form; NULL where nothing is known.
TEST_P(ClaimFileFeedersTest, TheClaimFeederGivesOneRowPerClaimOfTheTransmittal)
{
    seedTransmittal(conn());
    db::Recordset rs = conn().call("MEDICARE..MedicRep_PatientXML", {"T-1"});
    ASSERT_EQ(column(rs, "PxID"), (QStringList{"2400001", "2400002"}));
    for (const char *name : {"vat", "SDebrimentSessionDate", "ITEMQuantity", "HCITotalActualCharges", "PFOthers", "SkinExtremities", "Obstetric_L",
                             "ThyroidDisaster", "MembershipType", "TotalClaims", "UserPassword"})
        EXPECT_TRUE(rs.fieldNames().contains(QLatin1String(name))) << name; // exact case
    EXPECT_EQ(column(rs, "TotalClaims"), (QStringList{"2", "2"}));
    EXPECT_EQ(column(rs, "UserPassword"), (QStringList{kPassword, kPassword}));
    EXPECT_EQ(column(rs, "HospitalCode"), (QStringList{"H-0001", "H-0001"}));

    rs.MoveNext(); // 2400002
    const struct {
        const char *column, *value;
    } cases[] = {
        {"TransmittalNum", "T-1"}, {"ClaimNumber", "2400002"}, {"TrackingNumber", "TRK-1"}, {"PatientType", "I"}, {"IsEmergency", "N"},
        {"MemberLastName", "O'BRIEN"}, {"MemberFirstName", "KEVIN JR"}, {"MemberMiddleName", "PEÑA"}, {"MemberBirthDate", "03-14-1980"},
        {"MembershipType", "1"}, {"MailingAddress", "5 RIZAL ST., PARIAN"}, {"PatientIs", "C"}, {"PatientPIN", "19-000000009-9"},
        {"PatientLastName", "MUÑOZ"}, {"PatientBirthDate", "08-02-2014"}, {"PEN", "E1"}, {"EmployerName", "SANTOS & SONS"},
        {"PatientReferred", "Y"}, {"AdmissionDate", "01-05-2026"}, {"AdmissionTime", "02:05:09PM"}, {"DischargeDate", "01-09-2026"},
        {"DischargeTime", "09:30:00AM"}, {"ExpiredDate", "<null>"}, {"Disposition", "I"}, {"AccommodationType", "N"},
        {"FirstDischargeDiagnosis", "PNEUMONIA"}, {"SecondDischargeDiagnosis", "APPENDICITIS"}, {"HEMOSessionDate", "01-06-2026,01-07-2026"},
        {"MCPCheckUpDate1", "10-01-2025"}, {"MCPCheckUpDate2", "<null>"}, {"Drying", "Y"}, {"SkinToSkin", "N"}, {"EssentialNewbornCare", "Y"},
        // the hospital's fees are claim form 2's rows a to d as it prints them; on the all-case-rate
        // forms row e's 123.45 is the purchases made outside, sent as the purchases by its two
        // parts and in none of the hospital's fees
        {"TotalHCIFees", "10500.00"}, {"TotalProfFees", "4500.50"}, {"GrandTotal", "15000.50"}, {"HCITotalActualCharges", "13200.55"},
        {"HCIPhilhealthBenefit", "10500.00"}, {"HCITotalAmount", "2700.55"}, {"HCIMemberPatient", "2700.55"}, {"HCIDiscount", "<null>"},
        {"PFTotalActualCharges", "6500.50"}, {"PFTotalAmount", "2000.00"}, {"PFMemberPatient", "2000.00"}, {"EnoughBenefits", "N"},
        {"DrugsMedicinesSupplies", "Y"}, {"DMSTotalAmount", "100.00"}, {"Examinations", "Y"}, {"ExamTotalAmount", "23.45"},
        {"PhilhealthClaimType", "<null>"}, {"vat", "<null>"}, {"ITEMAmount", "<null>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(rs, c.column).value(1), QString::fromUtf8(c.value)) << c.column;

    // The bare claim: no account of a member, nothing invented.
    EXPECT_EQ(column(rs, "MemberLastName").value(0), "<null>");
    EXPECT_EQ(column(rs, "AdmissionDate").value(0), "<null>");
    EXPECT_EQ(column(rs, "PatientReferred").value(0), "<null>");
    // Its confinement saved with the referral question unanswered: still no answer, not "N".
    QVariantList confinement{"2400001"};
    for (int i = 0; i < 56; ++i)
        confinement << QString();
    conn().call("Medicare..Medic_SaveConfinementInfo", confinement);
    EXPECT_EQ(column(conn().call("MEDICARE..MedicRep_PatientXML", {"T-1"}), "PatientReferred").value(0), "<null>");

    EXPECT_EQ(conn().call("MEDICARE..MedicRep_PatientXML", {"NO-SUCH"}).RecordCount(), 0);
}

// What was bought or done outside (claim form 2's row e) reaches the claim file once, by the rule
// of the claim's forms: on the older forms and a direct filer's, a line of the charges, in the
// hospital's fees and the grand total (with no PhilHealth part under a case rate, whatever an
// earlier save stored), and no purchases; on the all-case-rate forms the purchases made outside,
// drugs and examinations apart, and in none of the hospital's fees. The hospital's fees add up to
// their parts on every form.
TEST_P(ClaimFileFeedersTest, WhatWasBoughtOutsideIsSentOnceByTheRuleOfTheClaimsForms)
{
    conn().execute("DELETE FROM Medicare..tbMedHospital");
    conn().execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
                   {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(QDate(2011, 9, 1), QTime(0, 0))});
    const QDateTime older(QDate(2011, 3, 1), QTime(8, 0)), current(QDate(2024, 3, 1), QTime(8, 0));
    const struct {
        const char *claim, *package; // the computation's package ("": none)
        QDateTime admitted;
        qint64 actual, philHealth, patient, examinations;
        const char *benefit, *charges, *memberPatient, *grandTotal, *drugs, *drugsTotal, *exams, *examsTotal;
    } cases[] = {
        // a direct filer (never computed): 8,000.00 of rows a to d and row e's 1,000.00
        {"2500001D", "", current, 120000, 100000, 20000, 0, "9000.00", "11200.00", "2200.00", "9000.00", "N", "0.00", "N", "0.00"},
        // the case-rate era's forms, no case rate, part of row e examinations
        {"2500002", "1", older, 120000, 100000, 20000, 30000, "9000.00", "11200.00", "2200.00", "9000.00", "N", "0.00", "N", "0.00"},
        // under a case rate row e carries no PhilHealth part: the 1,000.00 stored earlier reads 0.00
        {"2500003", "31", older, 120000, 100000, 20000, 120000, "8000.00", "11200.00", "3200.00", "8000.00", "N", "0.00", "N", "0.00"},
        // the all-case-rate forms: the purchases alone, whatever PhilHealth part was stored earlier
        {"2500004", "1", current, 120000, 100000, 20000, 30000, "8000.00", "10000.00", "2000.00", "8000.00", "Y", "900.00", "Y", "300.00"},
        {"2500005", "31", current, 120000, 100000, 20000, 120000, "8000.00", "10000.00", "2000.00", "8000.00", "N", "0.00", "Y", "1200.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.claim);
        insert(conn(), "Medicare..tbMedPatient", "IDNum TransmittalNum AdmDate", {c.claim, "T-E", c.admitted});
        insert(conn(), "Medicare..tbMedClaim", "IDNum ActualRoomBoard MedRoomBoard PatientRoomBoard ActualOutside MedOutside PatientOutside LabOutside",
               {c.claim, money(1000000), money(800000), money(200000), money(c.actual), money(c.philHealth), money(c.patient), money(c.examinations)});
        if (*c.package)
            insert(conn(), "Medicare..tbMedActual", "IDNum PackageID", {c.claim, c.package});
    }
    db::Recordset rs = conn().call("MEDICARE..MedicRep_PatientXML", {"T-E"});
    ASSERT_EQ(column(rs, "PxID"), (QStringList{"2500001D", "2500002", "2500003", "2500004", "2500005"}));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.claim);
        EXPECT_EQ(column(rs, "HCIPhilhealthBenefit").value(i), c.benefit);
        EXPECT_EQ(column(rs, "TotalHCIFees").value(i), c.benefit);
        EXPECT_EQ(column(rs, "HCITotalActualCharges").value(i), c.charges);
        EXPECT_EQ(column(rs, "HCIMemberPatient").value(i), c.memberPatient);
        EXPECT_EQ(column(rs, "GrandTotal").value(i), c.grandTotal);
        EXPECT_EQ(column(rs, "DrugsMedicinesSupplies").value(i), c.drugs);
        EXPECT_EQ(column(rs, "DMSTotalAmount").value(i), c.drugsTotal);
        EXPECT_EQ(column(rs, "Examinations").value(i), c.exams);
        EXPECT_EQ(column(rs, "ExamTotalAmount").value(i), c.examsTotal);
        // the hospital's fees add up to their parts
        const auto amount = [&](const char *name) { return shared::Money::readOrZero(column(rs, QLatin1String(name)).value(i)); };
        EXPECT_EQ(amount("HCITotalActualCharges") - amount("HCIDiscount") - amount("HCIPhilhealthBenefit"), amount("HCITotalAmount"));
        EXPECT_EQ(amount("HCIMemberPatient") + amount("HCIHMO") + amount("HCIOthers"), amount("HCITotalAmount"));
        // the same as the database's HospitalPart and ActualCharges, which every report reads
        EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT HospitalPart(?)", {c.claim})).text(), c.benefit);
        EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT ActualCharges(?)", {c.claim})).text(), c.charges);
    }
}

// The section feeder: each section's rows in order, with the section's exact columns.
TEST_P(ClaimFileFeedersTest, TheSectionFeederGivesEachSectionsRows)
{
    seedTransmittal(conn());
    auto section = [&](int n) { return conn().call("MEDICARE..MedicRep_PatientXML_Multiple", {"2400002", QString::number(n)}); };
    EXPECT_EQ(section(1).fieldNames(), QStringList{"ICDCode"});
    EXPECT_EQ(column(section(1), "ICDCode"), (QStringList{"J18.9", "K35.8", "Z00"}));
    const db::Recordset rvs = section(2);
    EXPECT_EQ(rvs.fieldNames(), (QStringList{"RelatedProcedure", "RVSCode", "ProcedureDate", "Laterality"}));
    EXPECT_EQ(column(rvs, "RVSCode"), QStringList{"44950"});
    EXPECT_EQ(column(rvs, "ProcedureDate"), QStringList{"01-06-2026"});
    const db::Recordset docs = section(3);
    EXPECT_EQ(docs.fieldNames(), (QStringList{"DoctorAccreCode", "Doctorlastname", "DoctorFirstName", "DoctorMiddleName", "WithCoPay", "DoctorCoPay", "DoctorSignDate"}));
    EXPECT_EQ(column(docs, "Doctorlastname"), (QStringList{"LIM", "GO SR"}));
    EXPECT_EQ(column(docs, "DoctorAccreCode"), (QStringList{"ACC-D1", "1100-2"}));
    EXPECT_EQ(column(docs, "WithCoPay"), (QStringList{"N", "Y"}));
    EXPECT_EQ(column(docs, "DoctorCoPay"), (QStringList{"0.00", "2000.00"}));
    const db::Recordset rates = section(4);
    EXPECT_EQ(rates.fieldCount(), 8);
    EXPECT_EQ(column(rates, "ACRCaseRateCode1"), QStringList{"ACR-J189"});
    EXPECT_EQ(column(rates, "ACRICDCode1"), QStringList{"J18.9"});
    EXPECT_EQ(column(rates, "ACRRVSCode1"), QStringList{"<null>"});
    EXPECT_EQ(column(rates, "ACRCaseRateAmount1"), QStringList{"15000.00"});
    EXPECT_EQ(column(rates, "ACRCaseRateCode2"), QStringList{"<null>"});
    EXPECT_EQ(section(5).RecordCount(), 0);
    EXPECT_EQ(section(5).fieldNames().size(), 7);
    const db::Recordset drugs = section(6);
    EXPECT_TRUE(drugs.hasField("DRGQuantity"));
    EXPECT_EQ(column(drugs, "DrugCode"), (QStringList{"PH-1", "PH-2"}));
    EXPECT_EQ(column(drugs, "DRGQuantity"), (QStringList{"6", "1.5"}));
    const db::Recordset exams = section(7);
    EXPECT_EQ(exams.fieldNames(), (QStringList{"DiagnosticDate", "DiagnosticType", "DiagnosticName", "XLOQuantity"}));
    EXPECT_EQ(column(exams, "DiagnosticName"), QStringList{"CBC <PLATELET>"});
    EXPECT_EQ(column(exams, "XLOQuantity"), QStringList{"2"});
    EXPECT_THROW(section(8), db::Error);
}

// A drug or an examination the clerk slashed from the claim (the slashing screen's flag, kept in
// the claim's compensable rows) is not listed among the particulars the claim claims.
TEST_P(ClaimFileFeedersTest, SlashedItemsAreLeftOutOfTheParticulars)
{
    seedTransmittal(conn());
    claims::slashing::WorkRows work(conn());
    for (const auto &[code, revenue, category] : {std::tuple{"PH-1", "PH", "2"}, std::tuple{"PH-2", "PH", "2"}, std::tuple{"LB001", "LB", "3"}})
        conn().call("Medicare..Medic_InsertCompensable", {code, code, 1, money(100), revenue, category, "2400002", "E01", QDateTime(), "", "", "", ""});
    auto slash = [&](const char *code, const char *revenue) {
        claims::slashing::Item item;
        item.code = QString::fromLatin1(code);
        item.revenueId = QString::fromLatin1(revenue);
        item.refNum = QStringLiteral(""); // as the work row holds it
        work.setFlag("2400002", "E01", item, true);
    };
    slash("PH-2", "PH");
    slash("LB001", "LB");
    auto section = [&](int n) { return conn().call("MEDICARE..MedicRep_PatientXML_Multiple", {"2400002", QString::number(n)}); };
    EXPECT_EQ(column(section(6), "DrugCode"), QStringList{"PH-1"});
    EXPECT_EQ(section(7).RecordCount(), 0);
}

// "&Reports" > "Patient XML File": Cancel or an empty answer writes nothing; a number writes that
// transmittal's claims into the output folder, then "Record Saved !!!     " and where; the file is the
// owner's only and no log row holds the password.
TEST_P(ClaimFileFeedersTest, TheMenuCommandAsksTheNumberAndWritesTheFile)
{
    seedTransmittal(conn());
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QSettings().setValue("Output/Folder", out.path());
    const QString file = QDir(out.path()).filePath("TransmitalXML.xml");
    {
        ui::ScriptedPrompt prompt;
        prompt.cancelInput();
        mnuPatientXML();
        prompt.answerText("   ");
        mnuPatientXML();
        EXPECT_EQ(prompt.requests().size(), 2);
        EXPECT_FALSE(QFile::exists(file));
    }
    {
        ui::ScriptedPrompt prompt;
        prompt.answerText("T-1");
        mnuPatientXML();
        ASSERT_EQ(prompt.requests().size(), 2);
        EXPECT_TRUE(prompt.requests()[0].input);
        EXPECT_EQ(prompt.requests()[1].text, "Record Saved !!!     \n\nThe file is " + QDir::toNativeSeparators(file));
        EXPECT_EQ(prompt.requests()[1].title, "Transmittal Report");
        EXPECT_EQ(prompt.requests()[1].icon, ui::Prompt::Icon::Information);
    }
    const QVector<Element> all = parseClaimFile(file);
    const QVector<Element> blocks = elementsNamed(all, "eClaims");
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].attr("pUserPassword"), kPassword);
    const QVector<Element> cf1 = elementsNamed(all, "CF1");
    EXPECT_EQ(cf1[1].attr("pMemberLastName"), "O'BRIEN");
    EXPECT_EQ(cf1[1].attr("pMemberSuffix"), "JR");
    EXPECT_EQ(cf1[1].attr("pPatientLastName"), "MUÑOZ");
    EXPECT_EQ(cf1[1].attr("pEmployerName"), "SANTOS & SONS");
    const QVector<Element> doctors = elementsNamed(all, "PROFESSIONALS");
    ASSERT_EQ(doctors.size(), 2);
    EXPECT_EQ(doctors[0].attr("pDoctorSuffix"), "JR");
    EXPECT_EQ(doctors[1].attr("pDoctorSuffix"), "SR");
    EXPECT_EQ(elementsNamed(all, "CASERATE").size(), 2);
    EXPECT_EQ(elementsNamed(all, "XLSO")[0].attr("pDiagnosticName"), "CBC <PLATELET>");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks LIKE ?", {"%" + kPassword + "%"}).toInt(), 0);

    // A failing feeder: what failed is said, no success, the earlier file stays.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    conn().execute("DROP TABLE Build_File..tbcoDoctor");
    {
        ui::ScriptedPrompt prompt;
        prompt.answerText("T-1");
        mnuPatientXML();
        ASSERT_EQ(prompt.requests().size(), 2);
        EXPECT_FALSE(prompt.requests()[1].text.startsWith("Record Saved"));
        EXPECT_TRUE(prompt.requests()[1].text.contains("MedicRep_PatientXML_Multiple '2400001', '3'")) << prompt.requests()[1].text.toStdString();
        EXPECT_FALSE(prompt.requests()[1].text.contains(kPassword));
        EXPECT_EQ(prompt.requests()[1].icon, ui::Prompt::Icon::Critical);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    QSettings().remove("Output/Folder");
}

// A transmittal number that holds no claim ("46", as the counter would give it) writes nothing and
// says so; a text that is no transmittal number ("-500", "45A") is refused naming the box; a file
// that cannot be written is no "Record Saved". Each time the file of the run before stays.
TEST_P(ClaimFileFeedersTest, AnEmptyOrUnknownTransmittalOrAFileNotWrittenLeavesTheEarlierFile)
{
    seedTransmittal(conn());
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QSettings().setValue("Output/Folder", out.path());
    const QString file = QDir(out.path()).filePath("TransmitalXML.xml");
    const auto run = [](const QString &typed) {
        ui::ScriptedPrompt prompt;
        prompt.answerText(typed);
        mnuPatientXML();
        EXPECT_EQ(prompt.requests().size(), 2) << prompt.texts().join('|').toStdString();
        return prompt.requests().value(1);
    };
    ASSERT_TRUE(run("T-1").text.startsWith("Record Saved !!!     "));
    const auto contents = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray written = contents();
    ASSERT_TRUE(written.contains("2400002"));

    const struct Case {
        const char *typed, *told;
    } cases[] = {
        {"46", "Transmittal 46 holds no claim: no file was written."},
        {" 2026-17 ", "Transmittal 2026-17 holds no claim: no file was written."},
        {"-500", "\"-500\" is not a transmittal number. The box \"Enter the transmittal number\""},
        {"45A", "\"45A\" is not a transmittal number."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const ui::Prompt::Request told = run(QString::fromLatin1(c.typed));
        EXPECT_TRUE(told.text.startsWith(QString::fromLatin1(c.told))) << told.text.toStdString();
        EXPECT_EQ(told.icon, ui::Prompt::Icon::Warning);
        EXPECT_EQ(told.title, "Transmittal Report");
        EXPECT_EQ(contents(), written);
    }
    // The output folder under a plain file: the folder cannot be made, and no success is said.
    QSettings().setValue("Output/Folder", QDir(file).filePath("sub"));
    const ui::Prompt::Request failed = run("T-1");
    EXPECT_FALSE(failed.text.startsWith("Record Saved")) << failed.text.toStdString();
    EXPECT_TRUE(failed.text.contains("could not be created")) << failed.text.toStdString();
    EXPECT_EQ(failed.icon, ui::Prompt::Icon::Critical);
    EXPECT_EQ(contents(), written);
    QSettings().remove("Output/Folder");
}

// The sample database's transmittal of the claim file: its claims, one named with an apostrophe
// and "ñ", are written and read back.
TEST_P(ClaimFileFeedersTest, TheSampleTransmittalWritesAReadableFile)
{
    db_->loadSample({QStringLiteral("sample-pass")});
    const QString number = conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '2400951'").toString();
    ASSERT_FALSE(number.isEmpty());
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const ClaimFileOutcome outcome = ClaimFileWriter(ClaimFileSource::feeders(conn())).InitializeXML(number, out.path());
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.claims, 2);
    const QVector<Element> all = parseClaimFile(outcome.path);
    const QVector<Element> cf1 = elementsNamed(all, "CF1");
    ASSERT_EQ(cf1.size(), 2);
    EXPECT_EQ(cf1[0].attr("pPatientLastName"), "O'BRIEN");
    EXPECT_EQ(cf1[0].attr("pMemberMiddleName"), "PEÑA");
    EXPECT_EQ(cf1[0].attr("pMemberSuffix"), "JR");
    EXPECT_EQ(cf1[1].attr("pPatientLastName"), "MUÑOZ");
    EXPECT_EQ(cf1[1].attr("pEmployerName"), "SANTOS & SONS HARDWARE <MAIN>");
    EXPECT_EQ(elementsNamed(all, "eClaims")[0].attr("pUserPassword"), "");
    EXPECT_GE(elementsNamed(all, "PROFESSIONALS").size(), 2);
    EXPECT_EQ(elementsNamed(all, "RVSCODES").size(), 1);
}

INSTANTIATE_DB_TEST(ClaimFileFeedersTest);

} // namespace
