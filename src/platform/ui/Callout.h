#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/ui/Control.h"

namespace ui {

/// A bubble that points at something on the screen: from above, or from below when there is no room. The pop-up stack
/// owns it until any tap, the back key, or the loss of what it points at closes it.
class Callout final : public Control {
public:
    /// Each lies just outside the bubble, less the overlap.
    struct Arrows {
        View up;
        View down;
        double overlap = 0;

        bool operator==(const Arrows&) const = default;
    };

    /// A label for content wraps to fit the bubble.
    static std::shared_ptr<Callout> show(std::shared_ptr<Control> content, scene::DisplayObject& origin);

    Callout(std::shared_ptr<Control> content, scene::DisplayObject& origin);

    void setArrows(Arrows arrows) { _arrows = std::move(arrows); }
    /// Dispatches `CLOSE` and disposes the callout.
    void close();

private:
    core::Size measure() override;
    void layoutChildren() override;
    void onKey(host::KeyEvent& event);

    std::shared_ptr<Control> _content;
    core::Ref<scene::DisplayObject> _origin;
    Styled<Arrows> _arrows{*this};
    ViewSlot _arrow;
};

} // namespace ui
