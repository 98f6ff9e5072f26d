#pragma once
// The window-free logic of the three slashing screens: frmSlashing (base), frmSlashingNew
// (department) and frmNewSlashing (late charges). It owns the modes, ACTIVATE, the toggle, the
// searches, Update Charges, IC&D, Save and Recompute of the late-charges screen, and the close
// steps that hand the result back to the opening window through its SlashingHost. The widgets
// only show its state and forward the clerk's actions.
#include "claims/computation/slashing/SlashingHost.h"
#include "claims/computation/slashing/WorkRows.h"
#include "platform/suite/OpenedClaim.h"

#include <QString>
#include <QVector>
#include <functional>

namespace claims::slashing {

enum class Profile { Base, Department, LateCharges };
enum class Mode { Saving, Editing, Viewing };
enum class Mark { None, Check, Cross };

// What the screens need from the rest of the program, given by the opener.
struct SlashingEnvironment {
    QString employeeCode;
    QString initial;
    bool isAllowUpdateSlashingCharges = false;
    // The access-code guard: shows the supervisor dialog with the remarks when the hospital asks
    // for verification; true when the command may go on.
    std::function<bool(const QString &remarks)> validate;
    std::function<QString(const QString &employeeCode)> userName;
    // The allowance dialogs: frmOverMedicationNew (user, claim) and frmOverMedication
    // (department, claim), each writing through the screen's claim as it showed it; the
    // final-diagnosis viewer; the pharmacy charges report (code 60).
    std::function<void(const QString &user, const QString &claim, suite::OpenedClaim *shown)> openAllowancesOfUser;
    std::function<void(const QString &department, const QString &claim, suite::OpenedClaim *shown)> openAllowancesOfDepartment;
    std::function<void(const QString &claim)> openDiagnosis;
    std::function<void(const QString &claim)> printCharges;
};

class SlashingLogic {
public:
    SlashingLogic(Profile profile, db::Connection &connection, SlashingEnvironment environment);

    // --- Properties set by the opener ---
    QString IdNum, PatientType, CaseType, MedType;
    bool NewCircularPatient = false;
    QString Department;     // department screen: "BILLING" or "PHARMA"
    bool Refreshed = false; // department screen: load the department's items afresh
    void setHost(SlashingHost *host) { host_ = host; }
    bool ViewingOnly() const { return isViewingOnly_; }

    // --- Events ---
    void load();
    void activate();
    void toggle(int row);
    void searchCategory(int comboIndex);  // base and department: 0 PHARMACY, 1 OTHERS, 2 OR, 3 ALL
    void searchOption(int optionIndex);   // late charges: 0 All, 1 Room and Board, 2 Drugs, 3 Others, 4 OR
    void updateCharges();
    void showDiagnosis();
    void printCharges();
    void save();      // late charges
    void recompute(); // late charges
    void close();     // the close steps, once per opening (again after a failed save)
    // A write refused because the claim was saved elsewhere since the screen (or its window)
    // opened it tells the clerk with the one "claim changed" message and loads the rows again.

    // --- State the widgets show ---
    Profile profile() const { return profile_; }
    Mode mode() const { return mode_; }
    QString statusText() const;
    QString initial() const { return env_.initial; }
    const QVector<Item> &rows() const { return rows_; }
    Mark mark(int row) const { return marks_.value(row, Mark::None); }
    bool hidden(int row) const { return hidden_.value(row, false); }
    const QVector<Item> &lateRows() const { return late_; }
    QString nonCompensableText() const { return nonCompensable_.format(u"###,##0.00"); }
    QString compensableText() const { return compensable_.format(u"###,##0.00"); }
    shared::Money nonCompensable() const { return nonCompensable_; }
    shared::Money compensable() const { return compensable_; }
    bool isSaved() const { return isSaved_; }
    bool isAwaitingActivation() const { return isAwaitingActivation_; }
    QString slashedDateText() const { return slashedDateText_; }
    QString slashingUser() const { return isViewingOnly_ ? postedUserId_ : env_.employeeCode; }

    struct Controls {
        bool activateVisible = true, activateEnabled = true, activateFrameVisible = true;
        bool searchEnabled = false, gridEnabled = false, closeEnabled = false;
        bool updateVisible = false, printVisible = false, icdVisible = false;
        bool progressVisible = false;
        int progressMax = 1, progressValue = 0;
        // Late-charges screen: the button panel, the late-charges frame and its buttons.
        bool buttonsEnabled = false, lateChargesEnabled = false;
        bool saveEnabled = true, recomputeEnabled = true, updateEnabled = true;
        int searchOption = 0;
    };
    const Controls &controls() const { return controls_; }

    // Called after every change of the rows or the controls.
    std::function<void()> changed;

private:
    // Runs an event's writes; a claim changed elsewhere is told and the screen loaded again.
    void unlessStale(const std::function<void()> &event);
    suite::OpenedClaim &opened();
    void activateRows();
    void toggleRow(int row);
    void saveRows();
    void recomputeRows();
    void updateChargeRows();
    bool isDepartment() const { return profile_ == Profile::Department; }
    bool isLate() const { return profile_ == Profile::LateCharges; }
    claims::slashing::Department department() const;
    void bind(const db::Recordset &rs);
    void loadItems();
    void loadSavedRows();
    void showMarks();
    void hideOtherDepartmentRows();
    void computeTotals();
    bool checkCompensable();
    void runComputation();
    void autoComputation();
    void updateCategoryPHICAmount(const QString &position);
    void retotalHost();
    void prepareProgress(int max);
    void loadLateCharges(const QString &user);
    void notify();
    void closeSteps();

    Profile profile_;
    db::Connection &c_;
    WorkRows work_;
    SlashingEnvironment env_;
    SlashingHost *host_ = nullptr;
    suite::OpenedClaim own_; // the screen's own, when its window shares none
    bool ownAfterRefusal_ = false; // a write through the window's claim was refused: own_ since

    Mode mode_ = Mode::Saving;
    bool isViewingOnly_ = false;
    QString postedUserId_;
    bool hasItems_ = false;
    bool isSaved_ = true;
    bool isAwaitingActivation_ = false;
    bool isUntouched_ = true;
    bool closed_ = false;
    QString slashedDateText_;
    QVector<Item> rows_;
    QVector<Mark> marks_;
    QVector<bool> hidden_;
    QVector<Item> late_;
    shared::Money nonCompensable_, compensable_;
    Controls controls_;
};

} // namespace claims::slashing
