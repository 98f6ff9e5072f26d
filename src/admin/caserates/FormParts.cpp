/*
 * Builds small form pieces: a pair of option buttons that can be set to and read as a Pick, and a
 * captioned frame that lines widgets up.
 */
#include "admin/caserates/FormParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace admin::caserates {

OptionPair OptionPair::make(QWidget *parent, const QString &name, const QString &first, const QString &second)
{
    OptionPair p;
    p.group = new QButtonGroup(parent);
    const QString captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        p.buttons[i] = new QRadioButton(captions[i], parent);
        p.buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // The id equals the index, 0 for the first choice and 1 for the second.
        p.group->addButton(p.buttons[i], i);
    }
    return p;
}

void OptionPair::show(Pick pick) const
{
    // An exclusive group refuses to uncheck its checked button, so without this pause Pick::None
    // could not be shown once a choice was made.
    group->setExclusive(false);
    buttons[0]->setChecked(pick == Pick::First);
    buttons[1]->setChecked(pick == Pick::Second);
    group->setExclusive(true);
}

Pick OptionPair::chosen() const
{
    return buttons[0]->isChecked() ? Pick::First : (buttons[1]->isChecked() ? Pick::Second : Pick::None);
}

QGroupBox *captionedFrame(QWidget *parent, const QString &caption, std::initializer_list<QWidget *> widgets)
{
    auto *frame = new QGroupBox(caption, parent);
    auto *h = new QHBoxLayout(frame);
    h->setContentsMargins(6, 2, 6, 2);
    for (QWidget *w : widgets) {
        // The frame becomes the parent and so deletes the widgets with itself; option buttons stay
        // in their group when moved.
        w->setParent(frame);
        h->addWidget(w);
    }
    return frame;
}

} // namespace admin::caserates
