#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"

namespace lib {

/// Takes the social network's place in a debug build that has no app id, with a canned player and friends. It answers
/// inside each call.
class TestSocialPlatformClass final : public SocialPlatformInterfaceClass {
public:
    explicit TestSocialPlatformClass(Hooks hooks);

    void Initialise(const LoadingParameters& parameters) override;
    bool Authenticated() const override { return true; }
    void GetFriendProfiles() override;
};

} // namespace lib
