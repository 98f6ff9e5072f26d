#pragma once
// What an upgrade step keeps for the administrator: a stored value it could not carry into the new
// shape as it stands (kept where it was), or one it merged, moved or replaced. Each becomes a line
// of the activity log (Medicare..tbMedLogs, no user, the claim it concerns), which the Transaction
// Logs report of the upgrade's day lists; the first administrator who signs in after the upgrade
// is shown the lines of the steps it ran, until one has closed them (startup::tellUpgradeNotices).
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace db::schema {

// Logs `what` as a line of the step to `version` (once: a step run again, after a killed start or
// on a database set back, finds the line there and adds none).
void logUpgrade(Connection &c, int version, const QString &what, const QString &claim = {});

// While one lives on a connection (db::schema::ensure makes one inside the upgrade's transaction),
// the lines logged before are read once and each line logged is kept beside them, so that a step
// logging many lines takes time in proportion to them: the log's remarks have no index. Outside
// one, each line is looked up in the log.
class UpgradeLogBook {
public:
    explicit UpgradeLogBook(Connection &c);
    ~UpgradeLogBook();
    UpgradeLogBook(const UpgradeLogBook &) = delete;
    UpgradeLogBook &operator=(const UpgradeLogBook &) = delete;

private:
    friend void logUpgrade(Connection &, int, const QString &, const QString &);
    friend void logUpgradeFrom(Connection &, int, const QString &, const QString &);
    // Logs the remark once with the claim (empty for none).
    static void logOnce(Connection &c, const QString &remark, const QString &claim);
    Connection &c_;
    UpgradeLogBook *outer_;
    bool read_ = false;
    QSet<std::pair<QString, QString>> lines_; // remark, claim
};

struct UpgradeLine {
    int version = 0;
    QString what;
    QString claim;
    QDateTime when;
};

// The lines the steps past `version` logged, in the order they were logged.
QVector<UpgradeLine> upgradeLines(Connection &c, int afterVersion);

// What the start that upgrades a database from `fromVersion` names of it as a whole, beside the
// steps' lines (a claim already filed whose printed or sent totals now read differently): a line
// "Upgrade from version N: what" of the activity log, logged once as logUpgrade logs.
void logUpgradeFrom(Connection &c, int fromVersion, const QString &what, const QString &claim = {});
// The lines logged so by the starts that upgraded from `fromVersion`, in the order they were
// logged (`version` is `fromVersion`).
QVector<UpgradeLine> upgradeFromLines(Connection &c, int fromVersion);

} // namespace db::schema
