#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "server/account/World.h"

namespace server {

class Account;

/// What an operator can do to the accounts of a home folder, whether or not a server is running on it. Each call is one
/// transaction, and throws, saying why, when it cannot be done.
class Office final {
public:
    Office(const Folders& folders, const core::Clock& clock, std::uint64_t seed);

    /// Replaces the device's game, or makes its account. A client that is playing the old game gets reset.
    void putAccount(const std::string& device, const core::Value& accountFile);
    core::Value getAccount(const std::string& device);

    /// Of all accounts, oldest first.
    std::vector<SupportMessage> supportMessages();
    void replyToSupport(const std::string& device, std::string_view text);

    /// The koi is a full or a short koi text, or just "pattern~base~spot" for a newborn one.
    void sendPrize(const std::string& device, std::string_view koi);

    /// Makes the accounts of the neighbours who have none yet.
    void addNeighbours();

private:
    void transaction(const std::function<void(const World&)>& work);
    void withAccount(const std::string& device, const std::function<void(Account&)>& work);

    const Rules _rules;
    const core::Clock& _clock;
    Store _store;
    core::Random _random;
};

} // namespace server
