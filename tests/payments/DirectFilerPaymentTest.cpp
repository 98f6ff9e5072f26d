// A direct filer's claim is paid to the member: on the sample (SQLite and PostgreSQL) every window
// that posts a payment refuses it as the main window's Payment Entry does, naming why, and stores
// nothing; where the hospital takes the payments of direct filers (TWQ) the same road posts it.
#include "PaymentClerk.h"
#include "SamplePaymentsFixture.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/frmPayment.h"

#include <QCheckBox>
#include <QLabel>

using namespace shared::money_literals;
using namespace payment_clerk;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;

namespace {

const QString kClerk = QStringLiteral("CLERK01");
const QString kDirect = QStringLiteral("2400501D");  // the sample's direct filer (claim form 2 and waivers, no computation)
const QString kReceipt = QStringLiteral("OR204900"); // a sample receipt with most of it left
const QString kRefusal = QStringLiteral("You can't post payments for direct filers.");

// The roads that post a payment, each as the clerk takes it.
enum class Road {
    BatchTyped,        // the batch window: the claim's number typed in "Adm. #", Enter, "Auto-Compute >>>", Save
    BatchNoDeductions, // the same number with "No Deductions" ticked
    BatchDoctors,      // the number typed, "View Doctor", the doctor's payment typed, Save
    BatchListed,       // a payment an earlier version stored for the claim under the receipt, double-clicked to correct it
    Doctors,           // the doctors' payment dialog on the claim, the doctor's payment typed, Save
    Entry,             // the payment entry on the claim: the receipt typed and confirmed, the categories typed, Save
};

struct Case {
    Road road;
    const char *what;
    const char *site;
    bool posted; // the road posts the payment (the site takes the payments of direct filers)
};

const Case kCases[] = {
    {Road::BatchTyped, "batch window, the number typed", "SAMPLE", false},
    {Road::BatchNoDeductions, "batch window, No Deductions", "SAMPLE", false},
    {Road::BatchDoctors, "batch window's View Doctor", "SAMPLE", false},
    {Road::BatchListed, "batch window's correction of an earlier version's payment", "SAMPLE", false},
    {Road::Doctors, "doctors' payment dialog", "SAMPLE", false},
    {Road::Entry, "payment entry", "SAMPLE", false},
    {Road::BatchTyped, "batch window, the number typed, TWQ", "TWQ", true},
    {Road::Doctors, "doctors' payment dialog, TWQ", "TWQ", true},
};

class DirectFilerPaymentTest : public SamplePaymentsFixture {
protected:
    DirectFilerPaymentTest() : SamplePaymentsFixture(QStringLiteral("7005")) {}

    // What the claim was paid: its payment rows and its doctors' payments, as stored.
    QStringList paid()
    {
        QStringList out;
        const db::Recordset p = conn().open("SELECT ORNumber, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder", {kDirect});
        for (int r = 0; r < p.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3").arg(p.valueAt(r, 0).toString(), Money::fromVariant(p.valueAt(r, 1)).text(), Money::fromVariant(p.valueAt(r, 2)).text());
        const db::Recordset d = conn().open("SELECT DocCode, COALESCE(Payment, 0), COALESCE(ornumber, '') FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode",
                                            {kDirect});
        for (int r = 0; r < d.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3").arg(d.valueAt(r, 0).toString(), Money::fromVariant(d.valueAt(r, 1)).text(), d.valueAt(r, 2).toString());
        return out;
    }
    // The batch window on the receipt with the claim's number typed in "Adm. #" (Enter when asked).
    void typeClaim(frmPaymentBatchEntry &w, bool enter)
    {
        openBatch(w, kReceipt, prompt_);
        QTest::keyClicks(w.txtSearch, kDirect);
        if (enter)
            QTest::keyClick(w.txtSearch, Qt::Key_Return);
    }
    // A dialog's window opened by a button, as "View Doctor" opens it.
    bool payDoctorsOf(frmDoctorListPatient &dialog, const QVector<Money> &payments)
    {
        QPushButton open;
        QObject::connect(&open, &QPushButton::clicked, &dialog, [&dialog] { dialog.exec(); });
        return payDoctors(&open, payments);
    }
};

TEST_P(DirectFilerPaymentTest, EveryRoadThatPostsAPaymentRefusesADirectFiler)
{
    // Where the payments are taken (TWQ), the payment list judges the claim by what his claim form
    // 2 claims, as the ledger does: 10,100.00 of the hospital's and his doctor's 2,400.00.
    {
        payments::PaymentListLogic list(conn(), payments::paymentSiteRules(QStringLiteral("TWQ")), kClerk);
        list.IdNum = kDirect;
        list.load();
        EXPECT_EQ(list.BillingMedicareAmount,
                  money("SELECT MedRoomBoard + MedDrugs + MedOthers + MedOR + MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", {kDirect}));
        EXPECT_EQ(list.BillingMedicareAmount, 10100_php);
        EXPECT_EQ(list.DoctorMedicareAmount, 2400_php);
    }
    ASSERT_TRUE(paid().join('|').contains(QStringLiteral("D001 0.00"))) << "the sample's direct filer is unpaid, his doctor listed";
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {kDirect}).toInt(), 0) << "never computed";
    const Allocation typed{1000_php, Money(), Money(), Money()};
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.what);
        conn().execute("UPDATE Patient_Data..tbHospitalInfo SET ClientName = ?", {QString::fromLatin1(k.site)});
        shared::hospital().ClientName = QString::fromLatin1(k.site);
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(QString::fromLatin1(k.site));
        prompt_.clear();
        const QStringList before = paid();
        switch (k.road) {
        case Road::BatchTyped: {
            frmPaymentBatchEntry w(conn(), rules, kClerk);
            typeClaim(w, true);
            if (!k.posted) {
                EXPECT_TRUE(w.txtSearch->text().isEmpty());
                EXPECT_TRUE(w.lblPatInfo[0]->text().trimmed().isEmpty()) << "nothing is loaded";
            }
            w.compute->click();
            type(w.txtRoomBoard, typed.roomBoard.text());
            QTest::keyClick(w.txtRoomBoard, Qt::Key_Return);
            prompt_.answer(Answer::Yes); // "Are you sure?", were it asked
            w.cmdSave->click();
            if (!k.posted) {
                // The frame holds no claim after the refusal: Save says so and asks nothing.
                EXPECT_FALSE(prompt_.asked(QStringLiteral("Are you sure?"))) << prompt_.texts().join('|').toStdString();
                EXPECT_TRUE(prompt_.asked(QStringLiteral("Select a patient first!"))) << prompt_.texts().join('|').toStdString();
                EXPECT_FALSE(prompt_.texts().join('|').contains(QStringLiteral("A payment needs a claim."))) << prompt_.texts().join('|').toStdString();
            }
            break;
        }
        case Road::BatchNoDeductions: {
            frmPaymentBatchEntry w(conn(), rules, kClerk);
            typeClaim(w, false);
            w.chkRefunded->click();
            EXPECT_TRUE(w.txtSearch->text().isEmpty());
            break;
        }
        case Road::BatchDoctors: {
            frmPaymentBatchEntry w(conn(), rules, kClerk);
            typeClaim(w, false);
            EXPECT_FALSE(payDoctors(w.cmdDoc, {500_php})) << "the dialog does not open";
            break;
        }
        case Road::BatchListed: {
            // OR204900 charged 1,000.00 for the claim by the batch window of an earlier version
            payments::PaymentStore store(conn(), rules);
            conn().transaction([&] { store.insertPayment({kDirect, 1000_php, kReceipt, Money(), QDateTime(QDate::currentDate(), QTime(0, 0)), kClerk}); });
            const QStringList stored = paid();
            frmPaymentBatchEntry w(conn(), rules, kClerk);
            openBatch(w, kReceipt, prompt_);
            w.show();
            int row = -1;
            for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
                if (w.flexMSHList->item(r, 1) && w.flexMSHList->item(r, 1)->text().trimmed() == kDirect)
                    row = r;
            ASSERT_GE(row, 0) << "the earlier payment is listed under its receipt";
            const int listed = w.flexMSHList->rowCount();
            const QRect cell = w.flexMSHList->visualItemRect(w.flexMSHList->item(row, 2));
            prompt_.answer(Answer::Yes); // "Do you want to update this patient?", were it asked
            QTest::mouseClick(w.flexMSHList->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(w.flexMSHList->viewport(), Qt::LeftButton, {}, cell.center());
            EXPECT_FALSE(prompt_.asked(QStringLiteral("Do you want to update this patient?")));
            EXPECT_EQ(w.flexMSHList->rowCount(), listed) << "the row stays listed, to be deleted";
            EXPECT_EQ(w.cmdSave->text(), QStringLiteral("&Save"));
            EXPECT_EQ(paid(), stored);
            conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kDirect});
            break;
        }
        case Road::Doctors: {
            frmDoctorListPatient dialog(conn(), rules, kClerk);
            dialog.logic().IDNumber = kDirect;
            dialog.logic().ORNumber = kReceipt;
            dialog.logic().DatePaid = QDate::currentDate();
            EXPECT_EQ(payDoctorsOf(dialog, {500_php}), k.posted);
            break;
        }
        case Road::Entry: {
            frmPayment w(conn(), rules, kClerk);
            w.logic().IdNum = kDirect;
            w.logic().EntryMode = 1;
            w.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
            w.LoadInfo();
            typeReceipt(w, kReceipt);
            typeHospital(w, typed);
            prompt_.answer(Answer::No); // "update all payments with date ... to OR #", were it asked
            w.cmdSave->click();
            break;
        }
        }
        EXPECT_EQ(prompt_.asked(kRefusal), !k.posted) << prompt_.texts().join('|').toStdString();
        if (k.posted)
            EXPECT_NE(paid(), before);
        else
            EXPECT_EQ(paid(), before);
        // what TWQ posted goes, so that the next road starts from the sample's claim
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kDirect});
        conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = 0, ornumber = NULL WHERE IDNum = ?", {kDirect});
    }
}

INSTANTIATE_DB_TEST(DirectFilerPaymentTest);

} // namespace
