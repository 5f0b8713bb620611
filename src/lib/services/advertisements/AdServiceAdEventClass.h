#pragma once

#include "lib/services/advertisements/AdServiceAdClass.h"
#include "platform/core/Event.h"

namespace lib {

/// What an ad service says about one of its adverts.
class AdServiceAdEventClass final : public core::Event {
public:
    static constexpr std::string_view AD_LOADED = "AD_LOADED";
    static constexpr std::string_view AD_LOAD_FAILED = "AD_LOAD_FAILED";
    static constexpr std::string_view AD_STARTED = "AD_STARTED";
    /// It ended, with or without its call to action tapped.
    static constexpr std::string_view AD_CLICKED = "AD_CLICKED";
    static constexpr std::string_view AD_FINISHED = "AD_FINISHED";
    /// A viewing that earns no reward, and one that does.
    static constexpr std::string_view AD_VIEWED = "AD_VIEWED";
    static constexpr std::string_view AD_VIEW_COMPLETED = "AD_VIEW_COMPLETED";

    AdServiceAdEventClass(std::string_view type, AdServiceAdClass* ad) : Event(type), _ad(ad) {}

    /// Null when the advert has not been made yet.
    AdServiceAdClass* Ad() const { return _ad; }

private:
    AdServiceAdClass* _ad;
};

} // namespace lib
