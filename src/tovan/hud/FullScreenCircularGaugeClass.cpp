#include "tovan/hud/FullScreenCircularGaugeClass.h"

#include "lib/platforms/CatchErrors.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/CircularGauge.h"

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

} // namespace

FullScreenCircularGaugeClass::FullScreenCircularGaugeClass()
    : _back(addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("ringGaugeBack")))),
      _fill(addChild(scene::make<CircularGauge>(FILL_RADIUS, AssetManagerClass::Obj->getTexture("ringGaugeFore"))))
{
    _back->setPivot(_back->width() / 2 + 2, _back->height() / 2 + 1);
    HideImmediately();
    UpdateScale();
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &FullScreenCircularGaugeClass::UpdateScale);
}

void FullScreenCircularGaugeClass::Show()
{
    _fadeRate = FADE_RATE;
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
    return _fill->Value();
}

void FullScreenCircularGaugeClass::SetValue(double value)
{
    _fill->FrameUpdate(value);
}

void FullScreenCircularGaugeClass::advanceTime(double seconds)
{
    lib::CatchErrors("FullScreenCircularGaugeClass::advanceTime", GameClass::HandleError, [&] { Fade(seconds); });
}

void FullScreenCircularGaugeClass::Fade(double seconds)
{
    const bool fading = _fadeRate > 0 ? alpha() < 1 : _fadeRate < 0 && isVisible();
    if (!fading)
        return;
    _elapsed += seconds;
    setAlpha(alpha() + _fadeRate * seconds);
    setVisible(true);
    if (_fadeRate < 0 && alpha() <= 0)
        HideImmediately();
    UpdateScale();
}

void FullScreenCircularGaugeClass::UpdateScale()
{
    const double normal = std::min(1.0, WIDEST * scene::Stage::current().stageWidth() / _back->width());
    setScale(normal + SWELL * std::sin(std::numbers::pi * _elapsed));
}

} // namespace tovan
