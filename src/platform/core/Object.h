#pragma once

#include <memory>

namespace core {

class Object;

namespace detail {

/// Outlives its object, so that references can ask whether the object is still there.
struct Life {
    Object* object;
};

} // namespace detail

/// The base of whatever owns listeners, timers, tweens or requests: they all end when it is disposed or destroyed.
/// An object may be a plain value or be held by `shared_ptr`; a shared one is kept alive while it is being called back.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Makes the object inert at once: references to it turn empty, then `onDispose` runs. Again does nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

protected:
    /// Lets go of what the object holds. An override ends by calling its base. Destruction does not call it.
    virtual void onDispose() {}

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const detail::Life> life() const;

    mutable std::shared_ptr<detail::Life> _life;
    bool _disposed = false;
};

/// A shared pointer to the object, which keeps it alive if it is shared and merely points at it if it is a plain value.
template <class T>
std::shared_ptr<T> pin(T& object)
{
    return std::shared_ptr<T>(object.weak_from_this().lock(), &object);
}

/// A weak, checked reference to an `Object`. It is empty once the object is disposed or destroyed, and using an empty
/// one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : _life(object ? object->Object::life() : nullptr), _object(object) {}
    template <class U>
    Ref(const std::shared_ptr<U>& object) : Ref(static_cast<T*>(object.get()))
    {
    }

    T* get() const { return _life && _life->object ? _object : nullptr; }
    std::shared_ptr<T> lock() const { return get() ? pin(*_object) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return get() ? *_object : throw std::bad_weak_ptr(); }
    T* operator->() const { return &**this; }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<const detail::Life> _life;
    T* _object = nullptr;
};

} // namespace core
