/*
 * Builds a plain main window whose menus come from the admin catalogue, completed with a few
 * grouping submenus. Menu entries are kept by name in actions_, and submenus also in menus_, so
 * that the shared menu model can show, hide and enable them. The constructor first applies the
 * model's state to all of them and then registers a callback that passes later changes to sync;
 * the destructor takes that callback away again. Users, Lock and Exit are added by hand and are
 * not entered in actions_, so sync doesn't touch them.
 */
#include "startup/MinimalMainWindow.h"

#include "admin/UserSetting.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserAdminDialog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "startup/Startup.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <functional>

namespace startup {

MinimalMainWindow::MinimalMainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMedicare"));
    setWindowTitle(QStringLiteral("PhilHealth Claims"));
    ui::resizeWithinScreen(this, QSize(1000, 700));

    // The catalogue's submenus; the parents that are not catalogue items sit where the main
    // window keeps them.
    auto addMenu = [this](const QString &name, const QString &caption, QMenu *parent) {
        QMenu *m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus_.insert(name, m);
        // A submenu is entered through its menuAction, so sync can hide or grey a whole menu in
        // the same way as a single item.
        actions_.insert(name, m->menuAction());
        return m;
    };
    const auto &catalogue = admin::menuCatalogue();
    QHash<QString, QString> captions;
    QHash<QString, QString> parents;
    // Entries without an item name are passed over, since there is nothing to key them by.
    for (const admin::MenuEntry &e : catalogue)
        if (e.item) {
            captions.insert(QLatin1String(e.item), QString::fromUtf8(e.caption));
            parents.insert(QLatin1String(e.item), e.parent ? QLatin1String(e.parent) : QString());
        }
    // These inserts come after the catalogue loop, so they replace the caption and parent of a
    // catalogue entry with the same name.
    captions.insert(QStringLiteral("mnu_BuildFile"), QStringLiteral("&Build Files"));
    parents.insert(QStringLiteral("mnu_BuildFile"), QStringLiteral("mnuOptions"));
    captions.insert(QStringLiteral("mnu_CheckList"), QStringLiteral("&Check List"));
    parents.insert(QStringLiteral("mnu_CheckList"), QStringLiteral("mnuOptions"));
    captions.insert(QStringLiteral("mnu_ModuleSetting"), QStringLiteral("&Module Setting"));
    parents.insert(QStringLiteral("mnu_ModuleSetting"), QStringLiteral("mnuOptions"));
    captions.insert(QStringLiteral("mnuCF3"), QStringLiteral("Claim Form 3"));
    parents.insert(QStringLiteral("mnuCF3"), QStringLiteral("mnuReports"));

    // An item with children becomes a submenu; the others are actions.
    QSet<QString> hasChildren;
    // The set must be complete before building starts, because an entry is created once, either as
    // a submenu or as an action, and can't change its kind later.
    for (auto it = parents.cbegin(); it != parents.cend(); ++it)
        if (!it.value().isEmpty())
            hasChildren.insert(it.value());
    // Creates an item after its parent, calling itself up the chain, so the catalogue may list
    // children before parents. Building mnu_BuildFile, for instance, first builds mnuOptions.
    // Names already in actions_ return at once, which makes repeated calls harmless. Parents must
    // not form a loop.
    std::function<void(const QString &)> build = [&](const QString &item) {
        if (actions_.contains(item))
            return;
        const QString parent = parents.value(item);
        if (!parent.isEmpty())
            build(parent);
        // The parent is in hasChildren because this item names it, so it was built as a submenu
        // and is found here.
        QMenu *parentMenu = parent.isEmpty() ? nullptr : menus_.value(parent);
        if (hasChildren.contains(item)) {
            addMenu(item, captions.value(item), parentMenu);
        } else {
            QAction *a = parentMenu ? parentMenu->addAction(captions.value(item)) : menuBar()->addAction(captions.value(item));
            a->setObjectName(item);
            actions_.insert(item, a);
        }
    };
    // Building these four first fixes their order on the menu bar; otherwise it would follow the
    // catalogue.
    for (const QString &top : {QStringLiteral("mnuDataEntry"), QStringLiteral("mnuReports"), QStringLiteral("mnuReportAndLogBooks"),
                               QStringLiteral("mnuOptions")})
        build(top);
    for (const admin::MenuEntry &e : catalogue)
        if (e.item)
            build(QLatin1String(e.item));
    // Adds the grouping menus that no catalogue item has pulled in already.
    for (const QString &p : {QStringLiteral("mnu_BuildFile"), QStringLiteral("mnu_CheckList"), QStringLiteral("mnu_ModuleSetting")})
        build(p);

    // mnuOptions is certain to be a submenu, since the grouping menus above name it as their
    // parent.
    QMenu *options = menus_.value(QStringLiteral("mnuOptions"));
    QAction *users = options->addAction(QStringLiteral("U&sers..."));
    users->setObjectName(QStringLiteral("mnuUsers"));
    ui::connect(users, &QAction::triggered, this, [this] { OpenUsers(); });
    options->addSeparator();
    QAction *lock = options->addAction(QStringLiteral("&Lock"));
    lock->setObjectName(QStringLiteral("mnuLock"));
    ui::connect(lock, &QAction::triggered, this, [this] { Lock(this); });
    QAction *exit = options->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    // Goes through close(), so Exit asks the same question as the window's close button.
    ui::connect(exit, &QAction::triggered, this, &QWidget::close);

    auto *body = new QLabel(QStringLiteral("Choose a command from the menus."), this);
    body->setAlignment(Qt::AlignCenter);
    setCentralWidget(body);
    lblInitials = new QLabel(this);
    lblInitials->setObjectName(QStringLiteral("lblInitials"));
    statusBar()->addPermanentWidget(lblInitials);

    // Adopt the menu model the rights act on.
    admin::MenuModel &model = admin::mainMenuModel();
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        sync(it.key());
    // The model holds a single callback, so a second window of this kind would take over the
    // updates from the first.
    model.changed = [this](const QString &item) { sync(item); };
    refreshUser();
}

// The callback captures this window. Left in place, the next change of rights would call into a
// destroyed object.
MinimalMainWindow::~MinimalMainWindow() { admin::mainMenuModel().changed = nullptr; }

// Names that have no action in this window are ignored, so the model may hold more items than the
// menus show.
void MinimalMainWindow::sync(const QString &item)
{
    QAction *a = actions_.value(item);
    if (!a)
        return;
    const admin::MenuModel &model = admin::mainMenuModel();
    a->setVisible(model.isVisible(item));
    a->setEnabled(model.isEnabled(item));
}

void MinimalMainWindow::OpenUsers()
{
    suite::UserAccount *u = suite::ActiveUser();
    // The order matters: the null test comes first, so nobody signed in counts as denied and the
    // rights are not asked of a null user.
    if (!u || !u->CheckUserSettings() || !u->Have_Rights(QStringLiteral("A"))) {
        ui::Prompt::message(QStringLiteral("Access Denied!"), QStringLiteral("Message"), ui::Prompt::Icon::Warning,
                            ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return;
    }
    // The store must be declared before the dialog that uses it, so that it is destroyed after it.
    suite::UserStore store(*u->sqlconnection());
    suite::UserAdminDialog dialog(store, u->EmployeeCode(), this);
    dialog.exec();
}

// Reads the active user anew, so it has to be called again after another user signs in. With
// nobody signed in the label is emptied.
void MinimalMainWindow::refreshUser()
{
    const suite::UserAccount *u = suite::ActiveUser();
    lblInitials->setText(u ? u->Initial() : QString());
}

void MinimalMainWindow::closeEvent(QCloseEvent *event)
{
    // No is the default answer, so a stray Enter keeps the program open. Ignoring the event is
    // what stops Qt from closing the window.
    if (!ui::Prompt::yesNo(QStringLiteral("Are you sure to close the Medicare program?"), QStringLiteral("MESSAGE"),
                           ui::Prompt::Answer::No, this)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace startup
