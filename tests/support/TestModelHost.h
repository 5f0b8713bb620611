/*
 * Stands in for the running game beneath a GameDataClass, so that a test can drive the model
 * alone. The model calls back into the host for data, time and timers; the test sets the answers
 * through public fields and reads what was reported from the same place. Nothing runs by itself:
 * time moves when elapsedMs is changed, and the egg timer fires when the test calls eggTimer.
 */
#pragma once

#include "support/ShippedData.h"
#include "tovan/model/GameDataClass.h"

namespace support {

/// A game state with the shipped data and a clock that the test moves. Like the game, it wipes the state on an error
/// that is not silent. It notes all that it is told.
class TestModelHost : public tovan::ModelHost {
public:
    tovan::GameDataClass& GameData() override { return game; }
    const tovan::DataFiles& Data() const override { return data; }
    int ServerTimeAtGameStart() const override { return serverStart; }
    int ElapsedTimeInMillisecondsSinceGameStart() const override { return elapsedMs; }
    int DeviceTimeNow() const override { return ServerTimeNow(); }
    void HandleError(const std::string& message, bool silent) override
    {
        (silent ? silentErrors : errors).push_back(message);
        // The message lies in the host, outside the state, so it outlasts the wipe.
        if (!silent)
            game.ClearAllData();
    }

    void StartEggTimer(double delayMs, core::Callback<> callback) override
    {
        eggTimerMs = delayMs;
        // One slot: a second start replaces the first callback.
        eggTimer = callback;
    }
    void StopEggTimer() override { eggTimer = nullptr; }
    void CommunicationsStartTicking(int periodMs) override { tickPeriodMs = periodMs; }
    void AnalyticsTrackFTUE(std::string_view milestone) override { told.emplace_back(milestone); }
    void AnnounceAchievement(int, const tovan::Achievement& award) override { told.push_back(award.displayName); }
    void UpdatePreyHint(int prey, int accumulated, int, bool) override
    {
        // Prey 2 with 15 accumulated is noted as "prey 2: 15", in call order among the other
        // notes.
        told.push_back("prey " + std::to_string(prey) + ": " + std::to_string(accumulated));
    }

    bool IsSocialPlatformConnected(int platform) const override { return platform == connectedPlatform; }
    core::Value FriendSocialData(int, std::string_view id) const override { return socialFriends[id]; }
    void UnlockAchievement(int, const std::string& id) override { told.push_back(id); }
    void SubmitLeaderboardScore(int, const std::string& id, int score) override
    {
        told.push_back(id + "=" + std::to_string(score));
    }

    // A copy, so changes made by one test don't reach the shared data.
    tovan::DataFiles data = shippedData();
    // Members are built in declaration order: data is ready when this constructor runs, the clock
    // fields below are not.
    tovan::GameDataClass game{*this};
    int serverStart = 1'500'000'000;
    int elapsedMs = 0;
    int connectedPlatform = tovan::social_platform::NONE;
    core::Value socialFriends;

    std::vector<std::string> errors;
    std::vector<std::string> silentErrors;
    std::vector<std::string> told;
    core::Callback<> eggTimer;
    double eggTimerMs = 0;
    int tickPeriodMs = 0;
};

} // namespace support
