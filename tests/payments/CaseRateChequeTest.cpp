// A case-rate claim's cheques as PhilHealth pays them, at the payment windows: the hospital's part
// (20.00) and the doctors' fees (1,200.00 + 800.00) on one cheque, or each on a cheque of its own
// the same day or another day, recorded in either order, through the entry window or the batch
// window, the questions answered either way. Every cheque is recorded, each receipt adds up to
// its cheque, and the tax PhilHealth withheld of each is stored where the payment readers read a
// payment's Tax: the registers and the claim's balance. A payment of nothing is stored by neither
// window, and a tax typed from the remittance opens Save at every site.
#include "SampleReceiptsFixture.h"
#include "payments/AdditionalClass.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/frmPaymentList.h"
#include "platform/report/Report.h"
#include "shared/lookups/ChargeLookups.h"
#include "support/PrintedFigures.h"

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
    Money taxUnder(const QString &receipt) { return money("SELECT COALESCE(SUM(Tax), 0) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}); }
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
    // The four categories of the batch window typed, each left with Enter.
    static void typeBatchCategories(frmPaymentBatchEntry &w, const Allocation &a)
    {
        const Money amounts[4] = {a.roomBoard, a.drugs, a.others, a.operatingRoom};
        QLineEdit *const boxes[4] = {w.txtRoomBoard, w.txtDrugs, w.txtOthers, w.txtORAmt};
        for (int i = 0; i < 4; ++i) {
            type(boxes[i], amounts[i].text());
            QTest::keyClick(boxes[i], Qt::Key_Return);
        }
    }
    const report::Document &run(const reports::ReportRequest &r)
    {
        loaded_ = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }
    // The receipt's Payment Register (code 24, type 4): the tax printed under it.
    double registerTax(const QString &receipt)
    {
        reports::ReportRequest r;
        r.WhatReport = 24;
        r.ReportType = 4;
        r.ORNumber = receipt;
        return testing_support::printedTotal(run(r), QStringLiteral("Tax")).value_or(-1);
    }
    // What the claim received as the payment list counts it.
    Money received()
    {
        payments::PaymentListLogic list(conn(), rules_, QStringLiteral("CLERK01"));
        list.IdNum = kClaim;
        list.load();
        return list.MedicarePaymentAmount;
    }
    // The claim's payments and doctors' payments taken back for the next case.
    void clearClaim()
    {
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim});
        conn().execute("UPDATE Medicare..tbMedDoctors SET Payment = 0, ornumber = NULL, DatePaid = NULL WHERE IDNum = ?", {kClaim});
    }
    reports::LoadedReport loaded_;
};

// The widened cheque table: receipts per party (one for all; the hospital's and the doctors' each
// their own, the same day and another day) x order (hospital first, doctors first) x window (entry,
// batch) x the answer to the one question asked on the way (the doctors' payments after the
// hospital's under one receipt: whether its tax counts them; No first is refused naming Yes).
// Whichever way, every cheque is recorded, nothing is refused but that No, the receipts add up to
// their cheques, and each cheque's tax is stored under its receipt and printed by its register; the
// claim received 2,020.00 and its balance says so. Under one receipt both orders store the same one
// payment (Tax 40.40, Payment -20.40).
TEST_P(CaseRateChequeTest, EveryChequeIsRecordedInEitherOrderAndEachReceiptAddsUp)
{
    enum class Receipts { One, OwnSameDay, OwnOtherDay };
    enum class Window { Entry, Batch };
    const struct Case {
        Receipts receipts;
        bool doctorsFirst;
        Window window;
        bool noFirst;
        const char *what;
    } cases[] = {
        {Receipts::One, false, Window::Entry, false, "one cheque, hospital first, entry, Yes"},
        {Receipts::One, false, Window::Entry, true, "one cheque, hospital first, entry, No then Yes"},
        {Receipts::One, false, Window::Batch, false, "one cheque, hospital first, batch, Yes"},
        {Receipts::One, false, Window::Batch, true, "one cheque, hospital first, batch, No then Yes"},
        {Receipts::One, true, Window::Entry, false, "one cheque, doctors first, entry"},
        {Receipts::One, true, Window::Batch, false, "one cheque, doctors first, batch"},
        {Receipts::OwnSameDay, false, Window::Entry, false, "own cheques the same day, hospital first, entry"},
        {Receipts::OwnSameDay, false, Window::Batch, false, "own cheques the same day, hospital first, batch"},
        {Receipts::OwnSameDay, true, Window::Entry, false, "own cheques the same day, doctors first, entry"},
        {Receipts::OwnSameDay, true, Window::Batch, false, "own cheques the same day, doctors first, batch"},
        {Receipts::OwnOtherDay, false, Window::Entry, false, "own cheques on two days, hospital first, entry"},
        {Receipts::OwnOtherDay, false, Window::Batch, false, "own cheques on two days, hospital first, batch"},
        {Receipts::OwnOtherDay, true, Window::Entry, false, "own cheques on two days, doctors first, entry"},
        {Receipts::OwnOtherDay, true, Window::Batch, false, "own cheques on two days, doctors first, batch"},
    };
    const Allocation twenty{20_php, Money(), Money(), Money()};
    const QDate hospitalDay = QDate::currentDate().addDays(-1);
    int n = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ++n;
        const bool one = k.receipts == Receipts::One;
        const QString hospital = QStringLiteral("OR981%1H").arg(n, 2, 10, QLatin1Char('0'));
        const QString fees = one ? hospital : QStringLiteral("OR981%1D").arg(n, 2, 10, QLatin1Char('0'));
        const QDate feesDay = k.receipts == Receipts::OwnOtherDay ? hospitalDay.addDays(-3) : hospitalDay;
        // PhilHealth's cheques: what it paid under each receipt less the 2 % it withheld of it.
        struct Cheque {
            QString receipt;
            Money amount, tax;
        };
        QVector<Cheque> cheques;
        if (one)
            cheques = {{hospital, m("1979.60"), m("40.40")}};
        else
            cheques = {{hospital, m("19.60"), m("0.40")}, {fees, m("1960.00"), m("40.00")}};
        for (const Cheque &c : cheques)
            registerReceipt(c.receipt, c.amount);
        prompt_.clear();

        const auto postHospital = [&] {
            if (k.window == Window::Entry) {
                auto w = entryWindow(kClaim, hospitalDay);
                typeReceipt(*w, hospital);
                typeHospital(*w, twenty);
                EXPECT_EQ(Money::readOrZero(w->txtTax->text()), one && k.doctorsFirst ? m("40.40") : m("0.40"));
                saveEntry(*w);
                return;
            }
            // Auto-Compute proposes the tax of the claim's computed shares; the categories retyped
            // to what PhilHealth paid take the tax with them.
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            w.dtPayment->setDate(hospitalDay);
            openBatch(w, hospital, prompt_);
            findClaim(w, kClaim);
            w.compute->click();
            typeBatchCategories(w, twenty);
            EXPECT_EQ(Money::readOrZero(w.txtTax->text()), one && k.doctorsFirst ? m("40.40") : m("0.40"));
            EXPECT_EQ(Money::readOrZero(w.txtEntry->text()), one && k.doctorsFirst ? m("-20.40") : m("19.60"));
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
        };
        // The doctors' payments, `answer` given to the question their save asks (when asked).
        const auto postDoctors = [&](std::optional<Answer> answer = {}) {
            if (k.window == Window::Entry) {
                auto w = entryWindow(kClaim, feesDay);
                typeReceipt(*w, fees, false); // the doctors' receipt, for "View Doctor"
                if (answer)
                    prompt_.answer(*answer);
                return payDoctors(w->cmdDoctor, doctors2000());
            }
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            w.dtPayment->setDate(feesDay);
            openBatch(w, fees, prompt_);
            findClaim(w, kClaim);
            if (answer)
                prompt_.answer(*answer);
            return payDoctors(w.cmdDoc, doctors2000());
        };

        if (k.doctorsFirst) {
            EXPECT_TRUE(postDoctors()) << prompt_.texts().join("\n|").toStdString();
            postHospital();
        } else {
            postHospital();
            ASSERT_EQ(amountUnder(kClaim, hospital), m("19.60")) << prompt_.texts().join("\n|").toStdString();
            if (one && k.noFirst) {
                // No keeps the hospital's payment with its own tax: the receipt cannot take the
                // doctors' payments beside it, the refusal names Yes; saved again, Yes.
                EXPECT_FALSE(postDoctors(Answer::No));
                EXPECT_EQ(doctorsUnder(fees), Money());
                bool namesYes = false;
                for (const QString &t : prompt_.texts())
                    namesYes = namesYes || (t.startsWith(QStringLiteral("The doctors' payments were not saved")) && t.contains(QStringLiteral("answer Yes")));
                EXPECT_TRUE(namesYes) << prompt_.texts().join("\n|").toStdString();
            }
            // Under one receipt the hospital's payment's tax is to count them: Yes.
            EXPECT_TRUE(postDoctors(one ? std::optional<Answer>(Answer::Yes) : std::nullopt)) << prompt_.texts().join("\n|").toStdString();
        }

        // Nothing refused but the No asked for; no question but the one under one receipt.
        int questions = 0;
        for (const QString &t : prompt_.texts()) {
            if (!k.noFirst && !t.startsWith(QStringLiteral("The doctors' payments under OR #")))
                EXPECT_FALSE(t.contains(QStringLiteral("cannot be put under it")) || t.contains(QStringLiteral("Nothing was saved"))
                             || t.contains(QStringLiteral("not saved")))
                    << t.toStdString();
            if (t.startsWith(QStringLiteral("The doctors' payments under OR #")))
                ++questions;
        }
        EXPECT_EQ(questions, one && !k.doctorsFirst ? (k.noFirst ? 2 : 1) : 0) << prompt_.texts().join("\n|").toStdString();

        EXPECT_EQ(doctorsUnder(fees), 2000_php) << "the doctors' cheque recorded";
        EXPECT_EQ(money("SELECT COALESCE(SUM(RoomBoardAmt), 0) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}), 20_php)
            << "the hospital's cheque recorded";
        if (one)
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}).toInt(), 1) << stored().join(" | ").toStdString();
        for (const Cheque &c : cheques) {
            SCOPED_TRACE(c.receipt.toStdString());
            EXPECT_EQ(carried(c.receipt), c.amount) << stored().join(" | ").toStdString();
            EXPECT_EQ(taxUnder(c.receipt), c.tax);
            EXPECT_NEAR(registerTax(c.receipt), double(c.tax.centavos()) / 100.0, 0.005);
        }
        EXPECT_EQ(received(), 2020_php);
        const shared::ClaimAccount account = shared::claimAccountOf(conn(), shared::hospital().ClientName, kClaim);
        EXPECT_EQ(account.received(), 2020_php);
        EXPECT_EQ(account.balance(), account.claimed() - 2020_php);
        clearClaim();
    }
}

// The doctors' own cheque: the tax kept alone follows their payments as they are corrected, unasked,
// and goes with the last of them; the receipt carries what they and it make each time.
TEST_P(CaseRateChequeTest, TheDoctorsTaxAloneFollowsThemAndGoesWithTheLast)
{
    const QString fees = QStringLiteral("OR9921");
    registerReceipt(fees, m("1960.00"));
    auto w = entryWindow(kClaim);
    typeReceipt(*w, fees, false);
    ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000())) << prompt_.texts().join("\n|").toStdString();
    EXPECT_TRUE(prompt_.asked(payments::PaymentStore::doctorsTaxNote(kClaim, {fees, 2000_php, 40_php}))) << prompt_.texts().join("\n|").toStdString();
    EXPECT_EQ(stored().filter(QStringLiteral("OR9921 ")), QStringList{QStringLiteral("7005/1 OR9921 -40.00 40.00")});
    EXPECT_EQ(carried(fees), m("1960.00"));

    // The first doctor corrected down: the tax follows, nothing asked.
    prompt_.clear();
    const QVector<Money> lower = fees_.size() >= 2 ? QVector<Money>{1000_php} : QVector<Money>{1800_php};
    ASSERT_TRUE(payDoctors(w->cmdDoctor, lower));
    for (const QString &t : prompt_.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("The doctors' payments under OR #"))) << t.toStdString();
    EXPECT_EQ(taxUnder(fees), 36_php);
    EXPECT_EQ(carried(fees), 1800_php - 36_php);

    // Every doctor's payment taken back: the tax goes with them.
    prompt_.clear();
    for (int i = 0; i < doctors2000().size(); ++i)
        prompt_.answer(Answer::Yes); // take the payment back
    QVector<Money> none(doctors2000().size());
    ASSERT_TRUE(payDoctors(w->cmdDoctor, none));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}).toInt(), 0);
    EXPECT_EQ(carried(fees), Money());
}

// Deleting a case-rate payment whose tax counts the doctors' payments under its receipt names those
// payments, which stay, and how far the receipt then stands over its cheque, and the way back; No
// deletes nothing, Yes deletes it, and the way named puts the receipt right. The doctors' tax
// alone, deleted, is named so too, and posted again as a Tax alone.
TEST_P(CaseRateChequeTest, DeletingThePaymentThatCarriesTheDoctorsTaxNamesWhatStays)
{
    const QString r = QStringLiteral("OR9931");
    registerReceipt(r, m("1979.60"));
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000()));
        typeHospital(*w, {20_php, Money(), Money(), Money()});
        saveEntry(*w);
    }
    ASSERT_EQ(carried(r), cheque(r)) << stored().join(" | ").toStdString();
    const QStringList before = stored();
    // The payment list's Delete on the claim's first payment, the question answered: what it asked.
    const auto deleteFirst = [&](Answer answer) {
        frmPaymentList list(conn(), rules_, QStringLiteral("CLERK01"));
        list.IdNum = kClaim;
        list.askPassword = [] { return true; };
        list.show();
        prompt_.clear();
        prompt_.answer(answer);
        list.lstPayments->setCurrentCell(0, 0);
        list.cmdDelete->click();
        return prompt_.texts().isEmpty() ? QString() : prompt_.texts().first();
    };
    const QString question = deleteFirst(Answer::No);
    EXPECT_TRUE(question.contains(QStringLiteral("Claim 7005's doctors' payments under OR # OR9931 (2,000.00) stay on it"))
                && question.contains(QStringLiteral("carries 20.40 more than its cheque (1,979.60)")) && question.contains(QStringLiteral("View Doctor")))
        << question.toStdString();
    EXPECT_EQ(stored(), before) << "No deletes nothing";

    // Yes: the payment goes, the doctors' payments stay, and the receipt stands over its cheque as
    // the question said; the hospital's payment posted again puts it right.
    deleteFirst(Answer::Yes);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {kClaim}).toInt(), 0);
    EXPECT_EQ(doctorsUnder(r), 2000_php);
    EXPECT_EQ(carried(r) - cheque(r), m("20.40"));
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        typeHospital(*w, {20_php, Money(), Money(), Money()});
        saveEntry(*w);
    }
    EXPECT_EQ(carried(r), cheque(r)) << stored().join(" | ").toStdString();

    // The doctors' tax kept alone, deleted, is named so too; posted again as a Tax alone (the
    // hospital's part paid under another receipt), the receipt adds up.
    const QString fees = QStringLiteral("OR9932");
    registerReceipt(fees, m("1960.00"));
    clearClaim();
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, fees, false);
        ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000()));
    }
    ASSERT_EQ(carried(fees), cheque(fees));
    const QString asked = deleteFirst(Answer::Yes);
    EXPECT_TRUE(asked.contains(QStringLiteral("Claim 7005's doctors' payments under OR # OR9932 (2,000.00) stay on it"))
                && asked.contains(QStringLiteral("the payment deleted (40.00)")) && asked.contains(QStringLiteral("carries 40.00 more than its cheque (1,960.00)")))
        << asked.toStdString();
    ASSERT_EQ(carried(fees) - cheque(fees), 40_php);
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, fees);
        type(w->txtTax, QStringLiteral("40.00"));
        QTest::keyClick(w->txtTax, Qt::Key_Tab);
        EXPECT_TRUE(w->cmdSave->isEnabled()) << w->logic().saveShutReason().toStdString();
        saveEntry(*w);
    }
    EXPECT_EQ(carried(fees), cheque(fees)) << stored().join(" | ").toStdString();
    EXPECT_EQ(taxUnder(fees), 40_php);
}

// A tax the window proposed follows the categories as the clerk retypes them, in the batch window
// (after Auto-Compute, the doctors' payments recorded first: 2 % of the whole hospital part and of
// them, then of what PhilHealth paid) and in the entry window (after "<<<"); a tax typed from the
// remittance stays as typed whatever the categories.
TEST_P(CaseRateChequeTest, AProposedTaxFollowsTheCategoriesRetypedAndATypedOneStays)
{
    const QString r = QStringLiteral("OR9941");
    registerReceipt(r, m("1979.60"));
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r, false);
        ASSERT_TRUE(payDoctors(w->cmdDoctor, doctors2000()));
    }
    {
        frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
        openBatch(w, r, prompt_);
        findClaim(w, kClaim);
        w.compute->click();
        EXPECT_EQ(Money::readOrZero(w.txtTax->text()), payments::computedTax(shares_.gross() + 2000_php, rules_));
        typeBatchCategories(w, {20_php, Money(), Money(), Money()});
        EXPECT_EQ(Money::readOrZero(w.txtTax->text()), m("40.40"));
        EXPECT_EQ(Money::readOrZero(w.txtEntry->text()), m("-20.40"));
        // The remittance's tax typed, then the categories retyped: the tax stays.
        type(w.txtTax, QStringLiteral("40.00"));
        QTest::keyClick(w.txtTax, Qt::Key_Return);
        typeBatchCategories(w, {25_php, Money(), Money(), Money()});
        EXPECT_EQ(Money::readOrZero(w.txtTax->text()), 40_php);
        EXPECT_EQ(Money::readOrZero(w.txtEntry->text()), m("-15.00"));
    }
    {
        auto w = entryWindow(kClaim);
        typeReceipt(*w, r);
        w->cmdAutoAllocate->click();
        EXPECT_EQ(Money::readOrZero(w->txtTax->text()), payments::computedTax(shares_.gross() + 2000_php, rules_));
        QLineEdit *const boxes[4] = {w->txtRoomBoard, w->txtDrugs, w->txtOthers, w->txtORAmt};
        typeAllocation(boxes, {20_php, Money(), Money(), Money()});
        EXPECT_EQ(Money::readOrZero(w->txtTax->text()), m("40.40"));
        EXPECT_EQ(Money::readOrZero(w->txtEntry->text()), m("-20.40"));
        type(w->txtTax, QStringLiteral("40.00"));
        type(w->txtRoomBoard, QStringLiteral("25.00"));
        EXPECT_EQ(Money::readOrZero(w->txtTax->text()), 40_php);
    }
}

// The batch window stores no payment of nothing: 0.00 on a receipt used up is refused as the
// receipt's, on one with room as a payment of nothing; and a Tax alone where no doctor's payment of
// the claim is under the receipt is refused as above its categories. The claim stays unpaid.
TEST_P(CaseRateChequeTest, NeitherWindowStoresAPaymentOfNothing)
{
    registerReceipt(QStringLiteral("OR9906"), 5000_php);
    const struct {
        const char *receipt;
        const char *tax;
        const char *refusal;
    } cases[] = {
        {"OR7005", "0.00", "You have already reached the maximum OR Amount!"}, // the sample's receipt, used up
        {"OR9906", "0.00", "Please insert payment amount!"},
        {"OR9906", "40.00", "Tax 40.00 is more than"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt);
        const QString receipt = QString::fromLatin1(c.receipt);
        const QStringList before = stored();
        prompt_.clear();
        batchSave(receipt, QString::fromLatin1(c.tax));
        EXPECT_EQ(stored(), before);
        bool refused = false;
        for (const QString &t : prompt_.texts())
            refused = refused || t.contains(QString::fromLatin1(c.refusal));
        EXPECT_TRUE(refused) << prompt_.texts().join("\n|").toStdString();
    }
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
        clearClaim();
    }
}

// One cheque for two claims: claim A's doctors' payments recorded first bring the tax withheld of
// them, so claim B's payment fits at once; A's hospital payment then takes that tax's place and the
// receipt adds up. A's doctors' payments as the last release recorded them (no payment of A under
// the receipt to carry their tax) stand on it whole: B's payment is refused naming A's payment as the
// way through, and posted so, it fits.
TEST_P(CaseRateChequeTest, OneChequeForTwoClaimsFitsInEitherOrder)
{
    for (const bool lastRelease : {false, true}) {
        SCOPED_TRACE(lastRelease ? "doctors' payments the last release recorded" : "doctors' payments recorded now");
        const QString r = lastRelease ? QStringLiteral("OR9914") : QStringLiteral("OR9913");
        registerReceipt(r, m("2959.60")); // A: 20.00 + 2,000.00 less 40.40; B: 1,000.00 less 20.00
        if (lastRelease) {
            payments::AdditionalClass ops(&conn());
            const QVector<Money> paid = doctors2000();
            for (int i = 0; i < paid.size(); ++i) {
                payments::DoctorPaymentLogic doctors(conn(), rules_, QStringLiteral("CLERK01"));
                doctors.IDNumber = kClaim;
                doctors.load();
                ops.storePaymentDoctor({kClaim, r, doctors.rows[i].doctorId.trimmed(), paid[i], QDate::currentDate(), Money(), paid[i], Money(), paid[i], 0,
                                        QStringLiteral("CLERK01")},
                                       rules_);
            }
        } else {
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
        if (lastRelease) {
            EXPECT_EQ(amountUnder(kOther, r), Money());
            EXPECT_TRUE(refusal().contains(QStringLiteral("post claim 7005's payment first"))) << prompt_.texts().join("\n|").toStdString();
        } else {
            EXPECT_EQ(amountUnder(kOther, r), 980_php) << prompt_.texts().join("\n|").toStdString();
        }
        {
            auto w = entryWindow(kClaim);
            typeReceipt(*w, r);
            typeHospital(*w, {20_php, Money(), Money(), Money()});
            saveEntry(*w);
        }
        EXPECT_EQ(amountUnder(kClaim, r), m("-20.40"));
        if (lastRelease)
            payOther();
        EXPECT_EQ(amountUnder(kOther, r), 980_php) << prompt_.texts().join("\n|").toStdString();
        EXPECT_EQ(carried(r), cheque(r));
        EXPECT_EQ(doctorsUnder(r), 2000_php);
        clearClaim();
        conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {kOther});
    }
}

INSTANTIATE_DB_TEST(CaseRateChequeTest);

} // namespace
