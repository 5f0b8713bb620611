#pragma once

#include "tovan/koi/EffectsClass.h"

namespace tovan {

/// A prey's tuning as its effects leave it: each raw value times their factor. The prey owns it and the effects.
class PreyAttributesClass final {
public:
    explicit PreyAttributesClass(const EffectsClass& effects) : _effects(effects) {}

    double distance_detect() const { return Read(&PreyAttributes::distance_detect); }
    double distance_fatal() const { return Read(&PreyAttributes::distance_fatal); }
    double speed_normal() const { return Read(&PreyAttributes::speed_normal); }
    double speed_fast() const { return Read(&PreyAttributes::speed_fast); }
    double speed_fastest() const { return Read(&PreyAttributes::speed_fastest); }
    double acceleration() const { return Read(&PreyAttributes::acceleration); }
    double turn_cooldown() const { return Read(&PreyAttributes::turn_cooldown); }
    double turn_rate() const { return Read(&PreyAttributes::turn_rate); }
    double edible() const { return Read(&PreyAttributes::edible); }

    PreyAttributes RawAttributes;

private:
    double Read(double PreyAttributes::*value) const { return RawAttributes.*value * _effects.CombinedEffect().*value; }

    const EffectsClass& _effects;
};

} // namespace tovan
