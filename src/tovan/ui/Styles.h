/*
 * Gathers the texts by which controls ask for a look, so that code which makes a control and the
 * rule that dresses it can share a constant. A style reaches a control as plain text, the way the
 * share bar hands one to its button. The compiler catches a misspelt constant but not a text that
 * no rule answers to, so a name changed here has to be one the theme's rules use too. The colours
 * are plain numbers, usable for shapes as well as for lettering.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The style names that the theme knows, and its colours.
namespace tovan::styles {

// Labels. LabelStyles.cpp says which of them wrap.

inline constexpr std::string_view BIG_DKBLUE_LEFT_LABEL = "tovan-mobile-big-dkblue-left-label";
// Colour and alignment are part of the name, so each combination is a style of its own and not a
// setting on a shared one. Big white text has three alignments here and big dark blue text only
// the left one; another combination needs a new constant and a rule.
inline constexpr std::string_view BIG_WHITE_CENTER_LABEL = "tovan-mobile-big-white-center-label";
inline constexpr std::string_view BIG_WHITE_LEFT_LABEL = "tovan-mobile-big-white-left-label";
inline constexpr std::string_view BIG_WHITE_RIGHT_LABEL = "tovan-mobile-big-white-right-label";
inline constexpr std::string_view BODY_DKBLUE_LEFT_LABEL = "tovan-mobile-body-dkblue-left-label";
inline constexpr std::string_view BODY_WHITE_CENTER_LABEL = "tovan-mobile-body-white-center-label";
inline constexpr std::string_view BODY_WHITE_LEFT_LABEL = "tovan-mobile-body-white-left-label";
// Named for the place of use and not for size and colour, so that its look can change without
// touching labels elsewhere.
inline constexpr std::string_view COLLECTION_PATTERN_COMPLETION_LABEL =
    "tovan-mobile-collection-pattern-completion-label";
inline constexpr std::string_view COLLECTION_PATTERN_NAME_LABEL = "tovan-mobile-collection-pattern-name-label";
inline constexpr std::string_view COLLECTION_PATTERN_RARITY_LABEL = "tovan-mobile-collection-pattern-rarity-label";
inline constexpr std::string_view FISH_ABILITIES_VALUE_LABEL = "tovan-mobile-fish-abilities-value-label";
inline constexpr std::string_view FISH_SLOTS_EMPTY_LABEL = "tovan-mobile-fish-slots-empty-label";
inline constexpr std::string_view FISH_SLOTS_FISH_NAME_LABEL = "tovan-mobile-fish-slots-fish-name-label";
inline constexpr std::string_view FISH_STATS_LABEL = "tovan-mobile-fish-stats-label";
inline constexpr std::string_view FISH_STATS_VALUE_MAX_LABEL = "tovan-mobile-fish-stats-value-max-label";
inline constexpr std::string_view HEADER_WARNING_LABEL = "tovan-mobile-header-warning-label";
inline constexpr std::string_view HTML_LABEL = "tovan-mobile-html-label";
inline constexpr std::string_view INFO_PANEL_DESCRIPTION_LABEL = "tovan-mobile-info-panel-description-label";
inline constexpr std::string_view INFO_PANEL_TITLE_LABEL = "tovan-mobile-info-panel-title-label";
inline constexpr std::string_view INTERNATIONAL_MEDIUM_WHITE_LEFT_LABEL =
    "tovan-mobile-international-medium-white-left-label";
inline constexpr std::string_view LARGE_HEADING_LABEL = "tovan-mobile-large-heading-label";
inline constexpr std::string_view RED_DOT_LABEL = "tovan-mobile-red-dot-label";
inline constexpr std::string_view REWARD_DPOINTS_VALUE_LABEL = "tovan-mobile-reward-dpoints-value-label";
inline constexpr std::string_view REWARD_PEARLS_VALUE_LABEL = "tovan-mobile-reward-pearls-value-label";
inline constexpr std::string_view SMALL_LTBLUE_CENTER_LABEL = "tovan-mobile-small-ltblue-center-label";
inline constexpr std::string_view SMALL_WHITE_CENTER_LABEL = "tovan-mobile-small-white-center-label";
inline constexpr std::string_view SMALL_WHITE_MULTILINE_CENTER_LABEL =
    "tovan-mobile-small-white-multiline-center-label";
inline constexpr std::string_view SUB_HEADING_LABEL = "tovan-mobile-sub-heading-label";
inline constexpr std::string_view TEXT_RISER_LABEL = "tovan-mobile-text-riser-label";
inline constexpr std::string_view TINY_WHITE_CENTER_LABEL = "tovan-mobile-tiny-white-center-label";
// The blue and the red count are two styles, so the choice of colour is made by the code that
// picks the name.
inline constexpr std::string_view UNLOCK_LEVEL_ITEM_COUNT_BLUE_LABEL =
    "tovan-mobile-unlock-level-item-count-blue-label";
inline constexpr std::string_view UNLOCK_LEVEL_ITEM_COUNT_RED_LABEL = "tovan-mobile-unlock-level-item-count-red-label";
inline constexpr std::string_view UNLOCK_LEVEL_PLUS_TEXT_LABEL = "tovan-mobile-unlock-level-plus-text-label";

// Buttons

inline constexpr std::string_view ICON_BUTTON = "tovan-mobile-icon-button";
inline constexpr std::string_view IN_HEADER_BUTTON = "tovan-mobile-in-header-button";
inline constexpr std::string_view LARGE_BUTTON = "tovan-mobile-large-button";
// The share bar gives this to its buttons and sets their minimum width to 160 itself, so a change
// of this style shows there too.
inline constexpr std::string_view MEDIUM_BUTTON = "tovan-mobile-medium-button";
inline constexpr std::string_view MAIN_MENU_ITEM_BUTTON = "tovan-mobile-main-menu-item-button";
inline constexpr std::string_view MAIN_MENU_FOOTER_BUTTON = "tovan-mobile-main-menu-footer-button";
// The text has an underscore in "random_koi" where the other names have hyphens. It is a key that
// is compared as it stands, so use the constant and do not retype it.
inline constexpr std::string_view SHOP_RANDOM_KOI_ITEM_BUTTON = "tovan-mobile-shop-random_koi-item-button";
inline constexpr std::string_view SMALL_PULSING_BUTTON = "tovan-mobile-small-pulsing-button";
inline constexpr std::string_view MEDIUM_PULSING_BUTTON = "tovan-mobile-medium-pulsing-button";

// Other controls

inline constexpr std::string_view LARGE_BUTTON_LIST_ITEM_RENDERER = "tovan-mobile-large-button-list-item-renderer";
inline constexpr std::string_view LEGAL_BUTTON_GROUP = "tovan-mobile-legal-button-group";
inline constexpr std::string_view SOCIAL_BUTTON_GROUP = "tovan-mobile-social-button-group";
inline constexpr std::string_view FISH_STATS_PROGRESS_BAR = "tovan-mobile-fish-stats-progress-bar";
inline constexpr std::string_view MULTILINE_TEXT_INPUT = "tovan-mobile-multiline-text-input";

// Colours

inline constexpr std::uint32_t WHITE = 0xFFFFFF;
// Red, green and blue take two hexadecimal digits each: here red is 0, green 0x33 or 51, and blue
// 0x66 or 102. There is no alpha in the number; translucency is set on the object, as
// MakeBarBackground does with 0.25.
inline constexpr std::uint32_t DARK_BLUE = 0x003366;
// The lettering's rim depends on whether its colour is light or dark, so darkening a light colour
// can change the rim as well.
inline constexpr std::uint32_t LIGHT_BLUE = 0xD4F3FA;
inline constexpr std::uint32_t GOLD = 0xFFE08F;
inline constexpr std::uint32_t VERMILION = 0xE2553B;
/// Of bars and panels, which are translucent.
inline constexpr std::uint32_t PANEL = 0x123C67;

} // namespace tovan::styles
