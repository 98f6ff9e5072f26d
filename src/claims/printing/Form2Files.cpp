/*
 * Picks the report file that prints claim form 2 and works out where it lies on disk. Two
 * choosers, one by print type and one for the multi-sheet dialog, compare the admission date and
 * today with the limits in the hospital settings. They return a file name and a folder flag and do
 * not look at the disk. form2FilePath then takes that result and turns it into a full path,
 * testing for a site's own copy only when the flag is set.
 */
#include "claims/printing/Form2Files.h"

#include "shared/HospitalSettings.h"

#include <QDir>
#include <QFileInfo>

namespace claims::printing {

namespace {
// Each limit counts from its own day; an unset limit is passed by every date.
bool onOrAfter(const QDate &date, const QDateTime &limit) { return shared::reached(date, limit.date()); }
} // namespace

Form2File form2ReportFile(int printType, const QDate &admission, const QDate &today, const shared::HospitalSettings &s, const PrintSiteRules &site)
{
    const bool todayForms = onOrAfter(today, s.FormsImplementationDate);
    const bool admForms = onOrAfter(admission, s.FormsImplementationDate);
    const bool admAcr = onOrAfter(admission, s.ACRFormsImplementationDate);
    auto common = [](const char *name) { return Form2File{QString::fromLatin1(name), false}; };
    switch (printType) {
    case 1: return common("NewClaim.rpt");
    case 2: return common("NewClaim_Old.rpt");
    case 3:
        // Today is tested first: before the forms limit the ICD form prints whatever the admission
        // date is.
        if (!todayForms)
            return common("NewClaimWithICD.rpt");
        // Tested ahead of the plain forms limit, so an admission that has reached both limits gets
        // the ACR form.
        if (admAcr)
            return site.acrFormInSiteFolder ? Form2File{QStringLiteral("NewClaimForm2ACR.rpt"), true} : common("NewClaimForm2ACR.rpt");
        if (admForms)
            return common("NewClaimForm2.rpt");
        return common("NewClaimWithICD.rpt");
    case 4:
        // the case-rate era's pre-printed file, from the site folder at every site, once both
        // today and the admission reach the first limit
        if (todayForms && admForms)
            return Form2File{QStringLiteral("NewClaimForm2ACR_Preprinted2.rpt"), true};
        return common("NewClaimWithICD_PrePrinted.rpt");
    case 5:
        if (todayForms && admAcr)
            return common("NewClaimForm2ACR.rpt");
        if (todayForms && admForms)
            return common("NewClaimForm2.rpt");
        return common("NewClaimMaternity.rpt");
    case 6:
        if (todayForms && admForms)
            return common("NewClaimForm2_Preprinted.rpt");
        return common("NewClaimMaternity_Preprinted.rpt");
    case 7: return common("NewClaimTBDots.rpt");
    case 8: return common("NewClaimTBDotsPreprinted.rpt");
    case 9: return common("NewClaimForm2_Preprinted_2.rpt");
    case 10: return common("NewClaimForm2_2.rpt");
    case 11: return common("NewClaimForm2_Preprinted_3.rpt");
    case 12: return common("NewClaimForm2_3.rpt");
    // The empty name is the sign of an unknown print type; test for it before calling
    // form2FilePath, which does not.
    default: return {};
    }
}

// Takes no site rules, so each file it names comes from the common folder, the ACR form included.
// The pre-printed choice does not look at the ACR limit.
Form2File multiSheetReportFile(bool preprinted, const QDate &admission, const QDate &today, const shared::HospitalSettings &s)
{
    const bool todayForms = onOrAfter(today, s.FormsImplementationDate);
    const bool admForms = onOrAfter(admission, s.FormsImplementationDate);
    auto common = [](const char *name) { return Form2File{QString::fromLatin1(name), false}; };
    if (preprinted)
        return todayForms && admForms ? common("NewClaimForm2_Preprinted.rpt") : common("NewClaimWithICD_PrePrinted.rpt");
    if (!todayForms)
        return common("NewClaimWithICD.rpt");
    if (onOrAfter(admission, s.ACRFormsImplementationDate))
        return common("NewClaimForm2ACR.rpt");
    if (admForms)
        return common("NewClaimForm2.rpt");
    return common("NewClaimWithICD.rpt");
}

QString form2FilePath(const Form2File &file, const QString &programFolder, const QString &siteCode)
{
    // A site's own copy comes first; a site without one prints the copy in the common folder, as
    // every other report does.
    if (file.siteFolder) {
        // Starts false, so the site's copy is used only when siteReportPath reports a usable
        // folder and the file exists there.
        bool usable = false;
        const QString own = QDir(shared::siteReportPath(programFolder, siteCode, &usable)).filePath(file.name);
        if (usable && QFileInfo::exists(own))
            return own;
    }
    return QDir(QDir(programFolder).filePath(QStringLiteral("REPORTS"))).filePath(file.name);
}

} // namespace claims::printing
