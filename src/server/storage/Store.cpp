/*
 * Keeps accounts, used receipts, support messages and error reports in one SQLite file, and turns
 * its rows of text into structs. The constructor creates the tables, so the other methods can
 * count on them. An account gets its id from its first `saveAccount`, and receipts, messages and
 * reports are then filed under that id, so the save has to come first. Apart from the constructor,
 * the methods open no transaction themselves; a caller that needs several calls to stand or fall
 * together wraps them in one.
 */
#include "server/storage/Store.h"

namespace server {

namespace {

// Both limits are per account and take effect when a new row is added.
constexpr int KEPT_SUPPORT_MESSAGES = 200;
constexpr int KEPT_ERROR_REPORTS = 20;

// Runs in the constructor's initialiser list, because the folder must exist before SQLite can
// create the file in it.
core::Path databaseIn(const core::Path& home)
{
    core::makePrivateFolder(home);
    return home / "accounts.sqlite";
}

// Expects the columns id, device, social_id, body in that order. Both lookups are by a UNIQUE
// column, so there is one row at most, and its strings can be moved out.
std::optional<StoredAccount> toAccount(std::vector<Database::Row> rows)
{
    if (rows.empty())
        return std::nullopt;
    Database::Row& row = rows.front();
    return StoredAccount{{std::stoll(row[0]), std::move(row[1]), std::move(row[2])}, std::move(row[3])};
}

// Expects the columns device, admin, text, created. The admin flag is stored as 1 or 0 and comes
// back as text, hence the comparison with "1".
std::vector<SupportMessage> toMessages(const std::vector<Database::Row>& rows)
{
    std::vector<SupportMessage> messages;
    messages.reserve(rows.size());
    for (const Database::Row& row : rows)
        messages.push_back({row[0], row[1] == "1", row[2], std::stoi(row[3])});
    return messages;
}

} // namespace

Store::Store(const core::Path& home) : _database(databaseIn(home))
{
    // One transaction, so a failure part way leaves no half-made schema. A table that exists is
    // left as it is, so a column added here does not reach files made earlier.
    _database.transaction([this] {
        // SQLite lets a UNIQUE column hold many NULLs, so any number of accounts can be without a
        // social id.
        _database.run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE,"
                      " social_id TEXT UNIQUE, score INTEGER NOT NULL, body TEXT NOT NULL)");
        _database.run("CREATE TABLE IF NOT EXISTS receipts (key TEXT PRIMARY KEY, account INTEGER NOT NULL)");
        _database.run("CREATE TABLE IF NOT EXISTS support (id INTEGER PRIMARY KEY, account INTEGER NOT NULL,"
                      " admin INTEGER NOT NULL, text TEXT NOT NULL, created INTEGER NOT NULL)");
        _database.run("CREATE INDEX IF NOT EXISTS support_by_account ON support (account)");
        _database.run("CREATE TABLE IF NOT EXISTS errors (id INTEGER PRIMARY KEY, account INTEGER NOT NULL,"
                      " report TEXT NOT NULL, created INTEGER NOT NULL)");
        _database.run("CREATE INDEX IF NOT EXISTS errors_by_account ON errors (account)");
    });
}

std::optional<StoredAccount> Store::accountOnDevice(std::string_view device)
{
    return toAccount(_database.run("SELECT id, device, social_id, body FROM accounts WHERE device = ?", {device}));
}

std::optional<StoredAccount> Store::accountWithSocialId(std::string_view socialId)
{
    return toAccount(_database.run("SELECT id, device, social_id, body FROM accounts WHERE social_id = ?", {socialId}));
}

int Store::scoreOf(std::string_view socialId)
{
    const auto rows = _database.run("SELECT score FROM accounts WHERE social_id = ?", {socialId});
    return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

void Store::saveAccount(Identity& identity, int score, std::string_view body)
{
    // A new row starts with score 0 and an empty body, which the update below replaces at once.
    // SQLite numbers the rows of an empty table from 1, which leaves 0 free to mean unsaved.
    if (identity.id == 0)
        identity.id = std::stoll(_database.run(
            "INSERT INTO accounts (device, score, body) VALUES (?, 0, '') RETURNING id", {identity.device})[0][0]);
    _database.run("UPDATE accounts SET score = ?, body = ? WHERE id = ?", {score, body, identity.id});
    // On its own, so that the index is written only when the id changes.
    _database.run("UPDATE accounts SET social_id = NULLIF(?1, '') WHERE id = ?2 AND social_id IS NOT NULLIF(?1, '')",
                  {identity.socialId, identity.id});
}

bool Store::useReceipt(std::string_view key, const Identity& buyer)
{
    // Checking and claiming are one statement, so two connections cannot both claim a key. A new
    // key is inserted and returns one row, giving true; a known key is ignored and returns none,
    // giving false.
    return !_database.run("INSERT OR IGNORE INTO receipts VALUES (?, ?) RETURNING 1", {key, buyer.id}).empty();
}

void Store::addSupportMessage(const Identity& account, bool fromOperator, std::string_view text, int created)
{
    _database.run("INSERT INTO support (account, admin, text, created) VALUES (?, ?, ?, ?)",
                  {account.id, std::int64_t{fromOperator}, text, created});
    // The inner query skips the account's 200 newest and lists the rest; with 201 messages it
    // finds the one with the lowest id. SQLite takes OFFSET only after a LIMIT, and -1 means no
    // limit.
    _database.run(
        "DELETE FROM support WHERE id IN (SELECT id FROM support WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {account.id, KEPT_SUPPORT_MESSAGES});
}

void Store::addErrorReport(const Identity& account, std::string_view report, int created)
{
    _database.run("INSERT INTO errors (account, report, created) VALUES (?, ?, ?)", {account.id, report, created});
    _database.run(
        "DELETE FROM errors WHERE id IN (SELECT id FROM errors WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {account.id, KEPT_ERROR_REPORTS});
}

std::vector<SupportMessage> Store::supportMessages(const Identity& account)
{
    // The device is bound as a constant first column, which gives `toMessages` its four columns
    // without a join.
    return toMessages(_database.run("SELECT ?, admin, text, created FROM support WHERE account = ? ORDER BY id",
                                    {account.device, account.id}));
}

std::vector<SupportMessage> Store::allSupportMessages()
{
    // Messages of different accounts come interleaved, in the order they were added. Both tables
    // have an id, so the sort must name its table.
    return toMessages(_database.run("SELECT device, admin, text, created FROM support"
                                    " JOIN accounts ON accounts.id = account ORDER BY support.id"));
}

} // namespace server
