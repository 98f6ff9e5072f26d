/*
 * Checks how menu rights are looked up, applied and reset. The first tests need no database: they
 * query the menu catalogue and the reading of a status value. The database tests put rows into the
 * menu table, which decides what is visible, and into the user table, which decides what is
 * enabled and which session flags are set. They then run UserSetting and read the outcome from the
 * fixture's own MenuModel and Session. Order matters, since the resets leave some items alone and
 * a load changes just what its rows name.
 */
#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QSet>

using admin::MenuModel;
using admin::UserSetting;
using testing_support::DbTest;

namespace {

TEST(MenuCatalogue, IdsNameTheirItems)
{
    struct Case {
        int id;
        const char *item, *caption, *parent;
    } cases[] = {
        {1, "mnuDataEntry", "Data Entr&y", nullptr},
        {9, "mnuPHICReceived", "Individual Tagging", "mnuPHICClaimReceived"},
        {22, "mnuSOAComplete", "SOA Complete", "mnuSOA"},
        {37, "mnuTransmittalReport", "&Transmittal Report", "mnuReports"},
        {110, "mnuMMHR", "Mandatory Monthly  Report Hospital", "mnuReports"},
        {116, "mnuReportAndLogBooks", "&Reports And Logbooks", nullptr},
        {123, "mnuOptions", "Op&tions", nullptr},
        {127, "mnuHospitalInfo", "&Hospital Information", "mnu_ModuleSetting"},
        {147, "mnuRadioLedger", "Radiotherapy Ledger", "mnuPatientLedger"},
        {177, "mnuClaimForm3", "Claim Form 3 (Patient's Clinical Record)", "mnuCF3"},
        {209, "mnuCF3NonMCP", "Non-Maternity Care Package", "mnuClaimForm3"},
        {222, "mnuPart4and5", "Part &4 and 5", "mnuReports"},
    };
    for (const Case &c : cases) {
        const admin::MenuEntry *e = admin::findMenu(c.id);
        // Stops the test on a missing id, because the lines below dereference the entry.
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_STREQ(e->item, c.item);
        EXPECT_STREQ(e->caption, c.caption);
        // EXPECT_STREQ takes two null pointers as equal and null against text as different, so a
        // nullptr parent in the table demands an entry without a parent.
        EXPECT_STREQ(e->parent, c.parent) << c.id;
    }
    // These two ids are in the catalogue but name no item, so code that walks the catalogue has to
    // test item before using it.
    for (int none : {129, 136}) {
        ASSERT_NE(admin::findMenu(none), nullptr);
        EXPECT_EQ(admin::findMenu(none)->item, nullptr);
    }
    for (int outside : {0, 38, 109, 111, 211, 223, 500})
        EXPECT_EQ(admin::findMenu(outside), nullptr) << outside;
    EXPECT_EQ(admin::findMenu(QStringLiteral("7"))->id, 7);
    // The text must be the plain decimal form of the id. Parsed as a number, "07" would find entry
    // 7; here it finds nothing.
    for (const char *text : {"07", "7 ", " 7", "7.0", "", "x"})
        EXPECT_EQ(admin::findMenu(QString::fromLatin1(text)), nullptr) << text;

    QSet<int> ids;
    QSet<QString> items;
    int flags = 0;
    for (const admin::MenuEntry &e : admin::menuCatalogue()) {
        EXPECT_FALSE(ids.contains(e.id));
        ids.insert(e.id);
        if (e.item) {
            EXPECT_FALSE(items.contains(e.item)) << e.item;
            items.insert(e.item);
        }
        // flag is a pointer to a Session member and may be null; this counts the entries that have
        // one.
        flags += e.flag ? 1 : 0;
    }
    EXPECT_EQ(ids.size(), 60);
    // Two fewer than the ids: 129 and 136 carry no item, so 60 - 2 = 58.
    EXPECT_EQ(items.size(), 58);
    EXPECT_EQ(flags, 10);
}

TEST(MenuStatus, OnlyATrueBitOrTheTextTrueReadsOn)
{
    EXPECT_TRUE(admin::statusIsTrue(QVariant(1)));
    EXPECT_TRUE(admin::statusIsTrue(QVariant(qlonglong(1))));
    EXPECT_TRUE(admin::statusIsTrue(QVariant(true)));
    EXPECT_TRUE(admin::statusIsTrue(QVariant(QStringLiteral("True"))));
    // The text form is case-sensitive, and the text "1" is off although the number 1 is on. The
    // last value is a typed null, the form in which a NULL status is written further down.
    for (const QVariant &off : {QVariant(0), QVariant(false), QVariant(QStringLiteral("true")), QVariant(QStringLiteral("1")),
                                QVariant(QStringLiteral("")), QVariant(), QVariant(QMetaType(QMetaType::Int))})
        EXPECT_FALSE(admin::statusIsTrue(off)) << off.toString().toStdString();
}

class UserSettingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp ends just that function, so this one has to ask for
        // itself before going on.
        if (IsSkipped())
            return;
        // The lambdas read the fixture each time they are called, so a test changes the user by
        // assigning employee, without building a new UserSetting.
        rights = std::make_unique<UserSetting>(menus, session, [this] { return &conn(); }, [this] { return employee; });
    }
    // The id is text and the status a QVariant so that a test can store ids such as "05" and a
    // NULL status.
    void menuRow(const QString &id, const QVariant &status)
    {
        conn().execute("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (?, ?)", {id, status});
    }
    void rightRow(const QString &user, const QString &id, bool status)
    {
        conn().execute("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)", {user, id, status});
    }
    bool visible(const char *item) const { return menus.isVisible(QLatin1String(item)); }
    bool enabled(const char *item) const { return menus.isEnabled(QLatin1String(item)); }

    MenuModel menus;
    shared::Session session;
    QString employee = QStringLiteral("CLERK01");
    // Declared last and therefore destroyed first, while the menus and session it was built with
    // still exist.
    std::unique_ptr<UserSetting> rights;
};

TEST_P(UserSettingTest, ResetsLeaveTheDocumentedItemsAlone)
{
    // No table row is loaded in this test, so what it sees is the work of the resets alone.
    rights->Initialize_MenuVisibility();
    for (const char *hidden : {"mnuDataEntry", "mnuReports", "mnuReportAndLogBooks", "mnuPHICClaimReceived", "mnuReprinting",
                               "mnuForm3", "mnuMedicareClaim", "mnuPart5", "mnuPatientLedger", "mnuViewResults", "mnuHospitalInfo"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    // The last item of six submenus keeps its visibility: the parent was hidden just before.
    for (const char *kept : {"mnuPHICBatchReceived", "mnuReprintP34", "mnuNewFormat", "mnuStandardForm2", "mnuPartVBlank",
                             "mnuRadioLedger", "mnuSOAComplete", "mnuOptions", "mnuCF3MCP", "mnuCF3NonMCP"})
        EXPECT_TRUE(visible(kept)) << kept;
    for (const char *disabled : {"mnuPreviousMemberAvailment", "mnuBuildFilesClassification", "mnuPreviousPatientAvailment"}) {
        EXPECT_TRUE(visible(disabled)) << disabled;
        EXPECT_FALSE(enabled(disabled)) << disabled;
    }

    // Both flags are raised beforehand to tell a cleared flag from one left alone: Initialize_Menu
    // drops RightDataEntry and keeps RightSOAComplete.
    session.RightSOAComplete = true;
    session.RightDataEntry = true;
    rights->Initialize_Menu();
    EXPECT_FALSE(enabled("mnuDataEntry"));
    EXPECT_FALSE(enabled("mnuCF3MCP"));
    EXPECT_TRUE(enabled("mnuSOAComplete"));
    EXPECT_TRUE(enabled("mnuOptions"));
    EXPECT_FALSE(session.RightDataEntry);
    EXPECT_TRUE(session.RightSOAComplete);
}

TEST_P(UserSettingTest, UserWithoutRowsGetsOnlySoaCompleteAndOptions)
{
    menuRow("1", 1);
    menuRow("3", 1);
    rights->ApplyAll();
    for (const admin::MenuEntry &e : admin::menuCatalogue()) {
        if (!e.item)
            continue;
        // 22 is mnuSOAComplete and 123 is mnuOptions, the two items whose enabled state the resets
        // do not touch.
        const bool expectEnabled = e.id == 22 || e.id == 123;
        EXPECT_EQ(menus.isEnabled(QLatin1String(e.item)), expectEnabled) << e.item;
        if (e.flag && e.id != 22) {
            EXPECT_FALSE(session.*e.flag) << e.item;
        }
    }
    // Shown by the table, but disabled without a right.
    EXPECT_TRUE(visible("mnuDataEntry"));
    EXPECT_TRUE(visible("mnuMedicareDataEntry"));
    EXPECT_FALSE(visible("mnuReports"));
}

TEST_P(UserSettingTest, MenuTableRowsApplyInOrder)
{
    // visible is the state expected of item after the rows were applied in the order given. With
    // {"5", 1} then {"5", 0}, the first row shows mnuSlashing and the second hides it again, so
    // false is expected.
    struct Case {
        const char *name;
        QVector<QPair<QString, QVariant>> rows;
        const char *item;
        bool visible;
    } cases[] = {
        {"empty table", {}, "mnuDataEntry", false},
        {"true row", {{"5", 1}}, "mnuSlashing", true},
        {"later row wins (off)", {{"5", 1}, {"5", 0}}, "mnuSlashing", false},
        {"later row wins (on)", {{"5", 0}, {"5", 1}}, "mnuSlashing", true},
        {"NULL status hides", {{"5", QVariant(QMetaType(QMetaType::Int))}}, "mnuSlashing", false},
        {"leading zero matches nothing", {{"05", 1}}, "mnuSlashing", false},
        {"147 without 144 is passed over", {{"147", 0}}, "mnuRadioLedger", true},
        {"147 after 144 applies", {{"144", 1}, {"147", 0}}, "mnuRadioLedger", false},
        {"unknown ids change nothing", {{"38", 0}, {"500", 0}, {"129", 0}, {"136", 0}}, "mnuSOAComplete", true},
        {"hiding a kept item", {{"22", 0}}, "mnuSOAComplete", false},
    };
    for (const Case &c : cases) {
        conn().execute("DELETE FROM Medicare..tbMedMenu");
        for (const auto &[id, status] : c.rows)
            menuRow(id, status);
        // Initialize_MenuVisibility does not restore the items it leaves alone. Without this
        // reset, an item such as mnuRadioLedger, hidden by one case, would still be hidden in the
        // next.
        menus.reset();
        rights->Initialize_MenuVisibility();
        // Has to follow the initialization, which hides mnuSlashing and would undo what a row had
        // just shown.
        rights->Load_MenuSetting();
        EXPECT_EQ(visible(c.item), c.visible) << c.name;
    }
}

TEST_P(UserSettingTest, UserRowsGrantWithdrawAndSetFlags)
{
    rightRow("CLERK01", "8", true);
    rightRow("CLERK01", "9", true);
    // A false row takes away even an item that the resets leave enabled.
    rightRow("CLERK01", "123", false);
    rightRow("CLERK01", "4", true);
    // 129 names no item; its row must not disturb the others.
    rightRow("CLERK01", "129", true);
    // Belongs to another employee, so mnuPaymentEntry has to stay disabled for CLERK01.
    rightRow("OTHER", "13", true);
    rights->ApplyAll();
    EXPECT_TRUE(enabled("mnuPHICClaimReceived"));
    EXPECT_TRUE(enabled("mnuPHICReceived"));
    EXPECT_TRUE(session.RightIndividualTagging);
    EXPECT_TRUE(session.RightAutomaticComputation);
    EXPECT_FALSE(enabled("mnuOptions"));
    EXPECT_FALSE(enabled("mnuPaymentEntry"));
    EXPECT_FALSE(session.RightPaymentEntry);

    // After a rights save, Load_UserSetting alone: a false row withdraws; no row keeps the state.
    conn().execute("UPDATE Medicare..tbMedUserSetting SET Status = 0 WHERE EmployeeID = ? AND MenuID = ?", {"CLERK01", "4"});
    conn().execute("DELETE FROM Medicare..tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ?", {"CLERK01", "8"});
    // No reset runs first, so the two changes differ: row 4 is now false and disables its item and
    // flag, while the deleted row 8 is no longer read and its item stays enabled.
    rights->Load_UserSetting();
    EXPECT_FALSE(enabled("mnuAutomaticComputation"));
    EXPECT_FALSE(session.RightAutomaticComputation);
    EXPECT_TRUE(enabled("mnuPHICClaimReceived"));

    // An employee code is a value, never part of the statement.
    employee = QStringLiteral("X' OR '1'='1");
    rights->ApplyAll();
    // Pasted into the statement, the code's OR would match CLERK01's row for 9 and enable this
    // item again.
    EXPECT_FALSE(enabled("mnuPHICReceived"));
    EXPECT_FALSE(session.RightIndividualTagging);
}

TEST_P(UserSettingTest, NothingOfThePreviousUserRemainsForTheNext)
{
    rightRow("CLERK01", "22", true);
    // Options and the SOA flag are the hard cases for a change of user, because the ordinary
    // resets inside ApplyAll do not put them back.
    rightRow("CLERK01", "123", false);
    rightRow("CLERK01", "13", true);
    rights->ApplyAll();
    EXPECT_TRUE(session.RightSOAComplete);
    EXPECT_FALSE(enabled("mnuOptions"));

    employee = QStringLiteral("NEXT");
    rightRow("NEXT", "22", false);
    // Must come before ApplyAll. NEXT has no row for 123, so Options can be enabled again just
    // because this call undoes what CLERK01's false row did.
    rights->ResetForNewUser();
    rights->ApplyAll();
    EXPECT_FALSE(session.RightSOAComplete);
    EXPECT_FALSE(enabled("mnuSOAComplete"));
    EXPECT_TRUE(enabled("mnuOptions"));
    EXPECT_FALSE(enabled("mnuPaymentEntry"));
    EXPECT_FALSE(session.RightPaymentEntry);

    // A user without any row gets the layout's state of the two items the resets leave alone.
    employee = QStringLiteral("NOBODY");
    rights->ResetForNewUser();
    rights->ApplyAll();
    EXPECT_TRUE(enabled("mnuSOAComplete"));
    // The item's enabled state and its session flag are separate: without a row the item is
    // enabled while its flag is off.
    EXPECT_FALSE(session.RightSOAComplete);
}

TEST_P(UserSettingTest, FirstUserIsGrantedEverythingAndTheMenuTableFilled)
{
    admin::grantEverything(conn(), "FIRST");
    employee = QStringLiteral("FIRST");
    rights->ApplyAll();
    for (const admin::MenuEntry &e : admin::menuCatalogue())
        if (e.item) {
            EXPECT_TRUE(menus.isEnabled(QLatin1String(e.item))) << e.item;
        }
    EXPECT_TRUE(visible("mnuDataEntry"));
    // Granted to the user, yet hidden: enabling and visibility come from different tables, and the
    // filled menu table does not show every item.
    EXPECT_FALSE(visible("mnuViewResults"));
    EXPECT_TRUE(session.RightDataEntry && session.RightTransmittalReport && session.RightSOAComplete);
    // An existing menu table is the hospital's and stays as it is.
    conn().execute("UPDATE Medicare..tbMedMenu SET Status = 0 WHERE MenuID = '1'");
    // The second call finds the menu table filled, so the 0 just written for item 1 must survive
    // it.
    admin::grantEverything(conn(), "SECOND");
    EXPECT_EQ(conn().scalar("SELECT Status FROM Medicare..tbMedMenu WHERE MenuID = '1'").toInt(), 0);
}

// Supplies the parameters for the TEST_P cases above; the plain TEST cases run without it.
INSTANTIATE_DB_TEST(UserSettingTest);

} // namespace
