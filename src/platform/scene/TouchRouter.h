#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Events.h"

#include <map>
#include <vector>

namespace scene {

/// Follows each finger from the object it came down on to the end of the touch. The stage owns it.
class TouchRouter final {
public:
    /// A finger that is already down is cancelled first.
    void begin(int id, core::Point position, DisplayObject& touched);
    // A finger that is not down is ignored.
    void move(int id, core::Point position);
    void end(int id, core::Point position);
    void cancel(int id);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        /// The touched object, and its ancestors at the time.
        std::vector<core::Ref<DisplayObject>> receivers;
    };

    void update(int id, TouchPhase phase, core::Point position);

    std::map<int, Finger> _fingers;
};

} // namespace scene
