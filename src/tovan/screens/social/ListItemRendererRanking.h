#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/Row.h"

namespace tovan {

struct RankingEntry {
    ui::ImageSource thumbnail;
    std::string label;
    int score = 0;
    /// The last row, which stands for nobody.
    bool addFriend = false;
};

/// A place in the ranking, or the offer to add a friend.
class ListItemRendererRanking final : public ui::Row<RankingEntry> {
private:
    void initialize() override;
    void commitData() override;
    void ActionButtonHandler();

    std::shared_ptr<ui::Label> _position;
    std::shared_ptr<ui::ImageLoader> _picture;
    std::shared_ptr<ui::Label> _name;
    std::shared_ptr<ui::Label> _score;
    std::shared_ptr<ui::Button> _actionButton;
};

} // namespace tovan
