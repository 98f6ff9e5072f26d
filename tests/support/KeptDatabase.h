#pragma once
// A database an earlier release wrote, kept with the tests in a text form that both backends load
// (tests/fixtures/release-*/README.md): the tables in the shape that release declared them (each
// column's portable type and default, the key, the indexes by the names that release gave them,
// the schema version row) and every row as that release stored it on SQLite (each value's kind
// kept: a whole number, a real, a text, NULL). Loaded into an empty database of either backend,
// it is that release's database, which the current program then upgrades at its start.
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>

namespace testing_support {

// Every table the program declares, and the schema version row, as the database holds them now
// (the running build's declarations: run by the release whose database is kept).
QByteArray dumpDatabase(db::Connection &connection);

// Loads a dump into a database that holds no table of the program (TestDatabase::create(backend,
// false)), in one transaction. Throws db::Error when a statement fails.
void loadDump(db::Connection &connection, const QByteArray &dump);

// The text of a kept file, read whole; a file whose name ends in ".qz" is compressed (Qt's
// qCompress: a four-byte length, then a zlib stream).
QByteArray readKeptFile(const QString &path);
void writeKeptFile(const QString &path, const QByteArray &text);

} // namespace testing_support
