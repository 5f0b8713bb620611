#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/social/ListItemRendererRanking.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// Ranks the player among their friends by dragon points, which it asks the server for each time it opens.
class ScreenRankingClass final : public ScreenBasePanelClass {
public:
    ScreenRankingClass();

private:
    static constexpr std::size_t MAX_RANKED_FRIENDS = 20;

    void initializeHandler() override;
    void AddHeadings(ui::LayoutGroup& column);
    void LeaderboardsButtonHandler();

    void RequestScores(double timeoutSeconds);
    void FriendAdded();
    void PopulateListWithFriendsDataEventHandler();

    std::shared_ptr<ui::List<ListItemRendererRanking>> _list;
};

} // namespace tovan
