/*
 * Builds the slashing dialog in one of three forms, chosen by a profile, and joins its widgets to
 * a SlashingLogic that it owns. Clicks, double-clicks and the space bar are passed on to the
 * logic, and the logic answers through its changed callback, which redraws the grids, totals,
 * status texts and buttons from the logic's current state. The opener therefore sets the claim up
 * on logic() first and then calls exec(), which loads the data before the window appears. Closing
 * passes through done(), where the logic's close steps must succeed before the window goes away.
 * programEnvironment() supplies the dialogs, look-ups and settings the logic uses while it runs.
 */
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/frmOverMedication.h"

#include "claims/entry/ClinicalDialogs.h"
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::slashing {

namespace {

// Same order as the cells built in fill(), which also takes its column count from this list, so a
// column added here needs its cell there. The first heading is blank because that column holds
// only the mark.
const QStringList kHeaders{QStringLiteral(""),         QStringLiteral("Code"),     QStringLiteral("Description"), QStringLiteral("Amount"),
                           QStringLiteral("RevenueID"), QStringLiteral("Quantity"), QStringLiteral("Position")};

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// its member in one expression.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The picture of a row's mark, as the grid shows it and the legend explains it.
QString markPicture(Mark m) { return m == Mark::Cross ? QStringLiteral("X") : m == Mark::Check ? QStringLiteral("\u2713") : QString(); }

} // namespace

// The callbacks keep the parent pointer and use it each time they open a window, so the parent has
// to outlive the environment. With nobody signed in, the employee code and initial keep their
// default values.
SlashingEnvironment programEnvironment(QWidget *parent)
{
    SlashingEnvironment env;
    if (const suite::UserAccount *user = suite::ActiveUser()) {
        env.employeeCode = user->EmployeeCode();
        env.initial = user->Initial();
    }
    env.isAllowUpdateSlashingCharges = shared::hospital().isAllowUpdateSlashingCharges;
    env.validate = [parent](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, parent); };
    env.userName = [](const QString &code) { return shared::GetUserName(code); };
    // The claim state of the calling screen is handed to the inner window before exec(), so both
    // work on the same OpenedClaim. The pointer has to stay valid until exec() returns, when the
    // inner window is destroyed. Without a default connection no window opens.
    env.openAllowancesOfUser = [parent](const QString &user, const QString &claim, suite::OpenedClaim *shown) {
        if (db::Connection *c = db::defaultConnection()) {
            frmOverMedicationNew d(*c, parent);
            d.setUserID(user);
            d.setIdNum(claim);
            d.logic().shareOpenedClaim(shown);
            d.exec();
        }
    };
    // Same steps as for a user, but with the other window class and a department in place of the
    // user ID.
    env.openAllowancesOfDepartment = [parent](const QString &department, const QString &claim, suite::OpenedClaim *shown) {
        if (db::Connection *c = db::defaultConnection()) {
            frmOverMedication d(*c, parent);
            d.setDepartment(department);
            d.setIdNum(claim);
            d.logic().shareOpenedClaim(shown);
            d.exec();
        }
    };
    // Print Charges: the claim's pharmacy charges (report code 60).
    env.printCharges = [parent](const QString &claim) {
        reports::frmView view(parent);
        view.WhatReport = 60;
        view.IdNum = claim;
        view.exec();
    };
    env.openDiagnosis = [parent](const QString &claim) {
        frmDiagnosis d(parent);
        d.setIdNum(claim);
        d.exec();
    };
    return env;
}

// Some members exist in one layout only and stay null in the other. OptSearch, the late-charges
// grid and frame, picButton and the legend pictures belong to the late-charges profile;
// fraActivate and cmbSearch belong to the other two. Code that touches them has to test the
// profile or the pointer first.
SlashingScreen::SlashingScreen(Profile profile, db::Connection &connection, SlashingEnvironment environment, QWidget *parent)
    : QDialog(parent)
    , logic_(std::make_unique<SlashingLogic>(profile, connection, std::move(environment)))
{
    const bool late = profile == Profile::LateCharges;
    setObjectName(profile == Profile::Base ? QStringLiteral("frmSlashing") : profile == Profile::Department ? QStringLiteral("frmSlashingNew")
                                                                                                            : QStringLiteral("frmNewSlashing"));
    setWindowTitle(profile == Profile::Department ? QStringLiteral("Slashing of Items") : QStringLiteral("SLASHING OF ITEMS"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    if (late) {
        auto *options = new QWidget(this);
        auto *ol = new QHBoxLayout(options);
        // The position of a text is the number handed to searchOption(), so reordering them
        // changes what each button searches for. The doubled ampersand is Qt's way to show a
        // single one instead of marking a shortcut key.
        const char *texts[] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
        for (int i = 0; i < 5; ++i) {
            OptSearch[i] = new QRadioButton(QString::fromLatin1(texts[i]), options);
            OptSearch[i]->setObjectName(QStringLiteral("OptSearch%1").arg(i));
            ol->addWidget(OptSearch[i]);
            // clicked comes from the user and not from setChecked(), so refresh() can move the
            // selection without starting another search.
            ui::connect(OptSearch[i], &QRadioButton::clicked, this, [this, i] { logic_->searchOption(i); });
        }
        OptSearch[0]->setChecked(true);
        top->addWidget(options);
    } else {
        fraActivate = named(new QLabel(QStringLiteral("Click Activate to proceed"), this), "fraActivate");
        fraActivate->setStyleSheet(QStringLiteral("color: red"));
        top->addWidget(fraActivate);
        top->addWidget(new QLabel(QStringLiteral("SEARCH"), this));
        cmbSearch = named(new QComboBox(this), "cmbSearch");
        // The index of the entry goes to searchCategory(), from 0 for PHARMACY to 3 for ALL, so
        // the order matters here too.
        cmbSearch->addItems({QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"), QStringLiteral("ALL")});
        // A combo box selects its first entry when filled; -1 clears that, so no category looks
        // chosen before the clerk picks one.
        cmbSearch->setCurrentIndex(-1);
        // activated fires for a choice by the user, even when the same entry is picked again, so a
        // search can be repeated.
        ui::connect(cmbSearch, &QComboBox::activated, this, [this](int i) { logic_->searchCategory(i); });
        top->addWidget(cmbSearch);
    }
    cmdActivate = named(new QPushButton(QStringLiteral("ACTIVATE"), this), "cmdActivate");
    top->addWidget(cmdActivate);
    pb1 = named(new QProgressBar(this), "pb1");
    top->addWidget(pb1);
    cmdUpdate = named(new QPushButton(QStringLiteral("Update Charges"), this), "cmdUpdate");
    cmdPrint = named(new QPushButton(QStringLiteral("Print Charges"), this), "cmdPrint");
    // The single ampersand makes D the shortcut key, so the button reads ICD on screen.
    cmdDx = named(new QPushButton(late ? QStringLiteral("Patient Diagnosis") : QStringLiteral("IC&D"), this), "cmdDx");
    cmdDx->setToolTip(late ? QStringLiteral("Patient Diagnosis") : QStringLiteral("Click here to view Final Diagnosis"));
    cmdSave = named(new QPushButton(late ? QStringLiteral("Save") : QString(), this), "cmdSave");
    cmdRecompute = named(new QPushButton(QStringLiteral("Recompute"), this), "cmdRecompute");
    cmdExit = named(new QPushButton(late ? QStringLiteral("Exit") : QStringLiteral("Close"), this), "cmdExit");
    if (!late) {
        top->addWidget(cmdUpdate);
        top->addWidget(cmdPrint);
        top->addWidget(cmdDx);
    }
    layout->addLayout(top);

    fraCompensable = named(new QGroupBox(late ? QStringLiteral("List of Slashed Items") : QString(), this), "fraCompensable");
    auto *fl = new QVBoxLayout(fraCompensable);
    grdCompensable = named(new QTableWidget(fraCompensable), "grdCompensable");
    grdCompensable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCompensable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets eventFilter() see the space bar before the table acts on it.
    grdCompensable->installEventFilter(this);
    fl->addWidget(grdCompensable);
    layout->addWidget(fraCompensable, 1);
    ui::connect(grdCompensable, &QTableWidget::cellDoubleClicked, this, [this](int row) { logic_->toggle(row); });

    if (late) {
        fraLateCharges = named(new QGroupBox(QStringLiteral("List of Late Charges After Slashing"), this), "fraLateCharges");
        auto *ll = new QVBoxLayout(fraLateCharges);
        grdLateCharges = named(new QTableWidget(fraLateCharges), "grdLateCharges");
        grdLateCharges->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ll->addWidget(grdLateCharges);
        layout->addWidget(fraLateCharges);
    }

    auto *bottom = new QHBoxLayout;
    auto *legend = new QLabel(late ? QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item")
                                   : QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item"),
                              this);
    if (late) {
        // The legend: each mark's picture beside what it means, above the double-click hint.
        auto *block = new QGridLayout;
        block->addWidget(new QLabel(QStringLiteral("Legend:"), this), 0, 0, 1, 4);
        imgCheck = named(new QLabel(markPicture(Mark::Check), this), "imgCheck");
        imgCross = named(new QLabel(markPicture(Mark::Cross), this), "imgCross");
        block->addWidget(imgCheck, 1, 0);
        block->addWidget(new QLabel(QStringLiteral("Compensable"), this), 1, 1);
        block->addWidget(imgCross, 1, 2);
        block->addWidget(new QLabel(QStringLiteral("Non Compensable"), this), 1, 3);
        block->addWidget(legend, 2, 0, 1, 4);
        bottom->addLayout(block);
    } else {
        bottom->addWidget(legend);
    }
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL OF NONCOMPENSABLE"), this));
    lblTOTAL = named(new QLabel(QStringLiteral("0.00"), this), "lblTOTAL");
    bottom->addWidget(lblTOTAL);
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL OF COMPENSABLE"), this));
    lblTotal1 = named(new QLabel(QStringLiteral("0.00"), this), "lblTotal1");
    bottom->addWidget(lblTotal1);
    if (late) {
        picButton = named(new QWidget(this), "picButton");
        auto *bl = new QHBoxLayout(picButton);
        // Adding the buttons to this layout makes picButton their parent, so disabling picButton
        // disables all five whatever their own state. When it is enabled again, each returns to
        // its own setting.
        for (QPushButton *b : {cmdDx, cmdUpdate, cmdRecompute, cmdSave, cmdExit})
            bl->addWidget(b);
        cmdUpdate->setToolTip(QStringLiteral("Update Charges"));
        cmdRecompute->setToolTip(QStringLiteral("Recompute"));
        cmdSave->setToolTip(QStringLiteral("Save"));
        cmdExit->setToolTip(QStringLiteral("Exit"));
        bottom->addWidget(picButton);
        // The button has no place in this layout, and refresh() leaves its visibility alone for
        // this profile, so it stays hidden.
        cmdPrint->hide();
    } else {
        bottom->addWidget(cmdExit);
        // Both buttons are created for each profile but placed only in the late-charges layout.
        // Left visible, they would float at the dialog's top left corner.
        cmdSave->hide();
        cmdRecompute->hide();
    }
    layout->addLayout(bottom);
    auto *status = new QHBoxLayout;
    sbInitials = named(new QLabel(this), "sbInitials");
    sbMode = named(new QLabel(this), "sbMode");
    status->addWidget(sbInitials);
    status->addWidget(sbMode, 1);
    layout->addLayout(status);

    ui::connect(cmdActivate, &QPushButton::clicked, this, [this] { logic_->activate(); });
    ui::connect(cmdUpdate, &QPushButton::clicked, this, [this] { logic_->updateCharges(); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { logic_->printCharges(); });
    ui::connect(cmdDx, &QPushButton::clicked, this, [this] { logic_->showDiagnosis(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { logic_->save(); });
    ui::connect(cmdRecompute, &QPushButton::clicked, this, [this] { logic_->recompute(); });
    // accept() ends in done(), so this button runs the same close steps as Escape and the close
    // box.
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });
    // Set last because refresh() uses most widgets without a null test; a change reported before
    // they exist would crash.
    logic_->changed = [this] { refresh(); };
}

SlashingScreen::~SlashingScreen() = default;

// If load() throws, the exception goes to the opener and the window is never shown.
int SlashingScreen::exec()
{
    logic_->load();
    return QDialog::exec();
}

void SlashingScreen::done(int result)
{
    // The close steps hand the slashing back to the opening window (and the late-charges screen
    // offers to save); closing without them would leave the window's totals and buttons stale.
    // A save that fails keeps the screen open with the clerk's changes.
    try {
        logic_->close();
    } catch (...) {
        // std::current_exception() has a value only while the exception is being handled, so it is
        // taken inside the catch block.
        ui::reportHandlerError(std::current_exception(), windowTitle(), this);
        // Leaving out QDialog::done() keeps the modal loop running. The next attempt to close
        // calls the logic's close() again, so that call has to cope with being repeated after a
        // failure.
        return;
    }
    QDialog::done(result);
}

bool SlashingScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdCompensable && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Qt does not support exceptions passing through its event delivery, so a failed toggle is
        // reported here and goes no further.
        try {
            logic_->toggle(grdCompensable->currentRow());
        } catch (...) {
            ui::reportHandlerError(std::current_exception(), QStringLiteral("Slashing"), this);
        }
        // The key counts as handled even after a failure; otherwise the table would also apply its
        // own space-bar behaviour to the selection.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Grid row r shows item r, and mark(), hidden() and toggle() use the same number. Rows filtered
// out are therefore hidden and not left out, and sorting the grid by itself would make a
// double-click toggle the wrong item. Pass marks as true only for the list from rows(), since the
// late charges have no marks in the logic.
void SlashingScreen::fill(QTableWidget *grid, const QVector<Item> &items, bool marks)
{
    const int keep = grid->currentRow();
    // clear() also removes the headings, which is why they are set again on each fill.
    grid->clear();
    grid->setColumnCount(kHeaders.size());
    grid->setHorizontalHeaderLabels(kHeaders);
    grid->setRowCount(int(items.size()));
    // Only the department profile colours its rows: pale green for a slashed item, white for the
    // rest. The mark column keeps its normal background.
    const bool green = logic_->profile() == Profile::Department;
    for (int r = 0; r < items.size(); ++r) {
        const Item &it = items[r];
        const QStringList cells{QString(), it.code, it.description, it.amount.format(u"###,##0.00"), it.revenueId,
                                QString::number(it.quantity), it.position};
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
        if (marks) {
            const Mark m = logic_->mark(r);
            grid->item(r, 0)->setText(markPicture(m));
            grid->item(r, 0)->setToolTip(m == Mark::Cross ? QStringLiteral("Non Compensable") : m == Mark::Check ? QStringLiteral("Compensable") : QString());
            if (green)
                for (int c = 1; c < cells.size(); ++c)
                    grid->item(r, c)->setBackground(m == Mark::Cross ? QColor(0xC0, 0xFF, 0xC0) : QColor(Qt::white));
            // Set in both directions, because a row hidden by an earlier fill would otherwise stay
            // hidden when a new search shows its item.
            grid->setRowHidden(r, logic_->hidden(r));
        }
    }
    grid->resizeColumnsToContents();
    // The list may have become shorter. With row 7 current and only 5 rows left, nothing is
    // selected again; with row 3 current, row 3 is selected once more.
    if (keep >= 0 && keep < grid->rowCount())
        grid->setCurrentCell(keep, 0);
}

// Redraws everything from the logic and keeps no state of its own, so it may run as often as the
// logic reports a change.
void SlashingScreen::refresh()
{
    const SlashingLogic &l = *logic_;
    const SlashingLogic::Controls &k = l.controls();
    fill(grdCompensable, l.rows(), true);
    // Null unless this is the late-charges screen.
    if (grdLateCharges)
        fill(grdLateCharges, l.lateRows(), false);
    lblTOTAL->setText(l.nonCompensableText());
    lblTotal1->setText(l.compensableText());
    sbInitials->setText(l.initial());
    sbMode->setText(l.statusText());
    cmdActivate->setVisible(k.activateVisible);
    cmdActivate->setEnabled(k.activateEnabled);
    pb1->setVisible(k.progressVisible);
    // The range comes before the value because a progress bar ignores a value outside its range. A
    // maximum of 0 turns it into the moving busy display.
    pb1->setRange(0, k.progressMax);
    pb1->setValue(k.progressValue);
    fraCompensable->setEnabled(k.gridEnabled);
    if (l.profile() == Profile::LateCharges) {
        picButton->setEnabled(k.buttonsEnabled);
        fraLateCharges->setEnabled(k.lateChargesEnabled);
        cmdSave->setEnabled(k.saveEnabled);
        cmdRecompute->setEnabled(k.recomputeEnabled);
        cmdUpdate->setEnabled(k.updateEnabled);
        // The search options open up once the Activate button is gone, or at once when the
        // slashing is only being viewed.
        for (int i = 0; i < 5; ++i)
            OptSearch[i]->setEnabled(!k.activateVisible || l.mode() == Mode::Viewing);
        // searchOption is used directly as an index, so the logic has to keep it between 0 and 4.
        if (OptSearch[k.searchOption])
            OptSearch[k.searchOption]->setChecked(true);
    } else {
        fraActivate->setVisible(k.activateFrameVisible);
        cmbSearch->setEnabled(k.searchEnabled);
        cmdUpdate->setVisible(k.updateVisible);
        cmdPrint->setVisible(k.printVisible);
        cmdDx->setVisible(k.icdVisible);
        cmdExit->setEnabled(k.closeEnabled);
    }
}

} // namespace claims::slashing
