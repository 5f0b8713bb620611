/*
 * Steps armatures by index through a list that may change meanwhile: removing blanks a place,
 * adding appends beyond the count taken at the start, and blanks are swept before a step begins.
 */
#include "platform/armature/WorldClock.h"

#include "platform/armature/Armature.h"

namespace armature {

WorldClock& WorldClock::defaultClock()
{
    static WorldClock clock;
    return clock;
}

void WorldClock::add(Armature& armature)
{
    if (std::ranges::none_of(_armatures, [&](const auto& member) { return member.get() == &armature; }))
        _armatures.emplace_back(armature);
}

void WorldClock::remove(const Armature& armature)
{
    // Erasing here would shift the places that a running step has yet to visit, and it would skip
    // an armature.
    for (auto& member : _armatures)
        if (member.get() == &armature)
            member = nullptr;
}

void WorldClock::advanceTime(double seconds)
{
    const auto keepAlive = core::pin(*this);
    std::erase_if(_armatures, [](const auto& member) { return !member; });
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since an armature may add others as it advances
    for (std::size_t index = 0, count = _armatures.size(); index < count; ++index)
        if (Armature* armature = _armatures.at(index).get())
            armature->advanceTime(seconds);
}

} // namespace armature
