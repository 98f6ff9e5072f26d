/*
 * Holds one employee's menu rights in memory while they are edited, and exchanges them with the
 * database group by group. chooseEmployee fills rows_ from the stored rights and notes the same
 * rows in loaded_; toggle and selectAll then change rows_ alone. Save has loaded_ compare its note
 * with a fresh read and writes rows_ through storeRight, so an employee must have been chosen
 * first. The table of groups steers both reading and saving, and a group not listed there takes
 * part in neither.
 */
#include "admin/menus/UserRightsLogic.h"

#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"

namespace admin {

namespace {
// Indexed by RightsGroup, so the rows must keep the order of that enum. Letter and level go to
// Medic_GetUserMenu as they stand.
const UserRightsLogic::Group kGroups[kRightsGroups] = {
    {"Menu", "", "1", true},    {"File", "A", "2", true},     {"Reports", "B", "2", true},        {"Lists", "", "", false},
    {"Options", "C", "2", true}, {"Logbooks", "D", "2", true}, {"Special Buttons", "E", "2", true},
};
} // namespace

// Indexes the table directly: g must lie between 0 and kRightsGroups - 1.
const UserRightsLogic::Group &UserRightsLogic::group(int g) { return kGroups[g]; }

QStringList UserRightsLogic::listedMenus(db::Connection &c)
{
    QStringList menus;
    for (const Group &g : kGroups) {
        if (!g.listed)
            continue;
        // The same procedure as in readRights, but with a null employee; only column 0, the code,
        // is kept.
        const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetUserMenu"), {QString(), QLatin1String(g.letter), QLatin1String(g.level)});
        for (int r = 0; r < rs.RecordCount(); ++r)
            menus << db::valueText(rs.valueAt(r, 0)).trimmed();
    }
    return menus;
}

UserRightsLogic::UserRightsLogic(db::Connection &c) : c_(c)
{
    applyRights = [] { UserRights().Load_UserSetting(); };
    // The lambda reaches the connection through this, so the object must stay in place: a copy's
    // storeRight would still call through the first object.
    storeRight = [this](const QString &employee, const QString &menu, bool granted) {
        c_.call(QStringLiteral("Medic_SaveUserRights"), {employee, menu, granted ? 1 : 0});
    };
}

QVector<RightsEmployee> UserRightsLogic::LoadEmployees(const QString &search)
{
    // The outer join keeps an employee who has no name row, and COALESCE turns his missing last
    // name into '', which the bare '%' of an empty search still matches. The backslash in ESCAPE
    // belongs to the escaping of the typed text, so a typed % is not a wildcard.
    const db::Recordset rs = c_.open(
        QStringLiteral("SELECT P.EmployeeID, M.LastName, M.FirstName, M.MiddleName, P.DepartmentID FROM Password..tbPasswordMaster P "
                       "LEFT OUTER JOIN Password..tbpasswordmain M ON P.EmployeeID = M.EmployeeId "
                       "WHERE UPPER(COALESCE(M.LastName, '')) LIKE UPPER(?) ESCAPE '\\' AND P.DepartmentID IN ('00', '8', 'PHC') "
                       "ORDER BY UPPER(M.LastName), P.EmployeeID, P.DepartmentID"),
        {db::likeLiteral(search.trimmed()) + QLatin1Char('%')});
    QVector<RightsEmployee> out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString last = db::valueText(rs.valueAt(r, 1)).trimmed();
        const QString given = (db::valueText(rs.valueAt(r, 2)).trimmed() + QLatin1Char(' ') + db::valueText(rs.valueAt(r, 3)).trimmed()).trimmed();
        // The comma appears only between two parts that exist: "Cruz" and "Ana" give "Cruz, Ana",
        // while "Cruz" alone stays "Cruz".
        const QString name = last.isEmpty() || given.isEmpty() ? last + given : last + QStringLiteral(", ") + given;
        out.append({db::valueText(rs.valueAt(r, 0)), name.toUpper(), db::valueText(rs.valueAt(r, 4))});
    }
    return out;
}

int UserRightsLogic::findEmployee(const QVector<RightsEmployee> &employees, const QString &text)
{
    // Every name starts with an empty text, so without this test the first employee would be
    // found. The comparison is case-sensitive and the names are in capitals, so the text must be
    // too.
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < employees.size(); ++i)
        if (employees[i].name.startsWith(text))
            return i;
    return -1;
}

bool UserRightsLogic::chooseEmployee(const RightsEmployee &employee)
{
    // Tested before anything is assigned, so a refusal leaves the earlier employee and his rights
    // as they were. An employee listed under "PHC" is refused here.
    const QString dept = employee.department.trimmed();
    if (dept != QLatin1String("8") && dept != QLatin1String("00")) {
        ui::Prompt::message(QStringLiteral("Invalid User! Please verify your department!"), QString());
        return false;
    }
    employee_ = employee;
    const QString code = employee.code.trimmed();
    const QString name = employee.name.trimmed().isEmpty() ? code : employee.name.trimmed();
    // The reader keeps its own copy of the trimmed code, so it reads the same employee whenever
    // loaded_ calls it.
    loaded_ = db::LoadedRows(QStringLiteral("the rights of %1").arg(name), QStringLiteral("Medicare..tbMedUserSetting"),
                             [this, code](db::Connection &) { return shownRights(readRights(code)); });
    // One read serves both the screen and the note; two reads could differ, and a change between
    // them would go unnoticed.
    rows_ = readRights(code);
    loaded_.note(shownRights(rows_));
    return true;
}

UserRightsLogic::Rights UserRightsLogic::readRights(const QString &employee)
{
    // The array starts with empty lists, which is how an unlisted group stays. Only the text "1"
    // in the third column means granted.
    Rights rights;
    for (int g = 0; g < kRightsGroups; ++g) {
        if (!kGroups[g].listed)
            continue;
        const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetUserMenu"),
                                         {employee, QLatin1String(kGroups[g].letter), QLatin1String(kGroups[g].level)});
        // Only the chosen employee's rights are shown (and saved): a group without rows is empty.
        for (int r = 0; r < rs.RecordCount(); ++r)
            rights[g].append({db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 1)), db::valueText(rs.valueAt(r, 2)) == QLatin1String("1")});
    }
    return rights;
}

void UserRightsLogic::toggle(int group, int row)
{
    if (group >= 0 && group < kRightsGroups && row >= 0 && row < rows_[group].size())
        rows_[group][row].granted = !rows_[group][row].granted;
}

void UserRightsLogic::selectAll(int group, bool on)
{
    if (group < 0 || group >= kRightsGroups || !kGroups[group].listed)
        return;
    for (MenuRight &r : rows_[group])
        r.granted = on;
    // Kept apart from the rows: a later toggle of one right leaves this flag as it is.
    selectAll_[group] = on;
}

// Used for the note and for the fresh read alike, so both sides are compared in the same wording.
// A granted right "Open" of the group File becomes the record "File: Open" with the value
// "granted".
db::ShownRows UserRightsLogic::shownRights(const Rights &rights)
{
    db::ShownRows shown;
    for (int g = 0; g < kRightsGroups; ++g)
        for (const MenuRight &r : rights[g])
            shown << db::ShownRecord{QStringLiteral("%1: %2").arg(QLatin1String(kGroups[g].caption), r.description.trimmed()),
                                     {{QString(), r.granted ? QStringLiteral("granted") : QStringLiteral("not granted")}}};
    return shown;
}

bool UserRightsLogic::Save()
{
    const QString code = employee_.code.trimmed();
    try {
        // Checked against the rights as stored now, under the lock every rights save takes, so
        // that no other save comes between the check and the writes.
        loaded_.save(c_, [&] {
            for (int g = 0; g < kRightsGroups; ++g) {
                if (!kGroups[g].listed)
                    continue;
                // Rights not granted are written too, as 0; otherwise a right withdrawn on the
                // screen would stay stored.
                for (const MenuRight &r : rows_[g])
                    storeRight(code, r.code, r.granted);
            }
        });
    } catch (const db::RowsChangedError &e) {
        // The unsaved ticks give way to the stored rights, and the note is renewed with them, so
        // the next Save is measured against what the screen shows from now on.
        rows_ = readRights(code);
        loaded_.note(shownRights(rows_));
        ui::showRowsChanged(e);
        return false;
    }
    // Calling an empty std::function throws, so a caller may clear applyRights to skip this step.
    if (applyRights)
        applyRights();
    return true;
}

} // namespace admin
