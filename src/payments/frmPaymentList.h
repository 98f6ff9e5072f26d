#pragma once
#include "payments/PaymentListLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>
#include <functional>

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
// denial tag with its details, and the refund record. The main window sets IdNum and shows it
// modally. "Late!" blinks for a claim filed late, "Refunded!" for a refunded one.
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
    QLabel *lblMember = nullptr;
    QLabel *lblNumber = nullptr;
    QLabel *lblClaimDate = nullptr;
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
    QGroupBox *fraDenied = nullptr;  // holds "Enter Details for Denial"; enabled while Denied is ticked
    QPushButton *cmdDenied = nullptr;
    QCheckBox *chkRefunded = nullptr;
    QGroupBox *fraRefund = nullptr;  // the refund date
    QDateEdit *dtRefund = nullptr;
    QGroupBox *fraRefundPanel = nullptr; // the refund panel, hidden until opened
    QLineEdit *txtVoucher = nullptr;
    QLineEdit *txtDebitMemo = nullptr;
    QLineEdit *txtRefunded = nullptr;
    QLineEdit *txtDoctorRefunded = nullptr;
    QPushButton *cmdOk = nullptr;
    QLabel *lblLate = nullptr;
    QLabel *lblRefunded = nullptr;
    QTimer *tmrLate = nullptr;     // flips "Late!" every 500 ms while the claim is late
    QTimer *tmrRefunded = nullptr; // flips "Refunded!" every second while the claim is refunded

    // The payment entry window, opened for New (no row) or for the listed row.
    void openEntry(int row);
    void deleteSelected();
    void saveRefund();
    // The Denied box's click behaviour (the clerk's click, or Refunded unticking it); false when
    // the access code was refused, which stores nothing.
    bool deniedClicked(bool denied);
    // The Refunded box's click behaviour.
    void refundedClicked(bool refunded);
    void activateRefund(); // "&Activate"
    void openRefundPanel();
    // The supervisor password asked before payments are deleted (frmDeletePassword by default);
    // true when accepted.
    std::function<bool()> askPassword;
    // "Enter Details for Denial": the denial details window (frmDenied by default).
    std::function<void(const QString &idNum, const QString &patientName)> openDenialDetails;

private:
    void showStatus();
    payments::PaymentListLogic logic_;
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QString user_;
    bool loaded_ = false;
    bool firstTick_ = true; // while set, ticking Refunded does not open the refund panel
    bool refundedFlag_ = false;
    int statusShown_ = -1;
};
