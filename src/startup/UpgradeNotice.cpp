#include "startup/UpgradeNotice.h"

#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"

namespace startup {

namespace {
// The schema version whose upgrade keeps two records under one number apart.
constexpr int kMembersKeptApart = 12;

QString memberLine(const QString &number, const QString &name, const QStringList &claims)
{
    QString line = QStringLiteral("%1  %2").arg(number, name.isEmpty() ? QStringLiteral("(no name)") : name);
    line += claims.isEmpty() ? QStringLiteral(", no claim") : QStringLiteral(", claims %1").arg(claims.join(QStringLiteral(", ")));
    return line;
}
} // namespace

void tellUpgradeNotices(db::Connection &connection, int versionBefore)
{
    if (versionBefore <= 0 || versionBefore >= kMembersKeptApart)
        return;
    const QVector<suite::MemberKeptApart> pairs = suite::membersKeptApart(connection);
    if (pairs.isEmpty())
        return;
    QStringList lines;
    for (const suite::MemberKeptApart &p : pairs)
        lines << memberLine(p.storedAs, p.storedName, p.storedClaims) + QLatin1Char('\n') + memberLine(p.keptUnder, p.keptName, p.keptClaims);
    ui::Prompt::message(QStringLiteral("The database was upgraded. An earlier version stored each PhilHealth number below in two forms, "
                                       "with a different member under each. Both members are kept as they were, and each claim shows the "
                                       "member it was filed with:\n\n%1\n\nDecide whose number it is: a claim takes the other member when his "
                                       "number as shown here is typed on its claim form 1 or 2, and a member no claim names can be deleted "
                                       "(Data Entry, Delete Member).")
                            .arg(lines.join(QStringLiteral("\n\n"))),
                        QStringLiteral("Members to reconcile"), ui::Prompt::Icon::Warning);
}

} // namespace startup
