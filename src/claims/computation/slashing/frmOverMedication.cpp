/*
 * Builds the allowance dialog around one OverMedication object: the constructor creates the grid,
 * hands it to the logic and routes keys, clicks and buttons there. The first show loads the logic
 * and copies its header into the labels. After that, a category choice or a refused update goes
 * through showRows, which asks the logic row by row what to hide. The profile given at
 * construction decides which widgets exist and which rows Update/&Exit writes. The two classes at
 * the end only fix that profile and the window's names.
 */
#include "claims/computation/slashing/frmOverMedication.h"

#include "claims/entry/ClaimLookups.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace claims::slashing {

namespace {
// Returns the same pointer with its own type, so a widget can be created, named, stored in its
// member and added to a layout in one expression.
template <typename T>
T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}
} // namespace

// With the Department profile the search options and cmdSave are not created, so optSearch and
// cmdSave stay null there. Code that reaches for them must test the profile or the pointer first.
OverMedicationDialog::OverMedicationDialog(db::Connection &connection, AllowanceProfile profile, QWidget *parent) : QDialog(parent)
{
    const bool department = profile == AllowanceProfile::Department;
    setModal(true);
    auto *root = new QVBoxLayout(this);

    auto *header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Patient Name:"), this), 0, 0);
    header->addWidget(lblName = named(new QLabel(this), QStringLiteral("lblName")), 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Admission #   :"), this), 1, 0);
    header->addWidget(lblIDNum = named(new QLabel(this), QStringLiteral("lblIDNum")), 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Adm. Date   :"), this), 0, 2);
    header->addWidget(lblAdmDate = named(new QLabel(this), QStringLiteral("lblAdmDate")), 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Dcr. Date     :"), this), 1, 2);
    header->addWidget(lblDcrDate = named(new QLabel(this), QStringLiteral("lblDcrDate")), 1, 3);
    header->setColumnStretch(1, 1);
    root->addLayout(header);

    if (!department) {
        auto *search = new QHBoxLayout;
        search->addWidget(new QLabel(QStringLiteral("Search by:"), this));
        static const char *const captions[5] = {"All", "Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
        for (int i = 0; i < 5; ++i) {
            optSearch[i] = named(new QRadioButton(QString::fromLatin1(captions[i]), this), QStringLiteral("optSearch%1").arg(i));
            search->addWidget(optSearch[i]);
            ui::connect(optSearch[i], &QRadioButton::clicked, this, [this, i] { optSearch_Click(i); });
        }
        // Checking the button in code emits toggled but not clicked, so optSearch_Click does not
        // run here, before the rows are loaded.
        optSearch[0]->setChecked(true);
        search->addStretch(1);
        root->addLayout(search);
    }

    grdMedication = named(new ui::EntryGrid(this), QStringLiteral("grdMedication"));
    // The logic works on the grid it is given, so the grid has to exist first. The lambdas below
    // reach the logic through logic_ and rely on it living as long as the dialog.
    logic_ = std::make_unique<OverMedication>(connection, profile, grdMedication);
    // The editor is a child of the viewport, not of the dialog, so its position is in the same
    // coordinates as the cells it floats over and it is clipped to the cell area.
    txtEntry = named(new QLineEdit(grdMedication->viewport()), QStringLiteral("txtEntry"));
    txtEntry->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
    txtEntry->hide();
    grdMedication->setFloatingEditor(txtEntry);
    grdMedication->setSkipLockedCells(true);
    root->addWidget(grdMedication, 1);
    ui::widenColumnsToContents(grdMedication);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkAutoUpdate = named(new QCheckBox(QStringLiteral("Auto Update"), this), QStringLiteral("chkAutoUpdate")));
    buttons->addStretch(1);
    if (!department) {
        buttons->addWidget(cmdSave = named(new QPushButton(QStringLiteral("&Update"), this), QStringLiteral("cmdSave")));
        ui::connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    }
    buttons->addWidget(cmdUpdate = named(new QPushButton(department ? QStringLiteral("Update") : QStringLiteral("Update/&Exit"), this),
                                         QStringLiteral("cmdUpdate")));
    buttons->addWidget(cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel")));
    root->addLayout(buttons);
    ui::connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    // The allowances differing from those loaded or last updated are the work.
    typed_ = new ui::TypedWork(this, QStringLiteral("the allowances"), [this] { return !logic_->changedRows().isEmpty(); });
    typed_->closeBy(cmdCancel);

    // Enter stores the allowed value as a number and moves to the next entry cell; Space on the
    // HM column toggles it.
    connect(grdMedication, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        // 13 is Enter and 32 is Space. The key comes by reference, so setting it to 0 tells the
        // grid that it was used here. The value is stored before the move because the move changes
        // Row() and Col().
        if (key == 13) {
            logic_->allowedCellWritten(grdMedication->Row(), grdMedication->Col());
            logic_->MoveToNextEntryCell();
            key = 0;
        } else if (key == 32 && logic_->byDepartment() && grdMedication->Col() == OverMedication::ColHMO && !grdMedication->isEditing()) {
            // The isEditing test above keeps a Space typed inside an open editor as text instead
            // of a toggle.
            logic_->toggleHMO(grdMedication->Row());
            key = 0;
        }
    });
    ui::connect(grdMedication, &QAbstractItemView::doubleClicked, this, [this] {
        if (grdMedication->Col() == OverMedication::ColHMO)
            logic_->toggleHMO(grdMedication->Row());
    });
    // The logic gets its user check as a callback, so the lookup is tied in here and can be
    // replaced without touching the logic.
    logic_->validateUser = [](const QString &remarks) { return claims::lookups::validateUser(remarks); };
    // Opens wide enough for the medication columns.
    ui::resizeWithinScreen(this, QSize(grdMedication->horizontalHeader()->length() + 60, 420));
}

OverMedicationDialog::~OverMedicationDialog() = default;

// A show event also arrives when a minimized window is restored. Without the loaded_ test, that
// would load again over allowances typed but not yet updated.
void OverMedicationDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_)
        Form_Load();
}

// The flag is set first, so a caller may run the load directly and show the dialog afterwards
// without a second load. The claim and the user or department have to be set before either.
void OverMedicationDialog::Form_Load()
{
    loaded_ = true;
    logic_->load();
    const OverMedication::Header &h = logic_->header();
    lblName->setText(h.name);
    lblIDNum->setText(h.idNum);
    lblAdmDate->setText(h.admissionDate);
    lblDcrDate->setText(h.dischargeDate);
    showRows();
}

// The editor is hidden first because the row under it may be about to disappear. Logic rows count
// from 1, and modelRow turns them into the row numbers setRowHidden expects.
void OverMedicationDialog::showRows()
{
    txtEntry->hide();
    for (int row = 1; row <= logic_->itemCount(); ++row)
        grdMedication->setRowHidden(grdMedication->modelRow(row), logic_->isRowHidden(row));
    ui::widenColumnsToContents(grdMedication); // whole headings and cells
}

void OverMedicationDialog::optSearch_Click(int index)
{
    logic_->selectCategory(index);
    showRows();
}

// The dialog closes only when the update succeeds, so a refusal leaves the user in front of the
// rows.
void OverMedicationDialog::cmdUpdate_Click()
{
    // The department dialog writes the changed rows, the user dialog's "Update/&Exit" every row.
    if (logic_->Update(logic_->byDepartment()))
        accept();
    else
        showRows(); // a refused update shows the rows as stored now
}

// Writes the changed rows only and leaves the dialog open whether or not the update succeeds.
void OverMedicationDialog::cmdSave_Click()
{
    if (!logic_->Update(true))
        showRows();
}

frmOverMedication::frmOverMedication(db::Connection &connection, QWidget *parent)
    : OverMedicationDialog(connection, AllowanceProfile::Department, parent)
{
    setObjectName(QStringLiteral("frmOverMedication"));
    setWindowTitle(QStringLiteral("Updates Over Medication"));
}

frmOverMedicationNew::frmOverMedicationNew(db::Connection &connection, QWidget *parent)
    : OverMedicationDialog(connection, AllowanceProfile::User, parent)
{
    setObjectName(QStringLiteral("frmOverMedicationNew"));
    setWindowTitle(QStringLiteral("Update Over Medication"));
}

} // namespace claims::slashing
