/*
 * Decides which main menu items are shown and which are enabled, and keeps the session's right
 * flags in step with the user's rights. One table, kCatalogue, feeds these steps: MenuModel takes
 * its starting layout from it, the reset passes walk it, and the loads look up each database row
 * in it through menuIdText and findMenu. Visibility comes from the hospital's menu table, the
 * enabled state from the user's rights table. A load changes only items that have a row, so
 * ApplyAll runs the matching reset pass before each load. grantEverything writes the rows that the
 * two loads read.
 */
#include "admin/UserSetting.h"

#include "admin/menus/UserRightsLogic.h"
#include "platform/db/Digits.h"
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "shared/Session.h"

namespace admin {

namespace {
using R = MenuEntry::Reset;
using H = MenuEntry::Hide;
using S = shared::Session;

// Columns follow MenuEntry: ID, item name, caption, parent, right flag, then what Initialize_Menu
// and Initialize_MenuVisibility do with the item. A parent that has an entry must stand above its
// items, and IDs must stay unique because findMenu returns the first match. The parents
// mnu_BuildFile, mnu_CheckList, mnu_ModuleSetting and mnuCF3 have no entry, so no table row can
// reach them.
const QVector<MenuEntry> kCatalogue = {
    {1, "mnuDataEntry", "Data Entr&y", nullptr, &S::RightDataEntry, R::Disable, H::Hide},
    {2, "mnuDirect", "&Direct Filing", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {3, "mnuMedicareDataEntry", "&PhilHealth Data Entry", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {4, "mnuAutomaticComputation", "&Automatic Computation", "mnuDataEntry", &S::RightAutomaticComputation, R::Disable, H::Hide},
    {5, "mnuSlashing", "Slashing for Pharmacy", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {6, "mnuForm1", "PhilHealth Form 1 Entry", "mnuDataEntry", &S::RightForm1Entry, R::Disable, H::Hide},
    {7, "mnuF1Cancellation", "Form 1 Cancellation", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {8, "mnuPHICClaimReceived", "PHIC Received Date of Claims", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {9, "mnuPHICReceived", "Individual Tagging", "mnuPHICClaimReceived", &S::RightIndividualTagging, R::Disable, H::Hide},
    {10, "mnuPHICBatchReceived", "By Batch", "mnuPHICClaimReceived", nullptr, R::Disable, H::HideWhileParentVisible},
    {11, "mnuRTHClaims", "Returned to Hospital Claims", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {12, "mnuBatchPayment", "&Batch Payment Entry", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {13, "mnuPaymentEntry", "&Payment Entry", "mnuDataEntry", &S::RightPaymentEntry, R::Disable, H::Hide},
    {14, "mnuReprinting", "Reprinting Part 3 and 4", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {15, "mnuBatchPrinting", "Computed Claims Only", "mnuReprinting", nullptr, R::Disable, H::Hide},
    {16, "mnuReprintP34", "With Form 2", "mnuReprinting", nullptr, R::Disable, H::HideWhileParentVisible},
    {17, "mnuTransmittedClaims", "View Transmitted Claims", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {18, "mnuPreviousMemberAvailment", "View Previous Member Availment", "mnuDataEntry", nullptr, R::Disable, H::Disable},
    {19, "mnuReason", "&Reason for Underpayment", "mnuDataEntry", &S::RightReasonUnderpayment, R::Disable, H::Hide},
    {20, "mnuReports", "&Reports", nullptr, nullptr, R::Disable, H::Hide},
    {21, "mnuSOA", "&Statement of Accounts", "mnuReports", nullptr, R::Disable, H::Hide},
    {22, "mnuSOAComplete", "SOA Complete", "mnuSOA", &S::RightSOAComplete, R::Unchanged, H::Unchanged},
    {23, "mnuPHIC", "PHIC Summary", "mnuSOA", nullptr, R::Disable, H::Hide},
    {24, "mnuSOAMaternity", "Maternity SOA", "mnuSOA", nullptr, R::Disable, H::Hide},
    {25, "mnuForm3", "Claim &Form III and IV", "mnuReports", &S::RightClaimForm34, R::Disable, H::Hide},
    {26, "mnuOldFormat", "&Old Format", "mnuForm3", nullptr, R::Disable, H::Hide},
    {27, "mnuNewFormat", "&New Format", "mnuForm3", nullptr, R::Disable, H::HideWhileParentVisible},
    {28, "mnuMedicareClaim", "Claim Form II", "mnuReports", &S::RightClaimForm2, R::Disable, H::Hide},
    {29, "mnuPPFNew", "&Pre-printed Format (New)", "mnuMedicareClaim", nullptr, R::Disable, H::Hide},
    {30, "mnuSFNew", "&Standard Format (New)", "mnuMedicareClaim", nullptr, R::Disable, H::Hide},
    {31, "mnuMaternity", "&Maternity Care Package", "mnuMedicareClaim", nullptr, R::Disable, H::Hide},
    {32, "mnuPPFormOld", "&Pre-printed Format (Old)", "mnuMedicareClaim", nullptr, R::Disable, H::Hide},
    {33, "mnuStandardForm2", "&Standard Format (Old)", "mnuMedicareClaim", nullptr, R::Disable, H::HideWhileParentVisible},
    {34, "mnuPart5", "&Part V", "mnuReports", nullptr, R::Disable, H::Hide},
    {35, "mnuPartVStandard", "Standard Format", "mnuPart5", nullptr, R::Disable, H::Hide},
    {36, "mnuPartVBlank", "Blank Form", "mnuPart5", nullptr, R::Disable, H::HideWhileParentVisible},
    {37, "mnuTransmittalReport", "&Transmittal Report", "mnuReports", &S::RightTransmittalReport, R::Disable, H::Hide},
    {110, "mnuMMHR", "Mandatory Monthly  Report Hospital", "mnuReports", nullptr, R::Disable, H::Hide},
    {116, "mnuReportAndLogBooks", "&Reports And Logbooks", nullptr, nullptr, R::Disable, H::Hide},
    {123, "mnuOptions", "Op&tions", nullptr, nullptr, R::Unchanged, H::Unchanged},
    {124, "mnuBuildFilesClassification", "Classification", "mnu_BuildFile", nullptr, R::Disable, H::Disable},
    {125, "mnuBuildFileLogs", "Logs", "mnu_BuildFile", nullptr, R::Disable, H::Hide},
    {126, "mnuCompenseMed", "Compensable Medicine", "mnu_CheckList", nullptr, R::Disable, H::Hide},
    {127, "mnuHospitalInfo", "&Hospital Information", "mnu_ModuleSetting", nullptr, R::Disable, H::Hide},
    {128, "mnuSignatories", "&Signatories", "mnu_BuildFile", nullptr, R::Disable, H::Hide},
    {129, nullptr, nullptr, nullptr, nullptr, R::Unchanged, H::Unchanged},
    {136, nullptr, nullptr, nullptr, nullptr, R::Unchanged, H::Unchanged},
    {144, "mnuPatientLedger", "Patient Ledger", "mnuReports", nullptr, R::Disable, H::Hide},
    {145, "mnuHemoLedger", "Hemodialysis Ledger", "mnuPatientLedger", nullptr, R::Disable, H::Hide},
    {146, "mnuChemoLedger", "Chemotherapy Ledger", "mnuPatientLedger", nullptr, R::Disable, H::Hide},
    {147, "mnuRadioLedger", "Radiotherapy Ledger", "mnuPatientLedger", nullptr, R::Disable, H::HideWhileParentVisible},
    {167, "mnuPurging", "P&urging", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {177, "mnuClaimForm3", "Claim Form 3 (Patient's Clinical Record)", "mnuCF3", nullptr, R::Disable, H::Hide},
    {187, "mnuTBDotsTransmittalReport", "TB-DOTS Transmittal Report", "mnuReports", nullptr, R::Disable, H::Hide},
    {196, "mnuMaternityEntry", "Maternity Data Entry", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {208, "mnuCF3MCP", "Maternity Care Package", "mnuClaimForm3", nullptr, R::Disable, H::Unchanged},
    {209, "mnuCF3NonMCP", "Non-Maternity Care Package", "mnuClaimForm3", nullptr, R::Disable, H::Unchanged},
    {210, "mnuViewResults", "View E&xam Results", "mnuDataEntry", nullptr, R::Disable, H::Hide},
    {221, "mnuPreviousPatientAvailment", "View Previous Patient Availment", "mnuDataEntry", nullptr, R::Disable, H::Disable},
    {222, "mnuPart4and5", "Part &4 and 5", "mnuReports", nullptr, R::Disable, H::Hide},
};

} // namespace

// Brings an ID that may arrive as a number or as text to the one form findMenu accepts. Null gives
// an empty string, which findMenu turns down.
QString menuIdText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return QString::number(v.toLongLong());
    case QMetaType::Double: {
        const double d = v.toDouble();
        // 7.0 becomes "7" and finds its entry; 7.5 stays "7.5" and fails findMenu's digit check.
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d);
    }
    default:
        return v.toString();
    }
}

const QVector<MenuEntry> &menuCatalogue() { return kCatalogue; }

// Returns a pointer into the constant catalogue, which callers must not delete. An ID without an
// entry, such as 211, gives nullptr, and the loads then skip the row.
const MenuEntry *findMenu(int id)
{
    for (const MenuEntry &e : kCatalogue)
        if (e.id == id)
            return &e;
    return nullptr;
}

const MenuEntry *findMenu(const QString &menuId)
{
    // Four digits cap the value at 9999, so toInt below cannot overflow; the largest catalogue ID,
    // 222, needs three.
    if (menuId.isEmpty() || menuId.size() > 4)
        return nullptr;
    for (QChar ch : menuId)
        if (!shared::isAsciiDigit(ch))
            return nullptr;
    // Refusing a leading zero leaves each ID one spelling. "0" alone passes here and then matches
    // no entry.
    if (menuId.size() > 1 && menuId.front() == QLatin1Char('0'))
        return nullptr;
    return findMenu(menuId.toInt());
}

bool statusIsTrue(const QVariant &status)
{
    if (status.isNull() || !status.isValid())
        return false;
    switch (status.typeId()) {
    case QMetaType::Bool: return status.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double: return status.toDouble() != 0.0;
    // Text has to match exactly: "True" is on, while "true" and "1" as text are off. As numbers, 1
    // and -1 are both on.
    default: return status.toString() == QLatin1String("True");
    }
}

// ---------------------------------------------------------------- menu model

MenuModel::MenuModel() { reset(); }

// Writes the states directly, without calling `changed`, so a listener that mirrors the model has
// to read the states again afterwards.
void MenuModel::reset()
{
    states_.clear();
    for (const MenuEntry &e : kCatalogue)
        if (e.item)
            states_.insert(QLatin1String(e.item), State{});
    // These four appear in the catalogue only as parents, so the loop above misses them; without
    // this step items() would not list them.
    for (const char *parent : {"mnu_BuildFile", "mnu_CheckList", "mnu_ModuleSetting", "mnuCF3"})
        states_.insert(QLatin1String(parent), State{});
    states_[QStringLiteral("mnuSOAMaternity")].visible = false;
    states_[QStringLiteral("mnuViewResults")].visible = false;
    states_[QStringLiteral("mnuPHICReceived")].enabled = false;
}

// Reports the item's own flag and does not look at its parent. An unknown name reads as visible
// and enabled, the defaults of State.
bool MenuModel::isVisible(const QString &item) const { return states_.value(item).visible; }
bool MenuModel::isEnabled(const QString &item) const { return states_.value(item).enabled; }

// An unknown name gets a new entry here. The state is stored before `changed` runs, so the
// listener reads the new value; it is called even when the value stays the same.
void MenuModel::setVisible(const QString &item, bool visible)
{
    states_[item].visible = visible;
    if (changed)
        changed(item);
}

void MenuModel::setEnabled(const QString &item, bool enabled)
{
    states_[item].enabled = enabled;
    if (changed)
        changed(item);
}

// Built on the first call. The constructor reads kCatalogue, so that call must not come from
// another file's static initialisation, when the table may not exist yet.
MenuModel &mainMenuModel()
{
    static MenuModel m;
    return m;
}

// ---------------------------------------------------------------- rights

UserSetting::UserSetting()
    : UserSetting(
          mainMenuModel(), shared::session(), [] { return db::defaultConnection(); },
          [] {
              // Looked up at each Load_UserSetting instead of being stored, so the rights follow
              // whoever is signed in at that moment. Without a user the code is empty.
              const suite::UserAccount *u = suite::ActiveUser();
              return u ? u->EmployeeCode() : QString();
          })
{
}

// Keeps pointers to the menus and the session without owning them; both must outlive this object.
UserSetting::UserSetting(MenuTarget &menus, shared::Session &session, ConnectionSource connection, EmployeeSource employee)
    : menus_(&menus), session_(&session), connection_(std::move(connection)), employee_(std::move(employee))
{
}

// Asks the source again on each use, so a connection set after construction is found. Throws when
// there is none: Load_MenuSetting passes the error on, Load_UserSetting swallows it.
db::Connection &UserSetting::connection()
{
    db::Connection *c = connection_ ? connection_() : nullptr;
    if (!c)
        throw db::Error(QStringLiteral("The program is not connected to its database."));
    return *c;
}

// Turns rights off before Load_UserSetting turns the granted ones on, so an item without a rights
// row ends up disabled. The entries marked Unchanged, such as "SOA Complete" (22) and "Options"
// (123), are left to ResetForNewUser.
void UserSetting::Initialize_Menu()
{
    for (const MenuEntry &e : kCatalogue)
        if (e.item && e.onInitializeMenu == R::Disable)
            menus_->setEnabled(QLatin1String(e.item), false);
    // Every flag but the one of "SOA Complete", whose item the reset leaves alone.
    for (const MenuEntry &e : kCatalogue)
        if (e.flag && e.onInitializeMenu == R::Disable)
            session_->*e.flag = false;
}

void UserSetting::Initialize_MenuVisibility()
{
    // The catalogue lists parents before their items.
    for (const MenuEntry &e : kCatalogue) {
        // IDs 129 and 136 name no item, so there is nothing to hide.
        if (!e.item)
            continue;
        const QString item = QLatin1String(e.item);
        switch (e.onInitializeVisibility) {
        case H::Hide: menus_->setVisible(item, false); break;
        // The parent's state is read as the pass has left it so far. With MenuModel, 144 is hidden
        // before 147 is reached, so 147 keeps its own flag and is out of sight only through its
        // parent.
        case H::HideWhileParentVisible:
            if (menus_->isVisible(QLatin1String(e.parent)))
                menus_->setVisible(item, false);
            break;
        case H::Disable: menus_->setEnabled(item, false); break;
        case H::Unchanged: break;
        }
    }
}

// Shows or hides each item that has a row; items without one keep what Initialize_MenuVisibility
// left. If an ID occurs twice, the later row wins.
void UserSetting::Load_MenuSetting()
{
    statement_ = QStringLiteral("SELECT MenuID, Status FROM Medicare..tbMedMenu");
    const db::Recordset rs = connection().open(statement_);
    for (int row = 0; row < rs.RecordCount(); ++row) {
        const MenuEntry *e = findMenu(menuIdText(rs.valueAt(row, QStringLiteral("MenuID"))));
        if (!e || !e->item)
            continue;
        // The radiotherapy ledger follows its row only while the ledger menu is visible.
        if (e->id == 147 && !menus_->isVisible(QLatin1String(e->parent)))
            continue;
        menus_->setVisible(QLatin1String(e->item), statusIsTrue(rs.valueAt(row, QStringLiteral("Status"))));
    }
}

// Sets the enabled state and, where the entry has one, the session flag from the same row, so the
// two agree. A row for 13 with status 1 enables "Payment Entry" and sets RightPaymentEntry; status
// 0 clears both.
void UserSetting::Load_UserSetting()
{
    statement_ = QStringLiteral("SELECT MenuID, Status FROM Medicare..tbMedUserSetting WHERE EmployeeID = ?");
    db::Recordset rs;
    try {
        // connection() is called inside the try, so a missing connection counts as a failed read
        // too. Within ApplyAll the items Initialize_Menu disabled then stay disabled.
        rs = connection().open(statement_, {employee_ ? employee_().trimmed() : QString()});
    } catch (const db::Error &) {
        return; // a failed read changes nothing
    }
    for (int row = 0; row < rs.RecordCount(); ++row) {
        const MenuEntry *e = findMenu(menuIdText(rs.valueAt(row, QStringLiteral("MenuID"))));
        if (!e || !e->item)
            continue;
        const bool on = statusIsTrue(rs.valueAt(row, QStringLiteral("Status")));
        menus_->setEnabled(QLatin1String(e->item), on);
        if (e->flag)
            session_->*e->flag = on;
    }
}

// Each reset must come before its load, or it would wipe out what the load had just set. Visible
// and enabled are separate states, so a right granted for a hidden item does not show it.
void UserSetting::ApplyAll()
{
    Initialize_MenuVisibility();
    Load_MenuSetting();
    Initialize_Menu();
    Load_UserSetting();
}

// Covers the items Initialize_Menu passes over, 22 and 123. If one user's row disabled 123 and the
// next user has no row for it, it would otherwise stay disabled for the second.
void UserSetting::ResetForNewUser()
{
    for (const MenuEntry &e : kCatalogue) {
        if (!e.item || e.onInitializeMenu != R::Unchanged)
            continue;
        menus_->setEnabled(QLatin1String(e.item), true);
        // Cleared although the item is enabled; only a rights row read by Load_UserSetting sets
        // the flag again.
        if (e.flag)
            session_->*e.flag = false;
    }
}

// Callers share this object, so setMenus on it redirects the rights for all of them.
UserSetting &UserRights()
{
    static UserSetting rights;
    return rights;
}

void grantEverything(db::Connection &c, const QString &employeeId)
{
    c.transaction([&] {
        // Counted before the loop inserts anything, and only once, so a menu table that already
        // has rows keeps the hospital's settings untouched.
        const bool noMenuRows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedMenu")).toInt() == 0;
        // Clearing the user's old rows first lets the seeding run again without leaving
        // duplicates.
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedUserSetting WHERE EmployeeID = ?"), {employeeId});
        QStringList granted;
        for (const MenuEntry &e : kCatalogue) {
            if (!e.item)
                continue;
            const QString id = QString::number(e.id);
            granted << id;
            // Items 24 and 210 are written as off, matching the two that MenuModel::reset() hides.
            if (noMenuRows)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMenu (MenuID, Status) VALUES (?, ?)"),
                          {id, e.id != 24 && e.id != 210});
        }
        // And every right the rights screen lists beyond the menus, such as the computation's
        // Recompute (211).
        for (const QString &id : UserRightsLogic::listedMenus(c))
            if (!granted.contains(id))
                granted << id;
        // Runs once both sources are merged, so each ID gets one row. as_const keeps the loop from
        // detaching the list.
        for (const QString &id : std::as_const(granted))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, 1)"), {employeeId, id});
    });
}

} // namespace admin
