#pragma once
#include "startup/frmSplash.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace startup {



// One claim-module library as the start-up connects it: its name (the failure text names it)
// and its Connect, which gets the connection string and answers whether the library can work
// on that database. A library may also throw.
struct LibraryConnector {
    QString name;
    std::function<bool(const QString &connectionString)> connect;
};

// The name of the user account in the failure text (entry 0 of the name list).
QString userAccountLibraryName();
// The eleven libraries in their connect order: the claim library, doctors, doctor list, postal
// codes, postal-code list, membership types, the patient registry, member list, employer list,
// reference files and the relative value scale.
QVector<LibraryConnector> defaultConnectors();
// The failure text of a library that raised an error.
QString connectFailureText(const QString &library);

// Connects the libraries in order, advancing the splash's progress bar before each; the first
// that answers false stops the chain. An error hides the progress bar and names the library.
bool ConnectClasses(frmSplash &splash, const QVector<LibraryConnector> &connectors);

// The main window as the start-up sees it. The main window's own issue replaces the minimal one.
struct MainWindowHooks {
    std::function<QWidget *()> create;                         // builds (loads) the main window
    std::function<void(QWidget *, int tab)> enableDisableOptions; // command availability of a tab
    std::function<void(QWidget *)> userChanged;                 // a new user signed in at the lock screen
};
void setMainWindowHooks(MainWindowHooks hooks);
const MainWindowHooks &mainWindowHooks();

// The program's start-up.
class Startup {
public:
    enum class Outcome { Cancelled, Failed, Running };

    explicit Startup(db::Connection *connection, QVector<LibraryConnector> connectors = defaultConnectors());
    ~Startup();

    // Signs the user in, connects the libraries while the splash shows progress, loads the
    // settings, applies the menu rights and shows the main window.
    Outcome Main();

    frmSplash *splash() const { return splash_.data(); }
    QWidget *mainWindow() const { return mainWindow_.data(); }
    // Steps run, in order (for the start-up's log and tests).
    const QStringList &steps() const { return steps_; }

private:
    db::Connection *connection_;
    QVector<LibraryConnector> connectors_;
    QPointer<frmSplash> splash_;
    QPointer<QWidget> mainWindow_;
    QStringList steps_;
};

// The program folder (the executable's folder).
QString programFolder();
// Sets SiteReportPath from the program folder and the site code.
void setSiteReportPath();

// The lock command: covers the program with the lock screen until a user signs in. After a
// successful unlock the new user's menu rights and initials apply. Returns when unlocked.
void Lock(QWidget *mainWindow);

// What the lock does while it lasts: every window of the program is hidden and the lock screen
// (not yet shown) is made to cover the screen; a successful UNLOCK brings the windows back.
class ProgramLock {
public:
    explicit ProgramLock(QWidget *mainWindow);
    ~ProgramLock();
    ProgramLock(const ProgramLock &) = delete;
    ProgramLock &operator=(const ProgramLock &) = delete;
    frmSplash &screen() { return splash_; }

private:
    void bringBack();
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> active_;
    QList<QPointer<QWidget>> hidden_;
    frmSplash splash_;
};
// What UNLOCK does: a new user account signs in; on success it becomes the active user, the
// connection is set up again and the new user's rights are applied. False when nobody signed in.
bool Unlock(QWidget *mainWindow);

} // namespace startup
