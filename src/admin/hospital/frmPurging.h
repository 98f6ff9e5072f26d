#pragma once
#include "admin/hospital/PurgingLogic.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace admin {

// "Purging": lists the claims of a purge category and period, tags and untags them, and removes
// tagged claims for good; "&Deleted Rep." prints the period's summary logbook (report 26).
class frmPurging : public QDialog {
    Q_OBJECT
public:
    // `today` is the workstation's date: neither picker goes past it.
    frmPurging(db::Connection &c, const QString &employeeCode, const QDate &today, QWidget *parent = nullptr);

    PurgingLogic &logic() { return logic_; }
    // Shows the logic's list.
    void showRows();
    void cmdSearch_Click();
    void cmdTag_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdReport_Click();
    // Shows report 26 for the period "MM/dd/yyyy" (the report viewer by default).
    std::function<void(const QString &startDate, const QString &endDate)> showReport;

    QComboBox *cmbPurging = nullptr;
    QDateEdit *DTstart = nullptr, *DTend = nullptr;
    QLineEdit *txtName = nullptr;
    QTableWidget *gridPurging = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdTag = nullptr, *cmdDelete = nullptr, *cmdDeleteAll = nullptr, *cmdReport = nullptr,
                *cmdClose = nullptr;

private:
    int row() const;
    PurgingLogic logic_;
};

} // namespace admin
