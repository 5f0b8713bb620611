/*
 * Draws a ring with a circular fill over it and gives derived gauges a way to letter its inside.
 * The scale goes to the parts and not to the control itself, so the control's size and pivot are
 * taken from the ring once it is scaled. Lettering follows the same scale through `Factor`, which
 * both label methods use.
 */
#include "tovan/ui/RingGauge.h"

#include "platform/scene/Image.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

namespace {

constexpr double POND_HEADER_SCALE = 0.4643;
constexpr double FILL_RADIUS = 256;
constexpr double FILL_SCALE = 0.173;
constexpr core::Point FILL_OFFSET{0.3, -0.7};

} // namespace

RingGauge::RingGauge(double scale)
    : _gaugeScale(scale),
      _back(addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("LevelRingGaugeBack")))),
      _fill(addChild(scene::make<CircularGauge>(FILL_RADIUS, AssetManagerClass::Obj->getTexture("LevelRingGaugeFore"))))
{
    _back->setScale(scale);
    // Read after the scaling, since the size, the pivot and the place of the fill all rest on
    // these bounds.
    const core::Rect ring = _back->bounds();
    setSize(ring.width, ring.height);
    setPivot(ring.centre().x, ring.centre().y);
    // At scale 1 the radius of 256 shrinks to about 44.3.
    _fill->setScale(FILL_SCALE * scale);
    _fill->setPosition(ring.centre() + FILL_OFFSET * scale);
}

std::shared_ptr<ui::Label> RingGauge::AddLabel(double fontSize, scene::Colour colour, core::Size box)
{
    auto label = addChild(scene::make<ui::Label>());
    // Keeps the theme from styling the label over the format set next.
    label->excludeFromTheme();
    label->setFormat({.font = TovanMobileTheme::regularFontName,
                      .size = fontSize * TovanMobileTheme::themeScale * Factor(),
                      .bold = true,
                      .colour = colour,
                      .align = host::TextAlign::Centre});
    label->setSize(box.width * Factor(), box.height * Factor());
    return label;
}

void RingGauge::PlaceLabel(ui::Label& label, double below) const
{
    ui::centreAt(label, _back->bounds().centre() + core::Point{0, below * Factor()});
}

double RingGauge::Factor() const
{
    // Is 1 at the pond header's scale; a gauge at 0.9286 gets 2, which doubles fonts, boxes and
    // offsets.
    return _gaugeScale / POND_HEADER_SCALE;
}

} // namespace tovan
