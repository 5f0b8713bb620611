/*
 * Builds the pond's lasting layers and keeps them under the camera. In each update the camera
 * moves first, then the environment takes its scale and position from it, and the floor and
 * caustics shift to its centre. The screen's size is held here and in the camera, so a resize must
 * change both.
 */
#include "tovan/pond/PondWorld.h"

#include "tovan/pond/FloorTexturedClass.h"
#include "tovan/pond/WaterCausticClass.h"

namespace tovan {

namespace {

constexpr scene::Colour WATER_COLOUR = 0x5897AA;

std::shared_ptr<scene::Sprite> AddLayer(scene::Sprite& parent, std::string name)
{
    auto layer = parent.addChild(scene::make<scene::Sprite>());
    layer->setName(std::move(name));
    return layer;
}

} // namespace

PondWorld::PondWorld(scene::Sprite& screen, core::Size size)
    : camera(size.width, size.height),
      background(screen.addChild(scene::make<scene::Quad>(size.width, size.height, WATER_COLOUR))),
      environment(AddLayer(screen, "Environment")),
      floor(environment->addChild(scene::make<FloorTexturedClass>(size.width, size.height))),
      caustics(environment->addChild(scene::make<WaterCausticClass>(size.width, size.height))),
      water(AddLayer(*environment, "Water")),
      middlePlantHolder(AddLayer(*environment, "middlePlantHolder")),
      topPlantHolder(AddLayer(*environment, "topPlantHolder")),
      _size(size)
{
    environment->setTouchable(false);
    SnapTo({});
}

void PondWorld::Resize(core::Size size)
{
    _size = size;
    camera.ScreenResized(size.width, size.height);
    background->setOwnSize(size);
    floor->Resize(size.width, size.height);
    caustics->ScreenResized(size.width, size.height);
    // The camera's new half extents reach its view only through an update, so one is made here
    // without moving the centre.
    SnapTo(camera.Center());
}

void PondWorld::FrameUpdate(lib::Vector2 target, double seconds)
{
    camera.FrameUpdate(target, seconds);
    const core::Point centre = lib::Vector2::CreatePoint(camera.Center());
    environment->setScale(camera.Zoom());
    // At 800 x 600, zoom 1.5 and centre (100, 40) this gives (250, 240), so the centre lands on
    // 1.5 x 100 + 250 = 400, mid-screen.
    environment->setPosition(core::Point{_size.width, _size.height} * 0.5 - centre * camera.Zoom());
    floor->setPosition(centre);
    caustics->FrameUpdate(centre);
}

void PondWorld::SnapTo(lib::Vector2 target)
{
    // With the centre on the target no gap is left to ease, so a step of 0 seconds just refreshes
    // the view and the layers.
    camera.SetCenter(target);
    FrameUpdate(target, 0);
}

} // namespace tovan
