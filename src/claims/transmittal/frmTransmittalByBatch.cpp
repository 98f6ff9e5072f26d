/*
 * Puts a window on TransmittalByBatch, which holds the grids and carries out the commands. Apart
 * from Close, each connected command runs through act(): the type, date and options are copied
 * into logic_, the step runs, and refresh() draws the resulting state. The option buttons and
 * checkboxes have no handlers of their own, so a change there takes effect with the next command.
 * Grids in logic_ keep their headings in row 0, which is why showGrid() and the click handlers
 * shift rows by one.
 */
#include "claims/transmittal/frmTransmittalByBatch.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "shared/HospitalSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::transmittal {

// Rebuilds a table from a grid whose row 0 holds the headings: a grid of 4 rows gives 3 table
// rows, and grid row 1 lands in table row 0.
void showGrid(QTableWidget *table, const TransmittalGrid &grid)
{
    // Keeps the table from emitting change and selection signals while its items are replaced.
    QSignalBlocker b(table);
    table->clear();
    table->setColumnCount(grid.cols());
    // A grid without even a heading row would otherwise ask for -1 rows.
    table->setRowCount(std::max(0, grid.rows() - 1));
    QStringList headers;
    for (int c = 0; c < grid.cols(); ++c)
        headers << grid.header(c);
    table->setHorizontalHeaderLabels(headers);
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            table->setItem(r - 1, c, new QTableWidgetItem(grid.text(r, c)));
    // A width of 0 marks a hidden column. The state is set for each column, shown ones too,
    // because clear() does not bring back a column hidden by an earlier draw.
    for (int c = 0; c < grid.cols(); ++c)
        table->setColumnHidden(c, grid.width(c) == 0);
    // Apart from the zero test above, the grid's widths are not used; the columns fit their
    // contents.
    table->resizeColumnsToContents();
    // Grid row 3 selects table row 2. Row 0, the headings, or a row out of range selects nothing
    // here.
    if (grid.currentRow() >= 1 && grid.currentRow() < grid.rows())
        table->setCurrentCell(grid.currentRow() - 1, 1);
}

namespace {

// Cells are not editable: a click goes to logic_, which changes its own grid, and the redraw shows
// the outcome.
QTableWidget *table(QWidget *parent, const char *name)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(QLatin1String(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

} // namespace

frmTransmittalByBatch::frmTransmittalByBatch(const BatchRequest &request, QWidget *parent) : QDialog(parent), windows_(this)
{
    setObjectName(QStringLiteral("frmTransmittalByBatch"));
    setWindowTitle(QStringLiteral("Transmittal by Batch"));
    // The default connection is dereferenced here, so it must exist before the window is built.
    logic_ = std::make_unique<TransmittalByBatch>(*db::defaultConnection(), shared::hospital(), suite::ClaimLib(), suite::MembershipTypeLib(), windows_, request);
    // With no active user the employee code and name keep their initial values. They are set
    // before load() runs.
    if (suite::UserAccount *u = suite::ActiveUser()) {
        logic_->employeeCode = u->EmployeeCode();
        logic_->employeeName = u->EmployeeName();
    }
    const bool caseTypes = logic_->rules().caseTypeCombo;
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *label2 = new QLabel(caseTypes ? QStringLiteral("Case Type") : QStringLiteral("Medicare Type"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    cmbType = new QComboBox(this);
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setObjectName(QStringLiteral("cmbType"));
    auto *label1 = new QLabel(QStringLiteral("Transmittal Date"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    dpTransDate = new QDateEdit(this);
    dpTransDate->setObjectName(QStringLiteral("dpTransDate"));
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    // The limit is fixed when the window is built and also applies to a date that refresh() sets
    // from logic_.
    dpTransDate->setMaximumDate(QDate::currentDate());
    label1->setBuddy(dpTransDate);
    top->addWidget(label2);
    top->addWidget(cmbType, 1);
    top->addWidget(label1);
    top->addWidget(dpTransDate);
    outer->addLayout(top);
    auto *opts = new QHBoxLayout;
    const char *prog[] = {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
    const bool all = logic_->rules().everyProgramme;
    // Two sets of options side by side, each its own exclusive group.
    programmes = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        OptCancer[i] = new QRadioButton(QLatin1String(prog[i]), this);
        OptCancer[i]->setObjectName(QStringLiteral("OptCancer%1").arg(i));
        // Unless the rules ask for every programme, only Hemo (0) and Chemo (2) are shown.
        OptCancer[i]->setVisible(all || i == 0 || i == 2);
        // The index is also the number act() stores in programmeOption: Chemo stays 2 while Radio
        // Therapy is hidden. Reordering the captions would change what a stored number means.
        programmes->addButton(OptCancer[i], i);
        opts->addWidget(OptCancer[i]);
    }
    const char *classCaptions[] = {"&All", "&I.P.", "&O.P.", "&Package"};
    classes = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optAll[i] = new QRadioButton(QLatin1String(classCaptions[i]), this);
        optAll[i]->setObjectName(QStringLiteral("optAll%1").arg(i));
        classes->addButton(optAll[i], i);
        opts->addWidget(optAll[i]);
    }
    fraQELT = new QFrame(this);
    fraQELT->setObjectName(QStringLiteral("fraQELT"));
    auto *ql = new QHBoxLayout(fraQELT);
    chkHemo = new QCheckBox(QStringLiteral("Hemodialysis"), fraQELT);
    chkHemo->setObjectName(QStringLiteral("chkHemo"));
    chkVoluntary = new QCheckBox(QStringLiteral("Voluntary"), fraQELT);
    chkVoluntary->setObjectName(QStringLiteral("chkVoluntary"));
    ql->addWidget(chkHemo);
    ql->addWidget(chkVoluntary);
    fraQELT->setVisible(logic_->rules().hemoFrame);
    opts->addWidget(fraQELT);
    chkEClaims = new QCheckBox(QStringLiteral("E-Claims"), this);
    chkEClaims->setObjectName(QStringLiteral("chkEClaims"));
    opts->addWidget(chkEClaims);
    outer->addLayout(opts);

    tabTransmittal = new QTabWidget(this);
    tabTransmittal->setObjectName(QStringLiteral("tabTransmittal"));
    // Created without a parent; addTab() below hands the page to the tab widget, which then owns
    // it.
    auto *tab0 = new QWidget;
    auto *t0 = new QHBoxLayout(tab0);
    grdBatch = table(tab0, "grdBatch");
    grdTransmittalList = table(tab0, "grdTransmittalList");
    t0->addWidget(grdBatch, 1);
    t0->addWidget(grdTransmittalList, 4);
    tabTransmittal->addTab(tab0, QStringLiteral("For Transmittal"));
    auto *tab1 = new QWidget;
    auto *t1 = new QGridLayout(tab1);
    grdBatch2 = table(tab1, "grdBatch2");
    grdTransmittalList2 = table(tab1, "grdTransmittalList2");
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), tab1);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    auto *hint = new QLabel(QStringLiteral("Mark check the batch number and the patient if you want to allocate patient's transmittal # then click UPDATE Button..."), tab1);
    hint->setWordWrap(true);
    t1->addWidget(grdBatch2, 0, 0);
    t1->addWidget(grdTransmittalList2, 0, 1);
    t1->addWidget(hint, 1, 0, 1, 2);
    t1->addWidget(cmdUpdate, 2, 1, Qt::AlignRight);
    t1->setColumnStretch(1, 4);
    tabTransmittal->addTab(tab1, QStringLiteral("Allocation of Transmittal #"));
    outer->addWidget(tabTransmittal, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Transmittal Report"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    // Must come before the combo is filled and before refresh(), as both read what logic_ holds
    // after loading.
    logic_->load();
    {
        QSignalBlocker b(cmbType);
        // The items go in before refresh(), because an index set on an empty combo would not take.
        cmbType->addItems(logic_->typeNames);
    }
    refresh();

    // The lambdas refer to the object logic_ owns, not to this local name, so they work after the
    // constructor returns, provided logic_ is not given another object.
    TransmittalByBatch &L = *logic_;
    // activated reports only the user's own choice, so the setCurrentIndex() in refresh() does not
    // start another step.
    ui::connect(cmbType, qOverload<int>(&QComboBox::activated), this, [this, &L](int) { act([&] { L.typeChosen(); }); });
    // Table rows count from 0 without the headings, so a click on the first row is grid row 1.
    ui::connect(grdBatch, &QTableWidget::cellClicked, this, [this, &L](int r, int) { act([&] { L.chooseNumber(r + 1); }); });
    ui::connect(grdTransmittalList, &QTableWidget::cellClicked, this, [this, &L](int r, int) { act([&] { L.exclude(r + 1); }); });
    ui::connect(grdBatch2, &QTableWidget::cellClicked, this, [this, &L](int r, int) { act([&] { L.tickNumber(r + 1); }); });
    ui::connect(grdTransmittalList2, &QTableWidget::cellClicked, this, [this, &L](int r, int) { act([&] { L.tickClaim(r + 1); }); });
    ui::connect(cmdUpdate, &QPushButton::clicked, this, [this, &L] { act([&] { L.update(); }); });
    ui::connect(cmdGenerate, &QPushButton::clicked, this, [this, &L] { act([&] { L.generate(); }); });
    // Close skips act(), so options changed since the last command are not copied into logic_.
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
}

frmTransmittalByBatch::~frmTransmittalByBatch() = default;

// Runs one command: widget values go into logic_ first, so the step sees what is on screen, and
// the result is drawn afterwards.
void frmTransmittalByBatch::act(const std::function<void()> &step)
{
    TransmittalByBatch &L = *logic_;
    L.typeIndex = cmbType->currentIndex();
    L.typeText = cmbType->currentText();
    L.pickerDate = dpTransDate->date();
    L.hemo = chkHemo->isChecked();
    L.voluntary = chkVoluntary->isChecked();
    L.eClaims = chkEClaims->isChecked();
    // -1 stands for no option chosen. With O.P. checked the loop leaves 2; with none checked the
    // -1 remains.
    L.patientClassOption = -1;
    for (int i = 0; i < 4; ++i)
        if (optAll[i]->isChecked())
            L.patientClassOption = i;
    L.programmeOption = -1;
    for (int i = 0; i < 5; ++i)
        if (OptCancer[i]->isChecked())
            L.programmeOption = i;
    // A step may have changed part of logic_ before it threw, so the window is redrawn in that
    // case as well, and the exception then goes on to the caller.
    try {
        step();
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}

// Draws the state of logic_. The three checkboxes are not written back; they keep what the user
// set.
void frmTransmittalByBatch::refresh()
{
    const TransmittalByBatch &L = *logic_;
    QSignalBlocker b1(cmbType), b2(dpTransDate);
    cmbType->setCurrentIndex(L.typeIndex);
    dpTransDate->setDate(L.pickerDate);
    // An exclusive group cannot show "none chosen" while it holds its exclusivity.
    for (QButtonGroup *g : {programmes, classes})
        g->setExclusive(false);
    // Each button is set explicitly, so a programmeOption of -1 clears all five.
    for (int i = 0; i < 5; ++i)
        OptCancer[i]->setChecked(L.programmeOption == i);
    for (int i = 0; i < 4; ++i)
        optAll[i]->setChecked(L.patientClassOption == i);
    // Exclusivity returns only after both sets are drawn; from then on a user's click again clears
    // the other options of its group.
    for (QButtonGroup *g : {programmes, classes})
        g->setExclusive(true);
    showGrid(grdBatch, L.grdBatch);
    showGrid(grdTransmittalList, L.grdTransmittalList);
    showGrid(grdBatch2, L.grdBatch2);
    showGrid(grdTransmittalList2, L.grdTransmittalList2);
    // The enabled state goes first: disabling the tab being shown makes Qt move to another one,
    // and the index set afterwards has the last word.
    tabTransmittal->setTabEnabled(1, L.allocationTabEnabled);
    tabTransmittal->setCurrentIndex(L.currentTab);
}

} // namespace claims::transmittal
