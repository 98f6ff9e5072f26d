#pragma once
#include "admin/buildfiles/ClassificationTabs.h"
#include "platform/db/ListQuery.h"
#include "platform/db/LoadedRows.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace db {
class Connection;
}
namespace suite {
class ReferenceFileLibrary;
}

namespace admin::buildfiles {

// The columns of a list row.
enum Column { Code, Description, M, NM, RB, PH, OT, OR, CatA, CatB, CatC, CatD };
constexpr int kColumns = 12;
using ItemRow = std::array<QString, kColumns>;

// What differs between the two classification windows: the new one has four categories (A to D);
// the classic one three (A to C), its twelfth column "NC", which one site uses on the Others tab
// for whether a not-covered equipment item is compensable ("Y" or "N"). Filled once from the
// window and the site code, so that the logic asks a rule rather than compares site codes.
struct ClassificationProfile {
    bool classic = false;
    bool compensableEquipment = false; // the classic window's "NC" on the Others tab (QAH)
    // Whether the twelfth column is the compensable mark on this tab.
    bool compensableColumn(int tab) const { return classic && compensableEquipment && tab == kOthersTab; }
};
ClassificationProfile classificationProfile(bool classic, const QString &site);

// The charge-item classification without its window: the lists of the thirteen tabs and what a
// click on a marker does. A click is stored at once, with its log row, in one transaction; the
// list shows the click's markers only once they are stored.
class ClassificationLogic {
public:
    ClassificationLogic(suite::ReferenceFileLibrary &library, ClassificationProfile profile, QString employeeCode);

    const ClassificationProfile &profile() const { return profile_; }
    const QVector<ItemRow> &rows(int tab) const { return rows_[tab]; }
    // A list whose last load found nothing is disabled and keeps its earlier rows.
    bool listEnabled(int tab) const { return enabled_[tab]; }
    // What a list that found nothing says when the Build File module holds no chargeable item at
    // all; empty otherwise.
    QString emptyListNote(int tab);

    // Fills a tab's list from its source with the search text: its first page of rows, in the
    // order of the descriptions. A long section (thousands of laboratory items) is read a page at
    // a time as its list is scrolled, so that a keystroke of Auto Search reads only what shows.
    void LoadList(int tab, const QString &searchText);
    static constexpr int kPageRows = 200;
    // Whether the tab's list has rows after those read, and the next page of them (empty at the
    // end), which the caller appends with appendRows.
    bool canFetchMore(int tab) const { return more_[tab]; }
    QVector<ItemRow> nextPage(int tab);
    void appendRows(int tab, QVector<ItemRow> rows);

    // A click on `column` of row `row` of a tab's list: the markers of the row, the store through
    // the item file (covered) or the tab's not-covered procedure, and the log row of a type or
    // category. Clicks on the code and description change nothing. An item classified at another
    // workstation since the list showed it is not classified over: the clerk is told what changed
    // there and the row shows the item as stored now. False when refused.
    bool click(int tab, int row, int column);

    // The item's SectionID in the other-revenue items; empty when it has none.
    QString GetSectionID(const QString &itemCode);
    // Whether the other-revenue item is equipment ("EQ").
    bool CheckRevenueID(const QString &itemCode);
    // The log row of a changed type or category ("1" to "4", "A" to "D") of an item, covered
    // ("M") or not ("N").
    void InsertLogs(int tab, const QString &itemCode, const QString &categoryCode, const QString &coverage);
    // The remarks of a log row.
    static QString logRemarks(const QString &categoryCode, const QString &coverage);

private:
    db::Connection &c_;
    suite::ReferenceFileLibrary &library_;
    ClassificationProfile profile_;
    QString user_;
    // A page of a tab's source after the row `after` (none: the first page).
    QVector<ItemRow> readPage(int tab, const ItemRow *after);
    // The rows of a tab's source for a search text, as the request asks.
    QVector<ItemRow> readRows(int tab, const QString &search, const db::PageRequest &request);
    // An item's markers as the list shows them, and as stored now (no record when it is gone).
    db::ShownRows shownItem(int tab, const ItemRow &row) const;
    db::ShownRows storedItem(int tab, const QString &code);

    std::array<QVector<ItemRow>, 13> rows_;
    // The rows as the source last gave them (the list shows a click's markers, which the stored
    // classification may not keep): what a click is checked against.
    std::array<QVector<ItemRow>, 13> read_;
    std::array<bool, 13> enabled_{};
    std::array<bool, 13> more_{};
    std::array<QString, 13> search_;
};

} // namespace admin::buildfiles
