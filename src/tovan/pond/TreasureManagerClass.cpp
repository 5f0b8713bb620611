/*
 * Takes a treasure offer through its stages: `_unclaimed` when the server makes it, tied to a
 * flower by `MaybeGiveItemToFlower`, `_shown` once the flower has had time to open, and paid out
 * when the koi comes near. `_unclaimed` and `_shown` are never both set. `_lastSeed` outlives the
 * opening, so a repeat of the same offer is refused until it is reset.
 */
#include "tovan/pond/TreasureManagerClass.h"

#include "lib/audio/AudioClass.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/model/tuning/ItemCatalogue.h"
#include "tovan/pond/FlowerTreasureClass.h"
#include "tovan/pond/OrbClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"

#include <tuple>

namespace tovan {
namespace {

/// The flower's time to open.
constexpr double SHOW_DELAY_SECONDS = 0.45;
/// A new player first learns to hunt.
constexpr int STARTING_TREASURE_AFTER_MS = 30000;
// Upper limits on the catalogue's values, applied separately: an increase of 8 for 20 becomes 5
// for 20.
constexpr FreeBoost STRONGEST_BOOST{.increase = 5, .duration = 30};

void GiveBoost(PlayerFishClass& koi, bool speed)
{
    const ItemCatalogue& items = GameClass::Obj->ItemData();
    const FreeBoost& boost = speed ? items.freeSpeedBoost : items.freeAgilityBoost;
    koi.Boost(speed ? GeneticsClass::eSpeed : GeneticsClass::eAgility,
              std::min(boost.increase, STRONGEST_BOOST.increase), std::min(boost.duration, STRONGEST_BOOST.duration));
}

void PlayCraftingSound(int colourIndex)
{
    const auto& sounds = GameClass::CraftingSounds;
    // Colour indices count from 1, so 3 plays `sounds[2]`. Anything out of range, including the
    // pearl's 0, plays the first sound.
    GameClass::Obj->Audio().Play(sounds[colourIndex >= 1 && colourIndex <= std::ssize(sounds) ? colourIndex - 1 : 0]);
}

OrbClass::Destination Towards(const scene::DisplayObject& icon, core::Callback<> onArrive = {})
{
    return {icon.parent(), icon.bounds().centre(), std::move(onArrive)};
}

/// To the middle of the square at the icon's left, where the pearl is drawn.
OrbClass::Destination TowardsPearl(const scene::DisplayObject& icon, core::Callback<> onArrive)
{
    // Half the height serves for both axes: an icon 120 wide and 40 high at (10, 5) gives (30,
    // 25).
    const double half = icon.height() / 2;
    return {icon.parent(), {icon.x() + half, icon.y() + half}, std::move(onArrive)};
}

std::shared_ptr<PondSessionClass> SessionOf(const PlayerFishClass* koi)
{
    return koi && koi->Genetics() ? koi->Genetics()->Session() : nullptr;
}

} // namespace

TreasureManagerClass::TreasureManagerClass(ScreenPondClass& pond) : _pond(pond)
{
    Obj = this;
}

TreasureManagerClass::~TreasureManagerClass()
{
    if (Obj == this)
        Obj = nullptr;
}

void TreasureManagerClass::onDispose()
{
    // Used here for its effect alone: it drops the offer, the seed and whatever is on show in the
    // world.
    GemPortalCraftedHandler();
    Object::onDispose();
}

void TreasureManagerClass::SetUnclaimedTreasure(const TickField::Treasure& treasure)
{
    const Treasure offer{treasure};
    const bool isKnown = offer.IsBoost() || offer.IsGem() || offer.type == TREASURE_PEARL;
    // A session can record only one opening. The server repeats its offer in the next.
    const auto session = SessionOf(_pond.Fish());
    // Refuses an offer of unknown kind, one that comes while another is waiting or on show, and a
    // repeat of the last seed. `Open` and `Show` rely on the kind check, as they treat whatever is
    // neither boost nor gem as a pearl.
    if (!isKnown || _shown || _unclaimed || offer.seed == _lastSeed || (session && session->HasOpenedTreasure()))
        return;
    _lastSeed = offer.seed;
    _unclaimed = offer;
}

// Boosts and pearls are armatures and gems are orbs, so at most one of the two is there. Null
// while nothing is on show.
const scene::DisplayObject* TreasureManagerClass::ShownObject() const
{
    return _armature ? &_armature->Display() : _gem.get();
}

void TreasureManagerClass::MaybeGiveItemToFlower(FlowerTreasureClass& flower)
{
    // One flower at a time, and only one that is fully faded in. The offer stays in `_unclaimed`,
    // so a flower turned down now can be tried again later.
    if (!_unclaimed || _flower || !flower.isVisible() || flower.alpha() < 1)
        return;
    if (_unclaimed->IsStarting() && GameClass::Obj->GetCurrentTime() < STARTING_TREASURE_AFTER_MS)
        return;
    flower.SetItem(_unclaimed->Value().toText());
    _flower = flower;
    _secondsToShow = SHOW_DELAY_SECONDS;
}

void TreasureManagerClass::RemoveItemFromFlower(FlowerTreasureClass& flower)
{
    flower.SetItem({});
    if (_flower != &flower)
        return;
    // A treasure on show is lost with its flower, so its seed is forgotten and the server's repeat
    // will be accepted. One not yet shown is still in `_unclaimed` and can go to another flower.
    if (_shown)
        _lastSeed.reset();
    ClearFlower();
}

void TreasureManagerClass::GemPortalCraftedHandler()
{
    _unclaimed.reset();
    _lastSeed.reset();
    ClearFlower();
}

// Leaves `_unclaimed` and `_lastSeed` alone; callers decide whether the offer may come back.
void TreasureManagerClass::ClearFlower()
{
    if (_flower)
        _flower->SetItem({});
    _flower = nullptr;
    _shown.reset();
    if (_armature)
        _armature->DestroyArmature();
    _armature.reset();
    if (const auto gem = _gem.lock())
        gem->dispose();
}

void TreasureManagerClass::FrameUpdate(double seconds)
{
    PlayerFishClass* koi = _pond.Fish();
    if (!koi || !_flower)
        return;
    // The delay runs only while there is a koi and a flower. `Show` sets `_shown` within this
    // call, so a koi already close enough opens the treasure in the same frame.
    if (_unclaimed) {
        _secondsToShow -= seconds;
        if (_secondsToShow <= 0)
            Show();
    }
    const lib::Vector2 place = lib::Vector2::MakeFromPoint(_flower->position());
    if (_shown && lib::Vector2::Distance(koi->Position(), place) < TREASURE_MAX_OPEN_DISTANCE)
        Open(*koi);
}

void TreasureManagerClass::Show()
{
    _shown = std::exchange(_unclaimed, {});
    scene::Sprite& world = _pond.Environment();
    // The flower lies under the floor's veil, which would wash a treasure out.
    const int aboveVeil = world.childIndex(_pond.Water());
    if (_shown->IsGem()) {
        _gem =
            world.addChildAt(scene::make<OrbClass>(OrbClass::Kind::Gem, GemIdFromTreasureId(_shown->type)), aboveVeil);
        _gem->setPosition(_flower->position());
    } else if (_shown->IsBoost()) {
        // A boost goes on top of everything in the world, while gems and pearls go directly
        // beneath the water layer.
        ShowArmature(_shown->type == TREASURE_SPEED ? "SpeedEnergy" : "AgilityEnergy", world.childCount());
    } else {
        ShowArmature("PearlPond", aboveVeil);
    }
}

void TreasureManagerClass::ShowArmature(std::string name, int index)
{
    _armature.emplace(std::move(name), nullptr, lib::ArmatureInstance::Options{.animation = "start"});
    _armature->AddToParent(&_pond.Environment(), index);
    _armature->SetPosition(_flower->x(), _flower->y());
}

void TreasureManagerClass::Open(PlayerFishClass& koi)
{
    // A copy, because `ClearFlower` resets `_shown` while the seed and type are still needed for
    // the session.
    const Treasure treasure = *_shown;
    if (treasure.IsStarting())
        GameClass::Obj->AnalyticsTrackFTUE("fid0_get_first_boost");
    if (treasure.IsBoost())
        GiveBoost(koi, treasure.type == TREASURE_SPEED);
    else if (treasure.IsGem())
        GiveGem(koi, GemIdFromTreasureId(treasure.type));
    else
        GivePearl(_flower->position());
    // The reward is given first, since this forgets the flower whose position the pearl starts
    // from.
    ClearFlower();

    // These come last: either may end in a wipe.
    if (const auto session = SessionOf(&koi))
        session->OpenTreasure(treasure.fid, treasure.seed, treasure.type);
    if (treasure.type == TREASURE_PEARL)
        std::ignore = GameClass::Obj->CommunicationsTickHandler();
}

void TreasureManagerClass::GivePearl(core::Point from)
{
    PlayCraftingSound(0);
    const auto orb = _pond.Environment().addChild(scene::make<OrbClass>(OrbClass::Kind::Pearl, 0));
    orb->setPosition(from);

    // After a reload the server's count, which has the pearl already, is what shows.
    GameDataClass& data = GameClass::Obj->GameData();
    // The count grows when the orb arrives, not when it leaves, and only if the game data was not
    // wiped during the flight.
    const auto credit = [&data, intact = data.WatchWipes()] {
        if (intact)
            data.AddPremiumCurrency(1);
    };
    orb->AccelerateToDestinationFromFlower(TowardsPearl(_pond.Header().PearlBox().Pearl(), {data, credit}));
}

void TreasureManagerClass::GiveGem(PlayerFishClass& koi, int gemId)
{
    PlayCraftingSound(GemDataClass::GemColourIndexFromID(gemId));
    // Unlike the pearl, the gem is awarded at once, so the flight that follows is only for show.
    koi.Genetics()->Gems().AwardBonusGem(gemId);
    _pond.Header().ChoosePreyHint();
    // Emptying `_gem` hands the orb over to its flight; otherwise the `ClearFlower` that follows
    // in `Open` would dispose of it.
    std::exchange(_gem, nullptr)
        ->AccelerateToDestinationFromFlower(Towards(*_pond.GemCraftingButtonController().GemCraftingButton()));
}

} // namespace tovan
