#pragma once

#include "platform/scene/Tween.h"

#include <vector>

namespace scene {

/// An animation clock: moves tweens, delayed calls and animated objects on, in the order they were added. Each ends
/// with its owner, and one added during a step first moves in the next. The stage owns the clock that the game uses.
class Animator final {
public:
    Tween tween(core::Object& target, double seconds);
    Tween delayCall(double seconds, core::Callback<> callback);
    void cancelTweens(const core::Object& target);
    bool isTweening(const core::Object& target) const;

    /// Calls `step` with the passed seconds in every step. An owner has one such call: another replaces it.
    void animate(const core::Object& owner, core::Callback<double> step);
    void stopAnimating(const core::Object& owner);
    bool isAnimating(const core::Object& owner) const;

    /// An error from a callback goes to the scheduler's catch-all, and the others still run; without a catch-all it
    /// passes through, and the rest move in the next step.
    void advance(double seconds);
    /// How many tweens, delayed calls and animated objects there are.
    std::size_t activeCount() const;

private:
    /// A tween, or else an animated object.
    struct Entry {
        std::shared_ptr<TweenState> tween;
        core::Ref<const core::Object> owner;
        core::Callback<double> step;

        bool isActive() const;
    };

    std::vector<Entry> _entries;
};

} // namespace scene
