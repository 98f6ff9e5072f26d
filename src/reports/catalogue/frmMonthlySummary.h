#pragma once
#include "reports/catalogue/MonthlySummaryLogic.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace reports::catalogue {

// "Summary of Activities for the Month": the month's patients carried over, admitted, discharged
// (NHIP and non-NHIP) and remaining, with the director's name; the clerk may correct the figures
// before printing.
class frmMonthlySummary : public QDialog {
    Q_OBJECT
public:
    frmMonthlySummary(db::Connection &c, const QString &site, const QDate &today, QWidget *parent = nullptr);

    MonthlySummaryLogic &logic() { return logic_; }
    // What runs the print request; the default is runReport on the window's connection.
    std::function<void(const ReportRun &run)> runner;

    QLabel *lblTitle = nullptr, *lblFirst = nullptr, *Label8 = nullptr;
    QDateEdit *dtDate = nullptr;
    QLineEdit *txtPrevMo = nullptr, *txtAdmitted = nullptr, *txtNHIP = nullptr, *txtDischaged = nullptr, *txtTotalDischaged = nullptr,
              *txtRemaining = nullptr, *txtDirector = nullptr;
    QProgressBar *progBar1 = nullptr;
    QPushButton *cmdGenerate = nullptr, *cmdPrint = nullptr, *cmdExit = nullptr;

    void generate();
    void print();

private:
    void take(); // the boxes into the logic
    void display(); // the logic into the boxes
    void focusRefused(); // the focus into the box of a refused figure
    MonthlySummaryLogic logic_;
    bool showing_ = false;
};

} // namespace reports::catalogue
