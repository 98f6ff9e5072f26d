// A case-rate cheque whose hospital part is small beside the doctors' payments, at the payment
// windows: a payment of nothing is stored by neither window, the doctors' tax waits on the receipt
// only for a hospital payment that can still come under it, a tax typed from the remittance opens
// Save at every site, and a receipt refused to another claim names the payment that frees it.
#include "SampleReceiptsFixture.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

const QString kClaim = QStringLiteral("7005"); // a case-rate claim of the sample with no payment yet
const QString kOther = QStringLiteral("7007"); // another claim of the sample with no payment yet

Money m(const char *t) { return Money::readOrZero(QString::fromLatin1(t)); }

class CaseRateChequeTest : public SampleReceiptsFixture {
protected:
    CaseRateChequeTest() : SampleReceiptsFixture(kClaim) {}

    // 2,000.00 over the claim's doctors.
    QVector<Money> doctors2000() const { return fees_.size() >= 2 ? QVector<Money>{1200_php, 800_php} : QVector<Money>{2000_php}; }
    Money amountUnder(const QString &idNum, const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {idNum, receipt});
    }
    Money doctorsUnder(const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE ornumber = ?", {receipt});
    }
    // The batch window on the receipt, the claim found, every amount box typed 0.00 but the Tax,
    // Save and Yes to "Are you sure?".
    void batchSave(const QString &receipt, const QString &tax)
    {
        frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
        openBatch(w, receipt, prompt_);
        findClaim(w, kClaim);
        w.show();
        QApplication::setActiveWindow(&w);
        for (QLineEdit *b : {w.txtRoomBoard, w.txtDrugs, w.txtOthers, w.txtORAmt, w.txtEntry})
            type(b, QStringLiteral("0.00"));
        w.txtTax->setFocus();
        type(w.txtTax, tax);
        QTest::keyClick(w.txtTax, Qt::Key_Tab);
        prompt_.answer(Answer::Yes);
        w.cmdSave->click();
    }
};

// The batch window stores no payment of nothing: 0.00 on a receipt used up is refused as the
// receipt's, on one with room as a payment of nothing; and a payment of no categories whose Tax is
// that of the doctors' payments recorded under the receipt is none either, in the entry window as
// in the batch window. The claim stays unpaid.
TEST_P(CaseRateChequeTest, NeitherWindowStoresAPaymentOfNothing)
{
    registerReceipt(QStringLiteral("OR9906"), 5000_php);
    registerReceipt(QStringLiteral("OR9907"), m("1960.00"));
    const struct {
        const char *receipt;
        const char *tax;
        bool doctorsFirst;
        const char *refusal;
    } cases[] = {
        {"OR7005", "0.00", false, "You have already reached the maximum OR Amount!"}, // the sample's receipt, used up
        {"OR9906", "0.00", false, "Please insert payment amount!"},
        {"OR9907", "40.00", true, "Please insert payment amount!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt);
        const QString receipt = QString::fromLatin1(c.receipt);
        if (c.doctorsFirst) {
            auto w = entryWindow(kClaim);
            typeReceipt(*w, receipt);
            ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000())) << prompt_.texts().join("\n|").toStdString();
            w.reset();
            w = entryWindow(kClaim);
            typeReceipt(*w, receipt);
            type(w->txtTax, QString::fromLatin1(c.tax));
            QTest::keyClick(w->txtTax, Qt::Key_Tab);
            EXPECT_FALSE(w->cmdSave->isEnabled());
        }
        const QStringList before = stored();
        prompt_.clear();
        batchSave(receipt, QString::fromLatin1(c.tax));
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(prompt_.texts().contains(QString::fromLatin1(c.refusal))) << prompt_.texts().join("\n|").toStdString();
    }
}

// The hospital's whole part paid under one receipt, PhilHealth's professional-fee cheque (the
// doctors' payments less their 2 %) under another: no hospital payment is to come under that one
// to carry the doctors' tax, so the doctors' payments are refused naming what is left of it, and a
// payment of no categories that would carry the tax is refused by both windows alike.
TEST_P(CaseRateChequeTest, DoctorsUnderAReceiptOfTheirOwnAfterTheHospitalsWholePart)
{
    const QString hospital = QStringLiteral("OR9911"), fees = QStringLiteral("OR9912");
    registerReceipt(hospital, shares_.gross() - payments::computedTax(shares_.gross(), rules_));
    registerReceipt(fees, m("1960.00"));
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, hospital);
        typeHospital(*w, shares_);
        saveEntry(*w);
    }
    ASSERT_EQ(carried(hospital), cheque(hospital)) << stored().join(" | ").toStdString();
    const QStringList before = stored();

    prompt_.clear();
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, fees);
        EXPECT_FALSE(payDoctors(w->cmdDoctor, doctors2000()));
    }
    EXPECT_TRUE(refusal().contains(QStringLiteral("Only 1,960.00 is left of OR # OR9912"))) << prompt_.texts().join("\n|").toStdString();
    EXPECT_EQ(stored(), before);

    // A payment of no categories whose Tax is the doctors' 40.00: a payment of nothing.
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, fees);
        type(w->txtTax, QStringLiteral("40.00"));
        QTest::keyClick(w->txtTax, Qt::Key_Tab);
        EXPECT_FALSE(w->cmdSave->isEnabled());
        saveEntry(*w);
    }
    EXPECT_EQ(stored(), before);
}

// The doctors' payments recorded first, then the hospital's payment with the remittance's tax typed
// in Tax (the categories typed and left with Tab): Save opens and stores the cheque, at the
// sample's site and at site QJ, whose tax follows the categories.
TEST_P(CaseRateChequeTest, TheRemittancesTaxTypedAfterTheDoctorsAtEverySite)
{
    for (const QString &site : {shared::hospital().ClientName, QStringLiteral("QJ")}) {
        SCOPED_TRACE(site.toStdString());
        shared::hospital().ClientName = site;
        rules_ = payments::paymentSiteRules(site);
        const QString r = QStringLiteral("OR99") + (site == QStringLiteral("QJ") ? QStringLiteral("03") : QStringLiteral("02"));
        registerReceipt(r, m("1979.60"));
        {
            auto w = entryWindow(kClaim);
            typeReceipt(*w, r);
            ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000())) << prompt_.texts().join("\n|").toStdString();
        }
        prompt_.clear();
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        type(w->txtRoomBoard, QStringLiteral("20.00"));
        QTest::keyClick(w->txtRoomBoard, Qt::Key_Tab);
        type(w->txtTax, QStringLiteral("40.40"));
        QTest::keyClick(w->txtTax, Qt::Key_Tab);
        EXPECT_TRUE(w->cmdSave->isEnabled()) << w->logic().saveShutReason().toStdString();
        saveEntry(*w);
        EXPECT_EQ(amountUnder(kClaim, r), m("-20.40"));
        EXPECT_EQ(carried(r), cheque(r));
        // The next site begins from a claim with nothing paid.
        w.reset();
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
        conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = 0, ornumber = NULL WHERE IDNum = ?", {kClaim});
    }
}

// One cheque for two claims: claim A's doctors' payments recorded first stand on the receipt by
// the tax A's hospital payment is to carry, so claim B's payment is refused naming A's payment as
// the way through; posted so, B's payment fits and the receipt adds up.
TEST_P(CaseRateChequeTest, AReceiptRefusedToAnotherClaimNamesThePaymentThatFreesIt)
{
    const QString r = QStringLiteral("OR9913");
    registerReceipt(r, m("2959.60")); // A: 20.00 + 2,000.00 less 40.40; B: 1,000.00 less 20.00
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000()));
    }
    const auto payOther = [&] {
        prompt_.clear();
        auto w = entryWindow(kOther);
        typeReceipt(*w, r);
        typeHospital(*w, {1000_php, Money(), Money(), Money()});
        saveEntry(*w);
    };
    payOther();
    EXPECT_EQ(amountUnder(kOther, r), Money());
    EXPECT_TRUE(refusal().contains(QStringLiteral("post claim 7005's payment first"))) << prompt_.texts().join("\n|").toStdString();
    EXPECT_TRUE(refusal().contains(QStringLiteral("(2,000.00)"))) << refusal().toStdString();

    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        typeHospital(*w, {20_php, Money(), Money(), Money()});
        saveEntry(*w);
    }
    EXPECT_EQ(amountUnder(kClaim, r), m("-20.40"));
    payOther();
    EXPECT_EQ(amountUnder(kOther, r), 980_php) << prompt_.texts().join("\n|").toStdString();
    EXPECT_EQ(carried(r), cheque(r));
    EXPECT_EQ(doctorsUnder(r), 2000_php);
}

INSTANTIATE_DB_TEST(CaseRateChequeTest);

} // namespace
