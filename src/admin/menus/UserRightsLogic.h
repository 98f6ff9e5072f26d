#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>

namespace db {
class Connection;
}

namespace admin {

// An employee who may hold menu rights: one row per department the employee works in.
struct RightsEmployee {
    QString code;
    QString name; // "LAST, FIRST MIDDLE", in capitals
    QString department;
};

// One menu of a group and the chosen employee's right to it.
struct MenuRight {
    QString code;
    QString description;
    bool granted = false;
};

// The groups of the rights screen, in the order of its tabs.
enum RightsGroup { GroupMenu, GroupFile, GroupReports, GroupLists, GroupOptions, GroupLogbooks, GroupSpecialButtons, kRightsGroups };

// "User Rights" (frmUserSetting) without a window: the employees who may hold rights, the chosen
// employee's rights group by group, the ticks and the Select All flag of each group, and the save.
class UserRightsLogic {
public:
    struct Group {
        const char *caption;
        const char *letter; // Medic_GetUserMenu's group ("" the menu bar)
        const char *level;
        bool listed;        // "Lists" is neither loaded nor saved
    };
    static const Group &group(int g);
    // The menu codes of every right the screen lists, group by group (what the first user of a
    // new database is granted).
    static QStringList listedMenus(db::Connection &c);

    explicit UserRightsLogic(db::Connection &c);

    // The employees of the departments "00", "8" and "PHC" whose last name begins with the text
    // (taken literally), by last name.
    QVector<RightsEmployee> LoadEmployees(const QString &search = {});
    // The first of the employees whose name begins with the text; -1 when none does.
    static int findEmployee(const QVector<RightsEmployee> &employees, const QString &text);

    // Chooses the employee whose rights the screen edits and loads the six groups; an employee of
    // another department than "8" or "00" is refused with "Invalid User! Please verify your
    // department!" and nothing is loaded. Answers whether the employee was chosen.
    bool chooseEmployee(const RightsEmployee &employee);
    const RightsEmployee &employee() const { return employee_; }

    const QVector<MenuRight> &rows(int group) const { return rows_[group]; }
    // Flips one right (a click on the tick column).
    void toggle(int group, int row);
    // Ticks or clears every right of the group and remembers the box's state for it; nothing on
    // a group that is not listed.
    void selectAll(int group, bool on);
    bool selectAllFlag(int group) const { return selectAll_[group]; }

    // Stores every listed right of the chosen employee, ticked or not, all or none; then the
    // signed-in user's rights apply again (applyRights). Rights saved at another workstation since
    // this screen loaded them are never undone: the save is refused with the one message of such
    // a refusal naming the rights that changed there, and the rights are loaded again as stored.
    // Errors reach the caller with nothing stored. True when saved.
    bool Save();
    // Re-applies the signed-in user's rights (UserRights().Load_UserSetting by default).
    std::function<void()> applyRights;
    // Stores one right (Medic_SaveUserRights by default).
    std::function<void(const QString &employee, const QString &menu, bool granted)> storeRight;

private:
    using Rights = std::array<QVector<MenuRight>, kRightsGroups>;
    // The employee's rights as stored now, group by group.
    Rights readRights(const QString &employee);
    // The rights as the screen shows them: one record per right, granted or not.
    static db::ShownRows shownRights(const Rights &rights);

    db::Connection &c_;
    RightsEmployee employee_;
    Rights rows_;
    db::LoadedRows loaded_; // the rights as read when the employee was chosen (or last saved)
    std::array<bool, kRightsGroups> selectAll_{};
};

} // namespace admin
