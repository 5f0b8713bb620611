#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

#include <map>

namespace lib {
class RedDotClass;
}

namespace tovan {

class CurrentKoiPanel;

namespace art {
struct Picture;
}

/// The hub of the game and the bottom of every back stack: the koi being played, the way to every other screen, and red
/// dots on the buttons behind which something is waiting.
class ScreenMainMenu final : public ScreenBasePanelClass {
public:
    // The events by which any screen asks for another.
    static constexpr std::string_view SHOW_POND = "showPond";
    static constexpr std::string_view SHOW_FISH_SLOTS = "showFishSlots";
    static constexpr std::string_view SHOW_FISH_DETAIL = "showFishDetail";
    static constexpr std::string_view SHOW_SHOP = "showShop";
    static constexpr std::string_view SHOW_EGGS = "showEggs";
    static constexpr std::string_view SHOW_EGG_DETAIL = "showEggDetail";
    static constexpr std::string_view SHOW_COLLECTION_PATTERNS = "showCollectionPatterns";
    static constexpr std::string_view SHOW_COLLECTION_COLOURS = "showCollectionColours";
    static constexpr std::string_view SHOW_DRAGONS_PATTERNS = "showDragonsPatterns";
    static constexpr std::string_view SHOW_DRAGONS_COLOURS = "showDragonsColours";
    static constexpr std::string_view SHOW_INBOX = "showInbox";
    static constexpr std::string_view SHOW_ACHIEVEMENTS = "showAchievements";
    static constexpr std::string_view SHOW_SHOP_PEARLS = "showShopPearls";
    static constexpr std::string_view SHOW_SHOP_SPEED_BOOST = "showShopSpeedBoost";
    static constexpr std::string_view SHOW_SHOP_AGILITY_BOOST = "showShopAgilityBoost";
    static constexpr std::string_view SHOW_SHOP_BOOSTS = "showShopBoosts";
    static constexpr std::string_view SHOW_SHOP_CHOOSE_NORMAL_PATTERN = "showShopChooseNormalPattern";
    static constexpr std::string_view SHOW_SHOP_CHOOSE_COLLECTORS_PATTERN = "showShopChooseCollectorsPattern";
    static constexpr std::string_view SHOW_SHOP_RANDOM_KOI = "showShopRandomKoi";
    static constexpr std::string_view SHOW_SETTINGS = "showSettings";
    static constexpr std::string_view SHOW_HELP = "showHelp";
    static constexpr std::string_view SHOW_RANKING = "showRanking";
    static constexpr std::string_view SHOW_NEWS = "showNews";
    static constexpr std::string_view SHOW_ORVANE = "showOrvane";
    static constexpr std::string_view SHOW_CREDITS = "showCredits";
    static constexpr std::string_view SHOW_GIFT_KOI = "showGiftKoi";

    ScreenMainMenu();

private:
    /// A button, known by the event that it dispatches.
    struct Door {
        std::shared_ptr<ui::Button> button;
        bool inFooter = false;
        core::Ref<lib::RedDotClass> dot;
    };

    void initializeHandler() override;
    void InitialiseHeaderRightItems();
    void AddEmblem();
    void AddMainButtons();
    void AddMainButton(ui::LayoutGroup& grid, art::Picture icon, std::string label, std::string_view event);
    void AddFooter();
    void AddFooterButton(ui::LayoutGroup& footer, std::string label, art::Picture icon, art::Picture downIcon,
                         std::string_view event);

    void GameDataLoadedHandler();
    void UpdateCurrentFishIfNone();
    void UpdateRedDots();
    /// An empty character is no dot.
    void SetRedDot(std::string_view event, const std::string& character);

    std::shared_ptr<CurrentKoiPanel> _currentKoi;
    std::map<std::string_view, Door> _doors;
};

} // namespace tovan
