/*
 * Translates between the game data's bit masks, one per pattern, and the halves that the
 * collection screens show. The kind selects the koi's or the dragons' data, and a half's index,
 * mask and rarity then suffice to work out its colours and, with the kind, its reward. News of a
 * completed half is kept as a code in the game data until that half is opened.
 */
#include "tovan/screens/collections/CollectionHalf.h"

#include "tovan/hud/InfoPanels.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace tovan {

namespace {

// Hands out the live list, so erasing from it changes the game data.
std::vector<int>& RecentlyCompleted(CollectionKind kind)
{
    GameDataClass& data = GameClass::Obj->GameData();
    return kind == CollectionKind::Koi ? data.CollectionsRecentlyCompleted : data.DragonCollectionsRecentlyCompleted;
}

void RemoveAlertPanels(const CollectionContext& half)
{
    if (!ScreenPondClass::Obj)
        return;
    InfoPanelControllerClass& panels = ScreenPondClass::Obj->InfoPanelController();
    // Walks its own list of the panels, so removing one from the controller does not disturb the
    // loop.
    for (auto alerts = panels.GetAllInfoPanelsOfType<InfoPanelCollectionAlertClass>(); !alerts.empty();
         alerts.pop_back())
        if (alerts.back()->PatternIndex() == half.index && alerts.back()->Rare() == half.rare)
            panels.RemoveInfoPanel(*alerts.back());
}

} // namespace

std::vector<CollectionContext> ListedHalves(CollectionKind kind)
{
    const GameDataClass& data = GameClass::Obj->GameData();
    const Collection& masks = kind == CollectionKind::Koi ? data.FishCollection() : data.DragonCollection();
    std::vector<CollectionContext> halves;
    for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern) {
        if (masks[pattern] == 0)
            continue;
        // One colour in either half is enough to list both, so a listed half may be empty.
        for (const bool rare : {false, true}) {
            const int code = GameDataClass::CompletionCode(pattern, rare);
            halves.push_back({.index = pattern,
                              .pattern = masks[pattern],
                              .rare = rare,
                              .justCompleted = std::ranges::count(RecentlyCompleted(kind), code) > 0});
        }
    }
    return halves;
}

std::optional<CollectionContext> OpenHandedOverHalf(CollectionKind kind)
{
    // Null when the context holds something else, which means that no half was handed over.
    const auto* half = std::get_if<CollectionContext>(&GameClass::Obj->GameData().Context);
    if (!half)
        return std::nullopt;
    // The alerts go only if the completion was still news; opening the half again finds no code
    // and leaves the panels alone.
    if (std::erase(RecentlyCompleted(kind), GameDataClass::CompletionCode(half->index, half->rare)) > 0)
        RemoveAlertPanels(*half);
    return *half;
}

// Expects an index from 0 to COLOURS_IN_HALF - 1. Index SPOTS + 1 gives base 1 and spot 1, or spot
// SPOTS + 1 in the rare half, whose spots are numbered after the common ones.
CollectionColour ColourOf(const CollectionContext& half, int index)
{
    constexpr int SPOTS = KoiLook::COMMON_SPOTS;
    const KoiLook look{half.index, index / SPOTS, index % SPOTS + (half.rare ? SPOTS : 0)};
    return {look, (half.pattern & look.Bit()) != 0};
}

KoiLook ShowcaseLook(const CollectionContext& half)
{
    return half.rare ? KoiLook{half.index, 3, 7} : KoiLook{half.index, 0, 3};
}

const Reward* RewardOf(CollectionKind kind, const CollectionContext& half)
{
    // The key joins kind, rarity and a two-digit index: the rare koi half of pattern 7 is
    // "patternRare07".
    return GameClass::Obj->GameData().GetRewardsData(fmt::format(
        "{}{}{:02}", kind == CollectionKind::Koi ? "pattern" : "dragon", half.rare ? "Rare" : "Common", half.index));
}

std::string PatternNameOf(const CollectionContext& half)
{
    return FishNamesClass::PatternName(GameClass::Obj->Host(), half.index);
}

} // namespace tovan
