#pragma once
#include "claims/transmittal/FollowUpRows.h"
#include "claims/transmittal/PHICReceivedLogic.h"

#include <QDialog>
#include <array>
#include <functional>

namespace ui {
class TypedWork;
}

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

// "PHIC RECEIVED": the date PhilHealth received one claim, or its refiled claim. A save over the
// claim's receipt saved at another workstation since the window showed it is refused naming what
// changed, and the window shows the claim again as stored.
class frmPHICReceived : public QDialog {
    Q_OBJECT
public:
    explicit frmPHICReceived(db::Connection &c, QWidget *parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &value) { idNum_ = value; }
    void load(); // run by the first show
    bool refiled() const { return refiled_; }
    // The supervisor check of a save (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;
    claims::transmittal::Today today = claims::transmittal::workstationToday;

    std::array<QLabel *, 6> lblPatInfo{};
    QDateEdit *dtpDateReceived = nullptr, *dtpRefiledDateReceived = nullptr;
    QFrame *fraRefiled = nullptr; // "REFILED CLAIMS", shown for a refiled claim
    QPushButton *CmdSave = nullptr, *cmdExit = nullptr;

    void save();

private:
    claims::transmittal::PHICReceivedLogic logic_;
    QString idNum_;
    bool refiled_ = false;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr; // the dates typed and not saved, asked about on Close
};
