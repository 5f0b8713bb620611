#pragma once

#include <any>
#include <string_view>
#include <utility>

namespace core {

class EventDispatcher;

/// Something that happened, as listeners see it. It lives on the dispatching caller's stack for one dispatch, and
/// borrows its type text for as long. Derive from it to carry typed fields.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : _type(type), _data(std::move(data)), _bubbles(bubbles)
    {
    }
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// The data the event was dispatched with; throws when they are of another type.
    template <class T>
    const T& data() const
    {
        return std::any_cast<const T&>(_data);
    }
    bool hasData() const { return _data.has_value(); }

    /// Where the event was dispatched.
    EventDispatcher* target() const { return _target; }
    /// Whose listeners are being called: the target or, while bubbling, one of its ancestors.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// Ends the bubbling after the current target's remaining listeners.
    void stopPropagation() { _propagationStopped = true; }
    /// No further listener hears of the event.
    void stopImmediatePropagation() { _propagationStopped = _stopped = true; }

    /// Marks the event as handled, for later listeners and the dispatching caller to see.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _propagationStopped = false;
    bool _stopped = false;
    bool _defaultPrevented = false;
};

} // namespace core
