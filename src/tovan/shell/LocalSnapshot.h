#pragma once

#include "lib/serialisation/SerialiserClass.h"

#include <functional>

namespace tovan {

class GameClass;
class GameClock;

/// The player's profile, the game state and the outgoing queue as they were when the app last went to the background,
/// from which the next start goes on without asking the server. The controller owns it.
class LocalSnapshot final {
public:
    LocalSnapshot(GameClass& game, GameClock& clock);

    /// Does nothing before the pond has been shown.
    void SaveGameToCache();
    /// True when a snapshot of this version was resumed, in which case its state has been handed over as start data.
    bool LoadGameFromCache(const std::function<void(const core::Value&)>& processGameStartData);
    /// Play is about to move on from a resumed snapshot, which must not be resumed again. Until then it stays on the
    /// device, so that closing the app while it loads loses nothing.
    void DiscardResumed();
    void DeleteGameFromCache();
    /// No snapshot is left for the next start, which would go on with the expired session and expire again.
    void OnSessionExpired();

private:
    GameClass& _game;
    GameClock& _clock;
    lib::SerialiserClass _serialiser;
    bool _resumed = false;
    bool _sessionExpired = false;
};

} // namespace tovan
