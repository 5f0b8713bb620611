/*
 * Sends the queued play sessions to the server at a steady period. A tick pauses, which stops the
 * timer and closes the running session, then checks and sends the queue, and resumes with a new
 * session and a fresh timer. Pausing and resuming have no effect until a period has been set.
 */
#include "tovan/shell/CommunicationsTick.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

#include <fmt/format.h>

#include <tuple>

namespace tovan {

void CommunicationsTick::CommunicationsStartTicking(int periodMs)
{
    _periodMs = periodMs;
    // New start data may bring a server time behind that of a resumed snapshot, which went by the device's clock.
    _lastClientStart = _lastSessionEnd = 0;
    StartTimer();
}

void CommunicationsTick::CommunicationsPauseTicking()
{
    if (!_periodMs)
        return;
    _communicationsTickTimer.stop();
    if (const auto koi = _game.GameData().CurrentPondFish())
        koi->StopSession();
    else
        _game.GameData().Sessions().CloseLatestSession();
}

void CommunicationsTick::CommunicationsResumeTicking()
{
    if (!_periodMs)
        return;
    if (const auto koi = _game.GameData().CurrentPondFish(); koi && _game.IsPondCreated())
        koi->StartNewSession();
    StartTimer();
}

bool CommunicationsTick::CommunicationsTickHandler()
{
    const bool inFirstPlayIntro = _game.IsPondCreated() && !_game.Pond().PlayerKoi();
    // The pond exists but the player's koi does not yet. The timer was not stopped, so the next
    // tick simply tries again.
    if (inFirstPlayIntro)
        return true;

    GameDataClass& gameData = _game.GameData();
    // The watch must begin before the pause, since an error in any step from here on may wipe the
    // state. After a wipe the tick ends without resuming, so it neither opens a session on the
    // wiped state nor restarts the timer.
    const WipeWatch intact = gameData.WatchWipes();
    CommunicationsPauseTicking();
    if (!gameData.Sessions().SessionQueue().empty() && CheckSessionOrder())
        _game.ServerPhp().CommunicationsTick(gameData.Sessions().SendAll());
    if (!intact)
        return false;
    CommunicationsResumeTicking();
    return true;
}

void CommunicationsTick::StartTimer()
{
    _communicationsTickTimer.startRepeating(*_periodMs, {*this, [this] { std::ignore = CommunicationsTickHandler(); }});
}

bool CommunicationsTick::CheckSessionOrder()
{
    for (const auto& session : _game.GameData().Sessions().SessionQueue()) {
        const int clientStart = session->SVR_clientStart();
        const int start = session->StartTimeInMilliseconds();
        const int end = session->EndTimeInMilliseconds();
        // Pairs compare the client start first. After a session with start 1000 that ended at 500,
        // (1000, 400) is refused, while (1000, 500) and (2000, 0) pass.
        if (std::pair(clientStart, start) < std::pair(_lastClientStart, _lastSessionEnd) || end < start) {
            GameClass::HandleError(fmt::format(
                "[CommunicationsTickHandler] Session time error.session.SVR_clientStart: {0}, _lastClientStart: {1}, "
                "session.StartTimeInMilliseconds: {2}, _lastSessionEnd: {3}, session.EndTimeInMilliseconds: {4}, "
                "session.StartTimeInMilliseconds: {2}",
                clientStart, _lastClientStart, start, _lastSessionEnd, end));
            return false;
        }
        // Kept from tick to tick, so the next queue is also checked against the last session of
        // this one.
        _lastClientStart = clientStart;
        _lastSessionEnd = end;
    }
    return true;
}

} // namespace tovan
