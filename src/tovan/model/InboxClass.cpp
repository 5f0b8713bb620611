/*
 * Turns the inbox into one text or a JSON array and back, leaving each item's own form to
 * InboxItemClass; both readers replace the whole list.
 */
#include "tovan/model/InboxClass.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace tovan {

std::shared_ptr<GeneticsClass> InboxClass::GeneticsAt(int index) const
{
    const Item item = ItemAt(index);
    return item ? item->Genetics() : nullptr;
}

void InboxClass::FromString(std::string_view text)
{
    RemoveAllItems();
    if (text.empty())
        return;
    // An item whose text is malformed has been reported by its own FromString and is skipped;
    // those after it are still read.
    for (const auto& itemText : core::split(text, InboxItemClass::ITEM_SEPARATOR))
        if (const auto item = std::make_shared<InboxItemClass>(_host); item->FromString(itemText))
            AddItem(item);
}

std::string InboxClass::ToString() const
{
    std::vector<std::string> texts;
    texts.reserve(_items.size());
    for (const Item& item : _items)
        texts.push_back(item->ToString());
    return core::join(texts, InboxItemClass::ITEM_SEPARATOR);
}

void InboxClass::FromJSON(std::string_view text)
{
    // Parsed before the old items are dropped. An object of another type makes ToModel throw, with
    // the items before it already added.
    const core::Value objects = core::parseJson(text, "the inbox");
    RemoveAllItems();
    for (const auto& object : objects.items())
        AddItem(InboxItemClass::ToModel(_host, object));
}

} // namespace tovan
