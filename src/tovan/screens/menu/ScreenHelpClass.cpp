/*
 * Builds the help screen in one pass, when it is initialised: two header buttons, then a column of
 * illustrated sections, then the build info button. Sections() supplies the texts and picture
 * names, AddSection lays out one entry, and initializeHandler steps down the column from one entry
 * to the next. The red dot on the support button follows the game's flag for new support messages,
 * which is read when the header is built and again after support has been opened.
 */
#include "tovan/screens/menu/ScreenHelpClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/OpenURL.h"
#include "tovan/screens/menu/Links.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;

// The step is fixed, so the four sections start at 6, 167, 328 and 489 whatever their pictures
// measure. A picture or caption that needs more than 161 runs into the next section.
constexpr double FIRST_SECTION_TOP = 6, SECTION_HEIGHT = 161;
constexpr double HEADER_BUTTON_MAX_WIDTH = 140;

// The picture's name is only a view and must outlive the section, as the literals in Sections()
// do. The translated texts are owned.
struct Section {
    std::string title;
    std::string_view picture;
    /// Side by side.
    std::vector<std::string> captions;
};

// Built at each call and not held as a constant, so that the texts are looked up when the screen
// is made.
std::vector<Section> Sections()
{
    return {
        {Loc::T("How to feed your koi?", "IDS_HELP_HOW_TO_FEED_YOUR_KOI"),
         "HelpFeedKoi",
         {Loc::T("Tap on food to target", "IDS_HELP_TAP_ON_FOOD"),
          Loc::T("Koi will follow target", "IDS_HELP_KOI_FOLLOW_TARGET")}},
        {Loc::T("How to eat at a faster rate?", "IDS_HELP_HOW_TO_EAT_FASTER"),
         "HelpEatFaster",
         {Loc::T("Collect boosts to improve abilities", "IDS_HELP_COLLECT_BOOSTS")}},
        {Loc::T("What are the gems for?", "IDS_HELP_WHAT_ARE_GEMS_FOR"),
         "HelpWhatAreGems",
         {Loc::T("Collect gems to expand your pond", "IDS_HELP_COLLECT_GEMS")}},
        {Loc::T("What is the point of this game?", "IDS_HELP_WHAT_IS_THE_POINT_OF_THIS_GAME"),
         "HelpGameObjective",
         {Loc::T("Ascend your koi into a dragon and earn dragon points!", "IDS_HELP_ASCEND_YOUR_KOI")}},
    };
}

void AddSection(ui::LayoutGroup& column, const Section& section, double top)
{
    const auto title = AddLine(column, section.title, styles::BIG_WHITE_CENTER_LABEL, top);
    // Only this screen shows the pictures, which go with it.
    const auto picture = ControlsHelper::CreateImageLoader(
        AssetManagerClass::Obj->LoadScreenTexture(std::string(section.picture)), column);
    picture->setAnchors({.top = ui::from(*title, 3), .horizontalCentre = 0});

    // Title, picture and captions hang from one another, so only the title needs a position of its
    // own.
    const auto captions = ControlsHelper::CreateLayoutGroup(
        ui::LinearLayout{.direction = ui::Direction::Horizontal, .gap = 8, .along = ui::Align::Stretch}, column);
    captions->setAnchors({.left = 8, .right = 8, .top = ui::from(*picture, 2)});
    for (const std::string& caption : section.captions)
        ControlsHelper::CreateLabel(caption, styles::SMALL_WHITE_CENTER_LABEL, captions)->setWrap(false);
}

} // namespace

ScreenHelpClass::ScreenHelpClass()
{
    _headerTitle = Loc::T("Help", "IDS_HELP_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenHelpClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    AddHeaderButtons();

    ui::LayoutGroup& column = AddMenuColumn(content());
    double top = FIRST_SECTION_TOP;
    for (const Section& section : Sections()) {
        // The first section has no line above it. The others have theirs 6 above the title, at
        // 161, 322 and 483.
        if (top > FIRST_SECTION_TOP)
            AddDivider(column, top - 6);
        AddSection(column, section, top);
        top += SECTION_HEIGHT;
    }
    AddBuildInfoButton(column);
}

void ScreenHelpClass::AddHeaderButtons()
{
    // The buttons' clear margins overlap each other and the screen's edge.
    header().setGap(-18);
    header().setPadding({.right = -8});
    // Returns the button, because the support button still has a dot to carry.
    const auto add = [this](std::string label, void (ScreenHelpClass::*handler)()) {
        auto button = ControlsHelper::CreateButton({.label = std::move(label),
                                                    .style = styles::IN_HEADER_BUTTON,
                                                    .handler = {*this, handler},
                                                    .parent = header().rightItems()});
        button->setMaxWidth(HEADER_BUTTON_MAX_WIDTH);
        return button;
    };
    add(Loc::T("Forum", "IDS_HELP_FORUM"), &ScreenHelpClass::OnForumButtonTriggered);
    const auto support = add(Loc::T("Support", "IDS_HELP_SUPPORT"), &ScreenHelpClass::OnSupportButtonTriggered);
    // Without new messages no dot is made and the reference stays null, which the support button's
    // handler has to allow for.
    if (GameClass::Obj->FlagNewSupportMessages()) {
        _supportDot = support->addChild(scene::make<lib::RedDotClass>("!", 32, 10));
        _supportDot->setScale(0.7);
    }
}

void ScreenHelpClass::OnForumButtonTriggered()
{
    lib::OpenURL::OpenFacebookPage(links::FACEBOOK_APP_PAGE_FB_ID);
}

void ScreenHelpClass::OnSupportButtonTriggered()
{
    GameClass::Obj->OpenSupport();
    // The flag is read only after OpenSupport has run, so the dot stays if that call left the flag
    // up.
    if (_supportDot && !GameClass::Obj->FlagNewSupportMessages())
        _supportDot->dispose();
}

} // namespace tovan
