#pragma once

#include "tovan/ui/RingGauge.h"

namespace tovan {

class GeneticsClass;

/// A koi's level, in a ring that fills with its experience within that level. It changes only when it is told to.
class LevelGaugeClass final : public RingGauge {
public:
    LevelGaugeClass(double scale, bool withTitle);

    void Reset(const GeneticsClass& koi);
    /// The experience gained since the start of the level that is shown.
    void Update(int pointsWithinLevel) { SetValue(static_cast<double>(pointsWithinLevel) / _span); }

    /// How full the ring is, from 0 to 1.
    double Value() const { return _fill->Value(); }
    void SetValue(double value) { _fill->FrameUpdate(value); }

    void HighlightBackground(bool on);

private:
    std::shared_ptr<ui::Label> _level;
    int _span = 1;
};

} // namespace tovan
