#include "claims/entry/DoctorDialogs.h"

#include "claims/entry/ClaimLookups.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
db::Connection &connOf(db::Connection *c)
{
    db::Connection *conn = c ? c : db::defaultConnection();
    if (!conn)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *conn;
}

QString dateText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date().toString(QStringLiteral("MM/dd/yyyy"));
}

QString cellText(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *it = t->item(r, c);
    return it ? it->text() : QString();
}

void setCellText(QTableWidget *t, int r, int c, const QString &text)
{
    if (QTableWidgetItem *it = t->item(r, c))
        it->setText(text);
    else
        t->setItem(r, c, new QTableWidgetItem(text));
}

// A cell editor floating over a grid cell: the cell's rectangle inside the grid's viewport,
// one pixel smaller so the grid lines stay visible.
void placeOverCell(QLineEdit *box, const QTableWidget *grid, int row, int col)
{
    const QRect cell(grid->columnViewportPosition(col), grid->rowViewportPosition(row), grid->columnWidth(col), grid->rowHeight(row));
    box->setGeometry(cell.adjusted(0, 0, -1, -1));
}

QLineEdit *floatingEditor(QTableWidget *grid, const QString &name)
{
    auto *box = new QLineEdit(grid->viewport());
    box->setObjectName(name);
    box->setFrame(false);
    box->hide();
    return box;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Losing the focus to another control of the window hides an editor; a window switch or a
// pop-up (the access-code dialog, a menu) leaves it where it is.
bool hidesOnFocusOut(const QEvent *event)
{
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
} // namespace

// ---------------------------------------------------------------------------------------------
namespace claims::doctors::DoctorOrderKeys {

bool isLocked(int col) { return col >= 0 && col <= 4; }

int nextEditableColumn(int col, int cols)
{
    for (int c = col + 1; c < cols; ++c)
        if (!isLocked(c))
            return c;
    return 0;
}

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
    grdOrder = new QTableWidget(0, 7);
    grdOrder->setObjectName(QStringLiteral("grdOrder"));
    grdOrder->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Doctor ID"), QStringLiteral("Doctor Name"), QStringLiteral("Amount"),
                                         QStringLiteral("Medicare"), QStringLiteral("Order"), QString()});
    const int widths[] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c)
        grdOrder->setColumnWidth(c, widths[c] / 15 + 4);
    grdOrder->verticalHeader()->setVisible(false);
    grdOrder->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOrder->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOrder->setTabKeyNavigation(false); // Tab leaves the grid (and its editor)
    grdOrder->setEnabled(false);
    root->addWidget(grdOrder, 1);
    txtEntry = floatingEditor(grdOrder, QStringLiteral("txtEntry"));
    txtEntry->installEventFilter(this);
    ui::connect(grdOrder, &QTableWidget::currentCellChanged, this, [this] { grdOrder_EnterCell(); });
    // A click on the cell already current opens the editor again after it was hidden.
    ui::connect(grdOrder, &QTableWidget::cellClicked, this, [this] { grdOrder_EnterCell(); });
    // The editor scrolls with the cell it lies over.
    for (QScrollBar *bar : {grdOrder->verticalScrollBar(), grdOrder->horizontalScrollBar()})
        ui::connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (txtEntry->isVisible())
                placeOverCell(txtEntry, grdOrder, entryRow_, entryCol_);
        });
    cmdUpdate = new QPushButton(QStringLiteral("UPDATE"));
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    root->addWidget(cmdUpdate, 0, Qt::AlignRight);
    ui::connect(cmdUpdate, &QPushButton::clicked, this, [this] {
        ui::guard(ui::Failure{QStringLiteral("The doctors' order was not updated: "), QStringLiteral("MESSAGE")}, [this] {
            if (cmdUpdate_Click())
                accept();
        });
    });
}

void frmDoctorType::load()
{
    db::Connection &c = connOf(conn_);
    const QString id = idNum_.trimmed();
    bool ok = false;
    id.toDouble(&ok);
    const bool inPatient = ok;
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
            if (!dcr.isEmpty() && db::toDateTime(p.value("DcrDate")) > db::toDateTime(p.value("AdmDate")))
                txtDcrDate->setText(QStringLiteral(" ") + dcr);
            txtIDNum->setText(QStringLiteral(" ") + p.text("IDNum"));
        } else {
            txtIDNum->setText(p.text("IDNum"));
            txtAdmDate->setText(adm);
            txtDcrDate->setText(adm);
        }
    }
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetDoctorType"), {idNum_});
    txtEntry->hide();
    grdOrder->setRowCount(0);
    if (rs.isEmpty())
        return;
    grdOrder->setEnabled(true);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        grdOrder->insertRow(r);
        auto *num = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        num->setFlags(num->flags() & ~Qt::ItemIsEditable);
        grdOrder->setItem(r, 0, num);
        for (int c2 = 0; c2 < 6 && c2 < rs.fieldCount(); ++c2) {
            auto *it = new QTableWidgetItem(db::valueText(rs.valueAt(r, c2)));
            if (c2 < 4)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdOrder->setItem(r, c2 + 1, it);
        }
    }
}

int frmDoctorType::exec()
{
    load();
    return QDialog::exec();
}

void frmDoctorType::grdOrder_EnterCell()
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    const int row = grdOrder->currentRow();
    const int col = grdOrder->currentColumn();
    if (row < 0 || col < 0 || grdOrder->isRowHidden(row) || grdOrder->rowHeight(row) <= 0 || keys::isLocked(col))
        return;
    entryRow_ = row;
    entryCol_ = col;
    placeOverCell(txtEntry, grdOrder, row, col);
    txtEntry->setText(cellText(grdOrder, row, col));
    txtEntry->show();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

bool frmDoctorType::eventFilter(QObject *watched, QEvent *event)
{
    namespace keys = claims::doctors::DoctorOrderKeys;
    if (watched != txtEntry)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && hidesOnFocusOut(event)) {
        txtEntry->hide();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const int row = grdOrder->currentRow();
    const int col = grdOrder->currentColumn();
    if (row < 0 || col < 0)
        return false;
    if (isEnterKey(key)) {
        // Only the order column takes the typed text; the cursor then goes to the next editable
        // column of the row (or back to the row number when there is none).
        if (col == keys::kOrderCol)
            setCellText(grdOrder, row, col, txtEntry->text());
        grdOrder->setCurrentCell(row, keys::nextEditableColumn(col, grdOrder->columnCount()));
        grdOrder_EnterCell();
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        // Arrows move without storing: text typed and left this way is dropped.
        const auto [r, c] = keys::arrowMove(key, row, col, grdOrder->rowCount(), grdOrder->columnCount());
        if (r != row || c != col) {
            grdOrder->setCurrentCell(r, c);
            grdOrder_EnterCell();
        }
        return true;
    }
    return false;
}

bool frmDoctorType::cmdUpdate_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Update Doctor Type")))
        return false;
    db::Connection &c = connOf(conn_);
    c.transaction([&] {
        for (int r = 0; r < grdOrder->rowCount(); ++r) {
            const QString order = cellText(grdOrder, r, 5).trimmed();
            const QString code = claims::doctors::typeCodeForOrder(order);
            // An order outside 1 to 12 names no slot: that doctor keeps his type.
            if (code.isEmpty())
                continue;
            c.call(QStringLiteral("Medicare..Medic_UpdateDoctorType"), {idNum_, cellText(grdOrder, r, 1).trimmed(), code, order});
        }
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
namespace claims::doctors::ServiceDoctors {

QString formatString(const QString &shareCaption)
{
    return QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>%1 |>Patient |<Services Performed |<Date Performed").arg(shareCaption);
}

void init(MemoryGrid &copy, const QString &shareCaption)
{
    copy.setRows(1);
    copy.setRows(kCopiedRows + 1);
    const QStringList captions = formatString(shareCaption).split(QLatin1Char('|'));
    for (int c = 0; c < captions.size() && c < copy.Cols(); ++c)
        copy.setTextMatrix(0, c, captions[c].mid(1));
}

void copyRows(const GridCells *source, MemoryGrid &copy)
{
    if (!source)
        return;
    for (int r = 1; r <= kCopiedRows && r < source->Rows() && r < copy.Rows(); ++r)
        for (int c = 1; c <= 7 && c < source->Cols() && c < copy.Cols(); ++c)
            copy.setTextMatrix(r, c, source->TextMatrix(r, c));
}

QStringList keepDoctorRows(MemoryGrid &copy)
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

bool enterAddsRow(const QStringList &dates, int row)
{
    return row >= 0 && row < dates.size() && !dates[row].isEmpty() && row + 1 != kLastEnterRow;
}

Move arrowMove(int key, const QStringList &dates, int row)
{
    int to = row;
    if (key == Qt::Key_Up && row > 0)
        to = row - 1;
    else if (key == Qt::Key_Down && row < dates.size() - 1)
        to = row + 1;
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
    cmbPatientType->addItems({QStringLiteral("HEMODIALYSIS"), QStringLiteral("CHEMOTHERAPY"), QStringLiteral("OTHERS")});
    (new QHBoxLayout(typeFrame))->addWidget(cmbPatientType);
    root->addWidget(typeFrame);
    lblHeading = new QLabel(QStringLiteral("LIST OF DAILY DISCHARGES"));
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    root->addWidget(lblHeading);
    SSTab = new QTabWidget;
    SSTab->setObjectName(QStringLiteral("SSTab"));
    for (int i = 0; i < 9; ++i) {
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        lblDrName[i] = new QLabel;
        lblDrName[i]->setObjectName(QStringLiteral("lblDrName_%1").arg(i));
        v->addWidget(lblDrName[i]);
        grdDoctor[i] = new QTableWidget(1, 2);
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        grdDoctor[i]->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Date of Discharges")});
        grdDoctor[i]->setColumnWidth(0, 20);
        grdDoctor[i]->setColumnWidth(1, 4000 / 15);
        grdDoctor[i]->verticalHeader()->setVisible(false);
        grdDoctor[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grdDoctor[i]->setSelectionMode(QAbstractItemView::SingleSelection);
        grdDoctor[i]->setTabKeyNavigation(false); // Tab leaves the list (and its date box)
        grdDoctor[i]->installEventFilter(this);
        v->addWidget(grdDoctor[i], 1);
        // The dates are typed in the box floating over the current cell, never in the list.
        txtDate[i] = floatingEditor(grdDoctor[i], QStringLiteral("txtDate_%1").arg(i));
        txtDate[i]->installEventFilter(this);
        ui::connect(txtDate[i], &QLineEdit::textEdited, this, [this, i](const QString &text) {
            const int row = grdDoctor[i]->currentRow();
            if (row >= 0)
                setCellText(grdDoctor[i], row, 1, text);
        });
        ui::connect(grdDoctor[i], &QTableWidget::currentCellChanged, this, [this, i] { layDateBox(i); });
        ui::connect(grdDoctor[i]->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, i] {
            if (txtDate[i]->isVisible())
                placeDateBox(i);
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
}

void frmDoctorServices::load()
{
    db::Connection &c = connOf(conn_);
    claims::doctors::ServiceDoctors::init(geDoctors1, QStringLiteral("Medicare"));
    claims::doctors::ServiceDoctors::copyRows(grid_, geDoctors1);
    codes_ = claims::doctors::ServiceDoctors::keepDoctorRows(geDoctors1);
    // Nine tabs: a tenth doctor has no tab of his own.
    while (codes_.size() > 9)
        codes_.removeLast();
    for (int i = 0; i < 9; ++i) {
        SSTab->setTabVisible(i, i < codes_.size() || (i == 0 && codes_.isEmpty()));
        lblDrName[i]->clear();
        txtDate[i]->hide();
        grdDoctor[i]->blockSignals(true);
        grdDoctor[i]->clearContents();
        grdDoctor[i]->setRowCount(1);
        grdDoctor[i]->blockSignals(false);
    }
    lblHeading->setVisible(codes_.size() <= 5);
    for (int i = 0; i < codes_.size(); ++i) {
        const db::Recordset n = c.open(QStringLiteral("SELECT d.LastName, d.FirstName, d.MiddleName FROM Medicare..tbMedActualDoctor a "
                                                      "JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.DoctorID WHERE a.DoctorID = ? AND a.IDNum = ?"),
                                       {codes_[i], idNum_});
        if (!n.isEmpty())
            lblDrName[i]->setText(QStringLiteral("%1, %2 %3").arg(n.text("LastName").trimmed(), n.text("FirstName").trimmed(), n.text("MiddleName").trimmed())
                                      .trimmed());
    }
    const db::Recordset g = c.open(QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? LIMIT 1"),
                                   {idNum_});
    cmbPatientType->setCurrentIndex(g.isEmpty() ? 0 : std::clamp(g.toInt("GroupNum") - 1, 0, 2));
    for (int i = 0; i < codes_.size(); ++i) {
        const db::Recordset d = c.open(QStringLiteral("SELECT DateDischarges FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? ORDER BY OrderNum"),
                                       {idNum_, codes_[i]});
        QStringList list;
        for (const QVariantList &row : d.rows())
            list << db::valueText(row[0]);
        if (!list.isEmpty())
            setDates(i, list);
    }
}

int frmDoctorServices::exec()
{
    load();
    return QDialog::exec();
}

void frmDoctorServices::placeDateBox(int tab)
{
    const int row = grdDoctor[tab]->currentRow();
    if (row >= 0)
        placeOverCell(txtDate[tab], grdDoctor[tab], row, 1);
}

void frmDoctorServices::layDateBox(int tab)
{
    QTableWidget *g = grdDoctor[tab];
    if (g->rowCount() == 0)
        return;
    // The date column is the only one the box covers: the row number column stays fixed.
    if (g->currentRow() < 0 || g->currentColumn() != 1) {
        g->setCurrentCell(std::max(0, g->currentRow()), 1); // raises currentCellChanged, which lays the box
        if (g->currentColumn() == 1)
            return;
    }
    placeDateBox(tab);
    txtDate[tab]->setText(cellText(g, g->currentRow(), 1));
    txtDate[tab]->show();
    txtDate[tab]->selectAll();
    txtDate[tab]->setFocus();
}

void frmDoctorServices::dateBoxKey(int tab, int key)
{
    namespace keys = claims::doctors::ServiceDateKeys;
    QTableWidget *g = grdDoctor[tab];
    const int row = g->currentRow();
    if (row < 0)
        return;
    if (isEnterKey(key)) {
        if (!keys::enterAddsRow(dates(tab), row))
            return;
        g->setRowCount(g->rowCount() + 1);
        g->setCurrentCell(row + 1, 1);
        layDateBox(tab);
        return;
    }
    const keys::Move move = keys::arrowMove(key, dates(tab), row);
    if (move.row == row && move.removed < 0)
        return;
    // The row just left goes when its date is empty; the cursor stays on the row moved to.
    g->blockSignals(true);
    if (move.removed >= 0)
        g->removeRow(move.removed);
    g->setCurrentCell(move.row, 1);
    g->blockSignals(false);
    layDateBox(tab);
}

bool frmDoctorServices::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 9; ++i) {
        if (watched == grdDoctor[i]) {
            if (event->type() == QEvent::FocusIn)
                layDateBox(i);
            return false;
        }
        if (watched == txtDate[i]) {
            if (event->type() == QEvent::FocusOut && hidesOnFocusOut(event)) {
                txtDate[i]->hide();
                return false;
            }
            if (event->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Backtab) {
                // Back past the list: focusing the list itself would only reopen the box.
                QWidget *w = grdDoctor[i]->previousInFocusChain();
                while (w && w != grdDoctor[i] && !((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()))
                    w = w->previousInFocusChain();
                if (w && w != grdDoctor[i])
                    w->setFocus(Qt::BacktabFocusReason);
                return true;
            }
            if (!isEnterKey(key) && key != Qt::Key_Up && key != Qt::Key_Down)
                return false;
            dateBoxKey(i, key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QStringList frmDoctorServices::dates(int tab) const
{
    QStringList out;
    for (int r = 0; r < grdDoctor[tab]->rowCount(); ++r)
        out << cellText(grdDoctor[tab], r, 1);
    return out;
}

void frmDoctorServices::setDates(int tab, const QStringList &list)
{
    QTableWidget *g = grdDoctor[tab];
    g->blockSignals(true);
    g->clearContents();
    g->setRowCount(std::max<int>(1, int(list.size())));
    for (int r = 0; r < list.size(); ++r)
        g->setItem(r, 1, new QTableWidgetItem(list[r]));
    g->blockSignals(false);
}

void frmDoctorServices::cmdDelete_Click(int tab)
{
    if (!claims::lookups::validateUser(QStringLiteral("Delete List of Daily Discharge")))
        return;
    if (tab < 0 || tab >= codes_.size())
        return;
    QTableWidget *g = grdDoctor[tab];
    const int row = std::max(0, g->currentRow());
    connOf(conn_).execute(QStringLiteral("DELETE FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
                          {idNum_, codes_[tab], row + 1});
    g->blockSignals(true);
    if (g->rowCount() > 1)
        g->removeRow(row);
    else
        g->setItem(0, 1, new QTableWidgetItem(QString()));
    g->blockSignals(false);
    txtDate[tab]->hide();
}

bool frmDoctorServices::cmdSave_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Save List of Daily Discharge")))
        return false;
    db::Connection &c = connOf(conn_);
    const int patientType = cmbPatientType->currentIndex() + 1;
    c.transaction([&] {
        for (int t = 0; t < codes_.size(); ++t) {
            const QStringList list = dates(t);
            for (int i = 0; i < list.size(); ++i)
                if (!list[i].isEmpty())
                    c.call(QStringLiteral("Medicare..Medic_SaveOPServices"), {idNum_, list[i], i + 1, codes_[t], patientType});
        }
    });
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
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget;
        grdDoctor[i] = new QTableWidget(1, 2);
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        grdDoctor[i]->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Date of Discharges")});
        grdDoctor[i]->verticalHeader()->setVisible(false);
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
    txtWrittenProc->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(frame))->addWidget(txtWrittenProc);
    root->addWidget(frame);
}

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
