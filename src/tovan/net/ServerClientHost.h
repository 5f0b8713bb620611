#pragma once

#include <string>

namespace tovan {

/// All that the server client needs of the game around it. The game controller implements it and outlives the client.
class ServerClientHost {
public:
    virtual ~ServerClientHost() = default;

    /// "host" or "host:port" of the game server.
    virtual std::string ServerHost() const = 0;
    virtual std::string AppVersion() const = 0;
    /// "brand|model|system version".
    virtual std::string DeviceString() const = 0;
    virtual bool IsPondCreated() const = 0;
    /// Whether start data have arrived that the game state has yet to load.
    virtual bool HasPendingData() const = 0;

    /// An error that is not silent resets the client's queue before this returns.
    virtual void HandleError(const std::string& message, bool silent) = 0;
    virtual void SessionExpired() = 0;
    virtual void ServerResettingClient() = 0;
    virtual void ShowClientNeedsToBeUpdated() = 0;
};

} // namespace tovan
