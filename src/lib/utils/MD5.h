#pragma once

#include <string>
#include <string_view>

/// The MD5 digest (RFC 1321) and HMAC-MD5 (RFC 2104) in several text forms. It names things; it protects nothing.
namespace lib::MD5 {

enum HexCase { HEX_FORMAT_LOWERCASE, HEX_FORMAT_UPPERCASE };
inline constexpr std::string_view BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE;
inline constexpr std::string_view BASE64_PAD_CHARACTER_RFC_COMPLIANCE = "=";

inline HexCase HexFormat = HEX_FORMAT_LOWERCASE;
inline std::string_view Base64Padding = BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE;

std::string DigestHex(std::string_view text);
std::string DigestBase64(std::string_view text);
/// The digest as one big-endian number in the digits of an alphabet of two or more characters.
std::string DigestInAlphabet(std::string_view text, std::string_view alphabet);

std::string HmacHex(std::string_view key, std::string_view data);
std::string HmacBase64(std::string_view key, std::string_view data);
std::string HmacInAlphabet(std::string_view key, std::string_view data, std::string_view alphabet);

inline std::string encrypt(std::string_view text)
{
    return DigestHex(text);
}

bool SelfTest();

} // namespace lib::MD5
