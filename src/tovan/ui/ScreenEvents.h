/*
 * Gives each request for a screen one spelling, as text fixed at compile time, so that the sender
 * and the listener who use the same constant cannot drift apart. The constants are inline, so a
 * header included in many sources still makes one object of each. They view string literals, which
 * live as long as the program, so a view may be kept after the event has gone. The compiler does
 * not compare the text with any screen's id, so a misspelt value shows only at run time.
 */
#pragma once

#include <string_view>

/// The events by which a screen or a pop-up asks the navigator for another screen: "show" and the screen's id with its
/// first letter in capitals, which is how the navigator routes them.
namespace tovan::screen_events {

inline constexpr std::string_view SHOW_POND = "showPond";
inline constexpr std::string_view SHOW_FISH_SLOTS = "showFishSlots";
inline constexpr std::string_view SHOW_FISH_DETAIL = "showFishDetail";
inline constexpr std::string_view SHOW_SHOP = "showShop";
inline constexpr std::string_view SHOW_EGGS = "showEggs";
inline constexpr std::string_view SHOW_EGG_DETAIL = "showEggDetail";
inline constexpr std::string_view SHOW_COLLECTION_PATTERNS = "showCollectionPatterns";
inline constexpr std::string_view SHOW_COLLECTION_COLOURS = "showCollectionColours";
inline constexpr std::string_view SHOW_DRAGONS_PATTERNS = "showDragonsPatterns";
inline constexpr std::string_view SHOW_DRAGONS_COLOURS = "showDragonsColours";
inline constexpr std::string_view SHOW_INBOX = "showInbox";
inline constexpr std::string_view SHOW_ACHIEVEMENTS = "showAchievements";
// The id follows from the text: "showShopPearls" without "show" and with its next letter small is
// "shopPearls".
inline constexpr std::string_view SHOW_SHOP_PEARLS = "showShopPearls";
inline constexpr std::string_view SHOW_SHOP_SPEED_BOOST = "showShopSpeedBoost";
inline constexpr std::string_view SHOW_SHOP_AGILITY_BOOST = "showShopAgilityBoost";
inline constexpr std::string_view SHOW_SHOP_BOOSTS = "showShopBoosts";
inline constexpr std::string_view SHOW_SHOP_CHOOSE_NORMAL_PATTERN = "showShopChooseNormalPattern";
inline constexpr std::string_view SHOW_SHOP_CHOOSE_COLLECTORS_PATTERN = "showShopChooseCollectorsPattern";
inline constexpr std::string_view SHOW_SHOP_RANDOM_KOI = "showShopRandomKoi";
inline constexpr std::string_view SHOW_SETTINGS = "showSettings";
inline constexpr std::string_view SHOW_HELP = "showHelp";
inline constexpr std::string_view SHOW_RANKING = "showRanking";
inline constexpr std::string_view SHOW_NEWS = "showNews";
inline constexpr std::string_view SHOW_ORVANE = "showOrvane";
inline constexpr std::string_view SHOW_CREDITS = "showCredits";
inline constexpr std::string_view SHOW_GIFT_KOI = "showGiftKoi";

} // namespace tovan::screen_events
