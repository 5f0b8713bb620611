/*
 * Turns raw profile data into something that can be shown, and builds the small controls that the
 * rows and headers of several screens have in common. A name or address that IsValidFriendProperty
 * refuses is replaced by a general one. The functions that make controls attach them to the parent
 * they are given and return them where the caller still has something to set.
 */
#include "tovan/screens/social/SocialParts.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "tovan/model/ModelHost.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;

ui::ImageSource ProfilePicture(const std::string& url)
{
    if (GameFriendsClass::IsValidFriendProperty(url))
        return url;
    return art::defaultProfilePicTexture.Texture();
}

std::string FriendName(const std::string& name)
{
    return GameFriendsClass::IsValidFriendProperty(name) ? name : lib::Loc::T("A friend", "IDS_A_FRIEND");
}

core::Value NetworkFriend(std::string_view socialId)
{
    return GameClass::Obj->Host().FriendSocialData(social_platform::FACEBOOK, socialId);
}

std::shared_ptr<ui::ImageLoader> AddProfilePicture(scene::Sprite& row, ui::Offset left)
{
    // Made without a picture, so that the caller can set one when it knows whose row this is. As
    // it takes no touches, a tap on it is left to what lies beneath.
    auto picture = ControlsHelper::CreateImageLoader({}, row);
    picture->setSize(50, 50);
    picture->setTouchable(false);
    picture->setAnchors({.left = left, .verticalCentre = 0});
    return picture;
}

std::shared_ptr<ui::Button> AddDeleteButton(scene::Sprite& row, std::string_view character, lib::TapHandler handler)
{
    const auto dot = scene::make<lib::RedDotClass>(character);
    auto button = ControlsHelper::CreateButton({.style = styles::ICON_BUTTON,
                                                .handler = std::move(handler),
                                                .parent = row,
                                                .icon = dot,
                                                .name = "deleteButton"});
    // Scales the button together with the dot inside it. No anchors are set here.
    button->setScale(0.75);
    return button;
}

std::shared_ptr<ui::Button> AddRowButton(scene::Sprite& row, double width, lib::TapHandler handler)
{
    auto button =
        ControlsHelper::CreateButton({.style = styles::MEDIUM_BUTTON, .handler = std::move(handler), .parent = row});
    button->setWidth(width);
    button->setAnchors({.right = ui::share(0.02), .verticalCentre = 0});
    return button;
}

void AddGameServicesButton(ui::Header& header, lib::ButtonOptions button)
{
    ControlsHelper::CreateImageLoader(art::googleLogoTexture.Texture(), header.rightItems())->setSize(30, 30);
    // These two fields replace whatever the caller put there; the handler, icons and name pass
    // through. The logo was added to the same items first, so it comes before the button.
    button.style = styles::ICON_BUTTON;
    button.parent = header.rightItems();
    ControlsHelper::CreateButton(button);
}

} // namespace tovan
