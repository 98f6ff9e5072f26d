/*
 * Loads the sample data, points the suite's shared libraries at the test's connection, then looks
 * up one record after another that a claim draws on. The library accessors keep state between
 * calls, so the connection must be set before the first lookup.
 */
#include "platform/suite/Suite.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

using namespace suite;
using testing_support::DbTest;

namespace {

class SampleLookupDataTest : public DbTest {
protected:
    void TearDown() override
    {
        // Runs before the base teardown, while the fixture the libraries were connected to is
        // still whole.
        resetLibraries();
        DbTest::TearDown();
    }
};

// The sample data is enough to enter a claim: a member with an employer, a type, an accredited
// doctor, a zip code, an ICD-10 and an RVS code.
TEST_P(SampleLookupDataTest, SampleDataIsEnoughToEnterAClaim)
{
    db_->loadSample({QStringLiteral("sample-pass-1")});
    resetLibraries();
    libraries().useConnection(&conn());
    // Stops the test here if fewer than two types exist, since items 1 and 2 are read next.
    ASSERT_GE(MembershipTypeLib().Types().Count(), 2);
    EXPECT_EQ(MembershipTypeLib().Types().Item(1).TypeName, "SSS");
    EXPECT_EQ(MembershipTypeLib().Types().Item(2).TypeName, "GSIS");
    // The address and the four room rates below are those of the type opened here.
    ASSERT_TRUE(MembershipTypeLib().OpenType("1"));
    EXPECT_FALSE(MembershipTypeLib().TransmittalAddress1().isEmpty());
    EXPECT_EQ(MembershipTypeLib().OperatingRoomRates().Count(), 4);

    ClaimLibrary claim(&conn());
    ASSERT_TRUE(claim.Member.Open("19-051234567-3"));
    EXPECT_FALSE(claim.Member.Employer.Name.isEmpty());
    EXPECT_FALSE(claim.Member.Place().isEmpty());
    ASSERT_TRUE(DoctorLib().FindDoctor("D001"));
    EXPECT_FALSE(DoctorLib().DoctorAttributeA().isEmpty());
    IcdSearch().setInteractive(false);
    EXPECT_TRUE(IcdSearch().ValidateICDCode("J18.9"));
    EXPECT_TRUE(RvsLib().FindRvs("44950"));
    EXPECT_TRUE(PostalCodeLib().FindZipCode("1100"));
    EXPECT_TRUE(CodeSearch().FindCompany("C0001"));
    EXPECT_GT(ReferenceFileLib().ItemFile("LB").List("").RecordCount(), 0);
}

// A TEST_P body runs only for the parameters an instantiation supplies.
INSTANTIATE_DB_TEST(SampleLookupDataTest);

} // namespace
