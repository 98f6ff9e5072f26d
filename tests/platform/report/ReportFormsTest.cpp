// The engine features the insurer's forms need: parameters with several values, formulas set
// from the program (Boolean variables), the viewer's cancellable print event, check boxes, texts
// that fit their box, comb fields, included files and the errors of impossible layouts.
#include "ReportTestSupport.h"

#include "platform/report/Layout.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace report;
using report_test::writeFile;

namespace {

QStringList texts(const Document &doc, int page = 0)
{
    QStringList out;
    for (const DrawOp &op : doc.pages.at(page))
        if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
            out << op.text;
    return out;
}

const DrawOp *opWithText(const Document &doc, const QString &text)
{
    for (const DrawOp &op : doc.pages.at(0))
        if (op.text == text)
            return &op;
    return nullptr;
}

int darkIn(const QImage &img, QRect r, int threshold = 128)
{
    int dark = 0;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(img.pixel(x, y)) < threshold ? 1 : 0;
    return dark;
}

std::string str(const QString &s) { return s.toStdString(); }

} // namespace

TEST(ReportParameters, AddedValuesKeepTheirOrderAndEachKindIsTaken)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Multi.rpt", R"(report "Multi"
page 4in 3in margins 10 10 10 10
parameter FIRST text
parameter TWO text
parameter FLAG any
parameter ADMITTED date
section reportheader height 100
  field 0 0 200 12 {?TWO}
  field 0 12 200 12 {"n=" & ValueCount(?TWO) & " second=" & ValueAt(?TWO, 2) & " third=" & ValueAt(?TWO, 3) & "."}
  field 0 24 200 12 {"flag " & ValueCount(?FLAG) & " " & IIf(ValueAt(?FLAG, 1) = true, "bool", "?") & " " & ValueAt(?FLAG, 2)}
end
)");
    auto report = Report::open(path);
    ParameterFieldDefinition *two = report->parameterAt(2);
    two->AddCurrentValue("DIAGNOSIS A");
    two->AddCurrentValue("DIAGNOSIS B");
    EXPECT_EQ(two->currentValue().toString(), "DIAGNOSIS A");
    EXPECT_EQ(two->currentValues().size(), 2);
    // one position given a Boolean and a text keeps each as given
    report->parameterAt(3)->AddCurrentValue(true);
    report->parameterAt(3)->AddCurrentValue("1");
    QStringList t = texts(report->document());
    EXPECT_TRUE(t.contains("DIAGNOSIS A"));
    EXPECT_TRUE(t.contains("n=2 second=DIAGNOSIS B third=.")) << str(t.join('|'));
    EXPECT_TRUE(t.contains("flag 2 bool 1")) << str(t.join('|'));

    // SetCurrentValue replaces every value added before
    two->SetCurrentValue("ONLY");
    t = texts(report->document());
    EXPECT_TRUE(t.contains("n=1 second= third=.")) << str(t.join('|'));

    // a value the parameter's type refuses names the file and the position
    try {
        report->parameterAt(4)->AddCurrentValue("not a date");
        ADD_FAILURE() << "a text that is no date was taken";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains("Multi.rpt, parameter 4 (ADMITTED)")) << str(e.message());
    }
    EXPECT_FALSE(report->parameterAt(4)->hasCurrentValue());
    try {
        report->parameterAt(5);
        ADD_FAILURE() << "position 5 of a four-parameter report";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains("Multi.rpt has no parameter at position 5")) << str(e.message());
    }
}

TEST(ReportFormulaFields, BooleanVarTextsSetFromTheProgramSwitchTheBarcode)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Tracking.rpt", R"(report "Tracking"
page 5in 3in margins 10 10 10 10
formula Total = {1 + 1}
formula Options = {BooleanVar ShowTrackingNumber := false}
formula Shown = {IIf(ShowTrackingNumber, "tracking shown", "tracking hidden")}
section reportheader height 150
  barcode 0 0 200 40 {"0123456789"} visible {ShowTrackingNumber}
  formula 0 50 200 12 Shown
end
)");
    auto report = Report::open(path);
    const QVector<FormulaFieldDefinition *> formulas = report->FormulaFields();
    ASSERT_EQ(formulas.size(), 3);
    EXPECT_EQ(formulas[1]->Name(), "{@Options}");
    EXPECT_EQ(formulas[1]->Text(), "BooleanVar ShowTrackingNumber := false");

    auto barcodes = [&] {
        int n = 0;
        for (const DrawOp &op : report->document().pages.at(0))
            n += op.kind == DrawOp::Kind::Barcode ? 1 : 0;
        return n;
    };
    EXPECT_EQ(barcodes(), 0);
    EXPECT_TRUE(texts(report->document()).contains("tracking hidden"));

    // the two texts the claim form printer writes
    struct Case {
        const char *text;
        int barcodes;
    };
    const Case cases[] = {
        {"BooleanVar ShowTrackingNumber:= True as boolean", 1},
        {"BooleanVar ShowTrackingNumber:=false", 0},
        {"BooleanVar ShowTrackingNumber:=true", 1},
        {"BooleanVar ShowTrackingNumber:= False as boolean", 0},
    };
    for (const Case &c : cases) {
        formulas[1]->SetText(c.text);
        EXPECT_EQ(barcodes(), c.barcodes) << c.text;
        EXPECT_TRUE(texts(report->document()).contains(c.barcodes ? "tracking shown" : "tracking hidden")) << c.text;
    }

    // a text that does not parse is refused at once and the formula keeps its text
    try {
        formulas[1]->SetText("BooleanVar ShowTrackingNumber := (");
        ADD_FAILURE() << "a broken formula text was taken";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Tracking.rpt, formula {@Options}")) << str(e.message());
    }
    EXPECT_EQ(formulas[1]->Text(), "BooleanVar ShowTrackingNumber:= False as boolean");
}

TEST(ReportViewerPrint, ThePrintEventCanCancelAndTheOutcomeIsTold)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "One.rpt", "report \"One\"\nsection reportheader height 20\n  text 0 0 100 12 \"x\"\nend\n");
    auto report = Report::open(path);
    ReportViewer viewer;
    viewer.setReportSource(report);
    viewer.ViewReport();

    int dialogs = 0;
    bool dialogAnswer = true;
    ReportViewer::setPrinterChooser([&](QPrinter &printer, QWidget *) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        return dialogAnswer;
    });
    bool cancelInHandler = false;
    QVector<bool> outcomes;
    int cancelled = 0;
    QObject::connect(&viewer, &ReportViewer::PrintClicked, [&](bool *useDefault) {
        if (cancelInHandler)
            *useDefault = false;
    });
    QObject::connect(&viewer, &ReportViewer::printOutcome, [&](bool printed) { outcomes.append(printed); });
    QObject::connect(&viewer, &ReportViewer::printCancelled, [&] { ++cancelled; });

    cancelInHandler = true;
    EXPECT_FALSE(viewer.clickPrint());
    EXPECT_EQ(dialogs, 0); // the handler stops it before the printer dialog

    cancelInHandler = false;
    dialogAnswer = false;
    EXPECT_FALSE(viewer.clickPrint());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(cancelled, 1);

    dialogAnswer = true;
    EXPECT_TRUE(viewer.clickPrint());
    EXPECT_GT(QFileInfo(dir.filePath("out.pdf")).size(), 0);
    EXPECT_EQ(outcomes, (QVector<bool>{false, false, true}));
    ReportViewer::setPrinterChooser({});
}

// On a workstation without a printer the print dialog prints to a PDF file: it proposes the file,
// named after the report, in the folder the program writes its files to (the viewer's export
// folder), not in the folder the program was started from.
TEST(ReportViewerPrint, PrintingToAPdfFileProposesItInTheExportFolder)
{
    if (QPrinter().outputFormat() != QPrinter::PdfFormat)
        GTEST_SKIP() << "a printer is installed: the dialog opens on it";
    QTemporaryDir dir, output;
    const QString path = writeFile(dir, "One.rpt", "report \"Claim Form 3: Front\"\nsection reportheader height 20\n  text 0 0 100 12 \"x\"\nend\n");
    ReportViewer viewer;
    viewer.setReportSource(Report::open(path));
    viewer.setExportFolder(output.path());
    viewer.ViewReport();
    QString proposed;
    ReportViewer::setPrinterChooser([&](QPrinter &printer, QWidget *) {
        proposed = printer.outputFileName();
        return false;
    });
    EXPECT_FALSE(viewer.PrintReport());
    ReportViewer::setPrinterChooser({});
    EXPECT_EQ(proposed, QDir(output.path()).filePath("Claim Form 3_ Front.pdf"));
}

TEST(ReportFormItems, CheckBoxesFitTextsAndCombFieldsDrawInTheirBoxes)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Items.rpt", R"(report "Items"
page 6in 3in margins 0 0 0 0
parameter REFERRAL text
parameter PIN text
parameter YES boolean
parameter NO boolean
section reportheader height 3in
  checkbox 10 10 12 12 {?YES}
  checkbox 40 10 12 12 {?NO}
  field 10 40 300 36 {?REFERRAL} size 10 fit
  field 10 100 120 16 {?PIN} comb 12 border size 10
  field 10 130 200 12 {"SHORT"} size 9 fit
end
)");
    auto report = Report::open(path);
    const QString referral = QString("REFERRED FROM A DISTANT PROVINCIAL HOSPITAL FOR FURTHER MANAGEMENT ").repeated(4).left(255);
    ASSERT_EQ(referral.size(), 255);
    report->parameter("REFERRAL")->SetCurrentValue(referral);
    report->parameter("PIN")->SetCurrentValue("190123456789");
    report->parameter("YES")->SetCurrentValue(true);
    report->parameter("NO")->SetCurrentValue(false);
    const Document &doc = report->document();
    EXPECT_TRUE(doc.notices.isEmpty()) << str(doc.notices.join('\n'));

    // the long text shrank and wraps, and at its size it stays inside its box
    const DrawOp *ref = opWithText(doc, referral);
    ASSERT_NE(ref, nullptr);
    EXPECT_LT(ref->font.size, 10);
    EXPECT_GE(ref->font.size, kSmallestTextSize);
    EXPECT_TRUE(ref->wrap);
    EXPECT_EQ(ref->rect, QRectF(10, 40, 300, 36));
    EXPECT_LE(measureTextHeight(ref->font, referral, 300), 36.01);
    // a text that fits keeps its size and its single line
    const DrawOp *shortText = opWithText(doc, "SHORT");
    ASSERT_NE(shortText, nullptr);
    EXPECT_EQ(shortText->font.size, 9);
    EXPECT_FALSE(shortText->wrap);

    const QImage img = renderPage(doc, 0, 72);
    // the ticked box has ink inside its border, the empty one only its border
    EXPECT_GT(darkIn(img, QRect(13, 13, 6, 6)), 3);
    EXPECT_EQ(darkIn(img, QRect(43, 13, 6, 6)), 0);
    EXPECT_GT(darkIn(img, QRect(39, 9, 15, 15), 220), 30);
    // every cell of the comb holds its one character, away from the cell lines
    for (int i = 0; i < 12; ++i)
        EXPECT_GT(darkIn(img, QRect(10 + i * 10 + 2, 102, 6, 12)), 3) << "cell " << i;
    // nothing of the referral is drawn below its box
    EXPECT_EQ(darkIn(img, QRect(10, 78, 300, 20)), 0);

    // a text that cannot stay whole at any size is not clipped silently: the run says so
    report->parameter("REFERRAL")->SetCurrentValue(QString("W").repeated(2000));
    ASSERT_FALSE(report->document().notices.isEmpty());
    EXPECT_TRUE(report->document().notices.first().startsWith("Items.rpt line 10:")) << str(report->document().notices.first());
}

// A list fits the same text in the same box again and again, and the fit is worked out once: each
// box, smallest size and font still gets its own.
TEST(ReportFormItems, ATextFitsEachBoxSmallestSizeAndFontOfItsOwn)
{
    const QString text = QStringLiteral("INDIVIDUALLY PAYING");
    FontSpec regular;
    regular.size = 9;
    FontSpec bold = regular;
    bold.bold = true;
    struct Fitted {
        double size;
        bool wrap, whole;
    };
    const auto fit = [&](const FontSpec &f, QSizeF box, double minimum) {
        Fitted out{};
        out.size = fitTextSize(f, text, box, minimum, &out.wrap, &out.whole);
        return out;
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "worked out" : "again");
        const Fitted wide = fit(regular, {200, 12}, 5), narrow = fit(regular, {80, 12}, 5), narrowBold = fit(bold, {80, 12}, 5),
                     narrowFloor = fit(regular, {80, 12}, 8);
        EXPECT_EQ(wide.size, 9);
        EXPECT_FALSE(wide.wrap);
        EXPECT_LT(narrow.size, 9) << "a narrower box shrinks the text";
        EXPECT_FALSE(narrow.wrap);
        EXPECT_LE(measureTextWidth({regular.family, narrow.size}, text), 80.01);
        EXPECT_LT(narrowBold.size, narrow.size) << "bold letters are wider";
        EXPECT_FALSE(narrowBold.wrap);
        EXPECT_TRUE(narrowFloor.wrap) << "at 8 pt or more it only fits wrapped, at " << narrowFloor.size;
    }
}

TEST(ReportFileFormat, IncludedFilesDeclareSharedParametersInOrder)
{
    QTemporaryDir dir;
    writeFile(dir, "Positions.inc", "parameter PATIENT text\nparameter AGE number\n");
    writeFile(dir, "More.inc", "include \"Positions.inc\"\nparameter SHEET text\n");
    const QString form = writeFile(dir, "Form.rpt", "report \"Form\"\nparameter FIRST text\ninclude \"More.inc\"\nparameter LAST text\n"
                                                    "section reportheader height 20\n  field 0 0 100 12 {?PATIENT & \"/\" & ?SHEET}\nend\n");
    auto report = Report::open(form);
    QStringList names;
    for (ParameterFieldDefinition *p : report->ParameterFields())
        names << p->ParameterFieldName();
    EXPECT_EQ(names, (QStringList{"FIRST", "PATIENT", "AGE", "SHEET", "LAST"}));
    report->parameterAt(2)->SetCurrentValue("DELA CRUZ");
    report->parameterAt(4)->SetCurrentValue("3");
    EXPECT_TRUE(texts(report->document()).contains("DELA CRUZ/3"));

    struct Case {
        const char *file;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"Self.rpt", "report \"x\"\ninclude \"Self.rpt\"\n", "Self.rpt line 2: the include of \"Self.rpt\" comes back"},
        {"Ring.rpt", "include \"RingB.inc\"\n", "RingB.inc line 1: the include of \"Ring.rpt\" comes back"},
        {"Missing.rpt", "include \"Nowhere.inc\"\n", "Missing.rpt line 1: the included file \"Nowhere.inc\" cannot be read"},
        {"BadInside.rpt", "report \"x\"\ninclude \"Bad.inc\"\n", "Bad.inc line 2: unknown statement \"wobble\""},
        {"Tall.rpt", "page 4in 3in margins 0.5in 0.5in 0.5in 0.5in\nsection detail height 2.5in\nend\n",
         "Tall.rpt line 2: section detail is 180.0 pt tall, taller than the printable page (144.0 pt)"},
        {"Nested.rpt", "section reportheader height 20\n  subreport 0 0 100 20 \"Nested.rpt\"\nend\n", "embeds itself"},
    };
    writeFile(dir, "RingB.inc", "include \"Ring.rpt\"\n");
    writeFile(dir, "Bad.inc", "parameter A text\nwobble\n");
    for (const Case &c : cases) {
        const QString p = writeFile(dir, c.file, c.text);
        try {
            Report::open(p);
            ADD_FAILURE() << "opened: " << c.file;
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << str(e.message());
        }
    }
}

TEST(ReportLayout, ASubreportThatHoldsItsParentAndATooTallGrownSectionAreErrors)
{
    QTemporaryDir dir;
    // A holds B, B holds A again: the run stops with a message instead of recursing
    writeFile(dir, "A.rpt", "section reportheader height 20\n  subreport 0 0 100 20 \"B.rpt\"\nend\n");
    writeFile(dir, "B.rpt", "section reportheader height 20\n  subreport 0 0 100 20 \"A.rpt\"\nend\n");
    auto a = Report::open(dir.filePath("A.rpt"));
    try {
        a->document();
        ADD_FAILURE() << "a report holding itself ran";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains("B.rpt embeds A.rpt")) << str(e.message());
    }

    // a section that grows past the page goes on over the next pages, a line that even a page
    // cannot hold is an error
    const QString grown = writeFile(dir, "Grown.rpt", "page 3in 2in margins 10 10 10 10\nparameter T text\nsection detail height 20\n"
                                                      "  field 0 0 100 12 {?T} grow\nend\n");
    auto report = Report::open(grown);
    report->parameter("T")->SetCurrentValue(QString("many words ").repeated(200));
    EXPECT_GT(report->document().pageCount(), 1);
    const QString tall = writeFile(dir, "Tall.rpt", "page 3in 2in margins 10 10 10 10\nparameter T text\nsection detail height 20\n"
                                                    "  field 0 0 100 12 {?T} grow size 150\nend\n");
    auto tallReport = Report::open(tall);
    tallReport->parameter("T")->SetCurrentValue("W W");
    try {
        tallReport->document();
        ADD_FAILURE() << "a section taller than the page was laid out";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Tall.rpt: a detail section needs")) << str(e.message());
    }
}
