#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Padded Base64. The URL-safe alphabet is the game's own, with "-" and "." for 62 and 63, because "_" separates
/// fields in its records. Decoding stops at the padding and skips what is not in the alphabet.
namespace lib::Base64 {

inline constexpr std::string_view version = "1.1.0";

std::string encode(std::string_view text, bool urlSafe);
std::string decode(std::string_view text, bool urlSafe);

std::string encodeByteArray(std::span<const std::uint8_t> bytes, bool urlSafe);
std::vector<std::uint8_t> decodeToByteArray(std::string_view text, bool urlSafe);

} // namespace lib::Base64
