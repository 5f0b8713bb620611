/*
 * Keeps the list of shared effect records in step with their product. Whatever changes the list's
 * members rebuilds the product from a reset record, so an effect that ends never has to be divided
 * out.
 */
#include "tovan/koi/EffectsClass.h"

#include <algorithm>

namespace tovan {

void EffectsClass::AddEffect(Effect effect)
{
    const auto listed = std::ranges::find(_effects, effect->unique_id, &PreyAttributes::unique_id);
    // Records with id 0 are never merged, so several of them can be listed side by side.
    if (effect->unique_id != 0 && listed != _effects.end()) {
        (*listed)->expiry = std::max((*listed)->expiry, effect->expiry);
        return;
    }
    _effects.push_back(std::move(effect));
    Refresh();
}

void EffectsClass::RemoveEffect(const Effect& effect)
{
    const auto listed = std::ranges::find(_effects, effect);
    if (listed == _effects.end())
        return;
    TakeOut(listed - _effects.begin());
    Refresh();
}

bool EffectsClass::HasEffect(const Effect& effect) const
{
    return std::ranges::find(_effects, effect) != _effects.end();
}

void EffectsClass::CheckEffectExpiry(int tick)
{
    const std::size_t before = _effects.size();
    // Runs backwards, so that an erasure shifts only entries already visited. An expiry of 0 never
    // runs out.
    for (std::size_t index = before; index-- > 0;) {
        const std::uint32_t expiry = _effects.at(index)->expiry;
        if (expiry > 0 && std::cmp_less_equal(expiry, tick))
            TakeOut(index);
    }
    if (_effects.size() != before)
        Refresh();
}

void EffectsClass::Refresh()
{
    _combined.Reset();
    for (const Effect& effect : _effects)
        _combined.CombineWith(*effect);
}

void EffectsClass::TakeOut(std::size_t index)
{
    // The local pointer keeps the record alive through its callback, which runs when the record is
    // no longer listed.
    const Effect effect = std::move(_effects[index]);
    _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(index));
    effect->removeCallback();
}

} // namespace tovan
