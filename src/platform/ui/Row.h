#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ui {

template <class RowClass>
class List;

/// Makes any control the row of a list: `class EggRow final : public ui::Row<EggItem>`. The list owns its rows and
/// gives each a copy of one item after another as they scroll by, so `commitData` must decide everything that the row
/// shows.
template <class ItemType, std::derived_from<Control> Base = LayoutGroup>
class Row : public Base {
public:
    using Item = ItemType;
    using Base::Base;

    /// There is one by the time of `commitData` and of the layout, but not in `initialize`, where this throws.
    const Item& item() const { return _item.value(); }
    /// The item's place in the collection.
    std::size_t index() const { return _index; }

    void setItem(Item item)
    {
        _item = std::move(item);
        commitData();
        this->invalidate();
    }

protected:
    /// Shows `item()`.
    virtual void commitData() = 0;
    /// For a row that measures itself against its list. It is laid out again when that changes.
    core::Size listSize() const { return _list ? _list->size() : core::Size{}; }

private:
    template <class RowClass>
    friend class List;

    std::optional<Item> _item;
    std::size_t _index = 0;
    core::Ref<const Control> _list;
};

} // namespace ui
