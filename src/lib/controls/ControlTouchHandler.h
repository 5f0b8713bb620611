#pragma once

#include "platform/ui/TapTracker.h"

namespace lib {

/// Makes any control tappable; usually a field of that control. It dispatches `TOUCH_BEGAN` on the control, and then
/// either `ui::TRIGGERED` or `TOUCH_ENDED`, unless the control is disabled or leaves the stage first.
class ControlTouchHandler final : public core::Object {
public:
    static constexpr std::string_view TOUCH_BEGAN = "CONTROL_TOUCH_BEGIN";
    /// The finger slid off, was lifted elsewhere, or began to scroll the list around the control.
    static constexpr std::string_view TOUCH_ENDED = "CONTROL_TOUCH_ENDED";

    explicit ControlTouchHandler(ui::Control& control);

    bool IsEnabled() const { return _taps.isEnabled(); }
    void SetIsEnabled(bool enabled) { _taps.setEnabled(enabled); }
    void Dispose() { dispose(); }

private:
    void OnTap(ui::TapPhase phase);
    void onDispose() override { _taps.dispose(); }

    core::Ref<ui::Control> _control;
    ui::TapTracker _taps;
};

} // namespace lib
