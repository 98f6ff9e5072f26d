// Claim form 3, the statement of account's footer and the claim signature form, without windows.
#include "claims/printing/ClaimFormDialogs.h"
#include "platform/db/Connection.h"
#include "reports/viewer/ReportRequest.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

TEST(ClaimFormDialogs, ClaimForm3FrontAndBackOfTheTrimmedClaim)
{
    const reports::ReportRequest front = claimForm3Request("  7001 ", false), back = claimForm3Request("7001", true);
    EXPECT_EQ(front.WhatReport, 64);
    EXPECT_EQ(front.ReportType, 1);
    EXPECT_EQ(front.IdNum, "7001");
    EXPECT_EQ(back.ReportType, 2);
}

TEST(ClaimFormDialogs, SignatureSheetsContinueTheirPositions)
{
    const int sheets[] = {0, 1, 2, 2, 2, 3, 3, 3, 4}; // D = 0 to 8
    for (int d = 0; d <= 8; ++d)
        EXPECT_EQ(signatureSheetCount(d), sheets[d]) << d;
    SignatureFormPrint p{"7001", "S1", "E1", 5, 20};
    const QVector<reports::ReportRequest> r = signatureFormRequests(p);
    ASSERT_EQ(r.size(), 8);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(r[s - 1].DocCount1, 3 * s - 2) << s;
        EXPECT_EQ(r[s - 1].DocCount3, 3 * s) << s;
    }
    EXPECT_EQ(r[7].DocCount1, 22); // the eighth sheet goes on past 19-21
    EXPECT_EQ(r[0].WhatReport, 86);
    EXPECT_EQ(r[0].ReportType, 5);
    EXPECT_EQ(r[0].SignatoryID, "S1");
    EXPECT_EQ(r[0].UserID, "E1");
    // no doctor with a fee still prints one sheet; another variant is not set; no claim prints nothing
    p.doctorsWithFee = 0;
    p.formVariant = 9;
    ASSERT_EQ(signatureFormRequests(p).size(), 1);
    EXPECT_EQ(signatureFormRequests(p)[0].ReportType, 0);
    EXPECT_EQ(signatureFormRequests(p)[0].DocCount3, 3);
    p.idNum.clear();
    EXPECT_TRUE(signatureFormRequests(p).isEmpty());
}

class SOAFooterTest : public DbTest {};

TEST_P(SOAFooterTest, AFooterWithAnApostropheIsStoredAsTyped)
{
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES ('7001', 'H7')");
    EXPECT_EQ(loadSOAFooter(conn(), "7001", "kept"), QString()); // NULL reads empty
    EXPECT_EQ(loadSOAFooter(conn(), "9999", "kept"), "kept");    // no row keeps the value
    const QString footer = "Patient's share paid'; DELETE FROM x; --";
    saveSOAFooter(conn(), "7001", footer);
    EXPECT_EQ(loadSOAFooter(conn(), "7001", QString()), footer);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient").toInt(), 1);
}

INSTANTIATE_DB_TEST(SOAFooterTest);
