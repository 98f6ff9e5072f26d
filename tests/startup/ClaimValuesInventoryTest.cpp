// The inventory of every column the schema keeps in more than one of a claim's tables (and beside
// the member's and the patient's records): each is a home of a value of the list
// (suite::claim_values::claimValues) or named among the other copies with why it is no value
// (suite::claim_values::otherCopies). A column added to a second table fails here, naming it, until
// it is declared in one of them.
#include "platform/db/Schema.h"
#include "platform/suite/ClaimValues.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using suite::claim_values::ClaimValue;

// "Medicare..tbMedActual.CaseType" in lower case.
QString homeKey(const QString &database, const QString &table, const QString &column)
{
    return (database + QStringLiteral("..") + table + QLatin1Char('.') + column).toLower();
}

// A column's name as the walk groups it: the first name of its group of renames, in lower case.
QString walkedName(const QString &column)
{
    for (const QStringList &group : suite::claim_values::renamedColumns())
        if (group.contains(column, Qt::CaseInsensitive))
            return group.first().toLower();
    return column.toLower();
}

TEST(ClaimValuesInventory, EveryColumnKeptInMoreThanOneOfAClaimsTablesIsAValueOrACopyNamedWithWhy)
{
    // The tables of a claim (keyed by its number) and the member's and patient's records; a column
    // kept under another name (suite::claim_values::renamedColumns) counts as the same column.
    QHash<QString, QStringList> byColumn; // column -> its homes
    for (const db::schema::Table &t : db::schema::tables()) {
        bool claimTable = t.name.compare(QLatin1String("tbMedMember"), Qt::CaseInsensitive) == 0
                          || t.name.compare(QLatin1String("tbMaster"), Qt::CaseInsensitive) == 0;
        for (const db::schema::Column &c : t.columns)
            claimTable = claimTable || c.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0;
        if (!claimTable)
            continue;
        for (const db::schema::Column &c : t.columns)
            if (c.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) != 0)
                byColumn[walkedName(c.name)] << homeKey(t.database, t.name, c.name);
    }
    // What the list and the other copies declare.
    QSet<QString> declared;
    for (const ClaimValue &v : suite::claim_values::claimValues()) {
        QVector<suite::claim_values::Home> homes = v.followers;
        homes.prepend(v.leader);
        for (const suite::claim_values::Home &h : homes)
            for (const QString &table : h.table.split(QStringLiteral(" / ")))
                for (const QString &column : h.columns) {
                    const QString db = table.section(QStringLiteral(".."), 0, 0), name = table.section(QStringLiteral(".."), 1);
                    declared << homeKey(db, name, column);
                }
    }
    for (const suite::claim_values::OtherCopy &o : suite::claim_values::otherCopies()) {
        EXPECT_FALSE(o.why.trimmed().isEmpty()) << o.homes.join(',').toStdString();
        for (const QString &h : o.homes) {
            EXPECT_TRUE(h.contains(QStringLiteral("..")) && h.contains(QLatin1Char('.'))) << h.toStdString();
            declared << h.toLower();
        }
    }
    // A home is declared by itself, by its table ("table.*") or by its database ("Database..*").
    const auto isDeclared = [&](const QString &home) {
        return declared.contains(home) || declared.contains(home.section(QLatin1Char('.'), 0, 2) + QStringLiteral(".*"))
               || declared.contains(home.section(QStringLiteral(".."), 0, 0) + QStringLiteral("..*"));
    };
    QStringList missing;
    for (auto it = byColumn.cbegin(); it != byColumn.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        for (const QString &home : it.value())
            if (!isDeclared(home))
                missing << home;
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "kept in more than one of a claim's tables, neither a value of the list nor a copy named with why:\n"
                                   << missing.join('\n').toStdString();
    // Every home declared is a column, table or database of the schema (no copy of one that is gone).
    QSet<QString> known;
    for (const db::schema::Table &t : db::schema::tables()) {
        known << (t.database + QStringLiteral("..*")).toLower() << homeKey(t.database, t.name, QStringLiteral("*"));
        for (const db::schema::Column &c : t.columns)
            known << homeKey(t.database, t.name, c.name);
    }
    for (const QString &h : declared)
        EXPECT_TRUE(known.contains(h)) << h.toStdString() << " is no column of the schema";
    // Every name of a group of renames is a column of a claim's tables, and the walk groups the
    // diagnosis lines' RVS code with the computation's.
    for (const QStringList &group : suite::claim_values::renamedColumns())
        for (const QString &column : group)
            EXPECT_TRUE(std::any_of(byColumn.cbegin(), byColumn.cend(), [&](const QStringList &homes) {
                return std::any_of(homes.cbegin(), homes.cend(), [&](const QString &h) { return h.section(QLatin1Char('.'), -1) == column.toLower(); });
            })) << column.toStdString() << " is no column of a claim's tables";
    EXPECT_TRUE(byColumn.value(walkedName(QStringLiteral("RVS"))).contains(QStringLiteral("medicare..tbmeddiagnosis.rvscode")))
        << byColumn.value(walkedName(QStringLiteral("RVS"))).join(',').toStdString();
}

} // namespace
