/*
 * Holds a dialog's controls as a list of plain values and works on them by name. Indexing goes
 * through one search that throws for an unknown name, and the list operations build on it, so a
 * misspelt name fails at once instead of being ignored. The builders start from the frame builder,
 * then overwrite the kind and set what that kind needs.
 */
#include "reports/catalogue/DialogForm.h"

#include <algorithm>
#include <stdexcept>

namespace reports::catalogue {

namespace {
// A template, so that the const and the changeable form share one search. With duplicate names the
// first control added wins.
template <typename Form>
auto &find(Form &form, const QString &name)
{
    for (auto &c : form.controls)
        if (c.name == name)
            return c;
    throw std::out_of_range("The dialog has no control " + name.toStdString() + ".");
}
} // namespace

Control &DialogForm::add(const Control &control)
{
    controls.append(control);
    // The reference points into the vector and may dangle after the next add, so use it at once
    // and do not keep it.
    return controls.last();
}

bool DialogForm::has(const QString &name) const
{
    return std::any_of(controls.begin(), controls.end(), [&](const Control &c) { return c.name == name; });
}

Control &DialogForm::operator[](const QString &name) { return find(*this, name); }
const Control &DialogForm::operator[](const QString &name) const { return find(*this, name); }

void DialogForm::fill(const QString &list, const QStringList &items)
{
    Control &c = (*this)[list];
    c.items = items;
    c.index = -1;
    c.text.clear();
}

void DialogForm::choose(const QString &list, int index)
{
    Control &c = (*this)[list];
    // An index outside the list counts as no choice: with four entries, 4 becomes -1 and the text
    // is emptied, so index and text agree.
    c.index = index >= 0 && index < c.items.size() ? index : -1;
    c.text = c.index >= 0 ? c.items[c.index] : QString();
}

QString DialogForm::position(const QString &list) const { return QString::number((*this)[list].index + 1); }

Control frame(const QString &name, const QString &caption, const QString &inFrame)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::Frame;
    c.caption = caption;
    c.frame = inFrame;
    return c;
}

Control check(const QString &name, const QString &caption, const QString &inFrame)
{
    Control c = frame(name, caption, inFrame);
    c.kind = ControlKind::Check;
    return c;
}

Control option(const QString &name, const QString &caption, const QString &inFrame, bool checked)
{
    Control c = frame(name, caption, inFrame);
    c.kind = ControlKind::Option;
    c.checked = checked;
    return c;
}

Control list(const QString &name, const QString &inFrame, const QString &label, bool editable)
{
    Control c = frame(name, QString(), inFrame);
    c.kind = ControlKind::Combo;
    c.label = label;
    c.editable = editable;
    return c;
}

Control picker(const QString &name, const QString &inFrame, const QString &label, bool latestToday)
{
    Control c = frame(name, QString(), inFrame);
    c.kind = ControlKind::Date;
    c.label = label;
    c.latestToday = latestToday;
    return c;
}

Control box(const QString &name, const QString &inFrame, const QString &label, bool digitsOnly)
{
    Control c = frame(name, QString(), inFrame);
    c.kind = ControlKind::Text;
    c.label = label;
    // Overrides the default, which would make the box read-only.
    c.editable = true;
    c.digitsOnly = digitsOnly;
    return c;
}

Control button(const QString &name, const QString &caption, ButtonRole role, int generateIndex)
{
    Control c = frame(name, caption);
    c.kind = ControlKind::Button;
    c.role = role;
    c.generateIndex = generateIndex;
    return c;
}

} // namespace reports::catalogue
