#pragma once
#include "platform/db/ListQuery.h"
#include "platform/db/Recordset.h"
#include "platform/suite/LibraryBase.h"

#include <QMap>

namespace suite {

// The items of one revenue section of the hospital's reference files with their PhilHealth
// classification (Medicare..tbMedItemClass, keyed by the item file's section and the item code:
// Coverage "M" covered or "N" not covered, TypeCode "1" room and board, "2" drugs, "3" others,
// "4" operating room, CategoryCode "A" x-ray/lab, "B" supplies, "C" miscellaneous, "D").
// The items come from Build_File..tbCoReferenceItem (by section), the other-revenue items from
// Build_File..tbCoOtherRevenue ("OTH") and the revenue centres from Build_File..tbcoRevenueCode
// ("REV").
class ReferenceItemFile {
public:
    ReferenceItemFile(const LibraryBase *lib, QString section) : lib_(lib), section_(std::move(section)) {}
    QString Section() const { return section_; }
    // The section's items whose code starts with, or description contains, the text, with twelve
    // columns: Code, Description, M, NM, RB, PH, OT, OR, A, B, C, D ("X" or empty markers); the
    // whole list or a page of it (classifiedItems).
    db::Recordset List(const QString &searchText, const db::PageRequest &request = {}) const;
    // Marks an item covered and records its type ("1" to "4", or empty) or category ("A" to "D").
    void SetCategory(const QString &itemId, const QString &categoryCode);

private:
    const LibraryBase *lib_;
    QString section_;
};

// The reference-file library: one item file per revenue section ("CT", "INV", "HS", "LB", "NU",
// "PT", "PA", "XR", "US", "OTH", "REV").
class ReferenceFileLibrary : public LibraryBase {
public:
    ReferenceItemFile &ItemFile(const QString &section);

protected:
    QStringList requiredTables() const override;

private:
    QMap<QString, std::shared_ptr<ReferenceItemFile>> files_;
};

// Where the items of a list come from: a table, its code and description columns and, when the
// table holds several sections, the column and value of one. Names are the program's, never input.
struct ItemSource {
    QString table;
    QString codeColumn;
    QString descriptionColumn;
    QString sectionColumn; // empty: every row of the table
    QString section;
};
// The source of an item file's section.
ItemSource itemSource(const QString &fileSection);

// The items of a source whose code starts with, or description contains, the search text, in the
// twelve columns of ReferenceItemFile::List, with their classification kept under `classSection`,
// in the order of their descriptions and codes. The request reads the whole list, its count, or a
// page after the item whose description and code are its key (a long section is read as its list
// is scrolled).
db::Recordset classifiedItems(db::Connection &c, const ItemSource &source, const QString &classSection, const QString &searchText,
                              const db::PageRequest &request = {});

// Records an item's coverage ("M" covered, "N" not covered) with a type ("1" to "4", or empty) or
// a category ("A" to "D"). An item whose coverage changes starts without categories. Runs in one
// transaction (inside the caller's, when there is one).
void classifyItem(db::Connection &c, const QString &classSection, const QString &itemId, const QString &coverage, const QString &code);

} // namespace suite
