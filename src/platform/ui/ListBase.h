#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/Scroller.h"

namespace ui {

/// The part of `List` that does not depend on its types. It keeps rows only for the items in sight and hands them on as
/// those change. Rows may differ in length: one that has never been seen counts as long as the last one measured.
class ListBase : public Scroller {
public:
    /// A column of rows as wide as the list, at first. `along` is not used.
    void setLayout(LinearLayout layout) { _layout = layout; }

protected:
    explicit ListBase(std::string_view styleName) : Scroller(styleName) {}

    virtual std::shared_ptr<Control> makeRow() = 0;
    /// Tells the row its place and, if it is to commit, gives it the item there.
    virtual void bindRow(Control& row, std::size_t index, bool commit) = 0;

    /// To be called with every change of the collection, and the number of items after it.
    void onItemsChanged(const CollectionEvent& change, std::size_t count);
    /// In the order of their items.
    std::vector<std::shared_ptr<Control>> rowsInSight();
    std::vector<std::shared_ptr<Control>> allRows() const;

private:
    struct Slot {
        std::shared_ptr<Control> row;
        /// Empty while the row is spare.
        std::optional<std::size_t> index;
        bool stale = true;
        bool inSight = false;
    };

    Direction direction() const override { return _layout->direction; }
    double layoutContent() override;
    double lengthOf(std::size_t index) const { return _lengths[index].value_or(_typicalLength); }
    void freeRowsOutOfSight(double start);
    void freeRow(Slot& slot) const;
    Slot& slotFor(std::size_t index);
    void showRow(std::size_t index, double offset);

    Styled<LinearLayout> _layout{*this, {.across = Align::Stretch}};
    std::vector<Slot> _slots;
    /// The row touched last is never handed on: a press effect may still hold back its tap, which belongs to its item.
    core::Ref<Control> _touchedRow;
    /// One for each item.
    std::vector<Extent> _lengths;
    double _typicalLength = 0;
    core::Size _laidOutSize;
};

} // namespace ui
