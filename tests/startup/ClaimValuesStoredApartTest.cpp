// A claim's facts as an earlier version could leave them, stored apart in the home that follows:
// every reader of the list still shows the leading home's value (read through the value's drivers,
// ClaimValuesDrivers.h), and claim form 2's next save, nothing typed, brings the follower in line.
#include "ClaimValuesDrivers.h"

namespace {

using namespace claim_values_test;

class ClaimValuesStoredApartTest : public Fixture {};

TEST_P(ClaimValuesStoredApartTest, EveryReaderShowsTheLeadingHomeAndTheNextSaveBringsTheFollowerInLine)
{
    const struct Case {
        const char *key, *claim;
        const char *apart;    // the follower as an earlier version stored it
        const char *follower; // the follower, read back
    } cases[] = {
        {"caseType", "1006001", "UPDATE Medicare..tbMedPatient SET CaseType = 'D' WHERE IDNum = ?", "SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = ?"},
        {"ptb", "1006001", "UPDATE Medicare..tbMedPatient SET isPTB = 1 - COALESCE(isPTB, 0) WHERE IDNum = ?",
         "SELECT CASE WHEN isPTB = 1 THEN 'Yes' ELSE 'No' END FROM Medicare..tbMedPatient WHERE IDNum = ?"},
        {"memberNumber", "2400302", "UPDATE Medicare..tbMedForm1 SET MemberNumber = '19-051234567-3' WHERE IDNum = ?",
         "SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?"},
        {"relationship", "2400302", "UPDATE Medicare..tbMedRelationship SET Relationship = 'P' WHERE IDNum = ?",
         "SELECT COALESCE(Relationship, '') FROM Medicare..tbMedRelationship WHERE IDNum = ?"},
        {"employer", "2400302", "UPDATE Medicare..tbMedForm1 SET employernum = 'EMP-0003' WHERE IDNum = ?",
         "SELECT COALESCE(employernum, '') FROM Medicare..tbMedForm1 WHERE IDNum = ?"},
        {"admissionDate", "1100204B", "UPDATE Medicare..tbMedPatient SET AdmDate = '2001-02-03 08:00:00' WHERE IDNum = ?",
         "SELECT AdmDate FROM Medicare..tbMedPatient WHERE IDNum = ?"},
        {"dischargeDate", "2400302", "UPDATE Medicare..tbMedPatient SET dcrdate = '2001-02-09 10:00:00' WHERE IDNum = ?",
         "SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"},
    };
    startOnSample();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key), claim = QString::fromLatin1(c.claim);
        const suite::claim_values::ClaimValue *v = suite::claim_values::claimValue(key);
        ASSERT_TRUE(v && drivers().count(key));
        const Driver d = drivers().at(key)();
        const std::vector<Road> roads = d.roads();
        const auto road = std::find_if(roads.begin(), roads.end(), [&](const Road &k) { return claim == QLatin1String(k.claim); });
        ASSERT_TRUE(road != roads.end());
        const QString leading = d.stored(*this, *road);
        const QString before = stale_save::scalar(conn(), c.follower, {claim});
        conn().execute(QString::fromLatin1(c.apart), {claim});
        ASSERT_NE(stale_save::scalar(conn(), c.follower, {claim}), before) << "stored apart";
        EXPECT_EQ(d.stored(*this, *road), leading) << "the leading home is as it was";
        for (const Reader r : v->readers)
            if (const std::optional<QString> shown = d.read.at(r)(*this, *road))
                EXPECT_EQ(*shown, leading) << suite::claim_values::readerName(r).toStdString();
        // Claim form 2 saved as it opens: the follower takes the leading home's value.
        told.clear();
        saveEntry(road->entry(claim), claim);
        EXPECT_EQ(stale_save::scalar(conn(), c.follower, {claim}), before) << said().toStdString();
        EXPECT_EQ(d.stored(*this, *road), leading);
    }
}

INSTANTIATE_DB_TEST(ClaimValuesStoredApartTest);

} // namespace
