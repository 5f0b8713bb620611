#include "lib/controls/ControlsHelper.h"
#include "platform/ui/Kit.h"
#include "support/Journey.h"
#include "tovan/model/tuning/ItemCatalogue.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace {

using namespace tovan;
using lib::ControlsHelper;
using support::Journey;

TEST(Theme, HasEveryPictureThatCodeOrDataNames)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();

#define VESSA_LIST_PICTURE(member) art::member,
    std::vector<art::Picture> pictures{VESSA_THEME_PICTURES(VESSA_LIST_PICTURE)};
#undef VESSA_LIST_PICTURE
    for (const auto& symbols : {art::portalSymbolOnTextures, art::portalSymbolOffTextures})
        pictures.insert(pictures.end(), symbols.begin(), symbols.end());
    for (const art::Slices& slices :
         {art::slotDividerTexture, art::shopBlueBannerTexture, art::shopOrangeBannerTexture,
          art::taskExtendedBackgroundTexture, art::panelTexture, art::HeaderItemBackTexture})
        pictures.push_back({slices.name});
    for (const ShopItem& item : journey.game().ItemData().items)
        if (!item.image.empty())
            pictures.push_back({item.image});
    for (const auto& group : journey.game().ItemData().pearlGroups)
        for (const PearlOffer& offer : group)
            pictures.push_back({offer.image});
    for (const art::Picture& picture : pictures)
        EXPECT_NO_THROW(picture.Texture()) << picture.name;

    const TovanMobileTheme& theme = *TovanMobileTheme::Obj;
    constexpr int KINDS_IN_RECIPES = 13;
    for (int id = 1; id <= KINDS_IN_RECIPES; ++id) {
        const PreyKind& prey = *journey.game().PondData().FindPrey(id);
        EXPECT_TRUE(theme.GetHeaderPreyHintTexture(prey.name)) << prey.name;
        EXPECT_TRUE(theme.GetTaskEatPreyTexture(prey.name)) << prey.name;
    }
    EXPECT_EQ(AssetManagerClass::Obj->getTexture("Large_Pearl"), theme.GetTexture("Large_Pearl")) << "loaded twice";
    EXPECT_FALSE(theme.GetTexture("noSuchPicture"));
}

// The shop shuts its list on "EffectsStarted", so that one press is one purchase.
TEST(Theme, GivesEffectButtonsAndRowsAPressThatStartsBeforeItActs)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();

    std::vector<std::shared_ptr<ui::Button>> buttons{
        ControlsHelper::CreateEffectsListItemRenderer<int>(styles::LARGE_BUTTON_LIST_ITEM_RENDERER)};
    for (const std::string_view style :
         {std::string_view(), styles::ICON_BUTTON, styles::LARGE_BUTTON, styles::MEDIUM_BUTTON,
          styles::MAIN_MENU_ITEM_BUTTON, styles::SHOP_RANDOM_KOI_ITEM_BUTTON})
        buttons.push_back(ControlsHelper::CreateEffectsButton({.style = style, .icon = art::playButtonUpTexture}));

    for (const auto& button : buttons) {
        SCOPED_TRACE(button->styleName());
        std::vector<std::string_view> events;
        for (const std::string_view type : {lib::EffectEventsTypeClass::EFFECTS_STARTED, ui::TRIGGERED})
            button->listen(type, *button, [&events, type] { events.push_back(type); });
        button->setName("subject");
        ui::Kit::current().popUps().add(button);

        journey.play("press subject\n press subject");
        EXPECT_THAT(events, testing::ElementsAre("EffectsStarted"));
        journey.wait(0.4);
        EXPECT_THAT(events, testing::ElementsAre("EffectsStarted", "triggered"));
        button->dispose();
    }
}

} // namespace
