#pragma once

#include "platform/scene/Quad.h"
#include "platform/scene/Sprite.h"
#include "tovan/pond/PondViewportClass.h"

namespace tovan {

class FloorTexturedClass;
class WaterCausticClass;

/// The lasting layers of the pond, from the water's colour up to the tops of the plants, and the camera that moves
/// them. A world point p is drawn at zoom x (p - camera centre) + the middle of the screen.
class PondWorld final {
public:
    /// Adds the background and the world to the screen.
    PondWorld(scene::Sprite& screen, core::Size size);

    void Resize(core::Size size);
    /// Eases the camera towards the target, and moves the world and the backdrop with it.
    void FrameUpdate(lib::Vector2 target, double seconds);
    void SnapTo(lib::Vector2 target);

    core::Size Size() const { return _size; }

    PondViewportClass camera;
    /// Takes every touch that the heads-up display does not.
    const std::shared_ptr<scene::Quad> background;
    const std::shared_ptr<scene::Sprite> environment;
    // The environment's own, from the bottom up.
    const std::shared_ptr<FloorTexturedClass> floor;
    const std::shared_ptr<WaterCausticClass> caustics;
    const std::shared_ptr<scene::Sprite> water;
    const std::shared_ptr<scene::Sprite> middlePlantHolder;
    const std::shared_ptr<scene::Sprite> topPlantHolder;

private:
    core::Size _size;
};

} // namespace tovan
