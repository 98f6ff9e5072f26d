/*
 * Lists the claims of a period by how they were paid and prints a report for each claim the clerk
 * ticks. The boxes above the grid give the search its period, member type and patient type; the
 * logic object finds the rows and keeps their ticks, and the grid is a drawing of those rows in
 * the same order. An opener can set the public fields before the show, and the window then starts
 * with its choices and a list. Printing goes through a replaceable function, one claim at a time.
 */
#include "payments/frmMedPaymentByPatient.h"

#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/frmView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The headings fix the column count and order that the grid filling relies on. The first, unnamed
// column shows the tick; the last two are hidden and hold the member number and the tick as 1 or
// 0.
const QStringList kHeader = {QString(), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("P.M.B."),
                             QStringLiteral("Amount Paid"), QStringLiteral("Excess/Credit Bal"), QStringLiteral("Admitted"),
                             QStringLiteral("Discharged"), QString(), QString()};
// The tick is drawn as a character, an empty or a ticked box, so it is plain cell text and not a
// check box with a state of its own.
const QString kEmpty = QStringLiteral("\u2610");
const QString kTicked = QStringLiteral("\u2611");
} // namespace

frmMedPaymentByPatient::frmMedPaymentByPatient(db::Connection &c, QString user, QWidget *parent) : QDialog(parent), logic_(c, std::move(user))
{
    setObjectName(QStringLiteral("frmMedPaymentByPatient"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *frame3 = new QGroupBox(this);
    auto *g = new QGridLayout(frame3);
    auto *period = new QGroupBox(QStringLiteral("Period"), frame3);
    auto *pg = new QHBoxLayout(period);
    dpStart = new QDateEdit(period);
    dpStart->setObjectName(QStringLiteral("dpStart"));
    dpEnd = new QDateEdit(period);
    dpEnd->setObjectName(QStringLiteral("dpEnd"));
    // Named by the period they bound: their captions are "From" and "To".
    dpStart->setAccessibleName(QStringLiteral("Period, from"));
    dpEnd->setAccessibleName(QStringLiteral("Period, to"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    pg->addWidget(new QLabel(QStringLiteral("From"), period));
    pg->addWidget(dpStart);
    pg->addWidget(new QLabel(QStringLiteral("To"), period));
    pg->addWidget(dpEnd);
    chkViewAll = new QCheckBox(QStringLiteral("View All Member Type"), frame3);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    auto *frame2 = new QGroupBox(QStringLiteral("Member Type"), frame3);
    cmbPatientType = new QComboBox(frame2);
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    // The order matters: the search is given the position in this list plus one.
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"), QStringLiteral("DOS PATIENT")});
    (new QVBoxLayout(frame2))->addWidget(cmbPatientType);
    auto *frame1 = new QGroupBox(QStringLiteral("Type"), frame3);
    cmbType = new QComboBox(frame1);
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setObjectName(QStringLiteral("cmbType"));
    (new QVBoxLayout(frame1))->addWidget(cmbType);
    cmdSearch = new QPushButton(QStringLiteral("Search"), frame3);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    g->addWidget(period, 0, 0);
    g->addWidget(chkViewAll, 0, 1);
    g->addWidget(frame1, 1, 0);
    g->addWidget(frame2, 1, 1);
    g->addWidget(cmdSearch, 1, 2);

    grdMedPayment = new QTableWidget(0, int(kHeader.size()), this);
    grdMedPayment->setObjectName(QStringLiteral("grdMedPayment"));
    // The cells only show the logic's rows, so typing is off and a tick changes through a click
    // alone.
    grdMedPayment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMedPayment->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMedPayment->verticalHeader()->setVisible(false);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Click on the selected patient to print"), this));
    bottom->addStretch();
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame3);
    layout->addWidget(grdMedPayment, 1);
    layout->addLayout(bottom);
    resize(1000, 600);

    // Each report is shown modally, so when several claims are ticked the next report opens after
    // the clerk closes the one before.
    printClaim = [this](const QString &idNum) {
        reports::frmView view(this);
        view.WhatReport = 55;
        view.IdNum = idNum;
        view.exec();
    };
    ui::connect(cmdSearch, &QPushButton::clicked, this, &frmMedPaymentByPatient::search);
    // The column is ignored: a click anywhere in the row turns its tick over.
    ui::connect(grdMedPayment, &QTableWidget::cellClicked, this, [this](int r, int) { tick(r); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmMedPaymentByPatient::print);
    ui::connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui::loadOnShow(this, QString(), [this] { return loaded_; }, [this] { load(); });
}

// Fills the type list and sets the starting choices, then draws the grid. The opener's fields must
// be set before this runs, because they are read here.
void frmMedPaymentByPatient::load()
{
    loaded_ = true;
    logic_.ReportType = ReportType;
    cmbType->clear();
    // The types go in as the library orders them, and both the opener's index and the search's
    // type number count on that order.
    for (const suite::MembershipTypeEntry &t : suite::MembershipTypeLib().Types())
        cmbType->addItem(t.TypeName);
    // Opened from a report, the window shows the opener's choices and asks for a list at once. The
    // boxes only display these values here; the dates and types are not passed to the logic until
    // the clerk presses Search.
    if (FromReport) {
        // The index arrives as text counted from 0. Text that is not a number converts to 0 and so
        // picks the first type.
        cmbType->setCurrentIndex(MedType.toInt());
        cmbPatientType->setCurrentIndex(PatientType.toInt());
        // The opener's dates are also the latest the clerk can pick afterwards, separately for
        // each end of the period.
        dpStart->setMaximumDate(StartDate);
        dpStart->setDate(StartDate);
        dpEnd->setMaximumDate(EndDate);
        dpEnd->setDate(EndDate);
        chkViewAll->setChecked(ViewAll);
        logic_.LoadPatientList();
    } else {
        // Opened by itself, the window starts on today and the first entries and runs no search;
        // the clerk asks for the list with Search.
        cmbType->setCurrentIndex(0);
        cmbPatientType->setCurrentIndex(0);
        for (QDateEdit *d : {dpStart, dpEnd}) {
            d->setMaximumDate(QDate::currentDate());
            d->setDate(QDate::currentDate());
        }
        chkViewAll->setChecked(false);
    }
    // A report type without a caption keeps the title set at construction.
    const QString caption = payments::PaymentStatusLogic::caption(ReportType);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    Grid_Init();
}

// Reads the boxes afresh, so changes to them have no effect on the list until this runs.
void frmMedPaymentByPatient::search()
{
    logic_.ReportType = ReportType;
    // Both lists count from 0 and the logic from 1: "BOTH" at position 0 goes as 1, and "DOS
    // PATIENT" at position 3 as 4.
    logic_.search(dpStart->date(), dpEnd->date(), cmbType->currentIndex() + 1, cmbPatientType->currentIndex() + 1, chkViewAll->isChecked());
    Grid_Init();
}

// Draws the whole grid again from the logic's rows, one grid row for each and in the same order.
// Ticking depends on that match, so this must run whenever the rows are replaced.
void frmMedPaymentByPatient::Grid_Init()
{
    const auto &rows = logic_.rows;
    // Repainting is held back while the cells are put in and must be turned on again at the end,
    // or the grid would stop showing changes.
    grdMedPayment->setUpdatesEnabled(false);
    grdMedPayment->clearContents();
    grdMedPayment->setColumnCount(int(kHeader.size()));
    grdMedPayment->setHorizontalHeaderLabels(kHeader);
    grdMedPayment->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const auto &row = rows[r];
        // The order must follow the headings, including the two hidden cells at the end.
        const QStringList cells = {row.ticked ? kTicked : kEmpty, row.idNum, row.patientName, row.hospitalClaim.text(), row.payments.text(),
                                   row.balance.text(), row.admitted, row.discharged, row.memberNumber,
                                   row.ticked ? QStringLiteral("1") : QStringLiteral("0")};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            // Columns 3 to 5 hold the claim, the payments and the balance, set to the right so the
            // amounts line up.
            if (col >= 3 && col <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdMedPayment->setItem(r, col, item);
        }
    }
    grdMedPayment->resizeColumnsToContents();
    // Hides the member number and the 1 or 0 of the tick.
    grdMedPayment->setColumnHidden(8, true);
    grdMedPayment->setColumnHidden(9, true);
    grdMedPayment->setUpdatesEnabled(true);
}

// Turns the tick over in the logic first and then copies the result into the row's two tick cells.
// Redrawing only these keeps the clerk's place in a long list.
void frmMedPaymentByPatient::tick(int row)
{
    logic_.toggle(row);
    // The bounds are checked before the row is read. The grid must have been drawn from the
    // current rows, or the cells written below would not exist.
    if (row < 0 || row >= logic_.rows.size())
        return;
    const bool on = logic_.rows[row].ticked;
    grdMedPayment->item(row, 0)->setText(on ? kTicked : kEmpty);
    grdMedPayment->item(row, 9)->setText(on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Prints from the ticks the logic holds, not from the grid's text or its selected row; with
// nothing ticked nothing is printed.
void frmMedPaymentByPatient::print()
{
    for (const QString &id : logic_.ticked())
        if (printClaim)
            printClaim(id);
}
