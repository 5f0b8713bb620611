#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the server answers: every command, the up-test, the data files, the pictures and the news pages are below one
/// root, and a script, a command or the up-test, is its name with a suffix.
namespace tovan::ServerPath {

inline constexpr std::string_view ROOT = "/Tovan/";
inline constexpr std::string_view SCRIPT_SUFFIX = ".php";

/// A script's path below the root, by its name.
std::string Script(std::string_view name);
/// The name of the script at a path below the root; nothing when the path is not a script's.
std::optional<std::string_view> ScriptName(std::string_view path);

/// The news page's name in a language, which is also that of the server's file that holds it.
std::string NewsName(std::string_view language);
/// The news page's path below the root, by the language's code.
std::string NewsPage(std::string_view language);
/// The name of the news page at a path below the root; nothing when the path is not a news page's.
std::optional<std::string> NewsNameAt(std::string_view path);

} // namespace tovan::ServerPath
