// The maker of the kept database of a release (tests/fixtures/release-17/README.md): run once at
// the release's commit, by that release's own code, never in a test run.
#include "KeptRelease.h"

namespace {

using namespace kept_release;

class KeptReleaseMaker : public KeptReleaseFixture {};

// Made once at the release's commit (see tests/fixtures/release-17/README.md), never in a test run:
// the release's sample of each profile, the claim entered through its claim form 2, the database
// kept as text and what its readers printed and sent.
TEST_P(KeptReleaseMaker, DISABLED_MakeTheKeptDatabase)
{
    const QString out = qEnvironmentVariable("CLAIMS_KEPT_RELEASE_FOLDER");
    if (backend() != db::Backend::SQLite || out.isEmpty())
        GTEST_SKIP() << "Set CLAIMS_KEPT_RELEASE_FOLDER to the folder to make it in (SQLite only).";
    ASSERT_TRUE(QDir().mkpath(out));
    for (const QString &profile : kProfiles) {
        SCOPED_TRACE(profile.toStdString());
        db_ = testing_support::TestDatabase::create(backend(), true, true);
        db_->loadSample({testing_support::kSamplePassword, profile});
        resetProgramState();
        testing_support::signInAs(QStringLiteral("CLERK01"));
        start();
        if (profile == QLatin1String("current")) {
            // Claim form 2 of the computed claim typed as the clerk types it: the purchases and the
            // examinations paid outside in their two boxes, then Save.
            const Entry e = entryOf<frmEntryACR>(kEnteredClaim);
            typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs")), QStringLiteral("500"));
            typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab")), QStringLiteral("200"));
            saveEntry(e, kEnteredClaim);
            EXPECT_EQ(suite::outside_homes::read(conn(), kEnteredClaim).actual, shared::Money::fromCentavos(70000)) << said().toStdString();
        }
        testing_support::endProgram(window_);
        const QDate made = QDate::currentDate();
        testing_support::writeKeptFile(out + QLatin1Char('/') + profile + QStringLiteral(".db.txt.qz"), testing_support::dumpDatabase(conn()));
        resetProgramState();
        start();
        const QStringList figures = QStringList{QStringLiteral("# made on ") + made.toString(Qt::ISODate)} + readerFigures(made);
        testing_support::writeKeptFile(out + QLatin1Char('/') + profile + QStringLiteral(".readers.txt.qz"), figures.join(QLatin1Char('\n')).toUtf8());
        testing_support::endProgram(window_);
        resetProgramState();
    }
}

INSTANTIATE_DB_TEST(KeptReleaseMaker);

} // namespace
