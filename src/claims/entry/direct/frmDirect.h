#pragma once
#include "claims/entry/EntryWindow.h"
#include "claims/entry/direct/DirectEntryLogic.h"

#include <array>
#include <memory>

class QDateEdit;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// The direct filing screen ("Medicare Direct Filing"): claim form 2 of a claim the member files
// himself, with the reason, the TB-DOTS flag and the waivers. The caller sets IdNum (a claim, or
// "NEW" for a new filing; the screen's own, the program's current claim is not touched) and
// shows it modally. The patient frame and member tab are the entry screens' shared sections,
// wired by EntryWindow; loading, storing and printing live in DirectEntryLogic; this class adds the TB-DOTS flag and tab, the waiver tab and options and the
// screen's own grid shapes, and copies DirectEntryData's own values.
class frmDirect : public claims::entry::EntryWindowOf<claims::entry::DirectEntryData, claims::entry::DirectEntryLogic> {
    Q_OBJECT
public:
    explicit frmDirect(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmDirect() override;

    void showData(const claims::entry::DirectEntryData &d) override;
    void cmdSave_Click() override;
    void cmdPrintClaim_Click() override;
    void cmdPrint_Click() override;
    void cmdPrintWaiver_Click();
    void cmdDelete_Click();
    void optWaiver_Click(int index);
    void addTransactionDate();

    // The shared sections under this screen's names.
    claims::entry::EntryPatientFrame *&patient = patientFrame;
    std::unique_ptr<claims::entry::EntryMemberSections> &member = memberSections;
    claims::entry::EntryPrintFrame *&fraPrint = printFrame;
    QRadioButton *optTBDotsYes;
    QRadioButton *optTBDotsNo;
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
    QPushButton *cmdWaiver;
    QGroupBox *fraWaiver;
    std::array<QRadioButton *, 4> optWaiver;
    QPushButton *cmdPrintWaiver;
    QPushButton *cmdClose;

protected:
    void collect() override;
    void layoutGrids() override;
    bool enterKey(QObject *watched) override;

private:
    QWidget *buildDiagnosisTab();
    QWidget *buildTBDotsTab();
    QWidget *buildWaiverTab();
    QWidget *buildCommandBar();
    void connectRules();
    void showWaiverTab();
    void hideTBDotsTab();
    // After a store command: a refused new filing puts the clerk on its number; once `done`, a
    // new filing works on its number. True when the outcome is `done`.
    bool stored(claims::entry::EntryLogic::Outcome outcome, claims::entry::EntryLogic::Outcome done);
};
