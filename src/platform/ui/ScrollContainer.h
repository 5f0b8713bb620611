#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Scroller.h"

namespace ui {

/// A layout group that scrolls: as broad as the container and as long as its children need. They go into `content()`.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(std::string_view styleName = {}, Direction direction = Direction::Vertical);

    LayoutGroup& content() { return *_content; }

private:
    Direction direction() const override { return _direction; }
    core::Size measure() override;
    double layoutContent() override;
    core::Size fitContent(Extent width, Extent height);

    Direction _direction;
    std::shared_ptr<LayoutGroup> _content;
};

} // namespace ui
