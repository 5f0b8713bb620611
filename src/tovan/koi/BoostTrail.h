#pragma once

#include "platform/scene/Sprite.h"

namespace scene {
class ParticleSystem;
}

namespace tovan {

class MovingObject;

/// The particles that a boosted koi leaves in the world beneath it. The koi owns the trail, and they go with it.
class BoostTrail final {
public:
    /// The name is that of the particles' texture, and with "Config" that of their configuration.
    BoostTrail(const std::string& name, scene::Sprite& world, const MovingObject& koi);
    BoostTrail(const BoostTrail&) = delete;
    BoostTrail& operator=(const BoostTrail&) = delete;
    ~BoostTrail();

    void Follow(const MovingObject& koi);

private:
    core::Ref<scene::ParticleSystem> _particles;
};

} // namespace tovan
