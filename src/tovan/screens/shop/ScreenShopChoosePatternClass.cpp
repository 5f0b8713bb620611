#include "tovan/screens/shop/ScreenShopChoosePatternClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/ShopRules.h"
#include "tovan/screens/shop/ListItemRendererRandomKoiClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

using lib::Loc;

namespace {

ShopPatternContext PatternRecord(int pattern, bool isCollectors)
{
    const GameDataClass& gameData = GameClass::Obj->GameData();
    return {.patternIndex = pattern,
            .patternData = gameData.FishCollection()[pattern],
            .isCollectorsPattern = isCollectors,
            .isUnlocked = ShopRules::IsPatternUnlocked(gameData, pattern)};
}

} // namespace

void ScreenShopChoosePatternBaseClass::initializeHandler()
{
    using PatternRow = ListItemRendererRandomKoiClass;
    ScreenShopCategoryBaseClass::initializeHandler();
    AddShopList<PatternRow>(content(), {*this, [this](PatternRow& row) { ItemTriggered(row.item()); }})
        ->items()
        .assign(InitialiseShopItems());
}

void ScreenShopChoosePatternBaseClass::ItemTriggered(const ShopPatternContext& pattern)
{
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

std::vector<ShopPatternContext> ScreenShopChooseNormalPatternClass::InitialiseShopItems() const
{
    std::vector<ShopPatternContext> patterns;
    for (int pattern = 0; pattern < GameClass::Obj->PondData().firstCollectorsSkinIndex; ++pattern)
        if (const auto record = PatternRecord(pattern, false); record.patternData != 0)
            patterns.push_back(record);
    return patterns;
}

ScreenShopChooseCollectorsPatternClass::ScreenShopChooseCollectorsPatternClass()
    : ScreenShopChoosePatternBaseClass(Loc::T("Collector's Koi", "IDS_SHOP_COLLECTORS_KOI_HEADER"))
{
    _showPearls = false;
    _showDragonPoints = true;
}

std::vector<ShopPatternContext> ScreenShopChooseCollectorsPatternClass::InitialiseShopItems() const
{
    std::vector<ShopPatternContext> patterns;
    for (const CollectorsKoi& koi : GameClass::Obj->PondData().collectorsKoi)
        patterns.push_back(PatternRecord(koi.pattern, true));
    return patterns;
}

} // namespace tovan
