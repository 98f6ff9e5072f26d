#pragma once
// The sample at the windows that charge an official receipt: receipts the cashier's module
// recorded, the payment entry (new, or the payment list's Edit), the batch window's correction of a
// listed payment, Save with the re-receipt question answered, the refusal naming what is left of a
// receipt, and every payment and doctor's payment as stored.
#include "PaymentClerk.h"
#include "SamplePaymentsFixture.h"
#include "payments/PaymentListLogic.h"

namespace payment_clerk {

class SampleReceiptsFixture : public SamplePaymentsFixture {
protected:
    explicit SampleReceiptsFixture(QString claim) : SamplePaymentsFixture(std::move(claim)) {}

    // The cashier's receipt of a PhilHealth cheque (the cashier's module writes it), with its line
    // where the receipt picker reads it: the line under `lineNumber` (the receipt's own number
    // when empty) for `lineAmount` (the cheque when not given).
    void registerReceipt(const QString &receipt, Money amount, const QString &lineNumber = {}, std::optional<Money> lineAmount = {})
    {
        conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)",
                       {receipt, amount.toVariant(), amount.toVariant()});
        conn().execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, TransDate) VALUES ('PHIC', 'CP', ?, ?, ?)",
                       {lineNumber.isEmpty() ? receipt : lineNumber, lineAmount.value_or(amount).toVariant(), QDateTime(QDate::currentDate(), QTime(9, 0))});
    }

    // Every payment row and every doctor's payment, as stored.
    QStringList stored()
    {
        QStringList out;
        const db::Recordset p = conn().open("SELECT IDNum, PaymentOrder, ORNumber, Amount, Tax FROM Medicare..tbMedPayment ORDER BY IDNum, PaymentOrder");
        for (int r = 0; r < p.RecordCount(); ++r)
            out << QStringLiteral("%1/%2 %3 %4 %5").arg(p.valueAt(r, 0).toString(), p.valueAt(r, 1).toString(), p.valueAt(r, 2).toString(),
                                                      Money::fromVariant(p.valueAt(r, 3)).text(), Money::fromVariant(p.valueAt(r, 4)).text());
        const db::Recordset d = conn().open("SELECT IDNum, DocCode, COALESCE(Payment, 0), COALESCE(ornumber, '') FROM Medicare..tbMedDoctors ORDER BY IDNum, DocCode");
        for (int r = 0; r < d.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4").arg(d.valueAt(r, 0).toString(), d.valueAt(r, 1).toString(), Money::fromVariant(d.valueAt(r, 2)).text(),
                                                   d.valueAt(r, 3).toString());
        return out;
    }

    std::unique_ptr<frmPayment> entryWindow(const QString &idNum, const QDate &day = QDate::currentDate())
    {
        auto w = std::make_unique<frmPayment>(conn(), rules_, QStringLiteral("CLERK01"));
        w->logic().IdNum = idNum;
        w->logic().EntryMode = 1;
        w->logic().DatePaid = QDateTime(day, QTime(0, 0));
        w->LoadInfo();
        return w;
    }
    // The payment list's Edit on the claim's payment under the receipt.
    std::unique_ptr<frmPayment> editWindow(const QString &idNum, const QString &receipt)
    {
        payments::PaymentListLogic list(conn(), rules_, QStringLiteral("CLERK01"));
        list.IdNum = idNum;
        list.load();
        auto w = std::make_unique<frmPayment>(conn(), rules_, QStringLiteral("CLERK01"));
        w->logic().IdNum = idNum;
        w->logic().EntryMode = 2;
        for (const auto &row : list.rows)
            if (row.orNumber.trimmed() == receipt) {
                w->logic().Payment = row.amount;
                w->logic().ORNumber = row.orNumber;
                w->logic().DatePaid = row.datePaid;
                w->logic().PaymentOrder = row.paymentOrder;
            }
        EXPECT_TRUE(w->logic().Payment.isPositive()) << "no payment under " << receipt.toStdString();
        w->LoadInfo();
        return w;
    }
    // Save, answering the question "update all payments with date ... to OR #".
    void saveEntry(frmPayment &w, ui::Prompt::Answer reReceipt = ui::Prompt::Answer::No)
    {
        prompt_.answer(reReceipt);
        w.cmdSave->click();
    }
    // Double-click on the claim's row of the batch window's list, Yes to "update this patient?".
    void correctListed(frmPaymentBatchEntry &w, const QString &idNum)
    {
        w.show();
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
            if (w.flexMSHList->item(r, 1) && w.flexMSHList->item(r, 1)->text().trimmed() == idNum) {
                prompt_.answer(ui::Prompt::Answer::Yes);
                const QRect cell = w.flexMSHList->visualItemRect(w.flexMSHList->item(r, 2));
                QTest::mouseClick(w.flexMSHList->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(w.flexMSHList->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "the claim is not listed";
    }
    // The refusal shown: what is left of the receipt (the day's re-receipt: with the receipts whose
    // payments it counted).
    QString refusal() const
    {
        for (const QString &t : prompt_.texts())
            if (t.contains(QStringLiteral(" left of OR # ")) || t.contains(QStringLiteral(" cannot all go under OR # ")))
                return t;
        return {};
    }
    // How the day's re-receipt begins its refusal.
    static QString dayLeftText(const QDate &day, const QString &receipt, Money amount, Money left)
    {
        return QStringLiteral("The payments of %1 cannot all go under OR # %2 (%3): %4")
            .arg(day.toString(QStringLiteral("MM/dd/yyyy")), receipt, amount.display(),
                 left.isPositive() ? QStringLiteral("%1 of it is left").arg(left.display()) : QStringLiteral("nothing of it is left"));
    }
    static QString leftText(const QString &receipt, Money amount, Money left)
    {
        return left.isPositive() ? QStringLiteral("Only %1 is left of OR # %2 (%3)").arg(left.display(), receipt, amount.display())
                                 : QStringLiteral("Nothing is left of OR # %1 (%2)").arg(receipt, amount.display());
    }
};

} // namespace payment_clerk
