#pragma once
#include "reports/catalogue/DialogContext.h"
#include "reports/catalogue/DialogForm.h"
#include "reports/catalogue/ReportRun.h"

#include "platform/ui/TypedInput.h"

#include <QVariantMap>
#include <memory>
#include <optional>

namespace reports::catalogue {

// The window-free part of a report parameter dialog: its public properties, its controls as
// values, the load step and the request of each Generate. The conduct the dialogs share lives
// here (description frame, member types, pickers on the workstation's date, "View All Member
// Type"); each dialog adds its controls, its caption and layout by report type and its requests.
//
// An opening starts from the defaults: the opener sets properties, runs load(), then applies its
// control settings ("Caption", "Height", "<control>.Visible", "<control>.Enabled").
class ReportDialog {
public:
    ReportDialog(QString name, QString caption);
    virtual ~ReportDialog();
    ReportDialog(const ReportDialog &) = delete;
    ReportDialog &operator=(const ReportDialog &) = delete;

    const QString &name() const { return name_; }
    DialogForm form;

    // Public properties. A name the dialog does not have is refused (std::invalid_argument).
    void setProperty(const QString &name, const QVariant &value);
    QVariant property(const QString &name) const;
    bool hasProperty(const QString &name) const { return properties_.contains(name); }
    int number(const QString &name) const { return property(name).toInt(); }
    QString text(const QString &name) const { return property(name).toString(); }
    bool flag(const QString &name) const { return property(name).toBool(); }
    int reportType() const { return number(QStringLiteral("ReportType")); }

    // Whether an opener's setting names a control, the caption or the height.
    static bool isControlSetting(const QString &setting);
    // Applies one such setting; refuses (std::invalid_argument) what the dialog does not have.
    void applyControlSetting(const QString &setting, const QVariant &value);

    // The load step: the shared steps, then the dialog's own.
    void load(const DialogContext &context);
    const DialogContext &context() const { return context_; }

    // The request of the Generate (or OK) button with that index; an empty run does nothing.
    virtual ReportRun generate(int index) = 0;
    // A click on a check box, an option or a button that is neither Generate nor Close.
    virtual void clicked(const QString &control);
    // A change of a picker or a list by the clerk.
    virtual void changed(const QString &control);
    // Enter in a box.
    virtual void entered(const QString &control);

    // The heights of the window in twips with the description frame shown and hidden.
    int heightWithDescription() const { return tall_; }

protected:
    // Declares a public property with its default (whose type the property keeps).
    void declare(const QString &name, const QVariant &defaultValue);
    // The description frame at the bottom, with the window's heights in twips.
    void addDescription(int tall, int compact);
    // The member-type frame (`Frame1`, "Type") with `cmbType`, and "View All Member Type"; the
    // load fills the list with the membership types and chooses the first.
    void addMemberTypes(bool editable, bool viewAll, const QString &frameName = QStringLiteral("Frame1"),
                        const QString &frameCaption = QStringLiteral("Type"));
    // The frame `Period` with the two pickers.
    void addPeriod(const QString &caption = QStringLiteral("&Report Period"), const QString &from = QStringLiteral("From"),
                   const QString &to = QStringLiteral("To"));
    void addGenerate(const QString &name, const QString &caption, int index = 0);
    void addClose(const QString &caption = QStringLiteral("&Close"));

    // The dialog's own load steps, after the shared ones.
    virtual void loadOwn() {}

    // "View All Member Type" ticked.
    bool viewAll() const;
    // The member-type number: the chosen entry's position counted from 1, "0" when none.
    QString memberTypeNumber() const;
    // The chosen member type's name; empty when none.
    QString memberTypeName() const;
    // A picker's date written "MM/dd/yyyy".
    QString day(const QString &picker) const;
    QString start() const { return day(QStringLiteral("dpStart")); }
    QString end() const { return day(QStringLiteral("dpEnd")); }
    // A whole number from `minimum` to `maximum` typed into a box, read by the program's typed-input
    // reader; otherwise the clerk is told (naming the box as `field`), the box takes the focus and
    // nothing is answered. A blank box is 0 where `blank` allows it.
    std::optional<qint64> typedCount(const QString &box, const QString &field, qint64 minimum, qint64 maximum,
                                     ui::BlankIs blank = ui::BlankIs::Zero);
    // The starting-number rule of the logbooks: a box whose number is 0 (or empty) becomes "1";
    // any other text must be a whole number from 1 to `limit` (refused as typedCount does).
    // Answers the box's text, written as plain digits.
    std::optional<QString> startingNumber(const QString &box, const QString &field, qint64 limit);
    // A window's caption chosen by report type from a table; other types keep the caption.
    void captionFrom(std::initializer_list<std::pair<int, const char *>> table);
    // The captions of the older date-range reports (report types 1 to 9) that several dialogs share.
    void captionOfDateRangeReports();
    // The claim properties a few dialogs carry for their callers: strtype, IdNum, PatientType
    // (numbers and text), ClericalError and AdditionalDoc.
    void declareClaimProperties();

private:
    void showDescription();
    QString name_;
    QVariantMap properties_;
    DialogContext context_;
    QString memberFrame_;
    int tall_ = 0, compact_ = 0;
};

// The parameter dialogs by name ("frmReport", ...), at their defaults; null for a name that is not one.
std::unique_ptr<ReportDialog> createReportDialog(const QString &name);
QStringList reportDialogNames();
// A dialog as an opener leaves it just before the show: fresh, its property settings made, loaded,
// then its control settings made in their order. Throws std::invalid_argument for a setting the
// dialog does not have, db::Error when a look-up of the load fails.
std::unique_ptr<ReportDialog> prepareReportDialog(const QString &name, const Settings &settings, const DialogContext &context);

} // namespace reports::catalogue
