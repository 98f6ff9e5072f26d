#pragma once
#include "claims/printing/BatchReprint.h"
#include "platform/db/LoadedRows.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

namespace ui {
class TypedWork;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace reports {
struct ReportRequest;
}

// The claim-form dialogs: thin windows over the logic of BatchReprint, ClaimFormDialogs and
// Form2Print. Their reports go to the report window through one seam, so tests run them headless.
namespace claims::printing {

// Shows a request in the report window (modal); true when the report was printed.
using ReportWindow = std::function<bool(const reports::ReportRequest &)>;
ReportWindow &claimFormReportWindow();
void resetClaimFormReportWindow();

// "Form II Printing": one sheet per doctor position of an older claim whose doctors overflow one
// sheet. Each sheet button prints that sheet and the forms that follow it; the dialog stays open.
class frmForm2 : public QDialog {
    Q_OBJECT
public:
    explicit frmForm2(QWidget *parent = nullptr);

    QString IdNum;       // the claim printed throughout
    int FormCount = 0;
    bool Preprinted = false;
    bool HideDoctor = false;

    void Form_Load();
    void cmdPart_Click(int index);

    QCheckBox *chkPrePrinted = nullptr;
    QCheckBox *chkHideDoctor = nullptr;
    std::array<QPushButton *, 4> cmdPart{};
    QPushButton *cmdClose = nullptr;

private:
    bool loaded_ = false;
};

// "Continuous Printing" (computed claims) and "Printing of Part 3 and  4  (Filed Claims)".
class frmContinuousPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmContinuousPrint(BatchReprint::Variant variant, QWidget *parent = nullptr);
    ~frmContinuousPrint() override;

    void cmdSearch_Click();
    void grdPrint_Click(int row);
    void cmdPrint_Click();
    BatchReprint &logic() { return *logic_; }

    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QTableWidget *grdPrint = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

private:
    void Grid_Init();
    std::unique_ptr<BatchReprint> logic_;
};

// "Claim Form 3 Printing": the front or the back of claim form 3 of one claim.
class frmClaimForm3 : public QDialog {
    Q_OBJECT
public:
    explicit frmClaimForm3(QWidget *parent = nullptr);
    QString IdNum, PatientName, DCRDate;

    void Form_Load();
    void cmdPrint_Click(int index);

    std::array<QLabel *, 7> lblHeading{};
    std::array<QPushButton *, 2> cmdPrint{};
    QPushButton *cmdClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// "Foot Notes": the statement of account's footer remark of a claim.
class frmMedSOAFooter : public QDialog {
    Q_OBJECT
public:
    explicit frmMedSOAFooter(QWidget *parent = nullptr);
    QString IdNum;
    QString Footer;
    db::Connection *database = nullptr; // the program's connection when none is given

    // Loads the stored remark into Footer and the box (each time the dialog becomes active).
    void GetLastRemarks();
    // Stores the box's remark and closes. A remark saved at another workstation since the dialog
    // showed the stored one is not saved over: the clerk is told and the dialog shows it.
    void cmdOK_Click();

    QPlainTextEdit *txtFootNotes = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    bool event(QEvent *event) override;

private:
    db::LoadedRows shown_; // the remark as the dialog last showed it
    ui::TypedWork *typed_ = nullptr;
};

// The statement of account's footer as the report window asks for it: shows "Foot Notes" for the
// claim (modal) and answers the remark to print, the stored one when the clerk did not press OK.
QString askSOAFooter(const QString &idNum, QWidget *parent = nullptr);

// "Search Signatory": the claim signature form of one claim, one sheet per three doctor positions.
class frmLoadSignatory : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadSignatory(QWidget *parent = nullptr);
    int ReportType = 0;
    QString TempIDNum, TempPatientName, UserID, HospNumber;

    void cmdSearch_Click();
    void cmdPrint_Click();

    QLineEdit *txtSignatory = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLineEdit *txtAsignatoryCode = nullptr;
    QPushButton *cmdPrint = nullptr;
};

// "Signatory List": picks a signatory into the dialog that opened it.
class frmSignatoryList : public QDialog {
    Q_OBJECT
public:
    explicit frmSignatoryList(frmLoadSignatory *owner, QWidget *parent = nullptr);
    void LoadSignatoryList(const QString &search, const QString &field);
    void cmdSelect_Click();

    QLineEdit *txtSearch = nullptr;
    std::array<QPushButton *, 1> cmdSearch{};
    QTableWidget *flxSignatory = nullptr;
    QPushButton *cmdSelect = nullptr;

private:
    void SetSignatoryGridLayout();
    frmLoadSignatory *owner_;
};

} // namespace claims::printing
