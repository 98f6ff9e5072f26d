// The one route from the main window to the windows of the other subsystems: the program's own
// main window replaces none of the main commands, Payment Entry logs from the menu and the toolbar
// as the running program does, and every target with an opener opens its window.
#include "claims/printing/Form2Print.h"
#include "platform/ui/Prompt.h"
#include "startup/MainCommands.h"
#include "startup/MainMenuTree.h"
#include "startup/Targets.h"
#include "SampleFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace startup;

namespace {

class TargetRegistryTest : public testing_support::SampleWithReportsTest {
protected:
    void SetUp() override
    {
        SampleWithReportsTest::SetUp();
        Targets::restoreDefaults();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != window_.data())
                w->close();
        Targets::restoreDefaults();
        claims::printing::resetForm2PrintSeams();
        SampleWithReportsTest::TearDown();
    }

    // Runs `open` and answers the windows it shows: each modal window is named and closed as it
    // comes; a window left showing beside the main window afterwards is named and closed too.
    QStringList windowsOpenedBy(const std::function<void()> &open)
    {
        QSet<QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        QStringList seen;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                seen << nameOf(w);
                close(w);
            }
        });
        closer.start();
        open();
        closer.stop();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && w->isWindow()) {
                seen << nameOf(w);
                close(w);
            }
        return seen;
    }
    static QString nameOf(const QWidget *w) { return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(); }
    // Closes a window as Escape does (a dialog without its closing question).
    static void close(QWidget *w)
    {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    }

    // The first claim of a list that passes `wanted`, selected; "" when none.
    QString selectClaim(int tab, const std::function<bool(const QString &)> &wanted)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        window_->LoadLists(tab);
        for (int r = 0; r < window_->listModel(tab)->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(window_->listModel(tab)->index(r, 0));
            const QString claim = window_->selection().tabClaim().trimmed();
            if (!claim.isEmpty() && wanted(claim))
                return claim;
        }
        return {};
    }

    int logRows(const QString &remarks) { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = ?", {remarks}).toInt(); }
};

// Every item of the menus that MainCommands runs reaches MainCommands in the program's own main
// window: no command of the window stands in front of it.
TEST_P(TargetRegistryTest, TheProgramsMainWindowReplacesNoMainCommand)
{
    ASSERT_TRUE(startProgram());
    QStringList shadowed;
    for (const MainMenuItem &m : mainMenuTree()) {
        const QString item = QString::fromLatin1(m.name);
        if (!m.isSeparator() && MainCommands::handles(item) && window_->replacedCommands().contains(item))
            shadowed << item;
    }
    for (const QString &item : window_->replacedCommands())
        if (MainCommands::handles(item))
            shadowed << item;
    EXPECT_TRUE(shadowed.isEmpty()) << shadowed.join(", ").toStdString();
}

// The clerk's Payment Entry from the menu and from toolbar button 7: each writes its log row and
// opens the posted claim's payment list.
TEST_P(TargetRegistryTest, PaymentEntryFromTheMenuAndTheToolbarLogsAndOpensThePaymentList)
{
    ASSERT_TRUE(startProgram());
    const QString claim = selectClaim(ListPosted, [](const QString &id) { return !id.endsWith(QLatin1Char('D')); });
    ASSERT_FALSE(claim.isEmpty());
    QAction *menu = window_->menuItem(QStringLiteral("mnuPaymentEntry"));
    QAction *button = window_->tbButton[frmMedicare::ToolPaymentEntry];
    ASSERT_TRUE(menu->isEnabled());
    ASSERT_TRUE(button->isEnabled());
    ui::ScriptedPrompt prompt;
    const int before = logRows(QStringLiteral("Open Payment Entry"));
    EXPECT_EQ(windowsOpenedBy([&] { menu->trigger(); }), QStringList{"frmPaymentList"});
    EXPECT_EQ(logRows(QStringLiteral("Open Payment Entry")), before + 1);
    EXPECT_EQ(windowsOpenedBy([&] { button->trigger(); }), QStringList{"frmPaymentList"});
    EXPECT_EQ(logRows(QStringLiteral("Open Payment Entry")), before + 2);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(" | ").toStdString();
}

// Each target with an opener shows its window (the transmittal number's input box for the
// electronic claim file), given the properties its commands set.
TEST_P(TargetRegistryTest, EveryRegisteredTargetOpensAWindow)
{
    ASSERT_TRUE(startProgram());
    const QString inPatient = selectClaim(ListComputed, [](const QString &id) { return id.back().isDigit(); });
    const QString outPatient = selectClaim(ListOutPatients, [](const QString &id) { return id.endsWith(QLatin1Char('B')); });
    ASSERT_FALSE(inPatient.isEmpty());
    ASSERT_FALSE(outPatient.isEmpty());
    const QString hospNum = conn().scalar("SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?", {inPatient}).toString();
    using Props = QVector<QPair<QString, QVariant>>;
    const QHash<QString, Props> properties = {
        {"frmView", {{"WhatReport", 1}, {"IdNum", inPatient}}},
        {"frmView2", {{"WhatReport", 3}, {"IdNum", inPatient}}},
        {"frmView3", {{"WhatReport", 18}, {"IdNum", inPatient}}},
        {"frmViewTransmittal", {{"ViewType", "View"}}},
        {"frmPatientAccount", {{"HospNum", hospNum}}},
        {"frmRVS", {{"cmdOk.Visible", false}}},
        {"frmLookUp", {{"strCase", "5"}}},
        {"frmMedComputationOPACR", {{"IdNum", outPatient}}},
        {"frmMedComputationOPNew", {{"IdNum", outPatient}}},
        {"frmMedComputationOP", {{"IdNum", outPatient}}},
        {"PrintForm2", {{"IdNum", inPatient}, {"PrintType", 3}, {"HideDoctor", false}}},
        {"PrintBlankForm", {{"FormType", 1}}},
        {"frmLoadSignatory", {{"TempIDNum", inPatient}, {"UserID", "CLERK01"}, {"ReportType", 1}}},
        {"frmReportFinancial", {{"ReportType", 13}, {"Width", 8115}}},
        {"frmReportOthers", {{"IdNum", inPatient}, {"strtype", 1}, {"ReportType", 29}}},
    };
    QStringList served;
    for (const QString &target : Targets::names()) {
        if (!Targets::available(target))
            continue;
        SCOPED_TRACE(target.toStdString());
        TargetCall call;
        call.target = target;
        call.parent = window_;
        call.properties = properties.value(target, Props{{"IdNum", inPatient}});
        ui::ScriptedPrompt prompt;
        const QStringList windows = windowsOpenedBy([&] { Targets::open(call); });
        QStringList asked;
        for (const ui::Prompt::Request &r : prompt.requests()) {
            EXPECT_NE(r.icon, ui::Prompt::Icon::Critical) << r.text.toStdString();
            EXPECT_FALSE(r.text.endsWith(QStringLiteral("is not available yet."))) << r.text.toStdString();
            if (r.input)
                asked << r.title;
        }
        EXPECT_FALSE(windows.isEmpty() && asked.isEmpty()) << "nothing opened; asked: " << prompt.texts().join(" | ").toStdString();
        served << target;
    }
    for (const char *t : {"frmPaymentList", "frmReason", "frmPettyCash", "frmLookUp", "frmMemberAccount", "frmRVS", "frmView3", "frmMedComputationNew",
                          "frmMedComputationOPNew", "frmMedComputation", "frmMedComputationOP"})
        EXPECT_TRUE(served.contains(QLatin1String(t))) << t;
}

INSTANTIATE_DB_TEST(TargetRegistryTest);

} // namespace
