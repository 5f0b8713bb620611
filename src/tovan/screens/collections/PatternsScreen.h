#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/collections/CollectionHalf.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The base of the two lists of patterns. It has a row for each half, and a tap on one opens its colours.
class PatternsScreen : public ScreenBasePanelClass {
protected:
    PatternsScreen(CollectionKind kind, std::string title, std::string_view coloursEvent);

    template <class Row>
    std::shared_ptr<ui::List<Row>> AddList(typename ui::List<Row>::RowFactory factory = [] {
        return scene::make<Row>();
    })
    {
        auto list = content().addChild(scene::make<ui::List<Row>>(std::move(factory), _rows));
        list->setAnchors(ui::Anchors::fill());
        list->listenToRows(ui::TRIGGERED, {*this, [this](Row& row) { OpenColours(row.item()); }});
        return list;
    }

    /// The half whose row comes next; null once the list is full.
    const CollectionContext* NextHalf() const;
    void AddNextListItem() override;
    virtual void OpenColours(const CollectionContext& half);

    const std::vector<CollectionContext> _halves;

private:
    std::string_view _coloursEvent;
    std::shared_ptr<ui::Collection<CollectionContext>> _rows = std::make_shared<ui::Collection<CollectionContext>>();
};

} // namespace tovan
