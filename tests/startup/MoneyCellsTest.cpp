// Every money cell of the program outside the claim form 2 screens and the computation windows'
// charges and fee grids (which their own tables hold), typed key by key and pasted with Ctrl+V on
// the sample database, through the window: a negative amount, an exponent, a NUL, a figure larger
// than any amount, a figure past the centavo and a tax rate outside 0 to 100 are refused naming the
// cell (an amount box refuses the keys as they are typed), and the stored rows
// stay as they were; a digit of another script is read as its ASCII digit and stored as such.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "admin/hospital/frmHospInfo.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace testing_support;
using claims::slashing::OverMedication;
using payments::DoctorPaymentLogic;
using ui::Prompt;

// The sample's claim, its receipt of today and a claim of the pharmacy's over-medication rows.
const QString kClaim = QStringLiteral("2400302");
const QString kReceipt = QStringLiteral("OR204900");
const QString kPharmacyClaim = QStringLiteral("7006");

enum class Road { Typed, Pasted };
const char *roadName(Road r) { return r == Road::Typed ? "typed" : "pasted"; }

QString money(const QVariant &v) { return shared::Money::fromVariant(v).text(); }
QString number(const QVariant &v) { return v.isNull() ? QString() : QString::number(db::valueDouble(v), 'g', 15); }

// A window open on a cell: how the clerk goes into it, moves on from it, saves, and what the cell
// shows and the database keeps of it.
struct Session {
    std::shared_ptr<void> keep;                 // the window and what it works with
    std::function<void()> enter;                // into the cell: its box focused, its text selected
    std::function<void()> leave = [] { key(Qt::Key_Tab); };
    std::function<void()> save;                 // the window's save (none when moving on stores)
    std::function<QString()> shown;             // the cell as shown
    std::function<QString()> value;             // the cell's stored value
    std::function<QString()> rows;              // the stored rows the cell's save writes
    std::function<QStringList()> told;          // what the clerk was told besides the prompts
    std::function<void()> dropEdit = [] {};     // after a refusal in a grid cell: its edit dropped
    std::function<void()> prepare = [] {};      // what the row needs besides the cell to be saved
    // Back into the row the last save stored, as the clerk edits it (a payment list's Edit, a batch
    // window's correction); none: the window is opened again.
    std::function<Session(ui::ScriptedPrompt &)> again;
};

struct Cell {
    const char *window;
    QString name;                               // as a refusal names the cell
    std::function<Session(db::Connection &, ui::ScriptedPrompt &)> open;
    // An amount box refuses a key that cannot continue an amount where it is typed (its length
    // too): typed, a bad form leaves only the keys the box took, and nothing is told.
    int keysRefusedUpTo = 0;                    // the box's length, 0: the cell reads what is typed
    bool pasteRead = false;                     // an amount box reads a paste whole as it comes
    bool rate = false;                          // a percentage: 0 to 100
    bool quantity = false;                      // a number of items, not of money: any decimals
    // Typed and pasted in fullwidth digits, and as stored.
    QString typedDigits = QStringLiteral("12"), typedStored = QStringLiteral("12.00");
    QString pastedDigits = QStringLiteral("34"), pastedStored = QStringLiteral("34.00");
    bool valueKept = true;                      // the cell's value is stored as typed
    void wholeNumbers(const QString &typed = QStringLiteral("12"), const QString &pasted = QStringLiteral("34"))
    {
        typedDigits = typedStored = typed;
        pastedDigits = pastedStored = pasted;
    }
};

// A session on one box of a window: the clerk goes into it with its text selected; the window's
// save is the given button's click.
Session boxSession(std::shared_ptr<void> keep, QLineEdit *box, std::function<void()> save)
{
    Session s;
    s.keep = std::move(keep);
    s.enter = [box] { focusBox(box); };
    s.shown = [box] { return box->text(); };
    s.save = std::move(save);
    return s;
}
std::function<void()> clicks(QPushButton *button)
{
    return [button] { button->click(); };
}

// A tax is withheld from a payment: the room and board paid first.
std::function<void()> paidBeforeTheTax(QLineEdit *roomBoard)
{
    return [roomBoard] {
        focusBox(roomBoard);
        QTest::keyClicks(roomBoard, "1000");
        key(Qt::Key_Tab);
    };
}

// A payment's Payment is what its categories make less its tax: Room and Board typed as the
// Payment the cell is given next.
std::function<void()> paidAsThePayment(QLineEdit *roomBoard, const char *payment)
{
    return [roomBoard, payment] {
        focusBox(roomBoard);
        QTest::keyClicks(roomBoard, payment);
        key(Qt::Key_Tab);
    };
}

// After a refusal the cell's edit is dropped and its box goes, as when the clerk moves on.
void dropFloatingEdit(ui::EntryGrid *g, QLineEdit *box)
{
    g->dropEdit();
    box->hide();
    g->setFocus(Qt::OtherFocusReason);
}

// --- the windows ---------------------------------------------------------------------------------

QString paymentRows(db::Connection &c, const QString &claim)
{
    return rowsText(c, "SELECT PaymentOrder, ORNumber, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt FROM Medicare..tbMedPayment WHERE IDNum = ? "
                       "ORDER BY PaymentOrder",
                    {claim});
}
QString lastPayment(db::Connection &c, const QString &claim, const char *column)
{
    return money(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder DESC LIMIT 1").arg(QLatin1String(column)),
                          {claim}));
}

// The sample's claims without a payment, as the test starts: each payment cell takes one of its
// own, so that each cell's save is its claim's first payment under the receipt.
QStringList gUnpaid;
QString unpaidClaim(int index)
{
    EXPECT_LT(index, gUnpaid.size());
    return index < gUnpaid.size() ? gUnpaid[index] : QString();
}

// Payment Entry's payment of a claim under today's receipt: new, and then that payment edited as
// the payment list's Edit opens it.
Session paymentWindow(db::Connection &c, const QString &claim, QLineEdit *frmPayment::*box, const char *column, bool edit)
{
    auto w = std::make_shared<frmPayment>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    auto &p = w->logic();
    p.IdNum = claim;
    if (edit) {
        const db::Recordset rs = c.open("SELECT PaymentOrder, Amount, DatePaid FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {claim, kReceipt});
        EXPECT_FALSE(rs.isEmpty());
        p.EntryMode = 2;
        p.ORNumber = kReceipt;
        p.PaymentOrder = rs.valueAt(0, 0).toInt();
        p.Payment = shared::Money::fromVariant(rs.valueAt(0, 1));
        p.DatePaid = db::toDateTime(rs.valueAt(0, 2));
    } else {
        p.DatePaid = QDateTime(c.serverToday(), QTime(0, 0));
    }
    w->LoadInfo();
    showActive(w.get());
    if (!edit) {
        focusBox(w->txtPayment);
        QTest::keyClicks(w->txtPayment, kReceipt.toLower());
        QTest::keyClick(w->txtPayment, Qt::Key_Return);
    }
    Session s = boxSession(kept(w), (*w).*box, clicks(w->cmdSave));
    s.value = [&c, claim, column] { return lastPayment(c, claim, column); };
    s.rows = [&c, claim] { return paymentRows(c, claim); };
    if (box == &frmPayment::txtTax && !edit)
        s.prepare = paidBeforeTheTax(w->txtRoomBoard);
    if (box == &frmPayment::txtEntry)
        s.prepare = paidAsThePayment(w->txtRoomBoard, edit ? "34" : "12");
    s.again = [&c, claim, box, column](ui::ScriptedPrompt &) { return paymentWindow(c, claim, box, column, true); };
    return s;
}

Cell paymentEntry(int claimIndex, const char *caption, QLineEdit *frmPayment::*box, const char *column)
{
    Cell cell{"Payment Entry", QString::fromLatin1(caption), {}};
    cell.keysRefusedUpTo = 10;
    cell.pasteRead = true;
    cell.open = [claimIndex, box, column](db::Connection &c, ui::ScriptedPrompt &) {
        const QString claim = unpaidClaim(claimIndex);
        return claim.isEmpty() ? Session{} : paymentWindow(c, claim, box, column, false);
    };
    return cell;
}

// The batch window on today's receipt, a claim found in it: its payment new, and then corrected
// from the window's list.
Cell batchEntry(int claimIndex, const char *caption, QLineEdit *frmPaymentBatchEntry::*box, const char *column)
{
    Cell cell{"Batch payment entry", QString::fromLatin1(caption), {}};
    cell.keysRefusedUpTo = 10;
    cell.pasteRead = true;
    cell.open = [claimIndex, box, column](db::Connection &c, ui::ScriptedPrompt &prompt) {
        const QString claim = unpaidClaim(claimIndex);
        if (claim.isEmpty())
            return Session{};
        auto w = std::make_shared<frmPaymentBatchEntry>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        showActive(w.get());
        focusBox(w->txtPayment);
        QTest::keyClicks(w->txtPayment, kReceipt.toLower());
        prompt.answer(Prompt::Answer::Yes); // the receipt is the one meant
        QTest::keyClick(w->txtPayment, Qt::Key_Return);
        EXPECT_TRUE(w->Frame1->isEnabled());
        focusBox(w->txtSearch);
        QTest::keyClicks(w->txtSearch, claim);
        QTest::keyClick(w->txtSearch, Qt::Key_Return);
        Session s = boxSession(kept(w), (*w).*box, [w, &prompt] {
            prompt.answer(Prompt::Answer::Yes); // save the payment
            w->cmdSave->click();
        });
        s.value = [&c, claim, column] { return lastPayment(c, claim, column); };
        s.rows = [&c, claim] { return paymentRows(c, claim); };
        if (box == &frmPaymentBatchEntry::txtTax)
            s.prepare = paidBeforeTheTax(w->txtRoomBoard);
        if (box == &frmPaymentBatchEntry::txtEntry)
            s.prepare = paidAsThePayment(w->txtRoomBoard, "12");
        Session again = s;
        again.again = nullptr;
        if (box == &frmPaymentBatchEntry::txtEntry)
            again.prepare = paidAsThePayment(w->txtRoomBoard, "34");
        s.again = [w, claim, again](ui::ScriptedPrompt &p) {
            const int row = rowWith(w->flexMSHList, 1, claim);
            EXPECT_GE(row, 0);
            p.answer(Prompt::Answer::Yes); // "Do you want to update this patient?"
            emit w->flexMSHList->cellDoubleClicked(row, 1);
            return again;
        };
        return s;
    };
    return cell;
}

// The doctors' payments of the claim under today's receipt (Payment Entry's "View Doctor"), the
// first doctor's row.
Cell doctorsPayment(const char *caption, int column, const char *stored)
{
    Cell cell{"Doctors List", {}, {}};
    cell.name = QString::fromLatin1(caption);
    cell.rate = column == DoctorPaymentLogic::ColTaxRate;
    if (cell.rate)
        cell.wholeNumbers();
    cell.valueKept = column != DoctorPaymentLogic::ColVat; // the VAT is computed from the payment
    cell.open = [column, stored](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<frmDoctorListPatient>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        w->logic().IDNumber = kClaim;
        w->logic().ORNumber = kReceipt;
        w->logic().DatePaid = c.serverToday();
        showActive(w.get());
        EXPECT_GT(w->gridDoctors->rowCount(), 0);
        w->cmdAddPayment->click();
        const QString doctor = w->gridDoctors->item(0, DoctorPaymentLogic::ColDoctorId)->text().trimmed();
        Session s;
        s.keep = kept(w);
        s.enter = [w, column] {
            QApplication::setActiveWindow(w.get());
            enterTableCell(w->gridDoctors, 0, column);
        };
        s.dropEdit = [] {
            QCoreApplication::processEvents(); // the refused cell's edit opens again
            key(Qt::Key_Escape);
        };
        s.leave = [] {
            key(Qt::Key_Return);
            QCoreApplication::processEvents(); // the cell takes what its editor holds
        };
        s.shown = [w, column] { return w->gridDoctors->item(0, column)->text(); };
        s.save = [w] { w->cmdSave->click(); };
        const bool isRate = column == DoctorPaymentLogic::ColTaxRate;
        s.value = [&c, stored, doctor, isRate] {
            const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?").arg(QLatin1String(stored)),
                                        {kClaim, doctor});
            return isRate ? number(v) : money(v);
        };
        s.rows = [&c] {
            return rowsText(c, "SELECT DocCode, ornumber, Payment, VAT, TaxablePF, TaxRate, WTax, Net FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode",
                            {kClaim});
        };
        return s;
    };
    return cell;
}

// The petty-cash voucher of the claim: its refund is what the voucher prints.
Cell pettyCash()
{
    Cell cell{"Petty Cash Voucher", QStringLiteral("Refund"), {}};
    cell.open = [](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<frmPettyCash>(c);
        showActive(w.get());
        focusBox(w->txtSearch);
        QTest::keyClicks(w->txtSearch, kClaim);
        QTest::keyClick(w->txtSearch, Qt::Key_Return);
        focusBox(w->txtOR);
        QTest::keyClicks(w->txtOR, kReceipt);
        w->txtDateofPayment->setFocus();
        QTest::keyClick(w->txtDateofPayment, Qt::Key_Home);
        QTest::keyClicks(w->txtDateofPayment, "01152025");
        Session s = boxSession(kept(w), w->txtRefund, clicks(w->cmdSave));
        s.value = [w] { return w->logic().Amount.text(); }; // printed on the voucher, not stored
        s.rows = [&c] { return rowsText(c, "SELECT * FROM Medicare..tbMedPettyCash WHERE IDNum = ?", {kClaim}); };
        return s;
    };
    return cell;
}

// The payment list's refund record of the claim.
Cell refund(const char *caption, QLineEdit *frmPaymentList::*box, const char *column)
{
    Cell cell{"Payment List refund", QString::fromLatin1(caption), {}};
    cell.keysRefusedUpTo = 10;
    cell.pasteRead = true;
    cell.open = [box, column](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<frmPaymentList>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        w->IdNum = kClaim;
        showActive(w.get());
        w->cmdActivate->click();
        if (!w->chkRefunded->isChecked())
            w->chkRefunded->click();
        focusBox(w->txtVoucher);
        QTest::keyClicks(w->txtVoucher, "PCV-2403");
        Session s = boxSession(kept(w), (*w).*box, clicks(w->cmdSave));
        s.value = [&c, column] {
            return money(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {kClaim}));
        };
        s.rows = [&c] {
            return rowsText(c, "SELECT isRefunded, TotalRefunded, DoctorRefunded, VoucherNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim});
        };
        return s;
    };
    return cell;
}

// The over-medication allowances of the pharmacy's claim: the user's dialog (the base slashing
// screen's) or the department's, on the row of item INV001.
Cell overMedication(bool department, int column)
{
    Cell cell{department ? "Updates Over Medication" : "Update Over Medication", {}, {}};
    if (column == OverMedication::ColQtyAllowed) {
        cell.wholeNumbers(QStringLiteral("1"), QStringLiteral("2")); // below the 24 given
        cell.quantity = true;
    }
    cell.open = [department, column](db::Connection &c, ui::ScriptedPrompt &) {
        std::shared_ptr<claims::slashing::OverMedicationDialog> w;
        if (department) {
            auto d = std::make_shared<claims::slashing::frmOverMedication>(c);
            d->setDepartment(QStringLiteral("PHARMA"));
            w = d;
        } else {
            auto d = std::make_shared<claims::slashing::frmOverMedicationNew>(c);
            d->setUserID(QStringLiteral("CLERK01"));
            w = d;
        }
        w->setIdNum(kPharmacyClaim);
        showActive(w.get());
        ui::EntryGrid *g = w->grdMedication;
        const int row = gridRowWith(*g, OverMedication::ColItem, QStringLiteral("INV001"));
        EXPECT_GT(row, 0);
        Session s;
        s.keep = kept(w);
        s.enter = [g, row, column] { enterGridCell(g, row, column); };
        s.dropEdit = [g, w] { dropFloatingEdit(g, w->txtEntry); };
        s.leave = [] { key(Qt::Key_Return); };
        s.shown = [g, row, column] { return g->TextMatrix(row, column); };
        s.save = [w, department] { (department ? w->cmdUpdate : w->cmdSave)->click(); };
        const bool quantity = column == OverMedication::ColQtyAllowed;
        if (!quantity)
            s.prepare = [g, row] { // the whole quantity allowed: the amount allowed is then what is typed
                enterGridCell(g, row, OverMedication::ColQtyAllowed);
                typeChars(g->TextMatrix(row, OverMedication::ColQuantity));
                key(Qt::Key_Return);
            };
        s.value = [&c, quantity] {
            const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND Code = 'INV001'")
                                            .arg(quantity ? QStringLiteral("QtyAllowed") : QStringLiteral("AmountAllowed")),
                                        {kPharmacyClaim});
            return quantity ? number(v) : money(v);
        };
        s.rows = [&c] {
            return rowsText(c, "SELECT UserID, Code, QtyAllowed, AmountAllowed FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? ORDER BY UserID, Code",
                            {kPharmacyClaim});
        };
        return s;
    };
    cell.name = column == OverMedication::ColQtyAllowed ? QStringLiteral("Med. Qty") : QStringLiteral("Med. Amount");
    return cell;
}

// The PhilHealth distribution of the pharmacy's claim over its compensable items, item INV001.
Cell distribution()
{
    Cell cell{"PhilHealth distribution", QStringLiteral("PHIC, INV001"), {}};
    cell.open = [](db::Connection &c, ui::ScriptedPrompt &) {
        auto site = claims::computation::computationSiteRules(shared::hospital());
        site.distributionLeavesAmount = true; // a share of one item may be saved alone
        auto w = std::make_shared<claims::computation::dialogs::frmPHICAmountNew>(c, site);
        w->setIdNum(kPharmacyClaim);
        showActive(w.get());
        ui::EntryGrid *g = w->grdPHICAmount;
        const int row = gridRowWith(*g, 2, QStringLiteral("INV001"));
        EXPECT_GT(row, 0);
        constexpr int phic = 8;
        Session s;
        s.keep = kept(w);
        s.enter = [g, row] { enterGridCell(g, row, phic); };
        s.dropEdit = [g, w] { dropFloatingEdit(g, w->txtEntry); };
        s.leave = [] { key(Qt::Key_Return); };
        s.shown = [g, row] { return g->TextMatrix(row, phic); };
        s.save = [w] {
            w->cmdDistribute->setEnabled(false);
            w->cmdSave->setEnabled(true);
            w->cmdSave->click();
        };
        s.value = [&c] { return money(c.scalar("SELECT PHICAmount FROM Medicare..Medic_Compensable WHERE IDNum = ? AND Code = 'INV001'", {kPharmacyClaim})); };
        s.rows = [&c] {
            return rowsText(c, "SELECT Code, PHICAmount, isDistribute FROM Medicare..Medic_Compensable WHERE IDNum = ? ORDER BY Code", {kPharmacyClaim});
        };
        return s;
    };
    return cell;
}

// The manual allocation of the claim's case rate over its laboratory items: Enter stores a row.
Cell manualAllocation()
{
    Cell cell{"Manual Computation", {}, {}};
    cell.keysRefusedUpTo = 100; // digits and one point pass as they are typed, every other key is dropped
    cell.open = [](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<claims::computation::dialogs::frmManualComputation>(c, QStringLiteral("CLERK01"));
        claims::computation::ManualRequest r;
        r.IdNum = kClaim;
        r.PackageID = c.scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?", {kClaim}).toString();
        r.PackageAmount = shared::Money::fromPesos(100000);
        r.PatientType = QStringLiteral("I");
        w->setRequest(r);
        showActive(w.get());
        const int centre = rowWith(w->grdRevenueCenters, 0, QStringLiteral("LB"));
        EXPECT_GE(centre, 0);
        w->grdRevenueCenters->setCurrentCell(centre, 0);
        emit w->grdRevenueCenters->cellClicked(centre, 0);
        ui::EntryGrid *g = w->grdManualAllocation;
        EXPECT_GT(g->Rows(), 1);
        const QString item = g->TextMatrix(1, claims::computation::dialogs::ManualAllocation::ColItem).trimmed();
        Session s;
        s.keep = kept(w);
        constexpr int phic = claims::computation::dialogs::ManualAllocation::ColPhic;
        QLineEdit *box = w->txtPHICAmount;
        s.enter = [g] { enterGridCell(g, 1, phic); };
        s.dropEdit = [g, box] { dropFloatingEdit(g, box); };
        s.leave = [] { key(Qt::Key_Return); };
        s.shown = [g, box] { return box->isVisible() ? box->text() : g->TextMatrix(1, phic); };
        s.value = [&c, item] { return money(c.scalar("SELECT PHICAmount FROM Medicare..tbmedsoa WHERE idnum = ? AND ItemID = ?", {kClaim, item})); };
        s.rows = [&c] { return rowsText(c, "SELECT RevenueID, ItemID, PHICAmount FROM Medicare..tbmedsoa WHERE idnum = ? ORDER BY RevenueID, ItemID", {kClaim}); };
        return s;
    };
    cell.name = QStringLiteral("PHIC Amount");
    return cell;
}

// The package window on the sample's first package, its fees typed over.
Cell packageFee(const char *caption, QLineEdit *frmBuildCaseRate::*box, const char *column)
{
    Cell cell{"Build File Case Rates", QString::fromLatin1(caption), {}};
    cell.keysRefusedUpTo = 100; // a fee box takes digits and one point as they are typed
    cell.open = [box, column](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<frmBuildCaseRate>(c);
        showActive(w.get());
        // The first package the list shows, double-clicked.
        EXPECT_GT(w->flxPackage->rowCount(), 0);
        const QString id = w->flxPackage->item(0, 0)->text().trimmed();
        w->flxPackage->setCurrentCell(0, 1);
        w->flxPackage_DblClick();
        Session s = boxSession(kept(w), (*w).*box, clicks(w->cmdAdd));
        s.told = [w] { return QStringList{w->lblMessage->text()}; };
        s.value = [&c, id, column] {
            return money(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPackage WHERE PackageID = ?").arg(QLatin1String(column)), {id}));
        };
        s.rows = [&c, id] { return rowsText(c, "SELECT Package, MedRoomBoard, PF, Amount FROM Medicare..tbMedPackage WHERE PackageID = ?", {id}); };
        return s;
    };
    return cell;
}

// The ICD/RVS case-rate window on J18.9, edited.
Cell icdAmount(const char *caption, QLineEdit *frmBuildICD::*box, const char *column, bool rate = false)
{
    Cell cell{"ICD/RVS case rates", QString::fromLatin1(caption), {}};
    cell.rate = rate;
    if (rate)
        cell.wholeNumbers();
    cell.open = [box, column, rate](db::Connection &c, ui::ScriptedPrompt &) {
        auto w = std::make_shared<frmBuildICD>(c);
        w->openTerms = [](const QString &, const QString &) {};
        showActive(w.get());
        w->optKey[2]->click(); // Edit
        w->chkByCode->setChecked(true);
        QTest::keyClicks(w->txtSearch, "J18.9");
        w->cmdSearch[0]->click();
        int row = -1;
        for (int r = 0; r < w->flxPackage->rowCount() && row < 0; ++r)
            if (w->flxPackage->item(r, 1)->text().trimmed() == QLatin1String("J18.9"))
                row = r;
        EXPECT_GE(row, 0);
        const QString id = w->flxPackage->item(row, 2)->text().trimmed();
        w->flxPackage->setCurrentCell(row, 1);
        QTest::mouseClick(w->flxPackage->viewport(), Qt::LeftButton, {}, w->flxPackage->visualItemRect(w->flxPackage->item(row, 1)).center());
        Session s = boxSession(kept(w), (*w).*box, clicks(w->cmdTodo[0]));
        s.value = [&c, id, column, rate] {
            const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPackage WHERE PackageID = ?").arg(QLatin1String(column)), {id});
            return rate ? number(v) : money(v);
        };
        s.rows = [&c, id] {
            return rowsText(c, "SELECT Amount, MedRoomBoard, PF, CaseRatePercentage, HCIPercentage, PFPercentage FROM Medicare..tbMedPackage WHERE PackageID = ?", {id});
        };
        return s;
    };
    return cell;
}

// The terms of J18.9, term 1 opened for update.
Cell termCount(const char *caption, QLineEdit *frmCaserateTerms::*box, const char *column)
{
    Cell cell{"Case rate terms", QString::fromLatin1(caption), {}};
    cell.wholeNumbers();
    cell.open = [box, column](db::Connection &c, ui::ScriptedPrompt &prompt) {
        auto w = std::make_shared<frmCaserateTerms>(c);
        w->setCCode(QStringLiteral("J18.9"));
        w->setCaseType(QStringLiteral("ICD"));
        w->validate = [](const QString &) { return true; };
        showActive(w.get());
        w->flxCaseRateTerms->setCurrentCell(rowWith(w->flxCaseRateTerms, 1, QStringLiteral("1")), 1);
        prompt.answer(Prompt::Answer::Yes); // "Do you want to update this Term/Condition?"
        w->flxCaseRateTerms_DblClick();
        Session s = boxSession(kept(w), (*w).*box, clicks(w->cmdAdd));
        s.value = [&c, column] {
            return number(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'J18.9' AND TermNum = 1").arg(QLatin1String(column))));
        };
        s.rows = [&c] { return rowsText(c, "SELECT TermNum, Age, Terms, Hours, Status FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'J18.9' ORDER BY TermNum", {}); };
        return s;
    };
    return cell;
}

// Hospital Information's PCF and beds.
Cell hospitalInformation(int box)
{
    const bool beds = box == admin::frmHospInfo::Beds;
    Cell cell{"Hospital Info", beds ? QStringLiteral("Beds") : QStringLiteral("PCF"), {}};
    if (beds)
        cell.wholeNumbers();
    cell.open = [box, beds](db::Connection &c, ui::ScriptedPrompt &) {
        const HospitalInformation h = openHospitalInformation(c);
        admin::frmHospInfo *w = h.window;
        showActive(w);
        Session s = boxSession(h.keep, w->txtHospInfo[box], clicks(w->cmdSave));
        s.value = [&c, beds] {
            return beds ? db::valueText(c.scalar("SELECT AccreditedBeds FROM Medicare..tbMedHospitalProfile")).trimmed()
                        : money(c.scalar("SELECT PCF FROM Medicare..tbMedHospital"));
        };
        s.rows = [&c] {
            return rowsText(c, "SELECT PCF FROM Medicare..tbMedHospital", {}) + '\n' +
                   rowsText(c, "SELECT AccreditedBeds FROM Medicare..tbMedHospitalProfile", {});
        };
        return s;
    };
    return cell;
}

std::vector<Cell> everyMoneyCell()
{
    using W = frmPayment;
    using B = frmPaymentBatchEntry;
    using L = DoctorPaymentLogic;
    return {
        paymentEntry(0, "Room and Board", &W::txtRoomBoard, "RoomBoardAmt"),
        paymentEntry(1, "Drugs", &W::txtDrugs, "DrugAmt"),
        paymentEntry(2, "Xray/Lab/Others", &W::txtOthers, "OthersAmt"),
        paymentEntry(3, "Operating Room", &W::txtORAmt, "ORAmt"),
        paymentEntry(4, "Tax", &W::txtTax, "Tax"),
        paymentEntry(5, "Payment", &W::txtEntry, "Amount"),
        batchEntry(6, "Room and Board", &B::txtRoomBoard, "RoomBoardAmt"),
        batchEntry(7, "Drugs", &B::txtDrugs, "DrugAmt"),
        batchEntry(8, "Xray/Lab/Others", &B::txtOthers, "OthersAmt"),
        batchEntry(9, "Operating Room", &B::txtORAmt, "ORAmt"),
        batchEntry(10, "Tax", &B::txtTax, "Tax"),
        batchEntry(11, "Payment", &B::txtEntry, "Amount"),
        doctorsPayment("Payment", L::ColPayment, "Payment"),
        doctorsPayment("VAT", L::ColVat, "VAT"),
        doctorsPayment("Taxable PF", L::ColTaxablePF, "TaxablePF"),
        doctorsPayment("Tax Rate", L::ColTaxRate, "TaxRate"),
        doctorsPayment("W/Tax", L::ColWTax, "WTax"),
        doctorsPayment("NET", L::ColNet, "Net"),
        pettyCash(),
        refund("Amount Refunded", &frmPaymentList::txtRefunded, "TotalRefunded"),
        refund("Doctor Refunded", &frmPaymentList::txtDoctorRefunded, "DoctorRefunded"),
        overMedication(false, OverMedication::ColQtyAllowed),
        overMedication(false, OverMedication::ColAmountAllowed),
        overMedication(true, OverMedication::ColQtyAllowed),
        overMedication(true, OverMedication::ColAmountAllowed),
        distribution(),
        manualAllocation(),
        packageFee("Hospital Care Institution Fee", &frmBuildCaseRate::txtHospital, "MedRoomBoard"),
        packageFee("Professional Fee", &frmBuildCaseRate::txtPF, "PF"),
        icdAmount("CaseRate", &frmBuildICD::txtCR, "Amount"),
        icdAmount("Hospital Care Institution Fee", &frmBuildICD::txtHCI, "MedRoomBoard"),
        icdAmount("Professional Fee", &frmBuildICD::txtPF, "PF"),
        icdAmount("CaseRate (%)", &frmBuildICD::txtCRPercentage, "CaseRatePercentage", true),
        icdAmount("Hospital Care Institution F. (%)", &frmBuildICD::txtHCIPercentage, "HCIPercentage", true),
        icdAmount("Professional Fee (%)", &frmBuildICD::txtPFPercentage, "PFPercentage", true),
        termCount("Age", &frmCaserateTerms::txtAge, "Age"),
        termCount("Hours", &frmCaserateTerms::txtHours, "Hours"),
        hospitalInformation(admin::frmHospInfo::PCF),
        hospitalInformation(admin::frmHospInfo::Beds),
    };
}

// What no amount of money can be, as a clerk types or pastes it.
struct Bad {
    const char *what;
    QString text;
    bool typed; // a NUL is no key a clerk can type
};
std::vector<Bad> badForms(const Cell &cell)
{
    std::vector<Bad> out{{"a negative", QStringLiteral("-5"), true},
                         {"an exponent", QStringLiteral("1e5"), true},
                         {"a NUL", QStringLiteral("5") + QChar(0) + QStringLiteral("0"), false},
                         {"an over-long figure", QStringLiteral("10000000000000000"), true}};
    if (cell.rate)
        out.push_back({"a rate above 100", QStringLiteral("2700"), true});
    else if (!cell.quantity)
        out.push_back({"a figure past the centavo", QStringLiteral("12.345"), true});
    return out;
}

// What the keys of an amount box leave of a text: the keys that can continue an amount (digits,
// one point, two decimals), up to the box's length.
QString keysLeave(const QString &text, int length)
{
    QString out;
    for (const QChar ch : text) {
        const qsizetype point = out.indexOf(QLatin1Char('.'));
        const bool continues = ch.isDigit() ? point < 0 || out.size() - point - 1 < 2 : ch == QLatin1Char('.') && point < 0;
        if (continues && out.size() < length)
            out += ch;
    }
    return out;
}

class MoneyCellsTest : public testing_support::SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (IsSkipped())
            return;
        // The claim's compensable items as the slashing screen's close leaves them for the
        // distribution.
        conn().call("Medicare..Medic_AutoComputeCompensable", {kPharmacyClaim, QStringLiteral("CLERK01")});
        gUnpaid = unpaidClaims(conn());
    }
};

// Each bad form typed and pasted into each cell is refused naming it (an amount box refuses the
// keys as they are typed), nothing is stored, and the cell keeps what it held; "１２" typed and
// "３４" pasted are 12 and 34, as shown and as stored.
TEST_P(MoneyCellsTest, EveryMoneyCellRefusesWhatNoAmountCanBeAndReadsAnotherScriptsDigits)
{
    for (const Cell &cell : everyMoneyCell()) {
        SCOPED_TRACE(std::string(cell.window) + ", " + cell.name.toStdString());
        {
            ui::ScriptedPrompt prompt;
            Session s = cell.open(conn(), prompt);
            ASSERT_TRUE(s.keep);
            prompt.clear();
            const QString stored = s.rows();
            for (const Bad &bad : badForms(cell)) {
                for (const Road road : {Road::Typed, Road::Pasted}) {
                    if (road == Road::Typed && !bad.typed)
                        continue;
                    SCOPED_TRACE(std::string(bad.what) + " " + roadName(road));
                    prompt.clear();
                    const QString before = s.shown();
                    s.enter();
                    road == Road::Typed ? typeChars(bad.text) : pasteText(bad.text);
                    if (road == Road::Typed && cell.keysRefusedUpTo > 0) {
                        // Refused key by key: the box holds what its keys took. A key that cannot
                        // continue an amount tells nothing; each digit its length cannot hold is
                        // refused naming the box.
                        EXPECT_EQ(s.shown(), keysLeave(bad.text, cell.keysRefusedUpTo));
                        const qsizetype beyond = std::max<qsizetype>(0, keysLeave(bad.text, 1000).size() - cell.keysRefusedUpTo);
                        EXPECT_EQ(prompt.texts().size(), beyond) << prompt.texts().join('|').toStdString();
                        for (const QString &told : prompt.texts())
                            EXPECT_TRUE(told.startsWith(cell.name + QStringLiteral(" takes at most %1 characters").arg(cell.keysRefusedUpTo))) << told.toStdString();
                        s.enter();
                        pasteText(before.isEmpty() ? QStringLiteral("0") : before);
                        s.dropEdit();
                        continue;
                    }
                    if (prompt.texts().isEmpty())
                        s.leave();
                    if (prompt.texts().isEmpty() && s.save)
                        s.save();
                    QStringList told = prompt.texts();
                    if (s.told)
                        told << s.told();
                    EXPECT_TRUE(told.join('|').contains(cell.name)) << told.join('|').toStdString();
                    s.dropEdit();
                    if (cell.pasteRead || !s.save) // a box read when saved keeps what was pasted
                        EXPECT_EQ(s.shown(), before);
                    EXPECT_EQ(s.rows(), stored);
                }
            }
        }
        // A digit of another script is its ASCII digit, typed or pasted: typed into the cell of a
        // new row, then pasted into the same cell of the row as stored.
        ui::ScriptedPrompt prompt;
        std::optional<Session> s = cell.open(conn(), prompt);
        for (const Road road : {Road::Typed, Road::Pasted}) {
            SCOPED_TRACE(roadName(road));
            if (road == Road::Pasted)
                s = s->again ? s->again(prompt) : cell.open(conn(), prompt);
            ASSERT_TRUE(s->keep);
            prompt.clear();
            QString other;
            for (const QChar ch : road == Road::Typed ? cell.typedDigits : cell.pastedDigits)
                other += QChar(0xFF10 + ch.digitValue()); // fullwidth
            s->prepare();
            s->enter();
            road == Road::Typed ? typeChars(other) : pasteText(other);
            s->leave();
            if (s->save)
                s->save();
            for (const QString &told : prompt.texts())
                EXPECT_FALSE(told.startsWith(cell.name)) << told.toStdString();
            if (cell.valueKept)
                EXPECT_EQ(s->value(), road == Road::Typed ? cell.typedStored : cell.pastedStored)
                    << prompt.texts().join('|').toStdString() << "\n" << s->rows().toStdString() << "\nshown " << s->shown().toStdString();
        }
    }
}

INSTANTIATE_DB_TEST(MoneyCellsTest);

} // namespace
