#pragma once
// What an upgrade step keeps for the administrator: a stored value it could not carry into the new
// shape as it stands (kept where it was), or one it merged, moved or replaced. Each becomes a line
// of the activity log (Medicare..tbMedLogs, no user, the claim it concerns), which the Transaction
// Logs report of the upgrade's day lists; the start that upgraded shows the lines of the steps it
// ran once (startup::tellUpgradeNotices).
#include <QDateTime>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace db::schema {

// Logs `what` as a line of the step to `version` (once: a step run again, after a killed start or
// on a database set back, finds the line there and adds none).
void logUpgrade(Connection &c, int version, const QString &what, const QString &claim = {});

struct UpgradeLine {
    int version = 0;
    QString what;
    QString claim;
    QDateTime when;
};

// The lines the steps past `version` logged, in the order they were logged.
QVector<UpgradeLine> upgradeLines(Connection &c, int afterVersion);

} // namespace db::schema
