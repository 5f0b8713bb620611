#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"
#include "platform/core/Timer.h"
#include "platform/services/GameServices.h"

namespace lib {

/// The device's game services: achievements and leaderboards, with no friends and no player id. Where the device has
/// none, every operation does nothing.
class GooglePlayGamesClass final : public SocialPlatformInterfaceClass {
public:
    explicit GooglePlayGamesClass(Hooks hooks);

    void Initialise(const LoadingParameters& parameters) override;
    void Connect() override;
    void Disconnect() override;
    bool Authenticated() const override { return _service && _service->isSignedIn(); }

    void ShowPlatformAchievementsUI() override;
    void UnlockAchievement(const std::string& id) override;
    void UpdateAchievementProgress(const std::string& id, double progress) override;
    void ShowPlatformLeaderboardsUI(const std::string& id) override;
    void UpdateLeaderboardScore(const std::string& id, double score) override;

private:
    void CheckStillSignedIn();

    std::shared_ptr<services::GameServices> _service;
    core::Timer _signInCheck;
};

} // namespace lib
