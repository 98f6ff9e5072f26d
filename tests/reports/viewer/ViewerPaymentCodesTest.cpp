// The payment codes of the second and third report windows: each code's file and the values its
// requester hands over.
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"

using viewer_test::ViewerFixture;

namespace {

using viewer_test::texts;

// Claim 1001 gets two payments, OR'7 of 4,900 and OR8 of 1,234.50, so a summary limited to one
// receipt can be told from one that reads both: the other receipt's amount must be missing.
class ViewerPaymentCodesTest : public ViewerFixture {
protected:
    // The base set-up has to run first because the rows below go through its connection. A skip
    // inside it ends only the base method, so this override must return by itself before it
    // touches conn().
    void SetUp() override
    {
        ViewerFixture::SetUp();
        if (IsSkipped())
            return;
        conn().execute("UPDATE Medicare..tbMedPatient SET MemberNumber = 'PIN-55' WHERE IDNum = '1001'");
        // The doubled quote is SQL's escape; the stored number is OR'7. The window is given OR'7
        // just as it reads, so the receipt report must find a number with a quote in it.
        conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES "
                       "('1001', 1, 'OR''7', '2024-05-02 00:00:00', 4900, 100), ('1001', 2, 'OR8', '2024-06-02 00:00:00', 1234.5, 0)");
    }
    // Loads the request in the window and answers the texts its pages show.
    QStringList shown(reports::frmView &view, const char *file)
    {
        ui::ScriptedPrompt prompts;
        // Both halves are needed: entry is dereferenced right after, and a null one would crash
        // the run instead of failing the test. ADD_FAILURE is used because an ASSERT macro cannot
        // leave a function that returns a value.
        if (!view.load() || !view.loaded().entry) {
            ADD_FAILURE() << file << ": " << prompts.texts().join('|').toStdString();
            return {};
        }
        EXPECT_EQ(view.loaded().entry->file, file);
        EXPECT_EQ(view.objectName(), view.metaObject()->className() == QStringLiteral("reports::frmView3") ? "frmView3" : "frmView2");
        return texts(view.currentReport()->document());
    }
};

TEST_P(ViewerPaymentCodesTest, SecondWindowReceiptSummaryAndPettyCashVoucher)
{
    {
        reports::frmView2 view;
        view.WhatReport = 15;
        view.ORNumber = QStringLiteral("OR'7");
        const QStringList t = shown(view, "PaymentORSummary.rpt");
        EXPECT_TRUE(t.contains("4,900.00")) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains("6,000.00")); // the claim's computed deduction
        EXPECT_FALSE(t.contains("1,234.50"));
    }
    {
        reports::frmView2 view;
        view.WhatReport = 30;
        view.Patient = QStringLiteral("DELA CRUZ, JUAN");
        view.PayFor = QStringLiteral("Refund of overpayment");
        view.Amount = shared::Money::readOrZero(u"1234.5");
        view.ORandDate = QStringLiteral("OR8 06/02/2024");
        view.DateNow = QStringLiteral("06/10/2024");
        const QStringList t = shown(view, "PettyCash.rpt");
        // contains() on a string list compares whole elements, so each value must be a text of its
        // own on the page, with 1234.5 written as 1,234.50.
        for (const char *expect : {"DELA CRUZ, JUAN", "Refund of overpayment", "1,234.50", "OR8 06/02/2024", "06/10/2024"})
            EXPECT_TRUE(t.contains(expect)) << expect << " in " << t.join('|').toStdString();
    }
}

TEST_P(ViewerPaymentCodesTest, ThirdWindowAccountReceiptSummaryAndCreditMemo)
{
    {
        reports::frmView3 view;
        view.WhatReport = 15;
        view.StartDate = QStringLiteral("01/01/2024");
        view.HospNum = QStringLiteral("H-77");
        const QStringList t = shown(view, "PatientAccount.rpt");
        EXPECT_TRUE(t.contains("1001")) << t.join('|').toStdString();
        EXPECT_EQ(view.windowTitle(), "PATIENT ACCOUNT");
    }
    {
        reports::frmView3 view;
        view.WhatReport = 16;
        view.StartDate = QStringLiteral("06/02/2024");
        view.ORNumber = QStringLiteral("OR8");
        view.MemberType = QStringLiteral("1");
        // The summary takes the receipt's payment off this total: 2,000 less 1,234.50 leaves the
        // 765.50 checked below.
        view.TotalORAmount = shared::Money::readOrZero(u"2000");
        const QStringList t = shown(view, "SummaryOfPhilhealthPayment.rpt");
        EXPECT_TRUE(t.contains("1,234.50")) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains("765.50")); // what is left of the receipt
        EXPECT_FALSE(t.contains("4,900.00"));
    }
    {
        reports::frmView3 view;
        view.WhatReport = 18;
        // The spaces check that claim 1001 is still found from a padded number.
        view.IdNum = QStringLiteral(" 1001 ");
        const QStringList t = shown(view, "CMFormNew.rpt");
        EXPECT_TRUE(t.contains("CLERK, ANA")) << t.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(t.contains("8,400.00")); // the PhilHealth shares and the doctor's fee
    }
    // A code the third window does not know opens nothing.
    reports::frmView3 view;
    view.WhatReport = 27;
    ui::ScriptedPrompt prompts;
    EXPECT_FALSE(view.load() && view.loaded().entry);
}

INSTANTIATE_DB_TEST(ViewerPaymentCodesTest);

} // namespace
