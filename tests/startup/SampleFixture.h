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

// The sign-in dialog answered as `user` with the sample users' password.
inline void signInAs(const QString &user)
{
    suite::UserAccount::setSignIn([user](suite::UserStore &store, const QString &dept) { return store.verifyUser(user, kSamplePassword, dept); });
}

// The program started on the connection, through its sign-in as the test answers it; its main
// window, or null.
inline startup::frmMedicare *startMainWindow(db::Connection &c)
{
    startup::Startup start(&c);
    EXPECT_EQ(start.Main(), startup::Startup::Outcome::Running);
    return qobject_cast<startup::frmMedicare *>(start.mainWindow());
}

// What a test that started the program leaves: its main window closed, nobody signed in.
inline void endProgram(QPointer<startup::frmMedicare> &window)
{
    delete window.data();
    suite::UserAccount::setSignIn({});
    suite::setActiveUser(nullptr);
}

class SampleTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        if (IsSkipped())
            return;
        db_->loadSample({kSamplePassword});
        resetProgramState();
        signInAs(QStringLiteral("CLERK01"));
    }
    void TearDown() override
    {
        endProgram(window_);
        if (db_)
            db::setDefaultConnection(&conn());
        ProgramStateTest::TearDown();
    }
    // Starts the program as the clerk; its main window, or null.
    startup::frmMedicare *startProgram()
    {
        window_ = startMainWindow(conn());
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
