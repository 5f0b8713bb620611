#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/LinearLayout.h"

namespace ui {

/// A control that places its children by their anchors or, given a linear layout, in a line. Without a size it is as
/// large as they need. It notices when a child control changes size; after resizing any other child, invalidate it.
class LayoutGroup : public Control {
public:
    using Control::Control;

    const std::optional<LinearLayout>& layout() const { return *_layout; }
    void setLayout(std::optional<LinearLayout> layout) { _layout = layout; }

protected:
    /// For a subclass's constructor: the layout that holds unless the theme or a caller sets another.
    void setUnstyledLayout(LinearLayout layout) { _layout.setFallback(layout); }

    core::Size measure() override { return arrange(givenWidth(), givenHeight()); }
    void layoutChildren() override { arrange(width(), height()); }
    void onChildAdded(scene::DisplayObject& child) override;
    void onChildRemoved(scene::DisplayObject&) override { invalidate(); }

private:
    core::Size arrange(Extent width, Extent height);

    Styled<std::optional<LinearLayout>> _layout{*this};
};

} // namespace ui
