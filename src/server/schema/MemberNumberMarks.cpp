#include "server/schema/MemberNumberMarks.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace server::schema {

namespace {
// The tables of the program's own that keep a member number in MemberNumber.
const char *const kTables[] = {"tbMedMember", "tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbMedQualityObjective", "tbPHICOtherHospital"};
} // namespace

int leadingMarksAsBlanks(db::Connection &c)
{
    // A byte-order mark that opens a text is dropped from a value bound to a statement (SQLite
    // takes it for the text's own) and from a value read (PostgreSQL's client library): such a
    // number is named in the statements by the database's own character and read after a letter.
    const QString mark = c.backend() == db::Backend::SQLite ? QStringLiteral("char(65279)") : QStringLiteral("chr(65279)");
    QStringList marked;
    for (const char *table : kTables) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT DISTINCT 'x' || MemberNumber FROM Medicare..%1 WHERE substr(MemberNumber, 1, 1) = %2")
                                            .arg(QLatin1String(table), mark));
        for (const QVariantList &r : rs.rows())
            marked << db::valueText(r.value(0)).mid(1);
    }
    marked.removeDuplicates();
    marked.sort();
    const auto stored = [&](const QString &number) {
        for (const char *table : kTables)
            if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1 WHERE MemberNumber = ?").arg(QLatin1String(table)), {number}).toInt() > 0)
                return true;
        return false;
    };
    for (const QString &number : std::as_const(marked)) {
        QString blank = QLatin1Char(' ') + number.mid(1);
        while (stored(blank))
            blank.prepend(QLatin1Char(' '));
        for (const char *table : kTables)
            c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberNumber = ? WHERE 'x' || MemberNumber = ?").arg(QLatin1String(table)),
                      {blank, QLatin1Char('x') + number});
    }
    return int(marked.size());
}

} // namespace server::schema
