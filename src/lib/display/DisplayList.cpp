/*
 * Walks a display tree by recursion, either to log its objects, indented by depth, or to stop its
 * clips.
 */
#include "lib/display/DisplayList.h"

#include "lib/display/TimelineClip.h"
#include "lib/utils/Log.h"

#include <fmt/format.h>

#include <typeinfo>

namespace lib::Common {

namespace {

void Trace(const scene::Sprite& container, int levels, const std::string& indent, bool visibleOnly)
{
    for (const auto& pointer : container.children()) {
        const scene::DisplayObject& child = *pointer;
        // Skipping an invisible child skips everything inside it too.
        if (visibleOnly && !child.isVisible())
            continue;
        OutputAppendText(fmt::format("{}{} {}, Alpha={}, Size={}x{}", indent, typeid(child).name(), child.name(),
                                     child.alpha(), child.width(), child.height()));
        // A depth of 1 logs the direct children alone; the container itself gets no line at any
        // depth.
        if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&child); sprite && levels > 1)
            Trace(*sprite, levels - 1, indent + "    ", visibleOnly);
    }
}

} // namespace

void TraceDisplayList(const scene::Sprite& container, int maximumDepth, const std::string& indent)
{
    Trace(container, maximumDepth, indent, false);
}

void TraceVisibleDisplayList(const scene::Sprite& container, int maximumDepth, const std::string& indent)
{
    Trace(container, maximumDepth, indent, true);
}

void StopAllClips(scene::DisplayObject& object)
{
    if (const auto* sprite = dynamic_cast<scene::Sprite*>(&object))
        for (const auto& child : sprite->children())
            StopAllClips(*child);
    // Tried as well as the sprite cast, since a clip may have children too; those have been
    // stopped by now.
    if (auto* clip = dynamic_cast<TimelineClip*>(&object))
        clip->Stop();
}

} // namespace lib::Common
