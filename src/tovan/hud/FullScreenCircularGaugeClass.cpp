/*
 * Fades a ring in and out and shows a value as its filled part. `Show` asks for the pictures and
 * starts the frame callback, `Hide` merely turns the fade round, and `Fade` does the work frame by
 * frame. The value and the fade do not wait for the pictures: `AddRing` applies the current state
 * when both have come.
 */
#include "tovan/hud/FullScreenCircularGaugeClass.h"

#include "lib/platforms/CatchErrors.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/CircularGauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovan {

namespace {

constexpr double FILL_RADIUS = 256;
/// Of the canvas's width.
constexpr double WIDEST = 0.95;
/// Alpha a second.
constexpr double FADE_RATE = 0.5;
constexpr double SWELL = 0.05;
constexpr const char* RING_BACK = "ringGaugeBack";
constexpr const char* RING_FORE = "ringGaugeFore";

} // namespace

FullScreenCircularGaugeClass::FullScreenCircularGaugeClass()
{
    HideImmediately();
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &FullScreenCircularGaugeClass::UpdateScale);
}

void FullScreenCircularGaugeClass::Show()
{
    LoadRing();
    _fadeRate = FADE_RATE;
    // The callback stays registered after a fade ends, so a second `Show` must not add it again,
    // or the fade would run at double speed.
    if (!scene::Stage::current().animator().isAnimating(*this))
        scene::animate(*this, &FullScreenCircularGaugeClass::advanceTime);
}

void FullScreenCircularGaugeClass::Hide()
{
    _fadeRate = -FADE_RATE;
}

void FullScreenCircularGaugeClass::HideImmediately()
{
    _fadeRate = 0;
    _elapsed = 0;
    setAlpha(0);
    setVisible(false);
}

double FullScreenCircularGaugeClass::Value() const
{
    return _value;
}

void FullScreenCircularGaugeClass::SetValue(double value)
{
    // Written so that NaN, like a negative value, becomes 0.
    _value = value > 0 ? std::min(value, 1.0) : 0;
    if (_fill)
        _fill->FrameUpdate(_value);
}

void FullScreenCircularGaugeClass::LoadRing()
{
    // Without an asset manager nothing is marked as asked, so a later `Show` tries again.
    if (_back || _asked || !AssetManagerClass::Obj)
        return;
    // The ring's pictures are 8 MB at double size, and many visits to the pond never show it. It fades in from
    // nothing, so the frame or two that they take to arrive is not seen. The store keeps them once they have come.
    _asked = true;
    AssetManagerClass::Obj->listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this,
                                   &FullScreenCircularGaugeClass::AddRing);
    for (const char* name : {RING_BACK, RING_FORE})
        AssetManagerClass::Obj->getOnDemandTexture(name);
}

void FullScreenCircularGaugeClass::AddRing()
{
    const scene::TexturePtr back = AssetManagerClass::Obj->getTexture(RING_BACK);
    const scene::TexturePtr fore = AssetManagerClass::Obj->getTexture(RING_FORE);
    // Runs for each texture that loads on demand. The first of the two finds its partner missing
    // and returns; the second builds the ring.
    if (_back || !back || !fore)
        return;
    AssetManagerClass::Obj->unlisten(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, *this);
    _back = addChild(scene::make<scene::Image>(back));
    _back->setPivot(_back->width() / 2 + 2, _back->height() / 2 + 1);
    _fill = addChild(scene::make<CircularGauge>(FILL_RADIUS, fore));
    _fill->FrameUpdate(_value);
    UpdateScale();
}

void FullScreenCircularGaugeClass::advanceTime(double seconds)
{
    lib::CatchErrors("FullScreenCircularGaugeClass::advanceTime", GameClass::HandleError, [&] { Fade(seconds); });
}

void FullScreenCircularGaugeClass::Fade(double seconds)
{
    // At full alpha or once hidden nothing moves, and the swell stops where it is.
    const bool fading = _fadeRate > 0 ? alpha() < 1 : _fadeRate < 0 && isVisible();
    if (!fading)
        return;
    _elapsed += seconds;
    setAlpha(alpha() + _fadeRate * seconds);
    setVisible(true);
    // This also resets the rate and the elapsed time, so the next swell starts from its middle.
    if (_fadeRate < 0 && alpha() <= 0)
        HideImmediately();
    UpdateScale();
}

void FullScreenCircularGaugeClass::UpdateScale()
{
    if (!_back)
        return;
    const double normal = std::min(1.0, WIDEST * scene::Stage::current().stageWidth() / _back->width());
    // On a stage 400 wide, a ring 512 wide gets 0.95 * 400 / 512 = 0.74. The swell repeats every 2
    // seconds of fading and is largest after 0.5, here 0.79.
    setScale(normal + SWELL * std::sin(std::numbers::pi * _elapsed));
}

} // namespace tovan
