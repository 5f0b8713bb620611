/*
 * Builds the fixed parts of a list row once, as the flags ask, and then lets the row swap its koi
 * at will. The ways to create a koi meet in `CreateFishFromGenetics`, which disposes of the old
 * one and puts the new one in `_water`. With the touch effect on, a tap makes two passes: the
 * first `ui::TRIGGERED` is stopped and starts the highlight, and `TRIGGER_TARGET` then leads to a
 * second one that goes through.
 */
#include "tovan/ui/ListItemRendererBaseClass.h"

#include "lib/controls/EffectEventsTypeClass.h"
#include "lib/controls/SoundGroups.h"
#include "platform/scene/RaisedFlag.h"
#include "platform/ui/Events.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Divider.h"

namespace tovan {

namespace {

/// Behind a koi at scale 1.
constexpr core::Size GLOW{270, 131};
/// How far the glow's centre lies behind the koi's head, as a share of its width.
constexpr double GLOW_BEHIND = 0.2;
constexpr double SILHOUETTE_ALPHA = 0.4;

} // namespace

void ListItemRendererBaseClass::initialize()
{
    // Added before the divider, so the glow and the koi are drawn beneath it.
    _water = addChild(scene::make<ui::Control>());
    _water->setInLayout(false);
    _water->setTouchable(false);
    if (_createTouchHandler)
        _touchHandler.emplace(*this);
    if (_createDivider) {
        _divider = addChild(scene::make<Divider>());
        _divider->setAnchors({.left = 0, .right = 0, .bottom = 0});
    }
    if (_playTouchEffect) {
        listen(ui::TRIGGERED, *this, &ListItemRendererBaseClass::TouchTriggeredHandler);
        listen(lib::EffectEventsTypeClass::TRIGGER_TARGET, *this, &ListItemRendererBaseClass::TriggerTargetHandler);
        _touchEffect.emplace(*this).SetAudioGroup(lib::BUTTON_SOUNDS);
    }
}

void ListItemRendererBaseClass::CreateFishFromGenetics(std::shared_ptr<GeneticsClass> koi, bool silhouetteWhenNone)
{
    DisposeFish();
    // Made once and then kept. It enters `_water` before the first koi, so each koi is drawn over
    // it.
    if (_createFishGlow && !_fishGlow) {
        _fishGlow = _water->addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("glow")));
        _fishGlow->alignPivot();
    }
    if (!koi && !silhouetteWhenNone)
        return;
    _fish = _water->addChild(scene::make<FishClass>());
    _fish->InitialiseFromGenetics(std::move(koi));
    _fish->SwimInPlace();
    CustomiseFishOnCreation();
    invalidate();
}

void ListItemRendererBaseClass::CreateFishFromColourAndPatternIndex(int pattern, int baseColour, int spotColour,
                                                                    int level)
{
    CreateFishFromGenetics(GeneticsClass::MakeFromSkin(GameClass::Obj->Host(), pattern, baseColour, spotColour,
                                                       GeneticsClass::MinXpFromLevel(level)));
}

void ListItemRendererBaseClass::CreateSilhoutteFish()
{
    CreateFishFromGenetics(nullptr, true);
    // `_fish` is set by now, since the `true` above asks for a koi even without a record.
    _fish->setBlendMode(scene::BlendMode::Multiply);
    _fish->setAlpha(SILHOUETTE_ALPHA);
}

void ListItemRendererBaseClass::DisposeFish()
{
    if (const auto fish = std::exchange(_fish, nullptr))
        fish->dispose();
}

void ListItemRendererBaseClass::SetupFishAndGlow(double x, double y, double scaleX, double scaleY, double rotation)
{
    if (_fish) {
        _fish->setPosition(x, y);
        _fish->setScale(scaleX, scaleY);
        _fish->setRotation(rotation);
    }
    if (_fishGlow) {
        // The size comes first because the offset is a share of the scaled width: at 0.75 the glow
        // is 202.5 wide and its centre lies 40.5 to the left of x.
        _fishGlow->setSize(GLOW.width * scaleX, GLOW.height * scaleY);
        _fishGlow->setPosition(x - GLOW_BEHIND * _fishGlow->width(), y);
    }
}

void ListItemRendererBaseClass::TouchTriggeredHandler(core::Event& event)
{
    // This is the second pass, sent by `TriggerTargetHandler`. Stopping it too would replay the
    // highlight and keep the tap from the list.
    if (_triggeringAgain)
        return;
    event.stopImmediatePropagation();
    _touchEffect->PlayTouchTriggeredEffect();
}

void ListItemRendererBaseClass::TriggerTargetHandler()
{
    // Raised only while the event is dispatched, so the next tap is held back again.
    const scene::RaisedFlag again(_triggeringAgain);
    dispatch(ui::TRIGGERED);
}

} // namespace tovan
