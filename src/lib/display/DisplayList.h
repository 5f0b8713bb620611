#pragma once

#include "platform/scene/Sprite.h"

namespace lib::Common {

/// From the object's own units to the stage's.
inline core::Matrix GetConcatenatedMatrix(const scene::DisplayObject& object)
{
    return object.transformTo(nullptr);
}

// These log a line for each object of the tree, on the debug channel.
void TraceDisplayList(const scene::Sprite& container, int maximumDepth = 1000, const std::string& indent = "");
void TraceVisibleDisplayList(const scene::Sprite& container, int maximumDepth = 1000, const std::string& indent = "");

/// Stops every timeline clip in the tree.
void StopAllClips(scene::DisplayObject& object);

} // namespace lib::Common
