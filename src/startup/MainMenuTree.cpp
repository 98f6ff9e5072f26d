/*
 * Holds the main window's menus as one flat vector in display order, where a row names its parent
 * by string instead of being nested under it. Small helpers make the rows, and mainMenuTree()
 * fills the vector on its first call and hands out the same one from then on. findMainMenuItem
 * searches it by name, and mainMenuPath climbs from an item to the menu bar by looking up one
 * parent name after another. Names are therefore the keys of the whole structure: a parent string
 * must match its row's name letter for letter, and a duplicate name would hide the later row from
 * lookups.
 */
#include "startup/MainMenuTree.h"

#include <QString>

namespace startup {

namespace {
// Stores the pointers as they are, without copying the text, so callers must pass string literals
// or other text that outlives the tree. The three flags keep their defaults of false.
MainMenuItem item(const char *name, const char *caption, const char *parent, const char *shortcut = nullptr)
{
    return {name, caption, parent, shortcut};
}
// Being hidden and having no command are separate flags: mnuViewResults starts hidden but keeps
// its command, while mnuFeeAdjustment passes true and has none.
MainMenuItem hidden(const char *name, const char *caption, const char *parent, bool noCommand = false)
{
    MainMenuItem m{name, caption, parent};
    m.hidden = true;
    m.noCommand = noCommand;
    return m;
}
MainMenuItem inert(const char *name, const char *caption, const char *parent)
{
    MainMenuItem m{name, caption, parent};
    m.noCommand = true;
    return m;
}
// The null caption is what isSeparator() tests, so any code that reads a caption must check for it
// first. A separator still carries a name and can be found by it.
MainMenuItem sep(const char *name, const char *parent) { return {name, nullptr, parent}; }
} // namespace

// The tree is a function-local static filled by a lambda that runs once, on the first call. The
// vector is const afterwards and never reallocates, so pointers to its rows stay valid while the
// program runs.
const QVector<MainMenuItem> &mainMenuTree()
{
    static const QVector<MainMenuItem> tree = [] {
        QVector<MainMenuItem> t;
        const char *de = "mnuDataEntry";
        // A null parent puts the row on the menu bar itself.
        t << item(de, "Data Entr&y", nullptr);
        // An ampersand in a caption marks the mnemonic letter, and the optional last argument is
        // the shortcut as text. Throughout the tree a parent's row comes before the rows that name
        // it, so menus can be built in a single pass; keep that order when adding items.
        t << item("mnuCF4Entry", "CF4 Entry", de) << item("mnuDirect", "&Direct Filing", de, "Ctrl+N") << sep("mnuSep1", de)
          << item("mnuMedicareDataEntry", "&PhilHealth Data Entry", de) << item("mnuAutomaticComputation", "&Automatic Computation", de)
          << item("mnuMaternityEntry", "Maternity Data Entry", de) << item("mnuSlashing", "Slashing for Pharmacy", de)
          << item("mnuForm1", "PhilHealth Form 1 Entry", de, "F1") << item("mnuF1Cancellation", "Form 1 Cancellation", de, "F2")
          << item("mnuPHICClaimReceived", "PHIC Received Date of Claims", de);
        // None of the helpers sets the disabled flag, so the row is made as a named copy and
        // changed before it is appended. It stays visible but greyed, while its neighbour "By
        // Batch" remains usable.
        MainMenuItem tagging = item("mnuPHICReceived", "Individual Tagging", "mnuPHICClaimReceived");
        tagging.disabled = true;
        t << tagging << item("mnuPHICBatchReceived", "By Batch", "mnuPHICClaimReceived");
        // Rows of a submenu stand directly behind the submenu's own row, and the parent name alone
        // decides where they belong: mnuBatchPrinting and mnuReprintP34 sit between Data Entry
        // rows here but open under mnuReprinting.
        t << hidden("mnuFeeAdjustment", "PhilHealth &Fee Adjustment", de, true) << item("mnuRTHClaims", "Returned to Hospital Claims", de)
          << item("mnuPurging", "P&urging", de) << hidden("mnuViewResults", "View E&xam Results", de) << item("mnuDeleteMember", "Delete Member", de)
          << item("mnuDeleteEmployer", "Delete Employer", de) << item("mnuPettyCashVoucher", "Petty Cash Voucher", de) << sep("mnuSep2", de)
          << item("mnuBatchPayment", "&Batch Payment Entry", de) << item("mnuPaymentEntry", "&Payment Entry", de)
          << item("mnuReprinting", "Reprinting Part 3 and 4", de) << item("mnuBatchPrinting", "Computed Claims Only", "mnuReprinting")
          << item("mnuReprintP34", "With Form 2", "mnuReprinting") << item("mnuTransmittedClaims", "View Transmitted Claims", de)
          << item("mnuPreviousMemberAvailment", "View Previous Member Availment", de)
          << item("mnuPreviousPatientAvailment", "View Previous Patient Availment", de) << sep("mnuSep3", de)
          << item("mnuReason", "&Reason for Underpayment", de) << hidden("mnuBatchUpdate", "&Batch Update Claims for Denial", de)
          << sep("Separator", de) << item("mnuExit", "E&xit", de);

        const char *rp = "mnuReports";
        // This menu nests deepest. mnuCF3NonMCP, for example, hangs under mnuClaimForm3, which
        // hangs under mnuCF3, which hangs under mnuReports. Captions such as "Version 1" or
        // "Complete" occur several times, so a caption can't identify a row; use the name.
        t << item(rp, "&Reports", nullptr) << item("mnuSOA", "&Statement of Accounts", rp) << item("mnuSOAComplete", "SOA Complete", "mnuSOA")
          << item("mnu_SOACompleteVer1", "Version 1", "mnuSOAComplete") << item("mnu_SOACompleteVer2", "Version 2 (Split Caserate)", "mnuSOAComplete")
          << item("mnu_SOACompleteVer3", "Version 3 (XML)", "mnuSOAComplete") << item("mnuPHIC", "PHIC Summary", "mnuSOA")
          << item("mnuPHICSummaryVer1", "Version 1", "mnuPHIC") << item("mnuPHICSummaryVer2", "Version 2 (Split Caserate)", "mnuPHIC")
          << hidden("mnuSOAMaternity", "Maternity SOA", "mnuSOA") << sep("mnuSep53", rp) << item("mnu_CF1", "&Claim Form I", rp)
          << item("mnu_CF1_Template", "Template", "mnu_CF1") << item("mnu_CF1_Complete", "Complete", "mnu_CF1")
          << item("mnuForm3", "Claim &Form III and IV", rp) << item("mnuOldFormat", "&Old Format", "mnuForm3")
          << item("mnuNewFormat", "&New Format", "mnuForm3") << item("mnu_ACRFormat", "ACR Format", "mnuForm3")
          << item("mnuACRFormat", "ACR Format - Complete", "mnu_ACRFormat") << item("mnuACRPreprinted", "ACR Format - Preprinted", "mnu_ACRFormat")
          << item("mnuACRFormatBlank", "ACR Format - Blank", "mnu_ACRFormat") << sep("mnuSep4", rp)
          << item("mnuMedicareClaim", "Claim Form II", rp) << item("mnu_CF2_Complete", "Complete", "mnuMedicareClaim")
          << item("mnuPPFNew", "&Pre-printed Format (New)", "mnuMedicareClaim") << item("mnuSFNew", "&Standard Format (New)", "mnuMedicareClaim")
          << item("mnuMaternity", "&Maternity Care Package", "mnuMedicareClaim") << item("mnuPPFormOld", "&Pre-printed Format (Old)", "mnuMedicareClaim")
          << item("mnuStandardForm2", "&Standard Format (Old)", "mnuMedicareClaim") << item("mnuPart4and5", "Part &4 and 5", rp)
          << item("mnuPart5", "&Part V", rp) << item("mnuPartVStandard", "Standard Format", "mnuPart5") << item("mnuPartVBlank", "Blank Form", "mnuPart5")
          << item("mnuTransmittalReport", "&Transmittal Report", rp) << item("mnuTBDotsTransmittalReport", "TB-DOTS Transmittal Report", rp)
          << item("mnuMMHR", "Mandatory Monthly  Report Hospital", rp) << item("mnuCF3", "Claim Form 3", rp)
          << item("mnuClaimForm3", "Claim Form 3 (Patient's Clinical Record)", "mnuCF3") << item("mnuCF3MCP", "Maternity Care Package", "mnuClaimForm3")
          << item("mnuCF3NonMCP", "Non-Maternity Care Package", "mnuClaimForm3") << item("mnuClaimForm3_Rev2013", "Claim Form 3 - Rev 2013", "mnuCF3")
          << item("mnuClaimForm3_NewPCR", "Prt I. Patient's Clinical Record", "mnuClaimForm3_Rev2013")
          << item("mnuClaimForm3_NewMCP", "Prt II. Maternity Care Package", "mnuClaimForm3_Rev2013") << sep("mnuSep5", rp)
          << item("mnuPatientLedger", "Patient Ledger", rp) << item("mnuHemoLedger", "Hemodialysis Ledger", "mnuPatientLedger")
          << item("mnuChemoLedger", "Chemotherapy Ledger", "mnuPatientLedger") << item("mnuRadioLedger", "Radiotherapy Ledger", "mnuPatientLedger")
          << sep("mnuSep01", rp) << item("mnuPatientXML", "Patient XML File", rp);
        // Hidden and disabled are both set, so clearing one of them still leaves the menu out of
        // use. The three rows below it carry neither flag and are out of reach just because their
        // parent is.
        MainMenuItem unclaim = hidden("mnuUnclaim", "Financial Report on Unclaimed Refunds", rp);
        unclaim.disabled = true;
        t << unclaim << item("mnuUnclaimedRefunds", "by Date of Payment", "mnuUnclaim") << item("mnuFinancialReport_DcrDate", "by DcrDate", "mnuUnclaim")
          << item("mnuAccount", "by Account", "mnuUnclaim") << sep("mnuMedSummBook", rp) << item("mnuCSF", "Claim Signature Form", rp)
          << item("mnu_CSFBlank", "Template", "mnuCSF") << item("mnuCSF_Complete", "Complete", "mnuCSF") << hidden("mnuCSF_123", "Part I, II, III", "mnuCSF")
          << hidden("mnuCSF_4", "Part IV and V", "mnuCSF") << item("mnu_CSFPrePrinted", "Pre-printed", "mnuCSF")
          << item("mnu_CSFComplete_Preprinted", "Complete", "mnu_CSFPrePrinted") << hidden("mnu_CSFPrt1235", "Part I,II, III and V", "mnu_CSFPrePrinted", true)
          << hidden("mnu_CSFPrt4", "Part IV", "mnu_CSFPrePrinted", true) << hidden("mnu_CSFCaseCode", "Part V ICD/RVS", "mnu_CSFPrePrinted", true)
          << item("mnuCF4", "Claim Form 4", rp) << item("mnuCF4Page1", "CF4 Page 1", "mnuCF4") << item("mnuCF4Page2", "CF4 Page 2", "mnuCF4")
          << item("mnu_CourseWard", "IV. Course In The Ward", "mnuCF4") << item("mnu_DrugsMeds", "V. Drugs and Medicines", "mnuCF4");
        // This row has all three flags set: out of sight, greyed and without a command.
        MainMenuItem receivable = hidden("mnuReceivable", "Medicare Receivable", rp, true);
        receivable.disabled = true;
        t << receivable << item("mnuSummary", "Monthly Summary of Activities", rp);

        // The "l" in mnulist is lower case, unlike the capital after "mnu" in the other top menus.
        // Names are compared with case, so its children must spell it the same way.
        t << item("mnulist", "Li&st", nullptr) << item("mnuRefresh", "&Refresh", "mnulist") << item("mnuAutoSearch", "&Auto Search", "mnulist");

        const char *op = "mnuOptions";
        // mnu_BuildFile, mnu_CheckList and mnu_ModuleSetting are plain grouping rows: their
        // children refer to them by these names with the underscore, so renaming one means
        // changing its children too.
        t << item(op, "Op&tions", nullptr) << item("mnu_BuildFile", "Build File", op) << item("mnuBuildCaseRates", "Case &Rates", "mnu_BuildFile")
          << item("mnuBuildFilesClassification", "Classification", "mnu_BuildFile") << item("mnu_Employer", "Employers", "mnu_BuildFile")
          << hidden("mnuBuildICDRVS", "ICD/RVS", "mnu_BuildFile") << item("mnuBuildFileLogs", "Logs", "mnu_BuildFile")
          << item("mnuBF_PHICAccreOfDr", "PHIC Accreditation of Doctor", "mnu_BuildFile") << item("mnuSignatories", "&Signatories", "mnu_BuildFile")
          << item("mnu_CheckList", "Checklist", op) << item("mnuCompenseMed", "Compensable Medicine", "mnu_CheckList")
          << item("mnuPHICCaseRates", "PHIC Case Rates", "mnu_CheckList") << item("mnu_RUVPoints", "RUV", "mnu_CheckList")
          << item("mnu_PatientLogs", "Logs", op) << item("mnu_ModuleSetting", "Module Setting", op)
          << item("mnuHospitalInfo", "&Hospital Information", "mnu_ModuleSetting") << item("mnuPrinterSetup", "&Printer Setup", "mnu_ModuleSetting")
          << item("mnuUserSetting", "&User Setting", op) << item("mnuLock", "&Lock", op) << sep("mnuSep12", op);

        // The last entry on the menu bar, and one that no row names as its parent, so it has no
        // submenu.
        t << item("mnuReportAndLogBooks", "&Reports And Logbooks", nullptr);
        return t;
    }();
    return tree;
}

// Compares names with case and returns the first match, or null for an unknown or empty name. The
// pointer leads into the static vector: callers may keep it but must not delete it.
const MainMenuItem *findMainMenuItem(const QString &name)
{
    for (const MainMenuItem &m : mainMenuTree())
        if (QLatin1String(m.name) == name)
            return &m;
    return nullptr;
}

// Collects captions from the item upwards and puts each in front of the last. For
// "mnu_CF1_Template" it takes "Template", then "Claim Form I", then "Reports", and gives "Reports
// > Claim Form I > Template". An unknown name or a separator gives an empty string.
QString mainMenuPath(const QString &name)
{
    QStringList captions;
    // The climb ends at a row with a null parent, at a parent name that isn't in the tree, or at a
    // separator. Parents must not form a loop, because nothing else would stop it.
    for (const MainMenuItem *m = findMainMenuItem(name); m && !m->isSeparator();
         m = m->parent ? findMainMenuItem(QString::fromLatin1(m->parent)) : nullptr) {
        // Without the mnemonic marks.
        captions.prepend(QString::fromUtf8(m->caption).remove(QLatin1Char('&')).trimmed());
    }
    return captions.join(QStringLiteral(" > "));
}

} // namespace startup
