/*
 * Shows the relative value scale as a tree and hands back the code picked in it. Each showing
 * clears the earlier result and reads the tree again; the current node then fills the detail
 * fields and decides whether OK is enabled. That enabled state is the gate for accepting, whether
 * by button, by Enter or by a collapse. On acceptance the result is taken from the current node
 * and from the points on the label. A text search runs in frmRVSSearch, and the tree moves to the
 * code it returns.
 */
#include "shared/dialogs/frmRVS.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"
#include "shared/Numbers.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/PickerQueries.h"
#include "shared/dialogs/frmRVSSearch.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace shared::dialogs;

frmRVS::frmRVS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRVS"));
    setWindowTitle(QStringLiteral("Relative Value Scale New Version"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tvRVS = new QTreeWidget(this);
    tvRVS->setObjectName(QStringLiteral("tvRVS"));
    tvRVS->setHeaderHidden(true);
    lblRVSCode = new QLabel(this);
    lblRVSCode->setObjectName(QStringLiteral("lblRVSCode"));
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setMaximumHeight(80);
    lblRUV = new QLabel(this);
    lblRUV->setObjectName(QStringLiteral("lblRUV"));
    for (QLabel *l : {lblRVSCode, lblRUV})
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblMissing = new QLabel(this);
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    lblMissing->setWordWrap(true);
    lblMissing->hide();
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in txtSearch could
    // then press one of them as well.
    for (QPushButton *b : {cmdSearch, cmdOK, cmdExit})
        b->setAutoDefault(false);

    auto *details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("RVS Code"), this), 0, 0);
    details->addWidget(lblRVSCode, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Description"), this), 1, 0, Qt::AlignTop);
    details->addWidget(txtDescription, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("RUV Points"), this), 2, 0);
    details->addWidget(lblRUV, 2, 1);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Relative Value Scale Structure"), this));
    layout->addWidget(tvRVS, 1);
    layout->addWidget(lblMissing);
    layout->addLayout(details);
    layout->addLayout(searchRow);
    layout->addLayout(buttons);
    resize(560, 560);

    ui::connect(tvRVS, &QTreeWidget::itemClicked, this, [this] { showSelected(); });
    // A click on another node raises both signals, so showSelected can run twice and must be
    // repeatable. This one also covers moves by the arrow keys.
    ui::connect(tvRVS, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
    // Collapsing while the root is current opens it again, so the sections stay in view. With a
    // code node current OK is enabled, and a collapse accepts that code.
    ui::connect(tvRVS, &QTreeWidget::itemCollapsed, this, [this] {
        QTreeWidgetItem *current = tvRVS->currentItem();
        if (current && current == tvRVS->topLevelItem(0))
            current->setExpanded(true);
        else if (cmdOK->isEnabled())
            ok();
    });
    onKey(tvRVS, [this](int key, const QString &) {
        QTreeWidgetItem *root = tvRVS->topLevelItem(0);
        if (root && tvRVS->currentItem() == root && !root->isExpanded())
            root->setExpanded(true);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (cmdOK->isEnabled())
                ok();
            // Enter is reported as handled even on a section, where OK is disabled and nothing is
            // accepted.
            return true;
        }
        return false;
    });
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) { cmdSearch->setEnabled(!t.isEmpty()); });
    onEnter(txtSearch, [this] { search(); });
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    ui::connect(cmdOK, &QPushButton::clicked, this, [this] { ok(); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
}

void frmRVS::showEvent(QShowEvent *event)
{
    // A showing returns a choice only when "&OK" is pressed in it.
    TheresSelection = false;
    RVSCode.clear();
    RVSClassification.clear();
    RVSDescription.clear();
    RVSPoints = 0;
    txtSearch->clear();
    cmdSearch->setEnabled(false);
    // OK stays off until showSelected meets a code node. If the load fails it remains off for this
    // showing, and the window can only be closed without a choice.
    cmdOK->setEnabled(false);
    loadPending_ = true;
    QDialog::showEvent(event);
    if (loadPending_) {
        LoadRVS();
        loadPending_ = false;
    }
}

// Rebuilds the tree from the database and makes its root current. The node list must give a parent
// before its children and hold at least one top-level node, since the first of these is taken as
// the root. After a failed read the tree stays empty.
void frmRVS::LoadRVS()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on the early return as well as at the end.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // With signals blocked, clearing and refilling do not call showSelected on a half-built tree;
    // that is why it is called by hand at the end.
    const QSignalBlocker block(tvRVS);
    tvRVS->clear();
    // Clearing the tree deletes its items, so the borrowed pointers in items_ must go with them.
    items_.clear();
    nodes_.clear();
    QString missing;
    if (!readList(this, [&] {
            nodes_ = loadRvsTree(*db::defaultConnection());
            missing = suite::noteWhenMissing(*db::defaultConnection(), suite::Setup::RvsCodes);
        }))
        return;
    lblMissing->setText(missing);
    lblMissing->setVisible(!missing.isEmpty());
    QHash<QString, QTreeWidgetItem *> byKey;
    for (const RvsNode &n : nodes_) {
        QTreeWidgetItem *item = n.parentKey.isEmpty() ? new QTreeWidgetItem(tvRVS) : new QTreeWidgetItem(byKey.value(n.parentKey));
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        byKey.insert(n.key, item);
        // Items are added in the order of nodes_, so the item of nodes_[5] is items_[5]; search()
        // relies on this.
        items_.append(item);
    }
    QTreeWidgetItem *root = tvRVS->topLevelItem(0);
    root->setExpanded(true);
    tvRVS->setCurrentItem(root);
    showSelected();
}

QTreeWidgetItem *frmRVS::node(const QString &key) const
{
    for (QTreeWidgetItem *item : items_)
        if (item->data(0, Qt::UserRole).toString() == key)
            return item;
    return nullptr;
}

// Null is accepted, so the result of node() can be passed straight in. The explicit showSelected
// refreshes the fields even when the item was already current and no signal is raised.
void frmRVS::selectNode(QTreeWidgetItem *item)
{
    if (!item)
        return;
    tvRVS->setCurrentItem(item);
    showSelected();
}

void frmRVS::showSelected()
{
    QTreeWidgetItem *item = tvRVS->currentItem();
    if (!item)
        return;
    if (item == tvRVS->topLevelItem(0) && !item->isExpanded())
        item->setExpanded(true);
    const QString key = item->data(0, Qt::UserRole).toString();
    if (isRvsCodeKey(key)) {
        const QString code = rvsCodeOfKey(key);
        lblRVSCode->setText(code);
        txtDescription->setPlainText(item->text(0));
        // This call also sets RVSPoints to 0, so the label carries the units until ok() reads them
        // back.
        const QVariant units = GetRVSPoints(code);
        lblRUV->setText(rvsPointsText(units.isValid() ? std::optional<double>(units.toDouble()) : std::nullopt));
        cmdOK->setEnabled(true);
    } else {
        lblRVSCode->setText(QStringLiteral("n/a"));
        txtDescription->setPlainText(QStringLiteral("n/a"));
        lblRUV->clear();
        cmdOK->setEnabled(false);
    }
}

QVariant frmRVS::GetRVSPoints(const QString &code)
{
    RVSPoints = 0;
    const std::optional<double> units = rvsUnits(*db::defaultConnection(), code);
    return units ? QVariant(*units) : QVariant();
}

void frmRVS::ok()
{
    QTreeWidgetItem *item = tvRVS->currentItem();
    if (!item || !cmdOK->isEnabled())
        return;
    RVSCode = rvsCodeOfKey(item->data(0, Qt::UserRole).toString());
    // The classification is the key of the parent node, or empty for a node without a parent.
    RVSClassification = item->parent() ? item->parent()->data(0, Qt::UserRole).toString() : QString();
    RVSDescription = item->text(0);
    RVSPoints = shared::val(lblRUV->text());
    TheresSelection = true;
    accept();
}

void frmRVS::search()
{
    frmRVSSearch finder(this);
    finder.SearchString = txtSearch->text().trimmed();
    finder.exec();
    // An empty RVS means no choice; the tree and the search text stay as they were.
    if (finder.RVS.isEmpty())
        return;
    const int index = findRvsNode(nodes_, finder.RVS);
    // nodes_ can be filled while items_ is empty, when the read fails after the nodes were
    // fetched; the upper bound covers that.
    if (index < 0 || index >= items_.size())
        return;
    QTreeWidgetItem *item = items_[index];
    tvRVS->setCurrentItem(item);
    item->setExpanded(true);
    showSelected();
    txtSearch->clear();
}
