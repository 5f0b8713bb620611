#pragma once

#include "platform/core/Timer.h"

#include <optional>

namespace tovan {

class GameClass;

/// Sends play to the server: on a timer, or when forced, it closes the running session, sends all that are queued and
/// opens the next. The controller owns it. Until the first start data give it a period it does nothing.
class CommunicationsTick final : public core::Object {
public:
    explicit CommunicationsTick(GameClass& game) : _game(game) {}

    void CommunicationsStartTicking(int periodMs);
    void CommunicationsPauseTicking();
    void CommunicationsResumeTicking();
    /// True when the game state outlived the tick. Offline, its answer comes inside the call, and either the answer or
    /// the sending may report an error that wipes the state.
    [[nodiscard]] bool CommunicationsTickHandler();

private:
    void StartTimer();
    /// Reports the first queued session that does not follow on from those before it.
    bool CheckSessionOrder();

    GameClass& _game;
    std::optional<int> _periodMs;
    core::Timer _communicationsTickTimer;
    /// Of the last session sent.
    int _lastClientStart = 0;
    int _lastSessionEnd = 0;
};

} // namespace tovan
