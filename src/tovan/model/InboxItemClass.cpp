#include "tovan/model/InboxItemClass.h"

#include "platform/core/Numbers.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace tovan {

bool InboxItemClass::FromString(std::string_view text)
{
    const Fields fields(text, "_");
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
    return fmt::format("{}_{}_{}_{}", _senderUid, _senderFbid, SVR_genetics(), _sentTime);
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
