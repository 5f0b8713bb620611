/*
 * Puts the gameplay screen together, follows its showing and leaving, and forwards the pond's
 * calls to the parts that do the work. `load` must come before nearly everything else, because the
 * accessors dereference `_parts` without a check, and they stop being valid once `onDispose` has
 * reset it. Being shown resumes the game and starts the frame loop and housekeeping; being removed
 * pauses and quiets them, but keeps the parts for the next showing.
 */
#include "tovan/pond/ScreenPondClass.h"

#include "platform/scene/Stage.h"
#include "tovan/hud/CornerButton.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/FloorTexturedClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/pond/WaterCausticClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/screens/shop/PopupOutOfEnergyClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

ScreenPondClass::ScreenPondClass()
{
    Obj = this;
    setBackButtonHandler({*this, &ScreenPondClass::BackButton_triggeredHandler});
}

// Clears the shared pointer only while it still names this screen, so a pond made later keeps its
// own entry.
ScreenPondClass::~ScreenPondClass()
{
    if (Obj == this)
        Obj = nullptr;
}

// The order matters. `Width()` and `Height()` read the world inside `_parts`, so the parts are
// made first, and `Header()` is valid only after `AddHeadsUpDisplay`. The koi is let in last, when
// the display and the touch listener are in place.
void ScreenPondClass::load(std::shared_ptr<GeneticsClass> koi)
{
    scene::Stage& stage = scene::Stage::current();
    _parts = std::make_unique<PondParts>(*this, stage.stageSize());
    // Added before the heads-up display, so the frame is drawn over the world but under the
    // buttons, panels and header.
    _parts->damageFrame = addChild(scene::make<DamageFrame>());
    _parts->damageFrame->setSize(Width(), Height());
    AddHeadsUpDisplay();
    _parts->world.background->listen(TOUCH, _parts->steering, &PondSteering::TouchEventHandler);
    stage.listen(scene::Stage::RESIZE, *this, [this, &stage] { Resize(stage.stageWidth(), stage.stageHeight()); });
    Refresh(std::move(koi));
    _parts->breeding.ShowPendingNewEgg();
}

void ScreenPondClass::AddHeadsUpDisplay()
{
    PondParts& parts = *_parts;
    // Unlike the rest of the display, the gauge is a child of the world, so it moves and scales
    // with the camera. It is added after the plant holders and so starts above them.
    parts.ringGauge = Environment().addChild(scene::make<FullScreenCircularGaugeClass>());
    parts.gemButton = std::make_shared<GemCraftingButtonControllerClass>(*this);
    addChild(parts.gemButton->GemCraftingButton());
    parts.infoPanels = addChild(scene::make<InfoPanelControllerClass>());
    parts.header = addChild(scene::make<ScreenPondHeaderClass>(*this));
    parts.header->Hide(true);
}

void ScreenPondClass::Refresh(std::shared_ptr<GeneticsClass> koi)
{
    _parts->entry.Refresh(std::move(koi));
}

// The world is resized first, because `Width()` and `Height()` report its size. Decorations and
// prey may not exist yet, hence the checks.
void ScreenPondClass::Resize(double width, double height)
{
    _parts->world.Resize({width, height});
    _parts->damageFrame->setSize(width, height);
    if (_parts->decorations)
        _parts->decorations->ScreenResized();
    if (_parts->prey)
        _parts->prey->ScreenResized(width, height);
}

void ScreenPondClass::BackButton_triggeredHandler()
{
    // The header's touchability is the gate for leaving: while it takes no touches, a back press
    // is dropped.
    if (Header().isTouchable())
        dispatch(ui::COMPLETE);
}

void ScreenPondClass::ShowOutOfEnergyPopup()
{
    // Asked again while it is open, the same one shows.
    const auto popup = _outOfEnergyPopup ? _outOfEnergyPopup.lock() : scene::make<PopupOutOfEnergyClass>();
    // The member does not keep the popup alive. The local pointer does, until `Show` has run.
    _outOfEnergyPopup = popup;
    popup->Show();
}

void ScreenPondClass::onAddedToStage()
{
    Screen::onAddedToStage();
    // The world reaches beyond the screen's edges, so it slides beneath whatever it replaces.
    parent()->setChildIndex(*this, 0);
    // Leaving the stage pauses the game. That pause is lifted here unless a new egg is pending, in
    // which case the state is left as it is.
    if (!GameClass::Obj->GameData().Eggs().NewEgg())
        GameClass::Obj->SetPaused(false);
    _parts->entry.OnShown();
    listen(ENTER_FRAME, _parts->frame, &PondFrame::EnterFrameHandler);
    _parts->housekeeping.Start();
}

void ScreenPondClass::onRemovedFromStage()
{
    // A disposed screen ends its visit in `onDispose` and may have no parts left, so nothing below
    // may run for it.
    if (isDisposed())
        return;
    GameClass::Obj->SetPaused(true);
    _parts->housekeeping.Stop();
    _parts->damageFrame->Silence();
    _parts->entry.OnLeft();
    // Risers shown without a parent hang on the root of the screens and would otherwise outlast
    // the pond.
    TextRiser::DestroyAll();
}

void ScreenPondClass::onDispose()
{
    // The visit ends while every part still exists. The parts are reset only after the base class
    // has finished its own disposal. There are none if `load` was never called.
    if (_parts)
        _parts->entry.EndVisit();
    Screen::onDispose();
    _parts.reset();
    Obj = nullptr;
}

void ScreenPondClass::InsertBeneath(std::shared_ptr<scene::DisplayObject> object,
                                    const scene::DisplayObject& sibling) const
{
    // Taken out before the sibling's index is read, since removing a lower child shifts the
    // sibling down. With children a, b, c, putting a beneath c finds c at 1 and gives b, a, c; the
    // earlier index 2 would have put a above c. The shared pointer keeps the object alive while it
    // has no parent.
    object->removeFromParent();
    Environment().addChildAt(std::move(object), Environment().childIndex(sibling));
}

void ScreenPondClass::InsertAbove(std::shared_ptr<scene::DisplayObject> object,
                                  const scene::DisplayObject& sibling) const
{
    object->removeFromParent();
    // The index is again read after the removal. With a, b, c, putting a above c finds c at 1 and
    // inserts at 2, giving b, c, a.
    Environment().addChildAt(std::move(object), Environment().childIndex(sibling) + 1);
}

// An ascension's target wins over the mating dance, and the dance over the koi. With none of them
// the camera heads for the pond's centre, since `GetFishPosition` falls back to the origin.
lib::Vector2 ScreenPondClass::PondCameraTarget() const
{
    if (const auto target = _parts->ascension.CameraTarget())
        return *target;
    return _parts->breeding.DanceCentre().value_or(GetFishPosition());
}

lib::Vector2 ScreenPondClass::GetFishPosition() const
{
    return Fish() ? Fish()->Position() : lib::Vector2{};
}

// clang-format off
scene::Sprite& ScreenPondClass::Environment() const { return *_parts->world.environment; }
scene::Sprite& ScreenPondClass::Water() const { return *_parts->world.water; }
scene::Sprite& ScreenPondClass::MiddlePlantHolder() const { return *_parts->world.middlePlantHolder; }
scene::Sprite& ScreenPondClass::TopPlantHolder() const { return *_parts->world.topPlantHolder; }
scene::DisplayObject& ScreenPondClass::FloorCircle() const { return *_parts->world.floor; }
scene::DisplayObject& ScreenPondClass::CausticSprite() const { return *_parts->world.caustics; }
PondViewportClass& ScreenPondClass::Camera() const { return _parts->world.camera; }
double ScreenPondClass::Width() const { return _parts->world.Size().width; }
double ScreenPondClass::Height() const { return _parts->world.Size().height; }
bool ScreenPondClass::IsExpanding() const { return _parts->rim.IsExpanding(); }

// Koi, prey and decorations come back as plain pointers that may be null and own nothing, so
// callers test them before use.
PlayerFishClass* ScreenPondClass::Fish() const { return _parts->koi.get(); }
PondBreeding& ScreenPondClass::Breeding() const { return _parts->breeding; }
PreyManagerClass* ScreenPondClass::PreyManager() const { return _parts->prey.get(); }
DecoratorManagerClass* ScreenPondClass::DecorationManager() const { return _parts->decorations.get(); }

ScreenPondHeaderClass& ScreenPondClass::Header() const { return *_parts->header; }
InfoPanelControllerClass& ScreenPondClass::InfoPanelController() const { return *_parts->infoPanels; }
GemCraftingButtonControllerClass& ScreenPondClass::GemCraftingButtonController() const { return *_parts->gemButton; }
FullScreenCircularGaugeClass& ScreenPondClass::RingGauge() const { return *_parts->ringGauge; }

void ScreenPondClass::CreateTap() { _parts->steering.CreateTap(); }
void ScreenPondClass::DestroyTap() { _parts->steering.DestroyTap(); }
void ScreenPondClass::SetFishDestination(const scene::DisplayObject& object) { _parts->steering.SendKoiTo(object); }
void ScreenPondClass::DisplayDamageFrame() { _parts->damageFrame->Sting(); }

void ScreenPondClass::GemsNeedToBeCrafted(const GemProgressDataClass& progress) { _parts->portal.GemsNeedToBeCrafted(progress); }
void ScreenPondClass::GemButtonTriggered() { _parts->hints.DisarmGemHint(); }
void ScreenPondClass::GemPortalCreated() { _parts->portal.GemPortalCreated(); }
bool ScreenPondClass::GemPortalActivateCheck() { return _parts->portal.GemPortalActivateCheck(); }
void ScreenPondClass::GemDataReinitialised() { _parts->portal.GemDataReinitialised(); }
void ScreenPondClass::LevelUpInfoPanelTouched() { _parts->levels.LevelUpInfoPanelTouched(); }
// clang-format on

} // namespace tovan
