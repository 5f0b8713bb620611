/*
 * Lays out one cell of the pond floor by seeded draws and finds its free places. The seed comes
 * from the koi and the cell, so a cell that was left and entered again gets the same layout.
 * Finding a place does not fill it; the caller stores the decoration there.
 */
#include "tovan/pond/DecoratorGridClass.h"

#include "lib/utils/RandomClass.h"

#include <numeric>

namespace tovan {

namespace {

// Every koi's pond follows from this table and from the order of the draws below. Changing either moves every pond.
constexpr std::array<DecorationType, 9> TYPES{{
    {DecorationType::Flower, 8, "Set3_BD_Flower1"},
    {DecorationType::FlowerTreasure, 6},
    {DecorationType::HidingPlant, 10},
    {DecorationType::StingingPlant, 16},
    {DecorationType::Rock, 11, "Set3_BD_Rock1"},
    {DecorationType::Rock, 11, "Set3_BD_Rock2"},
    {DecorationType::Rock, 11, "Set3_BD_Rock3"},
    {DecorationType::Rock, 11, "Set3_BD_Rock4"},
    {DecorationType::Rock, 11, "Set3_BD_Rock5"},
}};
// The chances are weights out of this sum, 95, not percentages. A rock of some kind has 55 of
// them.
constexpr int TOTAL_CHANCE =
    std::accumulate(TYPES.begin(), TYPES.end(), 0, [](int sum, const auto& type) { return sum + type.chance; });

/// How far places keep from a portal symbol along either axis, in world units.
constexpr double SYMBOL_CLEARANCE = 220;

std::uint32_t Seed(int koiId, DecoratorGridClass::Index cell)
{
    // The id is widened first so that adding 12 cannot overflow. The remainder of a cell's
    // coordinate may be negative; adding 255 brings it between 1 and 509.
    const auto bits = [](std::int64_t number) { return static_cast<std::uint32_t>(number); };
    return bits((std::int64_t{koiId} + 12) % 65535) << 16 | bits(cell.x % 255 + 255) << 8 | bits(cell.y % 255 + 255);
}

const DecorationType& DrawType(lib::RandomClass& random)
{
    // A draw of 20 loses 8, then 6, then 10 and falls below zero at the hiding plant.
    int left = random.GetIntegerRange(0, TOTAL_CHANCE - 1);
    for (const DecorationType& type : TYPES) {
        left -= type.chance;
        if (left < 0)
            return type;
    }
    return TYPES.back();
}

core::Point ClearOf(core::Point symbol, core::Point place)
{
    const auto offset = lib::Vector2::MakeFromPoint(place - symbol);
    if (!offset.IsWithinSquare(SYMBOL_CLEARANCE))
        return place;
    // Moves the place away along both axes: an offset of (100, -50) from the symbol becomes (320,
    // -270). An offset of zero counts as positive.
    return place + core::Point{offset.x >= 0 ? 1.0 : -1.0, offset.y >= 0 ? 1.0 : -1.0} * SYMBOL_CLEARANCE;
}

} // namespace

DecoratorGridClass::Index DecoratorGridClass::IndexAt(lib::Vector2 position)
{
    // Rounds down, where a plain cast would round towards zero. So 499 lies in cell 0, 500 in cell
    // 1 and -501 in cell -1.
    const auto along = [](double coordinate) { return static_cast<int>(std::floor(coordinate / GRID_SIZE + 0.5)); };
    return {along(position.x), along(position.y)};
}

void DecoratorGridClass::Initialise(int koiId, Index index, std::span<const core::Point> symbols)
{
    _index = index;
    lib::RandomClass random(Seed(koiId, index));
    random.GetInteger();

    const core::Point centre{index.x * GRID_SIZE, index.y * GRID_SIZE};
    for (DecoratorPlacementClass& place : _placements) {
        // Only lets go of the decoration. Whoever lays a used cell anew must dispose of its
        // decorations first.
        place.decoration = nullptr;
        place.rotation = lib::Common::TWO_PI * random.GetDouble();
        place.type = &DrawType(random);
        place.position.x = centre.x - GRID_SIZE / 2 + random.GetDoubleRange(0, GRID_SIZE);
        place.position.y = centre.y - GRID_SIZE / 2 + random.GetDoubleRange(0, GRID_SIZE);
        // Uses no draws, so a symbol shifts the places near it without changing those that follow.
        // Symbols over 720 units from the centre along an axis are too far to matter.
        for (const core::Point symbol : symbols)
            if (lib::Vector2::MakeFromPoint(symbol - centre).IsWithinSquare(GRID_SIZE / 2 + SYMBOL_CLEARANCE))
                place.position = ClearOf(symbol, place.position);
    }
}

void DecoratorGridClass::FindNearestNullDecorationInsidePondRadius(lib::Vector2 koiPosition, Nearest& best,
                                                                   double radiusSquared)
{
    for (DecoratorPlacementClass& place : _placements) {
        const auto [x, y] = place.position;
        // The larger of the two axis distances, whereas the pond's rim is tested as a circle.
        const double distance = std::max(std::abs(x - koiPosition.x), std::abs(y - koiPosition.y));
        if (!place.decoration && x * x + y * y < radiusSquared && distance < best.distance)
            best = {&place, distance};
    }
}

} // namespace tovan
