/*
 * Turns a koi's total experience into its share of the level shown and draws that on the ring,
 * where `Reset` sets the span that later `Update` calls divide by.
 */
#include "tovan/ui/LevelGaugeClass.h"

#include "lib/locale/Loc.h"
#include "platform/scene/Image.h"
#include "tovan/model/GeneticsClass.h"

namespace tovan {

namespace {

constexpr core::Size LEVEL_TITLE_BOX{20, 9};
constexpr double TITLE_ABOVE = 8.5;
constexpr double HIGHLIGHT = 0.5;

} // namespace

LevelGaugeClass::LevelGaugeClass(double scale, bool withTitle)
    : RingGauge(scale), _level(AddLabel(20, scene::WHITE, {28, 28}))
{
    _level->setText("99");
    PlaceLabel(*_level, withTitle ? LEVEL_TITLE_BOX.height * scale / 3 : 0);
    if (withTitle) {
        const auto title = AddLabel(6, TITLE_COLOUR, LEVEL_TITLE_BOX);
        title->setText(lib::Loc::TU("Level", "IDS_LEVEL"));
        PlaceLabel(*title, -TITLE_ABOVE);
    }
}

void LevelGaugeClass::Reset(const GeneticsClass& koi)
{
    // The thresholds are running totals: if this level starts at 100 and the next at 300, a koi
    // with 150 gets a span of 200 and a ring a quarter full.
    const int start = GeneticsClass::MinXpFromLevel(koi.Level());
    _span = GeneticsClass::MinXpFromLevel(koi.Level() + 1) - start;
    Update(koi.Xp() - start);
    _level->setText(std::to_string(koi.Level()));
}

void LevelGaugeClass::HighlightBackground(bool on)
{
    _back->setBrightness(on ? HIGHLIGHT : 0);
}

} // namespace tovan
