/*
 * Plays the ascension on two clocks. The constructor registers timed events that swell the koi,
 * start the whirl's armature and later pin the koi to it. From then on the armature's own frame
 * labels drive the koi's fades and the dragon's arrival. When the "start" animation completes, the
 * cutscene reports its end, but the whirl and the dragon stay in the pond's environment until
 * disposal.
 */
#include "tovan/pond/CutsceneAscensionClass.h"

#include "platform/scene/Tween.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/DragonSkinTextureCreator.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

using Dragon = DragonSkinTextureCreator;

// Seconds from the start.
constexpr double SWELL_TIME = 0.1;
constexpr double ARMATURE_TIME = 0.6;
constexpr double RESTORE_TIME = 8.6;
// As a duration it makes an event fire in every frame from its time on, for some 115 days.
constexpr double FOREVER = 10000000;

// From the armature's position.
constexpr lib::Vector2 KOI_OFFSET{0, -50};
constexpr core::Point DRAGON_OFFSET{-16, -28};

} // namespace

CutsceneAscensionClass::CutsceneAscensionClass(ScreenPondClass& pond)
    : _pond(pond),
      _koi(pond.Fish()),
      _armature("ascend", nullptr,
                {.onComplete = {*this, &CutsceneAscensionClass::OnAnimationComplete},
                 .onFrameEvent = {*this, &CutsceneAscensionClass::OnFrameEvent}})
{
    RegisterCutsceneEvent(SWELL_TIME, {*this, &CutsceneAscensionClass::SwellKoi});
    RegisterCutsceneEvent(ARMATURE_TIME, {*this, &CutsceneAscensionClass::StartArmature});
    RegisterCutsceneEvent(RESTORE_TIME, {*this, &CutsceneAscensionClass::RestoreKoiScale});
    // Events that are due in the same frame fire last registered first, so the koi is already in
    // place when its scale is restored.
    RegisterCutsceneEvent(RESTORE_TIME, {*this, &CutsceneAscensionClass::HoldKoiInPlace}, FOREVER);

    AssetManagerClass& assets = *AssetManagerClass::Obj;
    // Requested this early because ShowDragon takes the same three textures by name in a single
    // step. A change to the names here must be made there too.
    assets.getOnDemandTexture(Dragon::MASK_NAME);
    assets.getOnDemandTexture(Dragon::OVERLAY_NAME);
    assets.getOnDemandTexture(Dragon::PatternName(_koi->Genetics()->SkinPatternIndex()));
}

void CutsceneAscensionClass::onDispose()
{
    // The whirl and the dragon hang in the pond's environment, so they must be taken down here.
    // The dragon is null if the cutscene goes before the "koiDragon" label.
    _armature.DestroyArmature();
    if (_dragon)
        _dragon->dispose();
    CutsceneBaseClass::onDispose();
}

void CutsceneAscensionClass::Start(int now)
{
    CutsceneBaseClass::Start(now);
    _pond.Header().Hide();
    _pond.GemCraftingButtonController().SetGameplayVisible(false);
    _pond.DestroyTap();
    _pond.Breeding().hatchery.FadeToDestroyEgg();
    _koi->SwimUpward();
}

std::optional<lib::Vector2> CutsceneAscensionClass::CameraTarget() const
{
    // Having a parent is the sign that StartArmature has run. Until then the camera is left to the
    // pond and HoldKoiInPlace has nothing to hold to.
    const scene::DisplayObject& whirl = _armature.Display();
    return whirl.parent() ? std::optional(lib::Vector2::MakeFromPoint(whirl.position())) : std::nullopt;
}

void CutsceneAscensionClass::SwellKoi()
{
    scene::tween(*_koi, 2).scale(1.2).alpha(0.5).ease(core::Easing::EaseIn);
}

void CutsceneAscensionClass::StartArmature()
{
    _armature.AddToParent(&_pond.Environment());
    // The whirl takes the koi's position once and does not follow it afterwards.
    _armature.SetPosition(_koi->x(), _koi->y());
    // Added again after the whirl, so that the koi comes later in the child list and is drawn over
    // it.
    _pond.Environment().addChild(_koi.lock());
    _armature.PlayAnimationByName("start", 1);
}

void CutsceneAscensionClass::RestoreKoiScale()
{
    // Undoes the swelling to 1.2. The alpha is left to the frame labels.
    _koi->setScale(1);
    _pond.Breeding().RemovePartnerFish();
}

void CutsceneAscensionClass::HoldKoiInPlace()
{
    // The pond goes on moving the koi during this cutscene, so its place is set anew in every
    // frame. With the whirl at (300, 400) the koi is put at (300, 350).
    if (const auto whirl = CameraTarget())
        _koi->SetPosition(*whirl + KOI_OFFSET);
}

void CutsceneAscensionClass::OnFrameEvent(const std::string& label)
{
    if (label == "koiHide") {
        scene::tween(*_koi, 0.6).alpha(0);
    } else if (label == "koiFadeIn") {
        // Moves the koi to the front again and starts it from nothing, so that the fade runs the
        // whole way from 0 to 1.
        _pond.Environment().addChild(_koi.lock())->setAlpha(0);
        scene::tween(*_koi, 1).alpha(1);
    } else if (label == "koiFadeOut") {
        scene::tween(*_koi, 0.75).alpha(0);
    } else if (label == "koiDragon") {
        ShowDragon();
    }
}

void CutsceneAscensionClass::OnAnimationComplete(const std::string& animation)
{
    // Lets the floating animation complete without reporting the end a second time.
    if (animation != "start")
        return;
    _armature.PlayAnimationByName("ballsFloat");
    OnCutsceneEnded();
}

void CutsceneAscensionClass::ShowDragon()
{
    const AssetManagerClass& assets = *AssetManagerClass::Obj;
    const GeneticsClass& record = *_koi->Genetics();
    _dragon = _pond.Environment().addChild(scene::make<scene::Image>(Dragon::createDragonRenderTexture(
        record.ColourBase(), assets.getTexture(Dragon::PatternName(record.SkinPatternIndex())), record.ColourSpot(),
        assets.getTexture(Dragon::OVERLAY_NAME), assets.getTexture(Dragon::MASK_NAME))));
    _dragon->alignPivot();
    // With the whirl at (300, 400) the dragon stands at (284, 372).
    _dragon->setPosition(_armature.Display().position() + DRAGON_OFFSET);
    _dragon->setAlpha(0);
    scene::tween(*_dragon, 0.5).alpha(1);
}

} // namespace tovan
