#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/DisplayObject.h"

#include <array>
#include <limits>

namespace tovan {

/// One row of the table from which decorations are drawn by weight.
struct DecorationType {
    enum Kind { Flower, FlowerTreasure, HidingPlant, StingingPlant, Rock };

    Kind kind;
    int chance;
    /// Of a flower or a rock.
    std::string_view texture = {};
};

/// Where one decoration belongs, and the decoration once it has been made.
struct DecoratorPlacementClass {
    core::Point position;
    double rotation = 0;
    const DecorationType* type = nullptr;
    core::Ref<scene::DisplayObject> decoration;
};

/// One square cell of the pond floor and its places, which follow from the koi's id and the cell's coordinates alone.
/// The decoration manager keeps nine of them around the koi.
class DecoratorGridClass final {
public:
    static constexpr double GRID_SIZE = 1000;
    static constexpr int DECORATIONS_PER_GRID = 10;

    struct Index {
        int x = 0;
        int y = 0;

        bool operator==(const Index&) const = default;
    };
    /// The best so far in a search over several cells.
    struct Nearest {
        DecoratorPlacementClass* place = nullptr;
        double distance = std::numeric_limits<double>::max();
    };

    /// Cell (0, 0) is centred on the pond's centre.
    static Index IndexAt(lib::Vector2 position);

    /// Lays the places out, clear of the portal symbols, and forgets their decorations.
    void Initialise(int koiId, Index index, std::span<const core::Point> symbols);
    void FindNearestNullDecorationInsidePondRadius(lib::Vector2 koiPosition, Nearest& best, double radiusSquared);

    Index Where() const { return _index; }
    std::span<const DecoratorPlacementClass> Placements() const { return _placements; }

private:
    Index _index;
    std::array<DecoratorPlacementClass, DECORATIONS_PER_GRID> _placements;
};

} // namespace tovan
