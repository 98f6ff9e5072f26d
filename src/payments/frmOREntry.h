#pragma once
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// "OR Number": asks for one official receipt and prints the summary of the PhilHealth payments
// posted under it (second report window, code 15).
class frmOREntry : public QDialog {
    Q_OBJECT
public:
    explicit frmOREntry(QWidget *parent = nullptr);

    int ReportType = 0; // 1: the payment summary by receipt
    // Shows the report of the receipt: its one number when the cashier's look-up finds it, else
    // the number trimmed (tests replace it).
    std::function<void(const QString &receipt)> printSummary;

    QLineEdit *txtORNumber = nullptr;
    QPushButton *cmdOptions[2] = {};

    void ok();
};
