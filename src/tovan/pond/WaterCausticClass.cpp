/*
 * Lays a faint, additive animation of light over the screen. The constructor loads the frames and
 * calls ScreenResized, which sets the texture span for the screen size; FrameUpdate then shifts
 * that span with the camera and picks the frame.
 */
#include "tovan/pond/WaterCausticClass.h"

#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

constexpr double DEFAULT_WIDTH = AppClass::InternalWidth;
constexpr double DEFAULT_HEIGHT = AppClass::InternalHeight;
/// World units to one repeat of the texture.
constexpr double REPEAT = std::max(DEFAULT_WIDTH, DEFAULT_HEIGHT);
constexpr std::size_t PASSES_PER_FRAME = 4;

} // namespace

WaterCausticClass::WaterCausticClass(double width, double height)
    : _frames(AssetManagerClass::Obj->getTextures("CausticsRender_"))
{
    // The camera's offset takes the coordinates outside 0 to 1, so the frames must tile.
    for (const auto& frame : _frames)
        frame->setRepeats(true);
    setName("WaterCaustic");
    setTexture(_frames.at(0));
    alignPivot();
    setAlpha(0.4);
    setBlendMode(scene::BlendMode::Add);
    ScreenResized(width, height);
}

void WaterCausticClass::ScreenResized(double width, double height)
{
    setSize(width, height);
    _span = core::Rect{0, 0, DEFAULT_WIDTH / REPEAT, DEFAULT_HEIGHT / REPEAT}.inflated(
        (width - DEFAULT_WIDTH) / 2 / DEFAULT_WIDTH, (height - DEFAULT_HEIGHT) / 2 / DEFAULT_HEIGHT);
}

void WaterCausticClass::FrameUpdate(core::Point cameraCentre)
{
    setPosition(cameraCentre);
    setTextureCoordinates(
        {_span.x + cameraCentre.x / REPEAT, _span.y + cameraCentre.y / REPEAT, _span.width, _span.height});
    // Integer division holds a frame for four passes: pass 7 gives 1 and pass 8 gives 2, before
    // the modulo wraps it.
    setTexture(_frames[++_passes / PASSES_PER_FRAME % _frames.size()]);
}

} // namespace tovan
