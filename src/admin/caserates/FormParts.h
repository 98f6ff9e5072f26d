#pragma once
#include "admin/caserates/Pick.h"

#include <array>
#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QString;
class QWidget;

namespace admin::caserates {

// A pair of option buttons in one exclusive group that can also show neither chosen.
struct OptionPair {
    std::array<QRadioButton *, 2> buttons{};
    QButtonGroup *group = nullptr;

    // Makes the two buttons ("<name>_0", "<name>_1") under `parent`.
    static OptionPair make(QWidget *parent, const QString &name, const QString &first, const QString &second);
    void show(Pick pick) const;
    Pick chosen() const;
};

// A small captioned frame around one box or option pair, the widgets side by side.
QGroupBox *captionedFrame(QWidget *parent, const QString &caption, std::initializer_list<QWidget *> widgets);

} // namespace admin::caserates
