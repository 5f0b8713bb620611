/*
 * Lists koi patterns in place of catalogue items. InitialiseShopItems gathers the candidates of
 * the screen's kind, keeps those that ShouldIncludeInShop accepts and notes whether each is
 * unlocked. Pressing an unlocked row stores its ShopPatternContext in the game data's Context and
 * then dispatches the event for the random koi screen, which reads its pattern from there, so the
 * store has to come first.
 */
#include "tovan/screens/shop/ScreenShopChoosePatternClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/ShopRules.h"
#include "tovan/screens/shop/ListItemRendererRandomKoiBaseClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

using lib::Loc;

void ScreenShopChoosePatternBaseClass::InitialiseShopList()
{
    // The factory, handler and item builder named here are this class's own, which hide the base's
    // functions of the same names. The list is not kept in _shopItemList, which therefore stays
    // null on these screens.
    AddShopList<PatternRow>(content(), [this] { return ShopItemRendererFactory(); },
                            {*this, &ScreenShopChoosePatternBaseClass::ItemRendererTriggeredHandler})
        ->items()
        .assign(InitialiseShopItems());
}

std::shared_ptr<ListItemRendererRandomKoiBaseClass> ScreenShopChoosePatternBaseClass::ShopItemRendererFactory() const
{
    if (IsCollectorsPattern())
        return ShopListRowFactory<ListItemRendererRandomKoiCollectorsClass>();
    return ShopListRowFactory<ListItemRendererRandomKoiNormalClass>();
}

std::vector<ShopPatternContext> ScreenShopChoosePatternBaseClass::InitialiseShopItems() const
{
    // Ordinary patterns are the indices below firstCollectorsSkinIndex: a value of 3 gives 0, 1
    // and 2. Collector's patterns come from their own table, in its order.
    const PondTuning& pondData = GameClass::Obj->PondData();
    std::vector<int> candidates;
    if (IsCollectorsPattern())
        for (const CollectorsKoi& koi : pondData.collectorsKoi)
            candidates.push_back(koi.pattern);
    else
        for (int pattern = 0; pattern < pondData.firstCollectorsSkinIndex; ++pattern)
            candidates.push_back(pattern);

    const GameDataClass& gameData = GameClass::Obj->GameData();
    std::vector<ShopPatternContext> patterns;
    for (const int pattern : candidates) {
        const std::uint32_t mask = gameData.FishCollection()[pattern];
        if (ShouldIncludeInShop(pattern, mask))
            patterns.push_back({.patternIndex = pattern,
                                .patternData = mask,
                                .isCollectorsPattern = IsCollectorsPattern(),
                                .isUnlocked = ShopRules::IsPatternUnlocked(gameData, pattern)});
    }
    return patterns;
}

void ScreenShopChoosePatternBaseClass::ItemRendererTriggeredHandler(PatternRow& row)
{
    ItemTriggered(row.item());
}

void ScreenShopChoosePatternBaseClass::ItemTriggered(const ShopPatternContext& pattern)
{
    // A locked row can still be pressed. It explains itself and leaves Context as it was.
    if (!pattern.isUnlocked) {
        GameClass::ShowAlertOk(Loc::T("You do not have enough Dragon Points.", "IDS_NOT_ENOUGH_DRAGON_POINTS_ALERT"),
                               {}, lib::AlertType::ALERT_STOP);
        return;
    }
    GameClass::Obj->GameData().Context = pattern;
    dispatch(screen_events::SHOW_SHOP_RANDOM_KOI);
}

ScreenShopChooseNormalPatternClass::ScreenShopChooseNormalPatternClass()
    : ScreenShopChoosePatternBaseClass(Loc::T("Random Koi", "IDS_SHOP_RANDOM_KOI_HEADER"))
{
}

bool ScreenShopChooseNormalPatternClass::ShouldIncludeInShop(int /*patternIndex*/, std::uint32_t mask) const
{
    // One set bit is enough: a mask of 4 passes, and only 0 keeps the pattern out.
    return mask != 0;
}

ScreenShopChooseCollectorsPatternClass::ScreenShopChooseCollectorsPatternClass()
    : ScreenShopChoosePatternBaseClass(Loc::T("Collector's Koi", "IDS_SHOP_COLLECTORS_KOI_HEADER"))
{
    // The base constructor has already switched the pearls on, so they are switched off here in
    // the body, which runs after it.
    _showPearls = false;
    _showDragonPoints = true;
}

bool ScreenShopChooseCollectorsPatternClass::ShouldIncludeInShop(int /*patternIndex*/, std::uint32_t /*mask*/) const
{
    return true;
}

} // namespace tovan
