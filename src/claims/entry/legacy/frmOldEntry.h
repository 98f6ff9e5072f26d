#pragma once
#include "claims/entry/legacy/EntryLegacyLogic.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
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

// The claim form 2 entry screen of the earliest forms ("Medicare Data Entry"): one claim, named
// by IdNum (the program's current claim). The main window sets IdNum and shows it modally.
// Loading, saving and printing live in EntryLegacyLogic; this class lays out the shared patient
// frame, member sections and print options with the screen's own tabs, copies EntryLegacyData to
// and from them and runs the screen's rules as the clerk works.
class frmOldEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmOldEntry(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmOldEntry() override;

    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Runs the opening sequence when the screen has not been loaded for this claim yet.
    void ensureLoaded();
    claims::entry::EntryLegacyLogic &logic() { return *logic_; }
    // The screen's values as the controls hold them now.
    const claims::entry::EntryLegacyData &data();
    void showData(const claims::entry::EntryLegacyData &d);

    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void cmdCharges_Click();
    void cmdUpdateMedicare_Click();
    void cmdCancel_Click();

    // Closing asks nothing once the claim was saved or a print was started.
    bool CloseWithoutAsking = false;

    claims::entry::EntryPatientFrame *patientFrame;
    std::unique_ptr<claims::entry::EntryMemberSections> memberSections;
    claims::entry::EntryPrintFrame *printFrame;
    QTabWidget *stMed;
    std::array<QFrame *, claims::entry::EntryPage::Count> frmMain;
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
    QLabel *lblStatus;
    QCheckBox *chkMaternity;
    QPushButton *cmdCharges;
    QPushButton *cmdPrintClaim;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildMemberTab();
    QWidget *buildDiagnosisTab();
    QWidget *buildChargesTab();
    QWidget *buildDoctorsTab();
    QWidget *buildCommandBar();
    void connectRules();
    void connectDiagnosisRules();
    void connectMemberRules();
    void Form_Load();
    void collect();
    void stMed_Click(int index);
    void geCharges_CellChanged();
    void geDx_DescribeCode(bool byEnter);
    void reloadDoctors();
    bool readyToWrite();

    std::unique_ptr<claims::entry::EntryLegacyLogic> logic_;
    claims::entry::EntryLegacyData data_;
    bool loaded_ = false;
    bool loadIncomplete_ = false;
    bool applying_ = false;
    bool skipTabFocus_ = true;
    QString loadedId_;
};
