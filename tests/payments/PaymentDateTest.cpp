// A payment's date and who posted it, whatever the database server's clock says beside the
// workstation's: the server a day ahead and a day behind (a server kept in another time zone, as a
// Manila workstation before 08:00 against a server in UTC). A payment stored dated the server's
// day (posted at a workstation whose date is the server's), opened at this workstation
// and saved without an edit, keeps its date and its user in the payment entry and in the batch
// window's correction; the day's re-receipt moves the payments of the day the clerk picked.
#include "SampleReceiptsFixture.h"
#include "payments/BatchPaymentLogic.h"
#include "platform/db/Connection.h"

#include <QDateEdit>

using namespace shared::money_literals;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

const QString kClaim = QStringLiteral("2400302");
const QString kOther = QStringLiteral("7007");

class PaymentDateTest : public SampleReceiptsFixture {
protected:
    PaymentDateTest() : SampleReceiptsFixture(kClaim) {}
    void TearDown() override
    {
        if (!IsSkipped())
            conn().setFixedNow({});
        SampleReceiptsFixture::TearDown();
    }

    // A payment posted by another clerk at a workstation whose date is the server's, through the
    // payment writers, at 07:30 of that day.
    void postedThere(const QString &idNum, const QString &receipt, const QDate &day)
    {
        payments::PaymentStore store(conn(), rules_);
        const QDateTime at(day, QTime(7, 30));
        conn().transaction([&] {
            const int order = store.insertPayment({idNum, 980_php, receipt, 20_php, at, QStringLiteral("CLERK02")});
            store.updateAllocation(idNum, receipt, {1000_php, Money(), Money(), Money()}, 20_php, at, QStringLiteral("CLERK02"), order, QString());
        });
    }
    QString stamp(const QString &idNum, const QString &receipt)
    {
        const db::Recordset rs = conn().open("SELECT DatePaid, UserID, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?",
                                             {idNum, receipt});
        return rs.isEmpty() ? QString()
                            : QStringLiteral("%1 %2 %3/%4")
                                  .arg(rs.toDateTime("DatePaid").toString(Qt::ISODate), rs.text("UserID"), rs.money("Amount").text(),
                                       rs.money("Tax").text());
    }
};

// Saved without an edit, at the payment entry (the payment list's Edit) and at the batch window
// (a listed payment double-clicked for correction, Update): the date and the user stay as stored,
// with the server a day ahead of the workstation and a day behind it.
TEST_P(PaymentDateTest, APaymentSavedUneditedKeepsItsDateAndUserWhateverTheTwoClocksSay)
{
    for (const int offset : {1, -1}) {
        SCOPED_TRACE(offset);
        const QDate serverDay = QDate::currentDate().addDays(offset);
        conn().setFixedNow(QDateTime(serverDay, QTime(7, 30)));
        const QString receipt = QStringLiteral("OR7310%1").arg(offset + 1);
        registerReceipt(receipt, 980_php);
        postedThere(kClaim, receipt, serverDay);
        const QString before = stamp(kClaim, receipt);
        ASSERT_TRUE(before.startsWith(serverDay.toString(Qt::ISODate))) << before.toStdString();

        {
            auto w = editWindow(kClaim, receipt);
            EXPECT_EQ(w->dtPayment->date(), serverDay) << "the picker shows the payment's own date";
            saveEntry(*w);
        }
        EXPECT_EQ(stamp(kClaim, receipt), before) << "Payment Entry";

        {
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            openBatch(w, receipt, prompt_);
            correctListed(w, kClaim);
            EXPECT_EQ(w.dtPayment->date(), serverDay);
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
        }
        EXPECT_EQ(stamp(kClaim, receipt), before) << "the batch window";
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
    }
}

// The server a day ahead: the clerk picks the server's day for a new payment and answers Yes to the
// day's re-receipt: the payments of that day move, those of the workstation's day stay.
TEST_P(PaymentDateTest, TheDaysReReceiptMovesThePaymentsOfTheDayPicked)
{
    const QDate today = QDate::currentDate(), serverDay = today.addDays(1);
    conn().setFixedNow(QDateTime(serverDay, QTime(7, 30)));
    registerReceipt(QStringLiteral("OR73201"), 980_php);
    registerReceipt(QStringLiteral("OR73202"), 980_php);
    registerReceipt(QStringLiteral("OR73203"), 5000_php);
    postedThere(kOther, QStringLiteral("OR73201"), serverDay);
    postedThere(kClaim, QStringLiteral("OR73202"), today);

    auto w = entryWindow(QStringLiteral("7005"));
    w->dtPayment->setDate(serverDay);
    EXPECT_EQ(w->dtPayment->date(), serverDay) << "the server's day may be picked";
    typeReceipt(*w, QStringLiteral("OR73203"));
    typeHospital(*w, {1000_php, Money(), Money(), Money()});
    saveEntry(*w, Answer::Yes);
    QString question;
    for (const QString &t : prompt_.texts())
        if (t.startsWith(QStringLiteral("Do you want to update all payments with date %1").arg(serverDay.toString(QStringLiteral("MM/dd/yyyy")))))
            question = t;
    EXPECT_TRUE(question.contains(QStringLiteral("Claim %1").arg(kOther))) << prompt_.texts().join('|').toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("Claim %1").arg(kClaim))) << question.toStdString();
    EXPECT_TRUE(stamp(kOther, QStringLiteral("OR73203")).startsWith(serverDay.toString(Qt::ISODate)));
    EXPECT_TRUE(stamp(kClaim, QStringLiteral("OR73202")).startsWith(today.toString(Qt::ISODate)));
}

INSTANTIATE_DB_TEST(PaymentDateTest);

} // namespace
