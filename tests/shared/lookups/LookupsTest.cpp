/*
 * Checks the shared lookups one group at a time: rows are inserted with exec, a lookup is called
 * by id, and its answer is compared with the expected text, number or Money. Several lookups also
 * write a shared variable, so tests put a marker such as "stale" in it first to see whether it is
 * overwritten, cleared or left alone. Site, hospital account and employee reach the lookups
 * through the callbacks in lookupContext(), which the fixture installs and removes. Answers for
 * missing rows differ between lookups, and those differences are part of what is tested.
 */
#include "platform/ui/Prompt.h"
#include "shared/lookups/Lookups.h"
#include "support/TestDatabase.h"

#include <QDateTime>

using testing_support::DbTest;
using namespace shared;
using namespace shared::money_literals;

namespace {

// Without a time this gives midnight, which the discharge lookup prints as a date alone.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

class LookupsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        site_ = QStringLiteral("GEN");
        // Captures this and reads site_ at each call, so a test can switch sites by assigning
        // site_ without installing the callback again.
        lookupContext().clientName = [this] { return site_; };
        lookupContext().hospitalAccountNum = [] { return QStringLiteral("HOSP-01"); };
        lookupContext().employeeCode = [] { return QStringLiteral("E100"); };
    }
    void TearDown() override
    {
        // The callback above points into this fixture, so it has to be dropped before the object
        // is destroyed.
        lookupContext() = LookupContext{};
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &params = {}) { conn().execute(sql, params); }
    // The table name is put into the text because SQL cannot bind a table name; the values are
    // bound. An empty QVariant is stored as NULL, meaning not discharged.
    void admission(const QString &id, const QString &hosp, const QVariant &adm, const QVariant &dcr, const QString &table = "Patient_Data..tbPatient")
    {
        exec(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)").arg(table), {id, hosp, adm, dcr});
    }
    QString site_;
};

TEST_P(LookupsTest, ClaimIdentifierRuleChoosesTheTable)
{
    admission("1001", "H1", at(2024, 3, 1, 10), at(2024, 3, 4, 9));
    admission("1002b", "H1", at(2024, 4, 1, 10), QVariant());
    admission("2001B", "H1", at(2024, 5, 2, 8), at(2024, 5, 2, 11), "Patient_Data..tbOutPatient");
    // The same id as the in-patient row above, with other dates, so the answer shows which table
    // each lookup has read.
    admission("1002b", "H1", at(2024, 6, 2, 8), at(2024, 6, 3, 0), "Patient_Data..tbOutPatient");
    exec("INSERT INTO Medicare..tbMedPatient (IDNum, AdmDate) VALUES (?, ?)", {"3001D", at(2024, 7, 9)});

    struct Case { const char *id; const char *admission; const char *discharge; };
    const Case cases[] = {
        {"1001", "03/01/2024", "03/04/2024 09:00:00 AM"},
        {"2001B", "05/02/2024", "05/02/2024 11:00:00 AM"},
        {"3001D", "07/09/2024", ""},   // a direct filing: only its claim row has the admission
        {"1002b", "04/01/2024", "06/03/2024"}, // lower-case b: admission in-patient, discharge out-patient
        {"nothing", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetAdmissionDate(c.id), c.admission);
        // Reset for each case so that an empty answer must also clear the shared DischargeDate,
        // not only be returned.
        DischargeDate = "stale";
        EXPECT_EQ(GetDischargeDate(c.id), c.discharge);
        EXPECT_EQ(DischargeDate, c.discharge);
    }
    EXPECT_EQ(GetAdmissionDateTime("1001"), "10:00:00");
    EXPECT_EQ(GetAdmissionDateTime("2001B"), "08:00:00");
    EXPECT_EQ(GetAdmissionDateTime("none"), "");
    EXPECT_TRUE(isInPatientClaim("1001"));
    EXPECT_FALSE(isInPatientClaim("3001D"));
    // An id with no suffix counts as in-patient, and so does an empty one.
    EXPECT_EQ(claimKindOf(""), ClaimKind::InPatient);
}

TEST_P(LookupsTest, ValidDischargeFollowsTheKindOfClaim)
{
    admission("10", "H1", at(2024, 3, 1, 10), at(2024, 3, 1, 10)); // discharged at the admission instant
    // An in-patient discharge must be later than the admission: the same instant is refused, one
    // minute more is accepted.
    admission("11", "H1", at(2024, 3, 1, 10), at(2024, 3, 1, 10, 1));
    admission("12", "H1", at(2024, 3, 1, 10), QVariant());
    // An out-patient discharge is compared by day only. 8:00 against an admission at 10:00 on the
    // same day is valid, but the evening before is not.
    admission("20B", "H1", at(2024, 3, 1, 10), at(2024, 3, 1, 8), "Patient_Data..tbOutPatient");
    admission("21B", "H1", at(2024, 3, 1, 10), at(2024, 2, 29, 23), "Patient_Data..tbOutPatient");
    EXPECT_EQ(GetValidDischargeDate("10"), "");
    EXPECT_EQ(GetValidDischargeDate("11"), "03/01/2024 10:01:00 AM");
    EXPECT_EQ(GetValidDischargeDate("12"), "");
    EXPECT_EQ(GetValidDischargeDate("20B"), "03/01/2024 08:00:00 AM");
    EXPECT_EQ(GetValidDischargeDate("21B"), "");
    // No row exists for this direct filing, and the answer is simply empty.
    EXPECT_EQ(GetValidDischargeDate("30D"), "");
    EXPECT_EQ(GetDischargeDate("12"), "");
}

TEST_P(LookupsTest, PatientDetailsAndNeutralValues)
{
    exec("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES ('H1', 'DELA CRUZ', 'JUAN', 'P', ?)",
         {QDate(1980, 5, 17)});
    exec("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, MedicareType) VALUES ('100', 'H1', NULL, 'M')");
    // The MedicareType X is listed below with Member 0, so this claim has a known type and is
    // still no member.
    exec("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, HemoNum, ERNum, IsHemodialysis, MedicareType) VALUES ('5B', 'H1', 'HM1', 'ER9', 1, 'X')");
    exec("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, Member) VALUES ('M', 1), ('X', 0)");
    // An UPDATE, so the row for code 3 must already be in the test database; otherwise nothing
    // changes and the name check fails.
    exec("UPDATE Medicare..tbmedtype SET Name = 'GOVERNMENT' WHERE code = 3");
    exec("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES ('100', '19-000')");

    PatientBirthDate = "stale";
    EXPECT_EQ(GetBirthDate("H1"), "05/17/1980");
    EXPECT_EQ(PatientBirthDate, "05/17/1980");
    EXPECT_EQ(GetBirthDate("missing"), "");
    // A patient who is not found clears the shared birth date too, so the previous patient's date
    // cannot linger.
    EXPECT_EQ(PatientBirthDate, "");
    // A NULL account number in-patient gives an empty string, while the out-patient claim gives
    // "0".
    EXPECT_EQ(GetAccountNumber("100"), "");
    EXPECT_EQ(GetAccountNumber("5B"), "0");
    EXPECT_EQ(GetFullName("100"), "DELA CRUZ, JUAN P");
    EXPECT_EQ(GetFullName("none"), "");
    EXPECT_EQ(GetERTag("5B"), "W/ ER");
    EXPECT_EQ(GetERTag("100"), "");
    EXPECT_TRUE(IsHemodialysisPatient("5B"));
    EXPECT_TRUE(HasHemoNumber("5B"));
    EXPECT_FALSE(HasHemoNumber("100"));
    EXPECT_TRUE(IsPHICMember("100"));
    EXPECT_FALSE(IsPHICMember("5B"));
    // The D suffix makes it another claim: the membership of 100 is not borrowed.
    EXPECT_FALSE(IsPHICMember("100D"));
    EXPECT_EQ(GetMembershipName(3), "GOVERNMENT");
    EXPECT_EQ(GetMembershipName(9), "");
    EXPECT_EQ(GetMemberNumber("100"), "19-000");
    EXPECT_TRUE(HasForm1("100"));
    EXPECT_FALSE(HasForm1("5B"));
    EXPECT_EQ(GetClaimMemberType("none"), 0);
    EXPECT_EQ(GetConfinementHours("none"), 0);
    // No condition row is stored, so the answer is 24 and not the 30 that was passed in.
    EXPECT_EQ(GetCaseRateConditionHours("X1", 30), 24);
    EXPECT_EQ(GetPatientConfinementCount("nobody", "", false), 0);
    EXPECT_EQ(GetMemberConfinementCount("nobody", ""), 0);
    EXPECT_EQ(GetConsumedDays("nobody", true, "none"), "0");
    EXPECT_EQ(GetAge(""), "");
    // A birthday that falls today already counts as a full year.
    EXPECT_EQ(GetAge(QDate::currentDate().addYears(-30).toString("MM/dd/yyyy")), "30");
}

TEST_P(LookupsTest, RelationshipPrefersTheClaimsOwnRow)
{
    exec("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('1', 'H1', ?), ('2', 'H1', ?)", {at(2023, 1, 1), at(2024, 1, 1)});
    exec("INSERT INTO Medicare..tbMedMember (MemberNumber) VALUES ('M1')");
    exec("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES ('1', 'M1', 'S')");
    PatientRelationship = "before";
    // Neither the claim nor the hospital number has a relationship, so the call returns false and
    // leaves the shared value as it was.
    EXPECT_FALSE(LoadMemberRelationship("9", "H9"));
    EXPECT_EQ(PatientRelationship, "before");
    EXPECT_TRUE(LoadMemberRelationship("2", "H1")); // no row of its own: the patient's other claim
    EXPECT_EQ(PatientRelationship, "S");
    // From here on claim 2 has its own row. Its NULL must win over the S of claim 1, which shows
    // that the own row is chosen for existing, not for being filled.
    exec("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES ('2', 'M1', NULL)");
    EXPECT_TRUE(LoadMemberRelationship("2", "H1"));
    EXPECT_EQ(PatientRelationship, "");
}

TEST_P(LookupsTest, ClaimRecordLookups)
{
    // Claim 1 has every field set, claim 2 exists with NULLs and claim 3 is never inserted, so a
    // blank record and a missing one can be told apart.
    exec("INSERT INTO Medicare..tbMedPatient (IDNum, isFiled, TransDate, PHICReceived, TrackingNumber, RVS, IllnessCode, PatientDays) "
         "VALUES ('1', 1, ?, ?, 'TRK1', '47562', 'J18', 4), ('2', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
         {at(2024, 2, 3), at(2024, 2, 10)});
    EXPECT_TRUE(IsClaimFiled("1"));
    EXPECT_FALSE(IsClaimFiled("2"));
    EXPECT_TRUE(IsClaimTransmitted(" 1 "));
    EXPECT_FALSE(IsClaimTransmitted("2"));
    EXPECT_EQ(GetTransmittalDate("1"), "02/03/2024");
    EXPECT_EQ(GetTransmittalDate("2"), "");
    EXPECT_EQ(GetPHICReceivedDate("1"), "02/10/2024");
    // A claim on record without a date says "Not Yet"; a claim that does not exist gives an empty
    // string.
    EXPECT_EQ(GetPHICReceivedDate("2"), "Not Yet");
    EXPECT_EQ(GetPHICReceivedDate("3"), "");
    EXPECT_EQ(GetTrackingNumber("1"), "TRK1");
    EXPECT_EQ(GetClaimPatientDays("1"), 4);
    EXPECT_EQ(GetClaimPatientDays("3"), 0);

    ClaimRVSCode = "old";
    ClaimIllnessCode = "old";
    // A missing claim leaves both shared codes untouched, while the NULLs of claim 2 clear the RVS
    // code further down.
    GetRVSIllnessCode("3");
    EXPECT_EQ(ClaimRVSCode, "old");
    GetRVSIllnessCode("1");
    EXPECT_EQ(ClaimRVSCode, "47562");
    EXPECT_EQ(ClaimIllnessCode, "J18");
    GetRVSIllnessCode("2");
    EXPECT_EQ(ClaimRVSCode, "");

    EXPECT_EQ(CountDiagnoses("1"), "0");
    EXPECT_FALSE(DiagnosisExists("1", "A1"));
    exec("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID) VALUES ('1', 'A1'), ('1', 'A2')");
    EXPECT_EQ(CountDiagnoses("1"), "2");
    EXPECT_TRUE(DiagnosisExists("1", "A1"));
}

TEST_P(LookupsTest, ComputationRowLookups)
{
    // Three states of isPTB: N, Y and NULL. The ids N and Y are named after the flag they carry.
    exec("INSERT INTO Medicare..tbMedActual (IDNum, isPTB, UserID, firstICDRVS) VALUES ('N', 'N', 'U1', 'J18'), ('Y', 'Y', NULL, ''), ('E', NULL, 'U2', NULL)");
    PTBFlag = "keep";
    // The return value is true when no flag is stored, either because the row is missing or
    // because the flag is NULL, and PTBFlag then keeps its value. It is false once a flag has been
    // loaded, whether that flag is N or Y.
    EXPECT_TRUE(LoadClaimPTB("none"));
    EXPECT_TRUE(LoadClaimPTB("E"));
    EXPECT_EQ(PTBFlag, "keep");
    EXPECT_FALSE(LoadClaimPTB("N"));
    EXPECT_EQ(PTBFlag, "N");
    EXPECT_FALSE(LoadClaimPTB("Y"));
    EXPECT_EQ(PTBFlag, "Y");
    EXPECT_TRUE(HasActualRecord("N"));
    EXPECT_FALSE(HasActualRecord("none"));
    EXPECT_TRUE(HasCaseRateCode("N"));
    // This row has an empty code, which counts as having none.
    EXPECT_FALSE(HasCaseRateCode("Y"));
    EXPECT_EQ(GetClaimUserID("N"), "U1");
    EXPECT_EQ(ClaimUserID, "U1");
    EXPECT_EQ(GetClaimUserID("none"), "");
    EXPECT_EQ(ClaimUserID, "");
}

TEST_P(LookupsTest, IsClaimFiledShowsAndSwallowsItsError)
{
    // IsClaimFiled takes no connection, so it works on the default one, which is now this
    // database, and its query fails.
    auto bare = testing_support::TestDatabase::create(GetParam(), false); // no tables at all
    ui::ScriptedPrompt prompt;
    EXPECT_FALSE(IsClaimFiled("1"));
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("ERROR : "));
    EXPECT_EQ(prompt.requests()[0].title, "Message");
    // Points the default connection back at the fixture's database, because the bare one is
    // destroyed at the end of this test.
    db::setDefaultConnection(&conn());
}

TEST_P(LookupsTest, PackageIdentifiersAndMultipliers)
{
    exec("INSERT INTO Medicare..tbMedPackage (PackageID, Package, isAllowSecondCR) VALUES ('12', 'PNEUMONIA', 1), ('13', NULL, 0)");
    // The ids come in several forms of nothing: NULL, an empty string, "0" and "0.0". All of them
    // must be read as the neutral package "1".
    exec("INSERT INTO Medicare..tbMedActual (IDNum, PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier) VALUES "
         "('A', '12', '0', 2, 0), ('B', NULL, '', NULL, NULL), ('C', '0.0', '13', 1, 3), ('D', '99', NULL, 1, 1)");
    struct Case { const char *id; const char *first; const char *second; int m1; int m2; bool hasPackage; const char *name; };
    const Case cases[] = {
        {"A", "12", "1", 2, 1, true, "PNEUMONIA"},
        {"B", "1", "1", 1, 1, false, "NONE"},
        {"C", "1", "13", 1, 3, false, "NONE"},
        {"D", "99", "1", 1, 1, true, "NONE"},
        {"none", "1", "1", 1, 1, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetPackageID(c.id), c.first);
        EXPECT_EQ(GetSecondPackageID(c.id), c.second);
        EXPECT_EQ(GetFirstMultiplier(c.id), c.m1);
        EXPECT_EQ(GetSecondMultiplier(c.id), c.m2);
        EXPECT_EQ(HasCaseRatePackage(c.id), c.hasPackage);
        EXPECT_EQ(GetPackageName(c.id), c.name);
    }
    EXPECT_TRUE(IsSecondCaseRateAllowed("12"));
    EXPECT_FALSE(IsSecondCaseRateAllowed("13"));
    EXPECT_FALSE(IsSecondCaseRateAllowed("77"));
}

TEST_P(LookupsTest, DeleteSOAForPackageTellsOnlyInModeTwo)
{
    exec("INSERT INTO Medicare..tbmedsoa (idnum, Amount) VALUES ('A', 1), ('A', 2), ('B', 3)");
    ui::ScriptedPrompt prompt;
    DeleteSOAForPackage("A", "1");
    EXPECT_TRUE(prompt.requests().isEmpty());
    // Both rows of A are gone and the one of B remains, so the delete is limited to the claim.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedsoa").toInt(), 1);
    DeleteSOAForPackage("B", "2");
    // Mode 2 shows its message once and deletes as well; the prompt does not replace the delete.
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "Previous computation is greater than the amount of this package. It will be automatically deleted. ");
    EXPECT_EQ(prompt.requests()[0].title, "MESSAGE");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedsoa").toInt(), 0);
}

TEST_P(LookupsTest, ReceiptLookUpLeavesTheReceiptsOneNumberAndUnknownIsNotFound)
{
    // The receipts differ in account: PHIC, the hospital's own HOSP-01 from the fixture, and two
    // others. The last one has only a CheckAmount, so the 75 found for it comes from there.
    exec("INSERT INTO Billing..tbCashORMaster (RefNum, IDNum, Amount, CheckAmount) VALUES "
         "('OR4567', 'PHIC', 1500, 0), ('OR777', 'HOSP-01', 2500.5, 0), ('OR9', 'CASH', 10, 0), ('OR4567N', 'X', 0, 75)");
    struct Case { const char *site; const char *typed; bool found; const char *amount; const char *number; };
    const Case cases[] = {
        {"GEN", "4567", true, "1500.00", "OR4567"},  // typed without its "OR": the receipt's one number
        {"GEN", "OR777", true, "2500.50", "OR777"},  // the hospital's own account
        {"GEN", "or777", true, "2500.50", "OR777"},  // lower-case prefix is the same receipt
        {"GEN", "OR9", false, "0", "OR9"},          // a cash receipt of another account
        {"GEN", " 12345 ", false, "0", "OR12345"},
        {"QELT", "4567", true, "75.00", "OR4567N"}, // looked up as OR4567N
        {"QELT", "OR4567", true, "75.00", "OR4567N"},
        {"GUX", "OR12345", false, "0", "OR12345"},  // a sum over no bill is not a receipt
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.typed);
        site_ = c.site;
        // A named variable because FindORAmount rewrites its argument with the normalized number,
        // which is checked below.
        QString typed = c.typed;
        // Not finding a receipt has to overwrite this with "0".
        ORAmount = "stale";
        EXPECT_EQ(FindORAmount(typed), c.found);
        EXPECT_EQ(ORAmount, c.amount);
        EXPECT_EQ(typed, c.number);
    }
    site_ = "GUX";
    // At this site the amount is the sum of the bill lines under the receipt number: 100 plus 50
    // gives 150.00.
    exec("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RefNum, Amount) VALUES ('PHIC', 'OR55', 100), ('PHIC', 'OR55', 50)");
    QString typed = "55";
    EXPECT_TRUE(FindORAmount(typed));
    EXPECT_EQ(ORAmount, "150.00");
    site_ = "GEN";
    EXPECT_EQ(NormalizedReceiptNumber(" or777 "), "OR777");
    // A typed quote reaches the database only as a value.
    typed = "1' OR '1'='1";
    EXPECT_FALSE(FindORAmount(typed));
}

TEST_P(LookupsTest, PaymentTotalsBySite)
{
    // OR1 is shared by claims A and B, and A also has OR2, so totals by receipt and totals by
    // claim give different sums.
    exec("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES ('A', 'OR1', 1000, 20), ('B', 'OR1', 500, 10), ('A', 'OR2', 500, 10)");
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, ornumber, Payment) VALUES ('B', 'D1', 'OR1', 300)");
    // each peso the receipt carries once: net amounts and the doctors' payments under it
    EXPECT_EQ(GetORPaymentTotal("OR1", ""), 1800_php);
    // The second argument leaves a claim out: without the 1000 of A, the 500 of B and the doctor's
    // 300 remain.
    EXPECT_EQ(GetORPaymentTotal("OR1", "A"), 800_php);
    // By claim, the tax is added: 1000 + 20 + 500 + 10 = 1530.
    EXPECT_EQ(GetPaymentTotal(" A "), 1530_php);
    EXPECT_EQ(GetPaymentTotal("Z"), 0_php);
    // HUQ's screens store the net in Amount as well: the tax it withheld is paid too
    site_ = "HUQ";
    EXPECT_EQ(GetORPaymentTotal("OR1", "A"), 800_php);
    EXPECT_EQ(GetPaymentTotal("A"), 1530_php);
}

TEST_P(LookupsTest, ChargeLookups)
{
    exec("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside) VALUES ('Z', 0), ('T', 250)");
    EXPECT_EQ(GetActualOutside("none"), "0");
    // A stored zero is written ".00", while a claim without a row gives "0". Code that compares
    // these texts must allow for both.
    EXPECT_EQ(GetActualOutside("Z"), ".00");
    EXPECT_EQ(GetActualOutside("T"), "250.00");

    exec("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, LocationID, PHICCategory) VALUES ('KS', 'L1', '3')");
    // The first row counts by its revenue code and the second by its location, which gives 2 + 3 =
    // 5. The 9 under OR5 is left out.
    exec("INSERT INTO Inventory..TBINVSTOCKCARD (IDNUM, quantity, RevenueID, LocationID, RefNum) VALUES "
         "('1', 2, 'KS', NULL, 'CH1'), ('1', 3, 'XX', 'L1', 'CH2'), ('1', 9, 'KS', NULL, 'OR5')");
    EXPECT_EQ(GetStockCardSessions("1"), "(5 session/s)");
    // Without stock card rows the number is left blank and the words around it stay.
    EXPECT_EQ(GetStockCardSessions("2"), "( session/s)");

    exec("INSERT INTO Build_File..tbCoLabExam (LabExamID, MedicareType) VALUES ('1938', '2'), ('77', '1')");
    exec("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Quantity, Amount) VALUES "
         "('1', '1938', 'LB', 2, 900), ('1', '77', 'LB', 5, 100), ('1', 'DR1', 'FD', 1, 3000), ('1', 'X', 'EA', 1, 1)");
    // Only the quantity of exam 1938, set up with MedicareType 2, is counted; the 5 of exam 77 are
    // not.
    EXPECT_EQ(GetBloodBagCount("1"), "(2 bag/s)");
    EXPECT_EQ(GetBloodComponentTag("1"), "BLOOD COMPONENT");
    EXPECT_EQ(GetBloodComponentTag("2"), "");
    EXPECT_TRUE(HasEAECCharges("1"));
    EXPECT_FALSE(HasEAECCharges("1B"));
    EXPECT_EQ(GetItemAmount(" 1 ", "DR1"), 3000_php);
    EXPECT_EQ(GetItemAmount("1", "none"), 0_php);

    exec("INSERT INTO Medicare..tbMedTempActual (IDNum, UserID, Category, Amount) VALUES ('1', 'E100', '1', 2345.5), ('1', 'U9', '1', 5), ('1', 'U9', '2', 7)");
    exec("INSERT INTO Medicare..tbMedActual (IDNum, UserID) VALUES ('1', 'U9')");
    // Category 1 takes the amount entered by the current employee E100, not the 5 entered by U9.
    EXPECT_EQ(GetTempActualTotal("1", "1"), "2,345.50");
    EXPECT_EQ(GetTempActualTotal("1", "4"), "");
    // The user comes from the computation row, here U9, and the amounts of both categories are
    // added: 5 + 7.
    EXPECT_EQ(GetTempActualTotal("1", "5"), "12.00"); // the computing user's amounts
}

TEST_P(LookupsTest, HelperRules)
{
    struct Age { const char *birth; const char *ref; const char *months; };
    const Age ages[] = {
        {"03/25/1990", "07/10/2024", "3M"},
        {"01/31/2000", "03/30/2024", "1M"},
        {"01/31/2001", "03/30/2024", "1M"},
        {"12/20/1990", "01/05/2024", "0M"},
    };
    for (const Age &a : ages)
        EXPECT_EQ(ComputeAgeMonths(a.birth, a.ref), a.months) << a.birth;

    EXPECT_EQ(BuildForm2TransactionDates({}), "");
    EXPECT_EQ(BuildForm2TransactionDates({QDate(2024, 3, 1)}), "03/01/2024");
    // The year is written once, after the last date, and the ampersand comes only before that one.
    EXPECT_EQ(BuildForm2TransactionDates({QDate(2024, 3, 1), QDate(2024, 3, 5), QDate(2024, 3, 9)}), "03/01, 03/05 & 03/09/2024");

    exec("INSERT INTO Medicare..tbReportsDescription (ReportID, Name, Description) VALUES ('7', NULL, 'Census')");
    EXPECT_EQ(LoadReportDescription("7"), "Census-0");
    // An unknown report gives "0", not an empty string.
    EXPECT_EQ(LoadReportDescription("8"), "0");
}

TEST_P(LookupsTest, DoctorLookups)
{
    // Three of the five doctors are physicians, and A1 has a NULL Medicare fee, so the counts and
    // the fee lookups have uneven data to deal with.
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, MedicarePF, actualPF) VALUES "
         "('C1', 'S1', 'S', 2500, 1), ('C1', 'P1', 'P', 1000, 1), ('C1', 'A1', 'A', NULL, 0), ('C1', 'P2', 'P', 0, 5), ('C1', 'P3', 'P', 0, 5)");
    // The lookup below takes only a doctor and a role; the claim comes from this callback, so it
    // must be installed first.
    lookupContext().currentIdNum = [] { return QStringLiteral("C1"); };
    // The total is built from all three shared fees, so each needs a known starting value. Loading
    // the surgeon's 2500 beside the physician's 1000 then gives 3500.
    PhysicianMedicarePF = 1000_php;
    SurgeonMedicarePF = 0_php;
    AnesthesiologistMedicarePF = 0_php;
    LoadDoctorMedicarePF("S1", "S");
    EXPECT_EQ(SurgeonMedicarePF, 2500_php);
    EXPECT_EQ(TotalMedicarePF, 3500_php);
    LoadDoctorMedicarePF("S1", "s"); // roles compare exactly
    // A doctor who is not on the claim leaves the fee and the total as they were, instead of
    // setting them to zero.
    LoadDoctorMedicarePF("none", "P");
    EXPECT_EQ(PhysicianMedicarePF, 1000_php);
    EXPECT_EQ(TotalMedicarePF, 3500_php);
    EXPECT_EQ(GetDoctorCount("C1"), "5");
    EXPECT_EQ(GetPhysicianCount("C1"), "3");
    // The answer is text and can hold a fraction, here one and a third, so a caller must not read
    // it as a whole number.
    EXPECT_EQ(GetDoctorsWithPFCount("C1"), "1.33333333333333");
    EXPECT_EQ(GetDoctorsWithPFCount("none"), "0");
    exec("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, ActualPF, MedicarePF) VALUES ('C1', 'S1', 8000, 2500)");
    // Mode 1 gives the actual fee; modes 2 and 3 both give the Medicare fee.
    EXPECT_EQ(GetDoctorPF("C1", "S1", 1), 8000_php);
    EXPECT_EQ(GetDoctorPF("C1", "S1", 2), 2500_php);
    EXPECT_EQ(GetDoctorPF("C1", "S1", 3), 2500_php);
    EXPECT_EQ(GetDoctorPF("C1", "none", 1), 0_php);

    // The dates are text columns. D2 holds the word NULL as text and D3 an unfilled date mask, and
    // both must be read as no expiry date.
    exec("INSERT INTO Build_File..tbcoDoctor (DoctorID, PHICExpireDate, PHICValidFrom, PhilHealthNum) VALUES "
         "('D1', '12/31/2025', '01/01/2024', '1-2'), ('D2', 'NULL', '', ''), ('D3', '  /  /    ', NULL, '9')");
    ui::ScriptedPrompt prompt;
    EXPECT_EQ(CheckDoctorAccreditation("D1"), "12/31/2025");
    EXPECT_TRUE(prompt.requests().isEmpty());
    for (const char *id : {"D2", "D3", "unknown"})
        EXPECT_EQ(CheckDoctorAccreditation(id), "");
    // One message for each of the three refused doctors, and none for D1.
    EXPECT_EQ(prompt.texts(), QStringList(3, "A Non-Philhealth Accredited. Please contact IT Personnel!"));
    // The stored 01/01/2024 comes back without its leading zeros, unlike the expiry date, which
    // keeps its form.
    EXPECT_EQ(GetDoctorValidFrom("D1"), "1/1/2024");
    EXPECT_EQ(GetDoctorValidFrom("D2"), "");

    // A marker that a failed load has to clear, so that rates of an earlier group are never used
    // for one that has none.
    RateDailyVisit = 99_php;
    EXPECT_FALSE(LoadDoctorRates("G", "A"));
    EXPECT_EQ(RateDailyVisit, 0_php);
    exec("INSERT INTO Medicare..tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) "
         "VALUES ('G', 'A', 1, 2, 3, 4, 5, 6)");
    EXPECT_TRUE(LoadDoctorRates(" G ", "A"));
    EXPECT_EQ(RateAnesUp500, 6_php);

    exec("INSERT INTO Medicare..tbMedNewRates (AppliedDate) VALUES (?), (?)", {at(2009, 4, 5), at(2013, 1, 1)});
    // The answer is the latest applied date that is not after the given one. A date before the
    // first gives nothing, and 04/05/2009 itself already counts.
    EXPECT_EQ(GetRatesAppliedDate("01/01/2000"), "");
    EXPECT_EQ(GetRatesAppliedDate("04/05/2009"), "04/05/2009");
    EXPECT_EQ(GetRatesAppliedDate("06/30/2020"), "01/01/2013");

    exec("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 0, 30, 1200), ('1', 30.01, 80, 2400)");
    // 45 lies between 30.01 and 80, so the second range gives its rate; 500 is above both ranges
    // and gives an empty string.
    EXPECT_EQ(GetNewORRate("45", "1"), "2400");
    EXPECT_EQ(GetNewORRate("500", "1"), "");

    EXPECT_EQ(GetLastOutPatientDischarge("V"), "");
    // Two visits, so that the latest and the earliest give different answers.
    exec("INSERT INTO Medicare..tbMedicOutDischarges (IDNum, DateDischarges) VALUES ('V', ?), ('V', ?)", {at(2024, 1, 3), at(2024, 1, 9, 14)});
    EXPECT_EQ(GetLastOutPatientDischarge("V"), "01/09/2024 02:00:00 PM");
    EXPECT_EQ(GetFirstOutPatientVisit("V"), "01/03/2024");
}

INSTANTIATE_DB_TEST(LookupsTest);

} // namespace
