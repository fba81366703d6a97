/*
 * Wraps one SQLite connection of Qt SQL and turns its errors into `StoreError`. The constructor
 * opens the file, sets the journal mode and creates the tables; after that, `One`, `Setting` and
 * `SetSetting` all go through `Run`. `InTransaction` groups the calls made on this connection
 * while its callback runs.
 */
#include "services/core/Store.h"

#include <QSqlError>

namespace {

// A table that already exists is skipped whatever its columns, so an edited column list reaches
// only files that lack the table.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS worlds (name TEXT PRIMARY KEY, totalLimit INTEGER NOT NULL,"
    " multipleLoginPermitted TEXT NOT NULL, aiSupport TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS appVersions (module TEXT PRIMARY KEY, version INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scenes (world TEXT NOT NULL, sceneUniqueID TEXT NOT NULL, position INTEGER NOT NULL,"
    " record TEXT NOT NULL, personLimit INTEGER NOT NULL, interestLimit INTEGER NOT NULL,"
    " PRIMARY KEY (world, sceneUniqueID))",
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, passwordHash TEXT NOT NULL,"
    " firstName TEXT NOT NULL, lastName TEXT NOT NULL, companyName TEXT NOT NULL, privilege TEXT NOT NULL,"
    " banLevel INTEGER NOT NULL DEFAULT 0, avatar TEXT)",
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account TEXT, world TEXT NOT NULL,"
    " guestName TEXT, created TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS bannedIps (ip TEXT PRIMARY KEY, bannedBy TEXT NOT NULL, added TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS avatarLods (account TEXT PRIMARY KEY, picture BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS channelLogs (id INTEGER PRIMARY KEY AUTOINCREMENT, received TEXT NOT NULL,"
    " socketID TEXT NOT NULL, operationCode TEXT NOT NULL, errorCode TEXT, errorCodeValue TEXT, world TEXT,"
    " message TEXT NOT NULL)",
};

} // namespace

// The connection name comes from the file name, and Qt replaces a connection when its name is
// added again, so only one Store may be open per file.
Store::Store(const QString& file) : connection("store-" + file)
{
    database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(file);
    // Waits up to five seconds for another connection's lock before a statement fails. Options
    // take effect only if set before opening.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    if (!database.open())
        throw StoreError("cannot open the store: " + database.lastError().text().toStdString());
    Run("PRAGMA journal_mode=WAL");
    // In WAL mode, FULL syncs the log at each commit, so a committed change also outlasts a power
    // cut.
    Run("PRAGMA synchronous=FULL");
    CreateTables();
}

Store::~Store()
{
    database.close();
    // Lets go of the handle first, since Qt warns when a connection is removed while still in use.
    // Queries returned by `Run` must be gone by then too.
    database = {};
    QSqlDatabase::removeDatabase(connection);
}

// The returned query stands before its first row, so a caller calls next() before reading a value.
QSqlQuery Store::Run(const QString& statement, const std::vector<QVariant>& values)
{
    QSqlQuery query(database);
    if (!query.prepare(statement))
        throw StoreError("cannot prepare \"" + statement.toStdString()
                         + "\": " + query.lastError().text().toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw StoreError("cannot run \"" + statement.toStdString() + "\": " + query.lastError().text().toStdString());
    return query;
}

// No row gives nullopt, while a row whose column is NULL gives a null QVariant.
std::optional<QVariant> Store::One(const QString& statement, const std::vector<QVariant>& values)
{
    QSqlQuery query = Run(statement, values);
    if (!query.next())
        return std::nullopt;
    return query.value(0);
}

// Calls cannot be nested: SQLite refuses a second BEGIN, so an inner call throws, and the outer
// one rolls back unless `work` catches that.
void Store::InTransaction(const std::function<void()>& work)
{
    if (!database.transaction())
        throw StoreError("cannot begin a transaction: " + database.lastError().text().toStdString());
    try {
        work();
    } catch (...) {
        database.rollback();
        // Passes the original exception on, so the caller learns why nothing was written.
        throw;
    }
    if (!database.commit())
        throw StoreError("cannot commit: " + database.lastError().text().toStdString());
}

// A missing key gives nullopt, which differs from a stored empty text.
std::optional<QString> Store::Setting(const QString& key)
{
    const auto value = One("SELECT value FROM settings WHERE key = ?", {key});
    return value ? std::optional(value->toString()) : std::nullopt;
}

void Store::SetSetting(const QString& key, const QString& value)
{
    // Relies on `key` being the primary key: a second call for the same key overwrites the value
    // instead of failing.
    Run("INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        {key, value});
}

void Store::CreateTables()
{
    for (const char* table : kTables)
        Run(table);
}
