#pragma once

#include "platform/scene/Sprite.h"

#include <functional>
#include <utility>

namespace support {

/// Calls `visit` with that display object and then with each under it, depth first, parents before their children.
inline void Visit(scene::DisplayObject& object, const std::function<void(scene::DisplayObject&)>& visit)
{
    visit(object);
    if (auto* sprite = dynamic_cast<scene::Sprite*>(&object))
        for (int child = 0; child < sprite->childCount(); ++child)
            Visit(*sprite->childAt(child), visit);
}

inline void Visit(const scene::DisplayObject& object, const std::function<void(const scene::DisplayObject&)>& visit)
{
    visit(object);
    if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&object))
        for (int child = 0; child < sprite->childCount(); ++child)
            Visit(std::as_const(*sprite->childAt(child)), visit);
}

/// The first under that one, depth first, for which `wanted` holds.
inline const scene::DisplayObject* FindFirst(const scene::DisplayObject& object,
                                             const std::function<bool(const scene::DisplayObject&)>& wanted)
{
    if (wanted(object))
        return &object;
    if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&object))
        for (int child = 0; child < sprite->childCount(); ++child)
            if (const auto* found = FindFirst(*sprite->childAt(child), wanted))
                return found;
    return nullptr;
}

/// The first of that class under that one, depth first.
template <class Wanted>
const Wanted* FindFirst(const scene::DisplayObject& object)
{
    return dynamic_cast<const Wanted*>(FindFirst(
        object, [](const scene::DisplayObject& one) { return dynamic_cast<const Wanted*>(&one) != nullptr; }));
}

} // namespace support
