#include "claims/printing/Form2Files.h"
#include "claims/printing/ReprintGuard.h"
#include "claims/printing/modBarcode.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

TEST(Form2Barcode, CheckCharactersAndTheirTables)
{
    struct Case {
        const char *text;
        QString check;
    };
    const Case cases[] = {
        {"", QStringLiteral("!")},
        {"123", QStringLiteral("(")},
        {"abc", QStringLiteral("z")},
        {"023", QStringLiteral("''''")}, // check value 7 is the apostrophe, doubled twice
        {"1 3", QString(QChar(32 + ((104 + 1 * 17 + 2 * 0 + 3 * 19) % 103)))}, // a blank counts 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(modBarcode::Code128CheckChar(QString::fromLatin1(c.text)), c.check) << c.text;
    EXPECT_EQ(modBarcode::Code128ValueToChar(0), 128);
    EXPECT_EQ(modBarcode::Code128ValueToChar(94), 126);
    EXPECT_EQ(modBarcode::Code128ValueToChar(95), 145);
    EXPECT_EQ(modBarcode::Code128ValueToChar(106), 156);
    EXPECT_EQ(modBarcode::Code128ValueToChar(-3), 0);
    EXPECT_EQ(modBarcode::Code128CharToValue(128), 0);
    EXPECT_EQ(modBarcode::Code128CharToValue(127), 77);
    EXPECT_EQ(modBarcode::Code128CharToValue(32), 0);
    // start B (U+0161, code 154) + number + check + stop (U+0153, code 156)
    EXPECT_EQ(modBarcode::trackingBarcodeText("123"), QString(QChar(0x0161)) + "123(" + QChar(0x0153));
    EXPECT_EQ(modBarcode::trackingBarcodeText(""), QString(QChar(0x0161)) + "!" + QChar(0x0153));
    // a number far longer than a tracking number does not overflow the sum
    EXPECT_EQ(modBarcode::Code128CheckChar(QString(2000, QChar('~'))).size(), 1);
}

TEST(Form2Files, ReportFileByTypeAdmissionTodayAndSite)
{
    shared::HospitalSettings s;
    s.FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
    s.ACRFormsImplementationDate = QDateTime(QDate(2014, 6, 1), QTime(0, 0));
    const QDate forms(2013, 1, 1), acr(2014, 6, 1), beforeForms(2012, 12, 31), beforeAcr(2014, 5, 31), today(2024, 1, 1);
    struct Case {
        int type;
        QDate admission, today;
        const char *site;
        Form2File file;
    };
    const Case cases[] = {
        {3, acr, today, "X", {"NewClaimForm2ACR.rpt", false}},        // exactly on the limit: case-rate era
        {3, acr, today, "GUX", {"NewClaimForm2ACR.rpt", true}},
        {3, beforeAcr, today, "GUX", {"NewClaimForm2.rpt", false}},
        {3, forms, today, "X", {"NewClaimForm2.rpt", false}},          // exactly on the first limit: middle era
        {3, beforeForms, today, "X", {"NewClaimWithICD.rpt", false}},
        {3, acr, beforeForms, "X", {"NewClaimWithICD.rpt", false}},    // printed before the forms began
        {4, acr, today, "X", {"NewClaimForm2ACR_Preprinted2.rpt", true}},
        {4, forms, today, "X", {"NewClaimForm2ACR_Preprinted2.rpt", true}},
        {4, beforeForms, today, "X", {"NewClaimWithICD_PrePrinted.rpt", false}},
        {5, acr, today, "X", {"NewClaimForm2ACR.rpt", false}},
        {5, beforeAcr, today, "X", {"NewClaimForm2.rpt", false}},
        {5, beforeForms, today, "X", {"NewClaimMaternity.rpt", false}},
        {6, forms, today, "X", {"NewClaimForm2_Preprinted.rpt", false}},
        {6, beforeForms, today, "X", {"NewClaimMaternity_Preprinted.rpt", false}},
        {1, acr, today, "X", {"NewClaim.rpt", false}},
        {12, acr, today, "X", {"NewClaimForm2_3.rpt", false}},
        {13, acr, today, "X", {"", false}},
    };
    for (const Case &c : cases) {
        s.ClientName = QString::fromLatin1(c.site);
        EXPECT_EQ(form2ReportFile(c.type, c.admission, c.today, s), c.file) << c.type << " " << c.admission.toString().toStdString() << " " << c.site;
    }
    EXPECT_EQ(form2Era(acr, s), Form2Era::Current);
    EXPECT_EQ(form2Era(beforeAcr, s), Form2Era::Middle);
    EXPECT_EQ(form2Era(forms, s), Form2Era::Middle);
    EXPECT_EQ(form2Era(beforeForms, s), Form2Era::Early);
    EXPECT_EQ(multiSheetReportFile(false, acr, today, s), (Form2File{"NewClaimForm2ACR.rpt", false}));
    EXPECT_EQ(multiSheetReportFile(true, beforeForms, today, s), (Form2File{"NewClaimWithICD_PrePrinted.rpt", false}));
    EXPECT_EQ(form2FilePath({"A.rpt", true}, "/opt/claims", "GUX"), "/opt/claims/REPORTS/GUX/A.rpt");
}

namespace {

class ReprintGuardTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, isForm2Printed, Form2Printed) VALUES ('5001', 'H1', 0, '')");
    }
    QString printedText() { return conn().scalar("SELECT COALESCE(Form2Printed, '') FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toString(); }
    bool marked() { return conn().scalar("SELECT COALESCE(isForm2Printed, 0) FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toInt() != 0; }
    int logRows()
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '5001' AND remarks = 'Print Claim Form 2'").toInt();
    }
    // One press of the print button: the guard's event, the printer dialog's answer, the outcome.
    bool press(const QString &sheet, bool lockedForms, bool dialogPrints, bool supervisorAccepts = false)
    {
        ReprintGuard guard(conn(), "5001", sheet, true, lockedForms, "EMP1", [&] { return supervisorAccepts; });
        const bool printed = guard.beforePrint() && dialogPrints;
        guard.afterPrint(printed);
        return printed;
    }
    ui::ScriptedPrompt prompt_;
};

} // namespace

TEST_P(ReprintGuardTest, FirstPrintsRecordAfterThePrintAndReprintsNeedASupervisor)
{
    // a print the printer dialog cancels records nothing
    EXPECT_FALSE(press("1", true, false));
    EXPECT_EQ(printedText(), "");
    EXPECT_EQ(logRows(), 0);

    EXPECT_TRUE(press("1", true, true));
    EXPECT_EQ(printedText(), "1");
    EXPECT_TRUE(marked());
    EXPECT_EQ(logRows(), 1);

    // sheet 2 was never printed: no question
    EXPECT_TRUE(press("2", true, true));
    EXPECT_EQ(printedText(), "12");
    EXPECT_TRUE(prompt_.requests().isEmpty());

    // sheet 1 again: No keeps it unprinted
    prompt_.answer(ui::Prompt::Answer::No);
    EXPECT_FALSE(press("1", true, true));
    // Yes, and a supervisor refused
    prompt_.answer(ui::Prompt::Answer::Yes);
    EXPECT_FALSE(press("1", true, true, false));
    EXPECT_TRUE(prompt_.asked("Access Denied"));
    // Yes, and a supervisor accepted: printed, nothing recorded
    prompt_.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(press("1", true, true, true));
    EXPECT_EQ(printedText(), "12");
    EXPECT_EQ(logRows(), 2);
    EXPECT_TRUE(prompt_.asked("You have already printed this form! \nAre you sure do you want to print another copy?"));
}

TEST_P(ReprintGuardTest, BothMarksAreNeededAndWithoutLockedFormsOnlyTheLogIsWritten)
{
    conn().execute("UPDATE Medicare..tbMedPatient SET Form2Printed = '1', isForm2Printed = 0 WHERE IDNum = '5001'");
    EXPECT_FALSE(ReprintGuard::printedBefore(conn(), "5001", "1"));
    conn().execute("UPDATE Medicare..tbMedPatient SET isForm2Printed = 1 WHERE IDNum = '5001'");
    EXPECT_TRUE(ReprintGuard::printedBefore(conn(), "5001", "1"));

    conn().execute("UPDATE Medicare..tbMedPatient SET Form2Printed = '', isForm2Printed = 0 WHERE IDNum = '5001'");
    EXPECT_TRUE(press("1", false, true));
    EXPECT_TRUE(press("1", false, true));
    EXPECT_EQ(logRows(), 2);
    EXPECT_EQ(printedText(), "");
    EXPECT_FALSE(marked());
    EXPECT_TRUE(prompt_.requests().isEmpty());
}

TEST_P(ReprintGuardTest, TwoWorkstationsPrintingAtOnceKeepBothSheets)
{
    // both read the claim unprinted before either records
    ReprintGuard a(conn(), "5001", "1", true, true, "EMP1", {});
    ReprintGuard b(conn(), "5001", "2", true, true, "EMP2", {});
    ASSERT_TRUE(a.beforePrint());
    ASSERT_TRUE(b.beforePrint());
    a.afterPrint(true);
    b.afterPrint(true);
    EXPECT_EQ(printedText(), "12");
    EXPECT_EQ(logRows(), 2);
}

INSTANTIATE_DB_TEST(ReprintGuardTest);
