#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/ui/Events.h"

#include <stdexcept>
#include <vector>

namespace ui {

/// The `CHANGE` of a collection.
struct CollectionEvent final : core::Event {
    enum class Kind { Inserted, Removed, Updated, Reset };

    CollectionEvent(Kind what, std::size_t where) : core::Event(CHANGE), kind(what), index(where) {}

    Kind kind;
    std::size_t index;
};

/// Items in order, which tell the lists that show them of every change. It is shared by those lists and by whoever
/// fills it. An index outside the items throws `std::out_of_range`.
template <class Item>
class Collection : public core::EventDispatcher {
public:
    Collection() = default;
    explicit Collection(std::vector<Item> items) : _items(std::move(items)) {}

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const Item& at(std::size_t index) const { return _items.at(index); }
    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }

    void add(Item item) { insert(size(), std::move(item)); }
    void insert(std::size_t index, Item item)
    {
        _items.insert(placeOf(index, size() + 1), std::move(item));
        announce(Kind::Inserted, index);
    }
    void removeAt(std::size_t index)
    {
        _items.erase(placeOf(index, size()));
        announce(Kind::Removed, index);
    }
    void set(std::size_t index, Item item)
    {
        _items.at(index) = std::move(item);
        refresh(index);
    }
    /// Has the item's row commit it again, because something that it shows has changed.
    void refresh(std::size_t index)
    {
        placeOf(index, size());
        announce(Kind::Updated, index);
    }
    void assign(std::vector<Item> items)
    {
        _items = std::move(items);
        announce(Kind::Reset, 0);
    }
    void clear() { assign({}); }

private:
    using Kind = CollectionEvent::Kind;

    auto placeOf(std::size_t index, std::size_t limit)
    {
        if (index >= limit)
            throw std::out_of_range("A collection has no place " + std::to_string(index));
        return _items.begin() + static_cast<std::ptrdiff_t>(index);
    }

    void announce(Kind kind, std::size_t index)
    {
        CollectionEvent event(kind, index);
        dispatch(event);
    }

    std::vector<Item> _items;
};

} // namespace ui
