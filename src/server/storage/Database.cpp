/*
 * Wraps one SQLite connection to the accounts file. Each statement goes through `execute`, which
 * takes a prepared statement from a cache, binds its values, steps through to the end and hands
 * back rows of text. A result code other than success becomes a `StorageError`, and the
 * transaction helpers undo their work on any exception before passing it on.
 */
#include "server/storage/Database.h"

#include "server/Errors.h"

#include <sqlite3.h>

#include <thread>

namespace server {

namespace {

/// Tries often, because a busy server lets go of the file only for moments.
int waitForLock(void*, int attempts)
{
    constexpr auto PAUSE = std::chrono::microseconds(250);
    constexpr auto PATIENCE = std::chrono::seconds(4);
    std::this_thread::sleep_for(PAUSE);
    // 4 seconds in steps of 250 microseconds make 16000 attempts, after which SQLite reports the
    // file as busy.
    return attempts < PATIENCE / PAUSE;
}

int bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter)
{
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, position, *number);
    const auto text = std::get<std::string_view>(parameter);
    // `SQLITE_STATIC` means that SQLite makes no copy, so the text must live until the statement
    // has been stepped. Empty text needs a real pointer, because a null one would be stored as
    // NULL.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement)
{
    Database::Row row(sqlite3_column_count(statement));
    // SQLite gives a null pointer for NULL and for empty values, so both read as an empty string.
    // Numbers arrive as their decimal text.
    for (int column = 0; column < std::ssize(row); ++column)
        if (const void* bytes = sqlite3_column_blob(statement, column))
            row[column].assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has prepared statements, so the cached ones
    // must be finalized first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const core::Path& file)
{
    // Made here, the file is private to the user, and SQLite gives its log the same rights. Never opened again: closing
    // any descriptor of it would drop the locks that this process holds.
    if (!exists(file))
        core::appendToFile(file, "");

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, as a failed open can still leave a handle that must be closed, and
    // the error message is read from it.
    _connection.reset(connection);
    check(result);
    sqlite3_busy_handler(connection, waitForLock, nullptr);
    run("PRAGMA journal_mode = WAL");
    // In WAL mode, this syncs the log at each commit, so that a committed change survives a loss
    // of power.
    run("PRAGMA synchronous = FULL");
    run("PRAGMA temp_store = MEMORY");
}

void Database::transaction(const std::function<void()>& work)
{
    // Takes the write lock at the start, so the wait for other writers happens before any work.
    // SQLite does not nest BEGIN, so inner steps use `savepoint`.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail and hide
        // the first error.
        if (inTransaction())
            run("ROLLBACK");
        throw;
    }
}

void Database::savepoint(const std::function<void()>& work)
{
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        if (inTransaction()) {
            // Rolling back to a savepoint undoes the work but leaves the savepoint open, so it
            // must be released as well.
            run("ROLLBACK TO work");
            run("RELEASE work");
        }
        throw;
    }
    run("RELEASE work");
}

std::vector<Database::Row> Database::execute(const char* sql, std::initializer_list<Parameter> parameters)
{
    // Resets the statement on every way out, also after a throw, so that it holds no lock and can
    // be run again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(compiled(sql), sqlite3_reset);
    for (int position = 1; const Parameter& parameter : parameters)
        check(bind(statement.get(), position++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(readRow(statement.get()));
    check(result);
    return rows;
}

sqlite3_stmt* Database::compiled(const char* sql)
{
    auto& statement = _statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        // If this throws, the cache entry stays empty and the next call prepares the statement
        // again.
        check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw StorageError(std::string("the accounts database failed: ") + sqlite3_errmsg(_connection.get()));
}

bool Database::inTransaction() const
{
    // SQLite switches autocommit off for as long as a transaction is open.
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

} // namespace server
