#pragma once

#include "tovan/model/ModelHost.h"
#include "tovan/model/UserProfileClass.h"
#include "tovan/model/tuning/GameServicesCatalogue.h"

namespace tovan {

/// The awards that the player has won, and their mirror on a game-services platform together with the leaderboard. The
/// game state owns it. Platforms are given by their types; one that is not connected receives nothing.
class Awards final {
public:
    static constexpr std::string_view LEADERBOARD_DRAGON_POINTS = "dragonPoints";

    explicit Awards(ModelHost& host) : _host(host) {}

    /// Bit i stands for award i.
    int Unlocked() const { return _achievements; }
    void SetUnlocked(int mask) { _achievements = mask; }
    /// 1 when the award is won, else 0.
    int GetAchievementProgress(int index) const;
    /// Pays and announces each award, whether or not it was won before. Bits that name no award are only kept.
    void AddNewlyUnlockedAchievements(int bits);
    int GetAchievementsRecentlyUnlocked() const { return _achievementsRecentlyUnlocked; }
    void ResetAchievementsRecentlyUnlocked() { _achievementsRecentlyUnlocked = 0; }

    /// Progress 1 unlocks.
    void UpdateAchievementToSocialPlatform(const Achievement& achievement, double progress, int platform);
    void SynchroniseAchievementsToSocialPlatform(int platform);

    /// Null when there is no such leaderboard.
    const PlatformIds* GetGameServicesLeaderboardData(std::string_view name) const;
    void UpdateLeaderboardScore(std::string_view name, int score, int platform = social_platform::GAME_SERVICES);
    void SynchroniseLeaderboardsToSocialPlatform(int platform);

private:
    void UpdateLeaderboardScoreToSocialPlatform(std::string_view name, int score, int platform);

    ModelHost& _host;
    int _achievements = 0;
    int _achievementsRecentlyUnlocked = 0;
};

} // namespace tovan
