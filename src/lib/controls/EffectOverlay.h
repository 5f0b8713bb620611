#pragma once

#include "platform/ui/Control.h"

namespace lib {

/// Wraps the picture of a press effect at that size: transparent at first, untouchable, and no part of any layout.
std::shared_ptr<ui::Control> MakeEffectOverlay(ui::View picture, core::Size size);

} // namespace lib
