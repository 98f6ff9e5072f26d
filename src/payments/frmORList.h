#pragma once
#include "payments/ORListLogic.h"
#include "payments/PaymentSiteRules.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The payment registers: the receipts (or vouchers) with their claims, and the register or
// refundable report of the current one. Reads only.
class frmORList : public QDialog {
    Q_OBJECT
public:
    frmORList(db::Connection &c, const payments::PaymentSiteRules &site, QWidget *parent = nullptr);

    int DescriptionType = 0;
    int ReportType = 0;
    // Shows the request in its report window (tests replace it).
    std::function<void(const payments::ORListLogic::Request &)> showReport;

    payments::ORListLogic &logic() { return logic_; }

    QCheckBox *chkAll = nullptr;
    QComboBox *cmbType = nullptr;
    QRadioButton *OptByOR = nullptr;
    QRadioButton *optByAPV = nullptr;
    QRadioButton *OptByDate = nullptr;
    QCheckBox *chkDate = nullptr;
    QCheckBox *chkAllOR = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLabel *lblFrom = nullptr;
    QLabel *lblTo = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QGroupBox *fraList = nullptr;
    QTableWidget *flexMSHORList = nullptr;
    QGroupBox *fraOrDetails = nullptr;
    QTableWidget *flexMSHORDetails = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

    void load();     // runs at the first show; tests call it directly
    void generate();

private:
    QString memberTypeNumber() const;
    QString dateText(const QDateEdit *d) const;
    void reload(bool withDates);
    void showList();
    void showDetails();
    void rowEntered(int row);
    payments::ORListLogic logic_;
    payments::PaymentSiteRules site_;
    bool loaded_ = false;
    bool loading_ = false;
};
