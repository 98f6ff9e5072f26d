#include "platform/db/Connection.h"

#include "platform/db/ClaimFunctions.h"
#include "platform/db/Digits.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

#include <QAtomicInt>
#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

#include <sqlite3.h>

namespace db {

namespace {

Connection *g_default = nullptr;
QAtomicInt g_counter;

QString errorText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    return t;
}

// SQLite versions of the few portable functions every backend offers.
QDateTime argToDateTime(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    const auto *txt = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return db::toDateTime(QString::fromUtf8(txt ? txt : ""));
}

void fnDatePart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QDateTime dt = argToDateTime(argv[0]);
    if (!dt.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto which = reinterpret_cast<intptr_t>(sqlite3_user_data(ctx));
    switch (which) {
    case 1: sqlite3_result_int(ctx, dt.date().year()); break;
    case 2: sqlite3_result_int(ctx, dt.date().month()); break;
    case 3: sqlite3_result_int(ctx, dt.date().day()); break;
    default: {
        const QByteArray s = dt.date().toString("yyyy-MM-dd 00:00:00").toUtf8();
        sqlite3_result_text(ctx, s.constData(), int(s.size()), SQLITE_TRANSIENT);
    }
    }
}

// DoctorFileCode(code): the code of the doctors' file (Build_File..tbcoDoctor) that a doctor's
// code names, by suite::DoctorLibrary::fileCode's rule: the code itself (trimmed) when a doctor
// has it so, else the first code (in the file's order) that differs from it only in the case of
// its letters, every letter folded as the program folds it; NULL when no doctor has it.
QString firstText(sqlite3 *db, const char *sql, const QByteArray &bound, const std::function<bool(const QString &)> &accept)
{
    sqlite3_stmt *st = nullptr;
    QString found;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return found;
    }
    if (!bound.isNull())
        sqlite3_bind_text(st, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        const QString value = QString::fromUtf8(txt ? txt : "");
        if (!accept || accept(value)) {
            found = value;
            break;
        }
    }
    sqlite3_finalize(st);
    return found;
}

void fnDoctorFileCode(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto *txt = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QString code = QString::fromUtf8(txt ? txt : "").trimmed();
    if (code.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    QString filed = firstText(db, "SELECT DoctorID FROM Build_File.tbcoDoctor WHERE DoctorID = ?1 LIMIT 1", code.toUtf8(), {});
    if (filed.isNull()) {
        const QString folded = code.toUpper();
        filed = firstText(db, "SELECT DoctorID FROM Build_File.tbcoDoctor WHERE DoctorID IS NOT NULL ORDER BY DoctorID", QByteArray(),
                          [&](const QString &stored) { return stored.trimmed().toUpper() == folded; });
    }
    if (filed.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray out = filed.toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// DoctorActualPF(actual, PhilHealth, patient) and DoctorPatientPF(...): a doctor's fee as forms
// read it, by shared::doctorFee (user data 1: the actual fee, 2: the patient's share).
shared::Money moneyArgument(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return shared::Money();
    case SQLITE_INTEGER: return shared::Money::fromVariant(QVariant(qlonglong(sqlite3_value_int64(v))));
    case SQLITE_FLOAT: return shared::Money::fromVariant(QVariant(sqlite3_value_double(v)));
    default: {
        const auto *txt = reinterpret_cast<const char *>(sqlite3_value_text(v));
        return shared::Money::fromVariant(QVariant(QString::fromUtf8(txt ? txt : "")));
    }
    }
}

void fnDoctorFee(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const shared::DoctorFee fee = shared::doctorFee(moneyArgument(argv[0]), moneyArgument(argv[1]), moneyArgument(argv[2]));
    const shared::Money out = reinterpret_cast<intptr_t>(sqlite3_user_data(ctx)) == 1 ? fee.actual : fee.patient;
    sqlite3_result_double(ctx, out.toVariant().toDouble()); // an amount as SQLite stores one
}

// A claim function's statement on one connection, prepared at its first call and kept for the
// calls after it: a list calls the function for each of its rows, and preparing the statement each
// time cost many times the sum itself. A call made while the kept statement runs (the function
// inside its own statement) prepares one of its own.
struct ClaimStatement {
    QByteArray sql;
    sqlite3_stmt *kept = nullptr;
    bool running = false;
};

void dropClaimStatement(void *p)
{
    auto *s = static_cast<ClaimStatement *>(p);
    sqlite3_finalize(s->kept);
    delete s;
}

// A claim function (HospitalPart, ActualCharges): its statement run for the claim number, the
// first column of its row, 0 when there is none. A failure ends the statement calling it with its
// message.
void fnClaimAmount(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *s = static_cast<ClaimStatement *>(sqlite3_user_data(ctx));
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    const bool reuse = !s->running;
    sqlite3_stmt *st = reuse ? s->kept : nullptr;
    if (!st && sqlite3_prepare_v2(db, s->sql.constData(), int(s->sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        sqlite3_finalize(st);
        return;
    }
    if (reuse) {
        s->kept = st;
        s->running = true;
    }
    if (sqlite3_bind_value(st, 1, argv[0]) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    } else {
        const int step = sqlite3_step(st);
        if (step == SQLITE_ROW)
            sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
        else if (step == SQLITE_DONE)
            sqlite3_result_int(ctx, 0);
        else
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    }
    if (reuse) {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        s->running = false;
    } else {
        sqlite3_finalize(st);
    }
}

// Each claim function's statement in SQLite's words, made once.
const QVector<QByteArray> &sqliteClaimStatements()
{
    static const QVector<QByteArray> statements = [] {
        QVector<QByteArray> out;
        for (const ClaimFunction &f : claimFunctions())
            out << translateSql(f.select(QStringLiteral("?1")), Backend::SQLite).toUtf8();
        return out;
    }();
    return statements;
}

sqlite3 *sqliteHandle(QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen())
        return nullptr;
    QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 **>(h.data());
}

// The position of a statement's n-th (0-based) `?` outside quoted text, or -1.
int placeholderPosition(const QString &sql, int n)
{
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('?') && n-- == 0)
            return i;
    }
    return -1;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The column a statement's n-th value goes to, where the text says it plainly: "Column = ?" or
// the n-th column of "INSERT INTO t (a, b, ...) VALUES (?, ?, ...)". Empty otherwise.
QString parameterColumn(const QString &sql, int n)
{
    const int at = placeholderPosition(sql, n);
    if (at < 0)
        return {};
    int i = at - 1;
    while (i >= 0 && sql[i].isSpace())
        --i;
    if (i >= 0 && (sql[i] == QLatin1Char('=') || sql[i] == QLatin1Char('<') || sql[i] == QLatin1Char('>'))) {
        while (i >= 0 && (sql[i] == QLatin1Char('=') || sql[i] == QLatin1Char('<') || sql[i] == QLatin1Char('>') || sql[i].isSpace()))
            --i;
        const int end = i + 1;
        while (i >= 0 && isNameChar(sql[i]))
            --i;
        return sql.mid(i + 1, end - i - 1);
    }
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+[\\w.\\[\\]]+\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(sql);
    if (!m.hasMatch() || at < m.capturedEnd(0))
        return {};
    int item = 0, depth = 0;
    for (int k = int(m.capturedEnd(0)); k < at; ++k) {
        const QChar c = sql[k];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0)
            ++item;
        if (depth < 0)
            return {};
    }
    return m.captured(1).split(QLatin1Char(',')).value(item).trimmed();
}

void fnDaysBetween(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QDateTime a = argToDateTime(argv[0]);
    const QDateTime b = argToDateTime(argv[1]);
    if (!a.isValid() || !b.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int64(ctx, a.date().daysTo(b.date()));
}

// NumberDigits(text): shared::numberDigits; NULL for NULL.
void fnNumberDigits(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray key = shared::numberDigits(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

} // namespace

QVariant bindable(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return value.isValid() ? QVariant(value.metaType()) : QVariant();
    switch (value.typeId()) {
    // An empty or invalid date is no date: NULL, never the text " 00:00:00".
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(value.toDate().toString("yyyy-MM-dd") + QStringLiteral(" 00:00:00"))
                                        : QVariant(QMetaType::fromType<QString>());
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(value.toDateTime().toString("yyyy-MM-dd HH:mm:ss")) : QVariant(QMetaType::fromType<QString>());
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    default: return value;
    }
}

Connection *defaultConnection() { return g_default; }
void setDefaultConnection(Connection *connection) { g_default = connection; }

std::unique_ptr<Connection> Connection::connect(const QString &connectionString)
{
    std::unique_ptr<Connection> c(new Connection);
    c->connectionString_ = connectionString;
    c->name_ = QStringLiteral("claims-%1").arg(g_counter.fetchAndAddRelaxed(1));
    if (connectionString.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        c->backend_ = Backend::SQLite;
        c->openSqlite(connectionString.mid(7));
    } else if (connectionString.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive) ||
               connectionString.startsWith(QLatin1String("postgres:"), Qt::CaseInsensitive)) {
        c->backend_ = Backend::PostgreSQL;
        c->openPostgres(connectionString);
    } else {
        throw Error(QStringLiteral("Unknown kind of connection string: it must begin with sqlite: or postgresql:"));
    }
    return c;
}

Connection::~Connection()
{
    if (g_default == this)
        g_default = nullptr;
    Close();
}

void Connection::openSqlite(const QString &folder)
{
    const bool memory = folder == QLatin1String(":memory:");
    QDir dir(folder);
    if (!memory && !dir.exists() && !QDir().mkpath(folder))
        throw Error(QStringLiteral("Cannot create the database folder %1").arg(folder));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // A claim's save writes several of the folder's files in one transaction. SQLite commits such
    // a transaction in all files or none (through a super-journal written beside the main file)
    // only when the main database is a real file and every file keeps a rollback journal: with an
    // in-memory main database, or in WAL mode, each file commits on its own and a killed program
    // can leave one file new and another old. So the main database is the folder's own "Suite.db"
    // (it holds no tables), the databases are attached to it, and every file uses DELETE journal
    // mode with full syncs. Folders made before keep their files as they are; Suite.db is added.
    db_.setDatabaseName(memory ? QStringLiteral(":memory:") : dir.absoluteFilePath(QStringLiteral("Suite.db")));
    // Another program saving in the same folder holds the files for a moment: wait for it.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(commandTimeout_ * 1000));
    if (!db_.open())
        throw Error(errorText(db_.lastError()));
    // Every database of the suite is attached under its own name; the default database is
    // attached first so that unqualified names resolve there.
    for (const QString &name : schema::databases()) {
        const QString file = memory ? QStringLiteral(":memory:") : dir.absoluteFilePath(name + QStringLiteral(".db"));
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + name);
        q.addBindValue(file);
        if (!q.exec())
            throw Error(errorText(q.lastError()));
        // Pages are read through a memory map instead of a system call each: a list's page and
        // a look-up by key touch pages all over the files.
        if (!memory)
            QSqlQuery(db_).exec(QStringLiteral("PRAGMA %1.mmap_size = 268435456").arg(name));
    }
    if (!memory) {
        QStringList files{QStringLiteral("main")};
        files += schema::databases();
        for (const QString &name : files) {
            QSqlQuery q(db_);
            if (!q.exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(name)) || !q.next())
                throw Error(errorText(q.lastError()));
            if (q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                throw Error(QStringLiteral("The database file %1 could not be set to the journal mode that commits a save in every file "
                                           "together (it is in mode %2). Close the other programs that use the folder and try again.")
                                .arg(name, q.value(0).toString()));
            q.finish();
            if (!q.exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(name)))
                throw Error(errorText(q.lastError()));
        }
    }
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    registerFunctions();
    // The columns the database keeps by the program's functions are kept on this connection too.
    schema::keepDerivedColumns(*this);
}

void Connection::openPostgres(const QString &url)
{
    QUrl u(url);
    if (!u.isValid())
        throw Error(QStringLiteral("The connection string is not a valid address."));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    const QUrlQuery query(u);
    QString host = u.host();
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (!host.isEmpty())
        db_.setHostName(host);
    if (u.port() > 0)
        db_.setPort(u.port());
    if (!u.userName().isEmpty())
        db_.setUserName(u.userName(QUrl::FullyDecoded));
    if (!u.password().isEmpty())
        db_.setPassword(u.password(QUrl::FullyDecoded));
    QString dbname = u.path();
    if (dbname.startsWith(QLatin1Char('/')))
        dbname = dbname.mid(1);
    db_.setDatabaseName(dbname);
    // The password is kept out of the stored connection string.
    u.setPassword(QString());
    connectionString_ = u.toString();
    if (!db_.open())
        throw Error(errorText(db_.lastError()));
    QSqlQuery q(db_);
    q.exec(QStringLiteral("SET client_min_messages TO warning"));
    // The program's statements read a claim's rows through their keys, a list's or a report's
    // claims in one statement; compiling such a statement to machine code costs the server more
    // than it saves (a report of 12,000 claims waited over a second for it), so the program's own
    // sessions run without just-in-time compilation, whatever the server's default. A server
    // without it (before PostgreSQL 11) refuses the setting, which changes nothing.
    q.exec(QStringLiteral("SET jit = off"));
    setDefaultDatabase(defaultDatabase_);
    setCommandTimeout(commandTimeout_);
}

void Connection::registerFunctions()
{
    sqlite3 *handle = sqliteHandle(db_);
    if (!handle)
        return;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(handle, "YearOf", 1, flags, reinterpret_cast<void *>(intptr_t(1)), fnDatePart, nullptr, nullptr);
    sqlite3_create_function(handle, "MonthOf", 1, flags, reinterpret_cast<void *>(intptr_t(2)), fnDatePart, nullptr, nullptr);
    sqlite3_create_function(handle, "DayOf", 1, flags, reinterpret_cast<void *>(intptr_t(3)), fnDatePart, nullptr, nullptr);
    sqlite3_create_function(handle, "DateOf", 1, flags, reinterpret_cast<void *>(intptr_t(0)), fnDatePart, nullptr, nullptr);
    sqlite3_create_function(handle, "DaysBetween", 2, flags, nullptr, fnDaysBetween, nullptr, nullptr);
    // Deterministic: it gives the member numbers' digits key (kept in a plain column, indexed).
    sqlite3_create_function(handle, "NumberDigits", 1, flags, nullptr, fnNumberDigits, nullptr, nullptr);
    // Not deterministic: it reads a table, whose rows may change between two calls.
    sqlite3_create_function(handle, "DoctorFileCode", 1, SQLITE_UTF8, nullptr, fnDoctorFileCode, nullptr, nullptr);
    sqlite3_create_function(handle, "DoctorActualPF", 3, flags, reinterpret_cast<void *>(intptr_t(1)), fnDoctorFee, nullptr, nullptr);
    sqlite3_create_function(handle, "DoctorPatientPF", 3, flags, reinterpret_cast<void *>(intptr_t(2)), fnDoctorFee, nullptr, nullptr);
    // Not deterministic either: they read the claim tables.
    const QVector<ClaimFunction> &claims = claimFunctions();
    for (int i = 0; i < claims.size(); ++i)
        sqlite3_create_function_v2(handle, claims[i].name, 1, SQLITE_UTF8, new ClaimStatement{sqliteClaimStatements()[i]}, fnClaimAmount, nullptr, nullptr,
                                   dropClaimStatement);
}

void Connection::setDefaultDatabase(const QString &name)
{
    defaultDatabase_ = name;
    if (backend_ == Backend::PostgreSQL && db_.isOpen()) {
        // Unqualified names resolve in the default database, then in Medicare.
        QString schemaName = name.toLower();
        if (!schema::databases().contains(name, Qt::CaseInsensitive))
            throw Error(QStringLiteral("Database '%1' does not exist.").arg(name));
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SET search_path TO %1, medicare, public").arg(schemaName));
    }
}

void Connection::setCommandTimeout(int seconds)
{
    commandTimeout_ = seconds;
    if (backend_ == Backend::PostgreSQL && db_.isOpen()) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SET statement_timeout TO %1").arg(qMax(0, seconds) * 1000));
    } else if (sqlite3 *handle = sqliteHandle(db_)) {
        // How long a statement waits for another program's save in the same folder.
        sqlite3_busy_timeout(handle, qMax(0, seconds) * 1000);
    }
}

int Connection::State() const { return db_.isValid() && db_.isOpen() ? 1 : 0; }

void Connection::Close()
{
    if (!db_.isValid())
        return;
    // The claim functions' kept statements go first: a connection with a statement left open
    // does not close.
    if (sqlite3 *handle = sqliteHandle(db_))
        for (const ClaimFunction &f : claimFunctions())
            sqlite3_create_function_v2(handle, f.name, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QSqlQuery Connection::run(const QString &sql, const QVariantList &params)
{
    if (State() == 0)
        throw Error(QStringLiteral("The connection is closed."), sql);
    const QString text = translateSql(sql, backend_);
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        // Nothing to bind: run the text as it is (statements such as DDL cannot be prepared).
        if (!q.exec(text))
            throw lockError(errorText(q.lastError()), sql);
        return q;
    }
    if (!q.prepare(text))
        throw Error(errorText(q.lastError()), sql);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant value = bindable(params[i]);
        // PostgreSQL cannot store a NUL character in text (SQLite would cut the text there when
        // reading it back): both refuse it here, naming the value, instead of a server message.
        if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(0))) {
            const QString column = parameterColumn(sql, i);
            throw Error(QStringLiteral("The text of parameter %1%2 contains a NUL character, which the database cannot store.")
                            .arg(i + 1)
                            .arg(column.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(column)),
                        sql);
        }
        q.addBindValue(value);
    }
    if (!q.exec())
        throw lockError(errorText(q.lastError()), sql);
    return q;
}

Recordset Connection::open(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
    const QSqlRecord rec = q.record();
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    Recordset rs(cols);
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        rs.addRow(row);
    }
    return rs;
}

int Connection::execute(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
    return q.numRowsAffected();
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

qint64 Connection::insertReturningId(const QString &sql, const QVariantList &params, const QString &idColumn)
{
    QSqlQuery q = run(sql + QStringLiteral(" RETURNING ") + idColumn, params);
    if (!q.next())
        throw Error(QStringLiteral("The insert returned no row."), sql);
    return q.value(0).toLongLong();
}

Recordset Connection::call(const QString &procedure, const QVariantList &args)
{
    const Procedure *p = findProcedure(procedure);
    if (!p)
        throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(bareName(procedure)));
    return (*p)(*this, args);
}

Error Connection::lockError(const QString &serverText, const QString &statement) const
{
    // SQLite's "database is locked" once the wait for another program's save has run out.
    if (backend_ != Backend::SQLite || !(serverText.contains(QLatin1String("locked")) || serverText.contains(QLatin1String("busy"))))
        return Error(serverText, statement);
    return Error(QStringLiteral("The database is busy: another program or workstation did not finish its save within %1 seconds. "
                                "Try again in a moment. (%2)")
                     .arg(commandTimeout_)
                     .arg(serverText),
                 statement);
}

void Connection::beginOutermost(bool write)
{
    ++transactionNumber_;
    if (backend_ == Backend::SQLite) {
        // A write takes the folder's write lock at once (IMMEDIATE): two programs that both read
        // and then wanted to write would otherwise wait on each other until one fails. A read
        // takes the read lock of every file at once, in the same order as writers take theirs,
        // so that it sees one state of all the files and never waits for a save that waits for it.
        QSqlQuery q(db_);
        if (!q.exec(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
            const QString t = errorText(q.lastError());
            throw lockError(t);
        }
        if (!write) {
            QStringList parts;
            for (const QString &name : schema::databases())
                parts << QStringLiteral("(SELECT COUNT(*) FROM %1.sqlite_master)").arg(name);
            if (!q.exec(QStringLiteral("SELECT ") + parts.join(QStringLiteral(" + ")))) {
                const QString t = errorText(q.lastError());
                QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
                throw lockError(t);
            }
            q.finish();
        }
        return;
    }
    if (write) {
        if (!db_.transaction())
            throw Error(errorText(db_.lastError()));
    } else {
        // One snapshot of the whole database for every statement of the read.
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")))
            throw Error(errorText(q.lastError()));
    }
}

void Connection::commitOutermost()
{
    // The driver's commit also notices a PostgreSQL transaction that an error had already ended.
    if (!db_.commit()) {
        const QString t = errorText(db_.lastError());
        db_.rollback();
        throw lockError(t);
    }
}

void Connection::rollbackOutermost() { db_.rollback(); }

void Connection::runUndo(int aboveLevel)
{
    // The undo steps of the rolled-back levels, newest first.
    std::vector<std::function<void()>> steps;
    for (auto it = undo_.begin(); it != undo_.end();) {
        if (it->first > aboveLevel) {
            steps.push_back(std::move(it->second));
            it = undo_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        (*it)();
}

void Connection::onRollback(std::function<void()> undo)
{
    if (depth_ > 0)
        undo_.emplace_back(depth_, std::move(undo));
}

void Connection::beforeCommit(std::function<void()> last)
{
    if (depth_ > 0 && !readOnly_)
        last_.emplace_back(depth_, std::move(last));
}

void Connection::runBeforeCommit()
{
    // Steps may add steps; each runs once, in the order they were added.
    for (size_t i = 0; i < last_.size(); ++i) {
        const std::function<void()> step = last_[i].second;
        step();
    }
    last_.clear();
}

void Connection::transaction(const std::function<void()> &work)
{
    if (readOnly_)
        throw Error(QStringLiteral("A save cannot run inside a read of the database."));
    if (depth_ > 0) {
        transactionLevel(work);
        return;
    }
    // The outermost level: a step that needs the clerk's word has rolled everything back; the
    // question is asked with nothing held, and the save runs again with the word given. A few
    // rounds at most (each answers what the save would store then).
    struct Forget {
        QSet<QString> &agreed;
        ~Forget() { agreed.clear(); }
    } forget{agreed_};
    for (int round = 0;; ++round) {
        try {
            transactionLevel(work);
            return;
        } catch (const AskFirst &question) {
            if (round >= 3 || !question.ask())
                throw Declined(question.message());
            agreed_.insert(question.agreement());
        }
    }
}

void Connection::transactionLevel(const std::function<void()> &work)
{
    const int level = depth_;
    const QString savepoint = QStringLiteral("claims_sp%1").arg(level);
    if (level == 0)
        beginOutermost(true);
    else
        run(QStringLiteral("SAVEPOINT ") + savepoint, {});
    ++depth_;
    try {
        work();
        if (level == 0)
            runBeforeCommit();
    } catch (...) {
        --depth_;
        // The last steps of the rolled-back levels are dropped with them.
        std::erase_if(last_, [level](const auto &step) { return step.first > level; });
        if (level == 0) {
            rollbackOutermost();
        } else {
            try {
                run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint, {});
                run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint, {});
            } catch (const Error &) {
            }
        }
        runUndo(level);
        throw;
    }
    --depth_;
    if (level == 0) {
        try {
            commitOutermost();
        } catch (...) {
            runUndo(0);
            throw;
        }
        undo_.clear();
    } else {
        run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint, {});
        // What the inner level did now stands or falls with this level.
        for (auto &step : undo_)
            if (step.first > level)
                step.first = level;
        for (auto &step : last_)
            if (step.first > level)
                step.first = level;
    }
}

void Connection::readTransaction(const std::function<void()> &work)
{
    if (depth_ > 0) {
        // Inside a save: its transaction already holds what it reads.
        work();
        return;
    }
    beginOutermost(false);
    ++depth_;
    readOnly_ = true;
    try {
        work();
    } catch (...) {
        --depth_;
        readOnly_ = false;
        rollbackOutermost();
        throw;
    }
    --depth_;
    readOnly_ = false;
    commitOutermost();
}

QDateTime Connection::serverNow()
{
    if (fixedNow_.isValid())
        return fixedNow_;
    if (backend_ == Backend::PostgreSQL) {
        const QDateTime dt = db::toDateTime(scalar(QStringLiteral("SELECT LOCALTIMESTAMP(0)")));
        if (dt.isValid())
            return dt;
    }
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

bool Connection::tableExists(const QString &database, const QString &table)
{
    if (backend_ == Backend::SQLite) {
        const QString sql = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') AND lower(name) = lower(?)")
                                .arg(database);
        return !open(sql, {table}).isEmpty();
    }
    // The catalog itself: information_schema's view of it costs the server some milliseconds a
    // question, and every start asks.
    return !open(QStringLiteral("SELECT c.relname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                "WHERE n.nspname = lower(?) AND c.relname = lower(?) AND c.relkind IN ('r', 'v', 'p', 'f')"),
                 {database, table})
                .isEmpty();
}

QSet<QString> Connection::tableNames()
{
    QString sql;
    if (backend_ == Backend::SQLite) {
        // The database names are the program's own, never input.
        QStringList parts;
        for (const QString &d : schema::databases())
            parts << QStringLiteral("SELECT '%1.' || lower(name) FROM %2.sqlite_master WHERE type IN ('table', 'view')").arg(d.toLower(), d);
        sql = parts.join(QStringLiteral(" UNION ALL "));
    } else {
        sql = QStringLiteral("SELECT lower(n.nspname) || '.' || lower(c.relname) FROM pg_catalog.pg_class c "
                             "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'v', 'p', 'm', 'f')");
    }
    const Recordset rs = open(sql);
    QSet<QString> names;
    for (const QVariantList &row : rs.rows())
        names.insert(row.value(0).toString());
    return names;
}

QStringList Connection::tableColumns(const QString &database, const QString &table)
{
    QStringList cols;
    if (backend_ == Backend::SQLite) {
        // Names of databases and tables come from the program's own schema, never from input.
        const Recordset rs = open(QStringLiteral("PRAGMA %1.table_info(%2)").arg(database, table));
        for (const auto &row : rs.rows())
            cols << row.value(rs.fieldIndex(QStringLiteral("name"))).toString();
    } else {
        const Recordset rs = open(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = lower(?) AND table_name = lower(?) ORDER BY ordinal_position"),
                                  {database, table});
        for (const auto &row : rs.rows())
            cols << row.value(0).toString();
    }
    return cols;
}

} // namespace db
