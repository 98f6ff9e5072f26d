// A claim's doctor line keeps the doctor's code as it was stored. A code that differs from the
// doctors' file only in the case of its letters ("d002" for "D002") still names that doctor on
// every road that shows a doctor from a stored code: the procedures behind the entry screens'
// doctors grids, the computation's fees, the doctor order, the doctors' payments, claim form 1's
// attending doctor, the accreditation look-up, the printed forms' doctor rows.
#include "TestPaths.h"
#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/suite/DoctorLibrary.h"
#include "support/TestDatabase.h"

using testing_support::DbTest;

namespace {

class DoctorCodeRoadsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        db::Connection &c = conn();
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, PhilHealthNum, Specialization) "
                  "VALUES ('D002', 'RAMOS', 'ANA', 'B', '1100-0000002-2', 'SURGERY'), ('D003', 'SY', 'LEE', '', '', '')");
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName) VALUES ('1001', 'H1', 'SANTOS', 'MARIA')");
        // The lines as an earlier save stored them: the code in another case, no name of their own.
        c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, ActualPF, MedicarePF, PatientPF, OrderNum, Payment) "
                  "VALUES ('1001', 'd002', 'P', '', 1000, 800, 200, 1, 0)");
        c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES ('1001', 'd002', 'P', 1000, 800, 1)");
        c.execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber, doctorid) VALUES ('1001', '19-051234567-3', 'd002')");
    }
};

TEST_P(DoctorCodeRoadsTest, AStoredCodeInAnotherCaseNamesItsDoctorOnEveryRoad)
{
    db::Connection &c = conn();
    EXPECT_EQ(suite::DoctorLibrary::fileCode(c, QStringLiteral("d002")), "D002");
    struct Road {
        const char *procedure;
        QVariantList args;
        const char *column;
    };
    const Road roads[] = {
        {"Medicare..Medic_DoctorInfo", {"1001", "ALL"}, "DoctorName"},        // the entry screens' doctors grids
        {"Medicare..Medic_GetDoctorPF", {"1001"}, "DoctorName"},              // the computation's fees
        {"Medicare..Medic_GetDoctorType", {"1001"}, "DoctorName"},            // the doctor order
        {"Medicare..Medic_DoctorList_Patient", {"1001", "", "", ""}, "Doctor"}, // the doctors' payments
        {"Medicare..Medic_GetForm1AttendingDoc", {"1001"}, "PxName"},         // claim form 1
        {"Medicare..Medic_LoadDoctorsInfo", {"d002"}, "DocName"},             // the accreditation look-up
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.procedure);
        const db::Recordset rs = c.call(QString::fromLatin1(road.procedure), road.args);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_TRUE(rs.text(QString::fromLatin1(road.column)).contains(QStringLiteral("RAMOS"))) << rs.text(QString::fromLatin1(road.column)).toStdString();
    }
    // The printed forms' doctor rows, read from the rows prepared for them and from the claim.
    c.call("Medicare..Medic_InsertDocDumpTable", {QStringLiteral("1001"), QStringLiteral("U1")});
    EXPECT_TRUE(c.scalar("SELECT DoctorName FROM Medicare..tbMedDocDump WHERE IDNum = '1001'").toString().contains(QStringLiteral("RAMOS")));
    for (const char *file : {"NewClaimForm3.rpt", "NewClaimServicePerformed.rpt", "NewClaimForm3_Back.rpt"}) {
        SCOPED_TRACE(file);
        auto report = report::Report::open(QStringLiteral(CLAIMS_SOURCE_DIR "/reports/") + QString::fromLatin1(file));
        report->setConnection(&c);
        report->parameter(QStringLiteral("@IDNUM"))->AddCurrentValue(QStringLiteral("1001"));
        QStringList texts;
        for (const auto &page : report->document().pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text)
                    texts << op.text;
        EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("RAMOS"))) << texts.join(QLatin1Char('|')).toStdString();
    }
    // A code the file holds as stored is that doctor, though another differs from it only in case.
    c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('d002', 'REYES', 'BEN')");
    EXPECT_TRUE(c.call("Medicare..Medic_DoctorInfo", {QStringLiteral("1001"), QStringLiteral("ALL")}).text("DoctorName").contains(QStringLiteral("REYES")));
}

INSTANTIATE_DB_TEST(DoctorCodeRoadsTest);

} // namespace
