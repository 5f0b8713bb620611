/*
 * Records awards as bits, pays and announces new ones, and passes awards and leaderboard scores on
 * to the platforms. A send needs both an id for the platform and a connection to it. The
 * synchronising calls send the present state again, for a platform that may have missed earlier
 * sends.
 */
#include "tovan/model/Awards.h"

#include "tovan/model/GameDataClass.h"

namespace tovan {

namespace {

bool HasBit(int mask, int index)
{
    // The range is tested first, because shifting an int by a negative count or by 32 or more is
    // undefined.
    return index >= 0 && index < 32 && (mask >> index & 1) != 0;
}

/// Empty on a platform that has no such ids.
std::string IdOn(int platform, const PlatformIds& ids)
{
    if (platform == social_platform::GAME_CENTER)
        return ids.gameCenterID;
    return platform == social_platform::GAME_SERVICES ? ids.googlePlayGamesID : "";
}

} // namespace

int Awards::GetAchievementProgress(int index) const
{
    return HasBit(_achievements, index);
}

void Awards::AddNewlyUnlockedAchievements(int bits)
{
    // Both masks are complete before anything is paid, so they hold all the new bits even if the
    // loop below ends early.
    _achievements |= bits;
    _achievementsRecentlyUnlocked |= bits;

    GameDataClass& gameData = _host.GameData();
    // Taken before the first payment and asked again before each award: once it no longer holds,
    // the remaining awards are neither paid nor announced.
    const WipeWatch intact = gameData.WatchWipes();
    const auto& achievements = _host.Data().GameServicesData().achievements;
    for (int index = 0; index < std::ssize(achievements) && intact; ++index) {
        if (!HasBit(bits, index))
            continue;
        gameData.GiveRewards(achievements[index].rewards);
        _host.AnnounceAchievement(index, achievements[index]);
        UpdateAchievementToSocialPlatform(achievements[index], 1, social_platform::GAME_SERVICES);
    }
}

void Awards::UpdateAchievementToSocialPlatform(const Achievement& achievement, double progress, int platform)
{
    const std::string id = IdOn(platform, achievement.ids);
    if (id.empty() || !_host.IsSocialPlatformConnected(platform))
        return;
    // The comparison is exact, so 0.99 is still reported as progress and only 1 unlocks.
    if (progress == 1)
        _host.UnlockAchievement(platform, id);
    else
        _host.UpdateAchievementProgress(platform, id, progress);
}

void Awards::SynchroniseAchievementsToSocialPlatform(int platform)
{
    for (int index = 0; const Achievement& achievement : _host.Data().GameServicesData().achievements)
        if (HasBit(_achievements, index++))
            UpdateAchievementToSocialPlatform(achievement, 1, platform);
}

const PlatformIds* Awards::GetGameServicesLeaderboardData(std::string_view name) const
{
    const auto& leaderboards = _host.Data().GameServicesData().leaderboards;
    const auto leaderboard = leaderboards.find(name);
    // The pointer leads into the catalogue's map, so it is good only while that entry exists.
    return leaderboard == leaderboards.end() ? nullptr : &leaderboard->second;
}

void Awards::UpdateLeaderboardScore(std::string_view name, int score, int platform)
{
    if (_host.IsSocialPlatformConnected(platform))
        UpdateLeaderboardScoreToSocialPlatform(name, score, platform);
}

void Awards::UpdateLeaderboardScoreToSocialPlatform(std::string_view name, int score, int platform)
{
    // A name without a leaderboard, or without an id on this platform, submits nothing.
    if (const PlatformIds* ids = GetGameServicesLeaderboardData(name))
        if (const std::string id = IdOn(platform, *ids); !id.empty())
            _host.SubmitLeaderboardScore(platform, id, score);
}

void Awards::SynchroniseLeaderboardsToSocialPlatform(int platform)
{
    UpdateLeaderboardScore(LEADERBOARD_DRAGON_POINTS, _host.GameData().DragonPoints(), platform);
}

} // namespace tovan
