#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout.

namespace core {

/// Keeps empty pieces, so an empty text gives one. The separator must not be empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the ASCII white space at either end.
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view piece);

/// For names and protocol words; letters beyond ASCII stay as they are.
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace core
