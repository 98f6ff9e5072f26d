// The payment report codes: each code's file and parameters, on a claim with payments.
#include "TestPaths.h"
#include "ViewerFixture.h"

#include "platform/report/Report.h"
#include "reports/viewer/frmView.h"

#include <QDirIterator>

using viewer_test::ViewerFixture;

namespace {

using viewer_test::texts;

class PaymentReportsTest : public ViewerFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it seeds claim 1001, which the statements below update, and it
        // resets the hospital settings, which would undo a ClientName set earlier.
        ViewerFixture::SetUp();
        // A skip in the base's SetUp only returns from that call, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        conn().execute("UPDATE Medicare..tbMedPatient SET MemberType = '1', TotalRefunded = 100 WHERE IDNum = '1001'");
        // The first receipt falls in May and the second in June, so a report limited to May shows
        // 4,900.00 and not 5,000.00. Amount plus tax is 5,000 on each, hence the 10,000.00
        // expected for both. The doubled quote is how SQL writes OR'7.
        conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, APVNum) VALUES "
                       "('1001', 1, 'OR''7', '2024-05-02 00:00:00', 4900, 100, 3000, 2000, 'APV-1'), "
                       "('1001', 2, 'OR8', '2024-06-02 00:00:00', 5000, 0, 5000, 0, 'APV-2')");
        conn().call("Medicare..Medic_SaveLetterUnderPayment", {"1001", "Mr. O'Neil's claim was underpaid.", "E042"});
    }
};

TEST_P(PaymentReportsTest, EachCodeOpensItsFileWithItsParameters)
{
    struct Case {
        int code;
        int type;
        bool byVoucher;
        const char *file;
        const char *expect;   // a text the pages show
        const char *absent;   // a text they must not show
    };
    // Code 24 type 2 appears twice because byVoucher moves it from the receipt number to the
    // voucher number: OR'7 carries APV-1 while the voucher asked for is APV-2, so each run must
    // leave out the other receipt's voucher.
    const Case cases[] = {
        {23, 0, false, "ReportReasonUnderpayment.rpt", "Mr. O'Neil's claim was underpaid.", nullptr},
        {24, 1, false, "RefundablePerOR.rpt", "DELA CRUZ, JUAN", nullptr},
        {24, 2, false, "PaymentRegister.rpt", "OR # OR'7", "APV-2"},
        {24, 2, true, "PaymentRegisterByAPV.rpt", "APV-2", "APV-1"},
        {24, 3, false, "ScheduleOfUnderPaymentPerOR.rpt", "10,000.00", "5,000.00"}, // what both receipts paid the claim, not OR'7's alone
        {24, 4, false, "PaymentRegisterAll.rpt", "4,900.00", "5,000.00"},
        {24, 5, false, "PaymentRegisterAllMemberByOR.rpt", "4,900.00", "5,000.00"},
        {27, 0, false, "MedicarePaymentReportDetails.rpt", "4,900.00", "5,000.00"},
        {55, 0, false, "rptPaymentByIndividual.rpt", "5,000.00", nullptr},
        {92, 1, false, "PaymentRegisterAll_ALL_OR_ByMembertype.rpt", "OR # OR'7", "OR # OR8"},
        {92, 2, false, "PaymentRegisterAll_ALL_OR_WDaterange.rpt", "OR # OR'7", "OR # OR8"},
        {92, 3, false, "PaymentRegisterAll_ALL_OR.rpt", "OR # OR8", "OR # OR'7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.file);
        ui::ScriptedPrompt prompts;
        reports::frmView view;
        view.WhatReport = c.code;
        view.ReportType = c.type;
        // The claim has to be found despite the blanks around its number and membership type.
        view.IdNum = QStringLiteral(" 1001 ");
        view.MedicType = QStringLiteral(" 1 ");
        view.Agency = QStringLiteral("SSS - ");
        // OR8 is the June receipt. Code 92 type 3 must print it although the range below ends on
        // 31 May, so that variant goes by receipt number and not by these dates.
        view.ORNumber = c.code == 92 && c.type == 3 ? QStringLiteral("OR8") : QStringLiteral("OR'7");
        view.APVNumber = QStringLiteral("APV-2");
        view.PaymentByAPV = c.byVoucher;
        view.ReportDate = QStringLiteral("05/02/2024");
        view.StartDate = QStringLiteral("05/01/2024");
        view.EndDate = QStringLiteral("05/31/2024");
        ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
        ASSERT_TRUE(view.loaded().entry);
        EXPECT_EQ(view.loaded().entry->file, c.file);
        const QStringList shown = texts(view.currentReport()->document());
        // QStringList::contains compares whole elements, so an expected text must be drawn as one
        // piece and is not found inside a longer one.
        EXPECT_TRUE(shown.contains(c.expect)) << shown.join('|').toStdString();
        if (c.absent) {
            EXPECT_FALSE(shown.contains(c.absent)) << shown.join('|').toStdString();
        }
    }
}

TEST_P(PaymentReportsTest, ARegisterOfAnotherMembershipTypeListsNothing)
{
    ui::ScriptedPrompt prompts;
    reports::frmView view;
    view.WhatReport = 92;
    view.ReportType = 1;
    view.MedicType = QStringLiteral("2");
    // Both receipts fall in this range, so only the membership type, 2 against the claim's 1, can
    // keep the claim off the pages.
    view.StartDate = QStringLiteral("01/01/2024");
    view.EndDate = QStringLiteral("12/31/2024");
    ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(texts(view.currentReport()->document()).join('|').contains("DELA CRUZ"));
}

// GoogleTest runs TEST_P bodies only for an instantiated suite.
INSTANTIATE_DB_TEST(PaymentReportsTest);

} // namespace
