#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lib {

enum class DeflateFraming {
    Raw,  ///< RFC 1951: no header and no checksum.
    Zlib, ///< RFC 1950.
};

std::string Deflate(std::string_view bytes, DeflateFraming framing = DeflateFraming::Raw);
/// None when the stream is damaged, cut short, or would unpack to more than the limit.
std::optional<std::string> Inflate(std::string_view stream, std::size_t mostBytes,
                                   DeflateFraming framing = DeflateFraming::Raw);

} // namespace lib
