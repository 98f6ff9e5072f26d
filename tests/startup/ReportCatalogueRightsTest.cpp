// The rights code's report-list loaders on the catalogue's own menu: every item they govern is an
// item of the catalogue, and the catalogue's window follows what they set.
#include "admin/MenuModel.h"
#include "admin/UserSetting.h"
#include "platform/db/Connection.h"
#include "reports/catalogue/ReportListTree.h"
#include "reports/catalogue/frmReportList.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

using reports::catalogue::ReportListMenu;

namespace {

// The catalogue's menu, noting every item a loader names.
class SeenMenu : public admin::MenuTarget {
public:
    explicit SeenMenu(ReportListMenu &menu) : menu_(menu) {}
    bool isVisible(const QString &item) const override { return menu_.isVisible(item); }
    void setVisible(const QString &item, bool visible) override
    {
        seen.insert(item);
        menu_.setVisible(item, visible);
    }
    bool isEnabled(const QString &item) const override { return menu_.isEnabled(item); }
    void setEnabled(const QString &item, bool enabled) override
    {
        seen.insert(item);
        menu_.setEnabled(item, enabled);
    }
    QSet<QString> seen;

private:
    ReportListMenu &menu_;
};

class ReportCatalogueRightsTest : public testing_support::DbTest {};

} // namespace

TEST_P(ReportCatalogueRightsTest, TheReportLoadersGovernOnlyTheCataloguesItems)
{
    // A hidden menu row and a withdrawn right for every number, so that every row of the loaders acts.
    for (int id = 1; id <= 260; ++id) {
        conn().execute("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (?, ?)", {QString::number(id), false});
        conn().call("Medic_SaveUserRights", {"CLERK01", QString::number(id), 0});
    }
    reports::catalogue::frmReportList window([](ReportListMenu &) {});
    SeenMenu menu(window.menus());
    admin::MenuModel main;
    shared::Session session;
    admin::UserSetting rights(main, session, [this] { return &conn(); }, [] { return QStringLiteral("CLERK01"); });
    rights.setReportMenus(&menu);
    rights.Initialize_MenuVisibility_Reports();
    rights.Load_MenuSetting_Reports();
    rights.Initialize_Menu_Reports();
    rights.Load_UserSetting_Reports();

    EXPECT_GT(menu.seen.size(), 100);
    // Row 184 keeps "mnuClassMedicareClaims", the name stored rights use, which no item carries.
    EXPECT_TRUE(menu.seen.contains(QStringLiteral("mnuClassMedicareClaims")));
    for (const QString &item : menu.seen)
        if (item != QLatin1String("mnuClassMedicareClaims"))
            EXPECT_NE(reports::catalogue::findReportListItem(item), nullptr) << "an item the loaders name that the catalogue lacks: " << item.toStdString();
    EXPECT_FALSE(window.action(QStringLiteral("mnuUnderPaid"))->isEnabled());
    EXPECT_FALSE(window.action(QStringLiteral("mnuDenied"))->isVisible());
}

INSTANTIATE_DB_TEST(ReportCatalogueRightsTest);
