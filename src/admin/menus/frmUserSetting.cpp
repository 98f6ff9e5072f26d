/*
 * Builds the rights window and connects it to UserRightsLogic, which holds the rights while the
 * grids only display them. Choosing an employee on the first tab loads his rights and opens the
 * second; each tick or Select All changes the logic first, and showGroup then redraws the grid
 * from it. Rows of the employee grid match employees_ by index, and tabs of tabMenu match the
 * rights groups by index, so neither may be reordered alone. typed_ is told whenever the grids
 * show freshly loaded rights, so that only later ticks count as unsaved work.
 */
#include "admin/menus/frmUserSetting.h"

#include "platform/suite/UserAdminDialog.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/GridColumns.h"
#include "admin/WindowParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TypedWork.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/PickerGrid.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
using namespace shared::dialogs;

// The colour of the employee the search text finds.
const QColor kFound(247, 216, 157);

// Object names of the grids in the order of RightsGroup; the constructor reads them by group
// number.
const char *const kGridNames[kRightsGroups] = {"grdMenu",    "gridFile",     "grdReports",       "grdLists",
                                              "grdOptions", "grdLogbooks", "grdSpecialButtons"};

// The groups differ only in the "<" marks. Each text starts with a blank heading for the tick
// column and names no fourth column.
QString headingOf(int group)
{
    if (group == GroupFile)
        return QStringLiteral("|<Code |Menu Description");
    if (group == GroupReports)
        return QStringLiteral("|<Code |<Menu Description");
    return QStringLiteral("|Code |Menu Description");
}
} // namespace

frmUserSetting::frmUserSetting(db::Connection &c, QWidget *parent) : QDialog(parent), c_(c), logic_(c)
{
    setObjectName(QStringLiteral("frmUserSetting"));
    setWindowTitle(QStringLiteral("User Rights"));
    sstUserSetting = new QTabWidget(this);
    sstUserSetting->setObjectName(QStringLiteral("sstUserSetting"));

    // Users
    auto *users = new QWidget(sstUserSetting);
    auto *searchFrame = new QGroupBox(QStringLiteral("Search"), users);
    auto *searchLabel = new QLabel(QStringLiteral("&Last name:"), searchFrame);
    txtSearch = new QLineEdit(searchFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    searchLabel->setBuddy(txtSearch);
    auto *searchRow = new QHBoxLayout(searchFrame);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtSearch, 1);
    cmdUsers = commandButton(QStringLiteral("User &Accounts..."), "cmdUsers", users);
    cmdUsers->setToolTip(QStringLiteral("Add users and change their passwords"));
    searchRow->addWidget(cmdUsers);
    grdUsers = makeGrid(users, QStringLiteral("grdUsers"));
    auto *usersLayout = new QVBoxLayout(users);
    usersLayout->addWidget(searchFrame);
    usersLayout->addWidget(grdUsers, 1);
    sstUserSetting->addTab(users, QStringLiteral("Users"));

    // User Setting
    auto *setting = new QWidget(sstUserSetting);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Employee Name:"), setting));
    lblName = new QLabel(setting);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    nameRow->addWidget(lblName, 1);
    tabMenu = new QTabWidget(setting);
    tabMenu->setObjectName(QStringLiteral("tabMenu"));
    // A grid is made for every group, Lists included, so that the group number, the index in grids
    // and the tab index are one and the same.
    for (int g = 0; g < kRightsGroups; ++g) {
        QTableWidget *grid = makeGrid(tabMenu, QString::fromLatin1(kGridNames[g]));
        grid->setColumnCount(4);
        // The last column has width 0 and must not take up the spare room; the description in
        // column 2 stretches instead.
        grid->horizontalHeader()->setStretchLastSection(false);
        setHeadings(grid, headingOf(g));
        setTwipWidths(grid, {400, 1000, g == GroupMenu ? 4000 : 5000, 0});
        grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        grids[g] = grid;
        tabMenu->addTab(grid, QString::fromLatin1(UserRightsLogic::group(g).caption));
    }
    // Hidden, not removed: removing it would shift the later tabs, and currentIndex would no
    // longer give the group number.
    tabMenu->setTabVisible(GroupLists, false);
    auto *commands = new QGroupBox(setting);
    chkSelect = new QCheckBox(QStringLiteral("Select All"), commands);
    chkSelect->setObjectName(QStringLiteral("chkSelect"));
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", commands);
    cmdSave = commandButton(QStringLiteral("&Save"), "cmdSave", commands);
    auto *commandRow = new QHBoxLayout(commands);
    commandRow->addWidget(chkSelect);
    commandRow->addStretch();
    commandRow->addWidget(cmdSave);
    commandRow->addWidget(cmdClose);
    auto *settingLayout = new QVBoxLayout(setting);
    settingLayout->addLayout(nameRow);
    settingLayout->addWidget(tabMenu, 1);
    settingLayout->addWidget(commands);
    sstUserSetting->addTab(setting, QStringLiteral("User Setting"));

    auto *root = new QVBoxLayout(this);
    root->addWidget(sstUserSetting);
    ui::resizeWithinScreen(this, QSize(640, 560));

    // "User Setting" opens only by choosing an employee, and again only by choosing one.
    sstUserSetting->setTabEnabled(1, false);
    ui::connect(sstUserSetting, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            sstUserSetting->setTabEnabled(1, false);
    });
    // findEmployee compares case exactly with names in capitals, so text typed in small letters
    // would find nobody.
    upperCaseTyping(txtSearch);
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &text) { search(text); });
    onKey(txtSearch, [this](int key, const QString &) {
        if (key != Qt::Key_Down)
            return false;
        grdUsers->setFocus();
        // Down goes to the first row in view, not to the first of the list. rowAt gives -1 when no
        // row lies there, which becomes 0; in an empty list 0 is not below the row count, so no
        // cell is chosen.
        const int top = std::max(0, grdUsers->rowAt(0));
        if (top < grdUsers->rowCount())
            grdUsers->setCurrentCell(top, 1);
        return true;
    });
    ui::connect(grdUsers, &QTableWidget::cellDoubleClicked, this, [this](int row) { chooseEmployee(row); });
    // currentRow is -1 when no cell is current; chooseEmployee ignores such a row.
    onEnter(grdUsers, [this] { chooseEmployee(grdUsers->currentRow()); });
    ui::connect(cmdUsers, &QPushButton::clicked, this, [this] {
        suite::UserStore store(c_);
        suite::UserAdminDialog accounts(store, shared::signedInEmployeeCode(), this);
        // exec returns only when the accounts window closes, so the list read next includes users
        // added there.
        accounts.exec();
        LoadEmployees();
    });
    for (int g = 0; g < kRightsGroups; ++g)
        ui::connect(grids[g], &QTableWidget::cellClicked, this, [this, g](int row, int column) {
            // Only a click on the tick column changes a right; clicks on the code or description
            // just select.
            if (column != 0)
                return;
            logic_.toggle(g, row);
            showGroup(g);
        });
    // Select All acts on the group shown; showing another group shows that group's own flag.
    ui::connect(chkSelect, &QCheckBox::clicked, this, [this](bool on) {
        logic_.selectAll(tabMenu->currentIndex(), on);
        showGroup(tabMenu->currentIndex());
    });
    ui::connect(tabMenu, &QTabWidget::currentChanged, this, [this](int g) {
        // Showing the flag must not act as Select All. setChecked does not emit clicked, the
        // signal Select All listens to, and the blocker silences the box's other signals as well.
        const QSignalBlocker block(chkSelect);
        // The index is -1 when no tab is current, and the test before && keeps it from reaching
        // the flags.
        chkSelect->setChecked(g >= 0 && logic_.selectAllFlag(g));
    });
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmUserSetting::cmdSave_Click);
    // The ticks are the window's work: the search, the employees and Select All's own box hold none.
    typed_ = new ui::TypedWork(this, QStringLiteral("the rights ticked"), {QStringLiteral("txtSearch"), QStringLiteral("grdUsers"), QStringLiteral("chkSelect")});
    typed_->closeBy(cmdClose);

    // An error while listing is reported under this text and does not leave the constructor, so
    // the window still opens.
    ui::guard(QStringLiteral("The employees could not be listed"), [this] { LoadEmployees(); }, this);
    typed_->markSaved();
}

void frmUserSetting::LoadEmployees()
{
    // Reads all employees, without the search text: searching only moves to a row and colours it,
    // and never shortens the list.
    employees_ = logic_.LoadEmployees();
    grdUsers->clearContents();
    grdUsers->setColumnCount(4);
    grdUsers->setRowCount(int(employees_.size()));
    for (int r = 0; r < employees_.size(); ++r) {
        // Column 0 is a running number from 1, and the department goes into column 3, which gets
        // width 0 below.
        const QString cells[] = {QString::number(r + 1), employees_[r].code, employees_[r].name, employees_[r].department};
        for (int col = 0; col < 4; ++col)
            grdUsers->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    setHeadings(grdUsers, QStringLiteral("|Code |Employee Name"));
    setTwipWidths(grdUsers, {500, 1500, 5000, 0});
    grdUsers->setEnabled(!employees_.isEmpty());
    // The cells are new and carry no colour, so the search runs again to mark and show the
    // employee for the text still in the box.
    if (!txtSearch->text().isEmpty())
        search(txtSearch->text());
}

void frmUserSetting::search(const QString &text)
{
    const int found = UserRightsLogic::findEmployee(employees_, text);
    // A text that finds nobody leaves the current row where it is. With "CRUZ, ANA" and "DIAZ,
    // EVA" listed, "D" finds row 1.
    if (found >= 0) {
        grdUsers->setCurrentCell(found, 1);
        // Starts at 1 to leave the running number uncoloured.
        for (int col = 1; col < grdUsers->columnCount(); ++col)
            if (QTableWidgetItem *it = grdUsers->item(found, col))
                it->setBackground(kFound);
        grdUsers->scrollToItem(grdUsers->item(found, 1), QAbstractItemView::PositionAtTop);
    }
    // Emptying the text takes the colour off every row; a default QBrush paints nothing, so the
    // grid's own background shows again.
    if (text.isEmpty())
        for (int r = 0; r < grdUsers->rowCount(); ++r)
            for (int col = 1; col < grdUsers->columnCount(); ++col)
                if (QTableWidgetItem *it = grdUsers->item(r, col))
                    it->setBackground(QBrush());
}

void frmUserSetting::chooseEmployee(int row)
{
    if (row < 0 || row >= employees_.size())
        return;
    // On a refusal the logic has already told the clerk, and the window stays on the employee
    // list.
    if (!logic_.chooseEmployee(employees_[row]))
        return;
    // Enabled before it is shown, because the page of a disabled tab takes no input. The switch to
    // index 1 does not disable it again, since the currentChanged handler acts on index 0 alone.
    sstUserSetting->setTabEnabled(1, true);
    sstUserSetting->setCurrentIndex(1);
    lblName->setText(employees_[row].name.trimmed());
    for (int g = 0; g < kRightsGroups; ++g)
        showGroup(g);
    // Must follow the filling of the grids: the rights just loaded are the state against which
    // later ticks count as unsaved.
    typed_->markSaved();
}

void frmUserSetting::showGroup(int group)
{
    if (group < 0 || group >= kRightsGroups)
        return;
    QTableWidget *grid = grids[group];
    const QVector<MenuRight> &rows = logic_.rows(group);
    grid->setUpdatesEnabled(false);
    // Read before the row count changes, since shrinking the grid can move the current cell.
    const int current = grid->currentRow();
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto *tick = new QTableWidgetItem;
        // Without ItemIsUserCheckable Qt does not flip the box itself. The click handler changes
        // the logic and redraws, so the box cannot differ from the right held there.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setData(Qt::CheckStateRole, rows[r].granted ? Qt::Checked : Qt::Unchecked);
        grid->setItem(r, 0, tick);
        grid->setItem(r, 1, new QTableWidgetItem(rows[r].code));
        grid->setItem(r, 2, new QTableWidgetItem(rows[r].description));
        // The same right as 1 or 0, in the column of width 0.
        grid->setItem(r, 3, new QTableWidgetItem(rows[r].granted ? QStringLiteral("1") : QStringLiteral("0")));
    }
    grid->setEnabled(!rows.isEmpty());
    // With 5 rows, a current row of 7 becomes 4, and -1 (none yet) becomes 0. An empty group is
    // left out because std::clamp needs an upper bound not below the lower one, and here it would
    // be -1.
    if (!rows.isEmpty())
        grid->setCurrentCell(std::clamp(current, 0, int(rows.size()) - 1), 1);
    // Painting was held back while the cells were replaced; every path past that point must reach
    // this line, or the grid stays frozen.
    grid->setUpdatesEnabled(true);
}

void frmUserSetting::cmdSave_Click()
{
    // Nothing is stored when the save fails: the clerk is told and the screen stays.
    bool saved = false;
    // The guard's answer says only whether Save ran without an error. Whether the rights were
    // stored is in saved, which stays false when Save refuses because of changes elsewhere.
    if (!ui::guard(ui::Failure{QStringLiteral("The rights were not saved:\n"), QStringLiteral("User Rights")}, [&] { saved = logic_.Save(); }, this))
        return;
    // Closes only on a real save; after a refusal the window stays open with the same employee.
    if (saved) {
        accept();
        return;
    }
    // Saved at another workstation meanwhile: the rights as they are stored now.
    for (int g = 0; g < kRightsGroups; ++g)
        showGroup(g);
    // Save has replaced the ticks with the stored rights, so nothing on the screen is unsaved any
    // more and closing need not ask.
    typed_->markSaved();
}

} // namespace admin
