#pragma once
#include "platform/db/Recordset.h"

#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

// The relative value scale as a tree: the root "_0", sections (keys beginning with "_") and codes
// (keys "|" + code + section key, such as "|10060_5").
namespace shared::dialogs {

struct RvsNode {
    QString key;
    QString parentKey; // empty for the root
    QString text;
};

// The root followed by the sections and the codes in the order of their rows. A row whose parent
// is not (yet) in the tree, or whose key is taken already, is left out.
QVector<RvsNode> buildRvsTree(const db::Recordset &sections, const db::Recordset &codes);
QVector<RvsNode> loadRvsTree(db::Connection &c);

// The code of a code node's key: the key up to its first "_", every "|" removed.
QString rvsCodeOfKey(const QString &key);
inline bool isRvsCodeKey(const QString &key) { return key.startsWith(QLatin1Char('|')); }

// The first node (in index order) that a search answer names: a code node of that code, or a
// section whose key is the answer. -1 when none.
int findRvsNode(const QVector<RvsNode> &nodes, const QString &rvs);

// Units as the points label shows them: a whole number (half away from zero), blank for zero or none.
QString rvsPointsText(const std::optional<double> &units);

} // namespace shared::dialogs
