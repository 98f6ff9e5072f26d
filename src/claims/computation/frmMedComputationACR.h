#pragma once
// The computation windows on one base: a window is a profile (ComputationProfile: its era and
// patient kind) shown over a ComputationLogic, given the site's rules by its opener. The logic
// computes, the window copies its state into the controls and passes the clerk's actions on.
// Callers set IdNum, show the window modally and read SavedEntry afterwards. The current era's
// windows are the in-patient frmMedComputationACR ("Automatic Computation (In-Patient)") and the
// out-patient frmMedComputationOPACR ("Automatic Computation (Out-Patient)").
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationRequests.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace ui {
class EntryGrid;
class TypedWork;
}
namespace claims::computation::fees {
class DoctorsFeeFrame;
}
namespace claims::slashing {
class SlashingScreen;
}

namespace claims::computation {

class ComputationWindow : public QDialog {
    Q_OBJECT
public:
    // A window of a profile (its era and patient kind), given the site's rules by its opener.
    ComputationWindow(const ComputationProfile &profile, const ComputationSiteRules &site, QWidget *parent = nullptr);
    ~ComputationWindow() override;

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &idNum) { idNum_ = idNum; }
    bool SavedEntry() const { return logic_ && logic_->SavedEntry(); }
    QString FirstICDRVS() const { return logic_ ? logic_->FirstICDRVS() : QString(); }
    QString SecondICDRVS() const { return logic_ ? logic_->SecondICDRVS() : QString(); }

    // The opening (the window's load); showing the window runs it once.
    void load();
    ComputationLogic &logic() { return *logic_; }

    // The call points of other issues' dialogs, given by the opener.
    void setDialogs(ComputationDialogs *dialogs);
    void setCaseRatePicker(CaseRatePickerCall picker);
    // Shows a report request (the default opens the report window modally); tests replace it.
    using ReportShower = std::function<void(const reports::ReportRequest &)>;
    void setReportShower(ReportShower shower) { showReport_ = std::move(shower); }
    // Shows a slashing screen the window opened, its properties and host set (the default runs it
    // modally); tests replace it.
    std::function<void(claims::slashing::SlashingScreen &)> showSlashingScreen;
    // The distribution dialog for the claim (the default shows frmPHICAmountNew modally); tests
    // replace it.
    std::function<void(const QString &idNum)> showDistribution;
    // The relative value scale picker: the chosen code and points, nullopt when closed without
    // a choice (the default shows frmRVS); tests replace it.
    std::function<std::optional<std::pair<QString, double>>()> pickRVS;
    // Shows a dialog the window opens over itself for the claim (IC&D, IC&P, MD); the default runs
    // it modally; tests replace it.
    std::function<void(QDialog &)> showDialog;
    // The notice strips' layout (from the confinement questions); the widget shows or hides them.
    void applyLayout(NoticeLayout layout);
    // The layout run: asks the confinement questions and applies their layout, unless the HBPS
    // panel froze the arrangement.
    void Form_Resize();
    // Whether the HBPS button froze the layout; one value per window kind that lasts for the run
    // of the program (the opening does not reset it).
    bool blnShowHBPS() const;
    // Both kinds back to the unfrozen layout, as at the program's start (tests, between cases).
    static void resetHBPS();

    // Controls, named as the window's design names them. The controls of a section the profile
    // does not list (case rates, split grid, credit memo, operation size) stay null.
    std::array<QLabel *, 6> lblPatInfo{};
    QLineEdit *txtDays = nullptr;
    QLineEdit *txtConsumed = nullptr;
    QLineEdit *txtAvailable = nullptr;
    QGroupBox *fraCompute0 = nullptr; // "Case Type"
    QRadioButton *optOrdinary = nullptr, *optIntensive = nullptr, *optCatastrophic = nullptr, *optD = nullptr;
    QComboBox *cmbType = nullptr;
    std::array<QRadioButton *, 2> optPTB{};
    std::array<QRadioButton *, 2> optCataract{};
    QCheckBox *chkMaximize = nullptr;
    QCheckBox *chkLate = nullptr;
    QCheckBox *chkRecompute = nullptr;
    QCheckBox *chkPackage = nullptr; // in-patient
    QCheckBox *chkCM = nullptr;
    QLineEdit *txtCM = nullptr;
    std::array<QLabel *, 2> lblCaseRates{};
    QLabel *lblCR1Code = nullptr, *lblCR2Code = nullptr;
    std::array<QPushButton *, 2> cmdLookPackage{};
    QLabel *lblPackageAmount = nullptr;
    // The older eras' package list (fraCompute(3)): the package names, with the captions "Case
    // Rate" (lblCaseRates[0]) and "Z-Benefit" that turn dark red for the kind of package picked.
    QComboBox *cmbPackage = nullptr;
    QLabel *lblZBenefits = nullptr;
    ui::EntryGrid *geCompute = nullptr;
    ui::EntryGrid *geCaseRate = nullptr;
    ui::EntryGrid *geCompute_Package = nullptr; // in-patient
    QLabel *lblPF = nullptr, *lblfirstPF = nullptr, *lblSecondPF = nullptr;
    QLabel *lblRVS = nullptr, *lblRUV = nullptr; // the doctors frame's
    fees::DoctorsFeeFrame *fraDoctors = nullptr;
    QFrame *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *cmdSave = nullptr, *cmdCancel = nullptr, *cmdPrint34 = nullptr, *cmdTentative = nullptr, *cmdCharges = nullptr;
    QPushButton *cmdMedItems = nullptr, *cmdSlashing = nullptr, *cmdDistribute = nullptr, *cmdRecompute = nullptr, *cmdManual = nullptr;
    QPushButton *cmdsplit = nullptr; // in-patient
    QPushButton *cmdRUV = nullptr;
    // The in-patient window's hidden Edit menu: its items carry F1 to F4 and run their buttons.
    QMenu *mnuEdit = nullptr;
    QPushButton *cmdDetails = nullptr, *cmdDetails1 = nullptr, *cmdlist = nullptr;
    QGroupBox *fraOperation = nullptr; // in-patient, shown at QELT
    QRadioButton *optMinor = nullptr, *optMedium = nullptr, *optMajor = nullptr;
    QGroupBox *fraProcessing = nullptr; // Frame5 / Frame6 "Processing", shown at QELT
    QRadioButton *optFP = nullptr, *optMR = nullptr;
    QGroupBox *fraBenefitsLeft = nullptr;
    ui::EntryGrid *grdBenefits = nullptr;
    // Tools: the calculator, the claim's diagnoses and procedures, the doctors' fee note
    // (in-patient), and the HBPS panel with the ward's medical fees (shown at MYXO, out-patient).
    QPushButton *cmdCalc = nullptr, *cmdDx = nullptr, *cmdOP = nullptr, *cmdMD = nullptr, *cmdHBPS = nullptr;
    QGroupBox *fraHBPS = nullptr; // Frame6 (in-patient) / Frame8 (out-patient)
    QLineEdit *txtHBPS = nullptr;
    // The case-rate name panel: a click on a case-rate name shows it in full; "close" hides it.
    QGroupBox *fraDescription = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdHide = nullptr;
    // The cover boxes over the PhilHealth cells of the category rows while a case rate applies.
    QVector<QLineEdit *> txtHidePackage;

    // Commands.
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdsplit_Click();
    void cmdDistribute_Click();
    void cmdRUV_Click();
    void cmdCalc_Click();
    void cmdHBPS_Click();
    void cmdDx_Click();
    void cmdOP_Click();
    void cmdMD_Click();
    void cmdHide_Click();
    void lblCaseRates_Click(int index);
    // The confinement-history dialog (Details, Confinement History) and the other-hospital list.
    void cmdDetails1_Click();
    void cmdDetails_Click();
    void cmdlist_Click();
    // The benefits grid with what the admission may still claim (days, drugs, X-ray/lab/others);
    // without a row it keeps what it showed. No command shows it.
    void LoadBenefitsAllowed();
    // The window became active (also after each dialog over it closes).
    void Form_Activate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Escape closes (asking first); F1 Part 3 and 4, F2 Save, F3 Close, F4 Slashing, each only
    // while its button is enabled, once per press.
    void keyPressEvent(QKeyEvent *event) override;
    // Whether F1 to F4 (and the Edit menu's items) run a button: while it is enabled, and where
    // the profile says, while it is not hidden.
    bool keyRuns(const QPushButton *button) const;

private:
    void build();
    void showState();
    void gridEdited();
    bool confirmClose(bool logClosing);
    // Whether the window closes without the exit question: after a completed save (or when the
    // activation closes it), and nothing typed since that save.
    bool quietClose() const;
    // The relative-value labels of the doctors frame into the logic, before it stores or prints.
    void syncFees();
    void LoadBenefitsGrid();
    // The benefits list shown or hidden; hidden, the window takes back the height it had before.
    void showBenefitsList(bool shown);
    // A frame the clerk opened made the columns taller: the window grows to show them, as far as
    // the screen lets it (the columns scroll beyond).
    void growToContent();
    void fillBenefitsGrid(const db::Recordset &rs, const QString &format, const QVector<int> &widths);
    void showSplit();
    void layOut();
    void LoadMedicalFees();
    template <class Dialog>
    void showClaimDialog();
    void ShowPackageCovers();
    // The same step as the 2009 windows name it: in-patient ShowPackageBoxes, out-patient
    // ShowPackageOverlay.
    void ShowPackageBoxes() { ShowPackageCovers(); }
    void ShowPackageOverlay() { ShowPackageCovers(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    class FeeAdapter;
    class ScreenDialogs;

    const ComputationProfile &profile_;
    PatientKind kind_;
    const ComputationSiteRules site_;
    QString idNum_;
    std::unique_ptr<ComputationLogic> logic_;
    std::unique_ptr<FeeAdapter> feeAdapter_;
    std::unique_ptr<ScreenDialogs> screenDialogs_;
    ComputationDialogs *dialogs_ = nullptr;
    CaseRatePickerCall picker_;
    ReportShower showReport_;
    bool loaded_ = false;
    bool closeWithoutAsking_ = false;
    // What the window showed at its last completed save: typed work since then is asked about.
    ui::TypedWork *typed_ = nullptr;
    bool closeAfterSave_ = true;
    bool filling_ = false;
    QList<QWidget *> laterOnly_; // controls of the later eras this profile's window keeps hidden
    int heightBeforeBenefits_ = 0;
    QWidget *body_ = nullptr; // the two columns under the tool buttons
    QScrollArea *scroll_ = nullptr;
    bool packageEnabled_ = false; // "&Package": open at FOXT, then to a claim that is not a hospital claim
};

class frmMedComputationACR : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputationACR(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::AllCaseRate, PatientKind::InPatient), site, parent)
    {
    }
};

// The 2009-rate windows: in-patient "Automatic Computation (In-Patient)" (and QELT's emergency-room
// visits, "Automatic Computation (ER-Patient)"), out-patient "Automatic Computation (Out-Patient)".
class frmMedComputationNew : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputationNew(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::Rates2009, PatientKind::InPatient), site, parent)
    {
    }
};

class frmMedComputationOPNew : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputationOPNew(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::Rates2009, PatientKind::OutPatient), site, parent)
    {
    }
};

// The windows of claims admitted before 5 April 2009: in-patient "Automatic Computation
// (In-Patient)", out-patient "Automatic Computation (Out-Patient)".
class frmMedComputation : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputation(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::Pre2009, PatientKind::InPatient), site, parent)
    {
    }
};

class frmMedComputationOP : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputationOP(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::Pre2009, PatientKind::OutPatient), site, parent)
    {
    }
};

class frmMedComputationOPACR : public ComputationWindow {
    Q_OBJECT
public:
    explicit frmMedComputationOPACR(const ComputationSiteRules &site, QWidget *parent = nullptr)
        : ComputationWindow(computationProfile(shared::RatesEra::AllCaseRate, PatientKind::OutPatient), site, parent)
    {
    }
};

} // namespace claims::computation
