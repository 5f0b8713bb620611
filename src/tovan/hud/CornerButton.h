#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"
#include "tovan/ui/Art.h"

namespace tovan {

/// One of the two round, half transparent buttons in the pond's bottom corners. Its position is its centre, and it
/// bounces to draw the eye.
class CornerButton final : public ui::Button {
public:
    static constexpr double SIZE = 66;
    /// From the screen's edges.
    static constexpr double MARGIN = 12;
    static constexpr double SECONDS_BETWEEN_REMINDERS = 2;

    CornerButton(art::Picture picture, std::string name);

    /// Replaces any pulsing under way. The count may be `scene::Tween::FOREVER`.
    void Pulse(int count, double pauseSeconds);
    /// A bounce that has begun plays to its end.
    void StopPulsing();
    bool PulsesWithoutEnd() const { return _endless; }

    bool scalesForEffect() const override { return true; }

private:
    scene::Tween _pulse;
    bool _endless = false;
};

} // namespace tovan
