#pragma once

#include "platform/core/Object.h"

#include <concepts>
#include <functional>
#include <utility>

namespace core {

/// A function that belongs to an object: `{*this, &Shop::OnBought}` or `{*this, [this] { ... }}`. It does nothing once
/// its owner is gone, and the owner stays alive while it runs. The function may take all the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner& owner, Function function)
        : _bound(std::make_shared<Bound>(Bound{Ref<const Object>(owner), adapt(owner, std::move(function))}))
    {
    }

    /// Whether a call would reach anybody.
    explicit operator bool() const { return _bound && _bound->owner; }

    void operator()(Args... args) const
    {
        // A copy, because the function may overwrite or destroy this very callback.
        if (const auto bound = _bound)
            if (const auto keepAlive = bound->owner.lock())
                bound->function(std::forward<Args>(args)...);
    }

private:
    struct Bound {
        Ref<const Object> owner;
        std::function<void(Args...)> function;
    };

    template <class Owner, class Function>
    static auto adapt(Owner& owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return adapt(owner, std::bind_front(function, &owner));
        else if constexpr (std::invocable<Function&, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { function(); };
    }

    std::shared_ptr<const Bound> _bound;
};

} // namespace core
