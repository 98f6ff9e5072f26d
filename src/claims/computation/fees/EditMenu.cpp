/*
 * Builds a menu whose entries hold no command logic: buildEditMenu calls item once per entry, and
 * each entry's action forwards to an existing push button.
 */
#include "claims/computation/fees/EditMenu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace claims::computation::fees {

namespace {
QAction *item(QMenu *menu, QWidget *window, const char *name, const QString &caption, Qt::Key key, QPushButton *button)
{
    auto *a = new QAction(caption, menu);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    // The lambda keeps a plain pointer, so the button must outlive the action; a null one leaves
    // an entry that does nothing. Enabled is tested at trigger time, so later changes to the
    // button count.
    QObject::connect(a, &QAction::triggered, window, [button] {
        if (button && button->isEnabled())
            button->click();
    });
    menu->addAction(a);
    window->addAction(a);
    return a;
}
} // namespace

QMenu *buildEditMenu(QWidget *window, bool inPatient, const EditMenuButtons &b)
{
    auto *menu = new QMenu(QStringLiteral("Edit"), window);
    menu->setObjectName(QStringLiteral("mnuEdit"));
    item(menu, window, "mnuSave", QStringLiteral("Save"), Qt::Key_F2, b.save);
    item(menu, window, "mnuSlashing", QStringLiteral("Slashing"), Qt::Key_F4, b.slashing);
    // Entries appear in call order; both branches bind the same keys, but the Part 3 caption
    // differs in the case of "and".
    if (inPatient) {
        item(menu, window, "mnuExit", QStringLiteral("Exit"), Qt::Key_F3, b.exit);
        item(menu, window, "mnuPart34", QStringLiteral("Part 3 And 4"), Qt::Key_F1, b.part34);
    } else {
        item(menu, window, "mnuPart34", QStringLiteral("Part 3 and 4"), Qt::Key_F1, b.part34);
        item(menu, window, "mnuExit", QStringLiteral("Exit"), Qt::Key_F3, b.exit);
    }
    return menu;
}

} // namespace claims::computation::fees
