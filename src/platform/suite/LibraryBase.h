#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class Connection;
}

namespace suite {

// What every suite library shares: the connection it works on and its Connect.
// Connect checks that the library's tables are there on the database named by the connection
// string; the library then works on the program's default connection when that is the same
// database, otherwise on its own connection (kept for its whole life).
class LibraryBase {
public:
    virtual ~LibraryBase();
    // True when the library can work on that database (its tables exist).
    bool Connect(const QString &connectionString);
    // Uses an open connection directly (tests, and callers that already hold one).
    void setConnection(db::Connection *connection) { conn_ = connection; }
    db::Connection *connection() const;

protected:
    // The tables the library needs, as "Database..table".
    virtual QStringList requiredTables() const = 0;
    db::Connection &db() const; // throws db::Error when no connection is available

private:
    db::Connection *conn_ = nullptr;
    std::unique_ptr<db::Connection> own_;
};

} // namespace suite

namespace suite {
// The connection a library works on (the program's default one for a null library); throws
// db::Error when there is none.
db::Connection &connectionOf(const LibraryBase *lib);
}
