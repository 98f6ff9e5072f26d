#include "platform/db/UpgradeLog.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

namespace db::schema {

namespace {
const QString kPrefix = QStringLiteral("Upgrade to version %1: %2");
thread_local UpgradeLogBook *current = nullptr;
} // namespace

UpgradeLogBook::UpgradeLogBook(Connection &c) : c_(c), outer_(current) { current = this; }

UpgradeLogBook::~UpgradeLogBook() { current = outer_; }

void logUpgrade(Connection &c, int version, const QString &what, const QString &claim)
{
    const QString remark = kPrefix.arg(version).arg(what);
    const QString id = claim.isNull() ? QStringLiteral("") : claim.trimmed(); // never NULL: the log's readers ask for empty text
    UpgradeLogBook *book = current && &current->c_ == &c ? current : nullptr;
    if (book) {
        if (!book->read_) {
            const Recordset rs = c.open(QStringLiteral("SELECT Remarks, COALESCE(IDNum, '') FROM Medicare..tbMedLogs WHERE Remarks LIKE 'Upgrade to version %'"));
            for (const QVariantList &r : rs.rows())
                book->lines_.insert({valueText(r[0]), valueText(r[1])});
            book->read_ = true;
        }
        if (book->lines_.contains({remark, id}))
            return;
    } else if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = ? AND COALESCE(IDNum, '') = ?"), {remark, id}).toInt() > 0) {
        return;
    }
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES ('', ?, ?, ?)"), {remark, c.serverNow(), id});
    if (book)
        book->lines_.insert({remark, id});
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
