#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace core {

namespace detail {

/// The event class that a listener's one parameter names.
template <class Function>
struct ListenedEvent : ListenedEvent<decltype(&Function::operator())> {
};
template <class Result, class Class, class Parameter>
struct ListenedEvent<Result (Class::*)(Parameter)> : std::remove_cvref<Parameter> {
};
template <class Result, class Class, class Parameter>
struct ListenedEvent<Result (Class::*)(Parameter) const> : std::remove_cvref<Parameter> {
};

/// Tells one method from another, whatever their classes and signatures.
std::string methodKey(const void* methodPointer, std::size_t size);

} // namespace detail

/// Calls listeners synchronously: higher priorities first, equal ones in the order they were added. Every listener has
/// an owner and ends with it. A listener may dispatch, add and remove listeners, or dispose anything: one added during
/// a dispatch hears the next event, and one removed hears no more.
class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    /// Listens with a method of the owner or with a lambda; either takes nothing, or a reference to the event's class.
    /// Adding the same method of the same owner again changes nothing. Lambdas have no identity: each is a new
    /// listener.
    template <std::derived_from<Object> Owner, class Function>
    void listen(std::string_view type, Owner& owner, Function function, int priority = 0)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            add(type, owner, detail::methodKey(&function, sizeof function),
                {owner, typed<Function>(std::bind_front(function, &owner))}, priority);
        else
            add(type, owner, {}, {owner, typed<Function>(std::move(function))}, priority);
    }
    void listen(std::string_view type, const Object& owner, Callback<Event&> callback, int priority = 0);

    /// Removes that method's listener.
    template <class Method>
    void unlisten(std::string_view type, const Object& owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        remove(type, owner, detail::methodKey(&method, sizeof method));
    }
    /// Removes all the owner's listeners for that type.
    void unlisten(std::string_view type, const Object& owner) { remove(type, owner, {}); }
    /// Removes all the owner's listeners.
    void unlisten(const Object& owner) { remove({}, owner, {}); }

    bool hasListener(std::string_view type) const;

    /// Allocates nothing. A bubbling event visits the ancestors that the dispatcher had when the dispatch began.
    void dispatch(Event& event);
    void dispatch(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    /// Where bubbling events go next.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    /// For a dispatcher that only produces some event while somebody listens.
    virtual void onListenerAdded(std::string_view /*type*/) {}
    void onDispose() override;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    struct Route;

    template <class Declared, class Function>
    static auto typed(Function function)
    {
        if constexpr (std::invocable<Function&> || std::invocable<Function&, Event&>)
            return function;
        else
            return [function = std::move(function)](Event& event) mutable {
                function(dynamic_cast<typename detail::ListenedEvent<Declared>::type&>(event));
            };
    }

    void add(std::string_view type, const Object& owner, std::string method, Callback<Event&> callback, int priority);
    /// An empty type or method matches all.
    void remove(std::string_view type, const Object& owner, const std::string& method);
    void removeAll();
    Listeners& editableListeners();
    static void travel(Event& event, const Route& first, Route& last);
    void notify(Event& event);

    /// Copied on write while a dispatch walks it.
    std::shared_ptr<Listeners> _listeners;
};

} // namespace core
