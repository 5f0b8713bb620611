#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// A fill that grows from the left over the background, inside the padding. It runs from 0 to 1 unless told otherwise;
/// a value beyond an end shows as that end.
class ProgressBar final : public Control {
public:
    using Control::Control;

    double value() const { return *_value; }
    void setValue(double value) { _value = value; }
    double minimum() const { return *_minimum; }
    void setMinimum(double minimum) { _minimum = minimum; }
    double maximum() const { return *_maximum; }
    void setMaximum(double maximum) { _maximum = maximum; }

    void setFill(View fill) { _fill = std::move(fill); }

private:
    void layoutChildren() override;

    Styled<double> _value{*this};
    Styled<double> _minimum{*this};
    Styled<double> _maximum{*this, 1};
    Styled<View> _fill{*this};
    ViewSlot _fillSlot;
};

} // namespace ui
