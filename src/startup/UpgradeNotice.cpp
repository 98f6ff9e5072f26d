#include "startup/UpgradeNotice.h"

#include "admin/records/MembersToReconcile.h"
#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"

namespace startup {

namespace {
// The last schema version whose upgrade keeps two records under one number apart (12; 19 for the
// forms that differ by an invisible format character).
constexpr int kMembersKeptApart = 19;
// The pairs the notice names itself, so that it fits the screen with its advice and OK button;
// the window beside Delete Member lists every one.
constexpr int kPairsTold = 5;
// The lines of what the steps kept that the notice names itself; the activity log holds them all.
constexpr int kLinesTold = 8;

// What the steps past `versionBefore` kept or changed for the administrator to look at, as they
// logged it (db::schema::logUpgrade).
void tellWhatTheStepsKept(db::Connection &connection, int versionBefore)
{
    const QVector<db::schema::UpgradeLine> lines = db::schema::upgradeLines(connection, versionBefore);
    if (lines.isEmpty())
        return;
    QStringList told;
    for (const db::schema::UpgradeLine &l : lines.mid(0, kLinesTold))
        told << QStringLiteral("- ") + l.what;
    if (lines.size() > kLinesTold)
        told << QStringLiteral("and %1 more.").arg(lines.size() - kLinesTold);
    QStringList days;
    for (const db::schema::UpgradeLine &l : lines)
        if (!days.contains(shared::dateText(l.when)))
            days << shared::dateText(l.when);
    ui::Prompt::message(QStringLiteral("The database was upgraded. The upgrade kept or changed these stored values for you to check:\n\n%1\n\n"
                                       "Each is in the activity log: Reports And Logbooks, Special Reports > Transaction Logs of %2.")
                            .arg(told.join(QLatin1Char('\n')), days.join(QStringLiteral(", "))),
                        QStringLiteral("Database upgrade"), ui::Prompt::Icon::Information);
}
} // namespace

void tellUpgradeNotices(db::Connection &connection, int versionBefore)
{
    if (versionBefore <= 0 || versionBefore >= db::schema::kSchemaVersion)
        return;
    tellWhatTheStepsKept(connection, versionBefore);
    if (versionBefore >= kMembersKeptApart)
        return;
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

} // namespace startup
