#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"

namespace lib {

/// The game services of iOS. This build has no native side for them, so the platform never connects.
class GameCenterClass final : public SocialPlatformInterfaceClass {
public:
    explicit GameCenterClass(Hooks hooks)
        : SocialPlatformInterfaceClass(GAME_CENTER, "Game Center", "g", std::move(hooks))
    {
    }

    void Initialise(const LoadingParameters&) override { Log("GameCenterClass::Initialise()"); }
};

} // namespace lib
