// "Denied Claims" prints its letter through the second report window: the window opens code 29
// with the letter the clerk chose, showing what was just saved, and the printed flag follows.
#include "TestPaths.h"
#include "FollowUpFixture.h"

#include "claims/transmittal/frmDenied.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView2.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace followup_test;

namespace {

// Runs each letter case on a freshly seeded database and a temporary program folder, so the viewer
// works from copies of the report files and nothing is written into the source tree.
class DeniedLetterTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip inside DbTest::SetUp only returns from that function, so this check is what stops
        // the seeding from running for a skipped test.
        if (IsSkipped())
            return;
        seedFollowUp(conn());
        ASSERT_TRUE(folder_.isValid());
        const QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
        // QFile::copy creates no folders, so REPORTS has to exist before the loop.
        QDir().mkpath(folder_.filePath("REPORTS"));
        for (const QString &f : src.entryList(QDir::Files))
            QFile::copy(src.filePath(f), folder_.filePath("REPORTS/" + f));
        // Clears settings left by an earlier test. The two lambdas below capture this fixture,
        // which is why TearDown resets the services again.
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("E01");
        info.LastName = QStringLiteral("CLERK");
        info.FirstName = QStringLiteral("ANA");
        user->signInAs(info);
        suite::setActiveUser(std::move(user));
    }
    void TearDown() override
    {
        // The user was built on this connection, so it is dropped before DbTest::TearDown.
        suite::setActiveUser(nullptr);
        reports::resetViewerServices();
        DbTest::TearDown();
    }
    QTemporaryDir folder_;
};

TEST_P(DeniedLetterTest, PrintOpensTheChosenLetterInTheSecondWindow)
{
    // Each row ties a radio button to its report file and printed flag: option 1 must open
    // DeniedLetter.rpt and set isLetterPrinted.
    struct Case {
        int option;
        const char *file, *flag;
    } cases[] = {{0, "RTHLetter.rpt", "isLetterPrintedRTH"}, {1, "DeniedLetter.rpt", "isLetterPrinted"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.file);
        ui::ScriptedPrompt prompts;
        frmDenied w(conn());
        w.validate = [](const QString &) { return true; };
        w.IdNum = "A4";
        w.PatientName = "YU, DAN";
        w.load();
        w.dtDenied->setText("03/20/2026");
        w.txtReasonForDenial->setText("MEMBER'S CONTRIBUTION LAPSED");
        w.optLetter[k.option]->setChecked(true);
        QString title, file, printed;
        // The viewer is modal: read it and close it once it is up.
        QTimer poll;
        poll.setInterval(5);
        // The ticks arrive while print() is blocked in the viewer's own event loop. A tick that
        // finds no visible frmView2 does nothing, and the next one tries again 5 ms later.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *view = qobject_cast<reports::frmView2 *>(QApplication::activeModalWidget());
            if (!view || !view->isVisible())
                return;
            poll.stop();
            title = view->windowTitle();
            file = view->currentReport()->fileName();
            for (const auto &page : view->currentReport()->document().pages)
                for (const report::DrawOp &op : page)
                    if (op.kind == report::DrawOp::Kind::Text)
                        printed += op.text + '\n';
            // Closing the viewer ends its modal loop and lets print() return; without it the test
            // would hang.
            view->close();
        });
        poll.start();
        w.print();
        // The title stays empty if the viewer never opened, so the failure message shows what the
        // prompts said instead.
        EXPECT_EQ(title, "Letter") << prompts.texts().join('|').toStdString();
        EXPECT_EQ(file, k.file);
        EXPECT_TRUE(printed.contains("YU, DAN"));
        if (k.option == 1)
            EXPECT_TRUE(printed.contains("MEMBER'S CONTRIBUTION LAPSED")) << printed.toStdString();
        // Both cases print claim A4, but each reads its own flag column, so the first case cannot
        // satisfy the second.
        EXPECT_EQ(conn().open(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = 'A4'").arg(k.flag)).toInt(k.flag), 1);
    }
}

INSTANTIATE_DB_TEST(DeniedLetterTest);

} // namespace
