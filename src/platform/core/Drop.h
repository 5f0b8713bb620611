#pragma once

#include <memory>
#include <utility>

namespace core {

/// Empties the slot and disposes what it held, if anything.
template <class T>
void drop(std::shared_ptr<T>& slot)
{
    if (const auto object = std::exchange(slot, nullptr))
        object->dispose();
}

} // namespace core
