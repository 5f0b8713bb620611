/*
 * Plays a looping sequence of textures as an additive image that takes no touches. A running step
 * count picks the frame, and each render works out the texture coordinates from the current scale,
 * so stretching the image adds tiles and does not enlarge them.
 */
#include "tovan/ui/BackgroundCausticsImageClass.h"

#include "platform/scene/Tween.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

constexpr std::size_t STEPS_PER_FRAME = 5;
constexpr double ALPHA = 0.7;
constexpr double BACKGROUND_CAUSTIC_SCALE = 4;
/// Dims the light, so that white lettering stands out against it.
constexpr scene::Colour BACKGROUND_CAUSTIC_TINT = 0x6A8088;

} // namespace

BackgroundCausticsImageClass::BackgroundCausticsImageClass()
    : _frames(AssetManagerClass::Obj->getTextures("CausticsRender_"))
{
    for (const scene::TexturePtr& frame : _frames)
        frame->setRepeats(true);
    // Throws when the list is empty, which also keeps the modulo in Step from dividing by zero.
    setTexture(_frames.at(0));
    setAlpha(ALPHA);
    setBlendMode(scene::BlendMode::Add);
    setTouchable(false);
}

void BackgroundCausticsImageClass::StartAnimation()
{
    scene::animate(*this, &BackgroundCausticsImageClass::Step);
}

void BackgroundCausticsImageClass::StopAnimation()
{
    scene::stopAnimating(*this);
}

void BackgroundCausticsImageClass::Step()
{
    // With five steps to a frame, steps 1 to 4 still show frame 0 and step 5 moves to frame 1; the
    // modulo wraps round after the last.
    setTexture(_frames[++_steps / STEPS_PER_FRAME % _frames.size()]);
}

void BackgroundCausticsImageClass::render(scene::Painter& painter)
{
    // At scale 8 and caustic scale 4 the coordinates run to 2, so the texture shows twice along
    // that axis. This needs the repeat flag set in the constructor.
    setTextureCoordinates({0, 0, scaleX() / _causticScale, scaleY() / _causticScale});
    Image::render(painter);
}

std::shared_ptr<scene::Image> MakeBlueBackground()
{
    return scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("colouredBackground_blue"));
}

std::shared_ptr<BackgroundCausticsImageClass> MakeBackgroundCaustics()
{
    auto caustics = scene::make<BackgroundCausticsImageClass>();
    caustics->SetCausticScale(BACKGROUND_CAUSTIC_SCALE);
    caustics->setColour(BACKGROUND_CAUSTIC_TINT);
    return caustics;
}

} // namespace tovan
