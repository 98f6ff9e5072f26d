#include "platform/db/Error.h"

#include <QRegularExpression>
#include <QStringList>

namespace db {

QString Error::withoutRows() const
{
    // The server's own lines after its message, each opened by its field's name; the pointer under
    // a quoted statement line is blanks and a caret.
    static const QRegularExpression quoted(QStringLiteral("^\\s*(DETAIL|HINT|CONTEXT|QUERY|WHERE|STATEMENT|LINE \\d+):|^\\s*\\^\\s*$"));
    QStringList kept;
    for (const QString &line : message_.split(QLatin1Char('\n')))
        if (!quoted.match(line).hasMatch())
            kept << line;
    return kept.join(QLatin1Char('\n')).trimmed();
}

} // namespace db
