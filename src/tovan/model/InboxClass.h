#pragma once

#include "tovan/model/InboxItemClass.h"

namespace tovan {

/// The koi that wait to be accepted. The server owns the list and sends it whole; the game state holds this copy.
class InboxClass final {
public:
    using Item = std::shared_ptr<InboxItemClass>;

    explicit InboxClass(ModelHost& host) : _host(host) {}

    const std::vector<Item>& Items() const { return _items; }
    int length() const { return static_cast<int>(_items.size()); }
    /// Null outside the list.
    Item ItemAt(int index) const { return index >= 0 && index < length() ? _items[index] : nullptr; }
    std::shared_ptr<GeneticsClass> GeneticsAt(int index) const;

    void AddItem(Item item) { _items.push_back(std::move(item)); }
    void RemoveItemAt(int index) { RemoveItem(ItemAt(index)); }
    void RemoveItem(const Item& item) { std::erase(_items, item); }
    void RemoveAllItems() { _items.clear(); }

    /// Replaces the items. A malformed one is reported and left out.
    void FromString(std::string_view text);
    std::string ToString() const;
    void FromJSON(std::string_view text);
    core::Value toJSON() const { return ToJSONList(_items); }

private:
    ModelHost& _host;
    std::vector<Item> _items;
};

} // namespace tovan
