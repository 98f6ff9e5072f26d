// Report code 60: the pharmacy charges of one claim, one line per charge whoever's work row holds
// it, compensable and slashed apart with their totals.
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "reports/viewer/frmView.h"

using namespace reports;
using viewer_test::ViewerFixture;

namespace {

using viewer_test::texts;

class PharmacyChargesCodeTest : public ViewerFixture {};

TEST_P(PharmacyChargesCodeTest, PrintsTheClaimsPharmacyItemsByStatus)
{
    // A claim of its own keeps the figures apart from the seeded claim 1001.
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName, MiddleName) VALUES ('7001', 'DELA CRUZ', 'JUAN', 'P')");
    // Without the repeated charge the items not slashed make 1,000 + 234.50 = 1,234.50, and with
    // the slashed 50 the total is 1,284.50. Counting U2's copy would give 2,234.50 and 2,284.50.
    const char *rows[][7] = {
        // user, code, ref, description, amount, slashed, location
        {"U1", "D1", "R1", "PARACETAMOL 500MG", "1000", "0", "20"},
        {"U2", "D1", "R1", "PARACETAMOL 500MG", "1000", "0", "20"}, // the same charge in another user's rows
        {"U1", "D2", "R2", "AMOXICILLIN 250MG", "234.5", "0", "20"},
        {"U1", "D3", "R3", "VITAMIN C", "50", "1", "20"},
        {"U1", "L1", "R4", "CBC", "800", "0", "LB"},
    };
    // The slashed mark goes into isCompensable, so a 1 there marks a slashed item, the reverse of
    // what the column name suggests. The revenue code is PH on every row, which leaves the
    // location LB to tell the CBC line from a pharmacy charge.
    for (const auto &r : rows)
        conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Quantity, Amount, "
                       "isCompensable, QtyAllowed, AmountAllowed, LocationID) VALUES ('7001', ?, ?, 'PH', ?, ?, 1, ?, ?, 1, ?, ?)",
                       {r[0], r[1], r[2], r[3], r[4], r[5], r[4], r[6]});
    // User, revenue code and location match the rows above, so only the claim number can keep this
    // line out.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Description, Amount, LocationID) "
                   "VALUES ('7002', 'U1', 'D9', 'PH', 'R9', 'OTHER CLAIM', 5, '20')");

    ui::ScriptedPrompt prompts;
    frmView view;
    view.WhatReport = 60;
    view.IdNum = "7001";
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(view.windowTitle(), "PHARMACY CHARGES");
    auto rpt = view.currentReport();
    EXPECT_EQ(rpt->fileName(), "CompensableDrugsbyPatient.rpt");
    const QStringList printed = texts(rpt->document());
    for (const char *t : {"DELA CRUZ, JUAN P", "COMPENSABLE", "SLASHED", "PARACETAMOL 500MG", "AMOXICILLIN 250MG", "VITAMIN C", "1,234.50",
                          "1,284.50"})
        EXPECT_TRUE(printed.contains(t)) << t;
    // Finding the text is not enough here: the count shows that the two users' rows became one
    // line.
    EXPECT_EQ(printed.count("PARACETAMOL 500MG"), 1);
    EXPECT_FALSE(printed.contains("CBC"));
    EXPECT_FALSE(printed.contains("OTHER CLAIM"));
}

INSTANTIATE_DB_TEST(PharmacyChargesCodeTest);

} // namespace
