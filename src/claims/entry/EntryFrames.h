#pragma once
// The sections every era's claim form 2 entry screen shows alike: the patient frame, the member,
// employer and membership-type sections of the member tab, and the print options. Each builds
// its named controls ("txtPatInfo_3", "fraPrint"), copies its part of EntryData to and from them
// and runs the rules that need nothing of the screen (a zip code filling its place, the age
// arrows). A screen says what it shows differently through the options and places the frames.
#include "claims/entry/EntryData.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/ShownRecord.h"

#include <QGroupBox>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace suite {
class ClaimMember;
}

namespace claims::entry {

// The patient frame "&Patient Information" (objectName "fraPatInfo").
class EntryPatientFrame : public QGroupBox {
public:
    struct Options {
        QString noRelationCaption = QStringLiteral("Self"); // the first relationship option
        bool ownPin = false;        // the patient's own PIN box
        bool birthDate = false;     // the patient's birth date (dpbdate_5)
        bool ageArrows = false;     // the up-down arrows of the age box
        bool typeEditable = false;  // the type combo shows a text of its own ("NON-PHIC")
    };
    explicit EntryPatientFrame(const Options &options, QWidget *parent = nullptr);

    // The patient's values; the birth date is the caller's (only one era keeps it).
    void showValues(const EntryData &d);
    void collectValues(EntryData &d) const;
    // What the load decided: pickers, condition and case enabled, "Cash Meds." shown.
    void showEnables(const EntryData &d);
    // The case type and PTB answer open or shut (shut where the claim's computation holds them),
    // and the note that says which another record holds.
    void showFacts(const EntryData &d);

    std::array<QLineEdit *, PatInfo::BoxCount> txtPatInfo;
    std::array<QLabel *, PatInfo::CaptionCount> lblPatInfo;
    QPushButton *cmdFindZip;
    QDateEdit *dtpAdm;
    QDateEdit *dtpDcr;
    QTimeEdit *dpAdmTime;
    QTimeEdit *dpDcrTime;
    QComboBox *cmbType;
    QCheckBox *chkFiled;
    QGroupBox *Frame3;
    QLineEdit *txtDays;
    QSpinBox *UpDownAge;
    QDateEdit *dpbdate_5;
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
    QGroupBox *fraPayOrService;
    std::array<QRadioButton *, 2> optPS;
    // Which of the claim's facts shown here another record holds (the case type and PTB answer its
    // computation, the dates the admission's or visit's record), shown on such a claim only.
    QLabel *lblFactsFollow;

private:
    void stepAge(int direction);
    Options options_;
    bool applying_ = false;
};

// The member tab's sections: "&Member Information" (fraMember), "&Employer Information"
// (fraEmployer), "Update Admitting Medicare Type" (Frame1), the transmittal category (fraTrans)
// and the payee (fraPayee). The screen places them on its page (placeStandard for the plain
// arrangement) beside whatever else it shows there.
class EntryMemberSections {
public:
    struct Options {
        bool memberSex = false; // the member's sex options and the tracking-number barcode
    };
    explicit EntryMemberSections(const Options &options);

    void showValues(const EntryData &d);
    void collectValues(EntryData &d) const;
    // Member, update and transmittal frames left, employer and payee right.
    void placeStandard(QGridLayout *page);
    // The look-ups of the older forms' screens: a typed (on leaving the box) or picked member
    // number fills the member and the employer; an unknown one empties the member's boxes unless
    // the patient is the member. A typed or picked employer number fills the employer, an unknown
    // one empties it. The "..." of the member's zip code picks one. `loading`: the screen is
    // putting values on, so typed-number rules do not run. The member picker lists the members of
    // the membership type whose code `typeCode` gives; picking none puts the focus back on it.
    void connectLookups(QWidget *window, std::function<bool()> patientIsMember, std::function<bool()> loading,
                        std::function<QString()> typeCode);
    // The member of the number in txtMemNumber, read by suite::memberNumberAsKept: found, his
    // and his employer's boxes are filled (true); unknown, the number shows as it will be stored,
    // the boxes that still show the member shown before are emptied (unless the patient is the
    // member) and named to the clerk, what the clerk typed stays, and the birth date takes the
    // focus. A number picked from the list that is unknown changes nothing.
    bool lookUpMember(bool fromPicker = false);
    void setPatientIsMember(std::function<bool()> patientIsMember) { patientIsMember_ = std::move(patientIsMember); }
    // The numbers the member-number box takes: a text that is none is no new member (the save
    // refuses it), so a look-up of it empties nothing.
    void setMemberNumbers(suite::MemberNumberKinds kinds) { memberNumbers_ = kinds; }
    // The employer of the number in txtEmplrNumber: found, its name and address fill their boxes
    // (true); unknown or empty, the boxes that still show the employer shown before are emptied
    // for the clerk to type, and named.
    bool lookUpEmployer();
    // Whether the number left in its box (Tab, a click elsewhere, a save) is looked up: typed
    // since its last look-up, or a number whose record the claim does not show. Clears the box's
    // typed mark.
    bool memberNumberToLookUp();
    bool employerNumberToLookUp();
    // Before a save: a member or employer number whose record the claim does not show (typed
    // and never looked up) is looked up now. False when that changed what the boxes show: the
    // clerk is told to check them, and which boxes were emptied (`title` the window's), and the
    // save stops.
    bool boxesShowTheirRecords(const QString &title);
    // The boxes show the claim's member and employer as the screen loaded it.
    void noteLoaded();
    // Runs `fill`, which puts values of a record in the member's boxes (the claim's again, the
    // patient's own): each box it changes shows that record.
    void showingMember(const std::function<void()> &fill);
    // The employer boxes show the employer the clerk picked from the list.
    void noteEmployerShown() { employer_.noteShown(); }

    QGroupBox *fraMember;
    QLineEdit *txtMemNumber;
    QLabel *lblMemNum;
    QPushButton *cmdMemberList;
    QPushButton *cmdMemFindZip;
    QDateEdit *dtpBday;
    QLineEdit *txtBday;
    std::array<QLineEdit *, MemberInfo::BoxCount> txtMember;
    std::array<QLabel *, MemberInfo::CaptionCount> lblMember;
    std::array<QRadioButton *, 2> optPat{};
    QLabel *BarCode = nullptr;
    QLabel *lblTrackingNumber;
    QGroupBox *fraEmployer;
    QLineEdit *txtEmplrNumber;
    QPushButton *cmdEmployerList;
    QGroupBox *Frame1;
    QLineEdit *txtMedCode;
    QLineEdit *txtMedDescription;
    QPushButton *cmdHelp;
    QPushButton *cmdUpdateMedicare;
    QGroupBox *fraTrans;
    std::array<QRadioButton *, 3> optOptions;
    QGroupBox *fraPayee;
    std::array<QRadioButton *, 2> optDC;

private:
    bool applying_ = false;
    QString newMember_; // the number last looked up that nobody had
    // The member shown (names, address, birth date, sex, his employer) and the employer shown
    // (name, address), box by box as the claim or a look-up showed them.
    ui::ShownRecord member_;
    ui::ShownRecord employer_;
    bool refuseNewMemberWithoutName(const QString &title);
    // The look-ups; `notice` receives what the clerk is told of boxes emptied (empty: none).
    bool findMember(bool fromPicker, QString &notice);
    bool findEmployer(QString &notice);
    // The names of the member and the employer as the boxes showed them.
    QString memberShownBefore() const;
    QString employerShownBefore() const;
    std::function<bool()> patientIsMember_;
    suite::MemberNumberKinds memberNumbers_ = suite::MemberNumberKinds::PhilHealth;
};

// The print options "Print Option" (objectName "fraPrint"): hidden until "&Print Form 2" shows
// it; "&Print" (cmdPrint) prints, "&Cancel" (Command3) hides it again.
class EntryPrintFrame : public QGroupBox {
public:
    struct Options {
        bool doctorAndSheets = true;     // "Hide Doctor", "w/ Tracking Number" and the sheet options
        bool hideDoctorTristate = false; // "Hide Doctor" may stand grayed
    };
    explicit EntryPrintFrame(const Options &options, QWidget *parent = nullptr);

    void showValues(const EntryData &d);
    void collectValues(EntryData &d) const;

    QCheckBox *chkHideDoctor;
    QCheckBox *chkprintTrackingNumberForm2;
    std::array<QRadioButton *, 3> optHemo;
    std::array<QRadioButton *, 2> OptPrint;
    QPushButton *cmdPrint;
    QPushButton *Command3;
};

} // namespace claims::entry
