/*
 * Builds two dialogs over one SignatoryLogic: a list of signatories and a modal entry window for a
 * single one. The list dialog owns the logic object and lends it by reference to each entry
 * window, which lives on the stack of the command that opens it. Commands on a listed row read its
 * cell texts back into a SignatoryRow and hand that to the logic. The grid is filled again when a
 * call reports a change, or when an edit was refused because the row had changed; the logic's
 * listChanged flag carries that second case from the entry window back to the list.
 */
#include "admin/records/frmSignatory.h"

#include "platform/ui/TypedWork.h"
#include "platform/ui/GridColumns.h"
#include "admin/WindowParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/ScreenFit.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <algorithm>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
using namespace shared::dialogs;

// The parent owns the box, so nothing here deletes it; the object name lets findChild reach it.
QLineEdit *box(const QString &name, QWidget *parent)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

// A dialog with a plain border: no minimise or maximise button.
void fixedBorder(QDialog *d) { d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint); }
} // namespace

// ---------------------------------------------------------------------------------------------
// Entry window

frmEntrySignatory::frmEntrySignatory(SignatoryLogic &logic, QWidget *parent) : QDialog(parent), logic_(logic)
{
    setObjectName(QStringLiteral("frmEntrySignatory"));
    setWindowTitle(QStringLiteral("Signatory Entry"));
    fixedBorder(this);
    auto *frame = new QGroupBox(this);
    txtSignatory[0] = box(QStringLiteral("txtSignatory_0"), frame);
    txtSignatory[1] = box(QStringLiteral("txtSignatory_1"), frame);
    txtSignatoryEmpCode = box(QStringLiteral("txtSignatoryEmpCode"), frame);
    auto *form = new QFormLayout(frame);
    const std::pair<const char *, QLineEdit *> rows[] = {
        {"&Name", txtSignatory[0]}, {"&Official Capacity", txtSignatory[1]}, {"&Employee Code", txtSignatoryEmpCode}};
    // The & marks the shortcut letter, which works only through the buddy: Alt+N then puts the
    // focus in the name box.
    for (const auto &[caption, edit] : rows) {
        auto *label = new QLabel(QString::fromLatin1(caption), frame);
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    cmdSave = commandButton(QStringLiteral("&Save"), "cmdSave", this);
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame);
    root->addLayout(commandRow({}, {cmdSave, cmdClose}));
    ui::resizeWithinScreen(this, QSize(420, 170));
    // The boxes are filled at the first show and not here, because the caller sets Mode and the
    // three values after construction.
    ui::loadOnShow(this, QString(), [this] { return loaded_; }, [this] { load(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmEntrySignatory::cmdSave_Click);
    // load() and cmdSave_Click() use typed_ without a null check, so it has to exist before the
    // window is shown.
    typed_ = new ui::TypedWork(this, QStringLiteral("the signatory"));
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (typed_->mayLeave())
            reject();
    });
}

void frmEntrySignatory::load()
{
    loaded_ = true;
    updated_ = false;
    if (Mode == SignatoryLogic::Add) {
        setWindowTitle(QStringLiteral("Add Signatory"));
    } else {
        setWindowTitle(QStringLiteral("Edit Signatory"));
        txtSignatory[0]->setText(SignatoryName);
        txtSignatory[1]->setText(OfficialCapacity);
        txtSignatoryEmpCode->setText(code);
    }
    // Marked after the boxes are filled, so that the values just loaded do not count as typed work
    // when the window is closed.
    typed_->markSaved();
}

void frmEntrySignatory::cmdSave_Click()
{
    // An edit is of the signatory the entry was opened on (as listed), whatever the boxes hold.
    const SignatoryRow listed = Mode == SignatoryLogic::Add ? SignatoryRow{} : SignatoryRow{SignatoryName, OfficialCapacity, QString(), code};
    // A false from save() has two meanings, told apart by listChanged: when it is set the window
    // closes, otherwise it stays open with the texts as typed.
    if (!logic_.save(Mode, txtSignatory[0]->text(), txtSignatory[1]->text(), txtSignatoryEmpCode->text(), listed)) {
        // A row changed elsewhere since it was listed: the list shows it as it is now.
        if (logic_.listChanged) {
            typed_->markSaved(); // told, and dropped: the list shows the row as it is now
            // updated_ is still false on this way out, so the caller has to look at listChanged to
            // know that its list is stale.
            reject();
            return;
        }
        // A refused code: the clerk types over it.
        focusRefusedBox(this, logic_.refusedBox);
        return;
    }
    // Set before accept() ends the modal loop, since the default showEntry returns Updated() right
    // after exec().
    updated_ = true;
    typed_->markSaved();
    accept();
}

// ---------------------------------------------------------------------------------------------
// List window

frmSignatory::frmSignatory(db::Connection &c, suite::ReportSignatory &reportSignatory, QWidget *parent)
    : QDialog(parent), logic_(c, reportSignatory)
{
    setObjectName(QStringLiteral("frmSignatory"));
    setWindowTitle(QStringLiteral("Signatory BuildFile"));
    fixedBorder(this);
    auto *frame = new QGroupBox(this);
    flexMSHList = makeGrid(frame, QStringLiteral("flexMSHList"));
    flexMSHList->setToolTip(QStringLiteral("Double-click the Active column to make a signatory active or inactive"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(flexMSHList);
    cmdAdd = commandButton(QStringLiteral("&Add"), "cmdAdd", this);
    cdmEdit = commandButton(QStringLiteral("&Edit"), "cdmEdit", this);
    cmdDelete = commandButton(QStringLiteral("&Delete"), "cmdDelete", this);
    Command1 = commandButton(QStringLiteral("&Close"), "Command1", this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame, 1);
    root->addLayout(commandRow({cmdAdd, cdmEdit, cmdDelete}, {Command1}));
    ui::resizeWithinScreen(this, QSize(680, 380));

    // The logic is a member of this window, so the captured pointer stays valid for as long as the
    // logic can call it.
    logic_.validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    // The answer is Updated(), not the result of exec(). Being a replaceable function, it lets the
    // commands run without a modal window.
    showEntry = [](frmEntrySignatory &entry) {
        entry.exec();
        return entry.Updated();
    };
    ui::connect(cmdAdd, &QPushButton::clicked, this, &frmSignatory::cmdAdd_Click);
    ui::connect(cdmEdit, &QPushButton::clicked, this, &frmSignatory::cdmEdit_Click);
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmSignatory::cmdDelete_Click);
    ui::connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    ui::connect(flexMSHList, &QTableWidget::cellDoubleClicked, this, &frmSignatory::toggleAt);
    // The first fill comes last because it needs the grid. The guard keeps a failed read from
    // ending the construction, so the window can still open.
    ui::guard(QStringLiteral("The signatories could not be listed"), [this] { SignatoryList(); }, this);
}

void frmSignatory::SignatoryList()
{
    // Read before the grid is touched: if the query throws, the rows shown so far stay as they
    // are.
    const QVector<SignatoryRow> rows = logic_.SignatoryList();
    // The selection is kept by position, not by signatory, so after a delete another signatory may
    // be the selected one.
    const int current = flexMSHList->currentRow();
    flexMSHList->clearContents();
    flexMSHList->setColumnCount(4);
    // With no signatories one blank row remains. Its empty code makes cdmEdit_Click() return at
    // once, and the row keeps the upper bound of the clamp below from becoming -1.
    flexMSHList->setRowCount(std::max(1, int(rows.size())));
    for (int r = 0; r < rows.size(); ++r) {
        // The order of the columns is a contract: rowAt() reads them back by number and toggleAt()
        // tests for column 2.
        const QString cells[] = {rows[r].name, rows[r].capacity, rows[r].active, rows[r].code};
        for (int col = 0; col < 4; ++col)
            flexMSHList->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    setHeadings(flexMSHList, QStringLiteral("<Name |<Official Capacity |<Active|<Code"));
    setTwipWidths(flexMSHList, {2500, 2500, 1000, 1000});
    ui::fitColumnsToContents(flexMSHList);
    // With nothing selected before (-1) this picks row 0. If row 4 was selected and a delete
    // leaves 4 rows, clamp(4, 0, 3) picks row 3, the last one.
    flexMSHList->setCurrentCell(std::clamp(current, 0, flexMSHList->rowCount() - 1), 0);
}

SignatoryRow frmSignatory::rowAt(int row) const
{
    // Built from the displayed texts, so the logic gets the row as the user saw it, which may be
    // older than what the database holds. The values must follow the order of SignatoryRow's
    // fields.
    return {cellText(flexMSHList, row, 0), cellText(flexMSHList, row, 1), cellText(flexMSHList, row, 2), cellText(flexMSHList, row, 3)};
}

void frmSignatory::cmdAdd_Click()
{
    frmEntrySignatory entry(logic_, this);
    entry.Mode = SignatoryLogic::Add;
    if (showEntry(entry))
        SignatoryList();
}

void frmSignatory::cdmEdit_Click()
{
    const SignatoryRow row = rowAt(currentRow(flexMSHList));
    // A row without a signatory has nothing to edit.
    if (row.code.trimmed().isEmpty())
        return;
    frmEntrySignatory entry(logic_, this);
    entry.Mode = SignatoryLogic::Edit;
    entry.SignatoryName = row.name;
    entry.OfficialCapacity = row.capacity;
    // The trimmed code also becomes the listed row's code in cmdSave_Click(); name and capacity go
    // there as displayed.
    entry.code = row.code.trimmed();
    // Cleared before the window opens: a flag left over from an earlier refusal would make a plain
    // cancel read the list again.
    logic_.listChanged = false;
    // Saved, or refused because the row changed since it was listed: the list is read again.
    if (showEntry(entry) || logic_.listChanged)
        SignatoryList();
}

void frmSignatory::cmdDelete_Click()
{
    // The logic decides whether the row can go, the blank row of an empty list included; on false
    // the list is left alone.
    if (logic_.remove(rowAt(currentRow(flexMSHList))))
        SignatoryList();
}

void frmSignatory::toggleAt(int row, int column)
{
    // Columns count from 0, so 2 is Active as SignatoryList() lays it out.
    if (column != 2)
        return;
    if (logic_.toggle(rowAt(row)))
        SignatoryList();
}

} // namespace admin
