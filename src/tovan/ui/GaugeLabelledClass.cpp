/*
 * Shows a whole number inside a ring, with an optional title above or below it. The setters store
 * their value and pass it on to the labels and the ring at once; the constructor ends by calling
 * two of them, so that the display matches the members' defaults.
 */
#include "tovan/ui/GaugeLabelledClass.h"

namespace tovan {

namespace {

constexpr core::Size TITLE_BOX{30, 9};
constexpr double TITLE_BELOW = 8;

} // namespace

GaugeLabelledClass::GaugeLabelledClass(double scale, std::string title)
    : RingGauge(scale), _valueLabel(AddLabel(20, scene::WHITE, {28, 28}))
{
    if (!title.empty()) {
        _title = AddLabel(5, TITLE_COLOUR, TITLE_BOX);
        _title->setText(std::move(title));
    }
    SetTitlePosition(_titlePosition);
    SetValue(_value);
}

void GaugeLabelledClass::SetValue(int value)
{
    _value = value;
    _valueLabel->setText(std::to_string(value));
    // Without the cast, 3 of 4 would be divided as integers and give 0 instead of 0.75.
    _fill->FrameUpdate(static_cast<double>(_value) / _maxValue);
}

void GaugeLabelledClass::SetMaxValue(int maximum)
{
    _maxValue = maximum;
    // Fills the ring again, as the same number is now a different share.
    SetValue(_value);
}

void GaugeLabelledClass::SetTitlePosition(TitlePlace place)
{
    _titlePosition = place;
    const double down = place == TITLE_POSITION_BOTTOM ? 1 : -1;
    // The number gives way to the title: at scale 1 a title below moves it by -9 / 3 = -3, a title
    // above by 3. Without a title it stays centred.
    PlaceLabel(*_valueLabel, _title ? -down * TITLE_BOX.height * _gaugeScale / 3 : 0);
    if (_title)
        PlaceLabel(*_title, down * TITLE_BELOW);
}

} // namespace tovan
