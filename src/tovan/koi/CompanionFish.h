#pragma once

#include "tovan/koi/FishClass.h"

#include <variant>

namespace tovan {

/// The base of the koi that find their own way through the pond: twice a second they look out for stinging plants and
/// the rim, and otherwise follow a target of their own. They are drawn only while the camera can see them.
class CompanionFish : public FishClass {
public:
    enum Behaviour { eIDLE, eFLEE, eAPPROACH, eFLEE_STRAIGHT };

    /// Milliseconds.
    static constexpr int OBSTACLE_CHECK_INTERVAL = 500;

    Behaviour State() const { return _state; }
    /// A fleeing koi makes for a random far point; an approaching one follows the given koi.
    void ChangeState(Behaviour state, const FishClass* leader = nullptr);

    /// A target given by the caller goes before its own.
    void RemoteFrameUpdate(double seconds, int tick, Target target = {}, bool forceFlow = false,
                           std::optional<double> speed = {}) override;
    void FrameRender() override;

protected:
    /// It is named by the prefix and a random number.
    CompanionFish(KoiPond& pond, std::string_view namePrefix);

private:
    void CheckObstacles();
    void HeadOff(double heading);
    Target OwnTarget() const;

    Behaviour _state = eIDLE;
    std::variant<core::Ref<const FishClass>, lib::Vector2> _target;
    int _lastObstacleCheck = -1;
};

} // namespace tovan
