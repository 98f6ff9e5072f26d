#pragma once
#include <QHash>
#include "claims/computation/ComputationHosts.h"
#include "claims/computation/fees/FeeLine.h"
#include "platform/ui/GridModel.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace claims::computation::fees {

// Columns of the doctors grid geDoctor: the first four in every era; the current era's case
// shares, role tag and hidden base fee (DoctorGridProfile's defaults) after them.
enum DoctorColumn { ColCode = 0, ColName = 1, ColActual = 2, ColPhilHealth = 3, ColFirstCase = 4, ColSecondCase = 5, ColSpec = 6, ColHidden = 7 };

// The text of total x tenths/10, exact and unrounded: no grouping, no trailing zeros ("2100",
// "999.999", "0"). A share cell holds this text; its readers round it.
QString shareText(shared::Money total, int tenths);

// One item of the role popup mnuDoctors as the open window holds it.
struct MenuItem {
    QString name;
    QString caption;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

// How the in-patient popup shares the case-rate professional fee, decided at every press.
enum class Sharing { None, Medical, Procedure };

// The doctors grid of a computation window without its widgets: layout, rows, totals, the role
// popup's preparation and completion, the role commands with their sharing, and the
// relative-value block. The in-patient and out-patient windows differ by the host's patient
// kind. Works on any GridModel (the window's ui::EntryGrid, or a bare model in tests), laid out
// as the window's grid profile says. The claim's fee lines come in and go out as FeeLines: the
// grid is their view, where the clerk and the role commands edit them.
class DoctorsFees {
public:
    DoctorsFees(ui::GridModel &grid, FeeHost &host, const DoctorGridProfile &columns = {});

    ui::GridModel &grid() { return grid_; }
    bool inPatient() const { return host_.patientKind() == PatientKind::InPatient; }
    const ComputationSiteRules &site() const { return host_.site(); }

    // Lays out the grid of the profile: the header and one empty data row, the widths from the
    // grid's width in twips. The case-share grid types Code, name and Actual only with
    // isAllowUpdateDoctorPF; the older grids always take a code and a PhilHealth fee, an Actual
    // fee only with the setting.
    void InitGridDoctor(int widthTwips);
    // "&Add": a new row when the last row has a code; refused with a message before any doctor.
    void cmdAdd_Click();
    // The PhilHealth column's total, the running total taken to the centavo after each row.
    shared::Money SumPhilHealthPF() const;
    // Writes SumPhilHealthPF into the window's total box.
    void refreshTotal();
    // Whether a data row other than `row` holds exactly `tag` in the role column. The 2009
    // windows know the same test as CheckDoctorRole (in-patient) and IsRoleTaken (out-patient);
    // their role commands ask it under those names.
    bool IsRoleTagUsed(const QString &tag, int row) const;
    bool CheckDoctorRole(const QString &code, int row) const { return IsRoleTagUsed(code, row); }
    bool IsRoleTaken(const QString &role, int row) const { return IsRoleTagUsed(role, row); }
    int FindRoleRow(const QString &tag) const;

    // The Actual fee of a row as the window loaded the claim (read by the FARNEB completion).
    void setLoadedActual(int row, shared::Money actual);

    // --- The fee lines ---
    // The claim's stored lines into the grid, one row each after the header (the grid keeps its
    // layout when there are none); each row's Actual fee is kept as loaded.
    void showLines(const QVector<FeeLine> &lines);
    // The rows with a doctor code as lines; amount cells are read to the centavo (a share
    // cell's exact text rounds here). A fee cell that holds no amount, or a negative fee, is
    // refused (db::Error naming the cell). An Actual fee the grid itself filled from the row's
    // PhilHealth fee (a row without one, on Enter or after the role menu), and still shows, is no
    // actual fee the clerk entered: the line's is 0.00, so that the actual fee claim form 2 keeps
    // stays.
    QVector<FeeLine> lines() const;
    // Before a save: why the rows cannot be stored as lines, empty when they can. A row showing
    // fees without a code is refused (the save would drop it), and so is a code typed over the
    // row's own doctor that no doctor has (DoctorLibrary::fileCode); a typed code the doctors'
    // file holds in another case of its letters takes the file's spelling. A row's own code
    // (loaded with the claim, found or picked) stands, even when its doctor left the file.
    QString settleRowsForSave();
    // A credit memo takes PhilHealth's share: every row's PhilHealth cell is emptied.
    void clearPhilHealth();
    // A case rate (`index` 0 the first, 1 the second) chosen anew, its professional fee going from
    // `before` to `after`: the doctors' shares of it are brought within the new fee. Where they
    // made the whole earlier fee, or make more than the new one, they take the new fee in their
    // proportions (the parts add up to it); otherwise they stay. From a case rate whose fee the
    // doctors held none of (a facility-only one, 0.00) to one with a fee, the split starts again:
    // in the proportions the doctors held before the fee went to 0.00 in this window, else in the
    // proportions of their actual fees (actualFeeOf). No doctor gets more than his
    // actual fee (actualFeeOf): what he cannot hold goes to the others in their proportions while
    // their actual fees leave room, and what none can hold is given to no doctor. A grid without
    // case shares holds the case rates' fee in its PhilHealth column (`index` -1, with both fees
    // together; a grid with case shares takes nothing for -1, one without them nothing for 0 or 1).
    // Answers the doctors whose fee changed, "Dr. NAME (CODE) 3,000.00 -> 2,700.00" each, and,
    // where an actual fee stopped a share, a line naming those doctors, who took the rest, and the
    // part left unassigned.
    QStringList caseRateChanged(int index, shared::Money before, shared::Money after);
    // The doctor's actual fee on the row, as the save judges his PhilHealth fee against it: the one
    // typed in the grid (not one the grid filled from the PhilHealth fee), else the one claim form
    // 2 keeps for him; none when neither holds one.
    std::optional<shared::Money> actualFeeOf(int row) const;

    // --- Entry (the grid's events) ---
    // The workstation's date for the accreditation reminders (today when not set).
    void setToday(const QDate &today) { today_ = today; }
    // A key in the grid: Enter finds the typed doctor, fills and checks the row; every key
    // refreshes the total.
    void cellKeyPress(int keyAscii);
    // Leaving the Code cell with a code typed over the row's doctor (the one loaded, found or
    // picked) finds and fills the doctor; the total is refreshed.
    void leaveCell();
    // The Code column's look-up: the doctor picker, or the emptying of an erased row.
    void lookupRequest();
    // A click: the clicked doctor's specialization text for fraDocSpec (empty: the box hides);
    // the row's PhilHealth becomes 1st Case + 2nd Case.
    QString cellClick();
    // The doctor's specialization code (PMCC) from the doctor master; "" without a record.
    QString GetDocSpecialization(const QString &code) const;
    // The PhilHealth total against the case rates' fee (exact amounts): refused with a message
    // and cmdSave disabled when above it; false then.
    bool pfTotalCheck();

    // --- Role popup ---
    const QVector<MenuItem> &menu() const { return menu_; }
    MenuItem *item(const QString &name);
    Sharing sharingMode() const;
    // Prepares the popup for a press on the current row: true when the menu is to open (right
    // button on a row with a doctor). A medical-sharing physician or referral row gets its
    // share here.
    bool prepareMenu(int button);
    // After the menu closed (chosen or dismissed): completes the current row's Actual fee.
    void completeRow();
    // Runs the Click command of a menu item (mnuPhysician, mnu_Obstetrician2, mnuBlank, ...) on
    // the current row. Items without a command in this window do nothing.
    void runCommand(const QString &itemName);

    // --- Relative-value block (lblRVS, lblRUV, lblAmt) ---
    QString lblRVS, lblRUV, lblAmt;
    // The claim's recorded RVS code and RUV, then (with `shareFees`) the relative-value fees;
    // false, and the labels unchanged, without a row.
    bool LoadAutomaticRUV(const QString &IdNum, bool shareFees = true);
    // Sets lblRUV and, when it changed, recomputes lblAmt.
    void setRUV(const QString &caption);
    // An RVS code or RUV as this block's labels write it, whoever writes them (the reload or the
    // RVS command): the current era follows the value with one blank, the older eras put it first.
    QString relativeValueCaption(const QString &value) const;
    // The claim's recorded RVS and RUV shown as they are (the saved computation's), remembered as
    // what the claim records.
    void showRecorded(const QString &rvs, const QString &ruv);
    // Whether the labels still show what the claim records (as the reload or the saved computation
    // last showed it), not a code the clerk picked since.
    bool showsRecorded() const { return lblRVS == recordedRVS_ && lblRUV == recordedRUV_; }
    // "Are you sure to delete RUV?": on Yes empties the three labels.
    void clearRUV();
    // In-patient: the surgeon and anesthesiologist PhilHealth fees from the RUV's amount R (the
    // profile's procedure): surgeons R within a pool of 16,000.00, anesthesiologists 0.3 x R
    // within a cap of 5,000.00; rows with an actual fee lower their own role's pool or cap, and
    // a spent pool is written as 0.00, never below.
    void ComputeRVUPF();
    // Out-patient: the surgeon's fee RUV x PCF and the anesthesiologist's 0.3 of it, each under
    // its ceiling (16,000.00 and 5,000.00), which rows with an actual fee lower.
    void ShareRUVProfessionalFees();
    // The relative-value fees of the grids with levelled roles (ComputeRVUPF in-patient,
    // ShareRUVProfessionalFees out-patient); nothing in the current era's grid.
    void relativeValueFees();
    // The physician's and the surgeon's PhilHealth fees from the doctor-rate table of each named
    // doctor's claim group and the case letter: a physician days x the daily-visit rate (the
    // maximum-visit rate past 4 days), a surgeon the RUV (lblRUV, to the nearest whole number,
    // a half to even) x the rate up to 500 or above it. Rows without a group rate, and other
    // roles, stay.
    void ComputeDoctorRatePF(const QString &caseLetter, double days);
    bool levelledRoles() const { return columns_.roles == DoctorGridProfile::Roles::Levels; }

private:
    bool findTypedDoctor(bool copyToSecond);
    void fillFromDoctor();
    // Empties the row's name, fees and role (emptyRow then puts the cursor on the name).
    void clearRow(int row);
    void emptyRow(int row);
    // Whether the row shows anything beside its code: a name, a role, a fee other than 0.00.
    bool rowShowsFees(int row) const;
    // A typed code that neither the doctors' file nor the picker gave a doctor for: the row's own
    // doctor's code goes back (a row without one is emptied), the clerk is told, and the cursor
    // goes to the row's name.
    void keepOwnDoctor(int row, const QString &typed);
    // A name typed in the name column finds the doctor through the picker (false: none found; the
    // row keeps its own doctor or is left without one, and the clerk is told).
    bool findNamedDoctor(int row);
    // A fee typed in a case-share cell of a doctor's row without a role: the clerk is told to
    // choose one.
    void tellNoRole(int row);
    // The doctor code a row was last filled with, and whether the cell now holds another.
    void rememberCode(int row, const QString &code);
    bool codeTypedSinceFill(int row) const;
    void recomputeRow();
    void accreditationReminder();
    void tag(const QString &tag);
    // A column the grid's profile does not have reads empty and takes nothing.
    QString cell(int row, int col) const { return col >= 0 ? grid_.TextMatrix(row, col) : QString(); }
    void setCell(int row, int col, const QString &text)
    {
        if (col >= 0)
            grid_.setTextMatrix(row, col, text);
    }
    int roleCol() const { return columns_.roleColumn; }
    int firstCaseCol() const { return columns_.firstCaseColumn; }
    int secondCaseCol() const { return columns_.secondCaseColumn; }
    void physician();
    void referral();
    void physicianSurgeon();
    void surgeon();
    void anesthesiologist();
    bool numbered(const QString &itemName);
    void baseRole(const QString &tag);
    // The role commands' test of a tag on another row, under the 2009 windows' names for it.
    bool levelTaken(const QString &tag, int row) const;
    bool otherRole(const QString &itemName);
    QString physicianSiteAmount() const;
    QString surgeonSiteAmount() const;
    QString anesSiteAmount() const;
    std::int64_t ruvUnits() const;
    bool procedureCaseRate() const;
    struct ShareCase;
    void share(const QVector<ShareCase> &cases);

    ui::GridModel &grid_;
    FeeHost &host_;
    DoctorGridProfile columns_;
    QVector<MenuItem> menu_;
    QVector<shared::Money> loadedActual_, filledActual_;
    // The text the grid copied into a row's Actual cell from its PhilHealth fee (empty: none).
    QVector<QString> copiedActual_;
    // Each doctor's share of a column (by code and column) as it stood when a case rate of no
    // professional fee took it to 0.00 in this window: a case rate with a fee picked after it
    // gives the doctors their shares back in these proportions.
    QHash<QString, shared::Money> beforeFacilityOnly_;
    void actualCopied(int row);
    QVector<QString> filledCode_;
    QString recordedRVS_, recordedRUV_;
    QDate today_;
};

} // namespace claims::computation::fees
