/*
 * Reads the classification lists page by page and turns a click on a marker into a stored
 * classification. LoadList starts a tab's list and keeps its search text; nextPage continues after
 * the last row held, and its caller passes the result to appendRows. Two copies of the rows exist:
 * rows_ carries the markers that clicks have set, read_ what the source last returned. A click
 * changes a copy of its row, checks the read_ version against the stored item, writes, and only
 * then puts the copy into rows_.
 */
#include "admin/buildfiles/ClassificationLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/RowsChanged.h"

#include <QHash>

namespace admin::buildfiles {

namespace {

const QString kX = QStringLiteral("X");

// Only an exact "X" counts, so the "Y" or "N" of a compensable column does not read as marked.
bool marked(const ItemRow &r, int column) { return r[column] == kX; }

// Marks one column of a range and clears the others.
void markOne(ItemRow &r, int column, int first, int last)
{
    // A column outside the range matches nothing, so passing -1 clears the whole range.
    for (int c = first; c <= last; ++c)
        r[c] = c == column ? kX : QString();
}

} // namespace

ClassificationProfile classificationProfile(bool classic, const QString &site)
{
    ClassificationProfile p;
    p.classic = classic;
    p.compensableEquipment = classic && site == QLatin1String("QAH");
    return p;
}

// The library and the connection obtained from it are held by reference, so both must outlive this
// object.
ClassificationLogic::ClassificationLogic(suite::ReferenceFileLibrary &library, ClassificationProfile profile, QString employeeCode)
    : c_(suite::connectionOf(&library)), library_(library), profile_(std::move(profile)), user_(std::move(employeeCode))
{
}

void ClassificationLogic::LoadList(int tab, const QString &searchText)
{
    search_[tab] = searchText;
    QVector<ItemRow> rows = readPage(tab, nullptr);
    if (rows.isEmpty()) {
        enabled_[tab] = false;
        return;
    }
    // A full page is taken to mean that more rows follow. A list of exactly 200 rows sets the flag
    // too; the next page then comes back empty and clears it.
    more_[tab] = rows.size() == kPageRows;
    read_[tab] = rows;
    rows_[tab] = std::move(rows);
    enabled_[tab] = true;
}

QString ClassificationLogic::emptyListNote(int tab)
{
    return enabled_[tab] ? QString() : suite::noteWhenMissing(c_, suite::Setup::ChargeItems);
}

QVector<ItemRow> ClassificationLogic::nextPage(int tab)
{
    if (!more_[tab] || rows_[tab].isEmpty())
        return {};
    // The last row held marks where the next page begins. The caller must append each page before
    // asking for another, or the same page is read twice.
    QVector<ItemRow> rows = readPage(tab, &rows_[tab].constLast());
    more_[tab] = rows.size() == kPageRows;
    return rows;
}

void ClassificationLogic::appendRows(int tab, QVector<ItemRow> rows)
{
    // Both copies grow together, so that one row number means the same item in each. read_ is
    // served first because the second append moves the rows away.
    read_[tab].append(rows);
    rows_[tab].append(std::move(rows));
}

QVector<ItemRow> ClassificationLogic::readPage(int tab, const ItemRow *after)
{
    // A row's key is its description and code, the list's order.
    return readRows(tab, search_[tab],
                    after ? db::PageRequest::pageAfter({(*after)[Description], (*after)[Code]}, kPageRows) : db::PageRequest::firstPage(kPageRows));
}

QVector<ItemRow> ClassificationLogic::readRows(int tab, const QString &search, const db::PageRequest &request)
{
    // A tab's source is a procedure when it names no item file; the procedure takes the search
    // text first and the paging arguments after it.
    const ClassificationTab &t = classificationTabs()[tab];
    const db::Recordset rs = t.listFile.isEmpty() ? c_.call(t.listProcedure, QVariantList{search} + request.arguments())
                                                  : library_.ItemFile(t.listFile).List(search, request);
    QVector<ItemRow> rows;
    rows.reserve(rs.RecordCount());
    // A source with fewer than twelve columns leaves the remaining cells empty; columns beyond the
    // twelfth are ignored.
    const int columns = std::min(kColumns, rs.fieldCount());
    for (const QVariantList &r : rs.rows()) {
        ItemRow row;
        for (int c = 0; c < columns; ++c)
            row[c] = r[c].toString();
        rows.append(std::move(row));
    }
    if (profile_.compensableColumn(tab) && !rows.isEmpty()) {
        // The classic window's "NC": the compensable mark of the other-revenue item.
        const db::Recordset marks = c_.open(QStringLiteral("SELECT OtherRevenueID, COALESCE(NM_Compensable, '') FROM Build_File..tbCoOtherRevenue"));
        // The marks are looked up by code. An item without an entry gets an empty mark, which
        // replaces whatever the source gave in the twelfth column.
        QHash<QString, QString> byCode;
        for (const QVariantList &m : marks.rows())
            byCode.insert(m[0].toString(), m[1].toString().trimmed());
        for (ItemRow &row : rows)
            row[CatD] = byCode.value(row[Code]);
    }
    return rows;
}

// Words a row for the check before a save; the row shown and the row stored now both pass through
// here, so they compare like with like. The twelfth column is "NC" where it is the compensable
// mark, "Category D" in the new window, and left out on the other classic tabs.
db::ShownRows ClassificationLogic::shownItem(int tab, const ItemRow &row) const
{
    static const char *const captions[kColumns] = {nullptr,        nullptr,   "Covered", "Not Covered", "Room and Board", "Drugs",
                                                   "Others",       "OR",      "Category A", "Category B", "Category C", "Category D"};
    db::ShownRecord r{QStringLiteral("Item %1").arg(row[Code].trimmed()), {}};
    for (int c = M; c < kColumns; ++c) {
        if (c == CatD && profile_.compensableColumn(tab))
            r.add(QStringLiteral("NC"), row[c].trimmed());
        else if (c != CatD || !profile_.classic)
            r.add(QLatin1String(captions[c]), marked(row, c) ? QStringLiteral("marked") : QStringLiteral("not marked"));
    }
    return {r};
}

db::ShownRows ClassificationLogic::storedItem(int tab, const QString &code)
{
    // The code is used as the search text, which may bring other items as well, so only a row with
    // exactly this code counts.
    for (const ItemRow &r : readRows(tab, code, db::PageRequest{}))
        if (r[Code] == code)
            return shownItem(tab, r);
    return {};
}

bool ClassificationLogic::click(int tab, int row, int column)
{
    // Code and Description are columns 0 and 1, so the first column that can be clicked is M,
    // column 2.
    if (column <= Description || column >= kColumns || row < 0 || row >= rows_[tab].size())
        return false;
    const ClassificationTab &t = classificationTabs()[tab];
    const bool classic = profile_.classic;
    ItemRow r = rows_[tab][row];

    // The markers of the row.
    if (column == M || column == NM) {
        // M and NM exclude each other. In the new window a coverage click also clears the four
        // categories, while the classic window keeps its own. The type marker stays in both,
        // because it is what the click sends.
        markOne(r, column, M, NM);
        if (!classic)
            markOne(r, -1, CatA, CatD);
    } else if (column >= RB && column <= OR) {
        markOne(r, column, RB, OR);
    } else if (column >= CatA && column <= CatC) {
        // The classic range ends at CatC, so a category click there leaves the twelfth column
        // alone.
        markOne(r, column, CatA, classic ? CatC : CatD);
    } else if (column == CatD && !classic) {
        markOne(r, column, CatA, CatD);
    }

    // The code the click sends: a type, a category, or (coverage and the classic "NC") the item's type.
    QString code;
    // A coverage click sends the type already marked: an "X" under PH, column 5, gives 5 - 4 + 1,
    // so "2". With no type marked the code stays empty.
    if (column == M || column == NM) {
        for (int c = RB; c <= OR && code.isEmpty(); ++c)
            if (marked(r, c))
                code = QString::number(c - RB + 1);
    } else if (column >= RB && column <= OR) {
        code = QString::number(column - RB + 1);
    } else if (column >= CatA && (column <= CatC || !classic)) {
        // The letter is counted from CatA: a click on CatC, column 10, gives 'A' + (10 - 8), so
        // "C".
        code = QString(QChar(QLatin1Char('A').unicode() + (column - CatA)));
    }

    const QString item = r[Code];
    // Read after the markers were set, so a click on M or NM already counts with its new value,
    // and any other click goes by the coverage the row had.
    const bool covered = marked(r, M);
    const bool compensable = profile_.compensableColumn(tab);
    // The item as the list showed it: a click never undoes another workstation's classification.
    db::LoadedRows shown(QStringLiteral("Item %1").arg(item.trimmed()), QStringLiteral("Medicare..tbMedItemClass"),
                         [this, tab, item](db::Connection &) { return storedItem(tab, item); });
    // The note is taken from read_, since rows_ may hold markers that the stored item does not
    // have. The displayed row stands in only when read_ has no such row.
    shown.note(shownItem(tab, read_[tab].value(row, rows_[tab][row])));
    QVector<ItemRow> saved; // the item as this save leaves it, read before any other save can follow
    try {
        shown.save(c_, [&] {
        // The classic "NC" of a not-covered equipment item at QAH toggles its compensable mark.
        const bool equipment = compensable && !covered && CheckRevenueID(item);
        // Anything other than "Y" becomes "Y", so a blank mark turns to "Y" on the first click and
        // to "N" on the second. `r` is captured by reference, which lets the list show the new
        // mark afterwards.
        if (compensable && column == CatD && equipment)
            r[CatD] = r[CatD] == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
        if (covered)
            library_.ItemFile(t.storeFile).SetCategory(item, code);
        else
            c_.call(t.notCovered, {item, code});
        // Without a code there is no type or category to report, so the change is stored but gets
        // no log row.
        if (!code.isEmpty())
            InsertLogs(tab, item, code, covered ? QStringLiteral("M") : QStringLiteral("N"));
        // The compensable mark follows the clicked row's own check.
        if (equipment)
            c_.execute(QStringLiteral("UPDATE Build_File..tbCoOtherRevenue SET NM_Compensable = ? WHERE OtherRevenueID = ?"),
                       {r[CatD] == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"), item});
        saved = readRows(tab, item, db::PageRequest{});
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        // The refused click is dropped and both copies take the item as it is stored now, so the
        // next click is checked against current values. If the item is not found any more, the row
        // stays as it was.
        for (const ItemRow &now : readRows(tab, item, db::PageRequest{}))
            if (now[Code] == item) {
                rows_[tab][row] = now;
                if (row < read_[tab].size())
                    read_[tab][row] = now;
            }
        return false;
    }
    rows_[tab][row] = r;
    // read_ takes the row as read back after the writes, not the click's markers, because the next
    // click is compared with what is stored.
    for (const ItemRow &now : std::as_const(saved))
        if (now[Code] == item && row < read_[tab].size())
            read_[tab][row] = now;
    return true;
}

QString ClassificationLogic::GetSectionID(const QString &itemCode)
{
    return db::valueText(c_.scalar(QStringLiteral("SELECT SectionID FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = ?"), {itemCode}));
}

bool ClassificationLogic::CheckRevenueID(const QString &itemCode)
{
    return db::valueText(c_.scalar(QStringLiteral("SELECT OtherSectionID FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = ?"), {itemCode}))
           == QLatin1String("EQ");
}

// Puts the sentence together from the coverage, the kind of code and its name: "B" with "N" gives
// "Non-Medicare Category was changed under Supplies", and "2" with "M" gives "Medicare Type was
// changed under Drugs".
QString ClassificationLogic::logRemarks(const QString &categoryCode, const QString &coverage)
{
    static const QHash<QString, QString> names{{QStringLiteral("1"), QStringLiteral("Room and Board")}, {QStringLiteral("2"), QStringLiteral("Drugs")},
                                               {QStringLiteral("3"), QStringLiteral("Others")},         {QStringLiteral("4"), QStringLiteral("OR")},
                                               {QStringLiteral("A"), QStringLiteral("Xray/Lab")},       {QStringLiteral("B"), QStringLiteral("Supplies")},
                                               {QStringLiteral("C"), QStringLiteral("Miscellaneous")}};
    const bool category = categoryCode == QLatin1String("A") || categoryCode == QLatin1String("B") || categoryCode == QLatin1String("C");
    const bool medicare = coverage == QLatin1String("M");
    QString prefix = category ? QStringLiteral("Category was changed under ") : QStringLiteral("Type was changed under ");
    prefix = (medicare ? QStringLiteral("Medicare ") : QStringLiteral("Non-Medicare ")) + prefix;
    return prefix + names.value(categoryCode);
}

void ClassificationLogic::InsertLogs(int tab, const QString &itemCode, const QString &categoryCode, const QString &coverage)
{
    // The section comes from the tab's log rule: a fixed code, the SectionID looked up for an item
    // of the Others tab, or the item's own code for Revenue Centers.
    const ClassificationTab &t = classificationTabs()[tab];
    QString section = t.logSection;
    if (t.log == ClassificationTab::Log::ItemSection)
        section = GetSectionID(itemCode);
    else if (t.log == ClassificationTab::Log::ItemCode)
        section = itemCode;
    c_.call(QStringLiteral("Medicare..Medic_InsertBuildFileLog"), {itemCode, section, user_, logRemarks(categoryCode, coverage)});
}

} // namespace admin::buildfiles
