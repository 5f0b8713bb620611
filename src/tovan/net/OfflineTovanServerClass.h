#pragma once

#include "platform/core/Value.h"

namespace tovan {

class ServerClientHost;

/// Answers commands inside the client while the game server is out of reach, so that play goes on. It decides nothing:
/// what changes the player's state stays queued for the real server.
class OfflineTovanServerClass final {
public:
    OfflineTovanServerClass() = delete;

    /// The form-encoded answer.
    static std::string GetServerResponse(std::string_view command, const core::Value& variables,
                                         const ServerClientHost& game);

private:
    static std::string CommunicationsTick(const core::Value& variables);
};

} // namespace tovan
