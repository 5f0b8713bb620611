#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace tovan {

class DataFiles;
class GameDataClass;
struct Achievement;

/// All that the model needs of the program around it. The game controller implements it, and so does the server for
/// each account it works on. It outlives the game state and every record made with it.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    virtual GameDataClass& GameData() = 0;
    virtual const DataFiles& Data() const = 0;

    /// Server Unix seconds at the moment the start data were processed, and the time since that moment.
    virtual int ServerTimeAtGameStart() const = 0;
    virtual int ElapsedTimeInMillisecondsSinceGameStart() const = 0;
    int ServerTimeNow() const { return ServerTimeAt(ElapsedTimeInMillisecondsSinceGameStart()); }
    int ServerTimeAt(int millisecondsSinceGameStart) const;
    /// Unix seconds by the device's own clock.
    virtual int DeviceTimeNow() const = 0;

    /// An error that is not silent may wipe the game state before this returns.
    virtual void HandleError(const std::string& message, bool silent = false) = 0;

    // What follows matters only where somebody is playing.

    /// A one-shot timer; starting it replaces what it was waiting for.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the game's host keeps the callback
    virtual void StartEggTimer(double /*delayMs*/, core::Callback<> /*callback*/) {}
    virtual void StopEggTimer() {}
    /// Called by every load of start data.
    virtual void CommunicationsStartTicking(int /*periodMs*/) {}
    virtual void AnalyticsTrackFTUE(std::string_view /*milestone*/) {}
    virtual void UpdatePreyHint(int /*preyType*/, int /*accumulated*/, int /*rowIndex*/, bool /*first*/) {}
    virtual void AnnounceAchievement(int /*index*/, const Achievement&) {}

    // Social platforms go by their types (see UserProfileClass.h). Scores and awards go only to a connected one.

    virtual bool IsSocialPlatformConnected(int /*platform*/) const { return false; }
    /// The platform's record of one of the player's friends; null when it has none.
    virtual core::Value FriendSocialData(int /*platform*/, std::string_view /*platformId*/) const { return {}; }
    virtual void UnlockAchievement(int /*platform*/, const std::string& /*id*/) {}
    virtual void UpdateAchievementProgress(int /*platform*/, const std::string& /*id*/, double /*progress*/) {}
    virtual void SubmitLeaderboardScore(int /*platform*/, const std::string& /*id*/, int /*score*/) {}
};

} // namespace tovan
