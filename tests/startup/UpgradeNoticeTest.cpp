// What an upgrade tells waits for the administrator, on the database the last release wrote
// (tests/fixtures/release-17), on both backends: nothing of a patient, member or claim is shown at
// the database's opening, before anyone signs in (no notice, and no row the server quotes when the
// upgrade fails); a clerk who signs in first is told nothing; the first user with the
// administrator's right to sign in (here at the lock screen) is told once, and nobody after him;
// every line stays in the activity log that Transaction Logs and the claim's own log print whole. The claims the release
// transmitted or paid whose printed or sent totals now read otherwise are named with their figures
// before and now: exactly those whose readers' figures changed.
#include "KeptRelease.h"

#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/PaidClaim.h"
#include "startup/UpgradeNotice.h"
#include "support/PrintedTexts.h"
#include "support/ProgramReportFolder.h"
#include "support/WindowFit.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <QMap>
#include <QRegularExpression>

namespace {

using namespace kept_release;

// The version the release recorded.
constexpr int kReleaseVersion = 17;

class UpgradeNoticeTest : public KeptReleaseFixture {
protected:
    // The user account of a sample user, signed in without the dialog (at this workstation, or
    // another's connection).
    std::unique_ptr<suite::UserAccount> account(const char *user, db::Connection *at = nullptr)
    {
        db::Connection &c = at ? *at : conn();
        auto a = std::make_unique<suite::UserAccount>(&c);
        a->signInAs(*suite::UserStore(c).find(QString::fromLatin1(user), QStringLiteral("8")));
        return a;
    }
    // The lines the start that upgraded from `version` named of the claims already filed, by claim.
    QMap<QString, QString> namedClaims(int version = kReleaseVersion)
    {
        QMap<QString, QString> out;
        for (const db::schema::UpgradeLine &l : db::schema::upgradeFromLines(conn(), version)) {
            EXPECT_FALSE(out.contains(l.claim)) << "named twice: " << l.claim.toStdString();
            out.insert(l.claim, l.what);
        }
        return out;
    }
};

// A reader's line of a claim ("2400306 claim functions: 16800.00|54821.00|38021.00"): what follows.
QString claimLine(const QStringList &lines, const QString &claim, const QString &reader)
{
    const QString head = claim + QLatin1Char(' ') + reader + QStringLiteral(": ");
    for (const QString &l : lines)
        if (l.startsWith(head))
            return l.mid(head.size());
    return {};
}

// The purchases the claim file of the claim's transmittal sends for it (its PURCHASES element).
QString sentPurchases(const QStringList &lines, const QString &claim)
{
    const QString opening = QStringLiteral("<CLAIM pClaimNumber=\"%1\"").arg(claim);
    static const QRegularExpression purchases(QStringLiteral("<PURCHASES [^>]*/>"));
    for (const QString &l : lines) {
        const qsizetype at = l.startsWith(QLatin1String("transmittal ")) ? l.indexOf(opening) : -1;
        if (at >= 0)
            return purchases.match(l, at).captured(0);
    }
    return {};
}

// Part 4 and 5 as printed ("... | Claim 2400306 | 24,000.00 | 65,821.00 | ..."): the total benefit
// claimed and the patient's share it prints for the claim; none where it prints no figures.
QStringList partFourAndFiveFigures(const QString &printed, const QString &claim)
{
    const QRegularExpression figures(QStringLiteral("Claim %1 \\| ([0-9,.]+) \\| ([0-9,.]+)").arg(QRegularExpression::escape(claim)));
    const QRegularExpressionMatch m = figures.match(printed);
    return m.hasMatch() ? QStringList{m.captured(1), m.captured(2)} : QStringList{};
}

// "1,250.00" of a PURCHASES element: its two amounts together.
QString purchasesTotal(const QString &element)
{
    static const QRegularExpression amount(QStringLiteral("p(DMS|Exam)TotalAmount=\"([^\"]*)\""));
    shared::Money total;
    for (auto m = amount.globalMatch(element); m.hasNext();)
        total += shared::Money::readOrZero(m.next().captured(2));
    return total.display();
}

TEST_P(UpgradeNoticeTest, NothingIsShownBeforeSignInAndTheAdministratorAloneIsToldOnce)
{
    const testing_support::ProgramReportFolder folder;
    loadKept(QStringLiteral("current"));
    ui::ScriptedPrompt prompt;
    server::createSchema(conn());
    EXPECT_EQ(prompt.texts(), QStringList{}) << "shown at the database's opening, before anyone signed in";
    const QString claim = QStringLiteral("2400306"); // transmitted by the release, with purchases made outside
    ASSERT_TRUE(namedClaims().contains(claim));

    // The clerk signs in first: he holds Reports And Logbooks, not the administrator's right.
    testing_support::signInAs(QStringLiteral("CLERK01"));
    ASSERT_TRUE(startProgram());
    EXPECT_FALSE(startup::readsUpgradeNotices(*suite::ActiveUser()));
    EXPECT_EQ(prompt.texts(), QStringList{}) << "told to the clerk";

    // He locks the program; the supervisor unlocks it and is told.
    {
        startup::ProgramLock lock(window_);
        testing_support::signInAs(QStringLiteral("SUP01"));
        lock.screen().cmdExit->click();
        ASSERT_EQ(suite::ActiveUser()->EmployeeCode(), "SUP01");
    }
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join('\n').toStdString();
    EXPECT_EQ(prompt.requests().first().title, "Claims already filed");
    EXPECT_TRUE(prompt.texts().first().contains("- " + namedClaims().value(claim))) << prompt.texts().first().toStdString();
    EXPECT_EQ(conn().scalar("SELECT ShownTo FROM Medicare..tbMedUpgradeNotice WHERE FromVersion = ?", {kReleaseVersion}).toString(), "SUP01");

    // The next start, by him or another administrator, tells nothing more.
    testing_support::endProgram(window_);
    testing_support::signInAs(QStringLiteral("SUP01"));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join('\n').toStdString();
    startup::tellUpgradeNotices(*otherWorkstation(), *account("SUP01"));
    EXPECT_EQ(prompt.texts().size(), 1);

    // The line stays in Transaction Logs of the upgrade's day, printed whole.
    reports::ReportRequest request;
    request.WhatReport = 22;
    request.StartDate = conn().scalar("SELECT UpgradedOn FROM Medicare..tbMedUpgradeNotice").toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
    reports::LoadedReport printed = reports::openRequestedReport(request, conn(), reports::ReportCatalogue::third());
    reports::pointTablesAtDatabase(printed);
    const report::Document &doc = printed.report->document();
    const QString page = testing_support::printedTexts(doc).join(QLatin1Char(' '));
    EXPECT_TRUE(page.contains(QStringLiteral("Upgrade from version %1: %2").arg(kReleaseVersion).arg(namedClaims().value(claim)))) << page.toStdString();
    EXPECT_EQ(testing_support::layoutFindings(doc), QStringList{});
    // And in the claim's own activity log (Options > Logs, Print).
    reports::ReportRequest logs;
    logs.WhatReport = 93;
    logs.ReportType = 1;
    logs.IdNum = claim;
    reports::LoadedReport patientLogs = reports::openRequestedReport(logs, conn());
    reports::pointTablesAtDatabase(patientLogs);
    const report::Document &itsLog = patientLogs.report->document();
    EXPECT_TRUE(testing_support::printedTexts(itsLog).join(QLatin1Char(' ')).contains(
        QStringLiteral("Upgrade from version %1: %2").arg(kReleaseVersion).arg(namedClaims().value(claim))))
        << testing_support::printedTexts(itsLog).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(testing_support::layoutFindings(itsLog), QStringList{});
}

// The notice waits in the database until an administrator has closed its boxes: while one is open,
// another workstation still reads it waiting; a failure reading its lines, or a program killed
// while its box is open (its connection gone before anything was marked), leaves it for the next
// administrator, who is told it and marks it once he has pressed OK.
TEST_P(UpgradeNoticeTest, TheNoticeWaitsUntilAnAdministratorHasClosedItsBoxes)
{
    loadKept(QStringLiteral("current"));
    server::createSchema(conn());
    const std::unique_ptr<db::Connection> watcher = otherWorkstation();
    const auto waiting = [&] {
        return watcher->scalar("SELECT COUNT(*) FROM Medicare..tbMedUpgradeNotice WHERE COALESCE(ShownTo, '') = ''").toInt();
    };
    ASSERT_EQ(waiting(), 1);
    struct Killed {};
    bool killWhileOpen = false;
    QStringList titles;
    QVector<int> waitingWhileOpen;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &r) {
        titles << r.title;
        waitingWhileOpen << waiting();
        if (killWhileOpen)
            throw Killed{};
        ui::Prompt::Reply reply;
        reply.answer = r.defaultAnswer;
        return reply;
    });

    // Its lines cannot be read: nothing is shown and it still waits.
    conn().execute("ALTER TABLE Medicare..tbMedLogs RENAME TO tbMedLogsAway");
    EXPECT_THROW(startup::tellUpgradeNotices(conn(), *account("SUP01")), db::Error);
    conn().execute("ALTER TABLE Medicare..tbMedLogsAway RENAME TO tbMedLogs");
    EXPECT_EQ(titles, QStringList{});
    EXPECT_EQ(waiting(), 1) << "marked shown though nothing was";

    // The first administrator's program dies while the box is open.
    {
        const std::unique_ptr<db::Connection> killed = otherWorkstation();
        killWhileOpen = true;
        EXPECT_THROW(startup::tellUpgradeNotices(*killed, *account("SUP01", killed.get())), Killed);
        killWhileOpen = false;
    }
    EXPECT_EQ(titles, QStringList{"Claims already filed"});
    EXPECT_EQ(waiting(), 1) << "lost with the program that died";

    // The next administrator is told, and it is marked once he has pressed OK.
    startup::tellUpgradeNotices(conn(), *account("SUP01"));
    EXPECT_EQ(titles, (QStringList{"Claims already filed", "Claims already filed"}));
    EXPECT_EQ(waitingWhileOpen, (QVector<int>{1, 1})) << "marked shown while its box was open";
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(watcher->scalar("SELECT ShownTo FROM Medicare..tbMedUpgradeNotice").toString(), "SUP01");
    startup::tellUpgradeNotices(*watcher, *account("SUP01", watcher.get()));
    EXPECT_EQ(titles.size(), 2) << "told again";
    ui::Prompt::setResponder({});
}

// An upgrade that fails (a key its end makes, over two lines of a claim) is shown at the opening
// without the rows the server quotes: the claim stays out of the message, the failure in it.
TEST_P(UpgradeNoticeTest, AFailedUpgradeIsToldWithoutTheRowsTheServerQuotes)
{
    loadKept(QStringLiteral("current"));
    conn().execute(backend() == db::Backend::SQLite ? QStringLiteral("DROP INDEX Medicare.ux_tbmeddiagnosis_idnum_diagid")
                                                    : QStringLiteral("DROP INDEX medicare.ux_tbmeddiagnosis_idnum_diagid"));
    conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('2400399', '1', 'A'), ('2400399', '1', 'B')");
    try {
        server::createSchema(conn());
        FAIL() << "the upgrade went through";
    } catch (const db::Error &e) {
        if (backend() == db::Backend::PostgreSQL)
            EXPECT_TRUE(e.message().contains("2400399")) << e.message().toStdString();
        EXPECT_FALSE(e.withoutRows().contains("2400399")) << e.withoutRows().toStdString();
        EXPECT_TRUE(e.withoutRows().contains(backend() == db::Backend::SQLite ? "UNIQUE constraint failed" : "could not create unique index"))
            << e.withoutRows().toStdString();
    }
    EXPECT_EQ(db::schema::recordedVersion(conn()), kReleaseVersion);
}

// On each profile's database the release wrote, the claims it transmitted or paid are named exactly
// where a total its readers printed or sent (the claim functions every form and list reads, Part 4
// and 5's own figures, the claim file's purchases) reads otherwise now, with both figures as each
// reader printed them; the administrator is told them.
TEST_P(UpgradeNoticeTest, TheFiledClaimsWhoseTotalsNowReadOtherwiseAreNamedWithBothFigures)
{
    for (const QString &profile : kProfiles) {
        SCOPED_TRACE(profile.toStdString());
        const QStringList kept = keptFigures(profile);
        ASSERT_FALSE(kept.isEmpty());
        const QStringList release = kept.mid(1);
        testing_support::endProgram(window_);
        resetProgramState();
        loadKept(profile);
        {
            ui::ScriptedPrompt prompt;
            server::createSchema(conn());
            EXPECT_EQ(prompt.texts(), QStringList{}) << "shown before anyone signed in";
        }
        start(); // the clerk: a notice shown to him fails the test
        const QStringList now = readerFigures(madeOn(kept));
        QStringList unnamedOnPartFourAndFive;

        QMap<QString, QStringList> expected; // claim -> what its line must say
        static const QRegularExpression claimFunctions(QStringLiteral("^(\\S+) claim functions: "));
        for (const QString &line : release) {
            const QString claim = claimFunctions.match(line).captured(1);
            if (claim.isEmpty() || !(shared::inTransmittal(conn(), claim) || shared::claimPayment(conn(), claim).paid))
                continue;
            const QStringList before = claimLine(release, claim, QStringLiteral("claim functions")).split('|');
            const QStringList after = claimLine(now, claim, QStringLiteral("claim functions")).split('|');
            ASSERT_EQ(after.size(), 3) << claim.toStdString();
            QStringList figures;
            const char *names[] = {"PhilHealth's part of them", "total actual charges", "member's share"};
            for (const int i : {1, 0, 2})
                if (before[i] != after[i])
                    figures << QStringLiteral("%1 from %2 to %3")
                                   .arg(QLatin1String(names[i]), shared::Money::readOrZero(before[i]).display(), shared::Money::readOrZero(after[i]).display());
            QStringList says;
            if (!figures.isEmpty())
                says << QStringLiteral("claim form 2 and the claim file now read ") + figures.join(QStringLiteral(", "));
            // Part 4 and 5's own figures, as the release printed it and as it prints now.
            const QStringList printedBefore = partFourAndFiveFigures(claimLine(release, claim, QStringLiteral("part 4 and 5")), claim);
            const QStringList printedNow = partFourAndFiveFigures(claimLine(now, claim, QStringLiteral("part 4 and 5")), claim);
            ASSERT_EQ(printedBefore.isEmpty(), printedNow.isEmpty()) << claim.toStdString();
            QStringList onPartFourAndFive;
            const char *printedNames[] = {"the total benefit claimed", "the patient's share"};
            for (int i = 0; i < printedBefore.size(); ++i)
                if (printedBefore[i] != printedNow[i])
                    onPartFourAndFive << QStringLiteral("%1 from %2 to %3").arg(QLatin1String(printedNames[i]), printedBefore[i], printedNow[i]);
            if (!onPartFourAndFive.isEmpty())
                says << QStringLiteral("Part 4 and 5 now reads ") + onPartFourAndFive.join(QStringLiteral(", "));
            else
                unnamedOnPartFourAndFive << claim;
            const QString sentBefore = sentPurchases(release, claim), sentNow = sentPurchases(now, claim);
            if (!says.isEmpty())
                expected.insert(claim, says);
            else if (purchasesTotal(sentBefore) != purchasesTotal(sentNow)) // an element of 0.00 sends no money
                expected.insert(claim, {QStringLiteral("no longer sends its purchases of %1").arg(purchasesTotal(sentBefore))});
        }
        const QMap<QString, QString> named = namedClaims();
        EXPECT_EQ(named.keys(), expected.keys());
        for (auto e = expected.cbegin(); e != expected.cend(); ++e)
            for (const QString &says : e.value())
                EXPECT_TRUE(named.value(e.key()).contains(says)) << named.value(e.key()).toStdString() << "\nlacks: " << says.toStdString();
        for (const QString &claim : std::as_const(unnamedOnPartFourAndFive))
            EXPECT_FALSE(named.value(claim).contains(QStringLiteral("Part 4 and 5"))) << named.value(claim).toStdString();
        if (profile == QLatin1String("current")) {
            EXPECT_TRUE(named.value(QStringLiteral("2400306"))
                            .startsWith(QStringLiteral("claim 2400306 (transmittal 2): claim form 2 and the claim file now read total actual charges "
                                                       "from 54,821.00 to 53,571.00, member's share from 38,021.00 to 36,771.00; Part 4 and 5 now "
                                                       "reads the patient's share from 65,821.00 to 64,571.00.")))
                << named.value(QStringLiteral("2400306")).toStdString();
            EXPECT_TRUE(named.value(QStringLiteral("2400931")).contains(QStringLiteral("Part 4 and 5 now reads the patient's share from 2,277.75 to 1,577.50")))
                << named.value(QStringLiteral("2400931")).toStdString();
        }

        // The administrator is told them.
        told.clear();
        startup::tellUpgradeNotices(conn(), *account("SUP01"));
        if (named.isEmpty())
            continue;
        const QStringList notice = told.filter(QStringLiteral("already transmitted or paid"));
        ASSERT_EQ(notice.size(), 1) << told.join('\n').toStdString();
        for (const QString &what : named)
            EXPECT_TRUE(notice.first().contains("- " + what)) << notice.first().toStdString();
    }
}

// A transmitted claim whose purchases the earlier version kept in the current screen's two boxes
// alone (purchases 1,000.00, examinations 250.00; no row e), as the release left a claim whose
// claim form 2 rows a to d never changed, and as the version before it kept every claim's: the
// upgrade makes them row e, which the all-case-rate forms keep out of the charges. What the claim
// file sends changes from what each version sent (the release: no purchases, row e holding none;
// the version before: the purchases box alone), and is named with both.
TEST_P(UpgradeNoticeTest, PurchasesTheUpgradeMovesIntoRowENameWhatTheClaimFileSendsNow)
{
    const QString claim = QStringLiteral("2400306"); // transmittal 2, on the current forms
    const struct {
        int version;
        const char *named;
    } cases[] = {
        {17, "the claim file now sends purchases of 1,250.00 (drugs 1,000.00, examinations 250.00), which it did not send. What was bought or done "
             "outside (1,250.00) is no charge of the hospital on the claim's forms"},
        {16, "the claim file now sends purchases of 1,250.00 (drugs 1,000.00, examinations 250.00) where it sent 1,000.00 (drugs 1,000.00, "
             "examinations 0.00)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        loadKept(QStringLiteral("current"));
        conn().execute("UPDATE Medicare..tbMedClaim SET ActualOutside = 0, MedOutside = 0, PatientOutside = 0, LabOutside = 0 WHERE IDNum = ?", {claim});
        conn().execute("UPDATE Medicare..tbMedActual SET DrugsOutside = 1000, LabOutside = 250 WHERE IDNum = ?", {claim});
        conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {c.version});
        server::createSchema(conn());
        const QMap<QString, QString> named = namedClaims(c.version);
        EXPECT_TRUE(named.value(claim).startsWith(QStringLiteral("claim %1 (transmittal 2): %2").arg(claim, QLatin1String(c.named))))
            << named.value(claim).toStdString();
        EXPECT_FALSE(named.value(claim).contains("total actual charges")) << "the charges read as before";
        EXPECT_EQ(suite::outside_homes::purchases(conn(), claim).actual, shared::Money::fromCentavos(125000));
    }
}

// Many claims already filed (the release's claim form 2 stored purchases on every claim of a
// transmittal): each notice fits the smallest screen with its OK button, names the first claims
// whole and says how many more the activity log holds.
TEST_P(UpgradeNoticeTest, TheNoticeOfManyFiledClaimsFitsTheScreenWithItsOkButton)
{
    loadKept(QStringLiteral("current"));
    conn().execute("UPDATE Medicare..tbMedClaim SET ActualOutside = 500, MedOutside = 0, PatientOutside = 500 "
                   "WHERE IDNum IN (SELECT IDNum FROM Medicare..tbMedPatient WHERE COALESCE(TransmittalNum, '') <> '')");
    server::createSchema(conn());
    const QMap<QString, QString> named = namedClaims();
    ASSERT_GT(named.size(), 10);

    QStringList told;
    int looked = 0;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &request) {
        told << request.text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++looked;
            const QRect screen(0, 0, testing_support::kSmallScreenWidth, testing_support::kSmallScreenHeight - 40);
            EXPECT_LE(box->frameGeometry().height(), testing_support::smallScreenRoom().height());
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            ASSERT_TRUE(ok);
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()))) << "the OK button is off the screen";
            ok->click();
        });
        return ui::Prompt::showDialog(request);
    });
    startup::tellUpgradeNotices(conn(), *account("SUP01"));
    ui::Prompt::setResponder({});
    EXPECT_EQ(looked, told.size());
    const QStringList notice = told.filter(QStringLiteral("already transmitted or paid"));
    ASSERT_EQ(notice.size(), 1) << told.join('\n').toStdString();
    const qsizetype whole = std::count_if(named.cbegin(), named.cend(), [&](const QString &what) { return notice.first().contains("- " + what + "\n"); });
    EXPECT_GE(whole, 1);
    EXPECT_TRUE(notice.first().contains(QStringLiteral("and %1 more.").arg(named.size() - whole))) << notice.first().toStdString();
}

INSTANTIATE_DB_TEST(UpgradeNoticeTest);

} // namespace
