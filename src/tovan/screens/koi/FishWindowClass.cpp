/*
 * Builds a sample koi from a pattern and two colours, and sets one in the middle of a fixed 428 by
 * 47 window, over a glow when asked. The koi is made once, in the constructor, while positions
 * follow from the current size at each layout.
 */
#include "tovan/screens/koi/FishWindowClass.h"

#include "platform/scene/Image.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <numbers>

namespace tovan {

namespace {

constexpr int SAMPLE_LEVEL = 11;
constexpr core::Size WINDOW{428, 47};
constexpr core::Size GLOW{310, 130};
constexpr double HEAD_FROM_MIDDLE = 78;

} // namespace

std::shared_ptr<FishClass> MakeSampleKoi(int pattern, int baseColour, int spotColour)
{
    const auto record = std::make_shared<GeneticsClass>(GameClass::Obj->Host());
    // The record is given experience and not a level, so level 11 goes in as the least experience
    // that reaches it.
    record->InitialiseFromSkin(pattern, baseColour, spotColour, GeneticsClass::MinXpFromLevel(SAMPLE_LEVEL));
    auto koi = scene::make<FishClass>();
    koi->InitialiseFromGenetics(record);
    koi->setRotation(std::numbers::pi);
    koi->setTouchable(false);
    koi->SwimInPlace();
    return koi;
}

FishWindowClass::FishWindowClass(int patternIndex, bool showGlow)
{
    setSize(WINDOW.width, WINDOW.height);
    setTouchable(false);
    if (showGlow) {
        _fishBackground = addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("glow")));
        _fishBackground->setSize(GLOW.width, GLOW.height);
    }
    _fish = addChild(MakeSampleKoi(patternIndex));
}

void FishWindowClass::layoutChildren()
{
    const core::Point middle{width() / 2, height() / 2};
    if (_fishBackground)
        ui::centreAt(*_fishBackground, middle);
    // The koi's origin is its head and its body trails to the left, so the head goes right of the
    // middle: at width 428 it lies at 214 + 78 = 292.
    _fish->setPosition(middle.x + HEAD_FROM_MIDDLE, middle.y);
}

} // namespace tovan
