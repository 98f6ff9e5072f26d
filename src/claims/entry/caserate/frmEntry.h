#pragma once
#include "claims/entry/caserate/EntryCaseRateLogic.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class DoctorsPanel;

namespace ui {
class EntryGrid;
}

// The claim form 2 entry screen of the case-rate era ("PhilHealth Data Entry"): one claim, named
// by IdNum. The main window sets IdNum and shows it modally. Loading, checks, saving and printing
// live in EntryCaseRateLogic over the eras' shared steps; this class lays out the controls,
// copies EntryCaseRateData to and from them and runs the screen's rules as the clerk works.
class frmEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmEntry(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmEntry() override;

    // The property has no storage of its own: it is the program's current claim.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    claims::entry::EntryCaseRateLogic &logic() { return *logic_; }
    // The screen's values as the controls hold them now.
    const claims::entry::EntryCaseRateData &data();
    void showData(const claims::entry::EntryCaseRateData &d);

    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void Command4_Click();
    void cmdChkMDR_Click();
    void cmdCharges_Click();
    void cmdUpdateMedicare_Click();
    void cmdCancel_Click();

    bool SkipClosePrompt = false;

    // Patient frame
    QGroupBox *fraPatInfo;
    std::array<QLineEdit *, claims::entry::PatInfo::BoxCount> txtPatInfo;
    QPushButton *cmdFindZip;
    QDateEdit *dtpAdm;
    QDateEdit *dtpDcr;
    QTimeEdit *dpAdmTime;
    QTimeEdit *dpDcrTime;
    QComboBox *cmbType;
    QRadioButton *optPatMale;
    QRadioButton *optPatFemale;
    std::array<QRadioButton *, 4> optRel;
    std::array<QRadioButton *, 2> optCondition;
    QGroupBox *fraCondition;
    QGroupBox *fraCase;
    std::array<QRadioButton *, 4> optCase;
    QRadioButton *optPTBYes;
    QRadioButton *optPTBNo;
    QCheckBox *chkCashMeds;
    QCheckBox *chkFiled;
    QGroupBox *Frame3;
    QLineEdit *txtDays;
    QGroupBox *fraPayOrService;
    std::array<QRadioButton *, 2> optPS;
    // Tabs
    QTabWidget *stMed;
    std::array<QFrame *, claims::entry::EntryPage::Count> frmMain;
    QLineEdit *txtMemNumber;
    std::array<QLineEdit *, claims::entry::MemberInfo::BoxCount> txtMember;
    QPushButton *cmdMemberList;
    QPushButton *cmdMemFindZip;
    QDateEdit *dtpBday;
    QLineEdit *txtMedCode;
    QLineEdit *txtMedDescription;
    QPushButton *cmdHelp;
    QPushButton *cmdUpdateMedicare;
    QGroupBox *fraTrans;
    std::array<QRadioButton *, 3> optOptions;
    QLabel *lblTrackingNumber;
    QLineEdit *txtEmplrNumber;
    QPushButton *cmdEmployerList;
    QGroupBox *fraPayee;
    std::array<QRadioButton *, 2> optDC;
    QLineEdit *txtAdmDx;
    ui::EntryGrid *geDx;
    QLineEdit *txtIllnessCode;
    QLineEdit *txtRVS;
    QPushButton *cmdICDSearch;
    QPushButton *cmdMedDiag;
    ui::EntryGrid *geCharges;
    QLineEdit *txtFooter;
    ui::EntryGrid *geDoctors;
    DoctorsPanel *doctorsPanel;
    QPushButton *Command1;
    // Command bar
    QLabel *lblStatus;
    QComboBox *cmbPackage;
    QPushButton *cmdCharges;
    QPushButton *cmdPrintClaim;
    QPushButton *cmdChkMDR;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    // Print option and clearance remarks
    QGroupBox *fraPrint;
    std::array<QRadioButton *, 2> OptPrint;
    std::array<QRadioButton *, 3> optHemo;
    QCheckBox *chkHideDoctor;
    QCheckBox *chkprintTrackingNumberForm2;
    QPushButton *cmdPrint;
    QPushButton *Command3;
    QGroupBox *fraRemarks;
    std::array<QRadioButton *, claims::entry::ClearanceRemark::Count> optRemarks;
    QPushButton *Command4;
    QPushButton *Command2;
    QFrame *fraWait;
    QCheckBox *chkMaternity;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildPatientFrame();
    QWidget *buildMemberTab();
    QWidget *buildDiagnosisTab();
    QWidget *buildChargesTab();
    QWidget *buildDoctorsTab();
    QWidget *buildCommandBar();
    void connectRules();
    void Form_Load();
    void collect();
    void stMed_Click(int index);
    void geCharges_CellChanged();
    void cmbPackage_Click(int index);
    void selfCopy();
    void memberLookup();
    void employerLookup();
    void zipChanged(QLineEdit *zip, QLineEdit *place);
    void markDays();
    bool readyToWrite();
    void printClaimForm2();

    std::unique_ptr<claims::entry::EntryCaseRateLogic> logic_;
    claims::entry::EntryCaseRateData data_;
    bool loaded_ = false;
    bool loadIncomplete_ = false;
    bool applying_ = false;
    bool skipTabFocus_ = true;
    QString loadedId_;
};
