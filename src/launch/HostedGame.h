#pragma once

#include "platform/core/Files.h"

#include <cstdint>
#include <memory>

namespace server {
class GameServer;
}

namespace tovan {
class AppClass;
}

namespace launch {

struct GameOptions {
    /// "http://HOST:PORT". Empty for a server inside the program, to which alone the other options apply.
    std::string serverUrl;
    std::uint64_t serverSeed = 0;
    /// An account file that replaces this device's account.
    core::Path accountFile;
    /// A folder whose files replace the shipped data files.
    core::Path dataOverrides;
};

/// The game on the current device, with the server that it plays against unless it is told of another. A program makes
/// one after the device.
class HostedGame final {
public:
    /// Throws, with a line for the user, when the assets are missing or an option is not usable.
    explicit HostedGame(const GameOptions& options);
    ~HostedGame();

    /// Null with an outside server.
    server::GameServer* embeddedServer() const { return _server.get(); }

private:
    void putAccount(const core::Path& file);

    std::unique_ptr<server::GameServer> _server;
    std::unique_ptr<tovan::AppClass> _app;
};

/// "HOST:PORT" of "http://HOST:PORT". Throws, with a line for the user, for any other form.
std::string serverAddress(const std::string& url);

} // namespace launch
