/*
 * Implements the model's ModelHost interface on top of the game and the communications tick. Both
 * are held by reference and only the egg timer is the host's own, so the host must not outlive the
 * other two.
 */
#pragma once

#include "platform/core/Timer.h"
#include "tovan/model/ModelHost.h"

namespace tovan {

// Declared only, as the header holds mere references; the calls into them are in the source file,
// which needs the full types.
class CommunicationsTick;
class GameClass;

/// The model's way to the running game: its clocks, its data files, its error handler and the pond. The controller owns
/// it.
class GameModelHost final : public ModelHost {
public:
    GameModelHost(GameClass& game, CommunicationsTick& tick) : _game(game), _tick(tick) {}

    GameDataClass& GameData() override;
    const DataFiles& Data() const override;
    int ServerTimeAtGameStart() const override;
    int ElapsedTimeInMillisecondsSinceGameStart() const override;
    int DeviceTimeNow() const override;
    void HandleError(const std::string& message, bool silent) override;

    void StartEggTimer(double delayMs, core::Callback<> callback) override;
    void StopEggTimer() override { _eggTimer.stop(); }
    void CommunicationsStartTicking(int periodMs) override;
    void AnalyticsTrackFTUE(std::string_view milestone) override;
    void UpdatePreyHint(int preyType, int accumulated, int rowIndex, bool first) override;
    void AnnounceAchievement(int index, const Achievement& achievement) override;

    bool IsSocialPlatformConnected(int platform) const override;
    core::Value FriendSocialData(int platform, std::string_view platformId) const override;
    void UnlockAchievement(int platform, const std::string& id) override;
    void UpdateAchievementProgress(int platform, const std::string& id, double progress) override;
    void SubmitLeaderboardScore(int platform, const std::string& id, int score) override;

private:
    GameClass& _game;
    CommunicationsTick& _tick;
    // StopEggTimer stops what StartEggTimer has started, as both work on this one timer.
    core::Timer _eggTimer;
};

} // namespace tovan
