// The layout check on small documents: what it finds and what it lets pass.
#include "ReportTestSupport.h"

#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <functional>
#include <gtest/gtest.h>

using namespace report;
using report_test::writeFile;

namespace {

std::string str(const QString &s) { return s.toStdString(); }

QString all(const QVector<LayoutFinding> &findings)
{
    // Used as the message of a failed check, so that it shows what was found and not only how
    // many.
    QStringList out;
    for (const LayoutFinding &f : findings)
        out << f.describe();
    return out.join('\n');
}

// A one-page report of the given items (a Letter page, half-inch margins, Helvetica 9).
QVector<LayoutFinding> findingsOf(const QString &items)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Check.rpt", QStringLiteral("report \"Check\"\n"
                                                                     "page Letter portrait margins 0.5in 0.5in 0.5in 0.5in\n"
                                                                     "font \"Helvetica\" 9\n"
                                                                     "parameter WHEN datetime\n"
                                                                     "section reportheader height 200\n%1\nend\n")
                                                          .arg(items));
    auto report = Report::open(path);
    // Set before document() is called, since the layout prints the parameter's value. It is set
    // for each report, though few of the items use it.
    report->parameter("WHEN")->SetCurrentValue(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    return checkLayout(report->document());
}

} // namespace

TEST(ReportLayoutCheck, FindsWhatAReaderWouldRejectAndPassesWhatFits)
{
    using K = LayoutFinding::Kind;
    // Gaps are judged by how the texts read. A right-aligned amount ending at 66 needs about an em
    // before the next column: a text at 72 is reported as an overlap, one at 76 passes. Two words
    // of a line need only a blank, and rows may touch from above, as the boxes at 0 and 11 do.
    const struct Case {
        const char *name;
        // Places and sizes are in points from the margins. Letter is 612 wide, so half-inch
        // margins leave 540: a line ending at 540 is inside, while a box from 500 to 560 is off
        // the page. A text marked fit may shrink, down to the size after the word or else to the
        // smallest print size; one that would need less is TooSmall instead of TooBig.
        const char *items;
        // An empty list means the items must pass. Raw values are looked for in fields, not in
        // fixed texts, so a form's own "2013-06-01" is let through. "2024-03" is taken for a month
        // key, but "2024-031" is not, as the third digit makes it a number.
        QVector<K> expected;
    } cases[] = {
        {"a running number and the next column an em apart", "field 0 0 20 12 {1} align right\ntext 29 0 60 12 \"2400307\"", {}},
        {"a running number glued to the next column", "field 0 0 20 12 {1} align right\ntext 20 0 60 12 \"2400307\"", {K::Overlap}},
        {"an amount and the next column's text touching", "field 0 0 66 12 {3593.8} format \"#,##0.00\" align right\ntext 72 0 60 12 \"APV-700\"", {K::Overlap}},
        {"an amount and the next column's text an em apart", "field 0 0 66 12 {3593.8} format \"#,##0.00\" align right\ntext 76 0 60 12 \"APV-700\"", {}},
        {"two words of one line a blank apart", "text 0 0 30 12 \"TOTAL\"\ntext 33 0 60 12 \"AMOUNT\"", {}},
        {"a text printed over another", "text 0 0 200 12 \"INDIVIDUALLY PAYING\"\ntext 60 2 100 12 \"PAID\"", {K::Overlap}},
        {"rows one line apart", "text 0 0 200 11 \"Abcdefghijklmnopqrstuvwxyg\"\ntext 0 11 200 11 \"ABCDEFGHIJ\"", {}},
        {"an overlap the file declares", "text 0 0 200 12 \"CAPTION\"\ntext 10 0 200 12 \"DATA\" overlaps \"the data prints on the form's caption line\"", {}},
        {"a text wider than its column", "text 0 0 60 12 \"INDIVIDUALLY PAYING\"", {K::TooBig}},
        {"a right-aligned amount wider than its column", "field 100 0 30 12 {353511} format \"#,##0.00\" align right", {K::TooBig}},
        {"a text taller than its box", "text 0 0 200 6 \"ABC\" size 12", {K::TooBig}},
        {"a text that fits by shrinking", "text 0 0 80 12 \"INDIVIDUALLY PAYING\" size 9 fit", {}},
        {"a text that would shrink below its smallest size", "text 0 0 20 6 \"INDIVIDUALLY PAYING\" size 9 fit 7", {K::TooSmall}},
        {"a text that would shrink below the smallest print size", "text 0 0 20 6 \"INDIVIDUALLY PAYING\" size 9 fit", {K::TooSmall}},
        {"fourteen characters in twelve cells", "text 0 0 120 14 \"12345678901234\" comb 12", {K::TooBig}},
        {"twelve characters in twelve cells", "text 0 0 120 14 \"123456789012\" comb 12", {}},
        {"a box past the right margin", "box 500 0 60 12", {K::OffPage}},
        {"a line inside the page", "line 0 0 540 0", {}},
        {"a text past the right margin", "text 520 0 100 12 \"RIGHT EDGE\"", {K::OffPage}},
        {"a date-time column printed raw", "field 0 0 200 12 {\"2024-03-05 14:30:00\"}", {K::RawValue}},
        {"an ISO day printed raw", "field 0 0 200 12 {ToText(?WHEN, \"yyyy-MM-dd\")}", {K::RawValue}},
        {"a formatted date", "field 0 0 200 12 {?WHEN} format \"MM/dd/yyyy\"", {}},
        {"a month key printed raw", "field 0 0 200 12 {\"2024-03\"}", {K::RawValue}},
        {"a numbered transmittal of a year", "field 0 0 200 12 {\"2024-031\"}", {}},
        {"a range of written days", "field 0 0 200 12 {\"DAILY VISIT 05/02/2011-05/04/2011\"}", {}},
        {"an ISO day in a text", "field 0 0 200 12 {\"DAILY VISIT 2011-05-02\"}", {K::RawValue}},
        // The engine prints the unset date empty; the same date as a text is still caught.
        {"the empty date as a date", "field 0 0 200 12 {Date(1900, 1, 1)} format \"MM/dd/yyyy\"", {}},
        {"the empty date as a text", "field 0 0 200 12 {\"01/01/1900\"}", {K::RawValue}},
        {"a fixed text that looks like a date", "text 0 0 200 12 \"Form revised 2013-06-01\"", {}},
    };
    for (const Case &c : cases) {
        // Adds the case's name to failures below, which otherwise could not be told apart inside
        // the loop.
        SCOPED_TRACE(c.name);
        QVector<LayoutFinding> found;
        try {
            found = findingsOf(QString::fromUtf8(c.items));
        } catch (const Error &e) {
            ADD_FAILURE() << str(e.message());
            // A report that does not open fails its own case, and the remaining cases still run.
            continue;
        }
        QVector<K> kinds;
        for (const LayoutFinding &f : found)
            kinds.append(f.kind);
        // Compares kinds, count and order together, so an extra finding fails the case just as a
        // missing one does.
        EXPECT_EQ(kinds, c.expected) << str(all(found));
        for (const LayoutFinding &f : found) {
            // A finding has to lead back to the line of the report file that placed the item.
            EXPECT_TRUE(f.where.startsWith("Check.rpt line ")) << str(f.describe());
            EXPECT_EQ(f.page, 0);
        }
    }
}

TEST(ReportLayoutCheck, AnOverlapNamesBothItemsOnce)
{
    // The second box begins 4 points down and the first is 12 high, so they share 8 points of
    // height.
    const QVector<LayoutFinding> found = findingsOf("text 0 0 200 12 \"FIRST\"\ntext 2 4 200 12 \"OTHER\"");
    // A check that reported the pair from both sides would give two findings here. It is fatal
    // because found[0] is read next.
    ASSERT_EQ(found.size(), 1) << str(all(found));
    EXPECT_EQ(found[0].kind, LayoutFinding::Kind::Overlap);
    // A set, because either item may be the one named first.
    const QSet<QString> names{found[0].where, found[0].other};
    EXPECT_EQ(names, (QSet<QString>{"Check.rpt line 6", "Check.rpt line 7"})) << str(found[0].describe());
    // Pages count from 0 in the finding and from 1 in its description.
    EXPECT_TRUE(found[0].describe().startsWith("page 1, Check.rpt line ")) << str(found[0].describe());
}

// An item placed with its top inside an item above it (a subreport, a growing text) is moved below
// what that item prints once it has grown, whatever it holds.
TEST(ReportLayout, AnItemWhoseTopLiesInsideAGrownItemMovesBelowIt)
{
    QTemporaryDir dir;
    // "BELOW" starts at 6, inside the note's 12 points and within its columns, so it has to move.
    // "BESIDE" has the same top but starts at 300, past the note's right edge at 200. The second
    // subreport begins at 50, inside the first one's 40 to 60.
    const QString path = writeFile(dir, "Stack.rpt", R"(report "Stack"
page Letter portrait margins 0.5in 0.5in 0.5in 0.5in
font "Helvetica" 9
parameter LONG text
section reportheader height 60
  field 0 0 200 12 {?LONG} grow
  text 10 6 200 12 "BELOW THE NOTE"
  text 300 6 100 12 "BESIDE"
  subreport 0 40 540 20 "First"
  subreport 0 50 540 20 "Second"
end
subreport First
  parameter LONG text
  section reportheader height 12
    field 0 0 300 12 {"FIRST: " & ?LONG} grow
  end
endsubreport
subreport Second
  section reportheader height 12
    text 0 0 300 12 "SECOND"
  end
endsubreport
)");
    auto report = Report::open(path);
    // About 250 characters, far more than a box 200 points wide holds on one line, so the note has
    // to grow.
    const QString note = QString("A LONG NOTE THAT WRAPS OVER SEVERAL LINES ").repeated(6);
    report->parameter("LONG")->SetCurrentValue(note);
    // The subreport declares a LONG of its own, and this sets it separately so that its field
    // grows too.
    report->OpenSubreport("First")->parameter("LONG")->SetCurrentValue(note);
    const Document &doc = report->document();
    // The layout check serves as a second witness: had an item stayed under the grown text, an
    // overlap would be reported.
    EXPECT_TRUE(checkLayout(doc).isEmpty()) << str(all(checkLayout(doc)));
    auto op = [&](const QString &start) -> const DrawOp * {
        // Matches by the start of the text, so "A LONG" finds the note itself and not the
        // subreport's field, which begins with "FIRST: ".
        for (const DrawOp &o : doc.pages.at(0))
            if (o.text.startsWith(start))
                return &o;
        return nullptr;
    };
    // The lookup gives null for a text that was not drawn, and the lines below dereference it.
    ASSERT_TRUE(op("A LONG") && op("BELOW") && op("BESIDE") && op("FIRST") && op("SECOND"));
    // The hundredth of a point allows for floating-point noise in the sums of heights.
    EXPECT_GE(op("BELOW")->rect.top(), op("A LONG")->rect.bottom() - 0.01);
    EXPECT_DOUBLE_EQ(op("BESIDE")->rect.top(), op("A LONG")->rect.top() + 6); // not in its columns: stays
    EXPECT_GE(op("SECOND")->rect.top(), op("FIRST")->rect.bottom() - 0.01);
}

namespace {

// A document built band by band: each band one text (or, with no text, one rule) on a page.
struct Pages {
    Document doc;
    Pages(int count) { doc.pages.resize(count); }
    // Adds a flow under the given parent and returns its index. Bands of a subreport pass that
    // index on, so that the check can tell its headings from those of the report, whose bands keep
    // the default 0.
    int flow(int parent)
    {
        doc.flowParents.append(parent);
        return int(doc.flowParents.size()) - 1;
    }
    void band(int page, double top, SectionKind kind, BandRole role, const QString &text, int flow = 0, int level = 0, QVector<int> groups = {},
              bool repeated = false)
    {
        // The band goes in before its drawing, because op.band below takes the index of the band
        // added last.
        doc.bands.append({kind, page, top, level, role, flow, repeated, groups});
        DrawOp op;
        op.kind = text.isEmpty() ? DrawOp::Kind::Line : DrawOp::Kind::Text;
        // A rule has no height and a text is 12 high. Bands on the same page should therefore be
        // at least 12 apart, or their texts would also be reported as overlapping.
        op.rect = text.isEmpty() ? QRectF(36, top, 500, 0) : QRectF(36, top, 300, 12);
        op.text = text;
        op.band = int(doc.bands.size()) - 1;
        // Stands where a real report has its file and line, so a failure message can name the band
        // by its index.
        op.source = QStringLiteral("Pages.rpt band %1").arg(op.band);
        doc.pages[page].append(op);
    }
    void header(int page) { band(page, 36, SectionKind::PageHeader, BandRole::Plain, "LOGBOOK"); }
    // A group of the report (its mark) and a band of it: its heading, its rows
    int group(const QString &key)
    {
        // The returned index is the group's identity: a heading and rows that carry the same index
        // belong together, even on different pages.
        doc.groups.append({key, 0, 0});
        return int(doc.groups.size()) - 1;
    }
    void groupHeading(int page, double top, int group, bool repeated = false)
    {
        // The heading's text is the group's own key. Pass repeated as true when the group began on
        // an earlier page and its heading is printed again.
        band(page, top, SectionKind::GroupHeader, BandRole::Heading, doc.groups[group].text, 0, 0, {group}, repeated);
    }
    void groupRow(int page, double top, int group, const QString &text) { band(page, top, SectionKind::Detail, BandRole::Row, text, 0, 0, {group}); }
};

QVector<LayoutFinding::Kind> pagingKinds(const Document &doc)
{
    QVector<LayoutFinding::Kind> out;
    for (const LayoutFinding &f : checkLayout(doc))
        out.append(f.kind);
    return out;
}

} // namespace

// Paging as a reader sees it: a heading with nothing under it at a page's foot, rows that go on
// under no headings, a total apart from its rows, and a page that prints nothing of the report's
// body.
TEST(ReportLayoutCheck, FindsHeadingsAloneRunsWithoutHeadingsLoneTotalsAndEmptyPages)
{
    using K = LayoutFinding::Kind;
    using S = SectionKind;
    using R = BandRole;
    // each case lays its bands out on two pages; page 1 opens with the report's first row
    const struct Case {
        const char *name;
        // Adds bands to a document that already has a page header and one row on page 1; a case
        // states only what differs.
        std::function<void(Pages &)> bands;
        // In the order in which the check reports them.
        QVector<K> expected;
        // Left null where the kinds alone matter; the text and page are then not compared.
        const char *named = nullptr; // the text the first finding names, on the page it names
        int page = 0;
    } cases[] = {
        {"a group header at the foot of page 1, its rows on page 2",
         [](Pages &p) {
             // Page 1 ends with this heading. The page header of page 2 and the row below it do
             // not count as the heading's company, so the heading is an orphan.
             p.band(0, 72, S::GroupHeader, R::Heading, "WARD B");
             p.header(1);
             p.band(1, 60, S::Detail, R::Row, "2400302");
         },
         {K::OrphanHeading},
         "WARD B",
         0},
        {"a subreport's rows on page 2 without its headings",
         [](Pages &p) {
             const int sub = p.flow(0);
             p.band(0, 72, S::ReportHeader, R::Heading, "TOP 5 REFERRALS", sub, 1);
             p.band(0, 84, S::Detail, R::Row, "ORTHOPEDICS", sub, 1);
             p.header(1);
             // The page header printed above does not stand in for the subreport's own headings,
             // so this row is reported.
             p.band(1, 60, S::Detail, R::Row, "CARDIOLOGY", sub, 1);
         },
         {K::MissingHeading}},
        {"a subreport's rows on page 2 under its headings printed again",
         [](Pages &p) {
             const int sub = p.flow(0);
             p.band(0, 72, S::ReportHeader, R::Heading, "TOP 5 REFERRALS", sub, 1);
             p.band(0, 84, S::Detail, R::Row, "ORTHOPEDICS", sub, 1);
             p.header(1);
             // The same heading in the same flow, above the row, is what clears the case before.
             p.band(1, 50, S::ReportHeader, R::Heading, "TOP 5 REFERRALS", sub, 1);
             p.band(1, 62, S::Detail, R::Row, "CARDIOLOGY", sub, 1);
         },
         {}},
        {"the report's rows on page 2 with no page header there", [](Pages &p) { p.band(1, 36, S::Detail, R::Row, "2400302"); }, {K::MissingHeading}},
        {"a receipt's rows going on over page 2 without the receipt's heading there",
         [](Pages &p) {
             const int receipt = p.group("OR # OR204900");
             p.groupHeading(0, 72, receipt);
             p.groupRow(0, 84, receipt, "2400303");
             p.header(1);
             p.groupRow(1, 60, receipt, "2400304");
             // A second row under the same missing heading adds nothing: one finding is expected,
             // naming the first row, 2400304.
             p.groupRow(1, 72, receipt, "2400305");
         },
         {K::MissingHeading},
         "2400304",
         1},
        {"a receipt's rows going on over page 2 under its heading printed again",
         [](Pages &p) {
             const int receipt = p.group("OR # OR204900");
             p.groupHeading(0, 72, receipt);
             p.groupRow(0, 84, receipt, "2400303");
             p.header(1);
             // Same group index as on page 1 with the repeated mark, so the rows below go on under
             // their heading.
             p.groupHeading(1, 50, receipt, true);
             p.groupRow(1, 62, receipt, "2400304");
         },
         {}},
        {"the next receipt beginning on page 2 under its own heading",
         [](Pages &p) {
             // Two groups, so the heading on page 2 is a first printing and not a repeat. The
             // first receipt ended on page 1 and needs no heading there.
             const int first = p.group("OR # OR204900"), next = p.group("OR # OR204901");
             p.groupHeading(0, 72, first);
             p.groupRow(0, 84, first, "2400303");
             p.header(1);
             p.groupHeading(1, 50, next);
             p.groupRow(1, 62, next, "2400304");
         },
         {}},
        {"a group's total at the top of page 2, its rows on page 1",
         [](Pages &p) {
             p.header(1);
             // A page header above it is not enough; a total needs a row of its report on its own
             // page.
             p.band(1, 60, S::GroupFooter, R::Total, "Total WARD A");
         },
         {K::LoneTotal}},
        {"a last page that holds only the report footer's rule",
         [](Pages &p) {
             p.header(1);
             // The empty text makes this band a rule. Page 2 then has a page header and a line but
             // nothing of the body, so it is reported as empty and its footer as a total without
             // rows.
             p.band(1, 60, S::ReportFooter, R::Total, "");
         },
         {K::EmptyPage, K::LoneTotal}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pages p(2);
        // Page 1 alone gets a header here. Cases that want one on page 2 add it themselves, and
        // the case without it shows the report's own rows going on under no heading.
        p.header(0);
        p.band(0, 60, S::Detail, R::Row, "2400301");
        c.bands(p);
        EXPECT_EQ(pagingKinds(p.doc), c.expected) << str(all(checkLayout(p.doc)));
        if (c.named) {
            // value(0) gives a default finding when the list is empty, so a case that finds
            // nothing fails its comparisons instead of reading past the end.
            const LayoutFinding f = checkLayout(p.doc).value(0);
            EXPECT_EQ(f.text, QLatin1String(c.named));
            EXPECT_EQ(f.page, c.page);
        }
    }
}
