/*
 * Reads and writes one inbox item by walking the table in description(), which also drives the
 * JSON form, so the table's order is the order of the text. The koi travels inside the item as its
 * short text, without a fid, and so comes back with fid 0.
 */
#include "tovan/model/InboxItemClass.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace tovan {

bool InboxItemClass::FromString(std::string_view text)
{
    const Fields fields(text, FIELD_SEPARATOR);
    // Checked before any setter runs, so a refused text leaves the item untouched.
    if (fields.size() != description().size()) {
        _host.HandleError(fmt::format("Malformed InboxItem parsed in 'fromString': {}", text));
        return false;
    }
    for (std::size_t index = 0; const auto& field : description())
        (this->*field.set)(fields[index++]);
    return true;
}

std::string InboxItemClass::ToString() const
{
    std::vector<std::string> fields;
    for (const auto& field : description())
        fields.push_back((this->*field.get)());
    return core::join(fields, FIELD_SEPARATOR);
}

// A sender "ann_1" would turn the item's four fields into five, and FromString would refuse the
// text. The koi's own separator must differ from both of these for the same reason.
bool InboxItemClass::HoldsSeparator(std::string_view field)
{
    return core::contains(field, FIELD_SEPARATOR) || core::contains(field, ITEM_SEPARATOR);
}

std::span<const WireField<InboxItemClass>> InboxItemClass::description()
{
    using Item = InboxItemClass;
    // In the order of the item's text.
    static constexpr WireField<Item> FIELDS[] = {
        {"senderUid", &Item::SVR_senderUid, &Item::SetSVR_senderUid},
        {"senderFbid", &Item::SVR_senderFbid, &Item::SetSVR_senderFbid},
        {"genetics", &Item::SVR_genetics, &Item::SetSVR_genetics},
        {"sentTime", &Item::SVR_sentTime, &Item::SetSVR_sentTime},
    };
    return FIELDS;
}

void InboxItemClass::SetSVR_sentTime(std::string_view text)
{
    _sentTime = core::toInt(text);
}

} // namespace tovan
