#pragma once
#include "admin/caserates/CaseRateCodeSave.h"
#include "admin/caserates/CaseTypeList.h"
#include "admin/caserates/Pick.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace admin::caserates {

// What the ICD/RVS case-rate window (frmBuildICD) shows: the texts and choices of its boxes and
// which of them the clerk may use. The window copies its boxes into it before each step and shows
// it again after.
struct BuildIcdFields {
    // Search row and list.
    QString searchText;
    bool byCode = false;
    bool searchEnabled = false;
    // Mode ("V" View, "A" Add, "E" Edit) and kind of code.
    QString EntryMode = QStringLiteral("V");
    CodeKind kind = CodeKind::ICD;
    QString modeCaption = QStringLiteral("View"); // the kind frame's caption
    QString codeCaption = QStringLiteral("ICD");  // the code frame's caption
    // Code frame.
    QString code, description, caseType;
    bool codeLocked = true, descriptionLocked = true, caseTypeLocked = true;
    bool caseTypeSearchEnabled = true;
    bool newCaseType = true;
    bool newCaseTypeEnabled = true;
    QString packageIdLabel;
    // Package frame.
    bool packageFrameEnabled = true;
    bool zBenefit = false, singlePeriod = false, days45 = false;
    bool termsFrameVisible = true, termsFrameEnabled = true, termsViewEnabled = true;
    Pick allowTerms = Pick::None;
    Pick canMultiple = Pick::None, allowSecondCR = Pick::None, active = Pick::None;
    QString cr = QStringLiteral("0"), hci = QStringLiteral("0"), pf = QStringLiteral("0");
    QString crPercentage = QStringLiteral("0"), hciPercentage = QStringLiteral("0"), pfPercentage = QStringLiteral("0");
    // Buttons.
    bool saveEnabled = true, clearEnabled = true;
    // The package picked in the case-type picker: empty makes the save number a new package.
    QString SelectedPackageID;
    // The box a refused save puts the focus in (its objectName); empty when none.
    QString focusBox;
};

// The ICD/RVS case-rate window without its widgets: its modes, search and list, the loading of a
// code, the case-type picker's hand-over, the New box, Clear and the save. Each step is run once,
// in the order the window's commands give, on `fields`.
class BuildIcdLogic {
public:
    explicit BuildIcdLogic(db::Connection &c) : c_(c) {}

    BuildIcdFields fields;
    // The list's rows after a search: Code, PackageID, Package, PackageAmount, HCI, PF, Status;
    // amounts as "0.00" texts. Empty (no recordset) when nothing was found or searched.
    const db::Recordset &list() const { return list_; }
    bool listSearched() const { return searched_; }
    // Counts the searches that read the list, so that a window binds a new list only once.
    int listGeneration() const { return generation_; }

    // Opening: View mode, the terms frame shown when the hospital allows case-rate terms.
    void open(bool caseRateTermsAllowed);
    // The mode options: 0 View, 1 Add, 2 Edit.
    void setMode(int index);
    // The kind options: searches again (a search in Add mode only unlocks), then captions the code frame.
    void setKind(CodeKind kind);
    // The search text changed: the search button becomes usable.
    void searchTextChanged();
    // The search button: in View and Edit mode a search text lists the codes of the chosen kind.
    void search();
    // Lists the codes of `kind` whose code ("Code") or description ("Desc") begins with `text`.
    void SearchPackageNew(CodeKind kind, const QString &searchBy, const QString &text);
    // A click on list row `row`: loads the code with its package (mode and picked package stay).
    void loadListRow(int row);
    void LoadCaseCodePackage(const QString &code, const QString &packageId);
    // The case-type picker closed with OK on `choice` (a closed picker hands nothing over).
    void takeCaseType(const CaseTypeChoice &choice);
    // The New box ticked or cleared.
    void setNewCaseType(bool ticked);
    // "Yes" of the terms frame.
    void allowTermsYes();
    // Clear (also run by Close and by Add mode).
    void ClearCaseRateFields();
    // Save: the checks in order, then the add or the edit. Messages go through the prompt.
    // True when something was stored (the fields are then cleared). An edit over a code or
    // package saved elsewhere since it was loaded is refused naming what changed, and the code is
    // loaded again as stored. Either way the list is read again, so that it shows the codes as
    // stored.
    bool save(const QString &user);

    // The code and kind the terms window opens with.
    QString termsCode() const { return fields.code.trimmed(); }
    QString termsCaseType() const { return fields.kind == CodeKind::ICD ? QStringLiteral("ICD") : QStringLiteral("RVS"); }

private:
    void termsFrameOnModeChange();
    std::optional<CaseRateCode> checkedEntry();

    db::Connection &c_;
    db::LoadedRows shown_; // the code and package as the last load showed them
    std::optional<BuildIcdFields> loadedFields_; // the boxes as the last load of a code filled them
    db::Recordset list_;
    // The list's search, run again where a save changed or found changed what it lists.
    struct ListSearch {
        CodeKind kind = CodeKind::ICD;
        QString searchBy, text;
    };
    std::optional<ListSearch> listSearch_;
    void searchListAgain();
    bool searched_ = false;
    int generation_ = 0;
    bool termsAllowed_ = false;
};

} // namespace admin::caserates
