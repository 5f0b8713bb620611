/*
 * Lays out the main menu and keeps its red dots in step with the game data. Each button dispatches
 * a screen event when triggered, and is filed in _doors under that same event, which is how a dot
 * finds its button later. The layout is built once; after that, each load of the game data runs
 * GameDataLoadedHandler, which settles the current koi, redraws its panel and sets the dots anew.
 * The buttons must therefore exist before the handler first runs.
 */
#include "tovan/screens/menu/ScreenMainMenu.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "lib/social/SocialPlatformManagerClass.h"
#include "lib/utils/Maths.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/menu/CurrentKoiPanel.h"
#include "tovan/screens/menu/HeaderSocialConnectClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;

constexpr core::Size MAIN_BUTTON{216, 98};
/// From one main button to the next. Their clear margins overlap.
constexpr core::Point MAIN_BUTTON_PITCH{215, 93};
constexpr double MAIN_BUTTONS_TOP = 262;
constexpr double FOOTER_HEIGHT = 61.5;
constexpr double FOOTER_BUTTON_WIDTH = 68;
constexpr double LOGO_ABOVE_BOTTOM = 100;

// An empty string means no dot to SetRedDot, so whatever is not due clears its button.
std::string Mark(bool due)
{
    return due ? "!" : "";
}

/// A dot has room for one digit.
std::string Count(std::size_t count)
{
    // 0 gives an empty string, 7 gives "7" and 12 gives "!".
    return count >= 1 && count <= 9 ? std::to_string(count) : Mark(count > 0);
}

} // namespace

ScreenMainMenu::ScreenMainMenu()
{
    _headerTitle = Loc::T("Menu", "IDS_MENU");
    _enableBackgroundCaustics = true;
    _showBackButton = false;
    // The handler belongs to the root and not to this screen, which has no back button of its own
    // to show.
    setBackButtonHandler({AppClass::Obj->RootInstance(), &RootClass::BackButtonHandler});
}

void ScreenMainMenu::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    InitialiseHeaderRightItems();
    AddEmblem();
    _currentKoi = content().addChild(scene::make<CurrentKoiPanel>(
        ControlsHelper::CreateButtonTriggeredHandlerWithDispatchEvent(*this, screen_events::SHOW_POND)));
    _currentKoi->setAnchors({.left = 0, .right = 0, .top = 22});
    // Until there is a pond, the six main buttons are left out and have no entry in _doors. The
    // footer is there either way.
    if (GameClass::Obj->IsPondCreated())
        AddMainButtons();
    AddFooter();

    GameClass::Obj->GameData().listen(GameDataClass::EVENT_DATA_LOADED, *this, &ScreenMainMenu::GameDataLoadedHandler);
    // Called once by hand, since the data may have been loaded before this screen began to listen.
    // It has to come last, as it uses the koi panel and the doors made above.
    GameDataLoadedHandler();
}

void ScreenMainMenu::InitialiseHeaderRightItems()
{
    using Platform = lib::SocialPlatformInterfaceClass;
    header().setGap(2);
    header().setTitleGap(0);
    const auto add = [this](Platform::Type type, art::Picture logo, std::string name) {
        // Both the manager and the single platform may be absent. Each switch is left out on its
        // own, so the header can hold two, one or none.
        const auto* manager = lib::SocialPlatformManagerClass::Obj;
        if (Platform* platform = manager ? manager->GetSocialPlatform(type) : nullptr)
            header().rightItems().addChild(scene::make<HeaderSocialConnectClass>(logo, *platform, std::move(name)));
    };
    add(Platform::GOOGLE_PLAY_GAMES, art::googleLogoTexture, "gameServicesSwitch");
    add(Platform::FACEBOOK, art::fbLogoTexture, "socialNetworkSwitch");
}

void ScreenMainMenu::AddEmblem()
{
    // The content ends at the footer, behind which both pictures go on.
    ControlsHelper::CreateImageLoader(art::semiCircleStrokeTexture.Texture(), content())
        ->setAnchors({.bottom = -FOOTER_HEIGHT, .horizontalCentre = 0});
    // The offset is 61.5 - 100 = -38.5, so the logo's top lies 38.5 above the end of the content,
    // which is 100 above the bottom of the footer.
    ControlsHelper::CreateImageLoader(art::vessaLogoTexture.Texture(), content())
        ->setAnchors({.top = ui::share(1, FOOTER_HEIGHT - LOGO_ABOVE_BOTTOM), .horizontalCentre = 0});
}

void ScreenMainMenu::AddMainButtons()
{
    ui::LayoutGroup& grid = *ControlsHelper::CreateLayoutGroup({}, content());
    // Room for two columns and three rows: 215 + 216 = 431 wide and 2 * 93 + 98 = 284 high. The
    // last row and column count with their full size, the others with their pitch.
    grid.setSize(MAIN_BUTTON_PITCH.x + MAIN_BUTTON.width, 2 * MAIN_BUTTON_PITCH.y + MAIN_BUTTON.height);
    grid.setAnchors({.top = MAIN_BUTTONS_TOP, .horizontalCentre = 0});
    // The order of these calls decides the places: left to right, then down.
    AddMainButton(grid, art::iconKoiTexture, Loc::T("My Koi", "IDS_MY_KOI"), screen_events::SHOW_FISH_SLOTS);
    AddMainButton(grid, art::iconEggTexture, Loc::T("Eggs", "IDS_EGGS"), screen_events::SHOW_EGGS);
    AddMainButton(grid, art::iconKoiCollectionTexture, Loc::T("Collection", "IDS_COLLECTION") + " ",
                  screen_events::SHOW_COLLECTION_PATTERNS);
    AddMainButton(grid, art::iconDragonTexture, Loc::T("Dragons", "IDS_DRAGONS"), screen_events::SHOW_DRAGONS_PATTERNS);
    AddMainButton(grid, art::iconShopTexture, Loc::T("Shop", "IDS_SHOP"), screen_events::SHOW_SHOP);
    AddMainButton(grid, art::iconAchievementsTexture, Loc::T("Awards", "IDS_ACHIEVEMENTS"),
                  screen_events::SHOW_ACHIEVEMENTS);
}

void ScreenMainMenu::AddMainButton(ui::LayoutGroup& grid, art::Picture icon, std::string label, std::string_view event)
{
    // The cell comes from the number of buttons already in the grid, so it must be worked out
    // before the new one is added. The fourth button finds three children, which gives row 1 and
    // column 1, at 215, 93. Nothing else may be added to the grid, or the buttons after it would
    // shift.
    const int row = grid.childCount() / 2;
    const int column = grid.childCount() % 2;
    const auto button = ControlsHelper::CreateEffectsButton(
        {.label = std::move(label),
         .style = styles::MAIN_MENU_ITEM_BUTTON,
         .handler = ControlsHelper::CreateButtonTriggeredHandlerWithDispatchEvent(*this, event),
         .parent = grid,
         .icon = icon});
    button->setSize(MAIN_BUTTON.width, MAIN_BUTTON.height);
    button->setPosition(column * MAIN_BUTTON_PITCH.x, row * MAIN_BUTTON_PITCH.y);
    // The map holds a view of the event's name and not a copy, so the name must live as long as
    // the screen. A second button for the same event would replace the first here, and only the
    // later one would get dots.
    _doors[event] = {.button = button};
}

void ScreenMainMenu::AddFooter()
{
    // The bar is made without a parent and is handed over by setFooter once it is filled.
    const auto bar = ControlsHelper::CreateLayoutGroup(
        ui::LinearLayout{.direction = ui::Direction::Horizontal, .gap = 2, .along = ui::Align::Centre});
    bar->setBackground(art::toolbarBackgroundTexture.Image());
    bar->setHeight(FOOTER_HEIGHT);
    bar->setPadding({.top = 12});
    AddFooterButton(*bar, Loc::T("Settings", "IDS_SETTINGS"), art::iconSettingsTexture, art::iconSettingsDownTexture,
                    screen_events::SHOW_SETTINGS);
    AddFooterButton(*bar, Loc::T("Help", "IDS_HELP"), art::iconHelpTexture, art::iconHelpDownTexture,
                    screen_events::SHOW_HELP);
    AddFooterButton(*bar, Loc::T("Inbox", "IDS_INBOX"), art::iconInboxTexture, art::iconInboxDownTexture,
                    screen_events::SHOW_INBOX);
    AddFooterButton(*bar, Loc::T("Ranking", "IDS_RANKING"), art::iconRankingTexture, art::iconRankingDownTexture,
                    screen_events::SHOW_RANKING);
    AddFooterButton(*bar, Loc::T("News", "IDS_NEWS"), art::iconNewsTexture, art::iconNewsDownTexture,
                    screen_events::SHOW_NEWS);
    AddFooterButton(*bar, Loc::T("Orvane", "IDS_ORVANE"), art::iconOrvaneTexture, art::iconOrvaneDownTexture,
                    screen_events::SHOW_ORVANE);
    setFooter(bar);
}

void ScreenMainMenu::AddFooterButton(ui::LayoutGroup& footer, std::string label, art::Picture icon,
                                     art::Picture downIcon, std::string_view event)
{
    const auto button = ControlsHelper::CreateButton(
        {.label = std::move(label),
         .style = styles::MAIN_MENU_FOOTER_BUTTON,
         .handler = ControlsHelper::CreateButtonTriggeredHandlerWithDispatchEvent(*this, event),
         .parent = footer,
         .icon = icon,
         .downIcon = downIcon});
    button->setWidth(FOOTER_BUTTON_WIDTH);
    // The place is noted because a dot in the footer is smaller and sits elsewhere on its button.
    _doors[event] = {.button = button, .inFooter = true};
}

void ScreenMainMenu::GameDataLoadedHandler()
{
    // This goes first, so that the panel is given the koi chosen here and not an empty choice.
    UpdateCurrentFishIfNone();
    _currentKoi->RefreshFishImage(GameClass::Obj->GameData().CurrentPondFish());
    UpdateRedDots();
}

void ScreenMainMenu::UpdateCurrentFishIfNone()
{
    GameDataClass& data = GameClass::Obj->GameData();
    // A koi that is already current is kept; the last one played only fills a gap.
    if (!data.CurrentPondFish())
        data.SetCurrentPondFish(data.GetLastPlayedFish());
}

void ScreenMainMenu::UpdateRedDots()
{
    const GameDataClass& data = GameClass::Obj->GameData();
    // Full storage takes precedence over the count: it shows "!" even if no egg is ready.
    SetRedDot(screen_events::SHOW_EGGS, data.Eggs().IsFull() ? Mark(true) : Count(data.Eggs().NumberOfReadyEggs()));
    SetRedDot(screen_events::SHOW_HELP, Mark(GameClass::Obj->FlagNewSupportMessages()));
    // The inbox counts only while there is a new gift. Four old items give no dot, but with a new
    // gift among them the dot says 4.
    SetRedDot(screen_events::SHOW_INBOX, Count(data.NewGift() ? data.Inbox().length() : 0));
    SetRedDot(screen_events::SHOW_COLLECTION_PATTERNS, Count(data.CollectionsRecentlyCompleted.size()));
    SetRedDot(screen_events::SHOW_DRAGONS_PATTERNS, Count(data.DragonCollectionsRecentlyCompleted.size()));
    SetRedDot(screen_events::SHOW_SHOP, Mark(data.SpecialOffersRedDotVisible()));
    // The recent unlocks are a bit mask, so its set bits are counted: binary 10110 gives 3.
    SetRedDot(screen_events::SHOW_ACHIEVEMENTS,
              Count(lib::Common::NumberOfSetBits(data.Achievements().GetAchievementsRecentlyUnlocked())));
}

void ScreenMainMenu::SetRedDot(std::string_view event, const std::string& character)
{
    // A door may be missing, as the main buttons are before there is a pond. Its dot is then
    // passed over.
    const auto found = _doors.find(event);
    if (found == _doors.end())
        return;
    Door& door = found->second;
    // The shop's badge stays while it is due, so that a refresh does not start its entrance again.
    if (door.dot && !character.empty() && event == screen_events::SHOW_SHOP)
        return;
    // The old dot goes even if the new one would show the same character. The reference is emptied
    // before the dot is disposed of, so the door never holds one that is gone.
    if (door.dot)
        std::exchange(door.dot, nullptr)->dispose();
    if (character.empty())
        return;
    const core::Point offset = door.inFooter ? core::Point{23, -10} : core::Point{41, 15};
    door.dot = door.button->addChild(scene::make<lib::RedDotClass>(character, offset.x, offset.y));
    door.dot->setScale(door.inFooter ? 0.7 : 1);
}

} // namespace tovan
