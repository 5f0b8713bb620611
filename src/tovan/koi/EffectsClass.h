#pragma once

#include "tovan/koi/PreyAttributes.h"

#include <vector>

namespace tovan {

/// The effects on one creature, which owns the list, and their product. A record is shared with whoever added it, who
/// removes it again by its identity.
class EffectsClass final {
public:
    static constexpr std::uint32_t UNIQUE_SPEED_BOOST = 1;
    static constexpr std::uint32_t UNIQUE_AGILIY_BOOST = 2;

    using Effect = std::shared_ptr<PreyAttributes>;

    /// Leaves room for a few, so that a frame in which one begins allocates nothing.
    EffectsClass() { _effects.reserve(4); }

    /// A record whose unique id is listed already can only put off the end of the listed one.
    void AddEffect(Effect effect);
    void RemoveEffect(const Effect& effect);
    bool HasEffect(const Effect& effect) const;
    bool Empty() const { return _effects.empty(); }

    /// The tick is the game clock in milliseconds.
    void CheckEffectExpiry(int tick);
    /// Works `CombinedEffect` out again.
    void Refresh();
    const PreyAttributes& CombinedEffect() const { return _combined; }

private:
    void TakeOut(std::size_t index);

    std::vector<Effect> _effects;
    PreyAttributes _combined;
};

} // namespace tovan
