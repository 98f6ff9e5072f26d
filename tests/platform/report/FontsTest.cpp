// Reports draw only with the fonts the program ships, whatever else a workstation has.
#include "ReportTestSupport.h"

#include "platform/report/Fonts.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace report;
using report_test::writeFile;

TEST(ReportFonts, EveryFamilyTheFilesNameIsDrawnWithAShippedFont)
{
    ASSERT_NO_THROW(ensureShippedFonts());
    // whatever else the workstation has (a Helvetica of its own), the engine draws with its own
    const struct {
        const char *family, *shipped;
    } cases[] = {{"Helvetica", "DejaVu Sans"},  {"helvetica", "DejaVu Sans"},          {"Arial", "DejaVu Sans"},
                 {"Times New Roman", "DejaVu Serif"}, {"Helvetica Narrow", "DejaVu Sans Condensed"}, {"Courier", "DejaVu Sans Mono"}};
    for (const auto &c : cases) {
        FontSpec spec;
        spec.family = c.family;
        EXPECT_EQ(QFontInfo(shippedFont(spec, nullptr)).family(), QString(c.shipped)) << c.family;
    }
    EXPECT_TRUE(shippedFamily("Comic Sans MS").isEmpty());

    // a file that names a family the program does not map is refused at open, naming its line
    QTemporaryDir dir;
    const QString path = writeFile(dir, "Font.rpt", "report \"Font\"\nsection detail height 12\n  text 0 0 100 12 \"A\" font \"Comic Sans MS\"\nend\n");
    try {
        Report::open(path);
        ADD_FAILURE() << "the file opened";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith("Font.rpt line 3:")) << e.message().toStdString();
    }
}

namespace {

// The places and sizes of every text of a small report of texts in tight boxes (one that shrinks
// to fit, one that wraps), and the widths of a few texts in every shipped family and several
// sizes: what hinting would move.
QString layoutProbe(const QString &folder)
{
    QTemporaryDir dir(folder + "/probe-XXXXXX");
    const QString path = writeFile(dir, "Probe.rpt", R"(report "Probe"
page Letter portrait margins 36 36 36 36
font "Helvetica" 9
section detail height 120
  text 0 0 60 12 "Date signed:"
  text 0 14 60 12 "Date signed:" size 8
  text 70 0 80 12 "INDIVIDUALLY PAYING" fit
  text 70 14 80 12 "INDIVIDUALLY PAYING MEMBER" font "Times New Roman" fit 7
  text 160 0 90 40 "The member's signature over printed name, and the date it was signed" grow size 7
  text 260 0 120 12 "Helvetica Narrow ABC 0123" font "Helvetica Narrow" fit
  text 260 14 120 12 "Courier 0123456789" font "Courier" fit
end
)");
    QStringList out;
    auto rpt = Report::open(path);
    const Document &doc = rpt->document();
    for (const DrawOp &op : doc.pages[0])
        if (op.kind == DrawOp::Kind::Text)
            out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                       .arg(op.text)
                       .arg(op.rect.left(), 0, 'f', 3)
                       .arg(op.rect.top(), 0, 'f', 3)
                       .arg(op.rect.width(), 0, 'f', 3)
                       .arg(op.rect.height(), 0, 'f', 3)
                       .arg(op.font.size)
                       .arg(op.wrap);
    for (const char *family : {"Helvetica", "Helvetica Narrow", "Times New Roman", "Courier"})
        for (double size = kSmallestTextSize; size <= 12; size += 0.5)
            for (const char *text : {"Date signed:", "PHILHEALTH CLAIMS 2400307", "Illiterate, wavy MW"}) {
                FontSpec spec;
                spec.family = family;
                spec.size = size;
                out << QStringLiteral("%1 %2 %3: %4 %5").arg(family).arg(size).arg(text).arg(measureTextWidth(spec, text), 0, 'f', 3).arg(measureTextHeight(spec, text, 1e6), 0, 'f', 3);
            }
    return out.join('\n');
}

// A fontconfig that knows only the folders of the shipped fonts and says nothing of hinting, so
// the font library's own default (full hinting) applies.
QString minimalFontconfig(const QTemporaryDir &dir)
{
    QProcess list;
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("file"), QStringLiteral("family")});
    list.waitForFinished(20000);
    QStringList folders;
    for (const QString &line : QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (!line.section(':', 1).contains(QLatin1String("DejaVu")))
            continue;
        const QString folder = QFileInfo(line.section(':', 0, 0).trimmed()).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    QString conf = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    for (const QString &f : folders)
        conf += QStringLiteral("  <dir>%1</dir>\n").arg(f.toHtmlEscaped());
    conf += QStringLiteral("  <cachedir>%1</cachedir>\n</fontconfig>\n").arg(dir.filePath("cache").toHtmlEscaped());
    return folders.isEmpty() ? QString() : writeFile(dir, "fonts.conf", conf);
}

} // namespace

// Glyphs are placed without the workstation's hinting: the same report lays out alike in this
// program and in one started with a fontconfig that lists only the shipped fonts and sets no
// hinting (where the font library would hint fully and round every advance to a point).
TEST(ReportFonts, TextsLayOutAlikeWhateverTheFontconfigSaysOfHinting)
{
    // run as the program under the minimal fontconfig: write the layout where the parent reads it
    const QString probeOut = qEnvironmentVariable("CLAIMS_FONT_PROBE_OUT");
    if (!probeOut.isEmpty()) {
        QFile f(probeOut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(layoutProbe(QFileInfo(probeOut).absolutePath()).toUtf8());
        return;
    }
    QTemporaryDir dir;
    const QString conf = minimalFontconfig(dir);
    ASSERT_FALSE(conf.isEmpty()) << "fc-list finds no DejaVu font";
    const QString here = layoutProbe(dir.path());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    env.remove(QStringLiteral("FONTCONFIG_PATH"));
    env.insert(QStringLiteral("CLAIMS_FONT_PROBE_OUT"), dir.filePath("probe.txt"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ReportFonts.TextsLayOutAlikeWhateverTheFontconfigSaysOfHinting")});
    ASSERT_TRUE(child.waitForFinished(120000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    QFile f(dir.filePath("probe.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList there = QString::fromUtf8(f.readAll()).split('\n');
    const QStringList mine = here.split('\n');
    ASSERT_EQ(there.size(), mine.size());
    for (int i = 0; i < mine.size(); ++i)
        EXPECT_EQ(there[i].toStdString(), mine[i].toStdString()) << "with only the shipped fonts and no hinting rules";
}
