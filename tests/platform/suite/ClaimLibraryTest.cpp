/*
 * Saves claims through ClaimLibrary, opens them again and compares the result with what plain SQL
 * reads from the same tables. Most claim tests start from one complete claim built by fill, then
 * reopen it, often with a second ClaimLibrary, so that the values must come from the database and
 * not from memory. Others change rows behind the object's back, spoil one value before saving or
 * drop a table, to show what Save writes, refuses or undoes. Two smaller fixtures further down
 * cover the summing of bill lines into charge categories and the discharge date, which is held as
 * text.
 */
#include "platform/suite/ClaimLibrary.h"
#include "support/TestDatabase.h"

#include <functional>

using suite::ClaimLibrary;
using testing_support::DbTest;
using namespace shared::money_literals;

namespace {

// Seeds one zip code, one employer (E1) and one member (M1). The claim that fill builds names a
// different member and employer, M2 and E2, so saving it has to add both to their master tables.
class ClaimLibraryTest : public DbTest {
protected:
    // The base class must run first, since it provides the connection used below.
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the inserts would still run in a skipped test.
        if (IsSkipped())
            return;
        // The claim holds only the zip code 1200. The place name the tests expect, MAKATI CITY,
        // can come only from this row.
        conn().execute("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place) VALUES ('1200', 'MAKATI CITY')");
        conn().execute("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES ('E1', 'ACME', 'MAKATI')");
        // The member is tied to E1, which is how opening M1 later also brings in the employer's
        // name, ACME.
        conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, EmployerNum) "
                       "VALUES ('M1', '1', 'SANTOS', 'JUAN', 'R', 'E1')");
    }

    // A claim with every sub-object filled.
    void fill(ClaimLibrary &c)
    {
        // Tests that open or count claim 1001 by direct SQL rely on this number, so a change here
        // has to be carried into their statements.
        c.IdNum = "1001";
        c.HospNum = "H1";
        c.PatientLastName = "DELA CRUZ";
        c.PatientFirstName = "ANA";
        c.PatientMiddleName = "B";
        c.PatientStreet = "1 RIZAL ST";
        c.PatientBarangay = "POBLACION";
        c.PatientZipCode = "1200";
        c.PatientAge = "34";
        c.PatientSex = "F";
        c.Relationship = "S";
        c.Condition = "D";
        c.CaseType = "I";
        c.IsPTB = true;
        c.AdmissionDateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30, 0));
        // The discharge is text, unlike the admission, and is given here in 12-hour form. Saved
        // and reopened it reads 03/05/2024 14:15:00, so the text that comes back need not be the
        // text that was set.
        c.DischargeDateTime = "03/05/2024 2:15:00 PM";
        // Neither M2 nor E2 is among the seeded rows. A test that finds them after Save has shown
        // that the master rows were inserted.
        c.Member.MemberNumber = "M2";
        c.Member.MemberType = "2";
        c.Member.LastName = "DELA CRUZ";
        c.Member.FirstName = "PEDRO";
        c.Member.MiddleName = "C";
        c.Member.Street = "1 RIZAL ST";
        c.Member.Barangay = "POBLACION";
        c.Member.ZipCode = "1200";
        c.Member.BirthDate = QDate(1980, 6, 15);
        c.Member.Employer.EmployerNumber = "E2";
        c.Member.Employer.Name = "NEW EMPLOYER";
        c.Member.Employer.Address = "PASIG";
        c.Diagnosis.AdmissionDiagnosis = "FEVER";
        // The first argument is the line number, which is stored as DiagID and comes back as
        // Index.
        c.Diagnosis.FinalDiagnoses.Add(1, "DENGUE FEVER", "A90");
        c.Diagnosis.FinalDiagnoses.Add(2, "UTI", "N39.0");
        // Physicians take the name before the code, while surgeons and anesthesiologists below
        // take the code before the name. The three fees are actual, PhilHealth's and the
        // patient's, and they add up: 600 + 400.50 = 1000.50.
        c.Doctors.Physicians.Add(1, "DOC ONE", "D001", "CONSULT", QDateTime(QDate(2024, 3, 2), QTime()), 1000.50_php, 600_php, 400.50_php, "ACC1", "12/31/2030");
        c.Doctors.Surgeons.Add(1, "D002", "DOC TWO", "APPENDECTOMY", QDateTime(QDate(2024, 3, 3), QTime()), 5000_php, 3000_php, 2000_php, "ACC2", "");
        c.Doctors.Anesthesiologists.Add(1, "D003", "DOC THREE", "GA", QDateTime(QDate(2024, 3, 3), QTime()), 2000_php, 1500_php, 500_php, "", "");
        // Three groups of five: the hospital's claim, the patient's claim and the actual charges,
        // each in the order room and board, drugs, x-ray/laboratory/others, operating room,
        // outside. Every value differs, so two swapped columns would show; 11.11 also checks that
        // centavos survive.
        c.Amounts.Charges.SetAmounts(1_php, 2_php, 3_php, 4_php, 5_php, 6_php, 7_php, 8_php, 9_php, 10_php, 11.11_php, 12_php, 13_php, 14_php,
                                     15_php);
        c.Audit.User.EmployeeCode = "EMP1";
    }

    // A table name cannot be bound as a parameter, so it is pasted into the statement. Pass only
    // literals from the tests.
    int rows(const char *table) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt(); }
};

// The hospital on the claim forms before the all-case-rate ones, where row e (what was bought or
// done outside) is a line of the charges read as stored (on the all-case-rate forms it is the
// purchases made outside, with no PhilHealth part).
void olderForms(db::Connection &c)
{
    // Any existing hospital row goes first, so the row inserted below is the only one from which
    // the forms' dates can be read.
    c.execute("DELETE FROM Medicare..tbMedHospital");
    // Both dates lie in 2099, far beyond the 2024 dates that fill gives, so neither newer set of
    // forms has begun for such a claim.
    c.execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
              {QDateTime(QDate(2099, 1, 1), QTime(0, 0)), QDateTime(QDate(2099, 1, 1), QTime(0, 0))});
}

TEST_P(ClaimLibraryTest, EverySubObjectRoundTripsThroughAFreshObject)
{
    // Has to come before the claim is read back, because the outside amount of 5 checked below is
    // read as stored only on the older forms.
    olderForms(conn());
    {
        // The inner block ends this object's life before the reading starts, so nothing checked
        // afterwards can come from its memory.
        ClaimLibrary c(&conn());
        // A number that is not on file answers false, yet the same object can then be filled and
        // saved as a new claim.
        EXPECT_FALSE(c.Open("1001"));
        fill(c);
        c.Save();
    }
    ClaimLibrary c(&conn());
    ASSERT_TRUE(c.Open("1001"));
    EXPECT_EQ(c.HospNum, "H1");
    EXPECT_EQ(c.PatientName(), "DELA CRUZ, ANA B");
    EXPECT_EQ(c.PatientPlace(), "MAKATI CITY");
    EXPECT_EQ(c.PatientAge, "34");
    EXPECT_EQ(c.PatientSex, "F");
    EXPECT_EQ(c.Relationship, "S");
    EXPECT_EQ(c.Condition, "D");
    EXPECT_EQ(c.CaseType, "I");
    EXPECT_TRUE(c.IsPTB);
    EXPECT_EQ(c.AdmissionDateTime, QDateTime(QDate(2024, 3, 1), QTime(8, 30, 0)));
    // Set as 2:15:00 PM, read back in 24-hour form with two-digit month and day.
    EXPECT_EQ(c.DischargeDateTime, "03/05/2024 14:15:00");
    EXPECT_EQ(c.DischargeTime(), "14:15:00");
    EXPECT_TRUE(c.ClaimDate().isValid());
    // 1900-01-01 is the date an unsaved claim answers, so being valid is not enough: the date must
    // also lie after it.
    EXPECT_GT(c.ClaimDate(), QDate(1900, 1, 1));

    EXPECT_EQ(c.Member.MemberNumber, "M2");
    EXPECT_EQ(c.Member.MemberType, "2");
    EXPECT_EQ(c.Member.FullName(), "DELA CRUZ, PEDRO C");
    EXPECT_EQ(c.Member.Place(), "MAKATI CITY");
    EXPECT_EQ(c.Member.BirthDate, QDate(1980, 6, 15));
    EXPECT_EQ(c.Member.Employer.EmployerNumber, "E2");
    EXPECT_EQ(c.Member.Employer.Name, "NEW EMPLOYER");
    EXPECT_EQ(c.Member.Employer.Address, "PASIG");

    EXPECT_EQ(c.Diagnosis.AdmissionDiagnosis, "FEVER");
    ASSERT_EQ(c.Diagnosis.FinalDiagnoses.Count(), 2);
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Item(2).Diagnosis, "UTI");
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Item(2).IcdCode, "N39.0");
    // Item counts from 1. Index is the stored line number, which equals the position here only
    // because no line was left out.
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Item(2).Index, 2);

    ASSERT_EQ(c.Doctors.Physicians.Count(), 1);
    const auto &p = c.Doctors.Physicians.Item(1);
    EXPECT_EQ(p.DoctorCode, "D001");
    EXPECT_EQ(p.DoctorName, "DOC ONE");
    EXPECT_EQ(p.ActualFee, 1000.50_php);
    EXPECT_EQ(p.PatientFee, 400.50_php);
    EXPECT_EQ(p.DatePerformed.date(), QDate(2024, 3, 2));
    EXPECT_EQ(p.DoctorAttributeB, "12/31/2030");
    ASSERT_EQ(c.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(c.Doctors.Surgeons.Item(1).ServicesPerformed, "APPENDECTOMY");
    ASSERT_EQ(c.Doctors.Anesthesiologists.Count(), 1);
    EXPECT_EQ(c.Doctors.Anesthesiologists.Item(1).PhilHealthFee, 1500_php);

    const auto &ch = c.Amounts.Charges;
    EXPECT_EQ(ch.HospitalClaimRoomBoard, 1_php);
    // Row e, the fifth amount given to SetAmounts. This is the line that depends on olderForms.
    EXPECT_EQ(ch.HospitalClaimOutside, 5_php);
    EXPECT_EQ(ch.PatientClaimRoomBoard, 6_php);
    EXPECT_EQ(ch.ActualRoomBoard, 11.11_php);
    EXPECT_EQ(ch.ActualOutside, 15_php);

    // What Save stored is what direct statements read.
    EXPECT_EQ(conn().scalar("SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "2");
    EXPECT_EQ(conn().scalar("SELECT UserID FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "EMP1");
    EXPECT_EQ(conn().scalar("SELECT DiagID FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND ICDCode = 'A90'").toString(), "1");
    // All three roles share one table and are told apart by DocType, which begins with S for
    // surgeons.
    EXPECT_EQ(conn().scalar("SELECT DocType FROM Medicare..tbMedDoctors WHERE IDNum = '1001' AND DocCode = 'D002'").toString(), "S");
    // MedOR holds the hospital's claim for the operating room, the fourth amount that fill sets.
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT MedOR FROM Medicare..tbMedClaim WHERE IDNum = '1001'").toDouble(), 4);
    EXPECT_EQ(conn().scalar("SELECT EmployerName FROM Medicare..tbMedEmployer WHERE EmployerNum = 'E2'").toString(), "NEW EMPLOYER");
    // The relationship is also kept per claim and member in a table of its own, so Save has to
    // write it there under M2.
    EXPECT_EQ(conn().scalar("SELECT Relationship FROM Medicare..tbMedRelationship WHERE IDNum = '1001' AND MemberNumber = 'M2'").toString(), "S");
}

// The same object is opened again after its rows were changed by SQL, so Open must replace what
// the object still holds from fill and Save.
TEST_P(ClaimLibraryTest, DirectChangesShowAtTheNextOpen)
{
    ClaimLibrary c(&conn());
    fill(c);
    c.Save();
    conn().execute("UPDATE Medicare..tbMedPatient SET isDenied = 1, isRefunded = 1, RefundDate = ? WHERE IDNum = '1001'", {QDate(2024, 6, 1)});
    // The second payment is inserted before the first. Item(1) being OR1 below shows that the list
    // does not follow the order of insertion.
    conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', 2, 'OR2', ?, 100, 5)",
                   {QDate(2024, 5, 2)});
    conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', 1, 'OR1', ?, 200, 10)",
                   {QDate(2024, 5, 1)});
    conn().execute("UPDATE Medicare..tbMedDiagnosis SET Diagnosis = 'SEVERE DENGUE' WHERE IDNum = '1001' AND DiagID = '1'");
    ASSERT_TRUE(c.Open("1001"));
    EXPECT_TRUE(c.IsDenied());
    EXPECT_TRUE(c.IsRefunded());
    EXPECT_EQ(c.RefundDate(), QDate(2024, 6, 1));
    ASSERT_EQ(c.Payments.Items.Count(), 2);
    EXPECT_EQ(c.Payments.Items.Item(1).ORNumber, "OR1");
    EXPECT_EQ(c.Payments.Items.Item(1).DatePaid.date(), QDate(2024, 5, 1));
    // Tax counts towards the total: 200 + 10 for OR1 and 100 + 5 for OR2 make 315.
    EXPECT_EQ(c.Payments.TotalPayments(), 315_php);
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Item(1).Diagnosis, "SEVERE DENGUE");
}

// Guards against needless writes: saving an untouched claim must leave its row as it was, and
// saving a changed one must not disturb what other programs keep in UpdateUserID.
TEST_P(ClaimLibraryTest, OpenThenSaveWithNothingChangedWritesNoRow)
{
    ClaimLibrary c(&conn());
    fill(c);
    c.Save();
    EXPECT_EQ(conn().scalar("SELECT COALESCE(UpdateUserID, '') FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "");
    // Kept to be compared after the second save. An equal date shows that the claim row was not
    // stamped again.
    const QVariant stamp = conn().scalar("SELECT UpdateDate FROM Medicare..tbMedPatient WHERE IDNum = '1001'");
    // MARK stands in for a value written from outside. It has to outlive every save below.
    conn().execute("UPDATE Medicare..tbMedPatient SET UpdateUserID = 'MARK' WHERE IDNum = '1001'");
    conn().execute("UPDATE Medicare..tbMedClaim SET MedOR = 4 WHERE IDNum = '1001'");

    ClaimLibrary again(&conn());
    ASSERT_TRUE(again.Open("1001"));
    // Loading alone must not count as a change, or every claim that was merely looked at would be
    // written back.
    EXPECT_FALSE(again.isModified());
    again.Save();
    EXPECT_EQ(conn().scalar("SELECT UpdateUserID FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "MARK");
    EXPECT_EQ(conn().scalar("SELECT UpdateDate FROM Medicare..tbMedPatient WHERE IDNum = '1001'"), stamp);

    // A change writes its own table only, and stamps the claim row.
    again.Amounts.Charges.HospitalClaimOperatingRoom = 44_php;
    again.Audit.User.EmployeeCode = "EMP2";
    EXPECT_TRUE(again.isModified());
    again.Save();
    EXPECT_EQ(conn().scalar("SELECT UpdateUserID FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "MARK");
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT MedOR FROM Medicare..tbMedClaim WHERE IDNum = '1001'").toDouble(), 44);
    // A change of the claim row leaves UpdateUserID to the purging tag.
    again.CaseType = "C";
    again.Save();
    EXPECT_EQ(conn().scalar("SELECT UpdateUserID FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "MARK");
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "C");
}

// Save has to write every row for the new number although nothing else changed since Open. Writing
// only the differences from the loaded values would leave 1001D without its diagnoses, doctors and
// amounts.
TEST_P(ClaimLibraryTest, ASavedClaimUnderANewNumberIsStoredWhole)
{
    ClaimLibrary c(&conn());
    fill(c);
    c.Save();
    ASSERT_TRUE(c.Open("1001"));
    c.IdNum = "1001D";
    c.Save();
    ClaimLibrary copy(&conn());
    ASSERT_TRUE(copy.Open("1001D"));
    EXPECT_EQ(copy.PatientName(), "DELA CRUZ, ANA B");
    EXPECT_EQ(copy.Diagnosis.FinalDiagnoses.Count(), 2);
    EXPECT_EQ(copy.Doctors.Surgeons.Count(), 1);
    EXPECT_EQ(copy.Amounts.Charges.ActualOutside, 15_php);
    // The original must still be whole, since the new number makes a copy and not a rename.
    // Reusing the object also shows that Open replaces the lists: two diagnoses again, not four.
    ASSERT_TRUE(copy.Open("1001"));
    EXPECT_EQ(copy.Diagnosis.FinalDiagnoses.Count(), 2);
}

TEST_P(ClaimLibraryTest, ListsAppendAndKeepTheirPositions)
{
    ClaimLibrary c(&conn());
    // The failed Open still leaves a usable blank claim: it keeps the number asked for, the 1900
    // placeholder as discharge and empty lists.
    ASSERT_FALSE(c.Open("2001"));
    EXPECT_EQ(c.IdNum, "2001");
    EXPECT_EQ(c.DischargeDateTime, "01/01/1900");
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Count(), 0);
    // Positions start at 1 and a position past the end throws, so callers must check Count first.
    EXPECT_THROW(c.Diagnosis.FinalDiagnoses.Item(1), std::out_of_range);
    // Add hands back the entry in the list itself, so the code set through the reference on the
    // next line shows when Item(1) is read.
    auto &e = c.Diagnosis.FinalDiagnoses.Add(1, "ONE", "");
    e.IcdCode = "A09";
    c.Diagnosis.FinalDiagnoses.Add(2, "", "");
    c.Diagnosis.FinalDiagnoses.Add(3, "THREE", "I10");
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Count(), 3);
    EXPECT_EQ(c.Diagnosis.FinalDiagnoses.Item(1).IcdCode, "A09");
    EXPECT_THROW(c.Diagnosis.FinalDiagnoses.Item(4), std::out_of_range);
    // A second physician without a first: the first stays an empty entry.
    c.Doctors.Physicians.Add(1, "", "", "", suite::unsetClaimDateTime(), 0_php, 0_php, 0_php, "", "");
    c.Doctors.Physicians.Add(2, "DOC", "D001", "", suite::unsetClaimDateTime(), 10_php, 0_php, 0_php, "", "");
    c.Save();

    ClaimLibrary d(&conn());
    ASSERT_TRUE(d.Open("2001"));
    // A line without a diagnosis is not stored; the others keep their line numbers.
    ASSERT_EQ(d.Diagnosis.FinalDiagnoses.Count(), 2);
    EXPECT_EQ(d.Diagnosis.FinalDiagnoses.Item(2).Index, 3);
    EXPECT_EQ(d.Diagnosis.FinalDiagnoses.Item(2).IcdCode, "I10");
    // Doctors behave differently from diagnoses: the empty first physician is still there after
    // reopening, so D001 stays in second place.
    ASSERT_EQ(d.Doctors.Physicians.Count(), 2);
    EXPECT_EQ(d.Doctors.Physicians.Item(1).DoctorCode, "");
    EXPECT_EQ(d.Doctors.Physicians.Item(2).DoctorCode, "D001");
    EXPECT_EQ(d.Doctors.Surgeons.Count(), 0);
    // A not-discharged claim keeps the placeholder.
    EXPECT_EQ(d.DischargeDateTime, "01/01/1900");
    // The placeholder is text only. Converted to a date and time it gives an invalid value, which
    // callers can test, and not the year 1900.
    EXPECT_FALSE(d.dischargeAsDateTime().isValid());
}

// Save is all or nothing. One table is taken away so that storing the claim fails, and the tables
// that remain must then hold no trace of it, the member master included.
TEST_P(ClaimLibraryTest, AFailedSaveLeavesNothingHalfWritten)
{
    conn().execute("DROP TABLE Medicare..tbMedClaim");
    ClaimLibrary c(&conn());
    fill(c);
    EXPECT_THROW(c.Save(), db::Error);
    EXPECT_EQ(rows("Medicare..tbMedPatient"), 0);
    EXPECT_EQ(rows("Medicare..tbMedDiagnosis"), 0);
    EXPECT_EQ(rows("Medicare..tbMedDoctors"), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = 'M2'").toInt(), 0);
    // The claim stays marked as modified, so a later Save still has something to write.
    EXPECT_TRUE(c.isModified());
}

TEST_P(ClaimLibraryTest, WhatTheEntryScreenRefusesIsRefusedHereAndNothingIsStored)
{
    // Each case pairs a change that makes a good claim unacceptable with a piece of the message
    // expected for it.
    struct Case {
        const char *what;
        std::function<void(ClaimLibrary &)> spoil;
        const char *says;
    } cases[] = {
        {"year 10000", [](ClaimLibrary &c) { c.AdmissionDateTime = QDateTime(QDate(10000, 1, 2), QTime(8, 0)); }, "the year 10000 is not a valid year"},
        {"admitted after discharge", [](ClaimLibrary &c) { c.DischargeDateTime = "02/28/2024 2:15:00 PM"; }, "is after the discharge"},
        {"fifth physician",
         [](ClaimLibrary &c) {
             for (int k = 2; k <= 5; ++k)
                 c.Doctors.Physicians.Add(k, "DOC", QStringLiteral("P%1").arg(k), "", {}, 1_php, 1_php, 0_php, "", "");
         },
         "has more than 4 physicians: at most 4 physicians are stored"},
        {"fifth anesthesiologist",
         [](ClaimLibrary &c) {
             // Again four more on top of the one from fill. The code comes before the name here,
             // unlike for physicians.
             for (int k = 2; k <= 5; ++k)
                 c.Doctors.Anesthesiologists.Add(k, QStringLiteral("A%1").arg(k), "DOC", "", {}, 1_php, 1_php, 0_php, "", "");
         },
         "has more than 4 anesthesiologists"},
    };
    for (const Case &k : cases) {
        // A new claim for every case, so that only the one spoiled value can be the reason for the
        // refusal.
        ClaimLibrary c(&conn());
        fill(c);
        k.spoil(c);
        try {
            c.Save();
            // Reached only when Save did not throw. The try block takes the place of EXPECT_THROW
            // because the message has to be read as well.
            ADD_FAILURE() << k.what << " was stored";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(k.says))) << k.what << ": " << e.message().toStdString();
        }
        // A refusal must leave the tables empty, which also keeps one case from influencing the
        // next.
        EXPECT_EQ(rows("Medicare..tbMedPatient"), 0) << k.what;
        EXPECT_EQ(rows("Medicare..tbMedDoctors"), 0) << k.what;
    }
    // Four of a role are stored.
    ClaimLibrary c(&conn());
    fill(c);
    // Surgeons 2 to 4 join the one from fill, which makes exactly four, the most that a role may
    // hold.
    for (int k = 2; k <= 4; ++k)
        c.Doctors.Surgeons.Add(k, QStringLiteral("S%1").arg(k), "DOC", "", {}, 1_php, 1_php, 0_php, "", "");
    c.Save();
    // The pattern counts all surgeons, whatever follows the S in their DocType.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE DocType LIKE 'S%'").toInt(), 4);
}

TEST_P(ClaimLibraryTest, MemberAndEmployerOpenFromTheirMasters)
{
    ClaimLibrary c(&conn());
    // A miss answers false and leaves the member number empty, so an unknown number is not taken
    // over as if it were on file.
    EXPECT_FALSE(c.Member.Open("NOPE"));
    EXPECT_TRUE(c.Member.MemberNumber.isEmpty());
    // M1 is on file with type 1. The type set on the claim before opening has to win, so it is
    // still 3 afterwards.
    c.Member.MemberType = "3";
    ASSERT_TRUE(c.Member.Open("M1"));
    EXPECT_EQ(c.Member.FullName(), "SANTOS, JUAN R");
    EXPECT_EQ(c.Member.MemberType, "3");
    EXPECT_EQ(c.Member.Employer.Name, "ACME");
    // A failed employer lookup keeps the employer that was loaded, in contrast to a claim's own
    // Open, which starts blank on a miss.
    EXPECT_FALSE(c.Member.Employer.Open("E9"));
    EXPECT_EQ(c.Member.Employer.Name, "ACME");
}

TEST_P(ClaimLibraryTest, ComputationSavesAndOpens)
{
    ClaimLibrary c(&conn());
    auto &comp = c.Amounts.Computation;
    EXPECT_FALSE(comp.Open("3001B"));
    // Twelve amounts in three groups of four: actual, PhilHealth's and the patient's. In each
    // category the last two add up to the first, as in 60 + 140 = 200. The code is passed with a
    // leading blank and must come back as 44950.
    ASSERT_TRUE(comp.Save("3001B", "H3", 0_php, 100_php, 200_php, 300_php, 0_php, 50_php, 60_php, 70_php, 0_php, 50_php, 140_php, 230_php, "EMP1", 1,
                          2, 12.5, " 44950", true));
    ClaimLibrary fresh(&conn());
    // The computation opens by its number alone; no claim 3001B was ever saved.
    ASSERT_TRUE(fresh.Amounts.Computation.Open("3001B"));
    EXPECT_EQ(fresh.Amounts.Computation.PhilHealthOperatingRoom, 70_php);
    EXPECT_EQ(fresh.Amounts.Computation.PatientXrayLabOthers, 140_php);
    // The four PhilHealth amounts: 0 + 50 + 60 + 70 = 180.
    EXPECT_EQ(fresh.Amounts.Computation.TotalHospitalClaim(), 180_php);
    EXPECT_DOUBLE_EQ(fresh.Amounts.Computation.Ruv, 12.5);
    EXPECT_EQ(fresh.Amounts.Computation.RvsCode, "44950");
    EXPECT_EQ(conn().scalar("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = '3001B'").toString(), "EMP1");
}

// Sends fifteen awkward amounts through the claim and twelve of them through its computation, then
// compares whole centavos. Literals with a third decimal, such as 2.675, are compared with the
// Money value they became, so no particular rounding is asked for.
TEST_P(ClaimLibraryTest, EveryAmountReopensToTheCentavo)
{
    olderForms(conn());
    // Sums that binary fractions miss, amounts near the largest a claim can carry, negatives
    // (refunds, corrections) and single centavos.
    const shared::Money amounts[15] = {0.1_php + 0.2_php, 1234.565_php, 9'999'999'999.99_php, -0.01_php, -1234.50_php,
                                       0.01_php,          2.675_php,    1.005_php,            80.03_php, 123456789.12_php,
                                       -9'999'999'999.99_php, 0.7_php + 0.1_php, 4.35_php, 0.29_php, 1e6_php};
    {
        ClaimLibrary c(&conn());
        fill(c);
        auto &ch = c.Amounts.Charges;
        // Must keep the order of the array, since the reading side below lists the fields in the
        // same order and compares index by index.
        ch.SetAmounts(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5], amounts[6], amounts[7], amounts[8],
                      amounts[9], amounts[10], amounts[11], amounts[12], amounts[13], amounts[14]);
        // Item gives access to the stored entry, so the fees that fill set are overwritten in
        // place.
        c.Doctors.Physicians.Item(1).ActualFee = 9'999'999'999.99_php;
        c.Doctors.Physicians.Item(1).PhilHealthFee = 0.1_php + 0.2_php;
        // the patient's share is the rest of the actual fee, as every form reads a line
        c.Doctors.Physicians.Item(1).PatientFee = 9'999'999'999.69_php;
        c.Save();
        // The computation of the same four categories (claim form 2's rows a to d of a computed
        // claim are its computation's): actual, PhilHealth's and the patient's.
        ASSERT_TRUE(c.Amounts.Computation.Save("1001", "H1", amounts[10], amounts[11], amounts[12], amounts[13], amounts[0], amounts[1], amounts[2],
                                               amounts[3], amounts[5], amounts[6], amounts[7], amounts[8], "EMP1", 0, 1, 0, "", true));
    }
    ClaimLibrary c(&conn());
    ASSERT_TRUE(c.Open("1001"));
    const auto &ch = c.Amounts.Charges;
    // The same fifteen fields in the order of SetAmounts, so back[i] belongs to amounts[i].
    const shared::Money back[15] = {ch.HospitalClaimRoomBoard,    ch.HospitalClaimDrugs,   ch.HospitalClaimXrayLabOthers, ch.HospitalClaimOperatingRoom,
                                    ch.HospitalClaimOutside,      ch.PatientClaimRoomBoard, ch.PatientClaimDrugs,         ch.PatientClaimXrayLabOthers,
                                    ch.PatientClaimOperatingRoom, ch.PatientClaimOutside,  ch.ActualRoomBoard,            ch.ActualDrugs,
                                    ch.ActualXrayLabOthers,       ch.ActualOperatingRoom,  ch.ActualOutside};
    // Comparing whole centavos leaves no tolerance in which a lost centavo could hide.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(back[i].centavos(), amounts[i].centavos()) << "amount " << i;
    EXPECT_EQ(ch.TotalHospitalClaim(), amounts[0] + amounts[1] + amounts[2] + amounts[3] + amounts[4]);
    const auto &p = c.Doctors.Physicians.Item(1);
    EXPECT_EQ(p.ActualFee, 9'999'999'999.99_php);
    EXPECT_EQ(p.PhilHealthFee, 0.30_php);
    EXPECT_EQ(p.PatientFee, 9'999'999'999.69_php);
    // Not opened separately: opening the claim has loaded its computation too.
    const auto &comp = c.Amounts.Computation;
    const shared::Money computed[12] = {comp.ActualRoomBoard,     comp.ActualDrugs,          comp.ActualXrayLabOthers,  comp.ActualOperatingRoom,
                                        comp.PhilHealthRoomBoard, comp.PhilHealthDrugs,      comp.PhilHealthXrayLabOthers, comp.PhilHealthOperatingRoom,
                                        comp.PatientRoomBoard,    comp.PatientDrugs,         comp.PatientXrayLabOthers, comp.PatientOperatingRoom};
    // Maps each computation field to the amount it was saved from: actual 10 to 13, PhilHealth's 0
    // to 3, the patient's 5 to 8. Indexes 4, 9 and 14 are missing because the computation has no
    // outside category. For example computed[4] must equal amounts[0], which is 0.30.
    const int stored[12] = {10, 11, 12, 13, 0, 1, 2, 3, 5, 6, 7, 8};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(computed[i].centavos(), amounts[stored[i]].centavos()) << "computed " << i;
    // Reopened and saved again unchanged, nothing is seen as modified.
    EXPECT_FALSE(c.isModified());
}

TEST_P(ClaimLibraryTest, PrintRecordCountsSavesWithoutMarkingSheetsPrinted)
{
    ClaimLibrary c(&conn());
    fill(c);
    c.Save();
    // Recorded twice under different users: the count adds up to 2, while the name keeps only the
    // last one, EMP2.
    c.RecordClaimFormPrint("1001", "EMP1");
    c.RecordClaimFormPrint("1001", "EMP2");
    EXPECT_EQ(conn().scalar("SELECT Form2PrintCount FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT Form2PrintedBy FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "EMP2");
    // only a sheet that went to the printer marks the claim printed
    EXPECT_FALSE(conn().scalar("SELECT COALESCE(isForm2Printed, 0) FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toBool());
    EXPECT_EQ(conn().scalar("SELECT COALESCE(Form2Printed, '') FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "");
}

INSTANTIATE_DB_TEST(ClaimLibraryTest);

} // namespace

namespace {

class ActualChargesTest : public DbTest {};

// Each bill line goes to a charge category through the PHICCategory of its revenue centre. The
// lines cover two centres in one category, a centre without a row, one without a category and one
// that is left out altogether.
TEST_P(ActualChargesTest, BillLinesSumByTheCategoryOfTheirRevenueCentre)
{
    auto &c = conn();
    // XR has no row and DR no category: both count among the others; MD is a professional fee.
    c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, PHICCategory) VALUES ('RB', '1'), ('PH', '2'), ('CS', '2'), ('LB', '3'), "
              "('OR', '4'), ('MD', '0'), ('DR', NULL)");
    const struct {
        const char *rev;
        shared::Money amount;
    } lines[] = {{"RB", 1000_php},  {"RB", 500.25_php}, {"PH", 0.10_php}, {"PH", 0.20_php}, {"CS", 20_php},
                 {"LB", 150_php},   {"XR", 250_php},    {"DR", 5_php},    {"OR", 4000_php}, {"MD", 9000_php}};
    for (const auto &l : lines)
        c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', ?, ?)", {l.rev, l.amount.toVariant()});
    // A bill in the outpatient table only. It lets the checks below tell which table Compute
    // reads.
    c.execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount) VALUES ('77B', 'LB', 99)");
    ClaimLibrary lib(&c);
    auto &calc = lib.ActualCharges;
    calc.Prepare("1001", "EMP");
    // The last argument picks the source: 1 reads the daily bill, 2 the outpatient one.
    ASSERT_TRUE(calc.Compute("1001", "EMP", 1));
    EXPECT_EQ(calc.RoomBoard, 1500.25_php);
    // PH and CS both map to category 2: 0.10 + 0.20 + 20 = 20.30.
    EXPECT_EQ(calc.Drugs, 20.30_php);
    // LB 150, XR 250 and DR 5 make 405. The 9000 of MD appears in none of the four totals.
    EXPECT_EQ(calc.XrayLabOthers, 405_php);
    EXPECT_EQ(calc.OperatingRoom, 4000_php);
    ASSERT_TRUE(calc.Compute("77B", "EMP", 2));
    EXPECT_EQ(calc.XrayLabOthers, 99_php);
    // The same calculator held 1500.25 a moment ago, so Compute must clear the earlier totals
    // before it adds.
    EXPECT_EQ(calc.RoomBoard, 0_php);
    // 77B has no line in the daily bill, and finding no lines is answered with false.
    EXPECT_FALSE(calc.Compute("77B", "EMP", 1));
}

INSTANTIATE_DB_TEST(ActualChargesTest);

} // namespace

namespace {

class ClaimDatesTest : public DbTest {};

// The discharge is typed as text in several styles. Each must be understood on Save and give the
// same moment when the claim is reopened by another object.
TEST_P(ClaimDatesTest, DischargeTextsReadBackAsTheSameDateAndTime)
{
    // Covers 12-hour and 24-hour times, year-first order, a date alone, which means midnight, and
    // a two-digit year, where 24 is read as 2024.
    const struct {
        const char *text;
        QDateTime expected;
    } cases[] = {
        {"03/05/2024 14:15:00", QDateTime(QDate(2024, 3, 5), QTime(14, 15))},
        {"3/5/2024 2:15:00 PM", QDateTime(QDate(2024, 3, 5), QTime(14, 15))},
        {"2024-03-05 14:15:00", QDateTime(QDate(2024, 3, 5), QTime(14, 15))},
        {"03/05/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"3/5/24 2:15 PM", QDateTime(QDate(2024, 3, 5), QTime(14, 15))},
    };
    for (const auto &c : cases) {
        ClaimLibrary lib(&conn());
        // The answer is ignored on purpose: 9001 is new in the first case and already on file in
        // the later ones.
        lib.Open("9001");
        lib.DischargeDateTime = c.text;
        lib.Save();
        ClaimLibrary back(&conn());
        ASSERT_TRUE(back.Open("9001"));
        EXPECT_EQ(back.dischargeAsDateTime(), c.expected) << c.text;
    }
    ClaimLibrary bad(&conn());
    bad.Open("9002");
    // Text that is no date makes Save throw instead of storing a blank or a guess, and the next
    // check shows that no claim 9002 was left behind.
    bad.DischargeDateTime = "next tuesday";
    EXPECT_THROW(bad.Save(), db::Error);
    EXPECT_FALSE(ClaimLibrary(&conn()).Open("9002"));
    // Without a saved claim the date falls back to 1900-01-01, so callers must treat that day as
    // meaning no date.
    EXPECT_EQ(bad.ClaimDate(), QDate(1900, 1, 1));
}

INSTANTIATE_DB_TEST(ClaimDatesTest);

} // namespace
