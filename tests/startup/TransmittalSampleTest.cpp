// The transmittal windows from the main window on the sample database: the clerk stages a ready
// claim by number, generates and sees the letter with the new number; the sample date with two
// numbers opens the batch window.
#include "claims/transmittal/TransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using testing_support::DbTest;

namespace {

const QString kPassword = QStringLiteral("sample-pass-1");

class TransmittalSampleTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        server::loadSampleData(conn(), {kPassword});
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        suite::resetLibraries();
        suite::UserAccount::setSignIn([](suite::UserStore &store, const QString &dept) {
            return store.verifyUser(QStringLiteral("CLERK01"), kPassword, dept);
        });
        ASSERT_TRUE(folder_.isValid());
        const QDir src(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
        QDirIterator it(src.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString to = folder_.filePath("REPORTS/" + src.relativeFilePath(f));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(f, to);
        }
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
    }
    void TearDown() override
    {
        delete window_.data();
        suite::UserAccount::setSignIn({});
        reports::resetViewerServices();
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        if (db_)
            db::setDefaultConnection(&conn());
        DbTest::TearDown();
    }

    QTemporaryDir folder_;
    QPointer<startup::frmMedicare> window_;
};

TEST_P(TransmittalSampleTest, AClerkStagesGeneratesAndSeesTheLetterWithTheNewNumber)
{
    startup::Startup start(&conn());
    ASSERT_EQ(start.Main(), startup::Startup::Outcome::Running);
    window_ = qobject_cast<startup::frmMedicare *>(start.mainWindow());
    ASSERT_TRUE(window_);
    // The sample: a counter, a date with two numbers, claims ready for transmittal.
    const db::Recordset ready = conn().call("Medicare..Medic_GetForTransmittal", {"1", "2"});
    ASSERT_GE(ready.RecordCount(), 1);
    const QString id = ready.valueAt(0, 1).toString();
    const QString counter = conn().scalar("SELECT TransNum FROM Medicare..tbMedIndexNumber").toString();
    // A date with two numbers of the same class and programme for the first membership type.
    const db::Recordset numbers = conn().open("SELECT TransDate, TransmittalNum FROM Medicare..tbMedPatient WHERE TagTransmittal = 1 AND MemberType = '1' "
                                              "AND COALESCE(TransmittalNum, '') <> '' ORDER BY TransDate DESC");
    ASSERT_FALSE(numbers.isEmpty());
    const QDate day = numbers.toDateTime("TransDate").date();
    QSet<QString> onDay;
    for (int r = 0; r < numbers.RecordCount(); ++r)
        if (db::toDateTime(numbers.valueAt(r, 0)).date() == day)
            onDay.insert(numbers.valueAt(r, 1).toString());
    EXPECT_EQ(onDay.size(), 2);

    QStringList letterTitles, letterNumbers;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget())) {
            letterTitles << v->windowTitle();
            letterNumbers << v->TransmittalNum;
            v->reject();
        }
    });
    closer.start();
    bool drove = false;
    ui::ScriptedPrompt prompts;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<claims::transmittal::frmTransmittalReport *>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        drove = true;
        w->txtAdmNum->setText(id);
        w->cmdAdd->click();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}).toInt(), 1)
            << prompts.texts().join('|').toStdString();
        // The batch of the claim as the clerk lists it, then Generate.
        auto &L = w->logic();
        L.strBatchMode = "NEW";
        L.ClearGrid();
        L.grid.setText(1, 1, id);
        L.grid.addRow();
        w->refresh();
        w->cmdGenerate->click();
        prompts.answer(ui::Prompt::Answer::Yes); // "Are sure to close Transmittal Report windows?"
        w->close();
    });
    QAction *item = window_->menuItem(QStringLiteral("mnuTransmittalReport"));
    ASSERT_TRUE(item);
    item->trigger();
    closer.stop();
    EXPECT_TRUE(drove);
    EXPECT_EQ(letterTitles, QStringList{"TRANSMITTAL REPORT"}) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(letterNumbers, QStringList{counter});
    EXPECT_EQ(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toString(), counter);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Open Transmittal Report'").toInt(), 1);
}

INSTANTIATE_DB_TEST(TransmittalSampleTest);

} // namespace
