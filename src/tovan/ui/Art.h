/*
 * Names the theme's pictures as compile-time constants that hold only a name and, for those that
 * stretch, the rectangle of the middle. No texture is touched until a constant is converted or
 * asked for an image; the theme is looked up then, so the constants can exist before it is loaded.
 * A list macro makes the plain pictures, so that each name is written once, while numbered and
 * stretching ones are spelled out below it.
 */
#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/SlicedImage.h"

#include <array>

/// The pictures of the theme's atlas. Each converts to its texture, or makes a display object:
///
///     addChild(art::thinArrowTexture.Image());
///     _icon->setTexture(art::wifiOffIconTexture);
///     addChild(art::slotDividerTexture.Image())->setWidth(385);
namespace tovan::art {

/// Using one throws while the theme is not loaded.
struct Picture {
    // A view that owns nothing, so it must point to text that outlives the picture, as the
    // literals here do. It need not end in a null: `tickTexture` views the first 4 characters of
    // "tickTexture", so code that needs a C string must copy it by length.
    std::string_view name;

    scene::TexturePtr Texture() const;
    // Implicit on purpose of use: a picture can be passed wherever a texture is expected. Each
    // conversion looks the name up again, and may throw.
    operator scene::TexturePtr() const { return Texture(); }
    std::shared_ptr<scene::Image> Image() const { return scene::make<scene::Image>(Texture()); }
};

/// A picture whose middle stretches.
struct Slices {
    // The full name in the atlas, without a "Texture" ending; nothing is cut off here as it is for
    // the pictures of the list.
    std::string_view name;
    /// Without a height, the picture is three slices side by side.
    core::Rect centre;

    // Throws like Picture::Texture() when the theme lacks the name. The height of the centre alone
    // picks the cut: 0 gives three slices, more gives nine.
    scene::SlicedTexture Texture() const;
    operator scene::SlicedTexture() const { return Texture(); }
    std::shared_ptr<scene::SlicedImage> Image() const { return scene::make<scene::SlicedImage>(Texture()); }
};

// clang-format off
/// `fooTexture` is the picture "foo".
#define VESSA_THEME_PICTURES(X) \
    X(abilityPointsBackgroundTexture) X(arrowTexture) X(backButtonDownTexture) X(backButtonUpTexture) \
    X(calloutArrowBottomTexture) X(calloutArrowTopTexture) X(closeButtonDownTexture) X(closeButtonUpTexture) \
    X(colourIndicatorBaseTexture) X(colourIndicatorSpotTexture) X(damageFrameTexture) X(defaultProfilePicTexture) \
    X(dragonPointIconTexture) X(emptyDragonsTexture) X(energyBallTexture) X(fbLogoTexture) X(gemButtonTexture) X(googleLogoTexture) \
    X(headerBackgroundTexture) X(iconAchievementLockedTexture) X(iconAchievementsTexture) X(iconBoostTexture) \
    X(iconDragonTexture) X(iconEggTexture) X(iconHelpTexture) X(iconHelpDownTexture) X(iconInboxTexture) \
    X(iconInboxDownTexture) X(iconKoiTexture) X(iconKoiCollectionTexture) X(iconNewsTexture) X(iconNewsDownTexture) \
    X(iconOrvaneTexture) X(iconOrvaneDownTexture) X(iconRankingTexture) X(iconRankingDownTexture) \
    X(iconResetTexture) X(iconResetInactiveTexture) X(iconSettingsTexture) X(iconSettingsDownTexture) \
    X(iconShopTexture) X(koi2dragonIndicatorTexture) X(koi2dragonIndicatorWhiteTexture) X(koiCollectionTickTexture) \
    X(largePearlTexture) X(mainMenuButtonDownTexture) X(mainMenuButtonUpTexture) X(pageDotTexture) \
    X(pageDotSelectedTexture) X(pearlsPlayVideoIconTexture) X(playButtonDownTexture) X(playButtonUpTexture) \
    X(premiumCurrencyIconTexture) X(premiumCurrencyPlusButtonTexture) X(redDotTexture) X(rewardDragonPointsTexture) \
    X(rewardPearlsTexture) X(roundButtonOutlineTexture) X(semiCircleStrokeTexture) X(shopBoostsTexture) \
    X(shopCollectorsKoiTexture) X(shopPearlsTexture) X(shopRandomCollectorsWhiteLockTexture) X(shopRandomKoiTexture) \
    X(socialButtonsCrownDownTexture) X(socialButtonsCrownUpTexture) X(socialButtonsFacebookDownTexture) \
    X(socialButtonsFacebookUpTexture) X(socialButtonsInstagramDownTexture) X(socialButtonsInstagramUpTexture) \
    X(socialButtonsOffDownTexture) X(socialButtonsOffUpTexture) X(socialButtonsOnDownTexture) \
    X(socialButtonsOnUpTexture) X(socialButtonsOrvaneDownTexture) X(socialButtonsOrvaneUpTexture) \
    X(socialButtonsRibbonDownTexture) X(socialButtonsRibbonUpTexture) X(socialButtonsTwitterDownTexture) \
    X(socialButtonsTwitterUpTexture) X(socialButtonsWhiteCrownDownTexture) X(socialButtonsWhiteCrownUpTexture) \
    X(socialButtonsWhiteRibbonDownTexture) X(socialButtonsWhiteRibbonUpTexture) X(switchThumbTexture) \
    X(taskArrowTexture) X(taskButtonTexture) X(taskPanelIconCollectionAlertTexture) X(taskPanelIconEggFullTexture) \
    X(taskPanelIconEggReadyTexture) X(taskPanelIconExpandPondTexture) X(taskPanelIconFeedbackTexture) \
    X(taskPanelIconGiftAlertTexture) X(taskPanelIconLevelUpTexture) X(taskPanelIconNewAchievementTexture) \
    X(thinArrowTexture) X(tickTexture) X(toolbarBackgroundTexture) X(vessaLogoTexture) X(wifiOffIconTexture) \
    X(wifiOnIconTexture) X(wifiRefreshIconTexture)
// clang-format on

#define VESSA_DECLARE_PICTURE(member) inline constexpr Picture member{{#member, sizeof #member - sizeof "Texture"}};
// Each entry becomes a constant whose name drops the ending: for `tickTexture` the two sizes are
// 12 and 8, terminators included, which leaves 4 characters, "tick". The length is cut without
// looking at the text, so an entry that does not end in "Texture" would lose its last 7 characters
// and fail only when it is looked up.
VESSA_THEME_PICTURES(VESSA_DECLARE_PICTURE)
#undef VESSA_DECLARE_PICTURE

/// Portal symbol n is at index n - 1.
inline constexpr std::array<Picture, 8> portalSymbolOnTextures{{{"portalSymbolOn1"},
                                                                {"portalSymbolOn2"},
                                                                {"portalSymbolOn3"},
                                                                {"portalSymbolOn4"},
                                                                {"portalSymbolOn5"},
                                                                {"portalSymbolOn6"},
                                                                {"portalSymbolOn7"},
                                                                {"portalSymbolOn8"}}};
// In the same order as the lit-up array's names above, so one index gives the On and the Off
// picture of the same symbol.
inline constexpr std::array<Picture, 8> portalSymbolOffTextures{{{"portalSymbolOff1"},
                                                                 {"portalSymbolOff2"},
                                                                 {"portalSymbolOff3"},
                                                                 {"portalSymbolOff4"},
                                                                 {"portalSymbolOff5"},
                                                                 {"portalSymbolOff6"},
                                                                 {"portalSymbolOff7"},
                                                                 {"portalSymbolOff8"}}};

// The height of 0 makes this three slices: the left one is 58 wide, the next 12 stretch, and the
// rest is the right one.
inline constexpr Slices slotDividerTexture{"slotDivider", {58, 0, 12, 0}};
// Three slices again: 12 on the left, then 24 that stretch.
inline constexpr Slices shopBlueBannerTexture{"shopBlueBanner", {12, 0, 24, 0}};
// Cut at the same places as the blue banner.
inline constexpr Slices shopOrangeBannerTexture{"shopOrangeBanner", {12, 0, 24, 0}};
// With a height this is cut into nine: the middle runs from 24 to 40 across and from 24 to 48
// down, and the corners around it keep their size.
inline constexpr Slices taskExtendedBackgroundTexture{"taskExtendedBackground", {24, 24, 16, 24}};
// The middle is a square from 18 to 30 both ways.
inline constexpr Slices panelTexture{"panel", {18, 18, 12, 12}};
/// Behind every box of a header.
inline constexpr Slices HeaderItemBackTexture{"HeaderItemBack9Scale", {15, 15, 2, 2}};

} // namespace tovan::art
