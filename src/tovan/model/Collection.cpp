/*
 * Keeps a mask for each pattern, checks a look or pattern before using it as an index, and stores
 * the masks as texts of pattern and hexadecimal bits.
 */
#include "tovan/model/Collection.h"

#include "platform/core/Numbers.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace tovan {

std::uint32_t Collection::operator[](int pattern) const
{
    return KoiLook{.pattern = pattern}.IsValid() ? _masks[pattern] : 0;
}

bool Collection::WouldComplete(const KoiLook& look) const
{
    // True when the look's bit is all that is missing: a common half at 0x0F0F0F0E lacks just bit
    // 0. A look already collected gives false.
    return look.IsValid() && (HalfMask(look.IsRare()) & ~_masks[look.pattern]) == look.Bit();
}

void Collection::Add(const KoiLook& look)
{
    if (look.IsValid())
        _masks[look.pattern] |= look.Bit();
}

Collection Collection::FromJSON(const core::Value& entries)
{
    Collection collection;
    for (const auto& entry : entries.items())
        if (const Fields fields(entry.toText(), "~"); KoiLook{.pattern = fields.Int(0)}.IsValid())
            collection._masks[fields.Int(0)] = core::toUint(core::parseInt(fields[1], 16));
    return collection;
}

core::Value Collection::toJSON() const
{
    core::Value::List entries;
    // Empty patterns are left out, since FromJSON starts every mask at 0.
    for (int pattern = 0; pattern < KoiLook::PATTERNS; ++pattern)
        if (_masks[pattern] != 0)
            entries.push_back(fmt::format("{}~{:x}", pattern, _masks[pattern]));
    return entries;
}

} // namespace tovan
