/*
 * Builds the log viewer and runs its searches. Every tab has the same widgets, kept in arrays
 * under the tab's index, and each connection hands that index to its handler. Two Activate boxes
 * on a tab choose between a search by employee and one by date; ticking one enables its frame and
 * releases the other. Enter in the employee box and both picture buttons lead to search, which
 * loads the rows and then lays out the columns.
 */
#include "admin/buildfiles/frmBuildFileLogs.h"

#include "admin/buildfiles/BuildFileLogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "shared/dialogs/PickerGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace admin::buildfiles;
using namespace shared::dialogs;

namespace {

// A frame with its "Activate" box lying on the blank start of its caption.
QWidget *frameWithBox(QWidget *parent, QGroupBox *frame, QCheckBox *box)
{
    // The box shares the frame's grid cell but is not its child. Disabling the frame would
    // otherwise disable the box too, and the search could not be activated again. Since the two
    // overlap, the box is raised to stay visible and clickable.
    auto *holder = new QWidget(parent);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(frame, 0, 0);
    grid->addWidget(box, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    box->raise();
    return holder;
}

QPushButton *pictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap pixmap)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(pixmap));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a search box
    // would then press one of them as well as run the box's own handler.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmBuildFileLogs::frmBuildFileLogs(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c)
{
    setObjectName(QStringLiteral("frmBuildFileLogs"));
    setWindowTitle(QStringLiteral("Build File Logs"));
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    // The bound is the size of logTabs(), whose captions are read with the same index.
    for (int i = 0; i < 11; ++i) {
        auto *page = new QWidget(sstabBF);
        // The leading blanks push the caption to the right of the Activate box, so a longer box
        // text would need more of them.
        fraSearch[i] = new QGroupBox(QString(25, QLatin1Char(' ')) + QStringLiteral("Search by Employee No."), page);
        fraSearch[i]->setObjectName(QStringLiteral("fraSearch_%1").arg(i));
        txtSearch[i] = new QLineEdit(fraSearch[i]);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        cmdSearch[i] = pictureButton(fraSearch[i], QStringLiteral("cmdSearch_%1").arg(i), QStyle::SP_FileDialogContentsView);
        auto *empRow = new QHBoxLayout(fraSearch[i]);
        // The larger top margin keeps the row clear of the caption line, where the Activate box
        // lies.
        empRow->setContentsMargins(8, 22, 8, 8);
        empRow->addWidget(txtSearch[i], 1);
        empRow->addWidget(cmdSearch[i]);
        chkEmp[i] = new QCheckBox(QStringLiteral("Activate"), page);
        chkEmp[i]->setObjectName(QStringLiteral("chkEmp_%1").arg(i));

        fraDate[i] = new QGroupBox(QString(24, QLatin1Char(' ')) + QStringLiteral("Search by Date"), page);
        fraDate[i]->setObjectName(QStringLiteral("fraDate_%1").arg(i));
        dtpDate[i] = new QDateEdit(QDate(2008, 7, 19), fraDate[i]);
        dtpDate[i]->setObjectName(QStringLiteral("dtpDate_%1").arg(i));
        dtpDate[i]->setAccessibleName(QStringLiteral("Search by Date")); // its frame's caption
        dtpDate[i]->setCalendarPopup(true);
        dtpDate[i]->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        cmdDate[i] = pictureButton(fraDate[i], QStringLiteral("cmdDate_%1").arg(i), QStyle::SP_FileDialogContentsView);
        auto *dateRow = new QHBoxLayout(fraDate[i]);
        dateRow->setContentsMargins(8, 22, 8, 8);
        dateRow->addWidget(dtpDate[i], 1);
        dateRow->addWidget(cmdDate[i]);
        chkDate[i] = new QCheckBox(QStringLiteral("Activate"), page);
        chkDate[i]->setObjectName(QStringLiteral("chkDate_%1").arg(i));

        fraList[i] = new QGroupBox(QStringLiteral("List of Logs"), page);
        fraList[i]->setObjectName(QStringLiteral("fraList_%1").arg(i));
        flexMSHList[i] = makeGrid(fraList[i], QStringLiteral("flexMSHList_%1").arg(i));
        (new QVBoxLayout(fraList[i]))->addWidget(flexMSHList[i]);

        // Disabling a frame disables what is in it, so a new tab offers no search until one of its
        // boxes is ticked.
        fraSearch[i]->setEnabled(false);
        fraDate[i]->setEnabled(false);
        auto *searches = new QHBoxLayout;
        searches->addWidget(frameWithBox(page, fraSearch[i], chkEmp[i]), 1);
        searches->addWidget(frameWithBox(page, fraDate[i], chkDate[i]), 1);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addLayout(searches);
        pageLayout->addWidget(fraList[i], 1);
        sstabBF->addTab(page, logTabs()[i].caption);

        upperCaseTyping(txtSearch[i]);
        onEnter(txtSearch[i], [this, i] { search(i); });
        // `clicked` is emitted for the user's clicks and not for setChecked, so when one handler
        // unticks the other box, that box's handler does not run.
        ui::connect(chkDate[i], &QCheckBox::clicked, this, [this, i] { chkDate_Click(i); });
        ui::connect(chkEmp[i], &QCheckBox::clicked, this, [this, i] { chkEmp_Click(i); });
        ui::connect(cmdDate[i], &QPushButton::clicked, this, [this, i] { search(i); });
        ui::connect(cmdSearch[i], &QPushButton::clicked, this, [this, i] { search(i); });
    }
    (new QVBoxLayout(this))->addWidget(sstabBF);
    ui::resizeWithinScreen(this, QSize(820, 560));
}

// Ticking the date box shuts the employee search, so at most one frame is open. Unticking it opens
// nothing in its place, which leaves the tab without a search.
void frmBuildFileLogs::chkDate_Click(int i)
{
    if (chkDate[i]->isChecked()) {
        fraSearch[i]->setEnabled(false);
        fraDate[i]->setEnabled(true);
        chkEmp[i]->setChecked(false);
    } else {
        fraDate[i]->setEnabled(false);
    }
}

void frmBuildFileLogs::chkEmp_Click(int i)
{
    if (chkEmp[i]->isChecked()) {
        // The frame has to be enabled before setFocus, because a disabled box cannot take the
        // focus.
        fraSearch[i]->setEnabled(true);
        txtSearch[i]->setFocus();
        fraDate[i]->setEnabled(false);
        chkDate[i]->setChecked(false);
    } else {
        fraSearch[i]->setEnabled(false);
    }
}

// The columns are laid out after the load, so that their number, headings and widths have the last
// word over what binding the rows set up. This also happens when nothing was found.
void frmBuildFileLogs::search(int i)
{
    LoadBuildFileLog(i);
    Grid_Init(i);
}

void frmBuildFileLogs::LoadBuildFileLog(int i)
{
    // Both the number and the day are passed, and the employee box decides which one is used:
    // ticked means the number, otherwise the day.
    const db::Recordset rs = loadBuildFileLog(c_, i, chkEmp[i]->isChecked(), txtSearch[i]->text(), dtpDate[i]->date());
    QTableWidget *grid = flexMSHList[i];
    if (rs.isEmpty()) {
        // The rows stay, emptied.
        grid->clearContents();
        return;
    }
    grid->setEnabled(true);
    // Removing the old rows first keeps a shorter result from being followed by rows of the
    // previous search.
    grid->setRowCount(0);
    bindRows(grid, rs);
}

void frmBuildFileLogs::Grid_Init(int i)
{
    QTableWidget *grid = flexMSHList[i];
    // The count, the headings and the widths describe the same five columns in the same order, so
    // a change to one needs the other two changed with it.
    grid->setColumnCount(5);
    setHeadings(grid, QStringLiteral("<Code |<Description |<Change Date |<User Name |<Remarks"));
    setTwipWidths(grid, {800, 2500, 1200, 2000, 4000});
}
