// The two bare report windows over the report someone prepared: view or print at once, the
// group tree, exports offered in the output folder, and the report let go when either window
// closes.
#include "ViewerFixture.h"

#include "reports/viewer/frmReportViewer.h"

#include <QTest>

using viewer_test::ViewerFixture;

namespace {

class GenericViewerWindowsTest : public ViewerFixture {
protected:
    void TearDown() override
    {
        reports::ViewerReport().reset();
        ViewerFixture::TearDown();
    }
    std::shared_ptr<report::Report> prepared() { return report::Report::open(reportFolder() + QStringLiteral("/ClaimNewPart5.rpt")); }
};

TEST_P(GenericViewerWindowsTest, ViewOrPrintTheReportAndLetItGoOnClose)
{
    struct Case {
        bool vbModal, directPrint, groupTree;
        int prints;
    };
    const Case cases[] = {{false, false, false, 0}, {false, true, true, 1}, {true, true, false, 1}, {true, false, true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.vbModal) + std::to_string(c.directPrint) + std::to_string(c.groupTree));
        prints_ = 0;
        reports::ViewerReport() = prepared();
        std::unique_ptr<reports::frmReportViewer> w;
        if (c.vbModal)
            w = std::make_unique<reports::frmReportViewervbModal>();
        else
            w = std::make_unique<reports::frmReportViewer>();
        EXPECT_EQ(w->objectName(), c.vbModal ? "frmReportViewervbModal" : "frmReportViewer");
        w->setDirectPrint(c.directPrint);
        w->setShowGroupTree(c.groupTree);
        w->show();
        EXPECT_EQ(w->CRViewer1->ReportSource(), reports::ViewerReport());
        // its exports (and a printed PDF) go to the program's output folder
        EXPECT_EQ(w->CRViewer1->exportFolder(), reports::viewerServices().outputFolder());
        EXPECT_EQ(w->CRViewer1->GroupTreeShown(), c.groupTree);
        EXPECT_GE(w->CRViewer1->pageCount(), 1);
        EXPECT_EQ(prints_, c.prints);
        // printing leaves the window open; closing it lets the report go
        EXPECT_TRUE(w->isVisible());
        w->close();
        EXPECT_EQ(reports::ViewerReport(), nullptr);
    }
    // Escape closes it too, and a window shown without a report stays empty.
    reports::frmReportViewer empty;
    empty.show();
    EXPECT_EQ(empty.CRViewer1->ReportSource(), nullptr);
    reports::ViewerReport() = prepared();
    QTest::keyClick(&empty, Qt::Key_Escape);
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(reports::ViewerReport(), nullptr);
}

INSTANTIATE_DB_TEST(GenericViewerWindowsTest);

} // namespace
