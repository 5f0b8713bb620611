/*
 * Frames encoded texts with a two-byte length so that several can be read back in turn from one
 * run of bytes, and supplies an encoder built on ROT13.
 */
#include "lib/serialisation/DataEncoder.h"

#include "lib/serialisation/ROT13.h"

#include <cstdint>
#include <stdexcept>

namespace lib {

std::string DataEncoderInterfaceClass::EncodeToByteArray(std::string_view text) const
{
    const std::string encoded = EncodeToString(text);
    // The limit applies to the encoded text, whose length is what gets written: 300 becomes the
    // bytes 1 and 44.
    if (encoded.size() > 0xFFFF)
        throw std::length_error("the text is too long for a 16-bit length");
    return std::string{static_cast<char>(encoded.size() >> 8), static_cast<char>(encoded.size())} + encoded;
}

std::string DataEncoderInterfaceClass::DecodeFromByteArray(std::string_view& bytes) const
{
    const std::size_t length = static_cast<std::uint8_t>(bytes.at(0)) << 8 | static_cast<std::uint8_t>(bytes.at(1));
    const std::string_view encoded = bytes.substr(2, length);
    // The substr before this would silently shorten a cut-off text. This one throws, because its
    // start lies past the end, and leaves the caller's view unmoved.
    bytes = bytes.substr(2 + length);
    return DecodeFromString(encoded);
}

std::string DataEncoderROT13Class::EncodeToString(std::string_view text) const
{
    return ROT13::Encode(text);
}

std::string DataEncoderROT13Class::DecodeFromString(std::string_view text) const
{
    return ROT13::Decode(text);
}

} // namespace lib
