#pragma once
#include "payments/PaymentStatusLogic.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

// The payment status list by patient: the claims of a period that PhilHealth under-, over- or
// fully paid; the clerk ticks claims and prints each one's payment report (report code 55).
class frmMedPaymentByPatient : public QDialog {
    Q_OBJECT
public:
    frmMedPaymentByPatient(db::Connection &c, QString user, QWidget *parent = nullptr);

    // Set by the opener before the show.
    QString ReportType;
    bool FromReport = false;
    QDate StartDate, EndDate;
    QString MedType;     // 0-based member-type index as text
    QString PatientType; // 0-based patient-type index as text
    bool ViewAll = false;

    // Shows one claim's payment report (tests replace it).
    std::function<void(const QString &idNum)> printClaim;

    payments::PaymentStatusLogic &logic() { return logic_; }

    QPushButton *cmdSearch = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QCheckBox *chkViewAll = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QComboBox *cmbType = nullptr;
    QTableWidget *grdMedPayment = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

    void load(); // runs at the first show; tests call it directly
    void search();
    void tick(int row);
    void print();
    void Grid_Init();

private:
    payments::PaymentStatusLogic logic_;
    bool loaded_ = false;
};
