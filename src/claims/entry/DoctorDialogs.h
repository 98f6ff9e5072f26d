#pragma once
#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/GridModel.h"

#include <QDialog>
#include <QPair>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QComboBox;
class QTabWidget;
class QLabel;

namespace ui {
class EntryGrid;
class TypedWork;
}

// Key rules of the order grid's cell editor. Rows count the data rows from 0; columns are the
// grid's own (0 the row number, 5 the order, 6 the narrow last column).
namespace claims::doctors::DoctorOrderKeys {
constexpr int kCols = 7;
constexpr int kOrderCol = 5;
// Columns 0 to 4 are locked; 5 and beyond are editable.
bool isLocked(int col);
// The first editable column to the right of col, or 0 when there is none.
int nextEditableColumn(int col, int cols = kCols);
// The current cell after an arrow key (row, col); a move off the grid's edge stays put, and Left
// never leaves column 1 or 0.
QPair<int, int> arrowMove(int key, int row, int col, int rows, int cols = kCols);
} // namespace claims::doctors::DoctorOrderKeys

// "Update Doctor Type": the claim's doctors with their order numbers; UPDATE stores each
// doctor's order and the slot code it stands for.
class frmDoctorType : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorType(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    // The claim as the opening screen shows it: the update saves through it, so that the screen's
    // own save after it goes through. Unset (or another claim), the dialog notes the claim as it
    // loads.
    void setOpenedClaim(const suite::OpenedClaim &claim);
    void load();
    int exec() override;
    // Stores the orders; false when the access code was refused (nothing written), or when the
    // claim was changed elsewhere since it was shown (nothing written: the clerk is told what
    // changed, and the dialog and the claim it notes are loaded again as stored now).
    bool cmdUpdate_Click();

    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAdmDate = nullptr;
    QLineEdit *txtDcrDate = nullptr;
    // The doctors with their order numbers: row 0 the header, column 0 the row numbers; only
    // the order (and the narrow last column) take typing.
    ui::EntryGrid *grdOrder = nullptr;
    // The box floating over grdOrder's current editable cell.
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdUpdate = nullptr;

    // The load in its three steps: the patient header, the doctors with their orders, the layout.
    void LoadInfo();
    void Load_Grid();
    // Lays the order grid out over the rows the load put in it.
    void Grid_Init();
    // Enter: the next editable column of the row, or the row number column when there is none.
    void MoveToNextCell();

private:
    // The orders as the grid shows them, with what is typed in the order box and not yet entered.
    QString shownOrders() const;

    db::Connection *conn_;
    QString idNum_;
    suite::OpenedClaim opened_;
    bool sharedClaim_ = false; // opened_ is the opening screen's
    // Escape and the close box ask while orders typed are not updated.
    ui::TypedWork *typed_ = nullptr;
    QString storedOrders_; // shownOrders() as loaded
};

// The hidden working copy of a caller's fixed-row doctors grid that the service-date dialogs
// take their doctors from: eight columns, the header row and ten doctor rows.
namespace claims::doctors::ServiceDoctors {
constexpr int kCopiedRows = 10;
// The copy's header; shareCaption names the PhilHealth share column ("Medicare", "PhilHealth").
QString formatString(const QString &shareCaption);
// Sets the copy up empty (geDoctor_Init).
void init(ui::GridModel &copy, const QString &shareCaption);
// Copies rows 1 to 10, columns Code to Date Performed, of the caller's grid (SetGrid).
void copyRows(const ui::GridModel *source, ui::GridModel &copy);
// Takes out the rows without a code and answers the codes that stay, in order (CheckGrdDoctor).
QStringList keepDoctorRows(ui::GridModel &copy);
} // namespace claims::doctors::ServiceDoctors

// Key rules of a service date list. Rows count from 0; `dates` are the listed dates in order.
namespace claims::doctors::ServiceDateKeys {
// Enter no longer opens a row on the fortieth row.
constexpr int kLastEnterRow = 40;
// Whether Enter on `row` appends an empty row: the row has a date and is not the fortieth.
bool enterAddsRow(const QStringList &dates, int row);
struct Move {
    int row;     // the current row after the move (and after the removal)
    int removed; // the row taken out (its index before the removal), -1 for none
};
// Up or Down on `row`: moves one row unless at the first (Up) or last (Down) row, then takes out
// the row just left when its date is empty.
Move arrowMove(int key, const QStringList &dates, int row);
} // namespace claims::doctors::ServiceDateKeys

// The out-patient service dates of a claim's doctors ("LIST OF DAILY DISCHARGES"): one tab per
// doctor of the first ten rows of the caller's fixed-row doctors grid.
class frmDoctorServices : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorServices(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QVariant &v) { idNum_ = v.toString(); }
    QString IdNum() const { return idNum_; }
    void setGrdDoctors(const ui::GridModel *grid) { grid_ = grid; }
    void load();
    int exec() override;
    // The doctor codes of the tabs, in order.
    QStringList doctorCodes() const { return codes_; }
    // The dates of a tab (0-based), as listed.
    QStringList dates(int tab) const;
    void setDates(int tab, const QStringList &dates);
    // Deletes the current date of a tab (stored and listed). Nothing is deleted when the dates were
    // saved elsewhere since they were shown: the clerk is told what changed and the lists are
    // loaded again.
    void cmdDelete_Click(int tab);
    // Saves every listed date; false when the access code was refused, or when the dates of the
    // listed doctors were saved elsewhere since they were shown (nothing written: the clerk is
    // told what changed and the lists show the dates as stored now).
    bool cmdSave_Click();

    QComboBox *cmbPatientType = nullptr;
    QLabel *lblHeading = nullptr;
    QTabWidget *SSTab = nullptr;
    QLabel *lblDrName[9] = {};
    // The date lists: row 0 the header, column 1 the dates, one date to a row.
    ui::EntryGrid *grdDoctor[9] = {};
    // The date box floating over the current cell of each list.
    QLineEdit *txtDate[9] = {};
    QPushButton *cmdDelete[9] = {};
    QPushButton *cmdSave = nullptr;

    // The hidden working copy of the caller's grid.
    ui::GridModel geDoctors1{claims::doctors::ServiceDoctors::kCopiedRows + 1, 8};

    // Sets a tab's date list up empty (the header and one row).
    void GridInit(int tab);
    // The load in its steps: the working copy set up, the caller's rows copied, the doctor rows
    // kept with their tabs and names, the patient type, the stored dates.
    void geDoctor_Init();
    void SetGrid();
    void CheckGrdDoctor();
    void GetDrName(const QString &code, int tab);
    void LoadPatientType();
    void LoadDataGrid();
    // Takes a row (1-based) out of a tab's date list.
    void RemoveRow(int row, int tab);

private:
    // Enter, Up or Down (13, 38, 40) in a tab's date list.
    void dateBoxKey(int tab, int keyCode);
    // The listed doctors' stored dates and the patient type, as the lists show them.
    db::ShownRows storedDates(db::Connection &c) const;
    // A save or delete refused: the patient type and the lists as stored now.
    void reloadDates();
    // The patient type and each list's dates, empty rows left out.
    QString shownDates() const;
    // What the lists show holds nothing unsaved.
    void markStored();

    db::Connection *conn_;
    const ui::GridModel *grid_ = nullptr;
    QString idNum_;
    QStringList codes_;
    db::LoadedRows shown_; // the dates as the lists show them
    // Escape and the close box ask while dates typed are not saved.
    ui::TypedWork *typed_ = nullptr;
    QString storedDates_; // shownDates() as stored
};

// The earlier four-tab form of the service dates dialog ("Form1", tabs "Doctor 1" to "Doctor 4").
// Its load reads the claim's admission and discharge dates and shows nothing more; SetGrid and
// geDoctor_Init prepare the working copy as the later dialog does, with "PhilHealth" as the share
// caption.
class frmDoctorInclusiveDates : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorInclusiveDates(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QVariant &v) { idNum_ = v.toString(); }
    QString IdNum() const { return idNum_; }
    void setGrdDoctors(const ui::GridModel *grid) { grid_ = grid; }
    const ui::GridModel *GrdDoctors() const { return grid_; }
    void load();
    int exec() override;
    void geDoctor_Init();
    void SetGrid();

    QTabWidget *SSTab = nullptr;
    ui::EntryGrid *grdDoctor[4] = {};
    ui::GridModel geDoctors1{claims::doctors::ServiceDoctors::kCopiedRows + 1, 8};

private:
    db::Connection *conn_;
    const ui::GridModel *grid_ = nullptr;
    QString idNum_;
};

// "Doctor's Fee": the nurse's note on the doctors' fees of a claim.
class frmDoctorsFee : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorsFee(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    void load();
    int exec() override;

    QPlainTextEdit *txtWrittenProc = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};
