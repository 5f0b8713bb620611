/*
 * Shifts characters along a fixed alphabet that wraps round at its end. Encode and Decode share
 * Rotate and differ only in the distance.
 */
#include "lib/serialisation/ROT13.h"

namespace lib::ROT13 {

namespace {

/// Reordering it makes every stored text unreadable.
constexpr std::string_view ALPHABET =
    R"abc(AM"Gn`i!QBPb6Nm~^K/+j1]_#l97s:[Yvd>5r\@.H$RqoT8wIZFcuLUD}ExCy;32&fz|h=0{Wgp?)VX,%<a(kO-e*'tS4J)abc";
static_assert(ALPHABET.size() == 94);

constexpr std::size_t PLACES = 13;

std::string Rotate(std::string_view text, std::size_t places)
{
    std::string result(text);
    // Characters that the alphabet lacks stay unchanged. Place 90 moves to (90 + 13) % 94 = 9.
    for (char& character : result)
        if (const std::size_t place = ALPHABET.find(character); place != ALPHABET.npos)
            character = ALPHABET[(place + places) % ALPHABET.size()];
    return result;
}

} // namespace

std::string Encode(std::string_view text)
{
    return Rotate(text, PLACES);
}

std::string Decode(std::string_view text)
{
    // 13 and 81 places make a full turn of 94. Encoding twice would not restore the text.
    return Rotate(text, ALPHABET.size() - PLACES);
}

} // namespace lib::ROT13
