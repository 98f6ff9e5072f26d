#include "startup/UpgradeNotice.h"

#include "admin/records/MembersToReconcile.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"

namespace startup {

namespace {
// The last schema version whose upgrade keeps two records under one number apart (12; 18 for the
// forms that differ by an invisible format character).
constexpr int kMembersKeptApart = 18;
// The pairs the notice names itself, so that it fits the screen with its advice and OK button;
// the window beside Delete Member lists every one.
constexpr int kPairsTold = 5;
} // namespace

void tellUpgradeNotices(db::Connection &connection, int versionBefore)
{
    if (versionBefore <= 0 || versionBefore >= kMembersKeptApart)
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
