/*
 * Lists the hospital's chargeable items with their PhilHealth classification and records changes
 * to it. ItemFile hands out one ReferenceItemFile per section; its List turns the section into a
 * table description through itemSource and passes that to classifiedItems, while SetCategory goes
 * to classifyItem. Items and classifications live in different tables, joined by section and item
 * code, so an item without a classification row is still listed. Both free functions take the
 * connection and class section directly and so work without a library object.
 */
#include "platform/suite/ReferenceFileLibrary.h"

#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"

namespace suite {

QStringList ReferenceFileLibrary::requiredTables() const
{
    return {QStringLiteral("Build_File..tbCoReferenceItem"), QStringLiteral("Medicare..tbMedItemClass")};
}

ReferenceItemFile &ReferenceFileLibrary::ItemFile(const QString &section)
{
    // Each section's file is made on first request and kept in files_, so later calls answer the
    // same object. It holds a pointer to this library and must not be used after the library is
    // gone.
    auto it = files_.find(section);
    if (it == files_.end())
        it = files_.insert(section, std::make_shared<ReferenceItemFile>(this, section));
    return **it;
}

ItemSource itemSource(const QString &fileSection)
{
    // The match is exact, case included. These two tables are read whole, hence the empty section
    // column; any other section filters tbCoReferenceItem by its own value.
    if (fileSection == QLatin1String("OTH"))
        return {QStringLiteral("Build_File..tbCoOtherRevenue"), QStringLiteral("OtherRevenueID"), QStringLiteral("Description"), {}, {}};
    if (fileSection == QLatin1String("REV"))
        return {QStringLiteral("Build_File..tbcoRevenueCode"), QStringLiteral("RevenueID"), QStringLiteral("ItemName"), {}, {}};
    return {QStringLiteral("Build_File..tbCoReferenceItem"), QStringLiteral("ItemID"), QStringLiteral("Description"), QStringLiteral("Section"),
            fileSection};
}

db::Recordset classifiedItems(db::Connection &c, const ItemSource &source, const QString &classSection, const QString &searchText,
                              const db::PageRequest &request)
{
    const QString text = searchText.trimmed();
    db::ListQuery q;
    q.columns = QStringLiteral("i.%1, i.%2, k.Coverage, k.TypeCode, k.CategoryCode").arg(source.codeColumn, source.descriptionColumn);
    // The class section is tested in the ON clause; in the WHERE clause it would drop the items
    // that have no classification row.
    q.from = QStringLiteral("FROM %1 i LEFT OUTER JOIN Medicare..tbMedItemClass k ON k.Section = ? AND k.ItemID = i.%2 WHERE i.%2 IS NOT NULL")
                 .arg(source.table, source.codeColumn);
    // The parameters must follow the order of the question marks in the statement: class section,
    // then item section, then the two search patterns.
    q.params = {classSection};
    if (!source.sectionColumn.isEmpty()) {
        q.from += QStringLiteral(" AND i.%1 = ?").arg(source.sectionColumn);
        q.params << source.section;
    }
    if (!text.isEmpty()) {
        q.from += QStringLiteral(" AND (UPPER(i.%1) LIKE UPPER(?) ESCAPE '\\' OR UPPER(COALESCE(i.%2, '')) LIKE UPPER(?) ESCAPE '\\')")
                      .arg(source.codeColumn, source.descriptionColumn);
        // The text "asp" binds "asp%" for the code and "%asp%" for the description.
        q.params << db::likeLiteral(text) + QLatin1Char('%') << QLatin1Char('%') + db::likeLiteral(text) + QLatin1Char('%');
    }
    // The order of the item tables' description index (src/server/schema/), so that a page is a
    // walk of that index rather than a sort of the whole section.
    q.keys = QStringList{QStringLiteral("COALESCE(i.%1, '')").arg(source.descriptionColumn), QStringLiteral("i.%1").arg(source.codeColumn)};
    const db::Recordset rs = db::read(c, q, request);
    // A count is handed back as read, because the loop below expects the five selected columns in
    // each row.
    if (request.kind == db::PageRequest::Kind::Count)
        return rs;
    db::Recordset out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("M"), QStringLiteral("NM"), QStringLiteral("RB"),
                       QStringLiteral("PH"), QStringLiteral("OT"), QStringLiteral("OR"), QStringLiteral("A"), QStringLiteral("B"),
                       QStringLiteral("C"), QStringLiteral("D")});
    const QString x = QStringLiteral("X");
    // Coverage M, type 1 and category B put an X under M, RB and B. An item without a
    // classification has nulls here, which become empty texts and leave all ten marker columns
    // blank.
    auto mark = [&](bool on) { return on ? x : QString(); };
    for (const QVariantList &r : rs.rows()) {
        const QString coverage = r[2].toString().trimmed().toUpper();
        const QString type = r[3].toString().trimmed();
        const QString cat = r[4].toString().trimmed().toUpper();
        out.addRow({r[0].toString(), r[1].toString(), mark(coverage == QLatin1String("M")), mark(coverage == QLatin1String("N")),
                    mark(type == QLatin1String("1")), mark(type == QLatin1String("2")), mark(type == QLatin1String("3")),
                    mark(type == QLatin1String("4")), mark(cat == QLatin1String("A")), mark(cat == QLatin1String("B")),
                    mark(cat == QLatin1String("C")), mark(cat == QLatin1String("D"))});
    }
    return out;
}

void classifyItem(db::Connection &c, const QString &classSection, const QString &itemId, const QString &coverage, const QString &code)
{
    const QString item = itemId.trimmed();
    const QString cover = coverage.trimmed().toUpper();
    const QString given = code.trimmed().toUpper();
    c.transaction([&] {
        const db::Recordset rs = c.open(QStringLiteral("SELECT Coverage, TypeCode, CategoryCode FROM Medicare..tbMedItemClass WHERE Section = ? AND ItemID = ?"),
                                        {classSection, item});
        QString type = rs.text("TypeCode"), cat = rs.text("CategoryCode");
        // Both sides are trimmed and upper-cased, so padding or letter case alone does not count
        // as a change of coverage. This runs before the given code is placed, so a category given
        // together with a new coverage is kept.
        if (rs.text("Coverage").trimmed().toUpper() != cover)
            cat.clear(); // newly covered or newly not covered: its categories start empty
        // The length test matters because the comparison is by text: "25" also sorts between "1"
        // and "4". From M, 2, B, the call N with "3" stores N, 3 and no category, while M with "A"
        // stores M, 2, A. An empty code clears the type, and any other text is stored as the
        // category.
        if (given.isEmpty() || (given.size() == 1 && given >= QLatin1String("1") && given <= QLatin1String("4")))
            type = given;
        else
            cat = given;
        if (rs.isEmpty())
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedItemClass (Section, ItemID, Coverage, TypeCode, CategoryCode) VALUES (?, ?, ?, ?, ?)"),
                      {classSection, item, cover, type, cat});
        else
            c.execute(QStringLiteral("UPDATE Medicare..tbMedItemClass SET Coverage = ?, TypeCode = ?, CategoryCode = ? WHERE Section = ? AND ItemID = ?"),
                      {cover, type, cat, classSection, item});
    });
}

db::Recordset ReferenceItemFile::List(const QString &searchText, const db::PageRequest &request) const
{
    return classifiedItems(connectionOf(lib_), itemSource(section_), section_, searchText, request);
}

void ReferenceItemFile::SetCategory(const QString &itemId, const QString &categoryCode)
{
    // Coverage is passed as "M" each time, so an item held as "N" loses its old category before
    // the given code is recorded.
    classifyItem(connectionOf(lib_), section_, itemId, QStringLiteral("M"), categoryCode);
}

} // namespace suite
