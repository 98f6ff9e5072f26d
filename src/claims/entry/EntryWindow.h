#pragma once
#include "claims/entry/EntryLogic.h"
#include "shared/DoctorGridLayouts.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class DoctorsPanel;

namespace db {
class Connection;
}
namespace ui {
class EntryGrid;
}

namespace claims::entry {

class EntryMemberSections;
class EntryPatientFrame;
class EntryPrintFrame;

// What every era's claim form 2 entry window does alike, once: the shared patient frame, member
// tab, charges and doctors tabs and print options and the wiring between them; the load on show
// and its order (claim, grid layouts, values, first tab); copying the shared values to and from
// the controls; Enter moving on, names typed in capitals and the type list taken from its list
// only; the diagnosis look-ups and the final diagnosis dialog, the doctor order's rebuild of the
// doctors grid, the print options floating over the window; Escape and the close question; the
// write commands' common steps (an incompletely loaded claim refused, the status text, a claim
// changed elsewhere loaded again), the close after a save and no close question once a print ran.
// Where the eras differ inside these steps the window asks its logic's EntryScreenRules.
//
// A window derives from it, builds its own tabs and command row with the helpers below (its
// differences: grid shapes, extra tabs and particulars, print menu), and supplies its values and
// logic through the pure virtual members. Its constructor ends with finishSetup().
class EntryWindow : public QDialog {
    Q_OBJECT
public:
    ~EntryWindow() override;

    // The claim the window works on: the program's current claim, or the window's own.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Runs the opening sequence when the window has not been loaded for this claim yet.
    void ensureLoaded();

    virtual void cmdSave_Click() = 0;
    // Shows the print options.
    virtual void cmdPrintClaim_Click();
    virtual void cmdPrint_Click() = 0;
    void cmdCharges_Click();
    void cmdUpdateMedicare_Click();
    void cmdCancel_Click() { close(); }

    // True once the claim was saved or printed: closing asks nothing then.
    bool CloseWithoutAsking = false;

    EntryPatientFrame *patientFrame = nullptr;
    std::unique_ptr<EntryMemberSections> memberSections;
    EntryPrintFrame *printFrame = nullptr;
    QTabWidget *stMed = nullptr;
    std::array<QFrame *, EntryPage::Count> frmMain{};
    QLineEdit *txtAdmDx = nullptr;
    ui::EntryGrid *geDx = nullptr;
    QPushButton *cmdMedDiag = nullptr;
    // The illness code and RVS boxes, ICD search and footer remarks: null where a window has none.
    QLineEdit *txtIllnessCode = nullptr;
    QLineEdit *txtRVS = nullptr;
    QLabel *lblRvsFollowsComputation = nullptr; // beside txtRVS: the code is the computation's
    QPushButton *cmdICDSearch = nullptr;
    ui::EntryGrid *geCharges = nullptr;
    QLabel *lblChargesFollowComputation = nullptr;
    QLabel *lblOutsideCaseRate = nullptr;
    QLineEdit *txtFooter = nullptr;
    ui::EntryGrid *geDoctors = nullptr;
    DoctorsPanel *doctorsPanel = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    struct Options {
        QString objectName;
        QString title;
        QString closeQuestion;
        QSize preferredSize{1000, 720};   // the opening size, within the screen
        bool ownClaim = false;            // the window keeps its own claim number (else the program's current claim)
        bool placeAtTop = false;          // each load puts the window at the top of the screen, centred across it
        bool enterLooksUpMember = true;   // Enter in a changed member number looks the member up before moving on
        bool memberCaptionFollowsType = false; // the member number's caption reads the chosen membership type
        bool patientChargesComputed = true; // a changed charges cell may compute the patient column (the totals follow every change)
        int diagnosisRows = 20;           // the diagnosis grid's rows at the least
        QString finalDiagnosisCaption;    // the final diagnosis dialog's caption (empty: the dialog's own)
        bool printOptionsCloseAfterPrint = true; // a print that ran hides the print options
    };
    EntryWindow(const Options &options, QWidget *parent);
    // The program's connection, which the windows' logic works on.
    static db::Connection &connection();

    // --- What the window supplies ----------------------------------------------------------
    virtual EntryData &values() = 0;
    virtual EntryLogic &entryLogic() = 0;
    // Fresh values for IdNum and the logic's load into them (a failure is reported by the caller).
    virtual void readClaim() = 0;
    // The values into the controls (the window's showData).
    virtual void showLoaded() = 0;
    // The controls into values() (collectShared plus the window's own).
    virtual void collect() = 0;
    // The grids' shapes before the values come in: by default the older forms' diagnosis grid of
    // at least Options::diagnosisRows rows, the charges grid and the doctors grid of the panel.
    virtual void layoutGrids();
    // After the load has put everything on the screen.
    virtual void loaded() {}
    // The values as the screen shows them once loaded, kept in values().asLoaded.
    virtual void keepAsLoaded() = 0;
    // A window's own Enter rule for `watched`; true when it took the key.
    virtual bool enterKey(QObject *watched);

    // --- Building ---------------------------------------------------------------------------
    // The root layout with the patient frame on top; the tab control and its pages made.
    void buildFrame(EntryPatientFrame *patient);
    // The tab control and the command row below the patient frame.
    void placeTabsAndCommands(QWidget *commandBar);
    // The member tab: the member sections in their standard places on frmMain[Member].
    QWidget *buildMemberTab();
    // The older forms' diagnosis tab: admission diagnosis, diagnosis grid, codes row with ICD
    // search, the records' diagnosis button (`medDiagCaption`) and `extraButtons`.
    QWidget *buildDiagnosisTab(const QString &medDiagCaption, std::initializer_list<QPushButton *> extraButtons = {});
    // The charges grid, with the footer remarks below it when asked.
    QWidget *buildChargesTab(bool footer);
    // The doctors panel over the fixed grid of `layout`, edited directly, rebuilt from the
    // computation's doctor lines after a new doctor order (reloadDoctors); with the procedures
    // button below it.
    QWidget *buildDoctorsTab(const shared::DoctorGridLayout &layout);
    // The command row's shared controls (lblStatus, cmdPrintClaim, cmdSave, cmdCancel; cmdCharges
    // when asked); the window places them.
    void makeCommandButtons(bool charges);
    // Watch these controls' keys (Enter moves on; the type list is not typed into).
    void watchKeys(std::initializer_list<QWidget *> controls);
    // Connects the shared controls' rules; then finishSetup sizes the window and loads on show.
    void connectSharedRules();
    // `panel` (print options and the like) floats over the window just above `commandBar`, at
    // its right end; given `alignedWith` (a panel floating there), it floats just above that one,
    // with the same left edge and no wider, leaving its buttons in sight. Showing it never makes
    // the window grow past the screen.
    void floatAboveCommands(QWidget *panel, QWidget *commandBar, QWidget *alignedWith = nullptr);
    void finishSetup();

    // --- Values -----------------------------------------------------------------------------
    void showShared(const EntryData &d);
    void collectShared(EntryData &d);

    // --- Commands ---------------------------------------------------------------------------
    // The opening sequence.
    void Form_Load();
    // Before a write: loaded for this claim and complete (else the clerk is told), values collected.
    bool readyToWrite();
    // A write command's common steps: ready, `status` shown while `run` works, a claim changed
    // elsewhere loaded again. Stopped when it did not run.
    EntryLogic::Outcome write(const QString &status, const std::function<EntryLogic::Outcome()> &run);
    // After a save: tells "<text with the claim>" and closes without asking.
    void closeSaved(const QString &text);
    // A claim form 2 print (`run`): from its start closing asks nothing, also a close that comes
    // while it stores and prints (from a viewer's event loop, or Part 3 and 4 closing the screen);
    // once it printed the options close where the window says so. A print that stored nothing
    // (refused, failed) gives the question back, so the clerk's entries are not lost to a close;
    // a claim loaded again asks as any loaded claim does.
    EntryLogic::Outcome printing(const std::function<EntryLogic::Outcome()> &run);
    void stMed_Click(int index);
    void selfCopy();
    // The patient's details into the member's empty boxes (under Self).
    void copyPatientIntoMember();
    void geCharges_CellChanged();
    // A typed code in a diagnosis line without a description takes the code's description (Enter
    // also writes the code upper-cased and trimmed); a described line or unknown code stays.
    // The final diagnosis dialog (under `caption` when given); its answer fills the lines where
    // the era's rules say so.
    void finalDiagnosis(const QString &caption);
    // After the doctor order dialog: the grid, laid out anew, refilled from the computation.
    void reloadDoctors();

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool applying_ = false;
    bool loaded_ = false;
    bool loadIncomplete_ = false;
    // The first tab change after opening moves no focus.
    bool SkipFirstTabFocus = true;
    QString loadedId_;
    QString idNum_;

private:
    Options options_;
};

// An era's window over its values `Data` (an EntryData) and logic `Logic` (an EntryLogic made on
// the program's connection with the site's rules, with a load(Data &)): what every window keeps
// alike of them. The window supplies showData and collect.
template <typename Data, typename Logic>
class EntryWindowOf : public EntryWindow {
public:
    Logic &logic() { return *logic_; }
    // The screen's values as the controls hold them now.
    const Data &data()
    {
        collect();
        return data_;
    }
    virtual void showData(const Data &d) = 0;

protected:
    EntryWindowOf(const Options &options, const EntrySiteRules &site, QWidget *parent)
        : EntryWindow(options, parent), logic_(std::make_unique<Logic>(connection(), site))
    {
    }
    EntryData &values() override { return data_; }
    EntryLogic &entryLogic() override { return *logic_; }
    void readClaim() override
    {
        data_ = Data();
        data_.IdNum = IdNum();
        logic_->load(data_);
    }
    void showLoaded() override { showData(data_); }
    void keepAsLoaded() override
    {
        collect();
        data_.asLoaded.reset();
        data_.asLoaded = std::make_shared<const Data>(data_);
    }

    std::unique_ptr<Logic> logic_;
    Data data_;
};

} // namespace claims::entry
