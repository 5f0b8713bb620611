#pragma once

#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "tovan/screens/menu/NewsPage.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

namespace tovan {

/// One item of the news: a heading, a banner and a body, as high as they need.
class ListItemRendererNewsItemClass final : public ListRow<NewsItem> {
public:
    /// The banner's width.
    static constexpr double ASPECT_RATIO_16_9_WIDTH = 428;

    ListItemRendererNewsItemClass() { _createTouchHandler = false; }

private:
    void initialize() override;
    void commitData() override;
    void preLayout() override;

    std::shared_ptr<ui::Label> _heading;
    std::shared_ptr<ui::ImageLoader> _banner;
    std::shared_ptr<ui::Label> _body;
};

} // namespace tovan
