#pragma once
// The clerk at the payment windows, key by key: the receipt typed (and Enter) or picked with "...",
// the categories typed with Enter in "OR ", the doctors' payments typed in their cells of "View
// Doctor", the batch window's receipt and claim.
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentRecord.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmSearchOR.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedWork.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace payment_clerk {

using payments::Allocation;
using shared::Money;

inline void type(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

inline void typeAllocation(QLineEdit *const boxes[4], const Allocation &a)
{
    const Money amounts[4] = {a.roomBoard, a.drugs, a.others, a.operatingRoom};
    for (int i = 0; i < 4; ++i)
        type(boxes[i], amounts[i].text());
}

// Close of the doctors' payment dialog: payments typed and not saved (a save refused) the clerk
// drops, answering Yes to the question Close asks.
inline void dropTypedPaymentsAndClose(frmDoctorListPatient *dialog)
{
    const auto *typed = dialog->findChild<QObject *>(QStringLiteral("typedWork"), Qt::FindDirectChildrenOnly);
    if (typed && static_cast<const ui::TypedWork *>(typed)->pending())
        if (ui::ScriptedPrompt *prompt = ui::ScriptedPrompt::active())
            prompt->answer(ui::Prompt::Answer::Yes);
    dialog->cmdCancel->click();
}

// "View Doctor" of a payment window: Add Payment, each doctor's payment typed in its cell and
// confirmed with Enter, Save and Close. Answers whether the dialog stored them.
inline bool payDoctors(QPushButton *viewDoctor, const QVector<Money> &payments)
{
    bool stored = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmDoctorListPatient *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->cmdAddPayment->click(); // the first doctor's payment cell opens
        for (int r = 0; r < payments.size(); ++r) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last cell's editor
            if (r > 0) {
                dialog->gridDoctors->setCurrentCell(r, payments::DoctorPaymentLogic::ColPayment);
                dialog->gridDoctors->editItem(dialog->gridDoctors->item(r, payments::DoctorPaymentLogic::ColPayment));
            }
            auto *editor = dialog->gridDoctors->viewport()->findChild<QLineEdit *>();
            if (!editor)
                break;
            type(editor, payments[r].text());
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the cell takes what the editor holds
        }
        dialog->cmdSave->click();
        stored = !dialog->cmdSave->isEnabled();
        dropTypedPaymentsAndClose(dialog);
    });
    viewDoctor->click();
    return stored;
}

// The payment entry: the receipt typed, in small letters, and confirmed with Enter.
inline void typeReceipt(frmPayment &w, const QString &receipt, bool confirm = true)
{
    QTest::keyClicks(w.txtPayment, receipt.toLower());
    if (confirm)
        QTest::keyClick(w.txtPayment, Qt::Key_Return);
}

// "...": the cashier's receipts of the last year listed, the receipt's row double-clicked.
// Answers whether the picker listed it.
inline bool pickReceipt(frmPayment &w, const QString &receipt)
{
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto *picker = qobject_cast<frmSearchOR *>(QApplication::activeModalWidget());
        if (!picker)
            return;
        picker->dpStart->setDate(QDate::currentDate().addYears(-1));
        for (int r = 0; r < picker->grdOR->rowCount(); ++r)
            if (picker->grdOR->item(r, 0) && picker->grdOR->item(r, 0)->text().trimmed() == receipt) {
                listed = true;
                picker->grdOR->setCurrentCell(r, 0);
                picker->lblSelect->click();
                return;
            }
        picker->lblCancel->click();
    });
    w.cmdSearch->click();
    return listed;
}

// The four categories typed, Enter in "OR " (the tax of what is paid under the receipt).
inline void typeHospital(frmPayment &w, const Allocation &a)
{
    QLineEdit *const boxes[4] = {w.txtRoomBoard, w.txtDrugs, w.txtOthers, w.txtORAmt};
    typeAllocation(boxes, a);
    QTest::keyClick(w.txtORAmt, Qt::Key_Return);
}

// The batch window on the receipt: typed, Enter, the receipt and date confirmed.
inline void openBatch(frmPaymentBatchEntry &w, const QString &receipt, ui::ScriptedPrompt &prompt)
{
    QTest::keyClicks(w.txtPayment, receipt.toLower());
    prompt.answer(ui::Prompt::Answer::Yes);
    QTest::keyClick(w.txtPayment, Qt::Key_Return);
}

// The batch window's claim: its number typed in "Adm. #", Enter.
inline void findClaim(frmPaymentBatchEntry &w, const QString &idNum)
{
    QTest::keyClicks(w.txtSearch, idNum);
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
}

} // namespace payment_clerk
