#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/host/Http.h"

#include <optional>

namespace tovan {

class DataFileLoader;
class GameClass;
class GameClock;
class LocalSnapshot;
class ServerResponseEvent;

/// Brings the game from the up-test to the pond. The data files, the assets and the start data come in any order, and
/// the last of them opens the game; so do all later start data. The controller owns it.
class StartUp final : public core::Object {
public:
    StartUp(GameClass& game, GameClock& clock, DataFileLoader& dataFiles, LocalSnapshot& snapshot);

    /// Without a response the up-test timed out.
    void ServerConnectResponseHandler(const std::optional<host::HttpResponse>& response);
    void OnAssetsLoaded();
    void GetGameStartData();
    /// Asks again for the start data, and for any data file that failed.
    void Reload();

    bool IsNewUser() const { return _isNewUser; }

private:
    void RequestDataFiles();
    void UpdatePlayerUidAndGameStartData(bool resumed);
    void OnGameStartData(const ServerResponseEvent& answer);
    void OfferRetry();
    void ProcessGameStartData(const core::Value& data);
    void CheckForDataLoadComplete();
    void PrepareToStartGame();
    void StartGame();

    GameClass& _game;
    GameClock& _clock;
    DataFileLoader& _dataFiles;
    LocalSnapshot& _snapshot;
    bool _assetsLoaded = false;
    bool _clientNeedsUpdate = false;
    bool _isNewUser = false;
    /// A browser's identity step waits for the page's network, which connects only after it first ran.
    std::optional<bool> _identityAwaitsNetwork;
};

} // namespace tovan
