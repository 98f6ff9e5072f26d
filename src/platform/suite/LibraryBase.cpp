/*
 * Decides which database connection a suite library works on and checks that the tables it needs
 * are there. Connect() either leaves conn_ null, so that connection() asks for the program's
 * default connection on every call, or points it at a connection held in own_. The protected db()
 * and the free connectionOf() both go through connection() and throw when it gives none.
 */
#include "platform/suite/LibraryBase.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace suite {

LibraryBase::~LibraryBase() = default;

bool LibraryBase::Connect(const QString &connectionString)
{
    try {
        db::Connection *def = db::defaultConnection();
        if (def && def->ConnectionString() == connectionString) {
            // The program's own connection: follow it (the lock screen may reopen it).
            own_.reset();
            // Null means "follow the default": nothing is cached, so a default connection opened
            // later is picked up by the next call.
            conn_ = nullptr;
        } else {
            own_ = db::Connection::connect(connectionString);
            conn_ = own_.get();
        }
        db::Connection *c = connection();
        if (!c)
            return false;
        // One statement for all the tables (start-up connects eleven libraries).
        const QSet<QString> tables = c->tableNames();
        // Tables are looked up as database.table in lower case; one missing table is enough to
        // refuse the database.
        for (const QString &t : requiredTables())
            if (!tables.contains(QStringLiteral("%1.%2").arg(db::databaseOf(t), db::bareName(t)).toLower()))
                return false;
        return true;
    } catch (const db::Error &) {
        // A database error means "cannot work there", so callers test the result and need no
        // handler for db::Error.
        return false;
    }
}

db::Connection *LibraryBase::connection() const
{
    if (conn_)
        return conn_;
    return db::defaultConnection();
}

db::Connection &LibraryBase::db() const
{
    db::Connection *c = connection();
    if (!c)
        throw db::Error(QStringLiteral("The suite library has no database connection."));
    return *c;
}

db::Connection &connectionOf(const LibraryBase *lib)
{
    db::Connection *c = lib ? lib->connection() : db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("The suite library has no database connection."));
    return *c;
}

} // namespace suite
