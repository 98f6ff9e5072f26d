/*
 * Writes the remarks of a database upgrade to the activity log without repeating them, and reads
 * them back by version. Both log functions build a remark from a prefix and hand it to logOnce,
 * which looks for the same remark and claim in the current book or, without one, in the table. The
 * two readers find the lines by the same prefix and take the version out of the text. The
 * prefixes, the LIKE patterns and the regular expressions must therefore change together.
 */
#include "platform/db/UpgradeLog.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <functional>

namespace db::schema {

namespace {
const QString kPrefix = QStringLiteral("Upgrade to version %1: %2");
const QString kFromPrefix = QStringLiteral("Upgrade from version %1: %2");
// The innermost book of this thread. Each book remembers the one before it and restores it when
// destroyed, so books must end in the reverse order of their making.
thread_local UpgradeLogBook *current = nullptr;
} // namespace

UpgradeLogBook::UpgradeLogBook(Connection &c) : c_(c), outer_(current) { current = this; }

UpgradeLogBook::~UpgradeLogBook() { current = outer_; }

void UpgradeLogBook::logOnce(Connection &c, const QString &remark, const QString &claim)
{
    const QString id = claim.isNull() ? QStringLiteral("") : claim.trimmed(); // never NULL: the log's readers ask for empty text
    // A book serves its own connection only; a line for another connection is looked up in that
    // connection's log.
    UpgradeLogBook *book = current && &current->c_ == &c ? current : nullptr;
    if (book) {
        if (!book->read_) {
            // Read at the first line logged, not when the book is made. Both prefixes are loaded,
            // since both kinds of line pass through here.
            const Recordset rs = c.open(QStringLiteral("SELECT Remarks, COALESCE(IDNum, '') FROM Medicare..tbMedLogs "
                                                       "WHERE Remarks LIKE 'Upgrade to version %' OR Remarks LIKE 'Upgrade from version %'"));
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
    // Noted in the book as well, so that the same line logged again under it is found without
    // another query.
    if (book)
        book->lines_.insert({remark, id});
}

namespace {
// The activity log's lines of no user LIKE `like` that `pattern` reads (its version, then what it
// says), of the versions `wanted`, in the order they were logged.
QVector<UpgradeLine> linesLike(Connection &c, const QRegularExpression &pattern, const QString &like, const std::function<bool(int)> &wanted)
{
    QVector<UpgradeLine> out;
    const Recordset rs = c.open(QStringLiteral("SELECT Remarks, COALESCE(IDNum, '') AS IDNum, LoginPeriod FROM Medicare..tbMedLogs "
                                               "WHERE COALESCE(UserID, '') = '' AND Remarks LIKE ? ORDER BY LoginPeriod"),
                                {like});
    for (const QVariantList &r : rs.rows()) {
        // The version is part of the remark's text, so it is compared as a number here and not in
        // the query, where "9" would sort after "10".
        const QRegularExpressionMatch m = pattern.match(valueText(r[0]));
        if (!m.hasMatch() || !wanted(m.captured(1).toInt()))
            continue;
        out.append({m.captured(1).toInt(), m.captured(2), valueText(r[1]), toDateTime(r[2])});
    }
    return out;
}
} // namespace

void logUpgrade(Connection &c, int version, const QString &what, const QString &claim)
{
    // `what` is filled in last, so a "%1" inside it stays as written.
    UpgradeLogBook::logOnce(c, kPrefix.arg(version).arg(what), claim);
}

void logUpgradeFrom(Connection &c, int fromVersion, const QString &what, const QString &claim)
{
    UpgradeLogBook::logOnce(c, kFromPrefix.arg(fromVersion).arg(what), claim);
}

QVector<UpgradeLine> upgradeLines(Connection &c, int afterVersion)
{
    // The dot matches line breaks too, so a remark of several lines is read whole.
    static const QRegularExpression line(QStringLiteral("^Upgrade to version (\\d+): (.*)$"), QRegularExpression::DotMatchesEverythingOption);
    // With `afterVersion` 17, the lines of steps 18, 19 and later are returned, but not those of
    // 17.
    return linesLike(c, line, QStringLiteral("Upgrade to version %"), [afterVersion](int version) { return version > afterVersion; });
}

QVector<UpgradeLine> upgradeFromLines(Connection &c, int fromVersion)
{
    static const QRegularExpression line(QStringLiteral("^Upgrade from version (\\d+): (.*)$"), QRegularExpression::DotMatchesEverythingOption);
    return linesLike(c, line, QStringLiteral("Upgrade from version %"), [fromVersion](int version) { return version == fromVersion; });
}

} // namespace db::schema
