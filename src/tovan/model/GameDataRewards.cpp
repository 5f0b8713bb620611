// The game state's collections, and the rewards that they and the awards pay.

#include "tovan/model/Fields.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/PondTuning.h"

#include <fmt/format.h>

#include <bit>

namespace tovan {

GameDataClass::CollectionEvent GameDataClass::RegisterFishInCollection(const GeneticsClass& koi)
{
    const KoiLook look = koi.Look();
    if (!_loaded || !look.IsValid() || _fishCollection.Has(look))
        return COLLECTION_NONE;

    // These answers are taken before `Add`, which would change them: afterwards the half is no
    // longer empty, and a look that completed it is no longer missing.
    const bool rare = look.IsRare();
    const bool completes = _fishCollection.WouldComplete(look);
    const bool isFirst = _fishCollection.HaveEmptyCollection(look.pattern, rare);
    _fishCollection.Add(look);

    // The count includes the koi just added. A common koi that brings the entry for pattern 0 to
    // two set bits ends here, ahead of the other events.
    if (look.pattern == 0 && !rare && std::popcount(_fishCollection[0]) == 2) {
        _host.AnalyticsTrackFTUE("fid0_first_hatch");
        return COLLECTION_FIRST_HATCH_INTO_COLLECTION;
    }
    // Being first wins over completing when both apply.
    if (isFirst)
        return rare ? COLLECTION_FIRST_FOR_PATTERN_RARE : COLLECTION_FIRST_FOR_PATTERN_COMMON;
    if (completes)
        return rare ? COLLECTION_PATTERN_RARE_COMPLETE : COLLECTION_PATTERN_COMMON_COMPLETE;
    return COLLECTION_NONE;
}

void GameDataClass::RewardCompletedCollection(int pattern, bool rare)
{
    RewardHalf(RewardName::KOI_COLLECTION, pattern, rare, CollectionsRecentlyCompleted);
}

void GameDataClass::RegisterDragonInCollection(const GeneticsClass& koi)
{
    if (!_loaded)
        return;
    const KoiLook look = koi.Look();
    const bool completes = _dragonCollection.WouldComplete(look);
    _dragonCollection.Add(look);
    if (completes)
        RewardHalf(RewardName::DRAGON_COLLECTION, look.pattern, look.IsRare(), DragonCollectionsRecentlyCompleted);
}

void GameDataClass::RewardHalf(std::string_view kind, int pattern, bool rare, std::vector<int>& recentlyCompleted)
{
    // The number has at least two digits: for pattern 7 the rare half ends in "Rare07" and the
    // common one in "Common07".
    GiveRewards(fmt::format("{}{}{:02}", kind, rare ? "Rare" : "Common", pattern));
    // Only the news is kept free of duplicates; the reward above is paid on every call. Pattern 7,
    // rare, has code 15.
    if (const int code = CompletionCode(pattern, rare); std::ranges::count(recentlyCompleted, code) == 0)
        recentlyCompleted.push_back(code);
}

const Reward* GameDataClass::GetRewardsData(std::string_view name) const
{
    const PondTuning& pond = _host.Data().PondData();
    if (const Reward* reward = pond.FindReward(name))
        return reward;
    // Longer prefixes come first, as "patternRare07" also starts with "pattern". It gets
    // "patternRareDefault", and the first match decides even if that default does not exist.
    for (const std::string kind : {"patternRare", "patternCommon", "pattern", "dragonRare", "dragonCommon", "dragon"})
        if (name.starts_with(kind))
            return pond.FindReward(kind + "Default");
    return nullptr;
}

void GameDataClass::GiveRewards(std::string_view name)
{
    const Reward* reward = GetRewardsData(name);
    if (!reward)
        return;
    const auto wipes = _wipeCount;
    AddPremiumCurrency(reward->pearls);
    // Listeners to the pearl change may wipe the state, and the points must not land in the
    // cleared one.
    if (wipes != _wipeCount)
        return;

    const int before = _dragonPoints;
    SetDragonPoints(Saturated(static_cast<double>(before) + reward->dragonPoints));
    // Unlocks the patterns whose threshold this reward crossed and of which no koi is collected
    // yet. Going from 90 to 110 points unlocks thresholds 91 to 110; one at 90 was passed earlier
    // and is not announced again.
    for (const CollectorsKoi& koi : _host.Data().PondData().collectorsKoi)
        if (before < koi.dragonPoints && koi.dragonPoints <= _dragonPoints && _fishCollection[koi.pattern] == 0)
            CollectorsPatternIndexRecentlyUnlocked.push_back(koi.pattern);
}

} // namespace tovan
