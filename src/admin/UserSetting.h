#pragma once
#include "admin/MenuModel.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}
namespace shared {
struct Session;
}

namespace admin {

// One entry of the main window's menu catalogue: the menu ID shared by the menu table
// (Medicare..tbMedMenu, visibility for the hospital) and the rights table
// (Medicare..tbMedUserSetting, enabled state per user).
struct MenuEntry {
    enum class Reset { Disable, Unchanged };
    enum class Hide { Hide, HideWhileParentVisible, Disable, Unchanged };

    int id = 0;
    const char *item = nullptr;    // menu item name; nullptr for the IDs that name no item (129, 136)
    const char *caption = nullptr; // as the main window shows it
    const char *parent = nullptr;  // the item whose submenu holds it; nullptr on the menu bar
    bool shared::Session::*flag = nullptr; // the right flag that mirrors the item's right
    Reset onInitializeMenu = Reset::Disable;
    Hide onInitializeVisibility = Hide::Hide;
};

// The catalogue, in menu-ID order.
const QVector<MenuEntry> &menuCatalogue();
const MenuEntry *findMenu(int id);
const MenuEntry *findMenu(const QString &menuId); // exact decimal digits: "7" matches, "07" and "7 " do not

// A flag value of the menu and rights tables reads on only as a true bit (or the text "True").
bool statusIsTrue(const QVariant &status);
// The menu ID of a row as its decimal digits (a whole number reads as its digits; text as written).
QString menuIdText(const QVariant &v);

// Applies the hospital's menu settings and the signed-in user's rights to the main window's
// menu items and the session's right flags. Start-up (and the report catalogue's load) run
// Initialize_MenuVisibility, Load_MenuSetting, Initialize_Menu and Load_UserSetting in this order;
// after the rights screen saves, Load_UserSetting alone.
class UserSetting {
public:
    using ConnectionSource = std::function<db::Connection *()>;
    using EmployeeSource = std::function<QString()>;

    // Defaults: the main window's menu model, the program's session, the program's connection
    // and the signed-in user's employee code.
    UserSetting();
    UserSetting(MenuTarget &menus, shared::Session &session, ConnectionSource connection, EmployeeSource employee);

    void Initialize_Menu();
    void Initialize_MenuVisibility();
    void Load_MenuSetting();
    void Load_UserSetting();

    // The report catalogue's variants, each with its own table of items: they act on the report
    // catalogue's items (setReportMenus; without it, on none of them) and, where a row names a
    // main-window item, on the main window's. Nothing in the program calls them, so the
    // catalogue's items keep the state of its design.
    void Initialize_Menu_Reports();
    void Initialize_MenuVisibility_Reports();
    // Errors end it silently, as Load_UserSetting.
    void Load_UserSetting_Reports();
    // Errors reach the caller, as Load_MenuSetting.
    void Load_MenuSetting_Reports();
    void setReportMenus(MenuTarget *menus) { reportMenus_ = menus; }

    // The four steps in their order (start-up, report catalogue, and after an unlock).
    void ApplyAll();
    // Before another user's rights apply: the two items the resets leave alone go back to the
    // main window's layout (enabled) and the flag of "SOA Complete" is cleared, so nothing of the
    // previous user's rights remains.
    void ResetForNewUser();

    // Makes the rights act on another set of menu items (the main window's own actions).
    void setMenus(MenuTarget &menus) { menus_ = &menus; }
    MenuTarget &menus() const { return *menus_; }

    // The statement text the last read ran.
    const QString &lastStatement() const { return statement_; }

private:
    db::Connection &connection();
    MenuTarget *menus_;
    MenuTarget *reportMenus_ = nullptr;
    shared::Session *session_;
    ConnectionSource connection_;
    EmployeeSource employee_;
    QString statement_;
};

// The program's one rights object, created on first use.
UserSetting &UserRights();

// Seeds a new database's rights for its first user: every catalogue item and every right the
// rights screen lists granted, and the menu table filled with every item offered when it has no
// row yet.
void grantEverything(db::Connection &c, const QString &employeeId);

} // namespace admin
