#pragma once

#include "platform/core/EventDispatcher.h"

namespace services {

/// The device's account for achievements and leaderboards. Its events arrive in later frames.
class GameServices : public core::EventDispatcher {
public:
    static constexpr std::string_view SIGNED_IN = "signedIn";
    /// The data is a `std::string` with the reason.
    static constexpr std::string_view SIGN_IN_FAILED = "signInFailed";
    static constexpr std::string_view SIGNED_OUT = "signedOut";

    /// A sign-in is kept from run to run, and can end outside the app without an event.
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual std::string playerName() const = 0;
    virtual std::string playerIconUrl() const = 0;

    virtual void showAchievements() = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, int steps) = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
};

} // namespace services
