/*
 * Lets a clerk work on the doctors of a claim: their order, which decides each doctor's type, and
 * the service dates of each doctor, besides showing the nurse's fee note. The rules for keys and
 * for copying rows are free functions that return a decision or change a grid model, and the
 * dialogs carry the result out. Both editing dialogs take a snapshot of the shown text at load,
 * which tells unsaved typing from stored work. Saving asks for the user's validation, then writes
 * through an object that noted the claim or rows as read. If they were changed elsewhere, the
 * dialog says so, reloads and stays open.
 */
#include "claims/entry/DoctorDialogs.h"
#include "shared/Numbers.h"

#include <QSet>

#include "claims/entry/ClaimLookups.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedWork.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Called at each use and not in the constructors, so a dialog without its own connection follows
// the current default; a missing one throws instead of returning null.
db::Connection &connOf(db::Connection *c)
{
    db::Connection *conn = c ? c : db::defaultConnection();
    if (!conn)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *conn;
}

// A date on or before db::unsetDate() stands for "not set" and gives an empty text, as an invalid
// one does. The time of day is dropped.
QString dateText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date().toString(QStringLiteral("MM/dd/yyyy"));
}

// Without a frame the box blends into the grid cell it floats over.
QLineEdit *cellBox(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setFrame(false);
    return box;
}
} // namespace

// ---------------------------------------------------------------------------------------------
namespace claims::doctors::DoctorOrderKeys {

// Columns 0 to 4 show the row number, doctor and amounts; typing starts at column 5, the order.
bool isLocked(int col) { return col >= 0 && col <= 4; }

// With 7 columns, column 5 leads to 6. From 6 nothing editable is left, so the result is 0, and
// from 0 the search passes the locked columns 1 to 4 and lands on 5 again.
int nextEditableColumn(int col, int cols)
{
    for (int c = col + 1; c < cols; ++c)
        if (!isLocked(c))
            return c;
    return 0;
}

// Moves by one cell and stays put at an edge: with 5 rows, Down on row 4 returns row 4. Left stops
// at column 1, so it does not enter the row number column. Other keys return the position
// unchanged.
QPair<int, int> arrowMove(int key, int row, int col, int rows, int cols)
{
    switch (key) {
    case Qt::Key_Up:
        return {row > 0 ? row - 1 : row, col};
    case Qt::Key_Down:
        return {row < rows - 1 ? row + 1 : row, col};
    case Qt::Key_Right:
        return {row, col < cols - 1 ? col + 1 : col};
    case Qt::Key_Left:
        return {row, col > 1 ? col - 1 : col};
    default:
        return {row, col};
    }
}

} // namespace claims::doctors::DoctorOrderKeys

// ---------------------------------------------------------------------------------------------
frmDoctorType::frmDoctorType(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    setObjectName(QStringLiteral("frmDoctorType"));
    setWindowTitle(QStringLiteral("Update Doctor Type"));
    auto *root = new QVBoxLayout(this);
    auto *head = new QFormLayout;
    auto box = [](const QString &name) {
        auto *b = new QLineEdit;
        b->setObjectName(name);
        b->setReadOnly(true);
        return b;
    };
    txtPatientName = box(QStringLiteral("txtPatientName"));
    txtIDNum = box(QStringLiteral("txtIDNum"));
    txtAdmDate = box(QStringLiteral("txtAdmDate"));
    txtDcrDate = box(QStringLiteral("txtDcrDate"));
    head->addRow(QStringLiteral("Patient Name"), txtPatientName);
    head->addRow(QStringLiteral("Adm #"), txtIDNum);
    head->addRow(QStringLiteral("Adm. Date"), txtAdmDate);
    head->addRow(QStringLiteral("Dcr. Date"), txtDcrDate);
    root->addLayout(head);
    grdOrder = new ui::EntryGrid;
    grdOrder->setObjectName(QStringLiteral("grdOrder"));
    grdOrder->setCols(keys::kCols);
    grdOrder->setRows(1);
    // The grid stays disabled until Load_Grid() finds doctors to show.
    grdOrder->setGridEnabled(false);
    root->addWidget(grdOrder, 1);
    // The order is typed in a box floating over the current cell.
    txtEntry = cellBox(QStringLiteral("txtEntry"));
    grdOrder->setFloatingEditor(txtEntry);
    // Enter goes to the next editable column of the row, or back to the row number when there is
    // none; from there the next Enter comes back to the first editable column.
    ui::connect(grdOrder, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        if (key == 13)
            MoveToNextCell();
    });
    cmdUpdate = new QPushButton(QStringLiteral("UPDATE"));
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    root->addWidget(cmdUpdate, 0, Qt::AlignRight);
    ui::connect(cmdUpdate, &QPushButton::clicked, this, [this] {
        // The dialog closes only when the update went through. A refused validation or a changed
        // claim returns false, and an exception is reported by the guard; in each case the dialog
        // stays open.
        ui::guard(ui::Failure{QStringLiteral("The doctors' order was not updated: "), QStringLiteral("MESSAGE")}, [this] {
            if (cmdUpdate_Click())
                accept();
        });
    });
    // Both conditions must hold, so an order that was typed and then put back to its stored value
    // does not count as unsaved work.
    typed_ = new ui::TypedWork(this, QStringLiteral("the doctors' order"), [this] { return typed_->marked() && shownOrders() != storedOrders_; });
}

QString frmDoctorType::shownOrders() const
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    QStringList shown;
    for (int r = 1; r < grdOrder->Rows(); ++r)
        for (int c = keys::kOrderCol; c < grdOrder->Cols(); ++c)
            shown << grdOrder->TextMatrix(r, c);
    // An order typed in the box is the clerk's work before Enter puts it in the cell.
    if (txtEntry->isVisible() && txtEntry->text() != grdOrder->TextMatrix(grdOrder->Row(), grdOrder->Col()))
        shown << txtEntry->text();
    // Cells are joined with the ASCII unit separator, which is not ordinary typed text, so "1" and
    // "2" in two cells cannot compare equal to "12" and an empty cell.
    return shown.join(QChar(0x1f));
}

void frmDoctorType::MoveToNextCell()
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    grdOrder->enterCell(grdOrder->Row(), keys::nextEditableColumn(grdOrder->Col(), grdOrder->Cols()));
}

// Hands over the claim as the opening screen noted it, so the update is checked against what that
// screen read. It has to be called before load(), which keeps it only when its id matches idNum_.
void frmDoctorType::setOpenedClaim(const suite::OpenedClaim &claim)
{
    opened_ = claim;
    sharedClaim_ = true;
}

void frmDoctorType::load()
{
    // The orders are the claim's computation rows: their update is a save of the claim.
    if (!sharedClaim_ || opened_.idNum() != idNum_.trimmed()) {
        // Without a matching claim handed over, the dialog notes the claim itself, as it stands in
        // the database now.
        opened_ = suite::OpenedClaim();
        sharedClaim_ = false;
        opened_.open(connOf(conn_), idNum_);
    }
    LoadInfo();
    // The rows come first, because Grid_Init() numbers the rows that exist.
    Load_Grid();
    Grid_Init();
    // Taken once the grid is complete, so a dialog in which nothing was typed compares equal to
    // its snapshot.
    storedOrders_ = shownOrders();
    typed_->markSaved();
}

void frmDoctorType::LoadInfo()
{
    db::Connection &c = connOf(conn_);
    const QString id = idNum_.trimmed();
    // The form of the id picks the table: a numeric id is looked up among the in-patients,
    // anything else among the out-patients. The left join still returns the dates when the patient
    // has no master row.
    const bool inPatient = shared::isNumericText(id);
    const db::Recordset p = c.open(QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, m.LastName, m.FirstName, m.MiddleName FROM %1 p "
                                                  "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                       .arg(inPatient ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient")),
                                   {id});
    if (!p.isEmpty()) {
        txtPatientName->setText(QStringLiteral(" ") + p.text("LastName").trimmed() + QStringLiteral(", ") + p.text("FirstName").trimmed() +
                                QStringLiteral(" ") + p.text("MiddleName").trimmed());
        const QString adm = dateText(p.value("AdmDate"));
        const QString dcr = dateText(p.value("DcrDate"));
        if (inPatient) {
            if (!adm.isEmpty())
                txtAdmDate->setText(QStringLiteral(" ") + adm);
            // A discharge that is not later than the admission is left out; the comparison
            // includes the time of day, although the boxes show only the date.
            if (!dcr.isEmpty() && db::toDateTime(p.value("DcrDate")) > db::toDateTime(p.value("AdmDate")))
                txtDcrDate->setText(QStringLiteral(" ") + dcr);
            txtIDNum->setText(QStringLiteral(" ") + p.text("IDNum"));
        } else {
            txtIDNum->setText(p.text("IDNum"));
            txtAdmDate->setText(adm);
            // An out-patient visit is shown with one date: AdmDate fills both boxes and DcrDate is
            // not used.
            txtDcrDate->setText(adm);
        }
    }
}

void frmDoctorType::Load_Grid()
{
    const db::Recordset rs = connOf(conn_).call(QStringLiteral("Medicare..Medic_GetDoctorType"), {idNum_});
    // Going down to the heading row drops the doctors of an earlier load, which matters when a
    // changed claim is loaded again.
    grdOrder->setRows(1);
    if (!rs.isEmpty()) {
        grdOrder->setGridEnabled(true);
        grdOrder->setRows(rs.RecordCount() + 1);
        // Row 0 is the heading and column 0 the row number, so record r and field c2 go to row r +
        // 1 and column c2 + 1. At most six fields are taken, and they end in column 6.
        for (int r = 0; r < rs.RecordCount(); ++r)
            for (int c2 = 0; c2 < 6 && c2 < rs.fieldCount(); ++c2)
                grdOrder->setTextMatrix(r + 1, c2 + 1, db::valueText(rs.valueAt(r, c2)));
    }
}

void frmDoctorType::Grid_Init()
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    // The locks are lifted before the columns are set up and put back as the last step, so the
    // setup and the row numbering work on unlocked columns.
    for (int c = 0; c < keys::kCols; ++c)
        grdOrder->SetColumnLocked(c, false);
    grdOrder->setCols(keys::kCols);
    grdOrder->setFormatString(QStringLiteral("^# |^Doctor ID |<Doctor Name |<Amount |<Medicare |<Order"));
    const int widths[keys::kCols] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < keys::kCols; ++c)
        grdOrder->setColWidth(c, widths[c]);
    for (int r = 1; r < grdOrder->Rows(); ++r)
        grdOrder->setTextMatrix(r, 0, QStringLiteral(" ") + QString::number(r));
    for (int c = 0; c < keys::kCols; ++c)
        grdOrder->SetColumnLocked(c, keys::isLocked(c));
}

int frmDoctorType::exec()
{
    load();
    return QDialog::exec();
}

// Returns true only after the orders were saved. False means that the validation was refused or
// the claim had changed; other errors pass through to the button's guard.
bool frmDoctorType::cmdUpdate_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Update Doctor Type")))
        return false;
    db::Connection &c = connOf(conn_);
    try {
        // All the doctors' updates run inside one save of the claim, so the check for a changed
        // claim covers them together.
        opened_.save(c, [&] {
            for (int r = 1; r < grdOrder->Rows(); ++r) {
                const QString order = grdOrder->TextMatrix(r, 5).trimmed();
                const QString code = claims::doctors::typeCodeForOrder(order);
                // An order outside 1 to 12 names no slot: that doctor keeps his type.
                if (code.isEmpty())
                    continue;
                // The doctor is identified by column 1, and both the type code worked out from the
                // order and the order text itself are stored.
                c.call(QStringLiteral("Medicare..Medic_UpdateDoctorType"), {idNum_, grdOrder->TextMatrix(r, 1).trimmed(), code, order});
            }
        });
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // The dialog shows the claim as stored now and notes it on its own: the opening screen
        // still shows the claim as before, so its own save is checked against that.
        sharedClaim_ = false;
        opened_ = suite::OpenedClaim();
        // Replaces the orders typed so far with the stored ones; the clerk has to enter them
        // again.
        load();
        return false;
    }
    // The typed orders are now the stored ones, so closing the dialog finds no unsaved work.
    storedOrders_ = shownOrders();
    typed_->markSaved();
    return true;
}

// ---------------------------------------------------------------------------------------------
namespace claims::doctors::ServiceDoctors {

QString formatString(const QString &shareCaption)
{
    return QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>%1 |>Patient |<Services Performed |<Date Performed").arg(shareCaption);
}

// Sets up a blank copy grid: going down to one row first discards old texts, and the second
// setRows() then adds kCopiedRows empty rows below the heading. copyRows() fills only rows that
// exist, so this has to come before it.
void init(ui::GridModel &copy, const QString &shareCaption)
{
    copy.setCols(8);
    copy.setRows(1);
    copy.setRows(kCopiedRows + 1);
    copy.setFixedRows(1);
    copy.setFixedCols(1);
    copy.setFormatString(formatString(shareCaption));
}

// A null source leaves the copy as it is. Column 0, the category, is not copied, and the loops
// stop at whichever grid is smaller.
void copyRows(const ui::GridModel *source, ui::GridModel &copy)
{
    if (!source)
        return;
    for (int r = 1; r <= kCopiedRows && r < source->Rows() && r < copy.Rows(); ++r)
        for (int c = 1; c <= 7 && c < source->Cols() && c < copy.Cols(); ++c)
            copy.setTextMatrix(r, c, source->TextMatrix(r, c));
}

// Works from the bottom up, because a removal shifts the rows below it and a loop going down would
// skip one. Codes A, empty, B leave A and B in rows 1 and 2, so codes[i] belongs to row i + 1 of
// the copy. A code made of spaces is not empty and is kept.
QStringList keepDoctorRows(ui::GridModel &copy)
{
    for (int r = copy.Rows() - 1; r >= 1; --r)
        if (copy.TextMatrix(r, 1).isEmpty())
            copy.RemoveRow(r);
    QStringList codes;
    for (int r = 1; r < copy.Rows(); ++r)
        codes << copy.TextMatrix(r, 1);
    return codes;
}

} // namespace claims::doctors::ServiceDoctors

namespace claims::doctors::ServiceDateKeys {

// row counts from 0. Enter needs a filled date in the current row, so blank rows do not pile up,
// and the row whose number counted from 1 is kLastEnterRow adds nothing.
bool enterAddsRow(const QStringList &dates, int row)
{
    return row >= 0 && row < dates.size() && !dates[row].isEmpty() && row + 1 != kLastEnterRow;
}

// Returns the row to go to and the row to remove, with -1 for no removal; row must be a valid
// index of dates. For A, empty, C with the cursor on row 1, Down gives {1, 1}: row 1 goes and C
// moves up into it. Up gives {0, 1}.
Move arrowMove(int key, const QStringList &dates, int row)
{
    int to = row;
    if (key == Qt::Key_Up && row > 0)
        to = row - 1;
    else if (key == Qt::Key_Down && row < dates.size() - 1)
        to = row + 1;
    // At the first or last row the cursor cannot leave, so an emptied row there is not removed by
    // that key.
    if (to == row)
        return {row, -1};
    if (!dates[row].isEmpty())
        return {to, -1};
    // The emptied row goes; a row below it moves up into its place.
    return {to > row ? to - 1 : to, row};
}

} // namespace claims::doctors::ServiceDateKeys

// ---------------------------------------------------------------------------------------------
frmDoctorServices::frmDoctorServices(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorServices"));
    auto *root = new QVBoxLayout(this);
    auto *typeFrame = new QGroupBox(QStringLiteral("Patient Type"));
    cmbPatientType = new QComboBox;
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    // The position is what gets stored: index 0 to 2 is saved as GroupNum 1 to 3. Reordering these
    // items would change the meaning of stored rows.
    cmbPatientType->addItems({QStringLiteral("HEMODIALYSIS"), QStringLiteral("CHEMOTHERAPY"), QStringLiteral("OTHERS")});
    (new QHBoxLayout(typeFrame))->addWidget(cmbPatientType);
    root->addWidget(typeFrame);
    lblHeading = new QLabel(QStringLiteral("LIST OF DAILY DISCHARGES"));
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    root->addWidget(lblHeading);
    SSTab = new QTabWidget;
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // All nine pages are built here, and CheckGrdDoctor() later hides those without a doctor, so
    // the arrays hold valid widgets at any time after construction.
    for (int i = 0; i < 9; ++i) {
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        lblDrName[i] = new QLabel;
        lblDrName[i]->setObjectName(QStringLiteral("lblDrName_%1").arg(i));
        v->addWidget(lblDrName[i]);
        grdDoctor[i] = new ui::EntryGrid;
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        v->addWidget(grdDoctor[i], 1);
        // The dates are typed in the box floating over the current cell; every change of it is
        // the cell's text at once.
        txtDate[i] = cellBox(QStringLiteral("txtDate_%1").arg(i));
        grdDoctor[i]->setFloatingEditor(txtDate[i]);
        GridInit(i);
        // textEdited is sent for typing but not for setText(), so filling the box from code does
        // not write into whichever cell is current.
        ui::connect(txtDate[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            grdDoctor[i]->setTextMatrix(grdDoctor[i]->Row(), 1, text);
        });
        // Enter and the Up and Down arrows follow the list's own rules.
        ui::connect(grdDoctor[i], &ui::EntryGrid::CellKeyDown, this, [this, i](int &code, int) {
            // 13, 38 and 40 are Enter, Up and Down. Setting the code to 0 marks the key as dealt
            // with here; other keys keep their code.
            if (code == 13 || code == 38 || code == 40) {
                dateBoxKey(i, code);
                code = 0;
            }
        });
        cmdDelete[i] = new QPushButton(QStringLiteral("&Delete"));
        cmdDelete[i]->setObjectName(QStringLiteral("cmdDelete_%1").arg(i));
        v->addWidget(cmdDelete[i], 0, Qt::AlignRight);
        ui::connect(cmdDelete[i], &QPushButton::clicked, this, [this, i] { cmdDelete_Click(i); });
        SSTab->addTab(page, QStringLiteral("Doctor %1").arg(i + 1));
    }
    root->addWidget(SSTab, 1);
    cmdSave = new QPushButton(QStringLiteral("&Save"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    root->addWidget(cmdSave, 0, Qt::AlignRight);
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] {
        ui::guard(ui::Failure{QStringLiteral("The service dates were not saved: "), QStringLiteral("MESSAGE")}, [this] {
            if (cmdSave_Click())
                accept();
        });
    });
    typed_ = new ui::TypedWork(this, QStringLiteral("the service dates"), [this] { return typed_->marked() && shownDates() != storedDates_; });
}

// The text covers the patient type and the dates of each doctor. Blank rows are left out, so a row
// that Enter added but nobody filled does not count as a change: A, empty, B reads the same as A,
// B.
QString frmDoctorServices::shownDates() const
{
    QStringList shown{cmbPatientType->currentText()};
    for (int t = 0; t < codes_.size(); ++t) {
        QStringList listed = dates(t);
        listed.removeAll(QString());
        shown << listed.join(QLatin1Char(','));
    }
    return shown.join(QChar(0x1f));
}

// Both parts of the unsaved-work test, the snapshot and the typed mark, are reset together.
void frmDoctorServices::markStored()
{
    storedDates_ = shownDates();
    typed_->markSaved();
}

// Each step feeds the next: the source grid is copied into a fresh model, the copy gives the
// doctor codes, and the codes decide which tabs and dates are loaded.
void frmDoctorServices::load()
{
    geDoctor_Init();
    SetGrid();
    CheckGrdDoctor();
    LoadPatientType();
    LoadDataGrid();
    // The reader goes through codes_, so it must be noted after CheckGrdDoctor(). What note()
    // records here is what later deletes and saves are checked against.
    shown_ = db::LoadedRows(QStringLiteral("the service dates of Claim %1").arg(idNum_.trimmed()),
                            QStringLiteral("Medicare..tbMedicOutDischarges"), [this](db::Connection &c) { return storedDates(c); });
    shown_.note(connOf(conn_));
    markStored();
}

// Describes the stored dates as named records, so a difference can be reported in words. Each key
// names the date and the doctor, and the line number is the value that is compared.
db::ShownRows frmDoctorServices::storedDates(db::Connection &c) const
{
    db::ShownRows rows;
    for (int t = 0; t < codes_.size(); ++t) {
        const db::Recordset d = c.open(QStringLiteral("SELECT DateDischarges, OrderNum, GroupNum FROM Medicare..tbMedicOutDischarges "
                                                      "WHERE IDNum = ? AND DocID = ? ORDER BY OrderNum"),
                                       {idNum_, codes_[t]});
        for (int r = 0; r < d.RecordCount(); ++r) {
            const QString date = db::valueText(d.valueAt(r, 0)).trimmed();
            QString key = QStringLiteral("the date %1 of Doctor %2 (%3)").arg(date.isEmpty() ? QStringLiteral("(empty)") : date).arg(t + 1).arg(codes_[t]);
            // Counts the records whose key begins the same way, which keeps keys unique when a
            // doctor has a date twice: the second gets " (2)" and the third " (3)".
            int same = 0;
            for (const db::ShownRecord &before : rows)
                same += before.key.startsWith(key);
            if (same > 0)
                key += QStringLiteral(" (%1)").arg(same + 1);
            rows << db::ShownRecord{key, {}}.add(QStringLiteral("the line"), QString::number(int(db::valueDouble(d.valueAt(r, 1)))));
            // Holds only after the first date was added: prepending makes it two records, and the
            // list only grows from there. The patient type is thus taken from the first stored
            // row, and a claim without dates has no such record.
            if (rows.size() == 1) {
                // A missing or out-of-range group is brought into 1 to 3, so group - 1 is a valid
                // item of the combo box.
                const int group = std::clamp(int(db::valueDouble(d.valueAt(r, 2))), 1, 3);
                rows.prepend(db::ShownRecord{QStringLiteral("the patient type"), {}}.add(QString(), cmbPatientType->itemText(group - 1)));
            }
        }
    }
    return rows;
}

// Shows the stored dates again after a conflict; dates typed but not saved are lost. The grids are
// blanked first because LoadDataGrid() skips a doctor without stored dates, whose list would
// otherwise keep its old rows.
void frmDoctorServices::reloadDates()
{
    for (int i = 0; i < 9; ++i)
        GridInit(i);
    LoadPatientType();
    LoadDataGrid();
    shown_.note(connOf(conn_));
    markStored();
}

void frmDoctorServices::geDoctor_Init() { claims::doctors::ServiceDoctors::init(geDoctors1, QStringLiteral("Medicare")); }

void frmDoctorServices::SetGrid() { claims::doctors::ServiceDoctors::copyRows(grid_, geDoctors1); }

void frmDoctorServices::CheckGrdDoctor()
{
    codes_ = claims::doctors::ServiceDoctors::keepDoctorRows(geDoctors1);
    // Nine tabs: a tenth doctor has no tab of his own.
    while (codes_.size() > 9)
        codes_.removeLast();
    for (int i = 0; i < 9; ++i) {
        // With no doctors at all the first tab stays visible, so the dialog does not show an empty
        // tab widget.
        SSTab->setTabVisible(i, i < codes_.size() || (i == 0 && codes_.isEmpty()));
        lblDrName[i]->clear();
        GridInit(i);
    }
    lblHeading->setVisible(codes_.size() <= 5);
    for (int i = 0; i < codes_.size(); ++i)
        GetDrName(codes_[i], i);
}

// The name is looked up through the claim's own doctor row, whose code DoctorFileCode() turns into
// the key of the doctor file. Without a match the label stays as CheckGrdDoctor() left it, empty.
void frmDoctorServices::GetDrName(const QString &code, int tab)
{
    const db::Recordset n = connOf(conn_).open(QStringLiteral("SELECT d.LastName, d.FirstName, d.MiddleName FROM Medicare..tbMedActualDoctor a "
                                                              "JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(a.DoctorID) WHERE a.DoctorID = ? AND a.IDNum = ?"),
                                               {code, idNum_});
    if (!n.isEmpty())
        lblDrName[tab]->setText(
            QStringLiteral("%1, %2 %3").arg(n.text("LastName").trimmed(), n.text("FirstName").trimmed(), n.text("MiddleName").trimmed()).trimmed());
}

// The type is stored on every date row, and saving writes the same type to all of them, so any one
// row will do. GroupNum 2 gives index 1, no rows give index 0, and 7 is held to index 2.
void frmDoctorServices::LoadPatientType()
{
    const db::Recordset g = connOf(conn_).open(
        QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? LIMIT 1"), {idNum_});
    cmbPatientType->setCurrentIndex(g.isEmpty() ? 0 : std::clamp(g.toInt("GroupNum") - 1, 0, 2));
}

void frmDoctorServices::LoadDataGrid()
{
    for (int i = 0; i < codes_.size(); ++i) {
        const db::Recordset d = connOf(conn_).open(
            QStringLiteral("SELECT DateDischarges FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? ORDER BY OrderNum"),
            {idNum_, codes_[i]});
        QStringList list;
        for (const QVariantList &row : d.rows())
            list << db::valueText(row[0]);
        // A doctor without stored dates keeps the single blank row that GridInit() made, ready for
        // typing.
        if (!list.isEmpty())
            setDates(i, list);
    }
}

int frmDoctorServices::exec()
{
    load();
    return QDialog::exec();
}

// Brings one list back to a heading and a blank row. The open edit is dropped and the box hidden
// first, because the cell they belong to is about to go; setRows(1) then discards the old dates
// before a fresh row is added.
void frmDoctorServices::GridInit(int tab)
{
    ui::EntryGrid *g = grdDoctor[tab];
    g->dropEdit();
    txtDate[tab]->hide();
    g->setCols(2);
    g->setRows(1);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setFormatString(QStringLiteral("#|Date of Discharges"));
    g->setColWidth(0, 300);
    g->setColWidth(1, 4000);
}

void frmDoctorServices::dateBoxKey(int tab, int keyCode)
{
    namespace keys = claims::doctors::ServiceDateKeys;
    ui::EntryGrid *g = grdDoctor[tab];
    const int row = g->Row() - 1; // the list's rows count from 0
    // The cursor is on the heading row, which belongs to no date.
    if (row < 0)
        return;
    if (keyCode == 13) {
        if (!keys::enterAddsRow(dates(tab), row))
            return;
        g->setRows(g->Rows() + 1);
        // List index n is grid row n + 1, so the row after the current one is row + 2: from the
        // first date, index 0, the cursor goes to grid row 2.
        g->enterCell(row + 2, 1);
        return;
    }
    const keys::Move move = keys::arrowMove(keyCode == 38 ? Qt::Key_Up : Qt::Key_Down, dates(tab), row);
    // Both parts are needed: Down from an emptied row returns the same index, yet its row still
    // has to be removed.
    if (move.row == row && move.removed < 0)
        return;
    // The row just left goes when its date is empty; the box follows the cursor.
    g->dropEdit();
    // The removal comes before the cursor is placed, because move.row is already counted without
    // the removed row.
    if (move.removed >= 0)
        RemoveRow(move.removed + 1, tab);
    g->enterCell(move.row + 1, 1);
}

void frmDoctorServices::RemoveRow(int row, int tab) { grdDoctor[tab]->RemoveRow(row); }

// Blank rows are included, so index i of the result is always grid row i + 1; callers rely on this
// for the line numbers they save.
QStringList frmDoctorServices::dates(int tab) const
{
    QStringList out;
    for (int r = 1; r < grdDoctor[tab]->Rows(); ++r)
        out << grdDoctor[tab]->TextMatrix(r, 1);
    return out;
}

// An empty list still leaves one blank row to type in; three dates make four grid rows, the
// heading included.
void frmDoctorServices::setDates(int tab, const QStringList &list)
{
    ui::EntryGrid *g = grdDoctor[tab];
    g->setRows(1);
    g->setRows(std::max<int>(1, int(list.size())) + 1);
    for (int r = 0; r < list.size(); ++r)
        g->setTextMatrix(r + 1, 1, list[r]);
}

// Removes the date from the table at once, without waiting for Save. The list on screen changes
// only after the statement succeeded; a conflict reloads the lists instead.
void frmDoctorServices::cmdDelete_Click(int tab)
{
    if (!claims::lookups::validateUser(QStringLiteral("Delete List of Daily Discharge")))
        return;
    // Without a doctor the first tab and its button are still there, but there is no code to
    // delete under.
    if (tab < 0 || tab >= codes_.size())
        return;
    ui::EntryGrid *g = grdDoctor[tab];
    const int row = std::max(1, g->Row());
    // The deleted date is stored work gone, not typed work: dates typed before stay unsaved.
    const bool typedBefore = typed_->pending();
    db::Connection &c = connOf(conn_);
    try {
        shown_.save(c, [&] {
            c.execute(QStringLiteral("DELETE FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
                      {idNum_, codes_[tab], row});
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e, this);
        reloadDates();
        return;
    }
    g->dropEdit();
    txtDate[tab]->hide();
    // The list keeps one row: the only row left is emptied.
    if (g->Rows() > 2)
        g->RemoveRow(row);
    else
        g->setTextMatrix(1, 1, QString());
    if (!typedBefore)
        markStored();
}

// Returns true only when all the dates were stored, which lets the button close the dialog.
bool frmDoctorServices::cmdSave_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Save List of Daily Discharge")))
        return false;
    db::Connection &c = connOf(conn_);
    const int patientType = cmbPatientType->currentIndex() + 1;
    // Checked against the dates the lists showed: a date saved elsewhere since is never deleted.
    try {
        shown_.save(c, [&] {
            // Each doctor's stored dates become the dates of his list: a date the clerk deleted or
            // emptied, or one left behind when the list's rows moved up, leaves the table.
            for (int t = 0; t < codes_.size(); ++t) {
                const QStringList list = dates(t);
                QSet<int> kept;
                for (int i = 0; i < list.size(); ++i)
                    if (!list[i].isEmpty()) {
                        c.call(QStringLiteral("Medicare..Medic_SaveOPServices"), {idNum_, list[i], i + 1, codes_[t], patientType});
                        kept.insert(i + 1);
                    }
                const db::Recordset stored =
                    c.open(QStringLiteral("SELECT OrderNum FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ?"), {idNum_, codes_[t]});
                for (const QVariantList &row : stored.rows()) {
                    const int order = int(db::valueDouble(row[0]));
                    if (!kept.contains(order))
                        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
                                  {idNum_, codes_[t], order});
                }
            }
        });
    } catch (const db::RowsChangedError &e) {
        // The lists are reloaded from the table, so the typed dates are replaced, and false keeps
        // the dialog open.
        ui::showRowsChanged(e, this);
        reloadDates();
        return false;
    }
    markStored();
    return true;
}

// ---------------------------------------------------------------------------------------------
frmDoctorInclusiveDates::frmDoctorInclusiveDates(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorInclusiveDates"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *root = new QVBoxLayout(this);
    SSTab = new QTabWidget;
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Four fixed tabs whose grids have a heading but no floating box.
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget;
        grdDoctor[i] = new ui::EntryGrid;
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        grdDoctor[i]->setFormatString(QStringLiteral("#|Date of Discharges"));
        grdDoctor[i]->setColWidth(0, 300);
        grdDoctor[i]->setColWidth(1, 4000);
        (new QVBoxLayout(page))->addWidget(grdDoctor[i]);
        SSTab->addTab(page, QStringLiteral("Doctor %1").arg(i + 1));
    }
    root->addWidget(SSTab, 1);
}

void frmDoctorInclusiveDates::load()
{
    // The dates are read as the earlier dialog read them; nothing on the form shows them.
    connOf(conn_).open(QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {idNum_});
}

int frmDoctorInclusiveDates::exec()
{
    load();
    return QDialog::exec();
}

// load() calls neither this nor SetGrid(). This one has to run first, since copyRows() writes only
// into rows the copy already has.
void frmDoctorInclusiveDates::geDoctor_Init() { claims::doctors::ServiceDoctors::init(geDoctors1, QStringLiteral("PhilHealth")); }

void frmDoctorInclusiveDates::SetGrid() { claims::doctors::ServiceDoctors::copyRows(grid_, geDoctors1); }

// ---------------------------------------------------------------------------------------------
frmDoctorsFee::frmDoctorsFee(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorsFee"));
    setWindowTitle(QStringLiteral("Doctor's Fee"));
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("&1.Doctor's Note  (from Nurse )"));
    txtWrittenProc = new QPlainTextEdit;
    txtWrittenProc->setObjectName(QStringLiteral("txtWrittenProc"));
    txtWrittenProc->setReadOnly(true);
    // Long lines of the note scroll sideways and keep the line breaks they were written with.
    txtWrittenProc->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(frame))->addWidget(txtWrittenProc);
    root->addWidget(frame);
}

// The box is cleared first, so a claim without a note shows an empty box and not the former
// claim's text. Only the first row is read.
void frmDoctorsFee::load()
{
    txtWrittenProc->clear();
    const db::Recordset rs = connOf(conn_).call(QStringLiteral("Medic_GetDoctorsFee"), {idNum_});
    if (!rs.isEmpty())
        txtWrittenProc->setPlainText(rs.text("MedicalFees"));
}

int frmDoctorsFee::exec()
{
    load();
    return QDialog::exec();
}
