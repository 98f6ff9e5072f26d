/*
 * Looks up doctors, zip codes, members, employers, diagnosis and procedure codes, companies and
 * membership types through the suite's shared library objects, and drives their picker dialogs
 * without a user. A lookup leaves its result in the shared object, where the next calls read it,
 * so every test resets the libraries and points them at its own connection. Pickers are answered
 * by a responder installed beforehand, which may type a search, notes the rows shown and chooses
 * one or none. The later tests cover reference items, the hospital's profile and the message a
 * picker shows for an empty list.
 */
#include "platform/suite/PickerDialog.h"
#include "platform/suite/Suite.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace suite;
using testing_support::DbTest;
using namespace shared::money_literals;

namespace {

// Gives the lookups a few rows each, chosen in pairs that differ in one respect, such as an active
// and an inactive diagnosis, so that a test can tell a filter from a plain listing.
class LookupLibrariesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp does not end this function, so it has to stop here before it
        // touches the connection.
        if (IsSkipped())
            return;
        // The libraries are shared by all tests. Resetting comes before the connection is set, so
        // that nothing found by an earlier test remains.
        resetLibraries();
        libraries().useConnection(&conn());
        auto &c = conn();
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, PHICExpireDate) "
                  "VALUES ('D001', 'DELA CRUZ', 'ANTONIO', 'M.', 'SURGERY', '1100-1', ?)",
                  {QDate(2030, 12, 31)});
        c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('D002', 'RAMOS', 'CARMEN')");
        c.execute("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place, Province) VALUES ('1200', 'MAKATI CITY', 'METRO MANILA')");
        c.execute("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place, Province) VALUES ('6000', 'CEBU CITY', 'CEBU')");
        c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES ('M1', '1', 'SANTOS', 'JUAN')");
        c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES ('M2', '2', 'SANTIAGO', 'ROSA')");
        c.execute("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName) VALUES ('E1', 'ACME TRADING')");
        c.execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, Status) VALUES ('A90', 'Dengue fever', 'A')");
        c.execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, Status) VALUES ('A91', 'Dengue haemorrhagic fever', 'I')");
        c.execute("INSERT INTO Medicare..tbMedRVS (Node_Key, Description, Unit) VALUES ('44950', 'Appendectomy', 60)");
        // Carries a NewUnit beside Unit, which 44950 does not, so the two rows show which of the
        // values is used.
        c.execute("INSERT INTO Medicare..tbMedRVS (Node_Key, Description, Unit, NewUnit) VALUES ('47562', 'Cholecystectomy', 100, 110)");
        c.execute("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES ('C1', 'SAMPLE HMO')");
    }
    // The responder captures this fixture, so it must be removed before the fixture is destroyed.
    // The libraries are reset before the base class tears down the connection they were given.
    void TearDown() override
    {
        PickerDialog::setAutoResponder({});
        resetLibraries();
        DbTest::TearDown();
    }
    // Answers the next picker by choosing the row whose first column is `key` (or cancelling),
    // after typing `typed` into its search box when given; records what the picker listed.
    void answerPicker(const QString &key, const QString &typed = {})
    {
        // The responder stays installed until it is replaced, so one call can answer several
        // pickers in a row.
        PickerDialog::setAutoResponder([this, key, typed](PickerDialog &p) {
            // The test is for null, not empty: leaving the argument out types nothing, while an
            // empty string would be typed as a search.
            if (!typed.isNull())
                p.setSearchText(typed);
            // Filled after the search text is set, so it holds the rows left by the search and not
            // the whole list.
            listed.clear();
            for (int r = 0; r < p.list()->rowCount(); ++r)
                listed << p.list()->item(r, 0)->text();
            // A key that is not listed gives -1 and no row is chosen. Tests pass a key such as
            // none to cancel the picker.
            const int row = listed.indexOf(key);
            if (row >= 0)
                p.chooseRow(row);
        });
    }
    // First-column values of the last picker shown, in display order. Tests compare it as a whole,
    // so sorting matters too.
    QStringList listed;
};

TEST_P(LookupLibrariesTest, ConnectAnswersWhetherTheTablesAreThere)
{
    EXPECT_TRUE(ClaimLib().Connect(conn().ConnectionString()));
    EXPECT_TRUE(DoctorLib().Connect(conn().ConnectionString()));
    EXPECT_TRUE(PatientInfo().OpenConnection(conn().ConnectionString()));
    EXPECT_NE(PatientInfo().ActiveConnection(), nullptr);
    // The connection itself still works. Only the missing table can make the next Connect answer
    // false.
    conn().execute("DROP TABLE Medicare..tbMedZipCode");
    EXPECT_FALSE(PostalCodeLib().Connect(conn().ConnectionString()));
    // A server that cannot be reached must also end in a plain false and not in an exception.
    EXPECT_FALSE(RvsLib().Connect(QStringLiteral("postgresql://nobody@/nodb?host=/nonexistent")));
}

TEST_P(LookupLibrariesTest, DoctorFoundAndNotFound)
{
    // Blanks around the code and its lower case are both forgiven, and DoctorCode then gives the
    // code as it is on file.
    ASSERT_TRUE(DoctorLib().FindDoctor(" d001 "));
    EXPECT_EQ(DoctorLib().DoctorCode(), "D001");
    EXPECT_EQ(DoctorLib().DoctorName(), "DELA CRUZ, ANTONIO M.");
    EXPECT_EQ(DoctorLib().DoctorAttributeA(), "1100-1");
    EXPECT_EQ(DoctorLib().DoctorAttributeB(), "12/31/2030");
    EXPECT_FALSE(DoctorLib().FindDoctor("D999"));
    // A miss clears the doctor found before, so a caller that ignores the answer cannot print the
    // previous name.
    EXPECT_TRUE(DoctorLib().DoctorName().isEmpty());
    EXPECT_FALSE(DoctorLib().FindDoctor(""));

    answerPicker("D002");
    // RA matches RAMOS only, so the picker opens with a single row.
    EXPECT_EQ(DoctorListLib().PickDoctor("RA"), "D002");
    EXPECT_EQ(listed, QStringList{"D002"});
    answerPicker("none");
    // Cancelling gives an empty code. An empty search lists both doctors.
    EXPECT_EQ(DoctorListLib().PickDoctor(""), "");
    EXPECT_EQ(listed, (QStringList{"D001", "D002"}));
}

// A doctor's code names its doctor whatever the case of its letters, every letter folded as the
// program folds it on both databases (SQLite's UPPER leaves "ñ" as it is); a code the file holds
// as typed is that one, though another differs only in case.
TEST_P(LookupLibrariesTest, DoctorCodesMatchInTheProgramsCaseFolding)
{
    // d003 and D003 differ only in case, so each must find itself before folding is tried. The
    // names with ñ need a folding that goes beyond ASCII.
    conn().execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('PEÑA1', 'PEÑA', 'ROSA'), ('d003', 'SY', 'LEE'), "
                   "('D003', 'SY', 'MAE')");
    struct Case {
        const char *typed, *filed;
    } cases[] = {{"peña1", "PEÑA1"}, {" Peña1 ", "PEÑA1"}, {"D003", "D003"}, {"d003", "d003"}, {"d001", "D001"}, {"D00", ""}, {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(suite::DoctorLibrary::fileCode(conn(), QString::fromUtf8(c.typed)), QString::fromUtf8(c.filed));
        // An empty filed code means that no doctor is expected. D00 is such a case: the start of a
        // code is not enough.
        EXPECT_EQ(DoctorLib().FindDoctor(QString::fromUtf8(c.typed)), *c.filed != 0);
        EXPECT_EQ(DoctorLib().DoctorCode(), QString::fromUtf8(c.filed));
    }
}

TEST_P(LookupLibrariesTest, ZipCodesMembersEmployers)
{
    // The trailing blank is ignored, as it is for doctors.
    ASSERT_TRUE(PostalCodeLib().FindZipCode("6000 "));
    EXPECT_EQ(PostalCodeLib().Place(), "CEBU CITY");
    EXPECT_FALSE(PostalCodeLib().FindZipCode("9999"));
    EXPECT_TRUE(PostalCodeLib().Place().isEmpty());
    answerPicker("1200", "makati");
    EXPECT_EQ(PostalCodeListLib().PickZipCode(""), "1200");
    EXPECT_EQ(listed, QStringList{"1200"});

    // The member picker lists the members of the type given; "0" lists all.
    answerPicker("M2");
    // M2 is of type 2 and so is not offered among type 1. The responder finds no such row and the
    // pick comes back empty.
    EXPECT_EQ(MemberListLib().PickMember("", "1"), "");
    EXPECT_EQ(listed, QStringList{"M1"});
    EXPECT_EQ(MemberListLib().PickMember("SANT", "0"), "M2");
    // The order is by name and not by number: SANTIAGO (M2) comes before SANTOS (M1).
    EXPECT_EQ(listed, (QStringList{"M2", "M1"}));
    answerPicker("E1", "acme");
    EXPECT_EQ(EmployerListLib().PickEmployer(), "E1");
}

TEST_P(LookupLibrariesTest, IcdRvsAndCompanyCodes)
{
    // With interaction off a bad or empty code is simply answered with false. No search is opened.
    IcdSearch().setInteractive(false);
    ASSERT_TRUE(IcdSearch().ValidateICDCode("a90"));
    EXPECT_EQ(IcdSearch().clsICD().ICDCode, "A90");
    EXPECT_EQ(IcdSearch().clsICD().Description, "Dengue fever");
    EXPECT_FALSE(IcdSearch().ValidateICDCode("A91")); // inactive
    EXPECT_FALSE(IcdSearch().ValidateICDCode(""));
    // An empty code opens the search; the clerk's choice is the answer.
    IcdSearch().setInteractive(true);
    answerPicker("A90", "dengue");
    ASSERT_TRUE(IcdSearch().ValidateICDCode("", "Diagnosis"));
    EXPECT_EQ(IcdSearch().clsICD().ICDCode, "A90");
    // Both dengue codes match the text, but the inactive A91 is not listed.
    EXPECT_EQ(listed, QStringList{"A90"});

    ASSERT_TRUE(RvsLib().FindRvs("44950"));
    // This procedure has no NewUnit, so its Unit of 60 counts.
    EXPECT_DOUBLE_EQ(RvsLib().Ruv(), 60);
    ASSERT_TRUE(RvsLib().FindRvs("47562"));
    EXPECT_DOUBLE_EQ(RvsLib().Ruv(), 110); // the current unit value
    EXPECT_FALSE(RvsLib().FindRvs("00000"));
    answerPicker("44950", "append");
    ASSERT_TRUE(RvsLib().PickRvs());
    EXPECT_EQ(RvsLib().RvsCode(), "44950");
    answerPicker("none");
    EXPECT_FALSE(RvsLib().PickRvs());

    // A known code is accepted as it stands. The empty code further down has to go through the
    // picker.
    ASSERT_TRUE(CodeSearch().SearchListing("C1", 3));
    EXPECT_EQ(CodeSearch().CompanyRecord.CompanyName, "SAMPLE HMO");
    answerPicker("C1", "hmo");
    ASSERT_TRUE(CodeSearch().SearchListing("", 3));
    EXPECT_EQ(CodeSearch().CompanyRecord.AccountNumber, "C1");
    // With the search switched off an unknown code is refused outright. The responder set above
    // would still choose C1 if a picker opened.
    CodeSearch().SearchMode = false;
    EXPECT_FALSE(CodeSearch().SearchListing("nope", 3));
}

TEST_P(LookupLibrariesTest, MembershipTypesAndTheirCeilings)
{
    auto &c = conn();
    c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the test's own two types
    c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2) VALUES (1, 'SSS', 'TO A', 'ADDR A')");
    c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2) VALUES (2, 'GSIS', 'TO B', 'ADDR B')");
    // Type 2 gets rates for cases A and D only, leaving two cases without a row; type 1 gets none
    // at all.
    c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) "
              "VALUES (2, 'A', 300, 2700, 1600, 1200)");
    c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, OperatingRoom) VALUES (2, 'D', 20000)");
    const MembershipTypeList &types = MembershipTypeLib().Types();
    ASSERT_EQ(types.Count(), 2);
    EXPECT_EQ(types.Item(2).TypeName, "GSIS");
    EXPECT_EQ(types.Item(2).TypeCode, 2);
    ASSERT_TRUE(MembershipTypeLib().OpenType(" 2"));
    EXPECT_EQ(MembershipTypeLib().TypeName(), "GSIS");
    EXPECT_EQ(MembershipTypeLib().TransmittalAddress1(), "TO B");
    EXPECT_EQ(MembershipTypeLib().TransmittalAddress2(), "ADDR B");
    EXPECT_EQ(MembershipTypeLib().OrdinaryRates().DrugsCeiling, 2700_php);
    // No rate row exists for this case, so its ceiling reads as zero, not as an error.
    EXPECT_EQ(MembershipTypeLib().IntensiveRates().DrugsCeiling, 0_php);
    // Two rows are stored, yet the list has four places, one per case, so that D is found at
    // position 4 even though the cases before it are not all filled.
    ASSERT_EQ(MembershipTypeLib().OperatingRoomRates().Count(), 4);
    EXPECT_EQ(MembershipTypeLib().OperatingRoomRates().Item(4).Amount, 20000_php);
    ASSERT_TRUE(MembershipTypeLib().OpenType("1"));
    EXPECT_EQ(MembershipTypeLib().OperatingRoomRates().Count(), 0);
    // Zero, a type not on file, an empty text and a letter are all refused, and each clears the
    // name left by the type opened before.
    for (const char *bad : {"0", "3", "", "x"}) {
        EXPECT_FALSE(MembershipTypeLib().OpenType(bad)) << bad;
        EXPECT_TRUE(MembershipTypeLib().TypeName().isEmpty());
    }
}

TEST_P(LookupLibrariesTest, ReferenceFilesMarkCoveredItems)
{
    conn().execute("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES ('LB', 'LB1', 'CBC')");
    conn().execute("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES ('XR', 'XR1', 'CHEST X-RAY')");
    ReferenceItemFile &lab = ReferenceFileLib().ItemFile("LB");
    db::Recordset rs = lab.List("");
    ASSERT_EQ(rs.RecordCount(), 1);
    ASSERT_EQ(rs.fieldCount(), 12);
    // Before any category is set the column is empty.
    EXPECT_EQ(rs.text(2), "");
    // Both calls concern the same item, and the list read afterwards must still show it as a
    // single row, with its categories as X marks in their columns.
    lab.SetCategory("LB1", "3");
    lab.SetCategory("LB1", "A");
    // The search ignores case and matches inside the description: cb finds CBC.
    rs = lab.List("cb");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("M"), "X");
    EXPECT_EQ(rs.text("OT"), "X");
    EXPECT_EQ(rs.text("RB"), "");
    EXPECT_EQ(rs.text("A"), "X");
    // The marks belong to the laboratory item alone. The x-ray section must not pick them up.
    EXPECT_EQ(ReferenceFileLib().ItemFile("XR").List("").text("M"), "");
    EXPECT_EQ(lab.List("zzz").RecordCount(), 0);
}

TEST_P(LookupLibrariesTest, HospitalProfileAndSignatoryStoreAtOnce)
{
    // An update, unlike the two inserts that follow, because it relies on the hospital row being
    // there already.
    conn().execute("UPDATE Medicare..tbMedHospital SET Administrator = 'DR. ADMIN', AdminTitle = 'Director'");
    conn().execute("INSERT INTO Medicare..tbMedHospitalProfile (AccreditationNumber) VALUES ('H-123')");
    conn().execute("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1) VALUES ('SAMPLE HOSPITAL', 'SAMPLE CITY')");
    EXPECT_EQ(ClaimLib().Hospital.HospitalName(), "SAMPLE HOSPITAL");
    EXPECT_EQ(ClaimLib().Hospital.Address(), "SAMPLE CITY");
    EXPECT_EQ(ClaimLib().Hospital.AccreditationNumber(), "H-123");
    EXPECT_EQ(ClaimLib().Signatory.Name(), "DR. ADMIN");
    // The apostrophe would end the text early if the name were pasted into the statement.
    ClaimLib().Hospital.setHospitalName("O'BRIEN GENERAL");
    ClaimLib().Hospital.setAccreditedBeds("100");
    ClaimLib().Signatory.setName("JUAN CRUZ");
    ClaimLib().Signatory.setCapacity("Chief of Hospital");
    // No Save was called. A new object can see the changes only because each setter wrote its
    // value at once.
    ClaimLibrary fresh(&conn());
    EXPECT_EQ(fresh.Hospital.HospitalName(), "O'BRIEN GENERAL");
    EXPECT_EQ(fresh.Hospital.AccreditedBeds(), "100");
    EXPECT_EQ(fresh.Signatory.Name(), "JUAN CRUZ");
    EXPECT_EQ(fresh.Signatory.Capacity(), "Chief of Hospital");
    // Copies the signatory as it stands now into the employee's row, so the name set above is
    // expected and not DR. ADMIN.
    fresh.PrepareTransmittal("EMP1", "03/15/2024");
    EXPECT_EQ(conn().scalar("SELECT Signatory FROM Medicare..tbMedTransmittalPrep WHERE EmployeeCode = 'EMP1'").toString(), "JUAN CRUZ");
}

// A list the hospital fills elsewhere (or a national list loaded into the database) that holds no
// row: its picker says what is missing and where it is entered, in place of "0 item(s)"; a search
// that finds nothing in a list that has rows still says so.
TEST_P(LookupLibrariesTest, AnEmptyListSaysWhatIsMissingAndWhereItIsEntered)
{
    // Names the table to be emptied, a piece of the text then expected and the call that opens the
    // picker.
    struct Case {
        const char *table, *note;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Build_File..tbcoDoctor", "doctors are entered in the suite's Build File module", [] { DoctorListLib().PickDoctor(""); }},
        {"Medicare..tbMedZipCode", "the list of zip codes (Medicare..tbMedZipCode) is loaded", [] { PostalCodeListLib().PickZipCode(""); }},
        {"Medicare..tbMedEmployer", "on claim form 1 (Data Entry > PhilHealth Form 1 Entry)", [] { EmployerListLib().PickEmployer(); }},
        {"Medicare..tbMedMember", "a member is entered with the patient's claim form 1 (Data Entry > PhilHealth Form 1 Entry)",
         [] { MemberListLib().PickMember("", ""); }},
        {"Medicare..tbMedRVS", "PhilHealth's relative value scale (Medicare..tbMedRVS)", [] { RvsLib().PickRvs(); }},
        {"Build_File..tbIcdDiagMain", "a code entered under Options > Build File > Case Rates is added to it", [] {
             // An empty code opens the search only in interactive mode, which another test may
             // have switched off.
             IcdSearch().setInteractive(true);
             IcdSearch().ValidateICDCode("", "Diagnosis");
         }},
        {"Billing..tbCompany", "the hospital's Billing module (Billing..tbCompany)", [] { CodeSearch().SearchListing("", 3); }},
    };
    QString shown;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // Needed for the company case: with SearchMode off no picker would open and nothing would
        // be recorded.
        CodeSearch().SearchMode = true;
        shown.clear();
        // Records the count label after a search that matches nothing and chooses no row, so the
        // picker ends as cancelled.
        PickerDialog::setAutoResponder([&](PickerDialog &p) {
            p.setSearchText(QStringLiteral("ZZZ-NOTHING"));
            shown = p.countLabel()->text();
        });
        c.open();
        EXPECT_EQ(shown, "0 item(s)") << "a search that finds nothing in a list with rows";
        // The rows go only after the first check, which needs a list that has some. The same call
        // is then repeated on the empty table.
        conn().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        PickerDialog::setAutoResponder([&](PickerDialog &p) { shown = p.countLabel()->text(); });
        c.open();
        EXPECT_TRUE(shown.contains(QLatin1String(c.note))) << shown.toStdString();
    }
}

INSTANTIATE_DB_TEST(LookupLibrariesTest);

} // namespace
