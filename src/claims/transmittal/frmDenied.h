#pragma once
#include "claims/transmittal/DeniedLogic.h"
#include "claims/transmittal/FollowUpReports.h"

#include <QDialog>
#include <array>
#include <functional>

namespace ui {
class TypedWork;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Denied Claims": the denial details of one claim, and its RTH or denial letter.
class frmDenied : public QDialog {
    Q_OBJECT
public:
    explicit frmDenied(db::Connection &c, QWidget *parent = nullptr);

    QString IdNum, PatientName; // set by the caller before the show
    void load();                // run by the first show
    // The supervisor check (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;
    // The letter viewer: the second report window, code 29.
    claims::transmittal::ReportOpener letter = claims::transmittal::openInSecondReportWindow;

    std::array<QLabel *, 2> lblPatInfo{};
    QLineEdit *dtDenied = nullptr, *dtAppeal = nullptr, *dtApproved = nullptr, *dtDeniedMan = nullptr;
    QLineEdit *txtReasonForDenial = nullptr, *txtReasonDenied = nullptr;
    std::array<QRadioButton *, 2> optLetter{};
    QPushButton *Command1 = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr;

    // Save's steps; true when the details were stored (the window then closes).
    bool save();
    void print();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool checkDate(QLineEdit *box);

    claims::transmittal::DeniedLogic logic_;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr; // the details typed and not saved, asked about on Close
};
