/*
 * Delivers events synchronously from lists of listeners sorted by priority. A dispatch first pins
 * every dispatcher on the event's way, then notifies them from the target upwards. Removing blanks
 * a listener's callback, which takes effect at once even in a list that is being walked. Adding
 * edits a copy while the list is shared, so a running walk does not meet the newcomer.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace core {

std::string detail::methodKey(const void* methodPointer, std::size_t size)
{
    // The bytes of a method pointer may include zeros, so the length is passed explicitly.
    return {static_cast<const char*>(methodPointer), size};
}

struct EventDispatcher::Listener {
    std::string type;
    const Object* owner;
    std::string method;
    /// Empty once the listener is removed or its owner is gone.
    Callback<Event&> callback;
    int priority;
};

/// One stop on an event's way up. The stops are linked on the stack, and each keeps its dispatcher alive.
struct EventDispatcher::Route {
    std::shared_ptr<EventDispatcher> dispatcher;
    const Route* next = nullptr;
};

EventDispatcher::~EventDispatcher()
{
    removeAll();
}

void EventDispatcher::listen(std::string_view type, const Object& owner, Callback<Event&> callback, int priority)
{
    add(type, owner, {}, std::move(callback), priority);
}

bool EventDispatcher::hasListener(std::string_view type) const
{
    return _listeners && std::ranges::any_of(*_listeners, [type](const auto& listener) {
               return listener->type == type && listener->callback;
           });
}

void EventDispatcher::dispatch(Event& event)
{
    event._target = this;
    Route route{pin(*this)};
    travel(event, route, route);
}

void EventDispatcher::dispatch(std::string_view type, bool bubbles, std::any data)
{
    Event event(type, bubbles, std::move(data));
    dispatch(event);
}

void EventDispatcher::onDispose()
{
    removeAll();
    Object::onDispose();
}

void EventDispatcher::add(std::string_view type, const Object& owner, std::string method, Callback<Event&> callback,
                          int priority)
{
    if (isDisposed())
        return;
    Listeners& listeners = editableListeners();
    // Sweeping before the search for duplicates lets a method that was removed be added again.
    std::erase_if(listeners, [](const auto& listener) { return !listener->callback; });

    const auto isSame = [&](const auto& listener) {
        return listener->owner == &owner && listener->method == method && listener->type == type;
    };
    // Lambdas arrive with an empty method and are never compared.
    if (!method.empty() && std::ranges::any_of(listeners, isSame))
        return;

    // Inserts before the first lower priority, so equals keep their order: into 5, 0, 0 a new 3
    // goes second and a new 0 last.
    const auto place = std::ranges::find_if(listeners, [=](const auto& other) { return other->priority < priority; });
    listeners.insert(place, std::make_shared<Listener>(
                                Listener{std::string(type), &owner, std::move(method), std::move(callback), priority}));
    onListenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const Object& owner, const std::string& method)
{
    // Holding a share keeps this list in place if destroying a callback's captures leads back into
    // this dispatcher.
    if (const auto listeners = _listeners)
        for (const auto& listener : *listeners)
            if (listener->owner == &owner && (type.empty() || listener->type == type) &&
                (method.empty() || listener->method == method))
                listener->callback = nullptr;
}

void EventDispatcher::removeAll()
{
    if (const auto listeners = std::exchange(_listeners, nullptr))
        for (const auto& listener : *listeners)
            listener->callback = nullptr;
}

EventDispatcher::Listeners& EventDispatcher::editableListeners()
{
    // Zero means there is no list yet, more than one that somebody is walking it. The copy shares
    // the listeners themselves, so blanking one reaches both lists.
    if (_listeners.use_count() != 1)
        _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners());
    return *_listeners;
}

void EventDispatcher::travel(Event& event, const Route& first, Route& last)
{
    // Each level of recursion holds one stop on its stack frame. Only the topmost, with the whole
    // route linked, starts notifying, so listeners that change parents cannot alter the route.
    if (EventDispatcher* parent = event.bubbles() ? last.dispatcher->eventParent() : nullptr) {
        Route next{pin(*parent)};
        last.next = &next;
        travel(event, first, next);
        last.next = nullptr;
        return;
    }
    for (const Route* stop = &first; stop && !event._propagationStopped; stop = stop->next)
        stop->dispatcher->notify(event);
}

void EventDispatcher::notify(Event& event)
{
    const auto listeners = _listeners;
    if (!listeners)
        return;
    event._currentTarget = this;
    for (const auto& listener : *listeners) {
        // Checked before each listener, whereas stopPropagation() only counts between stops.
        if (event._stopped)
            return;
        if (listener->type == event.type())
            listener->callback(event);
    }
}

} // namespace core
