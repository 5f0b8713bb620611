/*
 * Carries a courtship from a partner's arrival to the offer of the new egg. A partner approaches
 * the player's koi while a Wooing counts towards mating; success leads through Mate to a dance,
 * whose end comes back through StopMating. The intro uses the same partner and dance members, but
 * _firstParent is set and there is no wooing, and methods tell the two cases apart by that.
 * MoveKoi drives one of dance, parents or partner per frame. Partner movement reads the player's
 * koi, so Reset must run before that koi is dropped.
 */
#include "tovan/pond/PondBreeding.h"

#include "lib/audio/AudioClass.h"
#include "lib/locale/Loc.h"
#include "platform/core/Drop.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PartnerFishClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/TickField.h"
#include "tovan/pond/MatingWheelClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/screens/eggs/PopupNewEggClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <tuple>

namespace tovan {

namespace {

using lib::Vector2;

/// An approaching partner turns to flee this near to the player's koi.
constexpr double SHY_DISTANCE = 50;
/// Of the mean of the player koi's present and top speeds, so that it can be kept up with.
constexpr double PARTNER_PACE = 0.93;
// In screens: from the pond's centre, and from the camera's.
constexpr double INTRO_DANCE_REACH = 1.0 / 3;
constexpr double FAR_AWAY = 1.2;
/// Seconds. A stall must not carry the parents out of the pond while the player can only wait for them.
constexpr double LONGEST_INTRO_STEP = 0.25;

} // namespace

// The partner

bool PondBreeding::AddPartnerFish(std::string_view koiText, int triggerFid)
{
    // A partner needs a koi to approach, so during the intro, before the player has one, the offer
    // is refused.
    if (_partner || !_pond.Fish())
        return false;
    GameClass& game = *GameClass::Obj;
    const WipeWatch intact = game.GameData().WatchWipes();
    const auto record = GeneticsClass::MakeFromString(game.Host(), koiText);
    // The wipe test comes first, so the record is dereferenced only if the game data stayed intact
    // while it was made.
    if (!intact || !AssetManagerClass::Obj->hasBitmap(record->SkinPattern()))
        return false;

    // The flag is cleared by the first partner admitted, whatever its trigger. If that one came
    // for koi 3, nothing is reported, then or for a later partner of koi 0.
    if (std::exchange(_fid0NeverHadPartner, false) && triggerFid == 0)
        game.AnalyticsTrackFTUE("fid0_firstMateAppears");
    _partner = scene::make<PartnerFishClass>(_pond.Parts().surroundings, triggerFid, record);
    _partner->ChangeState(PartnerFishClass::eAPPROACH, _pond.Fish());
    _pond.InsertBeneath(_partner, *_pond.Fish());
    _wooing.emplace(_pond);
    return true;
}

void PondBreeding::DoNotAddPartnerFish(std::string_view reason)
{
    if (reason == TickField::Partner::EGG_SLOTS_FULL) {
        GameClass::Obj->Audio().Play("Qor_UI_EggsFull");
        _pond.InfoPanelController().AddUniqueInfoPanel<InfoPanelEggsListFullClass>();
    }
    TextRiser::Show(lib::Loc::T("No mate will come if your eggs list is full.", "IDS_TEXT_RISER_EGGS_LIST_FULL"));
}

void PondBreeding::RemovePartnerFish()
{
    // A live wooing marks a partner that has not mated. Mate and Reset clear it beforehand, and
    // the intro never creates it, so in those cases nothing is reported. The trigger is read
    // before the partner is dropped.
    if (_wooing) {
        _wooing->Abandon();
        _wooing.reset();
        GameClass::Obj->SpurnPartnerFor(_partner->TriggerFid());
    }
    core::drop(_partner);
}

void PondBreeding::MovePartner(double seconds, int now)
{
    const PlayerFishClass& koi = *_pond.Fish();
    // Measured anew at each call: before the move to decide on fleeing, and after it for the
    // wooing.
    const auto distance = [&] { return Vector2::Distance(_partner->Position(), koi.Position()); };
    if (_partner->State() == PartnerFishClass::eAPPROACH && distance() < SHY_DISTANCE)
        _partner->ChangeState(PartnerFishClass::eFLEE);
    // With a present speed of 100 and a top speed of 200, the partner swims at 0.93 * 300 / 2 =
    // 139.5.
    _partner->RemoteFrameUpdate(seconds, now, {}, false,
                                PARTNER_PACE * (koi.Speed() + koi.Genetics()->SpeedStat()) / 2);
    if (_wooing && _wooing->FrameUpdate(seconds, distance()))
        Mate();
}

void PondBreeding::Mate()
{
    GameClass& game = *GameClass::Obj;
    const auto record = _pond.Fish()->Genetics();
    // Cleared without Abandon, so the partner's later removal does not count as a spurning.
    _wooing.reset();
    if (record->Fid() == 0 && TakeFid0NeverSpurnedOrMated())
        game.AnalyticsTrackFTUE("fid0_SpurnOrMate", "Mate");
    // The dance comes first, because the tick may be answered, or fail, inside the call.
    MateWithMe();
    (record->Session() ? record->Session() : game.GameData().CurrentSession())
        ->AddAction(SessionAction::Mate{record->Fid()});
    std::ignore = game.CommunicationsTickHandler();
}

// The intro

void PondBreeding::BeginIntro()
{
    // Only the intro arms these two flags, so the first-time events can be reported once after it
    // and not for a game that skips it.
    _fid0NeverHadPartner = _fid0NeverSpurnedOrMated = true;
    _firstParent = scene::make<PartnerFishClass>(_pond.Parts().surroundings, PartnerFishClass::FIRST_PARENT);
    _partner = scene::make<PartnerFishClass>(_pond.Parts().surroundings, PartnerFishClass::SECOND_PARENT);
    for (const auto& parent : {_firstParent, _partner})
        _pond.InsertBeneath(parent, _pond.TopPlantHolder());
}

void PondBreeding::EndIntro()
{
    // After a stall the egg can hatch while its parents still dance.
    if (_firstParent && _dance) {
        // The dance is dropped before its own end, so the zoom is put back to 1 here.
        core::drop(_dance);
        _pond.Camera().SetZoom(1);
    }
    core::drop(_firstParent);
    RemovePartnerFish();
}

void PondBreeding::MoveParents(double seconds, int now)
{
    // Both parents make for the world's centre until an egg lies there; after that they swim
    // without a target.
    const FishClass::Target target = hatchery.Egg() ? std::nullopt : FishClass::Target(Vector2{});
    _firstParent->RemoteFrameUpdate(seconds, now, target);
    // Tick may already have let the second parent go, while the first stays until EndIntro.
    if (!_partner)
        return;
    _partner->RemoteFrameUpdate(seconds, now, target);
    const Vector2 place = _partner->Position();
    // In a pond view of 900 by 600, the dance starts once the second parent is within 300 across
    // and 200 down of the centre. MatingTriggered keeps it from starting twice.
    if (!_partner->MatingTriggered() && std::abs(place.x) < INTRO_DANCE_REACH * _pond.Width() &&
        std::abs(place.y) < INTRO_DANCE_REACH * _pond.Height())
        MateWithMe();
}

// The dance

void PondBreeding::MateWithMe()
{
    _partner->TriggerMating();
    FishClass& first = _firstParent ? *_firstParent : static_cast<FishClass&>(*_pond.Fish());
    Vector2 centre;
    // Koi at (0, 0) and (40, 20) dance about (20, 10). The intro's dance keeps the default centre
    // and leaves the header and music alone.
    if (!_firstParent) {
        centre = (first.Position() + _partner->Position()) / 2;
        _pond.Header().Hide();
        GameClass::Obj->Audio().MusicPlay(lib::AudioClass::MATING_START);
        GameClass::Obj->Audio().Play("Qor_Music_Mate");
    }
    _dance = std::make_shared<MatingWheelClass>(_pond, centre, first, *_partner,
                                                core::Callback<>(*this, &PondBreeding::StopMating));
}

bool PondBreeding::IsMating() const
{
    // A stopped dance may still be held for the pop-up; the koi are then moved in the ordinary way
    // again.
    return _dance && !_dance->MatingStopped();
}

std::optional<Vector2> PondBreeding::DanceCentre() const
{
    return _dance ? std::optional(_dance->Position()) : std::nullopt;
}

bool PondBreeding::SpawnEggs(std::shared_ptr<EggDataClass> egg)
{
    // An egg needs a dance to receive it, which is why Mate starts one before it runs the tick.
    return _dance && !_firstParent && _dance->SpawnEggs(std::move(egg));
}

void PondBreeding::StopMating()
{
    if (!_firstParent) {
        GameClass::Obj->Audio().MusicPlay(lib::AudioClass::MATING_END);
        _pond.Header().Show();
    }
    // The pop-up is for the egg that this dance laid. It decides the game's new egg, so it needs one.
    const EggClass* egg = hatchery.Egg();
    // While the egg is on offer the dance stays held, so IsDancing remains true until
    // DestoryMatingWheel or Reset.
    if (egg && egg->EggMode() == EggClass::EGG_MODE_NEW_EGG_POPUP && GameClass::Obj->GameData().Eggs().NewEgg())
        OfferNewEgg();
    else
        core::drop(_dance);
}

void PondBreeding::OfferNewEgg()
{
    _eggOffer = PopupNewEggClass::Offer();
}

void PondBreeding::DestoryMatingWheel()
{
    if (!_dance)
        return;
    core::drop(_dance);
    _pond.Parts().world.SnapTo(_pond.PondCameraTarget());
}

// The pond's round

void PondBreeding::Refresh()
{
    hatchery.Refresh();
}

void PondBreeding::ShowPendingNewEgg()
{
    const Nest& nest = GameClass::Obj->GameData().Eggs();
    // A held dance or an open pop-up means that the egg is already being dealt with, so it is not
    // laid a second time.
    if (nest.NewEgg() && !_dance && !_eggOffer) {
        hatchery.LaunchNewEgg(nest.NewEgg(), EggClass::EGG_MODE_NEW_EGG_POPUP);
        OfferNewEgg();
    }
}

void PondBreeding::MoveKoi(double seconds, int now)
{
    // After a stall of 2 seconds the parents move on by only 0.25; the clock value passed along is
    // not shortened.
    if (_firstParent)
        seconds = std::min(seconds, LONGEST_INTRO_STEP);
    if (IsMating())
        _dance->FrameUpdate(seconds, now);
    else if (_firstParent)
        MoveParents(seconds, now);
    else if (_partner)
        MovePartner(seconds, now);
}

void PondBreeding::FrameRender()
{
    for (PartnerFishClass* const koi : {_firstParent.get(), _partner.get()})
        if (koi)
            koi->FrameRender();
}

void PondBreeding::Tick()
{
    // The intro needs both its parents until they have danced.
    const bool awaited = _partner && _partner->IsScripted() && !_partner->MatingTriggered();
    // A partner still approaching may be far off because it has just arrived, so distance counts
    // only afterwards, and not while a dance is held.
    if (_partner && !awaited && !_dance && _partner->State() != PartnerFishClass::eAPPROACH &&
        IsFarAway(_partner->Position()))
        RemovePartnerFish();
    hatchery.Tick();
}

bool PondBreeding::IsFarAway(Vector2 position) const
{
    const Vector2 offset = position - _pond.Camera().Center();
    // Either axis is enough: with a width of 1000, a koi 1201 to the side is far away even when
    // level with the camera.
    return std::abs(offset.x) > FAR_AWAY * _pond.Width() || std::abs(offset.y) > FAR_AWAY * _pond.Height();
}

void PondBreeding::Reset()
{
    if (const auto offer = _eggOffer.lock())
        offer->dispose();
    // With the dance and the wooing gone first, EndIntro neither touches the zoom nor reports a
    // spurned partner.
    core::drop(_dance);
    _wooing.reset();
    EndIntro();
    hatchery.Reset();
}

} // namespace tovan
