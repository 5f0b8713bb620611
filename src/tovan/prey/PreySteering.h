#pragma once

#include "lib/utils/Vector2.h"

namespace tovan {

class ScreenPondClass;
class ThreeLayerPlant;
struct PreyKind;

/// Chooses where a prey wants to go: the sum of what draws and repels its kind, and of the pull away from the rim.
/// Each prey holds one.
class PreySteering final {
public:
    struct Choice {
        /// In radians; a random one when nothing pulls.
        double heading;
        /// The nearest hiding plant, if the prey senses it and minds it.
        ThreeLayerPlant* hidingPlace;
    };

    explicit PreySteering(const PreyKind& kind);

    /// The koi and the plants count for less with distance, and for nothing beyond the range.
    Choice Choose(const ScreenPondClass& pond, lib::Vector2 position, double range) const;

private:
    double _fishWeight;
    double _hidingPlantWeight;
    double _stingingPlantWeight;
};

} // namespace tovan
