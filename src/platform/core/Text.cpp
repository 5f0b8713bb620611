/*
 * Splits, joins and searches text by bytes, and converts between UTF-8 and code points. Conversion
 * does not fail on bad input: malformed bytes and invalid codes become U+FFFD. Most results are
 * new strings, but trim() returns a view into its argument, whose buffer must outlive it.
 */
#include "platform/core/Text.h"

#include <bit>

namespace core {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isCharacter(char32_t code)
{
    // Leaves out the surrogates, which are not characters, and all above the last code point.
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

int encodedLength(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The text must not be empty. Only the lead byte is removed for now, so after a malformed
    // sequence the bytes behind it are read again on their own.
    text.remove_prefix(1);
    // The number of leading one bits is the sequence's length: 0 for ASCII, 1 for a stray
    // continuation byte, 2 to 4 for a lead byte.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1)
        return REPLACEMENT;

    // The mask keeps the lead byte's payload. For E2 82 AC it leaves 2; six bits from each
    // following byte make that 0x82 and then 0x20AC, the euro sign.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (byte & 0x3F);
    }
    // Comparing lengths rejects overlong forms: C0 AF would give "/", which needs only one byte.
    if (!isCharacter(code) || encodedLength(code) != length)
        return REPLACEMENT;
    text.remove_prefix(length - 1);
    return code;
}

std::string shiftLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& letter : result)
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without shortening the text, so it is
    // ruled out first.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so there is at least one piece, and "a&" split at "&"
    // gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    // Comparing addresses, not contents, finds the first piece, so a later equal piece still gets
    // its separator.
    for (const std::string& piece : pieces)
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty search text leaves the text unchanged, because split() then returns it whole.
    return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    if (const std::size_t place = text.find(from); place != text.npos)
        result.replace(place, from.size(), to);
    return result;
}

bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

std::string asciiLower(std::string_view text)
{
    return shiftLetters(text, 'A', 'a');
}

std::string asciiUpper(std::string_view text)
{
    return shiftLetters(text, 'a', 'A');
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    // Indexed by the number of bytes that follow the lead byte. For 0x20AC two follow: the lead is
    // 0xE0 | 2, and the loop then writes 0x82 and 0xAC, highest bits first.
    constexpr unsigned LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        code = isCharacter(code) ? code : REPLACEMENT;
        int following = encodedLength(code) - 1;
        text += static_cast<char>(LEAD_BITS[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

} // namespace core
