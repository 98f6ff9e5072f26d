#pragma once
// The sections that the older eras' claim form 2 entry screens share as widgets: the patient
// frame ("&Patient Information") and the member tab (member, admitting membership type,
// transmittal category, employer, payee). Each builds its named controls, shows an EntryData and
// collects it back; a screen adds its own option frames to the patient frame's option row and
// passes what differs as options ("None" or "Self" for the first relationship).
#include "claims/entry/EntryData.h"

#include <QGroupBox>
#include <array>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace claims::entry {

struct PatientFrameOptions {
    QString selfCaption = QStringLiteral("Self"); // the first relationship's caption ("None" on the legacy screen)
};

class PatientFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit PatientFrame(const PatientFrameOptions &options = {}, QWidget *parent = nullptr);

    void show(const EntryData &d);
    void collect(EntryData &d) const;
    // The patient's values copied into the member's empty boxes when "Self" is chosen.
    bool selfChosen() const;

    std::array<QLineEdit *, PatInfo::BoxCount> txtPatInfo;
    QPushButton *cmdFindZip;
    QDateEdit *dtpAdm;
    QDateEdit *dtpDcr;
    QTimeEdit *dpAdmTime;
    QTimeEdit *dpDcrTime;
    QComboBox *cmbType;
    QRadioButton *optPatMale;
    QRadioButton *optPatFemale;
    std::array<QRadioButton *, 4> optRel;
    QGroupBox *fraCondition;
    std::array<QRadioButton *, 2> optCondition;
    QGroupBox *fraCase;
    std::array<QRadioButton *, 4> optCase;
    QRadioButton *optPTBYes;
    QRadioButton *optPTBNo;
    QGroupBox *Frame3;
    QLineEdit *txtDays;
    QGroupBox *fraPayOrService;
    std::array<QRadioButton *, 2> optPS;
    // The row of option frames; a screen appends its own.
    QHBoxLayout *optionRow;

signals:
    // The clerk chose a relationship (the screen copies the patient into the member).
    void relationshipClicked();
};

struct MemberTabOptions {
    bool admittingTypeFrame = true; // "Update Admitting Medicare Type"; hidden on the direct filing screen
};

class MemberTab : public QFrame {
    Q_OBJECT
public:
    explicit MemberTab(const MemberTabOptions &options = {}, QWidget *parent = nullptr);

    void show(const EntryData &d);
    void collect(EntryData &d) const;
    // The member of the number box from the claim object's member look-up; without one the
    // member's boxes are emptied unless the patient is the member.
    void memberLookup(bool patientIsMember);
    void employerLookup();

    QLineEdit *txtMemNumber;
    std::array<QLineEdit *, MemberInfo::BoxCount> txtMember;
    QPushButton *cmdMemberList;
    QPushButton *cmdMemFindZip;
    QDateEdit *dtpBday;
    QGroupBox *fraUpdate;
    QLineEdit *txtMedCode;
    QLineEdit *txtMedDescription;
    QPushButton *cmdHelp;
    QPushButton *cmdUpdateMedicare;
    QGroupBox *fraTrans;
    std::array<QRadioButton *, 3> optOptions;
    QLineEdit *txtEmplrNumber;
    QPushButton *cmdEmployerList;
    QGroupBox *fraPayee;
    std::array<QRadioButton *, 2> optDC;
};

// The entry screens' small builders: a button that is never the default, a titled frame of
// option buttons in a row, a caption whose mnemonic moves to its box.
QPushButton *entryButton(const QString &text, const QString &name);
QGroupBox *optionsFrame(const QString &title, const QString &name, std::initializer_list<QWidget *> items);
QLabel *buddyLabel(const QString &text, QWidget *buddy);

// A zip code box's place: the postal codes' place of the code, empty for an empty code.
void showPlaceOfZip(QLineEdit *zip, QLineEdit *place);

} // namespace claims::entry
