/*
 * Builds the rows of the awards screen by joining each award's data with the player's progress;
 * the caller tries one display index after another until told to stop.
 */
#include "tovan/screens/social/ListCollectionAchievementsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"

#include <algorithm>
#include <limits>

namespace tovan {

ListCollectionAchievementsClass::ListCollectionAchievementsClass()
    : _recentlyUnlocked(GameClass::Obj->GameData().Achievements().GetAchievementsRecentlyUnlocked())
{
}

bool ListCollectionAchievementsClass::AddAchievementByDisplayIndex(int displayIndex)
{
    const GameClass& game = *GameClass::Obj;
    const std::vector<Achievement>& awards = game.GameServicesData().achievements;
    // The award's position in the data, not its display order, selects its texts, progress and
    // bit. An award at position 2 with display order 5 is new if bit 2 is set. Positions beyond
    // the width of the mask count as not new, since such a shift is undefined.
    if (const auto award = std::ranges::find(awards, displayIndex, &Achievement::displayOrder); award != awards.end()) {
        const int number = static_cast<int>(award - awards.begin());
        add({.name = lib::Loc::T(award->displayName, "IDS_ACHIEVEMENT_NAME_" + std::to_string(number)),
             .description = lib::Loc::T(award->description, "IDS_ACHIEVEMENT_DESC_" + std::to_string(number)),
             .icon = award->displayIcon,
             .rewards = game.PondData().FindReward(award->rewards),
             .won = game.GameData().Achievements().GetAchievementProgress(number) == 1,
             .justUnlocked = number < std::numeric_limits<unsigned>::digits && (_recentlyUnlocked >> number & 1)});
    }
    return displayIndex < std::ssize(awards);
}

} // namespace tovan
