#pragma once
#include "startup/StartupSiteRules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

// The commands of the main window's menus and toolbar as logic without a window: the window
// hands over a snapshot of its lists (the tab showing, the current row of each list, the
// options) and the command takes its claim, makes its checks, shows its messages, writes its log
// rows and sends its request to a target (Targets.h). What the window itself must change (the
// status text, the pointer, a list row after a saved computation) comes back through the host
// and the result.
namespace startup {

// The lists as the commands address them: the five tabs' lists and the confinement sub-list.
enum CommandList { ListConfined = 0, ListOutPatients = 1, ListDischarged = 2, ListComputed = 3, ListPosted = 4, ListConfinements = 5 };

struct Selection {
    int tab = 0;
    std::array<QStringList, 6> row;  // the cells of each list's current row, as the grid holds them
    std::array<int, 6> rows{};       // the rows each list holds (an empty list holds one empty row)
    bool inPatientOption = true;     // optInOut(0) "I.P."
    bool outPatientOption = false;   // optInOut(1) "O.P"
    bool directFilerOption = false;  // optPT(2) "Direct Filer"

    QString cell(int list, int column) const { return row[list].value(column); }
    // The list that holds the claim on the showing tab (the confinement sub-list on tab 2).
    int claimList() const;
    // The claim of the showing tab's current row (the main window's GetIDNUM), untrimmed.
    QString tabClaim() const;
    // The same, empty on the posted tab.
    QString tabClaimWithoutPosted() const;
    // Column 0 (the patient's name) of the row tabClaim reads.
    QString tabName() const;
};

// What a command changes on the window.
struct CommandHost {
    QWidget *parent = nullptr;
    std::function<void(const QString &text)> setStatus; // the first panel of the status bar
    std::function<void(bool on)> setBusy;               // the hourglass
    StartupSiteRules site;                              // what the hospital's site does differently
    void status(const QString &text) const
    {
        if (setStatus)
            setStatus(text);
    }
    void busy(bool on) const
    {
        if (setBusy)
            setBusy(on);
    }
};

// A list row to take out after a saved computation.
struct ListChange {
    enum Action { None, RemoveRow, Clear };
    int list = -1;
    Action action = None;
};
// A list holding `rows` rows (an empty list holds one empty row): more than one loses the
// current row; one is cleared back to a single empty row.
ListChange::Action listActionAfterSave(int rows);

class MainCommands {
public:
    // Runs the command of a menu item by name ("PrintStatementOfAccounts" for toolbar button 9).
    // False when the item has no command here (the window's own items: refresh, auto search,
    // lock, printer setup; items without a command).
    static bool run(const QString &item, const Selection &selection, const CommandHost &host, ListChange *change = nullptr);
    // Whether run knows the item.
    static bool handles(const QString &item);

    // --- Window table and selected-row commands ---
    static bool windowCommand(const QString &item, const CommandHost &host);
    static void DirectFiling(const Selection &s, const CommandHost &host);
    static void Form1Entry(const Selection &s, const CommandHost &host);
    static void MaternityEntry(const Selection &s, const CommandHost &host);
    static void Slashing(const Selection &s, const CommandHost &host);
    static void IndividualTagging(const Selection &s, const CommandHost &host);
    static void ReturnedClaims(const Selection &s, const CommandHost &host);
    static void PaymentEntry(const Selection &s, const CommandHost &host);
    static void ReasonForUnderpayment(const Selection &s, const CommandHost &host);
    static void Ledger(const QString &item, const Selection &s, const CommandHost &host);
    static void CF4Entry(const Selection &s, const CommandHost &host);
    static void ExamResults(const Selection &s, const CommandHost &host);
    // The user-rights gate, then the user-rights screen.
    static void OpenUsers(const CommandHost &host);
    // Commands that open no window of their own tell the clerk where the work is done: toolbar
    // button 1 "Manual Posting" (payments) and Build File > Employers (the employer file).
    static void ManualPosting(const CommandHost &host);
    static void Employers(const CommandHost &host);

    // --- Claim form parts and the statement ---
    enum class Part { OldFormat, NewFormat, ACRComplete, ACRPreprinted, SignatureForm45 };
    static void PrintComputedPart(Part part, const Selection &s, const CommandHost &host);
    static void ACRBlank(const CommandHost &host);
    // Part 4 and 5 of the selected row's claim (nothing on an empty row).
    static void Part4And5(const Selection &s, const CommandHost &host);
    static void PartVBlank(const CommandHost &host);
    static void PartVStandard(const Selection &s, const CommandHost &host);
    static void PrintStatementOfAccounts(const Selection &s, const CommandHost &host);

    // --- Print commands of the Reports menu ---
    static bool printCommand(const QString &item, const Selection &s, const CommandHost &host);
};

// The pages of an ACR claim form III and IV: one page for up to three doctors with a fee, one
// more for every further three; at least one.
int acrPageCount(int doctorsWithFee);
// The rank of the claim's last attending physician, surgeon or anesthesiologist ("P2" the second
// physician): Part IV prints each doctor under his own role, the doctors of one rank on one page,
// so the form has at least this many pages. 0 when the claim has none of them.
int acrHighestRoleRank(const QString &idNum);
// The totals of a claim as the claim form parts print them: "###,###,##0.00", empty for 0.
struct ClaimTotals {
    QString deduction;
    QString professionalFee;
};
ClaimTotals claimTotals(const QString &idNum);

} // namespace startup
