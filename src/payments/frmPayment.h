#pragma once
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>
#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class TypedWork;
}

// "Philhealth Payment Entry": one insurer payment of one claim, new or edited. The payment list
// sets the properties on logic() and passes its reload as reloadList; the window reloads the list
// after each save and closes (site VLQ: stays open for the next payment). A payment typed and not
// saved is asked about before the window closes.
class frmPayment : public QDialog {
    Q_OBJECT
public:
    frmPayment(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent = nullptr);
    ~frmPayment() override;

    payments::PaymentEntryLogic &logic() { return logic_; }
    std::function<void()> reloadList;

    // Fills the window from the properties (runs at the first show; tests call it directly); after
    // a refused save, as PaymentEntryLogic::reload leaves it.
    void LoadInfo(bool afterRefusal = false);

    QLabel *lblName = nullptr;
    QLabel *lblHospNum = nullptr;
    QLabel *lblConfinement = nullptr;
    QLabel *lblMember = nullptr;
    QLabel *lblNumber = nullptr;
    QLabel *lblClaimDate = nullptr;
    QLabel *lblPayment[2] = {};
    QLineEdit *txtPayment = nullptr;
    QPushButton *cmdSearch = nullptr;
    QDateEdit *dtPayment = nullptr;
    QLineEdit *txtRoomBoard = nullptr;
    QLineEdit *txtDrugs = nullptr;
    QLineEdit *txtOthers = nullptr;
    QLineEdit *txtORAmt = nullptr;
    QPushButton *cmdAutoAllocate = nullptr;
    QLineEdit *txtORAmount = nullptr;
    QLineEdit *txtTax = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtGross = nullptr; // "Gross (Payment + Tax)", read only
    QLineEdit *txtAPVNum = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdDoctor = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblSaveShut = nullptr; // why Save is shut (empty while it is open)

    void confirmReceipt(); // Enter in the OR Number box
    void searchReceipt();  // "..."
    void autoAllocate();   // "<<<"
    void save();
    void viewDoctors();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void categoriesEdited();
    void showFigures();
    void showResults();
    void showGross();
    // The tax box, the payment and the receipt balance: after a step that may bring the tax to
    // the doctors' payments under the receipt.
    void showTaxAndResults();
    void showState();
    payments::PaymentEntryLogic logic_;
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QString user_;
    bool loaded_ = false;
    bool showing_ = false;
    // The payment typed and not saved: Close, Escape and the close box ask before dropping it.
    ui::TypedWork *typed_ = nullptr;
};
