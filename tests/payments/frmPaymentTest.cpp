// The payment windows driven through their controls.
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"
#include "payments/frmSearchOR.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace shared::money_literals;
using testing_support::DbTest;
using Answer = ui::Prompt::Answer;

namespace {

class PaymentWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        shared::lookupContext().clientName = [] { return QStringLiteral("GEN"); };
        shared::session().UserValidated = true; // no supervisor check asked of this hospital
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName) VALUES ('1001', 'H1', 'SANTOS', 'MARIA')");
        exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID) VALUES ('1001', 1000, 500, 0, 0, 0)");
        exec("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'SS', 1500)");
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR500', 'PH', 'PHIC', 5000)");
        exec("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, TransDate) VALUES "
             "('PHIC', 'CP', 'OR500', 3000, ?), ('PHIC', 'CP', 'OR500', 2000, ?), ('PHGS', 'CP', 'OR500', 10, ?), ('PHIC', 'XX', 'OR9', 10, ?)",
             {QDateTime(QDate::currentDate(), QTime(8, 0)), QDateTime(QDate::currentDate(), QTime(23, 59)), QDateTime(QDate::currentDate(), QTime(9, 0)),
              QDateTime(QDate::currentDate(), QTime(9, 0))});
    }
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        shared::session().UserValidated = false;
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
};

TEST_P(PaymentWindowsTest, NewPaymentThroughTheEntryWindowShowsInTheList)
{
    ui::ScriptedPrompt prompt;
    frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    list.IdNum = QStringLiteral("1001");
    list.LoadInfo();
    EXPECT_EQ(list.lstPayments->rowCount(), 0);
    EXPECT_EQ(list.lblBalance->text(), " 1500.00");

    frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    entry.logic().IdNum = QStringLiteral("1001");
    entry.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    bool reloaded = false;
    entry.reloadList = [&] {
        reloaded = true;
        list.LoadList();
    };
    entry.LoadInfo();
    EXPECT_EQ(entry.lblName->text(), " SANTOS, MARIA");
    EXPECT_TRUE(entry.cmdSearch->isEnabled());
    QTest::keyClicks(entry.txtPayment, "or500");
    EXPECT_EQ(entry.txtPayment->text(), "OR500");
    EXPECT_FALSE(entry.cmdSave->isEnabled());
    QTest::keyClick(entry.txtPayment, Qt::Key_Return);
    EXPECT_TRUE(entry.cmdSave->isEnabled());
    EXPECT_EQ(entry.txtORAmount->text(), "5000.00");
    ASSERT_TRUE(entry.cmdAutoAllocate->isEnabled());
    entry.cmdAutoAllocate->click();
    EXPECT_EQ(entry.txtRoomBoard->text(), "1000.00");
    EXPECT_EQ(entry.txtTax->text(), "30.00");
    EXPECT_EQ(entry.txtEntry->text(), "1470.00");
    EXPECT_EQ(entry.txtORAmount->text(), "3530.00");
    // Typing a category recomputes the net; a letter is refused.
    entry.txtDrugs->clear();
    QTest::keyClicks(entry.txtDrugs, "4x00");
    EXPECT_EQ(entry.txtDrugs->text(), "400");
    EXPECT_EQ(entry.txtEntry->text(), "1370.00");
    prompt.answer(Answer::No);
    entry.cmdSave->click();
    EXPECT_TRUE(reloaded);
    ASSERT_EQ(list.lstPayments->rowCount(), 1);
    EXPECT_EQ(list.lstPayments->item(0, 0)->text(), "OR500");
    EXPECT_EQ(list.lstPayments->item(0, 2)->text(), "1370.00");
}

TEST_P(PaymentWindowsTest, ReceiptPickerListsThePeriodsReceiptsPerAccount)
{
    ui::ScriptedPrompt prompt;
    frmSearchOR picker(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
    ASSERT_EQ(picker.grdOR->rowCount(), 2); // PHIC and PHGS lines of OR500; the XX line is no receipt
    int phic = picker.grdOR->item(0, 2)->text() == "5,000.00" ? 0 : 1;
    EXPECT_EQ(picker.grdOR->item(phic, 2)->text(), "5,000.00"); // both lines, the one at 23:59 included
    picker.grdOR->setCurrentCell(phic, 0);
    picker.lblSelect->click();
    EXPECT_TRUE(picker.OK);
    EXPECT_EQ(picker.ORNumber, "OR500");
    EXPECT_EQ(picker.ORAmount, 5000_php);

    frmSearchOR again(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
    again.dpStart->setDate(QDate::currentDate().addDays(1));
    EXPECT_TRUE(prompt.asked("Invalid Date! Start date must be lower than the end date."));
    EXPECT_EQ(again.dpStart->date(), QDate::currentDate());
    again.dpStart->setDate(QDate::currentDate().addDays(-10));
    again.dpEnd->setDate(QDate::currentDate().addDays(-5));
    EXPECT_EQ(again.grdOR->rowCount(), 0);
    EXPECT_FALSE(again.grdOR->isEnabled());
    again.lblCancel->click();
    EXPECT_FALSE(again.OK);
}

// At QJ the entry window shows no date of claim: neither the value nor its caption.
TEST_P(PaymentWindowsTest, QjEntryHidesTheDateOfClaim)
{
    for (const char *site : {"GEN", "QJ"}) {
        SCOPED_TRACE(site);
        frmPayment entry(conn(), payments::paymentSiteRules(QString::fromLatin1(site)), QStringLiteral("E100"));
        const bool hidden = QLatin1String(site) == QLatin1String("QJ");
        EXPECT_EQ(entry.lblClaimDate->isHidden(), hidden);
        QStringList captions;
        for (QLabel *l : entry.findChildren<QLabel *>())
            if (!l->isHidden())
                captions << l->text();
        EXPECT_EQ(captions.contains(QStringLiteral("Date of Claim")), !hidden);
    }
}

INSTANTIATE_DB_TEST(PaymentWindowsTest);

} // namespace
