#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"

#include <optional>

namespace tovan {

/// Opens the game services' own screens, signing the player in first when need be. The controller owns the one
/// instance.
class GameSocialClass final : public core::Object {
public:
    using Platform = lib::SocialPlatformInterfaceClass;

    static inline core::Ref<GameSocialClass> Obj;

    GameSocialClass() { Obj = this; }
    /// Call it after the controller has begun to listen to the platforms, so that awards and score are in step before
    /// a screen opens.
    void Initialise();

    /// Null when there is none.
    static Platform* GameServicesSocialPlatform();
    static void ShowGameServiceAchievementsUI() { Obj->Request(Screen::Achievements); }
    static void ShowGameServiceDefaultLeaderboardsUI() { Obj->Request(Screen::Leaderboard); }
    /// Nothing opens unless the data know the leaderboard on that platform.
    static void ShowGameSocialPlatformLeaderboard(Platform& platform, std::string_view leaderboardName);

private:
    enum class Screen { Achievements, Leaderboard };

    void Request(Screen screen);
    static void Show(Platform& platform, Screen screen);
    void OnConnected(const lib::SocialEventClass& event);
    void OnNotConnected(const lib::SocialEventClass& event);

    /// What opens at the next sign-in.
    std::optional<Screen> _pending;
};

} // namespace tovan
