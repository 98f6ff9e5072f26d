#pragma once
#include "claims/transmittal/TransmittalTBDots.h"
#include "claims/transmittal/TransmittalWindowsBase.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace reports {
class frmView2;
}

namespace claims::transmittal {

// "Transmittal Report for TB-Dots Patient": the TB-DOTS claims of a date, transmitted together
// and printed through the second report window (code 13).
class frmTransmittalTBDots : public QDialog, public LetterWindows {
    Q_OBJECT
public:
    explicit frmTransmittalTBDots(QWidget *parent = nullptr);
    ~frmTransmittalTBDots() override;

    TransmittalTBDots &logic() { return *logic_; }
    bool layOutLetter(const reports::ReportRequest &request) override;
    void showLetter() override;
    void focusAdmNum() override;
    void refresh();

    QLineEdit *txtAdmNum;
    QPushButton *cmdAdd, *cmdDelete, *cmdGenerate, *cmdClose;
    QTableWidget *flexMSHEntry;
    QDateEdit *dpTransDate;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override; // Escape asks as the close box does

private:
    void act(const std::function<void()> &step);
    std::unique_ptr<TransmittalTBDots> logic_;
    std::unique_ptr<reports::frmView2> letter_;
};

} // namespace claims::transmittal
