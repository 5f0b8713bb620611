/*
 * Moves a small pool of rows among the items of a collection as the list scrolls. `onItemsChanged`
 * keeps lengths and slot indices in step with the collection; `layoutContent` then frees the rows
 * that have left the window, shows the items in it and returns the length of the whole content.
 * That length is an estimate while some items have not been measured.
 */
#include "platform/ui/ListBase.h"

namespace ui {

void ListBase::onItemsChanged(const CollectionEvent& change, std::size_t count)
{
    using Kind = CollectionEvent::Kind;
    invalidate();
    if (change.kind == Kind::Reset) {
        _lengths.assign(count, std::nullopt);
        // The slots are taken out first, so anything that the disposal sets off finds a list
        // without rows.
        for (const Slot& slot : std::exchange(_slots, {}))
            slot.row->dispose();
        return;
    }

    const auto place = _lengths.begin() + static_cast<std::ptrdiff_t>(change.index);
    if (change.kind == Kind::Inserted)
        _lengths.insert(place, std::nullopt);
    else if (change.kind == Kind::Removed)
        _lengths.erase(place);

    for (Slot& slot : _slots) {
        if (!slot.index || *slot.index < change.index)
            continue;
        // With rows at 3, 4 and 5, removing item 4 leaves 3 alone, frees the row of 4 and turns 5
        // into 4; inserting at 4 instead gives 3, 5 and 6.
        const bool hit = *slot.index == change.index;
        if (change.kind == Kind::Updated)
            slot.stale = slot.stale || hit;
        else if (change.kind == Kind::Inserted)
            ++*slot.index;
        else
            slot.index = hit ? std::nullopt : std::optional(*slot.index - 1);
        // Passes on the index only. The item follows in `showRow`, once a stale row is in sight.
        if (slot.index)
            bindRow(*slot.row, *slot.index, false);
    }

    // A tap that is still held back ends with its item.
    const auto orphan = std::ranges::find_if(
        _slots, [this](const Slot& slot) { return !slot.index && slot.row.get() == _touchedRow.get(); });
    if (orphan != _slots.end()) {
        // Keeps the row alive past the erasure, so that it is disposed when `_slots` is whole
        // again.
        const auto row = orphan->row;
        _slots.erase(orphan);
        row->dispose();
    }
}

std::vector<std::shared_ptr<Control>> ListBase::rowsInSight()
{
    validate();
    std::vector<Slot> slots = _slots;
    std::ranges::sort(slots, {}, &Slot::index);
    std::vector<std::shared_ptr<Control>> rows;
    for (const Slot& slot : slots)
        if (slot.index && slot.inSight)
            rows.push_back(slot.row);
    return rows;
}

std::vector<std::shared_ptr<Control>> ListBase::allRows() const
{
    std::vector<std::shared_ptr<Control>> rows;
    rows.reserve(_slots.size());
    for (const Slot& slot : _slots)
        rows.push_back(slot.row);
    return rows;
}

double ListBase::layoutContent()
{
    const Axis axis{direction()};
    if (std::exchange(_laidOutSize, size()) != size())
        for (const Slot& slot : _slots)
            slot.row->invalidate();

    const double gap = _layout->gap;
    const double start = axis.pick(padding().left, padding().top);
    const double windowEnd = scrollPosition() + axis.along(size());
    // Comes before the loop, so that a row scrolled out at one end can serve an item coming in at
    // the other.
    freeRowsOutOfSight(start);
    double offset = start;
    for (std::size_t index = 0; index < _lengths.size(); ++index) {
        // Before the first measurement lengths count as 0, and an item at the scroll position
        // would seem to end there, out of sight. It is shown all the same, to get a length.
        if (offset < windowEnd && (offset + lengthOf(index) > scrollPosition() || _typicalLength == 0))
            showRow(index, offset);
        // A row's commit may have changed the collection, which makes another round follow.
        if (index < _lengths.size())
            offset += lengthOf(index) + gap;
    }
    // Lengths measured in the loop may have pushed out a row that the estimate had kept, so slots
    // left unshown are freed here too. The touched row keeps its index but is hidden like the
    // others.
    for (Slot& slot : _slots) {
        if (!slot.inSight)
            freeRow(slot);
        slot.row->setVisible(slot.inSight);
    }
    return offset - (_lengths.empty() ? 0 : gap) + axis.pick(padding().right, padding().bottom);
}

void ListBase::freeRowsOutOfSight(double start)
{
    const double windowEnd = scrollPosition() + Axis{direction()}.along(size());
    std::size_t first = 0;
    std::size_t end = 0;
    // Finds the items from `first` up to but not including `end`. With lengths of 50, no gap, a
    // start of 0, a scroll position of 120 and a window of 100, items 0 and 1 end by 100 and item
    // 5 begins at 250, past 220: `first` is 2 and `end` is 5.
    for (double offset = start; end < _lengths.size() && offset < windowEnd; offset += lengthOf(end++) + _layout->gap)
        if (offset + lengthOf(end) <= scrollPosition())
            first = end + 1;
    for (Slot& slot : _slots) {
        slot.inSight = false;
        if (slot.index && (*slot.index < first || *slot.index >= end))
            freeRow(slot);
    }
}

void ListBase::freeRow(Slot& slot) const
{
    if (slot.row.get() != _touchedRow.get())
        slot.index.reset();
}

ListBase::Slot& ListBase::slotFor(std::size_t index)
{
    auto slot = std::ranges::find(_slots, std::optional(index), &Slot::index);
    if (slot != _slots.end())
        return *slot;
    slot = std::ranges::find(_slots, std::optional<std::size_t>(), &Slot::index);
    // Assigning a whole new slot also sets `stale` back to true, so the reused row commits its new
    // item.
    if (slot != _slots.end())
        return *slot = {slot->row, index};
    const auto row = scrolled().addChild(makeRow());
    row->listen(RESIZE, *this, &ListBase::invalidate);
    row->listen(TOUCH, *this, [this, touched = row.get()] { _touchedRow = touched; });
    return _slots.emplace_back(Slot{row, index});
}

void ListBase::showRow(std::size_t index, double offset)
{
    Slot& slot = slotFor(index);
    slot.inSight = true;
    // Copied, since a commit may change the collection, and with it `_slots`. `stale` is cleared
    // before the commit, so an update made during it is not lost.
    const auto row = slot.row;
    bindRow(*row, index, std::exchange(slot.stale, false));

    const Axis axis{direction()};
    const core::Rect box = contentRect();
    const double room = axis.across(box.size());
    const Extent breadth = _layout->across == Align::Stretch ? Extent(room) : std::nullopt;
    const core::Size size = row->fit(axis.pick(Extent(), breadth), axis.pick(breadth, Extent()));
    // By its size and not its bounds, which a press effect may be shrinking.
    const double across = axis.pick(box.y, box.x) + alignedOffset(_layout->across, axis.across(size), room);
    row->setPosition(axis.point(offset, across) + row->pivot());
    if (index < _lengths.size())
        _lengths[index] = axis.along(size);
    if (axis.along(size) > 0)
        _typicalLength = axis.along(size);
}

} // namespace ui
