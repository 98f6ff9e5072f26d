// The second window's code 29: the returned-to-hospital letter for variant 1, the denied letter
// for any other, each filled with the claim and the user, and the rows each letter prints.
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "reports/viewer/frmView2.h"

using namespace reports;
using viewer_test::ViewerFixture;

namespace {

using viewer_test::texts;

// Prepares claim 1001 so that it is both returned and denied. With both reasons on the same claim,
// the reason a letter prints shows which letter was opened.
class FollowUpLettersTest : public ViewerFixture {
protected:
    void SetUp() override
    {
        // Runs first, because the update below needs the connection and changes a claim row that
        // must already exist; it inserts nothing itself.
        ViewerFixture::SetUp();
        // 1 January 1900 stands for a date that was never entered, and the letter has to treat it
        // as no main-office denial.
        const QDateTime unset(QDate(1900, 1, 1), QTime(0, 0));
        // The four placeholders are filled in order: TransDate 20 March, RTHDate 2 April,
        // DateDenied 6 May 2024, and DateDeniedMain the unset date. The doubled apostrophe is SQL
        // quoting, so the stored remark reads SURGEON'S, as the test expects it printed.
        conn().execute("UPDATE Medicare..tbMedPatient SET MemberNumber = 'M-77', TransDate = ?, RTHDate = ?, RTHreason = 'NO OPERATIVE RECORD', "
                       "RTHRemarks = 'ATTACH THE SURGEON''S NOTES', DateDenied = ?, ReasonDenied = 'LATE FILING', DateDeniedMain = ? WHERE IDNum = '1001'",
                       {QDateTime(QDate(2024, 3, 20), QTime(9, 0)), QDateTime(QDate(2024, 4, 2), QTime(0, 0)), QDateTime(QDate(2024, 5, 6), QTime(0, 0)),
                        unset});
    }
};

TEST_P(FollowUpLettersTest, TheVariantChoosesTheLetterAndEachPrintsItsClaim)
{
    // Variant 0 is here to show that the denied letter is the default and not tied to 2. Its empty
    // absent list means only the main-office check below looks for missing text.
    struct Case {
        int reportType;
        const char *file;
        QStringList printed, absent;
    } cases[] = {
        {1, "RTHLetter.rpt", {"NO OPERATIVE RECORD", "ATTACH THE SURGEON'S NOTES", "M-77", "DELA CRUZ, JUAN SANTOS", "CLERK, ANA"}, {"LATE FILING"}},
        {2, "DeniedLetter.rpt", {"LATE FILING", "M-77", "DELA CRUZ, JUAN SANTOS", "CLERK, ANA"}, {"NO OPERATIVE RECORD"}},
        {0, "DeniedLetter.rpt", {"LATE FILING"}, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.reportType);
        ui::ScriptedPrompt prompts;
        frmView2 view;
        view.WhatReport = 29;
        view.ReportType = k.reportType;
        view.IdNum = "1001";
        ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(view.windowTitle(), "Letter");
        auto rpt = view.currentReport();
        EXPECT_EQ(rpt->fileName(), k.file);
        EXPECT_EQ(rpt->parameter("@STRIDNO")->currentValue().toString(), "1001");
        EXPECT_EQ(rpt->parameter("USER")->currentValue().toString(), "CLERK, ANA");
        const QStringList out = texts(rpt->document());
        // Joining the texts lets a phrase be found inside a longer sentence, which a search of the
        // list itself would miss. The line breaks keep two neighbouring texts from forming a match
        // together.
        const QString all = out.join('\n');
        for (const QString &t : k.printed)
            EXPECT_TRUE(all.contains(t)) << t.toStdString() << "\n" << all.toStdString();
        for (const QString &t : k.absent)
            EXPECT_FALSE(all.contains(t)) << t.toStdString();
        if (k.reportType == 1)
            EXPECT_TRUE(all.contains("returned to the hospital by PhilHealth on April 2, 2024")) << all.toStdString();
        else // the appeal paragraph needs a main-office denial; the unset date is none
            EXPECT_FALSE(all.contains("Main Office")) << all.toStdString();
    }
}

TEST_P(FollowUpLettersTest, TheDeniedLetterAddsTheMainOfficeDenial)
{
    // Overwrites the unset date from SetUp with 1 July 2024 and adds an appeal of 20 May, which
    // together bring out the paragraph that the other test expects to be missing.
    conn().execute("UPDATE Medicare..tbMedPatient SET DateAppealMain = ?, DateDeniedMain = ?, ReasonDeniedMain = 'NOT COVERED' WHERE IDNum = '1001'",
                   {QDateTime(QDate(2024, 5, 20), QTime(0, 0)), QDateTime(QDate(2024, 7, 1), QTime(0, 0))});
    ui::ScriptedPrompt prompts;
    frmView2 view;
    view.WhatReport = 29;
    view.ReportType = 2;
    // The blanks around the number are deliberate: the letter must still find claim 1001.
    view.IdNum = " 1001 ";
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    const QString all = texts(view.currentReport()->document()).join('\n');
    EXPECT_TRUE(all.contains("NOT COVERED")) << all.toStdString();
    EXPECT_TRUE(all.contains("filed on May 20, 2024")) << all.toStdString();
    EXPECT_TRUE(all.contains("denied on July 1, 2024")) << all.toStdString();
}

INSTANTIATE_DB_TEST(FollowUpLettersTest);

} // namespace
