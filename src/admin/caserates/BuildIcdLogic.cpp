/*
 * Holds the state and rules of the case rate window for ICD and RVS codes, apart from its widgets:
 * the window's values, locks and enabled flags are all in fields. setMode chooses View, Add or
 * Edit, and search, the locks and save follow the letter it leaves in EntryMode. A search fills
 * list_, a row of it is loaded by LoadCaseCodePackage, and save checks the entry before adding or
 * editing. Each load keeps two records for a later edit: the stored rows as noted, to find changes
 * made elsewhere, and a copy of the fields, to tell what the clerk changed.
 */
#include "admin/caserates/BuildIcdLogic.h"

#include "admin/caserates/CaseRateTables.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "shared/dialogs/PickerGrid.h"

namespace admin::caserates {

namespace {

using shared::Money;

const QString kMessage = QStringLiteral("MESSAGE");

void required(const QString &text) { ui::Prompt::message(text, shared::dialogs::programTitle()); }

// The amounts and percentages of a package, read by the program's one reader: an amount is never
// negative nor more than an amount can be; a percentage is from 0 to 100. A refusal is told,
// naming the box, and the box takes the focus.
std::optional<Money> packageAmount(const QString &text, const QString &box, QString &focus, const char *boxName)
{
    const ui::Typed<Money> read = ui::readAmount(text, box, ui::BlankIs::Zero, false);
    if (!read) {
        required(read.refusal);
        focus = QString::fromLatin1(boxName);
        return std::nullopt;
    }
    return *read;
}

std::optional<double> packagePercentage(const QString &text, const QString &box, QString &focus, const char *boxName)
{
    const ui::Typed<double> read = ui::readNumber(text, box);
    // The range is tested only when the text was read as a number, since there is no value to test
    // otherwise; the reader's own refusal then stands. 0 and 100 themselves pass, 100.5 is
    // refused.
    QString refusal = read.refusal;
    if (read && (*read < 0.0 || *read > 100.0))
        refusal = QStringLiteral("%1 must be a percentage from 0 to 100.").arg(box);
    if (!refusal.isEmpty()) {
        required(refusal);
        focus = QString::fromLatin1(boxName);
        return std::nullopt;
    }
    return *read;
}

// QString::number keeps six significant digits, so 33.333333 is shown as 33.3333. save compares
// with the text shown at loading, so this shortening does not count as a change by the clerk.
QString numberText(const QVariant &v) { return QString::number(db::valueDouble(v)); }

// Gives one of the two choices, never None: None is left to mean that nothing has been chosen, as
// after ClearCaseRateFields.
Pick pickOf(bool first) { return first ? Pick::First : Pick::Second; }

} // namespace

void BuildIcdLogic::open(bool caseRateTermsAllowed)
{
    // Must be set before setMode, which reads it when it sets up the terms frame.
    termsAllowed_ = caseRateTermsAllowed;
    fields.EntryMode = QStringLiteral("V");
    fields.SelectedPackageID.clear();
    setMode(0);
    fields.packageIdLabel.clear();
    fields.termsFrameVisible = caseRateTermsAllowed;
}

void BuildIcdLogic::termsFrameOnModeChange()
{
    fields.termsFrameEnabled = termsAllowed_;
    if (termsAllowed_)
        fields.termsViewEnabled = true;
}

// Takes 0 for View, 1 for Add and 2 for Edit; another number changes nothing. View and Edit run
// the search again, while Add empties the entry and leaves the list as it is.
void BuildIcdLogic::setMode(int index)
{
    BuildIcdFields &f = fields;
    if (index == 0) {
        f.modeCaption = QStringLiteral("View");
        // Set before search(), which reads the letter to decide the locks and whether to query.
        f.EntryMode = QStringLiteral("V");
        f.saveEnabled = f.clearEnabled = false;
        f.descriptionLocked = f.caseTypeLocked = true;
        f.caseTypeSearchEnabled = false;
        f.newCaseTypeEnabled = false;
        f.packageFrameEnabled = false;
        search();
        f.zBenefit = false;
        setNewCaseType(false);
        termsFrameOnModeChange();
        f.codeLocked = true;
    } else if (index == 1) {
        f.modeCaption = QStringLiteral("Add");
        f.EntryMode = QStringLiteral("A");
        f.saveEnabled = f.clearEnabled = true;
        f.descriptionLocked = false;
        f.caseTypeLocked = true;
        f.packageFrameEnabled = f.caseTypeSearchEnabled = f.newCaseTypeEnabled = true;
        ClearCaseRateFields();
        f.SelectedPackageID.clear();
        f.zBenefit = false;
        termsFrameOnModeChange();
        f.singlePeriod = f.days45 = false;
        // ClearCaseRateFields has just emptied this box, so the order matters. The "0" passes the
        // required check in checkedEntry and counts as nothing typed in setNewCaseType.
        f.crPercentage = QStringLiteral("0");
        f.codeLocked = false;
    } else if (index == 2) {
        f.modeCaption = QStringLiteral("Edit");
        f.EntryMode = QStringLiteral("E");
        f.saveEnabled = f.clearEnabled = true;
        f.descriptionLocked = f.caseTypeLocked = false;
        f.caseTypeSearchEnabled = false;
        f.newCaseTypeEnabled = false;
        // Unticking locks the case type box, which an edit needs open; the search() below opens it
        // again, so it has to come after this.
        setNewCaseType(false);
        f.packageFrameEnabled = true;
        search();
        f.zBenefit = false;
        termsFrameOnModeChange();
        f.codeLocked = true;
    }
}

void BuildIcdLogic::setKind(CodeKind kind)
{
    fields.kind = kind;
    // The kind is part of the query, so it is set first. In Add mode nothing is queried and only
    // the kind and the caption change.
    search();
    fields.codeCaption = kind == CodeKind::ICD ? QStringLiteral("ICD") : QStringLiteral("RVS");
}

void BuildIcdLogic::searchTextChanged() { fields.searchEnabled = true; }

// Sets the locks for the mode and then, outside Add mode, queries. In Add mode it returns early,
// so that typing a new code's details does not replace the list.
void BuildIcdLogic::search()
{
    BuildIcdFields &f = fields;
    if (f.EntryMode == QLatin1String("A")) {
        f.saveEnabled = f.clearEnabled = true;
        f.descriptionLocked = f.caseTypeLocked = false;
        return;
    }
    const bool editing = f.EntryMode == QLatin1String("E");
    f.saveEnabled = f.clearEnabled = editing;
    f.descriptionLocked = f.caseTypeLocked = !editing;
    const QString text = f.searchText.trimmed();
    // With a blank text the former list stays, together with the search that made it, though the
    // locks above have been set.
    if (text.isEmpty())
        return;
    SearchPackageNew(f.kind, f.byCode ? QStringLiteral("Code") : QStringLiteral("Desc"), text);
}

void BuildIcdLogic::SearchPackageNew(CodeKind kind, const QString &searchBy, const QString &text)
{
    // The text is a prefix as typed: "%" and "_" in it act as wildcards.
    const bool byCode = searchBy == QLatin1String("Code");
    // PackageID as the last sort key gives the 50 rows a fixed order when a code or description
    // occurs more than once. The column names come from fixed choices, and the typed text is bound
    // as a value. COALESCE lets items without a description appear when the text is "%" alone.
    const QString sql = QStringLiteral("SELECT CaseCode, PackageID, Description, PackageAmount, HCI, PF, Status FROM %1 "
                                       "WHERE UPPER(%2) LIKE UPPER(?) AND Casetype = ? ORDER BY %3, PackageID LIMIT 50")
                            .arg(icdRvsView(), byCode ? QStringLiteral("CaseCode") : QStringLiteral("COALESCE(Description, '')"),
                                 byCode ? QStringLiteral("CaseCode") : QStringLiteral("Description, CaseCode"));
    // A text of "a09" becomes "a09%" and finds the codes beginning with A09, in either case.
    // Casetype is 1 for ICD and 2 for RVS.
    const db::Recordset rs = c_.open(sql, {text + QLatin1Char('%'), kind == CodeKind::ICD ? 1 : 2});
    db::Recordset out({QStringLiteral("Code"), QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("PackageAmount"),
                       QStringLiteral("HCI"), QStringLiteral("PF"), QStringLiteral("Status")});
    // Rows are added by position, so the order here must match both the SELECT and the headings
    // above; loadListRow reads the code and the package back from the first two columns.
    for (const QVariantList &r : rs.rows())
        out.addRow({r[0], r[1], r[2], Money::fromVariant(r[3]).text(), Money::fromVariant(r[4]).text(), Money::fromVariant(r[5]).text(),
                    db::valueDouble(r[6]) == 1.0 ? QStringLiteral("Active") : QStringLiteral("Inactive")});
    // Replaced only after the query has succeeded, so a read that throws leaves the old list and
    // its search in place.
    list_ = out;
    listSearch_ = ListSearch{kind, searchBy, text};
    searched_ = true;
    // Goes up with each list put in, even when the same search finds the same rows.
    ++generation_;
}

void BuildIcdLogic::searchListAgain()
{
    // Repeats the search that made the list, not what the search box holds now, and works in Add
    // mode too, where search() would return without querying. The copy keeps the strings apart
    // from listSearch_, which SearchPackageNew overwrites.
    if (const std::optional<ListSearch> s = listSearch_)
        SearchPackageNew(s->kind, s->searchBy, s->text);
}

void BuildIcdLogic::loadListRow(int row)
{
    // A row of -1, as when nothing is selected, is ignored like one past the end.
    if (row < 0 || row >= list_.RecordCount())
        return;
    const QString code = db::valueText(list_.valueAt(row, 0)).trimmed();
    if (code.isEmpty())
        return;
    // The package goes along with the code because one code can be listed with several packages.
    LoadCaseCodePackage(code, db::valueText(list_.valueAt(row, 1)));
}

void BuildIcdLogic::LoadCaseCodePackage(const QString &code, const QString &packageId)
{
    db::Recordset rs;
    // The values shown and the rows noted for the later check are read in one transaction. Read
    // separately, a change stored between the two would be noted as seen although the clerk never
    // saw it.
    c_.readTransaction([&] {
        rs = c_.open(QStringLiteral("SELECT PackageID, Description, Package, PackageAmount, HCI, PF, CaseRatePercentage, HCIPercentage, "
                                    "PFPercentage, isAllowSecondCR, Status, CanMultiple, isZBenefit, IsSinglePeriodCon, Is45DaysAnnualBenefit, Casetype "
                                    "FROM %1 WHERE CaseCode = ? AND PackageID = ? ORDER BY Casetype")
                         .arg(icdRvsView()),
                     {code.trimmed(), packageId.trimmed()});
        // The code and its package as shown, for the check of the edit's save.
        const CodeKind kind = rs.isEmpty() || rs.toInt(QStringLiteral("Casetype")) == 1 ? CodeKind::ICD : CodeKind::RVS;
        // The function keeps its own copies of the kind, code and package, since it stays in
        // shown_ after this call has returned and its arguments may be gone.
        shown_ = db::LoadedRows(caseRateCodeSubject(kind, code), kPackageRowsLock,
                                [kind, code, packageId](db::Connection &c) { return caseRateCodeRecord(c, kind, code, packageId); });
        shown_.note(c_);
    });
    // The code may have been removed since it was listed. Clearing also forgets the rows noted
    // above, so no edit can be checked against them.
    if (rs.isEmpty()) {
        ClearCaseRateFields();
        return;
    }
    BuildIcdFields &f = fields;
    f.cr = rs.money(QStringLiteral("PackageAmount")).plainText();
    f.hci = rs.money(QStringLiteral("HCI")).plainText();
    f.pf = rs.money(QStringLiteral("PF")).plainText();
    f.crPercentage = numberText(rs.value(QStringLiteral("CaseRatePercentage")));
    f.hciPercentage = numberText(rs.value(QStringLiteral("HCIPercentage")));
    f.pfPercentage = numberText(rs.value(QStringLiteral("PFPercentage")));
    f.allowSecondCR = pickOf(rs.toBool(QStringLiteral("isAllowSecondCR")));
    f.canMultiple = pickOf(rs.toBool(QStringLiteral("CanMultiple")));
    f.active = pickOf(db::valueDouble(rs.value(QStringLiteral("Status"))) != 0.0);
    f.description = rs.text(QStringLiteral("Description"));
    f.packageIdLabel = rs.text(QStringLiteral("PackageID"));
    f.caseType = rs.text(QStringLiteral("Package"));
    f.zBenefit = rs.toBool(QStringLiteral("isZBenefit"));
    f.singlePeriod = rs.toBool(QStringLiteral("IsSinglePeriodCon"));
    f.days45 = rs.toBool(QStringLiteral("Is45DaysAnnualBenefit"));
    f.code = code.trimmed();
    // Copied last, when all boxes have their stored values, so that save can compare text with
    // text formatted in the same way. ClearCaseRateFields does not drop this copy, which is why
    // save first checks that it belongs to the same code.
    loadedFields_ = f;
}

void BuildIcdLogic::takeCaseType(const CaseTypeChoice &ch)
{
    BuildIcdFields &f = fields;
    // In Add mode this is the package the new code will be stored with, and setNewCaseType takes a
    // filled value as the sign that a package was picked. An edit is saved under packageIdLabel
    // instead.
    f.SelectedPackageID = ch.PackageID;
    f.caseType = ch.Package;
    f.cr = ch.Amount.plainText();
    f.pf = ch.PF.plainText();
    f.hci = ch.HCI.plainText();
    f.crPercentage = QString::number(ch.CaseRatePercentage);
    f.hciPercentage = QString::number(ch.HCIPercentage);
    f.pfPercentage = QString::number(ch.PFPercentage);
    f.allowSecondCR = pickOf(ch.IsACR);
    f.active = pickOf(ch.Status);
    f.canMultiple = pickOf(ch.CanMultiple);
}

void BuildIcdLogic::setNewCaseType(bool ticked)
{
    BuildIcdFields &f = fields;
    // Without this, setMode's call for a box not ticked would empty the case type of the code on
    // the window.
    if (f.newCaseType == ticked)
        return;
    f.newCaseType = ticked;
    if (ticked) {
        f.caseTypeSearchEnabled = false;
        f.caseType.clear();
        // The amounts and choices of a package picked before go with it; what the clerk typed
        // himself stays (he may tick New after Save refused the entry for want of a case type).
        // (the 0 an empty box shows is nothing typed)
        const bool picked = !f.SelectedPackageID.isEmpty();
        // With no package picked, an HCI of "1500" stays while a case rate of "0" becomes blank. A
        // blank box is refused by checkedEntry, so the clerk has to enter each amount, even a
        // zero.
        for (QString *value : {&f.cr, &f.hci, &f.pf, &f.crPercentage, &f.hciPercentage, &f.pfPercentage})
            if (picked || value->trimmed().isEmpty() || value->trimmed() == QLatin1String("0"))
                value->clear();
        // The status then has to be chosen again, as checkedEntry refuses None for it.
        if (picked)
            f.allowSecondCR = f.active = f.canMultiple = Pick::None;
        f.caseTypeLocked = false;
        // A new case type is a new package: a package picked before must not take the code.
        f.SelectedPackageID.clear();
    } else {
        f.caseTypeSearchEnabled = true;
        f.caseTypeLocked = true;
        // Only the case type text goes here; amounts typed for the new package stay until another
        // package is picked or the entry is cleared.
        f.caseType.clear();
    }
}

void BuildIcdLogic::allowTermsYes()
{
    fields.allowTerms = Pick::First;
    fields.termsViewEnabled = true;
}

// Empties the entry but leaves the mode, the kind, the search and the list. Amounts return to "0",
// which counts as filled, while percentages become blank and must be typed or picked before a
// save.
void BuildIcdLogic::ClearCaseRateFields()
{
    // With no code on the window there is nothing to check an edit against, so the noted rows are
    // dropped with the values.
    shown_.forget();
    BuildIcdFields &f = fields;
    f.code.clear();
    f.description.clear();
    f.caseType.clear();
    f.SelectedPackageID.clear();
    f.cr = f.hci = f.pf = QStringLiteral("0");
    f.crPercentage.clear();
    f.hciPercentage.clear();
    f.pfPercentage.clear();
    f.allowSecondCR = f.active = f.canMultiple = Pick::None;
    f.zBenefit = f.singlePeriod = f.days45 = false;
}

// Turns the window's text into a CaseRateCode, or tells the first refusal and returns nothing, so
// the clerk gets one message at a time. Blank boxes are tested first, then the code, the amounts,
// the percentages and the status.
std::optional<CaseRateCode> BuildIcdLogic::checkedEntry()
{
    const BuildIcdFields &f = fields;
    // The table holds references to the strings in fields, not copies, and is used only within
    // this call. Its order is the order in which missing boxes are reported.
    const struct {
        const QString &text;
        const char *message;
    } requiredBoxes[] = {
        {f.caseType, "Case Type or Case Group is a required field. Please click the Select button for Case list. Or tick the New checkbox for a New "
                     "CaseType/CaseGroup"},
        {f.cr, "Caserate Amount is a required field"},
        {f.hci, "HCI Fee is a required field"},
        {f.pf, "Professional Fee is a required field"},
        {f.crPercentage, "Caserate Percentage is a required field"},
        {f.hciPercentage, "HCI Fee Percentage is a required field"},
        {f.pfPercentage, "Professional Fee Percentage is a required field"},
    };
    for (const auto &b : requiredBoxes)
        if (b.text.isEmpty()) {
            required(QString::fromLatin1(b.message));
            return std::nullopt;
        }
    if (f.code.trimmed().isEmpty()) {
        ui::Prompt::message(QStringLiteral("Code Should be filled out..."), kMessage, ui::Prompt::Icon::Warning);
        return std::nullopt;
    }
    const ui::Typed<QString> code = ui::readText(f.code, QStringLiteral("CODE"), kMaxCaseRateCode);
    if (!code) {
        required(code.refusal);
        fields.focusBox = QStringLiteral("txtCode");
        return std::nullopt;
    }
    CaseRateCode e;
    e.kind = f.kind;
    e.code = *code;
    e.description = f.description.trimmed();
    e.caseType = f.caseType.trimmed();
    // A refusal puts the box's name in fields.focusBox, so the window can move the focus there.
    const auto amount = packageAmount(f.cr, QStringLiteral("CaseRate"), fields.focusBox, "txtCR");
    if (!amount)
        return std::nullopt;
    const auto hci = packageAmount(f.hci, QStringLiteral("Hospital Care Institution Fee"), fields.focusBox, "txtHCI");
    if (!hci)
        return std::nullopt;
    const auto pf = packageAmount(f.pf, QStringLiteral("Professional Fee"), fields.focusBox, "txtPF");
    if (!pf)
        return std::nullopt;
    const auto crp = packagePercentage(f.crPercentage, QStringLiteral("CaseRate (%)"), fields.focusBox, "txtCRPercentage");
    if (!crp)
        return std::nullopt;
    const auto hcip = packagePercentage(f.hciPercentage, QStringLiteral("Hospital Care Institution F. (%)"), fields.focusBox, "txtHCIPercentage");
    if (!hcip)
        return std::nullopt;
    const auto pfp = packagePercentage(f.pfPercentage, QStringLiteral("Professional Fee (%)"), fields.focusBox, "txtPFPercentage");
    if (!pfp)
        return std::nullopt;
    // A code saved without a status would be stored inactive without the clerk choosing it.
    if (f.active == Pick::None) {
        required(QStringLiteral("Status is a required field. Please choose Active or Inactive"));
        return std::nullopt;
    }
    e.amount = *amount;
    e.hci = *hci;
    e.pf = *pf;
    e.caseRatePercentage = *crp;
    e.hciPercentage = *hcip;
    e.pfPercentage = *pfp;
    e.active = f.active == Pick::First;
    // Unlike the status, this choice and the next may be left open; None is then stored as No.
    e.allowSecondCR = f.allowSecondCR == Pick::First;
    e.canMultiple = f.canMultiple == Pick::First;
    e.zBenefit = f.zBenefit;
    e.singlePeriod = f.singlePeriod;
    e.days45 = f.days45;
    return e;
}

// Returns true only when a code was stored. In View mode a valid entry still ends in false, as
// neither branch applies.
bool BuildIcdLogic::save(const QString &user)
{
    // Cleared first, so that a box named by an earlier refusal does not take the focus after this
    // attempt.
    fields.focusBox.clear();
    const auto entry = checkedEntry();
    if (!entry)
        return false;
    CodeSaveResult r;
    if (fields.EntryMode == QLatin1String("A"))
        r = addCaseRateCode(c_, *entry, fields.SelectedPackageID, user);
    else if (fields.EntryMode == QLatin1String("E")) {
        try {
            // What the clerk changed since the code was shown; all of it when that is not known.
            CaseRateCodeEdits edits;
            // The copy may be of another code, so it is used only when the codes agree; otherwise
            // edits keeps its starting values.
            if (const std::optional<BuildIcdFields> &o = loadedFields_; o && o->code.trimmed() == fields.code.trimmed()) {
                const BuildIcdFields &f = fields;
                edits.description = f.description.trimmed() != o->description.trimmed();
                edits.caseType = f.caseType.trimmed() != o->caseType.trimmed();
                edits.active = f.active != o->active;
                edits.flags = f.singlePeriod != o->singlePeriod || f.days45 != o->days45;
                // All parts of the package share one flag: a change of the HCI alone sets it and
                // leaves the other flags false. The texts are compared, so 500 typed over 500.00
                // counts as a change.
                edits.package = f.cr != o->cr || f.hci != o->hci || f.pf != o->pf || f.crPercentage != o->crPercentage || f.hciPercentage != o->hciPercentage
                                || f.pfPercentage != o->pfPercentage || f.allowSecondCR != o->allowSecondCR || f.canMultiple != o->canMultiple
                                || f.zBenefit != o->zBenefit;
            }
            // shown_ carries the rows as they were when the code was loaded; if they have changed
            // since, the edit ends in the RowsChangedError handled below.
            r = editCaseRateCode(c_, *entry, fields.packageIdLabel, user, shown_, edits);
        } catch (const db::RowsChangedError &e) {
            ui::showRowsChanged(e);
            searchListAgain();
            // The stored values replace what the clerk typed, and a new note is taken, so the next
            // save is checked against what is now shown. If the code is gone, the fields are
            // emptied.
            LoadCaseCodePackage(fields.code, fields.packageIdLabel);
            return false;
        }
    } else
        return false;
    // A code stored is news, not a warning; a code refused (already there, or gone) warns.
    ui::Prompt::message(r.message, kMessage, r.stored ? ui::Prompt::Icon::Information : ui::Prompt::Icon::Warning);
    // A refused code keeps its entry for correction. After a stored one the list is read again
    // with its own search, so it shows the new values.
    if (r.stored) {
        ClearCaseRateFields();
        searchListAgain();
    }
    return r.stored;
}

} // namespace admin::caserates
