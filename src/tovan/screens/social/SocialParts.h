#pragma once

#include "lib/controls/ControlOptions.h"
#include "platform/core/Value.h"
#include "platform/ui/Header.h"
#include "platform/ui/ImageLoader.h"

// What the screens about friends, gifts and awards share.

namespace tovan {

/// The picture at that address, or the stock one for a person who has none.
ui::ImageSource ProfilePicture(const std::string& url);
/// The name, or "A friend".
std::string FriendName(const std::string& name);
/// The social network's record of the friend with that social id; null when it has none.
core::Value NetworkFriend(std::string_view socialId);

/// A person's picture, centred on the height of a row.
std::shared_ptr<ui::ImageLoader> AddProfilePicture(scene::Sprite& row, ui::Offset left);
/// A small red dot with that character, which the caller places.
std::shared_ptr<ui::Button> AddDeleteButton(scene::Sprite& row, std::string_view character, lib::TapHandler handler);
/// A button at the right end of a row.
std::shared_ptr<ui::Button> AddRowButton(scene::Sprite& row, double width, lib::TapHandler handler);
/// The logo of the game services, and an icon button that opens one of their screens.
void AddGameServicesButton(ui::Header& header, lib::ButtonOptions button);

} // namespace tovan
