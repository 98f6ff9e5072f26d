// A payment row is one payment of its categories on every road that writes one (the payment entry,
// the payment list's Edit, the batch window, the doctors' payment dialog's tax of the hospital's
// part): its Amount + Tax is what its four categories make, its Tax from 0.00 to them. The clerk
// works each window key by key on the sample's case-rate claim 7005 (SQLite and PostgreSQL): a taxed
// payment, a tax equal to or above the categories, the Payment box typed by hand, the payment list's
// figure typed into Edit. What the rule refuses is refused naming the figures, with nothing stored;
// after every case each stored row keeps the rule, and the payment list and the entry window its
// Edit opens show each payment as one figure under one name.
#include "SampleReceiptsFixture.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/frmPaymentList.h"
#include "shared/Receivables.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

// The user the batch window, the payment list and the logic driven alone are opened under in this
// file.
const QString kClerk = QStringLiteral("CLERK01");
const QString kClaim = QStringLiteral("7005"); // a case-rate claim of the sample with no payment yet

// Drives the windows as a clerk does and reads the claim's rows back from the table. Each check
// compares stored figures with what was typed, so a window that shows one figure and stores
// another is caught. The queued answers and the messages shown go through prompt_, which the
// helpers clear between steps.
class PaymentFiguresTest : public SampleReceiptsFixture {
protected:
    PaymentFiguresTest() : SampleReceiptsFixture(kClaim) {}

    // The claim as the sample left it: no payment of the hospital's part, no doctor paid.
    void unpaid()
    {
        // The cases share one claim, and post() asserts exactly one payment row, so a row left by
        // an earlier case would break the next.
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
        // The doctors' rows stay and only their payment columns are emptied: the doctors' cases
        // need the claim's doctors there to be paid again.
        conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = NULL, ornumber = NULL, DatePaid = NULL, WTax = NULL, Net = NULL, VAT = NULL, "
                       "TaxablePF = NULL, TaxRate = NULL WHERE IDNum = ?",
                       {kClaim});
    }
    // The categories typed into an entry window, then Enter in "OR " (the tax of the rule).
    static void typeCategories(frmPayment &w, const Allocation &a) { typeHospital(w, a); }
    // The hospital's payment of `a` posted through a new entry window: the receipt typed and
    // confirmed, the categories typed, Enter in "OR ", Save.
    void post(const QString &receipt, const Allocation &a)
    {
        // Needs a claim with no payment yet, as unpaid() leaves it.
        auto w = entryWindow(kClaim);
        typeReceipt(*w, receipt);
        typeCategories(*w, a);
        saveEntry(*w);
        // A failed ASSERT returns from this helper alone; the calling case runs on, and its own
        // checks then fail too.
        ASSERT_EQ(paymentRows().size(), 1) << prompt_.texts().join('|').toStdString();
        // Messages of the set-up are dropped, so a later search of the prompts finds what the step
        // under test said.
        prompt_.clear();
    }
    // A new entry window on the receipt: room and board of 1,000.00 typed, Enter in "OR " (the
    // tax of the rule), then the Tax typed over.
    std::unique_ptr<frmPayment> thousandWithTax(const QString &receipt, const QString &tax)
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, receipt);
        typeCategories(*w, {1000_php, Money(), Money(), Money()});
        // The Tax has to come last: the Enter in "OR " that ends typeCategories works out the
        // rule's tax and would replace a figure typed earlier. The Payment then follows as
        // 1,000.00 less the Tax, so "1200" gives -200.00.
        type(w->txtTax, tax);
        return w;
    }
    // The doctors' payments from a later entry window on the receipt ("View Doctor").
    bool payDoctorsLater(const QString &receipt, const QVector<Money> &doctors)
    {
        // This window posts no hospital payment: it is opened for its "View Doctor" button and
        // closed without Save, so a change in the hospital's row comes from the doctors' dialog.
        auto w = entryWindow(kClaim);
        typeReceipt(*w, receipt, false);
        const bool stored = payDoctors(w->cmdDoctor, doctors);
        w->cmdClose->click();
        return stored;
    }
    // The batch window on the receipt with the claim found.
    std::unique_ptr<frmPaymentBatchEntry> batchWindow(const QString &receipt)
    {
        auto w = std::make_unique<frmPaymentBatchEntry>(conn(), rules_, kClerk);
        // The receipt is opened before the claim is looked up, the order in which the batch window
        // is worked throughout this file.
        openBatch(*w, receipt, prompt_);
        findClaim(*w, kClaim);
        return w;
    }
    static void typeAndEnter(QLineEdit *box, Money m)
    {
        // text() gives the plain form a box holds, such as 1000.00; the refusals are written with
        // display(), as 1,000.00. The two are not interchangeable in comparisons.
        type(box, m.text());
        QTest::keyClick(box, Qt::Key_Return);
    }

    // One stored payment, with its four category columns already added up: 1,000.00 of room and
    // board taxed 20.00 reads as amount 980.00, tax 20.00, categories 1,000.00.
    struct Row {
        int order;
        QString receipt;
        Money amount, tax, categories;
    };
    QVector<Row> paymentRows()
    {
        QVector<Row> out;
        // The columns are read by position below: 0 to 3 are the order, receipt, net and tax, 4 to
        // 7 the categories. A column added or moved here must be matched in the loop.
        const db::Recordset rs = conn().open("SELECT PaymentOrder, ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt FROM Medicare..tbMedPayment "
                                             "WHERE IDNum = ? ORDER BY PaymentOrder",
                                             {kClaim});
        for (int r = 0; r < rs.RecordCount(); ++r) {
            Money categories;
            for (int c = 4; c < 8; ++c)
                categories += Money::fromVariant(rs.valueAt(r, c));
            // The receipt is trimmed because it is handed back to editWindow and to the writers as
            // a key, where padding from the column would not belong.
            out.append({rs.valueAt(r, 0).toInt(), rs.valueAt(r, 1).toString().trimmed(), Money::fromVariant(rs.valueAt(r, 2)),
                        Money::fromVariant(rs.valueAt(r, 3)), categories});
        }
        return out;
    }
    // Every payment row of the claim is one payment of its categories.
    void expectEveryRowMakesItsCategories()
    {
        // With no payment stored the loop checks nothing; for a refused new payment it is the
        // comparison of stored() before and after that counts.
        for (const Row &r : paymentRows()) {
            SCOPED_TRACE(QStringLiteral("payment %1 under %2").arg(r.order).arg(r.receipt).toStdString());
            // The sum alone is not enough. A tax of 1,200.00 with a net of -200.00 also makes
            // 1,000.00, and it is the upper bound on the tax that rejects it. Together the three
            // checks also keep the net from going below zero.
            EXPECT_EQ(r.amount + r.tax, r.categories);
            EXPECT_FALSE(r.tax.isNegative());
            EXPECT_LE(r.tax, r.categories);
        }
    }
    // The payment list's rows, and the entry window its Edit opens on each: one figure under one
    // name, what PhilHealth paid (Amount + Tax as stored).
    void expectOneFigureInTheListAndTheWindow()
    {
        frmPaymentList list(conn(), rules_, kClerk);
        // The claim is set before LoadInfo, which fills the list for it.
        list.IdNum = kClaim;
        list.LoadInfo();
        const QString name = QString::fromLatin1(payments::kGrossCaption);
        EXPECT_EQ(list.lstPayments->horizontalHeaderItem(2)->text(), name);
        const QVector<Row> rows = paymentRows();
        // Stops here on a different number of rows, since item(r, 2) below would be null for a row
        // the list lacks.
        ASSERT_EQ(list.lstPayments->rowCount(), rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(rows[r].receipt.toStdString());
            // List row r is compared with row r of paymentRows(), so the two must come in the same
            // order, by PaymentOrder.
            const QString shown = list.lstPayments->item(r, 2)->text();
            EXPECT_EQ(shown, (rows[r].amount + rows[r].tax).text());
            // The payment is found by claim and receipt, so this check relies on the claim having
            // one payment under each receipt.
            auto w = editWindow(kClaim, rows[r].receipt);
            // The gross box repeats the list's figure and the Payment box holds the net: for
            // 1,000.00 taxed 20.00, 1000.00 and 980.00.
            EXPECT_EQ(w->txtGross->text(), shown);
            EXPECT_EQ(w->txtEntry->text(), rows[r].amount.text()) << "beside the net Payment";
            QString label;
            // The caption is reached through the label whose buddy is the gross box. If no label
            // is tied to it, the text stays empty and is compared as such.
            for (const QLabel *l : w->findChildren<QLabel *>())
                if (l->buddy() == w->txtGross)
                    label = l->text();
            EXPECT_EQ(label, name);
            // Closed without Save, so looking at a payment does not write it again.
            w->cmdClose->click();
        }
    }
    QString refusalStartingWith(const QString &start) const
    {
        // Returns the first matching message, or an empty string when there is none. Messages are
        // kept until prompt_.clear(), so clear before the step whose refusal is sought.
        for (const QString &t : prompt_.texts())
            if (t.startsWith(start))
                return t;
        return {};
    }
};

enum class Road { Entry, Edit, Batch, Doctors };
const char *roadName(Road r)
{
    // There is no default, so a compiler can warn when a Road is added without a name; the return
    // after the switch covers a value outside the list.
    switch (r) {
    case Road::Entry: return "the payment entry";
    case Road::Edit: return "the payment list's Edit";
    case Road::Batch: return "the batch window";
    case Road::Doctors: return "the doctors' payment dialog";
    }
    return "";
}

// Runs a table of cases through one loop: the claim is emptied, a receipt registered, the earlier
// state built, the clerk's steps taken, and then either the stored rows or the refusal checked. To
// add a case, add a table entry; the rule and the two displays are checked for it by the loop.
TEST_P(PaymentFiguresTest, EveryRoadStoresOnlyAPaymentOfItsCategoriesAndShowsItAsOneFigure)
{
    const Allocation thousand{1000_php, Money(), Money(), Money()};
    // The tax of the hospital's shares alone. The doctors' cases set it against the tax of the
    // shares and fees together.
    const Money ruleTax = payments::computedTax(shares_.gross(), rules_);
    // The refusal expected on the entry, Edit and batch roads alike. It holds the figures 1,200.00
    // and 1,000.00, so the cases using it must type exactly those.
    const QString taxAbove = QStringLiteral("The Tax 1,200.00 is more than Room and Board, Drugs, Xray/Lab/Others and OR make, 1,000.00");
    Money doctors;
    for (Money fee : fees_)
        doctors += fee;
    struct Case {
        Road road;
        const char *what;
        std::function<void(const QString &receipt)> before; // what the program's windows stored first
        std::function<void(const QString &receipt)> act;    // the clerk's steps, ending with the save
        // Also decides which checks run: empty means the save must change what is stored, anything
        // else that it must change nothing.
        QString refusal;                                    // the start of the refusal; empty: stored
        // May be left empty, and is tested before it is called. An ASSERT inside it leaves the
        // lambda, not the loop.
        std::function<void()> stored;                       // what the stored rows then hold
    };
    // A case with nothing to prepare still needs something callable, since the loop calls `before`
    // without testing it and an empty std::function would throw.
    const auto none = [](const QString &) {};
    const Case cases[] = {
        {Road::Entry, "taxed: the categories typed, Enter in OR", none,
         [&](const QString &receipt) { post(receipt, shares_); }, {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].tax, ruleTax);
             EXPECT_EQ(rows[0].amount, shares_.gross() - ruleTax);
         }},
        {Road::Entry, "the tax above the categories, then a Payment typed", none,
         [&](const QString &receipt) {
             // Two rules are broken at the save: the tax exceeds the categories, and 500.00 +
             // 1,200.00 makes 1,700.00 instead of 1,000.00. The refusal must name the tax, the
             // cause, and not the sum.
             auto w = thousandWithTax(receipt, QStringLiteral("1200"));
             EXPECT_EQ(w->txtEntry->text(), QStringLiteral("-200.00"));
             EXPECT_FALSE(w->cmdSave->isEnabled());
             // not shut without a word: the line beside it says why and what to type
             EXPECT_EQ(w->lblSaveShut->text(), QStringLiteral("The Payment is -200.00: the Tax 1,200.00 is more than the categories make, 1,000.00. "
                                                              "Lower the Tax, or type the Payment."));
             type(w->txtEntry, QStringLiteral("500"));
             EXPECT_EQ(w->txtGross->text(), QStringLiteral("1700.00"));
             saveEntry(*w);
         },
         taxAbove, {}},
        {Road::Entry, "the tax equal to the categories, then a Payment of 1.00 typed", none,
         [&](const QString &receipt) {
             // A tax equal to the categories is within its limit, but leaves a Payment of 0.00.
             // Typing 1 then makes 1,001.00 against 1,000.00, so this refusal is about the sum,
             // not the tax.
             auto w = thousandWithTax(receipt, QStringLiteral("1000"));
             EXPECT_EQ(w->txtEntry->text(), QStringLiteral("0.00"));
             EXPECT_FALSE(w->cmdSave->isEnabled()) << "a new payment of nothing";
             type(w->txtEntry, QStringLiteral("1"));
             saveEntry(*w);
         },
         QStringLiteral("Payment 1.00 and Tax 1,000.00 make 1,001.00, but Room and Board, Drugs, Xray/Lab/Others and OR make 1,000.00: the Payment "
                        "is what they make less the Tax, 0.00."),
         {}},
        {Road::Entry, "the Payment typed by hand over the categories less the tax", none,
         [&](const QString &receipt) {
             // A total below the categories is refused as well as one above: 700.00 + 0.00 falls
             // 300.00 short.
             auto w = thousandWithTax(receipt, QStringLiteral("0"));
             type(w->txtEntry, QStringLiteral("700"));
             saveEntry(*w);
         },
         QStringLiteral("Payment 700.00 and Tax 0.00 make 700.00, but Room and Board, Drugs, Xray/Lab/Others and OR make 1,000.00: the Payment is "
                        "what they make less the Tax, 1,000.00."),
         {}},
        {Road::Entry, "the Payment typed by hand as the categories less the tax", none,
         [&](const QString &receipt) {
             // A hand-typed Payment is accepted when it agrees: 980.00 + 20.00 is the 1,000.00 of
             // the categories.
             auto w = thousandWithTax(receipt, QStringLiteral("20"));
             type(w->txtEntry, QStringLiteral("980"));
             saveEntry(*w);
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].amount, 980_php);
             EXPECT_EQ(rows[0].tax, 20_php);
         }},
        {Road::Edit, "taxed: a category changed, Enter in OR", [&](const QString &receipt) { post(receipt, shares_); },
         [&](const QString &receipt) {
             auto w = editWindow(kClaim, receipt);
             typeAndEnter(w->txtDrugs, shares_.drugs + 100_php);
             // Enter in OR has the tax worked out again from the changed categories; the stored
             // tax is checked against the new gross, 100.00 higher.
             QTest::keyClick(w->txtORAmt, Qt::Key_Return);
             saveEntry(*w);
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             const Money gross = shares_.gross() + 100_php;
             EXPECT_EQ(rows[0].categories, gross);
             EXPECT_EQ(rows[0].tax, payments::computedTax(gross, rules_));
         }},
        {Road::Edit, "the payment list's figure typed into Payment", [&](const QString &receipt) { post(receipt, shares_); },
         [&](const QString &receipt) {
             frmPaymentList list(conn(), rules_, kClerk);
             list.IdNum = kClaim;
             list.LoadInfo();
             const QString listed = list.lstPayments->item(0, 2)->text();
             EXPECT_EQ(listed, shares_.gross().text());
             auto w = editWindow(kClaim, receipt);
             EXPECT_EQ(w->txtGross->text(), listed);
             // The list shows the gross and the box takes the net, so typing one into the other
             // counts the tax twice: 1,000.00 taxed 20.00 would become 1,020.00.
             type(w->txtEntry, listed);
             EXPECT_EQ(w->txtGross->text(), (shares_.gross() + ruleTax).text()) << "the window shows what the Payment would make";
             saveEntry(*w);
         },
         QStringLiteral("Payment %1 and Tax %2 make %3, but Room and Board, Drugs, Xray/Lab/Others and OR make %1: the Payment is what they make "
                        "less the Tax, %4.")
             .arg(shares_.gross().display(), ruleTax.display(), (shares_.gross() + ruleTax).display(), (shares_.gross() - ruleTax).display()),
         {}},
        {Road::Edit, "the tax above the categories", [&](const QString &receipt) { post(receipt, thousand); },
         [&](const QString &receipt) {
             // The same figures as on a new payment, but now a stored row exists and must come
             // through the refusal unchanged.
             auto w = editWindow(kClaim, receipt);
             type(w->txtTax, QStringLiteral("1200"));
             type(w->txtEntry, QStringLiteral("500"));
             saveEntry(*w);
         },
         taxAbove, {}},
        {Road::Edit, "the tax equal to the categories: nothing left to pay", [&](const QString &receipt) { post(receipt, thousand); },
         [&](const QString &receipt) {
             auto w = editWindow(kClaim, receipt);
             type(w->txtTax, QStringLiteral("1000"));
             EXPECT_EQ(w->txtEntry->text(), QStringLiteral("0.00"));
             EXPECT_EQ(w->txtGross->text(), QStringLiteral("1000.00"));
             type(w->txtEntry, QStringLiteral("1"));
             saveEntry(*w);
         },
         QStringLiteral("Payment 1.00 and Tax 1,000.00 make 1,001.00"), {}},
        {Road::Batch, "taxed: Auto-Compute", none,
         [&](const QString &receipt) {
             auto w = batchWindow(receipt);
             w->compute->click();
             // The answer is queued before the click because the question is asked while the click
             // is being handled.
             prompt_.answer(Answer::Yes); // "Are you sure?"
             w->cmdSave->click();
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].categories, shares_.gross());
             EXPECT_EQ(rows[0].tax, ruleTax);
         }},
        {Road::Batch, "the tax above the categories, then a Payment typed", none,
         [&](const QString &receipt) {
             auto w = batchWindow(receipt);
             typeAndEnter(w->txtRoomBoard, 1000_php);
             typeAndEnter(w->txtTax, 1200_php);
             type(w->txtEntry, QStringLiteral("500"));
             QTest::keyClick(w->txtEntry, Qt::Key_Return); // Enter in Payment saves
         },
         taxAbove, {}},
        {Road::Batch, "the tax above the categories, the Payment left as it follows", none,
         [&](const QString &receipt) {
             auto w = batchWindow(receipt);
             typeAndEnter(w->txtRoomBoard, 1000_php);
             typeAndEnter(w->txtTax, 1200_php);
             EXPECT_EQ(w->txtEntry->text(), QStringLiteral("-200.00"));
             w->cmdSave->click(); // refused naming the tax as the cause, before "Are you sure?"
         },
         taxAbove, {}},
        {Road::Batch, "the Payment typed by hand over the categories less the tax", none,
         [&](const QString &receipt) {
             auto w = batchWindow(receipt);
             typeAndEnter(w->txtRoomBoard, 1000_php);
             typeAndEnter(w->txtTax, 20_php);
             // 700.00 + 20.00 makes 720.00, not 1,000.00. Enter in this box starts the save, so
             // the steps end here without a click.
             type(w->txtEntry, QStringLiteral("700"));
             QTest::keyClick(w->txtEntry, Qt::Key_Return);
         },
         QStringLiteral("Payment 700.00 and Tax 20.00 make 720.00, but Room and Board, Drugs, Xray/Lab/Others and OR make 1,000.00"), {}},
        {Road::Batch, "a listed payment corrected with the list's Payment typed", none,
         [&](const QString &receipt) {
             {
                 // The first payment is made here and not in `before`: the correction retypes the
                 // same figure, and the loop requires stored() to differ from the snapshot taken
                 // ahead of these steps. The inner scope ends this window before the second one
                 // opens and lists the payment.
                 auto w = batchWindow(receipt);
                 w->compute->click();
                 prompt_.answer(Answer::Yes);
                 w->cmdSave->click();
             }
             ASSERT_EQ(paymentRows().size(), 1);
             frmPaymentBatchEntry w(conn(), rules_, kClerk);
             openBatch(w, receipt, prompt_);
             EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(5)->text(), QStringLiteral("Payment"));
             // Column 5 of this list is the net, unlike column 2 of the payment list. That is why
             // typing the listed figure into Payment is right here and refused in Edit.
             const QString listed = w.flexMSHList->item(0, 5)->text();
             correctListed(w, kClaim);
             // Compared as amounts, so a difference in how the list and the box write the number
             // does not matter.
             EXPECT_EQ(Money::readOrZero(w.txtEntry->text()), Money::readOrZero(listed)) << "the list's Payment is the box's";
             type(w.txtEntry, listed);
             prompt_.answer(Answer::Yes);
             QTest::keyClick(w.txtEntry, Qt::Key_Return);
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].amount, shares_.gross() - ruleTax);
         }},
        {Road::Doctors, "taxed: the doctors paid after the hospital's payment, its tax to count them (Yes)",
         [&](const QString &receipt) { post(receipt, shares_); },
         [&](const QString &receipt) {
             // Yes has the hospital's tax raised to cover the fees as well.
             prompt_.answer(Answer::Yes);
             EXPECT_TRUE(payDoctorsLater(receipt, fees_));
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].tax, payments::computedTax(shares_.gross() + doctors, rules_)) << "the tax counts the doctors' payments";
             // The categories stay as they were, so the net must drop by as much as the tax rises.
             EXPECT_EQ(rows[0].categories, shares_.gross());
         }},
        {Road::Doctors, "taxed: the doctors paid after the hospital's payment, its tax kept (No)", [&](const QString &receipt) { post(receipt, shares_); },
         [&](const QString &receipt) {
             prompt_.answer(Answer::No);
             EXPECT_TRUE(payDoctorsLater(receipt, fees_));
         },
         {},
         [&] {
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].tax, ruleTax) << "the stored payment as the clerk entered it";
             EXPECT_EQ(rows[0].categories, shares_.gross());
         }},
        {Road::Doctors, "the doctors' tax above the hospital's payment", [&](const QString &receipt) { post(receipt, {50_php, Money(), Money(), Money()}); },
         [&](const QString &receipt) { EXPECT_TRUE(payDoctorsLater(receipt, fees_)); }, {},
         [&] {
             // The doctors' payments stored; the hospital's payment keeps the tax of its own part.
             const QVector<Row> rows = paymentRows();
             ASSERT_EQ(rows.size(), 1);
             // The tax of 50.00 alone, as first posted; the fees have added nothing to it.
             EXPECT_EQ(rows[0].tax, 1_php);
             // COALESCE makes the sum 0 when no doctor has a payment, so a lost save shows as a
             // wrong amount and not as a null.
             EXPECT_EQ(money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {kClaim}), doctors);
         }},
    };
    int n = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(roadName(k.road)) + ", " + k.what);
        unpaid();
        // A new number for each case, ORF001, ORF002 and so on, because unpaid() clears the
        // payments but not the receipts registered earlier.
        const QString receipt = QStringLiteral("ORF%1").arg(++n, 3, 10, QLatin1Char('0'));
        // Large enough that the receipt's balance is not what limits these payments, leaving the
        // figures rule as the thing tested.
        registerReceipt(receipt, 250000_php);
        prompt_.clear();
        k.before(receipt);
        // Taken after the preparation and before the clerk's steps, so the comparison below covers
        // the steps alone.
        const QStringList before = stored();
        // Without this, a message from the preparation could pass for the refusal expected from
        // the steps.
        prompt_.clear();
        k.act(receipt);
        if (k.refusal.isEmpty()) {
            // The refusals end in these words, so finding them in a case meant to be stored shows
            // the message that stopped it.
            for (const QString &t : prompt_.texts())
                EXPECT_FALSE(t.contains(QStringLiteral("Nothing was saved"))) << t.toStdString();
            EXPECT_NE(stored(), before);
            if (k.stored)
                k.stored();
        } else {
            // Empty when the expected refusal was not shown; the message then prints what was said
            // instead.
            const QString told = refusalStartingWith(k.refusal);
            EXPECT_FALSE(told.isEmpty()) << prompt_.texts().join('|').toStdString();
            EXPECT_TRUE(told.endsWith(QStringLiteral("Nothing was saved."))) << told.toStdString();
            EXPECT_EQ(stored(), before);
        }
        prompt_.clear();
        // Done after refusals too, when the claim may have no payment and the list must then be
        // empty.
        expectEveryRowMakesItsCategories();
        expectOneFigureInTheListAndTheWindow();
    }
}

// The writers under the windows: the entry's logic driven alone, and the payment procedures as a
// save calls them, refuse a row that is not one payment of its categories, storing nothing.
TEST_P(PaymentFiguresTest, TheLogicAndTheProceduresAloneStoreNoPaymentAboveItsCategories)
{
    unpaid();
    registerReceipt(QStringLiteral("ORF100"), 250000_php);
    post(QStringLiteral("ORF100"), {1000_php, Money(), Money(), Money()});
    const QStringList before = stored();
    const QVector<Row> rows = paymentRows();
    ASSERT_EQ(rows.size(), 1);
    payments::PaymentEntryLogic l(conn(), rules_, kClerk);
    l.IdNum = kClaim;
    l.EntryMode = 2;
    // Net, receipt and order together point the edit at the stored row, and are set before load()
    // reads it.
    l.Payment = rows[0].amount;
    l.ORNumber = rows[0].receipt;
    l.PaymentOrder = rows[0].order;
    l.DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    l.load(true);
    l.setTax(1200_php);
    // The logic lets the net go negative while figures are being typed, 1,000.00 less 1,200.00;
    // the refusal comes at save().
    EXPECT_EQ(l.payment, -200_php);
    prompt_.clear();
    EXPECT_EQ(l.save(), payments::PaymentEntryLogic::SaveResult::FiguresRefused);
    EXPECT_FALSE(refusalStartingWith(QStringLiteral("The Tax 1,200.00 is more than")).isEmpty()) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(stored(), before);

    payments::PaymentStore store(conn(), rules_);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // Each entry breaks the rule differently. The first makes 1,020.00 of 1,000.00. The second
    // adds up, -200.00 + 1,200.00, and fails on the tax alone. The third pays 500.00 with no
    // categories to make it.
    const struct {
        const char *what;
        Money net, tax;
        Allocation categories;
    } writes[] = {{"a net of the categories without their tax", 1000_php, 20_php, {1000_php, Money(), Money(), Money()}},
                  {"a tax above the categories", -200_php, 1200_php, {1000_php, Money(), Money(), Money()}},
                  {"no categories", 500_php, Money(), {}}};
    for (const auto &w : writes) {
        SCOPED_TRACE(w.what);
        // The two writers run in one transaction, as in a save, and the error has to leave it:
        // whatever was written before the throw is undone, which the comparison with `before`
        // confirms.
        EXPECT_THROW(conn().transaction([&] {
            store.editPayment({kClaim, rows[0].order, w.net, w.tax, today, rows[0].receipt, rows[0].receipt, kClerk});
            store.updateAllocation(kClaim, rows[0].receipt, w.categories, w.tax, today, kClerk, rows[0].order, QString());
        }),
                     shared::PaymentFiguresError);
        EXPECT_EQ(stored(), before);
    }
}

// TEST_P only defines the bodies; they run once the fixture is instantiated with its parameters.
INSTANTIATE_DB_TEST(PaymentFiguresTest);

} // namespace
