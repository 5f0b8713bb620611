#pragma once

#include <cstdint>

namespace tovan {

/// What a koi looks like and is collected by: a skin pattern and two colours, each an index into its table.
struct KoiLook {
    static constexpr int PATTERNS = 100;
    static constexpr int BASES = 4;
    static constexpr int SPOTS = 8;
    static constexpr int COMMON_SPOTS = 4;

    int pattern = 0;
    int base = 0;
    int spot = 0;

    bool IsRare() const { return spot >= COMMON_SPOTS; }
    bool IsValid() const { return *this == Safe(); }
    /// With 0 in place of each index that is outside its table.
    KoiLook Safe() const
    {
        const auto within = [](int index, int count) { return index >= 0 && index < count ? index : 0; };
        return {within(pattern, PATTERNS), within(base, BASES), within(spot, SPOTS)};
    }
    /// The colours' bit in the pattern's collection mask; none for a look that is not valid.
    std::uint32_t Bit() const { return IsValid() ? 1u << (base * SPOTS + spot) : 0; }

    bool operator==(const KoiLook&) const = default;
};

} // namespace tovan
