#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace reports::catalogue {

// The controls of a report parameter dialog as plain values, so that the dialog's logic runs and
// is tested without widgets; the dialog's window shows them and writes the clerk's input back.
enum class ControlKind { Frame, Check, Option, Combo, Date, Text, Button };

// What a button does: runs the dialog's Generate (with its index), closes the dialog, or goes to
// the dialog's click handler.
enum class ButtonRole { Other, Generate, Close };

struct Control {
    QString name;        // the control's name (objectName); arrays as "cmdGenerate_1"
    ControlKind kind = ControlKind::Text;
    QString caption;     // frame, check box, option and button captions; a picker's name when it has no label
    QString frame;       // the frame that holds it; empty: the window itself
    QString label;       // the label in front of a picker, box or list
    bool visible = true;
    bool enabled = true;
    bool checked = false;     // check boxes and options
    QStringList items;        // lists
    int index = -1;           // the chosen entry of a list; -1 none
    QString text;             // the text of a list (typed or chosen) or a box
    bool editable = false;    // lists: typing allowed; boxes: false means read-only
    bool digitsOnly = false;  // boxes: only digits, Backspace and Enter pass
    QDate date;               // pickers
    QDate maximum;            // pickers: the latest date accepted; invalid: none
    bool latestToday = false; // pickers: the load makes today the latest date
    QString format = QStringLiteral("MM/dd/yyyy"); // pickers
    ButtonRole role = ButtonRole::Other;
    int generateIndex = 0;    // Generate buttons of an array
    bool isDefault = false;   // Enter presses it
};

class DialogForm {
public:
    QString caption;
    QString focus; // a control that a handler asked to receive the focus; the window takes it
    // The window previews its controls' keys, so Escape closes it from any control; without the
    // preview Escape closes it only while no control holds the focus.
    bool keyPreview = true;
    QVector<Control> controls;

    Control &add(const Control &control);
    bool has(const QString &name) const;
    // The control of that name; throws std::out_of_range for a name the dialog does not have.
    Control &operator[](const QString &name);
    const Control &operator[](const QString &name) const;

    // List helpers: fill (nothing chosen), choose an entry (its text becomes the list's text).
    void fill(const QString &list, const QStringList &items);
    void choose(const QString &list, int index);
    // The chosen entry's position counted from 1, as text; "0" when no entry is chosen.
    QString position(const QString &list) const;
};

// Builders of the controls the dialogs share.
Control frame(const QString &name, const QString &caption, const QString &inFrame = {});
Control check(const QString &name, const QString &caption, const QString &inFrame = {});
Control option(const QString &name, const QString &caption, const QString &inFrame, bool checked = false);
Control list(const QString &name, const QString &inFrame, const QString &label = {}, bool editable = false);
Control picker(const QString &name, const QString &inFrame, const QString &label, bool latestToday = true);
Control box(const QString &name, const QString &inFrame, const QString &label = {}, bool digitsOnly = false);
Control button(const QString &name, const QString &caption, ButtonRole role = ButtonRole::Other, int generateIndex = 0);

} // namespace reports::catalogue
