#pragma once
#include "claims/transmittal/CancellationLogic.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ui {
class TypedWork;
}

// "CANCELLATION OF PHILHEALTH": a double click on a claim asks the reason and OK cancels its form
// 1; a double click on a cancelled claim takes the cancellation back. A reason typed and not yet
// confirmed is asked about before Close, the close box or Escape drop it (Escape in the reason box
// leaves the reason, the window staying open).
class frmCancellation : public QDialog {
    Q_OBJECT
public:
    frmCancellation(db::Connection &c, const claims::transmittal::TransmittalSiteRules &site, const QString &employeeCode, QWidget *parent = nullptr);

    void load(); // run by the first show
    claims::transmittal::CancellationLogic &logic() { return logic_; }

    QCheckBox *ChkHideShow = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdClose = nullptr, *cmdOk = nullptr;
    QTableWidget *grdCancel = nullptr;
    QWidget *pc1 = nullptr; // the remarks panel
    QLineEdit *txtRemarks = nullptr;

    void doubleClick(); // on the current row
    void ok();
    void escapeRemarks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showGrid();
    void searchList();

    claims::transmittal::CancellationLogic logic_;
    bool loaded_ = false;
    int found_ = -1;
    ui::TypedWork *typed_ = nullptr;
};
