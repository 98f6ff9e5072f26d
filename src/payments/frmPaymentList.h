#pragma once
#include "payments/PaymentListLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

// "Payment List": a claim's insurer payments, totals and status, with New, Edit, Delete, the
// denial tag and the refund record. The main window sets IdNum and shows it modally.
class frmPaymentList : public QDialog {
    Q_OBJECT
public:
    frmPaymentList(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent = nullptr);

    QString IdNum;
    payments::PaymentListLogic &logic() { return logic_; }

    void LoadInfo();
    void LoadList();

    QLabel *lblName = nullptr;
    QLabel *lblAdmNum = nullptr;
    QLabel *lblConfinement = nullptr;
    QLabel *lblAccount = nullptr;
    QTableWidget *lstPayments = nullptr;
    QLabel *lblTotalClaim = nullptr;
    QLabel *lblTotalDeduction = nullptr;
    QLabel *lblBalanceCaption = nullptr;
    QLabel *lblBalance = nullptr;
    QLabel *lblPFClaim = nullptr;
    QLabel *lblPFDeduction = nullptr;
    QRadioButton *optStatus[3] = {}; // Over Paid, Fully Paid, Under Paid
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdActivate = nullptr;
    QPushButton *cmdSave = nullptr;
    QCheckBox *chkDenied = nullptr;
    QCheckBox *chkRefunded = nullptr;
    QDateEdit *dtRefund = nullptr;
    QLineEdit *txtVoucher = nullptr;
    QLineEdit *txtDebitMemo = nullptr;
    QLineEdit *txtRefunded = nullptr;
    QLineEdit *txtDoctorRefunded = nullptr;
    QLabel *lblRefunded = nullptr;

    // The payment entry window, opened for New (no row) or for the listed row.
    void openEntry(int row);
    void deleteSelected();
    void saveRefund();

private:
    payments::PaymentListLogic logic_;
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QString user_;
    bool loaded_ = false;
    bool loading_ = false;
};
