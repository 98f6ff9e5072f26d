/*
 * Stores new case-rate codes and edits existing ones, writing the code's row, its package, the
 * ICD-10 list and the activity log together. ICD and RVS codes live in separate tables, so each
 * step picks its statement by the kind. Both saves look for an active row of the code before their
 * first write, and a refusal leaves the body early. The outcome is carried out of the body in a
 * local flag, from which the result's message is built afterwards. The record reader gathers the
 * values a clerk was shown for a code and its package.
 */
#include "admin/caserates/CaseRateCodeSave.h"

#include "admin/caserates/CaseRateTables.h"
#include "platform/db/Connection.h"
#include "shared/ActivityLog.h"

namespace admin::caserates {

namespace {

QString kindName(CodeKind k) { return k == CodeKind::ICD ? QStringLiteral("ICDCode") : QStringLiteral("RVSCode"); }

// The suite's ICD-10 list keeps the code's description and status.
void keepDiagnosisList(db::Connection &c, const CaseRateCode &e)
{
    // The list's status is bound as the text "1" or "0", while the case-rate tables get the whole
    // numbers from flag().
    const QString status = e.active ? QStringLiteral("1") : QStringLiteral("0");
    // An update leaves AllowasPrimary and AllowCauseOfDeath as they are; a code new to the list
    // gets 1 for both. Both callers run this inside their save, so the list changes only along
    // with the code.
    if (DiagnosisCodeExists(c, e.code))
        c.execute(QStringLiteral("UPDATE Build_File..tbIcdDiagMain SET Description = ?, Status = ? WHERE Code = ?"), {e.description, status, e.code});
    else
        c.execute(QStringLiteral("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, AllowasPrimary, AllowCauseOfDeath, Status) VALUES (?, ?, 1, 1, ?)"),
                  {e.code, e.description, status});
}

int flag(bool on) { return on ? 1 : 0; }

// The package's name: the case type of an ICD code, the description of an RVS code.
QString packageName(const CaseRateCode &e) { return e.kind == CodeKind::ICD ? e.caseType : e.description; }

} // namespace

// The kind and the trimmed code make the heading, so an ICD code " S72.001A " reads "ICD code
// S72.001A". The log and the save messages use the other wording, from kindName().
QString caseRateCodeSubject(CodeKind kind, const QString &code)
{
    return QStringLiteral("%1 code %2").arg(kind == CodeKind::ICD ? QStringLiteral("ICD") : QStringLiteral("RVS"), code.trimmed());
}

db::ShownRows caseRateCodeRecord(db::Connection &c, CodeKind kind, const QString &code, const QString &packageId)
{
    // Both queries return the same columns: the RVS table is given an empty CaseType. Where a code
    // has several rows under one package, the descending status puts an active row before an
    // inactive one, and only that first row is read.
    const QString sql = kind == CodeKind::ICD
                            ? QStringLiteral("SELECT Description, CaseType, Status, IsSinglePeriodCon, Is45DaysAnnualBenefit FROM Medicare..tbMed_MedicalCaseRates "
                                             "WHERE ICDCode = ? AND PackageID = ? ORDER BY Status DESC LIMIT 1")
                            : QStringLiteral("SELECT Description, '' AS CaseType, Status, IsSinglePeriodCon, Is45DaysAnnualBenefit FROM Medicare..tbMed_procedures "
                                             "WHERE rvscode = ? AND PackageID = ? ORDER BY Status DESC LIMIT 1");
    const db::Recordset rs = c.open(sql, {code.trimmed(), packageId.trimmed()});
    db::ShownRows rows;
    // Without a row for the code under this package, the result holds just the package's record,
    // or nothing when that is absent too.
    if (!rs.isEmpty()) {
        const auto yesNo = [&](const char *column) { return rs.toBool(QString::fromLatin1(column)) ? QStringLiteral("Yes") : QStringLiteral("No"); };
        db::ShownRecord r{caseRateCodeSubject(kind, code), {}};
        r.add(QStringLiteral("the description"), rs.text(QStringLiteral("Description")).trimmed());
        // The case type is compared for ICD codes only, since for RVS codes the query fills it
        // with a constant.
        if (kind == CodeKind::ICD)
            r.add(QStringLiteral("the case type"), rs.text(QStringLiteral("CaseType")).trimmed());
        r.add(QStringLiteral("the status"), db::valueDouble(rs.value(QStringLiteral("Status"))) != 0.0 ? QStringLiteral("Active") : QStringLiteral("Inactive"))
            .add(QStringLiteral("Single Period of Confinement"), yesNo("IsSinglePeriodCon"))
            .add(QStringLiteral("45 Days Annual Benefit"), yesNo("Is45DaysAnnualBenefit"));
        rows << r;
    }
    return rows + packageRecord(c, packageId);
}

// The package plays no part here: one row with Status 1 under any package is enough, and inactive
// rows don't count. The code is matched as passed, without trimming, so callers hand over the
// trimmed entry.
bool CaseRateCodeExists(db::Connection &c, CodeKind kind, const QString &code)
{
    const QString sql = kind == CodeKind::ICD
                            ? QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = ? AND Status = 1")
                            : QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_procedures WHERE rvscode = ? AND Status = 1");
    return c.scalar(sql, {code}).toInt() > 0;
}

// Unlike the case-rate check, this counts the row whatever its status, so an inactive diagnosis is
// updated and not inserted a second time.
bool DiagnosisCodeExists(db::Connection &c, const QString &code)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbIcdDiagMain WHERE Code = ?"), {code}).toInt() > 0;
}

CodeSaveResult addCaseRateCode(db::Connection &c, const CaseRateCode &e, const QString &chosenPackage, const QString &user)
{
    CodeSaveResult result;
    bool exists = false;
    c.transaction([&] {
        // The lock comes before both the existence check and the package number. Taken later, two
        // adds running at once could both find the code absent or both draw the same number.
        lockNumbering(c);
        if (CaseRateCodeExists(c, e.kind, e.code)) {
            exists = true;
            return;
        }
        // A package of blanks only counts as none picked. With "" or "  " a number is drawn and a
        // package row is made; with " 15 " the code is bound to package 15.
        const bool newPackage = chosenPackage.trimmed().isEmpty();
        const QString package = newPackage ? QString::number(NextPackageID(c)) : chosenPackage.trimmed();
        if (e.kind == CodeKind::ICD) {
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, CaseType, PackageID, Status, IsSinglePeriodCon, "
                                     "Is45DaysAnnualBenefit) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {e.code, e.description, e.caseType, package, flag(e.active), flag(e.singlePeriod), flag(e.days45)});
            keepDiagnosisList(c, e);
        } else {
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status, IsSinglePeriodCon, Is45DaysAnnualBenefit) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {e.code, e.description, package, flag(e.active), flag(e.singlePeriod), flag(e.days45)});
        }
        // Only a new package is written. A picked one keeps its stored name, amounts, percentages
        // and permissions, whatever the entry holds. The new row's CaseType is 1 for ICD and 2 for
        // RVS, the same numbers icdRvsView() gives, and its Status is 1 even when the code itself
        // is added as inactive.
        if (newPackage)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Amount, MedRoomBoard, PF, CaseRatePercentage, HCIPercentage, "
                                     "PFPercentage, isAllowSecondCR, CaseType, canMultiple, isacr, IsAllowSlashing, isZBenefit, Status) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, ?, 1)"),
                      {package, packageName(e), e.amount.toVariant(), e.hci.toVariant(), e.pf.toVariant(), e.caseRatePercentage, e.hciPercentage,
                       e.pfPercentage, flag(e.allowSecondCR), e.kind == CodeKind::ICD ? 1 : 2, flag(e.canMultiple), flag(e.zBenefit)});
        // An added code is logged with the same words whichever kind it is.
        shared::SaveLog(c, user, QStringLiteral("Added ICDCode :%1 PackageID: %2").arg(e.code, package), QString());
        result.packageId = package;
    });
    // A refused add returns with `stored` false and an empty package ID, as nothing was written.
    if (exists) {
        result.message = QStringLiteral("%1 :%2 is already exist in the database...").arg(kindName(e.kind), e.code);
        return result;
    }
    result.stored = true;
    result.message = QStringLiteral("%1 :%2 has been successfully inserted...").arg(kindName(e.kind), e.code);
    return result;
}

CodeSaveResult editCaseRateCode(db::Connection &c, const CaseRateCode &e, const QString &loadedPackage, const QString &user,
                                db::LoadedRows &shown)
{
    CodeSaveResult result;
    const QString package = loadedPackage.trimmed();
    bool missing = false;
    shown.save(c, [&] {
        // An active row under another package satisfies this check. With code 44950 active under
        // package 12 and inactive under 15, an edit loaded with 15 goes on; a code whose rows are
        // all inactive is refused.
        if (!CaseRateCodeExists(c, e.kind, e.code)) {
            missing = true;
            return;
        }
        if (e.kind == CodeKind::ICD) {
            c.execute(QStringLiteral("UPDATE Medicare..tbMed_MedicalCaseRates SET Description = ?, CaseType = ?, Status = ?, IsSinglePeriodCon = ?, "
                                     "Is45DaysAnnualBenefit = ? WHERE ICDCode = ? AND PackageID = ?"),
                      {e.description, e.caseType, flag(e.active), flag(e.singlePeriod), flag(e.days45), e.code, package});
        } else {
            // The description is the code's own; the status and flags are those of its row under
            // this package, so the code's rows under other packages keep theirs.
            c.execute(QStringLiteral("UPDATE Medicare..tbMed_procedures SET Description = ? WHERE rvscode = ?"), {e.description, e.code});
            c.execute(QStringLiteral("UPDATE Medicare..tbMed_procedures SET Status = ?, IsSinglePeriodCon = ?, Is45DaysAnnualBenefit = ? "
                                     "WHERE rvscode = ? AND PackageID = ?"),
                      {flag(e.active), flag(e.singlePeriod), flag(e.days45), e.code, package});
        }
        // The package row is shared by every code bound to it, so a new name or amount shows for
        // those codes too. Status becomes 1 even when the code is being set inactive, because the
        // code's own status is kept in its own row.
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET Package = ?, Amount = ?, MedRoomBoard = ?, PF = ?, CaseRatePercentage = ?, "
                                 "HCIPercentage = ?, PFPercentage = ?, isAllowSecondCR = ?, canMultiple = ?, isZBenefit = ?, Status = 1 "
                                 "WHERE PackageID = ?"),
                  {packageName(e), e.amount.toVariant(), e.hci.toVariant(), e.pf.toVariant(), e.caseRatePercentage, e.hciPercentage, e.pfPercentage,
                   flag(e.allowSecondCR), flag(e.canMultiple), flag(e.zBenefit), package});
        // An ICD edit leaves two log rows, this one and the one below that both kinds write; an
        // RVS edit leaves one. The diagnosis list takes over the entry's description and status.
        if (e.kind == CodeKind::ICD) {
            shared::SaveLog(c, user, QStringLiteral("Update ICDCode :%1 PackageID: %2").arg(e.code, package), QString());
            keepDiagnosisList(c, e);
        }
        shared::SaveLog(c, user, QStringLiteral("Updated %1 :%2 PackageID: %3").arg(kindName(e.kind), e.code, package), QString());
        result.packageId = package;
    });
    // The message is built from the entry's code, and `stored` stays false, which tells the caller
    // that the boxes were not saved.
    if (missing) {
        result.message = QStringLiteral("%1 :%2 does not exist in the database...").arg(kindName(e.kind), e.code);
        return result;
    }
    result.stored = true;
    result.message = QStringLiteral("%1 :%2 has been successfully updated...").arg(kindName(e.kind), e.code);
    return result;
}

} // namespace admin::caserates
