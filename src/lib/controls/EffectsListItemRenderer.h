#pragma once

#include "lib/controls/WithPressEffect.h"
#include "platform/ui/ItemButton.h"
#include "platform/ui/Row.h"

namespace lib {

/// The class by which the theme knows every `EffectsListItemRenderer`, whatever its items.
using EffectsItemButton = WithPressEffect<ui::ItemButton>;

/// Where a row finds its parts in an item: `{.label = &Offer::description}`, or any function of the item.
template <class Item>
struct ItemFields {
    std::function<std::string(const Item&)> label;
    std::function<ui::View(const Item&)> icon;
    std::function<ui::View(const Item&)> accessory;
    std::function<std::string(const Item&)> accessoryLabel;
};

/// A list row that is one big button with a press effect. An override of `commitData` calls this one first.
template <class Item>
class EffectsListItemRenderer : public ui::Row<Item, EffectsItemButton> {
public:
    void SetFields(ItemFields<Item> fields) { _fields = std::move(fields); }

protected:
    void commitData() override
    {
        this->setLabel(Read(_fields.label));
        this->setIcons({.up = Read(_fields.icon)});
        this->setAccessory(Read(_fields.accessory));
        this->setAccessoryText(Read(_fields.accessoryLabel));
    }

private:
    template <class Part>
    Part Read(const std::function<Part(const Item&)>& field) const
    {
        return field ? field(this->item()) : Part();
    }

    ItemFields<Item> _fields;
};

} // namespace lib
