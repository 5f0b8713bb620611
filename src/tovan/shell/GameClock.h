#pragma once

namespace tovan {

/// The controller's clocks: the time of play, which stands still while the game is paused or in the background, and the
/// server's time, which runs on from the last start data. It begins paused.
class GameClock final {
public:
    GameClock();

    int GetCurrentTime() const;
    bool Paused() const { return _paused; }
    bool Deactivated() const { return _deactivated; }
    // These two say whether that was a change.
    bool SetPaused(bool paused) { return Change(_paused, paused); }
    bool SetDeactivated(bool deactivated) { return Change(_deactivated, deactivated); }

    /// Start data have arrived with the server's time.
    void Synchronise(int serverTime);
    /// Start data have arrived without it: it follows from the device's clock and the difference last seen, but comes
    /// after the time that the last run reached, so that a device's clock set back since opens no session before those
    /// already played.
    void Resume();
    /// The server's time when the last run saved its state; 0 when that is not known.
    void SetLastRunReached(int serverTime) { _lastRunReached = serverTime; }
    int ServerTimeAtGameStart() const { return _serverTimeAtGameStart; }
    int ElapsedTimeInMillisecondsSinceGameStart() const;

    /// Unix seconds.
    static int DeviceTimeNow();
    /// The device's clock less the server's, in seconds.
    int ClientServerTimeDifference() const { return _clientServerTimeDifference; }
    void SetClientServerTimeDifference(int seconds) { _clientServerTimeDifference = seconds; }

private:
    double PlayedMs() const;
    bool Change(bool& hold, bool value);

    bool _paused = true;
    bool _deactivated = false;
    double _playedMsAtLastChange = 0;
    double _lastChangeMs = 0;

    double _clientTimeInMillisecondsAtGameStart;
    int _serverTimeAtGameStart = 0;
    int _clientServerTimeDifference = 0;
    int _lastRunReached = 0;
};

} // namespace tovan
