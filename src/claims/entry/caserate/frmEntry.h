#pragma once
#include "claims/entry/EntryWindow.h"
#include "claims/entry/caserate/EntryCaseRateLogic.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTimeEdit;

// The claim form 2 entry screen of the case-rate era ("PhilHealth Data Entry"): one claim, named
// by IdNum. The main window sets IdNum and shows it modally. Loading, checks, saving and printing
// live in EntryCaseRateLogic over the eras' shared steps; the shared sections and their wiring are
// EntryWindow's; this class adds the case rate, clearance remarks and E-Claims commands, names
// the shared controls as the screen knows them and copies EntryCaseRateData's own values.
class frmEntry : public claims::entry::EntryWindowOf<claims::entry::EntryCaseRateData, claims::entry::EntryCaseRateLogic> {
    Q_OBJECT
public:
    explicit frmEntry(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmEntry() override;

    void showData(const claims::entry::EntryCaseRateData &d) override;

    void cmdSave_Click() override;
    void cmdPrint_Click() override;
    void Command4_Click();
    void cmdChkMDR_Click();

    // Closing asks nothing once the claim was saved or printed.
    bool &SkipClosePrompt = CloseWithoutAsking;
    // The first tab change after opening moves no focus.
    bool &SkipTabFocus = SkipFirstTabFocus;

    // The shared sections' controls under this screen's names.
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
    QPushButton *cmdNurseDiag;
    // Command bar
    QComboBox *cmbPackage;
    QPushButton *cmdChkMDR;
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
    void collect() override;

private:
    void nameSharedControls();
    QWidget *buildCommandBar();
    void connectRules();
    void cmbPackage_Click(int index);
    void markDays();
    void printClaimForm2();
};
