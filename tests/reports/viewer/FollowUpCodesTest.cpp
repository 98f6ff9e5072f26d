// Report codes 41, 51 and 62: their files, captions and parameters, and the rows they print.
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "reports/viewer/frmView.h"

using namespace reports;
using viewer_test::ViewerFixture;

namespace {

using viewer_test::texts;

// Adds nothing to the shared fixture; the separate class gives these cases a suite name of their
// own.
class FollowUpCodesTest : public ViewerFixture {};

TEST_P(FollowUpCodesTest, EachCodeOpensItsFileWithItsParameters)
{
    // TransDate 10 March 2026 falls inside the 03/01 to 03/31/2026 period set on each window
    // below, so code 41 has a row whose denial reason can be looked for.
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, TransDate, ReasonDenied) VALUES ('7001', ?, 'LATE FILING')",
                   {QDateTime(QDate(2026, 3, 10), QTime(9, 0))});
    // The month is stored as its first day and is expected on paper as "March 2026".
    conn().execute("INSERT INTO Medicare..tbmedQO (QOMonth, Transmitted, WithinPeriod, Late, Cancelled, Percentage) VALUES (?, 4, 3, 1, 0, 75)",
                   {QDateTime(QDate(2026, 3, 1), QTime(0, 0))});
    struct Case {
        int code;
        const char *caption, *file, *printed;
    } cases[] = {
        {41, "STATUS OF CLAIMS", "rptClaimStatus.rpt", "LATE FILING"},
        {51, "TRANSMITTAL QUALITY OBJECTIVE REPORT", "rptTransmittalQO.rpt", "March 2026"},
        {62, "Nearly Elapsed Claims", "NearlyElapsedClaims.rpt", "NEARLY ELAPSED CLAIMS"},
    };
    for (const Case &k : cases) {
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = k.code;
        view.StartDate = "03/01/2026";
        view.EndDate = "03/31/2026";
        // A fatal check, because the lines after it use the loaded report; the collected prompt
        // texts tell why a load failed.
        ASSERT_TRUE(view.load()) << k.code << prompts.texts().join('|').toStdString();
        EXPECT_EQ(view.windowTitle(), k.caption);
        auto rpt = view.currentReport();
        EXPECT_EQ(rpt->fileName(), k.file);
        // The list is searched for one whole printed text, so a longer text that merely contains
        // the expected words does not count.
        EXPECT_TRUE(texts(rpt->document()).contains(k.printed)) << k.code;
        if (k.code == 41) {
            report::ParameterFieldDefinition *start = rpt->parameter("@STARTDATE");
            ASSERT_NE(start, nullptr);
            EXPECT_EQ(start->currentValue().toString(), "03/01/2026");
        }
    }
}

INSTANTIATE_DB_TEST(FollowUpCodesTest);

} // namespace
