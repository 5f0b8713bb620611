#pragma once

#include <string_view>

/// What kind of build this is.
namespace tovan::VersionClass {

inline constexpr std::string_view SERVER_MODE = "live";

} // namespace tovan::VersionClass
