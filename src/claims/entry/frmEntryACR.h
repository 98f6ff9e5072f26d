#pragma once
#include "claims/entry/EntryACRData.h"
#include "claims/entry/EntryACRLogic.h"

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
namespace ui {
class DateTimeBox;
}
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;

namespace ui {
class EntryGrid;
}
namespace claims::entry {
class EntryMemberSections;
class EntryPatientFrame;
class EntryPrintFrame;
}

// The claim form 2 entry screen of the current (all-case-rate) era: one claim, named by IdNum.
// The main window sets IdNum and shows it modally, or sets IdNum and calls cmdPrint_Click without
// showing it (the whole load then runs unseen). Loading, checks and saving live in EntryACRLogic;
// this class lays out the controls, copies the claim's values to and from them and runs the
// screen's rules as the clerk works.
class DoctorsPanel;
class frmEntryACR : public QDialog {
    Q_OBJECT
public:
    // `site`: what the hospital's site does differently (the default: no site's differences).
    explicit frmEntryACR(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmEntryACR() override;

    // The property has no storage of its own: it is the program's current claim.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Runs the load sequence when the screen has not been loaded for this claim yet.
    void ensureLoaded();
    bool isLoaded() const { return loaded_; }
    void LoadInfo(const QString &idNum);
    void GetPatientHistory();
    void LoadSaveInfo();
    void LoadConfinementInfo();
    void SaveConfinementInfo();
    static QString GetRelString(const QString &code) { return claims::entry::EntryACRLogic::GetRelString(code); }
    static QString GetCaseString(const QString &code) { return claims::entry::EntryACRLogic::GetCaseString(code); }
    // Operations of the screen that no command runs (see EntryACRLogic).
    void SpreadPackageOverCharges(const QString &packageId);
    void LoadActualClaimAmounts(const QString &idNum);
    shared::Money GetActualChargesTotal(const QString &idNum);
    void LoadCaseRateCodes();
    // Shows claim form 1 of the session's hand-over, modally.
    void ShowClaimForm1Entry();

    // Commands.
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void Command3_Click();
    void cmdChkMDR_Click();
    void cmdCharges_Click();
    void cmdICDSearch_Click();
    void cmdMedDiag_Click();
    void cmdUpdateMedicare_Click();

    claims::entry::EntryACRLogic &logic() { return *logic_; }
    // The screen's values as the controls hold them now (copies the controls first).
    const claims::entry::EntryACRData &data();
    // Puts values on the screen (tests and the load).
    void showData(const claims::entry::EntryACRData &d);

    bool SkipCloseQuestion = false;
    bool RequiredFieldsComplete = true;
    QString MissingFieldName;
    bool FocusToEmployerNumber = false;
    bool FocusToEmployerName = false;
    bool FocusToMemberType = false;
    bool WithICDFromText = false;
    bool SkipTabFocus = true;

    // The shared sections; the members below name their controls.
    claims::entry::EntryPatientFrame *patientFrame;
    std::unique_ptr<claims::entry::EntryMemberSections> memberSections;
    claims::entry::EntryPrintFrame *printFrame;

    // --- Patient frame ----------------------------------------------------------------------
    QGroupBox *fraPatInfo;
    std::array<QLineEdit *, claims::entry::PatInfo::BoxCount> txtPatInfo;
    std::array<QLabel *, claims::entry::PatInfo::CaptionCount> lblPatInfo;
    QPushButton *cmdFindZip;
    QGroupBox *fraCondition;
    std::array<QRadioButton *, 2> optCondition;
    QGroupBox *fraPatSex;
    QRadioButton *optPatMale;
    QRadioButton *optPatFemale;
    QGroupBox *fraRelationship;
    std::array<QRadioButton *, 4> optRel;
    QGroupBox *fraCase;
    std::array<QRadioButton *, 4> optCase;
    QGroupBox *fraPTB;
    QRadioButton *optPTBYes;
    QRadioButton *optPTBNo;
    QCheckBox *chkCashMeds;
    QComboBox *cmbType;
    QCheckBox *chkFiled;
    QGroupBox *Frame3;
    QLineEdit *txtDays;
    QDateEdit *dtpAdm;
    QDateEdit *dtpDcr;
    QTimeEdit *dpAdmTime;
    QTimeEdit *dpDcrTime;
    QSpinBox *UpDownAge;
    QDateEdit *dpbdate_5;
    QGroupBox *fraPayOrService;
    std::array<QRadioButton *, 2> optPS;

    // --- Tabs ---------------------------------------------------------------------------------
    QTabWidget *stMed;
    std::array<QFrame *, claims::entry::EntryPage::Count> frmMain;
    // Member tab
    QGroupBox *FramePBEF;
    QRadioButton *OptYes;
    QRadioButton *OptNo;
    QRadioButton *OptNone;
    QGroupBox *fraEmployer;
    QLineEdit *txtEmplrNumber;
    QPushButton *cmdEmployerList;
    std::array<QLineEdit *, claims::entry::MemberInfo::BoxCount> txtMember;
    std::array<QLabel *, claims::entry::MemberInfo::CaptionCount> lblMember;
    QGroupBox *fraMember;
    QLineEdit *txtMemNumber;
    QLabel *lblMemNum;
    QPushButton *cmdMemberList;
    QPushButton *cmdMemFindZip;
    std::array<QRadioButton *, 2> optPat;
    QGroupBox *fraTrans;
    std::array<QRadioButton *, 3> optOptions;
    QGroupBox *Frame1;
    QLineEdit *txtMedCode;
    QLineEdit *txtMedDescription;
    QPushButton *cmdHelp;
    QPushButton *cmdUpdateMedicare;
    QDateEdit *dtpBday;
    QLineEdit *txtBday;
    QLabel *BarCode;
    QLabel *lblTrackingNumber;
    std::array<QGroupBox *, 2> Frame14;
    std::array<QRadioButton *, 6> optDisposition;
    QLineEdit *txtReferringHCI;
    QLineEdit *txtReferringHCIAddress;
    QLineEdit *txtReferralReason;
    QGroupBox *Frame13;
    std::array<QRadioButton *, 2> optReferred;
    QLineEdit *txtReferredHCIName;
    QLineEdit *txtReferredIHCPAccreCode;
    std::array<QRadioButton *, 2> optAccomodation;
    QGroupBox *fraPayee;
    std::array<QRadioButton *, 2> optDC;
    // Diagnosis tab
    std::array<QGroupBox *, 2> Frame2;
    QLineEdit *txtICDFirst;
    QLineEdit *txtICDSecond;
    QGroupBox *fraAdmDx;
    QLineEdit *txtAdmDx;
    QPushButton *cmdMedDiag;
    QPushButton *cmdICDSearch;
    QLineEdit *txtRVS;
    QLineEdit *txtIllnessCode;
    QLabel *lblRvsFollowsComputation; // under txtRVS: the code is the computation's
    std::array<QGroupBox *, claims::entry::CaseRate::Count> fraDx;
    ui::EntryGrid *geDx;
    ui::EntryGrid *geDx2;
    // Charges tab
    QGroupBox *fraCharges;
    ui::EntryGrid *geCharges;
    QLabel *lblChargesFollowComputation;
    QLabel *lblOutsideCaseRate;
    QGroupBox *Frame19;
    std::array<QCheckBox *, 3> optPaidBy;
    QGroupBox *Frame16;
    QGroupBox *Frame17;
    QGroupBox *Frame18;
    QLineEdit *txtTotalDrugs;
    QLineEdit *txtTotalLab;
    QLineEdit *txtFooter;
    // Doctors tab
    QGroupBox *fraDoctors;
    ui::EntryGrid *geDoctors;
    // The one-row-per-doctor grid, doctor buttons and role menu over geDoctors.
    DoctorsPanel *doctorsPanel = nullptr;
    QLabel *lblfirstPF;
    QLabel *lblSecondPF;
    QLabel *lblPF;
    QLabel *Label20;
    QLabel *Label21;
    QLabel *Label22;
    QGroupBox *Frame20;
    std::array<QCheckBox *, 3> optDocPaidBy;
    QPushButton *Command1;
    // Special considerations
    QFrame *fraSpecial;
    QGroupBox *frmLMP;
    QDateEdit *dpLMP;
    QGroupBox *Frame5;
    std::array<QCheckBox *, 9> chkProcedure;
    std::array<QLineEdit *, 9> txtProcedures;
    QGroupBox *Frame6;
    QLineEdit *txtZBenefit;
    QGroupBox *Frame7;
    std::array<QRadioButton *, 2> optTBDots;
    QLineEdit *txtNTPCardNo;
    QGroupBox *Frame8;
    std::array<QDateEdit *, 5> dpABPackage;
    QGroupBox *Frame9;
    std::array<QCheckBox *, claims::entry::NewbornCare::Count> chkNewbornCP;
    std::array<QRadioButton *, claims::entry::NewbornCare::Count> optNewbornCP;
    QLineEdit *txtFilterCardNo;
    QLineEdit *txtNHSRegCardNo;
    QCheckBox *chkNHSTRightEarP;
    QCheckBox *chkNHSTRightEarR;
    QCheckBox *chkNHSTRightEarNP;
    QCheckBox *chkNHSTLeftEarP;
    QCheckBox *chkNHSTLeftEarR;
    QCheckBox *chkNHSTLeftEarNP;
    QGroupBox *Frame10;
    std::array<QCheckBox *, 9> chkEssentialNBCare;
    QGroupBox *Frame11;
    QLineEdit *txtLaboratoryNumber;
    QGroupBox *Frame15;
    std::array<QDateEdit *, 4> dpMCPPackage;
    QGroupBox *Frame23;
    std::array<QLineEdit *, claims::entry::Cataract::Count> txtCataract;
    std::array<QDateEdit *, claims::entry::CataractExpiry::Count> dtpCataractExpiryDate;
    // Consent
    QGroupBox *Frame24;
    std::array<QRadioButton *, 2> OptConsentSB;
    QLineEdit *txtConsentARName;
    ui::DateTimeBox *dtpConsentDateSigned; // blank while no date is stored or typed
    QGroupBox *Frame25;
    std::array<QRadioButton *, 6> optRepresentativeRel;
    QLineEdit *txtRelationshipDescription;
    QGroupBox *Frame26;
    std::array<QRadioButton *, 3> optResonForSigning;
    QLineEdit *txtReasonforSigning;
    QGroupBox *Frame27;
    std::array<QRadioButton *, 3> optThumbMark;

    // --- Command bar and frames -----------------------------------------------------------------
    QFrame *Frame12;
    QPushButton *cmdPrintClaim;
    QPushButton *cmdChkMDR;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdCharges;
    std::array<QComboBox *, 2> cmbpackage;
    std::array<QComboBox *, 2> cmbPackageID;
    QLabel *lblStatus;
    QGroupBox *fraPrint;
    QCheckBox *chkHideDoctor;
    std::array<QRadioButton *, 3> optHemo;
    std::array<QRadioButton *, 2> OptPrint;
    QCheckBox *chkprintTrackingNumberForm2;
    QPushButton *cmdPrint;
    QPushButton *Command3;
    QFrame *fraWait;
    QCheckBox *chkMaternity;
    QLineEdit *txtPF;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After an incomplete load: tells the clerk and answers true, so nothing is saved or printed.
    bool refuseIncompleteSave();
    // What the save and print commands do first: the loaded claim, both doctor lists in line, the
    // screen's values collected and the first check passed (marked and shown when it fails).
    bool readyToWrite();
    void buildLayout();
    QWidget *buildMemberTab();
    QWidget *buildDiagnosisTab();
    QWidget *buildChargesTab();
    QWidget *buildDoctorsTab();
    QWidget *buildSpecialTab();
    QWidget *buildConsentTab();
    void connectRules();
    void Form_Load();
    void collect();
    void updateEnables();
    void markRed(const QString &objectName);
    void setColour(QWidget *w, bool red);

    // Rules of the clinical sections, the consent and the patient and member fields.
    void chkProcedure_Click(int index);
    void chkNewbornCP_Click();
    void hearingBox_Click(QCheckBox *box);
    void optDisposition_Click();
    void optReferred_Click();
    void optReferred_DblClick();
    void txtReferredIHCPAccreCode_Change();
    void txtReferredHCIName_Change();
    void optTBDots_Click();
    void optTBDots_DblClick();
    void txtNTPCardNo_Change();
    bool totalBoxValidate(QLineEdit *box);
    void optRepresentativeRel_Click(int index);
    void optResonForSigning_Click(int index);
    void txtDays_Change();
    void memberLookup(bool byEnter, bool fromPicker = false);
    void employerLookup();
    void selfCopy();
    // The patient's details into the member's empty boxes (under Self).
    void copyPatientIntoMember();
    void geCharges_CellChanged();
    // The two boxes of purchases and examinations paid outside make row e's actual charge.
    void outsideBoxes_Change();
    // The charges grid after a change of a cell (false) or of the two boxes (true).
    void chargesChanged(bool boxes);
    void geDx_CellKeyPress(int &key);
    void geDx_CellClick();
    void cmbpackage_Change(int k);
    void cmbType_Click();
    void stMed_Click(int index);

    std::unique_ptr<claims::entry::EntryACRLogic> logic_;
    claims::entry::EntryACRData data_;
    bool loaded_ = false;
    // The last load stopped on a database error: saving would write the unread parts back empty.
    bool loadIncomplete_ = false;
    bool applying_ = false;
    QString loadedId_;
    std::array<QButtonGroup *, 16> groups_{};
};
