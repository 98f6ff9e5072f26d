// The refund voucher: loading clears the last claim's fields, and a save needs a claim and a date.
#include "payments/PettyCashLogic.h"
#include "payments/frmPettyCash.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;

// Checks the refund voucher and the underpayment letter at two levels: the logic classes called
// directly, then their windows with fields filled and buttons clicked. The fixtures put known
// claims and letter formats into the test database, and the tests compare fields, prompts and
// stored rows after each step. Printing is replaced by callbacks that record what they were
// handed, so a refused save shows up as a callback that did not run.
TEST(PettyCashRules, RefundAndMemberTypeTexts)
{
    // The whole part is padded to two digits, so 5 gives 05.00 and zero gives 00.00, while 1234.5
    // keeps its four digits without a separator.
    EXPECT_EQ(PettyCashLogic::refundText(5_php), "05.00");
    EXPECT_EQ(PettyCashLogic::refundText(1234.5_php), "1234.50");
    EXPECT_EQ(PettyCashLogic::refundText(0_php), "00.00");
    EXPECT_EQ(PettyCashLogic::membershipTypeText("2"), "GSIS");
    EXPECT_EQ(PettyCashLogic::membershipTypeText("4"), "INDIGENT");
    // A code without a text gives an empty string, not an error.
    EXPECT_EQ(PettyCashLogic::membershipTypeText("5"), "");
}

namespace {

class PettyCashTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the inserts would still run.
        if (IsSkipped())
            return;
        // One claim with a refund and one with none, so loading the second shows whether the first
        // one's figures linger.
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, TotalRefunded) VALUES "
             "('1001', 'H1', 'SANTOS', 'MARIA', 1234.5), ('1002', 'H2', 'REYES', 'JUAN', 0)");
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
};

TEST_P(PettyCashTest, SaveRefusesWithoutAClaimOrADateAndLoadingClearsTheVoucher)
{
    ui::ScriptedPrompt prompt;
    PettyCashLogic v(conn());
    v.orNumber = QStringLiteral("PCV-1");
    v.dateOfPayment = QStringLiteral("06/03/2024");
    // Number and date are filled in, so the missing claim is what refuses this save.
    EXPECT_FALSE(v.Save());
    EXPECT_TRUE(prompt.asked("Please search for the patient's claim before saving the voucher."));

    v.IdNum = QStringLiteral("1001");
    ASSERT_TRUE(v.LoadList());
    EXPECT_EQ(v.refund, "1234.50");
    EXPECT_EQ(v.header[0], " SANTOS, MARIA");
    // Loading a claim without a voucher emptied the number, so it is typed again to leave the date
    // as the one thing missing.
    v.orNumber = QStringLiteral("PCV-1");
    v.dateOfPayment.clear();
    EXPECT_FALSE(v.Save());
    EXPECT_TRUE(prompt.asked("Please enter a valid date of payment."));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPettyCash").toInt(), 0);

    v.dateOfPayment = QStringLiteral("06/03/2024");
    // The apostrophe checks that quotes in typed text reach the table intact; it is read back
    // further down.
    v.paymentFor = QStringLiteral("REFUND OF O'BRIEN");
    v.entry = QStringLiteral("DR 1234.50");
    ASSERT_TRUE(v.Save());
    // Amount, ORandDate and DateNow are the values the window's print callback reads after a save.
    EXPECT_EQ(v.Amount, 1234.5_php);
    EXPECT_EQ(v.ORandDate, "PCV-1");
    EXPECT_EQ(v.DateNow, "06/03/2024");

    v.IdNum = QStringLiteral("1002"); // no voucher: nothing of 1001's shows
    ASSERT_TRUE(v.LoadList());
    EXPECT_TRUE(v.orNumber.isEmpty());
    EXPECT_TRUE(v.dateOfPayment.isEmpty());
    EXPECT_TRUE(v.paymentFor.isEmpty());
    EXPECT_EQ(v.refund, "00.00");

    // Going back to 1001 shows that its fields come from the stored voucher, since loading 1002
    // had emptied them.
    v.IdNum = QStringLiteral("1001");
    ASSERT_TRUE(v.LoadList());
    EXPECT_EQ(v.orNumber, "PCV-1");
    EXPECT_EQ(v.dateOfPayment, "06/03/2024");
    EXPECT_EQ(v.paymentFor, "REFUND OF O'BRIEN");

    v.IdNum = QStringLiteral("NOPE");
    EXPECT_FALSE(v.LoadList());
    EXPECT_EQ(v.orNumber, "PCV-1"); // an unknown claim changes nothing
}

TEST_P(PettyCashTest, TheWindowSavesAndHandsThePrintValuesOn)
{
    ui::ScriptedPrompt prompt;
    frmPettyCash w(conn());
    w.logic().IdNum = QStringLiteral("1001");
    w.LoadList();
    EXPECT_EQ(w.txtRefund->text(), "1234.50");
    w.txtOR->setText(QStringLiteral("PCV-9"));
    w.txtDateofPayment->setText(QStringLiteral("06/04/2024"));
    w.txtPaymentFor->setText(QStringLiteral("REFUND"));
    QString printed;
    // Stands in for the printer and joins the three values, so one comparison covers them all.
    w.printVoucher = [&](const PettyCashLogic &v) { printed = v.ORandDate + '|' + v.DateNow + '|' + v.Amount.text(); };
    w.cmdSavePrint->click();
    EXPECT_EQ(printed, "PCV-9|06/04/2024|1234.50");
    EXPECT_EQ(conn().scalar("SELECT ORNumber FROM Medicare..tbMedPettyCash WHERE IDNum = '1001'").toString(), "PCV-9");
    w.txtDateofPayment->clear(); // a blank masked box is no date
    // Emptied so that text left by the first print cannot hide a second one.
    printed.clear();
    w.cmdSavePrint->click();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(prompt.asked("Please enter a valid date of payment."));
}

INSTANTIATE_DB_TEST(PettyCashTest);

} // namespace

// The underpayment letter: templates, the claim's letter, and what a failed save does.
#include "payments/ReasonLogic.h"
#include "payments/frmReason.h"

#include <QComboBox>

namespace {

class ReasonTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName) VALUES ('1001', 'H1', 'SANTOS', 'MARIA')");
        // Without this, formats already in the table would also appear in the exact list compared
        // below.
        exec("DELETE FROM Medicare..tbMedDefaultDocument"); // the test's own formats
        exec("INSERT INTO Medicare..tbMedDefaultDocument (code, Description, Document) VALUES ('A', 'STANDARD', 'Dear Sir, the claim was underpaid.'), "
             "('AB', 'LONG CODE', 'never found')");
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
};

TEST_P(ReasonTest, TemplatesAndTheClaimsLetter)
{
    ui::ScriptedPrompt prompt;
    ReasonLogic r(conn(), QStringLiteral("E100"));
    r.IdNum = QStringLiteral("1001");
    // No letter is stored for the claim yet, so the load reports false.
    EXPECT_FALSE(r.LoadSavedDocument());
    EXPECT_EQ(r.LoadCombo(), (QStringList{"A - STANDARD", "AB - LONG CODE"}));
    ASSERT_TRUE(r.LoadDefaultDocument(QStringLiteral("A - STANDARD")));
    EXPECT_EQ(r.document, "Dear Sir, the claim was underpaid.");
    EXPECT_FALSE(r.LoadDefaultDocument(QString()));

    r.document = QStringLiteral("O'Brien's claim: see the hospital's note.");
    ASSERT_TRUE(r.SaveLetter());
    r.document = QStringLiteral("second");
    ASSERT_TRUE(r.SaveLetter()); // replaces the first letter
    // Emptied so that the text compared next must have come from the table.
    r.document.clear();
    ASSERT_TRUE(r.LoadSavedDocument());
    EXPECT_EQ(r.document, "second");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLetterOfUnderpaid").toInt(), 1);

    r.document = QStringLiteral("It's the new standard.");
    EXPECT_TRUE(r.SaveNewFormat(QStringLiteral("A - STANDARD")));
    EXPECT_TRUE(prompt.asked("Data successfuly saved."));
    // The earlier success message is already recorded, so the refusal is recognised by its own
    // text.
    EXPECT_FALSE(r.SaveNewFormat(QStringLiteral("Z - NONE"))); // nothing matched: no success message
    EXPECT_TRUE(prompt.asked("No format was saved: choose the format to replace first."));
    EXPECT_EQ(conn().scalar("SELECT Document FROM Medicare..tbMedDefaultDocument WHERE code = 'A'").toString(), "It's the new standard.");
}

TEST_P(ReasonTest, AFailedLetterSaveSaysSoAndPrintsNothing)
{
    ui::ScriptedPrompt prompt;
    frmReason w(conn(), QStringLiteral("E100"));
    // A blank claim number makes the save fail in the database, past the window's own fields.
    w.IdNum = QStringLiteral(" ");
    w.LoadInfo();
    int printed = 0;
    w.printLetter = [&](const QString &) { ++printed; };
    w.MAGTextEditor->setPlainText(QStringLiteral("letter"));
    w.cmdPrint->click(); // no claim: the procedure refuses
    EXPECT_EQ(printed, 0);
    // Exactly one message: the failure is reported once, with nothing after it.
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("The letter was not saved, so it was not printed: "));

    // The second window shares the counter with the first, so a final count of 1 also proves the
    // failed save never printed.
    frmReason ok(conn(), QStringLiteral("E100"));
    ok.IdNum = QStringLiteral("1001");
    ok.LoadInfo();
    ok.printLetter = [&](const QString &id) {
        ++printed;
        EXPECT_EQ(id, "1001");
    };
    // The code alone, without its description, is enough to bring the format's text into the
    // editor.
    ok.cboFormat->setEditText(QStringLiteral("A"));
    EXPECT_EQ(ok.MAGTextEditor->toPlainText(), "Dear Sir, the claim was underpaid.");
    ok.cmdPrint->click();
    EXPECT_EQ(printed, 1);
}

INSTANTIATE_DB_TEST(ReasonTest);

} // namespace
