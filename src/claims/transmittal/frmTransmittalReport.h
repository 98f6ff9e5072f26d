#pragma once
#include "claims/transmittal/TransmittalReport.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace reports {
class frmView;
}

namespace claims::transmittal {

// "Transmittal Report": the clerk stages claims, draws the transmittal number, stamps and
// records the claims and prints the letter. The work is TransmittalReport's; this window shows
// its options and grid and opens the windows it asks for.
class frmTransmittalReport : public QDialog, public TransmittalWindows {
    Q_OBJECT
public:
    explicit frmTransmittalReport(QWidget *parent = nullptr);
    ~frmTransmittalReport() override;

    TransmittalReport &logic() { return *logic_; }

    // TransmittalWindows
    bool validateUser(const QString &remarks) override;
    bool layOutLetter(const reports::ReportRequest &request) override;
    void showLetter() override;
    void showBatchWindow(const BatchRequest &request) override;
    QString askTransmittalNumber() override;
    void showPicker(const PickerRequest &request, PickerHost &host) override;
    void focusAdmNum() override;

    // Shows the logic's state on the controls (signals blocked).
    void refresh();

    QLineEdit *txtAdmNum;
    QPushButton *cmdAdd, *cmdForTransmittal, *cmdDelete, *cmdClear, *cmdGenerate, *cmdGenerateNew, *cmdClose;
    QTableWidget *flexMSHEntry;
    QCheckBox *chkAlphabetically, *chkTransmitted, *chkRefiled, *chkDirect, *chkOutRight, *chkHemo, *chkVoluntary, *chkEClaims;
    std::array<QRadioButton *, 5> OptCancer{};
    QGroupBox *fraPBEF;
    QRadioButton *OptYes, *OptNo, *optNone;
    QFrame *fraTransType;
    std::array<QRadioButton *, 6> optTransType{}; // 1, 2 and 5 are used
    QDateEdit *dpTransDate;
    QGroupBox *fraType;
    QComboBox *cmbType;
    QGroupBox *fraSubtype;
    std::array<QRadioButton *, 3> optOptions{};
    std::array<QRadioButton *, 4> OptCaseType{};
    QFrame *fraQELT;
    std::array<QRadioButton *, 4> optAll{};

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape asks to close; no key hides the PBEF frame.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void act(const std::function<void()> &step);
    void readOptions();

    std::unique_ptr<TransmittalReport> logic_;
    std::unique_ptr<reports::frmView> letter_;
    bool closing_ = false;
};

} // namespace claims::transmittal
