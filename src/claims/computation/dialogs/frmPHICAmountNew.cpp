/*
 * Builds and runs a modal grid for sharing a claim's PHIC amount among its items. PhicDistribution
 * holds the items and does the arithmetic and saving, while this dialog draws them and passes user
 * actions on. The claim number must be in logic before the first show, because showing triggers
 * the load. A typed share goes from the grid to logic and is then written back from logic's value,
 * so the screen follows the model. After a load, a category change or a completed save, the work
 * is marked as saved for the check made on closing.
 */
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/dialogs/PatientHeader.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/db/Connection.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedWork.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace claims::computation::dialogs {

namespace {
// Counted from 0, so this is the ninth column. It must agree with the PHIC heading in the format
// string and with the place of it.phic in the row's cell list, both in fillGrid.
constexpr int kPhicCol = 8;
}

// The profile decides which controls exist. The older one gets cmbSearch and leaves OptSearch and
// lblAmountLeft null; the current one does the reverse. Code outside the constructor therefore
// tests these pointers before using them.
frmPHICAmountNew::frmPHICAmountNew(db::Connection &connection, const ComputationSiteRules &site, DistributionProfile profile,
                                   QWidget *parent)
    : QDialog(parent), logic(connection, site, profile), searchAll_(site.distributionSearchAll)
{
    const bool older = profile == DistributionProfile::Older;
    setWindowTitle(older ? QStringLiteral("Distribution of PHIC Amount/Discount") : QStringLiteral("Distribution of PHIC Amount"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Patient Name:"), this), 0, 0);
    header->addWidget(lblName = new QLabel(this), 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Admission #   :"), this), 1, 0);
    header->addWidget(lblIDNum = new QLabel(this), 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Adm. Date   :"), this), 0, 2);
    header->addWidget(lblAdmDate = new QLabel(this), 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Dcr. Date     :"), this), 1, 2);
    header->addWidget(lblDcrDate = new QLabel(this), 1, 3);
    header->setColumnStretch(1, 1);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblAdmDate->setObjectName(QStringLiteral("lblAdmDate"));
    lblDcrDate->setObjectName(QStringLiteral("lblDcrDate"));
    layout->addLayout(header);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search by:"), this));
    if (older) {
        cmbSearch = new QComboBox(this);
        cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
        cmbSearch->addItems({QStringLiteral("All"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR")});
        search->addWidget(cmbSearch);
        // The list position is cast straight to DistributionCategory, so the captions must stay in
        // the order of that enum. The activated signal comes from the user's choice and not from
        // setting the index in code.
        connect(cmbSearch, &QComboBox::activated, this, [this](int index) { refresh(DistributionCategory(index)); });
    } else {
        static const char *const captions[4] = {"All", "Drugs", "X-ray, Lab. && Others", "OR"};
        for (int i = 0; i < 4; ++i) {
            OptSearch[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
            OptSearch[i]->setObjectName(QStringLiteral("OptSearch_%1").arg(i));
            search->addWidget(OptSearch[i]);
            connect(OptSearch[i], &QRadioButton::clicked, this, [this, i] { refresh(DistributionCategory(i)); });
        }
        // Checking the button in code does not emit clicked, so no refresh runs here, before a
        // claim is known.
        OptSearch[0]->setChecked(true);
    }
    search->addWidget(new QLabel(QStringLiteral("PHIC AMOUNT:"), this));
    search->addWidget(lblPHICAmount = new QLabel(this));
    if (!older) {
        search->addWidget(new QLabel(QStringLiteral("AMOUNT LEFT:"), this));
        search->addWidget(lblAmountLeft = new QLabel(this));
    }
    layout->addLayout(search);

    grdPHICAmount = new ui::EntryGrid(this);
    grdPHICAmount->setObjectName(QStringLiteral("grdPHICAmount"));
    // The editor is a child of the viewport so that it shares the cells' coordinates and is
    // clipped with them. It stays hidden until the grid opens it over a PHIC cell.
    txtEntry = new QLineEdit(grdPHICAmount->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->hide();
    grdPHICAmount->setFloatingEditor(txtEntry, kPhicCol);
    layout->addWidget(grdPHICAmount, 1);
    connect(grdPHICAmount, &ui::EntryGrid::CellChanged, this, &frmPHICAmountNew::phicCellWritten);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Total Compensable :"), this));
    bottom->addWidget(lblTotalCompensable = new QLabel(this));
    lblTotalCompensable->setStyleSheet(QStringLiteral("color: red"));
    bottom->addStretch(1);
    bottom->addWidget(cmdDistribute = new QPushButton(QStringLiteral("&Distribute"), this));
    bottom->addWidget(cmdSave = new QPushButton(QStringLiteral("&Save"), this));
    bottom->addWidget(cmdPart34 = new QPushButton(QStringLiteral("&Part 3 && 4"), this));
    bottom->addWidget(cmdCancel = new QPushButton(QStringLiteral("E&xit"), this));
    layout->addLayout(bottom);
    connect(cmdDistribute, &QPushButton::clicked, this, &frmPHICAmountNew::cmdDistribute_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPHICAmountNew::cmdSave_Click);
    connect(cmdPart34, &QPushButton::clicked, this, &frmPHICAmountNew::cmdPart34_Click);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The shares are the work; the category shown is a choice of what to list.
    QStringList choices{QStringLiteral("cmbSearch")};
    // The names of both profiles' search controls are listed, although a dialog holds only one
    // kind.
    for (int i = 0; i < 4; ++i)
        choices << QStringLiteral("OptSearch_%1").arg(i);
    typed_ = new ui::TypedWork(this, QStringLiteral("the PHIC shares"), choices);
    typed_->closeBy(cmdCancel);

    // Replaceable, so that Part 3 and 4 can run without the real viewer. ReportType is assigned
    // only when the request asks for type one; otherwise the viewer keeps its own initial value.
    // The exec call blocks until the viewer is closed.
    showReport = [this](const PhicDistribution::Part34Request &r, const QString &patientName) {
        reports::frmView view(this);
        view.PatientName = patientName;
        view.TotalDeduction = r.totalDeduction;
        view.TotalPF = r.totalPF;
        view.WhatReport = r.choice.whatReport;
        if (r.choice.reportTypeOne)
            view.ReportType = 1;
        view.UserID = shared::signedInEmployeeCode();
        view.IdNum = logic.IdNum;
        view.exec();
    };
    logic.validateUser = [](const QString &remarks) { return claims::lookups::validateUser(remarks); };
    syncButtons();
}

// Loads once only. A dialog that is hidden and shown again keeps its shares, and a direct call of
// Form_Load before the show also counts as the load.
void frmPHICAmountNew::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_)
        Form_Load();
}

void frmPHICAmountNew::Form_Load()
{
    loaded_ = true;
    LoadInfo();
    // Null in the older profile. The site rule decides whether the All choice can be clicked.
    if (OptSearch[0])
        OptSearch[0]->setEnabled(searchAll_);
    txtEntry->hide();
    logic.load();
    fillGrid();
    syncButtons();
    typed_->markSaved();
}

void frmPHICAmountNew::LoadInfo()
{
    const PatientHeader h = LoadPatientHeader(logic.IdNum);
    lblName->setText(h.name);
    lblIDNum->setText(h.idNum);
    lblAdmDate->setText(h.admissionDate);
    lblDcrDate->setText(h.dischargeDate);
}

// The editor is hidden first because the row beneath it is about to hold another item. The logic
// must switch category before the grid and buttons are redrawn from it.
void frmPHICAmountNew::refresh(DistributionCategory category)
{
    txtEntry->hide();
    logic.refresh(category);
    fillGrid();
    syncButtons();
    typed_->markSaved(); // the category's shares as stored
}

void frmPHICAmountNew::fillGrid()
{
    ui::EntryGrid &g = *grdPHICAmount;
    const auto &items = logic.items();
    g.setCols(10);
    // One extra row for the headings: item r stands in grid row r + 1, so three items need four
    // rows, and grid row 3 is items()[2].
    g.setRows(items.size() + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setLabelCol(2); // a cell is named by its item
    g.setFormatString(QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<PHIC |<Type"));
    // Columns 6 and 7 have width 0: they carry the item's reference number and category without
    // showing them, which is why their headings are empty.
    static const int widths[10] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900};
    for (int c = 0; c < 10; ++c) {
        g.setColWidth(c, widths[c]);
        // Every column but PHIC is locked.
        g.SetColumnLocked(c, c != kPhicCol);
    }
    g.SetColumnType(kPhicCol, ui::GridModel::Amount); // its box opens with the amount selected
    // Every heading whole, whatever the workstation's font, and every column in sight.
    g.widenColumnsToHeadings();
    ui::fitWidthToColumns(&g);
    for (int r = 0; r < items.size(); ++r) {
        const DistributionItem &it = items[r];
        const QStringList cells{QString::number(r + 1), it.revenue, it.itemId, it.description, it.quantity,
                                it.amount.plainText(), it.refNum, it.category, it.phic.plainText(), it.type};
        for (int c = 0; c < 10; ++c)
            g.setTextMatrix(r + 1, c, cells[c]);
    }
}

void frmPHICAmountNew::syncButtons()
{
    cmdDistribute->setEnabled(logic.distributeEnabled());
    cmdSave->setEnabled(logic.saveEnabled());
    // Follows the save rule because Part 3 and 4 saves before it prints.
    cmdPart34->setEnabled(logic.saveEnabled());
}

// Acts only on a PHIC cell below the heading row. The logic takes the text and returns a message
// when it refuses it, or an empty string when it accepts. The cell is rewritten from logic either
// way, so an accepted amount also appears in the logic's own format.
void frmPHICAmountNew::phicCellWritten()
{
    const int row = grdPHICAmount->Row();
    if (grdPHICAmount->Col() != kPhicCol || row < 1)
        return;
    const QString refused = logic.enterPhic(row - 1, grdPHICAmount->TextMatrix(row, kPhicCol));
    // A refused text goes: the cell shows the share it had.
    grdPHICAmount->setTextMatrix(row, kPhicCol, logic.items()[row - 1].phic.plainText());
    if (!refused.isEmpty()) {
        ui::Prompt::warning(refused);
        grdPHICAmount->setFocus();
        return;
    }
    // The budget shown is that of the edited item's own category, which can be narrower than the
    // category listed when All is chosen.
    lblPHICAmount->setText(logic.budgetText(logic.items()[row - 1].category));
    lblTotalCompensable->setText(logic.totalCompensable().format(u"#######0.00"));
    if (lblAmountLeft)
        lblAmountLeft->setText(logic.amountLeft().format(u"#######0.00"));
}

// Rewrites only the PHIC column, as the other cells do not depend on the split. The work is not
// marked as saved, so closing now still asks about the new shares.
void frmPHICAmountNew::cmdDistribute_Click()
{
    logic.Distribute();
    for (int r = 0; r < logic.items().size(); ++r)
        grdPHICAmount->setTextMatrix(r + 1, kPhicCol, logic.items()[r].phic.plainText());
    syncButtons();
}

void frmPHICAmountNew::cmdSave_Click()
{
    const auto result = logic.Save(shared::signedInEmployeeCode());
    // The whole grid is redrawn, not just the shares, and the dialog stays open so the user can
    // look at the stored items before going on.
    if (result == PhicDistribution::SaveResult::ClaimChanged) {
        fillGrid(); // the items as they are stored now
        syncButtons();
        typed_->markSaved();
        return;
    }
    // Any other result leaves the shares marked as unsaved. Marking comes before accept so that
    // closing finds no work to ask about.
    if (result == PhicDistribution::SaveResult::Saved)
        typed_->markSaved();
    if (result == PhicDistribution::SaveResult::Saved && logic.closeRequested())
        accept();
}

void frmPHICAmountNew::cmdPart34_Click()
{
    // Gives a request only when the save went through; an empty result leaves the dialog open and
    // the work still unsaved.
    const auto request = logic.Part34(shared::signedInEmployeeCode());
    if (!request)
        return; // nothing is printed unless the save completed
    typed_->markSaved();
    const QString name = lblName->text().trimmed();
    // The dialog is hidden before the report opens. Its own exec cannot return until this handler
    // does, so it still exists as the viewer's parent while the report is on screen.
    if (logic.closeRequested())
        accept();
    if (showReport)
        showReport(*request, name);
}

} // namespace claims::computation::dialogs
