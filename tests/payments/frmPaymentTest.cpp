// The payment windows driven through their controls.
#include "claims/computation/rates/LateSubmission.h"
#include "claims/transmittal/frmDenied.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"
#include "payments/frmSearchOR.h"
#include "platform/db/Money.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace shared::money_literals;
using shared::Money;
using testing_support::DbTest;
using Answer = ui::Prompt::Answer;

namespace {

class PaymentWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        shared::lookupContext().clientName = [] { return QStringLiteral("GEN"); };
        shared::session().UserValidated = true; // no supervisor check asked of this hospital
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName) VALUES ('1001', 'H1', 'SANTOS', 'MARIA')");
        exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, PackageID) VALUES ('1001', 1000, 500, 0, 0, 0)");
        exec("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside) VALUES ('1001', 1000, 500, 0, 0, 0)");
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR500', 'PH', 'PHIC', 5000)");
        exec("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, TransDate) VALUES "
             "('PHIC', 'CP', 'OR500', 3000, ?), ('PHIC', 'CP', 'OR500', 2000, ?), ('PHGS', 'CP', 'OR500', 10, ?), ('PHIC', 'XX', 'OR9', 10, ?)",
             {QDateTime(QDate::currentDate(), QTime(8, 0)), QDateTime(QDate::currentDate(), QTime(23, 59)), QDateTime(QDate::currentDate(), QTime(9, 0)),
              QDateTime(QDate::currentDate(), QTime(9, 0))});
    }
    void TearDown() override
    {
        shared::lookupContext() = shared::LookupContext{};
        shared::session().UserValidated = false;
        DbTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &p = {}) { conn().execute(sql, p); }
};

TEST_P(PaymentWindowsTest, NewPaymentThroughTheEntryWindowShowsInTheList)
{
    ui::ScriptedPrompt prompt;
    frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    list.IdNum = QStringLiteral("1001");
    list.LoadInfo();
    EXPECT_EQ(list.lstPayments->rowCount(), 0);
    EXPECT_EQ(list.lblBalance->text(), " 1500.00");

    frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    entry.logic().IdNum = QStringLiteral("1001");
    entry.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    bool reloaded = false;
    entry.reloadList = [&] {
        reloaded = true;
        list.LoadList();
    };
    entry.LoadInfo();
    EXPECT_EQ(entry.lblName->text(), " SANTOS, MARIA");
    EXPECT_TRUE(entry.cmdSearch->isEnabled());
    QTest::keyClicks(entry.txtPayment, "or500");
    EXPECT_EQ(entry.txtPayment->text(), "OR500");
    EXPECT_FALSE(entry.cmdSave->isEnabled());
    QTest::keyClick(entry.txtPayment, Qt::Key_Return);
    EXPECT_TRUE(entry.cmdSave->isEnabled());
    EXPECT_EQ(entry.txtORAmount->text(), "5000.00");
    ASSERT_TRUE(entry.cmdAutoAllocate->isEnabled());
    entry.cmdAutoAllocate->click();
    EXPECT_EQ(entry.txtRoomBoard->text(), "1000.00");
    EXPECT_EQ(entry.txtTax->text(), "30.00");
    EXPECT_EQ(entry.txtEntry->text(), "1470.00");
    EXPECT_EQ(entry.txtORAmount->text(), "3530.00");
    // Typing a category recomputes the net, the tax "<<<" proposed following it; a letter is refused.
    entry.txtDrugs->clear();
    QTest::keyClicks(entry.txtDrugs, "4x00");
    EXPECT_EQ(entry.txtDrugs->text(), "400");
    EXPECT_EQ(entry.txtTax->text(), "28.00");
    EXPECT_EQ(entry.txtEntry->text(), "1372.00");
    prompt.answer(Answer::No);
    entry.cmdSave->click();
    EXPECT_TRUE(reloaded);
    ASSERT_EQ(list.lstPayments->rowCount(), 1);
    EXPECT_EQ(list.lstPayments->item(0, 0)->text(), "OR500");
    // the list shows what PhilHealth paid, 1,372.00 cash and 28.00 withheld
    EXPECT_EQ(list.lstPayments->item(0, 2)->text(), "1400.00");
}

// A receipt number the register does not know never opens Save, whatever amounts are typed; the
// question that re-receipts every payment of the day defaults to No.
TEST_P(PaymentWindowsTest, AnUnregisteredReceiptKeepsSaveClosedAndTheManyRowQuestionDefaultsToNo)
{
    ui::ScriptedPrompt prompt;
    frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    entry.logic().IdNum = QStringLiteral("1001");
    entry.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    entry.LoadInfo();
    QTest::keyClicks(entry.txtPayment, "or999");
    QTest::keyClick(entry.txtPayment, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList{"OR Number does not exists!"});
    entry.txtRoomBoard->clear();
    QTest::keyClicks(entry.txtRoomBoard, "500");
    QTest::keyClick(entry.txtRoomBoard, Qt::Key_Return);
    EXPECT_FALSE(entry.cmdSave->isEnabled());
    EXPECT_EQ(entry.logic().save({}), payments::PaymentEntryLogic::SaveResult::Refused);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment").toInt(), 0);

    // The registered receipt typed over it opens Save once confirmed.
    prompt.clear();
    entry.txtPayment->clear();
    QTest::keyClicks(entry.txtPayment, "or500");
    EXPECT_FALSE(entry.cmdSave->isEnabled());
    QTest::keyClick(entry.txtPayment, Qt::Key_Return);
    entry.txtRoomBoard->clear();
    QTest::keyClicks(entry.txtRoomBoard, "500");
    EXPECT_TRUE(entry.cmdSave->isEnabled());
    entry.cmdSave->click();
    ASSERT_FALSE(prompt.requests().isEmpty());
    const ui::Prompt::Request &question = prompt.requests().last();
    EXPECT_TRUE(question.text.startsWith("Do you want to update all payments with date"));
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment").toInt(), 1);
}

// The period's receipts, each once with the cashier's amount of it (its lines under two accounts
// and at 23:59 of the last day included), picked under that number and amount.
TEST_P(PaymentWindowsTest, ReceiptPickerListsThePeriodsReceiptsOnce)
{
    ui::ScriptedPrompt prompt;
    frmSearchOR picker(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
    ASSERT_EQ(picker.grdOR->rowCount(), 1); // the PHIC and PHGS lines of OR500; the XX line is no receipt
    // The list's two notes show only while it has no receipt.
    EXPECT_TRUE(picker.lblNoResult->isHidden());
    EXPECT_TRUE(picker.lblEnterTerm->isHidden());
    const int phic = 0;
    EXPECT_EQ(picker.grdOR->item(phic, 0)->text(), "OR500");
    EXPECT_EQ(picker.grdOR->item(phic, 2)->text(), "5,000.00");
    picker.grdOR->setCurrentCell(phic, 0);
    picker.lblSelect->click();
    EXPECT_TRUE(picker.OK);
    EXPECT_EQ(picker.ORNumber, "OR500");
    EXPECT_EQ(picker.ORAmount, 5000_php);

    frmSearchOR again(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
    again.dpStart->setDate(QDate::currentDate().addDays(1));
    EXPECT_TRUE(prompt.asked("Invalid Date! Start date must be lower than the end date."));
    EXPECT_EQ(again.dpStart->date(), QDate::currentDate());
    again.dpStart->setDate(QDate::currentDate().addDays(-10));
    again.dpEnd->setDate(QDate::currentDate().addDays(-5));
    EXPECT_EQ(again.grdOR->rowCount(), 0);
    EXPECT_FALSE(again.grdOR->isEnabled());
    EXPECT_FALSE(again.lblNoResult->isHidden());
    EXPECT_EQ(again.lblNoResult->text(), "Currently there are no search result to display.");
    EXPECT_FALSE(again.lblEnterTerm->isHidden());
    EXPECT_EQ(again.lblEnterTerm->text(), "Enter a term in the Search box above and press the search button.");
    again.lblCancel->click();
    EXPECT_FALSE(again.OK);

    // Receipts with no cashier's line (as a receipt entered by hand is): the note says what the
    // list shows and how such a receipt is taken.
    conn().execute("DELETE FROM Billing..tbBillOPDailyOut WHERE RevenueID = 'CP'");
    {
        frmSearchOR unlisted(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
        EXPECT_EQ(unlisted.grdOR->rowCount(), 0);
        EXPECT_EQ(unlisted.lblNoResult->text(), "This list shows the receipts of the cashier's lines (Billing..tbBillOPDailyOut), and the database holds "
                                                "none. The receipts entered without them, as a hospital without the cashier's module enters them, are "
                                                "not listed here: type the receipt's number in OR Number and press Enter.");
    }
    // No receipt at all (the cashier module issued none): the note says where they come from.
    conn().execute("DELETE FROM Billing..tbCashORMaster");
    frmSearchOR none(conn(), payments::paymentSiteRules(QStringLiteral("GEN")));
    EXPECT_EQ(none.grdOR->rowCount(), 0);
    EXPECT_EQ(none.lblNoResult->text(), "No official receipt is in the database: PhilHealth's receipts are recorded by the hospital's cashier module, not in "
                                        "this program. A hospital without that module has the system administrator enter each receipt "
                                        "(Billing..tbCashORMaster, as the README says).");
}

// At QJ the entry window shows no date of claim: neither the value nor its caption.
TEST_P(PaymentWindowsTest, QjEntryHidesTheDateOfClaim)
{
    for (const char *site : {"GEN", "QJ"}) {
        SCOPED_TRACE(site);
        frmPayment entry(conn(), payments::paymentSiteRules(QString::fromLatin1(site)), QStringLiteral("E100"));
        const bool hidden = QLatin1String(site) == QLatin1String("QJ");
        EXPECT_EQ(entry.lblClaimDate->isHidden(), hidden);
        QStringList captions;
        for (QLabel *l : entry.findChildren<QLabel *>())
            if (!l->isHidden())
                captions << l->text();
        EXPECT_EQ(captions.contains(QStringLiteral("Date of Claim")), !hidden);
    }
}

// The clerk types the amounts key by key: the tax keeps what is typed while the payment follows
// it, a third decimal is refused, Tab and Enter move on and format the box, and Save stores what
// was typed.
TEST_P(PaymentWindowsTest, AmountsTypedKeyByKeyAreStoredAsTyped)
{
    ui::ScriptedPrompt prompt;
    frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    entry.logic().IdNum = QStringLiteral("1001");
    entry.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
    entry.LoadInfo();
    entry.show();
    QApplication::setActiveWindow(&entry);
    entry.txtPayment->setFocus();
    QTest::keyClicks(entry.txtPayment, "OR500");
    QTest::keyClick(entry.txtPayment, Qt::Key_Return);
    ASSERT_TRUE(entry.cmdSave->isEnabled());

    entry.txtRoomBoard->setFocus();
    QTest::keyClicks(entry.txtRoomBoard, "3809.86");
    QTest::keyClick(entry.txtRoomBoard, Qt::Key_Tab);
    // Tab moves on: the next amount goes to the next box, not behind this one.
    ASSERT_TRUE(entry.txtDrugs->hasFocus());
    QTest::keyClicks(entry.txtDrugs, "190.1");
    EXPECT_EQ(entry.txtRoomBoard->text(), "3809.86");
    QTest::keyClick(entry.txtDrugs, Qt::Key_Return);
    EXPECT_EQ(entry.txtDrugs->text(), "190.10");
    EXPECT_FALSE(entry.txtDrugs->hasFocus());

    entry.txtTax->setFocus();
    QTest::keyClicks(entry.txtTax, "24.689");
    EXPECT_EQ(entry.txtTax->text(), "24.68");
    EXPECT_EQ(entry.txtEntry->text(), "3975.28"); // 3,809.86 + 190.10 - 24.68
    QTest::keyClick(entry.txtTax, Qt::Key_Tab);
    EXPECT_EQ(entry.txtTax->text(), "24.68");
    prompt.answer(Answer::No);
    entry.cmdSave->click();
    const db::Recordset rs = conn().open("SELECT Amount, Tax, RoomBoardAmt, DrugAmt FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(rs.money("Tax"), 24.68_php);
    EXPECT_EQ(rs.money("Amount"), 3975.28_php);
    EXPECT_EQ(rs.money("RoomBoardAmt"), 3809.86_php);
    EXPECT_EQ(rs.money("DrugAmt"), 190.10_php);
}

// The list shows the member, the number and the claim date; a late claim blinks "Late!"; the
// denial's details open from their button; ticking Refunded clears the stored denial and opens
// the refund panel, whose Save stores the refund.
TEST_P(PaymentWindowsTest, ListDenialLateAndRefund)
{
    exec("UPDATE Medicare..tbMedPatient SET MemberNumber = '190000000123', ClaimDate = '2024-05-20 00:00:00', isDenied = 1 WHERE IDNum = '1001'");
    claims::computation::rates::LateSubmissionCheck().UpdateLateSubmission(QStringLiteral("1001"), true);
    ui::ScriptedPrompt prompt;
    frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    list.IdNum = QStringLiteral("1001");
    list.show();
    QApplication::setActiveWindow(&list);
    EXPECT_EQ(list.lblNumber->text(), " 190000000123");
    EXPECT_FALSE(list.lblClaimDate->text().trimmed().isEmpty());
    EXPECT_TRUE(list.tmrLate->isActive());
    EXPECT_FALSE(list.tmrRefunded->isActive());
    EXPECT_TRUE(list.chkDenied->isChecked());
    ASSERT_TRUE(list.fraDenied->isEnabled());

    QString detailsOf;
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<frmDenied *>(QApplication::activeModalWidget())) {
            detailsOf = d->IdNum;
            d->reject();
        }
    });
    list.cmdDenied->click();
    EXPECT_EQ(detailsOf, "1001");

    list.cmdActivate->click();
    ASSERT_TRUE(list.chkRefunded->isEnabled());
    list.chkRefunded->click();
    EXPECT_FALSE(list.chkDenied->isChecked());
    EXPECT_FALSE(list.fraDenied->isEnabled());
    EXPECT_EQ(conn().scalar("SELECT isDenied FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toInt(), 0);
    ASSERT_TRUE(list.fraRefundPanel->isVisible());
    QApplication::setActiveWindow(&list); // back from the denial window
    list.txtVoucher->setFocus();
    QTest::keyClicks(list.txtVoucher, "PCV-7");
    QTest::keyClick(list.txtVoucher, Qt::Key_Tab);
    QTest::keyClick(list.txtDebitMemo, Qt::Key_Tab); // Tab selects the box's 0.00, so typing replaces it
    ASSERT_TRUE(list.txtRefunded->hasFocus());
    QTest::keyClicks(list.txtRefunded, "250.5");
    QTest::keyClick(list.txtRefunded, Qt::Key_Return);
    EXPECT_EQ(list.txtRefunded->text(), "250.50");
    QTest::keyClick(list.txtDoctorRefunded, Qt::Key_Return);
    EXPECT_FALSE(list.fraRefundPanel->isVisible());
    list.cmdSave->click();
    // The balance counts the refund at once, as the list opened again shows it.
    {
        frmPaymentList reopened(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
        reopened.IdNum = QStringLiteral("1001");
        reopened.show();
        EXPECT_EQ(list.lblBalanceCaption->text() + list.lblBalance->text(), reopened.lblBalanceCaption->text() + reopened.lblBalance->text());
    }
    QApplication::setActiveWindow(&list);
    const db::Recordset rs = conn().open("SELECT isRefunded, isDenied, TotalRefunded, VoucherNum FROM Medicare..tbMedPatient WHERE IDNum = '1001'");
    EXPECT_EQ(rs.toInt("isRefunded"), 1);
    EXPECT_EQ(rs.toInt("isDenied"), 0);
    EXPECT_EQ(rs.money("TotalRefunded"), 250.50_php);
    EXPECT_EQ(rs.text("VoucherNum"), "PCV-7");
    EXPECT_TRUE(list.tmrRefunded->isActive());
    EXPECT_FALSE(list.chkRefunded->isEnabled());
}

// The refund panel's amounts open holding 0.00 (the doctor's too, once a refund is stored): a
// clerk who clicks into one, or reaches it by Enter, types the amount over it.
TEST_P(PaymentWindowsTest, RefundAmountsTakeWhatTheClerkTypesOverTheirZero)
{
    ui::ScriptedPrompt prompt;
    frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    list.IdNum = QStringLiteral("1001");
    list.show();
    QApplication::setActiveWindow(&list);
    const auto clickAtEnd = [](QLineEdit *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); };
    const auto refund = [&](const char *total, const char *doctor) {
        list.cmdActivate->click();
        if (!list.chkRefunded->isChecked())
            list.chkRefunded->click();
        ASSERT_TRUE(list.fraRefundPanel->isVisible());
        clickAtEnd(list.txtRefunded);
        ASSERT_TRUE(list.txtRefunded->hasFocus());
        QTest::keyClicks(list.txtRefunded, QString::fromLatin1(total));
        EXPECT_EQ(list.txtRefunded->text().toStdString(), total) << "typed after a click into the box";
        QTest::keyClick(list.txtRefunded, Qt::Key_Return); // on to the doctor's amount
        ASSERT_TRUE(list.txtDoctorRefunded->hasFocus());
        QTest::keyClicks(list.txtDoctorRefunded, QString::fromLatin1(doctor));
        EXPECT_EQ(list.txtDoctorRefunded->text().toStdString(), doctor) << "typed after Enter in the total";
        QTest::keyClick(list.txtDoctorRefunded, Qt::Key_Return);
        list.cmdSave->click();
    };
    EXPECT_EQ(list.txtRefunded->text().toStdString(), "0.00");
    refund("250.5", "40");
    EXPECT_EQ(list.txtDoctorRefunded->text().toStdString(), "40.00");
    EXPECT_EQ(list.txtRefunded->text().toStdString(), "250.50");

    // A second round over stored amounts: the click selects the whole 250.50, as Enter the 40.00.
    refund("300", "100");
    const db::Recordset rs = conn().open("SELECT TotalRefunded, DoctorRefunded FROM Medicare..tbMedPatient WHERE IDNum = '1001'");
    EXPECT_EQ(rs.money("TotalRefunded"), 300.00_php);
    EXPECT_EQ(rs.money("DoctorRefunded"), 100.00_php);

    // A click in a box that has the focus places the cursor, as in any box.
    list.cmdActivate->click();
    clickAtEnd(list.txtRefunded);
    clickAtEnd(list.txtRefunded);
    QTest::keyClick(list.txtRefunded, Qt::Key_Backspace);
    EXPECT_EQ(list.txtRefunded->text().toStdString(), "300.0") << "Backspace after a click at the end";
}

// The doctor's payment saved from the payment entry (View Doctor, Add Payment, Save) shows as the
// list's PF "Deduction" once the entry closes, without reopening the list.
TEST_P(PaymentWindowsTest, TheDoctorsPaymentShowsInTheListWhenTheEntryCloses)
{
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, MedicarePF, OrderNum, Payment) VALUES ('1001', 'D1', 'P', 'CRUZ, ANA', 800, 1, 0)");
    exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount) VALUES ('1001', 1, 'OR500', ?, 1500)",
         {QDateTime(QDate::currentDate(), QTime(0, 0))});
    ui::ScriptedPrompt prompt;
    frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    list.IdNum = QStringLiteral("1001");
    list.show();
    EXPECT_EQ(list.lblPFClaim->text(), " 800.00");
    EXPECT_EQ(list.lblPFDeduction->text(), " 0.00");
    bool paid = false;
    QTimer::singleShot(0, [&] {
        auto *entry = qobject_cast<frmPayment *>(QApplication::activeModalWidget());
        ASSERT_NE(entry, nullptr);
        QTimer::singleShot(0, [&] {
            auto *doctors = QApplication::activeModalWidget();
            ASSERT_EQ(doctors->objectName(), "frmDoctorListPatient");
            doctors->findChild<QPushButton *>("cmdAddPayment")->click();
            auto *grid = doctors->findChild<QTableWidget *>("gridDoctors");
            grid->item(0, 3)->setText(QStringLiteral("800"));
            doctors->findChild<QPushButton *>("cmdSave")->click();
            paid = conn().scalar("SELECT Payment FROM Medicare..tbMedDoctors WHERE IDNum = '1001'").toDouble() == 800.0;
            doctors->findChild<QPushButton *>("cmdCancel")->click();
        });
        entry->findChild<QPushButton *>("cmdDoctor")->click();
        entry->findChild<QPushButton *>("cmdClose")->click();
    });
    list.lstPayments->setCurrentCell(0, 0);
    list.cmdEdit->click();
    ASSERT_TRUE(paid) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(list.lblPFDeduction->text(), " 800.00");
}

// The deductions count the doctors' payments in every case: with no hospital payment row, with
// one, with and without a case rate. The Payment List's "Total Deduction", PF "Deduction" and
// balance and the payment entry's "Total Payments" agree with the figures worked out here from the
// base tables (under a case rate the doctors' payments are part of what PhilHealth paid the claim).
TEST_P(PaymentWindowsTest, TheDeductionsCountTheDoctorsPaymentsInEveryCase)
{
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, MedicarePF, OrderNum, Payment) VALUES "
         "('1001', 'D1', 'P', 'CRUZ, ANA', 800, 1, 800), ('1001', 'D2', 'S', 'LIM, BEN', 600, 2, 250)");
    exec("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Amount, PF) VALUES ('2', 'PNEUMONIA', 1500, 1400)");
    struct Case {
        const char *what;
        const char *package; // tbMedActual.PackageID
        bool hospitalRow;    // a payment of the hospital's part
    };
    const Case cases[] = {{"no case rate, doctors paid only", "0", false},
                          {"no case rate, hospital and doctors paid", "0", true},
                          {"case rate, doctors paid only", "2", false},
                          {"case rate, hospital and doctors paid", "2", true}};
    const auto money = [this](const char *sql) { return shared::Money::fromVariant(conn().scalar(QString::fromLatin1(sql))); };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        exec("UPDATE Medicare..tbMedActual SET PackageID = ? WHERE IDNum = '1001'", {QString::fromLatin1(k.package)});
        exec("DELETE FROM Medicare..tbMedPayment");
        if (k.hospitalRow)
            exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES ('1001', 1, 'OR500', ?, 1000, 20)",
                 {QDateTime(QDate::currentDate(), QTime(0, 0))});
        const bool caseRate = QByteArray(k.package) != "0";
        const shared::Money doctorsPaid = money("SELECT SUM(Payment) FROM Medicare..tbMedDoctors WHERE IDNum = '1001'");
        const shared::Money hospitalPaid = money("SELECT COALESCE(SUM(Amount + Tax), 0) FROM Medicare..tbMedPayment WHERE IDNum = '1001'");
        const shared::Money hospitalClaim = money("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR FROM Medicare..tbMedActual WHERE IDNum = '1001'");
        const shared::Money doctorsClaim = money("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = '1001'");
        const shared::Money received = caseRate ? hospitalPaid + doctorsPaid : hospitalPaid;
        const shared::Money claimed = caseRate ? hospitalClaim + doctorsClaim : hospitalClaim;

        ui::ScriptedPrompt prompt;
        frmPaymentList list(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
        list.IdNum = QStringLiteral("1001");
        list.show();
        EXPECT_EQ(list.lblPFDeduction->text(), QLatin1Char(' ') + doctorsPaid.text());
        EXPECT_EQ(list.lblTotalDeduction->text(), QLatin1Char(' ') + received.text());
        EXPECT_EQ(list.lblBalance->text(), QLatin1Char(' ') + (claimed - received).text());

        frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
        entry.logic().IdNum = QStringLiteral("1001");
        entry.LoadInfo();
        EXPECT_EQ(entry.lblPayment[1]->text(), QLatin1Char(' ') + received.text());
    }
}

INSTANTIATE_DB_TEST(PaymentWindowsTest);

// Two workstations on one database.
class PaymentWindowsStaleTest : public PaymentWindowsTest {
protected:
    bool sharedDatabase() const override { return true; }
    // The entry window on receipt OR500, its amounts allocated.
    static void startPayment(frmPayment &entry)
    {
        entry.logic().IdNum = QStringLiteral("1001");
        entry.logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
        entry.LoadInfo();
        QTest::keyClicks(entry.txtPayment, "or500");
        QTest::keyClick(entry.txtPayment, Qt::Key_Return);
        entry.cmdAutoAllocate->click();
    }
    int payments() { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = '1001'").toInt(); }
};

// An amount box holding what is not an amount stops the save with a message naming the box; the
// focus goes back to it and nothing is stored.
TEST_P(PaymentWindowsStaleTest, AnAmountBoxThatIsNotAnAmountStopsTheSave)
{
    ui::ScriptedPrompt prompt;
    frmPayment entry(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    entry.show();
    QApplication::setActiveWindow(&entry);
    startPayment(entry);
    // (A longer number than the box holds is cut by the box as it is typed, in sight.)
    for (const QString &typed : {QStringLiteral("1e400"), QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1,2,3"),
                                 QStringLiteral("abc"), QStringLiteral("--5")}) {
        prompt.clear();
        entry.txtDrugs->setText(typed); // as pasted: whatever the box's own key rules let through
        entry.cmdSave->click();
        ASSERT_EQ(prompt.texts().size(), 1) << typed.toStdString();
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Drugs: \""))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), entry.txtDrugs) << typed.toStdString();
        EXPECT_EQ(payments(), 0) << typed.toStdString();
    }
}

TEST_P(PaymentWindowsStaleTest, AWindowOpenedBeforeAnotherSaveRefusesAndLoadsTheClaimAgain)
{
    ui::ScriptedPrompt prompt;
    frmPayment here(conn(), payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E100"));
    startPayment(here);

    // The other workstation stores a payment of the claim meanwhile.
    auto other = otherWorkstation();
    {
        frmPayment there(*other, payments::paymentSiteRules(QStringLiteral("GEN")), QStringLiteral("E200"));
        startPayment(there);
        // a payment of its own size, so that the receipt's balance differs from the one shown here
        there.txtRoomBoard->setFocus();
        there.txtRoomBoard->selectAll();
        QTest::keyClicks(there.txtRoomBoard, "123.45");
        QTest::keyClick(there.txtRoomBoard, Qt::Key_Tab);
        prompt.answer(Answer::No);
        there.cmdSave->click();
    }
    ASSERT_EQ(payments(), 1) << prompt.texts().join('|').toStdString();

    prompt.clear();
    prompt.answer(Answer::No);
    here.cmdSave->click();
    EXPECT_EQ(payments(), 1);
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().startsWith(QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes "
                                                                "were not saved: payment 1 was added.")))
        << prompt.texts().join('|').toStdString();
    // Loaded again: the window shows the payment stored there.
    suite::ClaimLibrary claim(&conn());
    ASSERT_TRUE(claim.Open(QStringLiteral("1001")));
    ASSERT_FALSE(claim.Payments.TotalPayments().isZero());
    EXPECT_EQ(here.lblPayment[1]->text().trimmed(), claim.Payments.TotalPayments().text());
    // ... and what the receipt leaves as stored now, less the payment still typed here.
    EXPECT_EQ(here.txtPayment->text(), "OR500");
    const Money typed = Money::readOrZero(here.txtEntry->text());
    EXPECT_TRUE(typed.isPositive());
    const Money left = 5000_php - Money::fromVariant(conn().scalar("SELECT SUM(Amount) FROM Medicare..tbMedPayment WHERE ORNumber = 'OR500'"));
    EXPECT_EQ(Money::readOrZero(here.txtORAmount->text()), left - typed) << here.txtORAmount->text().toStdString();
}

INSTANTIATE_DB_TEST(PaymentWindowsStaleTest);

} // namespace
