#pragma once
#include "claims/entry/direct/DirectEntryLogic.h"

#include <QDialog>
#include <array>
#include <memory>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class DoctorsPanel;

namespace ui {
class EntryGrid;
}
namespace claims::entry {
class EntryMemberSections;
class EntryPatientFrame;
class EntryPrintFrame;
}

// The direct filing screen ("Medicare Direct Filing"): claim form 2 of a claim the member files
// himself, with the reason, the TB-DOTS flag and the waivers. The caller sets IdNum (a claim, or
// "NEW" for a new filing) and shows it modally. The patient frame and member tab are the entry
// screens' shared sections; loading, storing and printing live in DirectEntryLogic; this class
// lays out the controls, copies DirectEntryData to and from them and runs the screen's rules.
class frmDirect : public QDialog {
    Q_OBJECT
public:
    explicit frmDirect(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmDirect() override;

    // The screen's own claim (the program's current claim is not touched).
    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &idNum) { idNum_ = idNum; }

    claims::entry::DirectEntryLogic &logic() { return *logic_; }
    const claims::entry::DirectEntryData &data();

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdPrintWaiver_Click();
    void cmdDelete_Click();
    void optWaiver_Click(int index);
    void addTransactionDate();

    // True once the claim was saved or claim form 2 printed: closing asks nothing then.
    bool CloseWithoutAsking = false;

    claims::entry::EntryPatientFrame *patient;
    std::unique_ptr<claims::entry::EntryMemberSections> member;
    QRadioButton *optTBDotsYes;
    QRadioButton *optTBDotsNo;
    QTabWidget *stMed;
    std::array<QFrame *, 4> frmMain;
    QPushButton *cmdMedDiag;
    ui::EntryGrid *geDx;
    QLineEdit *txtAdmDx;
    ui::EntryGrid *geCharges;
    ui::EntryGrid *geDoctors;
    DoctorsPanel *doctorsPanel;
    QPushButton *Command1;
    // Waiver tab
    QLineEdit *txtORNumber;
    std::array<QRadioButton *, 2> optSingle;
    QLineEdit *txtAmount;
    QLabel *lblTransaction;
    QDateEdit *dtTransaction;
    QListWidget *lstTransDates;
    QPushButton *cmdDelete;
    QPlainTextEdit *txtDirectReason;
    QLabel *lblExams;
    QPlainTextEdit *txtExaminations;
    // Command bar and option frames
    QLabel *lblStatus;
    QPushButton *cmdSave;
    QPushButton *cmdPrintClaim;
    QPushButton *cmdWaiver;
    QPushButton *cmdCancel;
    claims::entry::EntryPrintFrame *fraPrint;
    QGroupBox *fraWaiver;
    std::array<QRadioButton *, 4> optWaiver;
    QPushButton *cmdPrintWaiver;
    QPushButton *cmdClose;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildDiagnosisTab();
    QWidget *buildChargesTab();
    QWidget *buildDoctorsTab();
    QWidget *buildTBDotsTab();
    QWidget *buildWaiverTab();
    QWidget *buildCommandBar();
    void connectRules();
    void Form_Load();
    void showData(const claims::entry::DirectEntryData &d);
    void showWaiverTab();
    void collect();
    void stMed_Click(int index);
    void hideTBDotsTab();
    // After a store: a new filing now works on its number.
    void stored();

    std::unique_ptr<claims::entry::DirectEntryLogic> logic_;
    claims::entry::DirectEntryData data_;
    QString idNum_;
    bool loaded_ = false;
    bool loadIncomplete_ = false;
    bool applying_ = false;
    bool skipTabFocus_ = true;
};
