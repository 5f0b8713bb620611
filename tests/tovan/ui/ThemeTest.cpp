/*
 * Holds the theme against what the game asks of it: pictures that code and data name, the timing
 * of effect buttons, the contrast of label styles and the room for header titles. Each test starts
 * a journey first and then reads the theme, the item data or the stage that it set up. For the
 * contrast, Luminance feeds Contrast, and HaloContrast applies that to pixels of text it has
 * really drawn, so outlines and halos count as a player would see them.
 */
#include "lib/controls/ControlsHelper.h"
#include "platform/host/Canvas.h"
#include "platform/host/TextLayout.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Header.h"
#include "platform/ui/Kit.h"
#include "support/Journey.h"
#include "tovan/model/tuning/ItemCatalogue.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"
#include "tovan/ui/TovanMobileTheme.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace tovan;
using lib::ControlsHelper;
using support::Journey;

TEST(Theme, HasEveryPictureThatCodeOrDataNames)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();

// Turns each member of the theme's picture list into an element of the vector, so a picture added
// to that list is checked here without further work.
#define VESSA_LIST_PICTURE(member) art::member,
    std::vector<art::Picture> pictures{VESSA_THEME_PICTURES(VESSA_LIST_PICTURE)};
#undef VESSA_LIST_PICTURE
    for (const auto& symbols : {art::portalSymbolOnTextures, art::portalSymbolOffTextures})
        pictures.insert(pictures.end(), symbols.begin(), symbols.end());
    // Slices are not pictures themselves, so only their names are taken over and looked up like
    // the rest.
    for (const art::Slices& slices :
         {art::slotDividerTexture, art::shopBlueBannerTexture, art::shopOrangeBannerTexture,
          art::taskExtendedBackgroundTexture, art::panelTexture, art::HeaderItemBackTexture})
        pictures.push_back({slices.name});
    // An item may go without an image and is then left out. The pearl offers below get no such
    // allowance: an empty name there is looked up and has to be found.
    for (const ShopItem& item : journey.game().ItemData().items)
        if (!item.image.empty())
            pictures.push_back({item.image});
    for (const auto& group : journey.game().ItemData().pearlGroups)
        for (const PearlOffer& offer : group)
            pictures.push_back({offer.image});
    // A failure does not end the loop, so one run names all the pictures that are missing.
    for (const art::Picture& picture : pictures)
        EXPECT_NO_THROW(picture.Texture()) << picture.name;

    const TovanMobileTheme& theme = *TovanMobileTheme::Obj;
    constexpr int KINDS_IN_RECIPES = 13;
    for (int id = 1; id <= KINDS_IN_RECIPES; ++id) {
        const PreyKind& prey = *journey.game().PondData().FindPrey(id);
        EXPECT_TRUE(theme.GetHeaderPreyHintTexture(prey.name)) << prey.name;
        EXPECT_TRUE(theme.GetTaskEatPreyTexture(prey.name)) << prey.name;
    }
    // Both ways to the picture must lead to the same texture object, not to two copies of it.
    EXPECT_EQ(AssetManagerClass::Obj->getTexture("Large_Pearl"), theme.GetTexture("Large_Pearl")) << "loaded twice";
    // An unknown name gives an empty result here, which callers can test for.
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
        // One list takes both kinds of event, so the checks below cover their order as well as
        // their number.
        std::vector<std::string_view> events;
        for (const std::string_view type : {lib::EffectEventsTypeClass::EFFECTS_STARTED, ui::TRIGGERED})
            button->listen(type, *button, [&events, type] { events.push_back(type); });
        // The script finds the button by this name. Each button is disposed of at the end of its
        // turn, so the next one has the name to itself.
        button->setName("subject");
        ui::Kit::current().popUps().add(button);

        // The second press falls while the effect of the first is running and must leave no trace:
        // no second start, and no action yet.
        journey.play("press subject\n press subject");
        EXPECT_THAT(events, testing::ElementsAre("EffectsStarted"));
        // Long enough for the effect to end, after which the action follows exactly once.
        journey.wait(0.4);
        EXPECT_THAT(events, testing::ElementsAre("EffectsStarted", "triggered"));
        button->dispose();
    }
}

/// The relative luminance of the web's accessibility guidelines.
double Luminance(host::Colour colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        // Channels up to 10 take the straight line, as 10 / 255 = 0.0392 lies just under the
        // limit; from 11 on the power curve applies.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(host::Colour a, host::Colour b)
{
    // The list form: the pair form would hand back references to the two temporaries.
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

/// The median contrast of the letters against the pixels from 1 to 2 units around them, where an outline or a halo
/// lies, as drawn at 2x on a ground of that colour.
double HaloContrast(const host::TextFormat& format, std::uint32_t ground)
{
    constexpr double SCALE = 2;
    // In pixels: 2 units at 2x are 4 pixels.
    constexpr int REACH = 2 * SCALE;
    const host::TextImage letters = host::TextLayout("Koi 1234", format).rasterise(SCALE);
    // The margin of REACH on each side leaves room for the surroundings of the outermost letters.
    host::Bitmap picture(letters.bitmap.width() + 2 * REACH, letters.bitmap.height() + 2 * REACH, {ground});
    host::Canvas(picture).drawBitmap(letters.bitmap, core::Matrix::translation(REACH, REACH));

    const host::Colour ink{format.colour};
    const auto isInk = [&](int x, int y) {
        const host::Colour seen = picture.pixel(x, y).colour();
        // A pixel counts as ink while its colour is near the format's own. Off by 20 in each
        // channel is a distance of 34.6 and still ink; off by 21 is 36.4 and belongs to the halo,
        // as most blended edges do.
        return std::hypot(seen.red() - ink.red(), seen.green() - ink.green(), seen.blue() - ink.blue()) < 35;
    };
    // A set, because a pixel near several ink pixels must count once in the median.
    std::set<std::pair<int, int>> halo;
    // Looks at the square of REACH pixels round each ink pixel. The bounds are tested before
    // isInk, which would otherwise read pixels outside the picture.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isInk(x, y))
                for (int dy = -REACH; dy <= REACH; ++dy)
                    for (int dx = -REACH; dx <= REACH; ++dx)
                        if (picture.rect().contains({x + dx + 0.5, y + dy + 0.5}) && !isInk(x + dx, y + dy))
                            halo.insert({x + dx, y + dy});
    std::vector<double> contrasts;
    for (const auto& [x, y] : halo)
        contrasts.push_back(Contrast(ink, picture.pixel(x, y).colour()));
    // Without ink or surroundings there is nothing to compare, and 0 fails every threshold above
    // it instead of passing unseen.
    if (contrasts.empty())
        return 0;
    // Puts just the middle element in its place, which is cheaper than a full sort. With an even
    // count it is the upper of the two middle ones.
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 2);
    return contrasts[contrasts.size() / 2];
}

TEST(Theme, LetsEveryLabelOnTheScreensWashReadAtItsLightestAndItsDeepest)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();

    // The ends of the wash, and the palest water of the pond, under the text that rises over it.
    constexpr std::uint32_t WASH_TOP = 0x7CC4D6, WASH_BOTTOM = 0x3B7FA6, PALE_WATER = 0x87E1E9;
    const std::string_view onTheWash[] = {styles::LARGE_HEADING_LABEL,
                                          styles::SUB_HEADING_LABEL,
                                          styles::BIG_DKBLUE_LEFT_LABEL,
                                          styles::BIG_WHITE_CENTER_LABEL,
                                          styles::BODY_DKBLUE_LEFT_LABEL,
                                          styles::BODY_WHITE_LEFT_LABEL,
                                          styles::SMALL_LTBLUE_CENTER_LABEL,
                                          styles::SMALL_WHITE_CENTER_LABEL,
                                          styles::TINY_WHITE_CENTER_LABEL,
                                          styles::COLLECTION_PATTERN_NAME_LABEL,
                                          styles::COLLECTION_PATTERN_RARITY_LABEL,
                                          styles::COLLECTION_PATTERN_COMPLETION_LABEL,
                                          styles::FISH_SLOTS_FISH_NAME_LABEL,
                                          styles::TEXT_RISER_LABEL};
    // One style has to pass on all three grounds. Plain white reaches only about 2 on WASH_TOP, so
    // white letters need a darker outline or halo to get to 4.5, the guidelines' minimum for text
    // of normal size.
    for (const std::string_view style : onTheWash)
        for (const std::uint32_t ground : {WASH_TOP, WASH_BOTTOM, PALE_WATER}) {
            // The label only supplies its format; HaloContrast draws a text of its own.
            const auto label = scene::make<ui::Label>(style, "Koi");
            EXPECT_GE(HaloContrast(label->format(), ground), 4.5) << style << " on " << std::hex << ground;
        }
}

// A bar sizes its title to the advance of its letters, and the diaeresis of a last "ï" reaches past it.
TEST(Theme, KeepsTheLettersOfAHeadersTitleInsideItsBox)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    for (const char* title : {"Fiche du koï", "Offrir un koï"}) {
        const auto header = scene::Stage::current().addChild(scene::make<ui::Header>());
        header->setTitle(title);
        header->setPosition(0, 300);
        header->setSize(428, 44);
        header->validate();
        const core::Value audit = journey.play("wait 0.1\n audit");
        // The audit covers the whole stage, with the game behind the header, so only problems that
        // concern this title count.
        for (const core::Value& problem : audit["problems"].items())
            if (problem["texts"][0].toText() == title)
                ADD_FAILURE() << problem["message"].toText();
        // Taken away so that the next title is audited without this one on the stage.
        header->removeFromParent();
    }
}

} // namespace
