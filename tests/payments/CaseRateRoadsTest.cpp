// A case-rate claim of the sample (2400309: the hospital's part 6,300.00, the cardiologist's
// PhilHealth fee 2,700.00) paid on every road a payment is posted, in each way PhilHealth pays it,
// and read back on every window, list and report that judges it, each figure compared with SQL
// written from the base tables (SQLite and PostgreSQL). The clerk works the windows: the receipt
// and the amounts typed key by key, Enter, "<<<", "View Doctor" with the doctors' payments typed in
// their cells, Save; the batch window the same way.
#include "claims/entry/caserate/EntryCaseRateLogic.h"
#include "payments/AdditionalClass.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "PaymentClerk.h"
#include "SamplePaymentsFixture.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Schema.h"
#include "platform/report/Report.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupValues.h"
#include "platform/ui/Prompt.h"
#include "reports/SampleReportsFixture.h"
#include "support/PrintedFigures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using payment_clerk::payDoctors;
using payment_clerk::type;
using payment_clerk::typeHospital;
using payment_clerk::typeReceipt;


// The schema version whose payment rows of a case-rate claim could still carry the doctors' payments.
constexpr int kBeforeTheDoctorsLeftThePayments = 9;

namespace {

const QString kClerk = QStringLiteral("CLERK01");
const QString kClaim = QStringLiteral("2400309");
const QString kOther = QStringLiteral("2400302"); // a claim whose window only reads a receipt's balance

// How the clerk posts the payment.
enum class Road {
    Allocate,      // the payment entry: the doctors ("View Doctor"), "<<<", the boxes corrected where paid otherwise, Save
    BoxChange,     // the payment entry: the doctors, the boxes typed, Enter in "OR ", Save
    HospitalFirst, // the payment entry: the boxes, Enter in "OR ", Save; the doctors from a later entry window
    HospitalFirstBatchDoctors, // the same, the doctors from the batch window on the receipt
    DoctorsFirst,  // the doctors from one entry window, the hospital's payment from the next
    DoctorsCorrected, // the doctors at a wrong figure, the hospital's payment, the doctors corrected from a later window
    Batch,         // the batch window: the receipt, the claim, the doctors, "Auto-Compute >>>", Save
    BatchHospitalFirst, // the batch window: "Auto-Compute >>>", Save, then the doctors of the listed claim
    TwoReceipts,   // half of the hospital's part and the doctors under one receipt, the other half under another
    DoctorsMoved,  // the same, the doctors first under the second receipt and moved to the first from a later window before its hospital payment
    ReceiptCorrected, // everything under a wrong receipt; the payment edited to the right one, Save: its doctors go with it
    ReceiptAndDoctorsCorrected, // the same, the doctors moved from the edit window's "View Doctor" before its Save
    PostedAgain,   // the doctors and the hospital's payment; the payment deleted from the payment list and posted again
    OneReceiptTwice, // the doctors and half the hospital's part, then the other half under the same receipt ("OR # already exists": Yes)
    OneReceiptTwiceDoctorsLast, // both halves under the same receipt, the doctors from a later window
    HospitalFirstListEdit, // the payment entry: the hospital's payment; then the payment list's Edit > View Doctor: the doctors
};
// How PhilHealth paid. Where the hospital's payment was stored before the doctors', the doctors'
// dialog asks whether its tax is to count them: Yes where PhilHealth withheld the tax of both.
enum class Paid {
    Full,
    Part80,
    OverRefunded,
    FullRefunded,
    HospitalTaxOnly, // in full, the tax withheld of the hospital's part alone: the clerk keeps the stored payment (No)
    Tiny,            // the doctors in full and 40.00 of the hospital's part, the tax withheld of that part alone (the remittance's, typed)
    // The doctors in full and a hospital's part below, at and above a forty-ninth of them, the
    // cheque less the tax of both: where the tax takes all of the hospital's part, its Payment is
    // 0.00 or below, and the doctors' payments and it still add up to the cheque.
    Below49,
    At49,
    Above49,
};
// PhilHealth's cheque: the receipt is what it paid less the tax of the hospital's part and the doctors'.
bool chequeOfBoth(Paid p) { return p == Paid::Below49 || p == Paid::At49 || p == Paid::Above49; }

struct Case {
    Road road;
    Paid paid;
    const char *what;
    // Where the hospital's payment was stored first: the clerk answers the doctors' tax question No
    // first, is told that the receipt then cannot take them and that Yes is the way, saves again, Yes.
    bool noFirst = false;
};

const Case kCases[] = {
    {Road::Allocate, Paid::Full, "<<<, paid in full"},
    {Road::Allocate, Paid::Part80, "<<<, paid 80 %"},
    {Road::Allocate, Paid::OverRefunded, "<<<, overpaid and part refunded"},
    {Road::BoxChange, Paid::Full, "boxes typed, paid in full"},
    {Road::BoxChange, Paid::Part80, "boxes typed, paid 80 %"},
    {Road::BoxChange, Paid::OverRefunded, "boxes typed, overpaid and part refunded"},
    {Road::BoxChange, Paid::FullRefunded, "boxes typed, paid in full and 200.00 refunded"},
    {Road::HospitalFirst, Paid::Full, "hospital before the doctors, paid in full"},
    {Road::HospitalFirst, Paid::Part80, "hospital before the doctors, paid 80 %"},
    {Road::HospitalFirst, Paid::OverRefunded, "hospital before the doctors, overpaid and part refunded"},
    {Road::HospitalFirstBatchDoctors, Paid::Full, "hospital before the doctors of the batch window, paid in full"},
    {Road::HospitalFirstBatchDoctors, Paid::Part80, "hospital before the doctors of the batch window, paid 80 %"},
    {Road::HospitalFirstBatchDoctors, Paid::OverRefunded, "hospital before the doctors of the batch window, overpaid and part refunded"},
    {Road::DoctorsCorrected, Paid::Full, "doctors corrected after the hospital, paid in full"},
    {Road::DoctorsCorrected, Paid::Part80, "doctors corrected after the hospital, paid 80 %"},
    {Road::DoctorsCorrected, Paid::OverRefunded, "doctors corrected after the hospital, overpaid and part refunded"},
    {Road::DoctorsFirst, Paid::Full, "hospital after the doctors, paid in full"},
    {Road::DoctorsFirst, Paid::Part80, "hospital after the doctors, paid 80 %"},
    {Road::DoctorsFirst, Paid::OverRefunded, "hospital after the doctors, overpaid and part refunded"},
    {Road::Batch, Paid::Full, "batch window, paid in full"},
    {Road::Batch, Paid::Part80, "batch window, paid 80 %"},
    {Road::Batch, Paid::OverRefunded, "batch window, overpaid and part refunded"},
    {Road::BatchHospitalFirst, Paid::Full, "batch window before the doctors, paid in full"},
    {Road::BatchHospitalFirst, Paid::Part80, "batch window before the doctors, paid 80 %"},
    {Road::BatchHospitalFirst, Paid::OverRefunded, "batch window before the doctors, overpaid and part refunded"},
    {Road::TwoReceipts, Paid::Full, "two receipts, paid in full"},
    {Road::TwoReceipts, Paid::Part80, "two receipts, paid 80 %"},
    {Road::TwoReceipts, Paid::OverRefunded, "two receipts, overpaid and part refunded"},
    {Road::DoctorsMoved, Paid::Full, "doctors moved to the other receipt, paid in full"},
    {Road::DoctorsMoved, Paid::Part80, "doctors moved to the other receipt, paid 80 %"},
    {Road::DoctorsMoved, Paid::OverRefunded, "doctors moved to the other receipt, overpaid and part refunded"},
    {Road::ReceiptCorrected, Paid::Full, "receipt corrected in the payment entry, paid in full"},
    {Road::ReceiptCorrected, Paid::Part80, "receipt corrected in the payment entry, paid 80 %"},
    {Road::ReceiptCorrected, Paid::OverRefunded, "receipt corrected in the payment entry, overpaid and part refunded"},
    {Road::ReceiptAndDoctorsCorrected, Paid::Full, "receipt and doctors corrected in the payment entry, paid in full"},
    {Road::ReceiptAndDoctorsCorrected, Paid::Part80, "receipt and doctors corrected in the payment entry, paid 80 %"},
    {Road::PostedAgain, Paid::Full, "payment deleted and posted again, paid in full"},
    {Road::PostedAgain, Paid::OverRefunded, "payment deleted and posted again, overpaid and part refunded"},
    {Road::OneReceiptTwice, Paid::Full, "two payments under one receipt, paid in full"},
    {Road::OneReceiptTwice, Paid::Part80, "two payments under one receipt, paid 80 %"},
    {Road::OneReceiptTwice, Paid::OverRefunded, "two payments under one receipt, overpaid and part refunded"},
    {Road::OneReceiptTwiceDoctorsLast, Paid::Full, "two payments under one receipt before the doctors, paid in full"},
    {Road::OneReceiptTwiceDoctorsLast, Paid::Part80, "two payments under one receipt before the doctors, paid 80 %"},
    {Road::HospitalFirst, Paid::HospitalTaxOnly, "hospital before the doctors, its own tax kept"},
    {Road::HospitalFirst, Paid::Tiny, "hospital before the doctors, a hospital part below a fiftieth of them"},
    {Road::HospitalFirstBatchDoctors, Paid::HospitalTaxOnly, "hospital before the doctors of the batch window, its own tax kept"},
    {Road::BatchHospitalFirst, Paid::HospitalTaxOnly, "batch window before the doctors, its own tax kept"},
    {Road::BatchHospitalFirst, Paid::Tiny, "batch window before the doctors, a hospital part below a fiftieth of them"},
    {Road::HospitalFirstListEdit, Paid::Full, "the doctors from the payment list's Edit, paid in full"},
    {Road::HospitalFirstListEdit, Paid::Part80, "the doctors from the payment list's Edit, paid 80 %"},
    {Road::HospitalFirstListEdit, Paid::HospitalTaxOnly, "the doctors from the payment list's Edit, its own tax kept"},
    {Road::HospitalFirstListEdit, Paid::Tiny, "the doctors from the payment list's Edit, a hospital part below a fiftieth of them"},
    {Road::DoctorsFirst, Paid::Tiny, "hospital after the doctors, a hospital part below a fiftieth of them"},
    {Road::Batch, Paid::Tiny, "batch window, a hospital part below a fiftieth of the doctors"},
    {Road::TwoReceipts, Paid::Tiny, "two receipts, a hospital part below a fiftieth of the doctors"},
    {Road::HospitalFirst, Paid::Full, "hospital before the doctors, paid in full, No first", true},
    {Road::HospitalFirstBatchDoctors, Paid::Full, "hospital before the doctors of the batch window, paid in full, No first", true},
    {Road::BatchHospitalFirst, Paid::Full, "batch window before the doctors, paid in full, No first", true},
    {Road::HospitalFirstListEdit, Paid::Full, "the doctors from the payment list's Edit, paid in full, No first", true},
    {Road::DoctorsFirst, Paid::Below49, "hospital after the doctors, a cheque whose hospital part is below a 49th of them"},
    {Road::DoctorsFirst, Paid::At49, "hospital after the doctors, a cheque whose hospital part is a 49th of them"},
    {Road::DoctorsFirst, Paid::Above49, "hospital after the doctors, a cheque whose hospital part is above a 49th of them"},
    {Road::BoxChange, Paid::Below49, "boxes typed after the doctors, a cheque whose hospital part is below a 49th of them"},
    {Road::Allocate, Paid::At49, "<<< after the doctors, a cheque whose hospital part is a 49th of them"},
    {Road::Batch, Paid::Below49, "batch window, a cheque whose hospital part is below a 49th of the doctors"},
    {Road::Batch, Paid::At49, "batch window, a cheque whose hospital part is a 49th of the doctors"},
    {Road::Batch, Paid::Above49, "batch window, a cheque whose hospital part is above a 49th of the doctors"},
    {Road::TwoReceipts, Paid::Below49, "two receipts, a cheque whose hospital part is below a 49th of the doctors"},
    {Road::HospitalFirst, Paid::Below49, "hospital before the doctors, a cheque whose hospital part is below a 49th of them"},
    {Road::HospitalFirst, Paid::At49, "hospital before the doctors, a cheque whose hospital part is a 49th of them"},
    {Road::HospitalFirst, Paid::Above49, "hospital before the doctors, a cheque whose hospital part is above a 49th of them"},
    {Road::HospitalFirst, Paid::Below49, "hospital before the doctors, a cheque whose hospital part is below a 49th of them, No first", true},
    {Road::HospitalFirst, Paid::At49, "hospital before the doctors, a cheque whose hospital part is a 49th of them, No first", true},
    {Road::HospitalFirstBatchDoctors, Paid::Below49, "hospital before the doctors of the batch window, a cheque below a 49th"},
    {Road::HospitalFirstListEdit, Paid::Below49, "the doctors from the payment list's Edit, a cheque below a 49th"},
    {Road::BatchHospitalFirst, Paid::Below49, "batch window before the doctors, a cheque below a 49th"},
    {Road::BatchHospitalFirst, Paid::At49, "batch window before the doctors, a cheque at a 49th"},
    {Road::BatchHospitalFirst, Paid::Above49, "batch window before the doctors, a cheque above a 49th"},
    {Road::BatchHospitalFirst, Paid::Below49, "batch window before the doctors, a cheque below a 49th, No first", true},
};

// What one receipt of the case pays: the hospital's gross by category and the doctors' payments.
struct Receipt {
    QString number;
    Allocation hospital;
    QVector<Money> doctors; // empty: no doctor is paid under it
    bool doctorsTaxed = true; // PhilHealth withheld the doctors' tax from the hospital's part
    Money tax() const
    {
        Money d;
        for (Money m : doctors)
            d += m;
        return payments::computedTax(hospital.gross() + (doctorsTaxed ? d : Money()), payments::paymentSiteRules(QStringLiteral("SAMPLE")));
    }
    // PhilHealth's cheque: what it paid under the receipt less the tax withheld of all of it.
    Money amount() const
    {
        Money d;
        for (Money m : doctors)
            d += m;
        return hospital.gross() + d - tax();
    }
};

Allocation scaled(const Allocation &a, int percent)
{
    const auto part = [percent](Money m) { return m.percent(percent, 1, shared::Rounding::HalfEven); };
    return {part(a.roomBoard), part(a.drugs), part(a.others), part(a.operatingRoom)};
}
Allocation minus(const Allocation &a, const Allocation &b)
{
    return {a.roomBoard - b.roomBoard, a.drugs - b.drugs, a.others - b.others, a.operatingRoom - b.operatingRoom};
}

class CaseRateRoadsTest : public payment_clerk::SamplePaymentsFixture {
protected:
    CaseRateRoadsTest() : SamplePaymentsFixture(kClaim) {}
    void SetUp() override
    {
        SamplePaymentsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        discharged_ = db::toDateTime(conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim})).date();
        ASSERT_TRUE(discharged_.isValid());
        Money doctors;
        for (Money fee : fees_)
            doctors += fee;
        at49_ = doctors.times(1, 49, shared::Rounding::HalfEven);
        ASSERT_EQ(payments::computedTax(at49_ + doctors, rules_), at49_) << "a hospital's part whose tax with the doctors' takes all of it";
    }

    // --- the base tables -------------------------------------------------------------------
    Money doctorsFees() { return money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {kClaim}); }
    // The claim: PhilHealth's computed shares and the doctors' fees; the payment list takes claim
    // form 2's hospital claim for the shares.
    Money claimed() { return money("SELECT SUM(MedRoomBoard + MedDrug + MedOthers + MedOR) FROM Medicare..tbMedActual WHERE IDNum = ?", {kClaim}) + doctorsFees(); }
    Money listClaimed()
    {
        return money("SELECT MedRoomBoard + MedDrugs + MedOthers + MedOR + MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", {kClaim}) + doctorsFees();
    }
    // Received: the payment rows' net and tax, and the doctors' payments.
    Money received()
    {
        return money("SELECT COALESCE(SUM(COALESCE(Amount, 0) + COALESCE(Tax, 0)), 0) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim})
               + money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {kClaim});
    }
    Money refunded() { return money("SELECT COALESCE(TotalRefunded, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }

    // --- the clerk at the windows --------------------------------------------------------------
    // The cashier's receipt of PhilHealth's cheque (the cashier's module writes it).
    void register_(const Receipt &r)
    {
        conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)",
                       {r.number, r.amount().toVariant(), r.amount().toVariant()});
    }

    std::unique_ptr<frmPayment> entryWindow()
    {
        auto w = std::make_unique<frmPayment>(conn(), rules_, kClerk);
        w->logic().IdNum = kClaim;
        w->logic().EntryMode = 1;
        w->logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
        w->LoadInfo();
        return w;
    }
    // The payment list's Edit on the claim's only payment: the entry window on the row's figures.
    std::unique_ptr<frmPayment> editWindow()
    {
        payments::PaymentListLogic list(conn(), rules_, kClerk);
        list.IdNum = kClaim;
        list.load();
        EXPECT_EQ(list.rows.size(), 1);
        auto w = std::make_unique<frmPayment>(conn(), rules_, kClerk);
        w->logic().IdNum = kClaim;
        w->logic().EntryMode = 2;
        if (!list.rows.isEmpty()) {
            w->logic().Payment = list.rows[0].amount;
            w->logic().ORNumber = list.rows[0].orNumber;
            w->logic().DatePaid = list.rows[0].datePaid;
            w->logic().PaymentOrder = list.rows[0].paymentOrder;
        }
        w->LoadInfo();
        return w;
    }
    // The doctors' payments from a later entry window on the receipt, typed but not confirmed.
    // Answers whether the dialog stored them.
    bool payDoctorsLater(const QString &receipt, const QVector<Money> &doctors)
    {
        auto w = entryWindow();
        typeReceipt(*w, receipt, false);
        const bool stored = payDoctors(w->cmdDoctor, doctors);
        w->cmdClose->click();
        return stored;
    }
    // The doctors recorded under the receipt first, the hospital's payment typed: the tax proposed
    // is of both, and where it takes all of the hospital's part the clerk is told so, naming the
    // figures, with Save open on a Payment of 0.00 or below. Where PhilHealth withheld another tax
    // (the remittance says so), the clerk types it.
    void checkTaxTakesTheHospitalsPart(frmPayment &w, const Receipt &r)
    {
        Money doctors;
        for (Money m : r.doctors)
            doctors += m;
        const Money gross = r.hospital.gross();
        const Money rule = payments::computedTax(gross + doctors, rules_);
        EXPECT_EQ(Money::readOrZero(w.txtTax->text()), rule);
        if (rule >= gross) {
            bool told = false;
            for (const QString &t : prompt_.texts())
                told = told || (t.contains(QStringLiteral("all of the hospital's part")) && t.contains(rule.display()) && t.contains((gross - rule).display()));
            EXPECT_TRUE(told) << prompt_.texts().join('|').toStdString();
            EXPECT_EQ(Money::readOrZero(w.txtEntry->text()), gross - rule);
            EXPECT_TRUE(w.cmdSave->isEnabled()) << w.lblSaveShut->text().toStdString();
        }
        if (!(r.tax() == rule))
            type(w.txtTax, r.tax().text());
    }
    void openBatch(frmPaymentBatchEntry &w, const QString &receipt) { payment_clerk::openBatch(w, receipt, prompt_); }
    // A click on the claim's row of the batch window's list.
    static void pickListed(frmPaymentBatchEntry &w)
    {
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
            if (w.flexMSHList->item(r, 1) && w.flexMSHList->item(r, 1)->text().trimmed() == kClaim) {
                const QRect cell = w.flexMSHList->visualItemRect(w.flexMSHList->item(r, 2));
                QTest::mouseClick(w.flexMSHList->viewport(), Qt::LeftButton, {}, cell.center());
            }
        EXPECT_EQ(w.flexMSHList->item(w.flexMSHList->currentRow(), 1)->text().trimmed(), kClaim);
    }
    void saveEntry(frmPayment &w)
    {
        prompt_.answer(Answer::No); // no re-receipt of the day's payments
        w.cmdSave->click();
    }

    // The stored payment of the claim under the receipt (its first), as Tax and Payment.
    std::pair<Money, Money> storedTaxAndNet(const QString &receipt)
    {
        const db::Recordset rs = conn().open("SELECT Tax, Amount FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ? ORDER BY PaymentOrder LIMIT 1",
                                             {kClaim, receipt});
        return rs.isEmpty() ? std::pair<Money, Money>{} : std::pair{rs.money("Tax"), rs.money("Amount")};
    }
    // The doctors' payments of a receipt whose hospital's payment was stored first: the doctors'
    // dialog asks whether its tax is to count them (both figures named), as the case answers. Then
    // `pay` records them (`payAgain` saves them a second time, after a No it was refused). The
    // question says what No does with the receipt at hand: where the receipt is PhilHealth's cheque
    // less the tax of both, No keeps the payment and cannot save the doctors' payments (and the
    // refusal after it names Yes); where it withheld only the hospital's own tax, both save them.
    // The stored payment is what the clerk entered, or what he confirmed.
    void doctorsAfterTheHospital(const Case &k, const Receipt &r, const std::function<void()> &pay, const std::function<void()> &payAgain = {})
    {
        const auto [taxBefore, netBefore] = storedTaxAndNet(r.number);
        Money doctors;
        for (Money m : r.doctors)
            doctors += m;
        const Money gross = taxBefore + netBefore;
        const Money followed = payments::computedTax(gross + doctors, rules_);
        // Asked where the stored tax is the one the window proposed of the hospital's part (a tax
        // typed from the remittance is the clerk's, and takes them).
        const bool asked = taxBefore == payments::computedTax(gross, rules_) && followed != taxBefore;
        const bool keeps = k.paid == Paid::HospitalTaxOnly || k.paid == Paid::Tiny; // PhilHealth withheld the hospital's own tax
        const Money left = cheque(r.number) - carried(r.number);
        const int before = int(prompt_.texts().size());
        if (asked && k.noFirst) {
            prompt_.answer(Answer::No);
            prompt_.answer(Answer::Ok); // the refusal
            pay();
            EXPECT_EQ(money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?", {kClaim, r.number}), Money())
                << "No keeps the payment, and the receipt cannot take the doctors' payments beside it";
            EXPECT_EQ(storedTaxAndNet(r.number), (std::pair{taxBefore, netBefore}));
            const QString refusal = prompt_.texts().size() > before + 1 ? prompt_.texts()[before + 1] : QString();
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("The doctors' payments were not saved")) && refusal.contains(QStringLiteral("answer Yes"))
                        && refusal.contains(followed.display()))
                << refusal.toStdString();
            prompt_.answer(Answer::Yes);
            (payAgain ? payAgain : pay)();
        } else {
            if (asked)
                prompt_.answer(keeps ? Answer::No : Answer::Yes);
            pay();
        }
        QStringList questions;
        for (int i = before; i < prompt_.texts().size(); ++i)
            if (prompt_.texts()[i].startsWith(QStringLiteral("The doctors' payments under OR # %1").arg(r.number)))
                questions << prompt_.texts()[i];
        if (asked) {
            ASSERT_EQ(questions.size(), k.noFirst ? 2 : 1) << prompt_.texts().join('|').toStdString();
            for (const QString &figure : {taxBefore.display(), followed.display(), netBefore.display(), (gross - followed).display()})
                EXPECT_TRUE(questions[0].contains(figure)) << figure.toStdString() << ": " << questions[0].toStdString();
            // What No does, said before it is answered.
            if (r.doctorsTaxed)
                EXPECT_TRUE(questions[0].contains(QStringLiteral("and then the doctors' payments are not saved: only %1 is left of OR # %2")
                                                      .arg(left.display(), r.number)))
                    << questions[0].toStdString();
            else
                EXPECT_TRUE(questions[0].endsWith(QStringLiteral("The doctors' payments are saved either way."))) << questions[0].toStdString();
        } else {
            EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
        }
        const bool agreed = asked && !keeps;
        EXPECT_EQ(storedTaxAndNet(r.number), (agreed ? std::pair{followed, gross - followed} : std::pair{taxBefore, netBefore}));
        EXPECT_EQ(money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?", {kClaim, r.number}), doctors)
            << "every doctor's payment is stored";
    }

    // Posts the case's payments on its road. Answers the receipts used.
    QVector<Receipt> post(const Case &k)
    {
        const Allocation gross = k.paid == Paid::Part80 ? scaled(shares_, 80)
                                 : k.paid == Paid::OverRefunded
                                     ? Allocation{shares_.roomBoard + 500_php, shares_.drugs, shares_.others, shares_.operatingRoom}
                                 : k.paid == Paid::Tiny ? Allocation{40_php, Money(), Money(), Money()}
                                 : k.paid == Paid::Below49 ? Allocation{20_php, Money(), Money(), Money()}
                                 : k.paid == Paid::At49 ? Allocation{at49_, Money(), Money(), Money()}
                                 : k.paid == Paid::Above49 ? Allocation{at49_ + 5_php, Money(), Money(), Money()}
                                                           : shares_;
        const bool doctorsTaxed = k.paid != Paid::HospitalTaxOnly && k.paid != Paid::Tiny;
        QVector<Money> doctors;
        for (Money fee : fees_)
            doctors << (k.paid == Paid::Part80 ? fee.percent(80, 1, shared::Rounding::HalfEven) : fee);
        const QString number = QStringLiteral("OR69%1").arg(++receipts_, 3, 10, QLatin1Char('0'));
        QVector<Receipt> used;
        if (k.road == Road::TwoReceipts || k.road == Road::DoctorsMoved) {
            const Allocation first = scaled(gross, 50);
            used = {{number + QLatin1Char('A'), first, doctors, doctorsTaxed}, {number + QLatin1Char('B'), minus(gross, first), {}}};
        } else {
            used = {{number, gross, doctors, doctorsTaxed}};
        }
        for (const Receipt &r : used)
            register_(r);
        const Receipt &r = used.first();

        switch (k.road) {
        case Road::Allocate: {
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            w->cmdAutoAllocate->click();
            if (!(gross == shares_))
                typeHospital(*w, gross);
            checkTaxTakesTheHospitalsPart(*w, r);
            saveEntry(*w);
            break;
        }
        case Road::BoxChange: {
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            typeHospital(*w, gross);
            checkTaxTakesTheHospitalsPart(*w, r);
            saveEntry(*w);
            break;
        }
        case Road::HospitalFirst:
        case Road::HospitalFirstBatchDoctors: {
            auto hospital = entryWindow();
            typeReceipt(*hospital, r.number);
            typeHospital(*hospital, gross);
            saveEntry(*hospital);
            if (k.road == Road::HospitalFirst) {
                doctorsAfterTheHospital(k, r, [&] { payDoctorsLater(r.number, r.doctors); });
            } else {
                frmPaymentBatchEntry w(conn(), rules_, kClerk);
                openBatch(w, r.number);
                pickListed(w);
                doctorsAfterTheHospital(k, r, [&] { payDoctors(w.cmdDoc, r.doctors); });
            }
            break;
        }
        case Road::HospitalFirstListEdit: {
            auto hospital = entryWindow();
            typeReceipt(*hospital, r.number);
            typeHospital(*hospital, gross);
            saveEntry(*hospital);
            // The payment list's Edit, "View Doctor", the doctors typed, Save; the entry window then
            // shows the payment as stored, and closes without a question: nothing was typed in it.
            auto edit = editWindow();
            edit->show();
            doctorsAfterTheHospital(k, r, [&] { payDoctors(edit->cmdDoctor, r.doctors); });
            const auto [tax, net] = storedTaxAndNet(r.number);
            EXPECT_EQ(Money::readOrZero(edit->txtTax->text()), tax);
            EXPECT_EQ(Money::readOrZero(edit->txtEntry->text()), net);
            const int asked = int(prompt_.texts().size());
            edit->cmdClose->click();
            EXPECT_FALSE(edit->isVisible());
            EXPECT_EQ(prompt_.texts().size(), asked) << prompt_.texts().join('|').toStdString();
            break;
        }
        case Road::PostedAgain: {
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            typeHospital(*w, gross);
            saveEntry(*w);
            payments::PaymentListLogic list(conn(), rules_, kClerk);
            list.IdNum = kClaim;
            list.load();
            list.deletePayments(r.number);
            // The doctors' payments stay on their fee lines, counted once, on the receipt and the claim.
            EXPECT_EQ(carried(r.number), r.amount() - r.hospital.gross() + r.tax());
            EXPECT_EQ(list.MedicarePaymentAmount, received());
            auto again = entryWindow();
            typeReceipt(*again, r.number);
            typeHospital(*again, gross);
            saveEntry(*again);
            break;
        }
        case Road::DoctorsCorrected: {
            QVector<Money> short_;
            for (Money m : r.doctors)
                short_ << m - 100_php;
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, short_));
            typeHospital(*w, gross);
            saveEntry(*w);
            // the tax was of the doctors' payments as first typed: it follows their correction
            prompt_.answer(Answer::Yes);
            EXPECT_TRUE(payDoctorsLater(r.number, r.doctors));
            break;
        }
        case Road::DoctorsFirst: {
            auto doctorsWindow = entryWindow();
            typeReceipt(*doctorsWindow, r.number);
            EXPECT_TRUE(payDoctors(doctorsWindow->cmdDoctor, r.doctors));
            doctorsWindow->cmdClose->click();
            auto hospital = entryWindow();
            typeReceipt(*hospital, r.number);
            typeHospital(*hospital, gross);
            checkTaxTakesTheHospitalsPart(*hospital, r);
            saveEntry(*hospital);
            break;
        }
        case Road::Batch:
        case Road::BatchHospitalFirst: {
            frmPaymentBatchEntry w(conn(), rules_, kClerk);
            openBatch(w, r.number);
            QTest::keyClicks(w.txtSearch, kClaim);
            QTest::keyClick(w.txtSearch, Qt::Key_Return);
            // the whole case rate, its hospital and professional-fee parts
            EXPECT_EQ(Money::readOrZero(w.lblPatInfo[6]->text()), claimed());
            if (k.road == Road::Batch)
                EXPECT_TRUE(payDoctors(w.cmdDoc, r.doctors));
            w.compute->click();
            EXPECT_EQ(Money::readOrZero(w.txtRoomBoard->text()), shares_.roomBoard) << "the computed shares allocated";
            // The payment entry's net rule: the tax of the shares and of the doctors' payments
            // already under the receipt, never of a doctor's fee not paid yet.
            Money doctorsPaid;
            if (k.road == Road::Batch)
                for (Money m : r.doctors)
                    doctorsPaid += m;
            EXPECT_EQ(Money::readOrZero(w.txtTax->text()), payments::computedTax(shares_.gross() + doctorsPaid, rules_));
            if (!(gross == shares_)) {
                QLineEdit *const boxes[4] = {w.txtRoomBoard, w.txtDrugs, w.txtOthers, w.txtORAmt};
                for (QLineEdit *box : boxes) {
                    const Money m = box == w.txtRoomBoard ? gross.roomBoard : box == w.txtDrugs ? gross.drugs : box == w.txtOthers ? gross.others
                                                                                                                              : gross.operatingRoom;
                    type(box, m.text());
                    QTest::keyClick(box, Qt::Key_Return);
                }
                // As the remittance states it; a hospital's payment before the doctors' counts its
                // own part (the doctors' tax follows them when they are recorded).
                const Money tax = k.road == Road::BatchHospitalFirst && chequeOfBoth(k.paid) ? payments::computedTax(gross.gross(), rules_) : r.tax();
                type(w.txtTax, tax.text());
                QTest::keyClick(w.txtTax, Qt::Key_Return);
            }
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
            if (k.road == Road::BatchHospitalFirst) {
                pickListed(w);
                doctorsAfterTheHospital(k, r, [&] { payDoctors(w.cmdDoc, r.doctors); });
            }
            break;
        }
        case Road::OneReceiptTwice:
        case Road::OneReceiptTwiceDoctorsLast: {
            const Allocation first = scaled(gross, 50), second = minus(gross, first);
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            if (k.road == Road::OneReceiptTwice)
                EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            typeHospital(*w, first);
            saveEntry(*w);
            auto again = entryWindow();
            prompt_.answer(Answer::Yes); // "OR # already exists": the same receipt
            typeReceipt(*again, r.number);
            typeHospital(*again, second);
            // The doctors' tax is withheld once, on the first payment: this one's is of its own part.
            EXPECT_EQ(Money::readOrZero(again->txtTax->text()), payments::computedTax(second.gross(), rules_));
            saveEntry(*again);
            if (k.road == Road::OneReceiptTwiceDoctorsLast)
                doctorsAfterTheHospital(k, r, [&] { payDoctorsLater(r.number, r.doctors); });
            break;
        }
        case Road::TwoReceipts: {
            auto w = entryWindow();
            typeReceipt(*w, r.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            typeHospital(*w, r.hospital);
            checkTaxTakesTheHospitalsPart(*w, r);
            saveEntry(*w);
            auto second = entryWindow();
            typeReceipt(*second, used[1].number);
            typeHospital(*second, used[1].hospital);
            saveEntry(*second);
            break;
        }
        case Road::DoctorsMoved: {
            // The doctors first under the second receipt (which holds no room for the hospital's
            // part beside them), the first receipt's hospital payment, the doctors moved to the
            // first receipt from a later window, then the second receipt's hospital payment.
            auto second = entryWindow();
            typeReceipt(*second, used[1].number);
            EXPECT_TRUE(payDoctors(second->cmdDoctor, r.doctors));
            second->cmdClose->click();
            auto first = entryWindow();
            typeReceipt(*first, r.number);
            typeHospital(*first, r.hospital);
            saveEntry(*first);
            for (int i = 0; i < r.doctors.size(); ++i)
                prompt_.answer(Answer::Yes); // recorded under the first receipt instead
            prompt_.answer(Answer::Yes);     // the first receipt's payment taxes them
            EXPECT_TRUE(payDoctorsLater(r.number, r.doctors));
            auto last = entryWindow();
            typeReceipt(*last, used[1].number);
            typeHospital(*last, used[1].hospital);
            saveEntry(*last);
            break;
        }
        case Road::ReceiptCorrected:
        case Road::ReceiptAndDoctorsCorrected: {
            const Receipt wrong{r.number + QLatin1Char('W'), r.hospital, r.doctors};
            register_(wrong);
            auto w = entryWindow();
            typeReceipt(*w, wrong.number);
            EXPECT_TRUE(payDoctors(w->cmdDoctor, r.doctors));
            typeHospital(*w, gross);
            saveEntry(*w);
            // The payment list's Edit: the right receipt typed over the wrong one, its balance
            // shown as the save leaves it; the doctors recorded under it from the same window, or
            // left to go with the payment; Save.
            auto edit = editWindow();
            type(edit->txtPayment, r.number.toLower());
            QTest::keyClick(edit->txtPayment, Qt::Key_Return);
            // what the right receipt leaves for the payment, once its doctors' payments go with it
            EXPECT_EQ(Money::readOrZero(edit->txtORAmount->text()), Money::readOrZero(edit->txtEntry->text()));
            if (k.road == Road::ReceiptAndDoctorsCorrected) {
                for (int i = 0; i < r.doctors.size(); ++i)
                    prompt_.answer(Answer::Yes); // recorded under the right receipt instead
                // The payment still stored under the wrong receipt, which this window moves: its
                // tax is kept as stored.
                prompt_.answer(Answer::No);
                EXPECT_TRUE(payDoctors(edit->cmdDoctor, r.doctors));
            }
            saveEntry(*edit);
            EXPECT_EQ(carried(wrong.number), Money()) << "the wrong receipt carries nothing left behind";
            break;
        }
        }
        if (k.paid == Paid::OverRefunded || k.paid == Paid::FullRefunded) {
            payments::PaymentListLogic list(conn(), rules_, kClerk);
            list.IdNum = kClaim;
            list.load();
            list.saveRefund(true, QDate::currentDate(), 200_php, QStringLiteral("PCV-69"), QString(), Money());
        }
        return used;
    }

    // Everything of the case undone through the windows' own commands: the doctors paid nothing,
    // the payments deleted under each receipt, the refund record cleared.
    void undo(const QVector<Receipt> &used)
    {
        payments::DoctorPaymentLogic doctors(conn(), rules_, kClerk);
        doctors.IDNumber = kClaim;
        doctors.ORNumber = used.first().number;
        doctors.DatePaid = QDate::currentDate();
        doctors.load();
        for (int i = 0; i < doctors.rows.size(); ++i) {
            // Each payment recorded under the receipt is asked about before it is taken back: Yes.
            if (doctors.rows[i].storedReceipt == used.first().number.trimmed() && !doctors.rows[i].storedPayment.isZero())
                prompt_.answer(Answer::Yes);
            doctors.confirmCell(i, payments::DoctorPaymentLogic::ColPayment, QStringLiteral("0"));
        }
        // A tax that counted them is asked about: Yes, it goes back to the hospital's own part.
        if (used.first().doctorsTaxed)
            prompt_.answer(Answer::Yes);
        doctors.save();
        prompt_.clear();
        // The doctors' payments taken back, each hospital payment holds the tax of its own part.
        const db::Recordset rows = conn().open("SELECT ORNumber, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
        for (int r = 0; r < rows.RecordCount(); ++r) {
            const Money amount = Money::fromVariant(rows.valueAt(r, 1)), tax = Money::fromVariant(rows.valueAt(r, 2));
            EXPECT_EQ(tax, payments::computedTax(amount + tax, rules_)) << rows.valueAt(r, 0).toString().toStdString();
        }
        payments::PaymentListLogic list(conn(), rules_, kClerk);
        list.IdNum = kClaim;
        list.load();
        for (const Receipt &r : used)
            list.deletePayments(r.number);
        list.saveRefund(false, QDate::currentDate(), Money(), QString(), QString(), Money());
        ASSERT_EQ(received(), Money());
    }

    // Every window, list and report that judges the claim, each against the base tables.
    void readEverywhere(const Case &k, const QVector<Receipt> &used)
    {
        const shared::PaymentStanding standing = k.paid == Paid::Part80 || k.paid == Paid::Tiny || chequeOfBoth(k.paid) ? shared::PaymentStanding::Under
                                                 : k.paid == Paid::OverRefunded ? shared::PaymentStanding::Over
                                                                                : shared::PaymentStanding::Fully;
        const Money balance = claimed() - received() + refunded();
        const Money listBalance = listClaimed() - received() + refunded();
        switch (k.paid) {
        case Paid::Full:
        case Paid::HospitalTaxOnly: EXPECT_EQ(balance, Money()); break;
        case Paid::Tiny:
        case Paid::Below49:
        case Paid::At49:
        case Paid::Above49: {
            Money paid;
            for (const Receipt &r : used)
                paid += r.hospital.gross();
            EXPECT_EQ(balance, claimed() - paid - doctorsFees());
            break;
        }
        case Paid::OverRefunded: EXPECT_EQ(balance, -300_php); break;
        case Paid::FullRefunded: EXPECT_EQ(balance, 200_php); break;
        case Paid::Part80: EXPECT_TRUE(balance.isPositive()); break;
        }

        // The stored payments: the hospital's part alone, less the tax of what each receipt paid,
        // its doctors' payments too, whichever was recorded first.
        Money gross, tax;
        for (const Receipt &r : used) {
            gross += r.hospital.gross();
            tax += r.tax();
        }
        EXPECT_EQ(money("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}), tax);
        EXPECT_EQ(money("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}), gross - tax);

        // The payment list.
        payments::PaymentListLogic list(conn(), rules_, kClerk);
        list.IdNum = kClaim;
        list.load();
        const auto listed = standing == shared::PaymentStanding::Under ? payments::PaymentListLogic::Status::UnderPaid
                            : standing == shared::PaymentStanding::Over ? payments::PaymentListLogic::Status::OverPaid
                                                                        : payments::PaymentListLogic::Status::FullyPaid;
        EXPECT_EQ(list.status, listed);
        EXPECT_EQ(list.MedicarePaymentAmount, received());
        EXPECT_EQ(list.balance, listBalance);
        {
            // The window prints that balance, a claim paid in full with a refund too.
            frmPaymentList window(conn(), rules_, kClerk);
            window.IdNum = kClaim;
            window.show();
            EXPECT_EQ(Money::readOrZero(window.lblBalance->text()), listBalance) << window.lblBalance->text().toStdString();
        }

        const char *statusText = standing == shared::PaymentStanding::Under ? "Under Paid" : standing == shared::PaymentStanding::Over ? "Over Paid" : "Fully Paid";
        for (const Receipt &r : used) {
            SCOPED_TRACE(r.number.toStdString());
            // The batch window on the receipt: the claim's status, the total and what is left.
            payments::BatchPaymentLogic batch(conn(), rules_, kClerk);
            batch.receiptBox = r.number;
            batch.paymentDate = QDateTime::currentDateTime();
            prompt_.answer(Answer::Yes);
            ASSERT_EQ(batch.confirmReceipt(), payments::BatchPaymentLogic::Confirm::Confirmed);
            // one listed row for each payment under the receipt
            ASSERT_EQ(batch.rows.size(), conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {r.number}).toInt());
            for (const auto &row : batch.rows)
                EXPECT_EQ(row.status, QString::fromLatin1(statusText));
            EXPECT_EQ(batch.totalAmount, carried(r.number));
            EXPECT_EQ(batch.unapplied, cheque(r.number) - carried(r.number));
            // The receipt offered to another claim's payment: the same part left.
            payments::PaymentEntryLogic other(conn(), rules_, kClerk);
            other.IdNum = kOther;
            other.load(false);
            other.receiptTyped(r.number);
            ASSERT_TRUE(other.confirmReceipt());
            EXPECT_EQ(other.orAmountBox, cheque(r.number) - carried(r.number));
            // Each peso of the cheque once: used up on every road.
            EXPECT_EQ(other.orAmountBox, Money());

            // The receipt's payment report (code 27, the batch window's Print): the hospital's net
            // amounts and the doctors' payments apart, together what the window totals.
            reports::ReportRequest register27;
            register27.WhatReport = 27;
            register27.ORNumber = r.number;
            register27.ReportDate = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
            const report::Document &payments27 = run(register27);
            EXPECT_NEAR(testing_support::printedTotal(payments27, QStringLiteral("Net Amount")).value_or(-1),
                        pesos(money("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {r.number})), 0.005);
            EXPECT_NEAR(testing_support::printedTotal(payments27, QStringLiteral("Net Amount")).value_or(-1)
                            + testing_support::printedTotal(payments27, QStringLiteral("Doctors' PF")).value_or(-1),
                        pesos(carried(r.number)), 0.005);

            // The receipt's Payment Register (code 24/4): the tax and the cash stored under it.
            reports::ReportRequest registerAll;
            registerAll.WhatReport = 24;
            registerAll.ReportType = 4;
            registerAll.ORNumber = r.number;
            const report::Document &printedRegister = run(registerAll);
            EXPECT_NEAR(testing_support::printedTotal(printedRegister, QStringLiteral("Tax")).value_or(-1),
                        pesos(money("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {r.number})), 0.005);
            EXPECT_NEAR(testing_support::printedTotal(printedRegister, QStringLiteral("Net Amount")).value_or(-1),
                        pesos(money("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {r.number})), 0.005);

            // Code 24/1, the receipt's refundable claims, as the payment list judges them.
            reports::ReportRequest refundable;
            refundable.WhatReport = 24;
            refundable.ReportType = 1;
            refundable.ORNumber = r.number;
            const report::Document &doc = run(refundable);
            ASSERT_FALSE(testing_support::printedRow(doc, kClaim).isEmpty());
            EXPECT_NEAR(testing_support::printedInRow(doc, kClaim, QStringLiteral("Paid")), pesos(received()), 0.005);
            EXPECT_NEAR(testing_support::printedInRow(doc, kClaim, QStringLiteral("Refundable")), pesos(listBalance.isNegative() ? -listBalance : Money()), 0.005);
        }

        {
            // The PHIC Payment Summary (code 33) over the days the claim was paid: its rows of the
            // claim print the tax and the cash stored.
            const db::Recordset days = conn().open("SELECT MIN(DatePaid) AS First, MAX(DatePaid) AS Last FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
            reports::ReportRequest summary;
            summary.WhatReport = 33;
            summary.StartDate = days.toDate("First").toString(QStringLiteral("MM/dd/yyyy"));
            summary.EndDate = days.toDate("Last").toString(QStringLiteral("MM/dd/yyyy"));
            const report::Document &printed = run(summary);
            const auto claimRows = [&](const QString &heading) {
                const auto box = testing_support::headingBox(printed, heading);
                double sum = 0;
                for (const auto &page : printed.pages)
                    for (const report::DrawOp &op : page)
                        if (op.band >= 0 && printed.bands[op.band].kind == report::SectionKind::Detail && testing_support::isPrintedAmount(op) && box
                            && testing_support::under(op, *box)) {
                            bool ofClaim = false;
                            for (const report::DrawOp &other : page)
                                ofClaim = ofClaim || (other.band == op.band && other.kind == report::DrawOp::Kind::Text && other.text.trimmed() == kClaim);
                            if (ofClaim)
                                sum += op.value.toDouble();
                        }
                return sum;
            };
            ASSERT_FALSE(testing_support::printedRow(printed, kClaim).isEmpty());
            EXPECT_NEAR(claimRows(QStringLiteral("Tax")), pesos(money("SELECT SUM(Tax) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim})), 0.005);
            EXPECT_NEAR(claimRows(QStringLiteral("Net")), pesos(money("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim})), 0.005);
        }

        // The payment status list (by patient): only in the list of its standing, with the
        // balance's sign turned.
        const QString day = discharged_.toString(QStringLiteral("MM/dd/yyyy"));
        const struct {
            shared::PaymentStanding standing;
            const char *feeder;
            int purging;
        } lists[] = {{shared::PaymentStanding::Under, "Medicare..MedicRep_GetPaymentUnderPaidAll", 3},
                     {shared::PaymentStanding::Over, "Medicare..MedicRep_GetPaymentOverPaidAll", 2},
                     {shared::PaymentStanding::Fully, "Medicare..MedicRep_GetPaymentFullyPaidAll", 1}};
        for (const auto &l : lists) {
            SCOPED_TRACE(l.feeder);
            conn().call(QString::fromLatin1(l.feeder), {day, day, "1", kClerk});
            const db::Recordset row = conn().open("SELECT Payments, Balance FROM Medicare..Medic_Underpaid WHERE IDnum = ? AND UserID = ?", {kClaim, kClerk});
            EXPECT_EQ(row.RecordCount(), l.standing == standing ? 1 : 0);
            if (l.standing == standing && !row.isEmpty()) {
                EXPECT_EQ(row.money("Payments"), received());
                EXPECT_EQ(row.money("Balance"), -balance);
            }
            // The purging window's category.
            const db::Recordset purging = conn().call("Medicare..Medic_PatientLoadForPurging", {day, day, l.purging, ""});
            bool inCategory = false;
            for (int r = 0; r < purging.RecordCount(); ++r)
                inCategory = inCategory || purging.valueAt(r, 1).toString() == kClaim;
            EXPECT_EQ(inCategory, l.standing == standing);
        }

        // An aging: the yearly aging of every patient of the claim's year, as it stood at the
        // year's end (today within it): a year past counts none of today's payments and refunds.
        reports::ReportRequest aging;
        aging.WhatReport = 10;
        aging.ReportType = 1;
        aging.YearNumber = discharged_.year();
        aging.Agency = QStringLiteral("ALL");
        aging.MedicType = QStringLiteral("1");
        aging.UserID = kClerk;
        const report::Document &doc = run(aging);
        const QDateTime agedTo(std::min(QDate(discharged_.year(), 12, 31), conn().serverToday()).addDays(1), QTime(0, 0));
        const Money aged = claimed()
                           - money("SELECT COALESCE(SUM(COALESCE(Amount, 0) + COALESCE(Tax, 0)), 0) FROM Medicare..tbMedPayment WHERE IDNum = ? "
                                   "AND (DatePaid IS NULL OR DatePaid < ?)",
                                   {kClaim, agedTo})
                           - money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND (DatePaid IS NULL OR DatePaid < ?)",
                                   {kClaim, agedTo})
                           + money("SELECT COALESCE(TotalRefunded, 0) FROM Medicare..tbMedPatient WHERE IDNum = ? AND (RefundDate IS NULL OR RefundDate < ?)",
                                   {kClaim, agedTo});
        if (testing_support::printedRow(doc, kClaim).isEmpty())
            EXPECT_EQ(aged, Money()) << "a claim with a balance is not aged";
        else
            EXPECT_NEAR(testing_support::printedInRow(doc, kClaim, QStringLiteral("Balance")), pesos(aged), 0.005);
    }

    static double pesos(Money m) { return double(m.centavos()) / 100.0; }
    const report::Document &run(const reports::ReportRequest &r)
    {
        loaded_ = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    QDate discharged_;
    Money at49_; // a 49th of the doctors' fees: the tax of it and of them takes all of it
    int receipts_ = 0;
    reports::LoadedReport loaded_;
};

// The claim reads alike, and as the base tables say, whichever road posted it: fully paid when
// PhilHealth paid it in full (neither "Under Paid" by the doctors' fees nor "Over Paid" by them
// counted twice), under-paid at 80 %, over-paid less its refund, and a refund counts in the
// balance of a claim that was not overpaid; each receipt is used up by what it paid, each peso once.
TEST_P(CaseRateRoadsTest, ACaseRatePaymentReadsAlikeOnEveryRoadAndEveryWindowListAndReport)
{
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.what);
        prompt_.clear();
        const QVector<Receipt> used = post(k);
        // Only the saves' own questions were asked: no window took its own doctors' save for
        // another workstation's, no receipt was found used up before it was.
        for (const QString &asked : prompt_.texts())
            EXPECT_FALSE(asked.contains(QStringLiteral("another workstation")) || asked.contains(QStringLiteral("maximum OR Amount"))) << asked.toStdString();
        readEverywhere(k, used);
        undo(used);
        if (HasFatalFailure())
            return;
    }
}

// Where the claim's payment under the receipt cannot stay as it is beside the doctors' payments
// the clerk saves, the dialog says so in its question before it is answered, and No refuses them,
// naming Yes as the way: a tax typed from the remittance that would be above what was paid once a
// doctor's payment is taken back. Where neither answer makes room on the receipt, the doctors'
// payments are refused before anything is asked. A doctor's payment recorded before the hospital's
// brings the tax withheld of it, which the hospital's payment then takes over, and the clerk is told.
TEST_P(CaseRateRoadsTest, APaymentThatCannotStayBesideTheDoctorsIsAskedAboutAndNoNamesTheWay)
{
    Money doctors;
    for (Money fee : fees_)
        doctors += fee;
    const Allocation twenty{20_php, Money(), Money(), Money()};
    const Money typedTax = payments::computedTax(20_php + doctors, rules_) - 0.40_php; // the remittance's, not the 2 %
    const Receipt r{QStringLiteral("OR69TYPED"), twenty, fees_};
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES (?, 'PH', 'PHIC', ?)",
                   {r.number, (20_php + doctors - typedTax).toVariant()});
    // The doctors first: their tax is kept with them until the hospital's payment takes its place,
    // told so.
    {
        auto w = entryWindow();
        typeReceipt(*w, r.number);
        EXPECT_TRUE(payDoctors(w->cmdDoctor, fees_));
        EXPECT_TRUE(prompt_.asked(payments::PaymentStore::doctorsTaxNote(kClaim, {r.number, doctors, payments::computedTax(doctors, rules_)})))
            << prompt_.texts().join('|').toStdString();
        typeHospital(*w, twenty);
        type(w->txtTax, typedTax.text());
        saveEntry(*w);
    }
    ASSERT_EQ(storedTaxAndNet(r.number), (std::pair{typedTax, 20_php - typedTax}));
    EXPECT_EQ(carried(r.number), cheque(r.number)) << "the receipt adds up";

    // A doctor's payment taken back: the typed tax would be above the hospital's part alone.
    const QString fee = fees_[0].display();
    prompt_.clear();
    prompt_.answer(Answer::Yes); // take the payment back
    prompt_.answer(Answer::No);  // keep the typed tax
    prompt_.answer(Answer::Ok);  // the refusal
    auto w = entryWindow();
    typeReceipt(*w, r.number, false);
    EXPECT_FALSE(payDoctors(w->cmdDoctor, {Money()}));
    QString question, refusal;
    for (const QString &t : prompt_.texts()) {
        if (t.startsWith(QStringLiteral("The doctors' payments under OR # %1").arg(r.number)))
            question = t;
        if (t.startsWith(QStringLiteral("The doctors' payments were not saved")))
            refusal = t;
    }
    const Money taxBack = payments::computedTax(20_php, rules_);
    EXPECT_TRUE(question.contains(QStringLiteral("%1, was typed").arg(typedTax.display())) && question.contains(taxBack.display())
                && question.contains(QStringLiteral("and then the doctors' payments are not saved: its Tax %1 would be more than its categories (20.00)")
                                         .arg(typedTax.display())))
        << question.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("answer Yes to store Tax %1 and Payment %2").arg(taxBack.display(), (20_php - taxBack).display())))
        << refusal.toStdString();
    EXPECT_EQ(storedTaxAndNet(r.number), (std::pair{typedTax, 20_php - typedTax})) << "nothing stored";
    EXPECT_EQ(money("SELECT SUM(Payment) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?", {kClaim, r.number}), doctors) << fee.toStdString();
    prompt_.answer(Answer::Yes);
    prompt_.answer(Answer::Yes);
    EXPECT_TRUE(payDoctors(w->cmdDoctor, {Money()}));
    EXPECT_EQ(storedTaxAndNet(r.number), (std::pair{taxBack, 20_php - taxBack}));
    EXPECT_EQ(money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ornumber = ?", {kClaim, r.number}),
              doctors - fees_[0]);
    w->cmdClose->click();

    // A receipt too small for the doctors' payments whatever the hospital's payment carries:
    // refused before anything is asked.
    prompt_.clear();
    const Receipt small{QStringLiteral("OR69SMALL"), twenty, {}};
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES (?, 'PH', 'PHIC', 100)", {small.number});
    auto hospital = entryWindow();
    typeReceipt(*hospital, small.number);
    typeHospital(*hospital, twenty);
    saveEntry(*hospital);
    const auto [smallTax, smallNet] = storedTaxAndNet(small.number);
    ASSERT_EQ(smallNet, 20_php - taxBack);
    prompt_.clear();
    const auto doctorRows = [&] {
        QStringList rows;
        const db::Recordset rs = conn().open("SELECT DocCode, ornumber, Payment FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode", {kClaim});
        for (int i = 0; i < rs.RecordCount(); ++i)
            rows << db::valueText(rs.valueAt(i, 0)) + QLatin1Char('/') + db::valueText(rs.valueAt(i, 1)) + QLatin1Char('/')
                        + Money::fromVariant(rs.valueAt(i, 2)).text();
        return rows;
    };
    const QStringList before = doctorRows();
    // recorded under this receipt instead, where paid under the other
    const int paidElsewhere = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND NOT COALESCE(Payment, 0) = 0", {kClaim}).toInt();
    for (int i = 0; i < paidElsewhere; ++i)
        prompt_.answer(Answer::Yes);
    EXPECT_FALSE(payDoctorsLater(small.number, fees_));
    EXPECT_EQ(doctorRows(), before);
    for (const QString &t : prompt_.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("The doctors' payments under OR #"))) << t.toStdString();
    const QString refused = QStringLiteral("Only %1 is left of OR # %2 (100.00): the rest is under the payments already posted on it. %3 cannot be put "
                                           "under it, so nothing was saved. Claim %4's payment under it taking their tax")
                                .arg((100_php - smallNet).display(), small.number, doctors.display(), kClaim);
    const QStringList told = prompt_.texts();
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString &t) { return t.startsWith(refused); })) << told.join('|').toStdString();
    EXPECT_EQ(storedTaxAndNet(small.number), (std::pair{smallTax, smallNet}));
}

// The doctors' payment dialog on the sample (the hospital computes the doctors' taxes): a doctor's
// payment typed and confirmed takes the doctor's own withholding rate, and its tax and net follow it.
TEST_P(CaseRateRoadsTest, TheDoctorsPaymentDialogTakesEachDoctorsWithholdingRate)
{
    const Receipt r{QStringLiteral("OR69RATE"), shares_, fees_};
    register_(r);
    auto w = entryWindow();
    typeReceipt(*w, r.number);
    using Logic = payments::DoctorPaymentLogic;
    QString doctor, shownRate, shownTax, shownNet, shownTaxable;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmDoctorListPatient *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->cmdAddPayment->click();
        if (auto *editor = dialog->gridDoctors->viewport()->findChild<QLineEdit *>()) {
            type(editor, fees_[0].text());
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        const auto cell = [dialog](int column) { return dialog->gridDoctors->item(0, column)->text().trimmed(); };
        doctor = cell(Logic::ColDoctorId);
        shownRate = cell(Logic::ColTaxRate);
        shownTaxable = cell(Logic::ColTaxablePF);
        shownTax = cell(Logic::ColWTax);
        shownNet = cell(Logic::ColNet);
        payment_clerk::dropTypedPaymentsAndClose(dialog);
    });
    w->cmdDoctor->click();
    ASSERT_FALSE(doctor.isEmpty());
    const double rate = conn().scalar("SELECT TaxWithheld FROM Build_File..tbcoDoctor WHERE DoctorID = ?", {doctor}).toDouble();
    EXPECT_TRUE(rate == 10 || rate == 5) << rate;
    EXPECT_EQ(shownRate.toDouble(), rate);
    const Money taxable = Money::readOrZero(shownTaxable);
    const Money tax = taxable.percent(QString::number(rate), shared::Rounding::HalfEven);
    EXPECT_EQ(Money::readOrZero(shownTax), tax);
    EXPECT_EQ(Money::readOrZero(shownNet), fees_[0] - tax);
}

INSTANTIATE_DB_TEST(CaseRateRoadsTest);

// Case-rate claims of a small database, their payment rows and doctors' payments written by the
// program's own writers.
class CaseRatePaymentRowsTest : public testing_support::DbTest {
protected:
    // A claim as the computation window and the case-rate entry leave it.
    void claim(const QString &id, const Allocation &shares, Money fee, bool caseRate)
    {
        db::calls::ComputedAmounts amounts;
        amounts.actual = {shares.roomBoard, shares.drugs, shares.others, shares.operatingRoom};
        amounts.philHealth = amounts.actual;
        conn().call("Medicare..Medic_SaveActualComputation_New", db::calls::SaveActualComputation{id, QStringLiteral("H-") + id, amounts, kClerk}.toArgs());
        conn().call("Medic_SaveDoctorPF", db::calls::SaveDoctorPF{id, "D1", fee, kClerk, "P", fee}.toArgs());
        suite::ClaimLibrary form2(&conn());
        form2.Open(id);
        form2.Doctors.Physicians.Add(1, QStringLiteral("REYES, MARIA"), QStringLiteral("D1"), QStringLiteral("DAILY VISITS"),
                                     QDateTime(QDate(2024, 11, 10), QTime(8, 0)), fee, fee, Money(), {}, {});
        form2.Audit.User.EmployeeCode = kClerk;
        form2.Save();
        if (caseRate) {
            claims::entry::EntryCaseRateLogic entry(conn(), {});
            claims::entry::EntryData d;
            d.IdNum = id;
            d.cmbPackageID[0] = QStringLiteral("31");
            entry.SavePackage(d);
        }
    }
    // A payment row as a payment window stores it.
    void payment(const QString &id, const QString &receipt, const Allocation &categories, Money tax, Money net,
                 const QDateTime &day = QDateTime(QDate(2024, 12, 3), QTime(0, 0)))
    {
        payments::PaymentStore store(conn(), payments::paymentSiteRules(QString()));
        const int order = store.insertPayment({id, net, receipt, tax, day, kClerk});
        store.updateAllocation(id, receipt, categories, tax, day, kClerk, order, QString());
    }
    // A payment row as an earlier version's payment entry stored it: its net counting the doctors'
    // payments, above what its categories make (the payment windows now refuse such a row).
    void earlierPayment(const QString &id, const QString &receipt, const Allocation &categories, Money tax, Money net)
    {
        const int order = conn().scalar("SELECT COALESCE(MAX(PaymentOrder), 0) + 1 FROM Medicare..tbMedPayment WHERE IDNum = ?", {id}).toInt();
        conn().execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, "
                       "UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {id, order, receipt, QDateTime(QDate(2024, 12, 3), QTime(0, 0)), net.toVariant(), tax.toVariant(), categories.roomBoard.toVariant(),
                        categories.drugs.toVariant(), categories.others.toVariant(), categories.operatingRoom.toVariant(), kClerk});
    }
    void doctorPaid(const QString &id, const QString &receipt, Money paid)
    {
        payments::AdditionalClass(&conn()).storePaymentDoctor({id, receipt, "D1", paid, QDate(2024, 12, 3), Money(), paid, Money(), paid, 0, kClerk},
                                                              payments::paymentSiteRules(QString()));
    }
    QStringList amounts(const QString &id)
    {
        QStringList out;
        const db::Recordset rs = conn().open("SELECT Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder", {id});
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << Money::fromVariant(rs.valueAt(r, 0)).text() + QLatin1Char('/') + Money::fromVariant(rs.valueAt(r, 1)).text();
        return out;
    }
};

// A database the previous version wrote: its payment entry added a case-rate claim's doctors'
// payments to the hospital's net (on every receipt of the claim), while the doctors' fee lines
// recorded them too. The upgrade takes them out of the rows that carry them, and only those.
TEST_P(CaseRatePaymentRowsTest, TheUpgradeTakesTheDoctorsPaymentsOutOfTheRowsThatCarriedThem)
{
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('31', 'HYPERTENSION', 1, 1, 9000, 2700)");
    const Allocation shares{3000_php, 2000_php, 1300_php, 0_php};
    // net rule: 6,300.00 less 180.00 (2 % of the whole) plus the doctor's 2,700.00
    claim(QStringLiteral("C1"), shares, 2700_php, true);
    doctorPaid(QStringLiteral("C1"), QStringLiteral("OR1"), 2700_php);
    earlierPayment(QStringLiteral("C1"), QStringLiteral("OR1"), shares, 180_php, 8820_php);
    // over two receipts, each carrying the doctor's payment again
    claim(QStringLiteral("C2"), shares, 2700_php, true);
    doctorPaid(QStringLiteral("C2"), QStringLiteral("OR2"), 2700_php);
    earlierPayment(QStringLiteral("C2"), QStringLiteral("OR2"), {1500_php, 1000_php, 650_php, 0_php}, 117_php, 5733_php);
    earlierPayment(QStringLiteral("C2"), QStringLiteral("OR3"), {1500_php, 1000_php, 650_php, 0_php}, 63_php, 5787_php);
    // "<<<" and the batch window stored the hospital's part alone (the batch without categories)
    claim(QStringLiteral("C3"), shares, 2700_php, true);
    doctorPaid(QStringLiteral("C3"), QStringLiteral("OR4"), 2700_php);
    earlierPayment(QStringLiteral("C3"), QStringLiteral("OR4"), shares, 126_php, 6174_php);
    claim(QStringLiteral("C4"), shares, 2700_php, true);
    doctorPaid(QStringLiteral("C4"), QStringLiteral("OR5"), 2700_php);
    earlierPayment(QStringLiteral("C4"), QStringLiteral("OR5"), {}, 180_php, 6120_php);
    // not a case-rate claim: its figures are the clerk's, whatever they look like
    claim(QStringLiteral("C5"), shares, 2700_php, false);
    doctorPaid(QStringLiteral("C5"), QStringLiteral("OR6"), 2700_php);
    earlierPayment(QStringLiteral("C5"), QStringLiteral("OR6"), shares, 180_php, 8820_php);

    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {kBeforeTheDoctorsLeftThePayments});
    db::schema::ensure(conn());
    EXPECT_EQ(db::schema::recordedVersion(conn()), db::schema::kSchemaVersion);

    EXPECT_EQ(amounts("C1"), QStringList{"6120.00/180.00"});
    EXPECT_EQ(amounts("C2"), (QStringList{"3033.00/117.00", "3087.00/63.00"}));
    EXPECT_EQ(amounts("C3"), QStringList{"6174.00/126.00"});
    EXPECT_EQ(amounts("C4"), QStringList{"6120.00/180.00"});
    EXPECT_EQ(amounts("C5"), QStringList{"8820.00/180.00"});
    // Read as the windows read them now, the case-rate claims are paid in full, each peso once.
    for (const char *id : {"C1", "C2", "C3", "C4"}) {
        SCOPED_TRACE(id);
        const shared::ClaimAccount a = shared::claimAccountOf(conn(), QString(), QString::fromLatin1(id));
        EXPECT_EQ(a.received(), 9000_php);
    }
    EXPECT_EQ(shared::receiptCarried(conn(), QStringLiteral("OR1")), 8820_php);
    // Run again, the step changes nothing.
    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {kBeforeTheDoctorsLeftThePayments});
    db::schema::ensure(conn());
    EXPECT_EQ(amounts("C1"), QStringList{"6120.00/180.00"});
}

// The payment entry's "update all payments with date ... to OR #" (the clerk saves the day's last
// payment and answers Yes): every claim's doctors' payments go with its payments to the receipt,
// case rate or not, so each receipt still carries what it paid, on the payment entry's free
// balance and the batch window's totals; they stay where a payment of the claim of another day stays.
TEST_P(CaseRatePaymentRowsTest, ADaysPaymentsGivenOneReceiptTakeTheirDoctorsAlong)
{
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('31', 'HYPERTENSION', 1, 1, 9000, 2700)");
    const Allocation shares{3000_php, 2000_php, 1300_php, 0_php}, half{1500_php, 1000_php, 650_php, 0_php};
    const QDateTime day(QDate(2024, 12, 3), QTime(0, 0)), dayBefore(QDate(2024, 12, 2), QTime(0, 0));
    for (const char *id : {"C1", "C2"}) {
        const QString receipt = QStringLiteral("OR-") + QLatin1String(id);
        claim(QString::fromLatin1(id), shares, 2700_php, true);
        doctorPaid(QString::fromLatin1(id), receipt, 2700_php);
        payment(QString::fromLatin1(id), receipt, shares, 180_php, 6120_php, day);
    }
    claim(QStringLiteral("C3"), shares, 2700_php, true);
    doctorPaid(QStringLiteral("C3"), QStringLiteral("OR-C3"), 2700_php);
    payment(QStringLiteral("C3"), QStringLiteral("OR-C3"), half, 117_php, 3033_php, dayBefore);
    payment(QStringLiteral("C3"), QStringLiteral("OR-C3"), half, 63_php, 3087_php, day);
    claim(QStringLiteral("C5"), shares, 2700_php, false);
    doctorPaid(QStringLiteral("C5"), QStringLiteral("OR-C5"), 2700_php);
    payment(QStringLiteral("C5"), QStringLiteral("OR-C5"), shares, 126_php, 6174_php, day);
    claim(QStringLiteral("C6"), shares, 2700_php, false);
    for (const char *receipt : {"OR-ALL", "OR-C1", "OR-C2", "OR-C3", "OR-C5"})
        conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES (?, 'PH', 'PHIC', 50000)", {QString::fromLatin1(receipt)});

    shared::lookupContext().clientName = [] { return QString(); };
    ui::ScriptedPrompt prompt;
    payments::PaymentEntryLogic entry(conn(), payments::paymentSiteRules(QString()), kClerk);
    entry.IdNum = QStringLiteral("C6");
    entry.EntryMode = 1;
    entry.DatePaid = day;
    entry.load(false);
    entry.receiptTyped(QStringLiteral("OR-ALL"));
    ASSERT_TRUE(entry.confirmReceipt());
    entry.setCategories(half);
    entry.operatingRoomEntered();
    EXPECT_EQ(entry.payment, 3087_php); // no case rate: 2 % of its own part
    prompt.answer(Answer::Yes); // the day's payments take OR-ALL
    ASSERT_EQ(entry.save(), payments::PaymentEntryLogic::SaveResult::Saved);
    shared::lookupContext() = shared::LookupContext{};

    const auto doctorsReceipt = [this](const char *id) {
        return conn().scalar("SELECT ornumber FROM Medicare..tbMedDoctors WHERE IDNum = ?", {QString::fromLatin1(id)}).toString().trimmed();
    };
    EXPECT_EQ(doctorsReceipt("C1"), "OR-ALL");
    EXPECT_EQ(doctorsReceipt("C2"), "OR-ALL");
    EXPECT_EQ(doctorsReceipt("C3"), "OR-C3");
    EXPECT_EQ(doctorsReceipt("C5"), "OR-ALL");
    const struct {
        const char *receipt;
        Money carried;
    } receipts[] = {{"OR-C1", Money()},
                    {"OR-C2", Money()},
                    {"OR-C5", Money()},
                    {"OR-C3", 3033_php + 2700_php},
                    {"OR-ALL", 6120_php + 2700_php + 6120_php + 2700_php + 3087_php + 6174_php + 2700_php + 3087_php}};
    for (const auto &r : receipts) {
        SCOPED_TRACE(r.receipt);
        const QString receipt = QString::fromLatin1(r.receipt);
        EXPECT_EQ(shared::receiptCarried(conn(), receipt), r.carried); // the payment entry's free balance
        payments::BatchPaymentLogic batch(conn(), payments::paymentSiteRules(QString()), kClerk);
        batch.receiptBox = receipt;
        batch.paymentDate = day;
        prompt.answer(Answer::Yes);
        batch.confirmReceipt();
        EXPECT_EQ(batch.totalAmount, r.carried);
        EXPECT_EQ(batch.unapplied, 50000_php - r.carried);
    }
}

INSTANTIATE_DB_TEST(CaseRatePaymentRowsTest);

} // namespace
