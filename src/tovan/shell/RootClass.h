#pragma once

#include "platform/ui/Navigator.h"

namespace lib {
class OrvaneSlideTransitionManager;
}

namespace tovan {

class ScreenLoadingClass;
class TovanMobileTheme;
class WaitingAlert;
struct ScreenRow;

/// The game's screen navigator and the root of all that is shown. It keeps the back stack, and owns the theme, the
/// loading screen and the waiting alert. The screens and the ways between them are listed in ScreenTable.cpp.
class RootClass final : public ui::Navigator {
public:
    /// The loading screen has taken the place of the launch picture, and alerts can be shown.
    static constexpr std::string_view THEME_LOADED = "ThemeLoaded";
    static constexpr double SCREEN_TRANSITION_TIME = 0.4;

    static inline const std::string MAIN_MENU = "mainMenu", POND = "pond", FISH_SLOTS = "fishSlots",
                                    FISH_DETAIL = "fishDetail", SHOP = "shop", EGGS = "eggs", EGG_DETAIL = "eggDetail",
                                    COLLECTION_PATTERNS = "collectionPatterns",
                                    COLLECTION_COLOURS = "collectionColours", DRAGONS_PATTERNS = "dragonsPatterns",
                                    DRAGONS_COLOURS = "dragonsColours", SHOP_PEARLS = "shopPearls",
                                    SHOP_SPEED_BOOST = "shopSpeedBoost", SHOP_AGILITY_BOOST = "shopAgilityBoost",
                                    SHOP_BOOSTS = "shopBoosts", SHOP_CHOOSE_NORMAL_PATTERN = "shopChooseNormalPattern",
                                    SHOP_CHOOSE_COLLECTORS_PATTERN = "shopChooseCollectorsPattern",
                                    SHOP_RANDOM_KOI = "shopRandomKoi", NEWS = "news", RANKING = "ranking",
                                    INBOX = "inbox", ACHIEVEMENTS = "achievements", HELP = "help", ORVANE = "orvane",
                                    CREDITS = "credits", SETTINGS = "settings", GIFT_KOI = "giftKoi";

    RootClass();
    ~RootClass() override;

    void RegisterScreen(const ScreenRow& row);
    /// Also puts the id on the back stack.
    std::shared_ptr<ui::Screen> showScreen(const std::string& id) override;
    void ResetScreenStack(std::vector<std::string> ids = {}) { _screenStack = std::move(ids); }
    const std::vector<std::string>& ScreenStack() const { return _screenStack; }

    TovanMobileTheme& Theme() const { return *_theme; }
    lib::OrvaneSlideTransitionManager& TransitionManager() const { return *_transitionManager; }

    /// At 1 the screens are registered.
    void AssetLoadingUpdate(double progress);
    bool IsLoading() const { return static_cast<bool>(_assetLoadingScreen); }
    void CloseAssetLoadingScreen();

    /// Asks whether to quit the game.
    void BackButtonHandler();

    /// An alert without buttons that also holds off the back key. An empty text is "Waiting for server...".
    void ShowWaitingForServerAlert(const std::string& text = {});
    void HideWaitingForServerAlert();

private:
    void initialize() override;
    void OnThemeLoaded();
    void showOnAssetsLoaded();
    void GotoPreviousScreen();
    void OnScreenChanged();

    std::shared_ptr<TovanMobileTheme> _theme;
    std::unique_ptr<lib::OrvaneSlideTransitionManager> _transitionManager;
    std::unique_ptr<WaitingAlert> _waitingForServerAlert;
    core::Ref<scene::DisplayObject> _launchImage;
    core::Ref<ScreenLoadingClass> _assetLoadingScreen;
    std::vector<std::string> _screenStack;
};

} // namespace tovan
