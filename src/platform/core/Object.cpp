/*
 * Ends an object's references by clearing the pointer in the life record they share with it.
 */
#include "platform/core/Object.h"

namespace core {

Object::~Object()
{
    if (_life)
        _life->object = nullptr;
}

void Object::dispose()
{
    if (_disposed)
        return;
    // onDispose() may drop the last shared pointer to this object; the pin delays destruction
    // until it has returned.
    const auto keepAlive = pin(*this);
    _disposed = true;
    if (_life)
        _life->object = nullptr;
    onDispose();
}

std::shared_ptr<const detail::Life> Object::life() const
{
    // Made on first use; after disposal none is made, so new references start empty.
    if (!_life && !_disposed)
        _life = std::make_shared<detail::Life>(detail::Life{const_cast<Object*>(this)});
    return _life;
}

} // namespace core
