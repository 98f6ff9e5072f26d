// The user-rights screen and the menus it lists, on both backends.
#include "admin/UserSetting.h"
#include "admin/menus/frmUserSetting.h"
#include "platform/db/Connection.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/Session.h"
#include "support/HalfWaySave.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using admin::frmUserSetting;
using admin::UserRightsLogic;
using testing_support::DbTest;
using ui::ScriptedPrompt;

namespace {

// Entries without an item name are passed over. A null result means the name is not in the
// catalogue, which ends the climb through the parents in describedAs() and groupOf().
const admin::MenuEntry *catalogueItem(const QString &item)
{
    for (const admin::MenuEntry &m : admin::menuCatalogue())
        if (m.item && item == QLatin1String(m.item))
            return &m;
    return nullptr;
}

// The caption a menu has in the rights screen: its own behind those of the catalogue items
// that hold it, without access keys.
QString describedAs(const admin::MenuEntry &e)
{
    QStringList path{QString::fromLatin1(e.caption).remove(QLatin1Char('&'))};
    // Climbs from holder to holder and stops before a top menu, whose caption is left out. An item
    // C in submenu B of top menu A is described as "B > C", and an item directly under A as just
    // "C".
    for (const admin::MenuEntry *holder = e.parent ? catalogueItem(QLatin1String(e.parent)) : nullptr; holder && holder->parent;
         holder = catalogueItem(QLatin1String(holder->parent)))
        path.prepend(QString::fromLatin1(holder->caption).remove(QLatin1Char('&')));
    return path.join(QStringLiteral(" > "));
}

// The group of an item: the top menu (or the submenu outside the catalogue) that holds it.
QString groupOf(const admin::MenuEntry &e)
{
    // An entry without a parent is itself a top menu and gets the empty letter.
    if (!e.parent)
        return QString();
    QString parent = QLatin1String(e.parent);
    // Ends with parent naming either a top menu or a menu the catalogue does not hold. For an item
    // two levels below mnuDataEntry, parent moves from the submenu to mnuDataEntry, whose own
    // entry has no parent, so the loop stops and the group is "A".
    while (const admin::MenuEntry *holder = catalogueItem(parent)) {
        if (!holder->parent)
            break;
        parent = QLatin1String(holder->parent);
    }
    if (parent == QLatin1String("mnuDataEntry"))
        return QStringLiteral("A");
    if (parent == QLatin1String("mnuReports") || parent == QLatin1String("mnuCF3"))
        return QStringLiteral("B");
    return QStringLiteral("C"); // the submenus of "Op&tions"
}

class UserRightsScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        rounds_ = suite::UserStore::defaultRounds();
        suite::UserStore::setDefaultRounds(1000);
        suite::UserStore store(conn());
        // The departments decide who the screen lists: "00", "8" and "PHC" appear, "46" does not.
        // PHC01 is listed but refused when chosen.
        const struct {
            const char *id, *last, *first, *dept;
        } users[] = {{"CLERK01", "Clerk", "Sample", "8"}, {"ADMIN2", "Admin", "Zed", "00"}, {"PHC01", "Benefits", "Pia", "PHC"},
                     {"NURSE1", "Nurse", "Nina", "46"}};
        for (const auto &u : users) {
            suite::NewUser n;
            n.EmployeeID = QLatin1String(u.id);
            n.LastName = QLatin1String(u.last);
            n.FirstName = QLatin1String(u.first);
            n.DepartmentID = QLatin1String(u.dept);
            store.createUser(n, QStringLiteral("secret-1"));
        }
        // The clerk holds Payment Entry and Recompute.
        for (const char *code : {"1", "13", "211"})
            conn().call("Medic_SaveUserRights", {"CLERK01", code, 1});
        // The signed-in user is the clerk, whose rights most tests edit, so a save on the screen
        // must also change these menus and this session.
        signedIn = std::make_unique<admin::UserSetting>(menus, session, [this] { return &conn(); }, [] { return QStringLiteral("CLERK01"); });
    }
    void TearDown() override
    {
        suite::UserStore::setDefaultRounds(rounds_);
        DbTest::TearDown();
    }
    std::unique_ptr<frmUserSetting> screen()
    {
        auto w = std::make_unique<frmUserSetting>(conn());
        // Points the screen's hook at the fixture's own UserSetting, so a successful save reloads
        // the rights into menus and session, where the tests can see them.
        w->logic().applyRights = [this] { signedIn->Load_UserSetting(); };
        return w;
    }
    // Column 1 of the user grid holds the employee ID. Returns -1 when the employee is not listed.
    int rowOf(const QTableWidget *grid, const QString &employee)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1) && grid->item(r, 1)->text() == employee)
                return r;
        return -1;
    }
    // In the rights grids column 0 is the tick, column 1 the menu code and column 2 the
    // description. Tests look rows up by code because the position within a group is not fixed
    // here.
    int rightRow(const QTableWidget *grid, const QString &code)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 1)->text() == code)
                return r;
        return -1;
    }
    static bool ticked(const QTableWidget *grid, int row) { return grid->item(row, 0)->data(Qt::CheckStateRole).toInt() == Qt::Checked; }
    // Sends a real mouse click to the viewport, which is the widget that receives a table's mouse
    // events and whose coordinates visualItemRect() uses. This runs the grid's own handling of
    // ticks instead of calling the logic directly.
    static void click(QTableWidget *grid, int row, int column)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
    }
    // Reads the table directly, so a check on what was stored does not depend on what the screen
    // shows.
    QVariant status(const QString &employee, const QString &code)
    {
        return conn().scalar("SELECT Status FROM Medicare..tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ?", {employee, code});
    }

    admin::MenuModel menus;
    shared::Session session;
    std::unique_ptr<admin::UserSetting> signedIn;
    int rounds_ = 0;
};

TEST_P(UserRightsScreenTest, TheGroupsListEveryRightTheProgramChecksOnce)
{
    QHash<QString, QPair<QString, QString>> listed; // code -> group, description
    for (int g = 0; g < admin::kRightsGroups; ++g) {
        const UserRightsLogic::Group &group = UserRightsLogic::group(g);
        if (!group.listed)
            continue;
        // The columns are code, description and whether the employee holds the right. The group's
        // letter and level together select the rows.
        const db::Recordset rs = conn().call("Medicare..Medic_GetUserMenu", {"CLERK01", group.letter, group.level});
        if (g == admin::GroupLogbooks) {
            EXPECT_EQ(rs.RecordCount(), 0);
        }
        for (int r = 0; r < rs.RecordCount(); ++r) {
            const QString code = rs.valueAt(r, 0).toString();
            // Checked before the insert, because QHash::insert replaces an existing value and
            // would hide a code listed in two groups.
            EXPECT_FALSE(listed.contains(code)) << code.toStdString() << " listed twice";
            listed.insert(code, {QLatin1String(group.letter), rs.valueAt(r, 1).toString()});
            EXPECT_EQ(rs.valueAt(r, 2).toInt(), code == "1" || code == "13" || code == "211" ? 1 : 0) << code.toStdString();
        }
    }
    // 211 is a special button with no entry in the menu catalogue, so it has to be added by hand.
    QSet<QString> checked{QStringLiteral("211")};
    for (const admin::MenuEntry &e : admin::menuCatalogue()) {
        if (!e.item)
            continue;
        const QString code = QString::number(e.id);
        checked.insert(code);
        // Must come before listed[code]: operator[] on a missing code would add an empty entry,
        // and the comparison of the two sets at the end would then count it as listed.
        ASSERT_TRUE(listed.contains(code)) << e.item;
        EXPECT_EQ(listed[code].first, groupOf(e)) << e.item;
        EXPECT_EQ(listed[code].second, describedAs(e)) << e.item;
    }
    EXPECT_EQ(listed.value("211").first, "E");
    // Nothing else: no number that names only a report-catalogue item (38 to 248).
    EXPECT_EQ(QSet<QString>(listed.keyBegin(), listed.keyEnd()), checked);
}

TEST_P(UserRightsScreenTest, ChoosingAnEmployeeLoadsTheRightsGroupByGroup)
{
    ScriptedPrompt prompt;
    auto w = screen();
    // Departments '00', '8' and 'PHC' are listed, by last name.
    QStringList listed;
    for (int r = 0; r < w->grdUsers->rowCount(); ++r)
        listed << w->grdUsers->item(r, 1)->text();
    // Sorted by last name this is Admin, Benefits, Clerk; sorting by ID would put CLERK01 before
    // PHC01. NURSE1 is missing because of department 46.
    EXPECT_EQ(listed, (QStringList{"ADMIN2", "PHC01", "CLERK01"}));
    EXPECT_EQ(w->grdUsers->item(1, 2)->text(), "BENEFITS, PIA");
    EXPECT_FALSE(w->sstUserSetting->isTabEnabled(1));

    // Typing a name finds its row and marks it.
    QTest::keyClicks(w->txtSearch, "cl");
    // Typed in lower case and shown in upper case, the search text matches the start of "CLERK,
    // SAMPLE" in the list.
    EXPECT_EQ(w->txtSearch->text(), "CL");
    EXPECT_EQ(w->grdUsers->currentRow(), rowOf(w->grdUsers, "CLERK01"));
    EXPECT_EQ(w->grdUsers->item(w->grdUsers->currentRow(), 2)->background().color(), QColor(247, 216, 157));

    // A 'PHC' employee is listed but cannot be chosen.
    w->chooseEmployee(rowOf(w->grdUsers, "PHC01"));
    // Comparing the whole list also shows that nothing before this point, including the search,
    // raised a prompt.
    EXPECT_EQ(prompt.texts(), QStringList{"Invalid User! Please verify your department!"});
    EXPECT_EQ(w->sstUserSetting->currentIndex(), 0);
    EXPECT_FALSE(w->sstUserSetting->isTabEnabled(1));

    // Enter on the clerk's row opens the clerk's rights.
    w->grdUsers->setCurrentCell(rowOf(w->grdUsers, "CLERK01"), 1);
    QTest::keyClick(w->grdUsers, Qt::Key_Return);
    EXPECT_EQ(w->sstUserSetting->currentIndex(), 1);
    EXPECT_EQ(w->lblName->text(), "CLERK, SAMPLE");
    EXPECT_EQ(w->grids[admin::GroupMenu]->rowCount(), 4);
    EXPECT_EQ(w->grids[admin::GroupLists]->rowCount(), 0);
    EXPECT_EQ(w->grids[admin::GroupLogbooks]->rowCount(), 0);
    // A group without rights for this screen has its tab hidden instead of showing an empty grid.
    EXPECT_FALSE(w->tabMenu->isTabVisible(admin::GroupLists));
    QTableWidget *file = w->grids[admin::GroupFile];
    // The ticks come from the rows stored in SetUp: 13 was granted, while 12 has no row and shows
    // unticked.
    EXPECT_TRUE(ticked(file, rightRow(file, "13")));
    EXPECT_FALSE(ticked(file, rightRow(file, "12")));
    EXPECT_TRUE(ticked(w->grids[admin::GroupSpecialButtons], 0));

    // Back on "Users", "User Setting" opens again only by choosing an employee.
    w->sstUserSetting->setCurrentIndex(0);
    // Going back disables the tab again, so the rights of the employee chosen earlier cannot be
    // reopened without a new choice.
    EXPECT_FALSE(w->sstUserSetting->isTabEnabled(1));
}

TEST_P(UserRightsScreenTest, TicksAndSelectAllKeepAFlagPerGroup)
{
    auto w = screen();
    w->chooseEmployee(rowOf(w->grdUsers, "CLERK01"));
    QTableWidget *file = w->grids[admin::GroupFile];
    w->tabMenu->setCurrentIndex(admin::GroupFile);
    // Only a click on the tick column flips a right.
    click(file, rightRow(file, "13"), 2);
    EXPECT_TRUE(ticked(file, rightRow(file, "13")));
    click(file, rightRow(file, "13"), 0);
    EXPECT_FALSE(ticked(file, rightRow(file, "13")));

    w->tabMenu->setCurrentIndex(admin::GroupMenu);
    // Select-all acts on the group whose tab is current, so the tab is changed first.
    QTest::mouseClick(w->chkSelect, Qt::LeftButton);
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(ticked(w->grids[admin::GroupMenu], r));
    w->tabMenu->setCurrentIndex(admin::GroupFile);
    // The one check box serves all groups and takes on the flag of the group being shown. That
    // change must not count as a click: 13 was unticked by hand above and has to stay so.
    EXPECT_FALSE(w->chkSelect->isChecked());
    EXPECT_FALSE(ticked(file, rightRow(file, "13"))); // showing the group ticks nothing
    w->tabMenu->setCurrentIndex(admin::GroupSpecialButtons);
    QTest::mouseClick(w->chkSelect, Qt::LeftButton); // 211 was granted: ticking keeps it
    QTest::mouseClick(w->chkSelect, Qt::LeftButton); // unticking withdraws it
    EXPECT_FALSE(ticked(w->grids[admin::GroupSpecialButtons], 0));
    w->tabMenu->setCurrentIndex(admin::GroupMenu);
    // The flag set for this group earlier has survived two visits to other groups, and the click
    // that cleared the special buttons' flag did not touch it.
    EXPECT_TRUE(w->chkSelect->isChecked());
    w->tabMenu->setCurrentIndex(admin::GroupSpecialButtons);
    EXPECT_FALSE(w->chkSelect->isChecked());
    EXPECT_FALSE(w->logic().selectAllFlag(admin::GroupSpecialButtons));
}

TEST_P(UserRightsScreenTest, SaveStoresOneRowPerRightAndAppliesTheSignedInUsersRights)
{
    // Applies the stored rights first, so Payment Entry is known to be enabled before the save
    // withdraws it.
    signedIn->ApplyAll();
    EXPECT_TRUE(menus.isEnabled("mnuPaymentEntry"));
    EXPECT_TRUE(session.RightPaymentEntry);

    auto w = screen();
    w->chooseEmployee(rowOf(w->grdUsers, "CLERK01"));
    QTableWidget *file = w->grids[admin::GroupFile];
    click(file, rightRow(file, "13"), 0);                             // withdraw Payment Entry
    click(file, rightRow(file, "12"), 0);                             // grant Batch Payment Entry
    click(w->grids[admin::GroupSpecialButtons], 0, 0);                // withdraw Recompute
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Accepted);

    int rows = 0;
    // Adds up the rights in all groups, ticked or not. The stored count must match it, so a right
    // not granted is kept as a row with Status 0 instead of being left out.
    for (int g = 0; g < admin::kRightsGroups; ++g)
        rows += w->grids[g]->rowCount();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01'").toInt(), rows);
    // Equal to the plain count above, so no menu has two rows. Rights 1, 13 and 211 already had
    // rows from SetUp, and the save must replace those, not add to them.
    EXPECT_EQ(conn().scalar("SELECT COUNT(DISTINCT MenuID) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01'").toInt(), rows);
    EXPECT_EQ(status("CLERK01", "13").toInt(), 0);
    EXPECT_EQ(status("CLERK01", "12").toInt(), 1);
    EXPECT_EQ(status("CLERK01", "1").toInt(), 1);
    EXPECT_EQ(status("CLERK01", "211").toInt(), 0);
    // A row with Status 0 has to be read as no right, the same as having no row.
    EXPECT_FALSE(shared::HasMenuRight(conn(), "CLERK01", "211"));
    // The signed-in user's items follow at once.
    EXPECT_FALSE(menus.isEnabled("mnuPaymentEntry"));
    EXPECT_FALSE(session.RightPaymentEntry);
    EXPECT_TRUE(menus.isEnabled("mnuBatchPayment"));
    // Nobody else's rights were written.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID <> 'CLERK01'").toInt(), 0);
}

TEST_P(UserRightsScreenTest, AFailedSaveStoresNothingAndTheScreenStays)
{
    ScriptedPrompt prompt;
    auto w = screen();
    w->chooseEmployee(rowOf(w->grdUsers, "ADMIN2"));
    QTest::mouseClick(w->chkSelect, Qt::LeftButton);
    int stored = 0;
    // A copy of the real function, which the replacement below calls and which is put back before
    // the screen is closed.
    const auto store = w->logic().storeRight;
    w->logic().storeRight = [&](const QString &employee, const QString &menu, bool granted) {
        // The first two rights are really written and the third call fails, so the save has to
        // undo work already done. The count of zero for ADMIN2, who had no rows before, shows that
        // it does.
        if (++stored == 3)
            throw db::Error(QStringLiteral("the server went away"));
        store(employee, menu, granted);
    };
    bool applied = false;
    // Watches whether rights are applied; after a failed save they must not be, since nothing was
    // stored to apply.
    w->logic().applyRights = [&] { applied = true; };
    // Shown explicitly, so isVisible() can tell whether the failed save closed the window.
    w->show();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("the server went away"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'ADMIN2'").toInt(), 0);
    EXPECT_FALSE(applied);
    // Escape over the ticks not stored asks; Yes closes the screen without writing.
    w->logic().storeRight = store;
    // The answer is given before the key press, because the question is asked and answered while
    // the key is being handled.
    prompt.answer(ui::Prompt::Answer::Yes);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_EQ(prompt.requests().size(), 2);
    EXPECT_TRUE(prompt.texts().last().startsWith("What was typed in this window (the rights ticked)")) << prompt.texts().last().toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'ADMIN2'").toInt(), 0);
}

INSTANTIATE_DB_TEST(UserRightsScreenTest);

// Inherits the users, rights and helpers of the screen test, but not its tests: those are
// registered for the parent class and do not run again here.
class UserRightsTwoWorkstationsTest : public UserRightsScreenTest {
protected:
    // The tests below need a second connection that sees the same rows and waits on the same locks
    // as the first.
    bool sharedDatabase() const override { return true; }
};

const QString kChangedThere = QStringLiteral("Another workstation saved the rights of CLERK, SAMPLE after this window showed it, so your changes "
                                             "were not saved: File: Payment Entry is now \"not granted\". It is shown again as stored now; make "
                                             "your changes again and save.");

// Both supervisors choose the clerk; the other withdraws Payment Entry and saves; this one grants
// Batch Payment Entry and saves: the withdrawal stands, this save is refused naming it, and the
// screen shows the rights as stored, from which a new save goes through.
TEST_P(UserRightsTwoWorkstationsTest, ASaveOverAnotherSupervisorsSaveIsRefusedAndShownAgain)
{
    ScriptedPrompt prompt;
    auto w = screen();
    w->show();
    // Has to happen before the other supervisor saves, so that this window still holds Payment
    // Entry as granted and its picture of the rights is out of date.
    w->chooseEmployee(rowOf(w->grdUsers, "CLERK01"));
    QTableWidget *file = w->grids[admin::GroupFile];

    // Kept in a variable declared before other, which works on this connection and must not
    // outlive it.
    auto c = otherWorkstation();
    UserRightsLogic other(*c);
    // With no function to apply rights, the other supervisor's save leaves this fixture's menus
    // and session alone.
    other.applyRights = nullptr;
    ASSERT_TRUE(other.chooseEmployee(other.LoadEmployees(QStringLiteral("Clerk")).value(0)));
    // The row number comes from this screen's grid and is valid for the other logic because both
    // list the group in the same order.
    other.toggle(admin::GroupFile, rightRow(file, "13"));
    ASSERT_TRUE(other.Save());
    ASSERT_EQ(status("CLERK01", "13").toInt(), 0);

    click(file, rightRow(file, "12"), 0);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    // The message names Payment Entry, which the other workstation changed, and not Batch Payment
    // Entry, which was only ticked here.
    EXPECT_EQ(prompt.texts(), QStringList{kChangedThere});
    EXPECT_EQ(status("CLERK01", "13").toInt(), 0) << "the other supervisor's withdrawal is not undone";
    EXPECT_EQ(status("CLERK01", "12").toInt(), 0);
    // After the refusal both ticks follow the table: 13 is cleared by the other supervisor's save,
    // and the tick on 12 made here is dropped.
    EXPECT_FALSE(ticked(file, rightRow(file, "13")));
    EXPECT_FALSE(ticked(file, rightRow(file, "12")));

    // Empties the record, so the check below speaks for the second save alone.
    prompt.clear();
    click(file, rightRow(file, "12"), 0);
    // Goes through because the reload made the stored rights the new starting point. Status 0 for
    // 13 afterwards shows that this save carries the other supervisor's withdrawal along.
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(status("CLERK01", "12").toInt(), 1);
    EXPECT_EQ(status("CLERK01", "13").toInt(), 0);
}

// The first supervisor's save has stored the clerk's rights but not committed them when the
// second's starts from the rights as they were: the second waits for it, is refused, and each menu
// keeps one row holding the first's rights.
TEST_P(UserRightsTwoWorkstationsTest, TwoSupervisorsSavingAtOnceLeaveTheFirstsRightsOneRowPerMenu)
{
    ScriptedPrompt prompt;
    UserRightsLogic second(conn());
    second.applyRights = nullptr;
    const QVector<admin::RightsEmployee> clerks = second.LoadEmployees(QStringLiteral("Clerk"));
    ASSERT_EQ(clerks.size(), 1);
    // Reads the clerk's rights before the first supervisor writes, so they are out of date by the
    // time Save() runs.
    ASSERT_TRUE(second.chooseEmployee(clerks[0]));
    // The two saves are exact opposites, none granted here and all granted in the first, so each
    // stored row shows whose save it came from.
    for (int g = 0; g < admin::kRightsGroups; ++g)
        second.selectAll(g, false);
    bool firstSaved = false;
    // The first supervisor works on a connection of its own. The values its callback uses by
    // reference, clerks and firstSaved, are declared before it and so outlive it.
    testing_support::HalfWaySave first([this] { return otherWorkstation(); },
                                       [&](db::Connection &c) {
                                           UserRightsLogic a(c);
                                           a.applyRights = nullptr;
                                           // Returning early leaves firstSaved false, which the
                                           // check after the join reports.
                                           if (!a.chooseEmployee(clerks[0]))
                                               return;
                                           for (int g = 0; g < admin::kRightsGroups; ++g)
                                               a.selectAll(g, true);
                                           firstSaved = a.Save();
                                       });
    const bool saved = second.Save();
    // The callback sets firstSaved, so it is read only after the join. An empty text means that
    // the first save ended without an error.
    ASSERT_EQ(first.join(), "");
    ASSERT_TRUE(firstSaved);
    EXPECT_FALSE(saved);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith("Another workstation saved the rights of CLERK, SAMPLE"));
    const int menus = conn().scalar("SELECT COUNT(DISTINCT MenuID) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01'").toInt();
    // Keeps the two counts below from passing on a table with few or no rows.
    EXPECT_GT(menus, 10);
    // More rows than distinct menus would mean both saves had inserted their own. The next check,
    // no row with Status 0, shows that none of the second supervisor's rights got in.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01'").toInt(), menus);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01' AND Status = 0").toInt(), 0);
    // The second supervisor had cleared every group, so granted rows here can come only from a
    // reload after the refusal.
    for (const admin::MenuRight &r : second.rows(admin::GroupFile))
        EXPECT_TRUE(r.granted) << "shown again as stored: " << r.code.toStdString();
}

INSTANTIATE_DB_TEST(UserRightsTwoWorkstationsTest);

} // namespace
