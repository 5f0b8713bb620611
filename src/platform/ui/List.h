#pragma once

#include "platform/ui/ListBase.h"
#include "platform/ui/Row.h"

namespace ui {

/// Shows a collection, a row of that class for each item in sight:
///
///     _list = content().addChild(scene::make<ui::List<EggRow>>());
///     _list->listenToRows(ui::TRIGGERED, {*this, &EggScreen::OnRowTriggered});
///     _list->items().add({.egg = egg});
template <class RowClass>
class List final : public ListBase {
public:
    using Item = typename RowClass::Item;
    using Items = Collection<Item>;
    using RowFactory = std::function<std::shared_ptr<RowClass>()>;

    List() : List(std::make_shared<Items>()) {}
    explicit List(std::shared_ptr<Items> items) : List([] { return scene::make<RowClass>(); }, std::move(items)) {}
    /// For rows that need arguments or settings.
    explicit List(RowFactory factory, std::shared_ptr<Items> items = std::make_shared<Items>())
        : ListBase({}), _factory(std::move(factory)), _items(std::move(items))
    {
        _items->listen(CHANGE, *this, &List::onChange, FIRST);
        onChange({CollectionEvent::Kind::Reset, 0});
    }

    Items& items() { return *_items; }

    /// Hears that event from every row, present or future, after the row's own listeners.
    void listenToRows(std::string_view type, core::Callback<RowClass&> callback)
    {
        _rowListeners.push_back({std::string(type), std::move(callback)});
        for (const auto& row : allRows())
            attach(static_cast<RowClass&>(*row), _rowListeners.back());
    }

    /// Those in sight, in order.
    std::vector<std::shared_ptr<RowClass>> rows()
    {
        std::vector<std::shared_ptr<RowClass>> rows;
        for (const auto& row : rowsInSight())
            rows.push_back(std::static_pointer_cast<RowClass>(row));
        return rows;
    }

private:
    /// The list must know of a change before another listener makes the next.
    static constexpr int FIRST = 1'000'000;

    struct RowListener {
        std::string type;
        core::Callback<RowClass&> callback;
    };

    void onChange(const CollectionEvent& change) { onItemsChanged(change, _items->size()); }

    void attach(RowClass& row, const RowListener& listener)
    {
        row.listen(listener.type, *this, [&row, callback = listener.callback] { callback(row); });
    }

    std::shared_ptr<Control> makeRow() override
    {
        const auto row = _factory();
        row->_list = this;
        for (const RowListener& listener : _rowListeners)
            attach(*row, listener);
        return row;
    }

    void bindRow(Control& control, std::size_t index, bool commit) override
    {
        auto& row = static_cast<RowClass&>(control);
        row._index = index;
        if (commit)
            row.setItem(_items->at(index));
    }

    RowFactory _factory;
    std::shared_ptr<Items> _items;
    std::vector<RowListener> _rowListeners;
};

} // namespace ui
