/*
 * Keeps the state of a report parameter dialog and carries out the steps the dialogs share. A
 * subclass constructor declares properties and adds controls; the opener's property values follow,
 * then load() fills in the context's lists, dates and description and ends with the subclass's
 * loadOwn(). Control settings belong after load(), which would otherwise overwrite what they hide
 * or caption. At Generate, the subclass reads the form back through helpers such as day(),
 * viewAll() and typedCount(). An empty memberFrame_ marks a dialog without member types, and
 * load() and clicked() test it before touching that frame.
 */
#include "reports/catalogue/ReportDialog.h"

#include "platform/ui/Prompt.h"

#include <algorithm>
#include <stdexcept>

namespace reports::catalogue {

ReportDialog::ReportDialog(QString name, QString caption) : name_(std::move(name))
{
    form.caption = std::move(caption);
    // A number by default; a subclass that declares the same name as text changes what
    // setProperty() will accept.
    declare(QStringLiteral("ReportType"), 0);
    declare(QStringLiteral("DescriptionType"), 0);
}

ReportDialog::~ReportDialog() = default;

// A second declaration of a name replaces both its value and its type, so a subclass can override
// the base's choice.
void ReportDialog::declare(const QString &name, const QVariant &defaultValue) { properties_.insert(name, defaultValue); }

void ReportDialog::setProperty(const QString &name, const QVariant &value)
{
    const auto it = properties_.find(name);
    // Only declared names are taken, so a misspelt one from an opener raises an error instead of
    // being lost.
    if (it == properties_.end())
        throw std::invalid_argument(name_.toStdString() + " has no property " + name.toStdString() + ".");
    // Conversion works on a copy, since a failed QVariant conversion clears the variant. A refused
    // value therefore leaves the property as it was, while "12" given to a numeric property is
    // stored as the number 12.
    QVariant v = value;
    // The property keeps its declared type: a number set as text, a text set as a number.
    if (v.metaType() != it->metaType() && !v.convert(it->metaType()))
        throw std::invalid_argument(name_.toStdString() + "." + name.toStdString() + " cannot take " + value.toString().toStdString() + ".");
    *it = v;
}

// Does not throw for an undeclared name: the invalid QVariant reads as 0, an empty text or false
// through number(), text() and flag().
QVariant ReportDialog::property(const QString &name) const { return properties_.value(name); }

bool ReportDialog::isControlSetting(const QString &setting)
{
    // A dot marks the "<control>.<setting>" form; whether the control exists is checked only when
    // the setting is applied.
    return setting == QLatin1String("Caption") || setting == QLatin1String("Height") || setting == QLatin1String("Width") || setting.contains(QLatin1Char('.'));
}

void ReportDialog::applyControlSetting(const QString &setting, const QVariant &value)
{
    // Height can hide the description but never show it. With a tall height of 3165, a setting of
    // 1905 hides the frame, and 3165 or more leaves it as load() set it.
    if (setting == QLatin1String("Caption")) {
        form.caption = value.toString();
    } else if (setting == QLatin1String("Height")) {
        // A height below the one that shows the description leaves the description out of view.
        if (form.has(QStringLiteral("frmDescription")) && value.toInt() < tall_)
            form[QStringLiteral("frmDescription")].visible = false;
    } else if (setting == QLatin1String("Width")) {
        // The window always shows all its frames.
    } else {
        // Splits at the first dot: "cmbType.Enabled" gives "cmbType" and "Enabled". Further dots
        // stay in the second part, which is then refused.
        const QString control = setting.section(QLatin1Char('.'), 0, 0), what = setting.section(QLatin1Char('.'), 1);
        if (!form.has(control))
            throw std::invalid_argument(name_.toStdString() + " has no control " + control.toStdString() + ".");
        if (what == QLatin1String("Visible"))
            form[control].visible = value.toBool();
        else if (what == QLatin1String("Enabled"))
            form[control].enabled = value.toBool();
        else
            throw std::invalid_argument("A setting of " + what.toStdString() + " is not one a caller makes.");
    }
}

void ReportDialog::load(const DialogContext &context)
{
    // Stored first, because showDescription() and the subclass's loadOwn() read the context from
    // the member.
    context_ = context;
    showDescription();
    // Only a dialog that called addMemberTypes() has cmbType to fill.
    if (!memberFrame_.isEmpty()) {
        form.fill(QStringLiteral("cmbType"), context.memberTypes);
        form.choose(QStringLiteral("cmbType"), 0);
    }
    for (Control &c : form.controls)
        if (c.kind == ControlKind::Date) {
            // A picker without latestToday gets a null date as its maximum; either kind starts on
            // the context's today.
            c.maximum = c.latestToday ? context.today : QDate();
            c.date = context.today;
        }
    // Runs last so that a dialog can change the captions, choices and visibility set above.
    loadOwn();
}

void ReportDialog::showDescription()
{
    // A dialog that never called addDescription() has no such frame.
    if (!form.has(QStringLiteral("frmDescription")))
        return;
    Control &frame = form[QStringLiteral("frmDescription")];
    frame.visible = context_.showDescription;
    // Without a look-up function the frame stays visible with the caption and text it already has.
    if (!frame.visible || !context_.description)
        return;
    // The description in the box, the report's name as the frame's caption; each read whole, so a
    // hyphen in either ("in-patients") splits nothing.
    const auto answer = context_.description(QString::number(number(QStringLiteral("DescriptionType"))));
    if (!answer) {
        frame.visible = false; // no description of this report: nothing to show
        return;
    }
    form[QStringLiteral("txtDescription")].text = answer->description;
    frame.caption = answer->name;
}

void ReportDialog::clicked(const QString &control)
{
    // "View All Member Type" puts the member-type frame out of use while it is ticked.
    if (control == QLatin1String("chkViewAll") && !memberFrame_.isEmpty())
        form[memberFrame_].enabled = !viewAll();
}

// Empty by default, so a dialog overrides these two only if it reacts to them.
void ReportDialog::changed(const QString &) {}
void ReportDialog::entered(const QString &) {}

void ReportDialog::addDescription(int tall, int compact)
{
    // Besides being a window height, this is the limit below which applyControlSetting() hides the
    // description.
    tall_ = tall;
    compact_ = compact;
    form.add(frame(QStringLiteral("frmDescription"), QStringLiteral("Report Name")));
    Control text = box(QStringLiteral("txtDescription"), QStringLiteral("frmDescription"));
    text.editable = false;
    form.add(text);
}

void ReportDialog::addMemberTypes(bool editable, bool withViewAll, const QString &frameName, const QString &frameCaption)
{
    memberFrame_ = frameName;
    // A dialog may have added the frame already; it is then reused and frameCaption has no effect.
    if (!form.has(frameName))
        form.add(frame(frameName, frameCaption));
    form.add(list(QStringLiteral("cmbType"), frameName, QString(), editable));
    if (withViewAll)
        form.add(check(QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type")));
}

void ReportDialog::addPeriod(const QString &caption, const QString &from, const QString &to)
{
    form.add(frame(QStringLiteral("Period"), caption));
    form.add(picker(QStringLiteral("dpStart"), QStringLiteral("Period"), from));
    form.add(picker(QStringLiteral("dpEnd"), QStringLiteral("Period"), to));
}

void ReportDialog::addGenerate(const QString &name, const QString &caption, int index)
{
    form.add(button(name, caption, ButtonRole::Generate, index));
}

void ReportDialog::addClose(const QString &caption) { form.add(button(QStringLiteral("cmdClose"), caption, ButtonRole::Close)); }

// The check for the box comes first, so dialogs without it simply answer false.
bool ReportDialog::viewAll() const { return form.has(QStringLiteral("chkViewAll")) && form[QStringLiteral("chkViewAll")].checked; }

QString ReportDialog::memberTypeNumber() const { return form.position(QStringLiteral("cmbType")); }

QString ReportDialog::memberTypeName() const
{
    const Control &c = form[QStringLiteral("cmbType")];
    // A negative index means no choice; value() also answers an empty text for an index past the
    // end.
    return c.index >= 0 ? c.items.value(c.index) : QString();
}

// An invalid date comes out as an empty text.
QString ReportDialog::day(const QString &picker) const { return form[picker].date.toString(QStringLiteral("MM/dd/yyyy")); }

std::optional<qint64> ReportDialog::typedCount(const QString &boxName, const QString &field, qint64 minimum, qint64 maximum, ui::BlankIs blank)
{
    const auto n = ui::readCount(form[boxName].text, field, minimum, maximum, blank);
    if (n)
        return *n;
    // Reached only on refusal: the clerk sees the reader's own message, the focus returns to the
    // box, and the caller must stop on the empty answer.
    ui::Prompt::warning(n.refusal);
    form.focus = boxName;
    return std::nullopt;
}

std::optional<QString> ReportDialog::startingNumber(const QString &boxName, const QString &field, qint64 limit)
{
    Control &c = form[boxName];
    // The range 0 to 0 turns the reader into a quiet test for zero. Its refusal is dropped here,
    // since typedCount() below reads the text again with the real range and does the telling.
    if (ui::readCount(c.text, field, 0, 0)) { // empty, "0", "000"
        c.text = QStringLiteral("1");
        return c.text;
    }
    const std::optional<qint64> n = typedCount(boxName, field, 1, limit);
    if (!n)
        return std::nullopt;
    const QString typed = c.text.trimmed();
    // Cannot pass on an empty text, because a blank box was already turned into "1" above.
    const bool digits = std::all_of(typed.begin(), typed.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    // "007" stays as typed; "+12" or "1,200" becomes the number's own digits, as the report reads it
    c.text = digits ? typed : QString::number(*n);
    // The box was rewritten too, so the clerk sees the same text that the caller gets.
    return c.text;
}

void ReportDialog::captionFrom(std::initializer_list<std::pair<int, const char *>> table)
{
    // The first matching row wins, and with no match the caption stays untouched.
    for (const auto &[type, caption] : table)
        if (type == reportType()) {
            form.caption = QString::fromLatin1(caption);
            return;
        }
}

void ReportDialog::captionOfDateRangeReports()
{
    // Type 2 has no row, so a dialog opened with it keeps its own caption.
    captionFrom({{1, "Medicare Deductions/Claims"},
                 {3, "Medicare Aging Report"},
                 {4, "Daily Medicare Deductions"},
                 {5, "Payment Summary"},
                 {6, "Patients With Medicare Claims"},
                 {7, "Patients With Medicare Claims"},
                 {8, "Doctors Patient With Philhealth"},
                 {9, "PHIC Licensing Report"}});
}

void ReportDialog::declareClaimProperties()
{
    // The defaults fix the types: strtype and PatientType take numbers, or text that converts to
    // one, while an IdNum given as "0012" keeps its zeros.
    declare(QStringLiteral("strtype"), 0);
    declare(QStringLiteral("IdNum"), QString());
    declare(QStringLiteral("PatientType"), 0);
    declare(QStringLiteral("ClericalError"), QString());
    declare(QStringLiteral("AdditionalDoc"), QString());
}

} // namespace reports::catalogue
