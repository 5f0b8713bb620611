#pragma once

#include "server/storage/Database.h"

#include <optional>

namespace server {

/// Who an account belongs to.
struct Identity {
    /// 0 until the account is first saved.
    std::int64_t id = 0;
    std::string device;
    /// Empty until the player has logged in to the social network.
    std::string socialId;

    /// The game uid by which friends know the account.
    std::string uid() const { return "u" + std::to_string(id); }
};

struct StoredAccount {
    Identity identity;
    std::string body;
};

struct SupportMessage {
    std::string device;
    bool fromOperator = false;
    std::string text;
    int created = 0;
};

/// Everything that the server keeps: accounts, used receipts, support messages and error reports. All of its SQL is
/// here. Each thread that needs one opens its own, and works inside the database's transactions.
class Store final {
public:
    explicit Store(const core::Path& home);

    Database& database() { return _database; }

    std::optional<StoredAccount> accountOnDevice(std::string_view device);
    std::optional<StoredAccount> accountWithSocialId(std::string_view socialId);
    /// 0 when nobody has that social id.
    int scoreOf(std::string_view socialId);
    /// Gives a new account its id.
    void saveAccount(Identity& identity, int score, std::string_view body);

    /// False when it was used before, by any account.
    bool useReceipt(std::string_view key, const Identity& buyer);

    // Of these two kinds only an account's newest are kept.
    void addSupportMessage(const Identity& account, bool fromOperator, std::string_view text, int created);
    void addErrorReport(const Identity& account, std::string_view report, int created);
    /// Oldest first.
    std::vector<SupportMessage> supportMessages(const Identity& account);
    std::vector<SupportMessage> allSupportMessages();

private:
    Database _database;
};

} // namespace server
