#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"
#include "support/TestDatabase.h"

#include <algorithm>
#include <tuple>

using namespace db;
using testing_support::DbTest;

namespace {

const schema::Registrar kTestTables{
    {QStringLiteral("Patient_Data"), QStringLiteral("tbTestListRow"),
     {{QStringLiteral("Num"), schema::Type::Text}, {QStringLiteral("Name"), schema::Type::Text}},
     {QStringLiteral("Num")},
     {{QStringLiteral("UPPER(COALESCE(Name, ''))"), QStringLiteral("Num")}}},
};

// Rows of the test table: names with ties, NULLs, lower case and the LIKE wildcards.
const char *kNames[] = {"CRUZ", "Cruz", nullptr, "CRUZADO", "A_B", "AXB", "A%B", "ABB", "DELA CRUZ", "", "cruz", "REYES", "ZAMORA"};

ListQuery testList()
{
    ListQuery q;
    q.columns = QStringLiteral("Num, Name");
    q.from = QStringLiteral("FROM Patient_Data..tbTestListRow WHERE 1 = 1");
    q.keys = QStringList{QStringLiteral("UPPER(COALESCE(Name, ''))"), QStringLiteral("Num")};
    q.extras = QStringList{QStringLiteral("LENGTH(COALESCE(Name, '')) AS NameLength")};
    return q;
}

QStringList nums(const Recordset &rs)
{
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        out << rs.valueAt(r, 0).toString();
    return out;
}

// Reads a list page by page, each page after the key of the last row of the one before.
QStringList readInPages(Connection &c, const ListQuery &q, int size, int *pages = nullptr)
{
    QStringList out;
    QVariantList after;
    for (int n = 1;; ++n) {
        const Recordset page = q.page(c, after, size);
        out << nums(page);
        if (pages)
            *pages = n;
        if (page.RecordCount() < size)
            return out;
        const int key = page.fieldIndex(firstKeyColumn());
        after = {page.valueAt(page.RecordCount() - 1, key), page.valueAt(page.RecordCount() - 1, key + 1)};
    }
}

class ListQueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Each name three times, so that equal names fall on both sides of a page's end.
        int n = 0;
        for (int copy = 0; copy < 3; ++copy)
            for (const char *name : kNames)
                conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbTestListRow (Num, Name) VALUES (?, ?)"),
                               {QStringLiteral("N%1").arg(n++, 3, 10, QLatin1Char('0')), name ? QVariant(QString::fromLatin1(name)) : QVariant()});
    }
};

TEST_P(ListQueryTest, PagesReadTheWholeListInItsOrderOnce)
{
    const ListQuery q = testList();
    const QStringList all = nums(q.all(conn()));
    ASSERT_EQ(all.size(), 39);
    // The order: upper-cased name (NULL as empty), then the number; in the byte order of SQLite
    // (a PostgreSQL server may order names by its language).
    QStringList expected;
    {
        QVector<QPair<QString, QString>> rows;
        int n = 0;
        for (int copy = 0; copy < 3; ++copy)
            for (const char *name : kNames)
                rows.append({QString::fromLatin1(name ? name : "").toUpper(), QStringLiteral("N%1").arg(n++, 3, 10, QLatin1Char('0'))});
        std::sort(rows.begin(), rows.end());
        for (const auto &r : rows)
            expected << r.second;
    }
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(all, expected);
    }
    for (int size : {1, 4, 5, 38, 39, 40}) {
        int pages = 0;
        EXPECT_EQ(readInPages(conn(), q, size, &pages), all) << size;
        EXPECT_EQ(pages, 39 / size + 1) << size;
    }
    EXPECT_EQ(q.count(conn()), 39);

    // A page carries its key and the extras after the list's own columns.
    const Recordset page = q.page(conn(), {}, 2);
    EXPECT_EQ(page.fieldIndex(firstKeyColumn()), 2);
    EXPECT_EQ(page.fieldIndex(QStringLiteral("NameLength")), 4);
    EXPECT_EQ(q.all(conn()).fieldCount(), 2);
}

TEST_P(ListQueryTest, SearchesMatchTheStartOnlyAndBranchesCountARowOnce)
{
    struct Case {
        const char *prefix;
        int matches;
    } cases[] = {{"CRUZ", 4 * 3}, {"A_B", 3}, {"A%B", 3}, {"A", 4 * 3}, {"DELA C", 3}, {"Z", 3}, {"ZZ", 0}, {"-", 0}};
    for (const Case &c : cases) {
        ListQuery q = testList();
        QVariantList values;
        q.addCondition(startsWith(QStringLiteral("UPPER(COALESCE(Name, ''))"), QString::fromLatin1(c.prefix), values), values);
        EXPECT_EQ(q.all(conn()).RecordCount(), c.matches) << c.prefix;
        EXPECT_EQ(q.count(conn()), c.matches) << c.prefix;
    }

    // The name starts with CRUZ, or the number with N01: rows meeting both come once.
    ListQuery q = testList();
    QVariantList byName, byNumber;
    q.addCondition(startsWith(QStringLiteral("UPPER(COALESCE(Name, ''))"), QStringLiteral("CRUZ"), byName), byName);
    q.addCondition(startsWith(QStringLiteral("Num"), QStringLiteral("N01"), byNumber), byNumber);
    const QStringList all = nums(q.all(conn()));
    EXPECT_EQ(all.size(), 12 + 10 - 4); // N010..N019 hold four of the CRUZ rows (N010, N013, N014, N016)
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    EXPECT_EQ(q.count(conn()), all.size());
    for (int size : {1, 3, 7, 100})
        EXPECT_EQ(readInPages(conn(), q, size), all) << size;

    // Any one row: a row of the list, with its own columns, found by the first branch that has
    // one (the number's where no name matches); none where no branch has one.
    for (const auto &[name, number, found] : {std::tuple{"CRUZ", "N01", 18}, {"ZZ", "N01", 10}, {"ZZ", "X", 0}}) {
        ListQuery either = testList();
        QVariantList v1, v2;
        either.addCondition(startsWith(QStringLiteral("UPPER(COALESCE(Name, ''))"), QString::fromLatin1(name), v1), v1);
        either.addCondition(startsWith(QStringLiteral("Num"), QString::fromLatin1(number), v2), v2);
        const QStringList rows = nums(either.all(conn()));
        ASSERT_EQ(rows.size(), found) << name << " " << number;
        const Recordset one = either.anyRow(conn());
        ASSERT_EQ(one.RecordCount(), found > 0 ? 1 : 0) << name << " " << number;
        if (found > 0) {
            EXPECT_TRUE(rows.contains(one.valueAt(0, 0).toString()));
            EXPECT_EQ(one.fieldCount(), 2);
        }
    }
}

// A list procedure that reads a page request after its own argument (a name's start).
Recordset testListProcedure(Connection &c, const QVariantList &args)
{
    ListQuery q = testList();
    if (!argText(args, 0).isEmpty())
        q.from += QStringLiteral(" AND ") + startsWith(QStringLiteral("UPPER(COALESCE(Name, ''))"), argText(args, 0), q.params);
    return read(c, q, PageRequest::fromArguments(args, 1));
}
const ProcedureRegistrar kListProc("Medicare..Medic_TestListRows", &testListProcedure);

TEST_P(ListQueryTest, ProceduresTakeThePageRequestAfterTheirArguments)
{
    const QVariantList own{QStringLiteral("CRUZ")};
    EXPECT_EQ(conn().call("Medicare..Medic_TestListRows", own).RecordCount(), 12);
    EXPECT_EQ(conn().call("Medicare..Medic_TestListRows", own).fieldCount(), 2);
    const Recordset count = conn().call("Medicare..Medic_TestListRows", own + PageRequest::rowCount().arguments());
    EXPECT_EQ(count.valueAt(0, QStringLiteral("RecordCount")).toInt(), 12);
    const Recordset first = conn().call("Medicare..Medic_TestListRows", own + PageRequest::firstPage(5).arguments());
    ASSERT_EQ(first.RecordCount(), 5);
    const int key = first.fieldIndex(firstKeyColumn());
    const QVariantList last{first.valueAt(4, key), first.valueAt(4, key + 1)};
    const Recordset second = conn().call("Medicare..Medic_TestListRows", own + PageRequest::pageAfter(last, 5).arguments());
    const QStringList whole = nums(conn().call("Medicare..Medic_TestListRows", own));
    EXPECT_EQ(nums(first) + nums(second), whole.mid(0, 10));
    const Recordset any = conn().call("Medicare..Medic_TestListRows", own + PageRequest::anyRow().arguments());
    ASSERT_EQ(any.RecordCount(), 1);
    EXPECT_TRUE(whole.contains(any.valueAt(0, 0).toString()));
    EXPECT_EQ(conn().call("Medicare..Medic_TestListRows", QVariantList{QStringLiteral("ZZ")} + PageRequest::anyRow().arguments()).RecordCount(), 0);
}

INSTANTIATE_DB_TEST(ListQueryTest);

TEST(ListQueryText, NextPrefixCountsOnLettersAndDigits)
{
    const std::pair<const char *, const char *> cases[] = {{"CRUZ", "CRV"}, {"2019", "202"}, {"S-000", "S-001"}, {"A9Z", "B"},
                                                           {"ZZ", ""},      {"-", ""},       {"DELA C", "DELA D"}, {"abz", "ac"}};
    for (const auto &[prefix, next] : cases)
        EXPECT_EQ(nextPrefix(QString::fromLatin1(prefix)).toStdString(), next) << prefix;
}

} // namespace
