/*
 * Keeps two upper leaf layers in step with the plant's bottom image while each sways on its own.
 * The layers belong to the pond's holders, so the plant must copy its look to them in every update
 * and dispose of them itself.
 */
#include "tovan/pond/ThreeLayerPlant.h"

#include "platform/core/Random.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

/// To either side of the plant's centre, in world units.
constexpr double SWAY_REACH = 5;
constexpr double MIN_LEG_SECONDS = 2, MAX_LEG_SECONDS = 3;

// Starts and ends a leg at rest: progress 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
double QuadraticInOut(double progress)
{
    return progress < 0.5 ? 2 * progress * progress : 1 - 2 * (1 - progress) * (1 - progress);
}

std::shared_ptr<scene::Image> AddPlantLayer(scene::Sprite& holder, const std::string& texture)
{
    auto layer = holder.addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture(texture)));
    layer->alignPivot();
    // Hidden until the first `FrameUpdate` gives the layer its place; before that it would show at
    // the holder's origin.
    layer->setVisible(false);
    return layer;
}

} // namespace

ThreeLayerPlant::ThreeLayerPlant(const ScreenPondClass& pond, const std::string& rootName)
    : Image(AssetManagerClass::Obj->getTexture(rootName + "_Bottom"))
{
    alignPivot();
    _upper[0].image = AddPlantLayer(pond.TopPlantHolder(), rootName + "_Top");
    _upper[1].image = AddPlantLayer(pond.MiddlePlantHolder(), rootName + "_Middle");
}

void ThreeLayerPlant::FrameUpdate(double seconds)
{
    for (Leaves& leaves : _upper) {
        scene::Image& image = *leaves.image;
        image.setVisible(isVisible());
        // A hidden plant's sway stands still and goes on from the same point later.
        if (!isVisible())
            continue;
        leaves.Sway(seconds);
        image.setPosition(position() + leaves.offset);
        image.setRotation(rotation());
        image.setScale(scaleX(), scaleY());
        image.setAlpha(alpha());
    }
}

void ThreeLayerPlant::Leaves::Sway(double seconds)
{
    elapsed += seconds;
    if (elapsed < duration) {
        offset = from + (to - from) * QuadraticInOut(elapsed / duration);
        return;
    }
    core::Random& random = core::random();
    // The next leg starts from the offset last drawn, not from `to`, so the leaves never jump.
    // With a duration of 0 at first, the very first call already picks a leg.
    from = offset;
    to = {random.between(-SWAY_REACH, SWAY_REACH), random.between(-SWAY_REACH, SWAY_REACH)};
    elapsed = 0;
    duration = random.between(MIN_LEG_SECONDS, MAX_LEG_SECONDS);
}

void ThreeLayerPlant::onDispose()
{
    for (const Leaves& leaves : _upper)
        if (leaves.image)
            leaves.image->dispose();
    Image::onDispose();
}

} // namespace tovan
