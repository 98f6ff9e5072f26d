// The questions of the commands that touch more rows than the one the clerk picked, on the sample
// (SQLite and PostgreSQL), worked at their windows: the day's re-receipt names every claim's
// payment it would move (with its receipt, amount and the doctors' payments that go along) before
// it moves any, refuses a receipt too small naming the receipts it counted, and moves nothing a
// Yes did not see; a Delete that removes every payment of the claim under a receipt names each
// before anything goes. Then the doctors' dialog: a cell entered for typing starts with its text
// selected, a payment of 0.00 is no payment, and View Doctor with no claim chosen says so.
#include "SampleReceiptsFixture.h"
#include "payments/AdditionalClass.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/frmPaymentList.h"
#include "platform/db/Connection.h"
#include "shared/lookups/ChargeLookups.h"

#include <QTableWidget>

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

const QString kClaim = QStringLiteral("2400309"); // a case-rate claim of the sample with a doctor, not paid yet
const QString kOther = QStringLiteral("7005");    // another case-rate claim, not paid yet
const QString kThird = QStringLiteral("2400302"); // a claim whose payment is posted last

class ReceiptQuestionsTest : public SampleReceiptsFixture {
protected:
    ReceiptQuestionsTest() : SampleReceiptsFixture(kClaim) {}

    // A day of the sample's on which no payment is dated: what a re-receipt moves is what the test posts.
    static QDate quietDay() { return QDate(2019, 3, 4); }
    // A payment of the claim posted on the quiet day at the payment entry: the receipt typed and confirmed
    // (Yes where the claim already has a payment under it), the doctors paid from "View Doctor"
    // when given, the room and board typed, Enter in "OR ", Save, the re-receipt answered.
    void postPayment(const QString &idNum, const QString &receipt, Money roomBoard, const QVector<Money> &doctors = {}, Answer reReceipt = Answer::No,
                   bool again = false)
    {
        auto w = entryWindow(idNum, quietDay());
        if (again)
            prompt_.answer(Answer::Yes); // "OR # already exists": the same receipt
        typeReceipt(*w, receipt);
        if (!doctors.isEmpty())
            EXPECT_TRUE(payDoctors(w->cmdDoctor, doctors));
        typeHospital(*w, {roomBoard, Money(), Money(), Money()});
        saveEntry(*w, reReceipt);
    }
    QString asked(const QString &start) const
    {
        for (const QString &t : prompt_.texts())
            if (t.startsWith(start))
                return t;
        return {};
    }
    Money netOf(const QString &idNum, const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {idNum, receipt});
    }
    // A payment as the day's re-receipt question names it: the figure the payment list shows
    // (Amount + Tax), with its Payment and Tax.
    QString shown(const QString &idNum, const QString &receipt)
    {
        const Money tax = money("SELECT COALESCE(SUM(Tax), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {idNum, receipt});
        const Money net = netOf(idNum, receipt);
        return QStringLiteral("%1 (Payment %2, Tax %3)").arg((net + tax).display(), net.display(), tax.display());
    }
    Money doctorsOf(const QString &idNum, const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?", {idNum, receipt});
    }
};

// "Do you want to update all payments with date ... to OR # ...": the question names each claim's
// payment of the day under another receipt, its receipt and amount and the doctors' payments that
// go with it; No (the default) moves none of them; a receipt too small for them is refused naming
// the receipts it counted, nothing saved; Yes moves what the question named.
TEST_P(ReceiptQuestionsTest, TheDaysReReceiptNamesWhatItMovesBeforeMovingIt)
{
    registerReceipt(QStringLiteral("OR71001"), 20000_php);
    registerReceipt(QStringLiteral("OR71002"), 20000_php);
    registerReceipt(QStringLiteral("OR71003"), 50000_php);
    registerReceipt(QStringLiteral("OR71004"), 3000_php);
    postPayment(kClaim, QStringLiteral("OR71001"), 4000_php, fees_);
    postPayment(kOther, QStringLiteral("OR71002"), 3000_php);
    const Money first = netOf(kClaim, QStringLiteral("OR71001")), second = netOf(kOther, QStringLiteral("OR71002"));
    const Money doctors = doctorsOf(kClaim, QStringLiteral("OR71001"));
    ASSERT_TRUE(first.isPositive() && second.isPositive() && doctors.isPositive());
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE DatePaid >= ? AND DatePaid < ? AND NOT ORNumber IN ('OR71001', 'OR71002')",
                            {QDateTime(quietDay(), QTime(0, 0)), QDateTime(quietDay().addDays(1), QTime(0, 0))})
                  .toInt(),
              0)
        << "a day of the sample with no payment";
    const QString today = quietDay().toString(QStringLiteral("MM/dd/yyyy"));
    const QString firstLine = QStringLiteral("Claim %1: its payment of %2 under OR # OR71001, with its doctors' payments of %3")
                                  .arg(kClaim, shown(kClaim, QStringLiteral("OR71001")), doctors.display());
    const QString secondLine = QStringLiteral("Claim %1: its payment of %2 under OR # OR71002").arg(kOther, shown(kOther, QStringLiteral("OR71002")));

    // No: asked naming both, nothing moved.
    prompt_.clear();
    QStringList before = stored();
    postPayment(kThird, QStringLiteral("OR71003"), 2500_php, {}, Answer::No);
    QString question = asked(QStringLiteral("Do you want to update all payments with date %1 to OR # OR71003").arg(today));
    ASSERT_FALSE(question.isEmpty()) << prompt_.texts().join('|').toStdString();
    EXPECT_TRUE(question.contains(firstLine)) << question.toStdString();
    EXPECT_TRUE(question.contains(secondLine)) << question.toStdString();
    EXPECT_EQ(prompt_.requests().last().defaultAnswer, Answer::No);
    EXPECT_EQ(netOf(kClaim, QStringLiteral("OR71001")), first);
    EXPECT_EQ(netOf(kOther, QStringLiteral("OR71002")), second);
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR71001")), doctors);
    EXPECT_EQ(stored().size(), before.size() + 1) << "only the payment saved";

    // A receipt too small for them: the question says so before it is answered, and that both
    // answers save this payment alone; Yes does just that.
    prompt_.clear();
    before = stored();
    postPayment(kThird, QStringLiteral("OR71004"), 1000_php, {}, Answer::Yes);
    question = asked(QStringLiteral("Do you want to update all payments with date %1 to OR # OR71004").arg(today));
    for (const QString &line : {firstLine, secondLine, QStringLiteral("OR # OR71003")})
        EXPECT_TRUE(question.contains(line)) << line.toStdString() << ": " << question.toStdString();
    const Money thirdLeft = 3000_php - 980_php;
    EXPECT_TRUE(question.contains(QStringLiteral("but it cannot: once this payment is saved, %1 of OR # OR71004 (3,000.00) is left, and they come to")
                                      .arg(thirdLeft.display())))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral("So Yes and No alike save this payment alone under OR # OR71004 and move no other payment.")))
        << question.toStdString();
    for (const QString &t : prompt_.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("nothing was saved"))) << t.toStdString();
    EXPECT_EQ(stored().size(), before.size() + 1) << "this payment saved, nothing moved";
    EXPECT_EQ(netOf(kThird, QStringLiteral("OR71004")), 980_php);
    EXPECT_EQ(netOf(kClaim, QStringLiteral("OR71001")), first);
    EXPECT_EQ(netOf(kOther, QStringLiteral("OR71002")), second);
    conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = 'OR71004'", {kThird});

    // Yes: what the question named goes under the receipt, the doctors' payments with it.
    prompt_.clear();
    postPayment(kThird, QStringLiteral("OR71003"), 1000_php, {}, Answer::Yes, true);
    question = asked(QStringLiteral("Do you want to update all payments with date %1 to OR # OR71003").arg(today));
    EXPECT_TRUE(question.contains(firstLine) && question.contains(secondLine)) << question.toStdString();
    EXPECT_EQ(carried(QStringLiteral("OR71001")), Money());
    EXPECT_EQ(carried(QStringLiteral("OR71002")), Money());
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR71003")), doctors);
    EXPECT_EQ(carried(QStringLiteral("OR71003")), first + second + doctors + netOf(kThird, QStringLiteral("OR71003")));

    // A day with no other payment: the question says that Yes moves nothing.
    const QDate quiet = quietDay().addDays(1);
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE DatePaid >= ? AND DatePaid < ?",
                            {QDateTime(quiet, QTime(0, 0)), QDateTime(quiet.addDays(1), QTime(0, 0))})
                  .toInt(),
              0);
    prompt_.clear();
    registerReceipt(QStringLiteral("OR71005"), 5000_php);
    auto w = entryWindow(kThird, quiet);
    typeReceipt(*w, QStringLiteral("OR71005"));
    typeHospital(*w, {100_php, Money(), Money(), Money()});
    saveEntry(*w, Answer::Yes);
    question = asked(QStringLiteral("Do you want to update all payments with date 03/05/2019 to OR # OR71005"));
    EXPECT_TRUE(question.contains(QStringLiteral("No other payment of 03/05/2019 is under another OR #: Yes moves nothing."))) << question.toStdString();
    EXPECT_EQ(netOf(kThird, QStringLiteral("OR71005")), 98_php);
}

// A case-rate payment whose tax counts the doctors' payments under its receipt, listed by the day's
// re-receipt while those doctors' payments stay under that receipt with the claim's payment of
// another day: the question says, before it is answered, that Yes cannot move it and why (its tax
// would be above what was paid with it), and that both answers save this payment alone. Yes saves
// it and moves nothing; No the same.
TEST_P(ReceiptQuestionsTest, TheDaysReReceiptQuestionSaysWhatEachAnswerDoes)
{
    Money doctors;
    for (Money fee : fees_)
        doctors += fee;
    const Money taxOfBoth = payments::computedTax(20_php + doctors, rules_);
    ASSERT_GT(taxOfBoth, 20_php) << "a hospital's part the doctors' tax takes whole";
    registerReceipt(QStringLiteral("OR74001"), 20_php + doctors - taxOfBoth + 98_php);
    registerReceipt(QStringLiteral("OR74002"), 50000_php);
    registerReceipt(QStringLiteral("OR74003"), 50000_php);
    // The claim's first payment under OR74001 on the quiet day carries the doctors' tax; its second,
    // of the day before, keeps them under OR74001.
    postPayment(kClaim, QStringLiteral("OR74001"), 20_php, fees_);
    {
        auto w = entryWindow(kClaim, quietDay().addDays(-1));
        prompt_.answer(Answer::Yes); // "OR # already exists": the same receipt
        typeReceipt(*w, QStringLiteral("OR74001"));
        typeHospital(*w, {100_php, Money(), Money(), Money()});
        saveEntry(*w);
    }
    ASSERT_EQ(carried(QStringLiteral("OR74001")), cheque(QStringLiteral("OR74001"))) << stored().join(" | ").toStdString();
    const QString today = quietDay().toString(QStringLiteral("MM/dd/yyyy"));
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        const QString receipt = answer == Answer::Yes ? QStringLiteral("OR74002") : QStringLiteral("OR74003");
        const QStringList before = stored();
        prompt_.clear();
        postPayment(kThird, receipt, 1000_php, {}, answer);
        const QString question = asked(QStringLiteral("Do you want to update all payments with date %1 to OR # %2").arg(today, receipt));
        EXPECT_TRUE(question.contains(QStringLiteral("Claim %1: its payment of").arg(kClaim))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("but it cannot: Claim %1's payment under OR # %2: the Tax %3 is more than").arg(kClaim, receipt, taxOfBoth.display()))
                    && question.contains(QStringLiteral("claim %1's doctors' payments under OR # OR74001 (%2) stay there with its payment of another day")
                                             .arg(kClaim, doctors.display()))
                    && question.endsWith(QStringLiteral("So Yes and No alike save this payment alone under OR # %1 and move no other payment.").arg(receipt)))
            << question.toStdString();
        EXPECT_EQ(stored().size(), before.size() + 1) << prompt_.texts().join('|').toStdString();
        EXPECT_EQ(netOf(kThird, receipt), 980_php);
        EXPECT_EQ(carried(QStringLiteral("OR74001")), cheque(QStringLiteral("OR74001"))) << "nothing moved";
    }
}

class ReceiptQuestionsTwoWorkstationsTest : public ReceiptQuestionsTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// A Yes to the re-receipt moves only what its question named: a payment of the day saved at
// another workstation while the question was up is not moved unseen, and nothing is saved.
TEST_P(ReceiptQuestionsTwoWorkstationsTest, TheReReceiptMovesNothingSavedElsewhereWhileItsQuestionWasUp)
{
    registerReceipt(QStringLiteral("OR72001"), 20000_php);
    registerReceipt(QStringLiteral("OR72002"), 20000_php);
    registerReceipt(QStringLiteral("OR72003"), 50000_php);
    postPayment(kOther, QStringLiteral("OR72001"), 3000_php);
    auto w = entryWindow(kThird, quietDay());
    typeReceipt(*w, QStringLiteral("OR72003"));
    typeHospital(*w, {1000_php, Money(), Money(), Money()});
    const QStringList before = stored();
    QStringList texts;
    QStringList afterOther;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &r) {
        texts << r.text;
        ui::Prompt::Reply reply;
        reply.answer = r.defaultAnswer;
        if (r.text.startsWith(QStringLiteral("Do you want to update all payments"))) {
            auto other = otherWorkstation();
            payments::PaymentStore store(*other, rules_);
            other->transaction([&] {
                const QDateTime day(quietDay(), QTime(0, 0));
                const int order = store.insertPayment({kClaim, 980_php, QStringLiteral("OR72002"), 20_php, day, QStringLiteral("CLERK02")});
                store.updateAllocation(kClaim, QStringLiteral("OR72002"), {1000_php, Money(), Money(), Money()}, 20_php, day, QStringLiteral("CLERK02"),
                                       order, QString());
            });
            afterOther = stored();
            reply.answer = Answer::Yes;
        }
        return reply;
    });
    w->cmdSave->click();
    ui::Prompt::setResponder({});
    ASSERT_FALSE(afterOther.isEmpty()) << texts.join('|').toStdString();
    EXPECT_EQ(stored(), afterOther) << "nothing moved or saved";
    EXPECT_EQ(afterOther.size(), before.size() + 1);
    EXPECT_EQ(netOf(kOther, QStringLiteral("OR72001")), 3000_php - 60_php);
    bool told = false;
    for (const QString &t : texts)
        told = told || t.contains(QStringLiteral("Another workstation"));
    EXPECT_TRUE(told) << texts.join('|').toStdString();
}

// The same with a doctor's payment: recorded at another workstation, under the receipt of a
// payment the question named without it, while the question was up. Yes is refused naming it and
// nothing moves; asked again, the question names it and Yes moves it with its claim's payment.
TEST_P(ReceiptQuestionsTwoWorkstationsTest, TheReReceiptMovesNoDoctorsPaymentRecordedElsewhereWhileItsQuestionWasUp)
{
    registerReceipt(QStringLiteral("OR72101"), 30000_php);
    registerReceipt(QStringLiteral("OR72102"), 90000_php);
    postPayment(kClaim, QStringLiteral("OR72101"), 1000_php);
    const QString doctor = conn().scalar("SELECT MIN(DocCode) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {kClaim}).toString().trimmed();
    ASSERT_FALSE(doctor.isEmpty());
    ASSERT_EQ(doctorsOf(kClaim, QStringLiteral("OR72101")), Money());
    auto w = entryWindow(kThird, quietDay());
    typeReceipt(*w, QStringLiteral("OR72102"));
    typeHospital(*w, {2500_php, Money(), Money(), Money()});
    QStringList texts;
    QStringList afterOther;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &r) {
        texts << r.text;
        ui::Prompt::Reply reply;
        reply.answer = r.defaultAnswer;
        if (r.text.startsWith(QStringLiteral("Do you want to update all payments"))) {
            if (afterOther.isEmpty()) {
                auto other = otherWorkstation();
                payments::AdditionalClass ops(other.get());
                ops.storePaymentDoctor({kClaim, QStringLiteral("OR72101"), doctor, 4500_php, quietDay(), Money(), 4500_php, Money(), 4500_php, 0,
                                        QStringLiteral("CLERK02")},
                                       rules_);
                afterOther = stored();
            }
            reply.answer = Answer::Yes;
        }
        return reply;
    });
    w->cmdSave->click();
    ASSERT_FALSE(afterOther.isEmpty()) << texts.join('|').toStdString();
    QString first;
    for (const QString &t : texts)
        if (first.isEmpty() && t.startsWith(QStringLiteral("Do you want to update all payments")))
            first = t;
    const Money hospital = netOf(kClaim, QStringLiteral("OR72101"));
    EXPECT_TRUE(first.contains(QStringLiteral("Claim %1: its payment of %2 under OR # OR72101").arg(kClaim, shown(kClaim, QStringLiteral("OR72101")))))
        << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("doctors' payments"))) << first.toStdString();
    EXPECT_EQ(stored(), afterOther) << "nothing moved or saved";
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR72101")), 4500_php);
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR72102")), Money());
    QString refusal;
    for (const QString &t : texts)
        if (t.contains(QStringLiteral("Another workstation")))
            refusal = t;
    EXPECT_TRUE(refusal.contains(QStringLiteral("doctor %1 of Claim %2").arg(doctor, kClaim))) << texts.join('|').toStdString();

    // Asked again, the question names the doctor's payment, and Yes moves it.
    texts.clear();
    prompt_.clear();
    w->cmdSave->click();
    ui::Prompt::setResponder({});
    QString again;
    for (const QString &t : texts)
        if (t.startsWith(QStringLiteral("Do you want to update all payments")))
            again = t;
    EXPECT_TRUE(again.contains(QStringLiteral("with its doctors' payments of %1").arg((4500_php).display()))) << texts.join('|').toStdString();
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR72102")), 4500_php) << texts.join('|').toStdString();
    EXPECT_EQ(netOf(kClaim, QStringLiteral("OR72102")), hospital);
}

// Delete takes every payment of the claim under the selected payment's receipt (the payment list
// and the batch window alike): where the receipt holds more than the one selected, each is named
// by its date and amount before the supervisor is asked; No deletes none of them.
TEST_P(ReceiptQuestionsTest, DeletingOnePaymentOfAReceiptNamesEveryPaymentItRemoves)
{
    registerReceipt(QStringLiteral("OR73001"), 20000_php);
    registerReceipt(QStringLiteral("OR73002"), 20000_php);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "the batch window" : "the payment list");
        const QString receipt = batch ? QStringLiteral("OR73002") : QStringLiteral("OR73001");
        postPayment(kOther, receipt, 500_php);
        postPayment(kOther, receipt, 300_php, {}, Answer::No, true);
        const QString today = quietDay().toString(QStringLiteral("MM/dd/yyyy"));
        // What the list shows of each: the payment list its gross, the batch window its Payment.
        const QStringList figures = batch ? QStringList{(500_php - 10_php).display(), (300_php - 6_php).display()}
                                          : QStringList{(500_php).display(), (300_php).display()};
        int passwords = 0;
        const auto deleteFirst = [&](Answer answer) {
            prompt_.clear();
            if (batch) {
                frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
                w.askPassword = [&passwords] { return ++passwords > 0; };
                openBatch(w, receipt, prompt_);
                prompt_.clear();
                prompt_.answer(answer);
                w.flexMSHList->setCurrentCell(0, 1);
                w.cmdDelete->click();
            } else {
                prompt_.answer(answer);
                frmPaymentList w(conn(), rules_, QStringLiteral("CLERK01"));
                w.askPassword = [&passwords] { return ++passwords > 0; };
                w.IdNum = kOther;
                w.LoadInfo();
                for (int r = 0; r < w.lstPayments->rowCount(); ++r)
                    if (w.lstPayments->item(r, 0)->text().trimmed() == receipt)
                        w.lstPayments->setCurrentCell(r, 0);
                w.cmdDelete->click();
            }
        };
        deleteFirst(Answer::No);
        const QString question = asked(QStringLiteral("Delete removes every payment of claim %1 under OR # %2").arg(kOther, receipt));
        ASSERT_FALSE(question.isEmpty()) << prompt_.texts().join('|').toStdString();
        for (const QString &figure : figures)
            EXPECT_TRUE(question.contains(QStringLiteral("%1    %2").arg(today, figure))) << figure.toStdString() << ": " << question.toStdString();
        EXPECT_EQ(passwords, 0) << "the supervisor is asked only after a Yes";
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}).toInt(), 2);
        deleteFirst(Answer::Yes);
        EXPECT_EQ(passwords, 1);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}).toInt(), 0);
    }
    // A receipt holding the selected payment alone is deleted as before, without a question.
    postPayment(kOther, QStringLiteral("OR73001"), 200_php);
    prompt_.clear();
    frmPaymentList w(conn(), rules_, QStringLiteral("CLERK01"));
    w.askPassword = [] { return true; };
    w.IdNum = kOther;
    w.LoadInfo();
    for (int r = 0; r < w.lstPayments->rowCount(); ++r)
        if (w.lstPayments->item(r, 0)->text().trimmed() == QStringLiteral("OR73001"))
            w.lstPayments->setCurrentCell(r, 0);
    w.cmdDelete->click();
    EXPECT_TRUE(asked(QStringLiteral("Delete removes")).isEmpty());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = 'OR73001'").toInt(), 0);
}

// The doctors' dialog: a Payment cell entered by a click opens with its text selected, so that
// "4500" typed gives 4,500.00; a row confirmed at 0.00 is no payment (the clerk is told, nothing
// is recorded under the receipt), and 0.00 over the doctor's payment under the receipt takes it
// back once the clerk agrees, keeping the date it was paid.
TEST_P(ReceiptQuestionsTest, ADoctorsCellStartsSelectedAndAPaymentOfNothingIsNotRecorded)
{
    registerReceipt(QStringLiteral("OR74001"), 20000_php);
    auto w = entryWindow(kClaim, quietDay());
    typeReceipt(*w, QStringLiteral("OR74001"));
    using Logic = payments::DoctorPaymentLogic;
    QString shown, told;
    const auto inDialog = [&](const std::function<void(frmDoctorListPatient *)> &act) {
        QTimer::singleShot(0, [&, act] {
            auto *dialog = qobject_cast<frmDoctorListPatient *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            act(dialog);
            dropTypedPaymentsAndClose(dialog);
        });
        w->cmdDoctor->click();
    };
    const auto clickPayment = [](frmDoctorListPatient *dialog) {
        dialog->cmdAddPayment->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog->gridDoctors->setCurrentCell(0, Logic::ColDoctor); // away from the cell Add Payment opened
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor Add Payment opened
        const QRect cell = dialog->gridDoctors->visualItemRect(dialog->gridDoctors->item(0, Logic::ColPayment));
        QTest::mouseClick(dialog->gridDoctors->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        for (QLineEdit *editor : dialog->gridDoctors->viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        ADD_FAILURE() << "no cell editor open";
        return static_cast<QLineEdit *>(nullptr);
    };
    inDialog([&](frmDoctorListPatient *dialog) {
        QLineEdit *editor = clickPayment(dialog);
        if (!editor)
            return;
        EXPECT_EQ(editor->selectedText(), editor->text());
        QTest::keyClicks(editor, "4500");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        shown = dialog->gridDoctors->item(0, Logic::ColPayment)->text();
        dialog->cmdSave->click();
    });
    EXPECT_EQ(Money::readOrZero(shown), 4500_php) << shown.toStdString();
    EXPECT_EQ(doctorsOf(kClaim, QStringLiteral("OR74001")), 4500_php);

    // 0.00 over the payment under the receipt, from the window of a later day: the clerk is asked,
    // naming the payment; No (the default) leaves it as stored, Yes takes it back on the date it was
    // paid, so that no report lists a 0.00 payment of the later day.
    const QString doctor = conn().scalar("SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = 'OR74001'", {kClaim}).toString();
    const auto doctorRow = [&] {
        const db::Recordset rs = conn().open(QStringLiteral("SELECT ornumber, Payment, Net, DatePaid FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                                             {kClaim, doctor});
        return QStringList{rs.valueAt(0, 0).toString().trimmed(), Money::fromVariant(rs.valueAt(0, 1)).text(),
                           Money::fromVariant(rs.valueAt(0, 2)).text(), db::toDateTime(rs.valueAt(0, 3)).date().toString(Qt::ISODate)};
    };
    const QStringList paid = doctorRow();
    ASSERT_EQ(paid.value(3), quietDay().toString(Qt::ISODate));
    w = entryWindow(kClaim, quietDay().addDays(7));
    typeReceipt(*w, QStringLiteral("OR74001"));
    QString name;
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        prompt_.clear();
        prompt_.answer(answer);
        inDialog([&](frmDoctorListPatient *dialog) {
            QLineEdit *editor = clickPayment(dialog);
            if (!editor)
                return;
            name = dialog->gridDoctors->item(0, Logic::ColDoctor)->text().trimmed();
            QTest::keyClicks(editor, "0");
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            dialog->cmdSave->click();
        });
        ASSERT_FALSE(name.isEmpty());
        const QString question = asked(QStringLiteral("%1 was paid %2 under OR # OR74001 on %3. Do you want to take this payment back?")
                                           .arg(name, (4500_php).display(), quietDay().toString(QStringLiteral("MM/dd/yyyy"))));
        EXPECT_FALSE(question.isEmpty()) << prompt_.texts().join('|').toStdString();
        EXPECT_TRUE(asked(QStringLiteral("A Payment of 0.00 is no payment")).isEmpty());
        if (answer == Answer::No)
            EXPECT_EQ(doctorRow(), paid) << "No changes nothing";
    }
    EXPECT_EQ(doctorRow(), (QStringList{QStringLiteral("OR74001"), Money().text(), Money().text(), quietDay().toString(Qt::ISODate)}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DatePaid >= ?",
                            {kClaim, QDateTime(quietDay().addDays(1), QTime(0, 0))})
                  .toInt(),
              0);

    // 0.00 on a doctor not paid under it: nothing recorded, and the clerk is told.
    prompt_.clear();
    const QStringList before = stored();
    inDialog([&](frmDoctorListPatient *dialog) {
        QLineEdit *editor = clickPayment(dialog);
        if (!editor)
            return;
        QTest::keyClicks(editor, "0");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        dialog->cmdSave->click();
    });
    told = asked(QStringLiteral("A Payment of 0.00 is no payment: nothing was recorded under OR # OR74001 for "));
    EXPECT_FALSE(told.isEmpty()) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(stored(), before);
}

// "View Doctor" of the batch window with no claim found and no listed row chosen says that a claim
// is to be chosen first, and opens no empty doctors' list.
TEST_P(ReceiptQuestionsTest, ViewDoctorWithNoClaimChosenSaysSo)
{
    registerReceipt(QStringLiteral("OR75001"), 20000_php);
    frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
    w.show();
    openBatch(w, QStringLiteral("OR75001"), prompt_);
    prompt_.clear();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<frmDoctorListPatient *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    w.cmdDoc->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompt_.texts(), QStringList{payments::chooseClaimFirst()});
}

INSTANTIATE_DB_TEST(ReceiptQuestionsTest);
INSTANTIATE_DB_TEST(ReceiptQuestionsTwoWorkstationsTest);

} // namespace
