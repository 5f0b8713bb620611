/*
 * Sets a picture as the background of a bare control, so that a press effect can scale and fade it
 * separately.
 */
#include "lib/controls/EffectOverlay.h"

namespace lib {

std::shared_ptr<ui::Control> MakeEffectOverlay(ui::View picture, core::Size size)
{
    auto overlay = scene::make<ui::Control>();
    overlay->setBackground(std::move(picture));
    overlay->setSize(size.width, size.height);
    overlay->setInLayout(false);
    overlay->setTouchable(false);
    overlay->setAlpha(0);
    return overlay;
}

} // namespace lib
