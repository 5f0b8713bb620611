#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/ScrollContainer.h"

namespace ui {

/// A wrapped text of any length that scrolls up and down. Its words and their look are those of `label()`.
class ScrollText final : public ScrollContainer {
public:
    /// The label's style at first.
    static constexpr std::string_view LABEL_STYLE = "scroll-text-label";

    explicit ScrollText(std::string_view styleName = {});

    Label& label() { return *_label; }

private:
    std::shared_ptr<Label> _label;
};

} // namespace ui
