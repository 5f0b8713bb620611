#pragma once

#include <string>
#include <string_view>

/// Moves each printable ASCII character 13 places along a private alphabet. It keeps a casual reader out of a save and
/// no more.
namespace lib::ROT13 {

std::string Encode(std::string_view text);
std::string Decode(std::string_view text);

} // namespace lib::ROT13
