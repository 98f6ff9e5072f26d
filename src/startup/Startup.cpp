#include "startup/Startup.h"

#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/SuiteServices.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "startup/frmMedicare.h"
#include "startup/frmSplash.h"
#include "startup/UpgradeNotice.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>

namespace startup {

namespace {

MainWindowHooks &hooks()
{
    static MainWindowHooks h;
    return h;
}

// What an upgrade keeps for the administrator, told when he signs in. A failed read says why and
// leaves the program running.
void tellUpgradeNoticesAt(const suite::UserAccount &user)
{
    if (!user.sqlconnection())
        return;
    try {
        tellUpgradeNotices(*user.sqlconnection(), user);
    } catch (const db::Error &e) {
        ui::Prompt::critical(QStringLiteral("The database upgrade's notices could not be read:\n%1").arg(e.message()), QStringLiteral("Error"));
    }
}

} // namespace

QString userAccountLibraryName() { return QStringLiteral("SuiteUserAccount"); }

QVector<LibraryConnector> defaultConnectors()
{
    using suite::libraries;
    auto lib = [](const char *name, auto member) {
        return LibraryConnector{QLatin1String(name), [member](const QString &cs) { return (libraries().*member).Connect(cs); }};
    };
    return {
        lib("ClaimLibrary", &suite::Libraries::ClaimLib),
        lib("DoctorLibrary", &suite::Libraries::DoctorLib),
        lib("DoctorListLibrary", &suite::Libraries::DoctorListLib),
        lib("PostalCodeLibrary", &suite::Libraries::PostalCodeLib),
        lib("PostalCodeListLibrary", &suite::Libraries::PostalCodeListLib),
        lib("MembershipTypeLibrary", &suite::Libraries::MembershipTypeLib),
        // The patient registry opens its own connection; it is connected when it holds one.
        {QStringLiteral("PatientRegistry"),
         [](const QString &cs) {
             suite::PatientInfo().OpenConnection(cs);
             return suite::PatientInfo().ActiveConnection() != nullptr;
         }},
        lib("MemberListLibrary", &suite::Libraries::MemberListLib),
        lib("EmployerListLibrary", &suite::Libraries::EmployerListLib),
        lib("ReferenceFileLibrary", &suite::Libraries::ReferenceFileLib),
        lib("RvsLibrary", &suite::Libraries::RvsLib),
    };
}

QString connectFailureText(const QString &library) { return library + QStringLiteral(".dll was not able to connect to server."); }

bool ConnectClasses(frmSplash &splash, const QVector<LibraryConnector> &connectors)
{
    try {
        const suite::UserAccount *user = suite::ActiveUser();
        if (!user || !user->Connected())
            return false;
        for (const LibraryConnector &library : connectors) {
            splash.pb->setValue(splash.pb->value() + 1);
            splash.repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const QString connectionString = user->sqlconnection()->ConnectionString();
            if (!library.connect || !library.connect(connectionString))
                return false;
        }
        splash.pb->setValue(splash.pb->value() + 1);
        return true;
    } catch (...) {
        // Entry 0 of the names is the user account, entry N the library of step N.
        const int step = splash.pb->value();
        const QString name = step <= 0 ? userAccountLibraryName()
                                       : (step <= connectors.size() ? connectors[step - 1].name : QString());
        splash.pb->hide();
        splash.lblLoad->setText(connectFailureText(name));
        return false;
    }
}

void setMainWindowHooks(MainWindowHooks h) { hooks() = std::move(h); }

const MainWindowHooks &mainWindowHooks()
{
    if (!hooks().create) {
        hooks().create = [] {
            return static_cast<QWidget *>(new frmMedicare(startupSiteRules(shared::hospital().ClientName)));
        };
        hooks().enableDisableOptions = [](QWidget *w, int tab) {
            if (auto *m = qobject_cast<frmMedicare *>(w))
                m->EnableDisableOptions(tab);
        };
        hooks().userChanged = [](QWidget *w) {
            if (auto *m = qobject_cast<frmMedicare *>(w))
                m->refreshUser();
        };
    }
    return hooks();
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void setSiteReportPath()
{
    // The same folder the report window opens site files from; a site code that is not a plain
    // name never leads outside REPORTS.
    shared::hospital().SiteReportPath = shared::siteReportPath(programFolder(), shared::hospital().ClientName);
}

Startup::Startup(db::Connection *connection, QVector<LibraryConnector> connectors)
    : connection_(connection), connectors_(std::move(connectors))
{
}

Startup::~Startup() = default;

Startup::Outcome Startup::Main()
{
    // 1-2. The user account signs the user in.
    suite::setActiveUser(std::make_unique<suite::UserAccount>(connection_));
    suite::UserAccount *user = suite::ActiveUser();
    user->PasswordDeptCode = QStringLiteral("8");
    steps_ << QStringLiteral("sign-in");
    user->ShowMain();
    QCoreApplication::processEvents();
    // 3. Cancelled: nothing else runs and no window opens.
    if (!user->Connected()) {
        suite::setActiveUser(nullptr);
        return Outcome::Cancelled;
    }
    db::setDefaultConnection(user->sqlconnection());
    if (user->createdFirstUser())
        admin::grantEverything(*user->sqlconnection(), user->EmployeeCode());

    // 4. The code finder works on the signed-in user's connection.
    suite::CodeSearch().SearchMode = true;
    suite::CodeSearch().Initialize_Classes();
    suite::CodeSearch().setConnectionObject(user->sqlconnection());

    // 5-6. The suite's shared classes and services.
    user->ZORVICClasses().UseClasses = true;
    user->ZORVICClasses().InitWithDB();
    suite::SuiteClasses().ZorvicUser = user;
    suite::SuiteClasses().EXEPath = programFolder();

    // 7. The splash with its progress.
    splash_ = new frmSplash;
    splash_->show();
    splash_->repaint();

    // 8. The connection's defaults.
    user->sqlconnection()->setDefaultDatabase(QStringLiteral("Medicare"));
    user->sqlconnection()->setCommandTimeout(120);

    // 9. The libraries.
    steps_ << QStringLiteral("connect");
    const bool connected = ConnectClasses(*splash_, connectors_);
    bool ready = connected;
    if (connected) {
        try {
            // 10. Settings, menu rights, then the main window.
            steps_ << QStringLiteral("settings");
            shared::LoadStartupValues(*user->sqlconnection());
            steps_ << QStringLiteral("rights");
            const MainWindowHooks &h = mainWindowHooks();
            mainWindow_ = h.create();
            admin::UserRights().ApplyAll();
            if (h.enableDisableOptions)
                h.enableDisableOptions(mainWindow_, 0);
        } catch (const db::Error &e) {
            // A failed start-up read leaves the program unusable: say why and offer EXIT.
            ready = false;
            delete mainWindow_.data();
            ui::Prompt::critical(QStringLiteral("The program could not load its settings:\n%1").arg(e.message()),
                                 QStringLiteral("Error"), splash_);
        }
    }
    // 12. The site's report folder, whatever the outcome.
    setSiteReportPath();

    if (!ready) {
        // 11. The splash stays with its EXIT button.
        steps_ << QStringLiteral("failed");
        splash_->cmdExit->show();
        ui::connect(splash_.data(), &QDialog::finished, qApp, [] { QCoreApplication::exit(0); });
        return Outcome::Failed;
    }
    splash_->done(QDialog::Accepted);
    splash_->deleteLater();
    mainWindow_->show();
    steps_ << QStringLiteral("running");
    tellUpgradeNoticesAt(*user);
    return Outcome::Running;
}

bool Unlock(QWidget *mainWindow)
{
    db::Connection *connection = db::defaultConnection();
    auto account = std::make_unique<suite::UserAccount>(connection);
    account->PasswordDeptCode = QStringLiteral("8");
    account->ShowMain();
    if (!account->Connected())
        return false; // the lock screen stays
    account->sqlconnection()->setDefaultDatabase(QStringLiteral("MEDICARE"));
    account->sqlconnection()->setCommandTimeout(120);
    account->ZORVICClasses().UseClasses = true;
    account->ZORVICClasses().InitWithDB();
    suite::setActiveUser(std::move(account));
    suite::SuiteClasses().ZorvicUser = suite::ActiveUser();
    // The new user's rights and initials apply, not the previous user's.
    admin::UserRights().ResetForNewUser();
    admin::UserRights().ApplyAll();
    const MainWindowHooks &h = mainWindowHooks();
    if (h.enableDisableOptions && mainWindow)
        h.enableDisableOptions(mainWindow, 0);
    if (h.userChanged && mainWindow)
        h.userChanged(mainWindow);
    tellUpgradeNoticesAt(*suite::ActiveUser());
    return true;
}

ProgramLock::ProgramLock(QWidget *mainWindow) : mainWindow_(mainWindow), active_(QApplication::activeWindow())
{
    // Every window of the program goes out of sight: the main window with its lists, claim form 1
    // and the report windows. A window that runs its own modal loop stays: hiding it would end
    // that loop.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Desktop || w->isModal())
            continue;
        w->hide();
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue; // a tip or an open menu is not brought back
        hidden_ << w;
    }
    // The lock screen covers the screen; closing it never ends the program.
    splash_.setAttribute(Qt::WA_QuitOnClose, false);
    splash_.startLogo = startupSiteRules(shared::hospital().ClientName).startLogo;
    splash_.setFormType(QStringLiteral("StandBy"));
    splash_.unlock = [this] {
        if (!Unlock(mainWindow_))
            return false;
        bringBack(); // before the lock screen goes, so that the program always has a window open
        return true;
    };
    QScreen *screen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        splash_.setGeometry(screen->availableGeometry());
    splash_.setWindowState(Qt::WindowMaximized);
}

ProgramLock::~ProgramLock() { bringBack(); }

void ProgramLock::bringBack()
{
    for (const QPointer<QWidget> &w : hidden_)
        if (w)
            w->show();
    hidden_.clear();
    if (QWidget *back = active_ ? active_.data() : mainWindow_.data()) {
        back->raise();
        back->activateWindow();
    }
}

void Lock(QWidget *mainWindow)
{
    ProgramLock lock(mainWindow);
    lock.screen().exec();
}

} // namespace startup
