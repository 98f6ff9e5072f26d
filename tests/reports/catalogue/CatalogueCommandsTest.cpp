// The report catalogue: its menu tree, its window and the command of every item, walked through
// the window's own menu items with the catalogue's windows recorded.
#include "CatalogueFixture.h"

#include "reports/catalogue/CatalogueCommands.h"
#include "reports/catalogue/ReportListTree.h"
#include "reports/catalogue/frmReportList.h"
#include "shared/HospitalSettings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>

using namespace catalogue_test;

namespace {

// Whether a clerk can reach the item: it and every menu above it are visible.
bool reachable(const frmReportList &w, const QString &item)
{
    // Climbs from the item to its parents and ends when a parent's name finds no item, which is
    // past the top menu. One hidden menu on the way is enough to make the item unreachable, even
    // if the item itself is visible. A name that is not in the tree never enters the loop and
    // gives true, so pass names taken from the tree.
    for (const ReportListItem *i = findReportListItem(item); i; i = findReportListItem(QLatin1String(i->parent)))
        if (!w.action(QLatin1String(i->name))->isVisible())
            return false;
    return true;
}

// Items that have a command but cannot be reached, because they or a menu above them are hidden.
// They make the difference between the two counts below: 126 commands less these 10 leave 116.
const QStringList kHiddenCommands = {"mnuARMTYORIG", "mnuACaseRate", "mnuADirectFiler", "mnuAZBenefit", "mnuAER", "mnuAHemo",
                                     "mnuPxAdmissionRegistry", "mnuPxAdmissionRegistryOut", "mnuCEWSPatientList", "mnuDeptReceivable"};

} // namespace

// Pins the size of the tree, so a new or removed item means new numbers here, and a change in what
// is reachable also means a new total of clickable items in the window test at the end.
TEST(ReportCatalogueTree, CountsOfItemsCommandsAndReachableCommands)
{
    EXPECT_EQ(reportListTree().size(), 218);
    const QStringList commands = catalogueCommandItems();
    EXPECT_EQ(commands.size(), 126);
    QStringList leavesWithCommand;
    // A leaf counts as a command item when it opens no submenu, is not marked as having no command
    // and is not a separator, whose caption is "-".
    for (const ReportListItem &i : reportListTree())
        if (!hasSubmenu(QLatin1String(i.name)) && !i.noCommand() && QLatin1String(i.caption) != QLatin1String("-"))
            leavesWithCommand << QLatin1String(i.name);
    EXPECT_EQ(leavesWithCommand, commands); // one row per leaf, in menu order
    const QStringList reachableItems = reachableCommands();
    EXPECT_EQ(reachableItems.size(), 116);
    for (const QString &hidden : kHiddenCommands) {
        // Checked in both lists, because a misspelled name would also be absent from the reachable
        // ones and pass the second check by itself.
        EXPECT_TRUE(commands.contains(hidden)) << hidden.toStdString();
        EXPECT_FALSE(reachableItems.contains(hidden)) << hidden.toStdString();
    }
    // Items without a command give an empty target instead of failing. They are the 3 items that
    // the window test adds to the 116 commands.
    for (const char *none : {"mnuSummaryofPhilhealthPaymentReport", "mnuProcessPerformance1", "mnuProcessPerformance_New"})
        EXPECT_TRUE(catalogueCommand(none, {}).target.isEmpty()) << none;
}

// Each row is an item, a site and the exact target and settings expected there. The same item can
// change its window as well as its code: mnuPS opens frmReport with 12 at TWQ, but frmReportOthers
// with 5 in the row without a site. ReportType is a number for some windows and text for others,
// so keep the quotes of "1" or "G" as they are.
TEST(ReportCatalogueTree, SiteAlternativesAndTheSecondWindowsCode)
{
    const struct {
        const char *item, *site, *target;
        Settings settings;
    } cases[] = {
        {"mnuPaymentSummaryPHIC", "VLQ", "frmReportOthersNew", {{"ReportType", 7}}},
        {"mnuPaymentSummaryPHIC", "vlq", "frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}}}, // codes compare exactly
        {"mnuPS", "TWQ", "frmReport", {{"ReportType", 12}}},
        {"mnuPS", "", "frmReportOthers", {{"ReportType", 5}}},
        {"mnuNewPHICAdm", "TWQ", "frmReportLogTWQ", {{"ReportType", 1}}},
        {"mnuNewPHICAdm", "QAH", "frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}}},
        {"mnuLabLogbook", "TWQ", "frmReportLogTWQ", {{"ReportType", 2}}},
        {"mnuUnpaid", "QAH", "frmReportWPatienttype", {{"ReportType", "1"}, {"isUpdated", false}}},
        {"mnuUnpaid", "TWQ", "frmReport", {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}}},
        {"mnuOverPaidClaims", "QAH", "frmReportWPatienttype", {{"ReportType", "4"}, {"isUpdated", false}}},
        {"mnu_ExpringPHICDoctors", "", "frmView2", {{"WhatReport", 39}}},
        {"mnuPaymentRegister", "", "frmORList", {{"DescriptionType", 29}, {"ReportType", 2}}},
        {"mnuPaymentSumByOR", "", "frmOREntry", {{"ReportType", 1}}},
        {"mnuMedicPaymentByPxCompanyOverpaid", "", "frmMedPaymentByPatient", {{"ReportType", "8"}, {"FromReport", false}}},
        {"mnuGenerateQO", "", "frmGenerateQO", {}},
        {"mnuUnprintedClaimOut", "", "frmReportOthers", {{"ReportType", 15}}},
        {"mnuUnprintedClaimIN", "", "frmReportOthers", {{"ReportType", 16}}},
        {"mnuEDLogs", "", "frmReportDate", {{"ReportType", "G"}}},
        {"mnuPHICVoucherDetailed", "", "frmReportLogTWQ", {{"ReportType", 5}, {"Height", 2370}}},
    };
    for (const auto &c : cases) {
        const CatalogueCommand command = catalogueCommand(c.item, c.site);
        EXPECT_EQ(command.target, c.target) << c.item << " at " << c.site;
        EXPECT_EQ(command.settings, c.settings) << c.item << " at " << c.site;
    }
}

// Applies the settings of each command to a real dialog, so a misspelled setting name, or one the
// target lacks, shows up here and not when a clerk opens the item.
TEST(ReportCatalogueTree, EveryCommandsSettingsAreOnesItsTargetHas)
{
    // Targets that are not made by createReportDialog here, so their settings are left out of this
    // check.
    const QSet<QString> windows = {"frmORList", "frmOREntry", "frmMedPaymentByPatient", "frmGenerateQO", "frmView2"};
    for (const QString &item : catalogueCommandItems()) {
        // A command can choose another target by site, so each item is tried without a site and at
        // the three sites whose alternatives the table above covers.
        for (const QString &site : {QString(), QStringLiteral("QAH"), QStringLiteral("TWQ"), QStringLiteral("VLQ")}) {
            const CatalogueCommand command = catalogueCommand(item, site);
            if (windows.contains(command.target))
                continue;
            // A new dialog for each item and site, so that settings of an earlier command cannot
            // hide a failure.
            std::unique_ptr<ReportDialog> d = createReportDialog(command.target);
            ASSERT_TRUE(d) << item.toStdString() << " opens " << command.target.toStdString();
            for (const auto &[name, value] : command.settings) {
                // Settings come in two kinds: those that act on the dialog's controls and those
                // that are the dialog's own properties. Each kind has its own setter, and sending
                // one to the wrong setter would test nothing useful.
                if (ReportDialog::isControlSetting(name)) {
                    EXPECT_NO_THROW(d->applyControlSetting(name, value)) << item.toStdString() << " " << name.toStdString();
                } else {
                    EXPECT_NO_THROW(d->setProperty(name, value)) << item.toStdString() << " " << name.toStdString();
                }
            }
        }
    }
}

// Opening a dialog runs its load step and then applies the command's control settings, so where
// both touch the same control the command's value must be the one that stays.
TEST(ReportCatalogueTree, ControlSettingsWinOverTheLoadStep)
{
    DialogContext c = testContext();
    c.showDescription = true;
    // Gives the same description for any key, so the last check shows that a description was
    // fetched and displayed, not that the right key was used.
    c.description = [](const QString &) { return std::optional<shared::ReportDescription>({QStringLiteral("A report"), QStringLiteral("Its name")}); };
    const auto open = [&](const char *item) { return prepareReportDialog(catalogueCommand(item, {}).target, catalogueCommand(item, {}).settings, c); };

    auto receivables = open("mnuDocReceivable");
    EXPECT_EQ(receivables->form.caption, "Doctors Receivables"); // the load step set "Doctors Report" first
    EXPECT_TRUE(receivables->flag("IsReceivable"));
    // The three are joined by "and" under EXPECT_TRUE, so all must be visible. The EXPECT_FALSE
    // checks join theirs by "or", so there a single control left on is enough to fail.
    EXPECT_TRUE(receivables->form["frmPatientType"].visible && receivables->form["frmMemberType"].visible && receivables->form["chkPerDoctor"].visible);
    EXPECT_FALSE(receivables->form["txtDoctorID"].enabled || receivables->form["cmdDoctor"].enabled);
    // The doctor's patient list after it starts from the dialog's defaults.
    auto patients = open("mnuDocPatientWithPhicPerDoc");
    EXPECT_FALSE(patients->flag("IsReceivable"));
    EXPECT_FALSE(patients->form["frmPatientType"].visible || patients->form["chkPerDoctor"].visible);
    EXPECT_EQ(patients->form.caption, "Doctors Report");

    // Denied and returned claims treat the same check box differently: it is enabled for the
    // denied ones and not shown for the returned ones.
    auto denied = open("mnuDenied");
    EXPECT_EQ(denied->form.caption, "DENIED CLAIMS");
    EXPECT_TRUE(denied->form["chkViewAll"].enabled);
    auto returned = open("mnuRTH");
    EXPECT_EQ(returned->form.caption, "RETURNED TO HOSPITAL CLAIMS");
    EXPECT_FALSE(returned->form["chkViewAll"].visible || returned->form["Frame1"].visible);

    for (const char *item : {"mnuMonitoringPHICProcessClaims", "mnuMonitoringPHICReceivClaims"}) {
        auto monitoring = open(item);
        EXPECT_EQ(monitoring->form.caption, "Operations");
        EXPECT_FALSE(monitoring->form["Frame1"].visible) << item;
        EXPECT_FALSE(monitoring->form["frmDescription"].visible) << item; // 2685 twips: no room for the description
    }
    auto remittance = open("mnuPHICVoucherDetailed");
    EXPECT_EQ(remittance->form.caption, "Medicare Logbook");
    EXPECT_FALSE(remittance->form["fraStarting"].visible);
    // The description of the key the command gives.
    EXPECT_EQ(open("mnuUnderPaid")->form["txtDescription"].text, "A report");
}

// Counts the load step through the function given to the window, which must run once for each
// window built. The first window lives in its own block and is gone before the second is opened,
// so the changes made to its menus can be shown not to carry over.
TEST(ReportCatalogueWindow, BannerMenusAndTheLoadStepAtEachOpening)
{
    int loads = 0;
    {
        frmReportList w([&](ReportListMenu &) { ++loads; });
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(w.windowTitle(), "Reports And Logbooks");
        EXPECT_EQ(w.Label4->text(), "REPORTS &");
        EXPECT_EQ(w.Label2->text(), "PHILHEALTH");
        EXPECT_EQ(w.Label7->text(), "LOGBOOKS");
        EXPECT_EQ(w.Label4->font().family(), "Georgia");
        EXPECT_EQ(w.action("mnuReports")->text(), "Reports");
        EXPECT_EQ(w.action("mnuLogBooks")->text(), "&Logbooks");
        EXPECT_TRUE(w.action("mnusep17")->isSeparator());
        // Compares each action with the flags of its item in the tree. The enabled state is also
        // read through menus(), which keeps it apart from visibility.
        for (const ReportListItem &i : reportListTree()) {
            EXPECT_EQ(w.action(i.name)->isVisible(), !i.hidden()) << i.name;
            EXPECT_EQ(w.menus().isEnabled(i.name), !i.disabled()) << i.name;
            if (!i.hidden()) { // a hidden action reads disabled whatever its state
                EXPECT_EQ(w.action(i.name)->isEnabled(), !i.disabled()) << i.name;
            }
        }
        // The menus follow the named items the rights code acts on.
        w.menus().setVisible("mnuRTH", false);
        EXPECT_FALSE(w.action("mnuRTH")->isVisible());
        w.menus().setEnabled("mnuDenied", false);
        EXPECT_FALSE(w.action("mnuDenied")->isEnabled());
        // An unknown name reads as not visible and does not fail.
        EXPECT_FALSE(w.menus().isVisible("mnuNoSuchItem"));
    }
    // The second opening brings the count from 1 to 2.
    frmReportList again([&](ReportListMenu &) { ++loads; });
    EXPECT_EQ(loads, 2);
    // a title and the close box only: without the customize hint the window manager adds its own
    // minimize and maximize buttons
    const Qt::WindowFlags flags = again.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape); // no keys of its own: only the close box closes it
    EXPECT_TRUE(again.isVisible());
    again.close();
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(again.action("mnuRTH")->isVisible()); // each opening starts from the design
}

// Clicks through the real menu actions while a recorder notes what the catalogue is asked to open,
// then compares the call with what catalogueCommand gives for the same item and site. This ties
// the menu wiring to the command table tested above.
TEST(ReportCatalogueWindow, EveryReachableItemOpensItsTargetWithItsSettings)
{
    shared::hospital() = shared::HospitalSettings{};
    for (const QString &site : {QString(), QStringLiteral("QAH")}) {
        // Set before the clicks, because the expected command is the one for this site.
        shared::hospital().ClientName = site;
        frmReportList w;
        // Must be alive for all the clicks below; its destructor removes the recorder again.
        RecordingTargets windows;
        QStringList clickable;
        for (const ReportListItem &i : reportListTree()) {
            const QString name = QLatin1String(i.name);
            // Submenus and separators open nothing, and an item under a hidden menu cannot be
            // clicked by a clerk, so none of them is triggered.
            if (hasSubmenu(name) || w.action(name)->isSeparator() || !reachable(w, name))
                continue;
            clickable << name;
            // Emptied before each click, so the size afterwards counts the windows of this item
            // alone.
            windows.calls.clear();
            w.action(name)->trigger();
            if (i.noCommand()) {
                EXPECT_TRUE(windows.calls.isEmpty()) << i.name; // a click that does nothing
                continue;
            }
            // An assertion that stops the test, because the checks after it read the first call.
            ASSERT_EQ(windows.calls.size(), 1) << i.name;
            const CatalogueCommand expected = catalogueCommand(name, site);
            EXPECT_EQ(windows.calls[0].target, expected.target) << i.name;
            EXPECT_EQ(windows.calls[0].settings, expected.settings) << i.name;
            // The catalogue window passes itself as the parent of what it opens.
            EXPECT_EQ(windows.calls[0].parent, &w);
        }
        // The total is the same for both sites: the site changes what an item opens, not whether
        // it can be reached.
        EXPECT_EQ(clickable.size(), 119) << "116 commands and 3 items without one";
        for (const QString &hidden : kHiddenCommands)
            EXPECT_FALSE(reachable(w, hidden)) << hidden.toStdString();
    }
    // The settings are shared by the process, so the last site is cleared for the tests that
    // follow.
    shared::hospital() = shared::HospitalSettings{};
}
