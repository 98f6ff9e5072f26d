#pragma once
#include <QString>
#include <array>

namespace admin::buildfiles {

// The thirteen tabs of the charge-item classification windows, one revenue section each.
struct ClassificationTab {
    QString caption;     // "&A. CT-Scan"
    QString searchKey;   // access key of the search frame ("1")
    QString listKey;     // access key of the list frame ("2")
    QString listFile;    // the item file whose List fills the tab ("CT"); empty when a procedure does
    QString listProcedure; // "Medicare..MedicBuild_OR"; empty when an item file does
    QString storeFile;   // the item file that records a covered item's type or category
    QString notCovered;  // the procedure that marks an item not covered
    enum class Log { Fixed, ItemSection, ItemCode } log = Log::Fixed;
    QString logSection;  // the section code of a Fixed log
};

// Tab i of the windows (0 to 12).
const std::array<ClassificationTab, 13> &classificationTabs();

// The Others tab (other-revenue items), where the classic window at site QAH shows "NC".
constexpr int kOthersTab = 9;

} // namespace admin::buildfiles
