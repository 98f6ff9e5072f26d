/*
 * Shows the rows that the picker object, logic, holds and passes the user's input to it. Typing or
 * changing the search option makes logic load or search, and showRows then rebuilds the table from
 * its rows. A row's position in the table is its index in logic.rows(), which the repetition box
 * and the selection both rely on. The caller sets up logic before the first show, because that is
 * when the list is loaded.
 */
#include "claims/computation/dialogs/frmLookUp.h"

#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace claims::computation::dialogs {

frmLookUp::frmLookUp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QStringLiteral("Search"));
    auto *layout = new QVBoxLayout(this);

    auto *searchBy = new QGroupBox(QStringLiteral("Search by:"), this);
    searchBy->setObjectName(QStringLiteral("fraSearchBy"));
    auto *options = new QHBoxLayout(searchBy);
    const char *captions[4] = {"DESCRIPTION", "ICDCODE", "RVSCODE", "CASE TYPE"};
    // The position of an option is cast to SearchType when searching, so the captions have to stay
    // in the order of that enum.
    for (int i = 0; i < 4; ++i) {
        optSearchType[i] = new QRadioButton(QString::fromLatin1(captions[i]), searchBy);
        optSearchType[i]->setObjectName(QStringLiteral("optSearchType_%1").arg(i));
        options->addWidget(optSearchType[i]);
        ui::connect(optSearchType[i], &QRadioButton::clicked, this, [this] { optSearchType_Click(); });
    }
    // The fourth option is hidden rather than left out, so the loops over four buttons always find
    // a valid pointer.
    optSearchType[3]->setVisible(false);
    // Checking a button from code emits no clicked signal, so no search runs while the window is
    // being built.
    optSearchType[0]->setChecked(true);
    options->addStretch();
    layout->addWidget(searchBy);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    layout->addWidget(txtSearch);
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });

    flxPackage = new QTableWidget(this);
    flxPackage->setObjectName(QStringLiteral("flxPackage"));
    flxPackage->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxPackage->setSelectionMode(QAbstractItemView::SingleSelection);
    flxPackage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxPackage->verticalHeader()->setVisible(false);
    layout->addWidget(flxPackage, 1);
    lblMissing = suite::missingNoteLabel(this);
    layout->addWidget(lblMissing);
    // The repetition box follows the current row however it moves: a click, the arrow keys, a
    // new list.
    ui::connect(flxPackage, &QTableWidget::cellClicked, this, [this] { flxPackage_Click(); });
    ui::connect(flxPackage, &QTableWidget::currentCellChanged, this, [this] { flxPackage_Click(); });
    // A double click takes the same path as the Select button.
    ui::connect(flxPackage, &QTableWidget::cellDoubleClicked, this, [this] { cmdOptions_Click(1); });

    auto *bottom = new QHBoxLayout;
    Frame3 = new QGroupBox(QStringLiteral("No. of repetition:"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto *rep = new QHBoxLayout(Frame3);
    txtRepitition = new QLineEdit(QStringLiteral("1"), Frame3);
    txtRepitition->setObjectName(QStringLiteral("txtRepitition"));
    // Two characters at most, so a typed count cannot exceed 99. The text goes to logic as typed,
    // without being checked here.
    txtRepitition->setMaxLength(2);
    rep->addWidget(txtRepitition);
    Frame3->setEnabled(false);
    bottom->addWidget(Frame3);
    bottom->addStretch();
    cmdOptions[1] = new QPushButton(QStringLiteral("&Select"), this);
    cmdOptions[0] = new QPushButton(QStringLiteral("&Cancel"), this);
    // Select is added first and so stands to the left of Cancel. The index is captured by value
    // because the loop variable no longer exists when the button is clicked.
    for (int i : {1, 0}) {
        cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        bottom->addWidget(cmdOptions[i]);
        ui::connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    cmdOptions[1]->setDefault(true);
    layout->addLayout(bottom);
    resize(900, 520);
}

// Meant to be called before the first show: it sets the case that the first load uses but does not
// reload the list itself. The default button moves to Close, so Enter no longer goes to the hidden
// Select.
void frmLookUp::setBrowseMode()
{
    cmdOptions[1]->setVisible(false);
    cmdOptions[1]->setDefault(false);
    cmdOptions[0]->setText(QStringLiteral("Close"));
    cmdOptions[0]->setDefault(true);
    logic.strCase = QStringLiteral("5");
    logic.strPatType.clear();
    logic.setHost(nullptr);
}

// A dialog can be shown more than once, so loaded_ limits the load to the first time.
void frmLookUp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_)
        ui::guard(QStringLiteral("Search"), [this] { Form_Load(); }, this);
}

// The flag is set before the query, so a load that fails is not tried again at the next show.
// Clearing the code drops any value set before the window was first shown.
void frmLookUp::Form_Load()
{
    loaded_ = true;
    logic.ICDRVSCode.clear();
    logic.LoadCaseRateList();
    showRows();
}

int frmLookUp::selectedType() const
{
    for (int i = 0; i < 4; ++i)
        if (optSearchType[i]->isChecked())
            return i;
    return -1;
}

// Runs at each change of the text. A box that is empty or holds only blanks brings back the full
// list instead of searching for nothing.
void frmLookUp::txtSearch_Change()
{
    const int type = selectedType();
    if (type < 0)
        return;
    const QString text = txtSearch->text().trimmed();
    if (text.isEmpty())
        logic.LoadCaseRateList();
    else
        logic.SearchCaseRates(text, SearchType(type));
    showRows();
}

// Repeats the search with the text already in the box under the newly chosen option. Here an empty
// text goes to SearchCaseRates as well, not to LoadCaseRateList.
void frmLookUp::optSearchType_Click()
{
    const int type = selectedType();
    if (type < 0)
        return;
    logic.SearchCaseRates(txtSearch->text().trimmed(), SearchType(type));
    showRows();
}

// Rebuilds the whole table from logic.rows(). The rows must stay in that order, since
// flxPackage_Click and cmdOptions_Click hand the table's row number back as an index into the
// list.
void frmLookUp::showRows()
{
    const auto &rows = logic.rows();
    flxPackage->setUpdatesEnabled(false);
    // This removes the headings along with the cells, so the headings are set again below.
    flxPackage->clear();
    flxPackage->setColumnCount(6);
    const bool blank = rows.isEmpty();
    // An empty list still shows one blank row. Its number, 0, lies outside logic.rows(), so
    // anything that uses the current row has to check the range.
    flxPackage->setRowCount(blank ? 1 : int(rows.size()));
    // The headings stay blank only while the list is empty and no search has been made; a search
    // without results keeps them.
    if (!blank || logic.searched())
        flxPackage->setHorizontalHeaderLabels({logic.searched() ? QStringLiteral("PackageID") : QStringLiteral("PackageID."),
                                               QStringLiteral("Code"), QStringLiteral("Package"), QStringLiteral("Hospital"),
                                               QStringLiteral("PF"), QString()});
    else
        flxPackage->setHorizontalHeaderLabels({QString(), QString(), QString(), QString(), QString(), QString()});
    for (int i = 0; i < rows.size(); ++i) {
        const CaseRateRow &r = rows[i];
        const QString cells[6] = {r.PackageID, r.Code, r.Package, r.Hospital.plainText(), r.PF.plainText(),
                                  r.canMultiple ? QStringLiteral("1") : QStringLiteral("0")};
        for (int c = 0; c < 6; ++c)
            flxPackage->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    // The package ID and the repetition flag are kept in the table but not shown.
    flxPackage->setColumnHidden(0, true);
    flxPackage->setColumnHidden(5, true);
    flxPackage->setColumnHidden(1, false);
    flxPackage->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The cursor goes to the package name because column 0 is hidden.
    flxPackage->setCurrentCell(0, 2);
    // Called directly so that the repetition box matches the new rows whether or not setting the
    // current cell signalled a change.
    flxPackage_Click();
    flxPackage->setUpdatesEnabled(true);
    suite::showMissingNote(lblMissing, logic.emptyListNote());
}

// The range test covers both the absence of a current row (-1) and the blank row of an empty list.
void frmLookUp::flxPackage_Click()
{
    const int row = flxPackage->currentRow();
    const auto &rows = logic.rows();
    Frame3->setEnabled(row >= 0 && row < rows.size() && rows[row].canMultiple);
}

// The window closes only when logic answers Close; otherwise it stays open for another choice.
// Select and Cancel both end in accept(), so the dialog's result does not tell them apart.
void frmLookUp::cmdOptions_Click(int Index)
{
    CaseRatePicker::Outcome outcome = CaseRatePicker::Outcome::StayOpen;
    if (Index == 1)
        outcome = logic.Select(flxPackage->currentRow(), txtRepitition->text());
    else if (Index == 0)
        outcome = logic.Cancel();
    else
        return;
    if (outcome == CaseRatePicker::Outcome::Close)
        accept();
}

} // namespace claims::computation::dialogs
