/*
 * Holds the table that drives the classification windows: what each tab is called, where its list
 * comes from, where covered and not-covered items are stored, and how the section of a log row is
 * found.
 */
#include "admin/buildfiles/ClassificationTabs.h"

namespace admin::buildfiles {

const std::array<ClassificationTab, 13> &classificationTabs()
{
    using L = ClassificationTab::Log;
    auto tab = [](const char *caption, const char *searchKey, const char *listKey, const char *listFile, const char *listProcedure,
                  const char *storeFile, const char *notCovered, L log, const char *logSection) {
        // The values are assigned by position, so a field added to or moved in the struct must be
        // added or moved here and in each row below.
        return ClassificationTab{QString::fromLatin1(caption), QString::fromLatin1(searchKey), QString::fromLatin1(listKey),
                                 QString::fromLatin1(listFile), QString::fromLatin1(listProcedure), QString::fromLatin1(storeFile),
                                 QString::fromLatin1(notCovered), log, QString::fromLatin1(logSection)};
    };
    // A row's position is its tab number, and Others must stay at index 9 to agree with
    // kOthersTab. The last two tabs list through a procedure but store through the item file of
    // another tab: Operating Room through OTH, Supplies through INV.
    static const std::array<ClassificationTab, 13> tabs{{
        tab("&A. CT-Scan", "1", "2", "CT", "", "CT", "MedicUpdate_CTScanNonMed", L::Fixed, "CT"),
        tab("&B. Drugs", "3", "4", "INV", "", "INV", "MedicUpdate_DrugsSuppliesNonMed", L::Fixed, "INV"),
        tab("&C. HeartStation", "5", "6", "HS", "", "HS", "MedicUpdate_HeartStationNonMed", L::Fixed, "HS"),
        tab("&D. Laboratory", "7", "8", "LB", "", "LB", "MedicUpdate_LaboratoryNonMed", L::Fixed, "LB"),
        tab("&E. Nuclear Med", "L", "M", "NU", "", "NU", "MedicUpdate_NuclearNOnMed", L::Fixed, "NU"),
        tab("&F. Physical Therapy", "N", "O", "PT", "", "PT", "MedicUpdate_PTNonMed", L::Fixed, "PT"),
        tab("&G. Respiratory", "P", "Q", "PA", "", "PA", "MedicUpdate_RespiratoryNonMed", L::Fixed, "PA"),
        tab("&H. Xray", "R", "S", "XR", "", "XR", "MedicUpdate_XrayNonMed", L::Fixed, "XR"),
        tab("&I. Ultrasound", "T", "U", "US", "", "US", "MedicUpdate_UltrasoundNonMed", L::Fixed, "US"),
        tab("&J. Others", "V", "W", "OTH", "", "OTH", "MedicUpdate_OthersNonMed", L::ItemSection, ""),
        tab("&K. Revenue Centers", "X", "Y", "REV", "", "REV", "MedicUpdate_RevenueCentersNonMed", L::ItemCode, ""),
        tab("&M.Operating Room", "Z", "A", "", "Medicare..MedicBuild_OR", "OTH", "MedicUpdate_OthersNonMed", L::Fixed, "OR"),
        tab("&N. Supplies", "9", "10", "", "Medicare..MedicBuild_Supplies", "INV", "MedicUpdate_DrugsSuppliesNonMed", L::Fixed, "INV"),
    }};
    return tabs;
}

} // namespace admin::buildfiles
