#pragma once

#include "platform/ui/Kit.h"
#include "support/OffscreenStage.h"

namespace support {

/// An offscreen stage with the UI kit on it, and no theme until the test gives it one.
struct UiStage : OffscreenStage {
    using OffscreenStage::OffscreenStage;
    using OffscreenStage::tap;

    /// In the viewport's pixels.
    core::Point middleOf(const scene::DisplayObject& object) const
    {
        stage->validate();
        return object.boundsIn(nullptr).centre() * stage->pixelScale();
    }
    void tap(const scene::DisplayObject& object) { tap(middleOf(object)); }

    ui::Kit kit{*stage};
};

/// Writes down the events that it is told to watch, and anything else that a test adds.
struct EventLog : core::Object {
    void watch(core::EventDispatcher& dispatcher, std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types)
            dispatcher.listen(type, *this, [this, type] { entries.emplace_back(type); });
    }
    core::Callback<> noting(std::string entry)
    {
        return {*this, [this, entry] { entries.push_back(entry); }};
    }
    std::vector<std::string> take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

} // namespace support
