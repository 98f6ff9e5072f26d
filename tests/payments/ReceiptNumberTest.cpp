// One official receipt whatever form its number arrives in, on the sample (SQLite and PostgreSQL):
// typed as the cashier spells it ("or7510"), typed without its "OR" ("7510"), or carrying payments
// an earlier version stored under "7510" (the program then started, as at every start). Every road
// that charges a receipt counts what it carries and stores under its one number: a used-up receipt
// takes nothing (a payment of 0.00 neither), a partly used one takes what fits, under that number
// alone; what each receipt carries is read with SQL from the base tables. Then the receipt's one
// amount where the cashier's master and its lines disagree, what the roads say on a database
// without any cashier receipt, and the readers of what a receipt carries.
#include "SampleReceiptsFixture.h"
#include "shared/lookups/ChargeLookups.h"
#include "payments/AdditionalClass.h"
#include "payments/BatchPaymentLogic.h"
#include "payments/ORListLogic.h"
#include "payments/frmOREntry.h"
#include "payments/frmPaymentList.h"
#include "platform/db/Schema.h"
#include "platform/report/Report.h"
#include "platform/suite/SetupNotes.h"
#include "shared/lookups/ReceiptLeft.h"
#include "support/PrintedFigures.h"

#include <QLabel>

using namespace shared::money_literals;
using payments::Allocation;
using shared::Money;
using Answer = ui::Prompt::Answer;
using namespace payment_clerk;

namespace {

const QString kClaim = QStringLiteral("7005"); // a case-rate claim of the sample with no payment yet
const QString kOther = QStringLiteral("7001"); // a paid claim whose further payments fill the receipts

class ReceiptNumberTest : public SampleReceiptsFixture {
protected:
    ReceiptNumberTest() : SampleReceiptsFixture(kClaim) {}
    void SetUp() override
    {
        SampleReceiptsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        net_ = shares_.gross() - payments::computedTax(shares_.gross(), rules_);
    }

    // What the receipt carries, every spelling of its number counted: its payment rows' net and
    // the doctors' payments under it.
    Money carriedAll(const QString &number, const QString &bare)
    {
        return money("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE UPPER(TRIM(ORNumber)) IN (?, ?)", {number, bare})
               + money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE UPPER(TRIM(ornumber)) IN (?, ?)", {number, bare});
    }
    // The rows under the receipt spelled otherwise than its one number.
    int otherSpellings(const QString &number, const QString &bare)
    {
        const QVariantList p{number, bare, number};
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE UPPER(TRIM(ORNumber)) IN (?, ?) AND NOT ORNumber = ?", p).toInt()
               + conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE UPPER(TRIM(ornumber)) IN (?, ?) AND NOT ornumber = ?", p).toInt();
    }
    // A payment as the payment windows store it (an earlier version stored it under the number
    // typed): its categories, all room and board when not given, make its net and tax.
    void paid(const QString &id, const QString &receipt, Money net, const QDate &day, Money tax = {}, const Allocation &categories = {})
    {
        payments::PaymentStore store(conn(), rules_);
        const QDateTime when(day, QTime(0, 0));
        const Allocation paidFor = categories.gross().isZero() ? Allocation{net + tax, Money(), Money(), Money()} : categories;
        const int order = store.insertPayment({id, net, receipt, tax, when, QStringLiteral("CLERK01")});
        store.updateAllocation(id, receipt, paidFor, tax, when, QStringLiteral("CLERK01"), order, QString());
    }
    // The program started: its database brought to this version, as at every start.
    void startProgram()
    {
        conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 13");
        db::schema::ensure(conn());
    }
    QVector<Money> feesOf(const QString &id)
    {
        payments::DoctorPaymentLogic doctors(conn(), rules_, QStringLiteral("CLERK01"));
        doctors.IDNumber = id;
        doctors.load();
        QVector<Money> out;
        for (const auto &row : doctors.rows)
            out << row.amount;
        return out;
    }
    static Money sum(const QVector<Money> &m)
    {
        Money s;
        for (Money x : m)
            s += x;
        return s;
    }
    static double pesos(Money m) { return double(m.centavos()) / 100.0; }
    const report::Document &print(const reports::ReportRequest &r, const reports::ReportCatalogue &catalogue = reports::ReportCatalogue::instance())
    {
        loaded_ = reports::openRequestedReport(r, conn(), catalogue);
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    Money net_;
    reports::LoadedReport loaded_;
};

// Every road that puts money under a receipt, as the clerk takes it.
enum class Road {
    TypedSavedAtOnce, // the payment entry: the receipt typed, Enter, Save at once
    TypedAllocated,   // typed, Enter, "<<<", Save
    Picked,           // "...", the receipt picked, "<<<", Save
    TypedBoxes,       // typed, Enter, the categories typed, Enter in "OR ", Save
    Edit,             // the payment list's Edit of the claim's payment under the receipt: the receipt typed again, Enter, raised, Save
    DoctorsOfEntry,   // typed, Enter, "View Doctor", the doctors' payments typed, Save
    DoctorsOfBatch,   // the batch window: typed, Enter, the claim, "View Doctor", the doctors' payments typed, Save
    Batch,            // the batch window: typed, Enter, the claim, "Auto-Compute >>>", Save
    DayReReceipted,   // the payment entry on a day of another payment: typed, Enter, the categories, Save, Yes to "update all payments"
    DayReReceiptedByProcedure, // Medic_UpdateAllPaymentsWithOR(day, the receipt as typed)
};
const struct {
    Road road;
    const char *what;
    const char *doctorsClaim[3]; // the claim whose doctors a partly used receipt pays, by spelling
} kRoads[] = {
    {Road::TypedSavedAtOnce, "typed and confirmed, Save at once", {}},
    {Road::TypedAllocated, "typed and confirmed, <<<", {}},
    {Road::Picked, "picked with ..., <<<", {}},
    {Road::TypedBoxes, "typed, the boxes typed", {}},
    {Road::Edit, "Edit, the receipt typed again, raised", {}},
    {Road::DoctorsOfEntry, "the doctors' dialog of the payment entry", {"7010", "7014", "7015"}},
    {Road::DoctorsOfBatch, "the doctors' dialog of the batch window", {"7020", "7021", "7025"}},
    {Road::Batch, "the batch window, Auto-Compute", {}},
    {Road::DayReReceipted, "the day's payments re-receipted from the payment entry", {}},
    {Road::DayReReceiptedByProcedure, "the day's payments re-receipted by the procedure", {}},
};
// How the receipt's number arrives.
enum class Spelling { AsCashier, WithoutOR, StoredEarlier };
const char *const kSpellings[] = {"typed as the cashier spells it", "typed without its OR", "its payments stored earlier without OR"};

struct Case {
    Road road;
    const char *what;
    Spelling spelling;
    bool usedUp;
    QString number, bare; // "OR75nn" and "75nn"
    QString claim;        // the claim the road pays
    QDate day;            // the day of the road's payment
    Money charge;         // what the road puts under the receipt
    Money cheque;
};

// No road puts more under a receipt than is left of it, whatever spelling its number comes in;
// each stores under the receipt's one number, and nothing under another spelling.
TEST_P(ReceiptNumberTest, EveryRoadCountsAndStoresUnderTheReceiptsOneNumber)
{
    const QDate today = QDate::currentDate(), earlier = today.addDays(-1000);
    const Money prior = 1000_php, own = 1000_php, dayPayment = 500_php;
    const Allocation thousand{1000_php, Money(), Money(), Money()};
    const Money thousandNet = 1000_php - payments::computedTax(1000_php, rules_);
    QVector<Case> cases;
    for (const auto &r : kRoads)
        for (int s = 0; s < 3; ++s)
            for (const bool usedUp : {true, false}) {
                Case k{r.road, r.what, Spelling(s), usedUp};
                const int n = 7500 + int(cases.size());
                k.bare = QString::number(n);
                k.number = QStringLiteral("OR") + k.bare;
                k.claim = !usedUp && r.doctorsClaim[s] ? QString::fromLatin1(r.doctorsClaim[s]) : kClaim;
                k.day = today;
                // What the receipt carries already: a payment of another claim, and on Edit the
                // claim's own; stored under the one number, or as the earlier version stored it.
                const QString stored = k.spelling == Spelling::StoredEarlier ? k.bare : k.number;
                paid(kOther, stored, prior, earlier);
                Money carried = prior;
                switch (k.road) {
                case Road::TypedSavedAtOnce: break;
                case Road::Edit:
                    paid(kClaim, stored, own, earlier, 20_php, {own + 20_php, Money(), Money(), Money()});
                    carried += own;
                    k.charge = net_ - own;
                    break;
                case Road::DoctorsOfEntry:
                case Road::DoctorsOfBatch: {
                    // Under a case rate the doctors' payments bring the tax withheld of them.
                    const Money fees = sum(feesOf(k.claim));
                    k.charge = fees - (shared::isCaseRateClaim(conn(), k.claim) ? payments::computedTax(fees, rules_) : Money());
                    break;
                }
                case Road::DayReReceipted:
                    k.day = today.addDays(-400 - n % 100);
                    paid(kOther, QStringLiteral("OR-DAY-") + k.bare, dayPayment, k.day);
                    k.charge = thousandNet + dayPayment;
                    break;
                case Road::DayReReceiptedByProcedure:
                    k.day = today.addDays(-600 - n % 100);
                    paid(kOther, QStringLiteral("OR-DAY-") + k.bare, dayPayment, k.day);
                    k.charge = dayPayment;
                    break;
                default: k.charge = net_; break;
                }
                k.cheque = usedUp ? carried : carried + k.charge + 100_php;
                // The picker reads the receipt off the cashier's lines, spelled there as typed.
                registerReceipt(k.number, k.cheque, k.road == Road::Picked && k.spelling == Spelling::WithoutOR ? k.bare : QString());
                cases << k;
            }
    startProgram();

    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2, %3 (%4)")
                         .arg(QLatin1String(k.what), QLatin1String(kSpellings[int(k.spelling)]), k.usedUp ? "used up" : "partly used", k.number)
                         .toStdString());
        prompt_.clear();
        const QString typed = k.spelling == Spelling::WithoutOR ? k.bare : k.number;
        const QStringList before = stored();
        const Money carriedBefore = carriedAll(k.number, k.bare);
        EXPECT_EQ(carriedBefore, k.usedUp ? k.cheque : k.cheque - k.charge - 100_php);
        const auto locked = [&](frmPayment &w) {
            EXPECT_EQ(w.txtPayment->text(), k.number);
            EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), Money());
            EXPECT_TRUE(w.txtRoomBoard->isReadOnly());
            EXPECT_FALSE(w.cmdAutoAllocate->isEnabled());
            EXPECT_FALSE(w.cmdSave->isEnabled()) << "no payment under a used-up receipt";
        };
        QString refusalLeft; // what the refusal names as left, when the road gets as far as one
        switch (k.road) {
        case Road::TypedSavedAtOnce:
        case Road::TypedAllocated:
        case Road::TypedBoxes:
        case Road::DayReReceipted: {
            auto w = entryWindow(k.claim, k.day);
            typeReceipt(*w, typed);
            if (k.usedUp)
                locked(*w);
            else
                EXPECT_EQ(w->txtPayment->text(), k.number);
            if (k.road == Road::TypedAllocated)
                w->cmdAutoAllocate->click();
            if (k.road == Road::TypedBoxes)
                typeHospital(*w, shares_);
            if (k.road == Road::DayReReceipted)
                typeHospital(*w, thousand);
            saveEntry(*w, k.road == Road::DayReReceipted ? Answer::Yes : Answer::No);
            if (k.road == Road::TypedSavedAtOnce && !k.usedUp)
                EXPECT_TRUE(prompt_.asked(QStringLiteral("Please insert payment amount!")));
            break;
        }
        case Road::Picked: {
            auto w = entryWindow(k.claim);
            EXPECT_TRUE(pickReceipt(*w, k.number)) << "listed under its one number";
            if (k.usedUp)
                locked(*w);
            w->cmdAutoAllocate->click();
            saveEntry(*w);
            break;
        }
        case Road::Edit: {
            auto w = editWindow(k.claim, k.number);
            prompt_.answer(Answer::Yes); // "OR # already exists. Do you want to insert the new payment with the same OR #"
            type(w->txtPayment, typed);
            QTest::keyClick(w->txtPayment, Qt::Key_Return);
            EXPECT_EQ(w->txtPayment->text(), k.number);
            typeHospital(*w, shares_);
            saveEntry(*w);
            // Nothing is left of the used-up receipt itself: the payment's own part is under it.
            refusalLeft = leftText(k.number, k.cheque, Money());
            if (k.usedUp)
                EXPECT_TRUE(refusal().contains(QStringLiteral("this payment's %1 among them").arg(own.display()))) << refusal().toStdString();
            break;
        }
        case Road::DoctorsOfEntry: {
            auto w = entryWindow(k.claim);
            typeReceipt(*w, typed);
            EXPECT_EQ(payDoctors(w->cmdDoctor, feesOf(k.claim)), !k.usedUp);
            refusalLeft = leftText(k.number, k.cheque, Money());
            break;
        }
        case Road::DoctorsOfBatch:
        case Road::Batch: {
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            openBatch(w, typed, prompt_);
            EXPECT_EQ(w.txtPayment->text(), k.number);
            EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), k.cheque - carriedBefore);
            findClaim(w, k.claim);
            if (k.road == Road::DoctorsOfBatch) {
                EXPECT_EQ(payDoctors(w.cmdDoc, feesOf(k.claim)), !k.usedUp);
                refusalLeft = leftText(k.number, k.cheque, Money());
                break;
            }
            w.compute->click();
            prompt_.answer(Answer::Yes); // "Are you sure?"
            w.cmdSave->click();
            if (k.usedUp)
                EXPECT_TRUE(prompt_.asked(QStringLiteral("You have already reached the maximum OR Amount!")));
            break;
        }
        case Road::DayReReceiptedByProcedure:
            try {
                conn().call("Medic_UpdateAllPaymentsWithOR", {k.day.toString(QStringLiteral("MM/dd/yyyy")), typed});
            } catch (const shared::ReceiptOverdrawnError &e) {
                ui::Prompt::message(e.message(), QStringLiteral("MESSAGE")); // as a window shows it
            }
            refusalLeft = dayLeftText(k.day, k.number, k.cheque, Money());
            break;
        }
        if (HasFatalFailure())
            return;
        const bool stores = !k.usedUp && k.road != Road::TypedSavedAtOnce;
        if (stores) {
            EXPECT_EQ(carriedAll(k.number, k.bare), carriedBefore + k.charge);
            EXPECT_TRUE(refusal().isEmpty()) << refusal().toStdString();
        } else {
            EXPECT_EQ(stored(), before) << "nothing stored";
            if (!refusalLeft.isEmpty())
                EXPECT_TRUE(refusal().startsWith(refusalLeft)) << refusal().toStdString();
        }
        // One number: nothing under another spelling, and no more than the cheque.
        EXPECT_EQ(otherSpellings(k.number, k.bare), 0);
        EXPECT_LE(carriedAll(k.number, k.bare), k.cheque);
    }
}

// At the site whose receipts carry an "N" (QELT), the one number is the cashier's with its "N":
// typed without "OR" or without "N", the receipt is counted and paid under it, and a claim's second
// payment under it is asked about as one receipt.
TEST_P(ReceiptNumberTest, AtTheSiteOfNReceiptsEveryRoadTakesTheNumberWithItsN)
{
    shared::hospital().ClientName = QStringLiteral("QELT");
    rules_ = payments::paymentSiteRules(QStringLiteral("QELT"));
    const QString receipt = QStringLiteral("OR7800N");
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', 0, 50000)", {receipt});
    for (const char *typed : {"7800", "or7800"}) {
        SCOPED_TRACE(typed);
        prompt_.clear();
        const bool second = QLatin1String(typed) != QLatin1String("7800");
        auto w = entryWindow(kClaim);
        if (second)
            prompt_.answer(Answer::Yes); // "OR # already exists. Do you want to insert the new payment with the same OR #"
        typeReceipt(*w, QString::fromLatin1(typed));
        EXPECT_EQ(w->txtPayment->text(), receipt);
        EXPECT_EQ(prompt_.asked(QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #")), second);
        EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), 50000_php - carriedAll(receipt, QStringLiteral("7800")));
        typeHospital(*w, shares_);
        saveEntry(*w);
    }
    frmPaymentBatchEntry batch(conn(), rules_, QStringLiteral("CLERK01"));
    openBatch(batch, QStringLiteral("7800"), prompt_);
    EXPECT_EQ(batch.txtPayment->text(), receipt);
    EXPECT_EQ(batch.flexMSHList->rowCount(), 2);
    EXPECT_EQ(Money::readOrZero(batch.txtORAmount->text()), 50000_php - net_ - net_);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt}).toInt(), 2);
    EXPECT_EQ(otherSpellings(receipt, QStringLiteral("7800")) + otherSpellings(receipt, QStringLiteral("OR7800")), 0);
}

// The receipt's amount is the cashier's master's on every road, also where its lines add up to
// more: the picker lists it with that amount and every road bounds the payment by it.
TEST_P(ReceiptNumberTest, EveryRoadReadsTheReceiptsAmountFromTheCashiersMaster)
{
    const QString receipt = QStringLiteral("OR7600");
    const Money master = std::min(net_, sum(fees_)) - 100_php; // less than "<<<" and the doctors' fees
    registerReceipt(receipt, master, QString(), master + master); // the lines: twice the receipt
    const QString refused = leftText(receipt, master, master);
    const QStringList before = stored();
    enum class Road { Typed, Picked, Batch, Doctors };
    const std::pair<Road, const char *> roads[] = {
        {Road::Typed, "typed, <<<"}, {Road::Picked, "picked, <<<"}, {Road::Batch, "batch window, Auto-Compute"}, {Road::Doctors, "the doctors' dialog"}};
    for (const auto &[road, what] : roads) {
        SCOPED_TRACE(what);
        prompt_.clear();
        if (road == Road::Batch) {
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            openBatch(w, receipt, prompt_);
            EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), master);
            findClaim(w, kClaim);
            w.compute->click();
            prompt_.answer(Answer::Yes);
            w.cmdSave->click();
        } else {
            auto w = entryWindow(kClaim);
            if (road == Road::Picked) {
                QString listed;
                QTimer::singleShot(0, [&] {
                    auto *picker = qobject_cast<frmSearchOR *>(QApplication::activeModalWidget());
                    if (!picker)
                        return;
                    for (int r = 0; r < picker->grdOR->rowCount(); ++r)
                        if (picker->grdOR->item(r, 0)->text() == receipt)
                            listed = picker->grdOR->item(r, 2)->text();
                    picker->lblCancel->click();
                });
                w->cmdSearch->click();
                EXPECT_EQ(listed, master.display());
                ASSERT_TRUE(pickReceipt(*w, receipt));
            } else {
                typeReceipt(*w, receipt);
            }
            EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), master);
            if (road == Road::Doctors) {
                EXPECT_FALSE(payDoctors(w->cmdDoctor, fees_));
            } else {
                w->cmdAutoAllocate->click();
                saveEntry(*w);
            }
        }
        EXPECT_TRUE(refusal().startsWith(refused)) << refusal().toStdString();
        EXPECT_EQ(stored(), before);
    }
}

// A hospital whose cashier module recorded no receipt yet: a receipt typed, or saved under, is
// refused saying where receipts are recorded, on the payment entry, the batch window and the
// doctors' dialog, as the picker says it.
TEST_P(ReceiptNumberTest, WithoutAnyCashierReceiptTheRoadsSayWhereReceiptsAreRecorded)
{
    conn().execute("DELETE FROM Billing..tbCashORMaster");
    conn().execute("DELETE FROM Billing..tbBillOPDailyOut WHERE IDNum IN ('PHIC', 'PHGS', 'PHOW')");
    const QString said = QStringLiteral("OR Number does not exists!\n\n") + suite::missingNote(suite::Setup::CashierReceipts);
    const QStringList before = stored();
    enum class Road { Entry, EntrySaved, Batch, Doctors, Picker };
    const std::pair<Road, const char *> roads[] = {{Road::Entry, "the payment entry, Enter"},
                                                   {Road::EntrySaved, "the payment entry, the boxes typed, Save"},
                                                   {Road::Batch, "the batch window, Enter"},
                                                   {Road::Doctors, "the doctors' dialog of the payment entry"},
                                                   {Road::Picker, "..."}};
    for (const auto &[road, what] : roads) {
        SCOPED_TRACE(what);
        prompt_.clear();
        if (road == Road::Batch) {
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            QTest::keyClicks(w.txtPayment, QStringLiteral("7005"));
            QTest::keyClick(w.txtPayment, Qt::Key_Return);
            EXPECT_EQ(prompt_.texts(), QStringList{said});
        } else if (road == Road::Picker) {
            frmSearchOR picker(conn(), rules_);
            EXPECT_EQ(picker.grdOR->rowCount(), 0);
            EXPECT_EQ(picker.lblNoResult->text(), suite::missingNote(suite::Setup::CashierReceipts));
        } else {
            auto w = entryWindow(kClaim);
            typeReceipt(*w, QStringLiteral("7005"), road == Road::Entry);
            if (road == Road::Entry)
                EXPECT_EQ(prompt_.texts(), QStringList{said});
            if (road == Road::EntrySaved) {
                typeHospital(*w, shares_);
                EXPECT_EQ(w->logic().save(), payments::PaymentEntryLogic::SaveResult::Refused);
                EXPECT_TRUE(prompt_.asked(said)) << prompt_.texts().join(" | ").toStdString();
            }
            if (road == Road::Doctors) {
                EXPECT_FALSE(payDoctors(w->cmdDoctor, fees_));
                EXPECT_TRUE(prompt_.asked(said)) << prompt_.texts().join(" | ").toStdString();
            }
        }
        EXPECT_EQ(stored(), before);
    }

    // The road the README gives a hospital without the cashier module: the system administrator
    // enters the receipt (its number with "OR" in front, the payer PHIC, the cheque's amount); the
    // clerk types it without its "OR", Enter: it is taken, the whole cheque left of it.
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR990124', 'PH', 'PHIC', 12340.00)");
    ASSERT_EQ(carriedAll(QStringLiteral("OR990124"), QStringLiteral("990124")), Money()) << "a receipt nothing was posted under";
    prompt_.clear();
    auto w = entryWindow(kClaim);
    typeReceipt(*w, QStringLiteral("990124"));
    EXPECT_TRUE(prompt_.texts().isEmpty()) << prompt_.texts().join(" | ").toStdString();
    EXPECT_EQ(w->txtPayment->text(), QStringLiteral("OR990124"));
    EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), 12340_php);
}

// Payments an earlier version stored under "7700", the receipt OR7700 typed without its "OR", are
// counted under OR7700 by every reader of what a receipt carries once the program started: the
// payment entry's balance, the batch window's list and totals, the payment registers window, the
// receipt's register and payment report, the report of receipts not all applied, the summary by
// OR number typed without "OR", and the claim's payment list.
TEST_P(ReceiptNumberTest, PaymentsStoredUnderAnotherSpellingAreCountedUnderTheReceiptByEveryReader)
{
    const QString receipt = QStringLiteral("OR7700"), bare = QStringLiteral("7700");
    const Money cheque = 20000_php;
    registerReceipt(receipt, cheque);
    const QDate today = QDate::currentDate();
    // A claim's payment and its doctor's as the earlier version stored them, and another claim's
    // payment as this version stores it.
    const QString earlierClaim = QStringLiteral("7010");
    paid(earlierClaim, bare, 3000_php, today);
    payments::AdditionalClass(&conn()).storePaymentDoctor(
        {earlierClaim, bare, conn().scalar("SELECT MIN(DocCode) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {earlierClaim}).toString(), 500_php, today,
         Money(), 500_php, Money(), 500_php, 0, QStringLiteral("CLERK01")},
        rules_);
    paid(QStringLiteral("7002"), receipt, 2000_php, today);
    startProgram();
    const Money all = carriedAll(receipt, bare), payments = 5000_php;
    ASSERT_EQ(all, 5500_php);
    EXPECT_EQ(otherSpellings(receipt, bare), 0);

    enum class Reader { Entry, Batch, RegistersWindow, Register, PaymentReport, Unallocated, SummaryByOR, PaymentList };
    const std::pair<Reader, const char *> readers[] = {
        {Reader::Entry, "the payment entry's OR Amount"},
        {Reader::Batch, "the batch window's list and totals"},
        {Reader::RegistersWindow, "the payment registers window"},
        {Reader::Register, "the receipt's payment register (24/2)"},
        {Reader::PaymentReport, "the receipt's payment report (27)"},
        {Reader::Unallocated, "the receipts not all applied (second window 11)"},
        {Reader::SummaryByOR, "the summary by OR number, typed without OR"},
        {Reader::PaymentList, "the claim's payment list"},
    };
    for (const auto &[reader, what] : readers) {
        SCOPED_TRACE(what);
        prompt_.clear();
        switch (reader) {
        case Reader::Entry: {
            auto w = entryWindow(kClaim);
            typeReceipt(*w, bare);
            EXPECT_EQ(Money::readOrZero(w->txtORAmount->text()), cheque - all);
            break;
        }
        case Reader::Batch: {
            frmPaymentBatchEntry w(conn(), rules_, QStringLiteral("CLERK01"));
            openBatch(w, bare, prompt_);
            QStringList listed;
            for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
                listed << w.flexMSHList->item(r, 1)->text().trimmed();
            listed.sort();
            EXPECT_EQ(listed, (QStringList{QStringLiteral("7002"), earlierClaim}));
            EXPECT_EQ(Money::readOrZero(w.txtTotalAmount->text()), all);
            EXPECT_EQ(Money::readOrZero(w.txtORAmount->text()), cheque - all);
            break;
        }
        case Reader::RegistersWindow: {
            payments::ORListLogic list(conn(), rules_);
            list.allTypes = true;
            list.start = list.end = payments::ORListLogic::sentinel();
            list.LoadORList(QStringLiteral("1"), QStringLiteral("OR77"), QString(), QString());
            ASSERT_EQ(list.rows.size(), 1);
            EXPECT_EQ(list.rows[0].value(0), receipt);
            EXPECT_EQ(Money::readOrZero(list.rows[0].value(2)), payments);
            list.LoadORList(QStringLiteral("1"), bare, QString(), QString());
            EXPECT_TRUE(list.rows.isEmpty()) << "no receipt 7700 of its own";
            break;
        }
        case Reader::Register: {
            reports::ReportRequest r;
            r.WhatReport = 24;
            r.ReportType = 2;
            r.ORNumber = receipt;
            EXPECT_NEAR(testing_support::printedTotal(print(r), QStringLiteral("Net Amount")).value_or(-1), pesos(payments), 0.005);
            break;
        }
        case Reader::PaymentReport: {
            reports::ReportRequest r;
            r.WhatReport = 27;
            r.ORNumber = receipt;
            r.ReportDate = today.toString(QStringLiteral("MM/dd/yyyy"));
            const report::Document &doc = print(r);
            EXPECT_NEAR(testing_support::printedTotal(doc, QStringLiteral("Net Amount")).value_or(-1)
                            + testing_support::printedTotal(doc, QStringLiteral("Doctors' PF")).value_or(-1),
                        pesos(all), 0.005);
            break;
        }
        case Reader::Unallocated: {
            reports::ReportRequest r;
            r.WhatReport = 11;
            r.StartDate = r.EndDate = today.toString(QStringLiteral("MM/dd/yyyy"));
            const report::Document &doc = print(r, reports::ReportCatalogue::second());
            EXPECT_NEAR(testing_support::printedInRow(doc, receipt, QStringLiteral("Unallocated")), pesos(cheque - all), 0.005);
            EXPECT_TRUE(testing_support::printedRow(doc, bare).isEmpty());
            break;
        }
        case Reader::SummaryByOR: {
            frmOREntry w;
            w.ReportType = 1;
            QString printed;
            w.printSummary = [&](const QString &number) { printed = number; };
            QTest::keyClicks(w.txtORNumber, bare);
            w.cmdOptions[0]->click();
            EXPECT_EQ(printed, receipt);
            break;
        }
        case Reader::PaymentList: {
            frmPaymentList list(conn(), rules_, QStringLiteral("CLERK01"));
            list.IdNum = earlierClaim;
            list.show();
            QStringList receipts;
            for (int r = 0; r < list.lstPayments->rowCount(); ++r)
                receipts << list.lstPayments->item(r, 0)->text().trimmed();
            EXPECT_TRUE(receipts.contains(receipt));
            EXPECT_FALSE(receipts.contains(bare));
            break;
        }
        }
    }
}

INSTANTIATE_DB_TEST(ReceiptNumberTest);

} // namespace
