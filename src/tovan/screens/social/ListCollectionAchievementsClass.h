#pragma once

#include "platform/ui/Collection.h"

namespace tovan {

struct Reward;

struct AwardRow {
    std::string name;
    std::string description;
    /// The name of a texture, or else a picture's address.
    std::string icon;
    /// Null for an award without one.
    const Reward* rewards = nullptr;
    bool won = false;
    bool justUnlocked = false;
};

/// The rows of the awards screen, which shares it with its list. It remembers which awards were new when it was made.
class ListCollectionAchievementsClass final : public ui::Collection<AwardRow> {
public:
    ListCollectionAchievementsClass();

    /// Adds the first award with that display order, if there is one. False when no further index need be tried.
    bool AddAchievementByDisplayIndex(int displayIndex);

private:
    unsigned _recentlyUnlocked;
};

} // namespace tovan
