/*
 * Checks that a RecordsetModel reads a long list page by page through a RowPager, using a pager
 * that makes up its rows and can fail on demand. Each test keeps the list outside the pager: the
 * model takes ownership of the pager, which writes its read counts back to the list for the test
 * to inspect. The first page is read inside setPager, later ones through fetchMore, called
 * directly or by a scrolling view.
 */
#include "platform/db/Error.h"
#include "platform/ui/RecordsetModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using ui::RecordsetModel;
using ui::RowPager;

namespace {

// A list of `rows` numbered rows; every third row red. Counts its reads; can fail from a read on.
struct FakeList {
    int rows = 0;
    int pagesRead = 0;
    int counts = 0;
    int failFromPage = -1; // the page (0-based) whose read throws
};

class FakePager : public RowPager {
public:
    explicit FakePager(FakeList &list) : list_(list) {}
    Page next(int limit) override
    {
        // Thrown before the count goes up, so pagesRead holds successful reads only and every
        // later read fails too.
        if (list_.failFromPage >= 0 && list_.pagesRead >= list_.failFromPage)
            throw db::Error(QStringLiteral("connection lost"));
        ++list_.pagesRead;
        Page p;
        p.rows = db::Recordset(QStringList{QStringLiteral("Patient Name"), QStringLiteral("Admission #")});
        // at_ carries on from the previous call: 250 rows at a limit of 100 come as 100, 100 and
        // 50.
        for (int i = 0; i < limit && at_ < list_.rows; ++i, ++at_) {
            p.rows.addRow({QStringLiteral("PATIENT %1").arg(at_), QString::number(1000 + at_)});
            // One entry per row keeps colours in step with rows; an invalid QColor means the row
            // has none.
            p.colours << (at_ % 3 == 0 ? QColor(Qt::red) : QColor());
        }
        return p;
    }
    int count() override
    {
        ++list_.counts;
        return list_.rows;
    }

private:
    FakeList &list_;
    int at_ = 0;
};

const QString kFormat = QStringLiteral("Patient Name          |Admission #");

TEST(RecordsetModelPaging, ReadsAPageAtATimeUntilTheListEnds)
{
    FakeList list{250};
    RecordsetModel m;
    m.setPager(std::make_unique<FakePager>(list), kFormat);
    EXPECT_EQ(m.rowCount(), RecordsetModel::kPageSize);
    EXPECT_EQ(list.pagesRead, 1);
    EXPECT_TRUE(m.canFetchMore({}));
    EXPECT_EQ(m.RecordCount(), 250); // the list's own count, asked once
    EXPECT_EQ(m.RecordCount(), 250);
    EXPECT_EQ(list.counts, 1);

    m.fetchMore({});
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 250);
    EXPECT_FALSE(m.canFetchMore({}));
    // A fetch past the end must not reach the pager, so pagesRead stays at 3.
    m.fetchMore({});
    EXPECT_EQ(list.pagesRead, 3);
    EXPECT_EQ(m.cellText(249, 1), "1249");
    EXPECT_EQ(m.rowColour(201), QColor(Qt::red));
    EXPECT_FALSE(m.rowColour(202).isValid());
    EXPECT_EQ(m.recordset().RecordCount(), 250);

    // A list of exactly one page reads one more, empty, page to learn that it ended.
    FakeList exact{100};
    m.setPager(std::make_unique<FakePager>(exact), kFormat);
    m.fetchMore({});
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.rowCount(), 100);
    EXPECT_EQ(m.RecordCount(), 100);
    EXPECT_EQ(exact.counts, 0); // nothing left unread: no count needed
}

TEST(RecordsetModelPaging, AnEmptyListShowsItsHeaderAndAFailedPageKeepsTheRows)
{
    FakeList none{0};
    RecordsetModel m;
    m.setPager(std::make_unique<FakePager>(none), kFormat);
    EXPECT_TRUE(m.isEmptyList());
    // The empty list still occupies one row, so rowCount alone cannot tell it from a single
    // record.
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Admission #");
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.RecordCount(), 0);

    // Page 0 loads inside setPager; page 1, the first fetchMore, throws.
    FakeList failing{300, 0, 0, 1};
    m.setPager(std::make_unique<FakePager>(failing), kFormat);
    QSignalSpy failed(&m, &RecordsetModel::fetchFailed);
    m.fetchMore({}); // must not throw into the view
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), "connection lost");
    EXPECT_EQ(m.rowCount(), 100);
    EXPECT_FALSE(m.canFetchMore({}));

    // With page 0 failing, setPager itself throws, and the 100 rows shown before are gone.
    FakeList broken{300, 0, 0, 0};
    EXPECT_THROW(m.setPager(std::make_unique<FakePager>(broken), kFormat), db::Error);
    EXPECT_TRUE(m.isEmptyList());
    EXPECT_EQ(m.rowCount(), 1);
}

TEST(RecordsetModelPaging, TheViewReadsMoreAsItScrollsToTheEnd)
{
    FakeList list{1000};
    RecordsetModel m;
    m.setPager(std::make_unique<FakePager>(list), kFormat);
    QTableView view;
    // At 20 pixels a row, a 300-pixel view holds at most 15 rows, well within the first page.
    view.verticalHeader()->setDefaultSectionSize(20);
    view.resize(400, 300);
    view.setModel(&m);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(m.rowCount(), 100); // a screenful needs no more
    view.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(m.rowCount(), 200);
    EXPECT_EQ(list.pagesRead, 2);
}

} // namespace
