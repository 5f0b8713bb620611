#pragma once

#include "platform/scene/Sprite.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/ui/Art.h"

namespace tovan {

/// A look's spot colour on its base colour, centred on the origin. A row of colours owns it.
class ColourSwatch final : public scene::Sprite {
public:
    ColourSwatch()
        : _base(addChild(art::colourIndicatorBaseTexture.Image())),
          _spot(addChild(art::colourIndicatorSpotTexture.Image()))
    {
        _base->alignPivot();
        _spot->alignPivot();
    }

    void Show(const KoiLook& look)
    {
        _base->setColour(GeneticsClass::BASE_COLOURS.at(look.base));
        _spot->setColour(GeneticsClass::SPOT_COLOURS.at(look.spot));
    }

private:
    std::shared_ptr<scene::Image> _base;
    std::shared_ptr<scene::Image> _spot;
};

} // namespace tovan
