#pragma once
// The sample database with the clerk signing in as the README says, for tests that drive the
// program from its main window; each test's state is reset afterwards.
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "reports/viewer/ViewerServices.h"
#include "server/Database.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "support/ProgramState.h"
#include "support/ReportFiles.h"

#include <QPointer>
#include <QTemporaryDir>

namespace testing_support {

inline const QString kSamplePassword = QStringLiteral("sample-pass-1");

class SampleTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        if (IsSkipped())
            return;
        db_->loadSample({kSamplePassword});
        resetProgramState();
        suite::UserAccount::setSignIn([](suite::UserStore &store, const QString &dept) {
            return store.verifyUser(QStringLiteral("CLERK01"), kSamplePassword, dept);
        });
    }
    void TearDown() override
    {
        delete window_.data();
        suite::UserAccount::setSignIn({});
        suite::setActiveUser(nullptr);
        if (db_)
            db::setDefaultConnection(&conn());
        ProgramStateTest::TearDown();
    }
    // Starts the program as the clerk; its main window, or null.
    startup::frmMedicare *startProgram()
    {
        startup::Startup start(&conn());
        EXPECT_EQ(start.Main(), startup::Startup::Outcome::Running);
        window_ = qobject_cast<startup::frmMedicare *>(start.mainWindow());
        return window_.data();
    }

    QPointer<startup::frmMedicare> window_;
};

// The same, with the report files in a folder of the test's own where the report windows look
// for them.
class SampleWithReportsTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder_.isValid());
        copyReportFiles(folder_.path());
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
    }
    void TearDown() override
    {
        reports::resetViewerServices();
        SampleTest::TearDown();
    }

    QTemporaryDir folder_;
};

} // namespace testing_support
