#pragma once

#include "lib/controls/WithPressEffect.h"

namespace lib {

/// The game's usual button: it shows its press effect first and acts afterwards.
class EffectsButton final : public WithPressEffect<ui::Button> {
public:
    using WithPressEffect::WithPressEffect;
};

} // namespace lib
