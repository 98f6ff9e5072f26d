#pragma once
#include "payments/PettyCashLogic.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class TypedWork;
}

// "Petty Cash Voucher": the voucher that pays a claim's refund. printVoucher (set by the opener)
// shows the voucher report over logic()'s print values after "Save &Print" has saved.
class frmPettyCash : public QDialog {
    Q_OBJECT
public:
    explicit frmPettyCash(db::Connection &c, QWidget *parent = nullptr);

    payments::PettyCashLogic &logic() { return logic_; }
    std::function<void(const payments::PettyCashLogic &)> printVoucher;

    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLabel *lblPatInfo[3] = {};
    QLineEdit *txtName = nullptr;
    QLineEdit *txtOR = nullptr;
    QLineEdit *txtDateofPayment = nullptr;
    QLineEdit *txtRefund = nullptr;
    QLineEdit *txtPaymentFor = nullptr;
    QPlainTextEdit *txtEntry = nullptr;
    QDateEdit *dtDateNow = nullptr;
    QPushButton *cmdSavePrint = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    void search();
    void LoadList();
    bool save();

private:
    void collect();
    payments::PettyCashLogic logic_;
    ui::TypedWork *typed_ = nullptr;
};
