/*
 * Converts between bytes and Base64 text by passing them through a small bit buffer, of which
 * count tells how many low bits are still unused. The byte array forms wrap the string forms.
 */
#include "lib/utils/Base64.h"

namespace lib::Base64 {

namespace {

std::string_view Alphabet(bool urlSafe)
{
    return urlSafe ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-."
                   : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

} // namespace

std::string encode(std::string_view text, bool urlSafe)
{
    const std::string_view alphabet = Alphabet(urlSafe);
    std::string encoded;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        // The byte 77 ("M") gives 77 >> 2 = 19, "T", and leaves two bits waiting. Older bits stay
        // in the buffer, but the mask hides them.
        for (count += 8; count >= 6; count -= 6)
            encoded += alphabet[bits >> (count - 6) & 63];
    }
    // Leftover bits are filled up with zeros on the right: the two bits of "M" become 16, "Q", and
    // the padding makes "TQ==".
    if (count > 0)
        encoded += alphabet[bits << (6 - count) & 63];
    return encoded.append(-encoded.size() % 4, '=');
}

std::string decode(std::string_view text, bool urlSafe)
{
    std::string decoded;
    unsigned bits = 0;
    int count = 0;
    for (const char character : text.substr(0, text.find('='))) {
        const std::size_t digit = Alphabet(urlSafe).find(character);
        if (digit == text.npos)
            continue;
        bits = bits << 6 | digit;
        count += 6;
        if (count >= 8) {
            count -= 8;
            decoded += static_cast<char>(bits >> count);
        }
    }
    // Fewer than eight bits left over form no byte and are dropped, such as the four zero bits
    // after "TQ".
    return decoded;
}

std::string encodeByteArray(std::span<const std::uint8_t> bytes, bool urlSafe)
{
    return encode(std::string(bytes.begin(), bytes.end()), urlSafe);
}

std::vector<std::uint8_t> decodeToByteArray(std::string_view text, bool urlSafe)
{
    const std::string bytes = decode(text, urlSafe);
    return {bytes.begin(), bytes.end()};
}

} // namespace lib::Base64
