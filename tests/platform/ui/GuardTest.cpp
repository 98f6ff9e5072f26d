#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small window with a button and a menu command whose handlers fail on demand.
class Window : public QDialog {
public:
    Window()
    {
        setObjectName(QStringLiteral("frmTest"));
        auto *layout = new QVBoxLayout(this);
        cmdSave = new QPushButton(QStringLiteral("&Save"), this);
        cmdSave->setObjectName(QStringLiteral("cmdSave"));
        layout->addWidget(cmdSave);
        lblStatus = new QLabel(this);
        layout->addWidget(lblStatus);
        menu = new QMenu(this);
        mnuRefresh = menu->addAction(QStringLiteral("&Refresh"));
        mnuRefresh->setObjectName(QStringLiteral("mnuRefresh"));
    }
    void save(bool checked)
    {
        lastChecked = checked;
        ++saves;
        if (fail)
            throw db::Error(QStringLiteral("relation \"tbmedpatient\" does not exist"));
    }

    QPushButton *cmdSave = nullptr;
    QLabel *lblStatus = nullptr;
    QMenu *menu = nullptr;
    QAction *mnuRefresh = nullptr;
    bool fail = true;
    bool lastChecked = true;
    int saves = 0;
};

} // namespace

// A failing button handler: the clerk reads which button failed and the server's message, the
// hourglass is down, the progress text cleared, and the next click runs the handler again.
TEST(Guard, FailingButtonIsReportedAndTheWindowStaysUsable)
{
    ui::ScriptedPrompt prompt;
    Window w;
    ui::onHandlerError(w.lblStatus, [&w] { w.lblStatus->clear(); });
    ui::connect(w.cmdSave, &QPushButton::clicked, &w, &Window::save);
    w.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w.lblStatus->setText(QStringLiteral("Gathering Data..."));
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "\"Save\" (frmTest.cmdSave) could not be completed.\n\nrelation \"tbmedpatient\" does not exist");
    EXPECT_EQ(prompt.requests()[0].title, "Error");
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Critical);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.lblStatus->text(), "");
    EXPECT_FALSE(w.lastChecked); // the slot got the signal's argument

    w.fail = false;
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    EXPECT_EQ(w.saves, 2);
    EXPECT_EQ(prompt.requests().size(), 1);
}

// A menu command whose handler is a function object: any exception, not only a database error.
TEST(Guard, FailingMenuCommandNamesTheCommand)
{
    ui::ScriptedPrompt prompt;
    Window w;
    ui::connect(w.mnuRefresh, &QAction::triggered, &w, [] { throw std::runtime_error("list too long"); });
    w.mnuRefresh->trigger();
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "\"Refresh\" (frmTest.mnuRefresh) could not be completed.\n\nlist too long");
}

// Arguments pass through as the signal gives them, references included.
TEST(Guard, SlotsTakeTheSignalsArgumentsAsQtGivesThem)
{
    QObject owner;
    int seen = 0;
    QString text;
    auto guarded = ui::detail::GuardedSlot<std::function<void(int &, const QString &)>, std::tuple<int &, const QString &>>{
        [&](int &v, const QString &t) {
            v = 42;
            text = t;
            ++seen;
        },
        &owner, &owner};
    int value = 1;
    guarded(value, QStringLiteral("x"));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(text, "x");
    auto fewer = ui::detail::GuardedSlot<std::function<void()>, std::tuple<int &, const QString &>>{[&] { ++seen; }, &owner, &owner};
    fewer(value, text);
    EXPECT_EQ(seen, 2);
}

// What no guard wrapped still stops at the application object: an ordinary connection whose
// slot throws, reached through a real click.
TEST(Guard, ApplicationCatchesWhatNoGuardWrapped)
{
    ui::ScriptedPrompt prompt;
    Window w;
    int clicks = 0;
    QObject::connect(w.cmdSave, &QPushButton::clicked, &w, [&clicks] {
        if (++clicks == 1)
            throw db::Error(QStringLiteral("server gone"));
    });
    w.show();
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.requests()[0].text.startsWith("\"Save\" (frmTest.cmdSave) could not be completed.")) << prompt.requests()[0].text.toStdString();
    EXPECT_TRUE(prompt.requests()[0].text.endsWith("server gone"));
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(prompt.requests().size(), 1);
}

TEST(Guard, GuardRunsAndReportsPlainCalls)
{
    ui::ScriptedPrompt prompt;
    int runs = 0;
    EXPECT_TRUE(ui::guard(QStringLiteral("Loading the list"), [&] { ++runs; }));
    EXPECT_FALSE(ui::guard(QStringLiteral("Loading the list"), [] { throw 7; }));
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text, "Loading the list could not be completed.\n\nAn unexpected error occurred.");
}
