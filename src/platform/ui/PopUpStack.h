#pragma once

#include "platform/ui/Control.h"

namespace ui {

struct PopUpOptions {
    /// Shades what lies beneath, as much as the pop-up is opaque.
    bool shaded = true;
    /// Keeps the pop-up in the middle of the stage, whatever the size of either.
    bool centred = true;
};

/// The modal pop-ups above everything else on the stage, the latest on top; nothing beneath one can be touched. The kit
/// owns the stack. A pop-up leaves it through `remove`, or simply by being disposed.
class PopUpStack final {
public:
    /// Of the plain control that does the shading.
    static constexpr std::string_view SHADE_STYLE = "pop-up-shade";

    /// One that is shown already stays where it is.
    void add(const std::shared_ptr<Control>& popUp, PopUpOptions options = {});
    /// It is not disposed, and may be added again.
    void remove(Control& popUp);

    bool contains(const Control& popUp) const;
    bool isTopLevel(const Control& popUp) const;
    /// Whether a pop-up lies over the object, which then cannot be touched.
    bool covers(const scene::DisplayObject& object) const;
    /// From the bottom up.
    std::vector<std::shared_ptr<Control>> shown() const;

private:
    struct Entry {
        core::Ref<Control> layer;
        core::Ref<Control> popUp;

        bool isShown() const { return layer && popUp; }
    };

    std::vector<Entry> _entries;
};

} // namespace ui
