#pragma once
#include "claims/transmittal/DeferredClaimsLogic.h"
#include "claims/transmittal/FollowUpRows.h"

#include <QDialog>
#include <functional>

namespace ui {
class TypedWork;
}

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
namespace ui {
class DateBox;
}

// "Returned to Hopital Claims": records that PhilHealth returned a transmitted claim, with the
// date, reasons and remarks; a recorded claim opens with them and "&Update".
class frmDeferredClaims : public QDialog {
    Q_OBJECT
public:
    explicit frmDeferredClaims(db::Connection &c, QWidget *parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &value) { idNum_ = value; }
    void load(); // run by the first show
    // The supervisor check of a save (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;
    claims::transmittal::Today today = claims::transmittal::workstationToday;

    QLabel *lblName = nullptr, *lblIDNum = nullptr, *lblAdmDate = nullptr, *lblDcrDate = nullptr;
    QDateEdit *dtpRTH = nullptr;
    QLineEdit *txtRTHReason = nullptr, *txtRTHRemarks = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

    // Save: the guarded write, then the dialog closes; a return saved at another workstation since
    // the dialog showed the claim is not saved over: the clerk is told what changed and the
    // dialog shows the claim again as stored.
    void save();

private:
    claims::transmittal::DeferredClaimsLogic logic_;
    ui::DateBox *rthDate_ = nullptr; // dtpRTH
    QString idNum_;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr; // the return typed and not saved, asked about on Close
};

// "Returned To Hospital": the returned claims in the claim notice grid.
class frmRTHList : public QDialog {
    Q_OBJECT
public:
    explicit frmRTHList(db::Connection &c, QWidget *parent = nullptr);
    void LoadGrid();
    const QVector<claims::transmittal::ListRow> &rows() const { return rows_; }

    QTableWidget *grdRTH = nullptr;
    QToolButton *cmdExit = nullptr;

private:
    db::Connection &c_;
    QVector<claims::transmittal::ListRow> rows_;
    bool loaded_ = false;
};
