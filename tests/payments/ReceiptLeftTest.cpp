// What is left of an official receipt, on the sample (SQLite and PostgreSQL): every road that puts
// money under a receipt is worked at its window as the clerk works it, and none stores more under a
// receipt than is left of it; the refusal names what is left, and the stored rows, each receipt's
// figures and the report of unallocated receipts are compared with SQL written from the base tables. Then the batch window's
// totals on a receipt that carries only doctors' payments, and the claim figures the payment
// windows show beside the payment list's.
#include "SampleReceiptsFixture.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/frmPaymentList.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/ReceiptLeft.h"
#include "platform/report/Report.h"
#include "support/PrintedFigures.h"

#include <QLabel>

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

const QString kClerk = QStringLiteral("CLERK01");
const QString kClaim = QStringLiteral("7005");    // a case-rate claim of the sample with no payment yet
const QString kUsedUp = QStringLiteral("OR7005"); // a receipt of the sample whose payments carry all of it

class ReceiptLeftTest : public SampleReceiptsFixture {
protected:
    ReceiptLeftTest() : SampleReceiptsFixture(kClaim) {}
    void SetUp() override
    {
        SampleReceiptsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // "<<<" on a receipt that carries none of the claim's doctors: 2 % of the shares withheld.
        net_ = shares_.gross() - payments::computedTax(shares_.gross(), rules_);
        ASSERT_EQ(cheque(kUsedUp), carried(kUsedUp)) << "the sample's receipt is used up";
    }

    Money paidUnder(const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {kClaim, receipt});
    }
    std::unique_ptr<frmPayment> entryWindow(const QString &idNum = kClaim) { return SampleReceiptsFixture::entryWindow(idNum); }
    std::unique_ptr<frmPayment> editWindow(const QString &receipt) { return SampleReceiptsFixture::editWindow(kClaim, receipt); }

    Money net_;
    reports::LoadedReport loaded_;
};

// The roads that put money under a receipt, each as the clerk takes it, and whether the receipt
// has room for what the road puts under it.
enum class Road {
    Typed,            // the payment entry: a used-up receipt typed and confirmed: nothing to allocate or type
    Picked,           // the same picked with "...", then "<<<" and Save
    PickedAllocated,  // "..." on a receipt with less left than the shares, "<<<", Save
    BoxesTyped,       // a receipt typed, the categories typed beyond what is left of it, Save
    AllocatedToFit,   // a receipt of exactly the shares' net, "<<<", Save: stored
    EditRaised,       // the payment list's Edit of that payment, raised beyond its own and what is left
    EditLowered,      // the same lowered: stored
    EditToAllLeft,    // raised again to its own and all that is left: stored
    EditMoved,        // the same payment's receipt corrected to a used-up one: Save closes
    Batch,            // the batch window: a receipt, the claim, "Auto-Compute >>>", Save, beyond what is left
    BatchCorrection,  // the batch window's correction of the listed payment, raised beyond
    DoctorsOfEntry,   // "View Doctor" of the payment entry on a used-up receipt, the doctors' payments typed, Save
    DoctorsOfBatch,   // the same from the batch window
    DayReReceipted,   // a payment that fits, Save, Yes to "update all payments with date ... to OR #": the day's other payments do not, as the question says
    DayReReceiptedByProcedure, // the day's payments given a used-up receipt by the procedure as the Part calls it (date, receipt)
};

struct Case {
    Road road;
    const char *what;
    bool stored; // the road fits what is left and stores
};

const Case kCases[] = {
    {Road::Typed, "typed and confirmed, used up", false},
    {Road::Picked, "picked with ..., used up, <<<, Save", false},
    {Road::PickedAllocated, "picked with ..., less left than <<< gives", false},
    {Road::BoxesTyped, "amounts typed beyond what is left", false},
    {Road::AllocatedToFit, "<<< on a receipt of exactly that", true},
    {Road::EditRaised, "edit raised beyond", false},
    {Road::EditLowered, "edit lowered", true},
    {Road::EditToAllLeft, "edit raised to its own and all that is left", true},
    {Road::EditMoved, "edit onto a used-up receipt", false},
    {Road::Batch, "batch window beyond what is left", false},
    {Road::BatchCorrection, "batch window correction raised beyond", false},
    {Road::DoctorsOfEntry, "doctors' payments from the payment entry on a used-up receipt", false},
    {Road::DoctorsOfBatch, "doctors' payments from the batch window on a used-up receipt", false},
    {Road::DayReReceipted, "the day's payments re-receipted onto a receipt without room for them: this payment alone", true},
    {Road::DayReReceiptedByProcedure, "the day's payments given a used-up receipt by the procedure", false},
};

// No road puts more under a receipt than is left of it: the refusal names what is left (the
// cheque less what the receipt carries, an edited payment's own part among what it carries), the
// stored rows stay as they were, and every receipt carries no more than its cheque.
TEST_P(ReceiptLeftTest, NoRoadPutsMoreUnderAReceiptThanIsLeftOfIt)
{
    const QString fits = QStringLiteral("OR7103"), small = QStringLiteral("OR7102"), shortOfShares = QStringLiteral("OR7101"),
                  batchReceipt = QStringLiteral("OR7104"), dayReceipt = QStringLiteral("OR7105");
    registerReceipt(shortOfShares, net_ - 100_php);
    registerReceipt(small, 1000_php);
    registerReceipt(fits, net_);
    registerReceipt(batchReceipt, 1000_php);
    registerReceipt(dayReceipt, net_);
    const Allocation more{shares_.roomBoard + 100_php, shares_.drugs, shares_.others, shares_.operatingRoom};
    const Allocation less{shares_.roomBoard - 100_php, shares_.drugs, shares_.others, shares_.operatingRoom};

    for (const Case &k : kCases) {
        SCOPED_TRACE(k.what);
        prompt_.clear();
        const QStringList before = stored();
        QString receipt; // the receipt the road charges
        Money own;       // what the payment already had under it
        switch (k.road) {
        case Road::Typed: {
            receipt = kUsedUp;
            auto w = entryWindow();
            typeReceipt(*w, receipt);
            EXPECT_FALSE(w->cmdAutoAllocate->isEnabled());
            EXPECT_TRUE(w->txtRoomBoard->isReadOnly());
            EXPECT_TRUE(w->txtEntry->isReadOnly());
            EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), cheque(receipt) - carried(receipt));
            EXPECT_FALSE(w->cmdSave->isEnabled()) << "no payment of 0.00 under a used-up receipt";
            saveEntry(*w);
            break;
        }
        case Road::Picked: {
            receipt = kUsedUp;
            auto w = entryWindow();
            ASSERT_TRUE(pickReceipt(*w, receipt));
            EXPECT_EQ(w->txtPayment->text(), receipt);
            EXPECT_FALSE(w->cmdAutoAllocate->isEnabled()) << "nothing is left to allocate";
            EXPECT_TRUE(w->txtRoomBoard->isReadOnly());
            EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), cheque(receipt) - carried(receipt));
            w->cmdAutoAllocate->click();
            saveEntry(*w);
            break;
        }
        case Road::PickedAllocated: {
            receipt = shortOfShares;
            auto w = entryWindow();
            ASSERT_TRUE(pickReceipt(*w, receipt));
            ASSERT_TRUE(w->cmdAutoAllocate->isEnabled());
            w->cmdAutoAllocate->click();
            EXPECT_EQ(Money::readOrZero(w->txtEntry->text()), net_);
            EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), -100_php);
            saveEntry(*w);
            break;
        }
        case Road::BoxesTyped: {
            receipt = small;
            auto w = entryWindow();
            typeReceipt(*w, receipt);
            typeHospital(*w, shares_);
            saveEntry(*w);
            break;
        }
        case Road::AllocatedToFit: {
            receipt = fits;
            auto w = entryWindow();
            typeReceipt(*w, receipt);
            w->cmdAutoAllocate->click();
            saveEntry(*w);
            EXPECT_EQ(paidUnder(receipt), net_);
            break;
        }
        case Road::EditRaised:
        case Road::EditLowered:
        case Road::EditToAllLeft: {
            receipt = fits;
            own = paidUnder(receipt);
            auto w = editWindow(receipt);
            typeHospital(*w, k.road == Road::EditLowered ? less : k.road == Road::EditToAllLeft ? shares_ : more);
            saveEntry(*w);
            if (k.road == Road::EditLowered)
                EXPECT_EQ(paidUnder(receipt), less.gross() - payments::computedTax(less.gross(), rules_));
            if (k.road == Road::EditToAllLeft)
                EXPECT_EQ(paidUnder(receipt), net_);
            break;
        }
        case Road::EditMoved: {
            receipt = kUsedUp;
            auto w = editWindow(fits);
            type(w->txtPayment, receipt.toLower());
            QTest::keyClick(w->txtPayment, Qt::Key_Return);
            EXPECT_FALSE(w->cmdSave->isEnabled()) << "nothing is left to move the payment onto";
            saveEntry(*w);
            break;
        }
        case Road::Batch: {
            receipt = batchReceipt;
            frmPaymentBatchEntry w(conn(), rules_, kClerk);
            openBatch(w, receipt, prompt_);
            findClaim(w, kClaim);
            w.compute->click();
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
            EXPECT_FALSE(prompt_.asked(QStringLiteral("Are you sure?"))) << "refused before the question";
            break;
        }
        case Road::BatchCorrection: {
            receipt = fits;
            own = paidUnder(receipt);
            frmPaymentBatchEntry w(conn(), rules_, kClerk);
            openBatch(w, receipt, prompt_);
            correctListed(w, kClaim);
            EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), own) << "the payment taken out of the list is free for its correction";
            type(w.txtRoomBoard, more.roomBoard.text());
            QTest::keyClick(w.txtRoomBoard, Qt::Key_Return);
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
            break;
        }
        case Road::DoctorsOfEntry: {
            receipt = kUsedUp;
            auto w = entryWindow();
            typeReceipt(*w, receipt);
            EXPECT_FALSE(payDoctors(w->cmdDoctor, fees_));
            break;
        }
        case Road::DoctorsOfBatch: {
            receipt = kUsedUp;
            frmPaymentBatchEntry w(conn(), rules_, kClerk);
            openBatch(w, receipt, prompt_);
            findClaim(w, kClaim);
            EXPECT_FALSE(payDoctors(w.cmdDoc, fees_));
            break;
        }
        case Road::DayReReceipted: {
            receipt = dayReceipt;
            // The day's other payments: the claim's under the receipt that fits.
            ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {kClaim, fits}).toInt(), 1);
            auto w = entryWindow(QStringLiteral("7010"));
            typeReceipt(*w, receipt);
            typeHospital(*w, Allocation{1000_php, Money(), Money(), Money()});
            const Money fitsBefore = paidUnder(fits);
            saveEntry(*w, Answer::Yes);
            // The question said, before it was answered, that Yes cannot move the day's payments
            // (this one already under the receipt), naming them, and that both answers save it alone.
            const Money payment = 1000_php - payments::computedTax(1000_php, rules_);
            QString question;
            for (const QString &t : prompt_.texts())
                if (t.startsWith(QStringLiteral("Do you want to update all payments with date")))
                    question = t;
            EXPECT_TRUE(question.contains(QStringLiteral("Claim %1: its payment of ").arg(kClaim)) && question.contains(QStringLiteral("under OR # %1").arg(fits))
                        && question.contains(QStringLiteral("but it cannot: once this payment is saved, %1 of OR # %2 (%3) is left")
                                                 .arg((cheque(receipt) - payment).display(), receipt, cheque(receipt).display()))
                        && question.endsWith(QStringLiteral("So Yes and No alike save this payment alone under OR # %1 and move no other payment.").arg(receipt)))
                << question.toStdString();
            EXPECT_EQ(carried(receipt), payment) << "this payment alone";
            EXPECT_EQ(paidUnder(fits), fitsBefore) << "nothing moved";
            break;
        }
        case Road::DayReReceiptedByProcedure: {
            receipt = kUsedUp;
            try {
                conn().call("Medic_UpdateAllPaymentsWithOR", {QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")), receipt});
                ADD_FAILURE() << "the day's payments were given the receipt";
            } catch (const shared::ReceiptOverdrawnError &e) {
                ui::Prompt::message(e.message(), QStringLiteral("MESSAGE")); // as a window shows it
            }
            break;
        }
        }
        if (HasFatalFailure())
            return;
        if (k.stored) {
            EXPECT_NE(stored(), before);
            EXPECT_TRUE(refusal().isEmpty()) << refusal().toStdString();
        } else {
            EXPECT_EQ(stored(), before) << "nothing stored";
            if (k.road == Road::Typed || k.road == Road::Picked || k.road == Road::EditMoved) {
                EXPECT_TRUE(refusal().isEmpty()); // nothing was offered to store
            } else if (k.road == Road::DayReReceiptedByProcedure) {
                EXPECT_TRUE(refusal().startsWith(dayLeftText(QDate::currentDate(), receipt, cheque(receipt), cheque(receipt) - carried(receipt))))
                    << refusal().toStdString();
            } else if (k.road != Road::DayReReceipted) {
                // The refusal names what is left of the receipt itself (an edited payment's own
                // part is under the receipt, not left of it), and that part among the payments.
                const QString text = refusal();
                EXPECT_TRUE(text.startsWith(leftText(receipt, cheque(receipt), cheque(receipt) - carried(receipt)))) << text.toStdString();
                EXPECT_EQ(text.contains(QStringLiteral("this payment's %1 among them").arg(own.display())), own.isPositive()) << text.toStdString();
            }
        }
        // Every receipt carries no more than its cheque.
        const db::Recordset receipts = conn().open("SELECT RefNum FROM Billing..tbCashORMaster");
        for (int r = 0; r < receipts.RecordCount(); ++r) {
            const QString number = receipts.valueAt(r, 0).toString();
            EXPECT_LE(carried(number), cheque(number)) << number.toStdString();
        }
    }

    // The report of the receipts not all applied (second window 11, other types) prints what is
    // left of each as the windows read it; a used-up receipt is not among them.
    reports::ReportRequest unallocated;
    unallocated.WhatReport = 11;
    unallocated.ReportType = 0;
    unallocated.StartDate = unallocated.EndDate = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    loaded_ = reports::openRequestedReport(unallocated, conn(), reports::ReportCatalogue::second());
    reports::pointTablesAtDatabase(loaded_);
    const report::Document &doc = loaded_.report->document();
    for (const QString &receipt : {kUsedUp, shortOfShares, small, fits, batchReceipt, dayReceipt}) {
        SCOPED_TRACE(receipt.toStdString());
        const Money left = cheque(receipt) - carried(receipt);
        if (!left.isPositive()) {
            EXPECT_TRUE(testing_support::printedRow(doc, receipt).isEmpty());
            continue;
        }
        EXPECT_NEAR(testing_support::printedInRow(doc, receipt, QStringLiteral("Unallocated")), double(left.centavos()) / 100.0, 0.005);
    }
}

// The batch window's totals on a receipt that carries a claim's doctors' payments and no hospital
// payment of it (their tax kept alone, then no payment row at all): "Total Amount" is what the
// receipt carries, the doctors' payments included, and "&OR Amount:" what is left, on every road
// that shows them: the doctors paid from the window, the receipt confirmed in a new window, the
// claim frame cancelled, and the receipt's only payment row deleted.
TEST_P(ReceiptLeftTest, TheBatchTotalCountsTheDoctorsPaymentsUnderTheReceiptWithoutAPaymentRow)
{
    const QString receipt = QStringLiteral("OR7200");
    registerReceipt(receipt, 50000_php);
    Money doctors;
    for (Money m : fees_)
        doctors += m;
    Money carries = doctors - payments::computedTax(doctors, rules_); // with the tax withheld of them
    const auto totalsAgree = [&](frmPaymentBatchEntry &w, const char *road) {
        SCOPED_TRACE(road);
        EXPECT_EQ(carried(receipt), carries);
        EXPECT_EQ(Money::readOrZero(w.txtTotalAmount->text()), carried(receipt));
        EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), cheque(receipt) - carried(receipt));
    };
    {
        frmPaymentBatchEntry w(conn(), rules_, kClerk);
        openBatch(w, receipt, prompt_);
        findClaim(w, kClaim);
        ASSERT_TRUE(payDoctors(w.cmdDoc, fees_));
        totalsAgree(w, "the doctors paid from the window");
    }
    frmPaymentBatchEntry w(conn(), rules_, kClerk);
    w.askPassword = [] { return true; };
    openBatch(w, receipt, prompt_);
    totalsAgree(w, "the receipt confirmed");
    findClaim(w, kClaim);
    w.cmdCancel_Update->click();
    totalsAgree(w, "the claim frame cancelled");
    // The hospital's payment of the claim saved under the receipt, then deleted from the list.
    findClaim(w, kClaim);
    w.compute->click();
    prompt_.answer(Answer::Yes);
    w.cmdSave->click();
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}).toInt(), 1);
    w.flexMSHList->setCurrentCell(0, 1);
    prompt_.answer(Answer::Yes); // the doctors' payments stay, their tax goes with it: delete
    w.cmdDelete->click();
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}).toInt(), 0);
    carries = doctors;
    totalsAgree(w, "the only payment row deleted");
}

// What a claim asks of PhilHealth, as the payment windows show it beside the payment list: the
// payment entry's "Total Hospital Claim" and the batch window list's "Claim" read what the payment
// list reads (under a case rate with the doctors' PhilHealth fees), from the base tables: claim
// form 2's hospital claim, and the doctors' fees when the claim's case rate is a package above 1.
TEST_P(ReceiptLeftTest, ThePaymentWindowsShowTheClaimThePaymentListJudges)
{
    const auto claimed = [this](const QString &id) {
        const Money hospital = money("SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrugs, 0) + COALESCE(MedOthers, 0) + COALESCE(MedOR, 0) "
                                     "+ COALESCE(MedOutside, 0) FROM Medicare..tbMedClaim WHERE IDNum = ?",
                                     {id});
        const bool caseRate = conn().scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?", {id}).toString().trimmed().toInt() > 1;
        return hospital + (caseRate ? money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {id}) : Money());
    };
    const auto listed = [this](const QString &id) {
        frmPaymentList list(conn(), rules_, kClerk);
        list.IdNum = id;
        list.show();
        return Money::readOrZero(list.lblTotalClaim->text());
    };
    // The payment entry of a case-rate claim and of one without a case rate.
    for (const QString &id : {kClaim, QStringLiteral("7031B")}) {
        SCOPED_TRACE(id.toStdString());
        auto w = entryWindow(id);
        EXPECT_EQ(Money::readOrZero(w->lblPayment[0]->text()), claimed(id));
        EXPECT_EQ(Money::readOrZero(w->lblPayment[0]->text()), listed(id));
    }
    // The batch window's list of a receipt of case-rate claims and of one of claims without.
    for (const QString &receipt : {kUsedUp, QStringLiteral("OR7008")}) {
        SCOPED_TRACE(receipt.toStdString());
        frmPaymentBatchEntry w(conn(), rules_, kClerk);
        openBatch(w, receipt, prompt_);
        ASSERT_GE(w.flexMSHList->rowCount(), 2);
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r) {
            const QString id = w.flexMSHList->item(r, 1)->text().trimmed();
            SCOPED_TRACE(id.toStdString());
            EXPECT_EQ(Money::readOrZero(w.flexMSHList->item(r, 6)->text()), claimed(id));
            EXPECT_EQ(Money::readOrZero(w.flexMSHList->item(r, 6)->text()), listed(id));
        }
    }
}

INSTANTIATE_DB_TEST(ReceiptLeftTest);

// Two workstations on one receipt: each window found room for its payment, the other workstation
// saved first; the save checks the receipt again under its lock and refuses naming what is left
// now, with nothing stored (the payment entry and the batch window, whose supervisor check is the
// moment the other workstation saves). The other workstation typed the receipt as the cashier
// spells it, or without its "OR": one receipt, one lock, one count.
class ReceiptLeftTwoWorkstationsTest : public ReceiptLeftTest {
protected:
    bool sharedDatabase() const override { return true; }
};

TEST_P(ReceiptLeftTwoWorkstationsTest, ASaveAfterAnotherWorkstationChargedTheReceiptIsRefused)
{
    enum class Window { Entry, Batch };
    const struct {
        Window window;
        const char *receipt;
        const char *typedThere; // as the other workstation typed it
    } cases[] = {{Window::Entry, "OR7301", "or7301"}, {Window::Batch, "OR7302", "or7302"}, {Window::Entry, "OR7303", "7303"}, {Window::Batch, "OR7304", "7304"}};
    for (const auto &k : cases) {
        const Window window = k.window;
        SCOPED_TRACE(std::string(window == Window::Entry ? "the payment entry, " : "the batch window, ") + "typed there " + k.typedThere);
        prompt_.clear();
        const QString receipt = QString::fromLatin1(k.receipt);
        registerReceipt(receipt, 1000_php);
        const Allocation eightHundred{800_php, Money(), Money(), Money()};
        // The other workstation's payment of another claim under the receipt.
        auto other = otherWorkstation();
        payments::PaymentEntryLogic there(*other, rules_, QStringLiteral("CLERK02"));
        there.IdNum = window == Window::Entry ? QStringLiteral("7010") : QStringLiteral("7012");
        there.DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
        there.load(true);
        there.receiptTyped(QString::fromLatin1(k.typedThere));
        ASSERT_TRUE(there.confirmReceipt());
        there.setCategories(eightHundred);
        there.setTax(Money());
        // Its save runs as this workstation's supervisor check passes, answering No to its
        // "update all payments with date ... to OR #" (scripted first below).
        const auto otherSaves = [&] {
            EXPECT_EQ(there.save(), payments::PaymentEntryLogic::SaveResult::Saved);
            return true;
        };
        const QStringList before = stored();
        if (window == Window::Entry) {
            payments::PaymentEntryLogic here(conn(), rules_, kClerk);
            here.IdNum = kClaim;
            here.DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
            here.load(true);
            here.receiptTyped(receipt);
            ASSERT_TRUE(here.confirmReceipt());
            here.setCategories(eightHundred);
            here.setTax(Money());
            ASSERT_EQ(here.orAmountBox, 200_php);
            prompt_.answer(Answer::No); // the other workstation's question
            prompt_.answer(Answer::No); // this one's
            EXPECT_EQ(here.save(otherSaves), payments::PaymentEntryLogic::SaveResult::ReceiptOverdrawn);
            EXPECT_EQ(here.orAmountBox, -600_php) << "what is left now, less the payment";
        } else {
            payments::BatchPaymentLogic here(conn(), rules_, kClerk);
            here.receiptBox = receipt;
            here.paymentDate = QDateTime::currentDateTime();
            prompt_.answer(Answer::Yes);
            ASSERT_EQ(here.confirmReceipt(), payments::BatchPaymentLogic::Confirm::Confirmed);
            here.IdNum = kClaim;
            ASSERT_TRUE(here.LoadClaimInfo());
            here.categories = eightHundred;
            here.tax = Money();
            here.ComputeTotalEntry();
            ASSERT_EQ(here.unapplied, 1000_php);
            prompt_.answer(Answer::No);  // the other workstation's question
            prompt_.answer(Answer::Yes); // "Are you sure?"
            EXPECT_EQ(here.save(otherSaves), payments::BatchPaymentLogic::SaveResult::ReceiptUsedUp);
            EXPECT_EQ(here.unapplied, 200_php) << "what is left now";
        }
        const QString text = refusal();
        EXPECT_TRUE(text.startsWith(leftText(receipt, 1000_php, cheque(receipt) - carried(receipt)))) << text.toStdString();
        EXPECT_EQ(cheque(receipt) - carried(receipt), 200_php);
        EXPECT_EQ(paidUnder(receipt), Money()) << "nothing of this workstation's stored";
        EXPECT_EQ(stored().size(), before.size() + 1) << "the other workstation's payment alone";
    }
}

INSTANTIATE_DB_TEST(ReceiptLeftTwoWorkstationsTest);

} // namespace
