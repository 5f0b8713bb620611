#pragma once

#include "tovan/net/ServerClientHost.h"

namespace tovan {

class GameClass;

/// The server client's way to the running game. The controller owns it.
class GameServerHost final : public ServerClientHost {
public:
    /// The setting that names the game server, as "host" or "host:port".
    static constexpr std::string_view HOST_SETTING = "serverHost";

    explicit GameServerHost(GameClass& game) : _game(game) {}

    std::string ServerHost() const override;
    std::string AppVersion() const override;
    std::string DeviceString() const override;
    bool IsPondCreated() const override;
    bool HasPendingData() const override;

    void HandleError(const std::string& message, bool silent) override;
    void SessionExpired() override;
    void ServerResettingClient() override;
    void ShowClientNeedsToBeUpdated() override;

private:
    GameClass& _game;
};

} // namespace tovan
