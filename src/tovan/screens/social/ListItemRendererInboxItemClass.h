#pragma once

#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "tovan/model/InboxClass.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

namespace tovan {

/// A koi in the inbox, with its sender. The row only reports its two buttons; the screen acts on them.
class ListItemRendererInboxItemClass final : public ListRow<InboxClass::Item> {
public:
    static constexpr std::string_view ACCEPT = "accept";
    static constexpr std::string_view DELETE = "delete";

    ListItemRendererInboxItemClass() { _createTouchHandler = false; }

private:
    void initialize() override;
    void commitData() override;
    void postLayout() override;

    std::shared_ptr<ui::ImageLoader> _picture;
    std::shared_ptr<ui::Label> _senderName;
    std::shared_ptr<ui::Label> _kindText;
};

} // namespace tovan
