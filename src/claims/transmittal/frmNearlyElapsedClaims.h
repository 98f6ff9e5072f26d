#pragma once
#include "claims/transmittal/FollowUpReports.h"
#include "claims/transmittal/NearlyElapsedClaimsLogic.h"

#include <QDialog>

class QComboBox;
class QTableWidget;
class QToolButton;

// "Nearly Elapsed Patient": the claims whose filing period is about to end, by membership type,
// with the commands that move one on.
class frmNearlyElapsedClaims : public QDialog {
    Q_OBJECT
public:
    explicit frmNearlyElapsedClaims(db::Connection &c, QWidget *parent = nullptr);

    // Where the commands lead (the opener sets them; tests replace them).
    struct Windows {
        // Opens a claim's entry screen through the claim data entry router.
        std::function<void(const QString &idNum)> dataEntry;
        // The transmittal window; by default says it is not available yet.
        std::function<void()> transmittalReport;
        claims::transmittal::ReportOpener report = claims::transmittal::openInReportWindow;
    } windows;

    void load(); // run by the first show
    claims::transmittal::NearlyElapsedClaimsLogic &logic() { return logic_; }
    QString currentClaim() const;

    QComboBox *cmbType = nullptr;
    QTableWidget *grdElapsed = nullptr;
    QToolButton *cmdDataEntry = nullptr, *cmdPart34 = nullptr, *cmdTransmittal = nullptr, *cmdPrint = nullptr, *cmdExit = nullptr;

    void LoadGrid();
    void dataEntry();
    void printPart34();
    void transmittalReport();
    void printList();

private:
    db::Connection &c_;
    claims::transmittal::NearlyElapsedClaimsLogic logic_;
    bool loaded_ = false;
};
