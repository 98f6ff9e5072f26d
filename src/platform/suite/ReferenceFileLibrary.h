#pragma once
#include "platform/db/Recordset.h"
#include "platform/suite/LibraryBase.h"

#include <QMap>

namespace suite {

// The items of one revenue section of the hospital's reference files (Build_File..tbCoReferenceItem)
// with their PhilHealth classification (Medicare..tbMedItemClass: Coverage "M" covered or "N" not
// covered, TypeCode "1" room and board, "2" drugs, "3" others, "4" operating room, CategoryCode
// "A" x-ray/lab, "B" supplies, "C" miscellaneous, "D").
class ReferenceItemFile {
public:
    ReferenceItemFile(const LibraryBase *lib, QString section) : lib_(lib), section_(std::move(section)) {}
    QString Section() const { return section_; }
    // The section's items whose code starts with, or description contains, the text, with twelve
    // columns: Code, Description, M, NM, RB, PH, OT, OR, A, B, C, D ("X" or empty markers).
    db::Recordset List(const QString &searchText) const;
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

} // namespace suite
