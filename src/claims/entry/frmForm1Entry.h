#pragma once
#include <optional>
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntrySiteRules.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberRows.h"
#include "platform/ui/ShownRecord.h"

#include <QDialog>
#include <QPointer>

namespace claims::form1 {
struct MemberInfo;
}

class QLineEdit;
class QPushButton;
class QLabel;
class QRadioButton;
class QTabWidget;
class QGroupBox;
class QDateEdit;
class QComboBox;

namespace ui {
class EntryGrid;
class TypedWork;
}

// Claim form 1 ("Form 1 Entry"): the member, employer, relationship, attending doctor and
// confinements in other hospitals of the claim handed over in the session's
// Form1HospNum/Form1IdNum.
class frmForm1Entry : public QDialog {
    Q_OBJECT
public:
    // `site`: what the hospital's site does differently (the default: no site's differences).
    explicit frmForm1Entry(QWidget *parent = nullptr, db::Connection *connection = nullptr, const claims::entry::EntrySiteRules &site = {});
    ~frmForm1Entry() override;

    // The one instance: shown without waiting; shown again while open it only comes forward.
    static frmForm1Entry *showModeless(QWidget *parent = nullptr, const claims::entry::EntrySiteRules &site = {});
    static frmForm1Entry *openInstance();
    // The main window's "PhilHealth Form 1 Entry": hands the selected claim over (empty when no
    // row is selected), logs the opening and shows the form without waiting.
    static frmForm1Entry *openFromMainWindow(const QString &selectedIdNum, QWidget *parent = nullptr);
    // Before the main window closes: when the open form holds changes not saved, asks to save,
    // discard or cancel. False when the program must stay open (cancelled, or the save failed).
    static bool confirmCloseOpenInstance(QWidget *parent = nullptr);
    // Whether the boxes, options and lists differ from what was last loaded or saved.
    bool hasUnsavedChanges() const;

    // Operations of the form.
    void LoadMemberInfo();
    void LoadPatientInfo();
    void loadMemberInformation();
    // The member type's list entry; NON-PHIC for none.
    void showMemberType(int memberType);
    // The values of the member's row and his employer's, as loaded or looked up.
    void showMemberRow(const claims::form1::MemberInfo &m);
    void LoadPatientAttendingDoctor();
    void LoadRelationship();
    // The patient's details into the member's boxes: those still showing another member and the
    // empty ones; a box the clerk typed in keeps his text. Returns the boxes it changed.
    ui::ShownRecord::Emptied LoadMemberFromPatient();
    void ClearForm1Fields();
    void LoadOtherHospitalConfinements();
    void SearchMemberAccount(const QString &memberNumber);
    void SearchPatientList();
    // Lay out the patient's confinement list and the member account list (captions, widths).
    void InitConsultationGrid();
    void initGridMember();
    void LoadMedicareType(const QString &code);
    void LoadAdmMedicareType();
    void UpdateMedicareType(const QString &idNum, const QString &code);
    // The checks of "Save" before the storing: member type, relationship, attending doctor.
    bool checkBeforeSave();
    // Saves claim form 1; false when nothing was saved (the reason shown, except for a refused
    // access code, which its dialog has already told).
    bool SaveForm1();
    // The accreditation check of the doctor in the attending-doctor box.
    void checkDoctorPHICAccreExpiryDate();
    // A code typed into the attending doctor's box over the doctor shown: looked up in the doctors'
    // file (with `pick`, the doctor list searched with it when the file does not hold it), and the
    // doctor found checked as one chosen from the list is. False when no doctor has the code (the
    // clerk told; the boxes keep the doctor shown).
    bool lookUpAttendingDoctor(bool pick);

    // The claim a caller hands over by the write-only GetIDNUM property; the form keeps it only.
    void setGetIDNUM(const QString &idNum) { getIdNum_ = idNum; }
    // Runs a statement that answers MemberSex and selects Female for "F", else Male; an empty
    // answer changes nothing.
    void LoadMemberSex(const QString &sql, const QVariantList &values = {});
    // The earlier arrangement of the other-hospital list, kept by member number alone.
    void LoadOtherHospitalList();
    void SaveOtherInfo();
    void HandleGridEnterKey(int &keyAscii);
    // The grid's text editor: store its text in the current cell; hide it and give the grid the focus.
    void StoreEditorText();
    void HideCellEditor();

    // Handlers reachable from tests and the main window.
    void cmdSearch_Click();
    void cmdCheckMDR_Click();
    void btnRefresh_Click();
    void cmdClose_Click();
    void cmdAttdngDr_Click();
    void cmdDelete_Click();
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void cmdMemberList_Click();
    void cmdEmployerList_Click();
    void cmdMemFindZip_Click();
    void cmdMemberNumber_Click();
    void txtMemNumber_Enter();
    void txtEmplrNumber_Enter();
    void txtMemNumber_Change(const QString &text);
    void txtMedCode_Change(const QString &code);
    void optRelative_Click(int index);
    // Enter in the other-hospital grid's editor with the given text.
    void geList_Enter(const QString &text);

    // Controls.
    QGroupBox *fraSearch = nullptr;
    QLineEdit *TextSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QGroupBox *fraMember = nullptr;
    QLineEdit *txtPatInfo[claims::entry::Form1Patient::Count] = {};
    QLineEdit *txtMember[claims::entry::Form1Member::BoxCount] = {}; // by Form1Member
    QLabel *lblMember[claims::entry::Form1Member::CaptionCount] = {};
    QLineEdit *txtBirthdate = nullptr;
    QLineEdit *txtAge = nullptr;
    QLineEdit *txtPxPIN = nullptr;
    QRadioButton *optRelative[4] = {};
    QTabWidget *SSTab1 = nullptr;
    QGroupBox *fraMemberInfo = nullptr;
    QLineEdit *txtMemNumber = nullptr;
    QDateEdit *dtpBday = nullptr;
    QRadioButton *optPat[2] = {};
    QComboBox *cmbType = nullptr;
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
    QLineEdit *txtMedCode = nullptr;
    QPushButton *cmdHelp = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdUpdateMedicare = nullptr;
    QGroupBox *fraEmployer = nullptr;
    QLineEdit *txtEmplrNumber = nullptr;
    QLineEdit *txtEmpContactNum = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QGroupBox *fraAttending = nullptr;
    QLabel *lblAttdngDoc = nullptr;
    QLineEdit *txtAttdngDrCode = nullptr;
    QPushButton *cmdAttdngDr = nullptr;
    QLineEdit *txtAttdngDr = nullptr;
    QDateEdit *dtpReceived = nullptr;
    // The confinements in other hospitals, typed in the floating boxes txtEntry and txtMBCondate.
    ui::EntryGrid *geList = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtMBCondate = nullptr;
    QPushButton *cmdDelete = nullptr;
    ui::EntryGrid *grdListConsultation = nullptr;
    ui::EntryGrid *grdMemberAccountList = nullptr;
    QLineEdit *txtMemberNumber = nullptr;
    QPushButton *cmdMemberNumber = nullptr;
    QGroupBox *fraWait = nullptr;
    QPushButton *cmdCheckMDR = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *cmdChange = nullptr;
    QPushButton *cmdCal = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void Form_Load();
    // Form_Load, telling the clerk when it stops on a database error (the form then refuses to save).
    void loadShowingErrors();
    // Notes the claim being loaded, so that its save can tell whether another save of the claim
    // came in between.
    void readClaimVersion();
    // How the form writes a change it stores at once (a confinement deleted, the admission's
    // membership type, claim form 1 deleted): a save of claim `idNum` in one transaction,
    // refused with suite::ClaimChangedError when the claim changed elsewhere since the form
    // showed it, counted and noted, so that the form's own Save after it goes through.
    suite::AtOnce storeFor(const QString &idNum);
    // Runs such a change, telling the clerk what failed; a refusal is told and the form shows the
    // claim as stored now. False when nothing was stored.
    bool storeAtOnce(const char *failedText, const std::function<void()> &change);
    // How a look-up was asked for: Enter in the number's box (the focus moves on), the list's
    // pick, or the clerk leaving the box (Tab, a click elsewhere, a save) with a number whose
    // record the form does not show (the focus stays where the clerk put it).
    // A number nobody holds empties the boxes that still show the member (employer) shown before
    // and tells the clerk which (at a save the notice is returned for the save's own message);
    // what the clerk typed stays.
    enum class LookUp { Enter, Picked, Leaving, Saving };
    QString fillMember(const QString &memberNumber, LookUp how);
    QString newMember_; // the number last looked up that nobody had
    QString shownMember_; // the member number whose record the boxes were filled from (or nobody's)
    bool memberIsPatient_ = false; // the member shown was shown as the patient (Self)
    // The member shown (names, address, birth date, sex, his employer) and the employer shown
    // (name, address, contact number), box by box as the load or a look-up showed them.
    ui::ShownRecord memberBoxes_;
    ui::ShownRecord employerBoxes_;
    // The names of the member and the employer as the boxes showed them.
    QString memberShownBefore() const;
    QString employerShownBefore() const;
    QString fillEmployer(const QString &employerNumber, LookUp how);
    // The member's (employer's) number left in its box: looked up unless the form shows its record.
    void memberNumberLeft();
    void employerNumberLeft();
    // Before a save: a number whose record the form does not show is looked up now. False when
    // that changed the boxes: the clerk is told to check them, and the save stops.
    bool boxesShowTheirRecords();
    // Opens the floating box over the current cell again (after the grid moved its cursor).
    void openEditor();
    void geList_KeyDown(int &keyCode);
    void setSaveEnabled(bool enabled) ;
    void showGridRecordset(ui::EntryGrid *grid, const db::Recordset &rs);
    db::Connection &conn();
    // The other-hospital confinements and the member's accounts for the number in the box. Over
    // confinement rows not yet saved it first asks whether to drop them; No keeps them.
    void refillMemberLists(const QString &text);
    // What the form shows, as text, to tell unsaved changes; the confinement rows alone.
    QString stateText() const;
    QString confinementText() const;
    // The form as it is now counts as saved.
    void markSaved();
    // The member's and the patient's numbers read by the member-number reader; false when one is
    // refused (told, naming the box, the focus back in it).
    bool readMemberNumbers();

    // lookUpAttendingDoctor with a database error shown, not thrown on (false).
    bool attendingDoctorLookedUp(bool pick);
    // The code whose doctor the attending doctor's boxes show (as loaded, chosen or looked up).
    QString attendingShown_;
    // The typed number is not complete yet: its lists follow when the clerk leaves the box.
    bool memberListsPending_ = false;
    // Loading or clearing the form: the confinement rows are replaced without asking.
    bool quietRefill_ = false;
    QString savedState_;
    ui::TypedWork *typedWork_ = nullptr;
    QString savedConfinements_;
    // The member's and the patient's PhilHealth numbers as the form was loaded or saved: a number
    // left so is kept as stored; any other is read by the member-number reader.
    QString savedMemberNumber_;
    QString savedPatientPin_;

    db::Connection *conn_;
    const claims::entry::EntrySiteRules site_;
    QString getIdNum_;
    // The last load stopped on a database error: a save would store what was not read as empty.
    bool loadIncomplete_ = false;
    suite::OpenedClaim opened_;           // the claim as the form loaded it (or last stored it)
    suite::MemberRows memberRows_;        // the member's and employer's rows as the form shows them
};
