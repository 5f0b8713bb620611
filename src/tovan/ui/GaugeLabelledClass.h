#pragma once

#include "tovan/ui/RingGauge.h"

namespace tovan {

/// A number with a small title, in a ring that is full when the number reaches its maximum.
class GaugeLabelledClass final : public RingGauge {
public:
    enum TitlePlace { TITLE_POSITION_BOTTOM, TITLE_POSITION_TOP };

    explicit GaugeLabelledClass(double scale, std::string title = {});

    int Value() const { return _value; }
    void SetValue(int value);
    int MaxValue() const { return _maxValue; }
    void SetMaxValue(int maximum);
    TitlePlace TitlePosition() const { return _titlePosition; }
    void SetTitlePosition(TitlePlace place);

private:
    std::shared_ptr<ui::Label> _valueLabel;
    /// Null without a title.
    std::shared_ptr<ui::Label> _title;
    int _value = 0;
    int _maxValue = 1;
    TitlePlace _titlePosition = TITLE_POSITION_BOTTOM;
};

} // namespace tovan
