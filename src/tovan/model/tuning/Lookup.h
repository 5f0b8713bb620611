#pragma once

#include <algorithm>
#include <ranges>

namespace tovan {

/// The first row whose field has that value, or null.
template <class Rows, class Key, class Field>
auto FindFirst(Rows&& rows, const Key& key, Field field) -> decltype(&*std::ranges::begin(rows))
{
    const auto row = std::ranges::find(rows, key, field);
    return row == std::ranges::end(rows) ? nullptr : &*row;
}

} // namespace tovan
