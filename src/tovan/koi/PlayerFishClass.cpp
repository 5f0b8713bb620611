/*
 * Adds to the common koi what only the player's one does: it is stung, turned back at the rim,
 * eats, and carries boosts and orbs. `FrameUpdate` looks at the plants and the rim first, since
 * they can change the target, then lets the base class move the koi, and lets the trails follow
 * last. Whether a boost glows is stored only as the presence of its trail, which `Refresh` uses to
 * light up the body again.
 */
#include "tovan/koi/PlayerFishClass.h"

#include "lib/armature/ArmatureInstance.h"
#include "lib/audio/AudioClass.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "tovan/koi/Quarry.h"
#include "tovan/model/PondSessionClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

// A longer frame counts as this much, so a stall cannot carry the koi far in one step.
constexpr double MAX_FRAME_SECONDS = 0.07;
// How far a plant reaches, as a fraction of its radius squared.
constexpr double STING_REACH = 0.7;
constexpr double HIDING_REACH = 0.2;
constexpr double FAR_ABOVE = 10000;

/// Ahead of the koi's origin, for a body of scale 1.
constexpr double BITE_DISTANCE = 15;
constexpr double BITE_ALPHA = 0.4;
constexpr double SECONDS_BETWEEN_ORBS = 0.4;

bool IsAmong(std::span<const Obstacle> plants, lib::Vector2 point, double reach)
{
    // Compares squares and needs no root. For a radius of 100, a reach of 0.7 means closer than
    // about 83.7 units, and 0.2 closer than about 44.7.
    return std::ranges::any_of(plants, [&](const Obstacle& plant) {
        const lib::Vector2 offset = plant.centre - point;
        return offset.Dot(offset) < reach * lib::Common::pow2(plant.radius);
    });
}

} // namespace

PlayerFishClass::PlayerFishClass(KoiPond& pond, std::shared_ptr<GeneticsClass> genetics)
    : FishClass(&pond), _firstRecord(std::move(genetics))
{
    setName("PlayerFish");
}

PlayerFishClass::~PlayerFishClass() = default;

void PlayerFishClass::initialize()
{
    if (!_firstRecord) {
        GameClass::HandleError("new PlayerFishClass(): Null second parameter.");
        return;
    }
    InitialiseFromGenetics(std::move(_firstRecord));
    _bite = std::make_unique<lib::ArmatureInstance>(
        "bite", nullptr, lib::ArmatureInstance::Options{.onComplete = {*this, [this] { _bite->RemoveFromParent(); }}});
}

void PlayerFishClass::onDispose()
{
    _speedTrail.reset();
    _agilityTrail.reset();
    // `_bite` is still null if `initialize` found no record.
    if (_bite)
        _bite->DestroyArmature();
    FishClass::onDispose();
}

void PlayerFishClass::Refresh()
{
    // The base call can replace the body, so the glow is set again afterwards from the trails.
    FishClass::Refresh();
    Body().SetTailGlowing(SpeedGlowing());
    Body().SetFinsGlowing(AgilityGlowing());
}

void PlayerFishClass::FrameUpdate(double seconds, int tick, bool fingerDown, Target tap, const Quarry* touchedPrey)
{
    if (_swimmingUpward) {
        HoldPose(seconds, tick);
        return;
    }
    // `FeelStings` stands first so that it runs without a tap as well; otherwise the pained eyes
    // and the damage frame would depend on the finger.
    _dragging = FeelStings() && tap;
    if (IsBeyondRim())
        tap = -_p;
    FishClass::FrameUpdate(std::min(seconds, MAX_FRAME_SECONDS), tick, fingerDown, tap, touchedPrey);

    // Looked at after the move, with the new position. A koi without effects skips the search
    // through the plants.
    if (!Effects().Empty() && IsAmong(Pond().HidingPlants(), _p, HIDING_REACH))
        Pond().DetachStickyPrey(*this);
    FollowWithTrails();
}

void PlayerFishClass::RemoteFrameUpdate(double seconds, int tick, Target target, bool forceFlow, std::optional<double>)
{
    FishClass::RemoteFrameUpdate(seconds, tick, target, forceFlow);
    FollowWithTrails();
}

void PlayerFishClass::HoldPose(double seconds, int tick)
{
    // The update below moves the sprite, so its place is noted first and put back after.
    // Truncating makes it whole, 12.7 to 12, and doing so again changes nothing. The target is
    // taken from the present position in each frame, so it remains straight above.
    const core::Point place{std::trunc(x()), std::trunc(y())};
    RemoteFrameUpdate(seconds, tick, _p - lib::Vector2{0, FAR_ABOVE});
    setPosition(place);
}

bool PlayerFishClass::FeelStings()
{
    const bool stung = IsAmong(Pond().StingingPlants(), _p, STING_REACH);
    // Set in both cases, so that the eyes recover once the koi has left the plant.
    Body().SetPained(stung);
    if (stung)
        Pond().DisplayDamageFrame();
    return stung;
}

bool PlayerFishClass::IsBeyondRim()
{
    // Stores the new state and returns the old one, so the sound plays once for each crossing and
    // not in every frame outside.
    const bool wasOutside = std::exchange(_outsideRim, _p.length() > Pond().WorldMoveLimit());
    if (_outsideRim && !wasOutside) {
        const auto& sounds = GameClass::BoundarySounds;
        lib::AudioClass::Obj->Play(sounds[core::random().integer(0, sounds.size() - 1)]);
    }
    return _outsideRim;
}

bool PlayerFishClass::CanEat(Quarry& prey, lib::Vector2 toPrey)
{
    // `CanBeEaten` is asked last, and only about prey within reach that passed the other tests.
    return !Pond().IsMating() && prey.IsEdible() && !prey.IsDead() && toPrey.length() <= GeneticsClass::MouthSize() &&
           prey.CanBeEaten(*this);
}

void PlayerFishClass::Eat(Quarry& prey)
{
    // The record's listeners may dispose both the koi and the prey.
    const auto record = core::pin(Record());
    // Read before `Eaten`, after which the prey may be gone.
    const int type = prey.Type();
    const int xp = prey.FoodPoints();
    const int energy = prey.EnergyPoints();

    prey.Eaten();
    PlayBiteAnimation();
    if (const auto session = record->Session())
        session->Eat(type);
    if (xp != 0)
        record->GainXp(xp);
    // The energy is read again after `GainXp`, so a change that its listeners made is added to and
    // not overwritten.
    if (energy != 0)
        record->SetEnergy(record->Energy() + energy);
}

void PlayerFishClass::PlayBiteAnimation()
{
    const double scale = Scale();
    // Index 0 puts the bite beneath the koi's other children.
    _bite->AddToParent(this, 0);
    _bite->SetScale(scale, scale);
    _bite->SetAlpha(BITE_ALPHA);
    // Forward is towards negative x. At a scale of 1.575 the bite sits at about -23.6.
    _bite->SetPosition(-BITE_DISTANCE * scale, 0);
    _bite->PlayAnimationByName("start", 1);
}

void PlayerFishClass::LevelUp()
{
    Record().SetEnergy(Record().EnergyStat());
    Record().StartNewSession();
    // Body size stops growing at this level, so later ones need no new body.
    if (Level() <= KoiBody::FULL_GROWN_LEVEL)
        Refresh();
}

void PlayerFishClass::Boost(int attribute, double increase, int seconds)
{
    // The glow is switched on here at once, and the effect's remove callback switches it off when
    // the effect ends.
    const auto effect = std::make_shared<PreyAttributes>();
    if (attribute == GeneticsClass::eAgility) {
        lib::AudioClass::Obj->Play("Qor_SFX_BonusAg");
        *effect = {.unique_id = EffectsClass::UNIQUE_AGILIY_BOOST,
                   .removeCallback = {*this, &PlayerFishClass::AgilityGlowingStop},
                   .turn_rate_add = increase};
        SetAgilityGlowing(true);
    } else if (attribute == GeneticsClass::eSpeed) {
        lib::AudioClass::Obj->Play("Qor_SFX_BonusSp");
        *effect = {.unique_id = EffectsClass::UNIQUE_SPEED_BOOST,
                   .removeCallback = {*this, &PlayerFishClass::SpeedGlowingStop},
                   .speed_normal_add = increase};
        SetSpeedGlowing(true);
    }
    // An absolute time on the game clock in milliseconds: 30 seconds added at 20000 expire at
    // 50000.
    effect->expiry = core::toUint(GameClass::Obj->GetCurrentTime() + seconds * 1000.0);
    Effects().AddEffect(effect);
}

void PlayerFishClass::SetSpeedGlowing(bool glowing)
{
    Body().SetTailGlowing(glowing);
    SetTrail(_speedTrail, "Speedtrail", glowing);
}

void PlayerFishClass::SetAgilityGlowing(bool glowing)
{
    Body().SetFinsGlowing(glowing);
    SetTrail(_agilityTrail, "Agilitytrail", glowing);
}

void PlayerFishClass::SetTrail(std::optional<BoostTrail>& trail, const char* name, bool on)
{
    // A trail that is already running is kept, so a repeated boost does not start it afresh.
    if (!on)
        trail.reset();
    else if (!trail)
        trail.emplace(name, Pond().Environment(), *this);
}

void PlayerFishClass::FollowWithTrails()
{
    for (auto* const trail : {&_speedTrail, &_agilityTrail})
        if (*trail)
            (*trail)->Follow(*this);
}

std::shared_ptr<OrbClass> PlayerFishClass::AddOrb(OrbClass::Kind kind, int id, const scene::DisplayObject& source,
                                                  double delay)
{
    // A delayed orb keeps pace with the first one that has not flown yet.
    const auto leader = std::ranges::find_if(_orbs, [](const core::Ref<OrbClass>& orb) { return bool(orb); });
    // Looked up before the new orb joins the list, so an orb is never its own leader. With none
    // left in orbit the leader is null.
    const OrbClass::Orbit orbit{source, delay, leader == _orbs.end() ? nullptr : leader->get()};
    auto orb = addChild(scene::make<OrbClass>(kind, id, orbit));
    _orbs.emplace_back(orb);
    return orb;
}

void PlayerFishClass::ReleaseGemOrbsToPortal(const scene::DisplayObject& portal, core::Callback<> onArrive)
{
    // Runs from the newest orb to the oldest, and the exchange hands the callback to the first gem
    // met, leaving the others an empty one. Delay grows with the place: the orb at place 3 leaves
    // after 1.2 seconds, the one at 0 at once. If no gem is left, nobody calls back.
    for (auto place = std::ssize(_orbs) - 1; place >= 0; --place)
        if (OrbClass* orb = _orbs[place].get(); orb && orb->Type() == OrbClass::Kind::Gem)
            orb->AccelerateToDestinationFromFishOrbit({portal.parent(), portal.position(), std::exchange(onArrive, {})},
                                                      SECONDS_BETWEEN_ORBS * static_cast<double>(place));
}

} // namespace tovan
