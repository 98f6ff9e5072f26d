// The report catalogue's variants of the rights loaders, on a stand-in for the catalogue's menus.
#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QHash>
#include <QSet>

using admin::MenuModel;
using admin::UserSetting;
using testing_support::DbTest;

namespace {

// The report catalogue's menu items as the loaders see them: every item starts visible and
// enabled, as an item the test names first.
class CatalogueMenus : public admin::MenuTarget {
public:
    // A read goes through value(), which gives a default State for a name not in the hash and adds
    // no entry. So items holds just the names something has set, and the checks with isEmpty(),
    // contains() and count() rely on that.
    bool isVisible(const QString &item) const override { return items.value(item).visible; }
    // operator[] adds a default State first, so hiding an unknown item leaves it enabled. Even a
    // call that sets the default value leaves an entry behind.
    void setVisible(const QString &item, bool visible) override { items[item].visible = visible; }
    bool isEnabled(const QString &item) const override { return items.value(item).enabled; }
    void setEnabled(const QString &item, bool enabled) override { items[item].enabled = enabled; }
    // Counts items on which both flags match, among those already set through this object. An item
    // nobody has touched is not counted, although isVisible() and isEnabled() report true for it.
    int count(bool visible, bool enabled) const
    {
        int n = 0;
        for (const State &s : items)
            n += s.visible == visible && s.enabled == enabled ? 1 : 0;
        return n;
    }

    struct State {
        bool visible = true;
        bool enabled = true;
    };
    QHash<QString, State> items;
};

class ReportMenuRightsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp ends that function but not this one, so the rest has to
        // be left out here.
        if (IsSkipped())
            return;
        // The employee is the one grant() writes rows for. The connection is passed as a function
        // and fetched when the object asks for it.
        rights = std::make_unique<UserSetting>(main, session, [this] { return &conn(); }, [] { return QStringLiteral("CLERK01"); });
        rights->setReportMenus(&catalogue);
    }
    void TearDown() override
    {
        // hospital() hands out shared settings, and ResetsOfTheCatalogue changes ClientName in
        // them. Putting the defaults back keeps that site from reaching the next test.
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    // Rights as the rights screen stores them, in this order.
    void grant(const QVector<QPair<int, bool>> &rows)
    {
        // The delete has no employee filter, so after each call the table holds exactly the rows
        // passed in, and earlier cases leave nothing behind.
        conn().execute("DELETE FROM Medicare..tbMedUserSetting");
        for (const auto &[id, on] : rows)
            conn().call("Medic_SaveUserRights", {"CLERK01", QString::number(id), on ? 1 : 0});
    }
    // These rows carry no employee: they switch menus for the whole installation, while grant()
    // stores one user's rights. Insertion order matters to cases where a later row depends on or
    // overrides an earlier one.
    void menuRows(const QVector<QPair<int, bool>> &rows)
    {
        conn().execute("DELETE FROM Medicare..tbMedMenu");
        for (const auto &[id, on] : rows)
            conn().execute("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (?, ?)", {QString::number(id), on});
    }

    MenuModel main;
    CatalogueMenus catalogue;
    shared::Session session;
    // Declared last and so destroyed first, while the menus, catalogue and session it was given
    // still exist.
    std::unique_ptr<UserSetting> rights;
};

TEST_P(ReportMenuRightsTest, UserRowsEnableAndDisableTheirItems)
{
    // mainWindow picks the object that must receive the change: main when true, catalogue when
    // false. Row 210 needs one of each.
    struct Expect {
        bool mainWindow;
        const char *item;
        bool enabled;
    };
    struct Case {
        const char *name;
        QVector<QPair<int, bool>> rows;
        QVector<Expect> expect;
    } cases[] = {
        {"210 names two items", {{210, true}}, {{true, "mnuViewResults", true}, {false, "mnuPaymentAPVPosted", true}}},
        {"a false row disables", {{38, false}}, {{false, "mnuMedDedClaims2", false}}},
        {"129 is the main window's User Setting", {{129, true}}, {{true, "mnuUserSetting", true}}},
        {"209 is the main window's Non-Maternity Care Package", {{209, true}}, {{true, "mnuCF3NonMCP", true}}},
        {"184 keeps its own name, which the catalogue does not know", {{184, false}}, {{false, "mnuClassMedicareClaims", false}}},
    };
    for (const Case &c : cases) {
        grant(c.rows);
        catalogue.items.clear();
        main.reset();
        // Each expected item starts in the opposite state, so the check passes only if the loader
        // writes it. For 210 both items are disabled first and must come back enabled; for 38 the
        // item is enabled first and must end disabled.
        for (const Expect &e : c.expect)
            (e.mainWindow ? static_cast<admin::MenuTarget &>(main) : catalogue).setEnabled(QLatin1String(e.item), !e.enabled);
        rights->Load_UserSetting_Reports();
        for (const Expect &e : c.expect)
            EXPECT_EQ((e.mainWindow ? static_cast<admin::MenuTarget &>(main) : catalogue).isEnabled(QLatin1String(e.item)), e.enabled)
                << c.name << ": " << e.item;
    }

    // 190 and 243 name one item: of the two rows, the one the server returns later decides.
    for (const bool on190 : {true, false}) {
        grant({{190, on190}, {243, !on190}});
        // The query gives no order, so the test reads which row comes second instead of assuming
        // it. With on190 true and 190 returned last the item must be enabled; with 243 last it
        // must be disabled.
        const db::Recordset rs = conn().open("SELECT MenuID, Status FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK01'");
        // valueAt(1, 1) below reads Status of the second row, so two rows are needed before it.
        ASSERT_EQ(rs.RecordCount(), 2);
        catalogue.items.clear();
        rights->Load_UserSetting_Reports();
        EXPECT_EQ(catalogue.isEnabled("mnuDailyMedCensusIP"), admin::statusIsTrue(rs.valueAt(1, 1))) << on190;
    }
}

TEST_P(ReportMenuRightsTest, RowsOutsideTheTableChangeNothing)
{
    // 173, 174 and 232 are recognised and change nothing; the main window's numbers (1 to 37,
    // 110) and 211 belong to the main window's loader.
    grant({{173, true}, {174, false}, {232, true}, {1, false}, {13, false}, {110, false}, {211, false}, {500, false}});
    // Starting disabled makes the true row for 232 visible if it were applied. This is also the
    // one entry in the catalogue, so the count of visible, enabled items below is zero unless the
    // loader enables something.
    catalogue.setEnabled("mnuMonitoringPHICClaims", false);
    rights->Load_UserSetting_Reports();
    EXPECT_EQ(catalogue.count(true, true), 0);
    EXPECT_FALSE(catalogue.isEnabled("mnuMonitoringPHICClaims"));
    for (const char *item : {"mnuDataEntry", "mnuPaymentEntry", "mnuMMHR"})
        EXPECT_TRUE(main.isEnabled(QLatin1String(item))) << item;
    EXPECT_FALSE(session.RightPaymentEntry);

    // Without the catalogue's menus the rows for the main window still apply.
    rights->setReportMenus(nullptr);
    // Row 38 names a catalogue item, which has no target now. The load must get past it and still
    // apply 129 to the main window.
    grant({{129, false}, {38, false}});
    rights->Load_UserSetting_Reports();
    EXPECT_FALSE(main.isEnabled("mnuUserSetting"));
}

TEST_P(ReportMenuRightsTest, MenuRowsShowAndHideTheirItems)
{
    // Each case gives both flags expected afterwards, so a row that changes the wrong one is
    // caught: 229 with false must leave mnuEDLogs visible but disabled. Where a condition blocks a
    // row, the item keeps its earlier state: with mnuPossibleMed hidden, 65 with true leaves
    // mnuPMCUnpaidbyYear hidden.
    struct Case {
        const char *name;
        QVector<const char *> hiddenBefore; // catalogue items hidden before the rows apply
        QVector<QPair<int, bool>> rows;
        bool mainWindow;
        const char *item;
        bool visible, enabled;
    } cases[] = {
        {"229 sets Enabled, not Visible", {}, {{229, false}}, false, "mnuEDLogs", true, false},
        {"65 needs its parent visible", {"mnuPossibleMed", "mnuPMCUnpaidbyYear"}, {{65, true}}, false, "mnuPMCUnpaidbyYear", false, true},
        {"65 with its parent visible", {"mnuPMCUnpaidbyYear"}, {{65, true}}, false, "mnuPMCUnpaidbyYear", true, true},
        {"78 needs both items visible", {"mnuRS", "mnuMedicPaymentByPxCompanyFullypaid"}, {{78, true}}, false,
         "mnuMedicPaymentByPxCompanyFullypaid", false, true},
        {"232 is Monitoring Of Philhealth Claims", {}, {{232, false}}, false, "mnuMonitoringPHICClaims", false, true},
        {"205 changes nothing", {}, {{205, false}}, false, "mnuUnallocatedPayment", true, true},
        {"243 applies under a hidden census menu", {"mnuDailyPHICCensus", "mnuDailyMedCensusIP"}, {{243, true}}, false,
         "mnuDailyMedCensusIP", true, true},
        {"190 does not", {"mnuDailyPHICCensus", "mnuDailyMedCensusIP"}, {{190, true}}, false, "mnuDailyMedCensusIP", false, true},
        {"the later of 190 and 243 wins", {}, {{243, true}, {190, false}}, false, "mnuDailyMedCensusIP", false, true},
        {"129 hides the main window's User Setting", {}, {{129, false}}, true, "mnuUserSetting", false, true},
        {"147 needs the main window's Patient Ledger", {}, {{144, false}, {147, false}}, true, "mnuRadioLedger", true, true},
        {"main-window numbers change nothing here", {}, {{5, false}, {211, false}}, true, "mnuSlashing", true, true},
    };
    for (const Case &c : cases) {
        // Rows go in first and both menu objects are then cleared, so hiddenBefore is the whole
        // starting state of the catalogue.
        menuRows(c.rows);
        catalogue.items.clear();
        main.reset();
        for (const char *item : c.hiddenBefore)
            catalogue.setVisible(QLatin1String(item), false);
        rights->Load_MenuSetting_Reports();
        const admin::MenuTarget &target = c.mainWindow ? static_cast<admin::MenuTarget &>(main) : catalogue;
        EXPECT_EQ(target.isVisible(QLatin1String(c.item)), c.visible) << c.name;
        EXPECT_EQ(target.isEnabled(QLatin1String(c.item)), c.enabled) << c.name;
    }
    // An empty table changes nothing.
    menuRows({});
    catalogue.items.clear();
    rights->Load_MenuSetting_Reports();
    // Stricter than checking flags: a setter call with the default value would also add an entry
    // and fail here.
    EXPECT_TRUE(catalogue.items.isEmpty());
}

TEST_P(ReportMenuRightsTest, ResetsOfTheCatalogue)
{
    // Disabled beforehand to show that the reset does not enable it again. It adds the one to the
    // 179 items counted below.
    catalogue.setEnabled("mnuSummaryofPhilhealthPaymentReport", false);
    rights->Initialize_Menu_Reports();
    // Every catalogue item of the rights table but two, and one item no number names.
    EXPECT_EQ(catalogue.count(true, false), 179 + 1); // and the report that was disabled before
    EXPECT_FALSE(catalogue.isEnabled("mnuSummaryofPhilhealthPaymentReport"));
    EXPECT_TRUE(catalogue.isEnabled("mnuMonthlyPHICReport"));
    EXPECT_FALSE(catalogue.isEnabled("mnuMonitoringPHICClaims"));
    // This item is hidden yet enabled, so it falls outside the count of visible, disabled items
    // above.
    EXPECT_FALSE(catalogue.isVisible("mnuProcessPerformance"));
    EXPECT_TRUE(catalogue.isEnabled("mnuProcessPerformance"));
    // The reset must not write this name to the catalogue at all, since the item belongs to the
    // main window, where it stays enabled.
    EXPECT_FALSE(catalogue.items.contains("mnuViewResults"));
    EXPECT_TRUE(main.isEnabled("mnuViewResults"));

    struct Case {
        const char *site;
        bool unclaimRefundsVisible;
    } cases[] = {{"QJ", true}, {"SAMPLE", false}};
    for (const Case &c : cases) {
        catalogue.items.clear();
        shared::hospital().ClientName = QLatin1String(c.site);
        // The starting states are chosen so that a change shows. The registry item begins hidden,
        // so it is visible at QJ only if the reset shows it; the tax item and the disabled mnuRTH
        // must come through unchanged.
        catalogue.setVisible("mnuUnclaimRefunds", c.unclaimRefundsVisible);
        catalogue.setVisible("mnuPxAdmissionRegistryMain", false);
        catalogue.setVisible("mnuWithHoldingTax", false);
        catalogue.setEnabled("mnuRTH", false);
        rights->Initialize_MenuVisibility_Reports();
        QSet<QString> hidden;
        for (auto it = catalogue.items.cbegin(); it != catalogue.items.cend(); ++it)
            if (!it->visible)
                hidden.insert(it.key());
        // These four depend on the site or on the state set above. With them taken out, the same
        // 101 hidden items must remain for both sites; removing a name that is not in the set does
        // nothing.
        for (const char *other : {"mnuUnclaimRefunds", "mnuPxAdmissionRegistryMain", "mnuWithHoldingTax", "mnuSpecialReports"})
            hidden.remove(QLatin1String(other));
        EXPECT_EQ(hidden.size(), 101) << c.site;
        EXPECT_TRUE(hidden.contains("mnuClassMedicareClaims"));
        // mnuSpecialReports must end with the visibility mnuUnclaimRefunds was given: shown in the
        // first case, hidden in the second.
        EXPECT_EQ(catalogue.isVisible("mnuSpecialReports"), c.unclaimRefundsVisible) << c.site;
        EXPECT_EQ(catalogue.isVisible("mnuPxAdmissionRegistryMain"), c.site == QLatin1String("QJ")) << c.site;
        // Items no reset names keep their state; no Enabled changes.
        EXPECT_FALSE(catalogue.isVisible("mnuWithHoldingTax"));
        EXPECT_FALSE(catalogue.isEnabled("mnuRTH"));
        // Hidden and visible items are added together, so this counts every disabled entry. The
        // one is mnuRTH, disabled before the reset.
        EXPECT_EQ(catalogue.count(false, false) + catalogue.count(true, false), 1) << c.site;
    }
}

INSTANTIATE_DB_TEST(ReportMenuRightsTest);

} // namespace
