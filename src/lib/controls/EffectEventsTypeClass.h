#pragma once

#include <string_view>

namespace lib {

/// The events that a press effect dispatches on its target.
struct EffectEventsTypeClass final {
    /// An effect with an outline has begun.
    static constexpr std::string_view EFFECTS_STARTED = "EffectsStarted";
    /// The effect is over, or there is none to show.
    static constexpr std::string_view EFFECTS_COMPLETED = "EffectsCompleted";
    /// The target's action is due.
    static constexpr std::string_view TRIGGER_TARGET = "TriggerTarget";

    EffectEventsTypeClass() = delete;
};

} // namespace lib
