/*
 * Checks how admissions and out-patient visits are read from the hospital's tables, singly by
 * number and as the main window's lists. SetUp writes two patients with three admissions and two
 * visits around a fixed present of 10 March 2024, and the expected ages, periods and counts follow
 * from those rows. PatientRegistry needs its connection set before a record is opened, and each
 * open refills the same record object with the patient, doctor, history or company joined to it.
 * ClaimLibrary answers with recordsets whose columns are read by position.
 */
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/PatientRegistry.h"
#include "support/TestDatabase.h"

using namespace suite;
using testing_support::DbTest;

namespace {

class PatientRegistryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        auto &c = conn();
        // Age and current visits are reckoned from the present, so it is fixed: ANA, born on 11
        // March 1990, is 33 on this day and would be 34 on the next.
        c.setFixedNow(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        // The SSSGSIS value is made from the hospital number, H1 giving "H1-SSS", so a record
        // joined to the wrong patient shows at once.
        auto patient = [&](const char *hosp, const char *last, const char *first, const char *sex, QDate birth) {
            c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, "
                      "ZipCode, SSSGSIS) VALUES (?, ?, ?, 'X', ?, ?, '1 ST', 'BRGY', '1200', ?)",
                      {hosp, last, first, sex, birth, QString::fromLatin1(hosp) + "-SSS"});
        };
        patient("H1", "CRUZ", "ANA", "F", QDate(1990, 3, 11));
        patient("H2", "REYES", "BEN", "M", QDate(1970, 1, 1));
        // 1 January 1900 in a discharge date stands for "not discharged". Admission 1002 and visit
        // 501B carry it while 1003 has NULL, so both forms are covered.
        const QVariant none = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        auto admission = [&](const char *id, const char *hosp, QDateTime adm, QVariant dcr) {
            c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, Condition, AttendingDoctor1) "
                      "VALUES (?, ?, ?, ?, ?, '4', 'D001')",
                      {id, hosp, QString::fromLatin1("AC-") + id, adm, dcr});
        };
        admission("1001", "H1", QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        admission("1002", "H1", QDateTime(QDate(2024, 3, 8), QTime(8, 0)), none);
        admission("1003", "H2", QDateTime(QDate(2024, 2, 1), QTime(8, 0)), QVariant());
        // Account OA1 matches the tbCompany row below, which is where the visit's company name
        // comes from.
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('501B', 'H2', 'OA1', ?, ?)",
                  {QDateTime(QDate(2024, 3, 10), QTime(7, 0)), none});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('400B', 'H1', 'OA0', ?, ?)",
                  {QDateTime(QDate(2024, 1, 10), QTime(7, 0)), QDateTime(QDate(2024, 1, 10), QTime(9, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('1001', 'FEVER')");
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'DELA CRUZ', 'ANTONIO')");
        c.execute("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES ('OA1', 'SAMPLE HMO')");
    }
};

TEST_P(PatientRegistryTest, AdmissionsAndVisitsOpenByNumber)
{
    PatientRegistry reg;
    reg.setConnection(&conn());
    ASSERT_TRUE(reg.clsAdmission.OpenAdmission("1001"));
    // A reference to the registry's own record, not a copy: the next OpenAdmission() overwrites
    // what it shows, so these checks come before it.
    const AdmissionRecord &a = reg.clsAdmission;
    EXPECT_TRUE(a.Found);
    EXPECT_EQ(a.IDNumber, "1001");
    EXPECT_EQ(a.HospitalNumber, "H1");
    EXPECT_EQ(a.Account.Number, "AC-1001");
    // An account used as text gives its number.
    EXPECT_EQ(QString(a.Account), "AC-1001");
    EXPECT_EQ(a.AdmissionDate, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    EXPECT_EQ(a.DischargeDate.date(), QDate(2024, 3, 5));
    EXPECT_EQ(a.Condition, "4");
    EXPECT_EQ(a.Patient.LastName, "CRUZ");
    EXPECT_EQ(a.Patient.Sex, "F");
    EXPECT_EQ(a.Patient.Age, "33"); // the day before the birthday
    EXPECT_EQ(a.Patient.SSSGSIS, "H1-SSS");
    EXPECT_EQ(a.Patient.Address.ZipCode, "1200");
    EXPECT_EQ(a.History.AdmittingDiagnosis, "FEVER");
    EXPECT_EQ(a.AttendingDoctor1.CompleteName, "DELA CRUZ, ANTONIO");

    // Not discharged: the zero date.
    ASSERT_TRUE(reg.clsAdmission.OpenAdmission("1002"));
    // The row holds 1 January 1900, but the record gives 30 December 1899, the zero date that
    // callers have to test for.
    EXPECT_EQ(reg.clsAdmission.DischargeDate.date(), QDate(1899, 12, 30));
    // A failed open also clears the record; otherwise the number 1002 from the open before would
    // still stand in it.
    EXPECT_FALSE(reg.clsAdmission.OpenAdmission("9999"));
    EXPECT_FALSE(reg.clsAdmission.Found);
    EXPECT_TRUE(reg.clsAdmission.IDNumber.isEmpty());

    ASSERT_TRUE(reg.clsOutPatient.OpenOutPatient("501B"));
    EXPECT_EQ(reg.clsOutPatient.HospitalNumber, "H2");
    EXPECT_EQ(reg.clsOutPatient.Patient.FirstName, "BEN");
    EXPECT_EQ(reg.clsOutPatient.Account.Company, "SAMPLE HMO");
    // 1001 exists as an admission, and the out-patient record must not find it.
    EXPECT_FALSE(reg.clsOutPatient.OpenOutPatient("1001"));
}

TEST_P(PatientRegistryTest, PatientListsOfTheMainWindow)
{
    ClaimLibrary lib(&conn());
    // 1001 has a real discharge date and drops out; 1002 with the 1900 date and 1003 with NULL
    // both count as confined.
    db::Recordset confined = lib.ListConfinedPatients("");
    ASSERT_EQ(confined.fieldCount(), 5);
    ASSERT_EQ(confined.RecordCount(), 2);
    EXPECT_EQ(confined.valueAt(0, 4).toString(), "1002");
    EXPECT_EQ(confined.valueAt(0, 0).toString(), "CRUZ, ANA X");
    EXPECT_EQ(confined.valueAt(1, 4).toString(), "1003");
    // The search text is tried on names in either case and on admission numbers too: "rey" finds
    // REYES, "100" finds 1002 and 1003.
    EXPECT_EQ(lib.ListConfinedPatients("rey").RecordCount(), 1);
    EXPECT_EQ(lib.ListConfinedPatients("100").RecordCount(), 2);
    EXPECT_EQ(lib.ListConfinedPatients("ZZZ").RecordCount(), 0);

    db::Recordset out = lib.ListOutPatients("501B", 1, 1);
    ASSERT_EQ(out.RecordCount(), 1);
    EXPECT_EQ(out.valueAt(0, 1).toString(), "501B");
    // The second argument chooses the period: 1 gives 501B of this morning, 2 gives 400B, closed
    // in January. The third narrows by sex, and 3 leaves ANA's visit.
    EXPECT_EQ(lib.ListOutPatients("", 1, 1).RecordCount(), 1);  // current: today's visit
    EXPECT_EQ(lib.ListOutPatients("", 2, 1).RecordCount(), 1);  // past
    EXPECT_EQ(lib.ListOutPatients("", 0, 3).RecordCount(), 1);  // female only
    EXPECT_EQ(lib.ListOutPatients("", 0, 1).valueAt(0, 3).toString(), "03/11/1990");

    // Neither the 1900 date nor NULL may pass for a discharge, which leaves 1001 alone.
    db::Recordset discharged = lib.ListDischargedPatients("", 1);
    ASSERT_EQ(discharged.RecordCount(), 1);
    EXPECT_EQ(discharged.valueAt(0, 2).toString(), "H1");
    EXPECT_EQ(discharged.valueAt(0, 3).toString(), "1001");
    EXPECT_EQ(lib.ListDischargedPatients("", 2).RecordCount(), 0);

    // H1 also has the visit 400B; a count of two shows that this list holds admissions and not
    // visits.
    db::Recordset stays = lib.ListPatientConfinements("H1");
    ASSERT_EQ(stays.RecordCount(), 2);
    EXPECT_EQ(stays.valueAt(0, 3).toString(), "1002"); // latest first
    EXPECT_EQ(stays.valueAt(1, 1).toString(), "03/05/2024");
}

INSTANTIATE_DB_TEST(PatientRegistryTest);

} // namespace
