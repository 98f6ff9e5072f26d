#pragma once
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSqlQuery;

namespace db {

// The program's one database connection (the suite's user account owns it).
//
// Connection strings:
//   sqlite:<folder>      one file per database in the folder ("Medicare.db", "Patient_Data.db", ...),
//                        created when missing and attached under the database's name to the
//                        folder's "Suite.db", so that a save commits in all its files or in none
//   sqlite::memory:      the same, every database in memory (tests)
//   postgresql://user[:password]@host[:port]/dbname[?host=/socket/dir]
//                        one schema per database; without a password in the string the client
//                        library's own sources (PGPASSWORD, ~/.pgpass) apply
//
// Statements are written with the hospital's names ("Medicare..tbMedPatient") and `?` for every
// value; values are always bound, never spliced into the text.
class Connection {
public:
    static std::unique_ptr<Connection> connect(const QString &connectionString); // throws db::Error
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Backend backend() const { return backend_; }

    // Reads: a client-side snapshot of every row.
    Recordset open(const QString &sql, const QVariantList &params = {});
    // Writes: returns the number of rows affected.
    int execute(const QString &sql, const QVariantList &params = {});
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // An insert that returns the automatic number of the new row ("... RETURNING id" is added).
    qint64 insertReturningId(const QString &sql, const QVariantList &params, const QString &idColumn);
    // A stored procedure by name ("Medicare..Medic_X"), with its arguments.
    Recordset call(const QString &procedure, const QVariantList &args = {});

    // Runs `work` so that all its statements are stored or none: commits when it returns,
    // rolls back and rethrows when it throws. Nested calls become savepoints. On SQLite the
    // outermost one takes the folder's write lock at once, so saves of two programs take turns.
    // A step that needs the clerk's word throws AskFirst: the outermost transaction rolls back,
    // asks, and on Yes runs `work` again (a new transaction) with the agreement given; on No it
    // throws Declined. `work` is therefore written to run again from the start.
    void transaction(const std::function<void()> &work);
    // Agreements the clerk gave for the save running now (AskFirst's, or one given before it
    // starts, as a question of the window's own that says as much): kept until the outermost
    // transaction ends, however it ends.
    void agree(const QString &agreement) { agreed_.insert(agreement); }
    bool agreedTo(const QString &agreement) const { return agreed_.contains(agreement); }
    // Runs reads that must see one state of the database (no other save half-way between them):
    // one snapshot on PostgreSQL, every file's read lock on SQLite. Inside a transaction it just
    // runs `work`. A save inside it is refused.
    void readTransaction(const std::function<void()> &work);
    bool inTransaction() const { return depth_ > 0; }
    // Inside a transaction: `undo` runs when the work of the current level is rolled back (its
    // own or an enclosing level's), so that objects holding what they stored can forget it.
    // Outside a transaction it does nothing.
    void onRollback(std::function<void()> undo);
    // Inside a transaction: `last` runs as the outermost transaction's last step, after its work
    // and before it commits (a level rolled back drops the steps it added), so that an object can
    // note what the whole save stored. Outside a transaction it does nothing.
    void beforeCommit(std::function<void()> last);
    // The outermost transaction running now: a number no earlier transaction of this connection
    // had (0 outside a transaction).
    quint64 transactionNumber() const { return depth_ > 0 ? transactionNumber_ : 0; }

    // The server's current date and time (whole seconds).
    QDateTime serverNow();
    QDate serverToday() { return serverNow().date(); }
    // Tests may pin the clock; an invalid value unpins it.
    void setFixedNow(const QDateTime &now) { fixedNow_ = now; }

    QString DefaultDatabase() const { return defaultDatabase_; }
    void setDefaultDatabase(const QString &name);
    int CommandTimeout() const { return commandTimeout_; }
    void setCommandTimeout(int seconds);
    QString ConnectionString() const { return connectionString_; }
    int State() const; // 1 open, 0 closed
    void Close();

    // Whether a table exists ("Medicare..tbMedPatient" or database + table).
    bool tableExists(const QString &database, const QString &table);
    // Every table and view of the program's databases as "database.table", in lower case, read by
    // one statement (for checks of many tables at once).
    QSet<QString> tableNames();
    // The column names of a table, as the backend stores them.
    QStringList tableColumns(const QString &database, const QString &table);

    QSqlDatabase &database() { return db_; }

private:
    Connection() = default;
    void openSqlite(const QString &folder);
    void openPostgres(const QString &url);
    void registerFunctions();
    QSqlQuery run(const QString &sql, const QVariantList &params);
    void beginOutermost(bool write);
    void commitOutermost();
    void rollbackOutermost();
    void runUndo(int aboveLevel);
    void runBeforeCommit();
    void transactionLevel(const std::function<void()> &work);
    Error lockError(const QString &serverText, const QString &statement = {}) const;

    QSqlDatabase db_;
    QString name_;
    Backend backend_ = Backend::SQLite;
    QString connectionString_;
    QString defaultDatabase_ = QStringLiteral("Medicare");
    int commandTimeout_ = 30;
    int depth_ = 0;
    bool readOnly_ = false;
    std::vector<std::pair<int, std::function<void()>>> undo_; // level, step
    std::vector<std::pair<int, std::function<void()>>> last_; // level, step run before the commit
    quint64 transactionNumber_ = 0;
    QSet<QString> agreed_;
    QDateTime fixedNow_;
};

// The connection that the program's forms and services use: the signed-in user's.
Connection *defaultConnection();
void setDefaultConnection(Connection *connection);

// Turns a value into what the backend stores: dates as "yyyy-MM-dd HH:mm:ss", Booleans as 0/1.
QVariant bindable(const QVariant &value);

} // namespace db
