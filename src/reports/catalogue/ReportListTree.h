#pragma once
#include "platform/ui/MenuTarget.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace reports::catalogue {

// The menu tree of the report catalogue "Reports And Logbooks": 218 items in menu order, each
// with its name, caption ("&" marks the access key, "-" is a separator), the item whose submenu
// holds it (empty: a menu of the menu bar) and its design marks, which nothing changes at run time.
struct ReportListItem {
    enum Mark { Hidden = 1, Disabled = 2, NoCommand = 4 };
    const char *name;
    const char *caption;
    const char *parent;
    int marks;

    bool hidden() const { return marks & Hidden; }
    bool disabled() const { return marks & Disabled; }
    bool noCommand() const { return marks & NoCommand; }
};

const QVector<ReportListItem> &reportListTree();
const ReportListItem *findReportListItem(const QString &name);
// Whether the item holds further items.
bool hasSubmenu(const QString &name);
// The leaves a clerk can click: visible, under visible items only, with a command.
QStringList reachableCommands();

// The catalogue's items as named menu items, starting in their design state: what the rights
// code acts on when it governs the catalogue (MenuTarget). The window mirrors it: it listens to
// `changed` and reads the states by item name. An unknown name reads hidden and disabled.
class ReportListMenu : public ui::MenuTarget {
public:
    ReportListMenu();
    bool isVisible(const QString &item) const override;
    void setVisible(const QString &item, bool visible) override;
    bool isEnabled(const QString &item) const override;
    void setEnabled(const QString &item, bool enabled) override;

    std::function<void(const QString &item)> changed;

private:
    struct State {
        bool visible = true;
        bool enabled = true;
    };
    QHash<QString, State> states_;
};

} // namespace reports::catalogue
