/*
 * Carries a crafted portal through its stages: GemPortalCreated() hangs the orbs on the koi and
 * sends it off, GemPortalActivateCheck() hands them over once the koi is near the symbol, and the
 * end of that delivery marks the portal as delivered. FrameUpdate() then opens it, which starts
 * either the pond's growth or the ascension and returns the stage to collecting. The stage decides
 * which of these steps may run, so calls that come at the wrong time fall through. Reset() can
 * break off the journey at any stage.
 */
#include "tovan/pond/PondPortal.h"

#include "lib/audio/AudioClass.h"
#include "platform/core/Scheduler.h"
#include "tovan/hud/CornerButton.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <tuple>

namespace tovan {

namespace {

// In world units.
constexpr double REACH = 140;
constexpr double MARKER_TOLERANCE = 5;

constexpr double REMINDER_MS = 5000;
constexpr double SECOND_ORB_DELAY_SECONDS = 0.4;
constexpr double BURST_TIME_SCALE = 0.3;
constexpr double BURST_START_SCALE = 0.1, BURST_END_SCALE = 3;

lib::Vector2 PlaceOf(const PondSymbolClass& symbol)
{
    return lib::Vector2::MakeFromPoint(symbol.position());
}

} // namespace

// Needs a koi in the pond; the gem notifications test Fish() before they come here.
GeneticsClass& PondPortal::Record() const
{
    return *_pond.Fish()->Genetics();
}

PondSymbolClass* PondPortal::Symbol() const
{
    const auto& symbols = _pond.DecorationManager()->Symbols();
    // The symbols are in order of pond size, so size index 2 has a symbol once there are at least
    // three.
    return _pond.PondSizeIndex() < std::ssize(symbols) ? symbols[_pond.PondSizeIndex()].get() : nullptr;
}

void PondPortal::GemsNeedToBeCrafted(const GemProgressDataClass& progress)
{
    _pond.GemCraftingButtonController().PulsateGemCraftingButton(0);
    // The hint is for koi 1 at portal level 1 that has gem rows but does not yet own the gem its
    // first row yields. The row count is tested before front(), which must not be called on an
    // empty list.
    if (_pond.Fish() && Record().Fid() == 1 && progress.PortalLevel() == 1 && progress.length() > 0 &&
        progress.CountGemsHave(GemDataClass::GemSymbolFromID(progress.Rows().front().resultId)) == 0)
        _pond.Parts().hints.ArmGemHint();
}

void PondPortal::GemPortalCreated()
{
    // A second call while a portal is under way is dropped, so the orbs are not added twice.
    if (!_pond.Fish() || _stage != Stage::Collecting)
        return;
    _stage = Stage::OnTheWay;
    _pond.GemCraftingButtonController().SetGameplayVisible(false);
    if (Record().Fid() == 0 && _pond.DecorationManager()->Symbols().size() == 1)
        GameClass::Obj->AnalyticsTrackFTUE("fid0_firstPortalCrafted");
    AddOrbs();
    // The koi may already be within reach, and then it needs neither panel nor marker.
    if (GemPortalActivateCheck())
        return;
    ShowTheWay();
    _pond.SetFishDestination(*_pond.DecorationManager()->Symbols().back());
}

void PondPortal::AddOrbs()
{
    const GemProgressDataClass& gems = Record().Gems();
    // The portal is the last row: with five rows it is row 4. Its two ingredients become the orbs,
    // the second following 0.4 seconds later and only if its id is above zero.
    const int portalRow = gems.length() - 1;
    const CornerButton& button = *_pond.GemCraftingButtonController().GemCraftingButton();
    _pond.Fish()->AddOrb(OrbClass::Kind::Gem, gems.ItemIDForRow(portalRow, true), button);
    if (const int second = gems.ItemIDForRow(portalRow, false); second > 0)
        _pond.Fish()->AddOrb(OrbClass::Kind::Gem, second, button, SECOND_ORB_DELAY_SECONDS);
}

bool PondPortal::GemPortalActivateCheck()
{
    const PondSymbolClass* symbol = _stage == Stage::OnTheWay ? Symbol() : nullptr;
    // A distance of 139 counts as arrived, 140 does not.
    if (!symbol || lib::Vector2::Distance(_pond.GetFishPosition(), PlaceOf(*symbol)) >= REACH)
        return false;
    // Set before the orbs are released, so that a callback coming at once is not overwritten. The
    // callback merely records the delivery; the opening waits for FrameUpdate(), which holds it
    // back during a dance or a growth.
    _stage = Stage::Delivering;
    _pond.InfoPanelController().RemoveUniqueInfoPanel<InfoPanelExpandPondClass>();
    _pond.Fish()->ReleaseGemOrbsToPortal(*symbol, {*this, [this] { _stage = Stage::Delivered; }});
    return true;
}

void PondPortal::GemDataReinitialised()
{
    if (!_pond.Fish())
        return;
    _pond.PreyManager()->UpdateAvailablePrey(Record().PortalLevel());
    // Undoes the hiding done when the portal was created.
    _pond.GemCraftingButtonController().SetGameplayVisible(true);
    Record().StartNewSession();
}

void PondPortal::FrameUpdate()
{
    // A dance must not lose its dancers to the ascension, nor the pond grow under a growing one.
    if (_pond.Breeding().IsDancing() || _pond.IsExpanding())
        return;
    if (_stage == Stage::Delivered)
        Activate();
    else if (_stage == Stage::OnTheWay && !GemPortalActivateCheck())
        Remind();
}

void PondPortal::Reset()
{
    _stage = Stage::Collecting;
    EndBurst();
    for (const auto& child : scene::Sprite::Children(_pond.Environment().children()))
        if (dynamic_cast<OrbClass*>(child.get()))
            child->dispose();
}

void PondPortal::ShowTheWay()
{
    GameClass::Obj->Audio().Play("Qor_UI_GoPortal");
    _pond.InfoPanelController().AddUniqueInfoPanel<InfoPanelExpandPondClass>();
}

// Runs on frames when the koi is on its way but not yet near. A marker within tolerance of the
// symbol clears the clock; a marker elsewhere, or none, lets it run. Straying first seen at 10000
// brings the panel back at 15000.
void PondPortal::Remind()
{
    if (_pond.InfoPanelController().GetFirstInfoPanelOfType<InfoPanelExpandPondClass>())
        return;
    const auto target = _pond.Parts().steering.Target();
    const lib::Vector2 symbol = PlaceOf(*_pond.DecorationManager()->Symbols().back());
    if (target && (*target - symbol).IsWithinSquare(MARKER_TOLERANCE))
        return ResetReminder();

    const double now = core::Scheduler::current().elapsedMs();
    // Keeps the first time seen; storing the present time on each frame would never let the wait
    // run out.
    _strayingSince = _strayingSince.value_or(now);
    if (now - *_strayingSince >= REMINDER_MS) {
        ShowTheWay();
        ResetReminder();
    }
}

void PondPortal::Activate()
{
    // Leaving the delivered stage at once keeps the next frame from opening the same portal again.
    _stage = Stage::Collecting;
    Symbol()->Activate();
    if (_pond.PondSizeIndex() < ScreenPondClass::LARGEST_SIZE_INDEX)
        GrowPond();
    else
        _pond.Parts().ascension.Start();
    GameClass::Obj->GameData().CurrentSession()->AddAction(SessionAction::OpenPortal{});
    std::ignore = GameClass::Obj->CommunicationsTickHandler();
}

void PondPortal::GrowPond()
{
    if (Record().Fid() == 0 && Record().PortalLevel() == 0)
        GameClass::Obj->AnalyticsTrackFTUE("fid0_firstPortalOpen");
    GameClass::Obj->Audio().Play("Qor_SFX_PortalPond");
    _pond.Parts().rim.Grow();
    // The size index changes only when the rim has finished growing, so Symbol() still finds the
    // portal being opened.
    StartBurst(*Symbol());
    Record().Gems().SetPortalOpened();
}

void PondPortal::StartBurst(const PondSymbolClass& symbol)
{
    EndBurst();
    // The armature is made at the first burst and reused; later bursts just set its place, scale
    // and alpha afresh.
    if (!_burst)
        _burst.emplace("yieldEggRadialAnimation", nullptr,
                       lib::ArmatureInstance::Options{.onComplete = {*this, &PondPortal::EndBurst}});
    // One place above the symbol among the environment's children, so it is drawn directly over
    // it.
    _burst->AddToParent(&_pond.Environment(), _pond.Environment().childIndex(symbol) + 1);
    _burst->SetPosition(symbol.x(), symbol.y());
    _burst->SetScale(BURST_START_SCALE, BURST_START_SCALE);
    _burst->SetAlpha(1);
    _burst->PlayAnimationByName("radialMid", 1);
    _burst->SetCurrentAnimationTimeScale(BURST_TIME_SCALE);
    // The fade lasts as long as the slowed animation: one second at a time scale of 0.3 takes
    // about 3.3 seconds.
    _burstFade = scene::tween(_burst->Display(), _burst->CurrentAnimationDuration() / BURST_TIME_SCALE)
                     .alpha(0)
                     .scale(BURST_END_SCALE)
                     .ease(core::Easing::EaseInOut);
}

// Serves as the animation's completion handler too, and is called before the first burst exists,
// hence the test.
void PondPortal::EndBurst()
{
    _burstFade.cancel();
    if (_burst)
        _burst->RemoveFromParent();
}

} // namespace tovan
