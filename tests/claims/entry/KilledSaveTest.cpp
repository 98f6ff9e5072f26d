// A workstation killed during its claim saves leaves every database file sound and the claim
// wholly as one save left it, in the Medicare and the Patient_Data files alike.
#include "TestPaths.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString kSaver = QStringLiteral(CLAIMS_SAVE_LOOP);

// The claim's state number as each part stores it; -1 where a part does not have the form of a state.
struct Observed {
    std::map<std::string, int> parts;
    int logs = 0;        // activity-log rows of the saves (Medicare)
    int infoUpdates = 0; // patient-information update rows of the own numbers saved (Patient_Data)
    int diagnosisLines = 0;
};

int stateOf(const QString &text, const QString &prefix)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString rest = text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
    return digits.match(rest).hasMatch() ? rest.toInt() : -1;
}

Observed observe(db::Connection &c)
{
    Observed o;
    auto text = [&](const char *sql) { return c.scalar(QString::fromLatin1(sql)).toString(); };
    o.parts["last name"] = stateOf(text("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'"), QStringLiteral("LAST-"));
    o.parts["admission diagnosis"] = stateOf(text("SELECT AdmDiagnosis FROM Medicare..tbMedPatient WHERE IDNum = '1001'"), QStringLiteral("ADM-"));
    o.parts["final diagnosis"] =
        stateOf(text("SELECT Diagnosis FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = '1'"), QStringLiteral("DX-"));
    o.parts["footer"] = stateOf(text("SELECT FooterRemarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = '1001'"), QStringLiteral("FOOT-"));
    const double charge = c.scalar(QStringLiteral("SELECT ActualOthers FROM Medicare..tbMedClaim WHERE IDNum = '1001'")).toDouble();
    o.parts["x-ray charge"] = qRound(charge * 100) % 100 == 25 ? int(charge) : -1;
    o.parts["own PhilHealth number (Patient_Data)"] = stateOf(text("SELECT Own_PHICMemberNumber FROM Patient_Data..tbMaster WHERE HospNum = 'H1'"), QStringLiteral("77"));
    o.logs = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Data Entry/CF2: Save 1001 Data'")).toInt();
    o.infoUpdates = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbAdmPatientInfoUpdate WHERE IDNum = '1001' "
                                                 "AND Remarks LIKE 'Update Own_PHICMemberNumber:%'")).toInt();
    o.diagnosisLines = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = '1'")).toInt();
    return o;
}

TEST(KilledSave, EveryClaimIsWhollyOldOrWhollyNewAcrossTheFilesAfterAKill)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QProcess seed;
        seed.start(kSaver, {QStringLiteral("seed"), dir.path()});
        ASSERT_TRUE(seed.waitForFinished(60000));
        ASSERT_EQ(seed.exitCode(), 0) << seed.readAllStandardError().toStdString();
    }

    int state = 0;       // the claim's state after the last kill
    int savesSeen = 0;   // saves the children reported, over all kills
    int killedMidway = 0; // kills that found the claim in a state its child had not reported
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    for (; kills < 20 && clock.elapsed() < 15000; ++kills) {
        const int first = (kills + 1) * 100000;
        QProcess child;
        child.start(kSaver, {QStringLiteral("save"), dir.path(), QString::number(first)});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("ready\n")) {
            ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
            out += child.readAllStandardOutput();
        }
        // A moment into the saves, somewhere in one of them.
        QThread::msleep(QRandomGenerator::global()->bounded(20, 250));
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
        child.kill(); // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(child.waitForFinished(10000));
        out += child.readAllStandardOutput();

        int lastSaved = -1;
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("saved ")) {
                lastSaved = line.mid(6).toInt();
                ++savesSeen;
            }
        }
        // The claim is the last reported save's, or the one the child was in (its commit may have
        // ended just before the kill, without the report).
        const std::set<int> allowed = lastSaved < 0 ? std::set<int>{state, first} : std::set<int>{lastSaved, lastSaved + 1};

        auto c = db::Connection::connect(QStringLiteral("sqlite:") + dir.path());
        QStringList files{QStringLiteral("main")};
        files += db::schema::databases();
        for (const QString &f : files)
            ASSERT_EQ(c->scalar(QStringLiteral("PRAGMA %1.integrity_check").arg(f)).toString(), "ok") << f.toStdString();
        const Observed o = observe(*c);
        const int now = o.parts.at("last name");
        for (const auto &[part, value] : o.parts)
            EXPECT_EQ(value, now) << "kill " << kills << ": the " << part << " is of another save than the last name";
        EXPECT_TRUE(allowed.count(now)) << "kill " << kills << ": state " << now << " was never the claim's whole state";
        // Each save (of a new own number) adds one row in each file's log.
        EXPECT_EQ(o.infoUpdates, o.logs) << "kill " << kills;
        EXPECT_EQ(o.diagnosisLines, 1) << "kill " << kills;
        if (HasFailure())
            break;
        if (now != lastSaved && now != state)
            ++killedMidway;
        state = now;
    }
    EXPECT_GE(kills, 5);
    EXPECT_GT(savesSeen, 0);
    RecordProperty("kills", kills);
    RecordProperty("saves", savesSeen);
    RecordProperty("killedMidway", killedMidway);
}

} // namespace
