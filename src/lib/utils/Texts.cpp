/*
 * Pads, trims, escapes and changes the case of UTF-8 text, and forms ordinals in the current
 * language. The functions keep no state and return new strings; left and right padding share one
 * helper.
 */
#include "lib/utils/Texts.h"

#include "lib/locale/Loc.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace lib::Common {

namespace {

// For the text "7", the pad "ab" and a minimum of 4, the length goes 1, 3, 5 and the padding is
// "abab". An empty pad has a step of 0 and must skip the loop, which would never end.
std::string Padding(std::string_view text, std::string_view pad, std::size_t minimumLength)
{
    const std::size_t step = core::decodeUtf8(pad).size();
    std::string padding;
    for (std::size_t length = core::decodeUtf8(text).size(); step > 0 && length < minimumLength; length += step)
        padding += pad;
    return padding;
}

} // namespace

// A minus sign counts towards the length: -5 at length 3 gives "-05".
std::string ZeroPad(int number, int minimumLength)
{
    return fmt::format("{:0{}}", number, minimumLength);
}

std::string LeftPad(std::string_view text, std::string_view pad, std::size_t minimumLength)
{
    return Padding(text, pad, minimumLength).append(text);
}

std::string RightPad(std::string_view text, std::string_view pad, std::size_t minimumLength)
{
    return std::string(text) + Padding(text, pad, minimumLength);
}

std::string Trim(std::string_view text)
{
    // The byte must be unsigned: as a negative char, part of a multi-byte character would pass for
    // a blank.
    const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string MakeHtmlSafe(std::string_view text)
{
    static constexpr std::pair<const char*, const char*> ENTITIES[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};
    std::string safe(text);
    // The ampersand must come first, or those in the entities just written would be escaped again.
    for (const auto& [character, entity] : ENTITIES)
        safe = core::replaceAll(safe, character, entity);
    return safe;
}

// The root locale keeps the result independent of the device's language.
std::string ToUpperCase(std::string_view text)
{
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string ToLowerCase(std::string_view text)
{
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

std::string OrdinalSuffix(int number)
{
    if (Loc::Language() == "de")
        return ".";
    if (Loc::Language() == "fr")
        return number == 1 ? "re" : "e";
    static constexpr const char* BY_LAST_DIGIT[] = {"th", "st", "nd", "rd"};
    const int lastTwo = std::abs(number % 100);
    // 11 to 13 take "th" whatever their last digit: 112 leaves 12 and gives "th", but 22 gives
    // "nd".
    return lastTwo / 10 == 1 || lastTwo % 10 > 3 ? "th" : BY_LAST_DIGIT[lastTwo % 10];
}

std::string AddOrdinalSuffix(int number)
{
    return std::to_string(number) + OrdinalSuffix(number);
}

} // namespace lib::Common
