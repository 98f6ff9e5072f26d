/*
 * Runs each test on a loaded sample with the report files copied to a temporary folder, which the
 * viewer services use both to read programs' files and to write output. The hospital settings,
 * session, libraries, active user and viewer services are shared by the whole process, so they are
 * set afresh before a test and cleared after it. A test calls settingsFor before it opens a
 * report, so that the settings come from its database and the entry's site.
 */
#pragma once
// The sample database with the program's report files, the sample clerk signed in: what a test of
// the report windows on the sample needs. Each test gets a fresh sample (SQLite and PostgreSQL).
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "reports/catalogue/ReportDialogValues.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/ReportFiles.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

namespace testing_support {

class SampleReportsFixture : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        db_->loadSample({QStringLiteral("sample-pass-1")});
        ASSERT_TRUE(folder_.isValid());
        copyReportFiles(folder_.path());
        resetServices();
        shared::session() = shared::Session{};
        suite::resetLibraries();
        auto user = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo info;
        info.EmployeeID = QStringLiteral("CLERK01");
        info.LastName = QStringLiteral("SAMPLE");
        info.FirstName = QStringLiteral("CLERK");
        user->signInAs(info);
        suite::setActiveUser(std::move(user));
    }
    void TearDown() override
    {
        reports::resetViewerServices();
        // The account was built on this test's connection, so it goes before the base class takes
        // the database down.
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        // TearDown also runs after a skipped SetUp, when there may be no database.
        if (db_)
            db::setDefaultConnection(&conn());
        DbTest::TearDown();
    }

    void resetServices()
    {
        reports::resetViewerServices();
        reports::frmReportOR() = {};
        reports::frmReportPatientType() = {};
        // Both functions capture this fixture, so they must not outlive it; TearDown resets the
        // services for that reason.
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
    }

    // The sample hospital's settings, then the row's site.
    void settingsFor(const reports::ReportEntry &e)
    {
        resetServices();
        shared::hospital() = shared::HospitalSettings{};
        shared::LoadStartupValues(conn());
        if (!e.site.isEmpty())
            shared::hospital().ClientName = e.site;
        shared::hospital().SiteReportPath = reports::siteReportFolder();
    }

    QTemporaryDir folder_;
};

} // namespace testing_support
