/*
 * Lets the user pick one case type from a list, which Find narrows by the typed text and View All
 * restores. LoadCaseTypeList fills list_ and the grid together, so a grid row number is also a
 * record number in list_. Ok, a double-click and Enter in the grid all end in cmdOk_Click, which
 * stores that record in choice_ and accepts. Close rejects without touching choice_.
 */
#include "admin/caserates/frmCaseRateTypes.h"

#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"
#include "shared/dialogs/PickerGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace admin::caserates;
using namespace shared::dialogs;

frmCaseRateTypes::frmCaseRateTypes(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c)
{
    setObjectName(QStringLiteral("frmCaseRateTypes"));
    setWindowTitle(QStringLiteral("Case Type"));
    txtSearchCaseType = new QLineEdit(this);
    txtSearchCaseType->setObjectName(QStringLiteral("txtSearchCaseType"));
    cmdFind = new QPushButton(QStringLiteral("&Find"), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdViewAll = new QPushButton(QStringLiteral("&View All"), this);
    cmdViewAll->setObjectName(QStringLiteral("cmdViewAll"));
    auto *listFrame = new QGroupBox(QStringLiteral("List of Build Case Type"), this);
    flxPackage = makeGrid(listFrame, QStringLiteral("flxPackage"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // With auto-default left on, Enter in the search box could press a button besides running
    // Find.
    for (QPushButton *b : {cmdFind, cmdViewAll, cmdOk, cmdClose})
        b->setAutoDefault(false);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearchCaseType, 1);
    searchRow->addWidget(cmdFind);
    searchRow->addWidget(cmdViewAll);
    auto *listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(flxPackage);
    lblNote_ = suite::missingNoteLabel(listFrame);
    listLayout->addWidget(lblNote_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto *v = new QVBoxLayout(this);
    v->addLayout(searchRow);
    v->addWidget(listFrame, 1);
    v->addLayout(buttons);
    resize(640, 460);

    upperCaseTyping(txtSearchCaseType);
    onEnter(txtSearchCaseType, [this] { cmdFind_Click(); });
    // Returning true ends the handling of Enter once the choice is made; other keys, such as the
    // arrows, go on to the grid.
    onKey(flxPackage, [this](int key, const QString &) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        cmdOk_Click();
        return true;
    });
    ui::connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    ui::connect(cmdViewAll, &QPushButton::clicked, this, [this] { LoadCaseTypeList(false); });
    ui::connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    ui::connect(flxPackage, &QTableWidget::cellDoubleClicked, this, [this] { cmdOk_Click(); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // Comes last, since the load writes to the grid and to lblNote_.
    readList(this, [this] { LoadCaseTypeList(false); });
}

void frmCaseRateTypes::LoadCaseTypeList(bool search)
{
    // The qualified name calls the free function; unqualified, the member of the same name would
    // be found. The search text is passed either way, and search tells whether it counts.
    list_ = admin::caserates::LoadCaseTypeList(c_, search, txtSearchCaseType->text());
    flxPackage->setColumnCount(0);
    // Twelve headings, matched by the twelve widths at the end; a column added here needs a width
    // there.
    setHeadings(flxPackage, QStringLiteral("<PackageID |<Case Type |<Amount |<PF |<HCI |<Status |<CaseRatePercentage |<HCIPercentage |<PFPercentage "
                                           "|<isACR |<canMultiple |<CaseType"));
    if (list_.isEmpty())
        setEmptyRow(flxPackage);
    else
        bindRows(flxPackage, list_);
    // An empty list says why: none made yet (and where one is made), or none of the search.
    QString note;
    // The second query runs only after a search with no result, to tell two cases apart. If XY
    // finds nothing but 40 case types exist, the note names the search; if none exist, or if the
    // unfiltered list came back empty, it explains how to make one.
    if (list_.isEmpty())
        note = search && admin::caserates::LoadCaseTypeList(c_, false, QString()).RecordCount() > 0
                   ? QStringLiteral("No case type begins with \"%1\". View All lists every case type.").arg(txtSearchCaseType->text().trimmed())
                   : QStringLiteral("No case type is entered yet. A case type (the package of medical case rates) is made in BUILD ICD/RVS "
                                    "(Options > Build File > Case Rates): choose Add, tick New beside CASETYPE, type its name and amounts and "
                                    "save a diagnosis code with it. It is listed here from then on.");
    // Called with an empty note too, so that one from an earlier search does not stay beside a
    // filled list.
    suite::showMissingNote(lblNote_, note);
    // Only the names show.
    setTwipWidths(flxPackage, {0, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// The focus moves to the grid so that the next Enter reaches its handler and chooses from the
// result.
void frmCaseRateTypes::cmdFind_Click()
{
    LoadCaseTypeList(true);
    flxPackage->setFocus();
}

void frmCaseRateTypes::cmdOk_Click()
{
    // An empty result still shows one row: row 0 against a count of 0 returns below, and the
    // dialog stays open.
    const int row = currentRow(flxPackage);
    // The empty row of a search that found nothing chooses nothing.
    if (row >= list_.RecordCount())
        return;
    // Stored before accept(), so the choice is in place when exec() returns to the caller.
    choice_ = choiceOf(list_, row);
    accept();
}
