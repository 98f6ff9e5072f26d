#pragma once
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Philhealth Payment Entry" by batch: one official receipt applied to many claims. The receipt is
// confirmed first; then each claim is found, allocated and saved in the claim frame, and the list
// shows the claims paid under the receipt with the receipt's totals.
namespace ui {
class TypedWork;
}

class frmPaymentBatchEntry : public QDialog {
    Q_OBJECT
public:
    frmPaymentBatchEntry(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent = nullptr);

    payments::BatchPaymentLogic &logic() { return logic_; }

    // The report viewer, the doctors' dialog and the password checks (tests replace them).
    std::function<void(const QString &reportDate, const QString &receipt)> printReport;
    std::function<bool()> askPassword;

    QLineEdit *txtPayment = nullptr;
    QDateTimeEdit *dtPayment = nullptr;
    QPushButton *cmdOK = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QCheckBox *chkRefunded = nullptr;
    QLabel *lblPatInfo[7] = {};
    QLabel *lblPayment[2] = {};
    QLineEdit *txtORAmount = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtRoomBoard = nullptr;
    QLineEdit *txtDrugs = nullptr;
    QLineEdit *txtOthers = nullptr;
    QLineEdit *txtORAmt = nullptr;
    QLineEdit *txtTax = nullptr;
    QLabel *lblTax = nullptr;
    QLineEdit *txtAPVNum = nullptr;
    QLineEdit *txtOutside = nullptr;
    QPushButton *compute = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel_Update = nullptr;
    QTableWidget *flexMSHList = nullptr;
    QLineEdit *txtTotalAmount = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdDoc = nullptr;
    QPushButton *cmdCancel = nullptr;

    void confirmReceipt(); // "&Ok"
    void search();         // Enter in the search box, the search button
    void autoCompute();    // "Auto-Compute >>>"
    void save();
    void correctRow(int row); // double-click on the list
    void cancelUpdate();      // "&Cancel" of the claim frame
    void print();
    void deleteSelected();
    void viewDoctor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void readBoxes();
    void showList();
    void showClaim();
    void showEntry(bool zeros);
    void showTotals();
    payments::BatchPaymentLogic logic_;
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QString user_;
    bool firstActivation_ = true;
    // The claim's payment typed and not saved (the entry boxes): Close, Escape and the close box
    // ask before dropping it.
    ui::TypedWork *typed_ = nullptr;
};
