#pragma once

#include "platform/core/Random.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <span>
#include <vector>

namespace lib::Common {

/// Keeps the first of equal items, in their order.
template <class T>
void RemoveDuplicates(std::vector<T>& items)
{
    for (std::size_t kept = 0; kept < items.size(); ++kept)
        items.erase(std::remove(items.begin() + kept + 1, items.end(), items[kept]), items.end());
}

template <class Items>
void Shuffle(Items& items)
{
    for (int last = static_cast<int>(std::size(items)) - 1; last >= 0; --last)
        std::swap(items[last], items[core::random().integer(0, last)]);
}

inline void ShuffleVectorInt(std::span<int> items)
{
    Shuffle(items);
}

// A list, or a map whose keys are indexes, as an array. Gaps hold 0.
std::vector<int> ObjectToIntArray(const core::Value& object);
std::vector<double> ObjectToNumberArray(const core::Value& object);

} // namespace lib::Common
