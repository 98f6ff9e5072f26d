/*
 * Turns the relative value sections and codes into a flat list of nodes linked by parent key, and
 * finds nodes in it again. loadRvsTree fetches both recordsets and buildRvsTree joins them,
 * parents always ahead of their children, so a view can be filled in one pass.
 */
#include "shared/dialogs/RvsTree.h"

#include "platform/db/Connection.h"
#include "shared/Numbers.h"

#include <QSet>

namespace shared::dialogs {

QVector<RvsNode> buildRvsTree(const db::Recordset &sections, const db::Recordset &codes)
{
    QVector<RvsNode> nodes{{QStringLiteral("_0"), QString(), QStringLiteral("Relative Value Service")}};
    QSet<QString> keys{QStringLiteral("_0")};
    auto add = [&](const QString &key, const QString &parent, const QString &text) {
        // Requiring a known parent keeps the list free of orphans and cycles; the first row with a
        // key wins.
        if (key.isEmpty() || keys.contains(key) || !keys.contains(parent))
            return;
        keys.insert(key);
        nodes.append({key, parent, text});
    };
    for (int r = 0; r < sections.RecordCount(); ++r)
        add(db::valueText(sections.valueAt(r, QStringLiteral("Node_Key"))).trimmed(),
            db::valueText(sections.valueAt(r, QStringLiteral("Parent_Key"))).trimmed(),
            db::valueText(sections.valueAt(r, QStringLiteral("Description"))));
    for (int r = 0; r < codes.RecordCount(); ++r) {
        const QString node = db::valueText(codes.valueAt(r, QStringLiteral("Node_Key"))).trimmed();
        const QString parent = db::valueText(codes.valueAt(r, QStringLiteral("Parent_Key"))).trimmed();
        // Code 10060 under section "_5" gets the key "|10060_5". Having the section in the key
        // lets the same code appear under several sections.
        add(QLatin1Char('|') + node + parent, parent, db::valueText(codes.valueAt(r, QStringLiteral("Description"))).toUpper());
    }
    return nodes;
}

QVector<RvsNode> loadRvsTree(db::Connection &c)
{
    const db::Recordset sections = c.call(QStringLiteral("Med_ListRVSTree"), {1});
    const db::Recordset codes = c.call(QStringLiteral("Med_ListRVSTree"), {2});
    return buildRvsTree(sections, codes);
}

QString rvsCodeOfKey(const QString &key)
{
    // "|10060_5" is cut to "|10060" and then to "10060"; a section key such as "_5" leaves
    // nothing, which is why findRvsNode compares section keys whole.
    const qsizetype cut = key.indexOf(QLatin1Char('_'));
    QString code = cut < 0 ? key : key.left(cut);
    return code.remove(QLatin1Char('|'));
}

int findRvsNode(const QVector<RvsNode> &nodes, const QString &rvs)
{
    for (int i = 0; i < nodes.size(); ++i) {
        const QString &key = nodes[i].key;
        if (rvsCodeOfKey(key) == rvs || (key.startsWith(QLatin1Char('_')) && key == rvs))
            return i;
    }
    return -1;
}

QString rvsPointsText(const std::optional<double> &units)
{
    if (!units)
        return {};
    // 2.5 units show as "3", while 0.4 rounds to zero and shows as blank.
    const double whole = shared::roundHalfAway(*units, 0);
    return whole == 0 ? QString() : QString::number(qint64(whole));
}

} // namespace shared::dialogs
