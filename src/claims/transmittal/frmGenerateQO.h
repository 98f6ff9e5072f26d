#pragma once
#include "claims/transmittal/FollowUpReports.h"
#include "claims/transmittal/FollowUpRows.h"
#include "claims/transmittal/GenerateQOLogic.h"

#include <QDialog>

class QDateEdit;
class QProgressBar;
class QPushButton;

// Rebuilds the quality-objective report table for a run of months and prints it (code 51).
class frmGenerateQO : public QDialog {
    Q_OBJECT
public:
    explicit frmGenerateQO(db::Connection &c, QWidget *parent = nullptr);

    claims::transmittal::ReportOpener report = claims::transmittal::openInReportWindow;

    QDateEdit *dtpStartDate = nullptr, *dtpEndDate = nullptr;
    QProgressBar *pb1 = nullptr;
    QPushButton *cmdGenerate = nullptr, *cmdPrint = nullptr, *cmdclose = nullptr;

    void generate();
    void print();

private:
    claims::transmittal::GenerateQOLogic logic_;
};

// "Reason for Quality Objective": two texts handed back to the caller once OK is clicked.
class frmReasonsQualityObj : public QDialog {
    Q_OBJECT
public:
    explicit frmReasonsQualityObj(QWidget *parent = nullptr);
    QString ClericalError() const { return clericalError_; }
    QString AdditionalDocuments() const { return additionalDocuments_; }

    class QPlainTextEdit *txtClericalErrors = nullptr, *txtAdditionalDoc = nullptr;
    QPushButton *cmdOK = nullptr;

private:
    QString clericalError_, additionalDocuments_;
};
