/*
 * Finds patients by a search-by entry, a text and a patient type, and leaves the chosen hospital
 * and ID numbers in the shared session. Showing the window empties those two values, resets the
 * controls and runs a first search with the text given to setSearch, which must therefore be
 * called earlier. Later searches start from the button, from Enter in the text box or from a click
 * on a patient type. Each one fills the grid and then lays it out again.
 */
#include "shared/dialogs/frmSearch.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "shared/Session.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace shared::dialogs;

frmSearch::frmSearch(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Searching..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *fraSearch = new QGroupBox(this);
    cmbSearch = new QComboBox(fraSearch);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setEditable(true);
    cmbSearch->addItems({QStringLiteral("Advanced"), QStringLiteral("IDNum"), QStringLiteral("Lastname")});
    txtSearch[MainSearch] = new QLineEdit(fraSearch);
    txtSearch[MainSearch]->setObjectName(QStringLiteral("txtSearch_0"));
    cmdSearch[MainSearch] = new QPushButton(QStringLiteral("Search"), fraSearch);
    cmdSearch[MainSearch]->setObjectName(QStringLiteral("cmdSearch_0"));
    cmdSearch[MainSearch]->setAutoDefault(false);
    auto *searchRow = new QHBoxLayout(fraSearch);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(txtSearch[MainSearch], 1);
    searchRow->addWidget(cmdSearch[MainSearch]);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Patient Type:"), this));
    const QString types[3] = {QStringLiteral("Both"), QStringLiteral("Inpatient"), QStringLiteral("Outpatient")};
    for (int i = 0; i < 3; ++i) {
        OptType[i] = new QRadioButton(types[i], this);
        OptType[i]->setObjectName(QStringLiteral("OptType_%1").arg(i));
        typeRow->addWidget(OptType[i]);
        // setChecked does not raise clicked, so resetting the type in showEvent starts no search
        // of its own.
        ui::connect(OptType[i], &QRadioButton::clicked, this, [this] { search(); });
    }
    typeRow->addStretch();

    auto *fraList = new QGroupBox(QStringLiteral("List of Patients"), this);
    grdAdmInfo = makeGrid(fraList, QStringLiteral("grdAdmInfo"));
    (new QVBoxLayout(fraList))->addWidget(grdAdmInfo);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraSearch);
    layout->addLayout(typeRow);
    layout->addWidget(fraList, 1);
    resize(720, 420);

    upperCaseTyping(txtSearch[MainSearch], Apostrophe::Blank);
    onEnter(txtSearch[MainSearch], [this] { search(); });
    ui::connect(cmdSearch[MainSearch], &QPushButton::clicked, this, [this] { search(); });
    ui::connect(grdAdmInfo, &QTableWidget::cellDoubleClicked, this, [this](int row) { choose(row); });
}

void frmSearch::showEvent(QShowEvent *event)
{
    // A showing returns a choice only when one is made in it.
    shared::session().Form1HospNum.clear();
    shared::session().Form1IdNum.clear();
    // Forgets the last search, so an unlisted search-by text cannot repeat one from an earlier
    // showing.
    searched_ = false;
    cmbSearch->setCurrentIndex(0);
    OptType[BothTypes]->setChecked(true);
    layoutGrid();
    txtSearch[MainSearch]->setText(search_);
    search();
    QDialog::showEvent(event);
}

void frmSearch::search()
{
    LoadInfo();
    layoutGrid();
}

// Fills the grid only; headings and widths come from layoutGrid, which search() calls right after
// this.
void frmSearch::LoadInfo()
{
    // A search-by text typed into the list that is none of its entries repeats the last search.
    const int by = cmbSearch->findText(cmbSearch->currentText(), Qt::MatchExactly);
    // On a repeat, the text and patient type now in the window are ignored too. If nothing was
    // searched yet, a by of -1 falls back to entry 0. The match is case-sensitive: "Lastname"
    // gives 2, "lastname" gives -1.
    if (by >= 0 || !searched_) {
        int type = 0;
        for (int i = 0; i < 3; ++i)
            if (OptType[i]->isChecked())
                type = i;
        // Lastname with Inpatient, for example, asks for patientSearchCode(2, 1).
        lastCode_ = patientSearchCode(std::max(0, by), type);
        lastText_ = txtSearch[MainSearch]->text();
        searched_ = true;
    }
    db::Recordset rs;
    readList(this, [&] { rs = getPatientList(*db::defaultConnection(), lastText_, lastCode_); });
    grdAdmInfo->setColumnCount(8);
    if (rs.isEmpty()) {
        // clearContents keeps the headings, and one blank row remains under them.
        grdAdmInfo->clearContents();
        grdAdmInfo->setRowCount(1);
    } else {
        grdAdmInfo->setEnabled(true);
        bindRows(grdAdmInfo, rs, 1, 8);
    }
}

void frmSearch::layoutGrid()
{
    grdAdmInfo->setColumnCount(8);
    setHeadings(grdAdmInfo, QStringLiteral("|<Hospnum|<Patient Name |<IDNum |^Adm. Date |^Dcr. Date |<Account #"));
    // The width of 0 keeps Account # out of sight in column 7. At 96 dpi, 1200 twips are 80
    // pixels.
    setTwipWidths(grdAdmInfo, {250, 800, 4150, 1000, 1200, 1200, 1200, 0});
    if (grdAdmInfo->rowCount() == 0)
        grdAdmInfo->setRowCount(1);
}

// Columns 1 and 3 are Hospnum and IDNum in layoutGrid, so the two methods must change together.
// The session is written before accept(), so the caller finds the values once exec() returns.
void frmSearch::choose(int row)
{
    shared::session().Form1HospNum = cellText(grdAdmInfo, row, 1);
    shared::session().Form1IdNum = cellText(grdAdmInfo, row, 3);
    accept();
}
