/*
 * Shows the chargeable items in thirteen tabs and passes the clerk's searches and clicks to
 * ClassificationLogic, which holds the rows. Each tab has a ClassificationModel that keeps no rows
 * of its own but reads the logic's, so the form must tell the model whenever the logic has changed
 * them. A search goes through LoadList, which has the logic read, resets the model and sizes the
 * columns; scrolling brings further pages through fetchMore. One tab number indexes the widget
 * arrays, the models and the logic's lists alike.
 */
#include "admin/buildfiles/frmBuildFiles.h"

#include "platform/suite/ReferenceFileLibrary.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/ScreenFit.h"
#include "shared/dialogs/PickerGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace admin::buildfiles;

namespace admin::buildfiles {

ClassificationModel::ClassificationModel(ClassificationLogic &logic, int tab, QObject *parent)
    : QAbstractTableModel(parent), logic_(logic), tab_(tab)
{
}

// Called after the logic has put in a new list: the reset makes the view drop its old row count,
// selection and indexes and ask again.
void ClassificationModel::reload()
{
    beginResetModel();
    endResetModel();
}

// The whole row is announced, from the first column to the last, so the caller need not know which
// marks a click changed.
void ClassificationModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, kColumns - 1)); }

int ClassificationModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(logic_.rows(tab_).size()); }

int ClassificationModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ClassificationModel::data(const QModelIndex &index, int role) const
{
    // An index can point past the end once the logic has a shorter list, so the row is checked
    // before it is read.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= logic_.rows(tab_).size())
        return {};
    return logic_.rows(tab_)[index.row()][index.column()];
}

bool ClassificationModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && logic_.canFetchMore(tab_); }

void ClassificationModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    QVector<ItemRow> rows;
    // The page is read before any insertion is announced, since the view must be told the exact
    // rows. If the read gives nothing, rows stays empty and the model is left as it was.
    ui::guard(QStringLiteral("Medicare Build File Maintenance"), [&] { rows = logic_.nextPage(tab_); });
    if (rows.isEmpty())
        return;
    const int first = rowCount();
    // Both ends are included: with 50 rows shown and 50 read, the new ones are 50 to 99. The
    // logic's list may grow only between this call and endInsertRows, or the view's count and the
    // model's would differ.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    logic_.appendRows(tab_, std::move(rows));
    endInsertRows();
}

QVariant ClassificationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Indexed by column number, so the texts must stay in the order of the column constants.
    static const char *headers[] = {"Code", "Description", "M", "NM", "RB", "PH", "OT", "OR", "A", "B", "C", "D"};
    // The classic window has no fourth category; the same column carries its "NC" mark there, on
    // the tabs where sizeColumns shows it.
    if (section == CatD && logic_.profile().classic)
        return QStringLiteral("NC");
    return QString::fromLatin1(headers[section]);
}

} // namespace admin::buildfiles

frmBuildFiles::frmBuildFiles(suite::ReferenceFileLibrary &library, ClassificationProfile profile, const QString &employeeCode, QWidget *parent)
    : QDialog(parent), logic_(library, std::move(profile), employeeCode)
{
    setObjectName(logic_.profile().classic ? QStringLiteral("frmBuildFiles") : QStringLiteral("frmBuildFilesNew"));
    setWindowTitle(QStringLiteral("Medicare Build File Maintenance"));
    chkAutoLoad = new QCheckBox(QStringLiteral("Auto Search"), this);
    chkAutoLoad->setObjectName(QStringLiteral("chkAutoLoad"));
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    for (int i = 0; i < 13; ++i) {
        const ClassificationTab &t = classificationTabs()[i];
        auto *page = new QWidget(sstabBF);
        // The "&" before the key makes it the Alt shortcut that moves the focus into this box; the
        // list's box below has its own key.
        fraSearch[i] = new QGroupBox(QStringLiteral("&%1. Type in the item to search then click button.").arg(t.searchKey), page);
        fraSearch[i]->setObjectName(QStringLiteral("fraSearch_%1").arg(i));
        txtSearch[i] = new QLineEdit(fraSearch[i]);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch_%1").arg(i));
        cmdSearch[i] = new QPushButton(fraSearch[i]);
        cmdSearch[i]->setObjectName(QStringLiteral("cmdSearch_%1").arg(i));
        cmdSearch[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        cmdSearch[i]->setToolTip(QStringLiteral("Search"));
        cmdSearch[i]->setAutoDefault(false);
        auto *searchRow = new QHBoxLayout(fraSearch[i]);
        searchRow->addWidget(txtSearch[i], 1);
        searchRow->addWidget(cmdSearch[i]);
        fraList[i] = new QGroupBox(QStringLiteral("&%1. Click the appropriate medicare type for the item.").arg(t.listKey), page);
        fraList[i]->setObjectName(QStringLiteral("fraList_%1").arg(i));
        flexMSHList[i] = new QTableView(fraList[i]);
        flexMSHList[i]->setObjectName(QStringLiteral("flexMSHList_%1").arg(i));
        flexMSHList[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        flexMSHList[i]->setSelectionBehavior(QAbstractItemView::SelectRows);
        flexMSHList[i]->setSelectionMode(QAbstractItemView::SingleSelection);
        flexMSHList[i]->verticalHeader()->setVisible(false);
        flexMSHList[i]->verticalHeader()->setDefaultSectionSize(20);
        // Tab then leaves the grid for the next widget instead of walking through its cells.
        flexMSHList[i]->setTabKeyNavigation(false);
        models_[i] = new ClassificationModel(logic_, i, this);
        flexMSHList[i]->setModel(models_[i]);
        (new QVBoxLayout(fraList[i]))->addWidget(flexMSHList[i]);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(fraSearch[i]);
        pageLayout->addWidget(fraList[i], 1);
        sstabBF->addTab(page, t.caption);

        shared::dialogs::upperCaseTyping(txtSearch[i]);
        shared::dialogs::onEnter(txtSearch[i], [this] {
            const int tab = sstabBF->currentIndex();
            LoadList(tab);
            txtSearch[tab]->selectAll();
        });
        // Uses this box's own tab number, while Enter and the button take the tab now shown.
        ui::connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] {
            if (chkAutoLoad->isChecked())
                LoadList(i);
        });
        ui::connect(cmdSearch[i], &QPushButton::clicked, this, [this] { cmdSearch_Click(sstabBF->currentIndex()); });
        ui::connect(flexMSHList[i], &QTableView::clicked, this,
                    [this, i](const QModelIndex &index) { flexMSHList_Click(i, index.row(), index.column()); });
    }
    lblMissing = suite::missingNoteLabel(this);
    auto *v = new QVBoxLayout(this);
    v->addWidget(chkAutoLoad);
    v->addWidget(sstabBF, 1);
    v->addWidget(lblMissing);
    ui::resizeWithinScreen(this, QSize(1340, 680));

    ui::connect(chkAutoLoad, &QCheckBox::toggled, this, [this] { chkAutoLoad_Click(); });
    // Connected only after the tabs are in: QTabWidget reports a current tab as soon as the first
    // is added, which would start sstabBF_Click while the window is half built.
    ui::connect(sstabBF, &QTabWidget::currentChanged, this, [this] { sstabBF_Click(); });

    // Opening: the first tab's list, then Auto Search on.
    sstabBF->setCurrentIndex(0);
    // The first tab is already current, so setCurrentIndex sends no signal and the list has to be
    // loaded here.
    ui::guard(QStringLiteral("Medicare Build File Maintenance"), [this] { LoadList(0); }, this);
    // Ticking the box afterwards turns off the tab's search button through chkAutoLoad_Click, and
    // does not read the list again.
    chkAutoLoad->setChecked(true);
}

void frmBuildFiles::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Before the first showing the grids have no final width, so the columns sized in the
    // constructor are sized again here, once.
    if (!opened_) {
        opened_ = true;
        for (int i = 0; i < 13; ++i)
            sizeColumns(i);
    }
}

void frmBuildFiles::LoadList(int tab)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Its destructor puts the cursor back on every way out, also when the read throws.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    flexMSHList[tab]->setUpdatesEnabled(false);
    logic_.LoadList(tab, txtSearch[tab]->text());
    if (logic_.listEnabled(tab)) {
        models_[tab]->reload();
        // The first item's description becomes the current cell; an empty list has no cell to
        // choose.
        if (!logic_.rows(tab).isEmpty())
            flexMSHList[tab]->setCurrentIndex(models_[tab]->index(0, 1));
    }
    flexMSHList[tab]->setEnabled(logic_.listEnabled(tab));
    // One label serves all tabs, so each load sets it for the tab just read.
    suite::showMissingNote(lblMissing, logic_.emptyListNote(tab));
    sizeColumns(tab);
    flexMSHList[tab]->setUpdatesEnabled(true);
}

// Shares the grid's width out in fourteenths. A viewport of 1302 gives w = 93 and narrow = 46 + 7
// = 53; the description gets 744 - 198 = 545 with the last category shown and 744 - 159 = 585
// without it, and the code 106. The lower limits keep a grid not yet laid out from getting zero or
// negative widths.
void frmBuildFiles::sizeColumns(int tab)
{
    QTableView *grid = flexMSHList[tab];
    const bool wide = !logic_.profile().classic || logic_.profile().compensableColumn(tab);
    const int w = std::max(14, grid->viewport()->width()) / 14;
    const int narrow = w / 2 + 7;
    for (int c = M; c < kColumns; ++c)
        grid->setColumnWidth(c, narrow);
    grid->setColumnHidden(CatD, !wide);
    grid->setColumnWidth(Description, std::max(40, int(8 * w - narrow * (wide ? 3.75 : 3.0))));
    grid->setColumnWidth(Code, w + 13);
    ui::widenColumnsToContents(grid); // never narrower than a heading or an item
}

void frmBuildFiles::cmdSearch_Click(int tab)
{
    LoadList(tab);
    // The text is selected so that the next typing replaces it.
    txtSearch[tab]->selectAll();
}

void frmBuildFiles::chkAutoLoad_Click()
{
    // Only the shown tab's button is set; the others follow in sstabBF_Click when their tab is
    // opened.
    cmdSearch[sstabBF->currentIndex()]->setEnabled(!chkAutoLoad->isChecked());
}

void frmBuildFiles::sstabBF_Click()
{
    const int tab = sstabBF->currentIndex();
    if (chkAutoLoad->isChecked()) {
        cmdSearch[tab]->setEnabled(false);
        // With Auto Search on, each change of tab reads its list afresh; with it off, the tab
        // keeps what it last showed until the clerk searches.
        LoadList(tab);
    } else {
        cmdSearch[tab]->setEnabled(true);
    }
}

void frmBuildFiles::flexMSHList_Click(int tab, int row, int column)
{
    // Clicks on all columns are passed on, as the logic decides what a column does. The row is
    // repainted afterwards because the model shows the logic's values.
    logic_.click(tab, row, column);
    models_[tab]->rowChanged(row);
}

frmBuildFilesNew::frmBuildFilesNew(suite::ReferenceFileLibrary &library, const QString &site, const QString &employeeCode, QWidget *parent)
    : frmBuildFiles(library, admin::buildfiles::classificationProfile(false, site), employeeCode, parent)
{
}
