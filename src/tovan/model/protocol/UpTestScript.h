#pragma once

#include <string>
#include <string_view>

/// The up-test, with which the game asks whether its server is there before it sends any command. It is no command: it
/// carries its two values in the query string and is answered with a bare text, not with form variables.
namespace tovan::UpTestScript {

/// The script's name.
inline constexpr std::string_view NAME = "UpTest";

/// The script's path below the server's root, with the app's version and the platform's name, as the game asks for it.
std::string Path(std::string_view appVersion, std::string_view platform);
/// The answer of a server that lets the game in.
std::string_view Answer();
/// Whether the answer lets the game in. It may go on after its first word, as to name the oldest version served.
bool IsUp(std::string_view answer);

} // namespace tovan::UpTestScript
