#pragma once
#include <QString>
#include <QVector>

// The menu tree of the main window, in display order.
namespace startup {

struct MainMenuItem {
    const char *name;
    const char *caption;      // nullptr for a separator
    const char *parent;       // nullptr on the menu bar
    const char *shortcut = nullptr;
    bool hidden = false;      // as the window's design starts it
    bool disabled = false;
    bool noCommand = false;   // a click does nothing
    bool isSeparator() const { return caption == nullptr; }
};

const QVector<MainMenuItem> &mainMenuTree();
const MainMenuItem *findMainMenuItem(const QString &name);
// The way to an item through the menus, as the clerk reads it: "Reports > Claim Form 1 > Template".
QString mainMenuPath(const QString &name);

} // namespace startup
