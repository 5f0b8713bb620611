/*
 * Keeps the pond stocked with prey that the portal level's recipes ask for, and gathers those the
 * koi can eat. UpdateAvailablePrey sets which ids may appear, UpdatePreyTick drops the dead and
 * the distant and spawns at most one, and FrameUpdate moves the living or puts them in the
 * mouthful. A prey waits in the pending list until CanAddToPond lets it in. Death leaves its entry
 * in the main list until the next Cull, so a loop can meet dead prey.
 */
#include "tovan/prey/PreyManagerClass.h"

#include "lib/audio/AudioClass.h"
#include "lib/utils/Arrays.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/Settings.h"
#include "tovan/model/tuning/GemRecipes.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/prey/PlainKinds.h"
#include "tovan/prey/PreyAngelClass.h"
#include "tovan/prey/PreyJellyClass.h"
#include "tovan/prey/PreyLeafClass.h"
#include "tovan/prey/PreyMinnowClass.h"
#include "tovan/prey/PreyPufferClass.h"
#include "tovan/prey/PreyShieldClass.h"
#include "tovan/prey/PreyStickyClass.h"
#include "tovan/shell/GameClass.h"

#include <climits>

namespace tovan {
namespace {

/// Prey further than this from the koi along either axis are dropped.
constexpr double CULL_SCREENS = 2.6;
/// Along either axis, in pond units.
constexpr double TAP_REACH = 30;
constexpr int BITE_SOUNDS = 6;

// Gives every kind a maker of the same signature, so that the table below can hold them as plain
// function pointers.
template <class Kind>
PreyManagerClass::Prey Make(ScreenPondClass& pond, const PreyKind& row)
{
    return scene::make<Kind>(pond, row);
}

struct KindClass {
    /// As in the prey table.
    std::string_view name;
    PreyManagerClass::Prey (*make)(ScreenPondClass&, const PreyKind&);
};

// Spawn looks a row up here by its exact name. A prey whose name has no entry is not spawned, so a
// new kind needs one.
constexpr KindClass KIND_CLASSES[] = {
    {"Dart", Make<PreyDartClass>},     {"Jelly", Make<PreyJellyClass>},           {"Tadpole", Make<PreyTadpoleClass>},
    {"Sticky", Make<PreyStickyClass>}, {"Boatman", Make<PreyBoatmanClass>},       {"Puffer", Make<PreyPufferClass>},
    {"Leaf", Make<PreyLeafClass>},     {"Angel", Make<PreyAngelClass>},           {"Shield", Make<PreyShieldClass>},
    {"Minnow", Make<PreyMinnowClass>}, {"UpDownFish", Make<PreyUpDownFishClass>}, {"Frost", Make<PreyFrostClass>},
    {"Taunt", Make<PreyTauntClass>},
};

} // namespace

void PreyManagerClass::PlayBiteSound()
{
    GameClass::Obj->Audio().Play(std::to_string(core::random().integer(1, BITE_SOUNDS)));
}

std::string PreyManagerClass::PreyNameFromPreyID(int id)
{
    const PreyKind* row = GameClass::Obj->PondData().FindPrey(id);
    return row ? row->name : "";
}

PreyManagerClass::PreyManagerClass(ScreenPondClass& pond) : _pond(pond), _tuning(GameClass::Obj->PondData())
{
    Obj = this;
    ScreenResized(pond.Width(), pond.Height());
}

PreyManagerClass::~PreyManagerClass()
{
    // A newer manager may have taken the pointer already, and must keep it.
    if (Obj == this)
        Obj = nullptr;
}

void PreyManagerClass::onDispose()
{
    // The member list is emptied before the deaths, so nothing that a death sets off can alter the
    // list being walked.
    for (const Prey& prey : std::exchange(_preys, {}))
        prey->Die();
    _spawnableIds.clear();
    Object::onDispose();
}

void PreyManagerClass::ScreenResized(double width, double height)
{
    _cullExtents = lib::Vector2{width, height} * CULL_SCREENS;
}

void PreyManagerClass::UpdateAvailablePrey(int portalLevel)
{
    // A level without a recipe leaves the former choice in force.
    const auto recipe = GameClass::Obj->GemsData().Level(portalLevel);
    if (!recipe)
        return;
    _spawnableIds.clear();
    const auto add = [this](const Ingredient& side) {
        if (side.type == RecipeItem::Prey)
            _spawnableIds.insert(_spawnableIds.end(), side.candidates.begin(), side.candidates.end());
    };
    for (const RecipeRow& row : *recipe) {
        add(row.first);
        if (row.second)
            add(*row.second);
    }
    // Several rows may name the same prey; without this it would be drawn more often than the
    // rest.
    lib::Common::RemoveDuplicates(_spawnableIds);
}

void PreyManagerClass::UpdatePreyTick()
{
    // Waiting prey enter first so that they count towards the limit, and culling comes before the
    // count so that its vacancies can be filled in the same tick.
    AdmitPending();
    Cull();
    if (_preys.size() < Settings::MAX_PREYS_SIZE.at(_pond.PondSizeIndex()) && !_spawnableIds.empty())
        Spawn(_spawnableIds[core::random().integer(0, static_cast<int>(_spawnableIds.size()) - 1)]);
}

PreyManagerClass::Prey PreyManagerClass::Spawn(int id)
{
    const PreyKind* row = _tuning.FindPrey(id);
    if (!row)
        return nullptr;
    const KindClass* kind = std::ranges::find(KIND_CLASSES, row->name, &KindClass::name);
    if (kind == std::end(KIND_CLASSES))
        return nullptr;

    Prey prey = kind->make(_pond, *row);
    prey->setName(row->name + "_" + std::to_string(_nameCounter));
    // Wraps to 0 instead of reaching INT_MAX, so the addition cannot overflow.
    _nameCounter = (_nameCounter + 1) % INT_MAX;
    _pending.push_back(prey);
    AdmitPending();
    // Returned even if it is still pending and not yet in the pond.
    return prey;
}

void PreyManagerClass::AdmitPending()
{
    // The predicate does the move itself: true means that the prey is now in the main list and
    // leaves this one.
    std::erase_if(_pending, [this](const Prey& prey) {
        if (!prey->CanAddToPond())
            return false;
        prey->AddToPond();
        _preys.push_back(prey);
        return true;
    });
}

void PreyManagerClass::Cull()
{
    for (const Prey& prey : _preys) {
        // Uses the offset from the last recalculation, not a fresh one.
        const lib::Vector2 fromKoi = prey->VectorFromFishToPrey();
        if (std::abs(fromKoi.x) > _cullExtents.x || std::abs(fromKoi.y) > _cullExtents.y)
            prey->Die();
    }
    // Also clears prey that died since the last tick for other reasons, such as being eaten.
    std::erase_if(_preys, [](const Prey& prey) { return prey->IsDead(); });
}

void PreyManagerClass::FrameUpdate(double seconds, int tick, PlayerFishClass* koi, Mouthful& eaten)
{
    // Mouthfuls are filled from the front, so the first null marks the end of what is held.
    auto vacancy = std::ranges::find(eaten, nullptr);
    for (const Prey& prey : _preys) {
        if (prey->IsDead())
            continue;
        // Recalculated before both uses: the koi's bite test takes it, and the prey's own update
        // judges its alarm by it. A prey that goes into the mouthful, or is there already, is not
        // updated.
        const lib::Vector2 fromKoi = prey->VectorFromFishToPrey(true);
        // The koi bites even with its mouth full, and a shield feels that.
        if (!koi || !koi->CanEat(*prey, fromKoi) || vacancy == eaten.end())
            prey->FrameUpdate(seconds, tick);
        else if (std::find(eaten.begin(), vacancy, prey) == vacancy)
            *vacancy++ = prey;
    }
}

PreyManagerClass::Prey PreyManagerClass::IsTapOnPrey(lib::Vector2 point) const
{
    Prey nearest;
    double nearestDistance = INFINITY;
    for (const Prey& prey : _preys) {
        const lib::Vector2 offset = prey->Position() - point;
        // The reach is a square, while the nearest is chosen by straight distance: an offset of
        // (29, 29) is a hit at about 41, but (31, 0) is a miss.
        const bool isHit = !prey->IsDead() && std::abs(offset.x) < TAP_REACH && std::abs(offset.y) < TAP_REACH;
        if (isHit && offset.length() < nearestDistance) {
            nearest = prey;
            nearestDistance = offset.length();
        }
    }
    return nearest;
}

void PreyManagerClass::DetachStickyPrey(const MovingObject& host)
{
    for (const Prey& prey : _preys)
        if (auto* sticky = dynamic_cast<PreyStickyClass*>(prey.get()); sticky && sticky->IsAttachedTo(host))
            sticky->Detach();
}

int PreyManagerClass::PreyXpFromType(int id) const
{
    const PreyKind* row = _tuning.FindPrey(id);
    // An id that is not in the table is worth nothing.
    return row ? row->xp : 0;
}

int PreyManagerClass::PreyEnergyFromType(int id) const
{
    const PreyKind* row = _tuning.FindPrey(id);
    return row ? row->energy : 0;
}

} // namespace tovan
