#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace armature {

class Armature;

/// Advances a set of armatures together, so that they stand still together. It does not own them, and whoever owns the
/// clock feeds it time. Listeners may add and remove armatures during a step; one that is added waits for the next.
class WorldClock final : public core::Object {
public:
    /// For armatures that are given no other.
    static WorldClock& defaultClock();

    /// Adding an armature twice is adding it once.
    void add(Armature& armature);
    void remove(const Armature& armature);

    void advanceTime(double seconds);

private:
    /// Those that are removed or gone leave an empty place until the next step.
    std::vector<core::Ref<Armature>> _armatures;
};

} // namespace armature
