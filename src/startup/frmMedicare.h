#pragma once
#include "platform/db/Recordset.h"
#include "startup/CommandAvailability.h"
#include "startup/MainCommands.h"
#include "startup/PatientLists.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;

namespace ui {
class RecordsetModel;
}

namespace startup {

// The main window: five lists of patients and claims, the toolbar and menus switched by tab,
// rights and site, and the notices of returned and nearly elapsed claims. Constructing it runs
// its load; closing it asks first and ends the program.
class frmMedicare : public QMainWindow {
    Q_OBJECT
public:
    // `site`: what the hospital's site does differently (the default: no site's differences).
    explicit frmMedicare(StartupSiteRules site = {}, QWidget *parent = nullptr);
    ~frmMedicare() override;

    // Shows the signed-in user's initials and re-runs the availability of the commands for him
    // (after the lock screen let another user in).
    void refreshUser();

    // The program's current claim.
    QString IdNum() const;
    void setIdNum(const QString &idNum);

    // Indexes of the control arrays. The tab arrays (frmMain, fraList, flexMSHList, fraSearch,
    // txtSearch, cmdSearch) take a ListTab; fraList has one more frame, the confinement list.
    enum ListFrame { ConfinementListFrame = 5 };
    // optAll, optMale, optFemale: the "List by" group of a tab.
    enum SexGroup { SexOfOutPatients = 0, SexOfDischarged = 1, SexOfComputed = 2 };
    // optInOut: the computed list's patient type.
    enum ComputedType { ComputedInPatient = 0, ComputedOutPatient = 1 };
    // optPT: the posted list's patient type.
    enum PostedType { PostedInPatient = 0, PostedOutPatient = 1, PostedDirectFiler = 2 };
    // sbPanel: the status bar's panels (0 unused).
    enum StatusPanel { StatusProgress = 1, StatusUser = 2 };
    // tbButton: the toolbar's buttons (0 unused: no button; 2, 6 and 8 are separators).
    enum ToolbarButton {
        ToolNone = 0,
        ToolManualPosting = 1,
        ToolDataEntry = 3,
        ToolAutomaticComputation = 4,
        ToolFeeUpdate = 5,
        ToolPaymentEntry = 7,
        ToolStatementOfAccounts = 9,
        ToolForm3And4 = 10,
        ToolClaimForm2 = 11,
        ToolTransmittalReport = 12
    };

    // --- Controls ---
    QTabWidget *ssTabMed = nullptr;
    std::array<QWidget *, 5> frmMain{};
    std::array<QGroupBox *, 6> fraList{};
    std::array<QTableView *, 5> flexMSHList{};
    QTableView *flexMSHSubList = nullptr;
    std::array<QGroupBox *, 5> fraSearch{};
    std::array<QLineEdit *, 5> txtSearch{};
    std::array<QPushButton *, 5> cmdSearch{};
    QRadioButton *optCurrent = nullptr;
    QRadioButton *optPast = nullptr;
    std::array<QRadioButton *, 3> optAll{};
    std::array<QRadioButton *, 3> optMale{};
    std::array<QRadioButton *, 3> optFemale{};
    std::array<QRadioButton *, 2> optInOut{};
    std::array<QRadioButton *, 3> optPT{};
    QCheckBox *chkRecent = nullptr;
    QCheckBox *chkWithPayments = nullptr;
    QComboBox *cmbType = nullptr;
    QPushButton *cmdPrintCM = nullptr;
    QStatusBar *sbMedicare = nullptr;
    std::array<QLabel *, 3> sbPanel{}; // panels 1 and 2 (index 0 unused)
    QToolBar *tbMedicare = nullptr;
    std::array<QAction *, 13> tbButton{}; // buttons 1 to 12 (separators count)
    QCheckBox *chkHemo = nullptr;
    QCheckBox *chkRT = nullptr;
    QCheckBox *chkChemo = nullptr;
    // Locks the program (toolbar and Ctrl+L): for every signed-in user, whatever the rights do to
    // the Options menu.
    QAction *actLock = nullptr;
    QToolButton *btnNotification = nullptr;
    QToolButton *btnRTH = nullptr;
    QTimer *timerImg = nullptr;
    QTimer *TimerImg2 = nullptr;
    QTimer *TimerRTH = nullptr;
    QVector<QIcon> imgNotification; // 16 frames
    QVector<QIcon> ImgListRTH;      // 3 frames

    // A menu item (or the item that opens a submenu) by name.
    QAction *menuItem(const QString &name) const { return items_.value(name); }
    QMenu *menu(const QString &name) const { return menus_.value(name); }
    // Whether a menu item is shown (its own flag, whatever its parent menus do).
    bool isMenuItemVisible(const QString &name) const;

    // --- Lists ---
    void LoadLists(int tab);
    void LoadSubReceivableList(const QString &HospNum);
    // A list's rows come painted with their page. These two paint the rows read so far again from
    // the claims' records (after a claim's state changed), without reading the list again.
    void Put_ColorDetails(int tab);
    void CheckIfPapersComplete(int tab);
    QString GetIDNUM() const;
    int optRegistration() const;
    int optSex(int index) const;
    int optPatientType() const;
    ui::RecordsetModel *listModel(int tab) const { return models_[tab]; }
    ui::RecordsetModel *subListModel() const { return subModel_; }
    db::Recordset PatientListRecordset;
    db::Recordset ReceivableRecordset;
    // The filters as the controls hold them.
    ListFilters currentFilters() const;

    // --- Readiness checks ---
    bool CheckAdmDate(const QString &IdNum);
    QString GetPTB(const QString &IdNum);
    bool isTBDotsPatient(const QString &IdNum);

    // --- Commands ---
    void EnableDisableOptions(int tab);
    void toolbarButtonClick(int index);
    void runMenuCommand(const QString &name);
    QString GetSelectedHospNum();
    // The lists' current rows and options as the commands read them (MainCommands.h).
    Selection selection() const;
    // What a command may change on the window: the status text and the pointer.
    CommandHost commandHost();
    // Claim form III and IV, ACR format complete, for the selected row (claim form 2 printing
    // calls it after a print when the hospital asks for parts III and IV on entry).
    void mnuACRFormat_Click();
    // The user-rights gate ("&User Setting"): a supervisor's password at some sites, the user's
    // own right elsewhere, then the user-rights screen.
    void OpenUsers();
    bool autoSearch() const;
    // Replaces the command of a menu item (tests). The windows of other subsystems are reached
    // through MainCommands and the target registry, never through a command set here.
    void setCommand(const QString &item, std::function<void()> command) { commands_.insert(item, std::move(command)); }
    // The items whose command was replaced.
    QStringList replacedCommands() const { return commands_.keys(); }

    // --- Notices ---
    void CheckElapsedClaims();
    void CheckRTHClaims(); // one tick of TimerRTH
    // Whether each notice's button shows on the toolbar.
    bool notificationShown() const;
    bool rthShown() const;
    int notificationPicture() const { return notificationPicture_; }
    int rthPicture() const { return rthPicture_; }

    // The window's own dialogs (the windows of other subsystems open through the target registry).
    struct Windows {
        std::function<void()> printerSetup;
    } windows;
    // Runs after the closing question was answered Yes; ends the program by default.
    std::function<void()> onUnload;
    // Replaces the claim library's lists (tests and benchmarks).
    void setListSource(PatientListSource source) { source_ = std::move(source); }

    // The Claim Form 3 dialog values of the last computed-list row clicked.
    QString cf3IdNum, cf3PatientName, cf3DCRDate;

    // The list event handlers (also what the grids' signals run).
    void listFocus();
    void listClicked();
    void listDoubleClicked();
    void subListFocus();
    void subListClicked();
    void tabChanged(int tab);
    void refreshCommands(int tab); // the commands and menu rights of the tab and its row
    void refreshRowOf(const QString &claim); // after an entry window: the list again, on the claim's row
    void treatmentClicked(Treatment which, bool checked);
    void searchCommand(int index);
    void printCM();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildMenus();
    void buildToolbar();
    QWidget *buildTab(int tab);
    void load();
    void unload();
    void filterChanged(int searchIndex);
    void showAvailabilityForRow(const QString &idNum);
    void paintRows(int tab, const QVector<QColor> &colours);
    QString cell(QTableView *grid, int column) const;
    QStringList membershipTypeNames();
    void notAvailable(const QString &item);
    void setChecksFor(const QString &idNum);
    void syncMenuItem(const QString &item);
    void applyListChange(const ListChange &change);
    void setBusy(bool on);

    const StartupSiteRules site_;
    std::array<ui::RecordsetModel *, 5> models_{};
    ui::RecordsetModel *subModel_ = nullptr;
    QHash<QString, QAction *> items_;
    QHash<QString, QMenu *> menus_;
    QHash<QString, std::function<void()>> commands_;
    PatientListSource source_;
    bool firstTabChange_ = false;
    bool loaded_ = false;
    BlinkCounter notificationBlink_;
    BlinkCounter rthBlink_;
    int notificationPicture_ = 0;
    int rthPicture_ = 0;
    QAction *btnNotificationAction_ = nullptr;
    QAction *btnRTHAction_ = nullptr;
    bool closing_ = false;
    bool busy_ = false;
};

} // namespace startup
