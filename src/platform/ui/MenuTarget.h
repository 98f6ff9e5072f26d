#pragma once
#include <QString>

namespace ui {

// Menu items as the rights code sees them: each item, by its name ("mnuDataEntry"), is visible
// or hidden and enabled or disabled. The main window's menu model and the report catalogue's
// menu implement it; the rights loaders act on it without knowing which window they govern.
class MenuTarget {
public:
    virtual ~MenuTarget() = default;
    virtual bool isVisible(const QString &item) const = 0;
    virtual void setVisible(const QString &item, bool visible) = 0;
    virtual bool isEnabled(const QString &item) const = 0;
    virtual void setEnabled(const QString &item, bool enabled) = 0;
};

} // namespace ui
