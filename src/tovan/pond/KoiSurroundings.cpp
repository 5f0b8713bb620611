/*
 * Answers the koi's questions about the pond and passes on their requests by forwarding each call
 * to the pond screen or one of its parts. The screen is held by reference and asked afresh every
 * time, so no answer goes stale here. The plant lists are the one thing stored, rebuilt from the
 * decoration manager on each request.
 */
#include "tovan/pond/KoiSurroundings.h"

#include "tovan/koi/PlayerFishClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/prey/PreyManagerClass.h"

namespace tovan {

namespace {

std::span<const Obstacle> Describe(const DecoratorManagerClass::Plants& plants, std::vector<Obstacle>& obstacles)
{
    // Stinging and hiding plants share this one vector, so a span returned for either holds until
    // the next request for either; a caller that needs both at once must copy the first.
    obstacles.clear();
    for (const auto& plant : plants)
        obstacles.push_back({plant->Position(), plant->Radius()});
    return obstacles;
}

} // namespace

scene::Sprite& KoiSurroundings::Environment() const
{
    return _pond.Environment();
}

double KoiSurroundings::WorldMoveLimit() const
{
    return _pond.WorldMoveLimit();
}

std::span<const Obstacle> KoiSurroundings::StingingPlants()
{
    return Describe(_pond.DecorationManager()->StingingPlants(), _obstacles);
}

std::span<const Obstacle> KoiSurroundings::HidingPlants()
{
    return Describe(_pond.DecorationManager()->HidingPlants(), _obstacles);
}

bool KoiSurroundings::IsMating() const
{
    return _pond.Breeding().IsMating();
}

const FishClass* KoiSurroundings::PlayerKoi() const
{
    return _pond.Fish();
}

bool KoiSurroundings::IsInView(lib::Vector2 centre, core::Size size) const
{
    return _pond.Camera().IsInsideWater(centre, size.width, size.height);
}

void KoiSurroundings::DestroyTap()
{
    _pond.DestroyTap();
}

void KoiSurroundings::DisplayDamageFrame()
{
    _pond.DisplayDamageFrame();
}

void KoiSurroundings::DetachStickyPrey(MovingObject& host)
{
    _pond.PreyManager()->DetachStickyPrey(host);
}

} // namespace tovan
