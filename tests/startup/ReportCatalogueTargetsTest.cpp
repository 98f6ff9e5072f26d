// The report catalogue's windows are registered: the four the main window opens, and the windows
// of other parts that the catalogue opens.
#include "admin/MenuModel.h"
#include "platform/suite/UserAccount.h"
#include "reports/catalogue/CatalogueTargets.h"
#include "shared/Session.h"
#include "startup/Targets.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>

// Checks that window names resolve to openers in two tables, startup::Targets for the main window
// and CatalogueTargets for the catalogue, and that opening through the first has the expected
// effect. Defaults are restored before a test looks up or opens a target. The recorder, menus,
// session and active user outlive a single test, so the tests that change them put them back.
TEST(ReportCatalogueTargets, TheMainWindowsAndTheCataloguesWindowsHaveTheirOpeners)
{
    startup::Targets::restoreDefaults();
    for (const char *target : {"frmReportList", "frmMonthlySummary", "frmReportFinancial", "frmReportOthers"})
        EXPECT_TRUE(startup::Targets::available(QString::fromLatin1(target))) << target;
    for (const char *target : {"frmORList", "frmOREntry", "frmMedPaymentByPatient", "frmGenerateQO", "frmStatusofClaims", "frmView2", "frmReport"})
        EXPECT_TRUE(reports::catalogue::CatalogueTargets::available(QString::fromLatin1(target))) << target;
}

TEST(ReportCatalogueTargets, TheMainWindowsParameterDialogsOpenAsTheCataloguesDo)
{
    startup::Targets::restoreDefaults();
    QVector<reports::catalogue::TargetCall> opened;
    reports::catalogue::CatalogueTargets::setRecorder([&](reports::catalogue::TargetCall &call) { opened << call; });
    startup::TargetCall ledger;
    ledger.target = QStringLiteral("frmReportOthers");
    ledger.set(QStringLiteral("IdNum"), QStringLiteral("7033B")).set(QStringLiteral("strtype"), 1).set(QStringLiteral("ReportType"), 29);
    startup::Targets::open(ledger);
    // The recorder holds a reference to the local list, so it is removed before the assertion
    // below, which can leave the test early.
    reports::catalogue::CatalogueTargets::setRecorder({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].target, "frmReportOthers");
    EXPECT_EQ(opened[0].settings, ledger.properties);
}

namespace {
class ReportCatalogueOpening : public testing_support::DbTest {};
} // namespace

// Each opening of the catalogue brings the main window's menus back in line with the user's
// rights rows, changed since start-up.
TEST_P(ReportCatalogueOpening, ReappliesTheUsersRightsToTheMainWindow)
{
    auto user = std::make_unique<suite::UserAccount>(&conn());
    suite::UserInfo info;
    info.EmployeeID = QStringLiteral("E042");
    user->signInAs(info);
    suite::setActiveUser(std::move(user));
    admin::MenuModel &menus = admin::mainMenuModel();
    // The menu starts disabled and the rights row is added only after sign-in, so finding it
    // enabled at the end shows that the opening read the row.
    menus.setEnabled(QStringLiteral("mnuDataEntry"), false);
    conn().execute("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E042', '1', 1)");

    startup::Targets::restoreDefaults();
    QString shown;
    // Queued before the open call, which blocks while the window is modal; the timer fires in that
    // window's event loop, notes its name and closes it so that open can return. With no modal
    // window, the name stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown = w->objectName();
            w->close();
        }
    });
    startup::TargetCall call;
    call.target = QStringLiteral("frmReportList");
    startup::Targets::open(call);
    EXPECT_EQ(shown, "frmReportList");
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("mnuDataEntry")));

    menus.reset();
    shared::session() = shared::Session{};
    // The user was built on this test's connection, so it is dropped while the connection still
    // exists.
    suite::setActiveUser(nullptr);
}

INSTANTIATE_DB_TEST(ReportCatalogueOpening);
