/*
 * Builds a price from two anchored parts: the pearl is pinned to the right edge, and the number
 * takes the width that remains.
 */
#include "tovan/ui/LabelPremiumCurrencyClass.h"

#include "platform/ui/ImageLoader.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

LabelPremiumCurrencyClass::LabelPremiumCurrencyClass(double width)
    : _price(addChild(scene::make<ui::Label>(styles::BIG_WHITE_RIGHT_LABEL)))
{
    setSize(width, 38);
    const auto pearl = addChild(scene::make<ui::ImageLoader>(art::premiumCurrencyIconTexture.Texture()));
    pearl->setAnchors({.right = 0, .verticalCentre = 0});
    // Tied to the pearl and not to the box, so the number ends 5 before the pearl whatever the
    // pearl's width.
    _price->setAnchors({.left = 0, .right = ui::from(*pearl, 5), .verticalCentre = 0});
}

} // namespace tovan
