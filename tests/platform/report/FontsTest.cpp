// Reports draw only with the fonts the program ships, whatever else a workstation has.
#include "ReportTestSupport.h"

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QFontInfo>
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
