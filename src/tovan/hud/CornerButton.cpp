/*
 * Builds a button from one picture at two sizes and makes it bounce by tweening its scale. Both
 * pulse methods steer the same tween, while `_endless` remembers whether the latest pulsing was
 * asked to go on for ever.
 */
#include "tovan/hud/CornerButton.h"

namespace tovan {

namespace {

constexpr double ALPHA = 0.5;
constexpr double PRESSED_SCALE = 0.9;
constexpr double PULSE_SCALE = 1.25;
constexpr double PULSE_SECONDS = 0.5;

ui::View MakeFace(art::Picture picture, double size)
{
    const auto image = picture.Image();
    image->setSize(size, size);
    return image;
}

} // namespace

CornerButton::CornerButton(art::Picture picture, std::string name)
{
    excludeFromTheme();
    setName(std::move(name));
    setIcons({.up = MakeFace(picture, SIZE), .down = MakeFace(picture, SIZE * PRESSED_SCALE)});
    setSize(SIZE, SIZE);
    setPivot(SIZE / 2, SIZE / 2);
    setAlpha(ALPHA);
    setDisabledAlpha(1);
}

void CornerButton::Pulse(int count, double pauseSeconds)
{
    _pulse.cancel();
    _endless = count == scene::Tween::FOREVER;
    // The jump to 1.25 comes first, so that the tween has something to bounce back from.
    setScale(PULSE_SCALE);
    _pulse = scene::tween(*this, PULSE_SECONDS).scale(1).ease(core::Easing::EaseOutBounce).repeat(count, pauseSeconds);
}

void CornerButton::StopPulsing()
{
    _endless = false;
    // Between bounces it can stop at once. During one, cancelling would leave the button too
    // large.
    if (_pulse.isWaiting())
        _pulse.cancel();
    else
        _pulse.repeat(1);
}

} // namespace tovan
