#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Every `Pressed` is followed by one of the others.
enum class TapPhase {
    Pressed,
    Tapped,  ///< The finger was lifted over the control.
    Left,    ///< It slid off, was lifted elsewhere, or began to scroll something around the control.
    Dropped, ///< The control was disabled or left the stage.
};

/// Follows one finger at a time on a control and tells whether it makes a tap. The control, or whatever gives it its
/// behaviour, holds the tracker as a field.
class TapTracker final : public core::Object {
public:
    TapTracker(Control& control, core::Callback<TapPhase> report);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isPressed() const { return _finger.has_value(); }
    /// Where the finger was last, in the control's units.
    core::Point position() const { return _control->globalToLocal(_position); }

private:
    void onTouch(const scene::TouchEvent& event);
    void drop() { finish(TapPhase::Dropped); }
    void finish(TapPhase phase);
    bool isOverControl() const;

    core::Ref<Control> _control;
    core::Callback<TapPhase> _report;
    std::optional<int> _finger;
    core::Point _position;
    bool _enabled = true;
};

} // namespace ui
