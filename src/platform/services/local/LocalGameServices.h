#pragma once

#include "platform/core/Value.h"
#include "platform/services/GameServices.h"

namespace services {

/// Game services on this computer. The sign-in, the unlocked achievements and the best scores are kept in the home
/// folder and shown in plain overlays; requests are noted in the outbox "gameServices".
class LocalGameServices final : public GameServices {
public:
    LocalGameServices();

    bool isSignedIn() const override { return _state["signedIn"].toBool(); }
    void signIn() override;
    void signOut() override;
    std::string playerName() const override;
    std::string playerIconUrl() const override { return {}; }

    void showAchievements() override;
    void unlockAchievement(const std::string& id) override;
    void incrementAchievement(const std::string& id, int steps) override;
    void showLeaderboard(const std::string& id) override;
    void submitScore(const std::string& leaderboardId, double score) override;

private:
    void ask();
    void setSignedIn(bool signedIn);
    /// Raises the number kept for an id, while somebody is signed in.
    void raise(std::string_view table, const std::string& id, double number);
    void later(std::function<void()> step);

    core::Value _state;
};

} // namespace services
