/*
 * Keeps tweens, delayed calls and per-object steps in one list, which `advance` walks in order.
 * Cancelling and stopping only mark an entry as ended; the list shrinks nowhere but at the end of
 * `advance`. That keeps indexes valid when a callback starts or stops animations during the walk.
 */
#include "platform/scene/Animator.h"

#include "platform/core/Scheduler.h"
#include "platform/scene/TweenState.h"

namespace scene {

bool Animator::Entry::isActive() const
{
    return tween ? tween->isActive() : owner && step;
}

Tween Animator::tween(core::Object& target, double seconds)
{
    _entries.push_back({.tween = std::make_shared<TweenState>(&target, seconds)});
    return Tween(_entries.back().tween);
}

Tween Animator::delayCall(double seconds, core::Callback<> callback)
{
    // The delay is the tween's wait, with no duration after it. Having no target, the call is out
    // of reach of `cancelTweens`.
    const auto call = std::make_shared<TweenState>(nullptr, 0);
    call->waitSeconds = std::max(0.0, seconds);
    call->onComplete = std::move(callback);
    _entries.push_back({.tween = call});
    return Tween(call);
}

void Animator::cancelTweens(const core::Object& target)
{
    for (const Entry& entry : _entries)
        if (entry.tween && entry.tween->target() == &target)
            entry.tween->end();
}

bool Animator::isTweening(const core::Object& target) const
{
    // An ended tween can still be in the list, so finding its target is not enough.
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
        return entry.tween && entry.tween->target() == &target && entry.isActive();
    });
}

void Animator::animate(const core::Object& owner, core::Callback<double> step)
{
    // A replaced step keeps its place in the order. A stopped entry no longer has its owner, so
    // animating that object again appends a new one.
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.owner == &owner; });
    if (found == _entries.end())
        _entries.push_back({.owner = owner, .step = std::move(step)});
    else
        found->step = std::move(step);
}

void Animator::stopAnimating(const core::Object& owner)
{
    for (Entry& entry : _entries)
        if (entry.owner == &owner)
            entry.owner = nullptr;
}

bool Animator::isAnimating(const core::Object& owner) const
{
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.owner == &owner && entry.isActive(); });
}

void Animator::advance(double seconds)
{
    core::Scheduler& scheduler = core::Scheduler::current();
    // NOLINTNEXTLINE(modernize-loop-convert): by index and by copy, because callbacks add entries
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        // The copy keeps the running callback alive if it replaces its own step or makes the
        // vector grow.
        const Entry entry = _entries[i];
        // An error goes to the catch-all, as one from a timer does, and the rest still move in this step.
        scheduler.guard([&] {
            if (entry.tween)
                entry.tween->advance(seconds);
            else if (entry.owner)
                entry.step(seconds);
        });
        // The copy goes last, so that what its callbacks hold is destroyed while the list is whole.
        if (!_entries[i].isActive())
            _entries[i] = {};
    }
    // A tween cancelled after its turn still has its pointer, so it stays until the next step.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.tween && !entry.owner; });
}

std::size_t Animator::activeCount() const
{
    // The list's size would include ended entries that no step has cleared yet.
    return static_cast<std::size_t>(std::ranges::count_if(_entries, &Entry::isActive));
}

} // namespace scene
