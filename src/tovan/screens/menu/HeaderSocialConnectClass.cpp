/*
 * Pairs a platform's icon with a switch that starts out in the platform's current state. A tap
 * asks the platform to connect or disconnect, and the events that follow set the switch from
 * Connected() again, so the platform has the last word.
 */
#include "tovan/screens/menu/HeaderSocialConnectClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/social/SocialPlatformManagerClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

constexpr double ICON_SIDE = 30, BOX_SWITCH_WIDTH = 38, BOX_MARGIN = 5;
constexpr double SWITCH_SCALE = 0.75;

} // namespace

HeaderSocialConnectClass::HeaderSocialConnectClass(scene::TexturePtr icon, lib::SocialPlatformInterfaceClass& platform,
                                                   std::string switchName)
    : _platform(platform)
{
    // The icon and the switch stand side by side within the margins: 30 + 38 + 2 * 5 = 78 wide and
    // 40 high. The switch therefore starts at x = 35, where the icon ends.
    setSize(ICON_SIDE + BOX_SWITCH_WIDTH + 2 * BOX_MARGIN, ICON_SIDE + 2 * BOX_MARGIN);
    setBackground(art::HeaderItemBackTexture.Image());
    ui::stretchOver(*lib::ControlsHelper::CreateImage(std::move(icon), this),
                    {BOX_MARGIN, BOX_MARGIN, ICON_SIDE, ICON_SIDE});

    _switch = lib::ControlsHelper::CreateToggleButton(
        {.style = styles::ICON_BUTTON,
         .handler = {*this, &HeaderSocialConnectClass::SocialNetworkSwitchHandler},
         .parent = this,
         .icon = art::socialButtonsOffUpTexture,
         .downIcon = art::socialButtonsOffDownTexture,
         .selectedIcon = art::socialButtonsOnUpTexture,
         .selectedDownIcon = art::socialButtonsOnDownTexture,
         .name = std::move(switchName)});
    _switch->setScale(SWITCH_SCALE);
    _switch->setPosition(ICON_SIDE + BOX_MARGIN, BOX_MARGIN);
    _switch->setSelected(platform.Connected());
    for (const std::string_view type : SOCIAL_CONNECTION_EVENTS)
        lib::SocialPlatformManagerClass::Obj->listen(type, *this,
                                                     &HeaderSocialConnectClass::SocialPlatformEventHandler);
}

void HeaderSocialConnectClass::SocialNetworkSwitchHandler()
{
    // If switch and platform already agree, there is nothing to request.
    if (_switch->isSelected() == _platform->Connected())
        return;
    if (_platform->Connected())
        _platform->Disconnect();
    else
        _platform->Connect();
}

void HeaderSocialConnectClass::SocialPlatformEventHandler(const lib::SocialEventClass& event)
{
    // The manager reports on all platforms, so events about another one are ignored. After a
    // cancelled or failed attempt Connected() is still false, and the switch turns back.
    if (_platform == &event.SocialPlatform())
        _switch->setSelected(_platform->Connected());
}

} // namespace tovan
