#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "server/Folders.h"

#include <cstdint>
#include <memory>

namespace server {

struct GameServerOptions {
    Folders folders;
    /// Of all the server's draws.
    std::uint64_t seed = 0;

    std::string host = "127.0.0.1";
    /// 0 picks a free one.
    int port = 0;
    int idleSeconds = 15;
    /// For a request to come whole, from the connection's opening or the end of the answer before.
    int requestSeconds = 30;

    // A server inside the game wants both.

    /// Accepts the receipts of the test store and of the local billing.
    bool testPurchases = false;
    /// Gives accounts to the local social network's friends who play.
    bool neighbours = false;
};

/// The game's server, listening on threads of its own from construction to destruction. `vessa-server` runs one, and so
/// does a game that was not told of another. It touches nothing of the thread that made it but the clock.
class GameServer final {
public:
    /// The clock must outlive it. Throws, saying why, when a file is not usable or it cannot listen.
    GameServer(const GameServerOptions& options, const core::Clock& clock);
    /// Finishes the commands that it has accepted.
    ~GameServer();

    int port() const;
    /// "http://HOST:PORT". Commands and files are below "/Tovan/".
    std::string url() const;

    /// As `Office` has them.
    void putAccount(const std::string& device, const core::Value& accountFile);
    core::Value getAccount(const std::string& device);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace server
