#pragma once
#include "claims/transmittal/TransmittalByBatch.h"
#include "claims/transmittal/TransmittalWindowsBase.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QButtonGroup;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace claims::transmittal {

// "Transmittal by Batch": the transmittal numbers of a date with their claims; the clerk prints a
// number's letter, excludes claims from it, or gives claims without a number one of the date's
// numbers (the allocation tab).
class frmTransmittalByBatch : public QDialog {
    Q_OBJECT
public:
    frmTransmittalByBatch(const BatchRequest &request, QWidget *parent = nullptr);
    ~frmTransmittalByBatch() override;

    TransmittalByBatch &logic() { return *logic_; }
    void refresh();

    QComboBox *cmbType;
    QDateEdit *dpTransDate;
    std::array<QRadioButton *, 5> OptCancer{};
    std::array<QRadioButton *, 4> optAll{};
    QButtonGroup *programmes = nullptr; // OptCancer: one programme at a time
    QButtonGroup *classes = nullptr;    // optAll: one patient class at a time
    QFrame *fraQELT;
    QCheckBox *chkHemo, *chkVoluntary, *chkEClaims;
    QTabWidget *tabTransmittal;
    QTableWidget *grdBatch, *grdTransmittalList, *grdBatch2, *grdTransmittalList2;
    QPushButton *cmdUpdate, *cmdGenerate, *cmdClose;

private:
    void act(const std::function<void()> &step);
    LetterWindows windows_;
    std::unique_ptr<TransmittalByBatch> logic_;
};

// Shows a transmittal grid in a table widget (hidden columns of width 0).
void showGrid(QTableWidget *table, const TransmittalGrid &grid);

} // namespace claims::transmittal
