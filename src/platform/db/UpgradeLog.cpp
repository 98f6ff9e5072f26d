#include "platform/db/UpgradeLog.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

namespace db::schema {

namespace {
const QString kPrefix = QStringLiteral("Upgrade to version %1: %2");
} // namespace

void logUpgrade(Connection &c, int version, const QString &what, const QString &claim)
{
    const QString remark = kPrefix.arg(version).arg(what);
    const QString id = claim.isNull() ? QStringLiteral("") : claim.trimmed(); // never NULL: the log's readers ask for empty text
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = ? AND COALESCE(IDNum, '') = ?"), {remark, id}).toInt() > 0)
        return;
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES ('', ?, ?, ?)"), {remark, c.serverNow(), id});
}

QVector<UpgradeLine> upgradeLines(Connection &c, int afterVersion)
{
    static const QRegularExpression line(QStringLiteral("^Upgrade to version (\\d+): (.*)$"), QRegularExpression::DotMatchesEverythingOption);
    QVector<UpgradeLine> out;
    const Recordset rs = c.open(QStringLiteral("SELECT Remarks, COALESCE(IDNum, '') AS IDNum, LoginPeriod FROM Medicare..tbMedLogs "
                                               "WHERE COALESCE(UserID, '') = '' AND Remarks LIKE 'Upgrade to version %' ORDER BY LoginPeriod"));
    for (const QVariantList &r : rs.rows()) {
        const QRegularExpressionMatch m = line.match(valueText(r[0]));
        if (!m.hasMatch() || m.captured(1).toInt() <= afterVersion)
            continue;
        out.append({m.captured(1).toInt(), m.captured(2), valueText(r[1]), toDateTime(r[2])});
    }
    return out;
}

} // namespace db::schema
