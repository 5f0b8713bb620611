/*
 * Gives the server client its address, kept here from construction on, and leaves the other
 * answers to the game and the app.
 */
#pragma once

#include "tovan/net/ServerClientHost.h"

namespace tovan {

class GameClass;

/// The server client's way to the running game. The controller owns it.
class GameServerHost final : public ServerClientHost {
public:
    // The game is kept by reference and must outlive this host; the address is taken by value and
    // moved in.
    GameServerHost(GameClass& game, std::string address) : _game(game), _address(std::move(address)) {}

    std::string ServerHost() const override { return _address; }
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
    std::string _address;
};

} // namespace tovan
