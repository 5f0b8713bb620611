/*
 * Builds the settings panel from top to bottom in one column: the audio switches, then the social
 * connections, with the build info button and its hint placed separately. The section and row
 * helpers share a running offset, `_nextTop`, so the order of the calls is the order on the
 * screen, and the column has to exist before the first of them. A flipped switch passes its new
 * state through the wrapper made in AddSwitch to the audio or to a social platform. Connection
 * events travel the other way and correct the switch of their platform.
 */
#include "tovan/screens/menu/ScreenSettingsClass.h"

#include "lib/audio/AudioClass.h"
#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/social/SocialPlatformManagerClass.h"
#include "tovan/screens/menu/HeaderSocialConnectClass.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using lib::ControlsHelper;
using lib::Loc;
using Platform = lib::SocialPlatformInterfaceClass;

// Of the column's width.
constexpr double LABEL_LEFT = 0.13, CONTROL_LEFT = 0.64, CONTROL_CENTRE = 0.77;
// Twice the distance from the control's centre to its left edge, so a switch centred at 0.77 of
// the column reaches from 0.64 to 0.90: 2 * 0.13 = 0.26 of the width.
constexpr double SWITCH_WIDTH = 2 * (CONTROL_CENTRE - CONTROL_LEFT) * MENU_COLUMN_WIDTH;
constexpr double SECTION_GAP = 28, TITLE_HEIGHT = 34, ROW_HEIGHT = 62;

// The audio and the game's flag are separate states, and a switch has to change both. A rewarded
// video mutes the audio alone and reads the flags to decide on its own sound.
void SetSound(bool on)
{
    GameClass::Obj->Audio().SetSoundOn(on);
    GameClass::Obj->SetFlagSound(on);
}

void SetMusic(bool on)
{
    GameClass::Obj->Audio().SetMusicOn(on);
    GameClass::Obj->SetFlagMusic(on);
}

} // namespace

ScreenSettingsClass::ScreenSettingsClass()
{
    _headerTitle = Loc::T("Settings", "IDS_SETTINGS_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenSettingsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    // Set before the sections are added, as AddSection and AddRow put their controls into it.
    _column = core::pin(AddMenuColumn(content()));
    AddAudioSection();
    AddSocialSection();

    const auto buildInfo = AddBuildInfoButton(*_column);
    // Anchored to the button and not to `_nextTop`, so its place does not depend on how many rows
    // the social section has. The button must therefore be made first.
    ControlsHelper::CreateLabel(
        Loc::T("Tap to copy the player ID below and paste it somewhere safe.", "IDS_BUILD_INFO_WARNING_LABEL") + "  ",
        styles::SMALL_WHITE_MULTILINE_CENTER_LABEL, _column)
        ->setAnchors(
            {.left = ui::share(LABEL_LEFT), .right = ui::share(LABEL_LEFT), .bottom = ui::from(*buildInfo, 2)});
}

void ScreenSettingsClass::AddAudioSection()
{
    const lib::AudioClass& audio = GameClass::Obj->Audio();
    AddSection(Loc::T("Audio", "IDS_SETTINGS_AUDIO"));
    // The starting position comes from the audio itself, not from the saved flag.
    AddSwitch(Loc::T("Sound", "IDS_SETTINGS_SOUND"), "soundSwitch", audio.SoundOn(), {*this, &SetSound});
    AddSwitch(Loc::T("Music", "IDS_SETTINGS_MUSIC"), "musicSwitch", audio.MusicOn(), {*this, &SetMusic});
}

void ScreenSettingsClass::AddSocialSection()
{
    lib::SocialPlatformManagerClass& manager = *lib::SocialPlatformManagerClass::Obj;
    AddSection(Loc::T("Social Connection", "IDS_SETTINGS_SOCIAL_CONNECTION"));
    // Kept in the map under its platform, since that is how a later connection event finds the
    // switch to correct.
    _socialSwitches[Platform::FACEBOOK] = AddSwitch(
        Loc::T("Facebook", "IDS_SETTINGS_FACEBOOK"), "socialNetworkSwitch", manager.IsConnected(Platform::FACEBOOK),
        {*this, [](bool on) { GameClass::Obj->Social().LogIntoOutOfFacebook(on); }});
    // Null gives no game services rows at all: neither the switch nor the two buttons.
    if (Platform* gameServices = GameSocialClass::GameServicesSocialPlatform())
        AddGameServicesRows(*gameServices);
    for (const std::string_view type : SOCIAL_CONNECTION_EVENTS)
        manager.listen(type, *this, &ScreenSettingsClass::SetSocialToggleSwitchValue);
}

void ScreenSettingsClass::AddGameServicesRows(Platform& platform)
{
    // Asks the platform only if the switch differs from its present state. Switched on while
    // signed out, it connects; switched on while already signed in, it does nothing. The lambda
    // holds a reference to the platform, and the callback below is bound to the platform rather
    // than to this screen.
    const auto signInOrOut = [&platform](bool on) {
        if (on != platform.Authenticated())
            on ? platform.Connect() : platform.Disconnect();
    };
    _socialSwitches[platform.SocialPlatformType()] =
        AddSwitch(Loc::T("Google Play Games", "IDS_SETTINGS_GOOGLE_PLAY_GAMES"), "gameServicesSwitch",
                  platform.Authenticated(), {platform, signInOrOut});

    AddRow(Loc::T("Achievements", "IDS_SETTINGS_ACHIEVEMENTS") + " ",
           ControlsHelper::CreateButton({.style = styles::ICON_BUTTON,
                                         .handler = {*this, [] { GameSocialClass::ShowGameServiceAchievementsUI(); }},
                                         .icon = art::socialButtonsWhiteRibbonUpTexture,
                                         .downIcon = art::socialButtonsWhiteRibbonDownTexture,
                                         .name = "achievementsButton"}));
    AddRow(Loc::T("Leaderboards", "IDS_SETTINGS_LEADERBOARDS") + " ",
           ControlsHelper::CreateButton(
               {.style = styles::ICON_BUTTON,
                .handler = {*this, [] { GameSocialClass::ShowGameServiceDefaultLeaderboardsUI(); }},
                .icon = art::socialButtonsWhiteCrownUpTexture,
                .downIcon = art::socialButtonsWhiteCrownDownTexture,
                .name = "leaderboardsButton"}));
}

// A platform without a switch here is skipped. SOCIAL_PLATFORM_CONNECTED turns the switch on, and
// every other event type listened for turns it off.
void ScreenSettingsClass::SetSocialToggleSwitchValue(const lib::SocialEventClass& event)
{
    if (const auto found = _socialSwitches.find(event.SocialPlatform().SocialPlatformType());
        found != _socialSwitches.end())
        found->second->showSelected(event.type() == lib::SocialEventClass::SOCIAL_PLATFORM_CONNECTED);
}

// Leaves `_nextTop` where the first row begins. For the first section, 0 becomes 28 for the title,
// the divider lies at 62 and the first row starts at 72. Two rows of 62 then end at 196, and the
// next title stands at 224.
void ScreenSettingsClass::AddSection(std::string title)
{
    _nextTop += SECTION_GAP;
    ControlsHelper::CreateLabel(std::move(title), styles::BIG_DKBLUE_LEFT_LABEL, _column)
        ->setAnchors({.left = ui::share(LABEL_LEFT), .right = ui::share(LABEL_LEFT), .top = _nextTop});
    AddDivider(*_column, _nextTop + TITLE_HEIGHT);
    _nextTop += TITLE_HEIGHT + 10;
}

void ScreenSettingsClass::AddRow(std::string label, const std::shared_ptr<ui::Control>& control)
{
    const auto text = ControlsHelper::CreateLabel(std::move(label), styles::BIG_WHITE_LEFT_LABEL, _column);
    // The control is centred on the label vertically, so the label needs the full height of the
    // row for the control to sit in the row's middle.
    text->setHeight(ROW_HEIGHT);
    text->setAnchors({.left = ui::share(LABEL_LEFT), .right = ui::share(1 - CONTROL_LEFT, 8), .top = _nextTop});
    // The horizontal centre is an offset from the middle of the column, hence the subtraction:
    // 0.77 - 0.5 puts the control 0.27 of the width to the right of it.
    _column->addChild(control)->setAnchors(
        {.horizontalCentre = ui::share(CONTROL_CENTRE - 0.5), .verticalCentre = ui::from(*text)});
    _nextTop += ROW_HEIGHT;
}

std::shared_ptr<ui::ToggleSwitch> ScreenSettingsClass::AddSwitch(std::string label, std::string name, bool on,
                                                                 core::Callback<bool> onChange)
{
    // Turns the control's event into the plain on or off that the callers' callbacks take. The
    // cast relies on this handler being given to a toggle switch and to nothing else.
    const auto tell = [onChange = std::move(onChange)](core::Event& event) {
        onChange(static_cast<ui::ToggleSwitch*>(event.target())->isSelected());
    };
    auto toggle = ControlsHelper::CreateToggleSwitch({.selected = on,
                                                      .onText = Loc::T("On", "IDS_ON"),
                                                      .offText = Loc::T("Off", "IDS_OFF"),
                                                      .handler = {*this, tell},
                                                      .name = std::move(name)});
    toggle->setWidth(SWITCH_WIDTH);
    AddRow(std::move(label), toggle);
    // Returned for the social section, which must reach the switch again later. The audio section
    // has no such need and drops it.
    return toggle;
}

} // namespace tovan
