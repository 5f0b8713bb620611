/*
 * Ties a particle system in the world to a koi's movement. The constructor adds it hidden, each
 * Follow moves the emitter behind the koi, and the destructor removes it.
 */
#include "tovan/koi/BoostTrail.h"

#include "platform/scene/ParticleSystem.h"
#include "tovan/koi/MovingObject.h"
#include "tovan/shell/AssetManagerClass.h"

#include <stdexcept>

namespace tovan {

namespace {

constexpr double DISTANCE_BEHIND = 50;

} // namespace

BoostTrail::BoostTrail(const std::string& name, scene::Sprite& world, const MovingObject& koi)
{
    const auto config = AssetManagerClass::Obj->getXML(name + "Config");
    if (!config)
        throw std::runtime_error("The particles " + name + " are not loaded");

    // Taking the koi's own index pushes the koi one place up, so the particles are drawn beneath
    // it. If the koi is not a direct child, they go on top.
    const int index = world.childIndex(koi);
    _particles = world.addChildAt(scene::make<scene::ParticleSystem>(*config, AssetManagerClass::Obj->getTexture(name)),
                                  index < 0 ? world.childCount() : index);
    _particles->setVisible(false);
    _particles->start();
}

BoostTrail::~BoostTrail()
{
    // The reference does not own the particles, which may already be gone.
    if (const auto particles = _particles.lock())
        particles->dispose();
}

void BoostTrail::Follow(const MovingObject& koi)
{
    const lib::Vector2 behind = lib::Vector2::FromPolar(DISTANCE_BEHIND, koi.SteerAngle());
    // At a steer angle of 0 the emitter sits 50 to the left of the koi's origin.
    _particles->setEmitter(koi.transformTo(_particles->parent()).apply({}) - lib::Vector2::CreatePoint(behind));
    _particles->setParticleRotation(koi.SteerAngle(), koi.SteerAngle());
    _particles->setVisible(true);
}

} // namespace tovan
