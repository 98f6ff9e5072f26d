// The computation windows' hidden Edit menu: each key runs its enabled button once.
#include "claims/computation/fees/EditMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using claims::computation::fees::buildEditMenu;

namespace {

// Stands in for a computation window: four real buttons go to buildEditMenu and their clicks are
// counted. The widget comes first because the buttons' initialisers take it as parent.
struct Window {
    QWidget w;
    QPushButton *save = new QPushButton(QStringLiteral("&Save"), &w);
    QPushButton *slashing = new QPushButton(QStringLiteral("Slashing"), &w);
    QPushButton *close = new QPushButton(QStringLiteral("&Close"), &w);
    QPushButton *part34 = new QPushButton(QStringLiteral("&Part 3 and 4"), &w);
    // Keyed by caption, ampersand included; a button never clicked has no entry, so comparing
    // whole maps also catches unwanted clicks.
    QMap<QString, int> clicks;
    QMenu *menu = nullptr;

    explicit Window(bool inPatient)
    {
        auto *l = new QVBoxLayout(&w);
        for (QPushButton *b : {save, slashing, close, part34}) {
            l->addWidget(b);
            QObject::connect(b, &QPushButton::clicked, [this, b] { ++clicks[b->text()]; });
        }
        menu = buildEditMenu(&w, inPatient, {save, slashing, close, part34});
        // Qt matches a window's shortcuts only while that window is active, so it is shown and
        // activated before keys are sent.
        w.show();
        QApplication::setActiveWindow(&w);
        w.setFocus();
    }
    // One string per action in menu order, such as "mnuSave Save F2", so one comparison covers
    // order, name, text and key.
    QStringList captions() const
    {
        QStringList out;
        for (QAction *a : menu->actions())
            out << a->objectName() + QLatin1Char(' ') + a->text() + QLatin1Char(' ') + a->shortcut().toString();
        return out;
    }
};

TEST(EditMenu, EachKeyRunsItsEnabledButtonOnce)
{
    Window in(true);
    EXPECT_EQ(in.menu->objectName(), "mnuEdit");
    EXPECT_EQ(in.captions(), (QStringList{"mnuSave Save F2", "mnuSlashing Slashing F4", "mnuExit Exit F3", "mnuPart34 Part 3 And 4 F1"}));
    // Disabled after the menu is built, so F4 must respect the button's state at the key press:
    // Slashing gets no entry below.
    in.slashing->setEnabled(false);
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F3, Qt::Key_F1})
        QTest::keyClick(&in.w, k);
    EXPECT_EQ(in.clicks, (QMap<QString, int>{{"&Save", 1}, {"&Close", 1}, {"&Part 3 and 4", 1}}));

    Window out(false);
    // Out-patient, Part 3 and 4 precedes Exit and its "and" is lower case.
    EXPECT_EQ(out.captions(), (QStringList{"mnuSave Save F2", "mnuSlashing Slashing F4", "mnuPart34 Part 3 and 4 F1", "mnuExit Exit F3"}));
    QTest::keyClick(&out.w, Qt::Key_F4);
    EXPECT_EQ(out.clicks, (QMap<QString, int>{{"Slashing", 1}}));
}

} // namespace
