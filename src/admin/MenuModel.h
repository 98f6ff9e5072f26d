#pragma once
#include "platform/ui/MenuTarget.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace admin {

using MenuTarget = ui::MenuTarget;

// A plain menu model keyed by item name. It starts in the main window's layout: every item of
// the catalogue visible and enabled except "Maternity SOA" and "View E&xam Results" (hidden) and
// "Individual Tagging" (disabled). The main window adopts it by mirroring its actions: it listens
// to `changed` and reads the states by item name.
class MenuModel : public MenuTarget {
public:
    MenuModel();
    bool isVisible(const QString &item) const override;
    void setVisible(const QString &item, bool visible) override;
    bool isEnabled(const QString &item) const override;
    void setEnabled(const QString &item, bool enabled) override;

    // Back to the main window's layout.
    void reset();
    QStringList items() const { return states_.keys(); }

    // Called with the item's name after each change of its state.
    std::function<void(const QString &item)> changed;

private:
    struct State {
        bool visible = true;
        bool enabled = true;
    };
    QHash<QString, State> states_;
};

// The one menu model of the program's main window.
MenuModel &mainMenuModel();

} // namespace admin
