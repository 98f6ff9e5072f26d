#pragma once
#include "platform/db/Connection.h"

#include <QStringList>

// The case-rate and 2009 rate tables get the columns the computation reads from the computation
// windows' schema; until that is on this branch, the tests add the columns they read here (only
// those the declarations lack, so the fixture keeps working once they are declared).
inline void ensureCaseRateColumns(db::Connection &c)
{
    const bool pg = c.backend() == db::Backend::PostgreSQL;
    const QString money = pg ? QStringLiteral("numeric(18,2)") : QStringLiteral("REAL");
    const QString date = pg ? QStringLiteral("timestamp(0)") : QStringLiteral("TEXT");
    const QString text = pg ? QStringLiteral("text") : QStringLiteral("TEXT");
    struct Col { const char *table; const char *column; QString type; };
    const Col cols[] = {
        {"tbMedPackage", "canMultiple", pg ? QStringLiteral("smallint") : QStringLiteral("INTEGER")},
        {"tbMedPackage", "HCIPercentage", text},
        {"tbMedPackage", "PFPercentage", text},
        {"tbMedNewRates", "Type", text},
        {"tbMedNewRates", "Category", text},
        {"tbMedNewRates", "RoomAndBoard", money},
        {"tbMedNewRates", "Drugs", money},
        {"tbMedNewRates", "Others", money},
        {"tbMedNewORRates", "AppliedDate", date},
    };
    for (const Col &col : cols) {
        const QString table = QString::fromLatin1(col.table);
        QStringList have;
        for (const QString &n : c.tableColumns(QStringLiteral("Medicare"), table))
            have << n.toLower();
        if (!have.contains(QString::fromLatin1(col.column).toLower()))
            c.execute(QStringLiteral("ALTER TABLE Medicare..%1 ADD COLUMN %2 %3").arg(table, QString::fromLatin1(col.column), col.type));
    }
}
