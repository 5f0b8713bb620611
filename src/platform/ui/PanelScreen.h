#pragma once

#include "platform/ui/Header.h"
#include "platform/ui/Screen.h"

namespace ui {

/// A screen with a header, an optional footer, and `content()` between the two. The content lies behind both and is
/// not clipped.
class PanelScreen : public Screen {
public:
    explicit PanelScreen(std::string_view styleName = {});

    Header& header() { return *_header; }
    /// Where the screen's own controls go. Its size is known from `layoutChildren` on.
    LayoutGroup& content() { return *_content; }
    /// Runs along the bottom at its own height. A former footer is disposed.
    void setFooter(std::shared_ptr<Control> footer);

private:
    std::shared_ptr<LayoutGroup> _content;
    std::shared_ptr<Header> _header;
    std::shared_ptr<Control> _footer;
};

} // namespace ui
