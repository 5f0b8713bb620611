#pragma once

#include "platform/core/Value.h"
#include "tovan/model/KoiLook.h"

#include <array>

namespace tovan {

/// The colour combinations collected of each pattern, one bit each. A pattern has a common half and a rare half. The
/// game state holds one of these for koi and one for dragons.
class Collection final {
public:
    static constexpr std::uint32_t COMMON_MASK = 0x0F0F0F0F;
    static constexpr std::uint32_t RARE_MASK = 0xF0F0F0F0;
    static constexpr std::uint32_t HalfMask(bool rare) { return rare ? RARE_MASK : COMMON_MASK; }

    /// The pattern's mask; 0 for a pattern that does not exist.
    std::uint32_t operator[](int pattern) const;
    bool Has(const KoiLook& look) const { return ((*this)[look.pattern] & look.Bit()) != 0; }
    bool HaveCompletedCollection(int pattern, bool rare) const { return Half(pattern, rare) == HalfMask(rare); }
    bool HaveEmptyCollection(int pattern, bool rare) const { return Half(pattern, rare) == 0; }
    /// Whether this is the one combination that its half still lacks.
    bool WouldComplete(const KoiLook& look) const;

    /// A look that is not valid is not added.
    void Add(const KoiLook& look);

    /// A list of texts such as "5~f0f0f0f". Entries for patterns that do not exist are dropped.
    static Collection FromJSON(const core::Value& entries);
    core::Value toJSON() const;

private:
    std::uint32_t Half(int pattern, bool rare) const { return (*this)[pattern] & HalfMask(rare); }

    std::array<std::uint32_t, KoiLook::PATTERNS> _masks{};
};

} // namespace tovan
