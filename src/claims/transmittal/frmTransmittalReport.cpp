/*
 * Puts the transmittal report logic on screen and carries every decision back to it. Most handlers
 * go through act, which settles the option groups, copies the controls into the logic's options
 * with readOptions, runs one step of the logic and redraws from its state with refresh. Typing an
 * admission number and moving through the claims table skip that cycle and update just a few
 * buttons. The logic also holds a reference to this dialog and calls back into it for user
 * validation, letters and the other windows. Loading happens on show, and closing goes through the
 * logic's confirmation.
 */
#include "claims/transmittal/frmTransmittalReport.h"

#include "claims/transmittal/frmForTransmittal.h"
#include "claims/transmittal/frmTransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalNumEntry.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/frmView.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::transmittal {

namespace {

// Hands the widget back with its own type, so a control can be created, named and assigned in one
// expression.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Auto-exclusion is off because Qt would group the buttons by parent widget and refuse to untick
// the last one checked. The logic must be able to leave a group with no choice, so act does the
// exclusion instead.
QRadioButton *radio(QWidget *parent, const QString &text, const QString &name)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    r->setAutoExclusive(false);
    return r;
}

} // namespace

frmTransmittalReport::frmTransmittalReport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransmittalReport"));
    setWindowTitle(QStringLiteral("Transmittal Report"));
    ui::resizeWithinScreen(this, QSize(820, 640));
    suite::UserAccount *user = suite::ActiveUser();
    // The dialog passes itself as the last argument, so the logic may call its window methods.
    // Both library objects come from the suite as references and are shared with other users of
    // the suite.
    logic_ = std::make_unique<TransmittalReport>(*db::defaultConnection(), shared::hospital(), suite::ClaimLib(), suite::MembershipTypeLib(), *this);
    logic_->employeeCode = user ? user->EmployeeCode() : QString();
    logic_->employeeName = user ? user->EmployeeName() : QString();

    auto *outer = new QVBoxLayout(this);
    // 1. Admission number entry
    auto *fraEntry = named(new QGroupBox(QStringLiteral("&1. Admission No. Entry"), this), "fraEntry");
    auto *entry = new QHBoxLayout(fraEntry);
    txtAdmNum = named(new QLineEdit(fraEntry), "txtAdmNum");
    txtAdmNum->setMaxLength(10);
    txtAdmNum->setAccessibleName(QStringLiteral("Admission No.")); // its frame's caption
    cmdAdd = named(new QPushButton(QStringLiteral("&Add"), fraEntry), "cmdAdd");
    entry->addWidget(txtAdmNum, 1);
    entry->addWidget(cmdAdd);
    // 3 and 4: date and type
    auto *fraDate = named(new QGroupBox(QStringLiteral("&3. Transmittal Date"), this), "fraDate");
    auto *dl = new QHBoxLayout(fraDate);
    dpTransDate = named(new QDateEdit(fraDate), "dpTransDate");
    dpTransDate->setCalendarPopup(true);
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dpTransDate->setAccessibleName(QStringLiteral("Transmittal Date")); // its frame's caption
    dl->addWidget(dpTransDate);
    fraType = named(new QGroupBox(QStringLiteral("&4. Medicare Type"), this), "fraType");
    auto *tl = new QHBoxLayout(fraType);
    cmbType = named(new QComboBox(fraType), "cmbType");
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    // An editable combo can hold text that matches no item. The index is then -1 and the text
    // itself travels in typeText, which refresh writes back.
    cmbType->setEditable(true);
    tl->addWidget(cmbType);
    auto *top = new QHBoxLayout;
    top->addWidget(fraEntry, 2);
    top->addWidget(fraDate, 1);
    top->addWidget(fraType, 1);
    outer->addLayout(top);

    fraSubtype = named(new QGroupBox(QStringLiteral("SSS -Type"), this), "fraSubtype");
    auto *sl = new QHBoxLayout(fraSubtype);
    const char *subtypes[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = radio(fraSubtype, QLatin1String(subtypes[i]), QStringLiteral("optOptions%1").arg(i));
        sl->addWidget(optOptions[i]);
    }
    outer->addWidget(fraSubtype);

    // 2. Claims
    auto *fraClaims = named(new QGroupBox(QStringLiteral("&2. Claims for Transmittal"), this), "fraClaims");
    auto *cl = new QGridLayout(fraClaims);
    flexMSHEntry = named(new QTableWidget(fraClaims), "flexMSHEntry");
    flexMSHEntry->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexMSHEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSHEntry->verticalHeader()->hide();
    cl->addWidget(flexMSHEntry, 0, 0, 1, 4);
    cmdForTransmittal = named(new QPushButton(QStringLiteral("Patient For Transmittal "), fraClaims), "cmdForTransmittal");
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete"), fraClaims), "cmdDelete");
    cmdClear = named(new QPushButton(QStringLiteral("&Clear"), fraClaims), "cmdClear");
    cl->addWidget(cmdForTransmittal, 1, 0);
    cl->addWidget(cmdDelete, 1, 1);
    cl->addWidget(cmdClear, 1, 2);
    chkAlphabetically = named(new QCheckBox(QStringLiteral("Alphabetically Arranged"), fraClaims), "chkAlphabetically");
    chkTransmitted = named(new QCheckBox(QStringLiteral("Show Transmitted Claims"), fraClaims), "chkTransmitted");
    chkRefiled = named(new QCheckBox(QStringLiteral("Refiled"), fraClaims), "chkRefiled");
    chkDirect = named(new QCheckBox(QStringLiteral("Direct Filing"), fraClaims), "chkDirect");
    chkOutRight = named(new QCheckBox(QStringLiteral("Outright Deduction"), fraClaims), "chkOutRight");
    auto *checks = new QHBoxLayout;
    for (QCheckBox *b : {chkAlphabetically, chkTransmitted, chkRefiled, chkDirect, chkOutRight})
        checks->addWidget(b);
    cl->addLayout(checks, 2, 0, 1, 4);
    auto *programmes = new QHBoxLayout;
    const char *prog[] = {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
    for (int i = 0; i < 5; ++i) {
        OptCancer[i] = radio(fraClaims, QLatin1String(prog[i]), QStringLiteral("OptCancer%1").arg(i));
        programmes->addWidget(OptCancer[i]);
    }
    fraPBEF = named(new QGroupBox(QStringLiteral("PBEF"), fraClaims), "fraPBEF");
    auto *pl = new QHBoxLayout(fraPBEF);
    OptYes = radio(fraPBEF, QStringLiteral("Yes"), QStringLiteral("OptYes"));
    OptNo = radio(fraPBEF, QStringLiteral("No"), QStringLiteral("OptNo"));
    optNone = radio(fraPBEF, QStringLiteral("None"), QStringLiteral("optNone"));
    for (QRadioButton *r : {OptYes, OptNo, optNone})
        pl->addWidget(r);
    programmes->addWidget(fraPBEF);
    cl->addLayout(programmes, 3, 0, 1, 4);
    fraTransType = named(new QFrame(fraClaims), "fraTransType");
    auto *ttl = new QHBoxLayout(fraTransType);
    // The first number is both the array index and the option number given to transTypeView.
    // Indexes 0, 3 and 4 get no button here, so loops over this group must use 1, 2 and 5 or test
    // for null.
    const std::pair<int, const char *> tt[] = {{1, "Fee For Service"}, {2, "Case Rate"}, {5, "Transmitted"}};
    for (auto [i, text] : tt) {
        optTransType[i] = radio(fraTransType, QLatin1String(text), QStringLiteral("optTransType%1").arg(i));
        ttl->addWidget(optTransType[i]);
    }
    cl->addWidget(fraTransType, 4, 0, 1, 4);
    auto *fraCaseType = named(new QFrame(fraClaims), "fraCaseType");
    auto *ctl = new QHBoxLayout(fraCaseType);
    const char *ct[] = {"Medical Case Rate", "Procedural Case Rate", "Transmitted", "All Case Rate"};
    for (int i = 0; i < 4; ++i) {
        OptCaseType[i] = radio(fraCaseType, QLatin1String(ct[i]), QStringLiteral("OptCaseType%1").arg(i));
        ctl->addWidget(OptCaseType[i]);
    }
    fraQELT = named(new QFrame(fraCaseType), "fraQELT");
    auto *ql = new QHBoxLayout(fraQELT);
    chkHemo = named(new QCheckBox(QStringLiteral("Hemodialysis"), fraQELT), "chkHemo");
    chkVoluntary = named(new QCheckBox(QStringLiteral("Voluntary"), fraQELT), "chkVoluntary");
    chkVoluntary->hide(); // never offered: always unticked
    ql->addWidget(chkHemo);
    ql->addWidget(chkVoluntary);
    ctl->addWidget(fraQELT);
    chkEClaims = named(new QCheckBox(QStringLiteral("E-Claims"), fraCaseType), "chkEClaims");
    ctl->addWidget(chkEClaims);
    cl->addWidget(fraCaseType, 5, 0, 1, 4);
    outer->addWidget(fraClaims, 1);

    auto *bottom = new QHBoxLayout;
    const char *classes[] = {"&All", "&I.P.", "&O.P.", "&Case Rate"};
    for (int i = 0; i < 4; ++i) {
        optAll[i] = radio(this, QLatin1String(classes[i]), QStringLiteral("optAll%1").arg(i));
        bottom->addWidget(optAll[i]);
    }
    bottom->addStretch();
    cmdGenerateNew = named(new QPushButton(QStringLiteral("&Tentative Transmittal Report"), this), "cmdGenerateNew");
    cmdGenerate = named(new QPushButton(QStringLiteral("&Generate Transmittal Report"), this), "cmdGenerate");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    bottom->addWidget(cmdGenerateNew);
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    outer->addLayout(bottom);

    // Handlers: each reads the controls into the options, runs the logic and shows the result.
    TransmittalReport &L = *logic_;
    // The handlers keep a reference to the logic object itself, so logic_ must not be replaced
    // while the dialog lives. The inner lambdas may capture by reference because act runs them
    // before it returns.
    ui::connect(cmdAdd, &QPushButton::clicked, this, [this, &L] { act([&] { L.add(); }); });
    // Runs on each change of the text without act, so the claims table is not rebuilt at every
    // keystroke; the logic just decides whether Add is enabled.
    ui::connect(txtAdmNum, &QLineEdit::textChanged, this, [this, &L](const QString &t) {
        const int pos = txtAdmNum->cursorPosition();
        if (t != t.toUpper()) {
            // Blocking stops setText from entering this handler again. The cursor is put back
            // because setText moves it to the end: typing b between A and C gives AbC with the
            // cursor at 2, and after the change to ABC it stands at 2 again, not 3.
            QSignalBlocker b(txtAdmNum);
            txtAdmNum->setText(t.toUpper());
            txtAdmNum->setCursorPosition(pos);
        }
        L.txtAdmNum = txtAdmNum->text();
        L.admNumChanged();
        cmdAdd->setEnabled(L.addEnabled);
    });
    ui::connect(txtAdmNum, &QLineEdit::returnPressed, this, [this, &L] { act([&] { L.add(); }); });
    ui::connect(cmdForTransmittal, &QPushButton::clicked, this, [this, &L] { act([&] { L.openPicker(); }); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, [this, &L] { act([&] { L.deleteClaim(); }); });
    ui::connect(cmdClear, &QPushButton::clicked, this, [this, &L] { act([&] { L.anotherBatch(); }); });
    ui::connect(cmdGenerate, &QPushButton::clicked, this, [this, &L] { act([&] { L.generate(); }); });
    ui::connect(cmdGenerateNew, &QPushButton::clicked, this, [this, &L] { act([&] { L.tentative(); }); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    // The activated signal comes from a user's choice, not from setCurrentIndex, so filling the
    // combo in code does not count as choosing a type.
    ui::connect(cmbType, qOverload<int>(&QComboBox::activated), this, [this, &L](int i) { act([&] { L.setType(i); }); });
    for (int i = 0; i < 4; ++i) {
        ui::connect(OptCaseType[i], &QRadioButton::clicked, this, [this, &L, i] { act([&] { L.caseTypeView(i); }); });
        ui::connect(optAll[i], &QRadioButton::clicked, this, [this, &L, i] { act([&] { L.selectPatientClass(i); }); });
    }
    for (int i : {1, 2, 5})
        ui::connect(optTransType[i], &QRadioButton::clicked, this, [this, &L, i] { act([&] { L.transTypeView(i); }); });
    // Refiled keeps the current transaction type and runs its view again, by which time act has
    // already stored the new tick in the options.
    ui::connect(chkRefiled, &QCheckBox::clicked, this, [this, &L] { act([&] { L.transTypeView(TransmittalReportOption()); }); });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chkHemo, OptCancer[0], OptCancer[1], OptCancer[2], OptCancer[3], OptCancer[4], OptYes,
                                                                        OptNo, chkVoluntary, chkEClaims})
        ui::connect(b, &QAbstractButton::clicked, this, [this, &L] { act([&] { L.rerun(); }); });
    // These four have no step of their own. They still go through act so that the options take the
    // new state, and so that choosing None unticks Yes and No.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chkAlphabetically, optNone, chkDirect, chkOutRight})
        ui::connect(b, &QAbstractButton::clicked, this, [this] { act([] {}); });
    // Unlike clicked, dateChanged also fires when code sets the date, so code that sets it without
    // wanting a new run must block the signal, as showEvent and refresh do.
    ui::connect(dpTransDate, &QDateEdit::dateChanged, this, [this, &L] { act([&] { L.rerun(); }); });
    for (int i = 0; i < 3; ++i)
        ui::connect(optOptions[i], &QRadioButton::clicked, this,
                    [this, &L] { act([&] { L.LoadList(L.opt.transDate, L.opt.typeNumber(), L.opt.refiled); }); });
    // Only ticking the box while option 5 is active loads the list at once; in other cases the
    // tick is just stored in the options for later steps.
    ui::connect(chkTransmitted, &QCheckBox::clicked, this, [this, &L](bool on) {
        act([&] {
            if (TransmittalReportOption() == 5 && on)
                L.LoadList(L.opt.transDate, L.opt.typeNumber(), L.opt.refiled);
        });
    });
    ui::connect(flexMSHEntry, &QTableWidget::currentCellChanged, this, [this, &L](int row, int, int, int) {
        // A row of -1 means the table has no current cell, as when it is emptied.
        if (row < 0)
            return;
        // Grid row 0 is the header, so table row 0 is grid row 1. Only the button states are taken
        // over here, since a full refresh would rebuild the table while its selection is moving.
        L.grid.setCurrentRow(row + 1);
        L.gridRowEntered();
        cmdAdd->setText(L.addCaption);
        cmdAdd->setEnabled(L.addEnabled);
        cmdDelete->setEnabled(L.deleteEnabled);
    });
}

frmTransmittalReport::~frmTransmittalReport() = default;

// Loads on each show rather than once in the constructor, so a dialog shown again starts from
// load() again. The hospital's rules then decide which frames and buttons are visible. Since this
// runs inside act, load() finds the options already read from the controls, and refresh follows
// it.
void frmTransmittalReport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    act([this] {
        const auto &r = logic_->rules();
        chkEClaims->hide();
        fraType->setTitle(r.caseTypeCombo ? QStringLiteral("&4. Case Type") : QStringLiteral("&4. Medicare Type"));
        fraQELT->setVisible(r.hemoFrame);
        fraSubtype->setVisible(r.subtypeLayout);
        fraTransType->setVisible(r.subtypeLayout);
        cmdGenerateNew->setVisible(shared::hospital().isAllowTentativeTransmittal);
        // Hides Radio Therapy, Other and TP, which leaves Hemo and Chemo to choose from.
        if (!r.everyProgramme)
            for (int i : {1, 3, 4})
                OptCancer[i]->hide();
        closing_ = false;
        logic_->load();
        {
            // Refilling the combo changes its current index, and no handler should take that for a
            // user's choice.
            QSignalBlocker b(cmbType);
            cmbType->clear();
            cmbType->addItems(logic_->typeNames);
        }
        // Held to the end of the step, because both the new maximum and the new date can change
        // the value and would start a rerun through dateChanged. The maximum is today's date at
        // the time of showing, and a later date is pulled back to it.
        QSignalBlocker d(dpTransDate);
        dpTransDate->setMaximumDate(QDate::currentDate());
        dpTransDate->setDate(logic_->opt.transDate);
    });
}

// Copies the controls into the logic's options, with -1 for a group that has no button checked.
// The case type and the transaction type are not read here: they reach the logic through
// caseTypeView and transTypeView, so a new button in either group needs its own handler.
void frmTransmittalReport::readOptions()
{
    TransmittalOptions &o = logic_->opt;
    o.typeIndex = cmbType->currentIndex();
    o.typeText = cmbType->currentText();
    o.patientClassOption = -1;
    for (int i = 0; i < 4; ++i)
        if (optAll[i]->isChecked())
            o.patientClassOption = i;
    o.programmeOption = -1;
    for (int i = 0; i < 5; ++i)
        if (OptCancer[i]->isChecked())
            o.programmeOption = i;
    o.subtypeOption = -1;
    for (int i = 0; i < 3; ++i)
        if (optOptions[i]->isChecked())
            o.subtypeOption = i;
    // Yes gives 0, No gives 1, None gives 2 and no choice at all gives -1; refresh maps the same
    // numbers back, so None and no choice stay distinct.
    o.pbefOption = OptYes->isChecked() ? 0 : OptNo->isChecked() ? 1 : optNone->isChecked() ? 2 : -1;
    o.direct = chkDirect->isChecked();
    o.refiled = chkRefiled->isChecked();
    o.alphabetical = chkAlphabetically->isChecked();
    o.outright = chkOutRight->isChecked();
    o.hemo = chkHemo->isChecked();
    o.voluntary = chkVoluntary->isChecked();
    o.showTransmitted = chkTransmitted->isChecked();
    o.transDate = dpTransDate->date();
    logic_->txtAdmNum = txtAdmNum->text();
}

// The option buttons of one group behave as one group: a click selects only that one.
void frmTransmittalReport::act(const std::function<void()> &step)
{
    // Exclusive groups by hand (the logic may also clear a group's selection).
    auto exclusive = [](auto &buttons, QObject *sender) {
        // Only the group that contains the sender is touched. With All checked, a click on O.P.
        // unticks All and leaves index 2 as the patient class, while the programme buttons keep
        // their state. The null test covers array slots without a button.
        for (QRadioButton *b : buttons)
            if (b && b != sender && sender && std::find(buttons.begin(), buttons.end(), sender) != buttons.end())
                b->setChecked(false);
    };
    // Depends on act being called directly from the signal's handler. When no signal is being
    // handled the sender is null, and every group stays as it is.
    QObject *s = sender();
    // Without auto-exclusion a second click on a checked button would untick it, so the clicked
    // button is set again and a click cannot empty its group.
    if (auto *r = qobject_cast<QRadioButton *>(s))
        r->setChecked(true);
    exclusive(optAll, s);
    exclusive(OptCancer, s);
    exclusive(optOptions, s);
    exclusive(OptCaseType, s);
    exclusive(optTransType, s);
    std::array<QRadioButton *, 3> pbef{OptYes, OptNo, optNone};
    exclusive(pbef, s);
    readOptions();
    try {
        step();
    } catch (...) {
        // The step may have changed part of the logic's state before it failed, so the controls
        // are redrawn first and the exception then goes on to the caller.
        refresh();
        throw;
    }
    refresh();
}

// Redraws the controls from the logic, which may have changed or cleared what the user chose. A
// state that the logic changes and this method does not write back will not show on screen.
void frmTransmittalReport::refresh()
{
    const TransmittalReport &L = *logic_;
    const TransmittalOptions &o = L.opt;
    // The blockers last until the method returns. Without them, setting the date or the current
    // cell would call the handlers, and a date change would run act and refresh again from inside
    // this one.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget *w : findChildren<QWidget *>())
        blockers.push_back(std::make_unique<QSignalBlocker>(w));
    if (cmbType->count() != L.typeNames.size()) {
        cmbType->clear();
        cmbType->addItems(L.typeNames);
    }
    cmbType->setCurrentIndex(o.typeIndex);
    // Must follow setCurrentIndex, because an index of -1 empties the edit field and the typed
    // text would be lost.
    if (o.typeIndex < 0)
        cmbType->setEditText(o.typeText);
    for (int i = 0; i < 4; ++i)
        optAll[i]->setChecked(o.patientClassOption == i);
    for (int i = 0; i < 5; ++i)
        OptCancer[i]->setChecked(o.programmeOption == i);
    for (int i = 0; i < 3; ++i)
        optOptions[i]->setChecked(o.subtypeOption == i);
    // Direct filing shows no case type as chosen, although the logic keeps its caseTypeOption.
    for (int i = 0; i < 4; ++i)
        OptCaseType[i]->setChecked(o.caseTypeOption == i && !L.opt.direct);
    for (int i : {1, 2, 5})
        optTransType[i]->setChecked(o.transTypeOption == i);
    OptYes->setChecked(o.pbefOption == 0);
    OptNo->setChecked(o.pbefOption == 1);
    optNone->setChecked(o.pbefOption == 2);
    chkTransmitted->setChecked(o.showTransmitted);
    if (dpTransDate->date() != o.transDate)
        dpTransDate->setDate(o.transDate);
    // Written only when different, since setText would move the cursor to the end while the clerk
    // is still editing.
    if (txtAdmNum->text() != L.txtAdmNum)
        txtAdmNum->setText(L.txtAdmNum);
    cmdAdd->setText(L.addCaption);
    cmdAdd->setEnabled(L.addEnabled);
    cmdDelete->setEnabled(L.deleteEnabled);
    cmdForTransmittal->setVisible(!L.rules().hidesPicker);
    cmdForTransmittal->setEnabled(L.pickerEnabled);
    cmdGenerate->setEnabled(L.generateEnabled);
    fraPBEF->setVisible(L.pbefFrameVisible);

    const TransmittalGrid &g = L.grid;
    flexMSHEntry->clear();
    flexMSHEntry->setColumnCount(g.cols());
    // The grid counts its header as row 0, so four grid rows make three table rows, and grid row r
    // lands in table row r - 1.
    flexMSHEntry->setRowCount(g.rows() - 1);
    QStringList headers;
    for (int c = 0; c < g.cols(); ++c)
        headers << g.header(c);
    flexMSHEntry->setHorizontalHeaderLabels(headers);
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            flexMSHEntry->setItem(r - 1, c, new QTableWidgetItem(g.text(r, c)));
    // Zero-width columns are hidden rather than left out, so the column numbers stay the same in
    // the grid and the table.
    for (int c = 0; c < g.cols(); ++c)
        flexMSHEntry->setColumnHidden(c, g.width(c) == 0);
    flexMSHEntry->resizeColumnsToContents();
    // Row 0 would be the header, so nothing is selected below 1. With signals blocked this does
    // not call gridRowEntered; the Add and Delete states set above already come from the logic.
    if (g.currentRow() >= 1)
        flexMSHEntry->setCurrentCell(g.currentRow() - 1, 1);
}

bool frmTransmittalReport::validateUser(const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); }

// First half of a pair with showLetter: the viewer is created and loaded here but not shown, and
// the result of load() tells the caller whether to go on. Only the request part of the viewer is
// assigned. A new layout replaces a letter that was not yet shown.
bool frmTransmittalReport::layOutLetter(const reports::ReportRequest &request)
{
    letter_ = std::make_unique<reports::frmView>(this);
    static_cast<reports::ReportRequest &>(*letter_) = request;
    return letter_->load();
}

// Blocks until the viewer is closed and then destroys it, so each showing needs its own
// layOutLetter; without one the call does nothing.
void frmTransmittalReport::showLetter()
{
    if (letter_)
        letter_->exec();
    letter_.reset();
}

// Runs modally on a local window, so the logic continues only after the batch window has closed.
void frmTransmittalReport::showBatchWindow(const BatchRequest &request)
{
    frmTransmittalByBatch w(request, this);
    w.exec();
}

// The result of exec is not needed: a dialog left without confirming returns an empty number, and
// the caller has to treat empty as no number given.
QString frmTransmittalReport::askTransmittalNumber()
{
    frmTransmittalNumEntry w(this);
    w.exec();
    return w.TransmittalNum();
}

// The picker works on the host while it is open. Since it is modal and local, the host has to last
// only for this call.
void frmTransmittalReport::showPicker(const PickerRequest &request, PickerHost &host)
{
    frmForTransmittal w(request, host, this);
    w.exec();
}

void frmTransmittalReport::focusAdmNum() { txtAdmNum->setFocus(); }

void frmTransmittalReport::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves by close(), as the Close button does, so both pass through closeEvent and its
    // confirmation.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTransmittalReport::closeEvent(QCloseEvent *event)
{
    // Asked before the base class handles the event; a refusal ignores the event and the dialog
    // stays open with its claims.
    if (!logic_->confirmClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace claims::transmittal
