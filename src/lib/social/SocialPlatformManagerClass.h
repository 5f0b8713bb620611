#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"

namespace lib {

/// Makes and owns one social platform of each type and dispatches their events again, so that the game listens here
/// alone. The game controller owns the one manager. Asking of a type without a platform does nothing or gives false.
class SocialPlatformManagerClass final : public core::EventDispatcher {
public:
    using Platform = SocialPlatformInterfaceClass;

    static inline SocialPlatformManagerClass* Obj = nullptr;

    explicit SocialPlatformManagerClass(Platform::Hooks hooks);
    ~SocialPlatformManagerClass() override;

    /// Makes the form of that type that suits the device, unless there is one already.
    void InitialiseSocialPlatform(Platform::Type type, const Platform::LoadingParameters& parameters = {});

    /// Null when there is none.
    Platform* GetSocialPlatform(Platform::Type type) const;
    const std::vector<std::unique_ptr<Platform>>& SocialPlatforms() const { return _platforms; }

    void Connect(Platform::Type type) const;
    void Disconnect(Platform::Type type) const;
    bool IsAuthenticated(Platform::Type type) const;
    bool IsConnected(Platform::Type type) const;

private:
    std::unique_ptr<Platform> Make(Platform::Type type, const Platform::LoadingParameters& parameters) const;
    void Redispatch(const SocialEventClass& event);

    Platform::Hooks _hooks;
    std::vector<std::unique_ptr<Platform>> _platforms;
};

} // namespace lib
