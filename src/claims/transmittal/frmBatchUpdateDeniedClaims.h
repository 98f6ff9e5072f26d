#pragma once
#include "claims/transmittal/BatchUpdateDeniedClaimsLogic.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Batch Update Claims for Denial": lists the unpaid or under-paid claims, and tags every ticked
// one as denied so that its balance is charged to the patient.
class frmBatchUpdateDeniedClaims : public QDialog {
    Q_OBJECT
public:
    frmBatchUpdateDeniedClaims(db::Connection &c, const QString &employeeCode, const QDate &today, QWidget *parent = nullptr);

    claims::transmittal::BatchUpdateDeniedClaimsLogic &logic() { return logic_; }
    QString cutOff() const { return cutOff_; }

    QRadioButton *optUnderPaid[2] = {nullptr, nullptr};
    QComboBox *cmbType = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdBatchUpdate = nullptr, *Command1 = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QTableWidget *grdClaims = nullptr;
    QGroupBox *fraCommands = nullptr, *frmTotal = nullptr;
    QLabel *lblClaim = nullptr, *lblPayment = nullptr, *lblBalance = nullptr, *lblRemaining = nullptr;

    void search();
    void batchUpdate();
    void toggleRow(int row);

private:
    void GetList();
    void showGrid();

    claims::transmittal::BatchUpdateDeniedClaimsLogic logic_;
    QString cutOff_;
};
