/*
 * Builds the page about the studio from top to bottom: banners for other games, social links, the
 * way to the credits, and a band with the legal links. Most of the controls lead out to web pages
 * through OpenURL, while the credits button dispatches a screen event instead. The banners and the
 * social and credits controls share one menu column, whereas the legal band hangs from the bottom
 * of the content. Two banners that are both shown know each other, so that only one can be pressed
 * at a time.
 */
#include "tovan/screens/menu/ScreenOrvaneClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/OpenURL.h"
#include "tovan/screens/menu/Links.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/menu/ScreenMainMenu.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/ShareBarClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;
using namespace lib::OpenURL;
using namespace links;

constexpr double BAND_HEIGHT = 66;
// Of the content's height.
constexpr double CREDITS_TOP = 0.725, CREDITS_BOTTOM = 0.825;

/// A picture that lights up under a finger and opens a web page when tapped.
class Banner final : public ui::Control {
public:
    /// The picture must have a size.
    Banner(std::string name, std::string url, scene::TexturePtr texture) : _url(std::move(url))
    {
        const auto picture = scene::make<scene::Image>(std::move(texture));
        // The width is that of the column and the height keeps the picture's proportions: one
        // twice as wide as the column is shown at half its height. This divides by the width, so
        // AddBanners turns away a texture without a size before it gets here.
        setSize(MENU_COLUMN_WIDTH, picture->height() * MENU_COLUMN_WIDTH / picture->width());
        setBackground(picture);
        setName(std::move(name));
    }

    /// A second finger cannot press this one while the first is on it.
    core::Ref<Banner> neighbour;

private:
    void OnTap(ui::TapPhase phase)
    {
        // Every phase but Pressed puts the light out and lets the neighbour take taps again, so a
        // press that ends without a tap leaves nothing locked.
        const bool pressed = phase == ui::TapPhase::Pressed;
        setBrightness(pressed ? 0.1 : 0);
        if (neighbour)
            neighbour->_taps.setEnabled(!pressed);
        if (phase == ui::TapPhase::Tapped) {
            lib::PlaySoundGroup(lib::BUTTON_SOUNDS);
            OpenURLScheme(_url);
        }
    }

    std::string _url;
    // Declared after the address that its handler opens, so it is created later and destroyed
    // earlier.
    ui::TapTracker _taps{*this, {*this, &Banner::OnTap}};
};

} // namespace

ScreenOrvaneClass::ScreenOrvaneClass()
{
    _headerTitle = Loc::T("About Orvane Games", "IDS_ORVANE_GAMES_TITLE");
    _enableBackgroundCaustics = true;
}

void ScreenOrvaneClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    // Added ahead of the column and the band, so that it lies behind them.
    const auto veil = content().addChild(scene::make<ui::Control>());
    veil->setBackground(scene::make<scene::Quad>(1, 1, 0xD9D9D9));
    veil->setAlpha(0.15);
    veil->setAnchors(ui::Anchors::fill());

    ui::LayoutGroup& column = AddMenuColumn(content());
    AddBanners(column);
    AddSocialButtons(column);
    AddCreditsButton(column);
    AddLegalBand();
}

void ScreenOrvaneClass::AddBanners(ui::LayoutGroup& column)
{
    const auto title =
        AddLine(column, Loc::T("More games from Orvane!", "IDS_ORVANE_MORE_GAMES"), styles::BIG_WHITE_CENTER_LABEL, 12);
    // Holds only the banners that are really shown, since both the placing and the pairing below
    // go by its size.
    std::vector<std::shared_ptr<Banner>> banners;
    for (const auto& [name, url] :
         {std::pair{"trimboBanner", TRIMBO_WEBPAGE_URL}, {"pelvarBanner", PELVAR_WEBPAGE_URL}}) {
        // Only this screen shows the banner, which goes with it. One that cannot be shown has been reported, and the
        // page does without it; the controls below keep their places.
        scene::TexturePtr texture = AssetManagerClass::Obj->LoadScreenTexture(name);
        if (!texture || texture->width() <= 0 || texture->height() <= 0)
            continue;
        const auto banner = column.addChild(scene::make<Banner>(name, url, std::move(texture)));
        // The first banner shown hangs from the title and a later one from the banner before it.
        // If the first picture is missing, the second moves up into its place.
        banner->setAnchors({.top = banners.empty() ? ui::from(*title, 8) : ui::from(*banners.back(), 4)});
        banners.push_back(banner);
    }
    // A lone banner keeps a null neighbour, which OnTap checks for.
    if (banners.size() == 2) {
        banners[0]->neighbour = banners[1];
        banners[1]->neighbour = banners[0];
    }
}

void ScreenOrvaneClass::AddSocialButtons(ui::LayoutGroup& column)
{
    const auto item = [](std::string name, art::Picture icon, art::Picture downIcon, core::Callback<> open) {
        return ui::ButtonItem{
            .triggered = std::move(open), .icon = icon.Image(), .downIcon = downIcon.Image(), .name = std::move(name)};
    };
    // The caption has a fixed place and does not hang from the banners, whose number may vary. The
    // buttons below hang from the caption.
    const auto caption = AddLine(column, Loc::T("Our social channels & website", "IDS_ORVANE_OUR_SOCIAL_CHANNELS"),
                                 styles::SMALL_WHITE_CENTER_LABEL, 372);
    ControlsHelper::CreateButtonGroup(
        {item("messageNetworkButton", art::socialButtonsTwitterUpTexture, art::socialButtonsTwitterDownTexture,
              {*this, [] { OpenTwitterUserPage(VESSA_TWITTER_USER_NAME); }}),
         item("photoNetworkButton", art::socialButtonsInstagramUpTexture, art::socialButtonsInstagramDownTexture,
              {*this, [] { OpenInstagramUserPage(VESSA_INSTAGRAM_USER_NAME); }}),
         item("socialNetworkButton", art::socialButtonsFacebookUpTexture, art::socialButtonsFacebookDownTexture,
              {*this, [] { OpenFacebookPage(VESSA_FACEBOOK_PAGE_ID); }}),
         item("websiteButton", art::socialButtonsOrvaneUpTexture, art::socialButtonsOrvaneDownTexture,
              Opening(ORVANE_GAMES_WEBSITE_URL))},
        styles::SOCIAL_BUTTON_GROUP, column)
        ->setAnchors({.top = ui::from(*caption, 6), .horizontalCentre = 0});
}

void ScreenOrvaneClass::AddCreditsButton(ui::LayoutGroup& column)
{
    // The line starts 21 above the button. In a column 600 high, the button runs from 435 to 495
    // and the line starts at 414.
    AddLine(column, Loc::T("Meet the team behind Vessa!", "IDS_ORVANE_MEET_THE_TEAM"), styles::SMALL_WHITE_CENTER_LABEL,
            ui::share(CREDITS_TOP, -21));
    const auto button = ControlsHelper::CreateButton(
        {.label = Loc::T("Credits", "IDS_ORVANE_DEVELOPER_CREDITS"),
         .style = styles::MEDIUM_BUTTON,
         .handler = ControlsHelper::CreateButtonTriggeredHandlerWithDispatchEvent(*this, screen_events::SHOW_CREDITS),
         .parent = column});
    button->setWidth(160);
    // Top and bottom are both anchored, so the height is a tenth of the column's and only the
    // width is set by hand. The bottom anchor counts from the lower edge, hence 1 -
    // CREDITS_BOTTOM.
    button->setAnchors({.top = ui::share(CREDITS_TOP), .bottom = ui::share(1 - CREDITS_BOTTOM), .horizontalCentre = 0});
}

void ScreenOrvaneClass::AddLegalBand()
{
    // The line starts 66 + 27 = 93 above the end of the content, which leaves it 27 above the
    // band. A change of BAND_HEIGHT moves both.
    AddLine(content(), Loc::T("Please read our Terms of Service", "IDS_ORVANE_TERMS_OF_SERVICE"),
            styles::SMALL_WHITE_CENTER_LABEL, ui::share(1, -BAND_HEIGHT - 27));
    const auto band = ControlsHelper::CreateLayoutGroup({}, content());
    band->setBackground(MakeBarBackground());
    band->setHeight(BAND_HEIGHT);
    band->setAnchors({.left = 0, .right = 0, .bottom = 0});
    ControlsHelper::CreateButtonGroup({{Loc::T("Privacy", "IDS_ORVANE_PRIVACY_BUTTON"), Opening(PRIVACY_POLICY_URL)},
                                       {Loc::T("Terms", "IDS_ORVANE_TERMS_BUTTON"), Opening(TERMS_OF_SERVICE_URL)}},
                                      styles::LEGAL_BUTTON_GROUP, band)
        ->setAnchors(ui::Anchors::centred());
}

// The callback owns its copy of the address, because the parameter is gone by the time a button is
// tapped.
core::Callback<> ScreenOrvaneClass::Opening(std::string url)
{
    return {*this, [url = std::move(url)] { OpenURLScheme(url); }};
}

} // namespace tovan
