#pragma once
#include "payments/ReasonLogic.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "@@@@ REASON FOR UNDERPAYMENT @@@@": the underpayment letter of one claim, from a template,
// saved with the claim and printed (report code 23). The main window sets IdNum.
class frmReason : public QDialog {
    Q_OBJECT
public:
    frmReason(db::Connection &c, QString user, QWidget *parent = nullptr);

    QString IdNum;
    payments::ReasonLogic &logic() { return logic_; }
    // Shows the saved letter (report code 23); by default the report window.
    std::function<void(const QString &idNum)> printLetter;

    void LoadInfo();
    void printAndSave();

    QLabel *lblName = nullptr;
    QLabel *lblAdmNum = nullptr;
    QLabel *lblConfinement = nullptr;
    QLabel *lblMember = nullptr;
    QLabel *lblNumber = nullptr;
    QLabel *lblClaimDate = nullptr;
    QLabel *lblTotalClaim = nullptr;
    QLabel *lblTotalPayments = nullptr;
    QLabel *lblBalanceCaption = nullptr;
    QLabel *lblBalance = nullptr;
    QRadioButton *optStatus[3] = {}; // Over Paid, Fully Paid, Under Paid
    QComboBox *cboFormat = nullptr;
    QPushButton *cmdSaveFormat = nullptr;
    QPlainTextEdit *MAGTextEditor = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    payments::ReasonLogic logic_;
    db::Connection &c_;
    bool loaded_ = false;
};
