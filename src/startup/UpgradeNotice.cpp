#include "startup/UpgradeNotice.h"

#include "admin/records/MembersToReconcile.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"

#include <algorithm>

namespace startup {

namespace {
// The last schema version whose upgrade keeps two records under one number apart (12; 19 for the
// forms that differ by an invisible format character).
constexpr int kMembersKeptApart = 19;
// The pairs the notice names itself, so that it fits the screen with its advice and OK button;
// the window beside Delete Member lists every one.
constexpr int kPairsTold = 5;
// The lines a notice names itself: as many whole lines as fit this many characters (one at
// least), so that the notice fits the screen with its OK button; the activity log holds them all.
constexpr int kCharactersTold = 1500;

// "- line" for each of the first lines that fit, then how many more there are.
QString toldLines(const QVector<db::schema::UpgradeLine> &lines)
{
    QStringList told;
    qsizetype characters = 0;
    for (const db::schema::UpgradeLine &l : lines) {
        if (!told.isEmpty() && characters + l.what.size() > kCharactersTold)
            break;
        told << QStringLiteral("- ") + l.what;
        characters += l.what.size();
    }
    if (lines.size() > told.size())
        told << QStringLiteral("and %1 more.").arg(lines.size() - told.size());
    return told.join(QLatin1Char('\n'));
}

// Where the lines stay: the Transaction Logs of the days they were logged.
QString whereLogged(const QVector<db::schema::UpgradeLine> &lines)
{
    QStringList days;
    for (const db::schema::UpgradeLine &l : lines)
        if (!days.contains(shared::dateText(l.when)))
            days << shared::dateText(l.when);
    return QStringLiteral("Each is in the activity log: Reports And Logbooks, Special Reports > Transaction Logs of %1.").arg(days.join(QStringLiteral(", ")));
}

// What the steps past `versionBefore` kept or changed for the administrator to look at, as they
// logged it (db::schema::logUpgrade).
void tellWhatTheStepsKept(db::Connection &connection, int versionBefore)
{
    const QVector<db::schema::UpgradeLine> lines = db::schema::upgradeLines(connection, versionBefore);
    if (lines.isEmpty())
        return;
    ui::Prompt::message(QStringLiteral("The database was upgraded. The upgrade kept or changed these stored values for you to check:\n\n%1\n\n%2")
                            .arg(toldLines(lines), whereLogged(lines)),
                        QStringLiteral("Database upgrade"), ui::Prompt::Icon::Information);
}

// The claims already transmitted or paid whose printed or sent totals now read differently, as the
// starts that upgraded from `versionsBefore` named them.
void tellTheFiledClaims(db::Connection &connection, const QVector<int> &versionsBefore)
{
    QVector<db::schema::UpgradeLine> lines;
    for (const int version : versionsBefore)
        lines += db::schema::upgradeFromLines(connection, version);
    if (lines.isEmpty())
        return;
    ui::Prompt::message(QStringLiteral("The database was upgraded. What was bought or done outside (claim form 2's row e) is now counted once, by "
                                       "the rule of each claim's forms, so that these claims, already transmitted or paid, now print or send "
                                       "other totals than they were filed with:\n\n%1\n\n%2")
                            .arg(toldLines(lines), whereLogged(lines)),
                        QStringLiteral("Claims already filed"), ui::Prompt::Icon::Warning);
}

// The pairs of member records kept apart, as the list beside Delete Member shows them.
void tellTheMembersKeptApart(db::Connection &connection)
{
    const QVector<suite::MemberKeptApart> pairs = suite::membersKeptApart(connection);
    if (pairs.isEmpty())
        return;
    QStringList lines;
    for (const suite::MemberKeptApart &p : pairs.mid(0, kPairsTold))
        lines << admin::keptMemberLine(p.storedAs, p.storedName, p.storedClaims) + QLatin1Char('\n')
                     + admin::keptMemberLine(p.keptUnder, p.keptName, p.keptClaims);
    if (pairs.size() > kPairsTold)
        lines << QStringLiteral("and %1 more numbers, which Data Entry > Delete Member > Members to Reconcile lists with these.").arg(pairs.size() - kPairsTold);
    ui::Prompt::message(QStringLiteral("The database was upgraded. An earlier version stored each PhilHealth number below in two forms, "
                                       "with a different member under each. Both members are kept as they were, and each claim shows the "
                                       "member it was filed with:\n\n%1\n\n%2")
                            .arg(lines.join(QStringLiteral("\n\n")), admin::membersToReconcileAdvice()),
                        QStringLiteral("Members to reconcile"), ui::Prompt::Icon::Warning);
}

struct WaitingNotice {
    QVariant id;
    int fromVersion = 0;
};

// The notices waiting for an administrator, oldest first.
QVector<WaitingNotice> waitingNotices(db::Connection &connection)
{
    QVector<WaitingNotice> out;
    const db::Recordset waiting = connection.open(QStringLiteral("SELECT NoticeID, FromVersion FROM Medicare..tbMedUpgradeNotice "
                                                                 "WHERE COALESCE(ShownTo, '') = '' ORDER BY NoticeID"));
    for (const QVariantList &r : waiting.rows())
        out.append({r.value(0), r.value(1).toInt()});
    return out;
}

// Each notice marked shown to `employee`, once he has closed its boxes, by one statement that only a
// notice still waiting passes: one marked meanwhile by another administrator keeps his name.
void markShown(db::Connection &connection, const QVector<WaitingNotice> &notices, const QString &employee)
{
    const QDateTime now = connection.serverNow();
    for (const WaitingNotice &n : notices)
        connection.execute(QStringLiteral("UPDATE Medicare..tbMedUpgradeNotice SET ShownTo = ?, ShownOn = ? "
                                          "WHERE NoticeID = ? AND COALESCE(ShownTo, '') = ''"),
                           {employee, now, n.id});
}
} // namespace

bool readsUpgradeNotices(const suite::UserAccount &user)
{
    return user.Connected() && user.CheckUserSettings() && user.Have_Rights(QStringLiteral("A"));
}

void tellUpgradeNotices(db::Connection &connection, const suite::UserAccount &user)
{
    if (!readsUpgradeNotices(user) || user.EmployeeCode().trimmed().isEmpty())
        return;
    const QVector<WaitingNotice> notices = waitingNotices(connection);
    if (notices.isEmpty())
        return;
    QVector<int> versions;
    for (const WaitingNotice &n : notices)
        if (!versions.contains(n.fromVersion))
            versions << n.fromVersion;
    const int versionBefore = *std::min_element(versions.cbegin(), versions.cend());
    tellWhatTheStepsKept(connection, versionBefore);
    tellTheFiledClaims(connection, versions);
    if (versionBefore > 0 && versionBefore < kMembersKeptApart)
        tellTheMembersKeptApart(connection);
    markShown(connection, notices, user.EmployeeCode().trimmed());
}

} // namespace startup
