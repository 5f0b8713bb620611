#pragma once

#include "platform/ui/Label.h"
#include "tovan/ui/CircularGauge.h"

namespace scene {
class Image;
}

namespace tovan {

/// What the level gauge and the labelled gauge share: a ring that fills, and lettering inside it. The control is as
/// large as the ring and has its pivot at the centre.
class RingGauge : public ui::Control {
protected:
    static constexpr scene::Colour TITLE_COLOUR = 0xA8CBDA;

    explicit RingGauge(double scale);

    // Lengths here are those of the pond header's gauge, and grow with the scale.

    std::shared_ptr<ui::Label> AddLabel(double fontSize, scene::Colour colour, core::Size box);
    /// Centres the label so far below the ring's centre.
    void PlaceLabel(ui::Label& label, double below) const;

    const double _gaugeScale;
    const std::shared_ptr<scene::Image> _back;
    const std::shared_ptr<CircularGauge> _fill;

private:
    double Factor() const;
};

} // namespace tovan
