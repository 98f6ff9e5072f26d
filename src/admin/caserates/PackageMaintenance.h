#pragma once
#include "admin/caserates/Pick.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace admin::caserates {

// The entry of the package window (frmBuildCaseRate), as typed. Each pair's first choice is
// "Active", "Surgical" or "Yes".
struct PackageEntry {
    QString name;     // txtCaseRate
    QString hospital; // txtHospital: the hospital care institution fee
    QString pf;       // txtPF: the professional fee
    Pick status = Pick::None, type = Pick::None, allowSlashing = Pick::None, zBenefit = Pick::None, allowSecondCR = Pick::None;
    bool operator==(const PackageEntry &) const = default;
};

// What a save did: the status line's text, and whether a package was stored.
struct PackageSaveResult {
    bool stored = false;
    QString message;
    QString box; // the refused box's objectName, which takes the focus
    bool reload = false; // the package changed at another workstation: show it as stored now
};

// The package window without its widgets: the lists, the loading of a package and the save.
class PackageMaintenance {
public:
    explicit PackageMaintenance(db::Connection &c) : c_(c) {}

    // The package loaded from the list; empty: the save adds a new package.
    QString SelectedPackageID;

    // The default list: the packages numbered above 30 (whole-number identifiers only), by
    // number: PackageID, Package, Hospital (Amount less PF), PF.
    db::Recordset LoadPackageGrid();
    // The active all-case-rate packages whose name begins with the text (as typed, letter case
    // ignored): PackageID, Package, Hospital, PF, canMultiple.
    db::Recordset search(const QString &text);
    // A package's entry: its name, Amount less PF as the hospital fee, PF and its choices; nothing
    // when there is no such package. The entry is remembered as loaded, for the save to compare.
    std::optional<PackageEntry> LoadPackageRow(const QString &packageId);

    // The name, both fees and the Status, Type and Allow Slashing choices are there.
    static bool IsPackageEntryComplete(const PackageEntry &entry);

    // Adds (no package selected: numbered by NextPackageID under the numbering lock) or updates
    // the selected package: name trimmed, the two fees and their sum as Amount, flags 1 or 0, type
    // "S" or "M". Refused (nothing written, the entry and selection kept) when the entry is not
    // complete, a fee is not an amount (or is negative, or the two together are more than an
    // amount can be), or the selected package no longer exists. A package changed at another
    // workstation (or in the ICD/RVS window) since LoadPackageRow read it is not saved over: the
    // result names what changed and asks for it to be shown again.
    PackageSaveResult save(const PackageEntry &entry);

private:
    std::optional<PackageEntry> readRow(const QString &packageId);

    db::Connection &c_;
    QString loadedId_;
    db::LoadedRows loaded_; // the package as LoadPackageRow showed it
};

} // namespace admin::caserates
