#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace services {

/// A text that a stand-in shows the player: in the game's language once the game has handed the device its
/// translations (`Services::translate`), else the English, with each "{index:hint}" filled by that argument.
std::string localText(std::string_view english, std::string_view id,
                      std::initializer_list<std::string_view> arguments = {});

} // namespace services
