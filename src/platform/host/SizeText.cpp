/*
 * Turns a size like "570x760" into two whole numbers, or throws with a message that quotes the
 * text and the allowed range.
 */
#include "platform/host/SizeText.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {

namespace {

constexpr int MIN_SIDE = 100;
constexpr int LARGEST_WINDOW_SIDE = 8192;

// Both limits are allowed. A fraction such as 570.5 fails the comparison with its floor, and NaN
// fails them all.
bool isSide(const std::string& text)
{
    const double side = core::toNumber(text);
    return side >= MIN_SIDE && side <= LARGEST_WINDOW_SIDE && side == std::floor(side);
}

} // namespace

ResizeInput parseSize(std::string_view text)
{
    const std::vector<std::string> sides = core::split(text, "x");
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide))
        throw std::invalid_argument(fmt::format("\"{}\" is not a size; give one like 570x760, each side from {} to {}",
                                                text, MIN_SIDE, LARGEST_WINDOW_SIDE));
    // Both sides are known to be whole and within range here, so they fit an `int`.
    return {core::toInt(sides[0]), core::toInt(sides[1])};
}

} // namespace host
