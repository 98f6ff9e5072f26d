#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace db {

// The program's connection, for code that runs only once one is open.
inline Connection &requireDefaultConnection()
{
    Connection *c = defaultConnection();
    if (!c)
        throw Error(QStringLiteral("No database connection."));
    return *c;
}

} // namespace db
