/*
 * Checks a report engine from its definition text to paginated drawing operations, rendered pixels
 * and exported documents. The database tests share a fixture: it writes a logbook report and its
 * subreport to a temporary folder, fills a visits table with predictable amounts and opens the
 * logbook with its title and print time set. The expected totals, page counts and cell values
 * follow from those amounts and from the section heights in the logbook text, so a change to
 * either moves many expectations. The remaining tests need no database; they feed report text,
 * formulas, values or hand-built drawing operations straight to the parser, evaluator, formatter
 * and renderer.
 */
#include "ReportTestSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"
#include "platform/report/Export.h"
#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "support/TestDatabase.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

using namespace report;
using report_test::writeFile;
using testing_support::DbTest;

namespace {

// Built during static initialisation, ahead of the tests. The column names here are repeated in
// the logbook's SELECT, in the INSERT of fillVisits and in the query of wardTotals, so a renamed
// column has to change in each of them.
const db::schema::Registrar kTables{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestRptVisit"),
     {{QStringLiteral("VisitNo"), db::schema::Type::Int},
      {QStringLiteral("Ward"), db::schema::Type::Text},
      {QStringLiteral("PatientName"), db::schema::Type::Text},
      {QStringLiteral("VisitDate"), db::schema::Type::Date},
      {QStringLiteral("Amount"), db::schema::Type::Money}},
     {},
     {}},
};

// Plays the part of a stored procedure for the subreport. The ward arrives as the first argument,
// and the result has the columns Ward and Total, which the subreport reads as Totals.Ward and
// Totals.Total.
db::Recordset wardTotals(db::Connection &c, const QVariantList &args)
{
    // The Total alias is what the subreport's field looks up. Because of GROUP BY, a ward without
    // visits yields no row at all, where a bare SUM would yield one row holding null.
    return c.open(QStringLiteral("SELECT Ward, SUM(Amount) AS Total FROM Medicare..tbTestRptVisit WHERE Ward = ? GROUP BY Ward"),
                  {db::argText(args, 0)});
}
// The name must agree with the procedure line in the ward summary below, since that text is the
// only link between the report and this function.
const db::ProcedureRegistrar kProc("Medicare..MedicRep_TestWardTotals", &wardTotals);

// A logbook: page header with column titles, a group per ward with its total, a detail line per
// visit, page footer with "Page n of N", report footer with the grand total and a subreport.
const char *kLogbook = R"(# a test logbook
report "Visit Logbook"
page Letter portrait margins 0.5in 0.5in 0.5in 0.5in
font "Helvetica" 9
parameter TITLE text "Title"
parameter @FROM date
parameter MINAMOUNT number default 0

table Visits
  location Medicare.dbo.tbTestRptVisit
  sql <<
    SELECT VisitNo, Ward, PatientName, VisitDate, Amount
    FROM Medicare..tbTestRptVisit WHERE Amount >= ? ORDER BY Ward, VisitNo
  >>
  arg {?MINAMOUNT}
end

formula Doubled = {Visits.Amount * 2}
formula Label = {if Visits.Amount > 100 then "HIGH" else "low"}

group Ward by {Visits.Ward}

section reportheader height 30
  field 0 0 540 20 {?TITLE} bold size 14 align center
end
section pageheader height 16
  text 0 0 60 14 "No."
  text 60 0 200 14 "Patient"
  text 400 0 140 14 "Amount" align right
  line 0 15 540 15
end
section groupheader Ward height 14
  field 0 0 300 14 {"Ward " & Visits.Ward} bold
end
section detail height 12
  field 0 0 60 12 {Visits.VisitNo}
  field 60 0 200 12 {Visits.PatientName}
  field 260 0 80 12 {Visits.VisitDate} format "MM/dd/yyyy"
  formula 340 0 50 12 Label
  field 400 0 140 12 {Visits.Amount} format "#,##0.00" align right
end
section groupfooter Ward height 14
  field 200 0 200 14 {"Total " & Visits.Ward}
  field 400 0 140 14 {Sum(Visits.Amount)} format "#,##0.00" align right bold
end
section pagefooter height 14
  pagenumber 400 0 140 14 "Page %1 of %2" align right
  field 0 0 200 14 {"Page total " & ToText(Sum(Visits.Amount), "#,##0.00")}
end
section reportfooter height 40
  field 400 0 140 14 {Sum(Visits.Amount)} format "#,##0.00" align right bold
  field 0 0 200 14 {"Visits: " & ToText(Count(Visits.VisitNo), "0")}
  subreport 0 16 300 20 "WardSummary.rpt" link @WARD {"B"}
end
)";

// The rows come from the procedure, with the @WARD parameter as its argument; the logbook passes
// the constant "B" through its link. This text and the logbook are raw strings without a
// delimiter, so a closing parenthesis directly followed by a double quote would end them early.
const char *kWardSummary = R"(report "Ward summary"
parameter @WARD text
table Totals
  location Medicare.dbo.tbTestRptVisit
  procedure Medicare..MedicRep_TestWardTotals
  arg {?@WARD}
end
section detail height 12
  field 0 0 150 12 {"Summary of " & Totals.Ward}
  field 150 0 100 12 {Totals.Total} format "#,##0.00" align right
end
)";

// Gives each test a fresh folder holding both report files, along with the connection from DbTest.
// Rows are not inserted here: a test calls fillVisits with the count it needs before it runs the
// report.
class ReportEngineTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so its own set-up is done before this class adds to it.
        DbTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // folder that was never created.
        ASSERT_TRUE(dir_.isValid());
        // Written next to the logbook under the very name its subreport item uses.
        writeFile(dir_, "WardSummary.rpt", kWardSummary);
        logbook_ = writeFile(dir_, "Logbook.rpt", kLogbook);
    }
    // Amount equals the visit number, so a run of n visits sums to n(n+1)/2: 10 gives 55, 1000
    // gives 500,500. The first half goes to ward A and the rest to B, with B taking the extra
    // visit when the count is odd. Dates start at January 2 and wrap after 300 days.
    void fillVisits(int count)
    {
        // The whole batch goes through a single transaction call, which matters for the test that
        // inserts 1,000 rows.
        conn().transaction([&] {
            for (int i = 1; i <= count; ++i)
                conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestRptVisit (VisitNo, Ward, PatientName, VisitDate, Amount) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {i, i <= count / 2 ? "A" : "B", QStringLiteral("PATIENT %1").arg(i), QDate(2024, 1, 1).addDays(i % 300),
                                double(i)});
        });
    }
    // Leaves @FROM unset and MINAMOUNT at its default of 0, which lets each inserted visit through
    // because amounts start at 1. Callers can still change parameters on the returned report
    // before asking for its document.
    std::shared_ptr<Report> openLogbook()
    {
        auto r = Report::open(logbook_);
        r->parameter("TITLE")->SetCurrentValue("Visits of January");
        // A fixed time keeps the run independent of the clock.
        r->setPrintTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        return r;
    }
    // Collects the non-empty texts of one page, counted from zero, in the order they were drawn.
    // That order is why the first entry of the first page can be compared with the report title.
    // Lines, boxes and other kinds of operation are left out.
    static QStringList texts(const Document &doc, int page)
    {
        QStringList out;
        for (const DrawOp &op : doc.pages[page])
            if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
                out << op.text;
        return out;
    }
    QTemporaryDir dir_;
    QString logbook_;
};

TEST_P(ReportEngineTest, ThousandRowsPaginateWithHeadersFootersAndTotals)
{
    fillVisits(1000);
    auto report = openLogbook();
    // Starts at -1 so that a callback that is never called cannot pass for a finished run.
    int lastProgress = -1;
    const Document &doc = report->document([&](int done, int) { lastProgress = done; });
    EXPECT_EQ(lastProgress, 1000);
    EXPECT_EQ(doc.recordCount, 1000);
    // 720pt between the margins less the 16pt page header and 14pt footer leave 690pt: 57 lines
    // of 12pt; with the report header and the group lines 1,000 visits take 18 pages
    ASSERT_EQ(doc.pageCount(), 18);
    int patients = 0;
    const QString pages = QString::number(doc.pageCount());
    double pageTotals = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList t = texts(doc, p);
        EXPECT_TRUE(t.contains("Patient")) << "page header on page " << p + 1;
        EXPECT_TRUE(t.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages))) << p + 1;
        // The anchored pattern counts whole patient texts only, so the count reaches 1000 only if
        // detail lines are neither lost nor repeated at page breaks.
        patients += int(t.filter(QRegularExpression("^PATIENT \\d+$")).size());
        for (const QString &s : t)
            if (s.startsWith("Page total "))
                pageTotals += QString(s.mid(11)).remove(',').toDouble();
        // nothing drawn below the bottom margin
        for (const DrawOp &op : doc.pages[p])
            EXPECT_LE(op.rect.bottom(), 792 - 36 + 0.01);
    }
    EXPECT_EQ(patients, 1000);
    // The amounts are whole numbers, so the doubles add up exactly. Page totals that were not
    // reset at each page, or that missed a row at a break, would give another sum than 1 + 2 + ...
    // + 1000.
    EXPECT_DOUBLE_EQ(pageTotals, 500500);
    const QStringList first = texts(doc, 0), last = texts(doc, doc.pageCount() - 1);
    EXPECT_EQ(first.first(), "Visits of January");
    EXPECT_TRUE(first.contains("Ward A"));
    EXPECT_TRUE(first.contains("01/02/2024")); // visit 1's date
    EXPECT_TRUE(first.contains("low"));
    EXPECT_TRUE(last.contains("500,500.00")) << last.join('|').toStdString();
    EXPECT_TRUE(last.contains("Visits: 1000"));
    EXPECT_TRUE(last.contains("Summary of B"));
    EXPECT_TRUE(last.contains("375,250.00")); // sum of 501..1000, from the subreport's procedure
    // group totals: ward A holds 1..500
    bool wardA = false;
    // Ward A's footer falls somewhere in the middle of the document, so the pages are searched for
    // its total, 500 * 501 / 2 = 125,250.
    for (int p = 0; p < doc.pageCount(); ++p)
        wardA = wardA || texts(doc, p).contains("125,250.00");
    EXPECT_TRUE(wardA);
    ASSERT_EQ(doc.groups.size(), 2);
    EXPECT_EQ(doc.groups[0].text, "A");
    EXPECT_EQ(doc.groups[0].page, 0);
    // Pages count from zero. By the section heights, the first page holds 53 visits and the next
    // seven hold 57 each, 452 in all; the last 48 of ward A go on the ninth page, where ward B
    // then starts, at index 8. The bound of 5 leaves room for small layout changes.
    EXPECT_GT(doc.groups[1].page, 5);
}

TEST_P(ReportEngineTest, ParametersKeepTheirOrderAndTypes)
{
    fillVisits(10);
    auto report = openLogbook();
    QStringList names;
    for (ParameterFieldDefinition *p : report->ParameterFields())
        names << p->ParameterFieldName();
    EXPECT_EQ(names, (QStringList{"TITLE", "@FROM", "MINAMOUNT"}));
    EXPECT_THROW(report->parameter("@FROM")->SetCurrentValue("13/45/2020"), Error);
    // The lookup ignores case and the trailing space, so this sets the same parameter that the
    // next line reads as "@FROM".
    report->parameter("@from ")->SetCurrentValue("03/01/2024");
    EXPECT_EQ(report->parameter("@FROM")->currentValue().toDate(), QDate(2024, 3, 1));
    EXPECT_THROW(report->parameter("MINAMOUNT")->SetCurrentValue("many"), Error);
    // the query's bound argument follows the parameter, and the report runs again when it changes
    EXPECT_EQ(report->document().recordCount, 10);
    // Of the amounts 1 to 10, only 8, 9 and 10 pass the query's Amount >= ? condition, which gives
    // the three records expected below.
    report->parameter("MINAMOUNT")->SetCurrentValue(8);
    EXPECT_EQ(report->document().recordCount, 3);
    // a value with a quote goes into the statement as a bound value, never as text
    report->parameter("TITLE")->SetCurrentValue("O'Brien's \"list\"");
    EXPECT_TRUE(texts(report->document(), 0).contains("O'Brien's \"list\""));
}

TEST_P(ReportEngineTest, TablesSubreportsAndTheirErrors)
{
    fillVisits(4);
    auto report = openLogbook();
    QVector<DatabaseTable *> tables = report->DatabaseTables();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->Location(), "Medicare.dbo.tbTestRptVisit");
    // Replaces the database part, the text before the first dot, and keeps the owner and table.
    // Here the result equals the old location, so the call shows that a well-formed three-part
    // name is accepted.
    tables[0]->setLocation("Medicare" + tables[0]->Location().mid(tables[0]->Location().indexOf('.')));
    tables[0]->SetLogOnInfo("server", "Medicare", "clerk", "secret");
    EXPECT_EQ(tables[0]->logOnDatabase(), "Medicare");
    EXPECT_EQ(tables[0]->logOnUser(), "clerk");
    EXPECT_THROW(tables[0]->setLocation("NoDot"), Error);

    Report *sub = report->OpenSubreport("wardsummary.rpt");
    ASSERT_NE(sub, nullptr);
    // The name is matched without regard to case, and a second request returns the same object, so
    // settings made on a subreport are not lost between calls.
    EXPECT_EQ(sub, report->OpenSubreport("WardSummary.rpt"));
    EXPECT_EQ(sub->ParameterFields().first()->ParameterFieldName(), "@WARD");
    ASSERT_EQ(sub->DatabaseTables().size(), 1);
    EXPECT_THROW(report->OpenSubreport("Missing.rpt"), Error);
    EXPECT_THROW(Report::open(dir_.filePath("NoSuchReport.rpt")), Error);
}

TEST_P(ReportEngineTest, ExportsHoldTheRows)
{
    fillVisits(30);
    auto report = openLogbook();
    const QString xlsx = dir_.filePath("log.xlsx"), rtf = dir_.filePath("log.rtf"), pdf = dir_.filePath("log.pdf");
    // exportOptions returns something assignable, and Export works from whatever was assigned
    // last; each export below therefore sets format, destination and path together first.
    report->exportOptions() = {ExportOptions::Excel, ExportOptions::DiskFile, xlsx};
    report->Export(false);
    const QByteArray sheet = report_test::unzipMember(xlsx, "xl/worksheets/sheet1.xml");
    const QByteArray strings = report_test::unzipMember(xlsx, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.isEmpty());
    // The "<" that opens the closing tag is part of the search, so that "PATIENT 1" cannot be
    // satisfied by "PATIENT 10" or "PATIENT 17".
    EXPECT_TRUE(strings.contains("PATIENT 1<") && strings.contains("PATIENT 30<") && strings.contains("Visits of January"));
    // The 30 visits add up to 30 * 31 / 2 = 465. A formatted text cell would carry "465.00"
    // instead, which is the form the RTF check further down looks for.
    EXPECT_TRUE(sheet.contains("<v>465</v>")); // the grand total stays a number
    EXPECT_TRUE(sheet.contains("<v>17</v>"));  // an amount of a detail row

    report->exportOptions() = {ExportOptions::RichText, ExportOptions::DiskFile, rtf};
    report->Export(false);
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString plain;
    ASSERT_TRUE(report_test::parseRtf(f.readAll(), &plain));
    EXPECT_TRUE(plain.contains("PATIENT 17"));
    EXPECT_TRUE(plain.contains("465.00"));

    report->exportOptions() = {ExportOptions::PDF, ExportOptions::DiskFile, pdf};
    report->Export(false);
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.read(5) == "%PDF-");

    // a file that cannot be written is an error, not a silent success
    report->exportOptions() = {ExportOptions::Excel, ExportOptions::DiskFile, dir_.filePath("no/such/folder/x.xlsx")};
    EXPECT_THROW(report->Export(false), Error);
    report->exportOptions() = {ExportOptions::RichText, ExportOptions::DiskFile, QString()};
    EXPECT_THROW(report->Export(false), Error);
}

// The TEST_P bodies above run only for the parameters that an instantiation supplies, so the
// fixture needs this line for its tests to run.
INSTANTIATE_DB_TEST(ReportEngineTest);

// Reports without tables need no database.
TEST(ReportLayout, FieldsLandInTheirPlacesOnTheRenderedPage)
{
    // The page is 288 by 144 points with margins of 18 points, which leaves a height of 108
    // points, exactly the 1.5in of the report header. A taller header or wider margins would no
    // longer fit on the single page the test expects.
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Form.rpt", R"(report "Form"
page 4in 2in portrait margins 0.25in 0.25in 0.25in 0.25in
parameter NAME text
section reportheader height 1.5in
  box 0 0 1in 0.5in fill "#000000" width 0
  field 1.5in 0.5in 1.5in 0.3in {?NAME} size 18 bold
  barcode 0 1in 2in 0.4in {"CLAIM-0001"}
end
)");
    auto report = Report::open(path);
    report->parameter("NAME")->SetCurrentValue("XXXXXX");
    const Document &doc = report->document();
    ASSERT_EQ(doc.pageCount(), 1);
    const QImage img = renderPage(doc, 0, 72); // one pixel a point
    ASSERT_EQ(img.size(), QSize(288, 144));
    // Counts pixels darker than mid-grey. The loops include bottom() and right() because an
    // integer QRect ends at top + height - 1, so a 50 by 30 rectangle is counted as exactly 1500
    // pixels.
    auto darkIn = [&](QRect r) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    // the filled box covers its whole place, inside the margins
    EXPECT_EQ(darkIn(QRect(20, 20, 50, 30)), 50 * 30);
    // Covers pixels 0 to 16 each way, short of the margin at 18.
    EXPECT_EQ(darkIn(QRect(0, 0, 17, 17)), 0);
    // the name is drawn inside its field's place and nowhere to its left
    EXPECT_GT(darkIn(QRect(18 + 108, 18 + 36, 108, 22)), 40);
    // The intersection cuts the probe at x = 126, where the name field begins (18 + 108). What
    // remains, 98 to 125, also lies to the right of the filled box, so a dark pixel here could
    // only be stray drawing.
    EXPECT_EQ(darkIn(QRect(18 + 80, 18 + 36, 40, 22) & QRect(0, 0, 126, 144)), 0);
    // the barcode's bars lie in its place
    EXPECT_GT(darkIn(QRect(18, 18 + 72, 144, 28)), 400);
    // The barcode's place ends at x = 162 (18 + 144), and this probe starts at 168.
    EXPECT_EQ(darkIn(QRect(18 + 150, 18 + 72, 100, 28)), 0);
}

// The renderer draws a text it has met before from its kept layout, and a row's texts as one run:
// the page must look as if every text were drawn on its own, in order.
TEST(ReportLayout, TextsDrawnAgainLookAsDrawnTheFirstTime)
{
    Document doc;
    doc.pageSize = QSizeF(300, 200);
    doc.pages.append(QVector<DrawOp>());
    // Appends one text operation to the page. Order matters: later operations paint over earlier
    // ones, which the box and the white amount at the end depend on.
    auto text = [&](QRectF r, const QString &t, Qt::Alignment align, FontSpec font = {}, QColor color = Qt::black) {
        DrawOp op;
        op.rect = r;
        op.text = t;
        op.align = align;
        op.font = font;
        op.color = color;
        doc.pages[0].append(op);
    };
    FontSpec bold;
    bold.bold = true;
    bold.size = 11;
    FontSpec underlined;
    underlined.underline = true;
    // each text three times: on rows of their own, aligned three ways, in two fonts and colours
    for (int row = 0; row < 3; ++row) {
        const double y = 10 + row * 20;
        text({10, y, 80, 14}, QStringLiteral("1,234.50"), Qt::AlignRight | Qt::AlignVCenter);
        text({95, y, 80, 14}, QStringLiteral("JAN 05, 2024"), Qt::AlignHCenter | Qt::AlignTop, bold);
        text({180, y, 60, 14}, QStringLiteral("PAID"), Qt::AlignLeft | Qt::AlignBottom, {}, Qt::red);
        text({245, y, 20, 14}, QStringLiteral("TOO WIDE FOR ITS BOX"), Qt::AlignLeft | Qt::AlignTop); // clipped
        text({10, 130 + row * 20.0, 120, 14}, QStringLiteral("Underlined"), Qt::AlignLeft | Qt::AlignTop, underlined);
        // amounts and dates, set from a table of their characters' glyphs even the first time
        text({140, 70 + row * 18.0, 70, 14}, QStringLiteral("(12,345.67)"), Qt::AlignRight | Qt::AlignVCenter, bold);
        // The month runs 10, 11, 12, so each row is a different string made of mostly the same
        // characters. The text is never read as a date, so "11/31/2024" does no harm.
        text({215, 70 + row * 18.0, 80, 14}, QString::number(row + 10) + QStringLiteral("/31/2024"), Qt::AlignLeft | Qt::AlignTop);
    }
    // a filled box over the second row's amount, then the amount drawn again over the box
    DrawOp box;
    box.kind = DrawOp::Kind::Box;
    // Matches the rectangle of the amount in the second row, where y is 10 + 1 * 20. If texts were
    // held back and drawn after the box, the black amount or a missing white one would show up in
    // the comparison.
    box.rect = QRectF(10, 30, 80, 14);
    box.fill = Qt::black;
    box.lineWidth = 0;
    doc.pages[0].append(box);
    text({10, 30, 80, 14}, QStringLiteral("1,234.50"), Qt::AlignRight | Qt::AlignVCenter, {}, Qt::white);

    for (const double dpi : {72.0, 150.0}) {
        const QImage drawn = renderPage(doc, 0, dpi);
        // the same page, every op drawn by itself
        QImage expected(drawn.size(), QImage::Format_ARGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            // Operations are measured in points, 72 to the inch, so at 150 dpi one point becomes
            // about 2.08 pixels.
            p.scale(dpi / 72, dpi / 72);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            for (const DrawOp &op : doc.pages[0]) {
                if (op.kind == DrawOp::Kind::Box) {
                    p.fillRect(op.rect, op.fill);
                    continue;
                }
                p.setFont(shippedFont(op.font, p.device()));
                p.setPen(op.color);
                p.drawText(op.rect, int(op.align), op.text);
            }
        }
        // every pixel of one image has its like in the other within a pixel (a glyph may sit a
        // fraction of a pixel apart where one way rounds its baseline to the pixel)
        auto unmatched = [](const QImage &a, const QImage &b) {
            int count = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    bool found = false;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx) {
                            const QPoint q(x + dx, y + dy);
                            // Neighbours beyond the image edge are skipped; the contains check has
                            // to come before b.pixel is read.
                            found = b.rect().contains(q) && std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(q))) <= 96;
                        }
                    count += found ? 0 : 1;
                }
            return count;
        };
        // Two blank images would match each other perfectly, so the reference must first hold
        // enough dark pixels. Red text counts as well, as qGray gives it about 87.
        int ink = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ink += qGray(expected.pixel(x, y)) < 128 ? 1 : 0;
        SCOPED_TRACE(dpi);
        EXPECT_GT(ink, 500);
        EXPECT_EQ(unmatched(drawn, expected), 0);
        // Both directions are needed. A thin stroke missing from the drawn page may leave white
        // pixels that still find white nearby in the reference; only the dark pixels of the
        // reference then go unmatched.
        EXPECT_EQ(unmatched(expected, drawn), 0);
    }
}

TEST(ReportFormulas, NumbersDatesTextAndConditions)
{
    struct Case {
        const char *formula;
        const char *text;
    };
    const Case cases[] = {
        {"ToText(1234.5, \"#,##0.00\")", "1,234.50"},
        {"ToText(-1234.565, \"#,##0.00\")", "-1,234.57"},
        {"ToText(2.345, \"0.00\")", "2.35"},
        {"ToText(0, \"#,##0.00;(#,##0.00);-\")", "-"},
        {"ToText(-5, \"#,##0.00;(#,##0.00)\")", "(5.00)"},
        // a hair below zero (amounts read as floating-point numbers) shows as zero
        {"ToText(4.1 - 4.1000000001, \"#,##0.00;(#,##0.00)\")", "0.00"},
        {"ToText(-0.001, \"#,##0.00\")", "0.00"},
        {"ToText(7, \"0000\")", "0007"},
        // digits written by whole numbers: groups, padding, a fraction's optional digits, no
        // integer zero, texts around the core, and the largest amounts
        {"ToText(1234567.891, \"#,##0.0#\")", "1,234,567.89"},
        {"ToText(1234567.8, \"#,##0.0#\")", "1,234,567.8"},
        {"ToText(0.5, \"#.00\")", ".50"},
        {"ToText(0, \"#,###\")", "0"},
        {"ToText(42, \"00,000\")", "00,042"},
        {"ToText(-42.5, \"P #,##0.00 CR\")", "-P 42.50 CR"},
        {"ToText(123456789012.34, \"#,##0.00\")", "123,456,789,012.34"},
        {"ToText(Date(2024, 2, 29), \"MMMM d, yyyy\")", "February 29, 2024"},
        {"ToText(\"2024-03-05 14:30:00\", \"MM/dd/yyyy hh:mm ap\")", "03/05/2024 02:30 pm"},
        {"if 3 > 2 and not (1 = 2) then \"yes\" else \"no\"", "yes"},
        {"IIf(\"\" = null, \"empty\", \"full\")", "empty"},
        {"Trim(\"  a b \") & \"|\" & UpperCase(\"x\") & Mid(\"abcdef\", 2, 3)", "a b|Xbcd"},
        {"7 mod 3 + 7 \\ 2 * 10", "31"},
        {"10 / 0", "0"},
        {"Date(2024, 3, 1) - Date(2024, 2, 1)", "29"},
        {"ToText(DateAdd(\"m\", 1, Date(2024, 1, 31)), \"yyyy-MM-dd\")", "2024-02-29"},
        {"Round(2.5) & \"/\" & Len(\"four\")", "3/4"},
    };
    // No data stands behind these formulas: each lookup overridden here answers with an invalid
    // QVariant.
    struct NoData : EvalContext {
        QVariant field(const Node &) override { return {}; }
        QVariant parameter(const QString &) override { return {}; }
        QVariant formula(const QString &) override { return {}; }
        QVariant name(const Node &) override { return {}; }
        QVariant aggregate(const Node &) override { return {}; }
    } cx;
    for (const Case &c : cases)
        EXPECT_EQ(toText(evaluate(*parseExpression(c.formula), cx)), QString::fromUtf8(c.text)) << c.formula;
    // Parsing and evaluation sit in the same expectation, so the Error may come from either step.
    // The inputs are a missing operand, an open parenthesis, an open string, an unknown function,
    // a nameless parameter and two values without an operator.
    for (const char *bad : {"1 +", "(1", "\"open", "Foo(1)", "{?}", "1 2"})
        EXPECT_THROW(evaluate(*parseExpression(bad), cx), Error) << bad;
}

// The claim tables' unset date (1 January 1900, or the zero date before it) is no date: a field
// prints it empty, with a date format or without; real dates print as they are.
TEST(ReportFields, TheUnsetDatePrintsEmpty)
{
    const QDateTime unset(QDate(1900, 1, 1), QTime(0, 0));
    EXPECT_EQ(formatValue(unset, QStringLiteral("MM/dd/yyyy")), QString());
    EXPECT_EQ(formatValue(unset, QString()), QString());
    EXPECT_EQ(formatValue(QDate(1899, 12, 30), QStringLiteral("MM/dd/yyyy")), QString());
    // The unset date is also recognised when it arrives as text, not just as a date value.
    EXPECT_EQ(formatValue(QStringLiteral("1900-01-01 00:00:00"), QStringLiteral("MM/dd/yyyy")), QString());
    // The day after the unset date is already a real one, which fixes the boundary.
    EXPECT_EQ(formatValue(QDate(1900, 1, 2), QStringLiteral("MM/dd/yyyy")), QStringLiteral("01/02/1900"));
    EXPECT_EQ(formatValue(QDateTime(QDate(2011, 3, 2), QTime(0, 0)), QStringLiteral("MM/dd/yyyy")), QStringLiteral("03/02/2011"));
}

TEST(ReportFileFormat, BadFilesNameTheLineAndTheFault)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // Each expected message is only a fragment. Parameter names clash regardless of case, a table
    // without a location is reported at the line that opens it, and a broken formula inside a
    // section is caught while the file is read, with its own line number. In the margins case, 5in
    // on both sides needs 10in of an 8.5in page.
    const Case cases[] = {
        {"report \"x\"\nfrobnicate 1", "line 2: unknown statement \"frobnicate\""},
        {"page Letter sideways", "line 1: unknown page setting \"sideways\""},
        {"page 8.5in 11in margins 5in 5in 5in 5in", "the margins leave no room"},
        {"parameter A colour", "unknown parameter type \"colour\""},
        {"parameter A text\nparameter a number", "line 2: parameter \"a\" is declared twice"},
        {"table T\n  sql \"select 1\"\nend", "line 1: table \"T\" has no location"},
        {"table T\n  location tbX\nend", "the location must read database.owner.table"},
        {"table T\n  location M.dbo.X", "table \"T\" has no end"},
        {"section detail height 12\n  field 0 0 10 10 {1 +}\nend", "line 2: Formula error"},
        {"section detail height 12\n  wiggle 0 0 10 10\nend", "line 2: unknown item \"wiggle\""},
        {"section detail height 12\n  text 0 0 ten 10 \"x\"\nend", "\"ten\" is not a length"},
        {"section groupheader G height 12\nend", "unknown group \"G\""},
        {"section detail height 12\n  formula 0 0 10 10 Nope\nend", "unknown formula \"Nope\""},
        {"section detail height 12\n  text 0 0 10 10 \"x\"", "section has no end"},
        {"sql <<\nselect 1", "has no closing >>"},
        {"section detail\n  barcode 0 0 10 10 {1} type morse\nend", "unknown barcode type"},
    };
    for (const Case &c : cases) {
        try {
            parseDefinition(QString::fromUtf8(c.text), "Bad.rpt");
            // Reached only when the parser took the bad text without throwing. The failure is
            // recorded and the loop goes on to the next case.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith("Bad.rpt line")) << e.message().toStdString();
        }
    }
}

TEST(ReportFileFormat, GoodFileReadsEverySetting)
{
    const Definition d = parseDefinition(QString::fromUtf8(kLogbook), "Logbook.rpt");
    EXPECT_EQ(d.title, "Visit Logbook");
    // Lengths are stored in points: Letter is 8.5 * 72 by 11 * 72, and the half-inch margins
    // become 36.
    EXPECT_EQ(d.pageSize, QSizeF(612, 792));
    EXPECT_EQ(d.margins, QMarginsF(36, 36, 36, 36));
    ASSERT_EQ(d.parameters.size(), 3);
    EXPECT_EQ(d.parameters[1].type, ValueType::Date);
    EXPECT_EQ(d.parameters[2].defaultValue.toString(), "0");
    ASSERT_EQ(d.tables.size(), 1);
    EXPECT_TRUE(d.tables[0].sql.contains("ORDER BY Ward, VisitNo"));
    EXPECT_EQ(d.tables[0].args.size(), 1);
    EXPECT_EQ(d.formulas.size(), 2);
    EXPECT_EQ(d.groups.size(), 1);
    EXPECT_EQ(d.sections.size(), 7);
    EXPECT_EQ(d.subreportNames(), QStringList{"WardSummary.rpt"});
    // Sections keep the order of the file: report header, page header, group header, then detail
    // at index 3. Its fifth item is the amount. Inserting a section or item earlier in the logbook
    // text shifts both indexes.
    const ItemDef &amount = d.sections[3].items[4];
    EXPECT_EQ(amount.format, "#,##0.00");
    // Tests the one bit, since the alignment value may carry a vertical flag too.
    EXPECT_TRUE(amount.align & Qt::AlignRight);
    const Definition l = parseDefinition("page Legal landscape margins 10mm 1cm 0.5in 12pt", "x.rpt");
    EXPECT_EQ(l.orientedPageSize(), QSizeF(1008, 612));
    // 10mm and 1cm are the same length: 10 / 25.4 * 72 = 28.35 points.
    EXPECT_NEAR(l.margins.left(), 28.35, 0.01);
    EXPECT_NEAR(l.margins.top(), 28.35, 0.01);
}

} // namespace

// A name typed without a suffix gets the export's own; a name with one keeps it.
TEST(ReportViewerExport, TypedNamesGetTheFormatsSuffix)
{
    using report::ExportOptions;
    using report::ReportViewer;
    // Only the format's own suffix counts, in either case: ".PDF" is kept, while ".2024" is taken
    // as part of the name and gets ".pdf" after it. A dot in a folder name such as v1.2 does not
    // count, and an empty name stays empty instead of turning into a bare suffix.
    const struct {
        const char *typed;
        int format;
        const char *written;
    } cases[] = {
        {"/out/claims", ExportOptions::PDF, "/out/claims.pdf"},
        {"/out/claims.PDF", ExportOptions::PDF, "/out/claims.PDF"},
        {"/out/v1.2/claims", ExportOptions::PDF, "/out/v1.2/claims.pdf"},
        {"/out/January.2024", ExportOptions::PDF, "/out/January.2024.pdf"},
        {"/out/claims", ExportOptions::Excel, "/out/claims.xlsx"},
        {"/out/claims", ExportOptions::RichText, "/out/claims.rtf"},
        {"", ExportOptions::PDF, ""}, // cancelled
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReportViewer::withExportSuffix(QString::fromLatin1(c.typed), c.format), QString::fromLatin1(c.written)) << c.typed;
}
