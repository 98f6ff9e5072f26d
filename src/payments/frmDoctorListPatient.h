#pragma once
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>

namespace ui {
class TypedWork;
}

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Doctors List": the claim's doctors with what each was paid under one receipt. The caller sets
// IDNumber, DatePaid and ORNumber on logic() and shows it modally; nothing is read back.
class frmDoctorListPatient : public QDialog {
    Q_OBJECT
public:
    frmDoctorListPatient(db::Connection &c, const payments::PaymentSiteRules &site, QString user, QWidget *parent = nullptr);

    payments::DoctorPaymentLogic &logic() { return logic_; }
    void LoadDoctors();

    QLabel *lblHospPayment = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QGroupBox *fraDoctors = nullptr;
    QTableWidget *gridDoctors = nullptr;
    QDateEdit *dtdate = nullptr;
    QPushButton *cmdAddPayment = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    void addPayment();
    void save();
    // Enter on an edited cell: the cell's rule runs and the row is shown again.
    void confirmCell(int row, int column, const QString &text);

private:
    void showRow(int row);
    payments::DoctorPaymentLogic logic_;
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QString user_;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr; // the payments typed and not saved, asked about on Close
    bool filling_ = false;
};
