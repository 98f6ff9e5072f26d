/*
 * Runs the window that lists case-rate packages and edits one at a time. A double-click takes the
 * id from the first column of the list and loads that package into the boxes; Save gathers the
 * boxes into a PackageEntry and hands it to logic_, whose result decides what is shown next.
 * Whether the entry belongs to a stored package rests on logic_.SelectedPackageID, which
 * loadPackage sets and ClearPackageEntry empties, so boxes and id have to change together. The
 * list has two forms, the full one and the search one, and both go through showList.
 */
#include "admin/caserates/frmBuildCaseRate.h"

#include "admin/WindowParts.h"
#include "platform/db/Digits.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/SelectOnEntry.h"
#include "shared/dialogs/PickerGrid.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace admin::caserates;
using namespace shared::dialogs;

namespace {

// A fee box takes digits and one point; Enter moves on.
void feeTyping(QLineEdit *box)
{
    ui::selectOnEntry(box);
    // The handler returns true for a key it has dealt with or refuses, and false to let the box
    // handle the key itself.
    onKey(box, [box](int key, const QString &text) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The Tab press goes to the box at once and moves the focus as a typed Tab would. It
            // carries no text, so the empty-text test below lets it through should it come back to
            // this handler.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &tab);
            return true;
        }
        if (text.isEmpty() || !text.at(0).isPrint())
            return false; // backspace, delete, arrows
        // A digit goes in where an amount's keys take it (no third decimal); one of another
        // script as its ASCII digit.
        if (text.size() == 1 && shared::isAsciiDigit(text.at(0)))
            return !ui::amountKeyFits(box, text);
        // The box would take the foreign digit as typed, so its ASCII form is inserted here, over
        // any selection, and the key itself is swallowed whether or not it fitted. An Arabic-Indic
        // three goes in as 3.
        if (const QString digit = shared::asciiDigits(text); digit.size() == 1 && shared::isAsciiDigit(digit.at(0))) {
            if (ui::amountKeyFits(box, digit))
                box->insert(digit);
            return true;
        }
        // The first point passes. With 12.5 in the box a second one falls through to the refusal
        // below, as do letters, commas and signs.
        if (text == QLatin1String(".") && !box->text().contains(QLatin1Char('.')))
            return false;
        return true;
    });
}

} // namespace

frmBuildCaseRate::frmBuildCaseRate(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmBuildCaseRate"));
    setWindowTitle(QStringLiteral("Build File Case Rates"));
    auto *status = new QGroupBox(QStringLiteral("Status"), this);
    auto box = [status](const char *name) {
        auto *b = new QLineEdit(status);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtCaseRate = box("txtCaseRate");
    txtHospital = box("txtHospital");
    txtPF = box("txtPF");
    // The first caption belongs to Pick::First and the second to Pick::Second, so swapping
    // captions here would reverse what entry() reads and loadPackage shows.
    optActive = OptionPair::make(status, QStringLiteral("optActive"), QStringLiteral("Active"), QStringLiteral("Inactive"));
    optSurgical = OptionPair::make(status, QStringLiteral("optSurgical"), QStringLiteral("Surgical"), QStringLiteral("Medical"));
    optAllowSlashing = OptionPair::make(status, QStringLiteral("optAllowSlashing"), QStringLiteral("Yes"), QStringLiteral("No"));
    optZBenefit = OptionPair::make(status, QStringLiteral("optZBenefit"), QStringLiteral("Yes"), QStringLiteral("No"));
    optAllowSecondCR = OptionPair::make(status, QStringLiteral("optAllowSecondCR"), QStringLiteral("Yes"), QStringLiteral("No"));
    auto *entryGrid = new QGridLayout(status);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Case Rate Name"), {txtCaseRate}), 0, 0, 1, 3);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Hospital Care Institution Fee"), {txtHospital}), 1, 0);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Professional Fee"), {txtPF}), 1, 1);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Status"), {optActive.buttons[0], optActive.buttons[1]}), 1, 2);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Type"), {optSurgical.buttons[0], optSurgical.buttons[1]}), 2, 0);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Allow Slashing"), {optAllowSlashing.buttons[0], optAllowSlashing.buttons[1]}), 2, 1);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Z Benefit?"), {optZBenefit.buttons[0], optZBenefit.buttons[1]}), 2, 2);
    entryGrid->addWidget(captionedFrame(status, QStringLiteral("Allow as Second Case Rate"), {optAllowSecondCR.buttons[0], optAllowSecondCR.buttons[1]}), 3, 0);

    auto *listFrame = new QGroupBox(QStringLiteral("List of Case Rates"), this);
    txtSearch = new QLineEdit(listFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    auto *searchLabel = new QLabel(QStringLiteral("Search : "), listFrame);
    searchLabel->setBuddy(txtSearch);
    flxPackage = makeGrid(listFrame, QStringLiteral("flxPackage"));
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtSearch, 1);
    auto *listLayout = new QVBoxLayout(listFrame);
    listLayout->addLayout(searchRow);
    listLayout->addWidget(flxPackage, 1);

    cmdAdd = new QPushButton(QStringLiteral("Save"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdNew[1] = new QPushButton(QStringLiteral("New"), this);
    cmdNew[1]->setObjectName(QStringLiteral("cmdNew_1"));
    // Push buttons in a QDialog are auto-default, so Enter in the search box could press one of
    // them, Save for example.
    for (QPushButton *b : {cmdAdd, cmdNew[1]})
        b->setAutoDefault(false);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblMessage, 1);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdNew[1]);
    auto *v = new QVBoxLayout(this);
    v->addWidget(status);
    v->addLayout(buttons);
    v->addWidget(listFrame, 1);
    ui::resizeWithinScreen(this, QSize(900, 680));

    feeTyping(txtHospital);
    feeTyping(txtPF);
    ui::connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    ui::connect(cmdNew[1], &QPushButton::clicked, this, [this] { ClearPackageEntry(); });
    ui::connect(flxPackage, &QTableWidget::cellDoubleClicked, this, [this] { flxPackage_DblClick(); });
    // textChanged reports changes made by code as well as typing; ClearPackageEntry counts on that
    // to bring back the unfiltered list.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] { search(); });
    // The first load stands last because it fills the grid built above.
    readList(this, [this] { LoadPackageGrid(); });
}

// Rebuilds the grid from nothing for each list. The format holds one heading per column, parted by
// bars, and twips needs one width for each in the same order (a twip is 1/1440 inch, so 1500 is a
// little over an inch).
void frmBuildCaseRate::showList(const db::Recordset &rs, const QString &format, const QList<int> &twips)
{
    // Painting is held back until the widths are set, so the half-built grid does not flicker.
    flxPackage->setUpdatesEnabled(false);
    // Dropping the columns takes headings and cells with them. The search list has five columns
    // and the full one four, so a fifth could otherwise stay behind.
    flxPackage->setColumnCount(0);
    setHeadings(flxPackage, format);
    if (rs.isEmpty())
        setEmptyRow(flxPackage);
    else
        bindRows(flxPackage, rs);
    setTwipWidths(flxPackage, twips);
    flxPackage->setUpdatesEnabled(true);
}

// Shows the full list in four columns. PackageID has to stay first, since a double-click reads the
// id from column 0.
void frmBuildCaseRate::LoadPackageGrid()
{
    showList(logic_.LoadPackageGrid(), QStringLiteral("<PackageID. |<Package |<Hospital |<PF"), {1000, 10000, 1500, 1500});
}

// Runs at each change of the search text and adds canMultiple as a fifth column; the id stays in
// column 0 here too.
void frmBuildCaseRate::search()
{
    showList(logic_.search(txtSearch->text()), QStringLiteral("<PackageID |<Package |<Hospital |<PF |canMultiple"), {1000, 10550, 900, 900, 900});
}

// Empties the entry and drops the id, so the next Save adds a package instead of changing the last
// one loaded. lblMessage is left alone, which lets the message of a finished save outlive the
// clearing.
void frmBuildCaseRate::ClearPackageEntry()
{
    logic_.SelectedPackageID.clear();
    txtCaseRate->clear();
    txtPF->clear();
    txtHospital->clear();
    txtSearch->clear(); // a search box that held text lists every active case rate again
    for (const OptionPair *p : {&optActive, &optSurgical, &optAllowSlashing, &optZBenefit, &optAllowSecondCR})
        p->show(Pick::None);
}

// Copies the boxes as typed, with no trimming or checking; judging the values is left to
// logic_.save().
PackageEntry frmBuildCaseRate::entry() const
{
    PackageEntry e;
    e.name = txtCaseRate->text();
    e.hospital = txtHospital->text();
    e.pf = txtPF->text();
    e.status = optActive.chosen();
    e.type = optSurgical.chosen();
    e.allowSlashing = optAllowSlashing.chosen();
    e.zBenefit = optZBenefit.chosen();
    e.allowSecondCR = optAllowSecondCR.chosen();
    return e;
}

// Saves the entry and acts on one of three outcomes: the stored package has to be shown again, the
// save was refused, or it went through. reload is tested first, so it wins whatever stored says.
void frmBuildCaseRate::cmdAdd_Click()
{
    const PackageSaveResult r = logic_.save(entry());
    // A package changed at another workstation is shown as it is stored now, under the message.
    if (r.reload) {
        LoadPackageGrid();
        loadPackage(logic_.SelectedPackageID);
        lblMessage->setText(r.message);
        return;
    }
    lblMessage->setText(r.message);
    // A refused save keeps the entry and the package it edits; a refused fee takes the focus.
    if (!r.stored) {
        admin::focusRefusedBox(this, r.box);
        return;
    }
    // The order matters: emptying a filled search box puts up the five-column search list, and
    // LoadPackageGrid then replaces it with the full list, freshly read. The other way round the
    // search form would stay.
    ClearPackageEntry();
    LoadPackageGrid();
}

void frmBuildCaseRate::flxPackage_DblClick()
{
    // No id means the click met no package, so the entry stays as it is.
    const QString id = cellText(flxPackage, currentRow(flxPackage), 0).trimmed();
    if (id.isEmpty())
        return;
    // A message about the former save would seem to speak of the package now being loaded.
    lblMessage->clear();
    loadPackage(id);
}

void frmBuildCaseRate::loadPackage(const QString &id)
{
    if (const auto e = logic_.LoadPackageRow(id)) {
        txtCaseRate->setText(e->name);
        txtPF->setText(e->pf);
        txtHospital->setText(e->hospital);
        optActive.show(e->status);
        optSurgical.show(e->type);
        optAllowSlashing.show(e->allowSlashing);
        optZBenefit.show(e->zBenefit);
        optAllowSecondCR.show(e->allowSecondCR);
    } else {
        txtCaseRate->clear();
        txtPF->clear();
        txtHospital->clear();
    }
    // Set last: on a reload, id is a reference to SelectedPackageID itself, so it must keep its
    // value until LoadPackageRow has used it.
    logic_.SelectedPackageID = id;
}
