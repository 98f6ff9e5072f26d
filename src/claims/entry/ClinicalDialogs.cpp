/*
 * Builds the modal dialogs that show one claim's diagnoses, procedures and earlier confinements.
 * Each exec() runs load() before it enters the modal loop, so an exception from the database
 * leaves exec() before the dialog appears. The diagnosis dialog also keeps what it read in lists
 * that the opener can ask for afterwards. The benefits dialog works in two stages: it fills its
 * grids from the database and then computes the day totals from the grid texts, the patient's
 * first, because the other dependents' figures reuse them.
 */
#include "claims/entry/ClinicalDialogs.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/db/Error.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The default connection is looked up at each use, so a dialog may be built before a connection
// exists. With neither connection a db::Error is thrown, so callers can use the reference without
// a null test.
db::Connection &connOf(db::Connection *c)
{
    db::Connection *conn = c ? c : db::defaultConnection();
    if (!conn)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *conn;
}

// The box is created without a parent and gets one when framed() puts it in a layout. NoWrap keeps
// each line of the loaded text on one line, with sideways scrolling for long ones.
QPlainTextEdit *textBox(const QString &name, bool readOnly)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// Adding inner to the layout makes the group box its parent; the caller's layout then does the
// same for the group box, so the dialog ends up owning both.
QGroupBox *framed(const QString &caption, QWidget *inner)
{
    auto *f = new QGroupBox(caption);
    (new QVBoxLayout(f))->addWidget(inner);
    return f;
}

// Accepting makes exec() return Accepted for this button, while Escape or the title bar ends the
// dialog with Rejected.
QPushButton *closeButton(QDialog *d, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    ui::connect(b, &QPushButton::clicked, d, &QDialog::accept);
    return b;
}

// Only the last character is tested after trimming: 12345 counts as an admission, 12345B does not,
// and neither does an empty id.
bool isAdmission(const QString &id)
{
    const QString t = id.trimmed();
    return !t.isEmpty() && t.back().isDigit();
}
} // namespace

// ---------------------------------------------------------------------------------------------
frmDiagnosis::frmDiagnosis(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDiagnosis"));
    setWindowTitle(QStringLiteral("Final Diagnosis from Medical Records"));
    auto *root = new QVBoxLayout(this);
    txtAdmDx = textBox(QStringLiteral("txtAdmDx"), true);
    // This box and txtDescription can be edited, but Diag() and ICDDesc() answer from the lists
    // that load() filled, not from the text in the boxes.
    txtDiagnosis = textBox(QStringLiteral("txtDiagnosis"), false);
    txtICD = textBox(QStringLiteral("txtICD"), true);
    txtDescription = textBox(QStringLiteral("txtDescription"), false);
    root->addWidget(framed(QStringLiteral("&1. Admission Diagnosis"), txtAdmDx));
    root->addWidget(framed(QStringLiteral("&2. Final Diagnosis ( Written )"), txtDiagnosis), 2);
    root->addWidget(framed(QStringLiteral("&3. ICD"), txtICD), 2);
    root->addWidget(framed(QStringLiteral("&4. Description"), txtDescription), 2);
    cdmClose = closeButton(this, QStringLiteral("cdmClose"), QStringLiteral("&Close"));
    root->addWidget(cdmClose, 0, Qt::AlignRight);
}

// Boxes and lists are emptied before anything is read, so a claim without rows, or a read that
// fails, cannot leave the former claim's diagnoses for the opener to pick up.
void frmDiagnosis::load()
{
    txtAdmDx->clear();
    txtDiagnosis->clear();
    txtICD->clear();
    txtDescription->clear();
    icd_.clear();
    icdDesc_.clear();
    diag_.clear();
    db::Connection &c = connOf(conn_);
    const QString id = idNum_.trimmed();
    const db::Recordset rs = c.call(QStringLiteral("Medic_GetDiagnosisNew"), {id});
    if (!rs.isEmpty()) {
        // The two written diagnoses are taken from the first row alone. The loop below adds a line
        // for every row, blank values included, which keeps the ICD and description boxes in step.
        txtAdmDx->setPlainText(rs.valueAt(0, QStringLiteral("AdmDiagnosis")).toString());
        txtDiagnosis->setPlainText(rs.valueAt(0, QStringLiteral("FinalDiagnosis")).toString());
        QString icdText, descText;
        for (int r = 0; r < rs.RecordCount(); ++r) {
            icdText += db::valueText(rs.valueAt(r, QStringLiteral("ICDDiagnosis"))).trimmed() + QStringLiteral("\r\n");
            descText += db::valueText(rs.valueAt(r, QStringLiteral("ICDDescription"))).trimmed() + QStringLiteral("\r\n");
            // The boxes show all rows, but the lists stop at five. Both lists grow together, so
            // ICD(2) and ICDDesc(2) come from the same second row.
            if (r < 5) {
                icd_ << db::valueText(rs.valueAt(r, QStringLiteral("ICDCode"))).trimmed();
                icdDesc_ << db::valueText(rs.valueAt(r, QStringLiteral("ICDDescription"))).trimmed();
            }
        }
        txtICD->setPlainText(icdText);
        txtDescription->setPlainText(descText);
    }
    // The kind of id picks the history table, and for an out-patient it is Findings that fills
    // Diag(). Both statements return a single column, which is why the loop below can read it by
    // position 0.
    const db::Recordset h = isAdmission(id)
                                ? c.open(QStringLiteral("SELECT COALESCE(FinalDiagnosis,'') AS FinalDiagnosis FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"), {id})
                                : c.open(QStringLiteral("SELECT COALESCE(Findings,'') AS FinalDiagnosis FROM Patient_Data..tbOutPatientHistory WHERE IDNum = ?"), {id});
    // Fewer than five rows is fine: QStringList::value() returns an empty string for a position
    // past the end, so Diag(4) is empty when two rows were read.
    for (int r = 0; r < h.RecordCount() && r < 5; ++r)
        diag_ << db::valueText(h.valueAt(r, 0)).trimmed();
}

int frmDiagnosis::exec()
{
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
frmProcedures::frmProcedures(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmProcedures"));
    setWindowTitle(QStringLiteral("Procedures from Medical Records"));
    auto *root = new QVBoxLayout(this);
    txtWrittenProc = textBox(QStringLiteral("txtWrittenProc"), true);
    txtICDProc = textBox(QStringLiteral("txtICDProc"), true);
    root->addWidget(framed(QStringLiteral("&1. Procedures ( Written )"), txtWrittenProc), 1);
    root->addWidget(framed(QStringLiteral("&2. ICD"), txtICDProc), 2);
    cdmClose = closeButton(this, QStringLiteral("cdmClose"), QStringLiteral("&Close"));
    root->addWidget(cdmClose, 0, Qt::AlignRight);
}

// The written procedures come from the first row of one call, the ICD descriptions from all rows
// of another. Both boxes are cleared first, so a call without rows leaves its box empty.
void frmProcedures::load()
{
    db::Connection &c = connOf(conn_);
    txtWrittenProc->clear();
    txtICDProc->clear();
    const db::Recordset written = c.call(QStringLiteral("Medic_GetWrittenProcedure"), {idNum_});
    if (!written.isEmpty())
        txtWrittenProc->setPlainText(written.text("Procedures"));
    const db::Recordset icd = c.call(QStringLiteral("Medic_GetICDProcedure"), {idNum_});
    QString text;
    for (int r = 0; r < icd.RecordCount(); ++r) {
        // Blank descriptions add no line, so a line's position in the box need not match its row
        // in the recordset.
        const QString d = db::valueText(icd.valueAt(r, QStringLiteral("Description"))).trimmed();
        if (!d.isEmpty())
            text += d + QStringLiteral("\r\n");
    }
    txtICDProc->setPlainText(text);
}

int frmProcedures::exec()
{
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
frmListOtherHospital::frmListOtherHospital(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmListOtherHospital"));
    setWindowTitle(QStringLiteral("List of Confinement in Other Hospital"));
    ui::setSizableWindow(this);
    auto *root = new QVBoxLayout(this);
    grdOtherHospital = new QTableWidget(0, 8);
    grdOtherHospital->setObjectName(QStringLiteral("grdOtherHospital"));
    grdOtherHospital->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOtherHospital->verticalHeader()->setVisible(false);
    root->addWidget(grdOtherHospital, 1);
    cmdExit = closeButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    root->addWidget(cmdExit, 0, Qt::AlignRight);
    // The sizes here and the column widths in Grid_Init are divided by 15 to get pixels: 8790 / 15
    // = 586 wide and 4215 / 15 = 281 high.
    resize(8790 / 15, 4215 / 15);
}

// Has to run after the rows are filled, because the alignment is set on items that already exist;
// a cell filled later would keep the default alignment.
void frmListOtherHospital::Grid_Init()
{
    grdOtherHospital->setColumnCount(8);
    grdOtherHospital->setHorizontalHeaderLabels({QString(), QStringLiteral("Member #"), QStringLiteral("Confinement Period"), QStringLiteral("Hospital Name"),
                                                 QStringLiteral("Room and Board"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR Fee")});
    const int widths[] = {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 8; ++c)
        grdOtherHospital->setColumnWidth(c, widths[c] / 15);
    // Columns 4 to 7 hold the amounts, from Room and Board to OR Fee. A cell that got no value has
    // no item and is passed over.
    for (int r = 0; r < grdOtherHospital->rowCount(); ++r)
        for (int c = 4; c < 8; ++c)
            if (QTableWidgetItem *it = grdOtherHospital->item(r, c))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmListOtherHospital::load()
{
    // The rows are fetched before the grid is emptied, so a failing call leaves the earlier rows
    // in place.
    const db::Recordset rs = connOf(conn_).call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {idNum_});
    grdOtherHospital->setRowCount(0);
    grdOtherHospital->setEnabled(!rs.isEmpty());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        grdOtherHospital->insertRow(r);
        // Column 0 is a narrow column without a heading, so field c goes to column c + 1: field 0
        // is Member # and field 6 is OR Fee. A recordset with fewer fields leaves the last columns
        // without items.
        for (int c = 0; c < 7 && c < rs.fieldCount(); ++c)
            grdOtherHospital->setItem(r, c + 1, new QTableWidgetItem(db::valueText(rs.valueAt(r, c))));
    }
    Grid_Init();
}

int frmListOtherHospital::exec()
{
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
frmAdmDiagnosis::frmAdmDiagnosis(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmAdmDiagnosis"));
    setWindowTitle(QStringLiteral("Admission Diagnosis"));
    auto *root = new QVBoxLayout(this);
    txtAdmDx = textBox(QStringLiteral("txtAdmDx"), true);
    // Undoes the NoWrap set by textBox(), so a long diagnosis wraps at the width of the box
    // instead of running out of sight.
    txtAdmDx->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    root->addWidget(framed(QStringLiteral("Admission Diagnosis"), txtAdmDx));
}

void frmAdmDiagnosis::load()
{
    txtAdmDx->clear();
    const db::Recordset rs = connOf(conn_).call(QStringLiteral("Medicare..Medic_GetAdmDiagnosis"), {idNum_});
    if (!rs.isEmpty())
        txtAdmDx->setPlainText(rs.text("AdmDiagnosis"));
}

int frmAdmDiagnosis::exec()
{
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
namespace claims::benefits {

int consumedDays(const QStringList &daysTexts)
{
    int total = 0;
    for (const QString &t : daysTexts) {
        bool ok = false;
        const double d = t.trimmed().toDouble(&ok);
        if (ok)
            total += int(shared::roundHalfAway(d));
    }
    return total;
}

int allowanceFor(db::Connection &c, const QString &idNum) { return shared::IsHemodialysisPatient(c, idNum) ? 90 : 45; }

// The result never goes below zero: with an allowance of 45, 30 days consumed leave 15, and both
// 45 and 50 leave 0.
int available(int allowance, int consumed) { return consumed <= allowance ? allowance - consumed : 0; }

// The patient's days are not subtracted here; they only close the others' allowance once they
// exceed it. With 45 allowed, a patient at 46 gives 0, while a patient at 45 and others at 10 give
// 45 - 10 = 35.
int otherAvailable(int allowance, int patientConsumed, int othersConsumed)
{
    if (patientConsumed > allowance)
        return 0;
    return available(allowance, othersConsumed);
}

} // namespace claims::benefits

frmBenefitList::frmBenefitList(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmBenefitList"));
    setWindowTitle(QStringLiteral("List of Previous Confinements"));
    auto *root = new QVBoxLayout(this);
    auto *halves = new QHBoxLayout;
    // Builds one half of the dialog. The widget pointers are taken by reference, so each call
    // below assigns a different set of the dialog's fields. The frame is returned so that the
    // second half can be named.
    auto half = [&](const QString &caption, QTableWidget *&grid, const QString &gridName, QLineEdit *&consumed, const QString &consumedName,
                    QLineEdit *&avail, const QString &availName, QLineEdit *&first, const QString &firstName, QLineEdit *&second,
                    const QString &secondName) {
        auto *frame = new QGroupBox(caption);
        auto *v = new QVBoxLayout(frame);
        grid = new QTableWidget(0, 8);
        grid->setObjectName(gridName);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->verticalHeader()->setVisible(false);
        v->addWidget(grid, 1);
        auto box = [](const QString &name, const char *colour) {
            auto *b = new QLineEdit;
            b->setObjectName(name);
            b->setReadOnly(true);
            b->setAlignment(Qt::AlignCenter);
            b->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
            return b;
        };
        consumed = box(consumedName, "red");
        avail = box(availName, "blue");
        first = box(firstName, "red");
        second = box(secondName, "blue");
        auto *days = new QGroupBox(QStringLiteral("No. of days"));
        auto *dl = new QHBoxLayout(days);
        dl->addWidget(new QLabel(QStringLiteral("Consumed : ")));
        dl->addWidget(consumed);
        dl->addWidget(new QLabel(QStringLiteral("Available : ")));
        dl->addWidget(avail);
        auto *rates = new QGroupBox(QStringLiteral("Confinement Case Rates"));
        auto *rl = new QHBoxLayout(rates);
        rl->addWidget(new QLabel(QStringLiteral("First Case Rate : ")));
        rl->addWidget(first);
        rl->addWidget(new QLabel(QStringLiteral("Second Case Rate : ")));
        rl->addWidget(second);
        v->addWidget(days);
        v->addWidget(rates);
        halves->addWidget(frame);
        return frame;
    };
    half(QStringLiteral("Patient Confinement List"), grdBenefits, QStringLiteral("grdBenefits"), txtConsumed, QStringLiteral("txtConsumed"), txtAvailable,
         QStringLiteral("txtAvailable"), txtFirstCR, QStringLiteral("txtFirstCR"), txtSecondCR, QStringLiteral("txtSecondCR"));
    QGroupBox *other = half(QStringLiteral("Other Dependent Confinement List"), grdOtherBenefits, QStringLiteral("grdOtherBenefits"), txtOtherConsumed,
                            QStringLiteral("txtOtherConsumed"), txtOtherAvailable, QStringLiteral("txtOtherAvailable"), txtOtherFirstCR,
                            QStringLiteral("txtOtherFirstCR"), txtOtherSecondCR, QStringLiteral("txtOtherSecondCR"));
    // load() finds this group box by its object name to show or hide it, so the name must stay the
    // same in both places; findChild() would otherwise return null there.
    other->setObjectName(QStringLiteral("fraOtherDependents"));
    root->addLayout(halves, 1);
    cmdClose = closeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    root->addWidget(cmdClose, 0, Qt::AlignRight);
    // An error of a click is shown; the dialog stays open with what it shows.
    auto guarded = [](auto &&handler) {
        ui::guard(ui::Failure{QStringLiteral("The case rates could not be read:\n"), QStringLiteral("MESSAGE")}, handler);
    };
    // Column 1 is the IDNum column set up by fill(). A click on the blank placeholder row finds no
    // item there and passes an empty claim.
    ui::connect(grdBenefits, &QTableWidget::cellClicked, this, [this, guarded](int row) {
        const QTableWidgetItem *it = grdBenefits->item(row, 1);
        guarded([&] { LoadCaseRates(it ? it->text() : QString()); });
    });
    ui::connect(grdOtherBenefits, &QTableWidget::cellClicked, this, [this, guarded](int row) {
        const QTableWidgetItem *it = grdOtherBenefits->item(row, 1);
        guarded([&] { LoadOtherCaseRates(it ? it->text() : QString()); });
    });
}

// Serves both grids, so both procedures must return their fields in the order of the headings:
// later steps read column 1 as the claim and column 7 as the days.
void frmBenefitList::fill(QTableWidget *grid, const db::Recordset &rs)
{
    grid->setRowCount(0);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        grid->insertRow(r);
        for (int c = 0; c < 8 && c < rs.fieldCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(db::valueText(rs.valueAt(r, c))));
    }
    // An empty list still gets one blank row. Its cells have no items, so daysOf() yields one
    // empty text, which consumedDays() skips, and claimOfFirstRow() yields an empty claim.
    if (grid->rowCount() == 0)
        grid->setRowCount(1);
    grid->setHorizontalHeaderLabels({QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"),
                                     QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR"), QStringLiteral("Days")});
    const int widths[] = {1000, 1000, 2000, 1000, 1000, 1000, 1000, 500};
    for (int c = 0; c < 8; ++c)
        grid->setColumnWidth(c, widths[c] / 15);
    // Makes the first row current, which is the row whose case rates load() shows.
    grid->setCurrentCell(0, 0);
}

namespace {
// Returns one text per row of the Days column, empty where the cell has no item.
QStringList daysOf(const QTableWidget *grid)
{
    QStringList days;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem *it = grid->item(r, 7);
        days << (it ? it->text() : QString());
    }
    return days;
}
QString claimOfFirstRow(const QTableWidget *grid)
{
    const QTableWidgetItem *it = grid->rowCount() > 0 ? grid->item(0, 1) : nullptr;
    return it ? it->text() : QString();
}
} // namespace

// The case rates are not among the grid's eight columns, so each claim needs its own query: the
// first row's at load and a clicked row's afterwards. A null rate is read as an empty text.
void frmBenefitList::LoadCaseRates(const QString &claim)
{
    const db::Recordset rs = connOf(conn_).open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS "
                                                               "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                                {claim});
    txtFirstCR->setText(rs.text("FirstICDRVS"));
    txtSecondCR->setText(rs.text("SecondICDRVS"));
}

void frmBenefitList::LoadOtherCaseRates(const QString &claim)
{
    const db::Recordset rs = connOf(conn_).open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS "
                                                               "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                                {claim});
    txtOtherFirstCR->setText(rs.text("FirstICDRVS"));
    txtOtherSecondCR->setText(rs.text("SecondICDRVS"));
}

// Passes isMember_ on, so the flag has to be current: load() reads it first, and before any load
// it is false.
void frmBenefitList::LoadBenefitsList()
{
    fill(grdBenefits, connOf(conn_).call(QStringLiteral("Medicare..Medic_GetBenefitsList"), {hospNum_, idNum_, isMember_}));
}

// Looks up by member number and hospital number, not by claim, so both properties must be set
// before the dialog is loaded.
void frmBenefitList::LoadOtherBenefitsList()
{
    fill(grdOtherBenefits, connOf(conn_).call(QStringLiteral("Medicare..Medic_GetOtherBenefitsList"), {memberNum_, hospNum_, 0}));
}

// Adds up the days as the grid shows them, so grdBenefits must be filled first. The allowance and
// the total are kept in fields for ComputeOtherDaysAvailable().
void frmBenefitList::ComputeDaysAvailable()
{
    // The allowance is the dialog's own claim's, whatever claim an entry screen opened last.
    allowance_ = claims::benefits::allowanceFor(connOf(conn_), idNum_);
    consumed_ = claims::benefits::consumedDays(daysOf(grdBenefits));
    txtConsumed->setText(shared::groupedNumber(consumed_, 0));
    txtAvailable->setText(QString::number(claims::benefits::available(allowance_, consumed_)));
}

// Needs ComputeDaysAvailable() to have run for this claim; before that, allowance_ and consumed_
// hold their starting values 45 and 0, or those of an earlier load.
void frmBenefitList::ComputeOtherDaysAvailable()
{
    const int others = claims::benefits::consumedDays(daysOf(grdOtherBenefits));
    txtOtherConsumed->setText(shared::groupedNumber(others, 0));
    txtOtherAvailable->setText(QString::number(claims::benefits::otherAvailable(allowance_, consumed_, others)));
}

// The order matters: the membership flag is an argument of the patient's list, the case rates and
// day totals read the filled grids, and the other dependents' days use the patient's totals.
void frmBenefitList::load()
{
    isMember_ = shared::IsPHICMember(connOf(conn_), idNum_);
    setWindowTitle(QStringLiteral("List of Previous Confinements") +
                   (isMember_ ? QStringLiteral(" (THE PATIENT IS MEMBER)") : QStringLiteral(" (THE PATIENT IS DEPENDENT)")));
    // For a member the other half is only hidden; its list, rates and days are still loaded below.
    findChild<QGroupBox *>(QStringLiteral("fraOtherDependents"))->setVisible(!isMember_);
    LoadBenefitsList();
    LoadOtherBenefitsList();
    LoadCaseRates(claimOfFirstRow(grdBenefits));
    LoadOtherCaseRates(claimOfFirstRow(grdOtherBenefits));
    ComputeDaysAvailable();
    ComputeOtherDaysAvailable();
}

int frmBenefitList::exec()
{
    load();
    return QDialog::exec();
}
