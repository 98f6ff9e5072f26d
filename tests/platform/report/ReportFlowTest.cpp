// The report engine's flowing layout: subreports written inside their report, values passed back,
// side-by-side subreports, cross-tabs, running totals, repeated and kept-together groups, grown
// texts that push, stretch and continue, and totals exact to the centavo.
#include "ReportTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/report/Layout.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/db/Money.h"
#include "support/TestDatabase.h"

using namespace report;
using report_test::writeFile;
using testing_support::DbTest;

namespace {

const db::schema::Registrar kPayTable{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestRptPay"),
     {{QStringLiteral("PayNo"), db::schema::Type::Int},
      {QStringLiteral("Ward"), db::schema::Type::Text},
      {QStringLiteral("MemberType"), db::schema::Type::Text},
      {QStringLiteral("PaidOn"), db::schema::Type::Date},
      {QStringLiteral("Amount"), db::schema::Type::Money}},
     {},
     {}},
};

std::string str(const QString &s) { return s.toStdString(); }

// Every text of a page with its place.
struct Placed {
    QString text;
    QRectF rect;
};
QVector<Placed> placed(const Document &doc, int page)
{
    QVector<Placed> out;
    for (const DrawOp &op : doc.pages[page])
        if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
            out.append({op.text, op.rect});
    return out;
}
QStringList texts(const Document &doc, int page)
{
    QStringList out;
    for (const Placed &p : placed(doc, page))
        out << p.text;
    return out;
}
const Placed *find(const QVector<Placed> &ps, const QString &text)
{
    for (const Placed &p : ps)
        if (p.text == text)
            return &p;
    return nullptr;
}

class ReportFlowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(dir_.isValid());
    }
    void pay(int no, const char *ward, const char *type, QDate on, shared::Money amount)
    {
        conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestRptPay (PayNo, Ward, MemberType, PaidOn, Amount) VALUES (?, ?, ?, ?, ?)"),
                       {no, ward, type, on, amount.toVariant()});
    }
    std::shared_ptr<Report> open(const char *name, const char *text) { return Report::open(writeFile(dir_, name, text)); }
    QTemporaryDir dir_;
};

const char *kPayTableSql = R"(
table Pay
  location Medicare.dbo.tbTestRptPay
  sql <<
    SELECT PayNo, Ward, MemberType, PaidOn, Amount FROM Medicare..tbTestRptPay WHERE Ward LIKE ? ORDER BY Ward, PayNo
  >>
  arg {?WARD}
end
)";

// Payments by ward on a small page (180 pt of body): the table (%1), the group's settings (%2), a
// header per ward and a row per payment.
const char *const kWardLayout = R"(page 4in 200 margins 10 10 10 10
parameter WARD text default "%"
%1
group Ward by {Pay.Ward} %2
section groupheader Ward height 14
  field 0 0 200 14 {"Ward " & Pay.Ward}
end
section detail height 12
  field 0 0 200 12 {"Pay " & ToText(Pay.PayNo, "0")}
end
)";

TEST(ReportSubreports, EachFileFindsItsOwnSubreportOfAName)
{
    QTemporaryDir dir;
    const char *body = R"(parameter WHO text
section reportfooter height 20
  subreport 0 0 200 20 "ReportFooter"
end
subreport ReportFooter
  section reportheader height 14
    text 0 0 200 14 "%1 footer"
  end
endsubreport
)";
    writeFile(dir, "ReportFooter.rpt", "section reportheader height 14\n  text 0 0 200 14 \"folder footer\"\nend\n");
    auto soa1 = Report::open(writeFile(dir, "Soa1.rpt", QString::fromLatin1(body).arg("first")));
    auto soa2 = Report::open(writeFile(dir, "Soa2.rpt", QString::fromLatin1(body).arg("second")));
    EXPECT_EQ(soa1->OpenSubreport("ReportFooter")->name(), "ReportFooter");
    EXPECT_NE(soa1->OpenSubreport("reportfooter"), soa2->OpenSubreport("ReportFooter"));
    EXPECT_TRUE(texts(soa1->document(), 0).contains("first footer")) << str(texts(soa1->document(), 0).join('|'));
    EXPECT_TRUE(texts(soa2->document(), 0).contains("second footer"));
    EXPECT_FALSE(texts(soa2->document(), 0).contains("folder footer"));
    EXPECT_THROW(soa1->OpenSubreport("MedicalFee"), Error);

    // a subreport left open fails at the open, naming its line
    try {
        Report::open(writeFile(dir, "Open.rpt", "subreport HospitalBill\n  section detail height 10\n  end\n"));
        ADD_FAILURE() << "opened";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains("Open.rpt line 1")) << str(e.message());
    }
}

TEST_P(ReportFlowTest, SubreportsSideBySidePassTheirTotalsBack)
{
    pay(1, "A", "G", QDate(2024, 1, 5), shared::Money::fromCentavos(10050));
    pay(2, "A", "G", QDate(2024, 1, 6), shared::Money::fromCentavos(20000));
    pay(3, "B", "S", QDate(2024, 1, 7), shared::Money::fromCentavos(5025));
    auto rpt = open("Back.rpt", (QByteArray(R"(
parameter SINGLE boolean default "false"
section reportheader height 40 visible {not ?SINGLE}
  subreport 0 0 250 20 "Left" link WARD {"A"}
  subreport 270 0 250 20 "Right" link WARD {"B"}
  field 0 24 200 12 {"Grand " & ToText(LeftTotal + RightTotal, "#,##0.00")}
end
section reportheader height 20 visible {?SINGLE}
  subreport 0 0 250 20 "Left" link WARD {"A"}
end
section pageheader height 12
  text 0 0 100 12 "COLUMNS"
end
subreport Left
  parameter WARD text
)") + kPayTableSql + R"(
  share LeftTotal {Sum(Pay.Amount, "report")}
  section detail height 12
    field 0 0 100 12 {"L" & ToText(Pay.PayNo, "0")}
  end
endsubreport
subreport Right
  parameter WARD text
)" + kPayTableSql + R"(
  share RightTotal {Sum(Pay.Amount, "report")}
  section detail height 12
    field 0 0 100 12 {"R" & ToText(Pay.PayNo, "0")}
  end
endsubreport
)").constData());
    const Document &doc = rpt->document();
    const QVector<Placed> ps = placed(doc, 0);
    const Placed *l1 = find(ps, "L1"), *l2 = find(ps, "L2"), *r3 = find(ps, "R3"), *grand = find(ps, "Grand 350.75");
    ASSERT_TRUE(l1 && l2 && r3 && grand) << str(texts(doc, 0).join('|'));
    EXPECT_DOUBLE_EQ(l1->rect.top(), r3->rect.top()); // side by side, not one below the other
    EXPECT_GT(r3->rect.left(), l1->rect.right());
    EXPECT_GT(l2->rect.top(), l1->rect.top());
    EXPECT_GE(grand->rect.top(), l2->rect.bottom() - 0.01); // the grown subreports push the total down
    EXPECT_GE(find(ps, "COLUMNS")->rect.top(), grand->rect.bottom() - 0.01);

    // a lone subreport of the report header comes before the page header too
    rpt->parameter("SINGLE")->SetCurrentValue(true);
    const QVector<Placed> single = placed(rpt->document(), 0);
    ASSERT_TRUE(find(single, "L2") && find(single, "COLUMNS")) << str(texts(rpt->document(), 0).join('|'));
    EXPECT_GE(find(single, "COLUMNS")->rect.top(), find(single, "L2")->rect.bottom() - 0.01);
}

TEST_P(ReportFlowTest, CrossTabSummarisesCellsWithRowAndColumnTotals)
{
    // 0.10 amounts: every cell and total is the exact sum of its centavos
    int no = 0;
    for (int i = 0; i < 7; ++i)
        pay(++no, "A", "G", QDate(2024, 1, 3), shared::Money::fromCentavos(10));
    for (int i = 0; i < 3; ++i)
        pay(++no, "A", "S", QDate(2024, 1, 9), shared::Money::fromCentavos(10));
    pay(++no, "A", "G", QDate(2024, 2, 1), shared::Money::fromCentavos(123456));
    auto rpt = open("Cross.rpt", (QByteArray(R"(parameter WARD text default "%"
)") + kPayTableSql + R"(
section reportfooter height 20
  crosstab 0 0 400 20 rows {Month(Pay.PaidOn)} columns {Pay.MemberType} value {Pay.Amount} format "#,##0.00" rowtitle "Month" totaltitle "Total"
end
)").constData());
    const Document &doc = rpt->document();
    const QVector<Placed> ps = placed(doc, 0);
    // rows: title, January, February, totals; columns: G, S, Total
    auto at = [&](const QString &row, const QString &column) -> QString {
        const Placed *r = find(ps, row), *c = find(ps, column);
        if (!r || !c)
            return QStringLiteral("?");
        for (const Placed &p : ps)
            if (std::abs(p.rect.top() - r->rect.top()) < 0.01 && std::abs(p.rect.left() - c->rect.left()) < 0.01)
                return p.text;
        return {};
    };
    EXPECT_EQ(at("1", "G"), "0.70") << str(texts(doc, 0).join('|'));
    EXPECT_EQ(at("1", "S"), "0.30");
    EXPECT_EQ(at("2", "S"), "");
    EXPECT_EQ(at("2", "G"), "1,234.56");
    // the total row is the last "Total" text; the total column its first
    QVector<const Placed *> totals;
    for (const Placed &p : ps)
        if (p.text == "Total")
            totals.append(&p);
    ASSERT_EQ(totals.size(), 2);
    const Placed *totalColumn = totals[0]->rect.top() < totals[1]->rect.top() ? totals[0] : totals[1];
    const Placed *totalRow = totals[0] == totalColumn ? totals[1] : totals[0];
    auto cell = [&](const Placed *row, const Placed *column) {
        for (const Placed &p : ps)
            if (std::abs(p.rect.top() - row->rect.top()) < 0.01 && std::abs(p.rect.left() - column->rect.left()) < 0.01)
                return p.text;
        return QString();
    };
    EXPECT_EQ(cell(find(ps, "1"), totalColumn), "1.00");
    EXPECT_EQ(cell(totalRow, find(ps, "G")), "1,235.26");
    EXPECT_EQ(cell(totalRow, find(ps, "S")), "0.30");
    EXPECT_EQ(cell(totalRow, totalColumn), "1,235.56");
}

TEST_P(ReportFlowTest, RunningTotalsResetByTheirRuleAndStartFromAParameter)
{
    pay(1, "A", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    pay(2, "A", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(250));
    pay(3, "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(1000));
    pay(4, "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(5));
    auto rpt = open("Running.rpt", (QByteArray(R"(parameter WARD text default "%"
parameter STARTCOUNT text default "1"
)") + kPayTableSql + R"(
group Ward by {Pay.Ward}
running WardSum {Pay.Amount} sum reset Ward
running AllSum {Pay.Amount} sum reset never
running CaseNo {Pay.PayNo} count start {ToNumber(?STARTCOUNT) - 1}
section detail height 12
  field 0 0 300 12 {ToText(CaseNo, "0") & " " & ToText(WardSum, "0.00") & " " & ToText(AllSum, "0.00")}
end
section reportfooter height 12
  field 0 0 300 12 {"last " & ToText(CaseNo, "0")}
end
)").constData());
    rpt->parameter("STARTCOUNT")->SetCurrentValue("25");
    const QStringList t = texts(rpt->document(), 0);
    EXPECT_EQ(t, (QStringList{"25 1.00 1.00", "26 3.50 3.50", "27 10.00 13.50", "28 10.05 13.55", "last 28"}));

    // with no rows the running total reads its starting value
    rpt->parameter("WARD")->SetCurrentValue("none");
    EXPECT_EQ(texts(rpt->document(), 0), QStringList{"last 24"});
}

TEST_P(ReportFlowTest, GroupHeadersRepeatOnEveryPageAndGroupsKeepTogether)
{
    for (int i = 1; i <= 30; ++i)
        pay(i, i <= 3 ? "A" : "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    // a page holds 10 rows of 12 pt under the group header
    const char *layout = kWardLayout;
    auto repeat = open("Repeat.rpt", QString::fromLatin1(layout).arg(kPayTableSql, "repeat").toUtf8().constData());
    const Document &doc = repeat->document();
    ASSERT_GE(doc.pageCount(), 3);
    for (int p = 1; p < doc.pageCount(); ++p) {
        const QStringList t = texts(doc, p);
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t.first(), "Ward B") << "page " << p + 1 << ": " << str(t.join('|'));
        EXPECT_EQ(t.count("Ward B"), 1);
    }

    // the layout check takes a group going on under its heading printed again (the layout has no
    // page header, which it reports apart)
    const auto headingMissing = [](const Document &d) {
        const QVector<LayoutFinding> found = checkLayout(d);
        return std::any_of(found.begin(), found.end(), [](const LayoutFinding &f) {
            return f.kind == LayoutFinding::Kind::MissingHeading && f.detail.startsWith(QLatin1String("the group"));
        });
    };
    EXPECT_FALSE(headingMissing(doc));

    // without repeat, page 2 starts with a row, which the layout check reports; kept together,
    // ward B (27 rows) cannot fit a page so it still starts after ward A, while a small group that
    // would split moves whole
    auto plain = open("Plain.rpt", QString::fromLatin1(layout).arg(kPayTableSql, "").toUtf8().constData());
    EXPECT_TRUE(texts(plain->document(), 1).first().startsWith("Pay ")) << str(texts(plain->document(), 1).join('|'));
    EXPECT_TRUE(headingMissing(plain->document()));

    conn().execute(QStringLiteral("DELETE FROM Medicare..tbTestRptPay"));
    for (int i = 1; i <= 14; ++i)
        pay(i, i <= 8 ? "A" : "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    auto kept = open("Kept.rpt", QString::fromLatin1(layout).arg(kPayTableSql, "keeptogether").toUtf8().constData());
    const Document &k = kept->document();
    ASSERT_EQ(k.pageCount(), 2);
    EXPECT_EQ(texts(k, 1).first(), "Ward B") << str(texts(k, 0).join('|'));
    EXPECT_EQ(texts(k, 1).size(), 7);
    plain->invalidate();
    EXPECT_TRUE(texts(plain->document(), 0).contains("Ward B")); // split without the setting
}

TEST_P(ReportFlowTest, AmountTotalsEqualTheDatabaseSumToTheCentavo)
{
    for (int i = 1; i <= 10; ++i)
        pay(i, "A", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(10));
    for (int i = 11; i <= 1010; ++i)
        pay(i, "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(i % 7 == 0 ? 333 : 10));
    auto rpt = open("Cents.rpt", (QByteArray(R"(parameter WARD text default "%"
)") + kPayTableSql + R"(
group Ward by {Pay.Ward}
running Total {Pay.Amount} sum
section groupfooter Ward height 12
  field 0 0 300 12 {Pay.Ward & " " & ToText(Truncate(Sum(Pay.Amount) * 100), "0") & " " & ToText(Truncate(Total * 100), "0")}
end
section reportfooter height 12
  field 0 0 300 12 {ToText(Sum(Pay.Amount), "0.00") & " " & ToText(Total, "0.00")}
end
)").constData());
    const QStringList t = texts(rpt->document(), rpt->document().pageCount() - 1);
    const shared::Money wardA = shared::Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(Amount) FROM Medicare..tbTestRptPay WHERE Ward = 'A'")));
    const shared::Money all = shared::Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(Amount) FROM Medicare..tbTestRptPay")));
    ASSERT_EQ(wardA.centavos(), 100);
    const QStringList first = texts(rpt->document(), 0);
    EXPECT_TRUE(first.contains("A 100 100")) << str(first.join('|')); // ten 0.10 amounts are 1.00, not 0.99
    const QString grand = QString::number(all.centavos() / 100) + "." + QString::number(all.centavos() % 100).rightJustified(2, '0');
    EXPECT_EQ(t.last(), grand + " " + grand);
}

TEST_P(ReportFlowTest, AColumnTheTableDoesNotReturnFailsEvenWithoutRows)
{
    auto rpt = open("Typo.rpt", (QByteArray("parameter WARD text default \"none\"\n") + kPayTableSql + R"(
section detail height 12
  field 0 0 300 12 {Pay.Amuont}
end
)").constData());
    try {
        rpt->document();
        ADD_FAILURE() << "ran";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), "Table Pay of Typo.rpt has no column Amuont");
    }
}

// A heading stays with its first row and a total with its last (neither stands alone at a page's
// foot or top), a group that goes on over a page prints its heading again there, and a cross-tab
// or subreport that goes on over pages prints its headings again at the top of each: the layout
// check finds nothing to reject in the paging.
TEST_P(ReportFlowTest, HeadingsKeepTheirRowsTotalsTheirLastRowAndRunsRepeatTheirHeadings)
{
    // a page holds 168 pt under its header: ward A's header, 10 rows and footer leave 20 pt, room
    // for ward B's header but not for its first row
    for (int i = 1; i <= 15; ++i)
        pay(i, i <= 10 ? "A" : "B", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    const QString layout = QString::fromLatin1(kWardLayout).arg(kPayTableSql, QStringLiteral("repeat")) + QLatin1String(R"(
section pageheader height 12
  text 0 0 200 12 "PAYMENTS BY WARD"
end
section groupfooter Ward height 14
  field 0 0 200 14 {"Total " & Pay.Ward}
end
)");
    // what a page prints under its header
    auto body = [](const Document &doc, int page) {
        QStringList t = texts(doc, page);
        t.removeAll(QStringLiteral("PAYMENTS BY WARD"));
        return t;
    };
    auto headed = open("Headed.rpt", layout.toUtf8().constData());
    ASSERT_EQ(headed->document().pageCount(), 2);
    EXPECT_EQ(body(headed->document(), 0).last(), "Total A") << str(texts(headed->document(), 0).join('|'));
    EXPECT_EQ(body(headed->document(), 1).first(), "Ward B");
    EXPECT_TRUE(checkLayout(headed->document()).isEmpty());

    // 12 rows fill the page but for their footer: the last row goes over with it, under the ward's
    // heading printed again
    conn().execute(QStringLiteral("DELETE FROM Medicare..tbTestRptPay"));
    for (int i = 1; i <= 12; ++i)
        pay(i, "A", "G", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    auto totalled = open("Totalled.rpt", layout.toUtf8().constData());
    ASSERT_EQ(totalled->document().pageCount(), 2);
    EXPECT_EQ(body(totalled->document(), 1), (QStringList{"Ward A", "Pay 12", "Total A"}));
    EXPECT_TRUE(checkLayout(totalled->document()).isEmpty());

    // 30 rows in a cross-tab and in a subreport: three pages each, every one under its headings
    for (int i = 13; i <= 30; ++i)
        pay(i, "A", i % 2 ? "G" : "S", QDate(2024, 1, 1), shared::Money::fromCentavos(100));
    auto runs = open("Runs.rpt", (QByteArray(R"(page 4in 200 margins 10 10 10 10
parameter WARD text default "%"
)") + kPayTableSql + R"(
section reportheader height 20
  crosstab 0 0 260 20 rows {Pay.PayNo} columns {Pay.MemberType} value {Pay.Amount} count rowformat "0" rowtitle "No." totaltitle "Total" rowheight 12 border
end
section reportfooter height 20 newpage before
  subreport 0 0 260 20 "Paid"
end
subreport Paid
  parameter WARD text default "%"
)" + kPayTableSql + R"(
  section reportheader height 14
    text 0 0 260 14 "PAYMENTS"
  end
  section detail height 12
    field 0 0 200 12 {"Pay " & ToText(Pay.PayNo, "0")}
  end
endsubreport
)").constData());
    const Document &doc = runs->document();
    int crosstabPages = 0, subreportPages = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList t = texts(doc, p);
        ASSERT_FALSE(t.isEmpty());
        if (t.contains("PAYMENTS") || t.first().startsWith("Pay ")) {
            ++subreportPages;
            EXPECT_EQ(t.first(), "PAYMENTS") << "page " << p + 1 << ": " << str(t.join('|'));
        } else {
            ++crosstabPages;
            EXPECT_EQ(t.mid(0, 4), (QStringList{"No.", "G", "S", "Total"})) << "page " << p + 1 << ": " << str(t.join('|'));
        }
    }
    EXPECT_GE(crosstabPages, 3);
    EXPECT_GE(subreportPages, 3);
    EXPECT_TRUE(checkLayout(doc).isEmpty()) << str([&] {
        QStringList out;
        for (const LayoutFinding &f : checkLayout(doc))
            out << f.describe();
        return out.join('\n');
    }());
}

INSTANTIATE_DB_TEST(ReportFlowTest);

TEST(ReportGrowth, AGrownTextPushesItemsDownStretchesItsBoxAndContinuesOnTheNextPage)
{
    QTemporaryDir dir;
    auto rpt = Report::open(writeFile(dir, "Grow.rpt", R"(page 4in 3in margins 10 10 10 10
parameter T text
section detail height 40
  box 0 0 200 30
  line 210 0 210 30
  field 4 4 190 12 {?T} grow
  text 4 18 190 12 "below"
  line 0 34 200 34
end
)"));
    rpt->parameter("T")->SetCurrentValue(QString("word ").repeated(40).trimmed());
    const Document &doc = rpt->document();
    ASSERT_EQ(doc.pageCount(), 1);
    QRectF box, text, below, upright, rule;
    for (const DrawOp &op : doc.pages[0]) {
        if (op.kind == DrawOp::Kind::Box)
            box = op.rect;
        else if (op.kind == DrawOp::Kind::Text && op.text == "below")
            below = op.rect;
        else if (op.kind == DrawOp::Kind::Text)
            text = op.rect;
        else if (op.kind == DrawOp::Kind::Line && op.rect.left() > 100)
            upright = op.rect.normalized();
        else if (op.kind == DrawOp::Kind::Line)
            rule = op.rect;
    }
    const double growth = text.height() - 12;
    ASSERT_GT(growth, 12);
    EXPECT_NEAR(below.top(), text.bottom() + 2, 0.01);     // kept its gap under the grown text
    EXPECT_NEAR(box.bottom(), text.bottom() + 14, 0.01);    // the box still holds the text and the line below it
    EXPECT_NEAR(upright.bottom(), box.bottom(), 0.01);
    EXPECT_NEAR(rule.top(), box.bottom() + 4, 0.01);

    // a text longer than a page goes on over the next pages, every word once
    QStringList words;
    for (int i = 1; i <= 600; ++i)
        words << QStringLiteral("w%1").arg(i);
    rpt->parameter("T")->SetCurrentValue(words.join(' '));
    const Document &long_ = rpt->document();
    ASSERT_GT(long_.pageCount(), 2);
    QStringList printed;
    for (int p = 0; p < long_.pageCount(); ++p)
        for (const DrawOp &op : long_.pages[p])
            if (op.kind == DrawOp::Kind::Text && op.text != "below") {
                EXPECT_LE(op.rect.bottom(), long_.pageSize.height() - 10 + 0.01) << "page " << p + 1;
                printed += op.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            }
    EXPECT_EQ(printed, words);

    // a line too tall for any page cannot be cut: the run names the report and the section
    auto huge = Report::open(writeFile(dir, "Huge.rpt", "page 3in 2in margins 10 10 10 10\nparameter T text\nsection detail height 20\n"
                                                        "  field 0 0 100 12 {?T} grow size 150\nend\n"));
    huge->parameter("T")->SetCurrentValue("W W");
    try {
        huge->document();
        ADD_FAILURE() << "a line taller than the page was laid out";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Huge.rpt: a detail section needs")) << str(e.message());
    }
}

// A grown name that fits its width on one line is one line high, unless it holds a character the
// text layout may break at: then it takes the height its lines print in, and the row below moves
// under it (a name stored with a line separator once lost its second line under the next row).
TEST(ReportGrowth, AGrownTextWithALineBreakOfAnyKindTakesTheHeightOfItsLines)
{
    QTemporaryDir dir;
    auto rpt = Report::open(writeFile(dir, "Breaks.rpt", R"(page 4in 3in margins 10 10 10 10
parameter T text
section detail height 14
  field 0 0 112 12 {?T} grow size 8
  text 0 12 112 12 "next row"
end
)"));
    const QString name = QStringLiteral("DELA CRUZ, JUAN");
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"one line", name + QStringLiteral(" PEDRO")},
        {"new line", name + QChar(u'\n') + QStringLiteral("PEDRO")},
        {"carriage return", name + QChar(u'\r') + QStringLiteral("PEDRO")},
        {"carriage return and new line", name + QStringLiteral("\r\nPEDRO")},
        {"vertical tab", name + QChar(u'\v') + QStringLiteral("PEDRO")},
        {"form feed", name + QChar(u'\f') + QStringLiteral("PEDRO")},
        {"next line", name + QChar(0x0085) + QStringLiteral("PEDRO")},
        {"line separator", name + QChar(0x2028) + QStringLiteral("PEDRO")},
        {"paragraph separator", name + QChar(0x2029) + QStringLiteral("PEDRO")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rpt->parameter("T")->SetCurrentValue(c.text);
        const Document &doc = rpt->document();
        ASSERT_EQ(doc.pageCount(), 1);
        const DrawOp *grown = nullptr, *next = nullptr;
        for (const DrawOp &op : doc.pages[0])
            if (op.kind == DrawOp::Kind::Text)
                (op.text == QLatin1String("next row") ? next : grown) = &op;
        ASSERT_TRUE(grown && next);
        ASSERT_EQ(grown->text, c.text);
        const double lines = measureTextHeight(grown->font, c.text, grown->rect.width());
        const bool breaks = c.text != name + QStringLiteral(" PEDRO");
        EXPECT_EQ(grown->wrap, breaks) << "drawn as the text layout lays it out";
        EXPECT_GE(grown->rect.height() + 0.01, lines);
        EXPECT_GE(next->rect.top() + 0.01, grown->rect.bottom());
        if (!breaks)
            EXPECT_LT(grown->rect.height(), 13.0) << "one line";
    }
    // the separator the text layout breaks at: two lines, the second under the first
    rpt->parameter("T")->SetCurrentValue(name + QChar(0x2028) + QStringLiteral("PEDRO"));
    for (const DrawOp &op : rpt->document().pages[0])
        if (op.kind == DrawOp::Kind::Text && op.text.startsWith(name))
            EXPECT_GT(op.rect.height(), 1.5 * measureTextHeight(op.font, name, op.rect.width()));
}

} // namespace
