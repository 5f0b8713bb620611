#pragma once

#include <cstdint>

namespace host {

/// A colour as people write it: 0xRRGGBB and an opacity from 0 to 1.
struct Colour {
    std::uint32_t rgb = 0;
    double alpha = 1;

    std::uint8_t red() const { return rgb >> 16 & 0xFF; }
    std::uint8_t green() const { return rgb >> 8 & 0xFF; }
    std::uint8_t blue() const { return rgb & 0xFF; }

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour TRANSPARENT{0, 0};

} // namespace host
